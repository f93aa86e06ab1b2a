/*
 * Runs the real pairing engine with the progress window as its display and checks what the user
 * would see and be able to do meanwhile. The fixture wraps the display's paint function to record
 * the bar and the state of the main window at each repaint, then calls the window's own painting.
 * Tests that need many repaints or a key press replace the clock or wrap paint once more before
 * they call pair(), which returns when the run has ended or was cancelled.
 */
#include "pairing/pairingrun.h"
#include "shell/ui/pairingprogresswindow.h"
#include "tests/pairing/pairingfixture.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pairingprogresswindow_test {

// Real pairing runs of a group of twelve under the window, with the main
// window it disables.
struct PairingWindowTest : PairingTest
{
    QApplication& qt = testApplication();
    PairingProgressWindow w;
    QWidget main;
    // Keeps the window's own paint function before the constructor replaces it. It must stay
    // declared after w, from which it is copied.
    std::function<void()> windowPaint = w.display().paint;
    std::vector<int> barSeen; // the bar at each repaint during a run
    bool mainDisabledDuringRun = false;
    int64_t clock = 100000;
    bool menuOpened = false;

    PairingWindowTest()
    {
        players(12);
        comp.swissRtgAlg = DUTCH_OVRANDO17; // the built-in engine
        round();
        main.show();
        w.setMainWindow(&main);
        // The main window's state is noted here because it is disabled only while the run lasts;
        // after pair() returns it is enabled again.
        w.display().paint = [this] {
            barSeen.push_back(w.bar()->value());
            if (w.isVisible() && !main.isEnabled())
                mainDisabledDuringRun = true;
            windowPaint();
        };
    }
    // Every report of the session repaints.
    void repaintEveryReport()
    {
        // Each reading of the clock is 300 later than the last, so a report always finds enough
        // time gone by for a repaint.
        w.display().clock = [this] { return clock += 300; };
    }
    bool pair()
    {
        return generateGames(g, 0, { PairingOptions::realRun }, &w);
    }
    std::string counter() const
    {
        return w.progressCount()->text().toStdString();
    }
    // The user presses Escape at the first repaint after the engine began.
    void escapeOnceTheEngineRuns()
    {
        // Wraps whatever paint function is set at this moment, so the recording of the fixture
        // goes on underneath.
        auto inner = w.display().paint;
        // Shared, because copies of a std::function copy what they capture; a plain flag could be
        // set in one copy and still be false in another, and Escape would be sent twice.
        auto sent = std::make_shared<bool>(false);
        w.display().paint = [this, inner, sent] {
            if (!*sent && w.display().steps > 0) {
                *sent = true;
                // Posted, not sent: the key waits in the queue until the window handles events, as
                // a real one would. The queue takes over the event and deletes it.
                QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            }
            inner();
        };
    }
    // Chooses `item` of the Escape menu with the mouse, after `waitMs`.
    void chooseFromMenu(QAction* item, int waitMs)
    {
        // The signal comes just before the menu appears, when its items cannot be clicked yet. The
        // timer fires in the event loop of the open menu, and only then is the item's place asked
        // for.
        QObject::connect(w.menu(), &QMenu::aboutToShow, w.menu(), [this, item, waitMs] {
            menuOpened = true;
            QTimer::singleShot(waitMs, w.menu(), [this, item] {
                QTest::mouseClick(w.menu(), Qt::LeftButton, {}, w.menu()->actionGeometry(item).center());
            });
        });
    }
};

TEST_F(PairingWindowTest, TheWindowShowsTheEnginesProgressWhileTheMainWindowIsDisabled)
{
    repaintEveryReport();
    ASSERT_TRUE(pair()) << console.str();
    // Twelve players make six games, which is also the bar's maximum and the count it must end on.
    EXPECT_EQ(g.round(0)->nrgames(), 6);
    ASSERT_GT(barSeen.size(), 2u);
    EXPECT_EQ(barSeen.back(), 6);
    EXPECT_EQ(w.bar()->maximum(), 6);
    EXPECT_EQ(counter(), "  6/  6");
    EXPECT_EQ(w.stepCount()->text().toStdString(), "00:00:00");
    EXPECT_TRUE(mainDisabledDuringRun);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle().toStdString(), "Pairing Progress - " + g.round(0)->displayName());
}

TEST_F(PairingWindowTest, CancelPairingFromTheEscapeMenuStopsTheRun)
{
    repaintEveryReport();
    escapeOnceTheEngineRuns();
    chooseFromMenu(w.cancelAction(), 0);
    bool mainEnabledAfterCancel = false;
    QObject::connect(w.cancelAction(), &QAction::triggered, &w, [&] { mainEnabledAfterCancel = main.isEnabled(); });
    EXPECT_FALSE(pair());
    EXPECT_TRUE(menuOpened);
    EXPECT_TRUE(mainEnabledAfterCancel);
    // A cancelled run must leave no games behind in the round, not even those found before the key
    // was pressed.
    EXPECT_EQ(g.round(0)->nrgames(), 0);
    EXPECT_EQ(counter(), "  0/  6");
    EXPECT_TRUE(w.display().cancelled());
}

TEST_F(PairingWindowTest, TimeInTheMenuDoesNotCountTowardsTheTimeLimit)
{
    // The menu stays open for 1500 ms under a limit of 1. The run must still finish with all six
    // games and must not count as cancelled.
    comp.pairingTimeOut = 1;
    repaintEveryReport();
    escapeOnceTheEngineRuns();
    chooseFromMenu(w.continueAction(), 1500);
    EXPECT_TRUE(pair()) << console.str();
    EXPECT_TRUE(menuOpened);
    EXPECT_EQ(g.round(0)->nrgames(), 6);
    EXPECT_FALSE(w.display().cancelled());
}

TEST_F(PairingWindowTest, FastDisplayStartsAtOnceAndSkipsTheClosingPause)
{
    comp.fastPairingDisplay = true;
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(pair()) << console.str();
    // Measured in real time with the clock left alone. Waiting out both the start delay and the
    // closing pause would take at least their sum, so staying below it shows that they were not
    // both spent.
    EXPECT_LT(t.elapsed(), PairingProgressWindow::startDelayMs + PairingProgressForm::closePauseMs);
    EXPECT_EQ(counter(), "  6/  6");
}

} // namespace pairingprogresswindow_test
