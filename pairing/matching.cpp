/*
 * Finds matchings in three ways: the largest in a general graph by augmenting paths with blossoms,
 * the largest in a two-sided graph by plain augmenting paths, and an exact search for a set number
 * of pairs and singles whose cost counts stay within limits. Vertices are numbers from 0; the
 * wrappers turn them into players through their place in a list. The general matching survives
 * between calls, so it can be repaired after players come or go. The exact search packs the graph
 * first and then recurses over it; the least term list runs it repeatedly with tightening limits.
 */
#include "pairing/matching.h"

#include "pairing/criterion.h"
#include "pairing/pairings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <utility>
#include <vector>

// Only m_match and m_dead need starting values: augmentFrom fills m_p, m_base, m_used and
// m_blossom before reading them, and lca does so with m_seen. Any matching held for an earlier
// graph is dropped.
void BlossomMatching::reset(int n)
{
    m_n = n;
    m_match.assign(size_t(n), -1);
    m_p.resize(size_t(n));
    m_base.resize(size_t(n));
    m_q.resize(size_t(n));
    m_used.resize(size_t(n));
    m_blossom.resize(size_t(n));
    m_seen.resize(size_t(n));
    m_dead.assign(size_t(n), 0);
}

// Frees v and its partner together, because the walks over m_match rely on it being symmetric.
void BlossomMatching::unmatch(int v)
{
    const int m = m_match[size_t(v)];
    if (m >= 0)
        m_match[size_t(m)] = -1;
    m_match[size_t(v)] = -1;
}

// Grows the matching left by earlier calls until it has need pairs or can grow no more, and
// returns its size. A result below need is the true maximum; one that reaches need may not be,
// since the work stops there.
int BlossomMatching::reach(int need, Adjacency adj, VertexTest alive, bool prune)
{
    // Alive first: the adjacency is the dearer question.
    auto edge = [&](int a, int b) { return alive(a) && alive(b) && adj(a, b); };
    int count = 0;
    for (int i = 0; i < m_n; ++i) {
        const int j = m_match[size_t(i)];
        if (j < 0)
            continue;
        // Kept pairs are tested for being alive but not for adjacency, so a pair whose edge has
        // gone stays matched until unmatch frees it.
        if (!alive(i) || !alive(j)) {
            m_match[size_t(i)] = -1;
            m_match[size_t(j)] = -1;
        } else if (i < j)
            ++count;
    }
    // Greedy first: on the dense graphs of a score group most free players
    // find a free partner at once.
    for (int i = 0; i < m_n && count < need; ++i) {
        if (m_match[size_t(i)] >= 0 || !alive(i))
            continue;
        // Starting behind i is enough: a free vertex before i has already had its turn and found
        // no free neighbour, i included.
        for (int j = i + 1; j < m_n; ++j)
            if (m_match[size_t(j)] < 0 && edge(i, j)) {
                m_match[size_t(i)] = j;
                m_match[size_t(j)] = i;
                ++count;
                break;
            }
    }
    std::fill(m_dead.begin(), m_dead.end(), 0);
    // A vertex with no augmenting path keeps none after later augmentations,
    // so each free vertex is searched from once.
    for (int r = 0; r < m_n && count < need; ++r) {
        if (m_match[size_t(r)] >= 0 || m_dead[size_t(r)] || !alive(r))
            continue;
        if (augmentFrom(r, adj, alive))
            ++count;
        else if (prune)
            // The search failed: every neighbour of the tree's outer
            // vertices lies in the tree, matched inside it. No augmenting
            // path, now or after later augmentations, can enter such a tree,
            // so its vertices leave the graph for good (the maximum is the
            // tree's matched pairs plus the maximum of the rest).
            for (int i = 0; i < m_n; ++i)
                if (m_used[size_t(i)] || m_p[size_t(i)] >= 0)
                    m_dead[size_t(i)] = 1;
    }
    return count;
}

