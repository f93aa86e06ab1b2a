/*
 * Sets absences in the quick absence window by key and by menu, then compares the round's records
 * with what was chosen. The fixture gives a group of three players and one round; run() shows the
 * window on them, performs the steps and returns whether it was accepted. Player numbers follow
 * the order of adding while the list is sorted by name, so the checks have to translate between
 * the two.
 */
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/ui/quickabsencewindow.h"
#include "forms/ui/listviewex.h"
#include "records/absence.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace quickabsencewindow_test {

struct QuickAbsenceWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();
    Plround* r = nullptr;
    QuickAbsenceWindow w;

    QuickAbsenceWindowTest()
    {
        // Numbers 0, 1 and 2 go to Cohn, Adler and Berg; the list shows Adler, Berg, Cohn.
        for (const char* name : { "Cohn", "Adler", "Berg" }) {
            Player& p = generate::addPlayer(g);
            p.famName = name;
        }
        g.tgtrounds = 5;
        r = &generate::addRound(g);
    }
    TListViewEx* list() const
    {
        return qobject_cast<TListViewEx*>(w.control(QuickAbsenceForm::AbsenceList));
    }
    // Pairs of player number and reason, in the order the round keeps them.
    std::vector<std::pair<int, int>> absences() const
    {
        std::vector<std::pair<int, int>> v;
        for (const auto& a : r->absences)
            v.emplace_back(a->playernr, a->reason);
        return v;
    }
    // The steps are handed over before the window runs and should end with a key that closes it.
    bool run(std::function<void()> steps)
    {
        stepsWhileShown(w, std::move(steps));
        return w.runAbsences(g, *r);
    }
};

TEST_F(QuickAbsenceWindowTest, KeysAndTheMenuSetStatusesEnterStoresThem)
{
    EXPECT_TRUE(run([&] {
        ASSERT_EQ(list()->model()->rowCount(), 3);
        EXPECT_EQ(list()->model()->index(0, 0).data().toString().toStdString(), g.players[1]->sortName());
        auto* count = qobject_cast<QLabel*>(w.control(QuickAbsenceForm::StatusLbl));
        EXPECT_EQ(count->text(), "Available count: 3");
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(0, 0)); // Adler
        QTest::keyClick(list(), Qt::Key_C);
        EXPECT_EQ(list()->model()->index(0, 1).data().toString().toStdString(), absenceText(ABS_FOR_CLUB));
        EXPECT_EQ(count->text(), "Available count: 2");
        list()->setCurrentIndex(list()->model()->index(2, 0)); // Cohn
        // The entry is looked up by its text, so its position in the menu does not matter.
        QAction* lossBye = nullptr;
        for (QAction* a : w.absenceMenu()->actions())
            if (a->text().toStdString() == absenceText(ABS_LOSS_BYE))
                lossBye = a;
        ASSERT_TRUE(lossBye);
        EXPECT_TRUE(lossBye->objectName().startsWith("MenuOption_"));
        lossBye->trigger();
        EXPECT_EQ(list()->model()->index(2, 1).data().toString().toStdString(), absenceText(ABS_LOSS_BYE));
        QTest::keyClick(list(), Qt::Key_Return);
    }));
    // Cohn is 0 and Adler 1. Adler was set first, yet the records come out in order of player
    // number.
    EXPECT_EQ(absences(), (std::vector<std::pair<int, int>> { { 0, ABS_LOSS_BYE }, { 1, ABS_FOR_CLUB } }));

    // M is pressed for Berg, then Escape: the two records stored before must stay as they were,
    // with no third one added.
    EXPECT_FALSE(run([&] {
        list()->setFocus();
        list()->setCurrentIndex(list()->model()->index(1, 0));
        QTest::keyClick(list(), Qt::Key_M);
        QTest::keyClick(list(), Qt::Key_Escape);
    }));
    EXPECT_EQ(absences(), (std::vector<std::pair<int, int>> { { 0, ABS_LOSS_BYE }, { 1, ABS_FOR_CLUB } }));
}

} // namespace quickabsencewindow_test
