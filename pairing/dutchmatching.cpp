#include "pairing/dutchmatching.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/matching.h"
#include "pairing/pairings.h"
#include "pairing/swisslog.h"
#include "pairing/weightcatalogue.h"
#include "pairing/wideint.h"
#include "platform/largetables.h"
#include "records/player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

namespace {

// A bracket's weights are built in the fewest 64-bit words that hold every
// step of building them, and paired by a matching of the fewest words that
// holds the weights built.

// Scores in hundredths of a point; a player moved down counts as paired
// against a score one point below the bracket's lowest.
constexpr long kPoint = 100;

// Float histories (Player::floatmask): a downfloat in the latest played
// round (D) and in the round before (d), likewise upfloats.
constexpr int kFloatD = 0x08, kFloatd = 0x04, kFloatU = 0x80, kFloatu = 0x40;

int bitsFor(long v)
{
    int b = 0;
    for (; v >= 1; v /= 2)
        ++b;
    return b;
}

// What the weights read of one available player.
struct Entrant
{
    int pl = 0;
    long score = 0;
    bool byeOk = false;
    int pref = 0; // 1 white, -1 black, 0 none
    int imbalance = 0; // |games as white - games as black|
    int run = 0; // colour of a run of equal colours at the limit: 1, -1, 0 none
    bool absImbalance = false, absolute = false, strong = false;
    int floats = 0;
};

template <int N> class BracketPairer;

// A bracket's weights. A pair's weight depends on who may meet and on what
// the weights read of its two entrants, which few kinds of entrant share: a
// bracket of thousands has millions of pairs but a few dozen distinct
// weights. So a weight is kept per ordered pair of kinds, by its number
// among the distinct weights (0 the weight 0), and per pair of entrants only
// whether they may meet: bit pairAt(a, b) of `open` for a > b (b ranks
// higher), in the triangle below the diagonal.
struct PairWeights
{
    std::vector<uint64_t> open;
    std::vector<int> kind; // [bracket index]
    int kinds = 0;
    std::vector<uint32_t> number; // [kind of the higher * kinds + kind of the lower]
};
template <int M> struct WeightTable
{
    PairWeights& at;
    std::vector<WideInt<M>> values;
};

static size_t pairAt(int a, int b)
{
    return size_t(a) * size_t(a - 1) / 2 + size_t(b);
}

class DutchMatcher
{
public:
    DutchMatcher(CompGroup& grp, Pairings& pt)
        : grp(grp)
        , pt(pt)
    {
    }
    bool run();

private:
    template <int N> friend class BracketPairer;

    // One bracket: cur[0..mdps) moved down, cur[mdps..resEnd) its residents,
    // the rest the players below it; fills pairs (indexes into cur).
    bool pairBracket(bool special, bool final, std::vector<std::pair<int, int>>& pairs);
    // The fields of the bracket's weights; the bits a weight and the steps
    // of building it can take.
    int weightFields(bool special, bool final);
    // The weight of entrants hi < lo as a pair, were they allowed to meet.
    template <class W> W edgeWeight(int hi, int lo, bool special, bool final) const;
    // The fields of a pair's weight from the top: each step goes down by
    // the width of the next field (down), then adds or takes small numbers
    // at that place (add, sub) or a unit of a score difference's field
    // (addDiff). Walked once per bracket with FieldSpan, which measures the
    // whole, then for each pair with FieldValue from that height to bit 0.
    template <class Out>
    void writeFields(Out& o, const Entrant& h, const Entrant& l, bool hiIn, bool loIn, bool special, bool final) const;
    struct FieldSpan
    {
        int height = 0;
        void down(int s)
        {
            height += s;
        }
        void add(long)
        {
        }
        void sub(long)
        {
        }
        void addDiff(long, int)
        {
        }
    };
    template <class W> struct FieldValue
    {
        const DutchMatcher& m;
        int pos;
        W r = 0;
        void down(int s)
        {
            pos -= s;
        }
        void add(long v)
        {
            if (v)
                r.addAt(uint64_t(v), pos);
        }
        void sub(long v)
        {
            if (v)
                r.addAt(uint64_t(v), pos, -1);
        }
        void addDiff(long d, int sign)
        {
            r.addAt(1, pos + m.shiftOf(d), sign);
        }
    };
    // The lowest bit of the field of score difference d (diffShift).
    int shiftOf(long d) const
    {
        if (d < diffBase || size_t(d - diffBase) >= diffShift.size() || diffShift[size_t(d - diffBase)] < 0)
            throw std::out_of_range("no field for the score difference");
        return diffShift[size_t(d - diffBase)];
    }
    // Builds the base weights in W, wide enough for every step of building
    // them, and pairs the bracket with a matching of the fewest words that
    // holds them.
    template <int K> bool pairWithWeights(bool special, bool final, std::vector<std::pair<int, int>>& pairs);
    // The available players in pairing order, with what the weights read.
    void collectEntrants();
    const Entrant& e(int i) const
    {
        return all[size_t(cur[size_t(i)])];
    }
    bool inResidents(int v) const
    {
        return v >= mdps && v < resEnd;
    }
    // Whether the players not yet paired (taken) can all be paired, one of
    // them taking the bye when their number is odd.
    bool completable(const std::vector<char>& taken) const;

