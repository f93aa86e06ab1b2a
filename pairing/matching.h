#pragma once

// Matchings on the compatibility graphs of the pairing engines. Whether a
// list of players can still form so many pairs, so many colour-compatible
// pairs or pairs between two lists is a matching question; these answer it
// in polynomial time where a plain search could take exponential time.
//
// - BlossomMatching: the most pairs of a general graph (Edmonds' blossom
//   algorithm), cold (from nothing) or warm (kept across the steps of a
//   search, repaired where a step broke it). WarmMatching and maxMatching
//   are its two forms.
// - BipartiteMatching: the most pairs between two lists (augmenting paths).
// - WeightedMatching: a maximum-weight matching of a general graph
//   (Edmonds' algorithm with dual variables, O(n^3)), on machine words or
//   on wide integers; leastTermList asks it for the matching whose
//   descending list of pair terms is the least.
//
// Every engine starts from a greedy matching, which on the dense graphs of
// real brackets is usually already maximum, and stops as soon as it holds
// the pairs asked for. Vertices are local indices 0..n-1; adjacency is asked
// on demand (the graphs are dense; lists would cost as much) through a
// callback that must be symmetric. An engine object keeps its buffers from
// one run to the next: an owner that asks many times allocates once.

#include "pairing/weightcatalogue.h"
#include "pairing/wideint.h"
#include "platform/largetables.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class criterion;
class Pairings;

// A callable borrowed for one call: no copy and no allocation, so the
// callback of an inner loop costs one indirect call. The callable must
// outlive the reference (a lambda passed as an argument does).
template <class Sig> class FunctionRef;
template <class R, class... A> class FunctionRef<R(A...)>
{
public:
    template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef>) FunctionRef(const F& f)
        : m_obj(&f)
        , m_call([](const void* o, A... a) -> R { return (*static_cast<const F*>(o))(a...); })
    {
    }
    R operator()(A... a) const
    {
        return m_call(m_obj, a...);
    }

private:
    const void* m_obj;
    R (*m_call)(const void*, A...);
};

using Adjacency = FunctionRef<bool(int, int)>;
using VertexTest = FunctionRef<bool(int)>;

class BlossomMatching
{
public:
    // Starts over on the vertices 0..n-1, all free.
    void reset(int n);
    // Drops the pairs of vertices no longer alive, then augments from the
    // free alive vertices in order until the matching holds need pairs.
    // Returns the pairs held: at least need, or fewer when no larger
    // matching exists (the matching is then maximum). adj(a, b) is asked
    // only of alive vertices. prune: the vertices of a failed search's tree
    // leave the graph until the next reach, which spares later free
    // vertices searching the same dead tree again (a bracket with a surplus
    // of one colour has as many free vertices as that surplus).
    int reach(int need, Adjacency adj, VertexTest alive, bool prune);
    // The vertex matched to v, -1 none.
    int mate(int v) const
    {
        return m_match[size_t(v)];
    }
    // Takes the pair of v out of the matching.
    void unmatch(int v);

private:
    int lca(int a, int b);
    void markPath(int v, int b, int children);
    bool augmentFrom(int root, Adjacency adj, VertexTest alive);

    int m_n = 0;
    std::vector<int> m_match, m_p, m_base, m_q;
    std::vector<char> m_used, m_blossom, m_seen;
    std::vector<char> m_dead; // in the tree of a failed search (prune)
};

// A maximum matching kept across the steps of a recursive pair search. The
// search pairs players one game at a time and takes games back; a matching
// of the players still unpaired stays valid through both (a player who gets
// a game simply leaves it), so each step only repairs the matching where its
// game broke it instead of computing it again.
class WarmMatching
{
public:
    // The players are those of v, fixed for the life of the matching.
    // Adjacency: Pairings::canPair, and with colour also colour
    // compatibility at tolerance 0. canPair holds only between available
    // players, so a player who is paired, by the search or otherwise, takes
    // no part.
    WarmMatching(const Pairings& pt, std::span<const int> v, bool colour);
    // Any graph on the vertices 0..n-1: adj tells whether two vertices may
    // be matched, alive whether a vertex takes part (a vertex that leaves
    // drops its pair at the next reach).
    WarmMatching(int n, std::function<bool(int, int)> adj, std::function<bool(int)> alive);

