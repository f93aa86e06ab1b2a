/*
 * Pairs a knockout round in three steps that must run in this order: check that earlier results
 * and absences fit a knockout, hand out the byes, then draw the games. The byes come first because
 * the draw pairs off whoever is still available and counts on an even number. Players are taken
 * from the group's pairing order, and opponents are drawn at random from lists rebuilt after each
 * game. Seeded players are kept apart from each other as far as the numbers allow.
 */
#include "pairing/knockout.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "foundation/random.h"
#include "pairing/pairings.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <vector>

namespace {

// The players of pairing places [from, to) still to pair.
std::vector<int> toPair(const CompGroup& grp, const Pairings& pt, int from, int to)
{
    std::vector<int> list;
    for (int k = from; k < to; ++k) {
        const int pl = grp.pairingrank[size_t(k)];
        if (pt.avail(pl) == playinfo::available)
            list.push_back(pl);
    }
    return list;
}

// Drawing only among the players still to pair (instead of drawing places
// until one holds such a player) keeps the draw uniform and ends at once
// however many players are out.
int draw(const std::vector<int>& list, int except = -1)
{
    std::vector<int> from;
    for (int pl : list)
        if (pl != except)
            from.push_back(pl);
    if (from.empty())
        return -1;
    return from[size_t(theRandom().uniformInt(0, int(from.size()) - 1))];
}

// Strictly below x once x is 2 or more: 13 gives 8, but 16 also gives 8, so a full field of 16 is
// still halved. 0 and 1 are returned as they are.
int largestPowerOfTwoBelow(int x)
{
    if (x < 2)
        return x;
    int t = 1;
    while (2 * t < x)
        t *= 2;
    return t;
}

} // namespace

bool genGamesKO(CompGroup& grp, Pairings& pt)
{
    return checkKOConditions(grp, pt) && createKOByes(grp, pt) && createKOGames(grp, pt);
}

bool checkKOConditions(CompGroup& grp, Pairings& pt)
{
    const int rd = pt.pairinground();
    // Absences are checked up to and including the round being paired, if it exists, whereas the
    // results below are checked only for the rounds before it.
    const int last = std::min(rd, grp.nrrounds() - 1);
    for (int k = 0; k <= last; ++k)
        for (const auto& a : grp.rounds[size_t(k)]->absences)
            if (a->reason != ABS_PAIRING_BYE && a->reason != ABS_MANUAL_BYE) {
                pt.failureText = txt(TXT_KO_ONLY_BYES);
                return false;
            }
    for (int k = 0; k < std::min(rd, grp.nrrounds()); ++k)
        for (const auto& g : grp.rounds[size_t(k)]->games)
            if (g->reslt == RES_DRAW || g->reslt == RES_FORF_DRAW || g->reslt == RES_FORF_BOTH_LOSE) {
                pt.failureText = formatText(txt(TXT_KO_RESULT_NOT_PERMITTED), resultText(g->reslt));
                return false;
            }
    if (const Plround* r = pt.round(); r && !r->roundok(RoundCheck { 2 }, -1)) {
        pt.failureText = txt(TXT_KO_PLAYER_TWICE);
        return false;
    }
    return true;
}

bool createKOByes(CompGroup& grp, Pairings& pt)
{
    const Competition& comp = grp.competition();
    const Plround* r = pt.round();
    const int g = r ? r->nrgames() : 0;
    const int a = r ? r->nrabsences() : 0;
    const int n = pt.nravail();
    int byes = n % 2;
    if (comp.KOByeTowardsPOT) {
        // The field counts both players of each existing game, the absent and those still to pair.
        // Afterwards t players should remain, one per game and one per bye, which gives k new
        // games. With 13 players and an empty round, t is 8, k is 5 and 3 byes are given, leaving
        // 5 + 3 = 8.
        const int t = largestPowerOfTwoBelow(2 * g + a + n);
        const int k = n + g + a - t;
        byes = n - 2 * k;
        // Existing games or byes can rule the target out: 4 byes and 2 players to pair give t = 4
        // and k = 2, hence -2 byes.
        if (k < 0 || byes < 0) {
            pt.failureText = formatText(txt(TXT_KO_CANT_REDUCE), t);
            return false;
        }
    }
    const int nrpl = std::min(grp.nrplayers(), int(grp.pairingrank.size()));
    for (int b = 0; b < byes; ++b) {
        // Refreshed for every bye, because the one just given can change the minimum.
        pt.determineMinBye();
        int pl = -1;
        if (comp.KOByeStrongest) {
            // Takes the first player in pairing order who has no more byes than the minimum.
            for (int k = 0; k < nrpl && pl < 0; ++k) {
                const int x = grp.pairingrank[size_t(k)];
                if (pt.avail(x) == playinfo::available && pt.pi[size_t(x)].byecount <= pt.minbye)
                    pl = x;
            }
        } else {
            std::vector<int> due;
            for (int x = 0; x < pt.size; ++x)
                if (pt.canBye(x))
                    due.push_back(x);
            pl = draw(due);
        }
        if (pl < 0 || pt.genByeAbs(pl) < 0)
            return false;
    }
    return true;
}

bool createKOGames(CompGroup& grp, Pairings& pt)
{
    const Competition& comp = grp.competition();
    const int n = pt.nravail();
    if (n < 2)
        return true;
    const int nrpl = std::min(grp.nrplayers(), int(grp.pairingrank.size()));
    const int s = std::clamp(comp.SeededCount, 0, nrpl);
    // One game per seeded player, but no more than there are games. With 8 players to pair and
    // SeededCount 6, c is 4 and split is 4, so the top four each meet one of the bottom four.
    const int c = std::min(int(toPair(grp, pt, 0, s).size()), n / 2);
    // The seeded part ends with its c-th player still to pair.
    int split = 0;
    for (int seen = 0; seen < c; ++split)
        if (pt.avail(grp.pairingrank[size_t(split)]) == playinfo::available)
            ++seen;
    for (int k = 0; k < n / 2; ++k) {
        const std::vector<int> open = toPair(grp, pt, split, nrpl);
        // The first c games take one player from before split and his opponent from behind it;
        // later games draw both from behind it, which is why first is excluded from the second
        // draw.
        const int first = draw(k < c ? toPair(grp, pt, 0, split) : open);
        const int second = draw(open, first);
        if (first < 0 || second < 0)
            return false;
        bool firstWhite;
        const int cb1 = grp.players[size_t(first)]->colbalance;
        const int cb2 = grp.players[size_t(second)]->colbalance;
        // White goes to the lower colour balance; equal balances, or the option being off, leave
        // it to a coin toss.
        if (comp.KOBalanceColors && cb1 != cb2)
            firstWhite = cb1 < cb2;
        else
            firstWhite = theRandom().uniformInt(0, 1) == 1;
        if (firstWhite)
            pt.genGame(first, second, 0);
        else
            pt.genGame(second, first, 0);
    }
    return true;
}
