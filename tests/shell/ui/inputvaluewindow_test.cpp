/*
 * Asks questions through an InputValueWindow and answers them as typed keys and clicks, then
 * checks both the returned bool and the text or number handed back. The run calls block until the
 * window closes, so each test queues its typing with whenShown first and makes the call after it.
 * Single questions write into the caller's variable, while run() with several questions takes its
 * starting values from w.answers and leaves the results there. One window serves several questions
 * in a row, so some tests ask a second one to see that nothing of the first stays behind.
 */
#include "forms/ui/numedit.h"
#include "foundation/dialogform.h"
#include "shell/ui/inputvaluewindow.h"
#include "tests/foundation/testapp.h"
#include "tests/qtapplication.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace inputvaluewindow_test {

struct InputValueWindowTest : AppTest
{
    // Built before the window, which as a widget needs the application object.
    QApplication& qt = testApplication();
    InputValueWindow w;

    // Does `act` as the user once the questions stand on the screen; a window
    // still open two seconds later fails the test and is closed.
    void whenShown(std::function<void()> act)
    {
        // act is held by copy, since whenShown has returned by the time the timer fires in the
        // window's event loop.
        QTimer::singleShot(0, &w, [this, act] {
            EXPECT_TRUE(w.isVisible());
            act();
            QTimer::singleShot(2000, &w, [this] {
                if (w.isVisible()) {
                    ADD_FAILURE() << "the input window stayed open";
                    w.done(0);
                }
            });
        });
    }
};

TEST_F(InputValueWindowTest, EnterAnswersOkWithTheTypedTextAndTheAnswerShownFirst)
{
    std::string name = "Club";
    whenShown([&] {
        QLineEdit* f = w.textField(0);
        EXPECT_TRUE(f->isVisible());
        EXPECT_FALSE(w.numberField(0)->isVisible());
        EXPECT_EQ(f->text(), QStringLiteral("Club"));
        EXPECT_EQ(w.label(0)->text(), QStringLiteral("Name:"));
        EXPECT_FALSE(w.label(1)->isVisible());
        // End drops a selection and puts the cursor behind the text, so the keys add to it instead
        // of replacing it.
        QTest::keyClick(f, Qt::Key_End);
        QTest::keyClicks(f, QStringLiteral(" Nord"));
        QTest::keyClick(f, Qt::Key_Return);
    });
    EXPECT_TRUE(w.runString("Name:", 120, name));
    EXPECT_EQ(name, "Club Nord");
}

TEST_F(InputValueWindowTest, CancelAnswersFalseButTheVariableHoldsTheEditedText)
{
    // Both ways of cancelling, each from a fresh "A". The answer is false, yet the variable
    // becomes "AB": a caller that needs the old value after a cancel must keep its own copy.
    for (const bool escape : { true, false }) {
        std::string name = "A";
        whenShown([&] {
            QTest::keyClick(w.textField(0), Qt::Key_End);
            QTest::keyClicks(w.textField(0), QStringLiteral("B"));
            if (escape)
                QTest::keyClick(w.textField(0), Qt::Key_Escape);
            else
                QTest::mouseClick(w.cancelButton(), Qt::LeftButton);
        });
        EXPECT_FALSE(w.runString("Name:", 100, name));
        EXPECT_EQ(name, "AB");
    }
}

TEST_F(InputValueWindowTest, AFileNameFieldIgnoresTheCharactersAFileNameCannotHold)
{
    std::string file;
    whenShown([&] {
        // The colon, backslash, semicolon, angle brackets and star are dropped as they are typed;
        // letters, digits, the dot and the hyphen stay, which leaves "cgamesr1.trn-2".
        QTest::keyClicks(w.textField(0), QStringLiteral("c:\\games;<r1>*.trn-2"));
        QTest::keyClick(w.okButton(), Qt::Key_Return);
    });
    EXPECT_TRUE(w.runFilename("File:", 200, file));
    EXPECT_EQ(file, "cgamesr1.trn-2");
    // The next text question takes every character again.
    whenShown([&] {
        QTest::keyClicks(w.textField(0), QStringLiteral("a:b"));
        QTest::keyClick(w.textField(0), Qt::Key_Return);
    });
    std::string text;
    EXPECT_TRUE(w.runString("Text:", 100, text));
    EXPECT_EQ(text, "a:b");
}

