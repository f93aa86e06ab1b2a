// The list editing commands without a window: one-key entry on the games,
// players and absences lists, removals with their questions, swaps, moving a
// game to another round, the pop-up toggles, the editor hooks, and that a
// key which changes nothing leaves the competition unchanged.

#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/maincommands.h"
#include "shell/mainwindowform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace listedit_test {

// The commands take a key as a plain char, so the control keys are given by their ASCII codes.
// Delete is tried on a game and Backspace on a group; both ask before they remove.
constexpr char kBackspace = 8;
constexpr char kEnter = 13;
constexpr char kDelete = 127;

// Drives MainCommands directly and watches three things: the competition's records, the last
// message of the console dialog, and the list refills the commands ask for. Answers to questions
// are queued on the dialog before the command runs.
struct ListEditTest : CompetitionTest
{
    TDialogForm& dialog = app->consoleDialog();
    MainCommands cmd;
    // Each refill as the list and the row to select in it, in the order the commands asked for
    // them. A row of -1 means that nothing is selected.
    std::vector<std::pair<MainList, int>> refills;

    ListEditTest()
    {
        cmd.hooks.updateList = [this](MainList list, int idx) { refills.emplace_back(list, idx); };
    }

    Competition& comp()
    {
        // Fetched from the commands on each call, so tests look at the same competition that the
        // commands change.
        return cmd.current();
    }
    Selection& sel()
    {
        return comp().selection;
    }
    // One group of six players with three rounds of three games each (with
    // results), round `rd` selected, nothing to save.
    CompGroup& played(int rd = 0)
    {
        generate::competition(comp(), 6, 3);
        CompGroup& g = *comp().groups.front();
        sel().groupItem = 0;
        sel().groupRow = 0;
        sel().roundItem = rd;
        // Generating the records may itself count as a change, so the slate is wiped here and
        // changed() then speaks only for what the test does.
        comp().markSaved();
        return g;
    }
    Plround& round(int rd = 0)
    {
        // Counts within the first group, whatever group or round is selected at the moment.
        return *comp().groups.front()->rounds[size_t(rd)];
    }
    Game& game(int k, int rd = 0)
    {
        // The index is the game's place in its round, not its row on screen. The two differ while
        // only unfinished games are listed.
        return *round(rd).games[size_t(k)];
    }
    // Runs a command with a fresh record of what it said and refilled.
    template <class F> auto run(F command)
    {
        // Cleared first, so that an empty message or an empty refill list afterwards proves that
        // this command was silent.
        dialog.lastMessage.clear();
        refills.clear();
        return command();
    }
    std::pair<MainList, int> lastRefill() const
    {
        // The row -99 equals no row a test expects, so a command that refilled nothing fails the
        // comparison instead of reading from an empty vector.
        return refills.empty() ? std::pair { MainList::History, -99 } : refills.back();
    }
};

// ---------------------------------------------------------------- games

TEST_F(ListEditTest, EveryResultKeySetsItsResultAndTheMinorScoresFollow)
{
    // Every character in keys is a key of its own with the same outcome: "1Ww" stands for three
    // separate presses.
    struct Case
    {
        const char* keys;
        int result;
        double whiteMinor;
        double blackMinor;
    };
    const Case cases[] = {
        { " .?Nn", RES_NONE, 0, 0 },
        { "1Ww", RES_WHITE_WINS, 1, 0 },
        { "/3Dd", RES_DRAW, 0, 0 },
        { "02Bb", RES_BLACK_WINS, 0, 1 },
        { "4", RES_DRAW_PLUS_MINUS, 0, 0 },
        { "5", RES_DRAW_MINUS_PLUS, 0, 0 },
        { "+", RES_FORF_WHITE_WINS, 1, 0 },
        { "-", RES_FORF_BLACK_WINS, 0, 1 },
        { "_", RES_FORF_BOTH_LOSE, 0, 0 },
    };
    played();
    sel().gameRow = 1;
    Game& g = game(1);
    for (const Case& c : cases)
        for (const char* k = c.keys; *k; ++k) {
            SCOPED_TRACE(std::string("key '") + *k + "'");
            // Neither RES_ADJOURNED nor a minor score of 0.5 is an outcome in the table, so each
            // press has to write all three fields to pass. A draw, for example, must bring both
            // scores from 0.5 down to 0.
            g.reslt = RES_ADJOURNED;
            g.whiteminor = g.blackminor = 0.5;
            comp().markSaved();
            EXPECT_TRUE(run([&] { return cmd.modgame(*k); }));
            EXPECT_EQ(g.reslt, c.result);
            EXPECT_EQ(g.whiteminor, c.whiteMinor);
            EXPECT_EQ(g.blackminor, c.blackMinor);
            EXPECT_TRUE(comp().changed());
            EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 1)) << "the row stays without autoMoveDown";
        }
}

