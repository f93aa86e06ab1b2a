// The maximum-weight matching: Edmonds' blossom algorithm with dual
// variables. A vertex above n is a blossom: st[x] is the outermost blossom
// holding x, flo[b] the members of b in cycle order from its base,
// floFrom[b][x] the member of b that holds vertex x.
#include "pairing/matching.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <new>
#include <vector>

namespace {

// The catalogue of weights a matching may grow to before the numbers no
// edge has any more are dropped: a bracket's edges take tens of thousands
// of distinct weights while its pairs are settled one after the other.
constexpr size_t kWeightCompactFrom = size_t(1) << 18;

bool isOdd(long v)
{
    return (v & 1) != 0;
}

template <int N> bool isOdd(const WideInt<N>& v)
{
    return (v.word(0) & 1) != 0;
}

bool isNil(long v)
{
    return v == 0;
}

template <int N> bool isNil(const WideInt<N>& v)
{
    return v.isZero();
}

} // namespace

template <class W> BasicWeightedMatching<W>::BasicWeightedMatching(int n)
{
    reset(n);
}

template <class W> void BasicWeightedMatching<W>::reset(int n)
{

    // assign keeps the vectors' memory: a matching reset for a graph no
    // larger than before touches no new page.
    m_n = n;
    m_nx = 0;
    m_visStamp = 0;
    // The tables of a larger graph before are kept, with their stride, so
    // that a smaller graph writes pages already mapped. A larger one takes
    // new zeroed memory, mapped as it is written. (Zeroing a whole matrix of
    // 37 MB for 485 vertices took 0.2 s, most of it the system mapping its
    // pages; a round pairs several such brackets.)
    if (size_t(2 * n + 1) > m_stride) {
        m_w = {};
        m_listedAt.clear();
        m_blossomRow.clear();
        m_floFrom.clear();
        m_stride = size_t(2 * n + 1);
        const size_t vertices = (m_stride - 1) / 2;
        m_w = platform::ZeroedTable<uint32_t>(vertices * (vertices + 1) / 2);
        // A row for each blossom number (n + 1 .. 2n).
        m_listedAt.resize(vertices);
        m_blossomRow.resize(vertices);
        m_floFrom.resize(vertices);
    } else if (n > 0) {
        std::fill_n(&m_w[0], size_t(n) * size_t(n + 1) / 2, 0u);
    }
    m_weights.clear();
    m_compactAt = kWeightCompactFrom;
    m_listed.clear();
    m_height.assign(m_stride, 0);
    m_heightStamp.assign(m_stride, 0);
    m_chainAt.assign(m_stride, 0);
    m_chainLen.assign(m_stride, 0);
    m_chainStamp.assign(m_stride, 0);
    m_chains.clear();
    m_listRound = 0;
    m_lab.assign(m_stride, W(0));
    m_match.assign(m_stride, 0);
    m_slack.assign(m_stride, 0);
    m_st.assign(m_stride, 0);
    m_pa.assign(m_stride, 0);
    m_s.assign(m_stride, -1);
    m_vis.assign(m_stride, 0);
    m_root.assign(m_stride, 0);
    m_done.assign(m_stride, 0);
    m_doneStamp = 0;
    m_slackEdge.assign(m_stride, Edge {});
    m_rowDelta.clear();
    m_flo.resize(m_stride);
    for (std::vector<int>& members : m_flo)
        members.clear();
    m_queue.clear();
    m_queueHead = 0;
    m_adjWords = size_t(n) / 64 + 1;
    m_adj.assign(size_t(n + 1) * m_adjWords, 0);
    m_solved = false;
    m_changes.clear();
    m_changed.assign(size_t(n) * size_t(n + 1) / 2 / 64 + 1, 0);
    m_touched.assign(size_t(n) + 1, 0);
}

template <class W> void BasicWeightedMatching<W>::addEdge(int u, int v, const W& w)
{
    const size_t at = pairIndex(u, v);
    if (m_weights[m_w[at]] == w)
        return;
    if (m_solved && u != v) {
        uint64_t& listed = m_changed[at / 64];
        const uint64_t bit = uint64_t(1) << (at % 64);
        if (!(listed & bit)) {
            listed |= bit;
            m_changes.push_back(Change { std::min(u, v), std::max(u, v) });
        }
    }
    if (m_weights.size() >= m_compactAt)
        compactWeights();
    m_w[at] = m_weights.intern(w);
}

