#include "pairing/matching.h"

#include "pairing/criterion.h"

#include <algorithm>
#include <vector>

namespace {

// Edmonds' blossom algorithm on local indices 0..n-1, adjacency asked of the
// criterion on demand (the graphs are dense; lists would cost as much).
class Blossom
{
public:
    Blossom(const criterion& c, std::span<const int> v)
        : crit(c)
        , pl(v)
        , n(int(v.size()))
        , match(size_t(n), -1)
        , p(size_t(n))
        , base(size_t(n))
        , used(size_t(n))
        , blossom(size_t(n))
        , q(size_t(n))
        , dead(size_t(n), 0)
        , seen(size_t(n), 0)
    {
    }

    int run(int limit)
    {
        limit = std::min(limit, n / 2);
        int count = 0;
        for (int i = 0; i < n && count < limit; ++i) {
            if (match[size_t(i)] >= 0)
                continue;
            for (int j = i + 1; j < n; ++j)
                if (match[size_t(j)] < 0 && adj(i, j)) {
                    match[size_t(i)] = j;
                    match[size_t(j)] = i;
                    ++count;
                    break;
                }
        }
        // A vertex with no augmenting path keeps none after later
        // augmentations, so each free vertex is searched from once.
        for (int r = 0; r < n && count < limit; ++r)
            if (match[size_t(r)] < 0 && !dead[size_t(r)] && augmentFrom(r))
                ++count;
        return count;
    }

private:
    bool adj(int a, int b) const
    {
        return crit.compatible(pl[size_t(a)], pl[size_t(b)]);
    }

    int lca(int a, int b)
    {
        std::fill(seen.begin(), seen.end(), 0);
        for (;;) {
            a = base[size_t(a)];
            seen[size_t(a)] = 1;
            if (match[size_t(a)] < 0)
                break;
            a = p[size_t(match[size_t(a)])];
        }
        for (;;) {
            b = base[size_t(b)];
            if (seen[size_t(b)])
                return b;
            b = p[size_t(match[size_t(b)])];
        }
    }

    void markPath(int v, int b, int children)
    {
        while (base[size_t(v)] != b) {
            blossom[size_t(base[size_t(v)])] = 1;
            blossom[size_t(base[size_t(match[size_t(v)])])] = 1;
            p[size_t(v)] = children;
            children = match[size_t(v)];
            v = p[size_t(match[size_t(v)])];
        }
    }

    bool augmentFrom(int root)
    {
        for (int i = 0; i < n; ++i) {
            p[size_t(i)] = -1;
            base[size_t(i)] = i;
            used[size_t(i)] = 0;
        }
        used[size_t(root)] = 1;
        int qh = 0, qt = 0;
        q[size_t(qt++)] = root;
        while (qh < qt) {
            const int v = q[size_t(qh++)];
            for (int to = 0; to < n; ++to) {
                if (dead[size_t(to)] || base[size_t(v)] == base[size_t(to)] || match[size_t(v)] == to || !adj(v, to))
                    continue;
                if (to == root || (match[size_t(to)] >= 0 && p[size_t(match[size_t(to)])] >= 0)) {
                    const int cur = lca(v, to);
                    std::fill(blossom.begin(), blossom.end(), 0);
                    markPath(v, cur, to);
                    markPath(to, cur, v);
                    for (int i = 0; i < n; ++i)
                        if (blossom[size_t(base[size_t(i)])]) {
                            base[size_t(i)] = cur;
                            if (!used[size_t(i)]) {
                                used[size_t(i)] = 1;
                                q[size_t(qt++)] = i;
                            }
                        }
                } else if (p[size_t(to)] < 0) {
                    p[size_t(to)] = v;
                    if (match[size_t(to)] < 0) {
                        for (int u = to; u >= 0;) {
                            const int pv = p[size_t(u)];
                            const int next = match[size_t(pv)];
                            match[size_t(u)] = pv;
                            match[size_t(pv)] = u;
                            u = next;
                        }
                        return true;
                    }
                    used[size_t(match[size_t(to)])] = 1;
                    q[size_t(qt++)] = match[size_t(to)];
                }
            }
        }
        // The search failed: every neighbour of the tree's outer vertices
        // lies in the tree, matched inside it. No augmenting path, now or
        // after later augmentations, can enter such a tree, so its vertices
        // leave the graph for good (the maximum is the tree's matched pairs
        // plus the maximum of the rest). Without this every later free
        // vertex would search the same dead tree again: a bracket with a
        // surplus of one colour has as many free vertices as that surplus.
        for (int i = 0; i < n; ++i)
            if (used[size_t(i)] || p[size_t(i)] >= 0)
                dead[size_t(i)] = 1;
        return false;
    }

    const criterion& crit;
    std::span<const int> pl;
    int n;
    std::vector<int> match, p, base;
    std::vector<char> used, blossom;
    std::vector<int> q;
    std::vector<char> dead; // in the tree of a failed search
    std::vector<char> seen; // lca's marks
};

class Bipartite
{
public:
    Bipartite(const criterion& c, std::span<const int> l, std::span<const int> r)
        : crit(c)
        , left(l)
        , right(r)
        , matchL(l.size(), -1)
        , matchR(r.size(), -1)
        , seen(r.size(), 0)
        , dead(r.size(), 0)
    {
    }

    int run()
    {
        int count = 0;
        for (size_t i = 0; i < left.size(); ++i)
            for (size_t j = 0; j < right.size(); ++j)
                if (matchR[j] < 0 && crit.compatible(left[i], right[j])) {
                    matchL[i] = int(j);
                    matchR[j] = int(i);
                    ++count;
                    break;
                }
        const int most = int(std::min(left.size(), right.size()));
        for (size_t i = 0; i < left.size() && count < most; ++i) {
            if (matchL[i] >= 0)
                continue;
            seen = dead;
            if (augment(int(i)))
                ++count;
            else
                // The right vertices this failed search reached, and their
                // partners, cannot be on any later augmenting path either.
                dead = seen;
        }
        return count;
    }

private:
    bool augment(int i)
    {
        for (size_t j = 0; j < right.size(); ++j) {
            if (seen[j] || !crit.compatible(left[size_t(i)], right[j]))
                continue;
            seen[j] = 1;
            if (matchR[j] < 0 || augment(matchR[j])) {
                matchL[size_t(i)] = int(j);
                matchR[j] = i;
                return true;
            }
        }
        return false;
    }

    const criterion& crit;
    std::span<const int> left, right;
    std::vector<int> matchL, matchR;
    std::vector<char> seen;
    std::vector<char> dead; // reached by a failed search
};

} // namespace

int maxMatching(const criterion& crit, std::span<const int> v, int limit)
{
    return Blossom(crit, v).run(limit);
}

int maxBipartiteMatching(const criterion& crit, std::span<const int> left, std::span<const int> right)
{
    return Bipartite(crit, left, right).run();
}
