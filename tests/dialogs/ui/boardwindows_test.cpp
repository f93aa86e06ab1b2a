/*
 * Checks three board dialogs: the one for a match board, the one for an absence board and the one
 * for board scores. The first two are shown without a modal loop, so the test sends keys and reads
 * the records straight afterwards. The scores window runs modally and is operated from a timer set
 * just before. Throughout, Enter or OK must write to the records, while Escape must leave them as
 * they were.
 */
#include "dialogs/absboardeditform.h"
#include "dialogs/boardeditform.h"
#include "dialogs/boardscoreform.h"
#include "dialogs/ui/absboardwindow.h"
#include "dialogs/ui/boardscorewindow.h"
#include "dialogs/ui/boardwindow.h"
#include "records/resultcodes.h"
#include "tests/dialogs/boardfixture.h"
#include "tests/qtapplication.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace boardwindows_test {

// The board window over a match of two boards, shown (not run modally, so
// that the test keeps the thread) with the focus where the form put it.
struct BoardWindowTest : BoardFixture
{
    // Has to be built before window, since Qt allows no widget without an application.
    QApplication& qt = testApplication();
    BoardWindow window;
    BoardEditForm& form = window.form();

    BoardWindowTest()
    {
        // White, black and result: board 0 is player 0 against player 1, which the tests rely on
        // when they check blacknr.
        addBoard(0, 1, BRES_DRAW);
        addBoard(1, 2, BRES_WHITE_WINS);
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
        form.init(comp, *match, match->boards[0].get(), 0);
        window.show();
        QApplication::setActiveWindow(&window);
        // The focus widget is only dependable once the window is active, and a test checks where
        // the form put the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    template <class W> W* control(ControlName name) const
    {
        return qobject_cast<W*>(window.control(name));
    }
    // Gives the control the focus first, as a user would, so that the key meets the window in the
    // state it has while that control is in use.
    void key(ControlName name, Qt::Key k)
    {
        QWidget* w = window.control(name);
        w->setFocus();
        QTest::keyClick(w, k);
    }
};

TEST_F(BoardWindowTest, EnterStoresAndCloses)
{
    EXPECT_EQ(control<QLineEdit>(BoardEditForm::BoardNumber)->text(), "1");
    EXPECT_EQ(control<QComboBox>(BoardEditForm::WhiteSelect)->currentText(), "Carlsen");
    EXPECT_EQ(QApplication::focusWidget(), window.control(BoardEditForm::OkBtn));
    // The player lists have one entry ahead of the players, so the index is the player number plus
    // one: entry 3 stores blacknr 2.
    control<QComboBox>(BoardEditForm::BlackSelect)->setCurrentIndex(3);
    key(BoardEditForm::WhiteSelect, Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(match->boards[0]->blacknr, 2);
    // Changing only the player leaves the board's result alone.
    EXPECT_EQ(match->boards[0]->reslt, BRES_DRAW);
    EXPECT_EQ(form.retIdx, 0);
}

TEST_F(BoardWindowTest, EscapeCancelsWithoutStoring)
{
    control<QComboBox>(BoardEditForm::BlackSelect)->setCurrentIndex(3);
    key(BoardEditForm::BlackSelect, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    // Entry 3 would have stored 2; the board keeps the 1 it was built with.
    EXPECT_EQ(match->boards[0]->blacknr, 1);
    EXPECT_FALSE(comp.changed());
}

TEST_F(BoardWindowTest, SpaceOpensTheResultList)
{
    auto* result = control<QComboBox>(BoardEditForm::ResultSelect);
    key(BoardEditForm::ResultSelect, Qt::Key_Space);
    EXPECT_TRUE(result->view()->isVisible());
    result->hidePopup();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoardWindowTest, NextAndPreviousWalkTheBoardsAndRefreshTheList)
{
    QTest::mouseClick(control<QPushButton>(BoardEditForm::NextBtn), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(BoardEditForm::BoardNumber)->text(), "2");
    EXPECT_EQ(control<QComboBox>(BoardEditForm::ResultSelect)->currentText(),
        QString::fromStdString(boardResultText(BRES_WHITE_WINS)));
    // The second of two boards is the last, so there is nowhere further to go.
    EXPECT_FALSE(control<QPushButton>(BoardEditForm::NextBtn)->isEnabled());
    QTest::mouseClick(control<QPushButton>(BoardEditForm::PrevBtn), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>(BoardEditForm::BoardNumber)->text(), "1");
    // Each step reports the index of the board it leaves: 0 on Next, then 1 on Previous.
    EXPECT_EQ(refreshed, (std::vector<int> { 0, 1 }));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoardWindowTest, TheAbsenceBoardWindowStoresOnEnter)
{
    AbsBoardWindow absWindow;
    // A null board stands for a new one: the absence has no board yet, and Enter adds it at index
    // 0.
    absWindow.form().init(comp, *absence, nullptr, 0);
    absWindow.show();
    QApplication::setActiveWindow(&absWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&absWindow));
    EXPECT_EQ(QApplication::focusWidget(), absWindow.control(AbsBoardEditForm::PlayerSelect));
    qobject_cast<QComboBox*>(absWindow.control(AbsBoardEditForm::PlayerSelect))->setCurrentIndex(2);
    QTest::keyClick(absWindow.control(AbsBoardEditForm::PlayerSelect), Qt::Key_Return);
    EXPECT_FALSE(absWindow.isVisible());
    ASSERT_EQ(absence->nrBoards(), 1);
    // Entry 2 is player 1, by the same shift of one as in the match window.
    EXPECT_EQ(absence->boards[0]->playernr, 1);
}

TEST_F(BoardWindowTest, TheBoardScoresWindowSavesOnOkOnly)
{
    BoardScoreWindow scores;
    // run blocks until the window closes, so the steps are queued first; a timer of 0 fires as
    // soon as the modal event loop turns.
    QTimer::singleShot(0, &scores, [&scores] {
        qobject_cast<QLineEdit*>(scores.control(BoardScoreForm::DrawScore))->setText("0.25");
        QTest::mouseClick(qobject_cast<QPushButton*>(scores.control(BoardScoreForm::OkBtn)), Qt::LeftButton);
    });
    EXPECT_TRUE(scores.run(comp));
    // 0.25 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(comp.BoardDrawScore, 0.25);

    // The timer is single-shot, so the second run needs its own.
    QTimer::singleShot(0, &scores, [&scores] {
        EXPECT_FALSE(scores.control(BoardScoreForm::ForfBoardWinScore)->isVisible());
        qobject_cast<QLineEdit*>(scores.control(BoardScoreForm::DrawScore))->setText("0.75");
        QTest::keyClick(scores.control(BoardScoreForm::DrawScore), Qt::Key_Escape);
    });
    EXPECT_FALSE(scores.run(comp));
    // The value from the first run, not the 0.75 typed before Escape.
    EXPECT_EQ(comp.BoardDrawScore, 0.25);
}

} // namespace boardwindows_test
