// Every matching engine against brute force on every small graph: the
// cardinality blossom cold (with its limit) and warm (vertices leaving and
// coming back as in a pair search), the bipartite matching (with its
// target), the maximum-weight matching, the least term list it finds, the
// bounded matching search (pairs and single vertices with counts under
// limits) and the least term list within such limits. The maximum-weight
// matching is also solved again after its edges change.
#include "pairing/matching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// How much of the sweeps over every small graph and of the long random runs
// a program makes: the ordinary program a share (graphs of up to six
// vertices, a quarter of the random trials: under the sanitizers the whole
// takes some forty seconds), the property program of the optimised build
// the whole, the property program of a sanitizer build none (the ordinary
// program beside it has made the share).
enum class Sweep
{
    Share,
    Whole,
    None
};
#if !defined(OVRANDO_MATCHING_SWEEPS)
constexpr Sweep kSweep = Sweep::Share;
#elif defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(NDEBUG)
constexpr Sweep kSweep = Sweep::None;
#else
constexpr Sweep kSweep = Sweep::Whole;
#endif

// Graphs of up to this many vertices for an exhaustive sweep whose whole
// goes to `whole`.
constexpr int sweepVertices(int whole)
{
    return kSweep == Sweep::Whole ? whole : kSweep == Sweep::Share ? whole - 1 : -1;
}

// Random trials of a run whose whole is `whole`.
constexpr int sweepTrials(int whole)
{
    return kSweep == Sweep::Whole ? whole : kSweep == Sweep::Share ? whole / 4 : 0;
}

// A graph of up to 8 vertices as a neighbour mask per vertex.
struct Graph
{
    int n = 0;
    std::vector<unsigned> nb;

    bool adj(int a, int b) const
    {
        return (nb[size_t(a)] >> b) & 1;
    }
};

// The edge list of the complete graph on n vertices: a graph is a mask
// over it.
std::vector<std::pair<int, int>> allEdges(int n)
{
    std::vector<std::pair<int, int>> e;
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            e.emplace_back(a, b);
    return e;
}

Graph graphOf(int n, const std::vector<std::pair<int, int>>& edges, unsigned mask)
{
    Graph g { n, std::vector<unsigned>(size_t(n), 0) };
    for (size_t k = 0; k < edges.size(); ++k)
        if ((mask >> k) & 1) {
            g.nb[size_t(edges[k].first)] |= 1u << edges[k].second;
            g.nb[size_t(edges[k].second)] |= 1u << edges[k].first;
        }
    return g;
}

// most[s]: the maximum matching of the vertices of subset s, by trying
// every partner of its lowest vertex.
std::vector<int> bruteMost(const Graph& g)
{
    std::vector<int> most(size_t(1) << g.n, 0);
    for (unsigned s = 1; s < most.size(); ++s) {
        const int v = __builtin_ctz(s);
        const unsigned rest = s & ~(1u << v);
        int best = most[rest];
        for (unsigned cand = rest & g.nb[size_t(v)]; cand; cand &= cand - 1)
            best = std::max(best, 1 + most[rest & ~(1u << __builtin_ctz(cand))]);
        most[s] = best;
    }
    return most;
}

// The pairs of the matching mate describes, or -1 when it is no matching
// of the graph's edges among the vertices of alive.
int checkedPairs(const Graph& g, unsigned alive, auto mate)
{
    int pairs = 0;
    for (int v = 0; v < g.n; ++v) {
        const int m = mate(v);
        if (m < 0)
            continue;
        if (m >= g.n || mate(m) != v || !g.adj(v, m) || !((alive >> v) & 1))
            return -1;
        pairs += v < m;
    }
    return pairs;
}

TEST(MatchingTest, ColdBlossomFindsTheMaximumOfEveryGraph)
{
    for (int n = 0; n <= sweepVertices(7); ++n) {
        const auto edges = allEdges(n);
        for (unsigned mask = 0; mask < (1u << edges.size()); ++mask) {
            const Graph g = graphOf(n, edges, mask);
            const int most = bruteMost(g).back();
            auto adj = [&](int a, int b) { return g.adj(a, b); };
            const int got = maxMatching(n, adj);
            if (got != most) {
                ADD_FAILURE() << "n " << n << " edges " << mask << ": " << got << " pairs, most " << most;
                return;
            }
            // The limit stops the search early but never below the maximum
            // (on the 2 million graphs of 7 vertices the full search is
            // enough).
            for (int limit = 0; limit < most && n < 7; ++limit)
                if (const int m = maxMatching(n, adj, limit); m != limit) {
                    ADD_FAILURE() << "n " << n << " edges " << mask << " limit " << limit << ": " << m;
                    return;
                }
        }
    }
}

