/*
 * Lets a search work around games adjourned in earlier rounds: they are made again first and taken
 * off the target, and the marks left on the old records are settled once the outcome is known. The
 * bye rule relies on that same lowered target.
 */
#include "pairing/enginesupport.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/pairings.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"

namespace {

} // namespace

void resumeAdjournedGames(CompGroup& grp, Pairings& pt)
{
    const Competition& comp = grp.competition();
    if (!comp.resumeAdjourned)
        return;
    const int upto = std::min(pt.pairinground(), grp.nrrounds());
    for (int rd = 0; rd < upto; ++rd) {
        // The pairing round grows while we walk, never an earlier one.
        Plround& r = *grp.rounds[size_t(rd)];
        for (const auto& g : r.games) {
            if (g->reslt != RES_ADJOURNED)
                continue;
            const int w = g->whitenr;
            const int b = g->blacknr;
            if (pt.avail(w) != playinfo::available || pt.avail(b) != playinfo::available)
                continue;
            pt.genGame(w, b, 4);
            // Keeps the target in step with pt.pairs, which leaves resumed games out: with a
            // target of 5 and one resumed game, leftForBye can hold from 4 pairs on.
            --pt.adjtarget;
            if (comp.autoAdjustToFinished)
                g->reslt = RES_RESUMED;
        }
    }
}

void convertResumed(CompGroup& grp, int rd, int st)
{
    if (!grp.competition().resumeAdjourned)
        return;
    // Matches on the result alone, so a mark left by an earlier call is converted too.
    for (int k = 0; k < std::min(rd, grp.nrrounds()); ++k)
        for (const auto& g : grp.rounds[size_t(k)]->games)
            if (g->reslt == RES_RESUMED)
                g->reslt = st;
}

bool leftForBye(const CompGroup& grp, const Pairings& pt, int pl)
{
    return grp.competition().byechoice == BYE_REMAINDER && pt.pairs >= pt.adjtarget && pt.canBye(pl);
}