    CompGroup& grp;
    Pairings& pt;
    std::vector<Entrant> all; // in pairing order
    std::vector<int> cur; // indexes into all
    int mdps = 0, resEnd = 0;
    int countBits = 0, diffBits = 0, nextBits = 0, fieldHeight = 0;
    long minScore = 0;
    // [score difference - diffBase]: its field's lowest bit, -1 none.
    std::vector<int> diffShift;
    long diffBase = 0;
    // One matching per width, kept from bracket to bracket with its memory.
    template <int M> BasicWeightedMatching<WideInt<M>>& matching()
    {
        auto& kept = std::get<std::unique_ptr<BasicWeightedMatching<WideInt<M>>>>(matchings);
        if (!kept)
            kept = std::make_unique<BasicWeightedMatching<WideInt<M>>>(0);
        return *kept;
    }
    std::tuple<std::unique_ptr<BasicWeightedMatching<WideInt<2>>>, std::unique_ptr<BasicWeightedMatching<WideInt<3>>>,
        std::unique_ptr<BasicWeightedMatching<WideInt<4>>>, std::unique_ptr<BasicWeightedMatching<WideInt<5>>>,
        std::unique_ptr<BasicWeightedMatching<WideInt<6>>>, std::unique_ptr<BasicWeightedMatching<WideInt<8>>>,
        std::unique_ptr<BasicWeightedMatching<WideInt<16>>>, std::unique_ptr<BasicWeightedMatching<WideInt<32>>>>
        matchings;
    PairWeights pairWeights;
    // Gives back the memory of the matching of every width but M's: the
    // next bracket of another width would keep it beside its own.
    template <int M> void releaseExcept()
    {
        auto releaseMatching = [&]<int W>(std::unique_ptr<BasicWeightedMatching<WideInt<W>>>& m) {
            if constexpr (W != M)
                m.reset();
        };
        std::apply([&](auto&... m) { (releaseMatching(m), ...); }, matchings);
    }
};

// The decisions that pair one bracket, over its base weights in a matching
// of N words: which moved-down players are paired and with whom, the
// exchanges between the halves, then each first-half player's opponent.
template <int N> class BracketPairer
{
public:
    using Weight = WideInt<N>;
    // `weights`: the bracket's base weights, worked on as the pairs are
    // settled (a pair that can no longer meet drops its weight); `m`: the
    // matching to pair with, reset here for the bracket; `room`: the low
    // bits of every base weight that are zero, below its least criterion.
    BracketPairer(const DutchMatcher& d, WeightTable<N>& weights, BasicWeightedMatching<Weight>& m, int room)
        : d(d)
        , n(int(d.cur.size()))
        , baseW(weights)
        , m(m)
        , room(room)
    {
        m.reset(n);
    }
    void pair(std::vector<std::pair<int, int>>& pairs);

private:
    void chooseMovedDown(std::vector<char>& matched);
    void pairMovedDown(std::vector<char>& matched);
    void pairRemainder(std::vector<char>& matched);
    bool halvesStand();
    void dropBelow(const std::vector<int>& upperOnes, const std::vector<char>& matched);
    // The weight of the matching as it stands, in a word more than the
    // edges' (the sum of its pairs' weights may not fit theirs).
    using Wider = WideInt<N + 1>;
    Wider matchingWeight();
    void moveFromFirstHalf(int exchanges);
    void moveFromSecondHalf(int exchanges);
    void pairFirstHalf(std::vector<char>& matched, bool dualsHold);
    Weight exchangeWeight(int small, int large, int smallIndex) const;
    // The weight of the remainder's players i < j with the exchange order.
    Weight remWeight(int i, int j) const
    {
        return exchangeWeight(rem[size_t(i)], rem[size_t(j)], i);
    }
    // Whether bracket player p is in the first half: paired downwards within
    // the bracket.
    bool upper(int p) const
    {
        return mate(p) > p && mate(p) < d.resEnd;
    }
    void finalizePair(int a, int b);
    // The first bracket player o in [from, to), not matched, that p may
    // meet (a base weight), with a tight edge under the last solve's duals
    // where `tight`; -1 none. Giving p's edges weights that rise towards the
    // top keeps the matching the heaviest when p's mate is it.
    int firstOpen(int p, int from, int to, const std::vector<char>& matched, bool tight = false)
    {
        for (int o = from; o < to; ++o)
            if (!matched[size_t(o)] && has(p, o) && (!tight || m.tight(p + 1, o + 1)))
                return o;
        return -1;
    }
    // Gives p the opponent f in the matching mt where that keeps it as
    // heavy: f's mate and p's meet instead (or p's is left single when f
    // was). True when done.
    bool giveOpponent(int p, int f, std::vector<int>& mt)
    {
        const int q = mt[size_t(p)], g = mt[size_t(f)];
        auto w = [&](int a, int b) { return a == b ? Weight(0) : m.weight(a + 1, b + 1); };
        if (g == f ? !(w(p, f) == w(p, q)) : w(g, q).isZero() || !(w(p, f) + w(g, q) == w(p, q) + w(g, f)))
            return false;
        mt[size_t(p)] = f;
        mt[size_t(f)] = p;
        mt[size_t(q)] = g == f ? q : g;
        if (g != f)
            mt[size_t(g)] = q;
        return true;
    }
    void setEdge(int a, int b, const Weight& w)
    {
        m.addEdge(a + 1, b + 1, w);
    }
    void solve()
    {
        m.solve();
    }
    const Weight& base(int a, int b) const
    {
        return baseW.values[has(a, b) ? kindNumber(a, b) : 0];
    }
    bool has(int a, int b) const
    {
        const size_t at = pairAt(std::max(a, b), std::min(a, b));
        return ((baseW.at.open[at / 64] >> (at % 64)) & 1) != 0 && kindNumber(a, b) != 0;
    }
    uint32_t kindNumber(int a, int b) const
    {
        const PairWeights& w = baseW.at;
        return w.number[size_t(w.kind[size_t(std::min(a, b))] * w.kinds + w.kind[size_t(std::max(a, b))])];
    }
    // The pair may not meet any more: its base weight is 0.
    void cut(int a, int b)
    {
        const size_t at = pairAt(std::max(a, b), std::min(a, b));
        baseW.at.open[at / 64] &= ~(uint64_t(1) << (at % 64));
    }
    int mate(int v) const
    {
        const int u = m.mate(v + 1);
        return u == 0 ? v : u - 1;
    }

    const DutchMatcher& d;
    const int n;
    int mdps() const
    {
        return d.mdps;
    }
    WeightTable<N>& baseW;
    // The pairs settled so far: each player's opponent, -1 none yet.
    std::vector<int> partner = std::vector<int>(size_t(n), -1);
    BasicWeightedMatching<Weight>& m;
    // The residents not paired with a moved-down player (bracket indexes,
    // ascending); the first s1Size of them form the first half.
    std::vector<int> rem;
    int s1Size = 0;
    const int room;
};

bool DutchMatcher::completable(const std::vector<char>& taken) const
{
    std::vector<int> left;
    for (size_t i = 0; i < all.size(); ++i)
        if (!taken[i])
            left.push_back(int(i));
    const int n = int(left.size());
    const bool odd = n % 2 != 0;
    auto adj = [&](int a, int b) {
        if (a == n || b == n)
            return all[size_t(left[size_t(a == n ? b : a)])].byeOk;
        return pt.canPair(all[size_t(left[size_t(a)])].pl, all[size_t(left[size_t(b)])].pl);
    };
    const int v = n + (odd ? 1 : 0);
    return 2 * maxMatching(v, adj) == v;
}

template <class W> W DutchMatcher::edgeWeight(int hi, int lo, bool special, bool final) const
{
    FieldValue<W> o { *this, fieldHeight };
    writeFields(o, e(hi), e(lo), hi < resEnd, lo < resEnd, special, final);
    return o.r;
}

template <class Out>
void DutchMatcher::writeFields(
    Out& o, const Entrant& h, const Entrant& l, bool hiIn, bool loIn, bool special, bool final) const
{
    auto add = [&](bool on, long d, int sign = 1) {
        if (on)
            o.addDiff(d, sign);
    };
    // Completion of the round and the bye.
    if (special)
        o.add(long(1 + !h.byeOk + !l.byeOk));
    // The most pairs in the bracket, then the least score differences.
    o.down(countBits);
    o.add(long(loIn));
    o.down(diffBits);
    add(loIn, h.score - minScore + kPoint);
    add(loIn, l.score - minScore + kPoint);
    add(loIn, h.score - l.score, -1);
    if (!special) {
        // What the next bracket can pair, and the scores moved down to it.
        if (final) {
            o.down(std::max(countBits, nextBits));
            o.down(3);
            o.add(long(1 + !h.byeOk + !l.byeOk));
        } else {
            o.down(nextBits);
            o.add(long(!loIn));
        }
        o.down(diffBits);
        add(hiIn, h.score - minScore + kPoint);
        add(loIn, l.score - minScore + kPoint);
    }
    // The colour criteria, only for pairs within the bracket.
    const bool samePref = h.pref == l.pref;
    const bool c10 = !l.absImbalance || !h.absImbalance || !samePref;
    bool c11 = !l.absolute || !h.absolute || !samePref;
    if (!c11)
        c11 = l.imbalance == h.imbalance ? l.run == 0 || l.run != h.run
                                         : (l.imbalance > h.imbalance ? h : l).run != -l.pref;
    const bool c12 = !samePref || l.pref == 0;
    const bool c13
        = (!l.strong && !l.absolute) || (!h.strong && !h.absolute) || (l.absolute && h.absolute) || !samePref;
    for (bool c : { c10, c11, c12, c13 }) {
        o.down(countBits);
        o.add(long(loIn && c));
    }
    // Repeated floats: how many, then their score differences.
    const bool hiAbove = h.score > l.score;
    for (int back : { kFloatD, kFloatd }) {
        const int up = back == kFloatD ? kFloatU : kFloatu;
        o.down(countBits);
        if (loIn)
            o.add(long((l.floats & back) != 0) + long(!hiAbove && (h.floats & back) != 0));
        o.down(countBits);
        o.sub(long(loIn && hiAbove && (l.floats & up) != 0));
    }
    for (int back : { kFloatD, kFloatd }) {
        const int up = back == kFloatD ? kFloatU : kFloatu;
        o.down(diffBits);
        if (loIn) {
            add((l.floats & back) != 0, l.score - minScore + kPoint);
            if (h.floats & back) {
                add(true, h.score - minScore + kPoint);
                add(hiAbove, h.score - l.score, -1);
            }
        }
        o.down(diffBits);
        add(loIn && (l.floats & up) != 0 && hiAbove, h.score - l.score, -1);
    }
    // Room for the order of candidates.
    o.down(3 * countBits + 1);
}

int DutchMatcher::weightFields(bool special, bool final)
{
    const int n = int(cur.size());
    minScore = e(n - 1).score;
    // One field per score difference, as wide as the times it can occur
    // in the bracket: the scores moved down, and the differences of pairs
    // with a resident (one per score of the resident's side).
    std::vector<long> diffs;
    for (int p = 0; p < resEnd; ++p) {
        diffs.push_back(e(p).score - minScore + kPoint);
        const int first = std::max(mdps, p + 1);
        for (int o = first; o < resEnd; ++o)
            if (o == first || e(o).score < e(o - 1).score)
                diffs.push_back(e(p).score - e(o).score);
    }
    std::sort(diffs.begin(), diffs.end());
    diffBase = diffs.empty() ? 0 : diffs.front();
    diffShift.assign(diffs.empty() ? 0 : size_t(diffs.back() - diffBase) + 1, -1);
    diffBits = 0;
    for (size_t i = 0; i < diffs.size();) {
        size_t j = i;
        while (j < diffs.size() && diffs[j] == diffs[i])
            ++j;
        diffShift[size_t(diffs[i] - diffBase)] = diffBits;
        diffBits += bitsFor(long(j - i));
        i = j;
    }
    countBits = bitsFor(resEnd - mdps);
    nextBits = bitsFor(n - resEnd);
    FieldSpan span;
    writeFields(span, e(0), e(0), true, true, special, final);
    fieldHeight = span.height;
    // Each step of edgeWeight goes down s bits and then adds less than four
    // units of that place, so a step grows a weight by at most s + 1 bits;
    // it starts below 4.
    constexpr int steps = 20;
    return 2 + fieldHeight + steps;
}

template <int N>
typename BracketPairer<N>::Weight BracketPairer<N>::exchangeWeight(int small, int large, int smallIndex) const
{
    Weight r = base(large, small);
    if (r.isZero())
        return r;
    // Fewest exchanges, then the least difference of the exchanged
    // players' numbers.
    Weight add = long(smallIndex < s1Size);
    add.shiftLeft(2 * d.countBits);
    add -= Weight(smallIndex);
    add.shiftLeft(1);
    return r + add;
}

template <int N> void BracketPairer<N>::finalizePair(int a, int b)
{
    partner[size_t(a)] = b;
    partner[size_t(b)] = a;
    for (int v = 0; v < n; ++v) {
        if (v != a && v != b) {
            setEdge(a, v, Weight(0));
            setEdge(b, v, Weight(0));
        }
    }
    setEdge(a, b, Weight(1));
}

// Which moved-down players the bracket pairs: from the highest score down,
// as many of each score as the best pairing holds, the highest-placed ones
// where it can.
template <int N> void BracketPairer<N>::chooseMovedDown(std::vector<char>& matched)
{
    const int resEnd = d.resEnd;
    const long resCount = resEnd - mdps();
    long groupScore = 0;
    int left = 0, leftPaired = 0;
    for (int p = 0; p < mdps(); ++p) {
        if (p == 0 || d.e(p).score < groupScore) {
            groupScore = d.e(p).score;
            left = leftPaired = 0;
            for (int q = p; q < mdps() && d.e(q).score >= groupScore; ++q) {
                ++left;
                leftPaired += d.inResidents(mate(q));
            }
        }
        if (!leftPaired)
            continue;
        if (left <= leftPaired) {
            matched[size_t(p)] = true;
            continue;
        }
        --left;
        if (!d.inResidents(mate(p))) {
            for (int o = mdps(); o < resEnd; ++o)
                if (has(p, o))
                    setEdge(p, o, base(p, o) + Weight(1));
            solve();
        }
        if (d.inResidents(mate(p))) {
            matched[size_t(p)] = true;
            --leftPaired;
            for (int o = mdps(); o < resEnd; ++o)
                if (has(p, o))
                    setEdge(p, o, base(p, o) + Weight(resCount + 1));
        }
    }
}

// Each paired moved-down player, from the top, gets the highest-placed
// resident it can have.
template <int N> void BracketPairer<N>::pairMovedDown(std::vector<char>& matched)
{
    for (int p = 0; p < mdps(); ++p) {
        if (!matched[size_t(p)])
            continue;
        // Already with the highest-placed resident it can have, the
        // matching stays the heaviest once that choice is weighed.
        if (mate(p) != firstOpen(p, mdps(), d.resEnd, matched)) {
            long extra = long(n);
            for (int o = d.resEnd - 1; o >= mdps(); --o) {
                if (matched[size_t(o)] || !has(p, o))
                    continue;
                setEdge(p, o, base(p, o) + Weight(extra));
                ++extra;
            }
            solve();
        }
        const int q = mate(p);
        matched[size_t(q)] = true;
        finalizePair(p, q);
    }
}

template <int N> void BracketPairer<N>::pairRemainder(std::vector<char>& matched)
{
    rem.clear();
    s1Size = 0;
    for (int p = mdps(); p < d.resEnd; ++p) {
        if (mate(p) < mdps())
            continue;
        rem.push_back(p);
        s1Size += mate(p) < p;
    }
    if (halvesStand()) {
        pairFirstHalf(matched, true);
        return;
    }
    const int rn = int(rem.size());
    for (int j = 0; j < rn; ++j)
        for (int i = 0; i < j; ++i)
            setEdge(rem[size_t(i)], rem[size_t(j)], remWeight(i, j));
    solve();
    int exchanges = 0;
    for (int i = 0; i < s1Size; ++i)
        exchanges += !upper(rem[size_t(i)]);
    moveFromFirstHalf(exchanges);
    moveFromSecondHalf(exchanges);
    // The halves are settled: a first-half player meets only the second.
    for (int i = 0; i < rn; ++i)
        for (int j = i + 1; j < rn; ++j) {
            const int p = rem[size_t(i)], o = rem[size_t(j)];
            if (!upper(p) || upper(o))
                cut(p, o);
            setEdge(p, o, base(p, o));
        }
    pairFirstHalf(matched, false);
}

// Most often no player changes half: a matching in which the first s1Size
// players of the remainder meet only the rest is as heavy as the best. Then
// the halves stand as they are, without weighing the exchanges; otherwise the
// edges within the halves are put back. (Weighing the exchanges of a bracket
// of some 300 players takes several times its first matching: every pair's
// weight changes in its low bits.)
template <int N> bool BracketPairer<N>::halvesStand()
{
    const Wider best = matchingWeight();
    std::vector<std::pair<int, int>> within;
    const int rn = int(rem.size());
    for (int i = 0; i < rn; ++i)
        for (int j = i + 1; j < rn; ++j) {
            const int p = rem[size_t(i)], o = rem[size_t(j)];
            if ((i < s1Size) == (j < s1Size) && has(p, o)) {
                setEdge(p, o, Weight(0));
                within.emplace_back(p, o);
            }
        }
    solve();
    const bool stand = matchingWeight() == best;
    for (auto [p, o] : within) {
        if (stand)
            cut(p, o);
        else
            setEdge(p, o, base(p, o));
    }
    return stand;
}

template <int N> typename BracketPairer<N>::Wider BracketPairer<N>::matchingWeight()
{
    Wider sum = 0;
    for (int v = 0; v < n; ++v)
        if (mate(v) > v)
            sum += Wider::narrowed(m.weight(v + 1, mate(v) + 1));
    return sum;
}

// The first half's players that move to the second: the lowest first.
template <int N> void BracketPairer<N>::moveFromFirstHalf(int exchanges)
{
    const int rn = int(rem.size());
    for (int i = s1Size - 1; i >= 0 && exchanges; --i) {
        const int p = rem[size_t(i)];
        if (upper(p)) {
            for (int j = i + 1; j < rn; ++j) {
                const Weight w = remWeight(i, j);
                if (!w.isZero())
                    setEdge(p, rem[size_t(j)], w - Weight(1));
            }
            solve();
        }
        const bool moves = !upper(p);
        exchanges -= moves;
        for (int j = i + 1; j < rn; ++j) {
            if (moves)
                cut(p, rem[size_t(j)]);
            setEdge(p, rem[size_t(j)], remWeight(i, j));
        }
    }
}

// The second half's players that move to the first: the highest first.
template <int N> void BracketPairer<N>::moveFromSecondHalf(int exchanges)
{
    const int rn = int(rem.size());
    for (int i = s1Size; i < rn && exchanges > 1; ++i) {
        const int p = rem[size_t(i)];
        const bool already = upper(p);
        if (!already) {
            for (int j = i + 1; j < rn; ++j) {
                const Weight w = remWeight(i, j);
                if (!w.isZero())
                    setEdge(p, rem[size_t(j)], w + Weight(1));
            }
            solve();
        }
        if (upper(p)) {
            --exchanges;
            for (int j = 0; j < i; ++j) {
                cut(p, rem[size_t(j)]);
                setEdge(p, rem[size_t(j)], Weight(0));
            }
            for (int o = d.resEnd; o < n; ++o) {
                cut(p, o);
                setEdge(p, o, Weight(0));
            }
        }
        if (!already)
            for (int j = i + 1; j < rn; ++j)
                setEdge(p, rem[size_t(j)], remWeight(i, j));
    }
}

// Every matching as heavy as the best pairs each first-half player within
// the bracket (the halves hold as many pairs as the first has players), so
// their edges to the players below the bracket go. Where no player of the
// bracket is left over, the players below it play no part in its pairs any
// more: all their edges go. The searches then cover the bracket alone.
template <int N> void BracketPairer<N>::dropBelow(const std::vector<int>& upperOnes, const std::vector<char>& matched)
{
    auto drop = [&](int a, int b) {
        if (has(a, b)) {
            cut(a, b);
            setEdge(a, b, Weight(0));
        }
    };
    bool leftOver = 2 * upperOnes.size() != rem.size();
    for (int p = 0; p < mdps(); ++p)
        leftOver = leftOver || !matched[size_t(p)];
    for (int p : rem)
        if (!leftOver || upper(p))
            for (int o = d.resEnd; o < n; ++o)
                drop(p, o);
    if (!leftOver)
        for (int a = d.resEnd; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                drop(a, b);
}

// Each first-half player, from the top, meets the highest-placed opponent
// it can have. Several players are decided by one matching: each one's
// choice weighs more than every choice of the players after it together
// (one field per player in the room below the criteria, the first player's
// highest), so the heaviest matching makes the choices one after the other
// would. A player already with the opponent it would choose needs none:
// the first one open to it, or, while the duals of the last matching hold
// (only its own pairs were settled since, and edges of no heaviest matching
// went), the first one whose edge to it is tight: the edges above it are in
// no heaviest matching.
template <int N> void BracketPairer<N>::pairFirstHalf(std::vector<char>& matched, bool dualsHold)
{
    std::vector<int> upperOnes;
    for (int p : rem)
        if (upper(p))
            upperOnes.push_back(p);
    dropBelow(upperOnes, matched);
    const int field = std::max(1, bitsFor(long(rem.size())));
    const size_t perSolve = size_t(std::max(1, room / field));
    // The matching as settled here: the last solve's, with the swaps
    // giveOpponent made since.
    std::vector<int> mt(static_cast<size_t>(n));
    auto takeMates = [&] {
        for (int v = 0; v < n; ++v)
            mt[size_t(v)] = mate(v);
    };
    takeMates();
    auto finalize = [&](int p) {
        const int q = mt[size_t(p)];
        matched[size_t(p)] = matched[size_t(q)] = true;
        finalizePair(p, q);
    };
    for (size_t k = 0; k < upperOnes.size();) {
        const int p = upperOnes[k];
        const int first = firstOpen(p, p + 1, d.resEnd, matched, dualsHold);
        if (mt[size_t(p)] == first || (dualsHold && first >= 0 && giveOpponent(p, first, mt))) {
            finalize(p);
            ++k;
            continue;
        }
        const size_t end = std::min(upperOnes.size(), k + perSolve);
        for (size_t c = k; c < end; ++c) {
            const int player = upperOnes[c];
            const int shift = field * int(end - 1 - c);
            long rank = 0;
            for (size_t j = rem.size(); j-- > 0;) {
                const int o = rem[j];
                if (o <= player || matched[size_t(o)])
                    continue;
                if (has(player, o)) {
                    Weight extra = rank;
                    extra.shiftLeft(shift);
                    setEdge(player, o, base(player, o) + extra);
                }
                ++rank;
            }
        }
        solve();
        dualsHold = true;
        takeMates();
        for (; k < end; ++k)
            finalize(upperOnes[k]);
    }
}

template <int N> void BracketPairer<N>::pair(std::vector<std::pair<int, int>>& pairs)
{
    for (int lo = mdps(); lo < n; ++lo)
        for (int hi = 0; hi < lo; ++hi)
            if (has(hi, lo))
                setEdge(hi, lo, base(hi, lo));
    solve();
    std::vector<char> matched(size_t(n), 0);
    chooseMovedDown(matched);
    pairMovedDown(matched);
    pairRemainder(matched);
    for (int p = 0; p < d.resEnd; ++p)
        if (partner[size_t(p)] > p)
            pairs.emplace_back(p, partner[size_t(p)]);
}

template <int K> bool DutchMatcher::pairWithWeights(bool special, bool final, std::vector<std::pair<int, int>>& pairs)
{
    const int n = int(cur.size());
    // Each kind of pair's weight is made once, in the words that every step
    // of building it takes, and numbered among the distinct ones; those are
    // then put in the fewest words that hold them all. Only the kinds of
    // pairs that may meet are weighed.
    PairWeights& pw = pairWeights;
    std::vector<int> first; // an entrant of each kind
    {
        auto key = [&](int i) {
            const Entrant& x = e(i);
            return std::make_tuple(x.score, x.byeOk, x.pref, x.imbalance, x.run, x.absImbalance, x.absolute, x.strong,
                x.floats, i < resEnd);
        };
        std::map<decltype(key(0)), int> kinds;
        pw.kind.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            const auto [it, added] = kinds.emplace(key(i), int(kinds.size()));
            if (added)
                first.push_back(i);
            pw.kind[size_t(i)] = it->second;
        }
        pw.kinds = int(kinds.size());
    }
    const size_t kindPairs = size_t(pw.kinds) * size_t(pw.kinds);
    std::vector<char> meets(kindPairs, 0);
    pw.open.assign(pairAt(n, 0) / 64 + 1, 0);
    for (int lo = mdps; lo < n; ++lo)
        for (int hi = 0; hi < lo; ++hi)
            if (pt.canPair(e(hi).pl, e(lo).pl)) {
                const size_t at = pairAt(lo, hi);
                pw.open[at / 64] |= uint64_t(1) << (at % 64);
                meets[size_t(pw.kind[size_t(hi)] * pw.kinds + pw.kind[size_t(lo)])] = 1;
            }
    WeightCatalogue<WideInt<K>> found;
    pw.number.assign(kindPairs, 0);
    for (int a = 0; a < pw.kinds; ++a)
        for (int b = 0; b < pw.kinds; ++b)
            if (meets[size_t(a * pw.kinds + b)]) {
                pw.number[size_t(a * pw.kinds + b)]
                    = found.intern(edgeWeight<WideInt<K>>(first[size_t(a)], first[size_t(b)], special, final));
            }
    int width = 0;
    for (uint32_t i = 0; i < found.size(); ++i)
        width = std::max(width, found[i].width());

    // The orders of candidates add at most twice the players in the low
    // bits; the matching doubles weights and keeps a sign: five bits of room
    // in the fewest words. The bits those words have beyond it widen the
    // room for the order of candidates: every weight is shifted up by them,
    // which changes no comparison of the criteria.
    const int need = width + 5;
    const int room = 3 * countBits + 1;
    auto pairIn = [&]<int M>(std::integral_constant<int, M>) {
        const int spare = WideInt<M>::bits - need;
        releaseExcept<M>();
        WeightTable<M> w { pairWeights, {} };
        w.values.reserve(found.size());
        for (uint32_t i = 0; i < found.size(); ++i) {
            WideInt<M> x = WideInt<M>::narrowed(found[i]);
            if (spare > 0 && !x.isZero())
                x.shiftLeft(spare);
            w.values.push_back(x);
        }
        BracketPairer<M>(*this, w, matching<M>(), room + std::max(spare, 0)).pair(pairs);
        return true;
    };
    if (need <= WideInt<2>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 2)>());
    if (need <= WideInt<3>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 3)>());
    if (need <= WideInt<4>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 4)>());
    if (need <= WideInt<5>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 5)>());
    if (need <= WideInt<6>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 6)>());
    if (need <= WideInt<8>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 8)>());
    if (need <= WideInt<16>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 16)>());
    if (need <= WideInt<32>::bits)
        return pairIn(std::integral_constant<int, std::min(K, 32)>());
    return false;
}