template <class W> void BasicWeightedMatching<W>::compactWeights()
{
    const size_t edges = size_t(m_n) * size_t(m_n + 1) / 2;
    std::vector<char> used(m_weights.size(), 0);
    for (size_t i = 0; i < edges; ++i)
        used[m_w[i]] = 1;
    std::vector<uint32_t> renumber;
    m_weights.keepOnly(used, renumber);
    for (size_t i = 0; i < edges; ++i)
        m_w[i] = renumber[m_w[i]];
    m_compactAt = std::max(kWeightCompactFrom, 2 * m_weights.size());
}

template <class W> void BasicWeightedMatching<W>::solve()
{
    if (m_solved)
        warmStart();
    else
        coldStart();
    m_solved = true;
    while (augmentOnce()) { }
}

template <class W> void BasicWeightedMatching<W>::coldStart()
{
    m_nx = m_n;
    std::fill(m_match.begin(), m_match.end(), 0);
    W wMax = 0;
    for (int u = 1; u <= m_n; ++u) {
        m_st[size_t(u)] = u;
        m_flo[size_t(u)].clear();
        for (int v = 1; v <= m_n; ++v) {
            const W& w = weight(u, v);
            wMax = std::max(wMax, w);
            setAdj(u, v, w > 0);
        }
    }
    // Each vertex's dual starts at its heaviest edge, not the graph's: the
    // duals fit every edge all the same, and far more edges are tight from
    // the start. All share wMax's parity, so that the slack between two even
    // vertices stays even.
    for (int u = 1; u <= m_n; ++u) {
        W top = 0;
        for (int v = nextAdj(u, 1); v; v = nextAdj(u, v + 1))
            top = std::max(top, weight(u, v));
        if (isOdd(top) != isOdd(wMax))
            top += W(1);
        m_lab[size_t(u)] = top;
    }
    // Then each single vertex in turn lowers its dual as far as its edges
    // let it and is paired with the first single neighbour that makes
    // tight: the duals still fit every edge and every pair is tight, and
    // the searches start from the few vertices left single instead of all.
    // (An odd parity keeps 1 as the least dual.)
    const W least = isOdd(wMax) ? W(1) : W(0);
    for (int u = 1; u <= m_n; ++u) {
        if (m_match[size_t(u)])
            continue;
        m_lab[size_t(u)] = std::max(least, leastDual(u, 0));
        for (int v = nextAdj(u, 1); v; v = nextAdj(u, v + 1)) {
            if (!m_match[size_t(v)] && isNil(delta(edge(u, v)))) {
                m_match[size_t(u)] = v;
                m_match[size_t(v)] = u;
                break;
            }
        }
    }
}

template <class W> void BasicWeightedMatching<W>::dissolve(int b)
{
    const W half = m_lab[size_t(b)] / 2;
    for (int u = 1; u <= m_n; ++u)
        if (m_st[size_t(u)] == b)
            m_lab[size_t(u)] += half;
    for (int t : m_flo[size_t(b)])
        setTop(t, t);
    m_st[size_t(b)] = 0;
    m_lab[size_t(b)] = 0;
}

template <class W> void BasicWeightedMatching<W>::unmatchTop(int x)
{
    for (;;) {
        m_match[size_t(x)] = 0;
        if (x <= m_n)
            return;
        x = m_flo[size_t(x)].front();
    }
}

template <class W> void BasicWeightedMatching<W>::unmatchPair(int x)
{
    if (const int m = m_match[size_t(x)])
        unmatchTop(m_st[size_t(m)]);
    unmatchTop(x);
}

template <class W> std::span<const int> BasicWeightedMatching<W>::chainIn(int v)
{
    if (m_chainStamp[size_t(v)] != m_listRound) {
        // From the outermost blossom down, then reversed: the vertex first.
        const size_t at = m_chains.size();
        for (int b = m_st[size_t(v)]; b != v; b = floFrom(b, v))
            m_chains.push_back(b);
        m_chains.push_back(v);
        std::reverse(m_chains.begin() + std::ptrdiff_t(at), m_chains.end());
        m_chainAt[size_t(v)] = int(at);
        m_chainLen[size_t(v)] = int(m_chains.size() - at);
        m_chainStamp[size_t(v)] = m_listRound;
    }
    return { m_chains.data() + m_chainAt[size_t(v)], size_t(m_chainLen[size_t(v)]) };
}

