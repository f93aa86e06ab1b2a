/*
 * Pairs the score groups one after another, keeping the leftovers in a room that each step reads
 * and replaces. A step that fails lowers its own target or, if it received players, first asks the
 * neighbour paired before it for a different pairing. When the groups are done, run pairs the
 * remaining room as one group, returning games to it until the round can be completed. The
 * position of each group's search stays in the score group between calls, and this is how the
 * neighbour can carry on where it stopped.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/rankcriteria.h"
#include "foundation/tools.h"
#include "pairing/bracketquality.h"
#include "pairing/buchholz.h"
#include "pairing/buchholzsupport.h"
#include "pairing/pairings.h"
#include "pairing/pairsearchbound.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroupengine.h"
#include "pairing/scoregroups.h"
#include "records/game.h"
#include "records/plround.h"

namespace {

class Bhlz70 : ScoreGroupEngine
{
public:
    Bhlz70(CompGroup& g, Pairings& p)
        : ScoreGroupEngine(g, p)
    {
    }

    bool run();

private:
    int nrsgp() const
    {
        return int(pt.sgp.size());
    }

    // On entry wrm is the incoming room, on return the outgoing one; the result is the number of
    // pairs made.
    int groupStep(int i, PlayerGroup& wrm, bool fromtop);
    int plainStep(scoreGroup& g, PlayerGroup& wrm);
    int backtrackStep(int i, PlayerGroup& wrm, bool fromtop);
    void resetFrom(scoreGroup& g, const PlayerGroup& room, bool fromtop);
    int pairScoreGroup(PlayerGroup& wrm, scoreGroup& g);
    int pairGroupOnTarget(scoreGroup& g, int target, int coltarget, bool fromTop);
    int pairSelected(const PlayerGroup& g, int target, int coltarget, int cw, int cb);
};

bool Bhlz70::run()
{
    createScoreGroups(grp, pt, comp.getPairingOrder());
    determineFloatability(grp, pt);
    const int last = nrsgp() - 1;
    const int m = findMedianScoreGroup(grp, pt, pt.pairinground());
    PlayerGroup top, bottom;
    int total = 0;
    if (comp.allowBottomUp) {
        // With five groups and m = 2 the order is 0, 1, 4, 3, 2: both halves work towards the
        // median, each with its own room.
        for (int i = 0; i < m && i <= last && !pt.failed(); ++i)
            total += groupStep(i, top, true);
        for (int i = last; i > m && !pt.failed(); --i)
            total += groupStep(i, bottom, false);
        const bool fromtop = !bottom.isEmpty();
        top.addgrp(&bottom);
        if (m >= 0 && m <= last && !pt.failed()) {
            // The median score group takes the leftovers of both halves and
            // never re-pairs a neighbour.
            const bool keep = comp.allowBackTracking;
            comp.allowBackTracking = false;
            total += groupStep(m, top, fromtop);
            comp.allowBackTracking = keep;
        }
    } else {
        for (int i = 0; i <= last && !pt.failed(); ++i)
            total += groupStep(i, top, true);
    }
    // The leftovers are paired as one group; while that fails the last game
    // of the round goes back into the room.
    while (total < pt.adjtarget && !pt.failed()) {
        scoreGroup g;
        g.setgrp(&top);
        g.resetsgp(pt, nullptr, true);
        PlayerGroup rest;
        const int n = pairScoreGroup(rest, g);
        // With adjtarget 10 and total 8, the room must give 2 pairs. If it cannot, the last game
        // is returned, total drops to 7 and the larger room must give 3.
        if (total + n == pt.adjtarget) {
            total = pt.adjtarget;
            break;
        }
        pt.unpair(n);
        const Plround* r = pt.round();
        // The first nrFixed games of the round are not taken back; when only they are left, the
        // run fails.
        if (total <= 0 || !r || r->nrgames() <= pt.nrFixed)
            break;
        // The players must be read before unpair withdraws the game that this reference points to.
        const Game& back = *r->games.back();
        top.addv(back.whitenr);
        top.addv(back.blacknr);
        pt.unpair(1);
        --total;
    }
    removeScoreGroups(grp, pt);
    return total == pt.adjtarget;
}

// resetsgp keeps the room it is given as the group's initwrm; a copy, since
// the room may be that initwrm itself.
void Bhlz70::resetFrom(scoreGroup& g, const PlayerGroup& room, bool fromtop)
{
    const PlayerGroup copy = room;
    g.resetsgp(pt, &copy, fromtop);
}

int Bhlz70::groupStep(int i, PlayerGroup& wrm, bool fromtop)
{
    scoreGroup& g = sg(i);
    resetFrom(g, wrm, fromtop);
    const int n = wrm.len();
    const int pairs = wrm.isEmpty() ? plainStep(g, wrm) : backtrackStep(i, wrm, fromtop);
    // No player may be lost or counted twice: 8 members and 1 incoming player with 4 pairs must
    // leave 1.
    if (g.len() + n != 2 * pairs + wrm.len() && !pt.failed())
        pt.crash("Internal error\rwrm.len error");
    g.allpairs = pairs;
    return pairs;
}

int Bhlz70::plainStep(scoreGroup& g, PlayerGroup& wrm)
{
    const int t = g.allTarget;
    for (int k = 0; !pt.failed();) {
        g.allTarget = t - k;
        const int pairs = pairScoreGroup(wrm, g);
        if (pairs > 0)
            return pairs;
        ++k;
        // Even a failed attempt has overwritten wrm, so the incoming room is restored before the
        // next target. When no target is left, the members join it and all move on unpaired.
        wrm = g.initwrm;
        if (k >= t) {
            wrm.addgrp(&g);
            break;
        }
        resetFrom(g, g.initwrm, g.topdown);
    }
    return 0;
}

int Bhlz70::backtrackStep(int i, PlayerGroup& wrm, bool fromtop)
{
    scoreGroup& g = sg(i);
    const int previous = fromtop ? i - 1 : i + 1;
    const int t = g.allTarget;
    for (int k = 0; !pt.failed();) {
        g.allTarget = t - k;
        const int pairs = pairScoreGroup(wrm, g);
        if (pairs >= 1)
            return pairs;
        bool stop = false;
        if (previous >= 0 && previous < nrsgp() && sg(previous).allpairs > 0 && comp.allowBackTracking) {
            scoreGroup& pg = sg(previous);
            const int p = pg.allpairs;
            // This group has no games at this point, so the latest p games are those of the
            // neighbour.
            pt.unpair(p);
            // The previous score group goes on with its next split.
            PlayerGroup room = pg.initwrm;
            const int np = pairScoreGroup(room, pg);
            // The neighbour has run out of pairings with p pairs. It is reset and paired again as
            // at first, and only now does this group lower its target. While the neighbour still
            // finds p pairs, k stays as it is and the new room is tried with the same target.
            if (np != p) {
                pt.unpair(np);
                resetFrom(pg, pg.initwrm, pg.topdown);
                pg.allTarget = p;
                room = pg.initwrm;
                if (pairScoreGroup(room, pg) != p && !pt.failed())
                    pt.crash("Internal error\rduring backpairing");
                ++k;
                stop = k >= t;
            }
            resetFrom(g, room, g.topdown);
        } else {
            ++k;
            stop = k >= t;
            resetFrom(g, g.initwrm, g.topdown);
        }
        wrm = g.initwrm;
        if (stop) {
            wrm.addgrp(&g);
            break;
        }
    }
    return 0;
}

// Returns the full target or 0. There is no redo flag: the split number, colour target and
// distance are copied in from sgrp and written back at the end, so a second call without a reset
// yields the next pairing.
int Bhlz70::pairScoreGroup(PlayerGroup& wrm, scoreGroup& sgrp)
{
    logScoreGroupStart(&wrm, sgrp);
    scoreGroup g;
    buildWorkingGroup(g, wrm, sgrp);
    grp.qsort(g.elem, 0, g.len() - 1, sgrp.topdown ? SORT_BHLZ_GROUP_TOP_DOWN : SORT_BHLZ_GROUP_BOTTOM_UP,
        int(rankcrit::AlwaysEqual));
    const int a = std::min(g.allTarget, pt.estMaxColTarget(g, 0, 0, sgrp.allTarget, g.allcw, g.allcb));
    g.allColTarget = std::min(a, g.allColTarget);
    const int e = pt.estMaxTarget(g, sgrp.allTarget, sgrp.allTarget);
    const int c = distanceFrom(pt, g, 2 * g.allTarget, sgrp.index);
    int n = 0;
    if (e >= sgrp.allTarget) {
        while (n < g.allTarget && g.tgtxwrm <= c && !pt.failed()) {
            // For each distance the colour target falls from its maximum to 0 before players
            // further away are considered, so distance outweighs colour.
            while (n < g.allTarget && g.allColTarget >= 0 && !pt.failed()) {
                n = pairGroupOnTarget(g, g.allTarget, g.allColTarget, g.topdown);
                if (n < g.allTarget)
                    --g.allColTarget;
            }
            if (n < g.allTarget) {
                g.allColTarget = a;
                ++g.tgtxwrm;
            }
        }
    }
    collectWaitRoom(grp, wrm, g, PlayerGroup(), sgrp.topdown, pt);
    if (n < g.allTarget)
        g.tgtxwrm = 0;
    setStatus(sgrp, g, false);
    logScoreGroupEnd(&wrm, sgrp, pt, n);
    return n;
}

int Bhlz70::pairGroupOnTarget(scoreGroup& g, int target, int coltarget, bool fromTop)
{
    // The number of players who sit out: 8 players with target 3 leave 2.
    const int k = g.len() - 2 * target;
    const int64_t total = satOver(g.len(), k);
    int n = 0;
    while (g.perm < total && n < target && !pt.failed()) {
        g.splitPerm(k, g.perm);
        if (distanceFrom(pt, g.s1, 0, g.index) == g.tgtxwrm) {
            g.s2.sort(grp, fromTop ? SORT_BHLZ_REST_TOP_DOWN : SORT_BHLZ_REST_BOTTOM_UP);
            int cw = 0, cb = 0;
            pt.estMaxColTarget(g.s2, 0, 0, target, cw, cb);
            n = pairSelected(g.s2, target, coltarget, cw, cb);
        }
        // Counting on after a success too makes the next call begin with the following split;
        // after a failure perm returns to 0 for the next colour target.
        ++g.perm;
        pt.updatePairingProgress();
    }
    if (n < target)
        g.perm = 0;
    return n;
}

// Folding: the first unpaired player meets the lowest player he may meet.
int Bhlz70::pairSelected(const PlayerGroup& g, int target, int coltarget, int cw, int cb)
{
    // Each side needs enough players who accept that colour; the counts shrink by the two players
    // of every game made.
    if (cw < coltarget || cb < coltarget)
        return 0;
    const int f = firstUnpaired(pt, g);
    if (f < 0)
        return 0;
    // With as many compatible pairs required as pairs left, incompatible opponents are passed
    // over.
    const bool colour = target == coltarget;
    if (!mayReach(bound, pt, g, target, coltarget)) {
        logFailedToPair(grp, f);
        return 0;
    }
    for (int j = g.len() - 1;; --j) {
        for (; j >= 0; --j) {
            const int x = g.elem[size_t(j)];
            if (x != f && pt.canPair(f, x) && (!colour || pt.colorCompatible(f, x, 0)))
                break;
        }
        if (j < 0) {
            logFailedToPair(grp, f);
            return 0;
        }
        const int x = g.elem[size_t(j)];
        const bool compatible = pt.colorCompatible(f, x, 0);
        const int w = int(pt.acceptsWhite(f, 0)) + int(pt.acceptsWhite(x, 0));
        const int b = int(pt.acceptsBlack(f, 0)) + int(pt.acceptsBlack(x, 0));
        const int game = pt.genGame(f, x, 2);
        int made = 1;
        if (target - 1 > 0) {
            // An incompatible game keeps the colour target while the pairs left drop by one:
            // target 3 with coltarget 2 becomes 2 with 2.
            const int rest = compatible ? coltarget - 1 : coltarget;
            made = rest <= target - 1 ? 1 + pairSelected(g, target - 1, rest, cw - w, cb - b) : 0;
        }
        if (made >= target)
            return made;
        // The game has to go before the next opponent is tried, so that both players are available
        // again.
        pt.remGame(game);
        if (pt.failed())
            return 0;
    }
}

} // namespace

bool genGamesBhlz70(CompGroup& grp, Pairings& pt)
{
    return Bhlz70(grp, pt).run();
}
