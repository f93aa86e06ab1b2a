/*
 * Checks how a Competition turns the numbers held in its Selection into records. The active
 * accessors read the row of a list, the selected accessors read the item of a selector, and both
 * give a null pointer, or -1 for an index, when the number fits no entry. Resolution runs in
 * steps: the group selector supplies the players, rounds and group rules, and the round selector
 * then supplies the games and absences. The tests write Selection fields directly and compare the
 * results with the records stored in the competition.
 */
#include "competition/competition.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// Two groups; the second has three players (names out of index order), two
// rounds, three games and two absences in its first round, one McMahon rule
// and one prohibited pair.
struct SelectionTest : CompetitionTest
{
    // GoogleTest builds a new fixture for each test, so selections and flags set in one test don't
    // carry over to the next.
    Competition comp;

    SelectionTest()
    {
        // A new competition already holds one group, so this one gets index 1. Group 0 stays
        // empty, and the tests use it as the group without players or rounds.
        comp.addgroup();
        CompGroup& g = *comp.groups[1];
        const char* const names[] = { "Zander", "Adams", "Moss" };
        for (const char* n : names)
            generate::addPlayer(g).famName = n;
        // Has to follow the loop, because each family name is assigned only after its player has
        // been added. The order of the player selector depends on it.
        g.sortnames();
        // The reference stays valid when the next call adds another round, since the group holds
        // its rounds through pointers and only those can move.
        Plround& r = generate::addRound(g);
        generate::addRound(g);
        generate::addGame(r, 0, 1, 1); // finished
        // A last argument of 0 leaves the game unfinished, so games 1 and 2 are the ones that
        // remain when only unfinished games are listed.
        generate::addGame(r, 1, 2, 0);
        generate::addGame(r, 2, 0, 0);
        generate::addAbsence(r, 0, 1);
        generate::addAbsence(r, 1, 1);
        g.addMcMahon();
        g.addPlayerProhibited();
    }
};

TEST_F(SelectionTest, NothingChosenGivesNullAndMinusOneEverywhere)
{
    // No Selection field has been written yet, so this pins the defaults: with two groups present,
    // nothing falls back to the first one.
    EXPECT_EQ(comp.activeGroup(), nullptr);
    EXPECT_EQ(comp.selectedGroup(), nullptr);
    EXPECT_EQ(comp.activePlayer(), nullptr);
    EXPECT_EQ(comp.selectedPlayer(), nullptr);
    EXPECT_EQ(comp.activeRound(), nullptr);
    EXPECT_EQ(comp.selectedRound(), nullptr);
    EXPECT_EQ(comp.activeGame(), nullptr);
    EXPECT_EQ(comp.activeAbsence(), nullptr);
    EXPECT_EQ(comp.activeMcMahonRule(), nullptr);
    EXPECT_EQ(comp.activePlayerProhibited(), nullptr);
    // The index accessors must report -1 rather than 0, because 0 is a valid position.
    for (int i :
        { comp.activeGroupIndex(), comp.selectedGroupIndex(), comp.activePlayerIndex(), comp.selectedPlayerIndex(),
            comp.activeRoundIndex(), comp.selectedRoundIndex(), comp.activeGameIndex(), comp.activeAbsenceIndex() })
        EXPECT_EQ(i, -1);
}

