#include "pairing/pairsearchbound.h"

#include "pairing/matching.h"
#include "pairing/pairings.h"

#include <algorithm>

PairSearchBound::PairSearchBound(const Pairings& pt)
    : m_pt(pt)
    , m_pairs(pt, "Target")
    , m_colours(pt, "Color", 0)
{
}

bool PairSearchBound::reaches(std::span<const int> v, int need)
{
    if (need <= 0)
        return true;
    m_avail.clear();
    for (int x : v)
        if (m_pt.pi[size_t(x)].avail == playinfo::available)
            m_avail.push_back(x);
    if (2 * need > int(m_avail.size()))
        return false;
    return maxMatching(m_pairs, m_avail, need) >= need;
}

// A subset holding position i ranks before every subset that agrees on the
// positions before i and leaves i out; so the first pairable subset takes
// each position, in order, whenever some pairable subset still agrees with
// what has been taken and left so far. Whether one does is kept as a
// complete matching of the players not left out together with stand-ins
// for the players still to be left out: a stand-in may be matched with any
// player not yet taken. Taking a player matched to a player keeps the
// matching; one matched to a stand-in is rematched if possible, else he is
// left out with his stand-in.
void PairSearchBound::firstPairableSubset(const PlayerGroup& g, int size, PlayerGroup& out)
{
    out.clear();
    const int n = g.len();
    if (size > n || size % 2 != 0)
        return;
    // Most often the first players already pair.
    if (reaches(std::span<const int>(g.elem).first(size_t(size)), size / 2)) {
        out.elem.assign(g.elem.begin(), g.elem.begin() + size);
        return;
    }
    enum : char
    {
        Open,
        Taken,
        Left
    };
    const int total = n + (n - size);
    std::vector<char> state(size_t(total), Open); // stand-ins: Open, or Left when gone
    WarmMatching m(
        total,
        [&](int a, int b) {
            if (a >= n && b >= n)
                return false;
            if (a >= n || b >= n)
                return state[size_t(a >= n ? b : a)] == Open;
            return m_pt.canPair(g.getv(a), g.getv(b));
        },
        [&](int v) { return state[size_t(v)] != Left; });
    if (m.reach(total / 2) < total / 2)
        return;
    int alive = total;
    int taken = 0;
    for (int i = 0; i < n && taken < size; ++i) {
        state[size_t(i)] = Taken;
        const int s = m.mate(i);
        if (s >= n) {
            m.unmatch(i);
            if (m.reach(alive / 2) < alive / 2) {
                // The matching is as it was without the pair (i, s): both go.
                state[size_t(i)] = Left;
                state[size_t(s)] = Left;
                alive -= 2;
                continue;
            }
        }
        ++taken;
    }
    if (taken != size)
        return;
    for (int i = 0; i < n; ++i)
        if (state[size_t(i)] == Taken)
            out.addv(g.getv(i));
}

int PairSearchBound::most(std::span<const int> v)
{
    m_avail.clear();
    for (int x : v)
        if (m_pt.pi[size_t(x)].avail == playinfo::available)
            m_avail.push_back(x);
    return maxMatching(m_pairs, m_avail);
}

int PairSearchBound::minColourViolations(std::span<const int> v)
{
    return int(v.size()) / 2 - maxMatching(m_colours, v);
}
