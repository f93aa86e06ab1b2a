/*
 * Drives the dialog for one board of a team's absence without a window: the tests open it on a
 * stored or a new board, put values in its controls, call the handler that an event would reach,
 * and read back the controls and the data. A board's result code and its two minor scores depend
 * on each other, and comp.useBoardsMinor decides which side leads.
 */
#include "dialogs/absboardeditform.h"
#include "records/resultcodes.h"
#include "tests/dialogs/boardfixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace absboardeditform_test {

struct AbsBoardFormTest : BoardFixture
{
    AbsBoardEditForm form;

    AbsBoardFormTest()
    {
        // Records the index of every list refresh, so that a test can compare the whole sequence
        // at its end.
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
    }
    // An index past the last board passes a null pointer, which opens the form on a new board.
    // init has to come before onShow, which shows what init was given.
    void open(int idx)
    {
        form.init(comp, *absence, idx < absence->nrBoards() ? absence->boards[size_t(idx)].get() : nullptr, idx);
        form.onShow();
    }
    // Looks the code up in the offered list because its position there can differ from its value.
    // It sets the selection without telling the form, so the caller has to trigger the handler
    // itself. A failed ASSERT leaves this helper only, not the test that called it.
    void choose(int code)
    {
        const auto it = std::find(form.resultList.begin(), form.resultList.end(), code);
        ASSERT_NE(it, form.resultList.end()) << "code " << code << " not offered";
        form.controls[AbsBoardEditForm::ReasonSelect].index = int(it - form.resultList.begin());
    }
};

TEST_F(AbsBoardFormTest, CodesOfferedWithAndWithoutFideMode)
{
    struct Case
    {
        bool fide;
        int stored; // -1: a new board
        std::vector<int> offered;
    };
    const Case cases[] = {
        { false, -1, { 0, 1, 2, 3, 4, 5, 6, 7 } }, { true, -1, { 0, 1, 2, 3 } },
        { true, BSC_FORF_LOSS, { 0, 1, 2, 3, 6 } }, // the board's own code stays offered
    };
    for (const Case& c : cases) {
        comp.fideMode = c.fide;
        // Without a stored code the list stays empty, so index 0 opens a new board.
        absence->boards.clear();
        if (c.stored >= 0)
            addAbsBoard(1, c.stored);
        open(0);
        EXPECT_EQ(form.resultList, c.offered) << "fide " << c.fide;
        EXPECT_EQ(form.controls.at(AbsBoardEditForm::ReasonSelect).items.back(), boardScoreText(c.offered.back()));
        // A new board starts at code 0, hence the -1 raised to 0.
        EXPECT_EQ(form.chosenResult(), std::max(c.stored, 0));
    }
}

TEST_F(AbsBoardFormTest, ShowsTheBoardAndTheAbsentTeamsMembers)
{
    AbsBoard& bd = addAbsBoard(1, BSC_DRAW);
    bd.minorfor = 0.5;
    bd.minoragainst = 1.5;
    open(0);
    const DialogControls& c = form.controls;
    EXPECT_EQ(c.at(AbsBoardEditForm::PlayerSelect).items, (std::vector<std::string> { "-", "Carlsen", "Anand" }));
    // The dash takes entry 0, so member 1 is shown at index 2 minus the dash, as Anand.
    EXPECT_EQ(c.index(AbsBoardEditForm::PlayerSelect), 2);
    EXPECT_EQ(c.text(AbsBoardEditForm::BoardNumber), "1");
    EXPECT_EQ(c.text(AbsBoardEditForm::MinorFor), "0.5");
    EXPECT_EQ(c.text(AbsBoardEditForm::MinorAgainst), "1.5");
    EXPECT_EQ(form.focusName, AbsBoardEditForm::OkBtn);

    // One board is stored, so index 1 is a new one. Focus now moves to the first thing still to
    // fill in, instead of to OK as for the complete board.
    open(1);
    EXPECT_EQ(c.text(AbsBoardEditForm::BoardNumber), "2");
    EXPECT_EQ(c.index(AbsBoardEditForm::PlayerSelect), 0);
    EXPECT_EQ(form.chosenResult(), BSC_NONE);
    EXPECT_EQ(c.text(AbsBoardEditForm::MinorFor), "0");
    EXPECT_EQ(form.focusName, AbsBoardEditForm::PlayerSelect);
    form.controls[AbsBoardEditForm::PlayerSelect].index = 1;
    form.focus();
    EXPECT_EQ(form.focusName, AbsBoardEditForm::ReasonSelect);

    for (bool boardMinors : { false, true }) {
        comp.useBoardsMinor = boardMinors;
        open(0);
        EXPECT_EQ(c.at(AbsBoardEditForm::MinorFor).visible, boardMinors);
        EXPECT_EQ(c.at(AbsBoardEditForm::MinorAgainst).visible, boardMinors);
    }
}

