/*
 * Tests the question for an absence category and reason, with a scripted user in place of a real
 * window. runForm calls showModal, which the fixture replaces: it counts the show, calls onShow,
 * lets the test's function act on the controls and returns the modal result. The chosen values
 * come back through the two reference arguments. One form serves several runs within a test and
 * remembers the last category between them.
 */
#include "dialogs/catabsenceform.h"
#include "foundation/dialogform.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace catabsenceform_test {

struct CatAbsenceTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();
    CatAbsenceForm form;
    std::function<void()> user; // what the user does while the window is shown
    int shown = 0;

    CatAbsenceTest()
    {
        // Nine planned rounds and nine existing ones make index 8 the last planned round, on which
        // the FIDE choice of reasons depends.
        g.tgtrounds = 9;
        for (int i = 0; i < 9; ++i)
            g.addround(false);
        comp.addCategory();
        comp.addCategory(); // three categories
        form.showModal = [this] {
            ++shown;
            form.onShow();
            if (user)
                user();
            return form.modalResult;
        };
        DialogForm->lastMessage.clear();
    }
    // An answer left over could be taken by a question in a later test, as DialogForm is not part
    // of the fixture.
    ~CatAbsenceTest() override
    {
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "an answer was never asked for";
    }

    bool run(int rd, int& category, int& reason)
    {
        return form.runForm(comp, g, *g.rounds[size_t(rd)], category, reason);
    }
    // Runs the question and answers it with OK, the category and the reason
    // as preselected unless chosen here.
    bool runOk(int rd, int& category, int& reason, int chooseReason = -1)
    {
        // chooseReason is captured by value because the function is stored in user and outlives
        // this call. It stays there for later runs until it is replaced.
        user = [this, chooseReason] {
            if (chooseReason >= 0) {
                const auto& list = form.reasonList;
                form.controls[CatAbsenceForm::AbsSelect].index
                    = int(std::find(list.begin(), list.end(), chooseReason) - list.begin());
                form.changed(CatAbsenceForm::AbsSelect);
            }
            form.handleButton(DialogButton::Ok);
        };
        return run(rd, category, reason);
    }
};

TEST_F(CatAbsenceTest, TheReasonsOfferedFollowFideModeAndTheRound)
{
    std::vector<int> all;
    for (int r = 0; r < ABS_COUNT; ++r)
        all.push_back(r);
    // FIDE mode leaves reasons 6 to 9, and in the last planned round 8 and 9 go too. The
    // preselected reason differs as well, so Ok without a choice gives ABS_OTHER1 or ABS_LOSS_BYE.
    const struct
    {
        bool fide;
        int rd;
        std::vector<int> reasons;
        int preselected;
    } cases[] = {
        { false, 0, all, ABS_OTHER1 }, { false, 8, all, ABS_OTHER1 }, { true, 0, { 6, 7, 8, 9 }, ABS_LOSS_BYE },
        { true, 8, { 6, 7 }, ABS_LOSS_BYE }, // the last planned round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fide << " " << c.rd);
        comp.fideMode = c.fide;
        int category = -1, reason = -1;
        ASSERT_TRUE(runOk(c.rd, category, reason));
        EXPECT_EQ(form.reasonList, c.reasons);
        ASSERT_EQ(form.controls.at(CatAbsenceForm::AbsSelect).items.size(), c.reasons.size());
        EXPECT_EQ(form.controls.at(CatAbsenceForm::AbsSelect).items[1], absenceText(c.reasons[1]));
        EXPECT_EQ(reason, c.preselected);
        EXPECT_EQ(category, 0);
    }
}

TEST_F(CatAbsenceTest, TheCategoryChosenLastIsOfferedAgainAtMostTheLastOne)
{
    int category = -1, reason = -1;
    user = [this] {
        EXPECT_EQ(form.controls.index(CatAbsenceForm::CatSelect), 0); // the very first show
        EXPECT_EQ(form.controls.at(CatAbsenceForm::CatSelect).items.size(), 3u);
        // Chosen and then cancelled: the form must remember entry 2 although the arguments stay at
        // -1.
        form.controls[CatAbsenceForm::CatSelect].index = 2;
        form.changed(CatAbsenceForm::CatSelect);
        form.handleButton(DialogButton::Cancel);
    };
    EXPECT_FALSE(run(0, category, reason));
    EXPECT_EQ(category, -1);

    ASSERT_TRUE(runOk(0, category, reason));
    EXPECT_EQ(category, 2);

    // The remembered index 2 is now past the end of the two remaining categories, so it is lowered
    // to 1.
    comp.categories.pop_back();
    ASSERT_TRUE(runOk(0, category, reason));
    EXPECT_EQ(category, 1);
}

TEST_F(CatAbsenceTest, OkNeedsACategoryAndAReason)
{
    user = [this] {
        EXPECT_TRUE(form.controls.enabled(CatAbsenceForm::OkBtn));
        form.controls[CatAbsenceForm::AbsSelect].index = -1;
        form.changed(CatAbsenceForm::AbsSelect);
        EXPECT_FALSE(form.controls.enabled(CatAbsenceForm::OkBtn));
        // Sent directly although the button is disabled, so the form itself must refuse Ok without
        // a reason. Cancel is then needed to end the run.
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(form.modalResult, ModalResult::None);
        form.handleButton(DialogButton::Cancel);
    };
    int category = -1, reason = -1;
    EXPECT_FALSE(run(0, category, reason));
}

TEST_F(CatAbsenceTest, InFideModeARefusedReasonKeepsTheWindowOpen)
{
    comp.fideMode = true;
    int category = -1, reason = -1;
    // Serves the first Ok: the question is answered No and the window stays open. The Yes set
    // later serves the second Ok.
    DialogForm->setNextAnswer(Answer::No); // a win bye is not recommended
    user = [this] {
        const auto& list = form.reasonList;
        form.controls[CatAbsenceForm::AbsSelect].index
            = int(std::find(list.begin(), list.end(), ABS_WIN_BYE) - list.begin());
        form.changed(CatAbsenceForm::AbsSelect);
        form.handleButton(DialogButton::Ok);
        EXPECT_EQ(form.modalResult, ModalResult::None);
        EXPECT_NE(DialogForm->lastMessage.find(absenceText(ABS_WIN_BYE)), std::string::npos);
        DialogForm->setNextAnswer(Answer::Yes);
        form.handleButton(DialogButton::Ok);
    };
    ASSERT_TRUE(run(0, category, reason));
    EXPECT_EQ(reason, ABS_WIN_BYE);
}

TEST_F(CatAbsenceTest, WithoutCategoriesTheWindowIsNotShown)
{
    comp.categories.clear();
    // Neither argument may be touched when nothing is asked; starting from 7 would reveal a write
    // of 0 or -1.
    int category = 7, reason = 7;
    EXPECT_FALSE(run(0, category, reason));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(category, 7);
    EXPECT_EQ(reason, 7);
}

} // namespace catabsenceform_test
