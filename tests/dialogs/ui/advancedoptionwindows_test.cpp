/*
 * Runs two option windows modally on a competition, operates them by keys while they are shown,
 * and checks which options were stored and whether the competition counts as changed. One fixture
 * template serves both windows. Every run starts from a competition marked as saved, so changed()
 * afterwards tells the effect of that run alone. The return value separates a window closed by
 * Enter from one left by Escape.
 */
#include "competition/competition.h"
#include "dialogs/ui/advancedswisswindow.h"
#include "dialogs/ui/advancedtprwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <utility>

namespace advancedoptionwindows_test {

// The advanced TPR and Swiss windows driven by keys.
template <class W> struct OptionWindowTest : CompetitionTest
{
    // Declared ahead of w because a widget cannot be built before the application exists.
    QApplication& qt = testApplication();
    Competition comp;
    W w;

    // Gives null when the control is of another class; the failure then names the control.
    template <class T> T* widget(ControlName name) const
    {
        auto* t = qobject_cast<T*>(w.control(name));
        EXPECT_TRUE(t) << name;
        return t;
    }
    // Runs the window on comp; steps run while it is shown and must close it.
    bool run(std::function<void()> steps)
    {
        comp.markSaved();
        // The steps have to be handed over first: run returns only after the window has closed.
        stepsWhileShown(w, std::move(steps));
        return w.run(comp);
    }
    // The text of a number field replaced by typing.
    void type(ControlName name, const char* text) const
    {
        auto* edit = widget<QLineEdit>(name);
        edit->setFocus();
        // Without the selection the keys would be added to the old text: "9" typed into a field
        // holding "1" should give "9", not a two-digit number.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

using AdvancedTPRWindowTest = OptionWindowTest<AdvancedTPRWindow>;
using AdvancedSwissWindowTest = OptionWindowTest<AdvancedSwissWindow>;

TEST_F(AdvancedTPRWindowTest, ChoosingNoDampingDisablesItsControlsAndEnterStores)
{
    using F = AdvancedTPRForm;
    // 1 is the entry "Always"; one step up in the list is "Never", stored as 0.
    comp.tprDamping = 1;
    EXPECT_TRUE(run([&] {
        EXPECT_EQ(w.windowTitle(), "Advanced TPR settings");
        auto* damping = widget<QComboBox>(F::TPRDamping);
        EXPECT_EQ(damping->currentText(), "Always");
        EXPECT_TRUE(widget<QLineEdit>(F::DampCount)->isEnabled());
        damping->setFocus();
        QTest::keyClick(damping, Qt::Key_Up);
        EXPECT_EQ(damping->currentText(), "Never");
        // The dependent controls follow the list at once, before anything is stored.
        EXPECT_FALSE(widget<QLineEdit>(F::DampCount)->isEnabled());
        EXPECT_FALSE(widget<QComboBox>(F::DampRating)->isEnabled());
        EXPECT_FALSE(widget<QCheckBox>(F::AORDamping)->isEnabled());
        type(F::ChessMetrFact, "500");
        QTest::keyClick(widget<QLineEdit>(F::ChessMetrFact), Qt::Key_Return);
    }));
    EXPECT_EQ(comp.tprDamping, 0);
    EXPECT_EQ(comp.chessMetrFact, 500);
    EXPECT_TRUE(comp.changed());

    EXPECT_FALSE(run([&] {
        type(F::DampCount, "9");
        QTest::keyClick(widget<QLineEdit>(F::DampCount), Qt::Key_Escape);
    }));
    // Still the value from before the run: the typed 9 went with Escape.
    EXPECT_EQ(comp.dampCount, 1);
    EXPECT_FALSE(comp.changed());

    // Enter on the values as shown stores nothing new.
    EXPECT_TRUE(run([&] { QTest::keyClick(widget<QComboBox>(F::TPRDamping), Qt::Key_Return); }));
    EXPECT_FALSE(comp.changed());
}

TEST_F(AdvancedSwissWindowTest, SpaceTicksABoxItsRulesFollowAndEnterStores)
{
    using F = AdvancedSwissForm;
    comp.swissRtgAlg = DUTCH_OVRANDO17;
    // Starts unforced so that the colour controls are enabled and the tick can be seen to disable
    // them.
    comp.forceApplyColBal = false;
    EXPECT_TRUE(run([&] {
        EXPECT_EQ(w.windowTitle(), "Advanced Swiss options");
        ASSERT_TRUE(w.tabs());
        ASSERT_EQ(w.tabs()->count(), 3);
        EXPECT_EQ(w.tabs()->tabText(1), "Dutch (Rating)");
        EXPECT_TRUE(widget<QComboBox>(F::Colbreak)->isEnabled());
        auto* force = widget<QCheckBox>(F::ForceApplyColBal);
        force->setFocus();
        // Space toggles the focused box, while Enter on the same box accepts the window.
        QTest::keyClick(force, Qt::Key_Space);
        EXPECT_TRUE(force->isChecked());
        EXPECT_FALSE(widget<QComboBox>(F::Colbreak)->isEnabled());
        EXPECT_FALSE(widget<QCheckBox>(F::WideColBreak)->isEnabled());
        EXPECT_FALSE(widget<QCheckBox>(F::BlameColBreaker)->isEnabled());
        QTest::keyClick(force, Qt::Key_Return);
    }));
    EXPECT_TRUE(comp.forceApplyColBal);
    EXPECT_TRUE(comp.changed());

    EXPECT_FALSE(run([&] {
        auto* hetero = widget<QCheckBox>(F::SwissQualHet);
        // The box's page is brought up before the box gets the focus, since a widget on a hidden
        // page cannot hold the keyboard.
        w.tabs()->setCurrentIndex(1);
        hetero->setFocus();
        QTest::keyClick(hetero, Qt::Key_Space);
        QTest::keyClick(hetero, Qt::Key_Escape);
    }));
    // The option was on, so Space unticked the box; that it is still on shows that Escape dropped
    // the change.
    EXPECT_TRUE(comp.SwissQualHet);
    EXPECT_FALSE(comp.changed());
}

} // namespace advancedoptionwindows_test
