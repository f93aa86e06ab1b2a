// The player exchange's window: players and rounds chosen in its lists,
// Exchange enabled only for two players, the exchange made at once with
// its count said, and the window's choice of "Exchange unfinished games
// only" kept for the next showing.

#include "dialogs/ui/swappairingwindow.h"
#include "foundation/dialogform.h"
#include "tests/dialogs/gameformfixture.h"
#include "tests/qtapplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace swappairingwindow_test {

using F = SwapPairingForm;

struct SwapPairingWindowTest : ::testing::Test, GameFormFixture
{
    QApplication& qt = testApplication();
    SwapPairingWindow w;

    template <class W> W* control(ControlName name) const
    {
        return qobject_cast<W*>(w.control(name));
    }
};

// Zeta (0) and Alpha (1) finished round 1; Mike (2) and Bravo (3) play an
// unfinished game in round 2, and Alpha and Mike in round 3.
TEST_F(SwapPairingWindowTest, ExchangeIsMadeAtOnceAndTheChoiceStays)
{
    generate::addGame(round(0), 0, 1, RES_WHITE_WINS);
    generate::addGame(round(1), 2, 3, RES_NONE);
    generate::addGame(round(2), 1, 2, RES_NONE);
    c.markSaved();
    stepsWhileShown(w, [&] {
        EXPECT_EQ(w.windowTitle(), "Exchange players");
        auto* exchange = control<QPushButton>(F::ExchangeBtn);
        EXPECT_FALSE(exchange->isEnabled()) << "both lists start on Alpha";
        EXPECT_EQ(control<QComboBox>(F::Round1Select)->currentText(), "Round 2");
        control<QComboBox>(F::Player2Select)->setCurrentText("Zeta");
        EXPECT_TRUE(exchange->isEnabled());
        control<QComboBox>(F::Round1Select)->setCurrentIndex(0);
        control<QComboBox>(F::Round2Select)->setCurrentIndex(2);
        auto* unfinished = control<QCheckBox>(F::UnfinishedOnly);
        EXPECT_TRUE(unfinished->isChecked());
        QTest::mouseClick(exchange, Qt::LeftButton);
        EXPECT_EQ(DialogForm->lastMessage, "1 changes") << "round 1 is finished";
        unfinished->setChecked(false);
        QTest::mouseClick(exchange, Qt::LeftButton);
        EXPECT_EQ(DialogForm->lastMessage, "3 changes");
        QTest::mouseClick(control<QPushButton>(F::CloseBtn), Qt::LeftButton);
    });
    w.run(c, g, 1);
    // Alpha and Zeta exchanged in round 3, then again in round 1 and back in
    // round 3.
    EXPECT_EQ(round(0).games[0]->whitenr, 1);
    EXPECT_EQ(round(0).games[0]->blacknr, 0);
    EXPECT_EQ(round(2).games[0]->whitenr, 1);
    EXPECT_TRUE(c.changed());

    stepsWhileShown(w, [&] {
        EXPECT_FALSE(control<QCheckBox>(F::UnfinishedOnly)->isChecked());
        QTest::keyClick(control<QComboBox>(F::Player1Select), Qt::Key_Escape);
    });
    w.run(c, g, 1);
}

} // namespace swappairingwindow_test