TEST_F(InputValueWindowTest, APasswordIsHiddenAndAtMost1023Characters)
{
    std::string password;
    whenShown([&] {
        EXPECT_EQ(w.textField(0)->echoMode(), QLineEdit::Password);
        EXPECT_EQ(w.textField(0)->maxLength(), 1023);
        QTest::keyClicks(w.textField(0), QStringLiteral("s3cret"));
        QTest::keyClick(w.textField(0), Qt::Key_Return);
    });
    EXPECT_TRUE(w.runPassWord("Password:", 100, password));
    EXPECT_EQ(password, "s3cret");
    // The same field serves the next question, so the hidden echo must be gone again. That is all
    // this display checks, and its answer is ignored.
    whenShown([&] {
        EXPECT_EQ(w.textField(0)->echoMode(), QLineEdit::Normal);
        QTest::keyClick(w.textField(0), Qt::Key_Escape);
    });
    std::string name;
    w.runString("Name:", 100, name);
}

TEST_F(InputValueWindowTest, AnIntegerQuestionUsesANumberFieldAndAnEmptyFieldGivesZero)
{
    int rounds = 7;
    whenShown([&] {
        TNumEdit* n = w.numberField(0);
        EXPECT_TRUE(n->isVisible());
        EXPECT_FALSE(w.textField(0)->isVisible());
        EXPECT_EQ(n->text(), QStringLiteral("7"));
        QTest::keyClick(n, Qt::Key_End);
        // Typed behind the 7 already there: the 2 is taken, the point refused and the 5 taken,
        // which makes 725.
        QTest::keyClicks(n, QStringLiteral("2.5"));
        EXPECT_EQ(n->text(), QStringLiteral("725")); // no decimals in a whole number
        QTest::keyClick(n, Qt::Key_Return);
    });
    EXPECT_TRUE(w.runInteger("Rounds:", 60, rounds));
    EXPECT_EQ(rounds, 725);
    // The cancelled question still writes its field back: rounds goes from 725 to 0, though the
    // call answers false.
    whenShown([&] {
        w.numberField(0)->clear();
        QTest::keyClick(w.numberField(0), Qt::Key_Escape);
    });
    EXPECT_FALSE(w.runInteger("Rounds:", 60, rounds));
    EXPECT_EQ(rounds, 0);
}

TEST_F(InputValueWindowTest, ANumberOutsideItsLimitsKeepsTheWindowOpen)
{
    // The answers go by position: 0 belongs to the number question and 1 to the text question in
    // the list given to run().
    w.answers[0] = "5";
    w.answers[1] = "x";
    bool stayed = false;
    whenShown([&] {
        TNumEdit* n = w.numberField(0);
        // Selected first so that the keys replace the 5; otherwise they would be added to it.
        n->selectAll();
        QTest::keyClicks(n, QStringLiteral("50"));
        QTest::keyClick(n, Qt::Key_Return);
        stayed = w.isVisible();
        // The refusal reaches the user as a message that names the upper limit, 10, which 50
        // exceeds.
        EXPECT_NE(DialogForm->lastMessage.find("10"), std::string::npos) << DialogForm->lastMessage;
        // OK clicked with the refused number still there: still open.
        QTest::mouseClick(w.okButton(), Qt::LeftButton);
        // Stays true only if both Return and the OK button were refused.
        stayed = stayed && w.isVisible();
        n->selectAll();
        QTest::keyClicks(n, QStringLiteral("7"));
        QTest::mouseClick(w.okButton(), Qt::LeftButton);
    });
    InputQuestion number { "Boards:", 60, InputKind::number, 1, 10 };
    EXPECT_TRUE(w.run({ number, InputQuestion { "Name:", 100, InputKind::text } }));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(w.answers[0], "7");
    // The second question was never touched, so its starting text comes back unchanged.
    EXPECT_EQ(w.answers[1], "x");
}

TEST_F(InputValueWindowTest, ALongQuestionWidensTheWindowAndTheFieldStartsFourPixelsAfterIt)
{
    // 120 letters make the label far wider than a usual question, so the field's place has to
    // follow from the label's width.
    const std::string question(120, 'q');
    whenShown([&] {
        QLabel* l = w.label(0);
        QLineEdit* f = w.textField(0);
        EXPECT_EQ(f->x(), l->x() + l->width() + 4);
        EXPECT_EQ(f->width(), 150);
        // With a label at 8 that is 700 wide, the field starts at 712 and ends at 862, so the
        // window must be at least 866 wide.
        EXPECT_GE(w.width(), f->x() + f->width() + 4);
        // Cancel keeps its right edge 10 pixels inside the window, so it has to move along when
        // the window widens.
        EXPECT_EQ(w.cancelButton()->x() + w.cancelButton()->width(), w.width() - 10);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    std::string answer;
    w.runString(question, 150, answer);
}

} // namespace inputvaluewindow_test