TEST_F(ListEditTest, AdjournedKeyCyclesOutsideFideModeAndTogglesInIt)
{
    played();
    sel().gameRow = 0;
    Game& g = game(0);
    // The cycle is entered from a finished result: the win becomes RES_ADJOURNED, then resumed,
    // finished and none follow. The fifth press shows that it closes, as none leads back to
    // adjourned.
    g.reslt = RES_WHITE_WINS;
    std::vector<int> seen;
    for (int press = 0; press < 5; ++press) {
        cmd.modgame('a');
        seen.push_back(g.reslt);
    }
    EXPECT_EQ(seen, (std::vector<int> { RES_ADJOURNED, RES_RESUMED, RES_FINISHED, RES_NONE, RES_ADJOURNED }));

    comp().fideMode = true;
    seen.clear();
    // In FIDE mode the two middle states are left out, so the draw goes to RES_ADJOURNED and from
    // there the key only switches between that and RES_NONE.
    g.reslt = RES_DRAW;
    for (int press = 0; press < 3; ++press) {
        cmd.modgame('A');
        seen.push_back(g.reslt);
    }
    EXPECT_EQ(seen, (std::vector<int> { RES_ADJOURNED, RES_NONE, RES_ADJOURNED }));
}

TEST_F(ListEditTest, ResultKeysThatDoNotApplyAreRefusedOrIgnored)
{
    played();
    sel().gameRow = 0;
    Game& g = game(0);
    g.reslt = RES_DRAW;
    const int white = g.whitenr;

    // FIDE mode refuses the draws with plus and minus, with its message.
    comp().fideMode = true;
    // A refusal with a message still returns true, as the key was dealt with, but it refills
    // nothing. The colour swap below returns false and is simply not taken.
    EXPECT_TRUE(run([&] { return cmd.modgame('4'); }));
    EXPECT_EQ(g.reslt, RES_DRAW);
    EXPECT_NE(dialog.lastMessage.find("not allowed in FIDE mode"), std::string::npos) << dialog.lastMessage;
    EXPECT_TRUE(refills.empty());
    EXPECT_FALSE(run([&] { return cmd.modgame('c'); })) << "no colour swap in FIDE mode";
    EXPECT_EQ(g.whitenr, white);
    comp().fideMode = false;

    // In a minor competition the results come from the boards; "no result"
    // still clears.
    comp().useminor = true;
    // The scores are uneven and fit none of the results, so that clearing the result below can be
    // seen to leave them as they were.
    g.whiteminor = 2.5;
    g.blackminor = 1.5;
    for (const char k : std::string("1W/3D02B45+-_"))
        EXPECT_FALSE(cmd.modgame(k)) << k;
    EXPECT_EQ(g.reslt, RES_DRAW);
    EXPECT_FALSE(comp().changed());
    EXPECT_TRUE(cmd.modgame(' '));
    EXPECT_EQ(g.reslt, RES_NONE);
    EXPECT_EQ(g.whiteminor, 2.5) << "minor scores are the competition's own";

    // The simulated result only with the extra tools.
    comp().useminor = false;
    EXPECT_FALSE(cmd.modgame(':'));
    settings.allowExtraTools = true;
    EXPECT_TRUE(cmd.modgame(':'));
    // Which result the simulation picks is left open; it only has to be one.
    EXPECT_NE(g.reslt, RES_NONE);
}

