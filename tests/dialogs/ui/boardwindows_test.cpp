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
    QApplication& qt = testApplication();
    BoardWindow window;
    BoardEditForm& form = window.form();

    BoardWindowTest()
    {
        addBoard(0, 1, BRES_DRAW);
        addBoard(1, 2, BRES_WHITE_WINS);
        form.refreshList = [this](int idx) { refreshed.push_back(idx); };
        form.init(comp, *match, match->boards[0].get(), 0);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    template <class W> W* control(const char* name) const
    {
        return qobject_cast<W*>(window.control(name));
    }
    void key(const char* name, Qt::Key k)
    {
        QWidget* w = window.control(name);
        w->setFocus();
        QTest::keyClick(w, k);
    }
};

TEST_F(BoardWindowTest, EnterStoresAndCloses)
{
    EXPECT_EQ(control<QLineEdit>("BoardNumber")->text(), "1");
    EXPECT_EQ(control<QComboBox>("WhiteSelect")->currentText(), "Carlsen");
    EXPECT_EQ(QApplication::focusWidget(), window.control("OkBtn"));
    control<QComboBox>("BlackSelect")->setCurrentIndex(3);
    key("WhiteSelect", Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_EQ(match->boards[0]->blacknr, 2);
    EXPECT_EQ(match->boards[0]->reslt, BRES_DRAW);
    EXPECT_EQ(form.retIdx, 0);
}

TEST_F(BoardWindowTest, EscapeCancelsWithoutStoring)
{
    control<QComboBox>("BlackSelect")->setCurrentIndex(3);
    key("BlackSelect", Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    EXPECT_EQ(match->boards[0]->blacknr, 1);
    EXPECT_FALSE(comp.changed);
}

TEST_F(BoardWindowTest, SpaceOpensTheResultList)
{
    auto* result = control<QComboBox>("ResultSelect");
    key("ResultSelect", Qt::Key_Space);
    EXPECT_TRUE(result->view()->isVisible());
    result->hidePopup();
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoardWindowTest, NextAndPreviousWalkTheBoardsAndRefreshTheList)
{
    QTest::mouseClick(control<QPushButton>("NextBtn"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("BoardNumber")->text(), "2");
    EXPECT_EQ(
        control<QComboBox>("ResultSelect")->currentText(), QString::fromStdString(boardResultText(BRES_WHITE_WINS)));
    EXPECT_FALSE(control<QPushButton>("NextBtn")->isEnabled());
    QTest::mouseClick(control<QPushButton>("PrevBtn"), Qt::LeftButton);
    EXPECT_EQ(control<QLineEdit>("BoardNumber")->text(), "1");
    EXPECT_EQ(refreshed, (std::vector<int> { 0, 1 }));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(BoardWindowTest, TheAbsenceBoardWindowStoresOnEnter)
{
    AbsBoardWindow absWindow;
    absWindow.form().init(comp, *absence, nullptr, 0);
    absWindow.show();
    QApplication::setActiveWindow(&absWindow);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&absWindow));
    EXPECT_EQ(QApplication::focusWidget(), absWindow.control("PlayerSelect"));
    qobject_cast<QComboBox*>(absWindow.control("PlayerSelect"))->setCurrentIndex(2);
    QTest::keyClick(absWindow.control("PlayerSelect"), Qt::Key_Return);
    EXPECT_FALSE(absWindow.isVisible());
    ASSERT_EQ(absence->nrBoards(), 1);
    EXPECT_EQ(absence->boards[0]->playernr, 1);
}

TEST_F(BoardWindowTest, TheBoardScoresWindowSavesOnOkOnly)
{
    BoardScoreWindow scores;
    QTimer::singleShot(0, &scores, [&scores] {
        qobject_cast<QLineEdit*>(scores.control("DrawScore"))->setText("0.25");
        QTest::mouseClick(qobject_cast<QPushButton*>(scores.control("OkBtn")), Qt::LeftButton);
    });
    EXPECT_TRUE(scores.run(comp));
    EXPECT_EQ(comp.BoardDrawScore, 0.25);

    QTimer::singleShot(0, &scores, [&scores] {
        EXPECT_FALSE(scores.control("ForfBoardWinScore")->isVisible());
        qobject_cast<QLineEdit*>(scores.control("DrawScore"))->setText("0.75");
        QTest::keyClick(scores.control("DrawScore"), Qt::Key_Escape);
    });
    EXPECT_FALSE(scores.run(comp));
    EXPECT_EQ(comp.BoardDrawScore, 0.25);
}

} // namespace boardwindows_test
