#include "pairing/bursteinbound.h"

#include "pairing/criterion.h"
#include "pairing/pairings.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace {

// A maximum-weight matching of a general graph (Edmonds' blossom algorithm
// with dual variables, O(n^3)). Vertices 1..n; weight 0 means no edge.
class WeightedMatching
{
public:
    explicit WeightedMatching(int n)
        : m_n(n)
        , m_g(size_t(2 * n + 1), std::vector<Edge>(size_t(2 * n + 1)))
        , m_lab(size_t(2 * n + 1), 0)
        , m_match(size_t(2 * n + 1), 0)
        , m_slack(size_t(2 * n + 1), 0)
        , m_st(size_t(2 * n + 1), 0)
        , m_pa(size_t(2 * n + 1), 0)
        , m_s(size_t(2 * n + 1), -1)
        , m_vis(size_t(2 * n + 1), 0)
        , m_floFrom(size_t(2 * n + 1), std::vector<int>(size_t(n + 1), 0))
        , m_flo(size_t(2 * n + 1))
    {
        for (int u = 1; u <= n; ++u)
            for (int v = 1; v <= n; ++v)
                m_g[size_t(u)][size_t(v)] = Edge { u, v, 0 };
    }

    // Weight w > 0 between the vertices u and v (1-based).
    void addEdge(int u, int v, long w)
    {
        m_g[size_t(u)][size_t(v)].w = w;
        m_g[size_t(v)][size_t(u)].w = w;
    }

    // Computes the matching; mate(v) is then v's partner, 0 none.
    void solve()
    {
        m_nx = m_n;
        long wMax = 0;
        for (int u = 1; u <= m_n; ++u) {
            m_st[size_t(u)] = u;
            m_flo[size_t(u)].clear();
            for (int v = 1; v <= m_n; ++v) {
                m_floFrom[size_t(u)][size_t(v)] = u == v ? u : 0;
                wMax = std::max(wMax, m_g[size_t(u)][size_t(v)].w);
            }
        }
        for (int u = 1; u <= m_n; ++u)
            m_lab[size_t(u)] = wMax;
        while (augmentOnce()) { }
    }

    int mate(int v) const
    {
        return m_match[size_t(v)];
    }

private:
    struct Edge
    {
        int u = 0, v = 0;
        long w = 0;
    };

    int m_n = 0, m_nx = 0, m_visStamp = 0;
    std::vector<std::vector<Edge>> m_g;
    std::vector<long> m_lab;
    std::vector<int> m_match, m_slack, m_st, m_pa, m_s, m_vis;
    std::vector<std::vector<int>> m_floFrom, m_flo;
    std::deque<int> m_queue;

