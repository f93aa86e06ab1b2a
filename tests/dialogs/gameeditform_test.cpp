/*
 * Drives the game edit window without a screen: a test opens it on a round and a game index, sets
 * controls, fires the events a user would cause, and then compares the controls with the stored
 * records. Opening at the index just past the last game gives a new game, which enters the round
 * when it is stored. Writing to a control fires nothing by itself, so the helpers call changed()
 * or left() where the form has to react. Questions take their answers from a queue that must be
 * filled before the action that asks. The tests cover results and minor scores, refusals, colour
 * swaps, enabled controls, team boards, keys and the identifier's tool tip.
 */
#include "dialogs/gameeditform.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "records/options_event.h"
#include "records/resultcodes.h"
#include "tests/dialogs/gameformfixture.h"
#include "texts/hintdispatch.h"

#include <gtest/gtest.h>

namespace gameeditform_test {

// It is kept apart from ::testing::Test so that a test can also create worlds as plain objects, as
// the table of control states does for its cases.
struct GameFormWorld : GameFormFixture
{
    GameEditForm f;

    // The index is written first and the event fired after it, because the form reads the control
    // when it handles the change.
    void choose(const std::string& list, int idx)
    {
        f.controls[list].index = idx;
        f.changed(list);
    }
    // A result code is not its position in the list, since FIDE mode leaves codes out: code 7 then
    // stands at position 4. A code that is not offered leaves the selection as it is.
    void chooseResult(int code)
    {
        for (size_t i = 0; i < f.resultList.size(); ++i)
            if (f.resultList[i] == code)
                choose(GameEditForm::ResultSelect, int(i));
    }
    // This is the reverse of chooseResult: the selected position is turned back into a code, with
    // -1 for no selection.
    int shownResult() const
    {
        const int i = f.controls.index(GameEditForm::ResultSelect);
        return i < 0 ? -1 : f.resultList[size_t(i)];
    }
    // A new game of round 0 between players w and b with result res.
    void newGame(int w, int b, int res)
    {
        // The index equals the number of games, one past the last, which opens the window on a new
        // game.
        open(f, 0, round(0).nrgames());
        // entry() turns a player number into the position in the selection list, which has an
        // order of its own.
        choose(GameEditForm::WhiteSelect, entry(w));
        choose(GameEditForm::BlackSelect, entry(b));
        chooseResult(res);
    }
    // Both texts are in place before the one leaving event, so the form judges the new pair and
    // not a new white score against an old black one.
    void minors(const std::string& w, const std::string& b)
    {
        f.controls.setText(GameEditForm::WhiteMinor, w);
        f.controls.setText(GameEditForm::BlackMinor, b);
        f.left(GameEditForm::BlackMinor);
    }
};

// This joins the world with the test framework, so a TEST_F body can use the form and the helpers
// directly.
struct GameForm : ::testing::Test, GameFormWorld
{
};

TEST_F(GameForm, TheResultsOfferedInAndOutOfFideModeAndAStoredResultThatFideRefuses)
{
    const std::vector<int> fide = { 0, 1, 2, 3, 7, 8, 9, 11, 12, 15 };
    open(f, 0, 0);
    // Outside FIDE mode the list offers as many entries as there are result codes.
    EXPECT_EQ(f.resultList.size(), size_t(RES_COUNT));

    c.fideMode = true;
    open(f, 0, 0);
    EXPECT_EQ(f.resultList, fide);
    // Position 4 holds code 7, the first one after the gap that begins behind code 3.
    EXPECT_EQ(f.controls.at(GameEditForm::ResultSelect).items[4], "½-0");

    // A game whose stored "0-0" FIDE mode no longer allows shows it, but OK
    // refuses it and stores nothing.
    Game& game = generate::addGame(round(0), 1, 2, RES_BOTH_LOSE);
    game.gametype = 0;
    open(f, 0, 0);
    std::vector<int> withOwn = fide;
    // The game's own result is put in by its code, between 3 and 7, and not added at the end.
    withOwn.insert(withOwn.begin() + 4, RES_BOTH_LOSE);
    EXPECT_EQ(f.resultList, withOwn);
    EXPECT_EQ(shownResult(), RES_BOTH_LOSE);
    chooseResult(RES_BOTH_LOSE);
    // The competition is marked saved just before OK, so changed() shows whether the refusal
    // stored something.
    c.markSaved();
    f.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "Result 0-0 not allowed in FIDE mode");
    EXPECT_EQ(f.modalResult, ModalResult::None);
    // retIdx stays at -1 as long as nothing has been stored, and the window stays open for another
    // try.
    EXPECT_EQ(f.retIdx, -1);
    EXPECT_FALSE(c.changed());
    chooseResult(RES_DRAW);
    f.handleButton(DialogButton::Ok);
    EXPECT_EQ(f.modalResult, ModalResult::Ok);
    // The existing record is updated in place, so the reference taken before still shows the
    // stored result.
    EXPECT_EQ(game.reslt, RES_DRAW);
}

