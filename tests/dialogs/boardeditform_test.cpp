/*
 * Drives a BoardEditForm without a window and checks what it shows, enables and stores. A test
 * puts boards into the fixture's match, opens one by index, changes control states directly and
 * then sends the event a user would cause: a button, a key, a changed selection or leaving a
 * control. Setting a state triggers nothing by itself, so the event has to follow. The outcome is
 * read from the controls, the match's boards and the competition's changed flag. Board indices
 * count from 0, the form's number field from 1.
 */
#include "dialogs/boardeditform.h"
#include "foundation/defaulttexts.h"
#include "records/resultcodes.h"
#include "tests/dialogs/boardfixture.h"
#include "texts/hintdispatch.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace boardeditform_test {

// Adds the form and the steps the tests share to the fixture's match. googletest builds a new
// instance for each test, so boards, form state and refreshed indices do not carry over.
struct BoardFormTest : BoardFixture
{
    BoardEditForm form;

    BoardFormTest()
    {
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
    }
    void open(int idx)
    {
        // An index at or past the number of boards yields a null board, which the form treats as a
        // new one: with two boards, open(2) edits board number 3. The index must not be negative.
        form.init(comp, *match, idx < match->nrBoards() ? match->boards[size_t(idx)].get() : nullptr, idx);
        form.onShow();
    }
    void choose(int code)
    {
        // A code is turned into its position in the offered list, because the two differ once
        // codes are left out: without code 4, code 5 sits at index 4. A failed assertion leaves
        // this helper, not the calling test.
        const auto it = std::find(form.resultList.begin(), form.resultList.end(), code);
        ASSERT_NE(it, form.resultList.end()) << "result " << code << " not offered";
        form.controls[BoardEditForm::ResultSelect].index = int(it - form.resultList.begin());
    }
    void minors(const std::string& white, const std::string& black)
    {
        form.controls.setText(BoardEditForm::WhiteMinor, white);
        form.controls.setText(BoardEditForm::BlackMinor, black);
    }
    bool enabled(DialogButton b) const
    {
        return form.controls.enabled(buttonName(b));
    }
};

TEST_F(BoardFormTest, ResultsOfferedWithAndWithoutFideMode)
{
    struct Case
    {
        bool fide;
        int stored; // -1: a new board
        std::vector<int> offered;
    };
    // For a new board FIDE mode drops 4, 8, 11 and 12. A stored 4 or 8 comes back at its place in
    // numeric order, while the other refused codes stay away.
    const Case cases[] = {
        { false, -1, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 } },
        { true, -1, { 0, 1, 2, 3, 5, 6, 7, 9, 10, 13 } },
        // A stored result FIDE rules do not know is still offered and selected.
        { true, BRES_BOTH_LOSE, { 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 13 } },
        { true, BRES_FORF_DRAW, { 0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 13 } },
    };
    for (const Case& c : cases) {
        comp.fideMode = c.fide;
        match->clearboards();
        if (c.stored >= 0)
            addBoard(0, 0, c.stored);
        open(0);
        EXPECT_EQ(form.resultList, c.offered) << "fide " << c.fide << " stored " << c.stored;
        ASSERT_EQ(form.controls.at(BoardEditForm::ResultSelect).items.size(), c.offered.size());
        EXPECT_EQ(form.controls.at(BoardEditForm::ResultSelect).items[1], boardResultText(BRES_WHITE_WINS));
        EXPECT_EQ(form.chosenResult(), std::max(c.stored, 0));
    }
}

TEST_F(BoardFormTest, AFideRefusedStoredResultIsStoredUnchanged)
{
    comp.fideMode = true;
    addBoard(1, 2, BRES_BOTH_LOSE);
    open(0);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(match->boards[0]->reslt, BRES_BOTH_LOSE);
}