bool DutchMatcher::pairBracket(bool special, bool final, std::vector<std::pair<int, int>>& pairs)
{
    pairs.clear();
    const int bits = weightFields(special, final);
    // Built in the fewest words that hold every step of building them (the
    // widest when even those may not).
    bool ok = false;
    if (bits <= WideInt<2>::bits)
        ok = pairWithWeights<2>(special, final, pairs);
    else if (bits <= WideInt<3>::bits)
        ok = pairWithWeights<3>(special, final, pairs);
    else if (bits <= WideInt<4>::bits)
        ok = pairWithWeights<4>(special, final, pairs);
    else if (bits <= WideInt<5>::bits)
        ok = pairWithWeights<5>(special, final, pairs);
    else if (bits <= WideInt<6>::bits)
        ok = pairWithWeights<6>(special, final, pairs);
    else if (bits <= WideInt<8>::bits)
        ok = pairWithWeights<8>(special, final, pairs);
    else if (bits <= WideInt<16>::bits)
        ok = pairWithWeights<16>(special, final, pairs);
    else
        ok = pairWithWeights<32>(special, final, pairs);
    if (!ok)
        swissLog(LOG_PAIRING, "Bracket weights too wide for the matching");
    return ok;
}

void DutchMatcher::collectEntrants()
{
    const Competition& comp = grp.competition();
    for (int pos = 0; pos < int(grp.pairingrank.size()); ++pos) {
        const int pl = grp.pairingrank[size_t(pos)];
        if (pl < 0 || pl >= int(pt.pi.size()) || pt.pi[size_t(pl)].avail != playinfo::available)
            continue;
        const Player& player = *grp.players[size_t(pl)];
        Entrant x;
        x.pl = pl;
        x.score = std::lround(player.primaryScore * double(kPoint));
        x.byeOk = pt.canBye(pl);
        const int want = pt.pi[size_t(pl)].wantColor;
        x.pref = want > 0 ? 1 : want < 0 ? -1 : 0;
        x.imbalance = std::abs(player.colbalance);
        x.absImbalance = x.imbalance >= comp.maxcoldif;
        x.run = std::abs(player.recbalance) >= comp.maxsamecolor ? (player.recbalance > 0 ? 1 : -1) : 0;
        x.absolute = x.absImbalance || x.run != 0;
        x.strong = !x.absolute && x.imbalance > 0;
        x.floats = player.floatmask;
        all.push_back(x);
    }
    // The pairing order is the order of scores, highest first.
    std::stable_sort(all.begin(), all.end(), [](const Entrant& a, const Entrant& b) { return a.score > b.score; });
}

