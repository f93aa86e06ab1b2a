// What the rule windows add to the list windows of their family: the
// group's name heading the McMahon page, the acceleration window's "Quick
// settings" menu and its lock, and the acceleration rule's check as OK is
// pressed.

#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "forms/ui/listviewex.h"
#include "foundation/dialogform.h"
#include "records/game.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace rulewindows_test {

using QuickSetting = AccelerationForm::QuickSetting;

struct RuleWindowsTest : CompetitionTest
{
    QApplication& qt = testApplication();
    Competition comp;

    template <class W> static void show(W& w, Competition& c)
    {
        w.form().init(c);
        w.form().onShow();
        w.showStates();
    }
};

TEST_F(RuleWindowsTest, TheMcMahonPageIsHeadedByTheSelectedGroup)
{
    comp.groups.front()->groupName = "Open";
    comp.selection.groupItem = 0;
    RatingRulesWindow w;
    show(w, comp);
    auto* label = w.findChild<QLabel*>("GroupLbl");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Open");
    QWidget* page = w.tabs()->findChild<QWidget*>("McMahonTab");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isAncestorOf(label));
    EXPECT_TRUE(page->isAncestorOf(w.findChild<TListViewEx*>("McMahonList")));
    comp.selection.groupItem = -1;
    show(w, comp);
    EXPECT_EQ(label->text(), "");
}

// The K factor's line, both values on it, goes with them: the formula takes
// its place and no empty line stays behind.
TEST_F(RuleWindowsTest, TheFormulaTakesThePlaceOfTheValues)
{
    KFact& rule = KFactRules::append(comp);
    ListEntryWindow<KFactRules> w;
    w.form().init(comp, comp, &rule, 0);
    auto* value = w.findChild<QWidget*>("KFactor");
    auto* value2 = w.findChild<QWidget*>("KFactor2");
    auto* formula = w.findChild<QWidget*>("Formula");
    ASSERT_TRUE(value && value2 && formula);
    ASSERT_EQ(value->parentWidget(), value2->parentWidget()) << "both values on one line";
    QWidget* line = value->parentWidget();
    struct Case
    {
        int type;
        bool line, value2, formula;
    } cases[] = { { KFactRules::LinearRule, true, true, false }, { KFactRules::FormulaRule, false, false, true },
        { KFactRules::ConstantRule, true, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        w.form().controls[KFactRules::RuleType].index = c.type;
        w.form().changed(KFactRules::RuleType);
        w.showStates();
        EXPECT_EQ(line->isVisibleTo(&w), c.line);
        EXPECT_EQ(value2->isVisibleTo(&w), c.value2);
        EXPECT_EQ(formula->isVisibleTo(&w), c.formula);
    }
}

TEST_F(RuleWindowsTest, TheQuickSettingsMenuAppliesAPresetAndShowsWhichIsSet)
{
    AccelerationWindow w;
    show(w, comp);
    QAction* none = w.findChild<QAction*>("mmNoAccel");
    QAction* simple = w.findChild<QAction*>("mmSimple");
    ASSERT_TRUE(none && simple);
    EXPECT_TRUE(none->isChecked());
    simple->trigger();
    EXPECT_TRUE(comp.isSimpleAcceleration());
    EXPECT_TRUE(simple->isChecked());
    EXPECT_FALSE(none->isChecked());
    EXPECT_EQ(w.findChild<TListViewEx*>("AccelerationList")->model()->rowCount(), 1);

    // A started competition in FIDE mode: the presets locked, Close not.
    comp.fideMode = true;
    CompGroup& g = *comp.groups.front();
    generate::addPlayer(g);
    generate::addPlayer(g);
    generate::addGame(generate::addRound(g), 0, 1, 0).gametype = 1;
    show(w, comp);
    EXPECT_FALSE(simple->isEnabled());
    EXPECT_FALSE(none->isEnabled());
    EXPECT_TRUE(w.quickSettingAction(QuickSetting::Close)->isEnabled());
    auto* locked = w.findChild<QLabel*>("ReadOnlyLbl");
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->isVisibleTo(&w));
    EXPECT_EQ(locked->text(), "No changes allowed");
    none->trigger();
    EXPECT_TRUE(comp.isSimpleAcceleration());
}

} // namespace rulewindows_test

namespace rulewindows_test {

// A rule corrected in any of its fields is stored by OK at once, without
// leaving the field first; a rule that cannot be stored says why.
TEST_F(RuleWindowsTest, TheAccelerationRuleIsCheckedOnEveryFieldAsOkIsPressed)
{
    EntryWindow<AccelerationRules>::type w;
    w.form().init(comp, comp, nullptr, 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const auto typeInto = [&w](const char* name, const char* text) {
        auto* edit = w.findChild<QLineEdit*>(name);
        ASSERT_TRUE(edit) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    auto* ok = w.findChild<QPushButton*>("OkBtn");
    ASSERT_TRUE(ok);
    typeInto("FirstRound", "3");
    typeInto("LastRound", "2");
    typeInto("GroupCount", "2");
    EXPECT_TRUE(ok->isEnabled());
    DialogForm->lastMessage.clear();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(DialogForm->lastMessage, "The last round (2) must not come before the first round (3).");
    EXPECT_EQ(comp.nrAccelerations(), 0);
    EXPECT_TRUE(w.isVisible());
    w.grab().save(QString(OVRANDO_TEST_ARTIFACTS) + "/accelerationrule.png");

    // The last round corrected, and OK pressed straight away.
    typeInto("LastRound", "5");
    ASSERT_TRUE(ok->isEnabled());
    DialogForm->lastMessage.clear();
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(DialogForm->lastMessage, "");
    ASSERT_EQ(comp.nrAccelerations(), 1);
    EXPECT_EQ(comp.accelerations[0]->firstRound, 2);
    EXPECT_EQ(comp.accelerations[0]->lastRound, 4);
}

} // namespace rulewindows_test
