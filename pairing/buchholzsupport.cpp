/*
 * Helpers that prepare a working group, measure distances and test whether a partial pairing can
 * still succeed. The searches rely on list order and on each player's current availability in pt.
 */
#include "pairing/buchholzsupport.h"

#include "competition/compgroup.h"
#include "foundation/logfile.h"
#include "pairing/bracketquality.h"
#include "pairing/pairings.h"
#include "pairing/playergroup.h"
#include "pairing/scoregroups.h"
#include "pairing/swisslog.h"
#include "records/player.h"

void buildWorkingGroup(scoreGroup& g, const PlayerGroup& wrm, const scoreGroup& grp)
{
    g.setgrp(&wrm);
    g.addgrp(&grp);
    setStatus(g, grp, true);
    g.wrmElem = wrm.len();
}

int distanceFrom(const Pairings& pt, const PlayerGroup& g, int first, int refr)
{
    return getReferenceGrpDiff(pt, g, first, g.len() - 1, refr);
}

int firstUnpaired(const Pairings& pt, const PlayerGroup& g)
{
    // The result depends on the order of g, so callers sort the list first.
    for (int x : g.elem)
        if (pt.pi[size_t(x)].avail == playinfo::available)
            return x;
    return -1;
}

void logFailedToPair(const CompGroup& grp, int pl)
{
    if (swissLogs(LOG_PAIRING))
        theLogFile->log(LOG_PAIRING, "Failed to pair " + grp.players[size_t(pl)]->displayName());
}

bool mayReach(PairSearchBound& bound, const Pairings& pt, const PlayerGroup& g, int target, int colTarget)
{
    if (target <= 0)
        return true;
    std::vector<int> v;
    v.reserve(g.elem.size());
    for (int x : g.elem)
        if (pt.pi[size_t(x)].avail == playinfo::available)
            v.push_back(x);
    // Six available players, target 3 and colour target 2 allow one violation; a minimum of two
    // cuts the branch. With seven available, one stays out and the violation test is skipped.
    if (int(v.size()) < 2 * target || !bound.reaches(v, target))
        return false;
    // Only a list that must pair completely bounds its colour violations.
    if (colTarget > 0 && int(v.size()) == 2 * target && bound.minColourViolations(v) > target - colTarget)
        return false;
    return true;
}