// Nearest common base of two outer vertices of the search tree. The first walk climbs from a to
// the root by base, partner and parent, marking each base; the second climbs from b to the first
// marked one. Both must hang on the same tree, as the second walk has no other stop.
int BlossomMatching::lca(int a, int b)
{
    std::fill(m_seen.begin(), m_seen.end(), 0);
    for (;;) {
        a = m_base[size_t(a)];
        m_seen[size_t(a)] = 1;
        // The root is the only base on the way without a partner.
        if (m_match[size_t(a)] < 0)
            break;
        a = m_p[size_t(m_match[size_t(a)])];
    }
    for (;;) {
        b = m_base[size_t(b)];
        if (m_seen[size_t(b)])
            return b;
        b = m_p[size_t(m_match[size_t(b)])];
    }
}

// Climbs from v to the blossom's base b and marks the bases passed. The new parent links lead over
// the edge that closed the odd cycle, so a later path can enter at a former inner vertex and run
// round the other side to b.
void BlossomMatching::markPath(int v, int b, int children)
{
    while (m_base[size_t(v)] != b) {
        m_blossom[size_t(m_base[size_t(v)])] = 1;
        m_blossom[size_t(m_base[size_t(m_match[size_t(v)])])] = 1;
        m_p[size_t(v)] = children;
        children = m_match[size_t(v)];
        v = m_p[size_t(m_match[size_t(v)])];
    }
}

// Breadth-first search for an alternating path from the free vertex root to another free one.
// Outer vertices carry m_used and wait in the queue; inner ones get only a parent in m_p. Success
// adds one pair. Failure leaves the matching as it was, and m_used and m_p then describe the
// finished tree, which reach reads when pruning.
bool BlossomMatching::augmentFrom(int root, Adjacency adj, VertexTest alive)
{
    for (int i = 0; i < m_n; ++i) {
        m_p[size_t(i)] = -1;
        m_base[size_t(i)] = i;
        m_used[size_t(i)] = 0;
    }
    m_used[size_t(root)] = 1;
    int qh = 0, qt = 0;
    m_q[size_t(qt++)] = root;
    while (qh < qt) {
        const int v = m_q[size_t(qh++)];
        for (int to = 0; to < m_n; ++to) {
            // The path must leave an outer vertex by an unmatched edge, and an edge within one
            // blossom leads nowhere new.
            if (m_dead[size_t(to)] || m_base[size_t(v)] == m_base[size_t(to)] || m_match[size_t(v)] == to || !alive(to)
                || !adj(v, to))
                continue;
            // Here to is itself outer: the root, or a vertex whose partner has a parent. The edge
            // closes an odd cycle, which shrinks to its base. With root 0, edges 0-1 and 0-3 and
            // pairs 1=2 and 3=4, the edge 2-4 gives base 0 and makes 1 and 3 outer as well.
            if (to == root || (m_match[size_t(to)] >= 0 && m_p[size_t(m_match[size_t(to)])] >= 0)) {
                const int cur = lca(v, to);
                std::fill(m_blossom.begin(), m_blossom.end(), 0);
                markPath(v, cur, to);
                markPath(to, cur, v);
                for (int i = 0; i < m_n; ++i)
                    if (m_blossom[size_t(m_base[size_t(i)])]) {
                        m_base[size_t(i)] = cur;
                        // Each vertex enters the queue at most once, which is why n places are
                        // enough.
                        if (!m_used[size_t(i)]) {
                            m_used[size_t(i)] = 1;
                            m_q[size_t(qt++)] = i;
                        }
                    }
            } else if (m_p[size_t(to)] < 0) {
                m_p[size_t(to)] = v;
                if (m_match[size_t(to)] < 0) {
                    // Flips the path from its free end: a vertex pairs with its parent, and the
                    // parent's former partner comes next. From root 0 over 0-1, 1=2, 2-3 the new
                    // pairs are 3=2 and 1=0; the root had no partner, so the loop ends.
                    for (int u = to; u >= 0;) {
                        const int pv = m_p[size_t(u)];
                        const int next = m_match[size_t(pv)];
                        m_match[size_t(u)] = pv;
                        m_match[size_t(pv)] = u;
                        u = next;
                    }
                    return true;
                }
                // A matched inner vertex can be left only through its pair, so its partner is the
                // next outer vertex.
                m_used[size_t(m_match[size_t(to)])] = 1;
                m_q[size_t(qt++)] = m_match[size_t(to)];
            }
        }
    }
    return false;
}