TEST_F(BoardFormTest, ShowsTheBoardAndItsTeamsMembers)
{
    comp.tagIdentifier = true;
    Board& bd = addBoard(1, 2, BRES_BLACK_WINS);
    bd.whiteminor = 1.5;
    bd.blackminor = 2.5;
    bd.colReversed = true;
    bd.GameID = 4711;
    bd.startpos = "8/8/8/8/8/8/8/K6k w - - 0 1";
    bd.movelist.addLine("1. e4 e5");
    // The boards are held by pointer, so bd stays valid after this second one is added. It also
    // makes index 2 the first free one for the new board below.
    addBoard(0, 0, BRES_NONE);
    open(0);
    const DialogControls& c = form.controls;
    EXPECT_EQ(c.at(BoardEditForm::WhiteSelect).items, (std::vector<std::string> { "-", "Carlsen", "Anand" }));
    EXPECT_EQ(c.at(BoardEditForm::BlackSelect).items, (std::vector<std::string> { "-", "Topalov", "Kramnik", "Giri" }));
    // Entry 0 is "-" for no member, so a member's entry is its number plus one: member 1 is entry
    // 2, member 2 is entry 3.
    EXPECT_EQ(c.index(BoardEditForm::WhiteSelect), 2);
    EXPECT_EQ(c.index(BoardEditForm::BlackSelect), 3);
    EXPECT_EQ(form.chosenResult(), BRES_BLACK_WINS);
    EXPECT_EQ(c.text(BoardEditForm::BoardNumber), "1");
    EXPECT_EQ(c.text(BoardEditForm::WhiteMinor), "1.5");
    EXPECT_EQ(c.text(BoardEditForm::BlackMinor), "2.5");
    EXPECT_TRUE(c.checked(BoardEditForm::ColReversed));
    EXPECT_EQ(c.text(BoardEditForm::StartPos), bd.startpos);
    EXPECT_EQ(c.at(BoardEditForm::MoveList).items, (std::vector<std::string> { "1. e4 e5" }));
    const ControlState& id = c.at(BoardEditForm::PGNIdentifier);
    EXPECT_EQ(id.text, bd.PGNIdentifierString(true));
    EXPECT_NE(id.text.find("4711"), std::string::npos);
    EXPECT_TRUE(id.hintShown);
    EXPECT_EQ(id.hint, formatText(txt(TXT_PGNID_HINT_TAGGED), bd.PGNIdentifierString(false)));

    open(2); // a new board
    EXPECT_EQ(c.text(BoardEditForm::BoardNumber), "3");
    EXPECT_EQ(c.index(BoardEditForm::WhiteSelect), 0);
    EXPECT_EQ(c.index(BoardEditForm::BlackSelect), 0);
    EXPECT_EQ(form.chosenResult(), BRES_NONE);
    EXPECT_EQ(c.text(BoardEditForm::WhiteMinor), "0");
    EXPECT_EQ(c.text(BoardEditForm::BlackMinor), "0");
    EXPECT_FALSE(c.checked(BoardEditForm::ColReversed));
    EXPECT_EQ(c.text(BoardEditForm::StartPos), "");
    EXPECT_TRUE(c.at(BoardEditForm::MoveList).items.empty());
    EXPECT_EQ(c.at(BoardEditForm::PGNIdentifier).text, "");
    EXPECT_FALSE(c.at(BoardEditForm::PGNIdentifier).hintShown);
}

// The identifier's tool tip is the hints file's 902 when the competition
// tags the identifier, else its 901, filled with the identifier in PGN form.
TEST_F(BoardFormTest, TheIdentifiersToolTipIsTheHintsFormatTheCompetitionChooses)
{
    Board& bd = addBoard(1, 2, BRES_BLACK_WINS);
    bd.GameID = 4711;
    HintDispatcher hints;
    hints.setHint("901", "Zetten: %s");
    hints.setHint("902", "Tag: %s");
    for (const bool tagged : { false, true }) {
        comp.tagIdentifier = tagged;
        open(0);
        const std::string identifier = bd.PGNIdentifierString(false);
        EXPECT_NE(identifier.find("4711"), std::string::npos);
        EXPECT_EQ(form.controls.at(BoardEditForm::PGNIdentifier).hint, (tagged ? "Tag: " : "Zetten: ") + identifier);
    }
    // Puts the shared texts back, so that the two replaced formats do not reach later tests in the
    // same program.
    loadDefaultTexts();
}

