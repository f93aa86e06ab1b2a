// The copy/move players window on the headless platform: the tabs and
// labels, rows selected with Ctrl and Shift clicks and kept when the order
// changes, the pop-up menu's selections leaving the list where it was
// scrolled to, "&Start" closing with the players chosen, and Escape.

#include "competition/competitionlist.h"
#include "competition/compgroup.h"
#include "dialogs/moveplayerform.h"
#include "dialogs/ui/moveplayerwindow.h"
#include "forms/ui/listviewex.h"
#include "records/player.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace moveplayerwindow_test {

using F = MovePlayerForm;

// The current competition of 40 players, and a second open competition.
struct MovePlayerWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    CompetitionList open;
    // Both references point into the list above, so it must be declared before them. This one is
    // taken before the second addCompetition and used afterwards, which relies on a competition
    // keeping its address when the list grows.
    Competition& here = *open.competition(open.addCompetition());
    Competition& there = *open.competition(open.addCompetition());
    MovePlayerWindow w;

    MovePlayerWindowTest()
    {
        generate::competition(here, 40, 1, 5);
        here.filename = "/data/open.ovd";
        here.groups[size_t(here.addgroup())]->groupName = "Reserve";
        here.selection.groupItem = 0;
        generate::competition(there, 6, 0, 6);
        // The source box shows this path without its directory, as "other.ovd".
        there.filename = "/data/other.ovd";
        there.selection.groupItem = 0;
    }
    // A missing child is reported by name and null is returned. EXPECT is used because ASSERT
    // cannot be used in a function that returns a value.
    template <class W> W* child(const char* name) const
    {
        W* c = w.findChild<W*>(name);
        EXPECT_TRUE(c) << name;
        return c;
    }
    TListViewEx* list() const
    {
        return child<TListViewEx>("PlayerList");
    }
    void showPlayers() const
    {
        auto* tabs = child<QTabWidget>("Tabs");
        tabs->setCurrentWidget(child<QWidget>("PlayersTab"));
    }
    // The row is scrolled into view first, because a click can only hit a row inside the viewport.
    // A click can therefore move the scroll bar, so a test that needs a certain scroll position
    // sets it after clicking.
    void click(int row, Qt::KeyboardModifiers keys) const
    {
        TListViewEx& l = *list();
        const QModelIndex at = l.model()->index(row, 0);
        l.scrollTo(at);
        QTest::mouseClick(l.viewport(), Qt::LeftButton, keys, l.visualRect(at).center());
    }
    // The players whose rows the view shows selected.
    std::set<int> selectedInView() const
    {
        // Rows are translated to player numbers through shownPlayers, so results can be compared
        // across different sort orders.
        std::set<int> s;
        const TListViewEx& l = *list();
        for (int row = 0; row < l.model()->rowCount(); ++row)
            if (l.selectionModel()->isRowSelected(row, QModelIndex()))
                s.insert(w.form().shownPlayers()[size_t(row)]);
        return s;
    }
    // The steps are handed over before w.run, which returns only when the window has closed. They
    // must therefore end by closing it: with the start button the result is true, with Escape it
    // is false.
    bool run(std::function<void()> steps)
    {
        stepsWhileShown(w, std::move(steps));
        return w.run(open, here);
    }
};

TEST_F(MovePlayerWindowTest, PlayersPickedWithTheMouseStayPickedInEveryOrderAndGoOnStart)
{
    std::set<int> picked;
    EXPECT_TRUE(run([&] {
        EXPECT_EQ(child<QTabWidget>("Tabs")->currentWidget()->objectName(), "OptionsTab");
        EXPECT_FALSE(child<QPushButton>("MoveBtn")->isEnabled());
        showPlayers();
        ASSERT_EQ(list()->model()->rowCount(), 40);
        click(2, Qt::NoModifier);
        // Shift extends the selection from row 2, giving 2, 3, 4 and 5. The Ctrl clicks then take
        // out 3 and add 30, which leaves four players.
        click(5, Qt::ShiftModifier); // rows 2 to 5
        click(3, Qt::ControlModifier); // row 3 off again
        click(30, Qt::ControlModifier);
        const std::vector<int>& rows = w.form().shownPlayers();
        // The player numbers are copied now, because after sorting the same rows may hold other
        // players.
        picked = { rows[2], rows[4], rows[5], rows[30] };
        EXPECT_EQ(selectedInView(), picked);
        EXPECT_TRUE(child<QPushButton>("MoveBtn")->isEnabled());
        for (int order : { F::LIST_BY_RATING, F::LIST_BY_PAIRING_NR, F::LIST_BY_INDEX }) {
            child<QComboBox>("SortSelect")->setCurrentIndex(order);
            EXPECT_EQ(selectedInView(), picked) << order;
        }
        QTest::mouseClick(child<QPushButton>("MoveBtn"), Qt::LeftButton);
    }));
    // sellist has one flag for each of the 40 players, indexed by player number and not by row, so
    // the expected flags are built from picked.
    std::vector<bool> expected(40, false);
    for (int p : picked)
        expected[size_t(p)] = true;
    EXPECT_EQ(w.form().sellist, expected);
    EXPECT_EQ(w.form().selcnt, 4);
    EXPECT_EQ(w.form().oldCompetition, &here);
}

