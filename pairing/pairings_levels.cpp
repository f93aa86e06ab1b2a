// The pair levels: how far each pair climbs the ladder of pairing rules.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/masterdata.h"
#include "foundation/rankcriteria.h"
#include "pairing/pairings.h"
#include "pairing/pairreasons.h"
#include "records/game.h"
#include "records/plround.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

uint64_t pairKey(int a, int b)
{
    const auto lo = uint64_t(uint32_t(std::min(a, b)));
    const auto hi = uint64_t(uint32_t(std::max(a, b)));
    return lo << 32 | hi;
}

// The table is filled in square tiles so that a cell and its mirror cell are
// both in the cache while the tile is worked.
constexpr int TILE = 64;

// The colour limits a player has reached: his colour difference at -D or
// below, at D or above; his run of one colour at -S or below, at S or above.
constexpr unsigned LIM_DIF_LOW = 1;
constexpr unsigned LIM_DIF_HIGH = 2;
constexpr unsigned LIM_RUN_LOW = 4;
constexpr unsigned LIM_RUN_HIGH = 8;

// Pairings::failsColorDifference and failsSameColor on the limits li and lj
// the two players have reached.
bool limitsFailDifference(unsigned li, unsigned lj, Colour mp)
{
    switch (mp) {
    case Colour::White:
        return (li & LIM_DIF_HIGH) || (lj & LIM_DIF_LOW);
    case Colour::Black:
        return (li & LIM_DIF_LOW) || (lj & LIM_DIF_HIGH);
    default:
        return (li & lj & (LIM_DIF_LOW | LIM_DIF_HIGH)) != 0;
    }
}

bool limitsFailSameColor(unsigned li, unsigned lj, Colour mp)
{
    switch (mp) {
    case Colour::White:
        return (li & LIM_RUN_HIGH) || (lj & LIM_RUN_LOW);
    case Colour::Black:
        return (li & LIM_RUN_LOW) || (lj & LIM_RUN_HIGH);
    default: {
        constexpr unsigned noBlack = LIM_DIF_LOW | LIM_RUN_LOW;
        constexpr unsigned noWhite = LIM_DIF_HIGH | LIM_RUN_HIGH;
        return ((li & noBlack) && (lj & noBlack)) || ((li & noWhite) && (lj & noWhite));
    }
    }
}

} // namespace

int Pairings::balanceOf(int i, bool run) const
{
    return run ? pl(i).recbalance : pl(i).colbalance;
}

// What the rules read of every player, gathered once into flat arrays: the
// rules run for every pair of a group of thousands.
void Pairings::prepareRuleData()
{
    const Competition& c = competition();
    const size_t n = size_t(startSize);
    m_colbal.resize(n);
    m_recbal.resize(n);
    m_breaker.resize(n);
    m_difValue.assign(n, 0);
    m_difLifted.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Player& p = *cgrp->players[i];
        m_colbal[i] = p.colbalance;
        m_recbal[i] = p.recbalance;
        m_breaker[i] = p.canColorBreak();
        switch (c.maxPosDifType) {
        case 0:
            break;
        case 1:
            m_difValue[i] = p.actrating;
            break;
        case 2:
            m_difValue[i] = p.tpr;
            break;
        case 3:
            m_difValue[i] = p.startRating();
            break;
        case 4:
            m_difValue[i] = p.altrating;
            break;
        case 5:
            m_difValue[i] = p.avgrtgtpr();
            break;
        default:
            m_difValue[i] = p.posdifrank;
            break;
        }
        if (c.posDifLimitType == 2)
            m_difLifted[i] = p.plays(c.rankingScores) > c.posDifLimit;
    }
    m_anyProhibited = cgrp->nrPlayerProhibiteds() > 0 || !c.teamProhibiteds.empty() || !c.categoryProhibiteds.empty()
        || !c.countryProhibiteds.empty();
    m_futurePairs.clear();
    if (c.forbidFuturePairings) {
        for (int r = m_pairinground + 1; r < cgrp->nrrounds(); ++r)
            for (const auto& g : cgrp->rounds[size_t(r)]->games)
                m_futurePairs.push_back(pairKey(g->whitenr, g->blacknr));
        std::sort(m_futurePairs.begin(), m_futurePairs.end());
    }
    preparePositionOrder();
}