// The minors decide which side is ahead. A result that already fits this is kept, even an unusual
// one, and a result that does not fit is replaced by the plain win or draw.
TEST_F(GameForm, UnderAutomaticResultsTheResultFollowsTheMinorsWithinTheTolerance)
{
    c.useminor = true;
    struct Case
    {
        bool automatic;
        int before;
        const char* white;
        const char* black;
        int after;
    };
    // With 2-2 a white win becomes a draw, but RES_DRAW_MINUS_PLUS and a double forfeit fit equal
    // minors and stay. With 0-0 a game without a result keeps none. Adjourned and resumed games
    // are not touched whatever the minors say. 2 against 2.000001 differs by 0.000001, below the
    // tolerance, and is a draw; 2 against 2.0001 differs by 0.0001 and is a win for Black.
    const Case cases[] = {
        { true, RES_DRAW, "2.5", "1.5", RES_WHITE_WINS },
        { true, RES_NONE, "0", "0", RES_NONE },
        { true, RES_NONE, "2", "2", RES_DRAW },
        { true, RES_WHITE_WINS, "2", "2", RES_DRAW },
        { true, RES_DRAW_MINUS_PLUS, "2", "2", RES_DRAW_MINUS_PLUS },
        { true, RES_FORF_BOTH_LOSE, "1", "1", RES_FORF_BOTH_LOSE },
        { true, RES_WHITE_DRAWS_BLACK_LOSES, "2", "1", RES_WHITE_DRAWS_BLACK_LOSES },
        { true, RES_FORF_WHITE_WINS, "2", "1", RES_FORF_WHITE_WINS },
        { true, RES_WHITE_WINS, "1", "2", RES_BLACK_WINS },
        { true, RES_FORF_WHITE_LOSES_BLACK_DRAWS, "1", "2", RES_FORF_WHITE_LOSES_BLACK_DRAWS },
        { true, RES_WHITE_WINS, "2", "2.000001", RES_DRAW }, // equal within 0.00001
        { true, RES_WHITE_WINS, "2", "2.0001", RES_BLACK_WINS },
        { true, RES_ADJOURNED, "2", "1", RES_ADJOURNED },
        { true, RES_RESUMED, "1", "2", RES_RESUMED },
        { false, RES_DRAW, "2.5", "1.5", RES_DRAW },
    };
    for (const Case& k : cases) {
        // The game is opened anew for every row and never stored, so the round stays as it was and
        // no row depends on the one before.
        newGame(1, 2, k.before);
        // The switch is set without its change event, so the result below comes from leaving the
        // minor field.
        f.controls[GameEditForm::AutoMinor].checked = k.automatic;
        minors(k.white, k.black);
        EXPECT_EQ(shownResult(), k.after) << k.before << " " << k.white << "-" << k.black;
    }
}

// Here the dependence runs the other way: the result decides, and typed minors are replaced when
// the field is left.
TEST_F(GameForm, WithoutMinorScoresTheMinorsFollowTheResult)
{
    const struct
    {
        int result;
        const char* white;
        const char* black;
    } cases[] = { { RES_FORF_BLACK_WINS, "0", "1" }, { RES_WHITE_WINS, "1", "0" }, { RES_FORF_WHITE_WINS, "1", "0" },
        { RES_DRAW, "0", "0" } };
    for (const auto& k : cases) {
        newGame(1, 2, k.result);
        // 7-7 fits none of the results in the table, so finding it replaced shows that the form
        // wrote the minors itself. A draw gives 0-0, not halves.
        minors("7", "7");
        EXPECT_EQ(f.controls.text(GameEditForm::WhiteMinor), k.white) << k.result;
        EXPECT_EQ(f.controls.text(GameEditForm::BlackMinor), k.black) << k.result;
    }
}