// Vertices are positions in v. Each test holds its own copy of the list, so the span may end after
// construction, but pt is kept by reference and must outlive this object. Availability is read
// anew at each call, so changes between calls are noticed.
WarmMatching::WarmMatching(const Pairings& pt, std::span<const int> v, bool colour)
    : WarmMatching(
        int(v.size()),
        [&pt, pl = std::vector<int>(v.begin(), v.end()), colour](int a, int b) {
            const int x = pl[size_t(a)];
            const int y = pl[size_t(b)];
            return (!colour || pt.colorCompatible(x, y)) && pt.canPair(x, y);
        },
        [&pt, pl = std::vector<int>(v.begin(), v.end())](
            int a) { return pt.pi[size_t(pl[size_t(a)])].avail == playinfo::available; })
{
}

WarmMatching::WarmMatching(int n, std::function<bool(int, int)> adj, std::function<bool(int)> alive)
    : m_adj(std::move(adj))
    , m_alive(std::move(alive))
{
    m_engine.reset(n);
}

int WarmMatching::reach(int need)
{
    // A later step may bring back a vertex an earlier one cut off, so no
    // pruning.
    return m_engine.reach(need, m_adj, m_alive, false);
}

// Starts afresh on every call: a greedy pass, then one augmenting search for each left vertex
// still free, until target pairs stand.
int BipartiteMatching::run(int nl, int nr, Adjacency adj, int target)
{
    m_nr = nr;
    m_matchL.assign(size_t(nl), -1);
    m_matchR.assign(size_t(nr), -1);
    m_seen.assign(size_t(nr), 0);
    m_dead.assign(size_t(nr), 0);
    int count = 0;
    for (int i = 0; i < nl && count < target; ++i)
        for (int j = 0; j < nr; ++j)
            if (m_matchR[size_t(j)] < 0 && adj(i, j)) {
                m_matchL[size_t(i)] = j;
                m_matchR[size_t(j)] = i;
                ++count;
                break;
            }
    // No matching is larger than the smaller side. With 5 left and 3 right vertices the searches
    // end at 3 pairs instead of failing for the other two.
    const int most = std::min({ nl, nr, target });
    for (int i = 0; i < nl && count < most; ++i) {
        if (m_matchL[size_t(i)] >= 0)
            continue;
        // Each search marks with its own number, so m_seen needs no clearing in between. Numbers
        // start at 1 because 0 means not reached yet.
        const int stamp = i + 1;
        if (augment(i, stamp, adj))
            ++count;
        else
            // The right vertices this failed search reached, and their
            // partners, cannot be on any later augmenting path either.
            for (int j = 0; j < nr; ++j)
                if (m_seen[size_t(j)] == stamp)
                    m_dead[size_t(j)] = 1;
    }
    return count;
}

// Depth-first search for an augmenting path from left vertex i.
bool BipartiteMatching::augment(int i, int stamp, Adjacency adj)
{
    for (int j = 0; j < m_nr; ++j) {
        if (m_seen[size_t(j)] == stamp || m_dead[size_t(j)] || !adj(i, j))
            continue;
        // Marked before the recursion, otherwise a chain of partners could come back to j without
        // end.
        m_seen[size_t(j)] = stamp;
        // Takes j when it is free or when its present partner can move; that partner has its new
        // place before j passes to i.
        if (m_matchR[size_t(j)] < 0 || augment(m_matchR[size_t(j)], stamp, adj)) {
            m_matchL[size_t(i)] = j;
            m_matchR[size_t(j)] = i;
            return true;
        }
    }
    return false;
}

// One-shot form: the graph stays the same throughout, so pruning is allowed. The limit is cut to n
// / 2, 3 for seven vertices, so that no search runs when no further pair is possible.
int maxMatching(int n, Adjacency adj, int limit)
{
    BlossomMatching m;
    m.reset(n);
    return m.reach(
        std::min(limit, n / 2), adj, [](int) { return true; }, true);
}