    // See BlossomMatching::reach.
    int reach(int need);
    int mate(int v) const
    {
        return m_engine.mate(v);
    }
    void unmatch(int v)
    {
        m_engine.unmatch(v);
    }

private:
    std::function<bool(int, int)> m_adj;
    std::function<bool(int)> m_alive;
    BlossomMatching m_engine;
};

class BipartiteMatching
{
public:
    // The most disjoint pairs (i, j), i in 0..nl-1, j in 0..nr-1, adj(i, j),
    // counted up to target (the search stops there).
    int run(int nl, int nr, Adjacency adj, int target = std::numeric_limits<int>::max());
    // After run: the right vertex matched to left vertex i, -1 none.
    int mateOfLeft(int i) const
    {
        return m_matchL[size_t(i)];
    }

private:
    bool augment(int i, int stamp, Adjacency adj);

    int m_nr = 0;
    std::vector<int> m_matchL, m_matchR;
    std::vector<int> m_seen; // the stamp of the search that reached it
    std::vector<char> m_dead; // reached by a failed search
};

// Whether a graph holds a matching of a given number of pairs, every other
// vertex left single, whose costs stay within limits: each pair that may
// meet and each vertex that may stay single carries up to eight counts (0
// or 1 each; ten kinds), and the sums over the pairs and the single vertices must not
// exceed their limits. A search over the matchings (each vertex in turn
// paired with a later one or left single) that cuts a branch as soon as a
// sum exceeds its limit and remembers the states (vertices taken, sums)
// that failed; it is exact, so for up to some dozens of vertices it answers
// at once where a walk through the orders of a bracket would take millions
// of steps. Its buffers are kept from one run to the next.
class BoundedMatchingSearch
{
public:
    static constexpr int kinds = 10;
    using Costs = std::array<uint8_t, kinds>;
    // Vertices 0..n-1 (n <= 60). pairCost(a, b, c): whether a and b may
    // meet, c their counts (all 0 on entry); singleCost(v, c) the same for
    // v left single. A limit below 0 admits nothing; one of n or more,
    // anything. Returns 1 when such a matching exists, 0 when none does,
    // -1 when the search took more than budget steps (no answer). exceeded:
    // the kinds whose limits cut the search (only a higher limit of one of
    // them could change a 0).
    int run(int n, int pairs, const std::array<int, kinds>& limits, FunctionRef<bool(int, int, Costs&)> pairCost,
        FunctionRef<bool(int, Costs&)> singleCost, int64_t budget, int& exceeded);
    // The same where each pair that may meet and each vertex that may stay
    // single also weighs pairWeight(a, b) or singleWeight(v) (0 or more) and
    // the sum of the weights must not exceed ceiling. A branch is also cut
    // where the weight fixed and the least each free vertex can still bring
    // pass the ceiling; a state that failed with some weight fixed fails
    // again with as much.
    int run(int n, int pairs, const std::array<int, kinds>& limits, FunctionRef<bool(int, int, Costs&)> pairCost,
        FunctionRef<bool(int, Costs&)> singleCost, FunctionRef<int64_t(int, int)> pairWeight,
        FunctionRef<int64_t(int)> singleWeight, int64_t ceiling, int64_t budget, int& exceeded);
    // The steps the last run left of its budget (below 0 when it ran out).
    int64_t stepsLeft() const
    {
        return m_budget;
    }
    // Steps shared with an owner that bounds the whole of its work (null:
    // none): each run adds the steps it takes to *sharedSteps and takes no
    // more than sharedLimit - *sharedSteps of them (below 0: no bound),
    // answering -1 past them as past its own budget.
    int64_t* sharedSteps = nullptr;
    int64_t sharedLimit = -1;

private:
    static constexpr int bits = 6;
    static constexpr uint64_t mask = 63;
    // Packs the costs; false when the run is answered (0) already.
    bool prepare(int n, int pairs, const std::array<int, kinds>& limits, FunctionRef<bool(int, int, Costs&)> pairCost,
        FunctionRef<bool(int, Costs&)> singleCost, int& exceeded);
    int finish(int pairs, int64_t budget, int& exceeded);
    // weight: the weight fixed; rest: twice the least the free vertices bring.
    bool search(uint64_t taken, int pairsLeft, int singlesLeft, uint64_t sums, int64_t weight, int64_t rest);

