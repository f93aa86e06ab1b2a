/*
 * Drives the absence window with synthesized keys and clicks and checks what reaches the round's
 * absences, the form's result and its refresh callback. The fixture shows the window without a
 * modal loop, so a test can press a key and look at the outcome on the next line. The same window
 * object is opened again within a test, loaded from an absence chosen by its index in the round. A
 * yes/no answer has to be queued before the click that raises the question, because the question
 * is asked and answered inside that click.
 */
#include "competition/competition.h"
#include "dialogs/absenceeditform.h"
#include "dialogs/ui/absencewindow.h"
#include "forms/ui/listviewex.h"
#include "foundation/dialogform.h"
#include "records/absence.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace absencewindow_test {

// Round 0 of a group of three players holds an absence of each, in player
// order; the window is opened on the first.
struct AbsenceWindowTest : CompetitionTest
{
    Competition comp;
    CompGroup& g = *comp.groups.front();
    // Members are built in declaration order, and Qt needs its application before the first
    // widget, so this stays ahead of win; form in turn refers into win and stays behind it.
    QApplication& app = testApplication();
    AbsenceWindow win;
    AbsenceEditForm& form = win.form();
    // The indexes handed to refreshList, in the order of the calls.
    std::vector<int> refreshed;

    AbsenceWindowTest()
    {
        for (const char* name : { "Berg", "Dijk", "Eck" }) {
            Player& p = *g.players[size_t(g.addplayer(false))];
            p.firstName.clear();
            p.famName = name;
        }
        g.sortnames();
        g.addround(false);
        // Absence i belongs to player i, so the tests can compare a list index with a player
        // number directly.
        for (int i = 0; i < 3; ++i) {
            Absence& a = *rd().absences[size_t(rd().addabsence())];
            a.playernr = i;
            a.reason = ABS_NO_MSG;
        }
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
    }
    ~AbsenceWindowTest() override
    {
        win.hide();
        // Uses up answers a test queued but no question took; DialogForm outlives the fixture, so
        // a leftover would answer a question of a later test.
        while (DialogForm->pendingAnswers() > 0)
            DialogForm->runYesNo("", Answer::Yes);
    }

    Plround& rd()
    {
        return *g.rounds[0];
    }
    // The index serves twice: it picks the absence, which the round goes on owning, and tells the
    // form where that absence stands. It must be below the number of absences.
    void open(int idx)
    {
        win.hide(); // each run is a new show
        form.init(comp, rd(), rd().absences[size_t(idx)].get(), idx);
        win.show();
    }
    // The cast is unchecked, so the name has to be that of a push button.
    QPushButton* button(ControlName name)
    {
        return static_cast<QPushButton*>(win.control(name));
    }
    // The number shown counts from 1: the absence at index 1 reads "2".
    QString number()
    {
        return static_cast<QLineEdit*>(win.control(AbsenceEditForm::Number))->text();
    }
    // The position in the player list, which equals the player number in this fixture: absence 1
    // gives 1.
    int shownPlayer()
    {
        return static_cast<QComboBox*>(win.control(AbsenceEditForm::PlayerSelect))->currentIndex();
    }
};

TEST_F(AbsenceWindowTest, EnterStoresAndClosesEscapeCancels)
{
    open(1);
    auto* reasons = static_cast<QComboBox*>(win.control(AbsenceEditForm::ReasonSelect));
    // The reason code doubles as the list index, so the list has to keep the order of the codes;
    // the stored value checked after Enter confirms it.
    reasons->setCurrentIndex(ABS_WITH_MSG);
    QTest::keyClick(reasons, Qt::Key_Escape);
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(win.result(), QDialog::Rejected);
    // A cancelled window reports -1, while an accepted one reports the index of the absence it
    // held.
    EXPECT_EQ(form.retIdx, -1);
    EXPECT_EQ(rd().absences[1]->reason, ABS_NO_MSG);

    open(1);
    reasons->setCurrentIndex(ABS_WITH_MSG);
    QTest::keyClick(reasons, Qt::Key_Return);
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(win.result(), QDialog::Accepted);
    EXPECT_EQ(form.retIdx, 1);
    EXPECT_EQ(rd().absences[1]->reason, ABS_WITH_MSG);
}