// The vertices leave and come back one at a time (a Gray code over all
// subsets, as a search pairs players and takes games back); the pairs
// asked for vary with the step. Every reach must give a matching of the
// live vertices with at least the pairs asked for, or a maximum one.
TEST(MatchingTest, WarmBlossomFollowsVerticesLeavingAndComingBack)
{
    for (int n = 1; n <= sweepVertices(6); ++n) {
        const auto edges = allEdges(n);
        for (unsigned mask = 0; mask < (1u << edges.size()); ++mask) {
            const Graph g = graphOf(n, edges, mask);
            const std::vector<int> most = bruteMost(g);
            unsigned alive = (1u << n) - 1;
            WarmMatching warm(
                n, [&](int a, int b) { return g.adj(a, b); }, [&](int v) { return ((alive >> v) & 1) != 0; });
            for (unsigned step = 0; step < (1u << n); ++step) {
                if (step > 0)
                    alive ^= 1u << __builtin_ctz(step);
                const int need = int(step % unsigned(n / 2 + 2));
                const int want = most[alive];
                const int got = warm.reach(need);
                const int held = checkedPairs(g, alive, [&](int v) { return warm.mate(v); });
                if (got > want || got < std::min(need, want) || held != got) {
                    ADD_FAILURE() << "n " << n << " edges " << mask << " alive " << alive << " need " << need
                                  << ": reached " << got << ", holds " << held << ", most " << want;
                    return;
                }
                // A pair the search takes back out is repaired at the next reach.
                if (step % 3 == 0)
                    warm.unmatch(int(step % unsigned(n)));
            }
        }
    }
}

TEST(MatchingTest, BipartiteMatchingFindsTheMaximumOfEverySplit)
{
    BipartiteMatching engine; // one engine for all: its buffers are reused
    for (int nl = 0; nl <= 4; ++nl)
        for (int nr = 0; nl + nr <= 7; ++nr) {
            const int cells = nl * nr;
            for (unsigned mask = 0; mask < (1u << cells); ++mask) {
                // Left vertex i is vertex i, right vertex j is nl + j.
                Graph g { nl + nr, std::vector<unsigned>(size_t(nl + nr), 0) };
                for (int i = 0; i < nl; ++i)
                    for (int j = 0; j < nr; ++j)
                        if ((mask >> (i * nr + j)) & 1) {
                            g.nb[size_t(i)] |= 1u << (nl + j);
                            g.nb[size_t(nl + j)] |= 1u << i;
                        }
                const int most = bruteMost(g).back();
                auto adj = [&](int i, int j) { return g.adj(i, nl + j); };
                for (int target = 0; target <= most + 1; ++target) {
                    const int got = engine.run(nl, nr, adj, target);
                    std::vector<int> mate(size_t(nl + nr), -1);
                    for (int i = 0; i < nl; ++i)
                        if (const int j = engine.mateOfLeft(i); j >= 0) {
                            mate[size_t(i)] = nl + j;
                            mate[size_t(nl + j)] = i;
                        }
                    const int held = checkedPairs(g, ~0u, [&](int v) { return mate[size_t(v)]; });
                    if (got != std::min(most, target) || held < got) {
                        ADD_FAILURE() << nl << "x" << nr << " edges " << mask << " target " << target << ": " << got
                                      << " pairs, holds " << held << ", most " << most;
                        return;
                    }
                }
                if (const int got = engine.run(nl, nr, adj); got != most) {
                    ADD_FAILURE() << nl << "x" << nr << " edges " << mask << ": " << got << " pairs, most " << most;
                    return;
                }
            }
        }
}

// The heaviest matching of every set of vertices (bit v: vertex v), by
// trying every partner of the lowest vertex.
std::vector<long> heaviestOfEverySet(int n, const std::vector<std::vector<long>>& w)
{
    std::vector<long> best(size_t(1) << n, 0);
    for (unsigned s = 1; s < best.size(); ++s) {
        const int v = __builtin_ctz(s);
        const unsigned rest = s & ~(1u << v);
        long b = best[rest];
        for (int u = v + 1; u < n; ++u)
            if (((rest >> u) & 1) && w[size_t(v)][size_t(u)] > 0)
                b = std::max(b, w[size_t(v)][size_t(u)] + best[rest & ~(1u << u)]);
        best[s] = b;
    }
    return best;
}

long bruteHeaviest(int n, const std::vector<std::vector<long>>& w)
{
    return heaviestOfEverySet(n, w).back();
}

// Every edge of some heaviest matching of the vertices `within` is tight
// (edges to other vertices are not looked at).
void expectTightWhereHeaviest(const WeightedMatching& m, int n, const std::vector<std::vector<long>>& w,
    unsigned within, const std::string& where)
{
    const std::vector<long> best = heaviestOfEverySet(n, w);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const unsigned rest = within & ~(1u << a) & ~(1u << b);
            if (((within >> a) & 1) && ((within >> b) & 1) && w[size_t(a)][size_t(b)] > 0
                && w[size_t(a)][size_t(b)] + best[rest] == best[within]) {
                ASSERT_TRUE(m.tight(a + 1, b + 1)) << where << ": edge " << a << "-" << b;
            }
        }
}

