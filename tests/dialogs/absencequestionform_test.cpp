/*
 * Drives the window that asks which absence to give, and reads its controls and its answer. A test
 * loads the question with init(), fills the controls with onShow(), picks a reason and presses a
 * button through clicked(). Table rows share one form, so each starts again from init() and
 * onShow(). A confirmation that a click may raise is answered from a queue in DialogForm, which
 * must be filled before the click.
 */
#include "dialogs/absencequestionform.h"
#include "foundation/dialogform.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace absencequestionform_test {

struct AbsenceQuestionTest : CompetitionTest
{
    AbsenceQuestionForm form;

    ~AbsenceQuestionTest() override
    {
        // An answer still queued here means the question was not put, so a case that queues one
        // also proves that it was asked.
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    }
    void choose(int reason)
    {
        const auto& list = form.offered();
        // The index is the position in offered(), not the reason's value: in FIDE mode ABS_WIN_BYE
        // is third and gives 2. A reason that is not offered would give the size of the list, so
        // pass offered ones.
        form.controls[AbsenceQuestionForm::AbsenceSelect].index
            = int(std::find(list.begin(), list.end(), reason) - list.begin());
    }
};

TEST_F(AbsenceQuestionTest, TheReasonsOfferedLeaveOutThePairingByes)
{
    std::vector<int> all;
    // Built from the whole range, so a reason added below ABS_COUNT is expected to be offered
    // without a change here.
    for (int r = 0; r < ABS_COUNT; ++r)
        if (r != ABS_PAIRING_BYE && r != ABS_MANUAL_BYE)
            all.push_back(r);
    const struct
    {
        bool fide;
        int suggested;
        std::vector<int> reasons;
        int selected;
    } cases[] = {
        { false, ABS_NO_MEMBER, all, ABS_NO_MEMBER },
        { true, ABS_LOSS_BYE, { ABS_LOSS_BYE, ABS_DRAW_BYE, ABS_WIN_BYE }, ABS_LOSS_BYE },
        { true, ABS_NO_MEMBER, { ABS_LOSS_BYE, ABS_DRAW_BYE, ABS_WIN_BYE }, ABS_NO_MEMBER }, // not offered: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fide);
        form.init(true, c.suggested, c.fide);
        form.onShow();
        EXPECT_EQ(form.offered(), c.reasons);
        EXPECT_EQ(form.selectedReason(), c.selected);
        EXPECT_EQ(form.focusName, AbsenceQuestionForm::CompleteRoundsBtn.view());
    }
}

TEST_F(AbsenceQuestionTest, EachButtonAnswersAndAFideWinByeNeedsYes)
{
    const struct
    {
        bool fide;
        int reason;
        ControlName button;
        std::optional<Answer> fideAnswer; // none: not asked
        AbsenceAnswer answer;
        // NoBtn and a No to the confirmation both leave AbsenceAnswer::No, but the button gives
        // Cancel and the confirmation None.
        ModalResult result;
    } cases[] = {
        { false, ABS_WIN_BYE, AbsenceQuestionForm::AllRoundsBtn, {}, AbsenceAnswer::AllRounds, ModalResult::Ok },
        { false, ABS_OTHER1, AbsenceQuestionForm::CompleteRoundsBtn, {}, AbsenceAnswer::CompleteRounds,
            ModalResult::Ok },
        { false, ABS_OTHER1, AbsenceQuestionForm::NoBtn, {}, AbsenceAnswer::No, ModalResult::Cancel },
        { true, ABS_DRAW_BYE, AbsenceQuestionForm::AllRoundsBtn, {}, AbsenceAnswer::AllRounds, ModalResult::Ok },
        { true, ABS_WIN_BYE, AbsenceQuestionForm::AllRoundsBtn, Answer::Yes, AbsenceAnswer::AllRounds,
            ModalResult::Ok },
        { true, ABS_WIN_BYE, AbsenceQuestionForm::CompleteRoundsBtn, Answer::No, AbsenceAnswer::No, ModalResult::None },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.reason);
        // The suggested ABS_LOSS_BYE is chosen in none of the cases, so selectedReason() below can
        // match only through choose().
        form.init(true, ABS_LOSS_BYE, c.fide);
        form.onShow();
        choose(c.reason);
        if (c.fideAnswer)
            DialogForm->setNextAnswer(*c.fideAnswer);
        form.clicked(c.button);
        EXPECT_EQ(form.answer, c.answer);
        EXPECT_EQ(form.modalResult, c.result);
        EXPECT_EQ(form.selectedReason(), c.reason);
    }
}

TEST_F(AbsenceQuestionTest, TheRemovalQuestionHasOneOkButton)
{
    form.init(false, ABS_NO_MEMBER, false);
    form.onShow();
    EXPECT_EQ(
        form.controls.text(AbsenceQuestionForm::AddAbsenceLbl), "Select absence type for\nopponents to convert to:");
    EXPECT_TRUE(form.controls.at(AbsenceQuestionForm::CompleteRoundsBtn).visible);
    EXPECT_FALSE(form.controls.at(AbsenceQuestionForm::AllRoundsBtn).visible);
    EXPECT_FALSE(form.controls.at(AbsenceQuestionForm::NoBtn).visible);
    EXPECT_EQ(form.controls.text(AbsenceQuestionForm::CompleteRoundsBtn), DialogForm->txtOK);
    // The same form is asked the other question, to show that the label and the hidden NoBtn come
    // back after the removal question.
    form.init(true, ABS_NO_MEMBER, false);
    form.onShow();
    EXPECT_EQ(form.controls.text(AbsenceQuestionForm::AddAbsenceLbl), "Add absences for player\nto existing rounds?");
    EXPECT_TRUE(form.controls.at(AbsenceQuestionForm::NoBtn).visible);
}

} // namespace absencequestionform_test