TEST_F(GameForm, EachRefusalKeepsTheDialogOpenAndTheGameUnstored)
{
    // Minors that contradict the result under automatic results.
    c.useminor = true;
    // White wins with minors of 1-1 is a contradiction; with 1-0.5 White is ahead and the same
    // window can be stored.
    newGame(1, 2, RES_WHITE_WINS);
    f.controls[GameEditForm::AutoMinor].checked = true;
    f.controls.setText(GameEditForm::WhiteMinor, "1");
    f.controls.setText(GameEditForm::BlackMinor, "1");
    // The minors were set without a leaving event, so the result was not adjusted to them and OK
    // meets the mismatch itself.
    f.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "Minor scores do not match result");
    EXPECT_EQ(round(0).nrgames(), 0);
    f.controls.setText(GameEditForm::BlackMinor, "0.5");
    f.handleButton(DialogButton::Ok);
    EXPECT_EQ(round(0).nrgames(), 1);

    // A player already in the round (a fixed game): the question, default
    // No; No keeps the dialog open.
    c.useminor = false;
    // The game stored above, between players 1 and 2, is made a fixed one, so that player 2 counts
    // as present when he is chosen again below.
    round(0).games[0]->gametype = 0;
    theSettings->warnGameCount = true;
    // No comes first and leaves the round at one game, so the Yes that follows starts from the
    // same state and brings it to two.
    for (Answer answer : { Answer::No, Answer::Yes }) {
        newGame(2, 3, RES_DRAW);
        DialogForm->setNextAnswer(answer);
        f.handleButton(DialogButton::Ok);
        EXPECT_EQ(DialogForm->lastMessage, "Mike already present.\nContinue?");
        EXPECT_EQ(round(0).nrgames(), answer == Answer::Yes ? 2 : 1);
        EXPECT_EQ(f.modalResult, answer == Answer::Yes ? ModalResult::Ok : ModalResult::None);
    }
    // Without the warning nothing is asked.
    theSettings->warnGameCount = false;
    newGame(2, 3, RES_DRAW);
    // The message of the last question is still there and has to be cleared, or the check below
    // could not tell whether a new one came.
    DialogForm->lastMessage.clear();
    f.handleButton(DialogButton::Ok);
    EXPECT_EQ(DialogForm->lastMessage, "");
    // Player 2 now stands in three games of the round; with the warning off this is stored without
    // a question.
    EXPECT_EQ(round(0).nrgames(), 3);
}

// The sides change places whatever the answer is. The answer decides about the results and minors,
// and it holds for the match and its boards together.
TEST_F(GameForm, SwappingColoursAsksOnceOverTheGameAndItsBoards)
{
    teamCompetition(2);
    for (Answer answer : { Answer::Yes, Answer::No }) {
        Plround& r = round(0);
        // The match of the pass before is dropped, so that the round holds just the one under
        // test.
        r.games.clear();
        Game& game = teamMatch(RES_WHITE_WINS, { BRES_WHITE_WINS, BRES_DRAW });
        // The second board gets different members, white 3 against black 1, since equal numbers on
        // both sides would hide a missing swap.
        game.boards[1]->whitenr = 3;
        game.whiteminor = 2;
        game.blackminor = 0.5;
        DialogForm->setNextAnswer(answer);
        // Two answers are queued on purpose: if the boards asked again, the second one would be
        // used up and the count below would be 0.
        DialogForm->setNextAnswer(answer); // left over when asked once
        GameEditForm::SwapColors(game);
        EXPECT_EQ(DialogForm->pendingAnswers(), 1u) << "asked once";
        // The spare answer is taken out by a question of the test's own, so the next pass does not
        // start with it.
        DialogForm->runYesNo("", Answer::Yes); // the answer left over
        EXPECT_EQ(game.whitenr, 2);
        EXPECT_EQ(game.blacknr, 1);
        EXPECT_EQ(game.boards[1]->whitenr, 1);
        EXPECT_EQ(game.boards[1]->blacknr, 3);
        const bool yes = answer == Answer::Yes;
        EXPECT_EQ(game.reslt, yes ? RES_BLACK_WINS : RES_WHITE_WINS);
        // With Yes the minors 2 and 0.5 change places and White has 0.5; with No White keeps 2
        // although the teams were swapped.
        EXPECT_EQ(game.whiteminor, yes ? 0.5 : 2);
        EXPECT_EQ(game.boards[0]->reslt, yes ? BRES_BLACK_WINS : BRES_WHITE_WINS);
        // A drawn board reads the same from both sides, so it stays a draw under either answer.
        EXPECT_EQ(game.boards[1]->reslt, BRES_DRAW);
        EXPECT_TRUE(c.changed());
    }

    // A game whose result reads the same both ways leaves the question to
    // its first board whose result changes.
    round(0).games.clear();
    Game& drawn = teamMatch(RES_DRAW, { BRES_DRAW, BRES_WHITE_WINS, BRES_BLACK_WINS });
    // A single answer is enough: the second board asks, and the third takes over what was answered
    // there.
    DialogForm->setNextAnswer(Answer::Yes);
    GameEditForm::SwapColors(drawn);
    EXPECT_EQ(DialogForm->lastMessage, "Also swap the result?");
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    EXPECT_EQ(drawn.boards[1]->reslt, BRES_BLACK_WINS);
    EXPECT_EQ(drawn.boards[2]->reslt, BRES_WHITE_WINS);
}