TEST_F(BoardFormTest, ShownControlsAndEnabledButtons)
{
    addBoard(0, 0, BRES_DRAW);
    addBoard(1, 1, BRES_DRAW);
    struct Case
    {
        int idx;
        bool chooseNothing;
        bool ok, prev, next, add, rem;
    };
    // Two boards exist, so index 0 has no previous, index 1 no next, and index 2 is a new board
    // with nothing to remove. With no result selected the buttons that would store the board go
    // off, while Remove stays on.
    const Case cases[] = {
        { 0, false, true, false, true, true, true },
        { 1, false, true, true, false, true, true },
        { 2, false, true, true, false, true, false }, // a new board
        { 1, true, false, false, false, false, true },
    };
    for (const Case& c : cases) {
        open(c.idx);
        if (c.chooseNothing) {
            // Index -1 is a list without a selection. The changed() call is what makes the form
            // work out its buttons again.
            form.controls[BoardEditForm::ResultSelect].index = -1;
            form.changed(BoardEditForm::ResultSelect);
        }
        EXPECT_EQ(enabled(DialogButton::Ok), c.ok) << c.idx;
        EXPECT_EQ(enabled(DialogButton::Previous), c.prev) << c.idx;
        EXPECT_EQ(enabled(DialogButton::Next), c.next) << c.idx;
        EXPECT_EQ(enabled(DialogButton::Add), c.add) << c.idx;
        EXPECT_EQ(enabled(DialogButton::Remove), c.rem) << c.idx;
        EXPECT_TRUE(enabled(DialogButton::Cancel));
        EXPECT_TRUE(form.controls.enabled(BoardEditForm::ResultSelect));
    }

    // Twelve passes show that the two settings act apart: color 5 alone shows ColReversed,
    // whatever useBoardsMinor is, and the minor fields follow useBoardsMinor at each color.
    for (int color = 0; color <= 5; ++color)
        for (bool boardMinors : { false, true }) {
            comp.boardColor = color;
            comp.useBoardsMinor = boardMinors;
            open(0);
            EXPECT_EQ(form.controls.at(BoardEditForm::ColReversed).visible, color == 5);
            EXPECT_EQ(form.controls.at(BoardEditForm::WhiteMinor).visible, boardMinors);
            EXPECT_EQ(form.controls.at(BoardEditForm::BlackMinor).visible, boardMinors);
        }
}

TEST_F(BoardFormTest, FocusOnTheFirstThingStillOpen)
{
    struct Case
    {
        int white, black, result;
        ControlName focus;
    };
    // The search goes white member, black member, result, then Ok. Member -1 means none chosen.
    // The first two rows already have a result, so it is the missing member that takes the focus.
    const Case cases[] = {
        { -1, 1, BRES_DRAW, BoardEditForm::WhiteSelect },
        { 0, -1, BRES_DRAW, BoardEditForm::BlackSelect },
        { 0, 1, BRES_NONE, BoardEditForm::ResultSelect },
        { 0, 1, BRES_DRAW, BoardEditForm::OkBtn },
    };
    for (const Case& c : cases) {
        match->clearboards();
        addBoard(c.white, c.black, c.result);
        open(0);
        EXPECT_EQ(form.focusName, c.focus);
        EXPECT_EQ(form.retIdx, -1);
    }
}

TEST_F(BoardFormTest, WithBoardMinorScoresTheResultFollowsThem)
{
    comp.useBoardsMinor = true;
    struct Case
    {
        const char* white;
        const char* black;
        int before, after;
    };
    // A result is replaced when it contradicts the scores and kept when it fits them. So 2-1 turns
    // a forfeit win for black into a white win, but leaves a forfeit win for white alone. Equal
    // scores keep the both-lose results and the forfeit draw. An adjourned result stays, and 0-0
    // does not turn an empty result into a draw. For the tolerance, 1.000001 against 1 differs by
    // 0.000001 and counts as equal, while 1.0001 differs by 0.0001 and is a white win.
    const Case cases[] = {
        { "1", "0", BRES_DRAW, BRES_WHITE_WINS },
        { "0.5", "0.5", BRES_NONE, BRES_DRAW },
        { "0", "0", BRES_NONE, BRES_NONE },
        { "abc", "0", BRES_NONE, BRES_NONE }, // no number counts as 0
        { "1", "0", BRES_ADJOURNED, BRES_ADJOURNED },
        { "0", "1", BRES_ADJOURNED, BRES_ADJOURNED },
        { "1.000001", "1", BRES_DRAW, BRES_DRAW }, // equal within 0.00001
        { "1.0001", "1", BRES_DRAW, BRES_WHITE_WINS },
        { "2", "2", BRES_BOTH_LOSE, BRES_BOTH_LOSE },
        { "2", "2", BRES_FORF_BOTH_LOSE, BRES_FORF_BOTH_LOSE },
        { "2", "2", BRES_FORF_DRAW, BRES_FORF_DRAW },
        { "2", "2", BRES_WHITE_WINS, BRES_DRAW },
        { "2", "1", BRES_WHITE_DRAWS_BLACK_LOSES, BRES_WHITE_DRAWS_BLACK_LOSES },
        { "2", "1", BRES_FORF_WHITE_DRAWS_BLACK_LOSES, BRES_FORF_WHITE_DRAWS_BLACK_LOSES },
        { "2", "1", BRES_FORF_WHITE_WINS, BRES_FORF_WHITE_WINS },
        { "2", "1", BRES_FORF_BLACK_WINS, BRES_WHITE_WINS },
        { "2", "1", BRES_NONE, BRES_WHITE_WINS },
        { "1", "2", BRES_WHITE_LOSES_BLACK_DRAWS, BRES_WHITE_LOSES_BLACK_DRAWS },
        { "1", "2", BRES_FORF_WHITE_LOSES_BLACK_DRAWS, BRES_FORF_WHITE_LOSES_BLACK_DRAWS },
        { "1", "2", BRES_FORF_BLACK_WINS, BRES_FORF_BLACK_WINS },
        { "1", "2", BRES_DRAW, BRES_BLACK_WINS },
    };
    open(0);
    for (const Case& c : cases) {
        choose(c.before);
        minors(c.white, c.black);
        // Leaving a score field is the moment the result is worked out from both texts.
        form.left(BoardEditForm::BlackMinor);
        EXPECT_EQ(form.chosenResult(), c.after) << c.white << "-" << c.black << " from " << c.before;
        EXPECT_EQ(form.controls.text(BoardEditForm::WhiteMinor), c.white) << "the minors stay as typed";
    }
}

