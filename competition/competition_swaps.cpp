// Master-data entries that change places in their list: the entries take
// their new positions, and every reference held by the groups and the
// prohibited pairs follows them.

#include "competition/competition.h"
#include "foundation/arrays.h"
#include "foundation/indexedlist.h"

#include <utility>

// Exchanges two entries of one master-data list by position and keeps the rest of the competition
// in step. exchangeEntries does the move and reports whether it took place; only then is the
// competition marked changed and the same x and y handed to the groups, where the list has a
// counterpart there. Categories and teams go one step further, into the prohibited pairs. The
// swaps of the prohibited pairs themselves ignore the result.
void Competition::swapExtOpponents(int x, int y)
{
    // On false the function must stop here: passing x and y on to the groups without a moved entry
    // would turn their references to the wrong opponents.
    if (!exchangeEntries(extOpponents, x, y))
        return;
    markChanged();
    for (const auto& g : groups)
        g->swapExtOpponents(x, y);
}

void Competition::swapPeriods(int x, int y)
{
    if (!exchangeEntries(periods, x, y))
        return;
    markChanged();
    for (const auto& g : groups)
        g->swapPeriods(x, y);
}

void Competition::swapCategories(int x, int y)
{
    if (!exchangeEntries(categories, x, y))
        return;
    markChanged();
    for (const auto& g : groups)
        g->swapCategories(x, y);
    // Categories also refer to one another through subCats, so the whole list is walked, the two
    // moved entries included.
    for (const auto& c : categories)
        c->subCats.swapcat(x, y);
    swapProhibitedCategories(x, y);
}

void Competition::swapGameTypes(int x, int y)
{
    if (!exchangeEntries(gameTypes, x, y))
        return;
    markChanged();
    for (const auto& g : groups)
        g->swapGameTypes(x, y);
}

void Competition::swapTitles(int x, int y)
{
    if (!exchangeEntries(titles, x, y))
        return;
    markChanged();
    for (const auto& g : groups)
        g->swapTitles(x, y);
}

void Competition::swapKFacts(int x, int y)
{
    if (exchangeEntries(kfacts, x, y))
        markChanged();
}

void Competition::swapAccelerations(int x, int y)
{
    if (exchangeEntries(accelerations, x, y))
        markChanged();
}

void Competition::swapTeams(int x, int y)
{
    if (!exchangeEntries(teams, x, y))
        return;
    markChanged();
    for (const auto& g : groups)
        g->swapTeams(x, y);
    swapProhibitedTeams(x, y);
}

void Competition::swapVenues(int x, int y)
{
    if (!exchangeEntries(venues, x, y))
        return;
    markChanged();
    for (const auto& g : groups)
        g->swapVenues(x, y);
}

void Competition::swapGroups(int x, int y)
{
    if (exchangeEntries(groups, x, y))
        markChanged();
}

// The order of the prohibited pairs means nothing to the pairing: moving one
// is no change worth saving.
void Competition::swapTeamProhibiteds(int x, int y)
{
    exchangeEntries(teamProhibiteds, x, y);
}

void Competition::swapCategoryProhibiteds(int x, int y)
{
    exchangeEntries(categoryProhibiteds, x, y);
}

void Competition::swapCountryProhibiteds(int x, int y)
{
    exchangeEntries(countryProhibiteds, x, y);
}

void Competition::swapProhibitedTeams(int x, int y)
{
    // With x = 2 and y = 5, a pair of teams 2 and 7 becomes 5 and 7. Both members are passed on,
    // since either may name a moved team.
    for (const auto& p : teamProhibiteds) {
        followSwap(p->team1, x, y);
        followSwap(p->team2, x, y);
    }
}

void Competition::swapProhibitedCategories(int x, int y)
{
    for (const auto& p : categoryProhibiteds) {
        followSwap(p->category1, x, y);
        followSwap(p->category2, x, y);
    }
}
