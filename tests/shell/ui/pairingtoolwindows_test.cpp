// The pairing explanation and the player exchange as the main window opens
// them: the explanation from the games list's pop-up on the active game's
// players and from the Round tools menu with none, the exchange from the
// Round tools menu on the selected round.

#include "competition/compgroup.h"
#include "dialogs/ui/explanationwindow.h"
#include "dialogs/ui/swappairingwindow.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace pairingtoolwindows_test {

// Uses a whole main window and triggers its actions by name, so the tests cover the way from the
// menu entry to the opened dialog and the values it starts with.
struct PairingToolWindowsTest : CompetitionTest
{
    QApplication& qt = testApplication();
    MainWindow window;

    // Six players, two rounds, the second selected.
    PairingToolWindowsTest()
    {
        generate::competition(comp(), 6, 2);
        comp().selection.groupItem = 0;
        // Rounds count from 0 here, while the dialogs show them from 1; index 1 therefore appears
        // as "Round 2" in the tests.
        window.commands().selectround(1);
    }
    Competition& comp()
    {
        return window.commands().current();
    }
    QAction& action(const char* name)
    {
        auto* a = window.findChild<QAction*>(name);
        EXPECT_TRUE(a) << name;
        return *a;
    }
    // Finds the list by its object name inside the dialog and returns the text the user sees, so
    // the tests compare shown names and not indexes.
    static QString chosen(QDialog& d, ControlName list)
    {
        return d.findChild<QComboBox*>(list.text)->currentText();
    }
};

// Opens the same window twice, first for a game and then without one, to show that the players of
// the first opening are not kept for the second.
TEST_F(PairingToolWindowsTest, ExplanationOpensOnTheActiveGameOrOnNoPlayers)
{
    CompGroup& g = *comp().groups.front();
    const Game& game = *g.round(1)->listedGame(2);
    // The same row as the game picked above, so the players expected in the two lists are those of
    // the active game.
    comp().selection.gameRow = 2;
    auto& explanation = window.editors().window<ExplanationWindow>();
    int shown = 0;
    // Registered before the action is triggered, because the steps have to run while the dialog is
    // open. They end with Escape, without which it would stay there.
    stepsWhileShown(explanation, [&] {
        ++shown;
        EXPECT_EQ(chosen(explanation, ExplanationForm::Player1Select),
            QString::fromStdString(g.players[size_t(game.whitenr)]->sortName()));
        EXPECT_EQ(chosen(explanation, ExplanationForm::Player2Select),
            QString::fromStdString(g.players[size_t(game.blacknr)]->sortName()));
        EXPECT_EQ(chosen(explanation, ExplanationForm::RoundSelect), "Round 2");
        QTest::keyClick(&explanation, Qt::Key_Escape);
    });
    action("PPExplain").trigger();
    // The steps check values only if they run, so the count proves that the window did open.
    EXPECT_EQ(shown, 1);

    stepsWhileShown(explanation, [&] {
        ++shown;
        EXPECT_EQ(chosen(explanation, ExplanationForm::Player1Select), "-- Select player --");
        QTest::keyClick(&explanation, Qt::Key_Escape);
    });
    // The game row is still 2 at this point, yet this menu entry must ignore it and open with no
    // player chosen.
    action("ExplainPairing1").trigger();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(g.ptref, nullptr);
}

TEST_F(PairingToolWindowsTest, ExchangeOpensOnTheSelectedRound)
{
    auto& exchange = window.editors().window<SwapPairingWindow>();
    bool shown = false;
    stepsWhileShown(exchange, [&] {
        shown = true;
        EXPECT_EQ(chosen(exchange, SwapPairingForm::Round1Select), "Round 2");
        // Both round lists start on the selected round.
        EXPECT_EQ(chosen(exchange, SwapPairingForm::Round2Select), "Round 2");
        QTest::keyClick(&exchange, Qt::Key_Escape);
    });
    action("ExchangePlayerPairings").trigger();
    EXPECT_TRUE(shown);
    // Opening the exchange and leaving it with Escape must not mark the competition as changed.
    EXPECT_FALSE(comp().changed());
}

} // namespace pairingtoolwindows_test