template <class W> typename BasicWeightedMatching<W>::Edge BasicWeightedMatching<W>::bestEdge(int b, int x)
{
    Edge best;
    bool first = true;
    for (int xs : m_flo[size_t(b)]) {
        const Edge e = edge(xs, x);
        if (first || best.w == 0 || delta(e) < delta(best))
            best = e;
        first = false;
    }
    return best;
}

template <class W> void BasicWeightedMatching<W>::listCopies(int u, int v)
{
    // Two vertices in no blossom: no copy holds their edge.
    if (m_st[size_t(u)] == u && m_st[size_t(v)] == v)
        return;
    // v's chain may move u's: both are made before either is read.
    chainIn(u);
    std::span<const int> cv = chainIn(v);
    std::span<const int> cu = chainIn(u);
    // Only the blossoms below the innermost one holding both.
    while (cu.size() > 1 && cv.size() > 1 && cu.back() == cv.back()) {
        cu = cu.first(cu.size() - 1);
        cv = cv.first(cv.size() - 1);
    }
    if (cu.size() == 1 && cv.size() == 1)
        return;
    for (size_t i = 0; i < cu.size(); ++i)
        for (size_t j = 0; j < cv.size(); ++j) {
            if (i == 0 && j == 0)
                continue;
            const int a = cu[i], b = cv[j];
            // A blossom on u's side takes the best edge of its members
            // towards b; u itself takes that of b's members.
            const int walked = i > 0 ? a : b, other = i > 0 ? b : a;
            int& at = m_listedAt[size_t(std::max(a, b) - m_n - 1)][size_t(std::min(a, b))];
            if (!at) {
                m_listed.push_back(Listed { walked, other, 0 });
                at = int(m_listed.size());
            } else {
                m_listed[size_t(at - 1)].walked = walked;
                m_listed[size_t(at - 1)].other = other;
            }
        }
}

template <class W> int BasicWeightedMatching<W>::height(int x)
{
    if (x <= m_n)
        return 0;
    if (m_heightStamp[size_t(x)] != m_listRound) {
        int h = 0;
        for (int t : m_flo[size_t(x)])
            h = std::max(h, height(t));
        m_height[size_t(x)] = h + 1;
        m_heightStamp[size_t(x)] = m_listRound;
    }
    return m_height[size_t(x)];
}

template <class W> void BasicWeightedMatching<W>::refreshListed()
{
    if (m_listed.empty())
        return;
    // A copy reads the copies between its blossom's members and the other
    // end, whose heights add up to less: by that sum, each reads its
    // members' copies already set.
    for (Listed& c : m_listed) {
        c.height = height(c.walked) + height(c.other);
        m_listedAt[size_t(std::max(c.walked, c.other) - m_n - 1)][size_t(std::min(c.walked, c.other))] = 0;
    }
    std::sort(m_listed.begin(), m_listed.end(), [](const Listed& x, const Listed& y) { return x.height < y.height; });
    for (const Listed& c : m_listed) {
        const Edge e = bestEdge(c.walked, c.other);
        setCopy(c.walked, c.other, e);
        setCopy(c.other, c.walked, Copy { e.v, e.u });
    }
    m_listed.clear();
}

template <class W> W BasicWeightedMatching<W>::leastDual(int x, int except) const
{
    W need = 0;
    for (int y = nextAdj(x, 1); y; y = nextAdj(x, y + 1)) {
        if (y == except)
            continue;
        const W d = weight(x, y) * 2 - m_lab[size_t(y)];
        if (need < d)
            need = d;
    }
    return need;
}

template <class W> bool BasicWeightedMatching<W>::absorbSlack(int u, int v)
{
    if (!(edge(u, v).w > 0))
        return false;
    W excess = delta(edge(u, v));
    for (int x : { u, v }) {
        W room = m_lab[size_t(x)] - leastDual(x, x == u ? v : u);
        if (excess < room)
            room = excess;
        if (room > 0) {
            m_lab[size_t(x)] -= room;
            excess -= room;
        }
    }
    return isNil(excess);
}

