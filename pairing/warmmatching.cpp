/*
 * Keeps a matching in m_match and repairs it on demand. reach drops pairs that lost a player,
 * pairs free players greedily, then calls augmentFrom for those left, each success adding one
 * pair. augmentFrom grows a breadth-first tree of alternating paths, and lca and markPath help it
 * contract the odd cycles it meets. The other vectors are scratch for a search; only m_match
 * carries over between calls.
 */
#include "pairing/warmmatching.h"

#include "pairing/pairings.h"

#include <algorithm>
#include <utility>

// Both lambdas hold their own copy of v, so the span may end after construction; pt is held by
// reference and must outlive the matching.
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
    , m_n(n)
    , m_match(size_t(n), -1)
    , m_p(size_t(n))
    , m_base(size_t(n))
    , m_q(size_t(n))
    , m_used(size_t(n))
    , m_blossom(size_t(n))
    , m_seen(size_t(n))
{
}

bool WarmMatching::available(int a) const
{
    return m_alive(a);
}

bool WarmMatching::adj(int a, int b) const
{
    return m_adj(a, b) && m_alive(a) && m_alive(b);
}

void WarmMatching::unmatch(int v)
{
    const int m = m_match[size_t(v)];
    if (m >= 0)
        m_match[size_t(m)] = -1;
    m_match[size_t(v)] = -1;
}

int WarmMatching::reach(int need)
{
    int count = 0;
    for (int i = 0; i < m_n; ++i) {
        const int j = m_match[size_t(i)];
        if (j < 0)
            continue;
        // Both ends are cleared together, so m_match stays symmetric and the later visit to j
        // finds no pair. A pair that stays is counted once, from its lower end.
        if (!available(i) || !available(j)) {
            m_match[size_t(i)] = -1;
            m_match[size_t(j)] = -1;
        } else if (i < j)
            ++count;
    }
    // Greedy first: on the dense graphs of a score group most free players
    // find a free partner at once.
    for (int i = 0; i < m_n && count < need; ++i) {
        if (m_match[size_t(i)] >= 0 || !available(i))
            continue;
        for (int j = i + 1; j < m_n; ++j)
            if (m_match[size_t(j)] < 0 && adj(i, j)) {
                m_match[size_t(i)] = j;
                m_match[size_t(j)] = i;
                ++count;
                break;
            }
    }
    // A player with no augmenting path keeps none after later augmentations,
    // so each free player is searched from once.
    for (int r = 0; r < m_n && count < need; ++r)
        if (m_match[size_t(r)] < 0 && available(r) && augmentFrom(r))
            ++count;
    return count;
}

// Marks the bases on a's way up to the root, the one tree vertex without a partner, then climbs
// from b to the first marked base.
int WarmMatching::lca(int a, int b)
{
    std::fill(m_seen.begin(), m_seen.end(), 0);
    for (;;) {
        a = m_base[size_t(a)];
        m_seen[size_t(a)] = 1;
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

// Marks the bases from v up to b as part of the blossom and points m_p back across the closing
// edge, so that a path can leave the cycle either way round.
void WarmMatching::markPath(int v, int b, int children)
{
    while (m_base[size_t(v)] != b) {
        m_blossom[size_t(m_base[size_t(v)])] = 1;
        m_blossom[size_t(m_base[size_t(m_match[size_t(v)])])] = 1;
        m_p[size_t(v)] = children;
        children = m_match[size_t(v)];
        v = m_p[size_t(m_match[size_t(v)])];
    }
}

bool WarmMatching::augmentFrom(int root)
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
            if (m_base[size_t(v)] == m_base[size_t(to)] || m_match[size_t(v)] == to || !adj(v, to))
                continue;
            // Here to is an outer vertex like v, at even distance from the root, so the edge
            // closes an odd cycle.
            if (to == root || (m_match[size_t(to)] >= 0 && m_p[size_t(m_match[size_t(to)])] >= 0)) {
                const int cur = lca(v, to);
                std::fill(m_blossom.begin(), m_blossom.end(), 0);
                markPath(v, cur, to);
                markPath(to, cur, v);
                for (int i = 0; i < m_n; ++i)
                    if (m_blossom[size_t(m_base[size_t(i)])]) {
                        m_base[size_t(i)] = cur;
                        // Former inner vertices become outer and are searched from as well. Each
                        // vertex is queued at most once, which the n places of m_q rely on.
                        if (!m_used[size_t(i)]) {
                            m_used[size_t(i)] = 1;
                            m_q[size_t(qt++)] = i;
                        }
                    }
            } else if (m_p[size_t(to)] < 0) {
                m_p[size_t(to)] = v;
                if (m_match[size_t(to)] < 0) {
                    // Flips the path back to the root, whose missing partner ends the loop. With
                    // root 0, pair 1-2 and free vertex 3, m_p[3] = 2 and m_p[1] = 0: the loop
                    // makes 3-2, then 1-0.
                    for (int u = to; u >= 0;) {
                        const int pv = m_p[size_t(u)];
                        const int next = m_match[size_t(pv)];
                        m_match[size_t(u)] = pv;
                        m_match[size_t(pv)] = u;
                        u = next;
                    }
                    return true;
                }
                m_used[size_t(m_match[size_t(to)])] = 1;
                m_q[size_t(qt++)] = m_match[size_t(to)];
            }
        }
    }
    return false;
}
