/*
 * Checks which options of the advanced Swiss dialog are enabled for a given competition, and what
 * OK and Cancel do to that competition. A test sets fields of a Competition, loads them into the
 * form with init, edits control state directly and then calls clicked or handleButton as a user's
 * action would. Expected states are whole sets of control names, so a control wrongly enabled
 * fails a test just as a missing one does. The Competition is the store behind the form: edits
 * stay in the controls until OK writes them, and markSaved resets the flag that changed() reports.
 */
#include "dialogs/advancedswissform.h"
#include "tests/competition/competitionfixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace advancedswissform_test {

using F = AdvancedSwissForm;

// Every control of the window but the buttons.
const ControlName kOptions[] = { F::ForceApplyColBal, F::Colbreak, F::WideColBreak, F::BlameColBreaker,
    F::SwissQualFloat, F::SwissQualMerged, F::SwissQualHet, F::KeepNotEmptyWrmForMergedGroups, F::KeepWrmWithObtains,
    F::RemoveUnpairables, F::IgnoreMergedGroupFloats, F::CheckFloatPairability, F::AcceptRelaxForLSG,
    F::RelaxBeforeBacktrack, F::WeightedTiebreaks };

// googletest builds a new fixture for each test, so comp starts with default values that can be
// compared with another new Competition.
struct AdvancedSwissFormTest : CompetitionTest
{
    Competition comp;
    AdvancedSwissForm form;

    // Looks at the names in kOptions alone; an option added to the dialog has to be added there
    // too before these tests notice it.
    std::set<std::string> enabledOnes() const
    {
        std::set<std::string> on;
        for (ControlName name : kOptions)
            if (form.controls.enabled(name))
                on.insert(name);
        return on;
    }
};

TEST_F(AdvancedSwissFormTest, TheSystemVariantEngineAndFideModeEnableTheOptions)
{
    using S = std::set<std::string>;
    // With ForceApplyColBal unticked and WideColBreak ticked, the colour
    // breaks follow ForceApplyColBal.
    const S colour = { "ForceApplyColBal", "Colbreak", "WideColBreak", "BlameColBreaker" };
    // Takes a by value, so the shared sets stay as they are and calls can be nested to add up
    // several groups for one row.
    auto with = [](S a, const S& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // The options that both OVRANDO engines keep in FIDE mode; the quality set below drops out
    // there.
    const S built = { "RelaxBeforeBacktrack", "KeepNotEmptyWrmForMergedGroups", "KeepWrmWithObtains" };
    const S quality = { "SwissQualFloat", "SwissQualMerged", "IgnoreMergedGroupFloats" };
    // The first row adds 4 colour, 3 built, 3 quality and 3 own names: 13 of the 15 options,
    // without SwissQualHet and WeightedTiebreaks. Its FIDE twin, two rows down, keeps 5.
    const struct
    {
        PairingSystem system;
        SwissVariant variant;
        DutchEngine engine;
        bool fide;
        S enabled;
    } cases[] = {
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_OVRANDO15, false,
            with(with(with(colour, built), quality),
                { "CheckFloatPairability", "RemoveUnpairables", "AcceptRelaxForLSG" }) },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_OVRANDO17, false,
            with(with(with(colour, built), quality), { "SwissQualHet", "AcceptRelaxForLSG" }) },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_OVRANDO15, true,
            with(built, { "CheckFloatPairability", "RemoveUnpairables" }) },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_OVRANDO17, true, built },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_JAVAFO1, false, { "AcceptRelaxForLSG" } },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_JAVAFO2, false, { "AcceptRelaxForLSG" } },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_BBP, false, { "AcceptRelaxForLSG" } },
        { SYSTEM_SWISS, SWISS_DUTCH, DUTCH_JAVAFO2, true, {} },
        // The Dutch engine counts only for the Dutch variant.
        { SYSTEM_SWISS, SWISS_BUCHHOLZ, DUTCH_JAVAFO2, false, colour },
        { SYSTEM_SWISS, SWISS_BUCHHOLZ, DUTCH_OVRANDO15, true, {} },
        { SYSTEM_SWISS, SWISS_DUBOV, DUTCH_OVRANDO15, false, {} },
        { SYSTEM_SWISS, SWISS_LIM, DUTCH_OVRANDO17, false, colour },
        { SYSTEM_SWISS, SWISS_USCF, DUTCH_OVRANDO17, false, {} },
        { SYSTEM_SWISS, SWISS_BURSTEIN, DUTCH_BBP, false, with(colour, { "WeightedTiebreaks" }) },
        { SYSTEM_SWISS, SWISS_BURSTEIN, DUTCH_OVRANDO17, true, { "WeightedTiebreaks" } },
        // Outside the Swiss system nothing, the colour breaks included.
        { SYSTEM_ROBIN, SWISS_DUTCH, DUTCH_OVRANDO15, false, {} },
        { SYSTEM_KEIZER, SWISS_BURSTEIN, DUTCH_OVRANDO17, false, {} },
        { SYSTEM_AMSTERDAM, SWISS_DUTCH, DUTCH_OVRANDO17, true, {} },
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "system " << int(k.system) << " variant " << int(k.variant) << " engine "
                                        << int(k.engine) << " fide " << k.fide);
        comp.pairingsyst = k.system;
        comp.swsvariant = k.variant;
        comp.swissRtgAlg = k.engine;
        comp.fideMode = k.fide;
        // These two values open all four colour controls, so when one is absent from a row the
        // cause is the system, variant, engine or FIDE mode and not a box.
        comp.forceApplyColBal = false;
        comp.wideColBreak = true;
        // The same form is loaded again for each row, so init must also disable what the row
        // before had enabled.
        form.init(comp);
        EXPECT_EQ(enabledOnes(), k.enabled);
    }
}