// The weight of the matching found, or -1 when it is no matching of the
// graph's edges. With `reused`, that matching is reset and solves it.
long weightFound(int n, const std::vector<std::vector<long>>& w, WeightedMatching* reused = nullptr)
{
    WeightedMatching fresh(reused ? 0 : n);
    WeightedMatching& m = reused ? *reused : fresh;
    if (reused)
        m.reset(n);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (w[size_t(a)][size_t(b)] > 0)
                m.addEdge(a + 1, b + 1, w[size_t(a)][size_t(b)]);
    m.solve();
    long total = 0;
    for (int v = 1; v <= n; ++v) {
        const int u = m.mate(v);
        if (u == 0)
            continue;
        if (u < 1 || u > n || m.mate(u) != v || w[size_t(v - 1)][size_t(u - 1)] <= 0)
            return -1;
        if (v < u)
            total += w[size_t(v - 1)][size_t(u - 1)];
    }
    return total;
}

TEST(MatchingTest, WeightedMatchingFindsTheHeaviestMatching)
{
    // Every graph of up to 5 vertices with weights 0 (no edge), 1 or 2; then
    // random weights on larger graphs, where blossoms nest.
    // Every other random graph is solved by one matching reset each time,
    // after graphs of other sizes and blossoms left it in any state.
    WeightedMatching reused(0);
    auto check = [&reused](int n, const std::vector<std::vector<long>>& w, const char* what, bool reuse = false) {
        const long want = bruteHeaviest(n, w), got = weightFound(n, w, reuse ? &reused : nullptr);
        if (got != want)
            ADD_FAILURE() << what << " n " << n << ": weight " << got << ", heaviest " << want;
        return got == want;
    };
    for (int n = 1; n <= sweepVertices(5); ++n) {
        const auto edges = allEdges(n);
        int codes = 1;
        for (size_t k = 0; k < edges.size(); ++k)
            codes *= 3;
        for (int code = 0; code < codes; ++code) {
            std::vector<std::vector<long>> w(size_t(n), std::vector<long>(size_t(n), 0));
            for (int c = code, k = 0; k < int(edges.size()); ++k, c /= 3)
                w[size_t(edges[size_t(k)].first)][size_t(edges[size_t(k)].second)]
                    = w[size_t(edges[size_t(k)].second)][size_t(edges[size_t(k)].first)] = c % 3;
            if (!check(n, w, "every"))
                return;
        }
    }
    std::mt19937 rng(7);
    for (int trial = 0; trial < sweepTrials(20000); ++trial) {
        const int n = 6 + trial % 5;
        const int top = trial % 2 ? 9 : 1000; // few weights tie often, many rarely
        std::vector<std::vector<long>> w(size_t(n), std::vector<long>(size_t(n), 0));
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                w[size_t(a)][size_t(b)] = w[size_t(b)][size_t(a)]
                    = rng() % 3 == 0 ? 0 : long(std::uniform_int_distribution<int>(1, top)(rng));
        if (!check(n, w, trial % 4 < 2 ? "random" : "random, reset", trial % 4 >= 2))
            return;
    }
}