void Pairings::determineCriterions()
{
    prepareRuleData();
    const int n = size;
    prepareColourLimits();
    for (int bi = 0; bi < n; bi += TILE)
        for (int bj = bi; bj < n; bj += TILE) {
            const int ei = std::min(bi + TILE, n);
            const int ej = std::min(bj + TILE, n);
            prefetchMirroredTile(bi, ei, bj, ej);
            for (int i = bi; i < ei; ++i)
                for (int j = std::max(bj, i); j < ej; ++j) {
                    int rsn = 0;
                    pairing& ij = p(i, j);
                    const bool met = history(i, j).nrplays > 0;
                    ij.critlevel = uint8_t(determinecritlevel(i, j, rsn));
                    if (j == i)
                        continue;
                    pairing& ji = p(j, i);
                    if (met) {
                        // The mutual preference of a pair that met may favour
                        // one colour either way round: each direction counts.
                        ji.critlevel = uint8_t(determinecritlevel(j, i, rsn));
                    } else {
                        ji.critlevel = ij.critlevel;
                        ji.badcol = ij.badcol;
                    }
                }
        }
    // Only the table is filled from them: the rules read the balances and
    // limits themselves after it.
    m_colLimits.clear();
}

// Which colour limits each player has reached, against the limits the
// colour-difference and same-colour rules apply now: the level of a pair
// then tests them with a few bit operations instead of both balances.
void Pairings::prepareColourLimits()
{
    const Competition& c = competition();
    const int D = c.maxcoldif;
    const int S = c.maxsamecolor;
    m_colLimits.resize(m_colbal.size());
    for (size_t i = 0; i < m_colbal.size(); ++i) {
        const int ci = m_colbal[i];
        const int ri = m_recbal[i];
        m_colLimits[i] = uint8_t((ci <= -D ? LIM_DIF_LOW : 0) | (ci >= D ? LIM_DIF_HIGH : 0)
            | (ri <= -S ? LIM_RUN_LOW : 0) | (ri >= S ? LIM_RUN_HIGH : 0));
    }
}