    // A state of the search: the vertices taken, the sums, and how many
    // vertices may still stay single (the pairs left follow from these).
    struct State
    {
        uint64_t taken, sums;
        int singlesLeft;
        bool operator==(const State&) const = default;
    };
    struct StateHash
    {
        size_t operator()(const State& s) const
        {
            return std::hash<uint64_t>()(
                (s.taken * 0x9E3779B97F4A7C15ull ^ s.sums) * 0xBF58476D1CE4E5B9ull + uint64_t(s.singlesLeft));
        }
    };
    int m_n = 0;
    uint64_t m_all = 0;
    uint64_t m_limits = 0; // six bits per kind
    int m_exceeded = 0;
    int64_t m_budget = 0;
    std::vector<uint64_t> m_pair; // [a * n + b]: the counts, six bits each; ~0 may not meet
    std::vector<uint64_t> m_single; // [v]: the same
    // With weights: [a * n + b] and [v] the weights, [v] twice the least
    // weight v brings (its lightest pair, counted at both ends, or twice its
    // weight single); twice the ceiling. Without: empty.
    std::vector<int64_t> m_pairWeight, m_singleWeight, m_least;
    int64_t m_ceiling2 = 0;
    std::unordered_map<State, int64_t, StateHash> m_failed; // the least weight a state failed with
};

