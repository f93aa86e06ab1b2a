#include "pairing/pairsearchbound.h"

#include "pairing/matching.h"
#include "pairing/pairings.h"

#include <algorithm>

namespace {

// Pairability with stand-ins: a stand-in (a number from `first` on) may be
// paired with any optional player and nothing else, so a complete pairing
// of fixed, optional and k stand-ins leaves out exactly k optional players.
class CriterionStandIn : public criterion
{
public:
    CriterionStandIn(const Pairings& p, int firstStandIn, const std::vector<char>& optional)
        : criterion("StandIn")
        , pt(p)
        , first(firstStandIn)
        , isOptional(optional)
    {
    }
    bool compatible(int a, int b) const override
    {
        if (a >= first || b >= first)
            return (a >= first) != (b >= first) && isOptional[size_t(a >= first ? b : a)];
        return pt.canPair(a, b);
    }
    int countmatches(int a, std::span<const int> values, int count) const override
    {
        int n = 0;
        for (int v : values)
            if (n < count && compatible(a, v))
                ++n;
        return n;
    }
    int numberOfPasses() const override
    {
        return 1;
    }
    int pass(int) const override
    {
        return 0;
    }
    int mxprs(const PlayerGroup& z, int) const override
    {
        return z.len() / 2;
    }
    int mxprs(const PlayerGroup& z1, const PlayerGroup& z2, int) const override
    {
        return std::min(z1.len(), z2.len());
    }

private:
    const Pairings& pt;
    int first;
    const std::vector<char>& isOptional;
};

} // namespace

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
    return maxMatching(m_pairs, m_avail) >= need;
}

bool PairSearchBound::pairsWith(std::span<const int> fixed, std::span<const int> optional, int extra)
{
    const int standIns = int(optional.size()) - extra;
    if (extra < 0 || standIns < 0 || (int(fixed.size()) + extra) % 2 != 0)
        return false;
    const int first = m_pt.size;
    std::vector<char> isOptional(size_t(first), 0);
    for (int x : optional)
        isOptional[size_t(x)] = 1;
    m_avail.assign(fixed.begin(), fixed.end());
    m_avail.insert(m_avail.end(), optional.begin(), optional.end());
    for (int k = 0; k < standIns; ++k)
        m_avail.push_back(first + k);
    CriterionStandIn crit(m_pt, first, isOptional);
    return 2 * maxMatching(crit, m_avail) == int(m_avail.size());
}

// A subset holding position i ranks before every subset that agrees on the
// positions before i and leaves i out; so the first pairable subset takes
// each position, in order, whenever some pairable subset still agrees with
// what has been taken and left so far.
void PairSearchBound::firstPairableSubset(const PlayerGroup& g, int size, PlayerGroup& out)
{
    out.clear();
    m_fixed.clear();
    const int n = g.len();
    // Most often the first players already pair.
    if (size <= n && reaches(std::span<const int>(g.elem).first(size_t(size)), size / 2)) {
        out.elem.assign(g.elem.begin(), g.elem.begin() + size);
        return;
    }
    for (int i = 0; i < n && int(m_fixed.size()) < size; ++i) {
        m_fixed.push_back(g.getv(i));
        m_optional.assign(g.elem.begin() + i + 1, g.elem.end());
        if (!pairsWith(m_fixed, m_optional, size - int(m_fixed.size())))
            m_fixed.pop_back();
    }
    if (int(m_fixed.size()) == size)
        out.elem = m_fixed;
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
