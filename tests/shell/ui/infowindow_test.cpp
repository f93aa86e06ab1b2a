/*
 * Opens an InfoWindow for real and answers it with keys and clicks, then checks its texts, layout,
 * size and the answer it returns. display() does not return until the window closes, so each test
 * first queues its checks on a timer and then makes the call; the timer fires inside the window's
 * own event loop. Results taken there go into locals or the fixture's flag and are compared after
 * display() has returned.
 */
#include "foundation/dialogform.h"
#include "reports/warningreport.h"
#include "shell/ui/infowindow.h"
#include "tests/foundation/testapp.h"
#include "tests/qtapplication.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace infowindow_test {

struct InfoWindowTest : AppTest
{
    // Stands before the window because members are built in order and a widget needs an existing
    // QApplication.
    QApplication& qt = testApplication();
    InfoWindow w;
    bool shown = false;

    // Queues act for the window's event loop, so it must be called before display(). A window
    // still open two seconds after act fails the test and is closed with 0, so that display()
    // returns instead of hanging the run.
    void whenShown(std::function<void()> act)
    {
        shown = false;
        // act is copied, as this function returns before the timer fires. With w as the context,
        // the timer dies with the window.
        QTimer::singleShot(0, &w, [this, act] {
            shown = w.isVisible();
            act();
            QTimer::singleShot(2000, &w, [this] {
                if (w.isVisible()) {
                    ADD_FAILURE() << "the information window stayed open";
                    w.done(0);
                }
            });
        });
    }
};

TEST_F(InfoWindowTest, ShowsTheCaptionAndTheLinesWithOkAlone)
{
    w.setContents("Errors found", { "Round 3: board 2 has no result", "Player 7 paired twice" });
    whenShown([&] {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Errors found"));
        EXPECT_EQ(w.memo()->toPlainText(), QStringLiteral("Round 3: board 2 has no result\nPlayer 7 paired twice"));
        EXPECT_TRUE(w.memo()->isReadOnly());
        EXPECT_TRUE(w.cancelButton()->isHidden());
        EXPECT_EQ(w.okButton()->text(), QStringLiteral("&OK"));
        // Centred in whole pixels: a window 400 wide with a button 80 wide puts it at 160.
        EXPECT_EQ(w.okButton()->x(), (w.width() - w.okButton()->width()) / 2);
        QTest::keyClick(w.memo(), Qt::Key_Return);
    });
    EXPECT_EQ(w.display(false), Answer::Ok);
    EXPECT_TRUE(shown);
}

// A long line wraps at the memo's width: no horizontal scroll bar.
TEST_F(InfoWindowTest, ALongLineWraps)
{
    // Whole sentences of 35 characters are added until 300 is reached: nine of them, 315
    // characters in a single paragraph.
    std::string line;
    while (line.size() < 300)
        line += "The last run did not end normally. ";
    w.setContents("Ovrando", { line });
    // Starts at -1 so that the check for 0 below fails if the queued code never ran.
    int scrollRange = -1, lines = 0;
    whenShown([&] {
        scrollRange = w.memo()->horizontalScrollBar()->maximum();
        // The text is one paragraph, so the line count of the first block is the number of wrapped
        // lines. A document without height gives 0, which fails the last check.
        lines = w.memo()->document()->documentLayout()->documentSize().height() > 0
            ? int(w.memo()->document()->firstBlock().layout()->lineCount())
            : 0;
        QTest::keyClick(w.memo(), Qt::Key_Return);
    });
    EXPECT_EQ(w.display(false), Answer::Ok);
    EXPECT_EQ(scrollRange, 0);
    EXPECT_GT(lines, 1);
}