// A maximum-weight matching of a general graph. Vertices 1..n; weight 0
// means no edge. W is the weight type: long, or a WideInt (pairing/
// wideint.h) where the weights take more bits; a weight and twice the
// greatest weight must fit it.
//
// The first solve starts from a greedy matching of tight edges: each
// vertex's dual at its heaviest edge, then lowered in turn as far as its
// edges let it, pairing it where that makes an edge to a single neighbour
// tight. A later one starts from the matching, the dual variables and the
// blossoms the last one left, repaired where the edges changed since: a
// blossom holding both ends of a changed edge opens, a pair whose edge lost
// weight parts, and a vertex whose edge gained weight past the duals leaves
// its pair with its dual raised to fit its edges. The search then goes on
// only from the vertices left single with a dual above zero, so a change at
// one vertex costs a few searches instead of a whole solve. The weight of
// the matching is the greatest either way; where several matchings share
// it, which one comes out may depend on the solves before.
template <class W> class BasicWeightedMatching
{
public:
    explicit BasicWeightedMatching(int n);
    // Starts again on n vertices without edges, as if made anew; the memory
    // of a larger graph before is kept for it.
    void reset(int n);
    // Weight w > 0 between the vertices u and v (1-based); 0 removes the edge.
    void addEdge(int u, int v, const W& w);
    // Valid until the next addEdge.
    const W& weight(int u, int v) const
    {
        return m_weights[m_w[pairIndex(u, v)]];
    }
    // Computes the matching; mate(v) is then v's partner, 0 none.
    void solve();
    // Whether the edge between the vertices u and v is tight under the dual
    // variables the last solve left. One that is not is in no heaviest
    // matching: of the weights that solve had, nor of those after it where
    // only edges of no heaviest matching went or pairs of it were cut off
    // from the rest.
    bool tight(int u, int v) const
    {
        W slack = delta(edge(u, v));
        // The duals of the blossoms holding both count too.
        for (int b = m_st[size_t(u)]; b != u && floFrom(b, v); b = floFrom(b, u))
            slack += m_lab[size_t(b)];
        return slack == W(0);
    }
    int mate(int v) const
    {
        return m_match[size_t(v)];
    }

private:
    struct Edge
    {
        int u = 0, v = 0;
        W w = 0;
    };

    // The place of the edge between the vertices u and v in m_w.
    static size_t pairIndex(int u, int v)
    {
        const size_t hi = size_t(std::max(u, v)), lo = size_t(std::min(u, v));
        return hi * (hi - 1) / 2 + lo - 1;
    }
    // An edge of a blossom's row: the two vertices whose edge it copies
    // (none: 0 and 0).
    struct Copy
    {
        int u = 0, v = 0;
    };
    // The edge from u to v: between two vertices, made from their weight;
    // from or to a blossom, the edge between the vertices its copy names.
    Edge edge(int u, int v) const
    {
        if (u > m_n || v > m_n) {
            const Copy c = copyOf(u, v);
            return Edge { c.u, c.v, c.u && c.v ? weight(c.u, c.v) : W(0) };
        }
        if (u == 0 || v == 0)
            return Edge {};
        return Edge { u, v, weight(u, v) };
    }
    // The copy of the edge from u to v, one of them a blossom. The edge
    // from a vertex to a blossom is the blossom's to the vertex, turned
    // round: the two are always set together.
    Copy copyOf(int u, int v) const
    {
        if (u > m_n)
            return m_blossomRow[size_t(u - m_n - 1)][size_t(v)];
        const Copy c = m_blossomRow[size_t(v - m_n - 1)][size_t(u)];
        return Copy { c.v, c.u };
    }
    void setCopy(int u, int v, const Copy& c)
    {
        if (u > m_n)
            m_blossomRow[size_t(u - m_n - 1)][size_t(v)] = c;
        else
            m_blossomRow[size_t(v - m_n - 1)][size_t(u)] = Copy { c.v, c.u };
    }
    void setCopy(int u, int v, const Edge& e)
    {
        setCopy(u, v, Copy { e.u, e.v });
    }
    // The member of blossom b that holds vertex x (0 none); a vertex holds
    // itself.
    int floFrom(int b, int x) const
    {
        return b <= m_n ? (b == x ? b : 0) : m_floFrom[size_t(b - m_n - 1)][size_t(x)];
    }
    // An edge of a blossom's row is a copy of the edge between two
    // vertices, and those never change while solving: its own weight is
    // theirs. Inline: the searches spend most of their time here.
    [[gnu::always_inline]] W delta(const Edge& e) const
    {
        return m_lab[size_t(e.u)] + m_lab[size_t(e.v)] - e.w * 2;
    }
    // delta of x's least-slack edge, read from the copy kept beside m_slack:
    // the edge's own row is far from the rows being scanned.
    [[gnu::always_inline]] W slackDelta(int x) const
    {
        const Edge& e = m_slackEdge[size_t(x)];
        return m_lab[size_t(e.u)] + m_lab[size_t(e.v)] - e.w * 2;
    }
    // A blossom's vertex with dual variables, from the one it holds first.
    int baseVertex(int x) const
    {
        while (x > m_n)
            x = m_flo[size_t(x)].front();
        return x;
    }
    void coldStart();
    void warmStart();
    // Opens the outermost blossom b: its members become outermost, each
    // vertex in it taking half of b's dual, so that no edge's slack within
    // b changes.
    void dissolve(int b);
    void makeSingle(int v)
    {
        while (m_st[size_t(v)] != v)
            dissolve(m_st[size_t(v)]);
    }
    // The outermost blossom x (or vertex) and the one matched to it leave
    // the matching.
    void unmatchPair(int x);
    // The least dual vertex x may have (outside any blossom) for its edges
    // but the one to except to stay within their weights, zero at least.
    W leastDual(int x, int except) const;
    // Lowers the duals of the single vertices u and v, matched, as far as
    // their other edges let them, towards the weight of their edge. True
    // when it is tight again.
    bool absorbSlack(int u, int v);
    void unmatchTop(int x);
    // The least-slack edge of the members of b (those listed) towards x, as a
    // new blossom takes it.
    Edge bestEdge(int b, int x);
    // After edge (u, v) changed, lists the copies that must be put back to
    // the least-slack edges of their members: the edges between the
    // blossoms holding u and those holding v. refreshListed then sets each
    // listed copy once, however many changes listed it, members first: a
    // warm start after many changes between the same large blossoms
    // refreshed each copy a hundred times over.
    // Both are called after m_listRound was raised for the changes (the
    // blossoms stay as they are until the refresh).
    void listCopies(int u, int v);
    void refreshListed();
    // The chain of v: v, then the blossoms holding it outwards; kept in
    // m_chains for the rest of the round (a span valid until the next chain
    // is made).
    std::span<const int> chainIn(int v);
    // How deep x's blossoms nest: 0 for a vertex, else one more than its
    // deepest member.
    int height(int x);
    // Whether the blossoms holding both ends of the changed edge (u, v) stay:
    // the edge is not one of the tight edges the innermost one's cycle is
    // made of, and its slack within them is not negative.
    bool keepsBlossoms(int u, int v);
    // Makes vertex x (within b) the base of b, matched to mate (0: single).
    void setMatchAt(int b, int x, int mate);
    // After a dual step left an even vertex at zero: when its tree's root
    // still has a dual above zero, the path from the root to the vertex is
    // flipped, leaving the vertex single. True when it was.
    bool freeZeroVertex();
    void updateSlack(int u, int x);
    void setSlack(int x);
    void push(int x);
    void setTop(int x, int b);
    int evenPosition(int b, int xr);
    void setMatch(int u, int v);
    void augment(int u, int v);
    int lowestCommonAncestor(int u, int v);
    void addBlossom(int u, int lca, int v);
    void expandBlossom(int b);
    bool foundEdge(const Edge& e);
    bool augmentOnce();

    int m_n = 0, m_nx = 0, m_visStamp = 0;
    size_t m_stride = 0;
    // The weights between vertices, [pairIndex(u, v)] (the triangle of a
    // symmetric table, its diagonal included): zeroed memory of the
    // system's, which it maps only once it is written, in huge pages where
    // it gives them.
    // A weight is kept once in m_weights; the table holds its number there.
    // Numbers of weights no edge has any more are dropped (compactWeights)
    // once the catalogue has grown past m_compactAt.
    platform::ZeroedTable<uint32_t> m_w;
    WeightCatalogue<W> m_weights;
    size_t m_compactAt = 0;
    void compactWeights();
    // The copies of a blossom b's edges: [b - n - 1][x] its edge to x (up to
    // 2n), and turned round, to b from a vertex x; made when the blossom number
    // is first taken, and written whole whenever a blossom takes it, before
    // any read. A copy names the two vertices only: their weight is read
    // where it is kept (a copy is made again, see listCopies, before any
    // read after their weight changed). Many blossom numbers are never taken,
    // and an edge between two vertices needs no copy of its ends: a table of
    // edges with their weights over every vertex and blossom number made
    // most of the memory of a large bracket's matching.
    std::vector<std::vector<Copy>> m_blossomRow;
    std::vector<W> m_lab;
    std::vector<int> m_match, m_slack, m_st, m_pa, m_s, m_vis;
    // The root of each labelled outermost blossom's tree, and the trees an
    // augmentation of this search used (m_doneStamp): see augmentOnce.
    std::vector<int> m_root, m_done;
    int m_doneStamp = 0;
    bool spent(int x) const
    {
        const int t = m_st[size_t(x)];
        return m_s[size_t(t)] != -1 && m_done[size_t(m_root[size_t(t)])] == m_doneStamp;
    }
    std::vector<Edge> m_slackEdge; // edge(m_slack[x], x) where m_slack[x] is set
    std::vector<W> m_rowDelta; // a new blossom's slacks (addBlossom)
    // [b - n - 1][x]: the member of blossom b that holds vertex x, made as
    // the blossom rows are.
    std::vector<std::vector<int>> m_floFrom;
    std::vector<std::vector<int>> m_flo;
    std::vector<int> m_queue;
    // The copies listed since the last refresh: the blossom whose members'
    // edges are compared and the other end, as the last change that listed
    // the copy had them (which of the two is walked decides among edges of
    // equal slack). m_listedAt[b - n - 1][x] is 1 + the copy's
    // place in m_listed, 0 none, for the blossom b and x < b at its ends;
    // every entry is 0 again after the refresh.
    struct Listed
    {
        int walked, other, height;
    };
    std::vector<Listed> m_listed;
    std::vector<std::vector<int>> m_listedAt; // made as the blossom rows are, b places
    std::vector<int> m_height, m_heightStamp;
    std::vector<int> m_chains, m_chainAt, m_chainLen, m_chainStamp;
    int m_listRound = 0;
    // The vertices each vertex has an edge to: bit v of row u, a row of
    // m_adjWords words for each u in 0..n, kept by every solve. Most of a
    // bracket's edges are gone once its first pairs are settled.
    std::vector<uint64_t> m_adj;
    size_t m_adjWords = 0;
    // The first vertex from `from` on that u has an edge to, 0 none: the
    // neighbours in ascending order are nextAdj(u, 1), then nextAdj(u, v + 1).
    int nextAdj(int u, int from) const
    {
        const uint64_t* row = m_adj.data() + size_t(u) * m_adjWords;
        size_t at = size_t(from) >> 6;
        if (at >= m_adjWords)
            return 0;
        uint64_t bits = row[at] & (~uint64_t(0) << (from & 63));
        while (!bits) {
            if (++at == m_adjWords)
                return 0;
            bits = row[at];
        }
        return int(at * 64) + __builtin_ctzll(bits);
    }
    void setAdj(int u, int v, bool on)
    {
        uint64_t& word = m_adj[size_t(u) * m_adjWords + (size_t(v) >> 6)];
        const uint64_t bit = uint64_t(1) << (v & 63);
        word = on ? word | bit : word & ~bit;
    }
    size_t m_queueHead = 0;
    // The edges changed since the last solve, u < v. (Settling a bracket's
    // pairs one after the other changes millions of edges between two
    // solves: they are kept small.)
    struct Change
    {
        int u, v;
    };
    bool m_solved = false;
    std::vector<Change> m_changes;
    std::vector<uint64_t> m_changed; // bit pairIndex(u, v): listed in m_changes
    std::vector<int> m_touched; // changed edges per vertex (warm start)
};

