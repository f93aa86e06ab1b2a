/*
 * Drives the pairing number window as a user would, sorting, moving and closing it by key or
 * button, and then reads the pairing numbers back from the group. The fixture builds a competition
 * with four players and selects its first group; run() hands the steps to the shown window and
 * returns whether it was accepted. The numbers and the competition's changed mark, both kept
 * outside the window, show whether a closing key stored the new order.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "forms/ui/listviewex.h"
#include "records/player.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

namespace pairingnumberwindow_test {

struct PairingNumberWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();
    PairingNumberWindow w;

    PairingNumberWindowTest()
    {
        for (const char* name : { "Dahl", "Cohn", "Berg", "Adler" }) {
            Player& p = generate::addPlayer(g);
            p.famName = name;
            p.firstName = "Jan";
        }
        // run() passes the window only the competition, so the group has to be selected
        // beforehand.
        comp.selection.groupItem = 0;
        // Clears any change left by the setup, so that changed() later tells of the window's own
        // store.
        comp.markSaved();
    }
    // Zero-based pairing numbers in the order the players were added, Dahl, Cohn, Berg, Adler, not
    // in list order.
    std::vector<int> numbers() const
    {
        std::vector<int> v;
        for (const auto& p : g.players)
            v.push_back(p->pairingnr);
        return v;
    }
    TListViewEx* list() const
    {
        return qobject_cast<TListViewEx*>(w.control(PairingNumberForm::PairingNumberList));
    }
    QPushButton* button(const std::string& name) const
    {
        return qobject_cast<QPushButton*>(w.control(name));
    }
    void selectLine(int line) const
    {
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(line, 0));
    }
    // Runs the window on comp; steps run while it is shown.
    bool run(std::function<void()> steps)
    {
        stepsWhileShown(w, std::move(steps));
        return w.run(comp);
    }
};

TEST_F(PairingNumberWindowTest, EscapeDropsTheSortAndTheMovesEnterKeepsThem)
{
    const std::vector<int> before = numbers();
    EXPECT_FALSE(run([&] {
        ASSERT_EQ(list()->model()->rowCount(), 4);
        w.sortAction(PairingNumberForm::SortItem::Name)->trigger();
        // Adler, added last, comes to the top, but his row still shows the number held so far, 4.
        EXPECT_EQ(list()->model()->index(0, 1).data().toString(), "4");
        selectLine(0);
        EXPECT_FALSE(button("MoveUpBtn")->isEnabled());
        QTest::mouseClick(button("MoveDownBtn"), Qt::LeftButton);
        QTest::keyClick(list(), Qt::Key_Escape);
    }));
    EXPECT_EQ(numbers(), before);
    EXPECT_FALSE(comp.changed());

    EXPECT_TRUE(run([&] {
        w.sortAction(PairingNumberForm::SortItem::Name)->trigger();
        // Sorted by name the rows are Adler, Berg, Cohn, Dahl; row 3 is Dahl, and one step up puts
        // him before Cohn.
        selectLine(3);
        EXPECT_FALSE(button("MoveDownBtn")->isEnabled());
        QTest::mouseClick(button("MoveUpBtn"), Qt::LeftButton);
        EXPECT_EQ(list()->currentIndex().row(), 2);
        QTest::keyClick(list(), Qt::Key_Return);
    }));
    // Adler 1, Berg 2, Dahl 3, Cohn 4.
    EXPECT_EQ(numbers(), (std::vector<int> { 2, 3, 1, 0 }));
    EXPECT_TRUE(comp.changed());
}

TEST_F(PairingNumberWindowTest, TheSortMenuIsDisabledWithoutRenumbering)
{
    comp.fideMode = true;
    for (int r = 0; r < 4; ++r)
        generate::addRound(g);
    // Index 3 is the fourth round, so a game is on record there between players 0 and 1.
    generate::addGame(*g.rounds[3], 0, 1, 1);
    EXPECT_FALSE(run([&] {
        for (const auto item : PairingNumberForm::sortItems)
            EXPECT_FALSE(w.sortAction(item)->isEnabled()) << PairingNumberForm::sortItemName(item);
        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
    }));
}

} // namespace pairingnumberwindow_test