TEST_F(ListEditTest, FlagKeysToggleTypeRatingSubmissionColoursAndAutoMinor)
{
    played();
    sel().gameRow = 2;
    Game& g = game(2);
    const int white = g.whitenr;
    const int black = g.blacknr;
    g.reslt = RES_WHITE_WINS;

    // These two keys set a value rather than flip it: '#' gives type 0 and 'f' gives type 1. The
    // rating and submission keys below do flip, so each is pressed twice to see both directions.
    cmd.modgame('#');
    EXPECT_EQ(g.gametype, 0);
    cmd.modgame('f');
    EXPECT_EQ(g.gametype, 1);
    cmd.modgame('r');
    EXPECT_FALSE(g.ratedGame);
    cmd.modgame('R');
    EXPECT_TRUE(g.ratedGame);
    cmd.modgame('s');
    EXPECT_FALSE(g.submitGame);
    cmd.modgame('S');
    EXPECT_TRUE(g.submitGame);
    g.autoMinor = false;
    cmd.modgame('m');
    EXPECT_TRUE(g.autoMinor);
    cmd.modgame('M');
    EXPECT_TRUE(g.autoMinor) << "switched on outside minor competitions";

    // The colours change with the result when the user says so, the
    // match's boards with them on the one answer.
    for (const int res : { BRES_WHITE_WINS, BRES_DRAW }) {
        // addBoard returns the index of the new board, which is looked up at once. One decided and
        // one drawn board are needed, since a draw must come through the swap unchanged.
        Board& b = *g.boards[size_t(g.addBoard())];
        b.whitenr = 0;
        b.blacknr = 1;
        b.reslt = res;
    }
    // A single Yes is queued for the game and both boards together. The first board then goes from
    // a white win with players 0 and 1 to a black win with player 1 on white.
    dialog.setNextAnswer(Answer::Yes);
    cmd.modgame('c');
    EXPECT_EQ(g.whitenr, black);
    EXPECT_EQ(g.blacknr, white);
    EXPECT_EQ(g.reslt, RES_BLACK_WINS);
    EXPECT_EQ(g.blackminor, 1);
    EXPECT_EQ(g.boards[0]->reslt, BRES_BLACK_WINS);
    EXPECT_EQ(g.boards[1]->reslt, BRES_DRAW);
    EXPECT_EQ(g.boards[0]->whitenr, 1);
    EXPECT_EQ(dialog.pendingAnswers(), 0u) << "asked once";

    // In FIDE mode a submitted result stays submitted.
    comp().fideMode = true;
    comp().markSaved();
    // The key counts as handled and returns true, yet the flag stays and the competition is not
    // marked as changed.
    EXPECT_TRUE(cmd.modgame('s'));
    EXPECT_TRUE(g.submitGame);
    EXPECT_FALSE(comp().changed());
}

TEST_F(ListEditTest, TypedResultsWalkDownTheListThePopupStays)
{
    played();
    settings.autoMoveDown = true;
    sel().gameRow = 0;
    // Each press has to leave the selection on the next row, which the assertion at the top of the
    // following pass relies on. On row 2 there is no next one, so the selection stays put.
    for (int row = 0; row < 3; ++row) {
        ASSERT_EQ(comp().activeGameIndex(), row);
        run([&] { return cmd.modgame('d'); });
        EXPECT_EQ(game(row).reslt, RES_DRAW);
    }
    EXPECT_EQ(sel().gameRow, 2) << "the last row stays";

    // The pop-up's entry (the key without moving down).
    MainWindowForm form(cmd);
    sel().gameRow = 0;
    ASSERT_TRUE(run([&] { return form.dispatch("PPWhiteWin"); }));
    EXPECT_EQ(game(0).reslt, RES_WHITE_WINS);
    EXPECT_EQ(sel().gameRow, 0);

    // Listing unfinished games only, the game with a result leaves the list
    // and the next unfinished one is selected where it now stands.
    comp().showUnfinishedGamesOnly = true;
    // With the draw in the middle hidden, the list shows game 0 in row 0 and game 2 in row 1. Once
    // game 0 is won it drops out and game 2 moves up to row 0. Simply adding one to the row, as in
    // the full list, would point past the end.
    game(0).reslt = RES_NONE;
    game(1).reslt = RES_DRAW;
    game(2).reslt = RES_NONE;
    sel().gameRow = 0;
    run([&] { return cmd.modgame('1'); });
    EXPECT_EQ(game(0).reslt, RES_WHITE_WINS);
    EXPECT_EQ(comp().activeGame(), &game(2));
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 0));
}

TEST_F(ListEditTest, ShowingUnfinishedGamesOnlyKeepsTheActiveGameSelected)
{
    played();
    game(0).reslt = RES_NONE;
    game(2).reslt = RES_NONE;
    sel().gameRow = 2;
    bool onlyUnfinished = true;
    // swapUnfinishedGames does not flip the flag itself but has this hook bring it into the
    // competition. The variable is captured by reference, so changing it below is enough for the
    // second call.
    cmd.hooks.paramsToComp = [&](Competition& c) { c.showUnfinishedGamesOnly = onlyUnfinished; };
    run([&] { cmd.swapUnfinishedGames(); });
    // Game 1 has a result and is hidden, so game 2 stands in row 1 of the short list and in row 2
    // again once all are shown. The selection follows the game, not the row number.
    EXPECT_EQ(comp().activeGame(), &game(2));
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 1));
    onlyUnfinished = false;
    run([&] { cmd.swapUnfinishedGames(); });
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 2));
    // What the list shows is a matter of view and gives no reason to save.
    EXPECT_FALSE(comp().changed());
}

// ---------------------------------------------------------------- players