TEST_F(AbsBoardFormTest, WithMinorScoresTheCodeFollowsThem)
{
    comp.useBoardsMinor = true;
    struct Case
    {
        const char* minorFor;
        const char* minorAgainst;
        int before, after;
    };
    // Forfeits and adjourned boards keep their code whatever the scores. Equal scores give a draw,
    // except that a board without a result stays so at 0-0 or -1 and -1, and turns into a draw at
    // 0.5-0.5.
    const Case cases[] = {
        { "1", "0", BSC_DRAW, BSC_WIN }, { "1", "0", BSC_FORF_WIN, BSC_FORF_WIN },
        { "1", "0", BSC_ADJOURNED, BSC_ADJOURNED }, { "0", "0", BSC_NONE, BSC_NONE },
        { "-1", "-1", BSC_NONE, BSC_NONE }, { "0.5", "0.5", BSC_NONE, BSC_DRAW },
        { "0.5", "0.5", BSC_FORF_DRAW, BSC_FORF_DRAW }, { "0.5", "0.5", BSC_WIN, BSC_DRAW },
        { "0", "2", BSC_FORF_LOSS, BSC_FORF_LOSS }, { "0", "2", BSC_DRAW, BSC_LOSS },
        { "1.000001", "1", BSC_LOSS, BSC_DRAW }, // equal within 0.00001
    };
    open(0);
    for (const Case& c : cases) {
        choose(c.before);
        form.controls.setText(AbsBoardEditForm::MinorFor, c.minorFor);
        form.controls.setText(AbsBoardEditForm::MinorAgainst, c.minorAgainst);
        form.left(AbsBoardEditForm::MinorFor);
        EXPECT_EQ(form.chosenResult(), c.after) << c.minorFor << "-" << c.minorAgainst << " from " << c.before;
    }
}

// The opposite direction: leaving the code writes both scores. An adjourned board gets 0-0, just
// like a draw.
TEST_F(AbsBoardFormTest, WithoutMinorScoresTheMinorsFollowTheCode)
{
    comp.useBoardsMinor = false;
    const struct
    {
        int code;
        const char* minorFor;
        const char* minorAgainst;
    } cases[] = {
        { BSC_WIN, "1", "0" },
        { BSC_FORF_WIN, "1", "0" },
        { BSC_DRAW, "0", "0" },
        { BSC_LOSS, "0", "1" },
        { BSC_FORF_LOSS, "0", "1" },
        { BSC_ADJOURNED, "0", "0" },
    };
    open(0);
    for (const auto& c : cases) {
        choose(c.code);
        form.left(AbsBoardEditForm::ReasonSelect);
        EXPECT_EQ(form.controls.text(AbsBoardEditForm::MinorFor), c.minorFor) << c.code;
        EXPECT_EQ(form.controls.text(AbsBoardEditForm::MinorAgainst), c.minorAgainst) << c.code;
    }
}

TEST_F(AbsBoardFormTest, StoresAtOnceAndWalksTheBoards)
{
    // With this off the code would lead, and the typed 0.5-0.5 would not turn into a draw.
    comp.useBoardsMinor = true;
    addAbsBoard(0, BSC_WIN);
    open(1);
    form.controls.setText(AbsBoardEditForm::MinorFor, "0.5");
    form.controls.setText(AbsBoardEditForm::MinorAgainst, "0.5");
    DialogKey enter;
    enter.kind = DialogKey::Enter;
    form.formKey(enter, FocusKind::DropDown); // the result follows the minors, then OK
    ASSERT_EQ(absence->nrBoards(), 2);
    const AbsBoard& bd = *absence->boards[1];
    EXPECT_EQ(bd.playernr, -1);
    EXPECT_EQ(bd.reason, BSC_DRAW);
    EXPECT_EQ(bd.minorfor, 0.5);
    EXPECT_EQ(form.retIdx, 1);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(form.modalResult, ModalResult::Ok);

    open(1);
    form.handleButton(DialogButton::Previous);
    EXPECT_EQ(form.actIdx, 0);
    form.handleButton(DialogButton::Remove);
    // After the first removal the second board has moved to index 0, so the same button removes
    // that one too.
    form.handleButton(DialogButton::Remove);
    EXPECT_EQ(absence->nrBoards(), 0);
    EXPECT_EQ(form.actIdx, 0); // removing the only board leaves a new one
    EXPECT_EQ(form.actBoard, nullptr);
    EXPECT_EQ(form.controls.text(AbsBoardEditForm::BoardNumber), "1");
    EXPECT_EQ(refreshed, (std::vector<int> { 1, 0, -1 }));
}

} // namespace absboardeditform_test