TEST(MatchingTest, WeightedMatchingSolvedAgainAfterChangesStaysTheHeaviest)
{
    // One matching solved again and again, each time after the edges
    // changed as the Dutch brackets change them: one vertex's edges raised
    // or lowered, a matched pair settled (all its other edges gone, its own
    // edge down to 1), edges anywhere set, added and removed. Few weights
    // tie often and nest blossoms that the changes must open.
    enum Change
    {
        oneVertex,
        settlePair,
        anyEdges,
        nudge,
        kinds
    };
    std::mt19937 rng(31);
    for (int trial = 0; trial < sweepTrials(8000); ++trial) {
        const int n = 2 + trial % 11;
        const long top = trial % 3 == 0 ? 3 : trial % 3 == 1 ? 20 : 1000;
        auto weight = [&] { return rng() % 3 == 0 ? 0 : long(1 + rng() % unsigned(top)); };
        std::vector<std::vector<long>> w(size_t(n), std::vector<long>(size_t(n), 0));
        WeightedMatching m(n);
        auto set = [&](int a, int b, long x) {
            w[size_t(a)][size_t(b)] = w[size_t(b)][size_t(a)] = x;
            m.addEdge(a + 1, b + 1, x);
        };
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                set(a, b, weight());
        for (int pass = 0; pass < 12; ++pass) {
            const int p = int(rng() % unsigned(n));
            switch (pass == 0 ? kinds : Change(rng() % kinds)) {
            case oneVertex:
                for (int o = 0; o < n; ++o)
                    if (o != p && rng() % 2)
                        set(p, o, weight());
                break;
            case settlePair:
                if (const int q = m.mate(p + 1) - 1; q >= 0) {
                    for (int o = 0; o < n; ++o)
                        if (o != p && o != q) {
                            set(p, o, 0);
                            set(q, o, 0);
                        }
                    set(p, q, 1);
                }
                break;
            case anyEdges:
                for (int k = 0; k < 3; ++k)
                    if (const int a = int(rng() % unsigned(n)), b = int(rng() % unsigned(n)); a != b)
                        set(a, b, weight());
                break;
            case nudge:
                for (int o = 0; o < n; ++o)
                    if (o != p && w[size_t(p)][size_t(o)] > 0)
                        set(p, o, std::max(0L, w[size_t(p)][size_t(o)] + (rng() % 2 ? 1 : -1)));
                break;
            case kinds:
                break;
            }
            m.solve();
            long total = 0;
            for (int v = 1; v <= n; ++v) {
                const int u = m.mate(v);
                ASSERT_TRUE(u == 0 || (m.mate(u) == v && w[size_t(v - 1)][size_t(u - 1)] > 0))
                    << "trial " << trial << " pass " << pass;
                if (v < u)
                    total += w[size_t(v - 1)][size_t(u - 1)];
            }
            ASSERT_EQ(total, bruteHeaviest(n, w)) << "trial " << trial << " pass " << pass;
            // The duals left tell the edges of no heaviest matching: every
            // edge of one is tight. So they do once a matched pair is
            // settled, before the next solve, for the edges of the rest.
            const std::string where = "trial " + std::to_string(trial) + " pass " + std::to_string(pass);
            const unsigned all = (1u << n) - 1;
            ASSERT_NO_FATAL_FAILURE(expectTightWhereHeaviest(m, n, w, all, where));
            if (const int q = m.mate(p + 1) - 1; q >= 0 && pass % 3 == 2) {
                for (int o = 0; o < n; ++o)
                    if (o != p && o != q) {
                        set(p, o, 0);
                        set(q, o, 0);
                    }
                set(p, q, 1);
                ASSERT_NO_FATAL_FAILURE(
                    expectTightWhereHeaviest(m, n, w, all & ~(1u << p) & ~(1u << q), where + ", settled"));
            }
        }
    }
}

TEST(MatchingTest, WeightedMatchingKeepsEveryWeightThroughHundredsOfThousandsOfDistinctOnes)
{
    // A matching keeps each distinct weight once and drops those no edge
    // has any more as they pile up: the edges of one graph given new
    // weights, all different, pass after pass (some 300,000 in all), must
    // read back as set, and the solves between them stay the heaviest.
    constexpr int n = 12;
    std::mt19937 rng(5);
    std::vector<std::vector<long>> w(size_t(n), std::vector<long>(size_t(n), 0));
    WeightedMatching m(n);
    long next = 1;
    for (int pass = 0; pass < 6000; ++pass) {
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                // A few edges keep their weight or have none, so that old
                // weights stay in use beside the new ones.
                const unsigned roll = rng() % 8;
                if (roll == 0)
                    continue;
                const long x = roll == 1 ? 0 : next++;
                w[size_t(a)][size_t(b)] = w[size_t(b)][size_t(a)] = x;
                m.addEdge(a + 1, b + 1, x);
            }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                ASSERT_EQ(m.weight(a + 1, b + 1), w[size_t(a)][size_t(b)]) << "pass " << pass;
        if (pass % 200 == 0) {
            m.solve();
            long total = 0;
            for (int v = 1; v <= n; ++v)
                if (const int u = m.mate(v); v < u)
                    total += w[size_t(v - 1)][size_t(u - 1)];
            ASSERT_EQ(total, bruteHeaviest(n, w)) << "pass " << pass;
        }
    }
    ASSERT_GT(next, long(1) << 18);
}

TEST(MatchingTest, WideIntegersCarryAcrossWords)
{
    using W = WideInt<3>;
    auto bit = [](int pos) { return W(0).addBit(pos); };
    // A carry through a full word, a borrow back, a negative halved toward
    // zero, and order across the sign and between words.
    EXPECT_EQ(bit(64) - W(1) + W(1), bit(64));
    EXPECT_EQ((bit(64) - W(1)).word(0), ~uint64_t(0));
    EXPECT_EQ((bit(64) - W(1)).word(1), 0u);
    EXPECT_EQ((bit(128) - W(1)).word(1), ~uint64_t(0));
    EXPECT_EQ(bit(128) - W(1) + W(1), bit(128));
    EXPECT_EQ(W(0) - bit(70), W(-1) - bit(70) + W(1));
    EXPECT_EQ((bit(130) + bit(130)).width(), 132);
    EXPECT_EQ(W(-7) / 2, W(-3));
    EXPECT_EQ(bit(129) / 2, bit(128));
    EXPECT_EQ((bit(128) + W(1)) * 2, bit(129) + W(2));
    EXPECT_LT(W(-1), W(0));
    EXPECT_LT(bit(63), bit(64));
    EXPECT_LT(bit(64) + W(5), bit(65));
    EXPECT_EQ(W(3).shiftLeft(127), bit(127) + bit(128));
    EXPECT_EQ(WideInt<2>::narrowed(bit(100) + W(9)), WideInt<2>(0).addBit(100) + WideInt<2>(9));
    // Small numbers added and taken at a place, as the weights' fields are
    // written: the same as shifting them there, through carries and borrows
    // across words and past the top.
    std::mt19937_64 rng(7);
    for (int k = 0; k < 2000; ++k) {
        W x = W(long(rng() >> 1)).shiftLeft(int(rng() % 192));
        if (k % 3 == 0)
            x = W(0) - x;
        const uint64_t v = rng() % 4 == 0 ? (uint64_t(1) << 61) + rng() % 9 : rng() % 4;
        const int pos = int(rng() % 192);
        const int sign = k % 2 ? 1 : -1;
        W expected = x;
        if (sign > 0)
            expected += W(long(v)).shiftLeft(pos);
        else
            expected -= W(long(v)).shiftLeft(pos);
        W got = x;
        got.addAt(v, pos, sign);
        ASSERT_EQ(got, expected) << "value " << v << " at " << pos << " sign " << sign;
    }
}

