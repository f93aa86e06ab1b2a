/*
 * Pairs the score groups from the top down in a depth-first search. The run builds the groups and
 * enters level at the first one; level pairs its group, hands the leftover players down through
 * nextLevel, and takes its games back when the rest fails. Inside a group the loops nest by
 * distance of the players left out, colour target, strong-colour target and split, and
 * pairSelected then chooses opponents recursively. The place reached is stored in the score group,
 * so a repeated call continues from there. Games live in pt, so a step must undo its own before an
 * earlier step undoes others.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/rankcriteria.h"
#include "pairing/bracketquality.h"
#include "pairing/buchholz.h"
#include "pairing/buchholzsupport.h"
#include "pairing/pairings.h"
#include "pairing/pairsearchbound.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroupengine.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"

namespace {

class Bhlz150 : ScoreGroupEngine
{
public:
    Bhlz150(CompGroup& g, Pairings& p)
        : ScoreGroupEngine(g, p)
    {
    }

    bool run();

private:
    int last = -1; // the last score group; a merge lowers it

    bool firstRoundTopDown() const
    {
        return comp.pairSGTopDown && pt.pairinground() == 0;
    }

    // Here r is the number of pairs by which the group's target starts lowered, and backtrack says
    // that the caller can still offer another room. On success total counts the pairs from c
    // downwards and owrm holds whoever is left.
    bool level(int c, const PlayerGroup& wrm, PlayerGroup& owrm, int& total, int r, bool backtrack);
    bool nextLevel(int c, const PlayerGroup& wrm, PlayerGroup& owrm, int& total, int r, bool backtrack);
    int pairScoreGroup(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& g, bool redo);
    int pairOnRefloatTarget(scoreGroup& g, bool redo);
    int pairOnColTarget(scoreGroup& g, bool redo);
    int pairSelected(const PlayerGroup& g, int target, int colTarget, int strTarget, int cw, int cb, int cws, int cbs);
};

bool Bhlz150::run()
{
    createScoreGroups(grp, pt, comp.getPairingOrder());
    determineFloatability(grp, pt);
    int total = 0;
    last = int(pt.sgp.size()) - 1;
    if (last >= 0) {
        PlayerGroup out;
        level(0, PlayerGroup(), out, total, 0, false);
    }
    removeScoreGroups(grp, pt);
    // A failed level leaves total at 0, so its return value is not needed here.
    return total == pt.adjtarget;
}

bool Bhlz150::nextLevel(int c, const PlayerGroup& wrm, PlayerGroup& owrm, int& total, int r, bool backtrack)
{
    // Below the last score group at most one player may remain; a larger room sends the failure
    // back up.
    if (c > last) {
        total = 0;
        owrm = wrm;
        return wrm.len() <= 1;
    }
    return level(c, wrm, owrm, total, r, backtrack);
}

// One score group c with the room wrm: pairs it, hands its leftovers to the
// next score group and, while the rest fails, tries the next pairing of its
// own, lowers its target or merges the last score groups.
bool Bhlz150::level(int c, const PlayerGroup& wrm, PlayerGroup& owrm, int& total, int r, bool backtrack)
{
    total = 0;
    int rn = 0;
    bool pass = true, success = false, done = false, result = false;
    int pairs = 0;
    // A group that received players and has groups below it gives up at its first unreachable
    // target, so that the caller tries another room before any pair is sacrificed here.
    const bool mayBacktrack = backtrack && !wrm.isEmpty() && comp.allowBackTracking && c < last;
    int startSize = sg(c).len() + wrm.len();
    sg(c).wrfailures.clear();
    // After a lowered target or a merge the score group starts afresh.
    auto reinit = [&] {
        rn = 0;
        pass = true;
        success = false;
        pairs = 0;
        startSize = sg(c).len() + wrm.len();
    };
    auto lastButOne = [&](const char* text) {
        scoreGroup& g = sg(c);
        // With target 3 this retries with 2 and then 1, and merges only after 1 has failed too.
        // Without decreasePBeforeMerge it merges at once, and the merged group starts again with
        // its full target.
        if (comp.decreasePBeforeMerge && g.allTarget > 1) {
            swissLog(LOG_PAIRING, text, c + 1, g.allTarget - 1);
            const int keep = r;
            reinit();
            r = keep + 1;
        } else {
            mergeScoreGroupWithNext(grp, pt, c);
            determineFloatability(grp, pt);
            setPairingScoreGroups(grp, pt);
            --last;
            reinit();
            r = 0;
        }
    };
    while (!done && !pt.failed()) {
        // The last group has nobody below to take extra leftovers, so a lowered target is refused.
        if (c >= last && r > 0) {
            done = true;
            break;
        }
        scoreGroup& g = sg(c);
        bool redo = false;
        g.resetsgp(pt, &wrm, true);
        const int t = g.allTarget;
        g.allTarget = t - r;
        // At target 0 the only outcome is that everyone moves on. Clearing pass ends the inner
        // loop after that one attempt, which would otherwise repeat without end.
        pass = pass && r < t;
        while (!pt.failed()) {
            PlayerGroup out;
            pairs = pairScoreGroup(out, wrm, g, redo);
            if (2 * pairs + out.len() != startSize && !pt.failed())
                pt.crash("Internal error - wrm.len error");
            if (pairs < g.allTarget || pt.failed())
                break;
            success = true;
            // An empty room is the same whichever pairing produced it, so when the rest fails
            // after it, further pairings of this group are pointless.
            if (out.isEmpty())
                pass = false;
            int below = 0;
            PlayerGroup next;
            // Different pairings can leave the same players over; a room that already failed at
            // this rn is not searched again.
            if (!g.wrfailures.holds(out) && nextLevel(c + 1, out, next, below, rn, pass)) {
                done = result = true;
                owrm = next;
                total = below + pairs;
                break;
            }
            pt.unpair(pairs);
            pairs = 0;
            redo = true;
            g.wrfailures.add(out);
            if (!pass)
                break;
        }
        if (done || pt.failed())
            break;
        g.wrfailures.clear();
        // If the group reached its target, the obstacle lies below, so rn lowers the next group's
        // target; otherwise r lowers its own.
        if (success) {
            if (last == c + 1)
                lastButOne("Allow less pairs for 2nd last score group p=%d EHS");
            else
                ++rn;
        } else if (mayBacktrack || last == c) {
            done = true;
        } else if (last == c + 1) {
            lastButOne("Allow less pairs for 2nd last score group p=%d");
        } else {
            ++r;
        }
    }
    sg(c).allpairs = pairs;
    return result;
}

int Bhlz150::pairScoreGroup(PlayerGroup& owrm, const PlayerGroup& iwrm, scoreGroup& sgrp, bool redo)
{
    logScoreGroupStart(&iwrm, sgrp);
    scoreGroup g;
    buildWorkingGroup(g, iwrm, sgrp);
    g.maxAllColTarget = std::min(g.allTarget, pt.estMaxColTarget(g, 0, 0, sgrp.allTarget, g.allcw, g.allcb));
    g.maxAllStrTarget = std::min(g.allTarget, pt.estMaxColTarget(g, 1, 0, sgrp.allTarget, g.allcws, g.allcbs));
    // The group sort's extra criterion: the due colour one way or the other, or none.
    const rankcrit::RankingCriterion crit = g.allcw > g.allcb ? rankcrit::DueColorLowFirst
        : g.allcw < g.allcb                                   ? rankcrit::DueColorHighFirst
                                                              : rankcrit::AlwaysEqual;
    grp.qsort(g.elem, 0, g.len() - 1, SORT_BHLZ_GROUP_TOP_DOWN, int(crit));
    const int e = pt.estMaxTarget(g, sgrp.allTarget, sgrp.allTarget);
    // The widest distance worth trying is that of the players at the bottom of the sorted group:
    // with 9 players and target 4, the one at position 8.
    const int f = distanceFrom(pt, g, 2 * g.allTarget, sgrp.index);
    if (!redo)
        g.tgtxwrm = 0;
    int n = 0;
    if (e >= sgrp.allTarget) {
        bool first = true;
        while (n < g.allTarget && g.tgtxwrm <= f && !pt.failed()) {
            // Only the first call may resume the stored search; after it fails, the next distance
            // needs fresh targets and splits.
            n = pairOnRefloatTarget(g, redo && first);
            first = false;
            if (n < g.allTarget)
                ++g.tgtxwrm;
        }
    }
    collectWaitRoom(grp, owrm, g, PlayerGroup(), true, pt);
    if (n < g.allTarget)
        g.tgtxwrm = 0;
    // Writing the search state back is what lets a later redo continue, since the working group is
    // discarded on return.
    setStatus(sgrp, g, false);
    logScoreGroupEnd(&iwrm, sgrp, pt, n);
    return n;
}

int Bhlz150::pairOnRefloatTarget(scoreGroup& g, bool redo)
{
    if (!redo) {
        g.allColTarget = g.maxAllColTarget;
        g.allStrTarget = g.maxAllStrTarget;
    }
    int n = 0;
    bool first = true;
    // With maxima of 3 for colour and 4 for strong colour the order is 3/4, 3/3, 2/4, 2/3, 2/2 and
    // so on: the strong target does not go below the colour target.
    while (n < g.allTarget && g.allColTarget >= 0 && !pt.failed()) {
        while (n < g.allTarget && g.allStrTarget >= g.allColTarget && !pt.failed()) {
            n = pairOnColTarget(g, redo && first);
            first = false;
            if (n < g.allTarget)
                --g.allStrTarget;
        }
        if (n < g.allTarget) {
            g.allStrTarget = g.maxAllStrTarget;
            --g.allColTarget;
        }
    }
    if (n < g.allTarget) {
        g.allColTarget = g.maxAllColTarget;
        g.allStrTarget = g.maxAllStrTarget;
    }
    return n;
}

int Bhlz150::pairOnColTarget(scoreGroup& g, bool redo)
{
    const int runtype = firstRoundTopDown() ? 3 : 2;
    const int k = g.len() - 2 * g.allTarget;
    if (!redo)
        g.pmz.reset(runtype, g.len(), k);
    int n = 0;
    while (!g.pmz.finished && n < g.allTarget && !pt.failed()) {
        g.splitPerm(g.pmz, false);
        // The distance must match exactly, because splits with smaller distances had their turn in
        // earlier rounds of the caller's loop.
        if (distanceFrom(pt, g.s1, 0, g.index) == g.tgtxwrm) {
            g.s2.sort(grp, SORT_BHLZ_REST_TOP_DOWN);
            pt.estMaxColTarget(g.s2, 0, 0, g.allTarget, g.maincw, g.maincb);
            pt.estMaxColTarget(g.s2, 1, 0, g.allTarget, g.maincws, g.maincbs);
            if (g.maincw >= g.allColTarget && g.maincb >= g.allColTarget && g.maincws >= g.allStrTarget
                && g.maincbs >= g.allStrTarget)
                n = pairSelected(
                    g.s2, g.allTarget, g.allColTarget, g.allStrTarget, g.maincw, g.maincb, g.maincws, g.maincbs);
        }
        // The split advances even after a success, so a redo starts with the next choice of
        // players left out.
        g.pmz.next();
        pt.updatePairingProgress();
    }
    if (n < g.allTarget)
        g.pmz.reset(runtype, g.len(), k);
    return n;
}

// Returns either the full target or 0. Each call fixes the opponent of the first unpaired player
// and recurses for the remaining pairs; when that fails, its game is removed and the next opponent
// is tried.
int Bhlz150::pairSelected(
    const PlayerGroup& g, int target, int colTarget, int strTarget, int cw, int cb, int cws, int cbs)
{
    // Once the colour target equals the pairs still to make, each remaining game must be
    // compatible. From target 3 and colour target 2, one incompatible game leaves 2 and 2, which
    // turns the filter on.
    const bool colour = colTarget >= target;
    const bool strong = strTarget >= target;
    if (cw < colTarget || cb < colTarget || cws < strTarget || cbs < strTarget)
        return 0;
    const int f = firstUnpaired(pt, g);
    if (f < 0)
        return 0;
    if (!mayReach(bound, pt, g, target, colTarget)) {
        logFailedToPair(grp, f);
        return 0;
    }
    const bool down = firstRoundTopDown();
    const int len = g.len();
    int j = down ? -1 : len;
    while (!pt.failed()) {
        for (j += down ? 1 : -1; j >= 0 && j < len; j += down ? 1 : -1) {
            const int x = g.elem[size_t(j)];
            if (x != f && pt.canPair(f, x) && (!colour || pt.colorCompatible(f, x, 0))
                && (!strong || pt.colorCompatible(f, x, 1)))
                break;
        }
        if (j < 0 || j >= len) {
            logFailedToPair(grp, f);
            return 0;
        }
        const int x = g.elem[size_t(j)];
        const bool comp0 = pt.colorCompatible(f, x, 0);
        const bool comp1 = pt.colorCompatible(f, x, 1);
        const int w = int(pt.acceptsWhite(f, 0)) + int(pt.acceptsWhite(x, 0));
        const int b = int(pt.acceptsBlack(f, 0)) + int(pt.acceptsBlack(x, 0));
        const int ws = int(pt.acceptsWhite(f, 1)) + int(pt.acceptsWhite(x, 1));
        const int bs = int(pt.acceptsBlack(f, 1)) + int(pt.acceptsBlack(x, 1));
        const int game = pt.genGame(f, x, 2);
        int made = 1;
        if (target >= 2)
            made = 1
                + pairSelected(
                    g, target - 1, colTarget - int(comp0), strTarget - int(comp1), cw - w, cb - b, cws - ws, cbs - bs);
        if (made >= target)
            return made;
        pt.remGame(game);
    }
    return 0;
}

} // namespace

bool genGamesBhlz150(CompGroup& grp, Pairings& pt)
{
    return Bhlz150(grp, pt).run();
}