TEST_F(InfoWindowTest, WithContinueTheAnswersAreContinueAndCancel)
{
    const struct
    {
        const char* name;
        std::function<void(InfoWindow&)> act;
        Answer result;
    } cases[] = {
        { "continue clicked", [](InfoWindow& w) { QTest::mouseClick(w.okButton(), Qt::LeftButton); }, Answer::Ok },
        { "cancel clicked", [](InfoWindow& w) { QTest::mouseClick(w.cancelButton(), Qt::LeftButton); },
            Answer::Cancel },
        { "escape", [](InfoWindow& w) { QTest::keyClick(w.memo(), Qt::Key_Escape); }, Answer::Cancel },
        // Enter answers OK even on the Cancel button.
        { "enter on cancel", [](InfoWindow& w) { QTest::keyClick(w.cancelButton(), Qt::Key_Return); }, Answer::Ok },
    };
    // Set once for all the cases: the same window is displayed again with its text kept.
    w.setContents("Check", { "one" });
    for (const auto& c : cases) {
        whenShown([&] {
            EXPECT_FALSE(w.cancelButton()->isHidden());
            EXPECT_EQ(w.okButton()->text(), QStringLiteral("C&ontinue"));
            EXPECT_EQ(w.cancelButton()->text(), QStringLiteral("&Cancel"));
            // The gap is 16 pixels: OK at 100 and 80 wide puts Cancel at 196.
            EXPECT_EQ(w.cancelButton()->x(), w.okButton()->x() + w.okButton()->width() + 16);
            c.act(w);
        });
        EXPECT_EQ(w.display(true), c.result) << c.name;
        EXPECT_TRUE(shown) << c.name;
    }
}

TEST_F(InfoWindowTest, TheAskedSizeHoldsForOneDisplay)
{
    const QSize before = w.size();
    w.setContents("Warnings", { "w" });
    whenShown([&] {
        EXPECT_EQ(w.size(), QSize(480, 320));
        QTest::keyClick(w.memo(), Qt::Key_Escape);
    });
    EXPECT_EQ(w.display(480, 320), Answer::Cancel);
    EXPECT_EQ(w.size(), before);
}

// The warnings of a result file ask for 480 by 320; the information window
// that comes next opens at its own size again.
TEST_F(InfoWindowTest, AfterAWarningsReportTheNextWindowHasItsOwnSize)
{
    app->installInfo(&w);
    const QSize own = w.size();
    // With equal sizes the test could not tell a restored size from one left over.
    ASSERT_NE(own, QSize(480, 320));
    std::vector<QSize> sizes;
    // Notes the size at the next display and closes that window with OK. Each call serves one
    // display, so it is repeated before the second.
    const auto takeSize = [&] {
        QTimer::singleShot(0, &w, [&] {
            sizes.push_back(w.size());
            w.done(int(Answer::Ok));
        });
    };
    takeSize();
    {
        // The block destroys the report before the second timer is queued, leaving that timer to
        // the plain window.
        WarningReport warnings("Total %d warning(s).", "Warnings", "Check these:");
        warnings.addMessage("No rating for A");
    }
    takeSize();
    w.setContents("Errors found", { "Round 3: board 2 has no result" });
    InfoForm->display(false);
    app->installInfo(nullptr);
    EXPECT_EQ(sizes, (std::vector<QSize> { QSize(480, 320), own }));
}

TEST_F(InfoWindowTest, WithDialogsOffNothingIsShownAndTheAnswerIsCancel)
{
    DialogForm->showDialogForm = false;
    TInfoForm* const before = InfoForm;
    InfoForm = &w;
    w.setContents("Check", { "one" });
    // A guard: should display() open the window after all, this records the failure and closes it
    // so the test can end.
    QTimer::singleShot(0, &w, [&] {
        if (w.isVisible()) {
            ADD_FAILURE() << "shown";
            w.done(int(Answer::Ok));
        }
    });
    EXPECT_EQ(InfoForm->display(true), Answer::Cancel);
    EXPECT_FALSE(w.isVisible());
    DialogForm->showDialogForm = true;
    // The global pointer must not keep w, which goes with the fixture.
    InfoForm = before;
}

} // namespace infowindow_test