// This is a plain TEST, because its cases need a world of their own and not one shared by the
// whole test.
TEST(GameFormStates, TheEnabledControlsFollowTheState)
{
    struct Expect
    {
        ControlName control;
        bool enabled;
    };
    // A case brings a fresh world into some state and names the controls that matter there;
    // controls not listed are not checked.
    struct Case
    {
        const char* name;
        std::function<void(GameFormWorld&)> setup;
        std::vector<Expect> expects;
    };
    // The later round gets a game first, then the earlier one, and the window is opened on the
    // earlier round. Three cases share this start.
    const auto fideEarlierRound = [](GameFormWorld& t) {
        t.c.fideMode = true;
        generate::addGame(t.round(1), 0, 3, RES_NONE); // round 2 started: round 1 is locked
        generate::addGame(t.round(0), 1, 2, RES_WHITE_WINS);
        t.open(t.f, 0, 0);
    };
    // This makes a setup function for a given board row, where -1 stands for no selected board.
    // The row is captured by value because the returned function is called after teamRow has
    // ended.
    const auto teamRow = [](int row) {
        return [row](GameFormWorld& t) {
            t.teamCompetition(3);
            t.teamMatch(RES_NONE, { BRES_NONE, BRES_NONE, BRES_NONE });
            t.open(t.f, 0, 0);
            t.choose(GameEditForm::Boards, row);
        };
    };
    const Case cases[] = {
        { "a new game without players", [](GameFormWorld& t) { t.open(t.f, 0, 0); },
            { { GameEditForm::OkBtn, false }, { GameEditForm::AddBtn, false }, { GameEditForm::RemBtn, false },
                { GameEditForm::SwapColBtn, false }, { GameEditForm::CancelBtn, true },
                { GameEditForm::ResultSelect, true }, { GameEditForm::WhiteSelect, true },
                { GameEditForm::Pool, false }, { GameEditForm::SubRound, false }, { GameEditForm::GmtpList, false },
                { GameEditForm::SubmitGame, true }, { GameEditForm::AddBoardBtn, false } } },
        { "a stored game",
            [](GameFormWorld& t) {
                // Two games are stored and the first is opened, so there is a next game but no
                // previous one.
                generate::addGame(t.round(0), 1, 2, RES_WHITE_WINS);
                generate::addGame(t.round(0), 0, 3, RES_DRAW);
                t.open(t.f, 0, 0);
            },
            { { GameEditForm::OkBtn, true }, { GameEditForm::NextBtn, true }, { GameEditForm::PrevBtn, false },
                { GameEditForm::AddBtn, true }, { GameEditForm::RemBtn, true }, { GameEditForm::SwapColBtn, true },
                { GameEditForm::RatedGame, true } } },
        { "a forfeit", [](GameFormWorld& t) { t.newGame(1, 2, RES_FORF_BLACK_WINS); },
            { { GameEditForm::RatedGame, false }, { GameEditForm::OkBtn, true } } },
        { "FIDE mode locks an earlier Swiss round", fideEarlierRound,
            { { GameEditForm::EditBtn, true }, { GameEditForm::WhiteSelect, false },
                { GameEditForm::BlackSelect, false }, { GameEditForm::AddBtn, false }, { GameEditForm::RemBtn, false },
                { GameEditForm::SwapColBtn, false }, { GameEditForm::OkBtn, true },
                { GameEditForm::SubmitGame, false } } },
        { "Edit answered Yes unlocks it",
            [&](GameFormWorld& t) {
                fideEarlierRound(t);
                // The answer has to be queued before the Edit button is pressed, since the
                // question comes up while the button is handled.
                DialogForm->setNextAnswer(Answer::Yes);
                t.f.handleButton(DialogButton::Edit);
            },
            { { GameEditForm::WhiteSelect, true }, { GameEditForm::AddBtn, true }, { GameEditForm::RemBtn, true },
                { GameEditForm::SwapColBtn, true } } },
        { "Edit answered No keeps it locked",
            [&](GameFormWorld& t) {
                fideEarlierRound(t);
                DialogForm->setNextAnswer(Answer::No);
                t.f.handleButton(DialogButton::Edit);
            },
            { { GameEditForm::WhiteSelect, false }, { GameEditForm::AddBtn, false } } },
        { "the last round in FIDE mode",
            [](GameFormWorld& t) {
                // No later round has a game here, so FIDE mode does not lock this one and the Edit
                // button has nothing to unlock.
                t.c.fideMode = true;
                generate::addGame(t.round(0), 1, 2, RES_WHITE_WINS);
                t.open(t.f, 0, 0);
            },
            { { GameEditForm::EditBtn, false }, { GameEditForm::WhiteSelect, true }, { GameEditForm::AddBtn, true } } },
        { "Amsterdam pools",
            [](GameFormWorld& t) {
                t.c.pairingsyst = SYSTEM_AMSTERDAM;
                t.c.gameTypes.push_back(std::make_unique<GameType>(0));
                t.open(t.f, 0, 0);
            },
            { { GameEditForm::Pool, true }, { GameEditForm::SubRound, true }, { GameEditForm::GmtpList, true },
                { GameEditForm::GmtpEditBtn, true } } },
        { "no board selected", teamRow(-1),
            { { GameEditForm::AddBoardBtn, true }, { GameEditForm::FillBoardsBtn, true },
                { GameEditForm::assignIndividualsBtn, true }, { GameEditForm::ModifyBoardBtn, false },
                { GameEditForm::RemoveBoardBtn, false }, { GameEditForm::MvUpBoardBtn, false },
                { GameEditForm::MvDnBoardBtn, false } } },
        { "the first board", teamRow(0),
            { { GameEditForm::ModifyBoardBtn, true }, { GameEditForm::RemoveBoardBtn, true },
                { GameEditForm::MvUpBoardBtn, false }, { GameEditForm::MvUpWhiteBtn, false },
                { GameEditForm::MvDnBoardBtn, true }, { GameEditForm::MvDnWhiteBtn, true },
                { GameEditForm::MvDnBlackBtn, true } } },
        { "the last board", teamRow(2),
            { { GameEditForm::MvUpBoardBtn, true }, { GameEditForm::MvUpBlackBtn, true },
                { GameEditForm::MvDnBoardBtn, false }, { GameEditForm::MvDnBlackBtn, false } } },
    };
    for (const Case& k : cases) {
        // A new world for every case keeps FIDE mode, pairing system and boards of one case out of
        // the next.
        GameFormWorld t;
        k.setup(t);
        for (const Expect& e : k.expects)
            EXPECT_EQ(t.f.controls.enabled(e.control), e.enabled) << k.name << ": " << e.control;
    }
}

