#include "pairing/bursteinbound.h"

#include "pairing/criterion.h"
#include "pairing/pairings.h"

#include <algorithm>

BursteinBound::BursteinBound(const Pairings& pt, std::span<const int> players, const criterion& pairs,
    const criterion& colours, const std::vector<char>& floater)
    : m_pt(pt)
    , m_players(players.begin(), players.end())
    , m_vertex(pt.pi.size(), -1)
    , m_alive(players.size(), 1)
    , m_floater(players.size(), 0)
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
