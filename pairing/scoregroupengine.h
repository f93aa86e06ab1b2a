#pragma once

// What the score-group Swiss engines (Dubov, Lim, Buchholz 70 and 150) hold
// for one run: the group, its session, the competition, the session's score
// groups and the exact bound that cuts their pair searches.

#include "competition/compgroup.h"
#include "pairing/pairings.h"
#include "pairing/pairsearchbound.h"
#include "pairing/scoregroup.h"

class ScoreGroupEngine
{
protected:
    ScoreGroupEngine(CompGroup& g, Pairings& p)
        : grp(g)
        , pt(p)
        , comp(g.competition())
        , bound(p)
    {
    }

    scoreGroup& sg(int i) const
    {
        return *pt.sgp[size_t(i)];
    }

    CompGroup& grp;
    Pairings& pt;
    Competition& comp;
    PairSearchBound bound;
};
