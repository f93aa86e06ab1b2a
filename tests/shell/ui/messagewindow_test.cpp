/*
 * Exercises the message window the way a user does, with synthetic clicks and keys, and checks the
 * answers, captions, default button, size, wrapping and position that come out. A question call
 * returns only once it has its answer, so a test first queues its steps with whenShown, then asks;
 * the steps run while the window is open and store what they see in locals that are checked after
 * the call. The table from entries() feeds the tests that go through the kinds of question, while
 * the later ones ask single questions. The last test starts the program a second time to look at a
 * real title bar.
 */
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/warnagain.h"
#include "shell/ui/messagewindow.h"
#include "tests/foundation/testapp.h"
#include "tests/qtapplication.h"
#include "tests/titlebar.h"
#include "tests/xserver.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace messagewindow_test {

// Puts the window in place as the application's dialog for the length of one test. The tests share
// its w and shown, so a test that relies on shown being false has to clear it first.
struct MessageWindowTest : AppTest
{
    // Declared before w because members are built in this order and a QWidget needs a QApplication
    // to exist already.
    QApplication& qt = testApplication();
    MessageWindow w;
    // Written by the queued step of whenShown, as the window's visibility at that moment. Nothing
    // here sets it back to false between two questions of one test.
    bool shown = false;

    MessageWindowTest()
    {
        w.setConsole(&console);
        app->installDialog(&w);
    }
    // The body runs before the members are destroyed, so the window is withdrawn from the
    // application while w is still alive.
    ~MessageWindowTest() override
    {
        app->installDialog(nullptr);
    }

    // Does `act` as the user once the next question stands on the screen; a
    // question still open two seconds later fails the test and is closed.
    void whenShown(std::function<void()> act)
    {
        // A zero timer fires only when an event loop runs, which here is the loop of the question
        // asked next; that is why whenShown comes before the call and not after it. The step is
        // copied into the lambda because the parameter is gone by then, and w as context drops the
        // timer if the window dies first.
        QTimer::singleShot(0, &w, [this, act] {
            shown = w.isVisible();
            act();
            // Started after the step has run, so the two seconds count from the end of the user's
            // actions. Closing with done(0) lets the waiting call return, and the test ends with a
            // failure instead of hanging.
            QTimer::singleShot(2000, &w, [this] {
                if (w.isVisible()) {
                    ADD_FAILURE() << "the question stayed open";
                    w.done(0);
                }
            });
        });
    }
    void click(int k)
    {
        whenShown([this, k] { QTest::mouseClick(w.button(k), Qt::LeftButton); });
    }
    std::vector<std::string> shownCaptions()
    {
        // Goes by isHidden, which tells whether a button itself was hidden, whatever the state of
        // the window around it. The captions keep their ampersands, so the expected lists must
        // spell "&OK" and not "OK".
        std::vector<std::string> c;
        for (int k = 0; k < 8; ++k)
            if (!w.button(k)->isHidden())
                c.push_back(w.button(k)->text().toStdString());
        return c;
    }
};

// One kind of question and what it must show. The lists buttons and results run in parallel: a
// click on place k must give results[k], and dflt is an index into both.
struct Entry
{
    const char* name;
    std::function<Answer(TDialogForm&)> run;
    const char* caption;
    std::vector<std::string> buttons;
    std::vector<Answer> results;
    int dflt; // the default button's place in the row
};