TEST_F(GameForm, MinorEditsOfATeamMatchFollowItsBoardsAndTheAutomaticSwitch)
{
    teamCompetition(3);
    // The match has no stored result, but its boards give White 1 + 0.5 + 1 = 2.5 and Black 0.5.
    // The window shows these sums and the win that follows from them.
    Game& game = teamMatch(RES_NONE, { BRES_WHITE_WINS, BRES_DRAW, BRES_WHITE_WINS });
    open(f, 0, 0);
    EXPECT_EQ(f.controls.text(GameEditForm::WhiteMinor), "2.5");
    EXPECT_EQ(f.controls.text(GameEditForm::BlackMinor), "0.5");
    EXPECT_EQ(shownResult(), RES_WHITE_WINS);
    // While the boards decide the minors, the fields can neither be typed in nor reached with the
    // tab key.
    EXPECT_TRUE(f.controls.at(GameEditForm::WhiteMinor).readOnly);
    EXPECT_FALSE(f.controls.at(GameEditForm::WhiteMinor).tabStop);
    EXPECT_TRUE(f.controls.at(GameEditForm::BoardsTab).visible);

    // Without automatic results the edits are the user's.
    game.autoMinor = false;
    open(f, 0, 0);
    EXPECT_FALSE(f.controls.at(GameEditForm::WhiteMinor).readOnly);
    // Ticking the switch has to work out the minors from the boards again and lock the fields at
    // once, without the window being reopened.
    f.controls[GameEditForm::AutoMinor].checked = true;
    f.changed(GameEditForm::AutoMinor);
    EXPECT_EQ(f.controls.text(GameEditForm::WhiteMinor), "2.5");
    EXPECT_TRUE(f.controls.at(GameEditForm::BlackMinor).readOnly);
}

TEST_F(GameForm, StoringANewMatchMakesItsBoardsForItsOwnTeamsAndGivesIdentifiers)
{
    teamCompetition(4);
    c.createBoards = true;
    c.assignIndividuals = true;
    c.markSaved();
    // Team "Bravo" (3, two members) plays white against "Mike" (2, four).
    newGame(3, 2, RES_NONE);
    // Storing the new match also makes its boards and places the team members, because both
    // options were switched on above.
    f.handleButton(DialogButton::Ok);
    ASSERT_EQ(round(0).nrgames(), 1);
    const Game& game = *round(0).games[0];
    EXPECT_EQ(f.retIdx, 0);
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(game.whitenr, 3);
    EXPECT_EQ(game.blacknr, 2);
    EXPECT_NE(game.GameID, 0);
    ASSERT_EQ(game.nrBoards(), 4);
    // The identifier of the match and those of its boards are gathered in one list, as they have
    // to differ from one another as well.
    std::vector<int64_t> ids { game.GameID };
    for (int i = 0; i < 4; ++i) {
        const Board& b = *game.boards[size_t(i)];
        // The white team has two members, so the boards 0 and 1 get the members 0 and 1 and the
        // others get -1, an empty place. The black team fills all four.
        EXPECT_EQ(b.whitenr, i < 2 ? i : -1) << "board " << i;
        EXPECT_EQ(b.blacknr, i) << "board " << i;
        ids.push_back(b.GameID);
    }
    // Sorting puts equal identifiers side by side, where adjacent_find sees them, and brings a 0
    // in front of positive ones.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "identifiers differ";
    EXPECT_NE(ids.front(), 0);
}