int maxMatching(const criterion& crit, std::span<const int> v, int limit)
{
    return maxMatching(
        int(v.size()), [&](int a, int b) { return crit.compatible(v[size_t(a)], v[size_t(b)]); }, limit);
}

int maxBipartiteMatching(const criterion& crit, std::span<const int> left, std::span<const int> right)
{
    BipartiteMatching m;
    return m.run(int(left.size()), int(right.size()),
        [&](int a, int b) { return crit.compatible(left[size_t(a)], right[size_t(b)]); });
}

// Checks the task and packs the graph for search, one word per pair and per single with a field
// for each kind. False means there is nothing to search: over 60 vertices, more pairs than the
// vertices allow, or a negative limit, whose kind is then set in exceeded.
bool BoundedMatchingSearch::prepare(int n, int pairs, const std::array<int, kinds>& limits,
    FunctionRef<bool(int, int, Costs&)> pairCost, FunctionRef<bool(int, Costs&)> singleCost, int& exceeded)
{
    exceeded = 0;
    m_n = n;
    if (n > 60 || n < 0 || pairs < 0 || n - 2 * pairs < 0)
        return false;
    m_limits = 0;
    for (int k = 0; k < kinds; ++k) {
        if (limits[size_t(k)] < 0) {
            exceeded |= 1 << k;
            return false;
        }
        // Sums never pass n <= 60: a limit from 62 on admits anything, and
        // a sum one above its limit still fits its six bits.
        m_limits |= uint64_t(std::min(limits[size_t(k)], 62)) << (bits * k);
    }
    // Any non-zero cost becomes 1, so a sum counts the pairs and singles that have the kind, not
    // their amounts.
    auto pack = [](const Costs& c) {
        uint64_t x = 0;
        for (int k = 0; k < kinds; ++k)
            x |= uint64_t(c[size_t(k)] != 0) << (bits * k);
        return x;
    };
    m_all = (uint64_t(1) << n) - 1;
    // All ones means not allowed. No packed cost can equal it, since pack sets only the lowest bit
    // of a field. Pairs are stored for a < b only.
    m_pair.assign(size_t(n) * size_t(n), ~uint64_t(0));
    m_single.assign(size_t(n), ~uint64_t(0));
    for (int a = 0; a < n; ++a) {
        Costs c {};
        if (singleCost(a, c))
            m_single[size_t(a)] = pack(c);
        for (int b = a + 1; b < n; ++b) {
            c = {};
            if (pairCost(a, b, c))
                m_pair[size_t(a * n + b)] = pack(c);
        }
    }
    return true;
}

// Answers 1 when a matching exists, 0 when none does and -1 when the budget ran out before that
// was known. exceeded names the kinds that blocked some step, so it can be non-zero on success
// too.
int BoundedMatchingSearch::finish(int pairs, int64_t budget, int& exceeded)
{
    int64_t rest = 0;
    for (int64_t l : m_least)
        rest += l;
    m_exceeded = 0;
    // Several searches can draw on one step count. With a limit of 1000 and 900 steps spent, this
    // one gets at most 100, and what it uses is added below.
    if (sharedSteps && sharedLimit >= 0)
        budget = std::min(budget, std::max<int64_t>(sharedLimit - *sharedSteps, 0));
    m_budget = budget;
    // Recorded failures hold only for the graph and limits they were found with.
    m_failed.clear();
    const bool found = search(0, pairs, m_n - 2 * pairs, 0, 0, rest);
    exceeded = m_exceeded;
    if (sharedSteps)
        *sharedSteps += budget - std::max<int64_t>(m_budget, 0);
    if (m_budget < 0)
        return -1;
    return found ? 1 : 0;
}

int BoundedMatchingSearch::run(int n, int pairs, const std::array<int, kinds>& limits,
    FunctionRef<bool(int, int, Costs&)> pairCost, FunctionRef<bool(int, Costs&)> singleCost, int64_t budget,
    int& exceeded)
{
    m_pairWeight.clear();
    m_singleWeight.clear();
    // An empty m_least is what tells search to leave out the weight bound, so nothing from a
    // weighted run may remain.
    m_least.clear();
    // Too many vertices leaves the question open, hence -1; the other refusals mean that no such
    // matching exists.
    if (!prepare(n, pairs, limits, pairCost, singleCost, exceeded))
        return n > 60 ? -1 : 0;
    return finish(pairs, budget, exceeded);
}