// Built once, at the first call, and shared by the tests. The order of the rows matters, because
// the Escape test pairs its own list of answers with them by position. The two yes/no rows differ
// in the default answer passed in, which moves the default button from place 0 to place 1.
const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list = {
        { "message", [](TDialogForm& d) { return d.runMessage("m"); }, "Info", { "&OK" }, { Answer::Ok }, 0 },
        { "warning", [](TDialogForm& d) { return d.runWarning("m"); }, "Warning", { "&OK" }, { Answer::WarningOk }, 0 },
        { "error", [](TDialogForm& d) { return d.runError("m"); }, "Error", { "&OK" }, { Answer::ErrorOk }, 0 },
        { "debug", [](TDialogForm& d) { return d.runDebug("m"); }, "Debug", { "&OK" }, { Answer::Ok }, 0 },
        { "fatal", [](TDialogForm& d) { return d.runFatal("m"); }, "FATAL ERROR", { "&OK" }, { Answer::FatalOk }, 0 },
        { "yes/no, Yes", [](TDialogForm& d) { return d.runYesNo("m", Answer::Yes); }, "Question", { "&Yes", "&No" },
            { Answer::Yes, Answer::No }, 0 },
        { "yes/no, No", [](TDialogForm& d) { return d.runYesNo("m", Answer::No); }, "Question", { "&Yes", "&No" },
            { Answer::Yes, Answer::No }, 1 },
        { "save", [](TDialogForm& d) { return d.runSave("m", Answer::Cancel); }, "Question",
            { "&Save", "&Discard", "&Cancel" }, { Answer::Save, Answer::Discard, Answer::Cancel }, 2 },
        { "save all", [](TDialogForm& d) { return d.runSaveAll("m", Answer::Cancel); }, "Question",
            { "&Save", "&Discard", "Ask each", "&Cancel" },
            { Answer::Save, Answer::Discard, Answer::AskEach, Answer::Cancel }, 3 },
        { "remove player", [](TDialogForm& d) { return d.runRemPlayer("m", Answer::ToAbsence); }, "Question",
            { "To &extern", "To &absence", "&Select", "&Cancel" },
            { Answer::ToExtern, Answer::ToAbsence, Answer::Select, Answer::Cancel }, 1 },
    };
    return list;
}

// Asks each question once per button, since a click ends it. For "save" that makes three runs,
// with clicks on places 0, 1 and 2 that must return Save, Discard and Cancel, and the captions and
// title are compared on every run.
TEST_F(MessageWindowTest, EachButtonAnswersItsOwnResult)
{
    for (const Entry& e : entries()) {
        for (size_t k = 0; k < e.buttons.size(); ++k) {
            std::vector<std::string> captions;
            std::string title;
            whenShown([&, k] {
                captions = shownCaptions();
                title = w.windowTitle().toStdString();
                QTest::mouseClick(w.button(int(k)), Qt::LeftButton);
            });
            // The question is asked inside the comparison; captions and title are filled by the
            // queued step during this call, so they can be checked only below it.
            EXPECT_EQ(e.run(w), e.results[k]) << e.name << " button " << k;
            EXPECT_TRUE(shown) << e.name;
            EXPECT_EQ(captions, e.buttons) << e.name;
            EXPECT_EQ(title, e.caption) << e.name;
        }
    }
}

// Checks the default button in three ways: it has the focus, no other button is marked as default,
// and Return gives its answer.
TEST_F(MessageWindowTest, EnterAnswersTheDefaultButtonWhichHasTheFocus)
{
    for (const Entry& e : entries()) {
        bool focused = false;
        bool onlyDefault = true;
        whenShown([&] {
            focused = w.focusWidget() == w.button(e.dflt);
            // The comparison binds tighter than &&, so each button's mark must equal "is this the
            // default place". For "save", with dflt 2, button 2 must be marked and 0, 1 and 3 to 7
            // must not, hidden ones included.
            for (int k = 0; k < 8; ++k)
                onlyDefault = onlyDefault && w.button(k)->isDefault() == (k == e.dflt);
            // The key goes to the widget with the focus, as a real key press would. If there is
            // none it goes to the window, so that QTest is not handed a null pointer; focused then
            // reports the failure.
            QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return);
        });
        EXPECT_EQ(e.run(w), e.results[size_t(e.dflt)]) << e.name;
        EXPECT_TRUE(focused) << e.name;
        EXPECT_TRUE(onlyDefault) << e.name;
    }
}

