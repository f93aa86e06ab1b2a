/*
 * Turns the row numbers kept in selection into pointers to records, and those into indexes.
 * Lookups build on each other: players, rounds and group rules start from the selected group,
 * games and absences from the selected round. When any step finds nothing, the result is null, and
 * -1 for an index. The records stay owned by their lists, so a pointer is good only while its
 * record exists.
 */
#include "competition/competition.h"
#include "records/absence.h"
#include "records/game.h"

#include <cstddef>

namespace {

// Entry `row` of an owning list; null for any row outside it, so that a
// selection left over from a longer list never reaches past the end.
template <class List> auto* rowOf(const List& list, int row)
{
    // The test for a negative row must come first, because the cast would turn it into a huge
    // number.
    return row >= 0 && std::size_t(row) < list.size() ? list[std::size_t(row)].get() : nullptr;
}

// Reads the record's own index field instead of repeating the row, which matters where the list on
// screen has another order.
template <class T> int indexOf(const T* rec)
{
    return rec ? rec->index : -1;
}

} // namespace

// Uses groupRow, while selectedGroup uses groupItem. The two are separate and may point at
// different groups; the lookups for players, rounds and group rules go through selectedGroup.
CompGroup* Competition::activeGroup() const
{
    return rowOf(groups, selection.groupRow);
}

int Competition::activeGroupIndex() const
{
    return indexOf(activeGroup());
}

CompGroup* Competition::selectedGroup() const
{
    return rowOf(groups, selection.groupItem);
}

int Competition::selectedGroupIndex() const
{
    return indexOf(selectedGroup());
}

Player* Competition::activePlayer() const
{
    // The row is passed to the group as a player number, without going through the name order as
    // selectedPlayer does.
    const CompGroup* g = selectedGroup();
    return g ? g->player(selection.playerRow) : nullptr;
}

int Competition::activePlayerIndex() const
{
    return indexOf(activePlayer());
}

Player* Competition::selectedPlayer() const
{
    const CompGroup* g = selectedGroup();
    if (!g)
        return nullptr;
    const int item = selection.playerItem;
    if (item < 0 || std::size_t(item) >= g->namerank.size())
        return nullptr;
    // The item is a place in the name order, and namerank translates it into a player number. If
    // namerank[0] is 7, item 0 gives player 7, not player 0.
    return g->player(g->namerank[std::size_t(item)]);
}

int Competition::selectedPlayerIndex() const
{
    return indexOf(selectedPlayer());
}

// Reads roundRow, while selectedRound reads roundItem. Games and absences belong to the selected
// round, not to this one.
Plround* Competition::activeRound() const
{
    const CompGroup* g = selectedGroup();
    return g ? g->round(selection.roundRow) : nullptr;
}

int Competition::activeRoundIndex() const
{
    return indexOf(activeRound());
}

Plround* Competition::selectedRound() const
{
    const CompGroup* g = selectedGroup();
    return g ? g->round(selection.roundItem) : nullptr;
}

int Competition::selectedRoundIndex() const
{
    return indexOf(selectedRound());
}

// Needs a selected group and a selected round before gameRow means anything. The row counts in the
// round's listing, so listedGame translates it.
Game* Competition::activeGame() const
{
    const Plround* r = selectedRound();
    return r ? r->listedGame(selection.gameRow) : nullptr;
}

int Competition::activeGameIndex() const
{
    return indexOf(activeGame());
}

Absence* Competition::activeAbsence() const
{
    const Plround* r = selectedRound();
    return r ? rowOf(r->absences, selection.absenceRow) : nullptr;
}

int Competition::activeAbsenceIndex() const
{
    return indexOf(activeAbsence());
}

// These rules belong to a group, so the same row can give another rule after a different group is
// selected.
McMahonRule* Competition::activeMcMahonRule() const
{
    const CompGroup* g = selectedGroup();
    return g ? rowOf(g->mcMahonRules, selection.mcMahonRow) : nullptr;
}

PlayerProhibited* Competition::activePlayerProhibited() const
{
    const CompGroup* g = selectedGroup();
    return g ? rowOf(g->playerProhibiteds, selection.playerProhibitedRow) : nullptr;
}

// From here on the lists belong to the competition itself, so the result does not depend on the
// selected group.
ExtOpp* Competition::activeExtOpponent() const
{
    return rowOf(extOpponents, selection.extOpponentRow);
}

Period* Competition::activePeriod() const
{
    return rowOf(periods, selection.periodRow);
}

Category* Competition::activeCategory() const
{
    return rowOf(categories, selection.categoryRow);
}

GameType* Competition::activeGameType() const
{
    return rowOf(gameTypes, selection.gameTypeRow);
}

Title* Competition::activeTitle() const
{
    return rowOf(titles, selection.titleRow);
}

KFact* Competition::activeKFact() const
{
    return rowOf(kfacts, selection.kfactRow);
}

Acceleration* Competition::activeAcceleration() const
{
    return rowOf(accelerations, selection.accelerationRow);
}

Team* Competition::activeTeam() const
{
    return rowOf(teams, selection.teamRow);
}

Venue* Competition::activeVenue() const
{
    return rowOf(venues, selection.venueRow);
}

TeamProhibited* Competition::activeTeamProhibited() const
{
    return rowOf(teamProhibiteds, selection.teamProhibitedRow);
}

CategoryProhibited* Competition::activeCategoryProhibited() const
{
    return rowOf(categoryProhibiteds, selection.categoryProhibitedRow);
}

CountryProhibited* Competition::activeCountryProhibited() const
{
    return rowOf(countryProhibiteds, selection.countryProhibitedRow);
}
