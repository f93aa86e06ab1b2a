/*
 * Checks the advanced TPR dialog: which controls its options enable, and which values reach the
 * competition. Fields of a Competition go into the form through init; the tests then edit choices,
 * boxes and number texts and end with OK or Cancel. The enabled state follows the choices in the
 * form at once, while the competition keeps its old values until OK. Being disabled does not stop
 * a control from being written.
 */
#include "dialogs/advancedtprform.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace advancedtprform_test {

using F = AdvancedTPRForm;

// Each test gets its own competition and form; the tables within a test reuse them, so their loops
// must set or reset what the rows depend on.
struct AdvancedTPRFormTest : CompetitionTest
{
    Competition comp;
    AdvancedTPRForm form;

    // The controls the rules may disable that are enabled.
    std::set<std::string> enabledOnes() const
    {
        // Controls outside this list, such as ChessMetrFact, do not show up in the result.
        std::set<std::string> on;
        for (ControlName name : { F::TPRGroupDiff, F::DampRating, F::DampCount, F::LimitSonasExpectancy,
                 F::ForceExtremeTPRs, F::adjAvgTPRPerIter, F::WeightedAvgRating, F::AORDamping })
            if (form.controls.enabled(name))
                on.insert(name);
        return on;
    }
    // Imitates a user's pick: the index is set first, because changed works from the state the
    // control then has.
    void choose(ControlName name, int index)
    {
        form.controls[name].index = index;
        form.changed(name);
    }
};

TEST_F(AdvancedTPRFormTest, EachControlIsEnabledWhereItsOptionMeansSomething)
{
    // In these rows damping other than 0 enables DampRating and DampCount, and AORDamping too
    // unless the formula is 1. Groups other than 0 enable TPRGroupDiff, expectancy 6 enables
    // LimitSonasExpectancy, and adjust enables the last two switches. ForceExtremeTPRs needs
    // wePars 0 or 2 together with damping 0: the last row has wePars 0 but damping 4, so it is
    // absent.
    const struct
    {
        int damping, groups, expectancy, wePars, formula;
        bool adjust;
        std::set<std::string> enabled;
    } cases[] = {
        { 0, 0, 1, 1, 0, false, {} },
        { 0, 0, 6, 0, 0, false, { "LimitSonasExpectancy", "ForceExtremeTPRs" } },
        { 0, 0, 1, 2, 0, true, { "ForceExtremeTPRs", "adjAvgTPRPerIter", "WeightedAvgRating" } },
        { 0, 1, 1, 3, 0, false, { "TPRGroupDiff" } },
        { 1, 0, 1, 4, 0, false, { "DampRating", "DampCount", "AORDamping" } },
        { 2, 0, 1, 1, 1, false, { "DampRating", "DampCount" } },
        { 4, 2, 7, 0, 3, false, { "TPRGroupDiff", "DampRating", "DampCount", "AORDamping" } },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "damping " << k.damping << " groups " << k.groups << " expectancy "
                                        << k.expectancy << " We " << k.wePars << " formula " << k.formula);
        comp.tprDamping = k.damping;
        comp.tprgroups = k.groups;
        comp.expectancyFormula = k.expectancy;
        comp.tprWePars = k.wePars;
        comp.tprFormula = k.formula;
        comp.adjAvgTPR = k.adjust;
        // The six fields must be set before this call, which loads them and works out the enabled
        // state afresh.
        form.init(comp);
        EXPECT_EQ(enabledOnes(), k.enabled);
    }
}

// The damping and the groups count as chosen, before anything is stored.
TEST_F(AdvancedTPRFormTest, ChoosingDampingOrGroupsEnablesTheirControlsAtOnce)
{
    comp.tprDamping = 0;
    comp.tprgroups = 0;
    comp.tprWePars = 0;
    form.init(comp);
    EXPECT_EQ(enabledOnes(), std::set<std::string>({ "ForceExtremeTPRs" }));
    // Damping going from 0 to 1 brings in its three controls and takes ForceExtremeTPRs away,
    // although tprWePars is still 0.
    choose(F::TPRDamping, 1);
    EXPECT_EQ(enabledOnes(), std::set<std::string>({ "DampRating", "DampCount", "AORDamping" }));
    choose(F::TPRGroups, 3);
    EXPECT_EQ(enabledOnes(), std::set<std::string>({ "DampRating", "DampCount", "AORDamping", "TPRGroupDiff" }));
    // Going back to 0 in both choices must give the first set again, so the rules depend on the
    // present choices and not on the path to them.
    choose(F::TPRDamping, 0);
    choose(F::TPRGroups, 0);
    EXPECT_EQ(enabledOnes(), std::set<std::string>({ "ForceExtremeTPRs" }));
    EXPECT_EQ(comp.tprDamping, 0);
    EXPECT_FALSE(comp.changed());
}