TEST_F(MovePlayerWindowTest, ThePopupMenuSelectsWithoutScrollingTheList)
{
    EXPECT_FALSE(run([&] {
        showPlayers();
        QScrollBar& bar = *list()->verticalScrollBar();
        // With a maximum of 0 the middle would also be 0, and an unchanged scroll position would
        // prove nothing.
        ASSERT_GT(bar.maximum(), 10) << "the list must scroll for this test";
        click(1, Qt::NoModifier);
        // Scrolled only after the click, which brings row 1 into view. The menu items below must
        // leave the bar at this value.
        bar.setValue(bar.maximum() / 2);
        const int top = bar.value();
        ASSERT_NE(top, 0);
        w.menuItem("PPSelectAll")->trigger();
        EXPECT_EQ(selectedInView().size(), 40u);
        EXPECT_EQ(bar.value(), top);
        w.menuItem("PPSelectNone")->trigger();
        EXPECT_TRUE(selectedInView().empty());
        EXPECT_FALSE(child<QPushButton>("MoveBtn")->isEnabled());
        click(0, Qt::NoModifier);
        // The click on row 0 went back to the top of the list, so the middle position is set again
        // before the selection is reversed.
        bar.setValue(top);
        w.menuItem("PPReverseSelection")->trigger();
        // One of 40 players was selected, so reversing leaves the other 39, without the player in
        // row 0.
        EXPECT_EQ(selectedInView().size(), 39u);
        EXPECT_FALSE(selectedInView().count(w.form().shownPlayers()[0]));
        EXPECT_EQ(bar.value(), top);
        QTest::keyClick(list(), Qt::Key_Escape);
    }));
    EXPECT_EQ(w.form().modalResult, ModalResult::Cancel);
}

TEST_F(MovePlayerWindowTest, AnotherCompetitionAsSourceCopiesOnlyAndListsItsPlayers)
{
    EXPECT_FALSE(run([&] {
        auto* mode = child<QComboBox>("CopyMode");
        // Move is chosen first, so that the change to copy below can only come from choosing the
        // other source.
        mode->setCurrentIndex(F::MODE_MOVE);
        EXPECT_TRUE(child<QComboBox>("ConvertExisting")->isEnabled());
        auto* source = child<QComboBox>("OldComp");
        EXPECT_EQ(source->itemText(1), "other.ovd");
        source->setCurrentIndex(1);
        EXPECT_EQ(mode->currentIndex(), F::MODE_COPY);
        EXPECT_FALSE(mode->isEnabled());
        EXPECT_FALSE(child<QComboBox>("ConvertExisting")->isEnabled());
        // The label follows its control.
        int labels = 0;
        for (const QLabel* l : w.findChildren<QLabel*>())
            if (l->buddy() == mode) {
                ++labels;
                EXPECT_EQ(l->text(), "Copy mode:");
                EXPECT_FALSE(l->isEnabled());
            }
        // Without this count the checks in the loop would pass unnoticed if no label had the mode
        // box as its buddy.
        EXPECT_EQ(labels, 1);
        showPlayers();
        // The list now holds the 6 players of the second competition instead of the 40 of the
        // first.
        EXPECT_EQ(list()->model()->rowCount(), 6);
        // Escape is sent to a combo box this time, and it must close the window from there as
        // well.
        QTest::keyClick(child<QComboBox>("SortSelect"), Qt::Key_Escape);
    }));
}

} // namespace moveplayerwindow_test