TEST(MatchingTest, WideWeightsFindTheHeaviestMatching)
{
    // Weights moved past two words (w * 2^140 + w) must give a matching of
    // the same heaviest weight as w itself.
    std::mt19937 rng(23);
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 4 + trial % 7;
        std::vector<std::vector<long>> w(size_t(n), std::vector<long>(size_t(n), 0));
        BasicWeightedMatching<WideInt<4>> m(n);
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                const long x = rng() % 3 == 0 ? 0 : long(1 + rng() % (trial % 2 ? 5 : 300));
                w[size_t(a)][size_t(b)] = w[size_t(b)][size_t(a)] = x;
                if (x)
                    m.addEdge(a + 1, b + 1, WideInt<4>(x).shiftLeft(140) + WideInt<4>(x));
            }
        // Solved twice: the second time after an edge changed, as the
        // engines ask again and again of one matching.
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1) {
                const int a = int(rng() % unsigned(n - 1)), b = a + 1;
                const long x = long(rng() % 400);
                w[size_t(a)][size_t(b)] = w[size_t(b)][size_t(a)] = x;
                m.addEdge(a + 1, b + 1, WideInt<4>(x).shiftLeft(140) + WideInt<4>(x));
            }
            m.solve();
            long total = 0;
            for (int v = 1; v <= n; ++v) {
                const int u = m.mate(v);
                ASSERT_TRUE(u == 0 || (m.mate(u) == v && w[size_t(v - 1)][size_t(u - 1)] > 0)) << "trial " << trial;
                if (v < u)
                    total += w[size_t(v - 1)][size_t(u - 1)];
            }
            ASSERT_EQ(total, bruteHeaviest(n, w)) << "trial " << trial << " pass " << pass;
        }
    }
}

// Whether vertices 0..n-1 hold `pairs` pairs, the rest single, with the
// counts within the limits and, with weights, the sum of the weights (pair
// weights by pairKinds' place, one per vertex single) within the ceiling:
// every assignment tried.
bool bruteBounded(int n, int pairs, const std::vector<std::vector<int>>& pairKinds, const std::vector<int>& singleKinds,
    const std::vector<bool>& mayMeet, const std::vector<bool>& maySingle, const std::vector<int>& limits,
    const std::vector<std::vector<int>>& pairWeights = {}, const std::vector<int>& singleWeights = {}, int ceiling = 0)
{
    const int kinds = int(limits.size());
    const bool weighted = !singleWeights.empty();
    std::vector<int> sums(size_t(kinds), 0), mate(size_t(n), -2);
    int weight = 0;
    auto within = [&] {
        for (int k = 0; k < kinds; ++k)
            if (sums[size_t(k)] > limits[size_t(k)])
                return false;
        return !weighted || weight <= ceiling;
    };
    auto add = [&](int kindsMask, int step) {
        for (int k = 0; k < kinds; ++k)
            sums[size_t(k)] += step * ((kindsMask >> k) & 1);
    };
    auto rec = [&](auto& self, int v, int pairsLeft, int singlesLeft) -> bool {
        if (v == n)
            return pairsLeft == 0 && singlesLeft == 0 && within();
        if (mate[size_t(v)] != -2)
            return self(self, v + 1, pairsLeft, singlesLeft);
        if (singlesLeft > 0 && maySingle[size_t(v)]) {
            mate[size_t(v)] = -1;
            add(singleKinds[size_t(v)], 1);
            weight += weighted ? singleWeights[size_t(v)] : 0;
            const bool ok = self(self, v + 1, pairsLeft, singlesLeft - 1);
            weight -= weighted ? singleWeights[size_t(v)] : 0;
            add(singleKinds[size_t(v)], -1);
            mate[size_t(v)] = -2;
            if (ok)
                return true;
        }
        for (int w = v + 1; w < n && pairsLeft > 0; ++w) {
            if (mate[size_t(w)] != -2 || !mayMeet[size_t(v * n + w)])
                continue;
            mate[size_t(v)] = w;
            mate[size_t(w)] = v;
            add(pairKinds[size_t(v)][size_t(w)], 1);
            weight += weighted ? pairWeights[size_t(v)][size_t(w)] : 0;
            const bool ok = self(self, v + 1, pairsLeft - 1, singlesLeft);
            weight -= weighted ? pairWeights[size_t(v)][size_t(w)] : 0;
            add(pairKinds[size_t(v)][size_t(w)], -1);
            mate[size_t(v)] = mate[size_t(w)] = -2;
            if (ok)
                return true;
        }
        return false;
    };
    return n - 2 * pairs >= 0 && rec(rec, 0, pairs, n - 2 * pairs);
}