TEST_F(AdvancedTPRFormTest, OkWritesEveryControlTheDisabledOnesToo)
{
    comp.tprDamping = 0; // damp rating, damp count and AOR damping disabled
    comp.adjAvgTPR = false; // and the adjustment switches
    comp.expectancyFormula = 1; // and the Sonas limit
    form.init(comp);
    // The writes below prove something about disabled controls only if they really are disabled
    // here.
    ASSERT_FALSE(form.controls.enabled(F::DampCount));
    // A disabled control is still loaded with the stored value, so OK without an edit writes back
    // the same number.
    EXPECT_EQ(form.controls.text(F::DampCount), "1");
    EXPECT_EQ(form.controls.text(F::ChessMetrFact), "425");
    EXPECT_TRUE(form.controls.checked(F::LimitSonasExpectancy));

    // The new values differ from those loaded, so a control that OK skipped would leave its old
    // value behind and fail below.
    form.controls[F::DampRating].index = 9;
    form.controls.setText(F::DampCount, "3");
    form.controls[F::aorCalc].index = 5;
    form.controls.setText(F::TPRGroupDiff, "-50");
    form.controls.setText(F::ChessMetrFact, "400");
    for (ControlName box : { F::ForceExtremeTPRs, F::adjAvgTPRPerIter, F::AORDamping, F::WeightedAvgRating })
        form.controls[box].checked = true;
    form.controls[F::LimitSonasExpectancy].checked = false;
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    // Damping is still off after OK, yet the rating, count and AOR switch that belong to it have
    // been stored.
    EXPECT_EQ(comp.tprDamping, 0);
    EXPECT_EQ(comp.dampRating, 9);
    EXPECT_EQ(comp.dampCount, 3);
    EXPECT_EQ(comp.aorCalc, 5);
    EXPECT_EQ(comp.tprgroupdiff, -50);
    EXPECT_EQ(comp.chessMetrFact, 400);
    EXPECT_TRUE(comp.forceExtremeTPRs && comp.adjAvgTPRPerIter && comp.aorDamping && comp.weightedAvgRating);
    EXPECT_FALSE(comp.limitSonasExpectancy);
    EXPECT_TRUE(comp.changed());
}

// OK marks the competition changed only when it wrote a different value;
// a number it refuses keeps the field.
TEST_F(AdvancedTPRFormTest, OkMarksTheCompetitionChangedOnlyWhenAValueChanged)
{
    // "0425" reads as 425 and so changes nothing. "abc", an empty text and -1 for DampCount are
    // refused, while 0 is accepted there and differs from the default 1.
    const struct
    {
        ControlName control;
        const char* text; // for a number; null: the choice or box is changed
        bool changes;
    } cases[] = {
        { F::ChessMetrFact, nullptr, false }, // OK without a change
        { F::ChessMetrFact, "425", false },
        { F::ChessMetrFact, "0425", false },
        { F::ChessMetrFact, "abc", false },
        { F::DampCount, "-1", false },
        { F::DampCount, "", false },
        { F::DampCount, "0", true },
        { F::TPRGroupDiff, "99", true },
        { F::aorCalc, nullptr, true },
        { F::WeightedAvgRating, nullptr, true },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.control << " " << (k.text ? k.text : "(changed)"));
        const Competition fresh;
        // Puts back the five fields that the rows edit, since an accepted value from one row would
        // otherwise be the starting point of the next.
        comp.chessMetrFact = fresh.chessMetrFact;
        comp.dampCount = fresh.dampCount;
        comp.tprgroupdiff = fresh.tprgroupdiff;
        comp.aorCalc = fresh.aorCalc;
        comp.weightedAvgRating = fresh.weightedAvgRating;
        // Has to follow the resets, which may themselves set the flag, and come before OK, whose
        // effect is measured.
        comp.markSaved();
        form.init(comp);
        // The first row has no text and its control is neither a choice nor a box, so no branch
        // applies and OK runs on an unedited form.
        if (k.text)
            form.controls.setText(k.control, k.text);
        else if (k.control.kind == ControlKind::Choice)
            form.controls[k.control].index = 2;
        else if (k.control.kind == ControlKind::CheckBox)
            form.controls[k.control].checked = !form.controls.checked(k.control);
        form.handleButton(DialogButton::Ok);
        // A refused number does not keep the dialog open.
        EXPECT_EQ(form.modalResult, ModalResult::Ok);
        EXPECT_EQ(comp.changed(), k.changes);
        // Holds in every row, as the texts given to ChessMetrFact are either 425 again or refused.
        EXPECT_EQ(comp.chessMetrFact, 425);
        // DampCount ends at 0 in the row with "0" alone; "-1" and the empty text leave it at 1.
        EXPECT_EQ(comp.dampCount, k.control == F::DampCount && k.changes ? 0 : 1);
    }
}

TEST_F(AdvancedTPRFormTest, CancelWritesNothing)
{
    form.init(comp);
    form.controls[F::TPRDamping].index = 3;
    form.controls.setText(F::DampCount, "7");
    // Negating the stored value makes this an edit whatever the default is.
    form.controls[F::AORDamping].checked = !comp.aorDamping;
    // Runs the enabling rules on the new choice, which must not store it either.
    form.changed(F::TPRDamping);
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    const Competition fresh;
    EXPECT_EQ(comp.tprDamping, fresh.tprDamping);
    EXPECT_EQ(comp.dampCount, fresh.dampCount);
    EXPECT_EQ(comp.aorDamping, fresh.aorDamping);
    EXPECT_FALSE(comp.changed());
}

} // namespace advancedtprform_test