using WeightedMatching = BasicWeightedMatching<long>;
extern template class BasicWeightedMatching<long>;
extern template class BasicWeightedMatching<WideInt<2>>;
extern template class BasicWeightedMatching<WideInt<3>>;
extern template class BasicWeightedMatching<WideInt<4>>;
extern template class BasicWeightedMatching<WideInt<5>>;
extern template class BasicWeightedMatching<WideInt<6>>;
extern template class BasicWeightedMatching<WideInt<8>>;
extern template class BasicWeightedMatching<WideInt<16>>;
extern template class BasicWeightedMatching<WideInt<32>>;

// The least list of terms a matching with a given number of pairs can make
// on the vertices 0..n-1: each pair (a, b) gives the term pairTerm(a, b),
// each vertex left single singleTerm(v) (below 0: the pair may not meet,
// the vertex may not stay single). A list holds its terms in descending
// order and one list is less than another when it is less at the first
// place they differ (terms within 0.0001 count as equal), so the least
// list makes its greatest term as small as it can, then as few terms of
// that size as it can, and so on down. One maximum-weight matching finds it:
// every single vertex is matched to a stand-in, and a term of the k-th
// smallest size weighs (terms + 1)^k, so one term of a size outweighs all
// the smaller terms a list can hold.
enum class LeastTerms
{
    found,
    none,
    tooMany
};
// found: out holds the least list. none: no such matching. tooMany: the
// sizes of terms are too many for the weights (out is empty).
LeastTerms leastTermList(int n, int pairs, FunctionRef<double(int, int)> pairTerm, FunctionRef<double(int)> singleTerm,
    std::vector<double>& out);

