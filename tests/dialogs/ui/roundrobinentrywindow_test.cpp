/*
 * Plays a user at the round robin entry window of a three-player group and checks that keys and
 * menu actions end up in the game records and in the grid's text. The fixture builds the group and
 * its games before a test opens the window. Each test queues its steps on a zero timer first,
 * because run(comp) blocks until the window closes; the steps therefore run inside its event loop
 * and must end by closing it. What outlasts the window, such as the changed flag, is checked after
 * run returns.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/roundrobinentrywindow.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace roundrobinentrywindow_test {

struct RoundRobinEntryWindowTest : CompetitionTest
{
    // Comes before w, since members are built in order and a widget needs the application to
    // exist.
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();
    RoundRobinEntryWindow w;

    RoundRobinEntryWindowTest()
    {
        comp.pairingsyst = SYSTEM_ROBIN;
        comp.selection.groupItem = 0;
        for (const char* name : { "Adler", "Berg", "Cohn" })
            generate::addPlayer(g).famName = name;
        // Three players: a cycle of three rounds, one of them resting.
        const int pairs[3][2] = { { 0, 1 }, { 2, 0 }, { 1, 2 } };
        // White comes first: { 2, 0 } gives Cohn white against Adler in rounds[1], while Berg
        // rests.
        for (const auto& p : pairs)
            generate::addGame(generate::addRound(g), p[0], p[1], RES_NONE);
    }
    QString text(int row, int col) const
    {
        return w.grid()->item(row, col)->text();
    }
    QAction* menuItem(const char* name) const
    {
        return w.entryMenu()->findChild<QAction*>(name);
    }
};

TEST_F(RoundRobinEntryWindowTest, KeysInACellAndTheMenuSetTheResultCloseCloses)
{
    QTimer::singleShot(0, &w, [&] {
        QTableWidget* grid = w.grid();
        // Row 0 and column 0 hold headings, so player i stands at i + 1 and the diagonal pairs a
        // player with himself.
        ASSERT_EQ(grid->rowCount(), 4);
        EXPECT_EQ(text(1, 0).toStdString(), g.players[0]->displayName());
        EXPECT_EQ(text(0, 3), "3");
        EXPECT_EQ(text(3, 3), "X");
        grid->setFocus();
        grid->setCurrentCell(1, 3); // Adler against Cohn, who had white
        // The key counts for the row's player: Adler had black, so his 1 is stored as a black win
        // and Cohn's mirrored cell turns to 0.
        QTest::keyClick(grid, Qt::Key_1);
        EXPECT_EQ(g.rounds[1]->games[0]->reslt, RES_BLACK_WINS);
        EXPECT_EQ(text(1, 3), "1");
        EXPECT_EQ(text(3, 1), "0");
        grid->setCurrentCell(2, 3);
        ASSERT_TRUE(menuItem("ppDraw"));
        EXPECT_EQ(menuItem("ppDraw")->text(), "½");
        menuItem("ppDraw")->trigger();
        EXPECT_EQ(g.rounds[2]->games[0]->reslt, RES_DRAW);
        EXPECT_EQ(text(3, 2), "½");
        EXPECT_TRUE(menuItem("ppDrWhPl")->isVisible());
        QTest::mouseClick(qobject_cast<QPushButton*>(w.control(RoundRobinEntryForm::CloseBtn)), Qt::LeftButton);
        if (w.isVisible())
            w.done(QDialog::Rejected);
    });
    w.run(comp);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(comp.changed());
}

TEST_F(RoundRobinEntryWindowTest, FideModeHidesTheForbiddenDrawsAndRefusesTheirKeys)
{
    comp.fideMode = true;
    QTimer::singleShot(0, &w, [&] {
        for (const char* name : { "ppDrWhPl", "ppDrBlPl", "ppRegDraw" })
            EXPECT_FALSE(menuItem(name)->isVisible()) << name;
        EXPECT_TRUE(menuItem("ppRegWin")->isVisible());
        w.grid()->setFocus();
        w.grid()->setCurrentCell(1, 2);
        // Cell (1, 2) is Adler against Berg, the game of rounds[0].
        QTest::keyClick(w.grid(), Qt::Key_4);
        EXPECT_EQ(g.rounds[0]->games[0]->reslt, RES_NONE);
        QTest::keyClick(w.grid(), Qt::Key_Escape);
        if (w.isVisible())
            w.done(QDialog::Rejected);
    });
    w.run(comp);
    EXPECT_FALSE(comp.changed());
}

} // namespace roundrobinentrywindow_test
