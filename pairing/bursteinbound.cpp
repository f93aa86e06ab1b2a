/*
 * Keeps a running picture of which players of one list are still undrawn and answers from it
 * whether enough pairs can still be made. The flags in m_alive are the shared state: remove, add
 * and restore change them together with the four counts, and the matchings look them up through
 * callbacks. The cheap question goes through the counts first and then up to three separate
 * matchings. The dearer one builds a weighted graph from scratch and remembers its answer per
 * undrawn set.
 */
#include "pairing/bursteinbound.h"

#include "pairing/criterion.h"
#include "pairing/matching.h"
#include "pairing/pairings.h"

#include <algorithm>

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
        // The floater flags come indexed by player number and are stored by vertex, so a list that
        // is not empty must reach every player number in players.
        m_floater[v] = !floater.empty() && floater[size_t(pl)];
        anyFloater = anyFloater || m_floater[v];
    }
    const int n = int(m_players.size());
    // Reads the flag at call time, so a later remove or add shows through without rebuilding the
    // matchings. It captures this, which ties it to this one object.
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
                // Each edge joins exactly one floater to one other player, so a matching of
                // m_floaters pairs covers every floater.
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
        // A player who accepts both colours counts in m_white and in m_black, so the two may add
        // up to more than m_rest.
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
    // A second remove of the same player changes nothing; otherwise the counts would drop twice.
    if (v < 0 || !m_alive[size_t(v)])
        return;
    m_alive[size_t(v)] = 0;
    --m_rest;
    // This must give the same answer as when the player was counted in, or the counts drift until
    // the next restore.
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
    // m_floaterPairs exists only if the list has a floater, and m_floaters > 0 guarantees that.
    if (m_floaters > 0 && m_floaterPairs->reach(m_floaters) < m_floaters)
        return false;
    return needColPairs <= 0 || m_colours->reach(needColPairs) >= needColPairs;
}

bool BursteinBound::reachesAtOnce(int needPairs, int needColPairs, int apartBelow)
{
    // With 5 pairs wanted, 3 of them colour-compatible, 2 may miss.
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
    // Adding one turns the -1 of apartFrom into 0. Each number takes two bytes, so keys stay
    // distinct for values below 65536.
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
        // matched counts vertices, not pairs, so a perfect matching gives total.
        if (matched == total)
            result = misses;
    }
    // Failures are kept as -1 too. Entries outlive restore because players, floaters and criteria
    // are fixed for the object.
    m_fewestMisses.emplace(std::move(key), result);
    return result;
}