// A row outside its list selects nothing: before the first entry, just past
// the last and far beyond it.
TEST_F(SelectionTest, RowsOutsideTheirListSelectNothing)
{
    // The rows below are looked up in this group and round. Without them the dependent indexes
    // would be -1 for every row, and the last-row check would fail.
    comp.selection.groupItem = 1;
    comp.selection.roundItem = 0;
    struct Case
    {
        const char* what;
        // A pointer to member lets one loop write a different Selection field for each case.
        int Selection::*row;
        // Number of entries the fixture puts in the list; it has to change together with the
        // fixture.
        int count;
        // Called anew after each write to the row, so it sees the current selection.
        std::function<int()> index;
    };
    const std::vector<Case> cases = {
        { "group list", &Selection::groupRow, 2, [&] { return comp.activeGroupIndex(); } },
        { "player list", &Selection::playerRow, 3, [&] { return comp.activePlayerIndex(); } },
        { "player selector", &Selection::playerItem, 3, [&] { return comp.selectedPlayerIndex(); } },
        { "round list", &Selection::roundRow, 2, [&] { return comp.activeRoundIndex(); } },
        { "game list", &Selection::gameRow, 3, [&] { return comp.activeGameIndex(); } },
        { "absence list", &Selection::absenceRow, 2, [&] { return comp.activeAbsenceIndex(); } },
    };
    for (const Case& c : cases) {
        // For the player list, with a count of 3, this tries -1, -2, 3 and 103.
        for (int row : { -1, -2, c.count, c.count + 100 }) {
            comp.selection.*c.row = row;
            EXPECT_EQ(c.index(), -1) << c.what << " row " << row;
        }
        // The last valid row must give an index, which shows that the -1 results above come from
        // the bounds. The exact value isn't compared because the player selector maps its last
        // item, 2, to player 0.
        comp.selection.*c.row = c.count - 1;
        EXPECT_NE(c.index(), -1) << c.what << " last row";
        comp.selection.*c.row = -1;
    }
    for (int item : { -1, 2, 50 }) {
        comp.selection.groupItem = item;
        EXPECT_EQ(comp.selectedGroup(), nullptr) << item;
        EXPECT_EQ(comp.selectedGroupIndex(), -1) << item;
    }
    // Puts a valid group back, so that a null round below is due to the round item and not to a
    // missing group.
    comp.selection.groupItem = 1;
    for (int item : { -1, 2, 50 }) {
        comp.selection.roundItem = item;
        EXPECT_EQ(comp.selectedRound(), nullptr) << item;
        EXPECT_EQ(comp.selectedRoundIndex(), -1) << item;
    }
}

TEST_F(SelectionTest, ListRowsAndSelectorItemsPickTheirRecords)
{
    Selection& s = comp.selection;
    // Row and item differ for both groups and rounds, so reading the wrong one shows up: group 0
    // has no players, and round 1 has no games.
    s.groupRow = 0;
    s.groupItem = 1;
    s.playerRow = 2;
    s.roundRow = 1;
    s.roundItem = 0;
    s.gameRow = 1;
    s.absenceRow = 1;
    s.mcMahonRow = 0;
    s.playerProhibitedRow = 0;
    const CompGroup& g = *comp.groups[1];
    EXPECT_EQ(comp.activeGroup(), comp.groups[0].get());
    EXPECT_EQ(comp.activeGroupIndex(), 0);
    EXPECT_EQ(comp.selectedGroup(), &g);
    EXPECT_EQ(comp.selectedGroupIndex(), 1);
    // The player, round and game lists show the selected group, not the
    // one chosen in the group list.
    EXPECT_EQ(comp.activePlayer(), g.players[2].get());
    EXPECT_EQ(comp.activePlayerIndex(), 2);
    EXPECT_EQ(comp.activeRound(), g.rounds[1].get());
    EXPECT_EQ(comp.activeRoundIndex(), 1);
    EXPECT_EQ(comp.selectedRound(), g.rounds[0].get());
    EXPECT_EQ(comp.selectedRoundIndex(), 0);
    // Games and absences come from the selected round, not the round list.
    EXPECT_EQ(comp.activeGame(), g.rounds[0]->games[1].get());
    EXPECT_EQ(comp.activeGameIndex(), 1);
    EXPECT_EQ(comp.activeAbsence(), g.rounds[0]->absences[1].get());
    EXPECT_EQ(comp.activeAbsenceIndex(), 1);
    EXPECT_EQ(comp.activeMcMahonRule(), g.mcMahonRules[0].get());
    EXPECT_EQ(comp.activePlayerProhibited(), g.playerProhibiteds[0].get());
}

