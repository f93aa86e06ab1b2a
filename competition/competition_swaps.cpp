// Master-data entries that change places in their list: the entries take
// their new positions, and every reference held by the groups and the
// prohibited pairs follows them.

#include "competition/competition.h"
#include "foundation/arrays.h"

#include <utility>

namespace {

// Exchanges entries x and y and gives them their new positions. False when
// there is nothing to do (the same entry, or one outside the list).
template <class T, class Owner, class Index>
bool exchange(Competition::List<T>& list, int x, int y, Index Owner::*index)
{
    const int n = int(list.size());
    if (x == y || x < 0 || y < 0 || x >= n || y >= n)
        return false;
    std::swap(list[size_t(x)], list[size_t(y)]);
    (*list[size_t(x)]).*index = x;
    (*list[size_t(y)]).*index = y;
    return true;
}

} // namespace

void Competition::swapExtOpponents(int x, int y)
{
    if (!exchange(extOpponents, x, y, &ExtOpp::index))
        return;
    changed = true;
    for (const auto& g : groups)
        g->swapExtOpponents(x, y);
}

void Competition::swapPeriods(int x, int y)
{
    if (!exchange(periods, x, y, &Period::index))
        return;
    changed = true;
    for (const auto& g : groups)
        g->swapPeriods(x, y);
}

void Competition::swapCategories(int x, int y)
{
    if (!exchange(categories, x, y, &Category::index))
        return;
    changed = true;
    for (const auto& g : groups)
        g->swapCategories(x, y);
    for (const auto& c : categories)
        c->subCats.swapcat(x, y);
    swapProhibitedCategories(x, y);
}

void Competition::swapGameTypes(int x, int y)
{
    if (!exchange(gameTypes, x, y, &GameType::index))
        return;
    changed = true;
    for (const auto& g : groups)
        g->swapGameTypes(x, y);
}

void Competition::swapTitles(int x, int y)
{
    if (!exchange(titles, x, y, &Title::index))
        return;
    changed = true;
    for (const auto& g : groups)
        g->swapTitles(x, y);
}

void Competition::swapKFacts(int x, int y)
{
    if (exchange(kfacts, x, y, &KFact::index))
        changed = true;
}

void Competition::swapAccelerations(int x, int y)
{
    if (exchange(accelerations, x, y, &Acceleration::index))
        changed = true;
}

void Competition::swapTeams(int x, int y)
{
    if (!exchange(teams, x, y, &Team::index))
        return;
    changed = true;
    for (const auto& g : groups)
        g->swapTeams(x, y);
    swapProhibitedTeams(x, y);
}

void Competition::swapVenues(int x, int y)
{
    if (!exchange(venues, x, y, &Venue::index))
        return;
    changed = true;
    for (const auto& g : groups)
        g->swapVenues(x, y);
}

void Competition::swapGroups(int x, int y)
{
    if (exchange(groups, x, y, &CompGroup::index))
        changed = true;
}

// The order of the prohibited pairs means nothing to the pairing: moving one
// is no change worth saving.
void Competition::swapTeamProhibiteds(int x, int y)
{
    exchange(teamProhibiteds, x, y, &TeamProhibited::index);
}

void Competition::swapCategoryProhibiteds(int x, int y)
{
    exchange(categoryProhibiteds, x, y, &CategoryProhibited::index);
}

void Competition::swapCountryProhibiteds(int x, int y)
{
    exchange(countryProhibiteds, x, y, &CountryProhibited::index);
}

void Competition::swapProhibitedTeams(int x, int y)
{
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