template <class W> bool BasicWeightedMatching<W>::keepsBlossoms(int u, int v)
{
    // The innermost blossom holding both, and the duals of those holding it.
    W slack = delta(edge(u, v));
    int b = m_st[size_t(u)];
    for (;;) {
        slack += m_lab[size_t(b)];
        const int bu = floFrom(b, u), bv = floFrom(b, v);
        if (bu != bv) {
            const auto& f = m_flo[size_t(b)];
            const int iu = int(std::find(f.begin(), f.end(), bu) - f.begin());
            const int iv = int(std::find(f.begin(), f.end(), bv) - f.begin());
            const int gap = std::abs(iu - iv);
            if (gap == 1 || gap + 1 == int(f.size())) {
                const Edge e = edge(bu, bv);
                if ((e.u == u && e.v == v) || (e.u == v && e.v == u))
                    return false;
            }
            return !(slack < W(0));
        }
        b = bu;
    }
}

template <class W> void BasicWeightedMatching<W>::warmStart()
{
    for (const Change& c : m_changes) {
        const size_t at = pairIndex(c.u, c.v);
        m_changed[at / 64] &= ~(uint64_t(1) << (at % 64));
        const bool now = edge(c.u, c.v).w > 0;
        setAdj(c.u, c.v, now);
        setAdj(c.v, c.u, now);
        ++m_touched[size_t(c.u)];
        ++m_touched[size_t(c.v)];
    }
    // A blossom holding both ends of a changed edge opens when the edge is
    // one of the tight edges its cycle is made of or has a negative slack
    // now; otherwise only its copies change.
    for (const Change& c : m_changes)
        if (m_st[size_t(c.u)] == m_st[size_t(c.v)] && m_st[size_t(c.u)] != c.u && !keepsBlossoms(c.u, c.v))
            while (m_st[size_t(c.u)] == m_st[size_t(c.v)] && m_st[size_t(c.u)] != c.u)
                dissolve(m_st[size_t(c.u)]);
    // An edge that gained weight past the duals: the end with more changed
    // edges leaves its pair, its dual to be fitted to its edges.
    std::vector<int> refit;
    for (const Change& c : m_changes) {
        const Edge e = edge(c.u, c.v);
        if (!(e.w > 0) || !(delta(e) < W(0)))
            continue;
        const int x = m_touched[size_t(c.v)] > m_touched[size_t(c.u)] ? c.v : c.u;
        makeSingle(x);
        unmatchPair(x);
        refit.push_back(x);
    }
    for (int x : refit) {
        W need = leastDual(x, 0);
        if (isOdd(need))
            need += W(1);
        m_lab[size_t(x)] = need;
    }
    // Pairs whose edge is no longer tight part: an edge that lost weight, or
    // one leaving a blossom that opened with a dual above zero. Two single
    // vertices stay together where lowering their duals takes up the slack.
    for (int u = 1; u <= m_n; ++u) {
        const int m = m_match[size_t(u)];
        if (m && m_st[size_t(u)] != m_st[size_t(m)] && !isNil(delta(edge(u, m)))
            && !(m_st[size_t(u)] == u && m_st[size_t(m)] == m && absorbSlack(u, m)))
            unmatchPair(m_st[size_t(u)]);
    }
    ++m_listRound;
    m_chains.clear();
    for (const Change& c : m_changes) {
        m_touched[size_t(c.u)] = m_touched[size_t(c.v)] = 0;
        listCopies(c.u, c.v);
    }
    refreshListed();
    m_changes.clear();
    // The search keeps the slacks between trees even when every single
    // vertex it starts from has an even dual.
    for (int x = 1; x <= m_nx; ++x)
        if (m_st[size_t(x)] == x && !m_match[size_t(x)]) {
            // The members of a blossom share the parity of their duals.
            // A blossom with a dual of 2 or more gives 2 of it to raise every
            // vertex in it by 1: no slack within it changes.
            const int b = baseVertex(x);
            if (!isOdd(m_lab[size_t(b)]))
                continue;
            if (x > m_n && !(m_lab[size_t(x)] < W(2))) {
                m_lab[size_t(x)] -= W(2);
                for (int u = 1; u <= m_n; ++u)
                    if (m_st[size_t(u)] == x)
                        m_lab[size_t(u)] += W(1);
                continue;
            }
            makeSingle(b);
            if (isOdd(m_lab[size_t(b)]))
                m_lab[size_t(b)] += W(1);
        }
}

