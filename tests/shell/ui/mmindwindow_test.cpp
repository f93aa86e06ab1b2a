/*
 * Plays the colour guessing game through its window and checks both the state of the game and what
 * is painted. A test sets the choice boxes, clicks the check button, then compares the form's turn
 * and pegs with single pixels taken from grabbed images of the rows. The expected places are
 * worked out from the sizes of cells, pegs and gaps, so a change of layout has to be carried over
 * into these sums. One test plays a game to its end and starts another, and the second checks the
 * layout under other settings and a larger scale.
 */
#include "foundation/dialogform.h"
#include "foundation/random.h"
#include "shell/ui/mmindwindow.h"
#include "tests/foundation/testapp.h"
#include "tests/qtapplication.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace mmindwindow_test {

using Code = std::vector<int>;

// Turns an entry of the game's own colour table into the type that pixelColor returns, so painted
// cells can be compared by colour index.
QColor colour(int index)
{
    const MMindColour& c = kMMindColours[size_t(index)];
    return QColor(c.red, c.green, c.blue);
}

// The fixed seed makes the secret code the same on every run. The dialog reference gives access to
// the last message the game reported, so no message window has to be answered.
struct MMindWindowTest : AppTest
{
    QApplication& qt = testApplication();
    Random random { 11 };
    TDialogForm& dialog = app->consoleDialog();

    static void choose(MMindWindow& w, const Code& colours)
    {
        for (size_t i = 0; i < colours.size(); ++i)
            w.choice(int(i))->setCurrentIndex(colours[i]);
    }
    static QImage shot(QWidget* row)
    {
        return row->grab().toImage();
    }
    // A blank guess cell or peg shows the background of the box, as the
    // space between two cells does.
    static bool blankCell(QWidget* row)
    {
        // Compares the middle of the first cell, x = 16 of 32, with x = 35, which lies in the gap
        // of 6 after it. Only the first cell of the row is looked at.
        const QImage image = shot(row);
        return image.pixelColor(16, 8) == image.pixelColor(32 + 3, 8);
    }
    static bool blankPeg(const QImage& row, int i)
    {
        // Pegs are 17 wide with gaps of 4. For i = 1 this compares x = 21 + 8 = 29, inside the
        // peg, with x = 21 + 19 = 40, in the gap after it.
        return row.pixelColor((17 + 4) * i + 8, 8) == row.pixelColor((17 + 4) * i + 17 + 2, 8);
    }
};