TEST_F(BoardFormTest, WithoutBoardMinorScoresTheMinorsFollowTheResult)
{
    comp.useBoardsMinor = false;
    struct Case
    {
        int result;
        const char* white;
        const char* black;
    };
    // An outright or forfeit win gives the winner 1 and the loser 0. A draw gives 0-0, not half
    // each, and so does the split result.
    const Case cases[] = {
        { BRES_FORF_BLACK_WINS, "0", "1" },
        { BRES_BLACK_WINS, "0", "1" },
        { BRES_DRAW, "0", "0" },
        { BRES_WHITE_WINS, "1", "0" },
        { BRES_FORF_WHITE_WINS, "1", "0" },
        { BRES_WHITE_DRAWS_BLACK_LOSES, "0", "0" },
    };
    open(0);
    for (const Case& c : cases) {
        choose(c.result);
        // No row expects 7, so a match proves that both texts were overwritten.
        minors("7", "7");
        form.left(BoardEditForm::ResultSelect);
        EXPECT_EQ(form.chosenResult(), c.result);
        EXPECT_EQ(form.controls.text(BoardEditForm::WhiteMinor), c.white) << c.result;
        EXPECT_EQ(form.controls.text(BoardEditForm::BlackMinor), c.black) << c.result;
    }
}