template <class W> void BasicWeightedMatching<W>::setMatchAt(int b, int x, int mate)
{
    m_match[size_t(b)] = mate;
    if (b <= m_n)
        return;
    const int xr = floFrom(b, x);
    const int pr = evenPosition(b, xr);
    auto& f = m_flo[size_t(b)];
    for (int i = 0; i < pr; ++i)
        setMatch(f[size_t(i)], f[size_t(i ^ 1)]);
    setMatchAt(xr, x, mate);
    std::rotate(f.begin(), f.begin() + pr, f.end());
}

template <class W> bool BasicWeightedMatching<W>::freeZeroVertex()
{
    for (int u = 1; u <= m_n; ++u) {
        const int top = m_st[size_t(u)];
        if (m_s[size_t(top)] != 0 || !isNil(m_lab[size_t(u)]))
            continue;
        int root = top;
        while (m_match[size_t(root)])
            root = m_st[size_t(m_pa[size_t(m_st[size_t(m_match[size_t(root)])])])];
        if (!(m_lab[size_t(baseVertex(root))] > 0))
            continue;
        if (!m_match[size_t(top)]) {
            setMatchAt(top, u, 0);
            return true;
        }
        const int odd = m_st[size_t(m_match[size_t(top)])], up = m_st[size_t(m_pa[size_t(odd)])];
        setMatchAt(top, u, 0);
        setMatch(odd, up);
        augment(up, odd);
        return true;
    }
    return false;
}

template <class W> void BasicWeightedMatching<W>::updateSlack(int u, int x)
{
    int& s = m_slack[size_t(x)];
    const Edge e = edge(u, x);
    if (!s || delta(e) < slackDelta(x)) {
        s = u;
        m_slackEdge[size_t(x)] = e;
    }
}

template <class W> void BasicWeightedMatching<W>::setSlack(int x)
{
    m_slack[size_t(x)] = 0;
    if (x <= m_n) {
        // A vertex's edges are symmetric: its neighbours, in the same order.
        for (int u = nextAdj(x, 1); u; u = nextAdj(x, u + 1)) {
            if (m_st[size_t(u)] != x && m_s[size_t(m_st[size_t(u)])] == 0)
                updateSlack(u, x);
        }
        return;
    }
    for (int u = 1; u <= m_n; ++u)
        if (edge(u, x).w > 0 && m_st[size_t(u)] != x && m_s[size_t(m_st[size_t(u)])] == 0)
            updateSlack(u, x);
}

template <class W> void BasicWeightedMatching<W>::push(int x)
{
    if (x <= m_n)
        m_queue.push_back(x);
    else
        for (int t : m_flo[size_t(x)])
            push(t);
}

template <class W> void BasicWeightedMatching<W>::setTop(int x, int b)
{
    m_st[size_t(x)] = b;
    if (x > m_n)
        for (int t : m_flo[size_t(x)])
            setTop(t, b);
}

template <class W> int BasicWeightedMatching<W>::evenPosition(int b, int xr)
{
    auto& f = m_flo[size_t(b)];
    const int pr = int(std::find(f.begin(), f.end(), xr) - f.begin());
    if (pr % 2 == 1) {
        std::reverse(f.begin() + 1, f.end());
        return int(f.size()) - pr;
    }
    return pr;
}

template <class W> void BasicWeightedMatching<W>::setMatch(int u, int v)
{
    const Edge e = edge(u, v);
    m_match[size_t(u)] = e.v;
    if (u <= m_n)
        return;
    const int xr = floFrom(u, e.u);
    const int pr = evenPosition(u, xr);
    auto& f = m_flo[size_t(u)];
    for (int i = 0; i < pr; ++i)
        setMatch(f[size_t(i)], f[size_t(i ^ 1)]);
    setMatch(xr, v);
    std::rotate(f.begin(), f.begin() + pr, f.end());
}

template <class W> void BasicWeightedMatching<W>::augment(int u, int v)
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

template <class W> int BasicWeightedMatching<W>::lowestCommonAncestor(int u, int v)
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