TEST_F(AdvancedSwissFormTest, TheColourBreaksFollowTheBoxesAsTheUserLeavesThem)
{
    // The system and variant stay at their defaults, which have to be ones that allow the colour
    // breaks.
    comp.swissRtgAlg = DUTCH_OVRANDO17;
    comp.forceApplyColBal = true;
    comp.wideColBreak = false;
    form.init(comp);
    const std::set<std::string> breaks = { "Colbreak", "WideColBreak", "BlameColBreaker" };
    // Leaves out ForceApplyColBal, the box that drives the other three, and the options that do
    // not depend on it.
    auto breaksOn = [&] {
        std::set<std::string> on;
        for (const std::string& name : breaks)
            if (form.controls.enabled(name))
                on.insert(name);
        return on;
    };
    EXPECT_EQ(breaksOn(), std::set<std::string>());
    form.controls[F::ForceApplyColBal].checked = false;
    // Setting checked changes the state alone; clicked is the handler that brings the dependent
    // controls up to date.
    form.clicked(F::ForceApplyColBal);
    EXPECT_EQ(breaksOn(), std::set<std::string>({ "Colbreak", "WideColBreak" }));
    form.controls[F::WideColBreak].checked = true;
    form.clicked(F::WideColBreak);
    EXPECT_EQ(breaksOn(), breaks);
    // WideColBreak stays ticked here but becomes disabled, and a disabled box no longer enables
    // BlameColBreaker.
    form.controls[F::ForceApplyColBal].checked = true;
    form.clicked(F::ForceApplyColBal);
    EXPECT_EQ(breaksOn(), std::set<std::string>()) << "WideColBreak disabled takes BlameColBreaker along";
    EXPECT_TRUE(comp.forceApplyColBal);
    // This field shows the difference: the WideColBreak box is ticked by now while the competition
    // still holds false.
    EXPECT_FALSE(comp.wideColBreak) << "nothing is stored before OK";
}

// A round-robin competition has every control disabled; OK writes them all
// the same, and marks the competition changed only when one differs.
TEST_F(AdvancedSwissFormTest, OkWritesDisabledControlsAndMarksOnlyAChange)
{
    comp.pairingsyst = SYSTEM_ROBIN;
    // Setting the system may count as a change, so the flag is cleared before OK is tried without
    // an edit.
    comp.markSaved();
    form.init(comp);
    ASSERT_EQ(enabledOnes(), std::set<std::string>());
    form.handleButton(DialogButton::Ok);
    EXPECT_EQ(form.modalResult, ModalResult::Ok);
    EXPECT_FALSE(comp.changed());

    const Competition fresh;
    // The changes add up: OK stores one changed option per pass and the next init loads it again.
    // After the last pass every box holds the opposite of its default.
    for (ControlName name : kOptions) {
        SCOPED_TRACE(name);
        form.init(comp);
        // Colbreak is a choice, not a box. Index 3 has to differ from its default, or changed()
        // would stay false.
        if (name.kind == ControlKind::Choice)
            form.controls[name].index = 3;
        else
            form.controls[name].checked = !form.controls.checked(name);
        form.handleButton(DialogButton::Ok);
        EXPECT_TRUE(comp.changed());
        // Without this the flag of one pass would still be set in the next and hide an option that
        // OK fails to write.
        comp.markSaved();
    }
    EXPECT_EQ(comp.colBreak, 3);
    EXPECT_EQ(comp.forceApplyColBal, !fresh.forceApplyColBal);
    EXPECT_EQ(comp.SwissQualHet, !fresh.SwissQualHet);
    EXPECT_EQ(comp.KeepWrmWithObtains, !fresh.KeepWrmWithObtains);
    EXPECT_EQ(comp.removeUnpairables, !fresh.removeUnpairables);
    EXPECT_EQ(comp.weightedTiebreaks, !fresh.weightedTiebreaks);
    EXPECT_EQ(comp.blameColBreaker, !fresh.blameColBreaker);
}

TEST_F(AdvancedSwissFormTest, CancelWritesNothing)
{
    form.init(comp);
    // Flips the boxes whether enabled or not, so Cancel has an edit to discard in each of them.
    for (ControlName name : kOptions)
        if (name.kind == ControlKind::CheckBox)
            form.controls[name].checked = !form.controls.checked(name);
    form.controls[F::Colbreak].index = 0;
    form.handleButton(DialogButton::Cancel);
    EXPECT_EQ(form.modalResult, ModalResult::Cancel);
    // comp was not touched before init, so after Cancel it must still equal a new Competition.
    const Competition fresh;
    EXPECT_EQ(comp.colBreak, fresh.colBreak);
    EXPECT_EQ(comp.acceptRelaxForLSG, fresh.acceptRelaxForLSG);
    EXPECT_EQ(comp.wideColBreak, fresh.wideColBreak);
    EXPECT_FALSE(comp.changed());
}

} // namespace advancedswissform_test
