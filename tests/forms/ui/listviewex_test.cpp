/*
 * Checks a list view's column lookup, its reports of header drags and scrolling, and the storing
 * of column widths as text. The column lookup is a plain function fed from a table. The other
 * tests each build a list on the stack, fill it through one shared model builder and set known
 * section widths first, since the expected numbers derive from them. Drag and scroll tests also
 * show the list and wait until it is exposed, then attach signal spies, so only what follows is
 * counted.
 */
#include "forms/ui/listviewex.h"
#include "tests/qtapplication.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace listviewex_test {

// A model of `rows` rows under the given captions, each cell its row number.
QStandardItemModel* makeModel(QObject* owner, const QStringList& captions, int rows)
{
    // The owner deletes the model, and the model its items, so callers free nothing. With 0 rows
    // the captions still give a header to drag.
    auto* m = new QStandardItemModel(rows, int(captions.size()), owner);
    m->setHorizontalHeaderLabels(captions);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < captions.size(); ++c)
            m->setItem(r, c, new QStandardItem(QString::number(r)));
    return m;
}

TEST(ListViewEx, AHeaderReportNamesTheColumnByItsCaption)
{
    const QStringList captions { "Name", "Rating", "Club", "Rating" };
    struct Case
    {
        int headerIndex;
        const char* headerText;
        int column;
    };
    // The index wins only while its caption matches: index 3 is "Rating", so 3 is returned
    // although column 1 has the same caption. Index 2 is "Club", so "Rating" falls back to column
    // 1. Index 5 lies outside the four captions, and the text alone decides.
    const Case cases[] = {
        { 1, "Rating", 1 }, // its own index when the captions agree
        { 3, "Rating", 3 }, { 0, "Club", 2 }, // else the first column of that caption
        { 2, "Rating", 1 }, { 5, "Name", 0 }, { 1, "Fed", -1 }, // none
    };
    for (const Case& c : cases)
        EXPECT_EQ(TListViewEx::columnOf(c.headerIndex, c.headerText, captions), c.column) << c.headerText;
}

// Sends a mouse event of the left button to the header's viewport.
void mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    // Delivery is synchronous, so the event can live on the stack.
    QApplication::sendEvent(target, &e);
}

TEST(ListViewEx, DraggingAColumnBorderReportsBeginResizeAndEndWithTheWidth)
{
    testApplication();
    TListViewEx list;
    list.setModel(makeModel(&list, { "Name", "Rating", "Club" }, 0));
    list.header()->resizeSection(0, 100);
    list.header()->resizeSection(1, 60);
    list.resize(400, 200);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    QSignalSpy begin(&list, &TListViewEx::beginColumnResize);
    QSignalSpy resize(&list, &TListViewEx::columnResize);
    QSignalSpy end(&list, &TListViewEx::endColumnResize);
    QWidget* header = list.header()->viewport();
    const int y = list.header()->height() / 2;
    // The last pixel inside column 1, where the header takes a press as grabbing that column's
    // right border. Unscrolled, this is 100 + 60 - 1 = 159.
    const int border = list.header()->sectionViewportPosition(1) + 60 - 1;
    mouse(header, QEvent::MouseButtonPress, { border, y }, Qt::LeftButton);
    mouse(header, QEvent::MouseMove, { border + 20, y }, Qt::LeftButton);
    mouse(header, QEvent::MouseButtonRelease, { border + 20, y }, Qt::NoButton);

    ASSERT_EQ(begin.count(), 1);
    EXPECT_EQ(begin[0][0].toInt(), 1);
    EXPECT_EQ(begin[0][1].toInt(), 60);
    // The number of reports during a drag is left open; only the last must carry 60 + 20 = 80.
    ASSERT_GE(resize.count(), 1);
    EXPECT_EQ(resize.last()[0].toInt(), 1);
    EXPECT_EQ(resize.last()[1].toInt(), 80);
    ASSERT_EQ(end.count(), 1);
    EXPECT_EQ(end[0][0].toInt(), 1);
    EXPECT_EQ(end[0][1].toInt(), 80);
}

TEST(ListViewEx, ScrollingIsReported)
{
    testApplication();
    TListViewEx list;
    list.setModel(makeModel(&list, { "Name", "Rating" }, 100));
    // Wider than the 200 pixel list, so there is a horizontal range to scroll through later.
    list.header()->resizeSection(0, 600);
    list.resize(200, 120);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    QSignalSpy vertical(&list, &TListViewEx::verticalScroll);
    QSignalSpy horizontal(&list, &TListViewEx::horizontalScroll);
    list.scrollTo(list.model()->index(90, 0));
    EXPECT_GE(vertical.count(), 1);
    EXPECT_EQ(horizontal.count(), 0);
    list.horizontalScrollBar()->setValue(50);
    EXPECT_GE(horizontal.count(), 1);
}

TEST(ListViewEx, StoredWidthsApplyFromTheLeftAndKeepWhatTheyCannotRead)
{
    testApplication();
    TListViewEx list;
    list.setModel(makeModel(&list, { "Nr", "Name", "Rating" }, 3));
    for (int c = 0; c < 3; ++c)
        list.header()->resizeSection(c, 50);
    struct Case
    {
        const char* widths;
        const char* after;
    };
    const Case cases[] = {
        { "", "50;50;50" }, { " 30;120 ", "30;120;50" }, // columns beyond the last item keep theirs
        { "40;x;70;99;99", "40;50;70" }, // no number: kept; items beyond the columns: ignored
    };
    for (const Case& c : cases) {
        // Back to 50 before each case, so that a width kept from here can be told from one set by
        // the case before.
        for (int i = 0; i < 3; ++i)
            list.header()->resizeSection(i, 50);
        list.setColumnWidths(c.widths);
        EXPECT_EQ(list.columnWidths(), QString(c.after)) << c.widths;
    }
}

} // namespace listviewex_test