template <class W> void BasicWeightedMatching<W>::addBlossom(int u, int lca, int v)
{
    int b = m_n + 1;
    while (b <= m_nx && m_st[size_t(b)])
        ++b;
    if (b > m_nx)
        ++m_nx;
    m_lab[size_t(b)] = 0;
    m_s[size_t(b)] = 0;
    m_root[size_t(b)] = m_root[size_t(lca)];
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
    // Blossom numbers no longer in use are skipped: a blossom that takes one
    // again sets its row anew.
    auto unused = [&](int x) { return x > m_n && !m_st[size_t(x)]; };
    const size_t at = size_t(b - m_n - 1);
    if (m_blossomRow[at].empty())
        m_blossomRow[at].resize(m_stride);
    // Listed copies are those to the numbers below b (the row is kept for a
    // later graph of more vertices, whose b is higher).
    if (m_listedAt[at].size() < size_t(b))
        m_listedAt[at].resize(size_t(b));
    for (int x = 1; x <= m_nx; ++x) {
        setCopy(x, b, Copy {});
        setCopy(b, x, Copy {});
    }
    m_floFrom[at].assign(size_t(m_n + 1), 0);
    // The slack of each edge taken so far, kept beside it.
    m_rowDelta.resize(m_stride);
    for (int xs : f) {
        for (int x = 1; x <= m_nx; ++x) {
            if (unused(x))
                continue;
            const Edge e = edge(xs, x);
            if (isNil(edge(b, x).w)) {
                setCopy(b, x, e);
                setCopy(x, b, edge(x, xs));
                m_rowDelta[size_t(x)] = delta(e);
            } else if (const W d = delta(e); d < m_rowDelta[size_t(x)]) {
                setCopy(b, x, e);
                setCopy(x, b, edge(x, xs));
                m_rowDelta[size_t(x)] = d;
            }
        }
        for (int x = 1; x <= m_n; ++x)
            if (floFrom(xs, x))
                m_floFrom[at][size_t(x)] = xs;
    }
    setSlack(b);
}

template <class W> void BasicWeightedMatching<W>::expandBlossom(int b)
{
    auto& f = m_flo[size_t(b)];
    for (int t : f)
        setTop(t, t);
    const int xr = floFrom(b, edge(b, m_pa[size_t(b)]).u);
    const int pr = evenPosition(b, xr);
    for (int i = 0; i < pr; i += 2) {
        const int xs = f[size_t(i)], xns = f[size_t(i + 1)];
        m_pa[size_t(xs)] = edge(xns, xs).u;
        m_s[size_t(xs)] = 1;
        m_s[size_t(xns)] = 0;
        m_root[size_t(xs)] = m_root[size_t(xns)] = m_root[size_t(b)];
        m_slack[size_t(xs)] = 0;
        setSlack(xns);
        push(xns);
    }
    m_s[size_t(xr)] = 1;
    m_root[size_t(xr)] = m_root[size_t(b)];
    m_pa[size_t(xr)] = m_pa[size_t(b)];
    for (size_t i = size_t(pr) + 1; i < f.size(); ++i) {
        const int xs = f[i];
        m_s[size_t(xs)] = -1;
        setSlack(xs);
    }
    m_st[size_t(b)] = 0;
}

// True when the edge completed an augmenting path (now applied).
template <class W> bool BasicWeightedMatching<W>::foundEdge(const Edge& e)
{
    const int u = m_st[size_t(e.u)], v = m_st[size_t(e.v)];
    if (m_s[size_t(v)] == -1 && !m_match[size_t(v)]) {
        // A single vertex whose dual is zero: the path ends there. It joins
        // the tree, which is spent.
        m_done[size_t(m_root[size_t(u)])] = m_doneStamp;
        m_s[size_t(v)] = 1;
        m_root[size_t(v)] = m_root[size_t(u)];
        augment(u, v);
        augment(v, u);
        return true;
    }
    if (m_s[size_t(v)] == -1) {
        m_pa[size_t(v)] = e.u;
        m_s[size_t(v)] = 1;
        const int nu = m_st[size_t(m_match[size_t(v)])];
        m_slack[size_t(v)] = m_slack[size_t(nu)] = 0;
        m_s[size_t(nu)] = 0;
        m_root[size_t(v)] = m_root[size_t(nu)] = m_root[size_t(u)];
        push(nu);
    } else if (m_s[size_t(v)] == 0) {
        const int lca = lowestCommonAncestor(u, v);
        if (!lca) {
            m_done[size_t(m_root[size_t(u)])] = m_done[size_t(m_root[size_t(v)])] = m_doneStamp;
            augment(u, v);
            augment(v, u);
            return true;
        }
        addBlossom(u, lca, v);
    }
    return false;
}

