/*
 * Checks the windows for other labels, groups and rounds with typed keys, and reads the result
 * from the records and from the form's modal result. The fixture's competition and its first group
 * are the records edited. A window shown by showActive() must be given its record by init first,
 * while run() takes the competition and shows the window itself. Return has to store and close,
 * Escape has to cancel.
 */
#include "competition/competition.h"
#include "dialogs/groupeditform.h"
#include "dialogs/otherlabelsform.h"
#include "dialogs/roundeditform.h"
#include "dialogs/ui/groupwindow.h"
#include "dialogs/ui/otherlabelswindow.h"
#include "dialogs/ui/roundwindow.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace roundgroupwindows_test {

struct RoundGroupWindowsTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;
    CompGroup& g = *comp.groups.front();

    // Null if the named control is no line edit.
    static QLineEdit* edit(RecordDialogWindow& w, const std::string& name)
    {
        return qobject_cast<QLineEdit*>(w.control(name));
    }
    // Shown without running modally; the wait makes sure that typed keys and focus checks meet an
    // active window.
    static void showActive(QWidget& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(RoundGroupWindowsTest, EnterInAnOtherBoxStoresAllFiveAndCloses)
{
    comp.other1lbl = "Ill";
    OtherLabelsWindow w;
    // Queued before run(), because that call does not return until the window is closed; the
    // lambda runs inside it and types while the window is up.
    QTimer::singleShot(0, &w, [&] {
        EXPECT_EQ(edit(w, OtherLabelsForm::Other1Name)->text(), "Ill");
        for (int i = 0; i < 5; ++i) {
            // The index counts from 0 and the names from 1, so the third box gets Name 3.
            QLineEdit* box = edit(w, OtherLabelsForm::boxNames()[size_t(i)]);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString("Name %1").arg(i + 1));
        }
        // Pressed in the third box, not in the last one filled, so the key must store the other
        // four as well.
        QTest::keyClick(edit(w, OtherLabelsForm::Other3Name), Qt::Key_Return);
        if (w.isVisible()) // the key did not close it: end the test's wait
            w.done(QDialog::Rejected);
    });
    EXPECT_TRUE(w.run(comp));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(comp.other1lbl, "Name 1");
    EXPECT_EQ(comp.other3lbl, "Name 3");
    EXPECT_EQ(comp.other5lbl, "Name 5");
    EXPECT_TRUE(comp.changed());
}

TEST_F(RoundGroupWindowsTest, EnterInTheGroupNameIsOk)
{
    g.groupName = "Open";
    GroupWindow w;
    w.form().init(comp, &g, 0);
    showActive(w);
    QLineEdit* name = edit(w, GroupEditForm::GroupName);
    EXPECT_EQ(name->text(), "Open");
    EXPECT_TRUE(name->hasFocus());
    // End puts the cursor behind Open and drops any selection, so that typing gives Open A and
    // does not replace the name.
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, " A");
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(g.groupName, "Open A");
    EXPECT_EQ(w.form().modalResult, ModalResult::Ok);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RoundGroupWindowsTest, ProhibitedCharactersTypedInANameAreDropped)
{
    // The round window below is opened on rounds[0], so the group needs a round first.
    g.addround(false);
    GroupWindow group;
    group.form().init(comp, &g, 0);
    RoundWindow round;
    round.form().init(comp, g, g.rounds[0].get(), 0);
    OtherLabelsWindow other;
    other.form().init(comp);
    // Pointers, as the three windows are of different classes and handled through their common
    // base.
    const std::pair<RecordDialogWindow*, ControlName> fields[] = {
        { &group, GroupEditForm::GroupName },
        { &round, RoundEditForm::RoundName },
        { &other, OtherLabelsForm::Other1Name },
    };
    for (const auto& [w, name] : fields) {
        SCOPED_TRACE(name);
        showActive(*w);
        QLineEdit* e = edit(*w, name);
        e->setFocus();
        e->clear();
        // Of the seven characters the three between the letters are refused, which leaves abcd.
        QTest::keyClicks(e, "a<b|c$d");
        EXPECT_EQ(e->text(), "abcd");
        w->hide();
    }
}

// One window is used for both systems, so the tab's visibility has to follow the system at each
// opening and cannot be settled once when the window is made.
TEST_F(RoundGroupWindowsTest, TheAmsterdamsTabIsShownOnlyUnderTheAmsterdamSystem)
{
    comp.roundNaming = false;
    g.addround(false);
    RoundWindow w;
    for (PairingSystem system : { SYSTEM_SWISS, SYSTEM_AMSTERDAM }) {
        SCOPED_TRACE(int(system));
        comp.pairingsyst = system;
        w.form().init(comp, g, g.rounds[0].get(), 0);
        showActive(w);
        const QTabWidget& tabs = *w.tabs();
        // The caption is checked first, to be sure that index 2 is the tab meant before its
        // visibility is judged.
        ASSERT_EQ(tabs.tabText(2), "Amsterdams");
        EXPECT_EQ(tabs.isTabVisible(2), system == SYSTEM_AMSTERDAM);
        // An unnamed round has an empty box with the default name as placeholder, so Round 1 is
        // seen but is not text of the box.
        EXPECT_EQ(edit(w, RoundEditForm::RoundName)->text(), "");
        EXPECT_EQ(edit(w, RoundEditForm::RoundName)->placeholderText(), "Round 1");
        EXPECT_EQ(edit(w, RoundEditForm::PoolSize)->text(), "8");
        // Closes the window so that the next system starts from a fresh opening.
        QTest::keyClick(edit(w, RoundEditForm::RoundName), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.form().modalResult, ModalResult::Cancel);
    }
}

} // namespace roundgroupwindows_test
