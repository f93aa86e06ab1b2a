// Removing master data from the competition's lists: whether an entry is
// still referred to, and the renumbering of every reference that follows a
// removal.

#include "competition/competition.h"

#include <algorithm>

namespace {

// Takes entry idx out of the list and gives the later entries their new
// index. False (nothing done) for an index outside the list.
template <class T> bool removeEntry(Competition::List<T>& list, int idx)
{
    if (idx < 0 || size_t(idx) >= list.size())
        return false;
    list.erase(list.begin() + idx);
    for (size_t i = size_t(idx); i < list.size(); ++i)
        list[i]->index = int(i);
    return true;
}

template <class Pred> bool anyGroup(const Competition::List<CompGroup>& groups, Pred pred)
{
    return std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return pred(*g); });
}

// The pairs naming idx go, last first; the others follow the list down.
template <class T> void remPairsNaming(Competition::List<T>& pairs, int idx, int T::*first, int T::*second)
{
    for (int i = int(pairs.size()) - 1; i >= 0; --i) {
        T& p = *pairs[size_t(i)];
        if (p.*first == idx || p.*second == idx) {
            removeEntry(pairs, i);
            continue;
        }
        if (p.*first > idx)
            --(p.*first);
        if (p.*second > idx)
            --(p.*second);
    }
}

} // namespace

// ---------------------------------------------------------------- in use

bool Competition::extOpponentInUse(int idx) const
{
    return anyGroup(groups, [&](const CompGroup& g) { return g.extOpponentInUse(idx); });
}

bool Competition::PeriodInUse(int idx) const
{
    return anyGroup(groups, [&](const CompGroup& g) { return g.periodInUse(idx); });
}

bool Competition::CategoryInUse(int idx) const
{
    for (const auto& c : categories)
        if (c->index != idx && c->subCats.hasCat(idx))
            return true;
    return anyGroup(groups, [&](const CompGroup& g) { return g.CategoryInUse(idx); });
}

bool Competition::GameTypeInUse(int idx) const
{
    return anyGroup(groups, [&](const CompGroup& g) { return g.GameTypeInUse(idx); });
}

bool Competition::TitleInUse(int idx) const
{
    return anyGroup(groups, [&](const CompGroup& g) { return g.TitleInUse(idx); });
}

bool Competition::teamInUse(int idx) const
{
    return anyGroup(groups, [&](const CompGroup& g) { return g.TeamInUse(idx); });
}

bool Competition::venueInUse(int idx) const
{
    return anyGroup(groups, [&](const CompGroup& g) { return g.VenueInUse(idx); });
}

// ---------------------------------------------------------------- removing

int Competition::remExtOpponent(int idx)
{
    if (!removeEntry(extOpponents, idx))
        return idx;
    for (const auto& g : groups)
        g->remExtOpponent(idx);
    return idx;
}

int Competition::remPeriod(int idx)
{
    if (!removeEntry(periods, idx))
        return idx;
    for (const auto& g : groups)
        g->remPeriod(idx);
    return idx;
}

int Competition::remCategory(int idx)
{
    if (!removeEntry(categories, idx))
        return idx;
    for (const auto& g : groups)
        g->remCategory(idx);
    for (const auto& c : categories)
        c->subCats.remCat(idx);
    remProhibitedCategory(idx);
    return idx;
}

int Competition::remGameType(int idx)
{
    if (!removeEntry(gameTypes, idx))
        return idx;
    for (const auto& g : groups)
        g->remGameType(idx);
    return idx;
}

int Competition::remTitle(int idx)
{
    if (!removeEntry(titles, idx))
        return idx;
    for (const auto& g : groups)
        g->remTitle(idx);
    return idx;
}

int Competition::remTeam(int idx)
{
    if (!removeEntry(teams, idx))
        return idx;
    for (const auto& g : groups)
        g->remTeam(idx);
    remProhibitedTeam(idx);
    return idx;
}

int Competition::remVenue(int idx)
{
    if (!removeEntry(venues, idx))
        return idx;
    for (const auto& g : groups)
        g->remVenue(idx);
    return idx;
}

void Competition::remProhibitedTeam(int idx)
{
    remPairsNaming(teamProhibiteds, idx, &TeamProhibited::team1, &TeamProhibited::team2);
}

void Competition::remProhibitedCategory(int idx)
{
    remPairsNaming(categoryProhibiteds, idx, &CategoryProhibited::category1, &CategoryProhibited::category2);
}
