// The sorting of a round's games and absences by the round's sort methods.

#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <functional>

namespace {

// What a missing player counts as in the rank comparison: after everybody.
constexpr double MISSING_VALUE = 1e12;

std::string sortNameOf(const Player* p)
{
    return p ? p->sortName() : std::string();
}

// The lower player index of a game: the number a game is known by.
int lowerPlayer(const Game& g)
{
    return std::min(g.whitenr, g.blacknr);
}

// Compares two games by the players of each under one criterion whose lower
// value is the better one: first the better player of each game, then the sum
// of both.
int compareByBetterPlayer(const Game& a, const Game& b, const std::function<double(const Player*)>& value)
{
    auto side = [&](const Game& g, int nr) { return value(g.pGroup().player(nr)); };
    const double aw = side(a, a.whitenr), ab = side(a, a.blacknr);
    const double bw = side(b, b.whitenr), bb = side(b, b.blacknr);
    int c = theTools.cmp(std::min(aw, ab), std::min(bw, bb), -5, true);
    if (c == 0)
        c = theTools.cmp(aw + ab, bw + bb, -5, true);
    return c;
}

} // namespace

int Plround::gameRankCompare(const Game& a, const Game& b) const
{
    auto byField
        = [](int Player::*field) { return [field](const Player* p) { return p ? double(p->*field) : MISSING_VALUE; }; };
    int c = 0;
    if (comp().pairingsyst == SYSTEM_SWISS) {
        // The criteria of the pairing's rank order compare the players'
        // criterion values of the standings, which are computed with the
        // standings; until those exist the games are ordered by the pairing
        // number and the player number, which end every rank order.
        c = compareByBetterPlayer(a, b, byField(&Player::pairingnr));
        if (c == 0)
            c = compareByBetterPlayer(a, b, [](const Player* p) { return p ? double(p->index) : MISSING_VALUE; });
    }
    if (c == 0)
        c = compareByBetterPlayer(a, b, byField(&Player::rank));
    return c;
}

int Plround::rdcmp(RoundSort crit, int a, int b) const
{
    const bool gameMethod = crit == SORT_GAMES_RANK || crit == SORT_GAMES_WHITE || crit == SORT_GAMES_BLACK
        || crit == SORT_GAMES_GAMETYPES || (crit >= SORT_GAMES_WHITE_INDEX && crit <= SORT_GAMES_RESULT);
    const bool absenceMethod = crit >= SORT_ABS_RANK && crit <= SORT_ABS_REASON;
    if (gameMethod) {
        if (a < 0 || a >= nrgames() || b < 0 || b >= nrgames())
            return 0;
        const Game& ga = *games[size_t(a)];
        const Game& gb = *games[size_t(b)];
        const GroupBase& grp = *cgrp;
        int c = 0;
        switch (crit) {
        case SORT_GAMES_RANK:
            return gameRankCompare(ga, gb);
        case SORT_GAMES_WHITE:
            c = theTools.cmp(sortNameOf(grp.player(ga.whitenr)), sortNameOf(grp.player(gb.whitenr)));
            if (c == 0)
                c = theTools.cmp(sortNameOf(grp.player(ga.blacknr)), sortNameOf(grp.player(gb.blacknr)));
            return c != 0 ? c : theTools.cmp(ga.whitenr, gb.whitenr);
        case SORT_GAMES_BLACK:
            c = theTools.cmp(sortNameOf(grp.player(ga.blacknr)), sortNameOf(grp.player(gb.blacknr)));
            if (c == 0)
                c = theTools.cmp(sortNameOf(grp.player(ga.whitenr)), sortNameOf(grp.player(gb.whitenr)));
            return c != 0 ? c : theTools.cmp(ga.blacknr, gb.blacknr);
        case SORT_GAMES_GAMETYPES:
            c = -theTools.cmp(ga.gmtplist, gb.gmtplist);
            break;
        case SORT_GAMES_WHITE_INDEX:
            return theTools.cmp(ga.whitenr, gb.whitenr);
        case SORT_GAMES_BLACK_INDEX:
            return theTools.cmp(ga.blacknr, gb.blacknr);
        case SORT_GAMES_TIME:
            c = theTools.cmp(ga.gametime, gb.gametime);
            break;
        case SORT_GAMES_VENUE:
            c = theTools.cmp(ga.venue, gb.venue);
            break;
        case SORT_GAMES_KIND:
            c = theTools.cmp(ga.gametype, gb.gametype);
            break;
        case SORT_GAMES_RESULT:
            c = theTools.cmp(ga.reslt, gb.reslt);
            break;
        default:
            break;
        }
        return c != 0 ? c : theTools.cmp(lowerPlayer(ga), lowerPlayer(gb));
    }
    if (absenceMethod) {
        if (a < 0 || a >= nrabsences() || b < 0 || b >= nrabsences())
            return 0;
        const Absence& aa = *absences[size_t(a)];
        const Absence& ab = *absences[size_t(b)];
        const Player* pa = aa.player();
        const Player* pb = ab.player();
        switch (crit) {
        case SORT_ABS_RANK:
            return theTools.cmp(pa ? pa->rank : 0, pb ? pb->rank : 0);
        case SORT_ABS_NAME:
            return theTools.cmp(sortNameOf(pa), sortNameOf(pb));
        case SORT_ABS_PLAYER:
            return theTools.cmp(aa.playernr, ab.playernr);
        case SORT_ABS_REASON: {
            const int c = theTools.cmp(absenceText(aa.reason), absenceText(ab.reason));
            return c != 0 ? c : theTools.cmp(sortNameOf(pa), sortNameOf(pb));
        }
        default:
            break;
        }
    }
    return 0;
}

// The partition step: the middle record is the pivot; it moves to first and
// then changes ends with every record that belongs on its other side, while
// the end opposite it closes in. Returns the pivot's final place.
int Plround::splitRange(RoundSort crit, int first, int last, SwapEntries swap)
{
    (this->*swap)((first + last) / 2, first);
    bool pivotAtFirst = true;
    while (first < last) {
        if (rdcmp(crit, first, last) > 0) {
            (this->*swap)(first, last);
            pivotAtFirst = !pivotAtFirst;
        }
        if (pivotAtFirst)
            --last;
        else
            ++first;
    }
    return first;
}

void Plround::sortRange(RoundSort crit, int first, int last, int count, SwapEntries swap)
{
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    if (first >= last)
        return;
    const int m = splitRange(crit, first, last, swap);
    if (m - 1 > first)
        sortRange(crit, first, m - 1, count, swap);
    if (last > m + 1)
        sortRange(crit, m + 1, last, count, swap);
}

void Plround::sortGames(RoundSort crit, int first, int last)
{
    sortRange(crit, first, last, nrgames(), &Plround::swapGames);
}

void Plround::sortAbsences(RoundSort crit, int first, int last)
{
    sortRange(crit, first, last, nrabsences(), &Plround::swapAbsences);
}
