/*
 * Drives a number field with real key presses and focus changes and checks which characters it
 * accepts, when it lets the focus go and how it shows its value. The fixture puts two fields in
 * one active window, so that Tab from the first has somewhere to go. Tests set the data type
 * before typing or leaving, because both the accepted keys and the allowed range depend on it.
 */
#include "forms/ui/numedit.h"
#include "tests/foundation/testapp.h"
#include "tests/qtapplication.h"

#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace numedit_test {

// Two number fields on a window that has the focus; the field's error boxes
// go to the console form, whose lines the test reads.
struct NumEditTest : AppTest
{
    // Declared before the window because no widget may be created before the application object
    // exists. The window, as parent, deletes both fields.
    QApplication& qt = testApplication();
    QWidget window;
    TNumEdit* first = new TNumEdit(&window);
    TNumEdit* second = new TNumEdit(&window);

    NumEditTest()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }
    // Types `keys` into the first field, replacing its text.
    void type(const char* keys)
    {
        first->setFocus();
        first->clear();
        QTest::keyClicks(first, keys);
    }
    void tabAway()
    {
        QTest::keyClick(first, Qt::Key_Tab);
        QTest::qWait(20); // the field takes the focus back after the change
    }
};

TEST_F(NumEditTest, TypingKeepsOnlyWhatTheTypeAllows)
{
    struct Case
    {
        TDataType type;
        const char* keys;
        const char* text;
    };
    // "-1.5e3x" loses its point, "e" and "x" as an integer. As a double, the comma turns into a
    // point, and the second point and second "e" are dropped. Hex digits keep their case but take
    // no sign.
    const Case cases[] = {
        { dtInteger, "-1.5e3x", "-153" },
        { dtDouble, "1,5e3.e2", "1.5e32" },
        { dtHexWord, "-bEeF", "bEeF" },
    };
    for (const Case& c : cases) {
        first->setDataType(c.type);
        type(c.keys);
        EXPECT_EQ(first->text().toStdString(), c.text) << c.keys;
    }
}

TEST_F(NumEditTest, LeavingAByteFieldWith300KeepsTheFocusUntilTheNumberFits)
{
    first->setDataType(dtByte);
    type("300");
    tabAway();
    EXPECT_NE(console.str().find("Value must be between 0 and 255."), std::string::npos);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(first->text().toStdString(), "300");
    // The refused text stays, fully selected, so the user's next key replaces it.
    EXPECT_EQ(first->selectedText().toStdString(), "300");

    type("42");
    tabAway();
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(first->value(), 42);
}

TEST_F(NumEditTest, LeavingWithNoNumberShowsTheConversionMessage)
{
    first->setDataType(dtDouble);
    // Set directly, so the text reaches the check on leaving without passing through key presses.
    first->setText("1-2");
    tabAway();
    EXPECT_NE(console.str().find("'1-2' is no valid numeric input."), std::string::npos);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(NumEditTest, PropertiesShowTheValueAgain)
{
    first->setDataType(dtDouble);
    first->setValue(2.5);
    EXPECT_EQ(first->text().toStdString(), "2.5");
    first->setNumericType(ntFixed);
    first->setDecimals(3);
    EXPECT_EQ(first->text().toStdString(), "2.500");
    // Changing the type alone redraws the held 2.5 as a whole number, without another setValue.
    first->setDataType(dtByte);
    EXPECT_EQ(first->text().toStdString(), "2");
    EXPECT_EQ(first->maxLength(), 12);
}

} // namespace numedit_test