// The fields are given values that differ from what is stored for them, so that reading and
// converting can be seen, and the game is then opened again to check the way back.
TEST_F(GameForm, StoringWritesEveryFieldThroughTheNameOrder)
{
    c.useAlt = true;
    c.gameTypes.push_back(std::make_unique<GameType>(0));
    c.gameTypes.push_back(std::make_unique<GameType>(1));
    c.gameTypes[0]->name = "Blitz";
    c.gameTypes[1]->name = "Rapid";
    newGame(0, 1, RES_DRAW_PLUS_MINUS);
    f.controls.setText(GameEditForm::WhiteAlt, "1.25");
    // Text that is no number is stored as 0 for the alternative score.
    f.controls.setText(GameEditForm::BlackAlt, "x");
    // Pools are shown as letters and stored from 0, so "C" becomes 2. The subround is shown from 1
    // and stored from 0, so "3" becomes 2 as well.
    f.controls.setText(GameEditForm::Pool, "C");
    f.controls.setText(GameEditForm::SubRound, "3");
    // An unticked Fixed box is stored as gametype 1; 0 marks a fixed game.
    f.controls[GameEditForm::Fixed].checked = false;
    f.controls.setText(GameEditForm::GameTime, "19:30");
    f.controls[GameEditForm::RatedGame].checked = false;
    // Rapid is ticked before Blitz, yet the text follows the order of the types. The second toggle
    // of 0 takes Blitz out again and leaves Rapid.
    f.gameTypes.toggle(f.controls, 1);
    f.gameTypes.toggle(f.controls, 0);
    EXPECT_EQ(f.controls.text(GameEditForm::GmtpList), "Blitz+Rapid");
    f.gameTypes.toggle(f.controls, 0);
    EXPECT_EQ(f.gameTypes.checked(1), true);
    f.controls[GameEditForm::MoveList].items = { "1. e4 e5" };
    f.controls[GameEditForm::GameMemo].items = { "a note" };
    f.handleButton(DialogButton::Ok);
    const Game& game = *round(0).games[0];
    EXPECT_EQ(game.whitenr, 0);
    EXPECT_EQ(game.blacknr, 1);
    EXPECT_EQ(game.reslt, RES_DRAW_PLUS_MINUS);
    EXPECT_EQ(game.whiteAlt, 1.25);
    EXPECT_EQ(game.blackAlt, 0);
    EXPECT_EQ(game.pool, 2);
    EXPECT_EQ(game.subround, 2);
    EXPECT_EQ(game.gametype, 1);
    EXPECT_EQ(game.gametime, "19:30");
    EXPECT_FALSE(game.ratedGame);
    // The list has one character for each game type: "0" for Blitz, which was taken out, and "1"
    // for Rapid.
    EXPECT_EQ(game.gmtplist, "01");
    EXPECT_EQ(game.movelist.controlLines(), std::vector<std::string> { "1. e4 e5" });
    EXPECT_EQ(game.gameMemo->controlLines(), std::vector<std::string> { "a note" });

    // Shown again as stored.
    open(f, 0, 0);
    EXPECT_EQ(f.controls.index(GameEditForm::WhiteSelect), entry(0));
    EXPECT_EQ(f.controls.text(GameEditForm::Pool), "C");
    EXPECT_EQ(f.controls.text(GameEditForm::SubRound), "3");
    EXPECT_EQ(f.controls.text(GameEditForm::GmtpList), "Rapid");
    EXPECT_EQ(f.controls.at(GameEditForm::PGNIdentifier).text, "GameID:" + std::to_string(game.GameID));
    EXPECT_TRUE(f.controls.at(GameEditForm::PGNIdentifier).hintShown);
    EXPECT_NE(f.controls.at(GameEditForm::PGNIdentifier).hint.find(std::to_string(game.GameID)), std::string::npos);
}