TEST_F(ListEditTest, StatusKeysSetTheDefaultStatusAsFideModeAllows)
{
    // The digits 1 to 5 choose the five other statuses, which is why 2, 3 and 4 can be written as
    // offsets from PDS_OTHER1. Zero belongs to the loss bye.
    const std::pair<const char*, int> cases[] = {
        { "Mm", PDS_ABS_WITH_MSG },
        { "Nn", PDS_ABS_NO_MSG },
        { "Cc", PDS_ABS_FOR_CLUB },
        { "Dd", PDS_ABS_CLUB_OTHER_DAY },
        { "1Oo", PDS_OTHER1 },
        { "2", PDS_OTHER1 + 1 },
        { "3", PDS_OTHER1 + 2 },
        { "4", PDS_OTHER1 + 3 },
        { "5", PDS_OTHER5 },
        { "-0Zz", PDS_LOSS_BYE },
        { "=Hh", PDS_DRAW_BYE },
        { "+Ff", PDS_WIN_BYE },
        { " Aa", PDS_AVAILABLE },
    };
    CompGroup& g = played();
    sel().playerRow = 3;
    Player& p = *g.players[3];
    for (const auto& [keys, status] : cases)
        for (const char* k = keys; *k; ++k) {
            SCOPED_TRACE(std::string("key '") + *k + "'");
            // The player starts with a status other than the expected one, so a key that did
            // nothing would be noticed. Available is the usual start, and the win bye takes its
            // place when available itself is expected.
            p.defaultstatus = status == PDS_AVAILABLE ? PDS_WIN_BYE : PDS_AVAILABLE;
            EXPECT_TRUE(run([&] { return cmd.modPlayer(*k); }));
            EXPECT_EQ(p.defaultstatus, status);
            EXPECT_EQ(lastRefill(), std::pair(MainList::Players, 3));
        }
    EXPECT_FALSE(cmd.modPlayer('x'));

    // FIDE mode refuses an absence as the default, not a bye.
    comp().fideMode = true;
    p.defaultstatus = PDS_AVAILABLE;
    EXPECT_TRUE(run([&] { return cmd.modPlayer('m'); }));
    EXPECT_EQ(p.defaultstatus, PDS_AVAILABLE);
    EXPECT_NE(dialog.lastMessage.find("not allowed in FIDE mode"), std::string::npos) << dialog.lastMessage;
    // No refill, since the refused key left nothing to show anew.
    EXPECT_TRUE(refills.empty());
    cmd.modPlayer('h');
    EXPECT_EQ(p.defaultstatus, PDS_DRAW_BYE);

    // With autoMoveDown the next player is selected.
    settings.autoMoveDown = true;
    // Both the selected row and the group's own actplayer have to move from 3 to 4; one without
    // the other would leave them pointing at different players.
    cmd.modPlayer('a');
    EXPECT_EQ(sel().playerRow, 4);
    EXPECT_EQ(g.actplayer, 4);
}

// ---------------------------------------------------------------- absences

TEST_F(ListEditTest, AbsenceKeysSetTheReasonAsTheRoundAllows)
{
    const std::pair<const char*, int> cases[] = {
        { "Mm", ABS_WITH_MSG },
        { "Nn", ABS_NO_MSG },
        { "Cc", ABS_FOR_CLUB },
        { "Dd", ABS_CLUB_OTHER_DAY },
        { "-0Zz", ABS_LOSS_BYE },
        { "=Hh", ABS_DRAW_BYE },
        { "+Ff", ABS_WIN_BYE },
        { "1Oo", ABS_OTHER1 },
        { "2", ABS_OTHER1 + 1 },
        { "3", ABS_OTHER1 + 2 },
        { "4", ABS_OTHER1 + 3 },
        { "5", ABS_OTHER5 },
        { "Bb", ABS_MANUAL_BYE },
    };
    CompGroup& g = played();
    Plround& r = round(0);
    // ABS_NO_MEMBER is the outcome of no key in the table, so it serves as the starting reason for
    // every press. The second absence is there to give autoMoveDown a row to go to at the end.
    Absence& a = generate::addAbsence(r, 0, ABS_NO_MEMBER);
    generate::addAbsence(r, 1, ABS_NO_MEMBER);
    sel().absenceRow = 0;
    for (const auto& [keys, reason] : cases)
        for (const char* k = keys; *k; ++k) {
            SCOPED_TRACE(std::string("key '") + *k + "'");
            a.reason = ABS_NO_MEMBER;
            comp().markSaved();
            EXPECT_TRUE(run([&] { return cmd.modAbsence(*k); }));
            EXPECT_EQ(a.reason, reason);
            EXPECT_TRUE(comp().changed());
            EXPECT_EQ(lastRefill(), std::pair(MainList::Absences, 0));
        }

    // FIDE mode: no manual bye (and no word about it); the byes only before
    // the last planned round.
    comp().fideMode = true;
    a.reason = ABS_LOSS_BYE;
    // Two kinds of refusal are told apart here: the manual bye returns false without a word, while
    // the plain absence returns true and explains itself.
    EXPECT_FALSE(run([&] { return cmd.modAbsence('b'); }));
    EXPECT_TRUE(dialog.lastMessage.empty());
    EXPECT_TRUE(run([&] { return cmd.modAbsence('m'); }));
    EXPECT_EQ(a.reason, ABS_LOSS_BYE);
    EXPECT_FALSE(dialog.lastMessage.empty());
    // With one planned round, round 0 becomes the last one, and a win bye that is otherwise
    // allowed in FIDE mode no longer is.
    g.tgtrounds = 1;
    run([&] { return cmd.modAbsence('f'); });
    EXPECT_EQ(a.reason, ABS_LOSS_BYE) << "no win bye in the last round";

    // "A": automatic minor on; autoMoveDown selects the next absence.
    comp().fideMode = false;
    settings.autoMoveDown = true;
    a.autoMinor = false;
    // On this list 'a' touches the minor score flag and not the reason, unlike on the players
    // list, where it means available.
    EXPECT_TRUE(run([&] { return cmd.modAbsence('a'); }));
    EXPECT_TRUE(a.autoMinor);
    EXPECT_EQ(sel().absenceRow, 1);
}