TEST_F(AbsenceWindowTest, SpaceOpensAndClosesADropDownList)
{
    open(0);
    auto* reasons = static_cast<QComboBox*>(win.control(AbsenceEditForm::ReasonSelect));
    QTest::keyClick(reasons, Qt::Key_Space);
    EXPECT_TRUE(reasons->view()->isVisible());
    // Sent to the combo box again, not to its open list.
    QTest::keyClick(reasons, Qt::Key_Space);
    EXPECT_FALSE(reasons->view()->isVisible());
    EXPECT_TRUE(win.isVisible());
}

TEST_F(AbsenceWindowTest, PreviousNextAndRemoveWalkTheRoundsAbsences)
{
    open(0);
    EXPECT_FALSE(button(AbsenceEditForm::PrevBtn)->isEnabled());
    button(AbsenceEditForm::NextBtn)->click();
    EXPECT_EQ(number(), "2");
    EXPECT_EQ(shownPlayer(), 1);
    button(AbsenceEditForm::NextBtn)->click();
    EXPECT_EQ(number(), "3");
    EXPECT_FALSE(button(AbsenceEditForm::NextBtn)->isEnabled());
    // Steps back from the last absence to the middle one, so that the first removal has a
    // neighbour on both sides.
    button(AbsenceEditForm::PrevBtn)->click();
    EXPECT_EQ(number(), "2");

    DialogForm->setNextAnswer(Answer::Yes);
    button(AbsenceEditForm::RemBtn)->click();
    EXPECT_EQ(DialogForm->lastMessage, "Do you really want to delete this absence?");
    ASSERT_EQ(rd().nrabsences(), 2);
    EXPECT_EQ(number(), "2"); // Eck's absence moved up
    EXPECT_EQ(shownPlayer(), 2);
    DialogForm->setNextAnswer(Answer::No);
    button(AbsenceEditForm::RemBtn)->click();
    EXPECT_EQ(rd().nrabsences(), 2);
    DialogForm->setNextAnswer(Answer::Yes);
    button(AbsenceEditForm::RemBtn)->click();
    EXPECT_EQ(number(), "1"); // past the end: the one before
    EXPECT_EQ(shownPlayer(), 0);
    // Next and Previous report the index they leave: 0, 1, then 2 on the way back. A removal
    // reports the index shown afterwards: 1 when Eck moved up, 0 when the last entry went. The
    // refused removal adds nothing.
    EXPECT_EQ(refreshed, (std::vector<int> { 0, 1, 2, 1, 0 }));

    button(AbsenceEditForm::OkBtn)->click();
    EXPECT_FALSE(win.isVisible());
    EXPECT_EQ(form.retIdx, 0);
}

TEST_F(AbsenceWindowTest, ABoardKeyScoresTheBoardAndMovesDown)
{
    comp.useminor = comp.useIndividuals = comp.useAbsIndividuals = comp.useAbsMinor = true;
    settings.autoMoveDown = true;
    Absence& ab = *rd().absences[0];
    // The boards are added before the window opens, so that its list has three rows from the
    // start.
    for (int i = 0; i < 3; ++i)
        ab.addBoard();
    open(0);
    EXPECT_TRUE(win.tabs()->isTabVisible(2));
    win.showTab(AbsenceEditForm::BoardsTab);
    auto* list = static_cast<TListViewEx*>(win.control(AbsenceEditForm::Boards));
    ASSERT_EQ(list->model()->rowCount(), 3);
    // The key acts on the current row, so one has to be chosen first.
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, '3');
    EXPECT_EQ(ab.boards[0]->reason, BSC_DRAW);
    // With autoMoveDown on, scoring row 0 makes row 1 current, ready for the next key.
    EXPECT_EQ(list->currentIndex().row(), 1);
    EXPECT_EQ(list->model()->index(0, 2).data().toString().toStdString(), boardScoreText(BSC_DRAW));
    EXPECT_TRUE(win.isVisible());

    comp.useAbsIndividuals = false;
    // The window is opened anew so that the form reads the changed option; the tab then disappears
    // although the absence still has its boards.
    open(0);
    EXPECT_FALSE(win.tabs()->isTabVisible(2));
}

} // namespace absencewindow_test