int Pairings::determinecritlevel(int i, int j, int& rsn)
{
    const Competition& c = competition();
    pairing& cell = p(i, j);
    const pairHistory& games = history(i, j);
    cell.badcol = 0;
    rsn = RR_MAX_PAIRINGS;
    if (games.nrplays >= c.maxsamepairing)
        return 0;
    rsn = RR_MAX_PAIRINGS_PERIOD;
    if (games.nrplaysPeriod >= c.maxSamePairingPerPeriod)
        return 1;
    if (games.nrplays > 0) {
        const pairHistory& back = history(j, i);
        rsn = RR_ROUNDS_BETWEEN;
        if (games.lastround + c.roundsBetwSamePairing >= m_pairinground)
            return 2;
        rsn = RR_GAMES_SINCE_FIRST;
        if (games.lastGame + c.playsBetwSamePairing > pi[size_t(i)].gameCount)
            return 2;
        rsn = RR_GAMES_SINCE_SECOND;
        if (back.lastGame + c.playsBetwSamePairing > pi[size_t(j)].gameCount)
            return 2;
    }
    int mrsn = 0;
    const Colour mp = pickColorOnMutualPref(i, j, mrsn);
    const bool limits = size_t(i) < m_colLimits.size() && size_t(j) < m_colLimits.size();
    const bool diffFails = limits ? limitsFailDifference(m_colLimits[size_t(i)], m_colLimits[size_t(j)], mp)
                                  : failsColorDifference(i, j, mp);
    const bool sameFails
        = limits ? limitsFailSameColor(m_colLimits[size_t(i)], m_colLimits[size_t(j)], mp) : failsSameColor(i, j, mp);
    if (diffFails || sameFails)
        cell.badcol = 1;
    const bool ignore = (diffFails || sameFails) && ignoresColorRules(i, j);
    if (diffFails && !ignore) {
        rsn = colourRefusal(i, j, mp, false);
        return 3;
    }
    if (sameFails && !ignore) {
        rsn = colourRefusal(i, j, mp, true);
        return 4;
    }
    rsn = RR_PROHIBITED;
    if (m_anyProhibited && cgrp->isProhibited(i, j))
        return 5;
    rsn = RR_FUTURE_PAIRING;
    if (!m_futurePairs.empty() && std::binary_search(m_futurePairs.begin(), m_futurePairs.end(), pairKey(i, j)))
        return 5;
    rsn = RR_TEAM_MATES;
    if (!c.allowTeamMatesPairing && i != j) {
        const int ti = pl(i).team;
        // Two players without a team (-1) are no team mates.
        if (ti >= 0 && ti == pl(j).team) {
            const bool weak = ti >= 0 && size_t(ti) < c.teams.size() && c.teams[size_t(ti)]->weakTeam;
            if (!weak)
                return 6;
        }
    }
    rsn = RR_POSITION_DIFFERENCE;
    if (!passesDifferenceRule(i, j))
        return 7;
    rsn = RR_NONE;
    return 8;
}

// Only asked once a colour rule has failed, so the table's climb pays
// nothing for it. When both sides fail, the side the mutual colour binds is
// named.
int Pairings::colourRefusal(int i, int j, Colour mp, bool run) const
{
    const int D = competition().maxcoldif;
    const int S = competition().maxsamecolor;
    const int ci = cbal(i);
    const int cj = cbal(j);
    // A limit of the rule that failed: the balance, or for the run rule the
    // run (the balance limit counts there too when no mutual colour binds).
    auto needsBlack = [&](int c, int r) { return run ? r >= S : c >= D; };
    const int ri = rbal(i);
    const int rj = rbal(j);
    switch (mp) {
    case Colour::White:
        if (needsBlack(ci, ri))
            return run ? RR_MUTUAL_FIRST_OWN_RUN : RR_MUTUAL_FIRST_OWN_BALANCE;
        return run ? RR_MUTUAL_FIRST_OTHER_RUN : RR_MUTUAL_FIRST_OTHER_BALANCE;
    case Colour::Black:
        if (needsBlack(cj, rj))
            return run ? RR_MUTUAL_SECOND_OWN_RUN : RR_MUTUAL_SECOND_OWN_BALANCE;
        return run ? RR_MUTUAL_SECOND_OTHER_RUN : RR_MUTUAL_SECOND_OTHER_BALANCE;
    default: {
        auto noBlack = [&](int c, int r) { return c <= -D || (run && r <= -S); };
        if (noBlack(ci, ri) && noBlack(cj, rj))
            return run ? RR_BOTH_WHITE_RUN : RR_BOTH_WHITE_BALANCE;
        return run ? RR_BOTH_BLACK_RUN : RR_BOTH_BLACK_BALANCE;
    }
    }
}

bool Pairings::failsColorDifference(int i, int j, Colour mp) const
{
    const int D = competition().maxcoldif;
    const int ci = cbal(i);
    const int cj = cbal(j);
    switch (mp) {
    case Colour::White:
        return ci >= D || cj <= -D;
    case Colour::Black:
        return ci <= -D || cj >= D;
    default:
        return (ci <= -D && cj <= -D) || (ci >= D && cj >= D);
    }
}