// ---------------------------------------------------------------- the fault

TEST_F(ListEditTest, AKeyThatChangesNothingLeavesTheCompetitionUnchanged)
{
    CompGroup& g = played();
    Plround& r = round(0);
    generate::addAbsence(r, 0, ABS_WITH_MSG);
    sel().roundRow = 0;
    sel().playerRow = 0;
    sel().absenceRow = 0;
    sel().gameRow = 0;
    Game& gm = game(0);
    // The result and both minor scores are set to exactly what 'w' would write. The absence and
    // the player likewise start with the values their keys would set, so those presses find
    // nothing to do.
    gm.reslt = RES_WHITE_WINS;
    gm.whiteminor = 1;
    gm.blackminor = 0;
    g.players[0]->defaultstatus = PDS_AVAILABLE;

    // Each press is wrapped in a function because the commands belong to different lists and some
    // need an answer queued just before. The returned value is not compared: a key may be handled
    // and still change nothing.
    const std::pair<const char*, std::function<bool()>> keys[] = {
        { "group: an unknown letter", [&] { return cmd.modGroup('x'); } },
        { "round: an unknown letter", [&] { return cmd.modRound('q'); } },
        { "player: unknown", [&] { return cmd.modPlayer('x'); } },
        { "player: the status he has", [&] { return cmd.modPlayer(' '); } },
        { "absence: unknown", [&] { return cmd.modAbsence('x'); } },
        { "absence: the reason it has", [&] { return cmd.modAbsence('M'); } },
        { "game: unknown", [&] { return cmd.modgame('x'); } },
        { "game: the result it has", [&] { return cmd.modgame('w'); } },
        { "game: Enter without an editor", [&] { return cmd.modgame(kEnter); } },
        { "group: Enter without an editor", [&] { return cmd.modGroup(kEnter); } },
        { "game: Delete answered No",
            [&] {
                dialog.setNextAnswer(Answer::No);
                return cmd.modgame(kDelete);
            } },
        { "group: Backspace answered No",
            [&] {
                dialog.setNextAnswer(Answer::No);
                return cmd.modGroup(kBackspace);
            } },
    };
    for (const auto& [what, press] : keys) {
        SCOPED_TRACE(what);
        // Saved again before every press, so one faulty key cannot make the ones after it fail
        // too.
        comp().markSaved();
        press();
        EXPECT_FALSE(comp().changed());
    }
    EXPECT_EQ(r.nrgames(), 3);
    EXPECT_EQ(comp().nrgroups(), 1);
    // Both No answers were used up, which proves that Delete and Backspace really asked and were
    // not just ignored.
    EXPECT_EQ(dialog.pendingAnswers(), 0u);

    // A value that really changes does mark it.
    cmd.modgame('b');
    EXPECT_TRUE(comp().changed());
}

// ---------------------------------------------------------------- removals

