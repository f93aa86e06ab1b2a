/*
 * Checks the progress window in its two uses, a modal run that calls the invoker's job and a
 * modeless display that the caller hides, and the simpler text window beside them. The job runs
 * inside runModal, so it notes the counter, the bar and the window states in locals that are
 * compared after the run. Time for the repaints comes from a number the tests move by hand, which
 * makes it certain which reports are painted and which are not.
 */
#include "shell/ui/progresswindow.h"
#include "shell/ui/textprogresswindow.h"
#include "tests/qtapplication.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace progresswindow_test {

// A window that runs its job under the progress window.
struct Invoker : ProgressInvoker
{
    QWidget window;
    std::function<void()> job;

    QWidget* invokerWindow() override
    {
        return &window;
    }
    // Called by the progress window during a modal run. Without a job it does nothing and still
    // returns true, so the modeless test needs none.
    bool progressActor(int) override
    {
        if (job)
            job();
        return true;
    }
};

struct ProgressWindowTest : ::testing::Test
{
    QApplication& qt = testApplication();
    int64_t clock = 1000000;
    // The window reads its time from the member above, which must therefore be declared first.
    // Time stands still until a test adds to it.
    ProgressWindow w { [this] { return clock; } };
    Invoker invoker;

    ProgressWindowTest()
    {
        invoker.window.show();
    }
    std::string counter() const
    {
        return w.counter()->text().toStdString();
    }
};

TEST_F(ProgressWindowTest, AModalRunStartsAtZeroOfOneWithTheInvokerDisabledAndClosesByItself)
{
    std::string atStart;
    bool invokerEnabled = true, visible = false;
    invoker.job = [&] {
        atStart = counter();
        invokerEnabled = invoker.window.isEnabled();
        visible = w.isVisible();
    };
    QElapsedTimer t;
    t.start();
    w.runModal(invoker);
    // The start delay passes in real time and not by the test's clock, so it is measured with a
    // timer of its own.
    EXPECT_GE(t.elapsed(), ProgressWindow::startDelayMs);
    EXPECT_EQ(atStart, "0/1");
    EXPECT_FALSE(invokerEnabled);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(w.isVisible());
    // The invoker enables itself when its job has ended.
    EXPECT_FALSE(invoker.window.isEnabled());
}

TEST_F(ProgressWindowTest, AThousandReportsWithinATenthOfASecondDoNotRepaint)
{
    std::string afterReports, afterForce, message;
    int barAfterReports = -1;
    invoker.job = [&] {
        w.setTarget("Web site", 1000);
        for (int i = 1; i <= 1000; ++i) {
            // One tick in ten reports makes 100 for the thousand, too little for a repaint; the
            // counter and the bar must still show 0 until forceUpdate paints the last report.
            if (i % 10 == 0)
                ++clock;
            w.updateForm("page " + std::to_string(i), i);
        }
        afterReports = counter();
        barAfterReports = w.bar()->value();
        w.forceUpdate();
        afterForce = counter();
        message = w.messageLine()->text().toStdString();
    };
    w.runModal(invoker);
    EXPECT_EQ(afterReports, "0/1000");
    EXPECT_EQ(barAfterReports, 0);
    EXPECT_EQ(afterForce, "1000/1000");
    EXPECT_EQ(message, "page 1000");
    EXPECT_EQ(w.getPosition(), 1000);
    EXPECT_EQ(w.windowTitle().toStdString(), "Web site");
}

TEST_F(ProgressWindowTest, EscapeDuringARunCancelsTheJobThatReadsIt)
{
    int stoppedAt = -1;
    invoker.job = [&] {
        w.setTarget("", 100);
        for (int i = 1; i <= 100; ++i) {
            clock += 300; // every report repaints
            if (i == 10) // the user presses Escape; the key waits in the queue
                QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            // The report repaints and lets the window take the waiting key, so the job sees the
            // cancellation in the same pass, at 10 and not at 11.
            w.updateForm("", i);
            if (w.cancelled()) {
                stoppedAt = i;
                break;
            }
        }
    };
    w.runModal(invoker);
    EXPECT_EQ(stoppedAt, 10);
    EXPECT_EQ(counter(), "10/100");

    // The next run starts uncancelled.
    bool cancelledAtStart = true;
    // The flag is read at the start of the next job, which must not be stopped by the Escape of
    // the run before.
    invoker.job = [&] { cancelledAtStart = w.cancelled(); };
    w.runModal(invoker);
    EXPECT_FALSE(cancelledAtStart);
}

TEST_F(ProgressWindowTest, AModelessDisplayGivesTheInvokerItsStateBack)
{
    w.runForm(invoker);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(invoker.window.isEnabled());
    EXPECT_EQ(counter(), "0/1");
    w.setTarget("Import", 3);
    clock += 300;
    w.updateForm("two", 2);
    EXPECT_EQ(counter(), "2/3");
    w.hideForm();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(invoker.window.isEnabled());
    EXPECT_TRUE(invoker.window.isVisible());

    // The window is disabled before the display starts, so hiding it must restore that state and
    // not simply enable the window.
    invoker.window.setEnabled(false);
    w.runForm(invoker);
    w.hideForm();
    EXPECT_FALSE(invoker.window.isEnabled()); // as it was found
}

TEST(TextProgressWindow, DisablesTheParentWithTheHourglassUntilHidden)
{
    // This test has no fixture, so it makes sure itself that the application exists before the
    // first widget is built.
    testApplication();
    QWidget parent;
    parent.show();
    TextProgressWindow w;
    w.showForm(&parent, "Import", "Reading the list");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(parent.isEnabled());
    EXPECT_TRUE(w.isEnabled());
    // Stops the test if there is no override cursor, because the next line reads its shape through
    // the pointer.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    w.updateText("Converting");
    EXPECT_EQ(w.line()->text().toStdString(), "Converting");
    EXPECT_EQ(w.windowTitle().toStdString(), "Import");
    w.hideForm();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(parent.isEnabled());
    // A null pointer means that no override is left: the hourglass was taken back as often as it
    // was set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace progresswindow_test