// Also requires a total weight of at most ceiling. The first matching that meets it ends the
// search; it need not be the lightest.
int BoundedMatchingSearch::run(int n, int pairs, const std::array<int, kinds>& limits,
    FunctionRef<bool(int, int, Costs&)> pairCost, FunctionRef<bool(int, Costs&)> singleCost,
    FunctionRef<int64_t(int, int)> pairWeight, FunctionRef<int64_t(int)> singleWeight, int64_t ceiling, int64_t budget,
    int& exceeded)
{
    if (!prepare(n, pairs, limits, pairCost, singleCost, exceeded))
        return n > 60 ? -1 : 0;
    const bool singles = n - 2 * pairs > 0;
    constexpr int64_t none = INT64_MAX / 4;
    m_pairWeight.assign(size_t(n) * size_t(n), 0);
    m_singleWeight.assign(size_t(n), 0);
    // Per vertex, the least it can add to twice the total weight. A pair of weight 5 gives 5 at
    // each end, a single of weight 3 gives 6, so the sum over open vertices never passes twice
    // their real cost and no halves arise.
    m_least.assign(size_t(n), none);
    for (int a = 0; a < n; ++a) {
        if (singles && m_single[size_t(a)] != ~uint64_t(0)) {
            m_singleWeight[size_t(a)] = singleWeight(a);
            m_least[size_t(a)] = std::min(m_least[size_t(a)], 2 * m_singleWeight[size_t(a)]);
        }
        for (int b = a + 1; b < n; ++b)
            if (m_pair[size_t(a * n + b)] != ~uint64_t(0)) {
                const int64_t w = pairWeight(a, b);
                m_pairWeight[size_t(a * n + b)] = w;
                m_least[size_t(a)] = std::min(m_least[size_t(a)], w);
                m_least[size_t(b)] = std::min(m_least[size_t(b)], w);
            }
    }
    // A vertex that can be neither paired nor single leaves no matching.
    if (std::find(m_least.begin(), m_least.end(), none) != m_least.end())
        return 0;
    m_ceiling2 = 2 * ceiling;
    return finish(pairs, budget, exceeded);
}

// Settles the lowest open vertex, first as a single, then with each later partner, so no matching
// is built twice. taken holds the settled vertices as bits, sums the packed counts, and rest the
// m_least total of the open vertices.
bool BoundedMatchingSearch::search(
    uint64_t taken, int pairsLeft, int singlesLeft, uint64_t sums, int64_t weight, int64_t rest)
{
    const bool weighted = !m_least.empty();
    // Even the cheapest completion would pass the ceiling. With weight 4, rest 7 and ceiling 5, 8
    // + 7 is above 10 and the branch ends.
    if (weighted && 2 * weight + rest > m_ceiling2)
        return false;
    // The open vertices always number twice pairsLeft plus singlesLeft, so both are 0 here, and
    // add has already checked the sums.
    if (taken == m_all)
        return true;
    if (--m_budget < 0)
        return false;
    // pairsLeft follows from the other parts, so the key omits it. A state that failed at one
    // weight fails at any greater one, but may succeed at a smaller one.
    const State key { taken, sums, singlesLeft };
    if (const auto it = m_failed.find(key); it != m_failed.end() && it->second <= weight)
        return false;
    // Adds c to the sums; false, with the kinds noted, when one passes its
    // limit. A sum is at most one above its limit, so no field carries.
    auto add = [&](uint64_t c, uint64_t& out) {
        out = sums + c;
        bool ok = true;
        // The loop goes on after the first kind that fails, so that exceeded gets all of them.
        for (int k = 0; k < kinds; ++k) {
            const uint64_t v = (out >> (bits * k)) & mask, lim = (m_limits >> (bits * k)) & mask;
            if (v > lim) {
                m_exceeded |= 1 << k;
                ok = false;
            }
        }
        return ok;
    };
    int v = 0;
    while ((taken >> v) & 1)
        ++v;
    const uint64_t bit = uint64_t(1) << v;
    const int64_t restV = weighted ? rest - m_least[size_t(v)] : 0;
    uint64_t next = 0;
    if (singlesLeft > 0 && m_single[size_t(v)] != ~uint64_t(0) && add(m_single[size_t(v)], next)
        && search(
            taken | bit, pairsLeft, singlesLeft - 1, next, weighted ? weight + m_singleWeight[size_t(v)] : 0, restV))
        return true;
    if (pairsLeft > 0)
        for (int w = v + 1; w < m_n && m_budget >= 0; ++w) {
            const size_t at = size_t(v * m_n + w);
            const uint64_t c = m_pair[at];
            if (((taken >> w) & 1) || c == ~uint64_t(0) || !add(c, next))
                continue;
            if (search(taken | bit | (uint64_t(1) << w), pairsLeft - 1, singlesLeft, next,
                    weighted ? weight + m_pairWeight[at] : 0, weighted ? restV - m_least[size_t(w)] : 0))
                return true;
        }
    // Once the budget is gone, some branches were left untried and the failure proves nothing, so
    // it is not recorded.
    if (m_budget >= 0) {
        int64_t& failedAt = m_failed.try_emplace(key, weight).first->second;
        failedAt = std::min(failedAt, weight);
    }
    return false;
}