TEST_F(ListEditTest, RemovingGamesAndAbsencesAsksAndKeepsARowSelected)
{
    played();
    Plround& r = round(0);
    // The last of the three rows is chosen on purpose, because after the removal its number no
    // longer exists and the selection must fall back to row 1.
    sel().gameRow = 2;
    dialog.setNextAnswer(Answer::No);
    run([&] { cmd.remgame(); });
    EXPECT_EQ(r.nrgames(), 3) << "answered No";
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ASK_DELETE_GAME));
    EXPECT_FALSE(comp().changed());

    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.remgame(); });
    ASSERT_EQ(r.nrgames(), 2);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 1)) << "the last row removed: the new last";

    // Without warnRemGame nothing is asked; the only row leaves none.
    settings.warnRemGame = false;
    sel().gameRow = 0;
    // Two games are left at this point, so the first call leaves one and the second none. Only
    // then does the selected row become -1.
    run([&] { cmd.remgame(); });
    run([&] { cmd.remgame(); });
    EXPECT_EQ(r.nrgames(), 0);
    EXPECT_TRUE(dialog.lastMessage.empty());
    EXPECT_EQ(sel().gameRow, -1);
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, -1));

    settings.warnRemGame = true;
    generate::addAbsence(r, 0, ABS_WITH_MSG);
    generate::addAbsence(r, 1, ABS_NO_MSG);
    generate::addAbsence(r, 2, ABS_FOR_CLUB);
    sel().absenceRow = 1;
    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.remabsence(); });
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ASK_DELETE_ABSENCE));
    ASSERT_EQ(r.nrabsences(), 2);
    // The middle one of three was removed, so the absence of player 2 moves up from index 2 to 1.
    // The selected row number stays 1 and now stands for that player.
    EXPECT_EQ(r.absences[1]->playernr, 2);
    EXPECT_EQ(lastRefill(), std::pair(MainList::Absences, 1));
}

TEST_F(ListEditTest, RemovingGroupsAndRoundsAsksOnlyWhenTheyHoldSomething)
{
    CompGroup& g = played(2);
    // addgroup returns the index of the new group, which has no players or rounds yet.
    const int empty = comp().addgroup();
    sel().groupRow = empty;
    run([&] { cmd.remgroup(); });
    EXPECT_EQ(comp().nrgroups(), 1) << "an empty group goes without a question";
    EXPECT_TRUE(dialog.lastMessage.empty());
    EXPECT_EQ(lastRefill(), std::pair(MainList::Groups, 0));
    EXPECT_EQ(comp().selectedGroup(), &g);

    sel().groupRow = 0;
    dialog.setNextAnswer(Answer::No);
    run([&] { cmd.remgroup(); });
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ASK_DELETE_GROUP));
    EXPECT_EQ(comp().nrgroups(), 1);

    // FIDE mode: only the latest round goes.
    comp().fideMode = true;
    // Row 0 is the earliest of three rounds, so this is refused with a message and no question. No
    // answer is queued for that reason.
    sel().roundRow = 0;
    run([&] { cmd.remround(); });
    EXPECT_EQ(dialog.lastMessage, txt(TXT_FIDE_REMOVE_LATEST_ROUND_ONLY));
    EXPECT_EQ(g.nrrounds(), 3);
    sel().roundRow = 2;
    // A game row is set beforehand to show that it is reset along with the round it belonged to.
    sel().gameRow = 1;
    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.remround(); });
    EXPECT_EQ(dialog.lastMessage, txt(TXT_ASK_DELETE_ROUND));
    ASSERT_EQ(g.nrrounds(), 2);
    EXPECT_EQ(sel().roundItem, 1) << "the new last round";
    EXPECT_EQ(sel().gameRow, -1) << "the removed round's rows are gone";
    EXPECT_TRUE(comp().changed());

    // Remove all rounds asks once, then nothing is left to ask about.
    dialog.setNextAnswer(Answer::Yes);
    run([&] { cmd.remAllRounds(); });
    EXPECT_EQ(g.nrrounds(), 0);
    EXPECT_EQ(lastRefill(), std::pair(MainList::Rounds, -1));
    // With no rounds left the command ends before the question and before the refill, so it needs
    // no queued answer.
    run([&] { cmd.remAllRounds(); });
    EXPECT_TRUE(dialog.lastMessage.empty());
    EXPECT_TRUE(refills.empty());
}

TEST_F(ListEditTest, RemovingAPlayerFollowsTheAnswerOfHowToRemoveHim)
{
    CompGroup& g = *comp().groups.front();
    // A fixed seed gives the same three players in every run. This test does without played(), so
    // they are in no round or game when they are removed.
    std::mt19937 rng(3);
    generate::players(g, 3, rng);
    sel().groupItem = 0;
    sel().playerRow = 2;
    comp().markSaved();
    settings.warnRemPlayer = true;
    dialog.setNextAnswer(Answer::No);
    EXPECT_FALSE(run([&] { return cmd.remplayer(); }));
    EXPECT_EQ(g.nrplayers(), 3);
    EXPECT_FALSE(comp().changed());
    dialog.setNextAnswer(Answer::Yes);
    EXPECT_TRUE(run([&] { return cmd.remplayer(); }));
    EXPECT_EQ(g.nrplayers(), 2);
    EXPECT_TRUE(comp().changed());
    // The last of three players went, so the selection falls back from row 2 to row 1.
    EXPECT_EQ(lastRefill(), std::pair(MainList::Players, 1));
}

// ---------------------------------------------------------------- moves