bool DutchMatcher::run()
{
    collectEntrants();
    const int n = int(all.size());
    std::vector<char> taken(size_t(n), 0);
    if (!completable(taken))
        return false;
    std::vector<int> partner(size_t(n), -1);
    size_t next = 0;
    while (next < all.size() && all[next].score >= all[0].score)
        cur.push_back(int(next++));
    bool special = next == all.size();
    mdps = 0;
    std::vector<std::pair<int, int>> pairs;
    while (cur.size() > 1 || next < all.size()) {
        if (pt.failed())
            return false;
        resEnd = int(cur.size());
        if (resEnd <= mdps)
            return false;
        const size_t groupStart = next;
        while (next < all.size() && (special || all[next].score >= all[groupStart].score))
            cur.push_back(int(next++));
        const bool final = next == all.size();
        if (!pairBracket(special, final, pairs))
            return false;
        if (!special) {
            std::vector<char> t = taken;
            for (auto [a, b] : pairs)
                t[size_t(cur[size_t(a)])] = t[size_t(cur[size_t(b)])] = 1;
            if (!completable(t)) {
                // The bracket is paired again with the round's completion
                // first and every lower player joining it.
                cur.resize(size_t(resEnd));
                next = groupStart;
                special = true;
                continue;
            }
        }
        std::vector<char> paired(cur.size(), 0);
        for (auto [a, b] : pairs) {
            const int ga = cur[size_t(a)], gb = cur[size_t(b)];
            partner[size_t(ga)] = gb;
            partner[size_t(gb)] = ga;
            taken[size_t(ga)] = taken[size_t(gb)] = 1;
            paired[size_t(a)] = paired[size_t(b)] = 1;
        }
        special = next == all.size();
        std::vector<int> rest;
        mdps = 0;
        for (int p = 0; p < int(cur.size()); ++p) {
            if (paired[size_t(p)])
                continue;
            rest.push_back(cur[size_t(p)]);
            mdps += p < resEnd;
        }
        cur = std::move(rest);
    }
    int made = 0;
    for (int i = 0; i < n; ++i) {
        const int j = partner[size_t(i)];
        if (j > i) {
            pt.genGame(all[size_t(i)].pl, all[size_t(j)].pl, 2);
            ++made;
        }
    }
    if (made != pt.adjtarget || pt.failed()) {
        pt.unpair(made);
        return false;
    }
    return true;
}

} // namespace