    Edge& edge(int u, int v)
    {
        return m_g[size_t(u)][size_t(v)];
    }
    long delta(const Edge& e) const
    {
        return m_lab[size_t(e.u)] + m_lab[size_t(e.v)] - m_g[size_t(e.u)][size_t(e.v)].w * 2;
    }
    void updateSlack(int u, int x)
    {
        int& s = m_slack[size_t(x)];
        if (!s || delta(edge(u, x)) < delta(edge(s, x)))
            s = u;
    }
    void setSlack(int x)
    {
        m_slack[size_t(x)] = 0;
        for (int u = 1; u <= m_n; ++u)
            if (edge(u, x).w > 0 && m_st[size_t(u)] != x && m_s[size_t(m_st[size_t(u)])] == 0)
                updateSlack(u, x);
    }
    void push(int x)
    {
        if (x <= m_n)
            m_queue.push_back(x);
        else
            for (int t : m_flo[size_t(x)])
                push(t);
    }
    void setTop(int x, int b)
    {
        m_st[size_t(x)] = b;
        if (x > m_n)
            for (int t : m_flo[size_t(x)])
                setTop(t, b);
    }
    int evenPosition(int b, int xr)
    {
        auto& f = m_flo[size_t(b)];
        const int pr = int(std::find(f.begin(), f.end(), xr) - f.begin());
        if (pr % 2 == 1) {
            std::reverse(f.begin() + 1, f.end());
            return int(f.size()) - pr;
        }
        return pr;
    }
    void setMatch(int u, int v)
    {
        const Edge e = edge(u, v);
        m_match[size_t(u)] = e.v;
        if (u <= m_n)
            return;
        const int xr = m_floFrom[size_t(u)][size_t(e.u)];
        const int pr = evenPosition(u, xr);
        auto& f = m_flo[size_t(u)];
        for (int i = 0; i < pr; ++i)
            setMatch(f[size_t(i)], f[size_t(i ^ 1)]);
        setMatch(xr, v);
        std::rotate(f.begin(), f.begin() + pr, f.end());
    }
    void augment(int u, int v)
    {
        for (;;) {
            const int xnv = m_st[size_t(m_match[size_t(u)])];
            setMatch(u, v);
            if (!xnv)
                return;
            setMatch(xnv, m_st[size_t(m_pa[size_t(xnv)])]);
            u = m_st[size_t(m_pa[size_t(xnv)])];
            v = xnv;
        }
    }
    int lowestCommonAncestor(int u, int v)
    {
        for (++m_visStamp; u || v; std::swap(u, v)) {
            if (u == 0)
                continue;
            if (m_vis[size_t(u)] == m_visStamp)
                return u;
            m_vis[size_t(u)] = m_visStamp;
            u = m_st[size_t(m_match[size_t(u)])];
            if (u)
                u = m_st[size_t(m_pa[size_t(u)])];
        }
        return 0;
    }
    void addBlossom(int u, int lca, int v)
    {
        int b = m_n + 1;
        while (b <= m_nx && m_st[size_t(b)])
            ++b;
        if (b > m_nx)
            ++m_nx;
        m_lab[size_t(b)] = 0;
        m_s[size_t(b)] = 0;
        m_match[size_t(b)] = m_match[size_t(lca)];
        auto& f = m_flo[size_t(b)];
        f.clear();
        f.push_back(lca);
        for (int x = u, y = 0; x != lca; x = m_st[size_t(m_pa[size_t(y)])]) {
            f.push_back(x);
            y = m_st[size_t(m_match[size_t(x)])];
            f.push_back(y);
            push(y);
        }
        std::reverse(f.begin() + 1, f.end());
        for (int x = v, y = 0; x != lca; x = m_st[size_t(m_pa[size_t(y)])]) {
            f.push_back(x);
            y = m_st[size_t(m_match[size_t(x)])];
            f.push_back(y);
            push(y);
        }
        setTop(b, b);
        for (int x = 1; x <= m_nx; ++x)
            edge(b, x).w = edge(x, b).w = 0;
        for (int x = 1; x <= m_n; ++x)
            m_floFrom[size_t(b)][size_t(x)] = 0;
        for (int xs : f) {
            for (int x = 1; x <= m_nx; ++x)
                if (edge(b, x).w == 0 || delta(edge(xs, x)) < delta(edge(b, x))) {
                    edge(b, x) = edge(xs, x);
                    edge(x, b) = edge(x, xs);
                }
            for (int x = 1; x <= m_n; ++x)
                if (m_floFrom[size_t(xs)][size_t(x)])
                    m_floFrom[size_t(b)][size_t(x)] = xs;
        }
        setSlack(b);
    }
    void expandBlossom(int b)
    {
        auto& f = m_flo[size_t(b)];
        for (int t : f)
            setTop(t, t);
        const int xr = m_floFrom[size_t(b)][size_t(edge(b, m_pa[size_t(b)]).u)];
        const int pr = evenPosition(b, xr);
        for (int i = 0; i < pr; i += 2) {
            const int xs = f[size_t(i)], xns = f[size_t(i + 1)];
            m_pa[size_t(xs)] = edge(xns, xs).u;
            m_s[size_t(xs)] = 1;
            m_s[size_t(xns)] = 0;
            m_slack[size_t(xs)] = 0;
            setSlack(xns);
            push(xns);
        }
        m_s[size_t(xr)] = 1;
        m_pa[size_t(xr)] = m_pa[size_t(b)];
        for (size_t i = size_t(pr) + 1; i < f.size(); ++i) {
            const int xs = f[i];
            m_s[size_t(xs)] = -1;
            setSlack(xs);
        }
        m_st[size_t(b)] = 0;
    }
    // True when the edge completed an augmenting path (now applied).
    bool foundEdge(const Edge& e)
    {
        const int u = m_st[size_t(e.u)], v = m_st[size_t(e.v)];
        if (m_s[size_t(v)] == -1) {
            m_pa[size_t(v)] = e.u;
            m_s[size_t(v)] = 1;
            const int nu = m_st[size_t(m_match[size_t(v)])];
            m_slack[size_t(v)] = m_slack[size_t(nu)] = 0;
            m_s[size_t(nu)] = 0;
            push(nu);
        } else if (m_s[size_t(v)] == 0) {
            const int lca = lowestCommonAncestor(u, v);
            if (!lca) {
                augment(u, v);
                augment(v, u);
                return true;
            }
            addBlossom(u, lca, v);
        }
        return false;
    }
    // One augmentation (true) or the end: no augmenting path raises the weight.
    bool augmentOnce()
    {
        std::fill(m_s.begin(), m_s.begin() + m_nx + 1, -1);
        std::fill(m_slack.begin(), m_slack.begin() + m_nx + 1, 0);
        m_queue.clear();
        for (int x = 1; x <= m_nx; ++x)
            if (m_st[size_t(x)] == x && !m_match[size_t(x)]) {
                m_pa[size_t(x)] = 0;
                m_s[size_t(x)] = 0;
                push(x);
            }
        if (m_queue.empty())
            return false;
        for (;;) {
            while (!m_queue.empty()) {
                const int u = m_queue.front();
                m_queue.pop_front();
                if (m_s[size_t(m_st[size_t(u)])] == 1)
                    continue;
                for (int v = 1; v <= m_n; ++v)
                    if (edge(u, v).w > 0 && m_st[size_t(u)] != m_st[size_t(v)]) {
                        if (delta(edge(u, v)) == 0) {
                            if (foundEdge(edge(u, v)))
                                return true;
                        } else {
                            updateSlack(u, m_st[size_t(v)]);
                        }
                    }
            }
            long d = std::numeric_limits<long>::max();
            for (int b = m_n + 1; b <= m_nx; ++b)
                if (m_st[size_t(b)] == b && m_s[size_t(b)] == 1)
                    d = std::min(d, m_lab[size_t(b)] / 2);
            for (int x = 1; x <= m_nx; ++x)
                if (m_st[size_t(x)] == x && m_slack[size_t(x)]) {
                    if (m_s[size_t(x)] == -1)
                        d = std::min(d, delta(edge(m_slack[size_t(x)], x)));
                    else if (m_s[size_t(x)] == 0)
                        d = std::min(d, delta(edge(m_slack[size_t(x)], x)) / 2);
                }
            // A free vertex's dual reaching zero ends the search: no
            // augmentation raises the weight any more.
            for (int u = 1; u <= m_n; ++u)
                if (m_s[size_t(m_st[size_t(u)])] == 0 && m_lab[size_t(u)] <= d)
                    return false;
            for (int u = 1; u <= m_n; ++u) {
                const int s = m_s[size_t(m_st[size_t(u)])];
                if (s == 0)
                    m_lab[size_t(u)] -= d;
                else if (s == 1)
                    m_lab[size_t(u)] += d;
            }
            for (int b = m_n + 1; b <= m_nx; ++b)
                if (m_st[size_t(b)] == b) {
                    if (m_s[size_t(b)] == 0)
                        m_lab[size_t(b)] += d * 2;
                    else if (m_s[size_t(b)] == 1)
                        m_lab[size_t(b)] -= d * 2;
                }
            m_queue.clear();
            for (int x = 1; x <= m_nx; ++x)
                if (m_st[size_t(x)] == x && m_slack[size_t(x)] && m_st[size_t(m_slack[size_t(x)])] != x
                    && delta(edge(m_slack[size_t(x)], x)) == 0)
                    if (foundEdge(edge(m_slack[size_t(x)], x)))
                        return true;
            for (int b = m_n + 1; b <= m_nx; ++b)
                if (m_st[size_t(b)] == b && m_s[size_t(b)] == 1 && m_lab[size_t(b)] == 0)
                    expandBlossom(b);
        }
    }
};

} // namespace

