// The report window's text box: it shows the lines it is given without a
// copy of its own, paints a line of thousands of characters where it is
// scrolled to, and selects with the mouse (Shift extends) or Ctrl+A and
// copies the selection with Ctrl+C, characters counted as code points.

#include "reports/ui/reporttextview.h"
#include "tests/qtapplication.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reporttextview_test {

struct ReportTextViewTest : ::testing::Test
{
    QApplication& qt = testApplication();
    std::vector<std::string> lines { "One", "Two  \xc3\xa9 x", "Three" };
    ReportTextView view;

    ReportTextViewTest()
    {
        view.resize(400, 300);
        view.setLines(&lines);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    // The middle of character `character` of line `line` on the viewport.
    QPoint at(int line, int character) const
    {
        const QFontMetrics fm = view.fontMetrics();
        return QPoint(ReportTextView::textMargin + character * fm.horizontalAdvance(QLatin1Char('0'))
                - view.horizontalScrollBar()->value(),
            (line - view.verticalScrollBar()->value()) * fm.lineSpacing() + fm.lineSpacing() / 2);
    }
    QString copied()
    {
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
};

TEST_F(ReportTextViewTest, TheMouseSelectsAndCtrlCCopiesTheCharactersBetween)
{
    EXPECT_EQ(view.toPlainText().toStdString(), "One\nTwo  \xc3\xa9 x\nThree");
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(0, 1));
    QTest::mouseMove(view.viewport(), at(1, 6));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(1, 6));
    EXPECT_EQ(copied().toStdString(), "ne\nTwo  \xc3\xa9");
    // Shift extends the selection from where it began.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ShiftModifier, at(2, 2));
    EXPECT_EQ(copied().toStdString(), "ne\nTwo  \xc3\xa9 x\nTh");
    // A click without Shift selects nothing: nothing is copied.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at(2, 1));
    EXPECT_EQ(copied().toStdString(), "");
    QTest::keyClick(&view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(copied().toStdString(), "One\nTwo  \xc3\xa9 x\nThree");
}

TEST_F(ReportTextViewTest, ALongLineIsPaintedAndSelectedWhereItIsScrolledTo)
{
    // A cross table's row: thousands of cells, a marker at its end.
    std::string row;
    for (int i = 0; i < 5000; ++i)
        row += i % 2 == 0 ? " \xc2\xbd  " : " 1  ";
    row += "END";
    lines = { "Crosstable", row };
    view.setLines(&lines);
    QScrollBar* h = view.horizontalScrollBar();
    ASSERT_GT(h->maximum(), 0);
    h->setValue(h->maximum());
    // The marker is in sight: selected from its place and copied.
    const int end = 5000 * 4;
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, at(1, end));
    QTest::mouseMove(view.viewport(), at(1, end + 3));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at(1, end + 3));
    EXPECT_EQ(copied().toStdString(), "END");
    EXPECT_FALSE(view.grab().toImage().isNull());
    // Ctrl+Home goes back to the top left.
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(h->value(), 0);
}

} // namespace reporttextview_test