TEST_F(ListEditTest, SwapsMoveTheActiveRecordAndSelectItsNewPlace)
{
    CompGroup& g = played();
    // Addresses are compared rather than contents: the record itself must change places, not a
    // copy of its values.
    Game* second = &game(1);
    sel().gameRow = 1;
    // The argument is the direction: -1 moves the record up by one and 1 moves it down by one.
    run([&] { cmd.swapGames(-1); });
    EXPECT_EQ(&game(0), second);
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 0));
    EXPECT_TRUE(comp().changed());

    Plround* first = g.rounds[0].get();
    sel().roundRow = 0;
    run([&] { cmd.swapRounds(1); });
    EXPECT_EQ(g.rounds[1].get(), first);
    EXPECT_EQ(comp().selectedRound(), first) << "the moved round stays the one shown";
    EXPECT_EQ(sel().gameRow, 0) << "so its game row stays";

    comp().fideMode = true;
    run([&] { cmd.swapRounds(-1); });
    EXPECT_EQ(g.rounds[1].get(), first);
    EXPECT_EQ(dialog.lastMessage, txt(TXT_FIDE_NO_ROUND_ORDER_CHANGE));

    const int other = comp().addgroup();
    // FIDE mode is still on here. It fixes the order of the rounds but not that of the groups, so
    // the new group moves from index 1 to 0 and the played one takes its place.
    sel().groupRow = other;
    run([&] { cmd.swapGroups(-1); });
    EXPECT_EQ(comp().groups[1].get(), &g);
    EXPECT_EQ(lastRefill(), std::pair(MainList::Groups, 0));
}

TEST_F(ListEditTest, AMovedGameIsTheLastOfItsNewRound)
{
    played();
    Plround& from = round(0);
    Plround& to = round(2);
    sel().gameRow = 0;
    Game* moved = &game(0);
    // The id and the result are noted before the move, because the same game has to arrive in
    // round 2 with only its index and its round changed.
    const auto id = moved->GameID;
    const int result = moved->reslt;
    MainWindowForm form(cmd);
    ASSERT_TRUE(run([&] { return form.dispatch("ppMoveGameLast"); }));
    ASSERT_EQ(to.nrgames(), 4);
    EXPECT_EQ(to.games[3].get(), moved);
    EXPECT_EQ(moved->index, 3);
    EXPECT_EQ(&moved->pRound(), &to);
    EXPECT_EQ(moved->GameID, id);
    EXPECT_EQ(moved->reslt, result);
    ASSERT_EQ(from.nrgames(), 2);
    // The games left behind close the gap and are numbered from 0 again; a stale index would no
    // longer match the game's place in the round.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(from.games[size_t(i)]->index, i);
    // Row 0 stays selected, but it now holds the game that stood second before.
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 0));
    EXPECT_TRUE(comp().changed());

    // To its own round: to the end; already there, nothing changes.
    comp().markSaved();
    // The source round has two games left, so moving the one at index 0 to the end puts it at
    // index 1. Repeating this from row 1 finds it already last and marks nothing.
    Game* first = &game(0);
    cmd.moveGame(0);
    EXPECT_EQ(from.games[1].get(), first);
    EXPECT_TRUE(comp().changed());
    comp().markSaved();
    sel().gameRow = 1;
    cmd.moveGame(0);
    EXPECT_EQ(from.games[1].get(), first);
    EXPECT_FALSE(comp().changed());
    // The group has three rounds, so 7 is out of range and the game stays where it is.
    cmd.moveGame(7);
    EXPECT_EQ(from.nrgames(), 2) << "no such round";
}

// ---------------------------------------------------------------- toggles

TEST_F(ListEditTest, PopupTogglesChangeTheActiveRecordOnly)
{
    CompGroup& g = played();
    // Two of each are added, so that index 1 exists in every one of these lists.
    comp().addCategory();
    comp().addCategory();
    comp().addVenue();
    comp().addVenue();
    comp().addGameType();
    comp().addGameType();

    cmd.setCategory(1);
    EXPECT_FALSE(comp().changed()) << "no active player";
    sel().playerRow = 2;
    Player& p = *g.players[2];
    // The generated player may or may not have the category already, so the test compares with the
    // state before. A second call has to bring that state back.
    const bool had = p.catList.hasCat(1);
    run([&] { cmd.setCategory(1); });
    EXPECT_NE(p.catList.hasCat(1), had);
    EXPECT_TRUE(comp().changed());
    EXPECT_EQ(lastRefill(), std::pair(MainList::Players, 2));
    cmd.setCategory(1);
    EXPECT_EQ(p.catList.hasCat(1), had);
    comp().markSaved();
    // The number of categories is one past the last valid index and has to be ignored.
    cmd.setCategory(comp().nrcategories());
    EXPECT_FALSE(comp().changed());

    sel().gameRow = 1;
    Game& gm = game(1);
    const bool typed = gm.hasGmtp(1);
    cmd.setGameType(1);
    EXPECT_NE(gm.hasGmtp(1), typed);
    EXPECT_TRUE(comp().changed());

    comp().markSaved();
    // Assigning the field directly does not mark the competition, so changed() below answers for
    // the command alone. The list is refilled even when the venue was the same.
    gm.venue = 1;
    run([&] { cmd.setVenue(1); });
    EXPECT_FALSE(comp().changed()) << "the venue it has";
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 1));
    cmd.setVenue(0);
    EXPECT_EQ(gm.venue, 0);
    EXPECT_TRUE(comp().changed());
}