bool Pairings::failsSameColor(int i, int j, Colour mp) const
{
    const Competition& c = competition();
    const int D = c.maxcoldif;
    const int S = c.maxsamecolor;
    const int ri = rbal(i);
    const int rj = rbal(j);
    switch (mp) {
    case Colour::White:
        return ri >= S || rj <= -S;
    case Colour::Black:
        return ri <= -S || rj >= S;
    default: {
        auto noBlack = [&](int ci, int r) { return ci <= -D || r <= -S; };
        auto noWhite = [&](int ci, int r) { return ci >= D || r >= S; };
        const int ci = cbal(i);
        const int cj = cbal(j);
        return (noBlack(ci, ri) && noBlack(cj, rj)) || (noWhite(ci, ri) && noWhite(cj, rj));
    }
    }
}

bool Pairings::passesDifferenceRule(int i, int j) const
{
    const Competition& c = competition();
    if (c.maxPosDif <= 0 || c.maxPosDifType == 0)
        return true;
    if (c.posDifLimitType == 1 && m_pairinground >= c.posDifLimit)
        return true;
    // The dummy (beyond the arrays) has no rating or position to compare.
    if (size_t(i) >= m_difValue.size() || size_t(j) >= m_difValue.size())
        return true;
    if (c.posDifLimitType == 2 && m_difLifted[size_t(i)] && m_difLifted[size_t(j)])
        return true;
    const double vi = m_difValue[size_t(i)];
    const double vj = m_difValue[size_t(j)];
    if (c.maxPosDifType <= 5 && (vi <= 0 || vj <= 0))
        return true;
    return std::fabs(vi - vj) <= c.maxPosDif;
}

// CompGroup::ignoreColorRules on the breakers gathered at set-up.
bool Pairings::ignoresColorRules(int i, int j) const
{
    auto breaker
        = [this](int k) { return size_t(k) < m_breaker.size() ? m_breaker[size_t(k)] != 0 : pl(k).canColorBreak(); };
    if (competition().wideColBreak)
        return breaker(i) || breaker(j);
    return breaker(i) && breaker(j);
}

// ---------------------------------------------------------------- position order

std::optional<rankcrit::RankingCriterion> Pairings::preferredPlayerCrit() const
{
    switch (competition().preferredPlayer) {
    case 1:
        return rankcrit::Rank;
    case 2:
        return rankcrit::StartRating;
    case 3:
        return rankcrit::PairingNumber;
    case 4:
        return rankcrit::Score;
    case 5:
        return rankcrit::MinorBalance;
    case 6:
        return rankcrit::PlayerNumber;
    default:
        return std::nullopt;
    }
}

int Pairings::preferredPlayer(int a, int b) const
{
    const std::optional<rankcrit::RankingCriterion> crit = preferredPlayerCrit();
    int r = crit ? cgrp->playerCmpCrit(a, b, *crit) : 0;
    if (r == 0 && competition().usePairingNumbers())
        r = cgrp->playerCmpCrit(a, b, rankcrit::PairingNumber);
    if (r == 0)
        r = cgrp->playerCmpCrit(a, b, rankcrit::PlayerNumber);
    return r;
}

// The comparison ends in the player number, so it orders the players
// completely: their places in that order answer every pair's comparison
// without comparing the pair again.
void Pairings::preparePositionOrder()
{
    m_prefRank.clear();
    if (competition().preferredPlayer == 0)
        return;
    std::vector<int> order(static_cast<size_t>(startSize));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) { return preferredPlayer(a, b) < 0; });
    m_prefRank.resize(order.size());
    for (size_t k = 0; k < order.size(); ++k)
        m_prefRank[size_t(order[k])] = int(k);
}

int Pairings::positionOrder(int a, int b) const
{
    if (size_t(a) < m_prefRank.size() && size_t(b) < m_prefRank.size())
        return m_prefRank[size_t(a)] < m_prefRank[size_t(b)] ? -1 : m_prefRank[size_t(a)] > m_prefRank[size_t(b)];
    return preferredPlayer(a, b);
}