// One augmentation (true) or the end: no augmenting path raises the weight.
// Every augmenting path of tight edges a search finds, before its first dual
// step or with the edges one step made tight, is applied: the two trees a
// path joins are spent (their vertices are passed over from then on), and
// the others, whose matching did not change, grow on. The slacks are then
// stale, so a search that augmented ends before another dual step; the next
// one starts afresh.
template <class W> bool BasicWeightedMatching<W>::augmentOnce()
{
    std::fill(m_s.begin(), m_s.begin() + m_nx + 1, -1);
    std::fill(m_slack.begin(), m_slack.begin() + m_nx + 1, 0);
    m_queue.clear();
    m_queueHead = 0;
    ++m_doneStamp;
    for (int x = 1; x <= m_nx; ++x)
        if (m_st[size_t(x)] == x && !m_match[size_t(x)] && m_lab[size_t(baseVertex(x))] > 0) {
            m_pa[size_t(x)] = 0;
            m_s[size_t(x)] = 0;
            m_root[size_t(x)] = x;
            push(x);
        }
    if (m_queue.empty())
        return false;
    bool augmented = false;
    for (;;) {
        while (m_queueHead < m_queue.size()) {
            const int u = m_queue[m_queueHead++];
            if (m_s[size_t(m_st[size_t(u)])] == 1 || (augmented && spent(u)))
                continue;
            for (int v = nextAdj(u, 1); v; v = nextAdj(u, v + 1)) {
                const Edge e = edge(u, v);
                if (m_st[size_t(u)] != m_st[size_t(v)]) {
                    if (augmented && spent(v))
                        continue;
                    const W d = delta(e);
                    if (isNil(d)) {
                        if (foundEdge(e)) {
                            augmented = true;
                            break;
                        }
                    } else if (const int x = m_st[size_t(v)]; x != v) {
                        updateSlack(u, x);
                    } else if (!m_slack[size_t(x)] || d < slackDelta(x)) {
                        m_slack[size_t(x)] = u;
                        m_slackEdge[size_t(x)] = e;
                    }
                }
            }
        }
        if (augmented)
            return true;
        // The least dual step: no step yet while none is set.
        W d = 0;
        bool haveD = false;
        auto lower = [&](const W& c) {
            if (!haveD || c < d) {
                d = c;
                haveD = true;
            }
        };
        for (int b = m_n + 1; b <= m_nx; ++b)
            if (m_st[size_t(b)] == b && m_s[size_t(b)] == 1)
                lower(m_lab[size_t(b)] / 2);
        for (int x = 1; x <= m_nx; ++x)
            if (m_st[size_t(x)] == x && m_slack[size_t(x)]) {
                if (m_s[size_t(x)] == -1)
                    lower(slackDelta(x));
                else if (m_s[size_t(x)] == 0)
                    lower(slackDelta(x) / 2);
            }
        // An even vertex's dual may not go below zero. When it reaches zero
        // first, the step stops there: a single vertex at zero is done (its
        // tree is dropped with the next search), any other even vertex at
        // zero is left single by the path from its root. From nothing every
        // single vertex has the same dual, the least of the even ones, so
        // all are done at once and the search ends.
        W dz = 0;
        bool haveZ = false;
        for (int u = 1; u <= m_n; ++u)
            if (m_s[size_t(m_st[size_t(u)])] == 0 && (!haveZ || m_lab[size_t(u)] < dz)) {
                dz = m_lab[size_t(u)];
                haveZ = true;
            }
        const bool zeroStep = haveZ && (!haveD || dz <= d);
        if (zeroStep)
            d = dz;
        else if (!haveD)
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
        if (zeroStep) {
            freeZeroVertex();
            return true;
        }
        m_queue.clear();
        m_queueHead = 0;
        for (int x = 1; x <= m_nx; ++x)
            if (m_st[size_t(x)] == x && m_slack[size_t(x)] && m_st[size_t(m_slack[size_t(x)])] != x
                && isNil(slackDelta(x)) && !(augmented && (spent(x) || spent(m_slack[size_t(x)]))))
                augmented = foundEdge(edge(m_slack[size_t(x)], x)) || augmented;
        if (augmented)
            return true;
        for (int b = m_n + 1; b <= m_nx; ++b)
            if (m_st[size_t(b)] == b && m_s[size_t(b)] == 1 && isNil(m_lab[size_t(b)]))
                expandBlossom(b);
    }
}