BursteinBound::BursteinBound(const Pairings& pt, std::span<const int> players, const criterion& pairs,
    const criterion& colours, const std::vector<char>& floater)
    : m_pt(pt)
    , m_players(players.begin(), players.end())
    , m_vertex(pt.pi.size(), -1)
    , m_alive(players.size(), 1)
    , m_floater(players.size(), 0)
    , m_pairCrit(pairs)
    , m_colourCrit(colours)
{
    bool anyFloater = false;
    for (size_t v = 0; v < m_players.size(); ++v) {
        const int pl = m_players[v];
        m_vertex[size_t(pl)] = int(v);
        m_floater[v] = !floater.empty() && floater[size_t(pl)];
        anyFloater = anyFloater || m_floater[v];
    }
    const int n = int(m_players.size());
    auto alive = [this](int v) { return m_alive[size_t(v)] != 0; };
    m_pairs = std::make_unique<WarmMatching>(
        n, [this, &pairs](int a, int b) { return pairs.compatible(m_players[size_t(a)], m_players[size_t(b)]); },
        alive);
    m_colours = std::make_unique<WarmMatching>(
        n, [this, &colours](int a, int b) { return colours.compatible(m_players[size_t(a)], m_players[size_t(b)]); },
        alive);
    if (anyFloater)
        m_floaterPairs = std::make_unique<WarmMatching>(
            n,
            [this, &pairs](int a, int b) {
                return m_floater[size_t(a)] != m_floater[size_t(b)]
                    && pairs.compatible(m_players[size_t(a)], m_players[size_t(b)]);
            },
            alive);
    restore();
}

