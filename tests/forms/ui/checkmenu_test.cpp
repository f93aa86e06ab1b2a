// The menu of checkable items: it opens raised by 19 pixels per item above
// the mouse, shows the names as they are, toggles an item on a click through
// its callback and opens again at the same point with the items as they are
// then; without items it stays shut.

#include "forms/ui/checkmenu.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace checkmenu_test {

struct Entry
{
    std::string name;
    bool checked = false;
};

TEST(CheckMenu, ItOpensAboveTheMouseAndAgainAfterEachToggle)
{
    testApplication();
    QWidget owner;
    std::vector<Entry> entries = { { "U18" }, { "R&D", true }, { "Senior" } };
    std::vector<int> toggled;
    CheckMenu menu(
        "Entries", [&] { return CheckMenu::itemsOf(entries); },
        [&](int i) {
            toggled.push_back(i);
            entries[size_t(i)].checked = !entries[size_t(i)].checked;
        },
        &owner);
    EXPECT_EQ(menu.objectName(), "Entries");

    menu.popupAt(QPoint(300, 400));
    EXPECT_EQ(menu.popupPoint(), QPoint(300, 400 - 3 * 19));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible(); }, 2000));
    ASSERT_EQ(menu.actions().size(), 3);
    EXPECT_EQ(menu.actions()[1]->text(), "R&&D") << "an '&' is no shortcut";
    EXPECT_TRUE(menu.actions()[1]->isChecked());
    EXPECT_FALSE(menu.actions()[0]->isChecked());

    for (int i : { 0, 2, 0 }) {
        const bool before = entries[size_t(i)].checked;
        menu.actions()[i]->trigger();
        menu.hide();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu.isVisible() && menu.actions()[i]->isChecked() != before; }, 2000))
            << i;
        EXPECT_EQ(menu.popupPoint(), QPoint(300, 400 - 3 * 19)) << "again at the same point";
    }
    EXPECT_EQ(toggled, (std::vector<int> { 0, 2, 0 }));
    menu.hide();

    entries.clear();
    menu.popupAt(QPoint(10, 10));
    EXPECT_FALSE(menu.isVisible()) << "no items: no menu";
    EXPECT_EQ(menu.popupPoint(), QPoint(300, 400 - 3 * 19));
}

} // namespace checkmenu_test