template class BasicWeightedMatching<long>;
template class BasicWeightedMatching<WideInt<2>>;
template class BasicWeightedMatching<WideInt<3>>;
template class BasicWeightedMatching<WideInt<4>>;
template class BasicWeightedMatching<WideInt<5>>;
template class BasicWeightedMatching<WideInt<6>>;
template class BasicWeightedMatching<WideInt<8>>;
template class BasicWeightedMatching<WideInt<16>>;
template class BasicWeightedMatching<WideInt<32>>;

LeastTerms leastTermList(int n, int pairs, FunctionRef<double(int, int)> pairTerm, FunctionRef<double(int)> singleTerm,
    std::vector<double>& out)
{
    constexpr double tolerance = 0.0001;
    out.clear();
    const int singles = n - 2 * pairs;
    if (pairs < 0 || singles < 0)
        return LeastTerms::none;
    // The sizes of the terms that can occur, ascending.
    std::vector<double> pairT(size_t(n) * size_t(n), -1.0), singleT(size_t(n), -1.0), sizes;
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            const double t = pairTerm(a, b);
            pairT[size_t(a * n + b)] = t;
            if (t >= 0)
                sizes.push_back(t);
        }
        if (singles > 0) {
            singleT[size_t(a)] = singleTerm(a);
            if (singleT[size_t(a)] >= 0)
                sizes.push_back(singleT[size_t(a)]);
        }
    }
    std::sort(sizes.begin(), sizes.end());
    std::vector<double> distinct;
    for (double t : sizes)
        if (distinct.empty() || t >= distinct.back() + tolerance)
            distinct.push_back(t);
    // Weights: a term of size rank k (0 = smallest) costs base^k, or nothing
    // when its size is 0; base exceeds the number of terms, so a cost is a
    // number whose digits count the terms of each size. Every edge weighs
    // unit minus its cost, unit exceeding any list's cost, so the heaviest
    // matching holds as many edges as can be (all vertices matched, when
    // they can be) and then the least cost.
    const long terms = n - pairs, base = terms + 1;
    constexpr long ceiling = long(1) << 52;
    long unit = 1;
    std::vector<long> cost(distinct.size(), 0);
    for (size_t k = 0; k < distinct.size(); ++k) {
        const bool zero = distinct[k] < tolerance;
        if (!zero && unit > ceiling / base / 4) {
            out.clear();
            return LeastTerms::tooMany;
        }
        cost[k] = zero ? 0 : unit;
        unit = zero ? unit : unit * base;
    }
    auto costOf = [&](double t) {
        // The size a term has is the first of its run of near-equal sizes.
        const auto it = std::upper_bound(distinct.begin(), distinct.end(), t);
        return cost[size_t(it - distinct.begin()) - 1];
    };
    // Vertices 1..n the players, n+1..n+singles the stand-ins.
    const int total = n + singles;
    if (total == 0)
        return LeastTerms::found;
    WeightedMatching m(total);
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b)
            if (pairT[size_t(a * n + b)] >= 0)
                m.addEdge(a + 1, b + 1, unit - costOf(pairT[size_t(a * n + b)]));
        if (singles > 0 && singleT[size_t(a)] >= 0)
            for (int s = 0; s < singles; ++s)
                m.addEdge(a + 1, n + 1 + s, unit - costOf(singleT[size_t(a)]));
    }
    m.solve();
    for (int v = 1; v <= total; ++v)
        if (m.mate(v) == 0)
            return LeastTerms::none;
    for (int a = 1; a <= n; ++a) {
        const int b = m.mate(a);
        if (b > n)
            out.push_back(singleT[size_t(a - 1)]);
        else if (a < b)
            out.push_back(pairT[size_t((a - 1) * n + b - 1)]);
    }
    std::sort(out.begin(), out.end(), std::greater<double>());
    return LeastTerms::found;
}