// ---------------------------------------------------------------- editors

TEST_F(ListEditTest, EditorsOpenWithTheRecordAndTheirAnswerSelectsTheRow)
{
    played();
    MainWindowForm form(cmd);
    // Without its window the command says so.
    ASSERT_TRUE(run([&] { return form.dispatch("AddGameBtn"); }));
    EXPECT_EQ(dialog.lastMessage, "\"Add game\" is not available yet.");
    // No player is selected yet, so this first Enter has no record to edit; the second one has
    // player 1.
    run([&] { return cmd.modPlayer(kEnter); });
    sel().playerRow = 1;
    run([&] { return cmd.modPlayer(kEnter); });
    EXPECT_EQ(dialog.lastMessage, "\"Edit player\" is not available yet.");

    std::vector<std::pair<const Game*, int>> opened;
    int answer = -1;
    // Stands in for the editor window. It gets no game when one is to be added, with the index
    // that game will have, and returns the row to select or -1 when cancelled.
    cmd.hooks.editGame = [&](Plround& r, Game* gm, int idx) {
        opened.emplace_back(gm, idx);
        if (!gm && answer >= 0)
            generate::addGame(r, 0, 1, RES_NONE);
        return answer;
    };
    // The round holds three games at indexes 0 to 2, so the new one gets 3, which is both the
    // index passed in and the row returned.
    answer = 3;
    run([&] { cmd.addgame(); });
    EXPECT_EQ(opened.back(), (std::pair<const Game*, int>(nullptr, 3)));
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 3));
    // Cancelled: the row it had.
    answer = -1;
    sel().gameRow = 1;
    run([&] { return cmd.modgame(kEnter); });
    EXPECT_EQ(opened.back(), (std::pair<const Game*, int>(&game(1), 1)));
    EXPECT_EQ(lastRefill(), std::pair(MainList::Games, 1));

    int groupsOpened = 0;
    // The first group has index 0, so the new one is offered as index 1 without a record. What
    // addgroup returns becomes the selected row.
    cmd.hooks.editGroup = [&](Competition& c, CompGroup* grp, int idx) {
        ++groupsOpened;
        EXPECT_EQ(grp, nullptr);
        EXPECT_EQ(idx, 1);
        return c.addgroup();
    };
    run([&] { return form.dispatch("AddGroupBtn"); });
    EXPECT_EQ(groupsOpened, 1);
    EXPECT_EQ(lastRefill(), std::pair(MainList::Groups, 1));
    EXPECT_EQ(comp().selectedGroupIndex(), 1);
    EXPECT_EQ(sel().gameRow, -1) << "another group: no game of the round shown before";

    // The base-data editors; those feeding the selectors refresh them too.
    ASSERT_TRUE(run([&] { return form.dispatch("Externopponents1"); }));
    EXPECT_EQ(dialog.lastMessage, "\"Extern opponents\" is not available yet.");
    std::vector<BaseDataEditor> editors;
    std::vector<RefreshMode> refreshes;
    cmd.hooks.editBaseData = [&](Competition&, BaseDataEditor e) {
        editors.push_back(e);
        return true;
    };
    // Records how much each editor has redrawn. Titles and rating rules need only the visible
    // list, while periods, categories and extern opponents ask for a full refresh.
    cmd.hooks.refresh = [&](RefreshMode mode) { refreshes.push_back(mode); };
    for (const char* name : { "Periods1", "TitleBtn", "CategoryBtn", "Externopponents1", "RatingRules1" })
        form.dispatch(name);
    EXPECT_EQ(editors,
        (std::vector<BaseDataEditor> { BaseDataEditor::Periods, BaseDataEditor::Titles, BaseDataEditor::Categories,
            BaseDataEditor::ExtOpponents, BaseDataEditor::RatingRules }));
    EXPECT_EQ(refreshes,
        (std::vector<RefreshMode> { RefreshMode::Full, RefreshMode::VisibleList, RefreshMode::Full, RefreshMode::Full,
            RefreshMode::VisibleList }));
}

} // namespace listedit_test