// Asks each question twice, once left with Escape and once by closing the window, and expects the
// same answer both ways. The "save" question must give Cancel although it also offers Discard, and
// a notice gives its single answer.
TEST_F(MessageWindowTest, EscapeAndTheCloseButtonGiveTheCancellingAnswer)
{
    // Cancel, No, or the one button of a notice, as each entry shows them.
    const std::vector<Answer> cancelling = { Answer::Ok, Answer::WarningOk, Answer::ErrorOk, Answer::Ok,
        Answer::FatalOk, Answer::No, Answer::No, Answer::Cancel, Answer::Cancel, Answer::Cancel };
    // An assertion that stops the test, because the loop below uses one index for both lists and a
    // missing row would read past the end of the shorter one.
    ASSERT_EQ(cancelling.size(), entries().size());
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        { "escape", [this] { QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape); } },
        { "close button", [this] { w.close(); } },
    };
    for (size_t i = 0; i < entries().size(); ++i) {
        const Entry& e = entries()[i];
        for (const auto& [way, act] : ways) {
            bool closable = false;
            // The copy act = act is needed because act is a structured binding, which C++17 does
            // not let a lambda capture by name.
            whenShown([&, act = act] {
                closable = w.windowFlags().testFlag(Qt::WindowCloseButtonHint);
                act();
            });
            EXPECT_EQ(e.run(w), cancelling[i]) << e.name << " by " << way;
            EXPECT_TRUE(closable) << e.name;
        }
    }
}

// With only Retry and Skip there is nothing that Escape could mean, so the window must offer no
// close button and must stay open through both Escape and close().
TEST_F(MessageWindowTest, AQuestionWithoutACancellingButtonWaitsForAButton)
{
    bool stillOpen = false;
    bool closable = true;
    whenShown([&] {
        closable = w.windowFlags().testFlag(Qt::WindowCloseButtonHint);
        QTest::keyClick(&w, Qt::Key_Escape);
        w.close();
        // Has to be read before the click below, which is meant to close the window.
        stillOpen = w.isVisible();
        QTest::mouseClick(w.button(1), Qt::LeftButton);
    });
    // The values 4 and 5 differ from the button places 0 and 1, so returning the place instead of
    // the caller's value would be noticed.
    enum class Upload
    {
        Retry = 4,
        Skip = 5,
    };
    // The default is Retry while the click is on Skip, so the expected answer can come only from
    // the button.
    EXPECT_EQ(w.run("WD_QUESTION", "Question", "Upload failed", { "Retry", "Skip" }, { Upload::Retry, Upload::Skip },
                  Upload::Retry),
        Upload::Skip);
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(closable);
}

// Covers lists of the wrong length: more entries than the window has buttons, and captions without
// a matching answer.
TEST_F(MessageWindowTest, AtMostEightButtonsAndNoMoreThanBothListsHold)
{
    // The answers of a question of the test's own: 10, 11, ...
    enum class Code
    {
    };
    // Nine captions go with the codes 10 to 18. Eight buttons appear, the last one at place 7
    // answers 10 + 7 = 17, and code 18 has no button.
    std::vector<std::string> nine(9, "b");
    std::vector<Code> results;
    for (int code = 10; code <= 18; ++code)
        results.push_back(Code(code));
    size_t count = 0;
    whenShown([&] {
        count = shownCaptions().size();
        QTest::mouseClick(w.button(7), Qt::LeftButton);
    });
    EXPECT_EQ(w.run("WD_MESSAGE", "c", "m", nine, results, results[0]), Code(17));
    EXPECT_EQ(count, 8u);

    whenShown([&] {
        count = shownCaptions().size();
        QTest::mouseClick(w.button(1), Qt::LeftButton);
    });
    // Three captions but two answers give two buttons; "c" is left out, since a click on it would
    // have no answer to return.
    EXPECT_EQ(w.run("WD_MESSAGE", "c", "m", { "a", "b", "c" }, { Code(4), Code(5) }, Code(5)), Code(5));
    EXPECT_EQ(count, 2u);
}