BursteinBound::~BursteinBound() = default;

void BursteinBound::restore()
{
    std::fill(m_alive.begin(), m_alive.end(), 1);
    m_rest = int(m_players.size());
    m_white = m_black = m_floaters = 0;
    for (size_t v = 0; v < m_players.size(); ++v) {
        m_white += m_pt.acceptsWhite(m_players[v], 0) ? 1 : 0;
        m_black += m_pt.acceptsBlack(m_players[v], 0) ? 1 : 0;
        m_floaters += m_floater[v];
    }
}

void BursteinBound::remove(int pl)
{
    if (pl < 0 || size_t(pl) >= m_vertex.size())
        return;
    const int v = m_vertex[size_t(pl)];
    if (v < 0 || !m_alive[size_t(v)])
        return;
    m_alive[size_t(v)] = 0;
    --m_rest;
    m_white -= m_pt.acceptsWhite(pl, 0) ? 1 : 0;
    m_black -= m_pt.acceptsBlack(pl, 0) ? 1 : 0;
    m_floaters -= m_floater[size_t(v)];
}

void BursteinBound::add(int pl)
{
    if (pl < 0 || size_t(pl) >= m_vertex.size())
        return;
    const int v = m_vertex[size_t(pl)];
    if (v < 0 || m_alive[size_t(v)])
        return;
    m_alive[size_t(v)] = 1;
    ++m_rest;
    m_white += m_pt.acceptsWhite(pl, 0) ? 1 : 0;
    m_black += m_pt.acceptsBlack(pl, 0) ? 1 : 0;
    m_floaters += m_floater[size_t(v)];
}

