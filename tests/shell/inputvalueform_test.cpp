/*
 * Pins down TInputValueForm without opening a window: how typed text becomes a number, which keys
 * a file name field takes, and what a question does when it cannot be shown. The arithmetic of the
 * dialog is checked apart from it, as layoutInput turns measured label and field widths into
 * positions. Most expectations sit in small tables walked by a loop, so a new case is usually one
 * more row.
 */
#include "shell/inputvalueform.h"

#include <gtest/gtest.h>
#include <string>

namespace inputvalueform_test {

// The text must be a number from end to end, so "12a" gives 0 and not 12, and 2147483648, one
// above the largest int, gives 0 instead of wrapping.
TEST(InputValueForm, AnIntegerAnswerIsTheWholeNumberTypedElseZero)
{
    const struct
    {
        const char* text;
        int value;
    } cases[] = {
        { "12", 12 },
        { "-7", -7 },
        { "+3", 3 },
        { "2147483647", 2147483647 },
        { "-2147483648", -2147483647 - 1 },
        { "12.5", 0 },
        { "", 0 },
        { "abc", 0 },
        { "12a", 0 },
        { " 5", 0 },
        { "+-5", 0 },
        { "+", 0 },
        { "-", 0 },
        { "2147483648", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TInputValueForm::integerAnswer(c.text), c.value) << '"' << c.text << '"';
}

TEST(InputValueForm, AFileNameFieldDropsTheCharactersAFileNameCannotHold)
{
    for (char c : std::string("{}|\\:;<>*%'\"&#@"))
        EXPECT_FALSE(TInputValueForm::fileNameKeyAllowed(c)) << c;
    for (char c : std::string("azAZ09.-_ /!$()[]+=,~"))
        EXPECT_TRUE(TInputValueForm::fileNameKeyAllowed(c)) << c;
}

TEST(InputValueForm, FieldsStartAfterTheWidestLabelAndTheButtonsCloseTheWindow)
{
    const struct
    {
        std::vector<int> labels, fields;
        int fieldLeft, width, buttonTop, okLeft, cancelLeft, height;
    } cases[] = {
        // Short question: the two buttons decide the width (75 + 75 + 30).
        { { 40 }, { 60 }, 48, 180, 48, 10, 95, 83 },
        // A long question widens the window: label, 4, field and 8.
        { { 400 }, { 100 }, 408, 512, 48, 342, 427, 83 },
        // Three questions: the widest label and the widest field; buttons
        // 32 below the last label.
        { { 50, 120, 70 }, { 100, 200, 60 }, 128, 332, 96, 162, 247, 131 },
    };
    for (const auto& c : cases) {
        InputMetrics m;
        m.labelWidths = c.labels;
        m.fieldWidths = c.fields;
        const InputLayout l = layoutInput(m);
        EXPECT_EQ(l.labelLeft, 4);
        EXPECT_EQ(l.labelTop.back(), 16 + 24 * int(c.labels.size() - 1));
        EXPECT_EQ(l.fieldLeft, c.fieldLeft);
        EXPECT_EQ(l.clientWidth, c.width);
        EXPECT_EQ(l.buttonTop, c.buttonTop);
        // Both buttons hang on the right edge, OK 170 and Cancel 85 before it: a width of 512
        // gives 342 and 427.
        EXPECT_EQ(l.okLeft, c.okLeft);
        EXPECT_EQ(l.cancelLeft, c.cancelLeft);
        EXPECT_EQ(l.clientHeight, c.height);
    }
}

TEST(InputValueForm, WithoutAWindowNothingIsAskedAndTheAnswersStay)
{
    std::string name = "club";
    TInputValueForm noWindow;
    EXPECT_FALSE(noWindow.runString("Name:", 100, name));
    EXPECT_EQ(name, "club");
    int rounds = 9;
    EXPECT_FALSE(noWindow.runInteger("Rounds:", 60, rounds));
    EXPECT_EQ(rounds, 9);
    // The mode is that of the last question, even though it was refused.
    EXPECT_EQ(noWindow.mode, InputKind::integer);
}

} // namespace inputvalueform_test