// Two cases, one where the message decides the width and one where the buttons do.
TEST_F(MessageWindowTest, TheWindowGrowsWithTheMessageOrTheButtonRow)
{
    int wide = 0, labelWidth = 0, narrow = 0;
    whenShown([&] {
        wide = w.width();
        labelWidth = w.messageArea()->width();
        QTest::mouseClick(w.button(0), Qt::LeftButton);
    });
    // The 120 letters without a space make the first line far wider than the single OK button, so
    // the label sets the width. The expected sum uses the measured label and so holds for whatever
    // font is in use.
    w.runMessage(std::string(120, 'x') + "\r\nsecond line");
    EXPECT_EQ(wide, 32 + 8 + labelWidth + 32);
    EXPECT_GT(labelWidth, 300);

    whenShown([&] {
        narrow = w.width();
        QTest::mouseClick(w.button(0), Qt::LeftButton);
    });
    w.runSaveAll("Save?", Answer::Save);
    // "Save?" is shorter than the row, so the four buttons decide: 4 * 75 + 3 * 8 + 32 = 356, with
    // three gaps between four buttons.
    EXPECT_EQ(narrow, 4 * 75 + 3 * 8 + 32);
}

// A message too long for one line on the screen wraps; the dialog stays
// within two thirds of the screen's width and shows all of it.
TEST_F(MessageWindowTest, ALongMessageWraps)
{
    // The sentence has 35 characters with its space, so the loop stops after nine of them, at 315.
    // The trailing space stays in and is part of the comparison of the label's text below.
    std::string text;
    while (text.size() < 300)
        text += "The last run did not end normally. ";
    int width = 0, labelHeight = 0, lineHeight = 0;
    whenShown([&] {
        width = w.width();
        labelHeight = w.messageArea()->height();
        lineHeight = w.messageArea()->fontMetrics().height();
        QTest::mouseClick(w.button(0), Qt::LeftButton);
    });
    w.runMessage(text);
    const int screen = w.screen()->availableGeometry().width();
    EXPECT_LE(width, screen * 2 / 3);
    EXPECT_GE(labelHeight, 3 * lineHeight) << "wrapped onto several lines";
    // Wrapping must be a matter of display only: the label's text has no line breaks added to it.
    EXPECT_EQ(w.messageArea()->text().toStdString(), text);

    // A short message after it is one line again.
    whenShown([&] {
        labelHeight = w.messageArea()->height();
        QTest::mouseClick(w.button(0), Qt::LeftButton);
    });
    // Reuses the same window, so a width or height left over from the long message would show
    // here. The line height is the one measured during the first question.
    w.runMessage("Saved.");
    EXPECT_LT(labelHeight, 2 * lineHeight);
}

// Follows the box through three questions: shown and ticked, skipped because of the tick, and
// absent from a plain question.
TEST_F(MessageWindowTest, DontAskAgainIsShownOnlyForItsQuestionAndReturnsItsState)
{
    bool dontAsk = false;
    bool visible = false, checkedAtStart = true;
    int height = 0;
    whenShown([&] {
        visible = w.dontAskAgainBox()->isVisible();
        checkedAtStart = w.dontAskAgainBox()->isChecked();
        height = w.height();
        EXPECT_EQ(w.dontAskAgainBox()->text().toStdString(), "Don't ask again");
        // A check box reacts to clicks on its mark and caption, not on empty space beside them, so
        // the click goes near the left edge at half height and not to the centre of the widget.
        QTest::mouseClick(w.dontAskAgainBox(), Qt::LeftButton, {}, QPoint(4, w.dontAskAgainBox()->height() / 2));
        QTest::mouseClick(w.button(1), Qt::LeftButton);
    });
    // The flag is passed as a variable that the call changes: false going in, true coming back
    // because the box was ticked. The answer itself is still that of the clicked button.
    EXPECT_EQ(w.runYesNoDontAskAgain("Fix it?", Answer::No, dontAsk), Answer::No);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(checkedAtStart);
    EXPECT_TRUE(dontAsk);
    EXPECT_TRUE(w.dontAskAgainBox()->isHidden());

    // Already answered for good: the default answers without a window.
    shown = false;
    // The step does nothing itself; it is queued for the visibility that whenShown records in
    // shown.
    whenShown([&] {});
    // With the flag already true the passed default comes straight back. Asking once with Yes and
    // once with No shows that it is the default and not the earlier answer.
    EXPECT_EQ(w.runYesNoDontAskAgain("Fix it?", Answer::Yes, dontAsk), Answer::Yes);
    EXPECT_EQ(w.runYesNoDontAskAgain("Fix it?", Answer::No, dontAsk), Answer::No);
    // Lets the queued step run now. Without this the timer would not have fired yet, shown would
    // be false for that reason alone, and the step would go off in the next question.
    QTest::qWait(10);
    EXPECT_FALSE(shown);

    // The next plain question has no box, and the window is that much lower.
    int plainHeight = 0;
    whenShown([&] {
        visible = w.dontAskAgainBox()->isVisible();
        plainHeight = w.height();
        QTest::mouseClick(w.button(0), Qt::LeftButton);
    });
    w.runYesNo("Fix it?", Answer::No);
    EXPECT_FALSE(visible);
    // The difference is exactly the height of the box, so hiding it must leave no gap behind.
    EXPECT_EQ(height - plainHeight, w.dontAskAgainBox()->height());
}