TEST(MatchingTest, BoundedMatchingSearchAnswersAsEveryAssignment)
{
    using Search = BoundedMatchingSearch;
    Search search;
    auto run = [&](int n, int pairs, const std::vector<std::vector<int>>& pk, const std::vector<int>& sk,
                   const std::vector<bool>& meet, const std::vector<bool>& single, const std::vector<int>& lim) {
        std::array<int, Search::kinds> limits;
        limits.fill(n);
        for (size_t k = 0; k < lim.size(); ++k)
            limits[k] = lim[k];
        auto pairCost = [&](int a, int b, Search::Costs& c) {
            for (size_t k = 0; k < lim.size(); ++k)
                c[k] = uint8_t((pk[size_t(a)][size_t(b)] >> k) & 1);
            return bool(meet[size_t(a * n + b)]);
        };
        auto singleCost = [&](int v, Search::Costs& c) {
            for (size_t k = 0; k < lim.size(); ++k)
                c[k] = uint8_t((sk[size_t(v)] >> k) & 1);
            return bool(single[size_t(v)]);
        };
        int exceeded = 0;
        return search.run(n, pairs, limits, pairCost, singleCost, 1000000, exceeded);
    };
    // The first vertex left single and the next paired takes the same
    // vertices as the two paired: the search must tell the two apart (one
    // pair and two singles, where pairing the first two is the only way).
    {
        const int n = 4;
        std::vector<bool> meet(16, false);
        meet[0 * 4 + 1] = meet[1 * 4 + 2] = meet[1 * 4 + 3] = meet[2 * 4 + 3] = true;
        std::vector<std::vector<int>> pk(4, std::vector<int>(4, 0));
        pk[1][2] = pk[1][3] = pk[2][3] = 1; // each breaks a limit of 0
        EXPECT_EQ(run(n, 1, pk, { 0, 0, 0, 0 }, meet, std::vector<bool>(4, true), { 0 }), 1);
    }
    std::mt19937 rng(11);
    for (int trial = 0; trial < sweepTrials(20000); ++trial) {
        const int n = 1 + trial % 9;
        const int pairs = int(rng() % unsigned(n / 2 + 1));
        const int kinds = 1 + trial % 3;
        std::vector<std::vector<int>> pk(size_t(n), std::vector<int>(size_t(n), 0));
        std::vector<int> sk(static_cast<size_t>(n), 0);
        std::vector<bool> meet(static_cast<size_t>(n * n), false), single(static_cast<size_t>(n), false);
        for (int a = 0; a < n; ++a) {
            sk[size_t(a)] = int(rng() % (1u << kinds));
            single[size_t(a)] = rng() % 4 != 0;
            for (int b = a + 1; b < n; ++b) {
                pk[size_t(a)][size_t(b)] = int(rng() % (1u << kinds));
                meet[size_t(a * n + b)] = rng() % 3 != 0;
            }
        }
        std::vector<int> lim(static_cast<size_t>(kinds), 0);
        for (int& l : lim)
            l = int(rng() % 4) - (rng() % 16 == 0 ? 1 : 0);
        const bool want = bruteBounded(n, pairs, pk, sk, meet, single, lim);
        const int got = run(n, pairs, pk, sk, meet, single, lim);
        ASSERT_EQ(got, want ? 1 : 0) << "trial " << trial << " n " << n << " pairs " << pairs;
        // The same with weights and a ceiling on their sum.
        std::vector<std::vector<int>> pw(size_t(n), std::vector<int>(size_t(n), 0));
        std::vector<int> sw(static_cast<size_t>(n), 0);
        for (int a = 0; a < n; ++a) {
            sw[size_t(a)] = int(rng() % 5);
            for (int b = a + 1; b < n; ++b)
                pw[size_t(a)][size_t(b)] = int(rng() % 5);
        }
        const int ceiling = int(rng() % unsigned(2 * n + 1));
        std::array<int, Search::kinds> limits;
        limits.fill(n);
        std::copy(lim.begin(), lim.end(), limits.begin());
        int exceeded = 0;
        const int weighed = search.run(
            n, pairs, limits,
            [&](int a, int b, Search::Costs& c) {
                for (size_t k = 0; k < lim.size(); ++k)
                    c[k] = uint8_t((pk[size_t(a)][size_t(b)] >> k) & 1);
                return bool(meet[size_t(a * n + b)]);
            },
            [&](int v, Search::Costs& c) {
                for (size_t k = 0; k < lim.size(); ++k)
                    c[k] = uint8_t((sk[size_t(v)] >> k) & 1);
                return bool(single[size_t(v)]);
            },
            [&](int a, int b) { return int64_t(pw[size_t(a)][size_t(b)]); },
            [&](int v) { return int64_t(sw[size_t(v)]); }, ceiling, 1000000, exceeded);
        ASSERT_EQ(weighed, bruteBounded(n, pairs, pk, sk, meet, single, lim, pw, sw, ceiling) ? 1 : 0)
            << "trial " << trial << " n " << n << " pairs " << pairs << " ceiling " << ceiling;
    }
}

