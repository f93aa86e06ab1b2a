/*
 * Works the round robin result grid through its form object: a test fills a competition with
 * players, rounds and games, shows the form on it, then sends keys or list choices and checks the
 * games, the cell texts and the competition's changed flag. Whatever the form must know, such as
 * the pairing system or the selected round, is set before show(). Row and column 0 of the grid
 * hold headings, so the player at position i of the shown list stands in row and column i + 1,
 * while the group counts its players and rounds from 0.
 */
#include "competition/compgroup.h"
#include "dialogs/roundrobinentryform.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace roundrobinentryform_test {

using Strings = std::vector<std::string>;

struct RoundRobinEntryTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();
    RoundRobinEntryForm form;

    RoundRobinEntryTest()
    {
        comp.pairingsyst = SYSTEM_ROBIN;
        // The first group is the one the tests fill through g, so the selection has to point at it
        // before the form is shown.
        comp.selection.groupItem = 0;
    }
    void addPlayers(int n)
    {
        // Player i is named with one letter, so the A, B, C and D of the comments below are
        // players 0 to 3 and stand in grid rows 1 to 4.
        for (int i = 0; i < n; ++i)
            generate::addPlayer(g).famName = std::string(1, char('A' + i));
    }
    void addRounds(int n)
    {
        for (int i = 0; i < n; ++i)
            generate::addRound(g);
    }
    // Four players, two cycles of three rounds: each pair meets once per
    // cycle, with the colours turned in the second.
    void doubleRoundRobin()
    {
        addPlayers(4);
        addRounds(6);
        const int pairs[3][2][2] = { { { 0, 1 }, { 2, 3 } }, { { 2, 0 }, { 3, 1 } }, { { 0, 3 }, { 1, 2 } } };
        // p[cycle] has white: the pair { 0, 1 } gives 0 against 1 in round 0, and 1 against 0 in
        // round 0 + 3.
        for (int cycle = 0; cycle < 2; ++cycle)
            for (int rd = 0; rd < 3; ++rd)
                for (const auto& p : pairs[rd])
                    generate::addGame(*g.rounds[size_t(cycle * 3 + rd)], p[cycle], p[1 - cycle], RES_NONE);
    }
    // Finds the game of a and b whichever of them has white, because the colours differ between
    // the cycles. A pair that did not meet in the round throws, which fails the test.
    Game& game(int rd, int a, int b)
    {
        for (const auto& gm : g.rounds[size_t(rd)]->games)
            if ((gm->whitenr == a && gm->blacknr == b) || (gm->whitenr == b && gm->blacknr == a))
                return *gm;
        throw std::logic_error("no game");
    }
    void show()
    {
        form.init(comp);
        form.onShow();
    }
    void choosePhase(int k)
    {
        // Writing the index alters only the control; the call to changed() is what lets the form
        // act on the choice.
        form.controls[RoundRobinEntryForm::PhaseSelect].index = k;
        form.changed(RoundRobinEntryForm::PhaseSelect);
    }
    std::string cell(int row, int col) const
    {
        return form.grid()[size_t(row)][size_t(col)];
    }
};

// A cycle lasts one round less than the number of players, or as many rounds as players when that
// number is odd: 8 players and 7 players both give cycles of 7. The selected round picks the
// starting phase, so with 8 players round index 7 opens phase 7 / 7 = 1, and -1, no round, opens
// phase 0.
TEST_F(RoundRobinEntryTest, ThePhasesAreTheCyclesOfTheRounds)
{
    const struct
    {
        int players, rounds, selected;
        Strings phases;
        int chosen;
    } cases[] = {
        { 7, 14, -1, { "Rounds 1-7", "Rounds 8-14" }, 0 },
        { 8, 14, 7, { "Rounds 1-7", "Rounds 8-14" }, 1 },
        { 8, 9, 8, { "Rounds 1-7", "Rounds 8-14" }, 1 }, // the second has rounds 8 and 9 only
        { 4, 3, 2, { "Rounds 1-3" }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " players, " << c.rounds << " rounds");
        // The cases share one competition, so the group is emptied first; otherwise the players
        // and rounds of the earlier cases would be counted too.
        g.players.clear();
        g.pairingnr.clear();
        g.rounds.clear();
        addPlayers(c.players);
        addRounds(c.rounds);
        comp.selection.roundItem = c.selected;
        show();
        EXPECT_EQ(form.controls.at(RoundRobinEntryForm::PhaseSelect).items, c.phases);
        EXPECT_EQ(form.controls.index(RoundRobinEntryForm::PhaseSelect), c.chosen);
        EXPECT_FALSE(form.controls.enabled(RoundRobinEntryForm::RoundSelect));
        EXPECT_FALSE(form.controls.enabled(RoundRobinEntryForm::PoolSelect));
        // One row for each player and one for the headings.
        EXPECT_EQ(form.grid().size(), size_t(c.players + 1));
    }
}