bool BursteinBound::reaches(int needPairs, int needColPairs)
{
    // A colour-compatible pair holds one player who accepts white and one
    // who accepts black, and a floater needs a partner who did not float in.
    if (needPairs > m_rest / 2 || needColPairs > std::min({ m_white, m_black, m_rest / 2 })
        || m_floaters > m_rest - m_floaters)
        return false;
    if (needPairs > 0 && m_pairs->reach(needPairs) < needPairs)
        return false;
    if (m_floaters > 0 && m_floaterPairs->reach(m_floaters) < m_floaters)
        return false;
    return needColPairs <= 0 || m_colours->reach(needColPairs) >= needColPairs;
}

bool BursteinBound::reachesAtOnce(int needPairs, int needColPairs, int apartBelow)
{
    const int allowedMisses = needPairs - needColPairs;
    if (allowedMisses < 0)
        return false;
    const int apartFrom = apartBelow >= 0 && size_t(apartBelow) < m_vertex.size() ? m_vertex[size_t(apartBelow)] : -1;
    const int misses = fewestColourMisses(std::max(needPairs, 0), apartFrom);
    return misses >= 0 && misses <= allowedMisses;
}

// A matching of at least need pairs among the m undrawn players is a perfect
// matching once m - 2 * need stand-ins join, who may meet anyone but a
// floater and each other. Every pair weighs big, one that is not
// colour-compatible one less: big exceeds any count of pairs, so a
// maximum-weight matching is perfect whenever one is, and among those it has
// the fewest pairs that are not colour-compatible.
int BursteinBound::fewestColourMisses(int needPairs, int apartFrom)
{
    std::string key(m_alive.begin(), m_alive.end());
    for (int k : { needPairs, apartFrom + 1 }) {
        key.push_back(char(k & 0xff));
        key.push_back(char(k >> 8));
    }
    if (const auto it = m_fewestMisses.find(key); it != m_fewestMisses.end())
        return it->second;
    std::vector<int> undrawn;
    for (size_t v = 0; v < m_alive.size(); ++v)
        if (m_alive[v])
            undrawn.push_back(int(v));
    const int m = int(undrawn.size());
    const int standIns = m - 2 * needPairs;
    int result = -1;
    if (standIns >= 0) {
        const int total = m + standIns;
        const long big = total + 1;
        // Vertex x + 1 is undrawn[x]; the stand-ins follow.
        WeightedMatching graph(total);
        auto colourCompatible = [&](int x, int y) {
            return m_colourCrit.compatible(
                m_players[size_t(undrawn[size_t(x)])], m_players[size_t(undrawn[size_t(y)])]);
        };
        for (int x = 0; x < m; ++x) {
            const int vx = undrawn[size_t(x)];
            for (int y = x + 1; y < m; ++y) {
                const int vy = undrawn[size_t(y)];
                if ((m_floater[size_t(vx)] && m_floater[size_t(vy)])
                    || (apartFrom >= 0 && vx > apartFrom && vy > apartFrom)
                    || !m_pairCrit.compatible(m_players[size_t(vx)], m_players[size_t(vy)]))
                    continue;
                graph.addEdge(x + 1, y + 1, colourCompatible(x, y) ? big : big - 1);
            }
            if (!m_floater[size_t(vx)])
                for (int d = m; d < total; ++d)
                    graph.addEdge(x + 1, d + 1, big);
        }
        for (int d = m; d < total; ++d)
            for (int e = d + 1; e < total; ++e)
                graph.addEdge(d + 1, e + 1, big);
        graph.solve();
        int matched = 0, misses = 0;
        for (int x = 0; x < total; ++x) {
            const int y = graph.mate(x + 1) - 1;
            if (y < 0)
                continue;
            ++matched;
            if (x < y && y < m && !colourCompatible(x, y))
                ++misses;
        }
        if (matched == total)
            result = misses;
    }
    m_fewestMisses.emplace(std::move(key), result);
    return result;
}
