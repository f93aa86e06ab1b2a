/*
 * Pairs a round depth first: each call of genGamesAmalMain takes one player, tries his opponents
 * in turn and recurses for the rest, withdrawing its game when the deeper levels fail.
 */
#include "pairing/amalfi.h"

#include "competition/compgroup.h"
#include "pairing/enginesupport.h"
#include "pairing/pairings.h"
#include "records/player.h"
#include "records/resultcodes.h"

bool genGamesAmal(CompGroup& grp, Pairings& pt)
{
    resumeAdjournedGames(grp, pt);
    const bool ok = genGamesAmalMain(grp, pt);
    convertResumed(grp, pt.pairinground(), ok ? RES_FINISHED : RES_ADJOURNED);
    return ok;
}

bool genGamesAmalMain(CompGroup& grp, Pairings& pt)
{
    const int p = pt.pickPlayerAmal();
    if (p < 0)
        return true;
    const int preferred = pt.preferredOppAmalRank(p);
    int last = -1;
    while (!pt.failed()) {
        const int q = pt.pickOppAmal(p, last, preferred);
        if (q < 0)
            return leftForBye(grp, pt, p);
        const int game = pt.genGame(p, q, 2);
        if (genGamesAmalMain(grp, pt))
            return true;
        pt.remGame(game);
        // The rank of the rejected opponent tells pickOppAmal where to go on; -1 stands for none
        // tried yet.
        last = grp.players[size_t(q)]->pairingrank;
    }
    return false;
}