TEST_F(RoundRobinEntryTest, EachKeySetsTheResultFromTheRowPlayersViewInBothCells)
{
    doubleRoundRobin();
    show();
    EXPECT_EQ(cell(0, 2), "2");
    EXPECT_EQ(cell(2, 0), g.players[1]->displayName());
    EXPECT_EQ(cell(2, 2), "X");
    const struct
    {
        char key;
        int whiteCode; // row player A has white against B
        int blackCode; // row player B has black against A
        const char* rowText; // what the row player's cell shows
        const char* otherText;
    } cases[] = {
        { '1', RES_WHITE_WINS, RES_BLACK_WINS, "1", "0" },
        { 'w', RES_WHITE_WINS, RES_BLACK_WINS, "1", "0" },
        { '0', RES_BLACK_WINS, RES_WHITE_WINS, "0", "1" },
        { 'L', RES_BLACK_WINS, RES_WHITE_WINS, "0", "1" },
        { '/', RES_DRAW, RES_DRAW, "½", "½" },
        { 'd', RES_DRAW, RES_DRAW, "½", "½" },
        { '4', RES_DRAW_PLUS_MINUS, RES_DRAW_MINUS_PLUS, "½ +", "½ -" },
        { '5', RES_DRAW_MINUS_PLUS, RES_DRAW_PLUS_MINUS, "½ -", "½ +" },
        { '6', RES_WHITE_DRAWS_BLACK_LOSES, RES_WHITE_LOSES_BLACK_DRAWS, "½", "0" },
        { '7', RES_WHITE_LOSES_BLACK_DRAWS, RES_WHITE_DRAWS_BLACK_LOSES, "0", "½" },
        { '+', RES_FORF_WHITE_WINS, RES_FORF_BLACK_WINS, "1F", "0F" },
        { '-', RES_FORF_BLACK_WINS, RES_FORF_WHITE_WINS, "0F", "1F" },
        { '=', RES_FORF_DRAW, RES_FORF_DRAW, "½F", "½F" },
        { '_', RES_FORF_BOTH_LOSE, RES_FORF_BOTH_LOSE, "0F", "0F" },
        { 'a', RES_ADJOURNED, RES_ADJOURNED, "Adj", "Adj" },
        { ' ', RES_NONE, RES_NONE, "", "" },
    };
    Game& ab = game(0, 0, 1); // A white
    // Each key is typed twice into the same game, first from White's row and then from Black's.
    // Key '4' in row 1 stores RES_DRAW_PLUS_MINUS, and in row 2 it stores RES_DRAW_MINUS_PLUS, yet
    // the row typed in shows "½ +" both times. Every entry overwrites the one before; the last
    // case, a space, clears the adjourned result.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(form.gridKey(1, 2, char32_t(c.key))); // row A, column B
        EXPECT_EQ(ab.reslt, c.whiteCode);
        EXPECT_EQ(cell(1, 2), c.rowText);
        EXPECT_EQ(cell(2, 1), c.otherText);
        EXPECT_TRUE(form.gridKey(2, 1, char32_t(c.key))); // row B, column A: B has black
        EXPECT_EQ(ab.reslt, c.blackCode);
        EXPECT_EQ(cell(2, 1), c.rowText);
        EXPECT_EQ(cell(1, 2), c.otherText);
    }
    EXPECT_EQ(game(3, 0, 1).reslt, RES_NONE) << "the second cycle is another phase";
}

TEST_F(RoundRobinEntryTest, TheSecondPhaseAndOtherCellsAndKeys)
{
    doubleRoundRobin();
    show();
    choosePhase(1);
    // Set after the phase is chosen, so that changed() below can only report what the key did.
    comp.markSaved();
    EXPECT_TRUE(form.gridKey(2, 1, U'1')); // B has white in the second cycle
    EXPECT_EQ(game(3, 0, 1).reslt, RES_WHITE_WINS);
    EXPECT_EQ(game(0, 0, 1).reslt, RES_NONE);
    EXPECT_TRUE(comp.changed());

    comp.markSaved();
    // In order: a player against himself, the heading row, the name column, and a row beyond the
    // four players.
    for (const auto& [row, col] : { std::pair { 1, 1 }, { 0, 2 }, { 2, 0 }, { 5, 1 } })
        EXPECT_FALSE(form.gridKey(row, col, U'1')) << row << "," << col;
    // The cell is a valid one here; it is the key that has no result.
    EXPECT_FALSE(form.gridKey(1, 3, U'q'));
    EXPECT_FALSE(comp.changed());
}