// Whether term list a (of as many terms as b) is less than b, both taken in
// descending order.
bool termsLess(std::vector<double> a, std::vector<double> b)
{
    std::sort(a.begin(), a.end(), std::greater<double>());
    std::sort(b.begin(), b.end(), std::greater<double>());
    for (size_t k = 0; k < a.size(); ++k)
        if (std::fabs(a[k] - b[k]) >= 0.0001)
            return a[k] < b[k];
    return false;
}

// The least descending term list of every assignment of the vertices to
// `pairs` pairs and singles (empty and false when there is none).
bool bruteLeastTerms(int n, int pairs, const std::vector<double>& pairTerm, const std::vector<double>& singleTerm,
    std::vector<double>& best)
{
    best.clear();
    bool found = false;
    std::vector<double> terms;
    std::vector<bool> taken(size_t(n), false);
    auto rec = [&](auto& self, int v, int pairsLeft, int singlesLeft) -> void {
        while (v < n && taken[size_t(v)])
            ++v;
        if (v == n) {
            if (pairsLeft == 0 && singlesLeft == 0 && (!found || termsLess(terms, best))) {
                best = terms;
                found = true;
            }
            return;
        }
        taken[size_t(v)] = true;
        if (singlesLeft > 0 && singleTerm[size_t(v)] >= 0) {
            terms.push_back(singleTerm[size_t(v)]);
            self(self, v + 1, pairsLeft, singlesLeft - 1);
            terms.pop_back();
        }
        for (int w = v + 1; w < n && pairsLeft > 0; ++w) {
            if (taken[size_t(w)] || pairTerm[size_t(v * n + w)] < 0)
                continue;
            taken[size_t(w)] = true;
            terms.push_back(pairTerm[size_t(v * n + w)]);
            self(self, v + 1, pairsLeft - 1, singlesLeft);
            terms.pop_back();
            taken[size_t(w)] = false;
        }
        taken[size_t(v)] = false;
    };
    if (n - 2 * pairs >= 0)
        rec(rec, 0, pairs, n - 2 * pairs);
    std::sort(best.begin(), best.end(), std::greater<double>());
    return found;
}

TEST(MatchingTest, LeastTermListIsTheLeastOfEveryAssignment)
{
    // Score differences in half points, as brackets have them; few sizes
    // make ties (the counts of equal terms decide), many make long lists.
    std::mt19937 rng(5);
    for (int trial = 0; trial < sweepTrials(6000); ++trial) {
        const int n = 1 + trial % 10;
        const int pairs = int(rng() % unsigned(n / 2 + 1));
        const int sizes = trial % 3 == 0 ? 2 : 9;
        auto term = [&] { return 0.5 * double(rng() % unsigned(sizes)); };
        std::vector<double> pairTerm(size_t(n * n), -1.0), singleTerm(size_t(n), -1.0);
        for (int a = 0; a < n; ++a) {
            singleTerm[size_t(a)] = rng() % 5 != 0 ? term() : -1.0;
            for (int b = a + 1; b < n; ++b)
                pairTerm[size_t(a * n + b)] = rng() % 4 != 0 ? term() : -1.0;
        }
        std::vector<double> want, got;
        const bool exists = bruteLeastTerms(n, pairs, pairTerm, singleTerm, want);
        const LeastTerms r = leastTermList(
            n, pairs, [&](int a, int b) { return pairTerm[size_t(a * n + b)]; },
            [&](int v) { return singleTerm[size_t(v)]; }, got);
        ASSERT_EQ(r, exists ? LeastTerms::found : LeastTerms::none) << "trial " << trial;
        ASSERT_EQ(got, want) << "trial " << trial << " n " << n << " pairs " << pairs;
    }
    // Too many sizes for the weights: said so, not guessed.
    const int n = 40;
    std::vector<double> got;
    EXPECT_EQ(leastTermList(
                  n, 10, [](int a, int b) { return double(a * 40 + b); }, [](int v) { return double(v); }, got),
        LeastTerms::tooMany);
    EXPECT_TRUE(got.empty());
}

