// Removing master data from the competition's lists: whether an entry is
// still referred to, and the renumbering of every reference that follows a
// removal.

#include "competition/competition.h"
#include "foundation/encodings.h"
#include "foundation/indexedlist.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"

#include <algorithm>
#include <charconv>

namespace {

// Stops at the first group for which pred holds. With no groups the answer is false, so nothing
// counts as in use.
template <class Pred> bool anyGroup(const Competition::List<CompGroup>& groups, Pred pred)
{
    return std::any_of(groups.begin(), groups.end(), [&](const auto& g) { return pred(*g); });
}

// The pairs naming idx go, last first; the others follow the list down.
template <class T> void remPairsNaming(Competition::List<T>& pairs, int idx, int T::*first, int T::*second)
{
    // Going from the end, a removal moves only pairs that have already been handled, so none is
    // skipped.
    for (int i = int(pairs.size()) - 1; i >= 0; --i) {
        T& p = *pairs[size_t(i)];
        if (p.*first == idx || p.*second == idx) {
            removeEntry(pairs, i);
            continue;
        }
        // Numbers above idx drop by one to follow their entries. With idx 2 the pair (1, 4)
        // becomes (1, 3), while (2, 5) has been removed above.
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
    // A category can also be referred to by another category that has it among its subCats. The
    // entry itself is left out, so that listing itself does not keep it in use.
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
    // When nothing was removed the references must stay as they are; adjusting them would make
    // them point at the wrong entries. The other removals with references follow the same pattern,
    // and idx is returned in either case.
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

// Category numbers are held in three places: the groups, the subCats of the other categories and
// the prohibited pairs. All three must be given the same idx after the removal, or some would go
// on using the old numbering.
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

// Prohibited pairs hold team numbers as well. Pairs with the removed team disappear, and the rest
// are renumbered to match the shortened list.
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

// Expects idx in the numbering from before the team was removed, and must run once per removal: a
// second run would lower the numbers again.
void Competition::remProhibitedTeam(int idx)
{
    remPairsNaming(teamProhibiteds, idx, &TeamProhibited::team1, &TeamProhibited::team2);
}

void Competition::remProhibitedCategory(int idx)
{
    remPairsNaming(categoryProhibiteds, idx, &CategoryProhibited::category1, &CategoryProhibited::category2);
}

// No references are renumbered after this removal, so the result of removeEntry is not needed. The
// same holds for the accelerations and the prohibited pairs below.
int Competition::remKFact(int idx)
{
    removeEntry(kfacts, idx);
    return idx;
}

int Competition::remAcceleration(int idx)
{
    removeEntry(accelerations, idx);
    return idx;
}

int Competition::remTeamProhibited(int idx)
{
    removeEntry(teamProhibiteds, idx);
    return idx;
}

int Competition::remCategoryProhibited(int idx)
{
    removeEntry(categoryProhibiteds, idx);
    return idx;
}

int Competition::remCountryProhibited(int idx)
{
    removeEntry(countryProhibiteds, idx);
    return idx;
}

// The competition is marked as changed only if a group was really removed.
int Competition::remGroup(int idx)
{
    if (removeEntry(groups, idx))
        markChanged();
    return idx;
}

// ---------------------------------------------------------------- rank orders

bool Competition::rankOrderInUse(int idx) const
{
    // The last rank order always stays, and so do the ones used for the main ranking and for
    // pairing. Otherwise a single layout that shows the order is enough to keep it.
    if (nrRankOrders() < 2 || idx == mainorder || idx == pairingorder)
        return true;
    return std::any_of(rankLayouts.begin(), rankLayouts.end(), [&](const auto& l) { return l->rankorder == idx; });
}

// Call this only when rankOrderInUse is false. References above idx are lowered, so a mainorder of
// 3 becomes 2 when order 1 goes, but a reference equal to idx is left alone and would then name
// the order that moved into its place.
int Competition::remRankOrder(int idx)
{
    if (idx < 0 || idx >= nrRankOrders())
        return idx;
    for (const auto& l : rankLayouts)
        if (l->rankorder > idx)
            --l->rankorder;
    if (mainorder > idx)
        --mainorder;
    if (pairingorder > idx)
        --pairingorder;
    rankOrders.erase(rankOrders.begin() + idx);
    // Each orderid must equal the position in the list, so the orders that moved down are numbered
    // again.
    for (int i = idx; i < nrRankOrders(); ++i)
        rankOrders[size_t(i)]->orderid = i;
    markChanged();
    return idx;
}

// ---------------------------------------------------------------- groups and categories

int Competition::findGroup(const std::string& gname, bool add)
{
    // Names come before numbers: a group called "3" is found here even if it is not the third. The
    // newest group wins among equal names.
    for (int i = nrgroups() - 1; i >= 0; --i)
        if (theTools.cmp(groups[size_t(i)]->groupName, gname) == 0)
            return i;
    // A script or import may name a group by its number.
    const std::string t = trimmed(gname);
    // The whole trimmed text must be a number from 1 to the group count. " 2 " gives index 1,
    // while "2a", "0" and, with three groups, "4" do not count as numbers of a group. With add
    // set, such a text becomes the name of a new group.
    int n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (!t.empty() && ec == std::errc() && end == t.data() + t.size() && n >= 1 && n <= nrgroups())
        return n - 1;
    if (!add)
        return -1;
    const int idx = addgroup();
    groups[size_t(idx)]->groupName = gname;
    return idx;
}

bool Competition::oneLetterCategories() const
{
    // all_of is true for an empty list, so having no categories needs its own answer.
    if (categories.empty())
        return false;
    // An empty short name passes too, since only lengths above one fail. The length is not taken
    // in bytes, because one accented letter needs more than one byte in UTF-8.
    return std::all_of(
        categories.begin(), categories.end(), [](const auto& c) { return utf8Length(trimmed(c->shortname)) <= 1; });
}
