/*
 * Gives each game made by the run a venue, after counting the places the fixed games take.
 */
#include "pairing/venues.h"

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/masterdata.h"
#include "foundation/tools.h"
#include "records/game.h"
#include "records/plround.h"

void assignVenues(CompGroup& grp, int rd)
{
    Competition& comp = grp.competition();
    if (!isOneOf(comp.pairingsyst, { SYSTEM_SWISS, SYSTEM_KEIZER, SYSTEM_MANUAL, SYSTEM_AMALFI }))
        return;
    if (rd < 0 || rd >= grp.nrrounds() || comp.venues.empty())
        return;
    const int nv = comp.nrVenues();
    for (auto& v : comp.venues)
        v->usedCapacity = 0;
    Plround& r = *grp.rounds[size_t(rd)];
    for (const auto& g : r.games)
        if (g->gametype == 0 && g->venue >= 0 && g->venue < nv)
            ++comp.venues[size_t(g->venue)]->usedCapacity;
    int v = 0;
    for (const auto& g : r.games) {
        if (g->gametype != 1)
            continue;
        // v never moves back, and it stops at the last venue even when that is full. With
        // capacities 2 and 1 and one fixed game at venue 0, three new games get venues 0, 1 and 1.
        while (v < nv - 1 && comp.venues[size_t(v)]->usedCapacity >= comp.venues[size_t(v)]->capacity)
            ++v;
        g->venue = v;
        ++comp.venues[size_t(v)]->usedCapacity;
    }
}