TEST_F(MMindWindowTest, AShortGameWonInTwoTurnsThenANewOne)
{
    MMindWindow w(settings, random);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.objectName(), "MMindForm");
    EXPECT_EQ(w.windowTitle(), "Brain game");
    EXPECT_EQ(w.checkButton()->text(), "&Check");
    EXPECT_EQ(w.choice(3)->count(), 6);
    EXPECT_EQ(w.choice(3)->currentIndex(), 0);
    EXPECT_EQ(w.guessRow(1)->y() - w.guessRow(0)->y(), 17 + 4);
    EXPECT_EQ(w.guessRow(0)->width(), (32 + 6) * 4);
    EXPECT_EQ(w.scoreRow(0)->x(), w.guessRow(0)->width() + 12 + 10);

    // A wrong guess: its colours in row 0, then black and white pegs.
    const Code code = w.form().quest();
    // Finds the lowest colour that is not in the code. Four places cannot use up six colours, so
    // the search ends at 4 at the latest.
    int other = 0;
    while (std::find(code.begin(), code.end(), other) != code.end())
        ++other;
    // Keeps the first colour, swaps the next two and replaces the last. For a code of 3 0 5 1 the
    // guess is 3 5 0 2: one colour in its place and two misplaced, hence the score of 1 and 2.
    const Code wrong { code[0], code[2], code[1], other };
    choose(w, wrong);
    QTest::mouseClick(w.checkButton(), Qt::LeftButton);
    ASSERT_EQ(w.form().turn(), 1);
    const MMindForm::Score pegs = w.form().pegs(0);
    EXPECT_EQ(pegs, (MMindForm::Score { 1, 2 }));
    const QImage guessRow = shot(w.guessRow(0));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(guessRow.pixelColor((32 + 6) * i + 16, 8), colour(wrong[size_t(i)])) << "cell " << i;
    const QImage scoreRow = shot(w.scoreRow(0));
    // The black peg comes first, then the white ones, whatever places earned them; the fourth
    // stays blank because the replaced colour scores nothing.
    EXPECT_EQ(scoreRow.pixelColor(8, 8), QColor(Qt::black));
    EXPECT_EQ(scoreRow.pixelColor(17 + 4 + 8, 8), QColor(Qt::white));
    EXPECT_EQ(scoreRow.pixelColor(2 * (17 + 4) + 8, 8), QColor(Qt::white));
    EXPECT_TRUE(blankPeg(scoreRow, 3));
    EXPECT_FALSE(blankPeg(scoreRow, 2));
    EXPECT_TRUE(blankCell(w.guessRow(1))) << "the next row is blank";
    w.grab().save(QString(OVRANDO_TEST_ARTIFACTS) + "/mmindwindow.png");

    choose(w, code);
    QTest::mouseClick(w.checkButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.lastMessage, "You won in just 2 turns!");
    EXPECT_EQ(w.checkButton()->text(), "&New");
    EXPECT_FALSE(w.choice(0)->isEnabled());
    QTest::mouseClick(w.solutionButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.lastMessage, "1 possibility left");

    // Escape closes as OK does; the game waits for the next opening.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Accepted);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Closing must not end or restart the game: the turn, the button's caption and the painted
    // second row are as they were before.
    EXPECT_EQ(w.form().turn(), 2);
    EXPECT_EQ(w.checkButton()->text(), "&New");
    EXPECT_EQ(shot(w.guessRow(1)).pixelColor(16, 8), colour(code[0]));

    // The same button that checked the guesses now starts a new game, which must clear the rows,
    // enable the boxes and set them back to the first colour.
    QTest::mouseClick(w.checkButton(), Qt::LeftButton);
    EXPECT_EQ(w.form().turn(), 0);
    EXPECT_EQ(w.checkButton()->text(), "&Check");
    EXPECT_TRUE(w.choice(0)->isEnabled());
    EXPECT_EQ(w.choice(1)->currentIndex(), 0);
    EXPECT_TRUE(blankCell(w.guessRow(0)));
    EXPECT_TRUE(blankPeg(shot(w.scoreRow(1)), 0));
    QTest::mouseClick(w.okButton(), Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MMindWindowTest, TheRowsAndBoxesFollowTheSettingsAndTheScale)
{
    // Set before the window is built, since its rows and boxes are made from these values.
    settings.mmAvCol = 12;
    settings.mmAllowDups = true;
    settings.mmMxCol = 5;
    settings.mmMxTurn = 3;
    settings.scaleIndex = 2; // 125 percent
    MMindWindow w(settings, random);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Twelve colours are asked for, but a box offers ten. Index 4 is the last of the five boxes.
    EXPECT_EQ(w.choice(4)->count(), 10);
    EXPECT_EQ(w.form().params().mxturn, 3);
    // At 125 percent 17 becomes 21 and 4 becomes 5; across, 32 becomes 40 and 6 becomes 8, so five
    // cells take 48 * 5 = 240.
    EXPECT_EQ(w.guessRow(2)->y() - w.guessRow(1)->y(), 21 + 5);
    EXPECT_EQ(w.guessRow(0)->height(), 21);
    EXPECT_EQ(w.guessRow(0)->width(), (40 + 8) * 5);
    for (int i = 1; i < 5; ++i)
        EXPECT_GT(w.choice(i)->x(), w.choice(i - 1)->x() + w.choice(i - 1)->width() - 1);
    // The whole game is inside the window.
    EXPECT_LE(w.okButton()->mapTo(&w, QPoint(w.okButton()->width(), w.okButton()->height())).x(), w.width());
    // Both points are mapped to the window, as the row and the button may have different parents.
    // The bottom of the last row must not reach below the top of the button.
    EXPECT_LE(w.guessRow(2)->mapTo(&w, QPoint(0, w.guessRow(2)->height())).y(), w.okButton()->mapTo(&w, QPoint()).y());
    w.grab().save(QString(OVRANDO_TEST_ARTIFACTS) + "/mmindwindow-125.png");
    w.hide();
}

} // namespace mmindwindow_test