TEST_F(GameForm, RemovingTheLastGameLeavesANewEmptyGame)
{
    generate::addGame(round(0), 1, 2, RES_WHITE_WINS);
    open(f, 0, 0);
    theSettings->warnRemGame = true;
    // The first attempt is answered with No and must leave the game; the same window then serves
    // for the second.
    DialogForm->setNextAnswer(Answer::No);
    f.handleButton(DialogButton::Remove);
    EXPECT_EQ(round(0).nrgames(), 1) << "No keeps the game";
    DialogForm->setNextAnswer(Answer::Yes);
    c.markSaved();
    f.handleButton(DialogButton::Remove);
    EXPECT_EQ(DialogForm->lastMessage, "Do you really want to delete this game?");
    EXPECT_EQ(round(0).nrgames(), 0);
    EXPECT_TRUE(c.changed());
    // Without a game the window stands on a new one: no current game, index 0, and the number
    // shown is the index plus 1.
    EXPECT_EQ(f.actGame, nullptr);
    EXPECT_EQ(f.actIdx, 0);
    EXPECT_EQ(f.controls.text(GameEditForm::GameNumber), "1");
    EXPECT_EQ(f.controls.index(GameEditForm::WhiteSelect), -1);
    EXPECT_EQ(shownResult(), RES_NONE);
    EXPECT_FALSE(f.controls.enabled(GameEditForm::RemBtn));
    // There is one refresh, and it carries -1 because no game is left to select. The attempt
    // answered with No caused none.
    EXPECT_EQ(refreshed, std::vector<int> { -1 });
}

TEST_F(GameForm, TheBoardToolBarChangesTheStoredMatchAtOnce)
{
    teamCompetition(3);
    // Boards are not made on storing here, so the match starts without boards and the buttons
    // below add them one at a time.
    c.createBoards = false;
    // Showing the Boards tab stores a new match once both teams are chosen.
    newGame(1, 2, RES_NONE);
    // Both steps are needed to imitate a click on the tab: the form is told which tab is current,
    // and then its boards are brought up to date.
    f.currentTab = "BoardsTab";
    f.updateGameBoards();
    ASSERT_EQ(round(0).nrgames(), 1);
    Game& game = *round(0).games[0];
    EXPECT_EQ(f.actGame, &game);

    // The board dialog is reached through the hook: it adds a board here.
    std::vector<std::pair<Board*, int>> opened;
    // The hook receives no board and the next free index for an addition, or the selected board
    // and its index for a change. It returns the index to select, or -1 when nothing was stored.
    f.boards.edit = [&](Game& match, Board* board, int idx) {
        opened.emplace_back(board, idx);
        if (board)
            return -1; // nothing stored
        const int i = match.addBoard();
        // Board i gets member i of both teams, so the rows show afterwards which members were
        // moved.
        match.boards[size_t(i)]->whitenr = match.boards[size_t(i)]->blacknr = i;
        return i;
    };
    // The first three cells of a row, the board number and the two members, are joined into one
    // string to make the comparisons short.
    const auto rows = [&] {
        std::vector<std::string> cells;
        for (const auto& r : f.controls.at(GameEditForm::Boards).rows)
            cells.push_back(r[0] + " " + r[1] + " " + r[2]);
        return cells;
    };
    for (int i = 0; i < 3; ++i)
        f.clicked(GameEditForm::AddBoardBtn);
    ASSERT_EQ(game.nrBoards(), 3);
    EXPECT_EQ(opened.back(), std::make_pair(static_cast<Board*>(nullptr), 2));
    // The selection follows the board that was just added.
    EXPECT_EQ(f.controls.index(GameEditForm::Boards), 2);
    EXPECT_EQ(rows(), (std::vector<std::string> { "1 Alpha 1 Mike 1", "2 Alpha 2 Mike 2", "3 Alpha 3 Mike 3" }));

    // The third board goes up as a whole and its members 3 and 3 stand in row 2. Then the white
    // members of rows 2 and 3 alone change places, which leaves 2 against 3 and 3 against 2. The
    // selection moves along both times.
    f.clicked(GameEditForm::MvUpBoardBtn);
    EXPECT_EQ(f.controls.index(GameEditForm::Boards), 1);
    f.clicked(GameEditForm::MvDnWhiteBtn);
    EXPECT_EQ(f.controls.index(GameEditForm::Boards), 2);
    EXPECT_EQ(rows(), (std::vector<std::string> { "1 Alpha 1 Mike 1", "2 Alpha 2 Mike 3", "3 Alpha 3 Mike 2" }));

    // Modify opens the selected board; the dialog stored nothing: the row stays.
    f.listDoubleClicked(GameEditForm::Boards);
    EXPECT_EQ(opened.back(), std::make_pair(game.boards[2].get(), 2));
    EXPECT_EQ(f.controls.index(GameEditForm::Boards), 2);

    // The selected last board, 3 against 2, goes; the boards 1 against 1 and 2 against 3 remain.
    f.clicked(GameEditForm::RemoveBoardBtn);
    EXPECT_EQ(game.nrBoards(), 2);
    EXPECT_EQ(f.controls.index(GameEditForm::Boards), 1) << "the last one";

    // Another white team clears the white members of the stored match.
    c.markSaved();
    // The white members belonged to the old team, so their places are emptied in the stored match
    // at once, without OK. The black members stay.
    f.controls[GameEditForm::WhiteSelect].index = entry(3);
    f.changed(GameEditForm::WhiteSelect);
    EXPECT_TRUE(c.changed());
    EXPECT_EQ(rows(), (std::vector<std::string> { "1 - Mike 1", "2 - Mike 3" }));
    EXPECT_EQ(f.controls.at(GameEditForm::Boards).columns[1], "Bravo");

    // Fill brings the match to the group's boards; Assign places the members.
    f.clicked(GameEditForm::FillBoardsBtn);
    EXPECT_EQ(game.nrBoards(), 3);
    EXPECT_EQ(game.whitenr, 3) << "stored before";
    EXPECT_EQ(f.controls.index(GameEditForm::Boards), 2);
    // The free white places are filled in board order until the two members of Bravo run out. The
    // black member already on row 2 keeps his place, and row 3 ends with Mike 3 too.
    f.clicked(GameEditForm::assignIndividualsBtn);
    EXPECT_EQ(rows(), (std::vector<std::string> { "1 Bravo 1 Mike 1", "2 Bravo 2 Mike 3", "3 - Mike 3" }));
    EXPECT_EQ(refreshed, std::vector<int>(6, 0)) << "each store refreshed the main list at the match";
}