// The don't-warn-again checks asked through the window: a ticked box keeps
// the answer, so the condition is fixed or ignored without a question from
// then on, until the states are reset.
TEST_F(MessageWindowTest, DontWarnAgainStatesFollowTheAnswerWithTheBoxTicked)
{
    // Five states, starting at 0, which means ask. A ticked Yes stores 2 and fixes from then on; a
    // ticked No stores 1 and ignores from then on. The condition set below always holds, so the
    // state alone decides whether a question comes.
    WarnAgain checks(5);
    int fixes = 0;
    checks.checkfn = [](int, bool) { return true; };
    checks.msgfn = [](int) { return std::string("Ovrando is configured to use an old TRF format."); };
    checks.fixfn = [&](int) { ++fixes; };
    // Queues one reply for the next check. Place 0 is Yes and place 1 is No, and the message must
    // be followed by the question on a new line.
    auto answer = [&](int button, bool tick) {
        whenShown([this, button, tick] {
            EXPECT_NE(w.messageArea()->text().toStdString().find("old TRF format.\nDo you want"), std::string::npos);
            EXPECT_EQ(w.defaultButton(), 1); // No
            if (tick)
                w.dontAskAgainBox()->setChecked(true);
            QTest::mouseClick(w.button(button), Qt::LeftButton);
        });
    };

    answer(0, false);
    EXPECT_TRUE(checks.check(0, false));
    // An answer without the tick counts once: the fix has run, but the state is still 0 and the
    // next check asks again.
    EXPECT_EQ(checks.checks[0], 0);

    answer(0, true);
    EXPECT_TRUE(checks.check(0, false));
    EXPECT_EQ(checks.checks[0], 2);
    shown = false;
    EXPECT_TRUE(checks.check(0, false)); // fixed without a question
    EXPECT_FALSE(shown);
    // One fix each from the plain Yes, the ticked Yes and the check that asked nothing.
    EXPECT_EQ(fixes, 3);

    answer(1, true);
    EXPECT_FALSE(checks.check(1, false));
    EXPECT_EQ(checks.checks[1], 1);
    EXPECT_FALSE(checks.check(1, false)); // ignored from now on
    EXPECT_EQ(fixes, 3);
    // The states in index order, joined by tildes: 2 for the fixed check 0, 1 for the ignored
    // check 1, and 0 for the three not touched.
    EXPECT_EQ(checks.writeToString(), "2~1~0~0~0");

    // After the reset, check 1 asks again although it was ignored before, which is why a new reply
    // is queued.
    checks.reset();
    answer(1, false);
    EXPECT_FALSE(checks.check(1, false));
    EXPECT_EQ(checks.checks[1], 0);
}