// Finds the least list of terms a matching within the limits can have, comparing the greatest
// terms first. Sizes are settled from the greatest down: can it be missing altogether, and if not,
// how few times must it occur? Each answer binds the later searches. Running out of budget or of
// kinds gives tooMany.
LeastTerms leastBoundedTermList(BoundedMatchingSearch& search, int n, int pairs, int fixedKinds,
    const std::array<int, BoundedMatchingSearch::kinds>& limits,
    FunctionRef<bool(int, int, BoundedMatchingSearch::Costs&)> pairCost, FunctionRef<double(int, int)> pairTerm,
    FunctionRef<bool(int, BoundedMatchingSearch::Costs&)> singleCost, FunctionRef<double(int)> singleTerm,
    int64_t budget, std::vector<double>& out)
{
    constexpr double tolerance = 0.0001;
    using Costs = BoundedMatchingSearch::Costs;
    out.clear();
    if (n < 0 || pairs < 0 || n - 2 * pairs < 0)
        return LeastTerms::none;
    // The graph once: which pairs may meet and stay single, their fixed
    // counts and their terms.
    const size_t nn = size_t(n) * size_t(n);
    std::vector<Costs> pc(nn), sc(static_cast<size_t>(n));
    std::vector<char> pairOk(nn, 0), singleOk(static_cast<size_t>(n), 0);
    std::vector<double> pt(nn, 0.0), st(static_cast<size_t>(n), 0.0);
    std::vector<double> sizes;
    for (int a = 0; a < n; ++a) {
        Costs c {};
        if (singleCost(a, c)) {
            singleOk[size_t(a)] = 1;
            sc[size_t(a)] = c;
            st[size_t(a)] = singleTerm(a);
            sizes.push_back(st[size_t(a)]);
        }
        for (int b = a + 1; b < n; ++b) {
            c = {};
            if (pairCost(a, b, c)) {
                const size_t k = size_t(a * n + b);
                pairOk[k] = 1;
                pc[k] = c;
                pt[k] = pairTerm(a, b);
                sizes.push_back(pt[k]);
            }
        }
    }
    // The distinct sizes above 0, greatest first; near-equal ones are one.
    std::sort(sizes.begin(), sizes.end(), std::greater<double>());
    // With 2.0, 1.99995 and 1.5 the list becomes 2.0 and 1.5: the greatest of a group stands for
    // it.
    std::vector<double> distinct;
    for (double x : sizes)
        if (x >= tolerance && (distinct.empty() || x < distinct.back() - tolerance))
            distinct.push_back(x);
    // Decided so far: the sizes kept with their counts (each a kind of its
    // own counting the terms of that size or greater) and the sizes done
    // without (no term of them). A term's place among the sizes.
    std::vector<int> kept; // indices into distinct
    std::vector<int> counts; // cumulative limits of the kept sizes
    std::vector<char> gone(distinct.size(), 0);
    auto sizeOf = [&](double t) {
        if (t < tolerance)
            return -1;
        for (size_t k = 0; k < distinct.size(); ++k)
            if (t > distinct[k] - tolerance)
                return int(k);
        return -1;
    };
    // Whether a matching exists with the decisions, size j (when >= 0) held
    // to at most extra more terms.
    auto feasible = [&](int j, int extra) {
        std::array<int, BoundedMatchingSearch::kinds> lim = limits;
        const int kinds = fixedKinds + int(kept.size()) + (j >= 0 ? 1 : 0);
        if (kinds > BoundedMatchingSearch::kinds)
            return -1;
        for (size_t k = 0; k < kept.size(); ++k)
            lim[size_t(fixedKinds) + k] = counts[k];
        // With 2 terms already settled at greater sizes and extra 1, at most 3 terms may be of
        // size j or greater.
        if (j >= 0)
            lim[size_t(kinds - 1)] = (counts.empty() ? 0 : counts.back()) + extra;
        auto mark = [&](double t, Costs& c) {
            const int s = sizeOf(t);
            // A size settled as absent bars the whole pair or single, not just its term.
            if (s >= 0 && gone[size_t(s)])
                return false;
            // A smaller index is a greater size, so this counts the terms of the kept size or
            // above.
            for (size_t k = 0; k < kept.size(); ++k)
                c[size_t(fixedKinds) + k] = s >= 0 && s <= kept[k];
            if (j >= 0)
                c[size_t(kinds - 1)] = s >= 0 && s <= j;
            return true;
        };
        int exceeded = 0;
        if (budget <= 0)
            return -1;
        const int found = search.run(
            n, pairs, lim,
            [&](int a, int b, Costs& c) {
                const size_t k = size_t(a * n + b);
                if (!pairOk[k])
                    return false;
                c = pc[k];
                return mark(pt[k], c);
            },
            [&](int a, Costs& c) {
                if (!singleOk[size_t(a)])
                    return false;
                c = sc[size_t(a)];
                return mark(st[size_t(a)], c);
            },
            budget, exceeded);
        // All the searches live on one budget; each gets what the one before left.
        budget = search.stepsLeft();
        return found;
    };
    const int none = feasible(-1, 0);
    if (none < 0)
        return LeastTerms::tooMany;
    if (none == 0)
        return LeastTerms::none;
    for (size_t j = 0; j < distinct.size(); ++j) {
        // Without any term of this size?
        gone[j] = 1;
        const int without = feasible(-1, 0);
        if (without < 0)
            return LeastTerms::tooMany;
        if (without == 1)
            continue;
        gone[j] = 0;
        // The fewest terms of it: the matchings exist with every term of
        // it, so some count up to the number of terms does.
        int lo = 1, hi = n - pairs;
        // With three terms in all, 2 is tried first; if it works and 1 then fails, lo ends at 2,
        // already known to be possible.
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            const int r = feasible(int(j), mid);
            if (r < 0)
                return LeastTerms::tooMany;
            if (r == 1)
                hi = mid;
            else
                lo = mid + 1;
        }
        kept.push_back(int(j));
        counts.push_back((counts.empty() ? 0 : counts.back()) + lo);
        // The halving meets this bound inside feasible, but with n - pairs equal to 1 it makes no
        // call, so the bound is tested here as well.
        if (fixedKinds + int(kept.size()) > BoundedMatchingSearch::kinds)
            return LeastTerms::tooMany;
    }
    // The counts are cumulative, so their differences give the number at each size: sizes 2.0 and
    // 1.5 with counts 1 and 3 yield 2.0, 1.5, 1.5.
    int prev = 0;
    for (size_t k = 0; k < kept.size(); ++k) {
        for (int c = prev; c < counts[k]; ++c)
            out.push_back(distinct[size_t(kept[k])]);
        prev = counts[k];
    }
    // The terms left over are below the tolerance and stand as 0, which brings the list to one
    // entry per pair and single.
    out.resize(size_t(n - pairs), 0.0);
    return LeastTerms::found;
}
