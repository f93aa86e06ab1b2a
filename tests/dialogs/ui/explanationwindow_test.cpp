// The pairing explanation's window: the explanation shown in red for a
// refused pair and in black for an allowed one, a round chosen in its list
// replacing the session, and Close releasing it with the group's standings
// as they were.

#include "dialogs/ui/explanationwindow.h"
#include "forms/ui/listviewex.h"
#include "tests/pairing/pairingfixture.h"
#include "tests/qtapplication.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace explanationwindow_test {

using F = ExplanationForm;

// Drives the explanation window while it is open: each test hands its steps to `stepsWhileShown`
// before calling `w.run`, which shows the window, and checks after `run` returns what the closing
// left behind. The steps work through the lists and keys as a user would and read the label's text
// and colour back. The group `g` is shared with the form, whose session is also reachable as
// `g.ptref`, so both pointers have to be null at the end.
struct ExplanationWindowTest : PairingTest
{
    QApplication& qt = testApplication();
    ExplanationWindow w;

    // A and B met in the first round (A won); C and D too.
    ExplanationWindowTest()
    {
        // `round()` adds a round while `round(0)` fetches the first, so both games land in round 1
        // and the last call leaves an empty round 2 to explain pairings for.
        players(4);
        game(round(), 0, 1, RES_WHITE_WINS);
        game(round(0), 2, 3, RES_DRAW);
        round();
    }
    QLabel* explanation() const
    {
        return qobject_cast<QLabel*>(w.control(F::Explanation));
    }
    QComboBox* choice(ControlName name) const
    {
        return qobject_cast<QComboBox*>(w.control(name));
    }
    QColor shownColour() const
    {
        // The colour is read from the label's palette, not from drawn pixels.
        return explanation()->palette().color(QPalette::WindowText);
    }
    std::vector<double> scores() const
    {
        std::vector<double> v;
        for (const auto& p : g.players)
            v.push_back(p->score);
        return v;
    }
};

TEST_F(ExplanationWindowTest, RoundChangeReplacesTheSessionAndCloseReleasesIt)
{
    // The standings are calculated first so that `before` is a defined baseline for the comparison
    // after closing.
    g.calcranking(0, {}, comp.mainorder, -1);
    const std::vector<double> before = scores();
    stepsWhileShown(w, [&] {
        EXPECT_EQ(w.windowTitle(), "Explanation");
        EXPECT_EQ(choice(F::Player1Select)->currentText(), "Player A");
        EXPECT_EQ(choice(F::Player2Select)->currentText(), "Player B");
        EXPECT_EQ(choice(F::RoundSelect)->currentText(), "Round 2");
        EXPECT_TRUE(explanation()->text().startsWith("A Player and B Player cannot be paired\n"));
        EXPECT_EQ(shownColour(), QColor(232, 32, 32));
        auto* games = qobject_cast<TListViewEx*>(w.control(F::PlayedGames));
        ASSERT_EQ(games->model()->rowCount(), 1);
        EXPECT_EQ(games->model()->index(0, 3).data().toString(), "1-0");
        ASSERT_NE(w.form().session(), nullptr);
        // Rounds count from 0 here: "Round 2" in the list is `pairinground()` 1.
        EXPECT_EQ(w.form().session()->pairinground(), 1);

        choice(F::RoundSelect)->setCurrentIndex(0);
        // The session is fetched anew, as the round change has replaced the earlier one.
        ASSERT_NE(w.form().session(), nullptr);
        EXPECT_EQ(w.form().session()->pairinground(), 0);
        EXPECT_EQ(g.ptref, w.form().session());
        // A's win in round 1 counts before round 2 but not before round 1, so the scores must
        // differ now.
        EXPECT_NE(scores(), before) << "the first round is paired on no standings";
        EXPECT_TRUE(explanation()->text().startsWith("A Player and B Player can be paired\n"));
        EXPECT_EQ(shownColour(), QColor(Qt::black));
        EXPECT_EQ(games->model()->rowCount(), 1) << "the games do not depend on the round";

        QTest::mouseClick(qobject_cast<QPushButton*>(w.control(F::CloseBtn)), Qt::LeftButton);
    });
    w.run(comp, g, 1, 0, 1);
    EXPECT_EQ(w.form().session(), nullptr);
    EXPECT_EQ(g.ptref, nullptr);
    EXPECT_EQ(scores(), before);
}

TEST_F(ExplanationWindowTest, EscapeClosesAndReleasesTheSessionToo)
{
    stepsWhileShown(w, [&] {
        EXPECT_EQ(explanation()->text(), "Select two players");
        EXPECT_EQ(shownColour(), QColor(Qt::black));
        // The same entry in both lists names one player twice, which is refused whatever games
        // were played.
        choice(F::Player1Select)->setCurrentIndex(3);
        choice(F::Player2Select)->setCurrentIndex(3);
        EXPECT_EQ(explanation()->text(), "A player cannot play against oneself");
        EXPECT_EQ(shownColour(), QColor(232, 32, 32));
        // The key goes to the list that was used last, so Escape has to work from there too.
        QTest::keyClick(choice(F::Player2Select), Qt::Key_Escape);
    });
    // With -1 for both players nobody is preselected, hence the prompt in the first step.
    w.run(comp, g, 1, -1, -1);
    EXPECT_EQ(w.form().session(), nullptr);
    EXPECT_EQ(g.ptref, nullptr);
}

} // namespace explanationwindow_test