// The player selector lists the players by name: its first item is the
// first name in alphabetical order, not player 0.
TEST_F(SelectionTest, PlayerSelectorItemsFollowTheNameOrder)
{
    comp.selection.groupItem = 1;
    // The position is the selector item and the value is the player index. Adams was added second,
    // so item 0 gives player 1.
    const std::vector<int> expected = { 1, 2, 0 }; // Adams, Moss, Zander
    for (int item = 0; item < 3; ++item) {
        comp.selection.playerItem = item;
        EXPECT_EQ(comp.selectedPlayerIndex(), expected[size_t(item)]) << item;
        EXPECT_EQ(comp.selectedPlayer(), comp.groups[1]->players[size_t(expected[size_t(item)])].get());
    }
}

// With only unfinished games listed the rows skip the finished ones.
TEST_F(SelectionTest, GameRowsCountOnlyTheListedGames)
{
    comp.selection.groupItem = 1;
    comp.selection.roundItem = 0;
    comp.showUnfinishedGamesOnly = true;
    comp.selection.gameRow = 0;
    // The result is the position in the round's full game list, not the row: game 0 is finished
    // and hidden, so row 0 gives 1.
    EXPECT_EQ(comp.activeGameIndex(), 1);
    comp.selection.gameRow = 1;
    EXPECT_EQ(comp.activeGameIndex(), 2);
    // Row 2 would be valid with all three games listed, but is just past the end with two.
    comp.selection.gameRow = 2;
    EXPECT_EQ(comp.activeGame(), nullptr);
    EXPECT_EQ(comp.activeGameIndex(), -1);
}

// Rows of the players, rounds, games and absences mean nothing while no
// group (or, for games and absences, no round) is chosen in the selectors.
TEST_F(SelectionTest, DependentAccessorsNeedTheirSelector)
{
    Selection& s = comp.selection;
    // Row 0 exists in every one of these lists for group 1, so the null results below can only
    // come from the selectors.
    s.playerRow = s.playerItem = s.roundRow = s.roundItem = s.gameRow = s.absenceRow = 0;
    s.mcMahonRow = s.playerProhibitedRow = 0;
    s.groupRow = 1; // the group list does not choose the group of the lists
    for (int item : { -1, 7 }) {
        s.groupItem = item;
        EXPECT_EQ(comp.activePlayer(), nullptr);
        EXPECT_EQ(comp.selectedPlayer(), nullptr);
        EXPECT_EQ(comp.activeRound(), nullptr);
        EXPECT_EQ(comp.selectedRound(), nullptr);
        EXPECT_EQ(comp.activeGame(), nullptr);
        EXPECT_EQ(comp.activeAbsence(), nullptr);
        EXPECT_EQ(comp.activeMcMahonRule(), nullptr);
        EXPECT_EQ(comp.activePlayerProhibited(), nullptr);
    }
    s.groupItem = 1;
    s.roundItem = 5;
    // The round list needs only the group, so it still finds a round while the round item, 5, is
    // out of range.
    EXPECT_NE(comp.activeRound(), nullptr);
    EXPECT_EQ(comp.activeGame(), nullptr);
    EXPECT_EQ(comp.activeAbsence(), nullptr);
    // The first group has no players, rounds or rules at all.
    s.groupItem = 0;
    // Item 0 is out of range too when the group has no rounds.
    s.roundItem = 0;
    EXPECT_EQ(comp.activePlayer(), nullptr);
    EXPECT_EQ(comp.selectedPlayer(), nullptr);
    EXPECT_EQ(comp.selectedRound(), nullptr);
    EXPECT_EQ(comp.activeGame(), nullptr);
    EXPECT_EQ(comp.activeMcMahonRule(), nullptr);
}