TEST_F(RoundRobinEntryTest, MinorScoresFollowTheResultOnlyWithoutMinorScores)
{
    doubleRoundRobin();
    // Without minor scores the entry replaces 2.5 and 1.5 by the points of the result, 0 and 1;
    // with them both stay as they were. The game is reset on each pass so that the second does not
    // start from the first one's result.
    for (bool minor : { false, true }) {
        SCOPED_TRACE(minor);
        comp.useminor = minor;
        Game& gm = game(0, 2, 3); // C white
        gm.reslt = RES_NONE;
        gm.whiteminor = 2.5;
        gm.blackminor = 1.5;
        show();
        form.gridKey(4, 3, U'1'); // D wins with black
        EXPECT_EQ(gm.reslt, RES_BLACK_WINS);
        EXPECT_EQ(gm.whiteminor, minor ? 2.5 : 0);
        EXPECT_EQ(gm.blackminor, minor ? 1.5 : 1);
    }
}

TEST_F(RoundRobinEntryTest, FideModeRefusesTheDrawsItForbids)
{
    doubleRoundRobin();
    comp.fideMode = true;
    show();
    // Three entries are hidden in FIDE mode and all others must stay visible, so a newly added
    // menu entry is checked here as well.
    for (const auto& item : form.menu()) {
        const std::string name = item.name;
        EXPECT_EQ(item.visible, name != "ppDrWhPl" && name != "ppDrBlPl" && name != "ppRegDraw") << name;
    }
    comp.markSaved();
    // Outside FIDE mode these keys store RES_DRAW_PLUS_MINUS and RES_FORF_DRAW; here neither the
    // game nor the changed flag may move.
    form.gridKey(1, 2, U'4');
    form.gridKey(1, 2, U'=');
    EXPECT_EQ(game(0, 0, 1).reslt, RES_NONE);
    EXPECT_FALSE(comp.changed());
    // A permitted result still gets through, which shows that only the forbidden draws are
    // refused.
    form.menuClick(1, 1, 2); // "1"
    EXPECT_EQ(game(0, 0, 1).reslt, RES_WHITE_WINS);
}

TEST_F(RoundRobinEntryTest, AnAmsterdamPoolShowsItsPlayersAndEachMeeting)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    addPlayers(5);
    Plround& r = generate::addRound(g);
    r.roundmeetings = 2;
    // Pool 1 holds players 3, 1 and 4 (positions 0, 1, 2); pool 0 players 0 and 2.
    auto add = [&](int pool, int w, int wi, int b, int bi) {
        Game& gm = generate::addGame(r, w, b, RES_NONE);
        gm.pool = pool;
        gm.whiteidx = wi;
        gm.blackidx = bi;
    };
    // The games of the two pools are mixed, and players 3 and 1 meet in games[0] and again in
    // games[4] with the colours turned.
    add(1, 3, 0, 1, 1);
    add(0, 0, 0, 2, 1);
    add(1, 4, 2, 3, 0);
    add(1, 1, 1, 4, 2);
    add(1, 1, 1, 3, 0); // the second meeting
    comp.selection.roundItem = 0;
    show();
    EXPECT_TRUE(form.controls.enabled(RoundRobinEntryForm::PoolSelect));
    EXPECT_EQ(form.controls.at(RoundRobinEntryForm::PoolSelect).items, (Strings { "B", "A" }));
    EXPECT_EQ(form.controls.at(RoundRobinEntryForm::PhaseSelect).items, (Strings { "Phase 1", "Phase 2" }));
    // The order follows whiteidx and blackidx, not the player numbers, so row 1 is player 3 and
    // row 2 is player 1.
    EXPECT_EQ(form.shownPlayers(), (std::vector<int> { 3, 1, 4 }));
    form.gridKey(1, 2, U'1'); // row player 3 against 1 in the first meeting
    EXPECT_EQ(r.games[0]->reslt, RES_WHITE_WINS);
    EXPECT_EQ(r.games[4]->reslt, RES_NONE);
    choosePhase(1);
    // The same cell now stands for the second meeting, which is still open although the first has
    // a result.
    EXPECT_EQ(cell(1, 2), "");
    form.gridKey(1, 2, U'1');
    // Player 3 has black in games[4], so a win typed in his row is stored as a win for Black.
    EXPECT_EQ(r.games[4]->reslt, RES_BLACK_WINS);
    EXPECT_EQ(cell(2, 1), "0");

    // Entry 1 of the list is "A", pool 0; the list entry is not the pool number.
    form.controls[RoundRobinEntryForm::PoolSelect].index = 1;
    form.changed(RoundRobinEntryForm::PoolSelect);
    EXPECT_EQ(form.shownPlayers(), (std::vector<int> { 0, 2 }));
}

} // namespace roundrobinentryform_test