// The least list of terms (as leastTermList) over the matchings with the
// given number of pairs whose counts stay within limits (as
// BoundedMatchingSearch::run; pairCost and singleCost also tell which pairs
// may meet and which vertices may stay single; kinds from fixedKinds on must
// be left 0, they count the terms). One size of term after the other from
// the greatest down, it asks the search whether the matchings can do
// without that size, and when they cannot, for the fewest terms of it;
// sizes done without leave the graph. tooMany: more sizes are used than the
// search's kinds hold, or the searches took more than budget steps in all
// (out is then empty).
LeastTerms leastBoundedTermList(BoundedMatchingSearch& search, int n, int pairs, int fixedKinds,
    const std::array<int, BoundedMatchingSearch::kinds>& limits,
    FunctionRef<bool(int, int, BoundedMatchingSearch::Costs&)> pairCost, FunctionRef<double(int, int)> pairTerm,
    FunctionRef<bool(int, BoundedMatchingSearch::Costs&)> singleCost, FunctionRef<double(int)> singleTerm,
    int64_t budget, std::vector<double>& out);

// The most disjoint pairs of compatible players within v (no player twice
// in v); the search stops as soon as it has limit pairs (then limit is
// returned, whatever the maximum beyond it).
int maxMatching(const criterion& crit, std::span<const int> v, int limit = std::numeric_limits<int>::max());
// The same on any graph of the vertices 0..n-1.
int maxMatching(int n, Adjacency adj, int limit = std::numeric_limits<int>::max());
// The most disjoint pairs (a, b), a from left and b from right, compatible;
// the lists must not share a player.
int maxBipartiteMatching(const criterion& crit, std::span<const int> left, std::span<const int> right);