// The list dialogs: each row picks the entry of its own list, and a row
// outside the list (or none) picks nothing.
TEST_F(SelectionTest, DialogRowsPickTheirListEntries)
{
    // The entries must exist before the table below is built, because it stores the counts at that
    // moment. Categories, titles and venues get no add call here and must already have entries.
    comp.addExtOpponent();
    comp.addKFact();
    comp.addAcceleration();
    comp.addTeamProhibited();
    comp.addCategoryProhibited();
    comp.addCountryProhibited();
    comp.addPeriod();
    comp.addTeam();
    comp.addGameType();
    struct Case
    {
        const char* what;
        int Selection::*row;
        int count;
        // Returning const void pointers lets one table hold accessors for different record types;
        // the comparison is by address.
        std::function<const void*()> accessor;
        std::function<const void*(int)> entry;
    };
    Competition& c = comp;
    // No group is chosen in this test: these lists belong to the competition itself, so their
    // accessors must work without a group selector.
    const std::vector<Case> cases = {
        { "external opponents", &Selection::extOpponentRow, c.nrextopponents(), [&] { return c.activeExtOpponent(); },
            [&](int i) { return c.extOpponents[size_t(i)].get(); } },
        { "periods", &Selection::periodRow, c.nrperiods(), [&] { return c.activePeriod(); },
            [&](int i) { return c.periods[size_t(i)].get(); } },
        { "categories", &Selection::categoryRow, c.nrcategories(), [&] { return c.activeCategory(); },
            [&](int i) { return c.categories[size_t(i)].get(); } },
        { "game types", &Selection::gameTypeRow, c.nrGameTypes(), [&] { return c.activeGameType(); },
            [&](int i) { return c.gameTypes[size_t(i)].get(); } },
        { "titles", &Selection::titleRow, c.nrtitles(), [&] { return c.activeTitle(); },
            [&](int i) { return c.titles[size_t(i)].get(); } },
        { "K factors", &Selection::kfactRow, c.nrKFacts(), [&] { return c.activeKFact(); },
            [&](int i) { return c.kfacts[size_t(i)].get(); } },
        { "accelerations", &Selection::accelerationRow, c.nrAccelerations(), [&] { return c.activeAcceleration(); },
            [&](int i) { return c.accelerations[size_t(i)].get(); } },
        { "teams", &Selection::teamRow, c.nrteams(), [&] { return c.activeTeam(); },
            [&](int i) { return c.teams[size_t(i)].get(); } },
        { "venues", &Selection::venueRow, c.nrVenues(), [&] { return c.activeVenue(); },
            [&](int i) { return c.venues[size_t(i)].get(); } },
        { "team pairs", &Selection::teamProhibitedRow, c.nrTeamProhibiteds(), [&] { return c.activeTeamProhibited(); },
            [&](int i) { return c.teamProhibiteds[size_t(i)].get(); } },
        { "category pairs", &Selection::categoryProhibitedRow, c.nrCategoryProhibiteds(),
            [&] { return c.activeCategoryProhibited(); },
            [&](int i) { return c.categoryProhibiteds[size_t(i)].get(); } },
        { "country pairs", &Selection::countryProhibitedRow, c.nrCountryProhibiteds(),
            [&] { return c.activeCountryProhibited(); }, [&](int i) { return c.countryProhibiteds[size_t(i)].get(); } },
    };
    for (const Case& t : cases) {
        // Stops the test on an empty list. With a count of 0 the last row would be -1, and the
        // entry lookup would index far outside the vector.
        ASSERT_GT(t.count, 0) << t.what;
        // The row still has its default here, which must pick nothing even though the list has
        // entries.
        EXPECT_EQ(t.accessor(), nullptr) << t.what;
        comp.selection.*t.row = t.count - 1;
        EXPECT_EQ(t.accessor(), t.entry(t.count - 1)) << t.what;
        // A row equal to the count is the first one past the end.
        comp.selection.*t.row = t.count;
        EXPECT_EQ(t.accessor(), nullptr) << t.what;
        comp.selection.*t.row = -1;
    }
}

} // namespace