TEST(MatchingTest, LeastBoundedTermListIsTheLeastWithinTheLimits)
{
    // As above, and each pair and single vertex carries counts of two kinds
    // whose sums must stay within limits: the least list of the assignments
    // within them, which is often not the least of all assignments.
    using Search = BoundedMatchingSearch;
    Search search;
    std::mt19937 rng(17);
    for (int trial = 0; trial < sweepTrials(3000); ++trial) {
        const int n = 1 + trial % 9;
        const int pairs = int(rng() % unsigned(n / 2 + 1));
        const int sizes = trial % 3 == 0 ? 3 : 8;
        auto term = [&] { return 0.5 * double(rng() % unsigned(sizes)); };
        std::vector<double> pairTerm(size_t(n * n), -1.0), singleTerm(size_t(n), -1.0);
        std::vector<int> pairKinds(size_t(n * n), 0), singleKinds(size_t(n), 0);
        for (int a = 0; a < n; ++a) {
            singleTerm[size_t(a)] = rng() % 5 != 0 ? term() : -1.0;
            singleKinds[size_t(a)] = int(rng() % 4);
            for (int b = a + 1; b < n; ++b) {
                pairTerm[size_t(a * n + b)] = rng() % 4 != 0 ? term() : -1.0;
                pairKinds[size_t(a * n + b)] = int(rng() % 4);
            }
        }
        const std::array<int, 2> lim = { int(rng() % 3), int(rng() % 4) - (rng() % 12 == 0 ? 1 : 0) };
        // The brute force: every assignment, those over a limit left out.
        std::vector<double> want;
        bool exists = false;
        {
            std::vector<double> terms;
            std::vector<bool> taken(size_t(n), false);
            std::array<int, 2> sums = { 0, 0 };
            auto rec = [&](auto& self, int v, int pairsLeft, int singlesLeft) -> void {
                while (v < n && taken[size_t(v)])
                    ++v;
                if (v == n) {
                    if (pairsLeft == 0 && singlesLeft == 0 && sums[0] <= lim[0] && sums[1] <= lim[1]
                        && (!exists || termsLess(terms, want))) {
                        want = terms;
                        exists = true;
                    }
                    return;
                }
                auto step = [&](int kinds, double t, auto go) {
                    sums[0] += kinds & 1;
                    sums[1] += (kinds >> 1) & 1;
                    terms.push_back(t);
                    go();
                    terms.pop_back();
                    sums[0] -= kinds & 1;
                    sums[1] -= (kinds >> 1) & 1;
                };
                taken[size_t(v)] = true;
                if (singlesLeft > 0 && singleTerm[size_t(v)] >= 0)
                    step(singleKinds[size_t(v)], singleTerm[size_t(v)],
                        [&] { self(self, v + 1, pairsLeft, singlesLeft - 1); });
                for (int w = v + 1; w < n && pairsLeft > 0; ++w) {
                    const size_t k = size_t(v * n + w);
                    if (taken[size_t(w)] || pairTerm[k] < 0)
                        continue;
                    taken[size_t(w)] = true;
                    step(pairKinds[k], pairTerm[k], [&] { self(self, v + 1, pairsLeft - 1, singlesLeft); });
                    taken[size_t(w)] = false;
                }
                taken[size_t(v)] = false;
            };
            if (n - 2 * pairs >= 0)
                rec(rec, 0, pairs, n - 2 * pairs);
            std::sort(want.begin(), want.end(), std::greater<double>());
        }
        std::array<int, Search::kinds> limits;
        limits.fill(n);
        limits[0] = lim[0];
        limits[1] = lim[1];
        std::vector<double> got;
        const LeastTerms r = leastBoundedTermList(
            search, n, pairs, 2, limits,
            [&](int a, int b, Search::Costs& c) {
                const size_t k = size_t(a * n + b);
                c[0] = uint8_t(pairKinds[k] & 1);
                c[1] = uint8_t((pairKinds[k] >> 1) & 1);
                return pairTerm[k] >= 0;
            },
            [&](int a, int b) { return pairTerm[size_t(a * n + b)]; },
            [&](int v, Search::Costs& c) {
                c[0] = uint8_t(singleKinds[size_t(v)] & 1);
                c[1] = uint8_t((singleKinds[size_t(v)] >> 1) & 1);
                return singleTerm[size_t(v)] >= 0;
            },
            [&](int v) { return singleTerm[size_t(v)]; }, 1000000, got);
        ASSERT_EQ(r, exists ? LeastTerms::found : LeastTerms::none) << "trial " << trial;
        ASSERT_EQ(got, want) << "trial " << trial << " n " << n << " pairs " << pairs;
    }
}

} // namespace