// The mapping needs no open window, so the function is called directly with made-up keys.
TEST(GameFormKeys, BoardListKeysEnterBoardResults)
{
    const struct
    {
        const char* keys;
        // The result holds for every single character of the string beside it; -1 stands for a key
        // that enters no result. The digits 0 and 2 both give a win for Black.
        int result;
    } cases[] = { { " .?Nn", BRES_NONE }, { "1Ww", BRES_WHITE_WINS }, { "/3Dd", BRES_DRAW },
        { "02Bb", BRES_BLACK_WINS }, { "+", BRES_FORF_WHITE_WINS }, { "=", BRES_FORF_DRAW },
        { "-", BRES_FORF_BLACK_WINS }, { "_", BRES_FORF_BOTH_LOSE }, { "Aa", BRES_ADJOURNED }, { "xZ4!", -1 } };
    for (const auto& k : cases)
        for (const char* p = k.keys; *p; ++p) {
            DialogKey key;
            // The space bar comes as a key kind of its own and not as a character, so the blank in
            // the first string has to be sent that way.
            key.kind = *p == ' ' ? DialogKey::Space : DialogKey::Character;
            key.ch = char32_t(*p);
            EXPECT_EQ(GameEditForm::boardResultKey(key), k.result) << *p;
        }
}

// The identifier label's tool tip is the hints file's 901, or 902 when the
// competition writes the identifier as a tag, filled with the identifier as
// it goes into PGN; a format whose placeholders do not fit gives the
// English format.
TEST_F(GameForm, TheIdentifiersToolTipIsTheHintsFormatTheCompetitionChooses)
{
    generate::addGame(round(0), 1, 2, RES_WHITE_WINS);
    const Game& game = *round(0).games[0];
    HintDispatcher hints;
    struct Case
    {
        bool tagged;
        const char* plain; // 901
        const char* tag; // 902
        std::string expected; // the format the tool tip is made of
    };
    // The last two rows are the formats that do not fit: "%d" cannot take the identifier, which is
    // a string, and the empty format has no place for it. The English default of the same kind,
    // plain or tagged, is expected instead.
    const Case cases[] = {
        { false, "Zettentekst: %s", "Tag: %s", "Zettentekst: %s" },
        { true, "Zettentekst: %s", "Tag: %s", "Tag: %s" },
        { false, "%d", "Tag: %s", defaultText(TXT_PGNID_HINT_PLAIN).english },
        { true, "Zettentekst: %s", "", defaultText(TXT_PGNID_HINT_TAGGED).english },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.plain) + " / " + k.tag + (k.tagged ? " tagged" : ""));
        hints.setHint("901", k.plain);
        hints.setHint("902", k.tag);
        c.tagIdentifier = k.tagged;
        // The tool tip is made when the game is shown, so the window has to be opened again after
        // the hints and the option have changed.
        open(f, 0, 0);
        const ControlState& id = f.controls.at(GameEditForm::PGNIdentifier);
        const std::string identifier = game.PGNIdentifierString(false);
        EXPECT_NE(identifier.find(std::to_string(game.GameID)), std::string::npos);
        EXPECT_EQ(id.hint, formatText(k.expected, identifier));
        EXPECT_TRUE(id.hintShown);
    }
    // The form saw the hints although the dispatcher is local to this test, so they went into
    // shared texts. Loading the defaults again keeps them out of later tests.
    loadDefaultTexts();
}

} // namespace gameeditform_test