TEST_F(BoardFormTest, EnterSetsTheResultBeforeItActsAsOk)
{
    comp.useBoardsMinor = true;
    addBoard(0, 0, BRES_DRAW);
    open(0);
    // No left() follows, so the result is still a draw when Enter arrives. Enter itself has to
    // derive the white win from 1-0 before storing.
    minors("1", "0");
    DialogKey enter;
    enter.kind = DialogKey::Enter;
    // In a rich edit Enter belongs to the text, so the key passes through and the window stays
    // open.
    EXPECT_EQ(form.formKey(enter, FocusKind::RichEdit), KeyAction::Pass);
    EXPECT_EQ(form.modalResult, ModalResult::None);
    EXPECT_EQ(form.formKey(enter, FocusKind::Other), KeyAction::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(match->boards[0]->reslt, BRES_WHITE_WINS);
    EXPECT_EQ(match->boards[0]->whiteminor, 1);
}

TEST_F(BoardFormTest, ANewBoardIsStoredAsItStandsWithoutChecks)
{
    open(0);
    EXPECT_TRUE(enabled(DialogButton::Ok));
    minors("x", "2.5");
    form.controls[BoardEditForm::ColReversed].checked = true;
    form.controls.setText(BoardEditForm::StartPos, "fen");
    // The empty last line is not stored, so the move list ends up with one line.
    form.controls[BoardEditForm::MoveList].items = { "1. d4", "" };
    form.handleButton(DialogButton::Ok);
    ASSERT_EQ(match->nrBoards(), 1);
    const Board& bd = *match->boards[0];
    EXPECT_EQ(form.actBoard, &bd);
    EXPECT_EQ(bd.whitenr, -1);
    EXPECT_EQ(bd.blacknr, -1);
    EXPECT_EQ(bd.reslt, BRES_NONE);
    EXPECT_EQ(bd.whiteminor, 0);
    EXPECT_EQ(bd.blackminor, 2.5);
    EXPECT_TRUE(bd.colReversed);
    // A new board gets its id when it is stored; the second Ok below must not hand out another.
    EXPECT_NE(bd.GameID, 0);
    EXPECT_EQ(bd.startpos, "fen");
    EXPECT_EQ(bd.movelist.Lines, (std::vector<std::string> { "1. d4" }));
    EXPECT_EQ(form.retIdx, 0);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(form.modalResult, ModalResult::Ok);

    // The same members on both boards and the id kept.
    const int64_t id = bd.GameID;
    // Index 0 is now the stored board, so this edits it rather than adding another. Entry 2
    // becomes member 1 on each side, and bd still refers to the same object.
    open(0);
    form.controls[BoardEditForm::WhiteSelect].index = 2;
    form.controls[BoardEditForm::BlackSelect].index = 2;
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(bd.whitenr, 1);
    EXPECT_EQ(bd.blacknr, 1);
    EXPECT_EQ(bd.GameID, id);
}

TEST_F(BoardFormTest, NextPreviousAndAddStoreAndWalkTheBoards)
{
    addBoard(0, 0, BRES_DRAW);
    addBoard(1, 1, BRES_DRAW);
    open(0);
    choose(BRES_WHITE_WINS);
    form.handleButton(DialogButton::Next);
    EXPECT_EQ(match->boards[0]->reslt, BRES_WHITE_WINS);
    EXPECT_EQ(form.actIdx, 1);
    EXPECT_EQ(form.actBoard, match->boards[1].get());
    EXPECT_EQ(form.controls.text(BoardEditForm::BoardNumber), "2");
    EXPECT_EQ(form.focusName, BoardEditForm::OkBtn);

    choose(BRES_BLACK_WINS);
    form.handleButton(DialogButton::Previous);
    EXPECT_EQ(match->boards[1]->reslt, BRES_BLACK_WINS);
    EXPECT_EQ(form.actIdx, 0);

    // Add stores the shown board 0, then moves to the first free index, 2. No board is created
    // yet: actBoard is null until the new one is stored.
    form.handleButton(DialogButton::Add);
    EXPECT_EQ(form.actIdx, 2);
    EXPECT_EQ(form.actBoard, nullptr);
    EXPECT_EQ(form.controls.text(BoardEditForm::BoardNumber), "3");
    EXPECT_EQ(form.focusName, BoardEditForm::WhiteSelect);
    form.controls[BoardEditForm::WhiteSelect].index = 1;
    form.handleButton(DialogButton::Previous); // stores the new board first
    ASSERT_EQ(match->nrBoards(), 3);
    EXPECT_EQ(match->boards[2]->whitenr, 0);
    EXPECT_EQ(form.actIdx, 1);
    // Each entry is the board stored on leaving it: 0 by Next, 1 by Previous, 0 again by Add
    // although no control was touched, and 2 by the last Previous.
    EXPECT_EQ(refreshed, (std::vector<int> { 0, 1, 0, 2 }));
    EXPECT_EQ(form.modalResult, ModalResult::None);
}

TEST_F(BoardFormTest, WalkingTheBoardsWithoutChangesMarksNothingChanged)
{
    addBoard(0, 0, BRES_DRAW);
    addBoard(1, 1, BRES_WHITE_WINS).movelist.Lines = { "1. e4 e5" };
    open(0);
    form.handleButton(DialogButton::Next);
    form.handleButton(DialogButton::Previous);
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_FALSE(comp.changed());

    // The flag is known to be false here, so it is this edit, stored by Previous, that sets it.
    open(1);
    minors("0.75", "0.25");
    form.handleButton(DialogButton::Previous);
    EXPECT_TRUE(comp.changed());
}

TEST_F(BoardFormTest, RemoveTakesTheBoardAtOnceAndShowsItsNeighbour)
{
    addBoard(0, 0, BRES_WHITE_WINS);
    addBoard(1, 1, BRES_DRAW);
    open(1);
    form.handleButton(DialogButton::Remove);
    ASSERT_EQ(match->nrBoards(), 1);
    EXPECT_EQ(form.actIdx, 0); // past the end: the one before
    EXPECT_EQ(form.actBoard, match->boards[0].get());
    EXPECT_TRUE(comp.changed());

    // With nothing left the form falls back to a new board at index 0, shown as number 1, and
    // refreshes with -1 because there is no board to select.
    form.handleButton(DialogButton::Remove); // the only board
    EXPECT_EQ(match->nrBoards(), 0);
    EXPECT_EQ(form.actIdx, 0);
    EXPECT_EQ(form.actBoard, nullptr);
    EXPECT_EQ(form.controls.text(BoardEditForm::BoardNumber), "1");
    EXPECT_FALSE(enabled(DialogButton::Remove));
    EXPECT_EQ(refreshed, (std::vector<int> { 0, -1 }));
    // No message was raised, so neither removal asked for confirmation first.
    EXPECT_EQ(DialogForm->lastMessage, "");
}

} // namespace boardeditform_test