bool pairDutchByMatching(CompGroup& grp, Pairings& pt)
{
    bool ok = false;
    {
        DutchMatcher matcher(grp, pt);
        ok = matcher.run();
    }
    // A large bracket's matching made and dropped tens of megabytes of
    // blossom rows, which the heap would keep resident for the rounds after.
    platform::releaseFreedMemory();
    return ok;
}

bool searchWithinStepBudget(
    Pairings& pt, int64_t steps, int64_t maxScale, const std::function<bool()>& search, bool& ok)
{
    const int64_t budget = pt.stepBudget;
    int64_t per = std::max<int64_t>(1, pt.nravail() / 100);
    if (maxScale > 0)
        per = std::min(per, maxScale);
    pt.stepBudget = steps < 0 ? -1 : steps * per;
    pt.stepsTaken = 0;
    pt.budgetSpent = false;
    ok = search();
    const bool spent = pt.budgetSpent || (pt.stepBudget >= 0 && pt.stepsTaken > pt.stepBudget);
    pt.stepBudget = budget;
    pt.budgetSpent = false;
    if (!spent)
        return false;
    swissLog(
        LOG_PAIRING, "Search stopped after %lld steps; pairing by matching", static_cast<long long>(pt.stepsTaken));
    pt.resetPairings();
    return true;
}