TEST_F(MessageWindowTest, CentredOnTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 80, 800, 600);
    main.show();
    w.setMainWindow(&main);
    QPoint centre;
    whenShown([&] {
        // Taken while the window is open. Halving whole pixels can round, so the checks below
        // allow a difference of one; for a main window without a frame the target is 100 + 400 =
        // 500 across and 80 + 300 = 380 down.
        centre = w.frameGeometry().topLeft() + QPoint(w.width() / 2, w.height() / 2);
        QTest::mouseClick(w.button(0), Qt::LeftButton);
    });
    w.runMessage("Process ready!");
    // The local main window dies before w does, so the pointer to it is taken back first.
    w.setMainWindow(nullptr);
    const QRect r = main.frameGeometry();
    EXPECT_LE(std::abs(centre.x() - (r.left() + r.width() / 2)), 1);
    EXPECT_LE(std::abs(centre.y() - (r.top() + r.height() / 2)), 1);
}

// Nothing is queued with whenShown, so a window opening here would wait with no one to answer it.
// Discard differs from the default Save and so must come from the hook, and without the window the
// default No is returned and written to the console next to the question.
TEST_F(MessageWindowTest, TheTestHookAndTheConsoleStillAnswerWithoutTheWindow)
{
    w.setNextAnswer(Answer::Discard);
    EXPECT_EQ(w.runSave("Save?", Answer::Save), Answer::Discard);
    w.showDialogForm = false;
    EXPECT_EQ(w.runYesNo("Go on?", Answer::No), Answer::No);
    EXPECT_NE(console.str().find("Go on?:No"), std::string::npos);
}

// Under a window manager drawing titles in 10 point bold, the largest title
// font desktops commonly set, a question or notice with a short message
// shows its whole title: its bar at the box's own width holds as much as at
// a wider one. The run under Xvfb and the manager is this program again, with
// this variable naming the file for its screenshot of "Exit program?".
constexpr const char* kTitleRunVariable = "OVRANDO_TEST_MESSAGE_TITLE_SHOT";

TEST_F(MessageWindowTest, QuestionBoxesShowTheirWholeTitleUnderAWindowManager)
{
    // The variable tells the two runs apart. When it is set, this is the inner run on the desktop,
    // which measures the titles; otherwise the test goes on to start that run.
    if (const char* shot = std::getenv(kTitleRunVariable)) {
        // The title bar to be measured is drawn by the window manager, which needs real X windows
        // and not Qt's offscreen platform.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        struct Box
        {
            bool shot; // the box of the screenshot
            std::function<void(TDialogForm&)> ask;
        };
        const Box boxes[] = {
            { true, [](TDialogForm& d) { d.runYesNo(txt(TXT_ASK_EXIT), Answer::Yes); } },
            { false, [](TDialogForm& d) { d.runMessage(txt(TXT_PROCESS_READY)); } },
        };
        for (const Box& box : boxes) {
            TitleLooks looks;
            QString title;
            whenShown([&] {
                title = w.windowTitle();
                // Must happen before the click, while the window and its title bar are on the
                // screen. Only the first box passes on a file name for the screenshot.
                looks = lookAtTitle(w, box.shot ? QString(shot) : QString());
                QTest::mouseClick(w.button(0), Qt::LeftButton);
            });
            box.ask(w);
            SCOPED_TRACE(w.messageArea()->text().toStdString());
            // Without this, a title bar that could not be read would compare 0 with 0 and pass.
            EXPECT_GT(looks.wider, 0);
            EXPECT_EQ(looks.own, looks.wider)
                << "the title bar shortens \"" << title.toStdString() << "\" at the width of " << looks.width;
        }
        // Keeps the inner run from starting yet another one.
        return;
    }
    // The string names this very test for the inner run, so it has to change together with the
    // test's name.
    const Screenshot shot = screenshotOnDesktop(path("desktop"), 10,
        "MessageWindowTest.QuestionBoxesShowTheirWholeTitleUnderAWindowManager", kTitleRunVariable,
        "exit-program-question.png");
    if (shot.noServer)
        GTEST_SKIP() << shot.output;
    EXPECT_FALSE(shot.image.isNull()) << shot.output;
}

} // namespace messagewindow_test
