// The Competition tab's enabling rules without a window: the enabled and
// visible state of controls from every sub-page over a table of pairing
// systems, Swiss variants and engines, FIDE mode and started competitions;
// the rules that read another control's tick or position; and a part of the
// tab taking the state the whole tab gives.

#include "competition/compgroup.h"
#include "records/options_event.h"
#include "records/options_systems.h"
#include "shell/competitiontab_enabling.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace competitiontab_enabling_test {

// These tests run enableSettings on a plain map of control states, so the tab's enabling and
// visibility rules are checked without a window. A test prepares the competition in the fixture,
// has tabOf build the controls that show its options, changes some of those controls where it
// needs to, calls enableSettings and compares the flags with lists of names. The order matters:
// fresh() discards the previous competition with its games, and tabOf copies the options as they
// are when it is called. Three of the tests work from tables of cases, and SCOPED_TRACE puts the
// case name into a failure message.
struct TabEnablingTest : CompetitionTest
{
    // The competition that comp(), tabOf and start() all work on. It exists from the start, so a
    // test that needs only one competition can do without fresh().
    std::unique_ptr<Competition> owned = std::make_unique<Competition>();

    Competition& comp()
    {
        // The reference is good until the next fresh(), which destroys the object behind it. Call
        // comp() again after that instead of keeping the result.
        return *owned;
    }
    // Gives a table case a new competition, so that options and games of the case before can't
    // leak into it.
    Competition& fresh()
    {
        owned = std::make_unique<Competition>();
        return *owned;
    }

    // The tab as filling it from the competition leaves it: the controls the
    // rules read show their options, every other control named is there with
    // its label, all enabled and visible.
    ControlStates tabOf(const std::vector<std::string>& names)
    {
        // The options are read here, once. A change made to the competition afterwards does not
        // reach a tab that was already built, so setup and start() have to run first.
        const Competition& comp = *owned;
        ControlStates t;
        // Indexing the map creates the entry when it is missing, so these helpers both add a
        // control and fill it. The kind is set along with the position.
        auto choice = [&](const char* n, int index) {
            t[n].kind = ControlKind::Choice;
            t[n].index = index;
        };
        auto box = [&](const char* n, bool on) {
            t[n].kind = ControlKind::CheckBox;
            t[n].checked = on;
        };
        // These controls are added whether or not the caller names them, because cases change
        // their position or tick without listing them as expected results. A control that a case
        // is to set in the same way needs a line here, or its entry is created without the right
        // kind.
        choice("MaxPosDifType", comp.maxPosDifType);
        choice("PosDifLimitType", comp.posDifLimitType);
        choice("AcolSelect", comp.acolselect);
        choice("AcolPrefCol", comp.acolprefcol);
        choice("KzrAlgorithm", comp.kzrAlgorithm);
        choice("RatingFormula", comp.ratingFormula);
        choice("ExpectancyFormula", comp.expectancyFormula);
        box("ignAbsRounds", comp.ignAbsRounds);
        box("sortPairing", comp.sortPairing);
        box("resumeAdjourned", comp.resumeAdjourned);
        box("PairOnPeriod", comp.pairOnPeriod);
        box("RelaxedAmstChecking", comp.relaxedAmstChecking);
        box("BareBhlz", comp.bareBhlz);
        box("ForfScores", comp.rankingScores.forfscores);
        box("UseMinorScores", comp.useminor);
        box("UseAlt", comp.useAlt);
        box("useIndividuals", comp.useIndividuals);
        box("useAbsMinor", comp.useAbsMinor);
        box("ScoreRounding", comp.scoreRounding);
        box("ValueRounding", comp.valueRounding);
        box("CountByeAsGame", comp.countByeAsGame);
        box("CountAClubAsGame", comp.countAClubAsGame);
        for (const std::string& n : names) {
            // emplace leaves an existing entry alone. A name such as MaxPosDifType, filled above,
            // therefore keeps its kind and position, and a name that occurs twice does no harm.
            t.emplace(n, ControlState {});
            ControlState label;
            label.kind = ControlKind::Label;
            // Every name gets a label entry, even one that is itself a label: AcolSelectLbl also
            // produces AcolSelectLblLbl. The loops that look up n + "Lbl" with at() rely on this,
            // since at() throws for a missing key.
            t.emplace(n + "Lbl", label);
        }
        return t;
    }

    // A game under way in the first group.
    void start()
    {
        // No group is added first, so this relies on a new competition already having one.
        CompGroup& g = *comp().groups[0];
        generate::addPlayer(g);
        generate::addPlayer(g);
        // addRound runs first, as its result is the round that receives the game.
        generate::addGame(generate::addRound(g), 0, 1, 0).gametype = 1;
        // Confirms that the data above really counts as a start; otherwise the cases about a
        // played round would test the wrong situation. A failed ASSERT leaves only this function,
        // and the calling test carries on.
        ASSERT_TRUE(comp().hasStarted());
    }
};

// Sets the three options that together select a Swiss system. The engine is stored for variants
// other than Dutch too: the Burstein case passes DUTCH_JAVAFO1 and still expects IgnoreFloats
// enabled, while the Dutch case with that engine expects it disabled.
void swissWith(Competition& c, SwissVariant variant, DutchEngine engine)
{
    c.pairingsyst = SYSTEM_SWISS;
    c.swsvariant = variant;
    c.swissRtgAlg = engine;
}

// One row of the table for OptionsDecideWhichControlsAreEnabled. It names only the controls it
// makes a statement about; a control in neither list is not checked.
struct OptionCase
{
    const char* name;
    // Runs on a competition straight from fresh(), so an option it does not set has its default
    // value.
    std::function<void(Competition&)> setup;
    // When true, start() adds a game after setup has run, which lets a row tell a played round
    // apart from the options.
    bool started;
    // For these names the label is expected to be enabled along with the control.
    std::vector<std::string> enabled;
    // The labels are expected to be disabled as well, except the one of AcolSelect. An empty list
    // is allowed.
    std::vector<std::string> disabled;
};

// The table is a local static: it is built on the first call, and the returned reference stays
// valid for the rest of the run.
const std::vector<OptionCase>& optionCases()
{
    static const std::vector<OptionCase> cases = {
        { "Dutch, built-in engine 15", [](Competition& c) { swissWith(c, SWISS_DUTCH, DUTCH_OVRANDO15); }, false,
            { "SwsVariant", "MaxSamePairing", "MaxPosDifType", "AcolSelect", "AcolSelectLbl", "AcolPrefCol",
                "AColFirstCol", "ByeChoice", "allowBottomUp", "sortPairing", "PairOnPeriod", "ignAbsRounds",
                "IgnoreFloats", "AllowBackTracking", "AllowUnpairableBacktrack", "UseEstimations",
                "DecreasePBeforeMerge", "AlwaysHetero", "AllowRefloating", "SwissAlgVsn", "MoreSwissOptionsBtn",
                "ScoreFormula", "PresenceScore", "AClubScore", "FideMode", "UseMinorScores", "RatingLim" },
            { "KzrVariant", "maxPosDif", "PosDifLimitType", "PosDifLimit", "NoBye", "MutualPrefSelect",
                "WeightedMatching", "PairSGTopDown", "MinorScrSGSrt", "AllowSGLoss", "useDubovFloaters", "KzrAlgorithm",
                "OvdScoreCorr", "AalsmeerRounds", "ValMethod", "RRMethod", "revEvenSeriesOrder", "ClassicAmsterdams",
                "AmalfiForceColorRules", "SeededCount", "PercFormula", "PresenceMult", "AClubMin", "AMsgMin",
                "useIndividuals", "BoardsBtn", "MinorDigits" } },
        { "Dutch, outside engine JaVaFo 1", [](Competition& c) { swissWith(c, SWISS_DUTCH, DUTCH_JAVAFO1); }, false,
            { "WeightedMatching", "SwissAlgVsn", "MoreSwissOptionsBtn", "ByeChoice", "AllowTeamMatesPairing",
                "AcolSelect" },
            { "IgnoreFloats", "IgnoreColorPrefs", "TreatAllAbsAsDownfloat", "MinorScrSGSrt", "AllowBackTracking",
                "AllowUnpairableBacktrack", "UseEstimations", "DecreasePBeforeMerge", "PairLeftOversHomo",
                "PairSGTopDown", "AlwaysHetero", "AllowSGLoss", "AllowRefloating", "useDubovFloaters", "ScoreFormula",
                "MaxSamePairing", "NoBye", "PreferredPlayer", "resumeAdjourned", "ignAbsRounds", "PairOnPeriod" } },
        { "Dutch, outside engine BBP", [](Competition& c) { swissWith(c, SWISS_DUTCH, DUTCH_BBP); }, false,
            { "WeightedMatching" }, { "IgnoreFloats", "ScoreFormula" } },
        { "Dutch, built-in engine 17", [](Competition& c) { swissWith(c, SWISS_DUTCH, DUTCH_OVRANDO17); }, false,
            { "AllowBackTracking", "DecreasePBeforeMerge", "PairLeftOversHomo", "AllowRefloating", "IgnoreFloats" },
            { "AllowUnpairableBacktrack", "UseEstimations", "AlwaysHetero", "WeightedMatching" } },
        { "Buchholz, teams with boards",
            [](Competition& c) {
                swissWith(c, SWISS_BUCHHOLZ, DUTCH_OVRANDO15);
                // Both options are stored, which is what BoardsBtn needs: the later case that only
                // ticks the two boxes on the tab expects BoardsBtn disabled. useAbsMinor is not
                // set here, and useAbsIndividuals is expected disabled.
                c.useminor = c.useIndividuals = true;
            },
            false,
            { "MinorScrSGSrt", "PairSGTopDown", "AllowBackTracking", "SwissAlgVsn", "UseEstimations", "useIndividuals",
                "useBoardsMinor", "CreateBoards", "BoardsBtn", "BoardScoreDigits", "MinorDigits" },
            { "AllowRefloating", "AlwaysHetero", "DecreasePBeforeMerge", "WeightedMatching", "useAbsIndividuals",
                "BoardMinorDigits" } },
        { "Dubov", [](Competition& c) { swissWith(c, SWISS_DUBOV, DUTCH_OVRANDO15); }, false,
            { "useDubovFloaters", "IgnoreFloats", "UseEstimations", "MoreSwissOptionsBtn" },
            { "SwissAlgVsn", "AllowBackTracking", "AllowRefloating", "PairSGTopDown" } },
        { "Burstein", [](Competition& c) { swissWith(c, SWISS_BURSTEIN, DUTCH_JAVAFO1); }, false,
            { "AllowSGLoss", "AllowRefloating", "SwissAlgVsn", "IgnoreFloats", "MaxSamePairing" },
            { "AllowBackTracking", "WeightedMatching", "useDubovFloaters" } },
        { "FIDE Swiss, no round played",
            [](Competition& c) {
                swissWith(c, SWISS_DUTCH, DUTCH_OVRANDO15);
                // Compared with the first Dutch case, this one option turns MaxSamePairing,
                // AcolSelect and ScoreFormula from enabled to disabled. SwsVariant stays enabled
                // as long as no round is played.
                c.fideMode = true;
            },
            false,
            { "SwsVariant", "FideMode", "AColFirstCol", "AcolSelectLbl", "UseEstimations", "AlwaysHetero", "ByeChoice",
                "sortPairing" },
            { "MaxSamePairing", "AcolSelect", "AcolPrefCol", "PreferredPlayer", "ignAbsRounds", "PairOnPeriod",
                "IgnoreFloats", "AllowBackTracking", "AllowUnpairableBacktrack", "AllowRefloating", "ScoreFormula",
                "PresenceScore", "DrawPlusScore", "AdjScore", "AClubScore", "MaxPercAbs" } },
        { "FIDE Swiss, a round played",
            [](Competition& c) {
                swissWith(c, SWISS_DUTCH, DUTCH_OVRANDO15);
                // The options equal those of the case before and only the started flag differs,
                // yet SwsVariant is now disabled. The next case has a round played without FIDE
                // mode and expects it enabled, so it takes both conditions together.
                c.fideMode = true;
            },
            true, { "FideMode", "MoreSwissOptionsBtn" }, { "SwsVariant" } },
        { "Swiss, a round played, no FIDE mode", [](Competition& c) { swissWith(c, SWISS_DUTCH, DUTCH_OVRANDO15); },
            true, { "SwsVariant", "MaxSamePairing" }, {} },
        { "FIDE round robin, a round played",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_ROBIN;
                // With a round played, rrReverseColors, rrRoundOffset and revEvenSeriesOrder are
                // locked while RRMethod stays open. The two round-robin cases that follow each
                // drop one of the conditions, and rrReverseColors and rrRoundOffset are enabled
                // again in both.
                c.fideMode = true;
            },
            true, { "RRMethod", "AdjScore", "BhlzForRobinAbs" },
            { "rrReverseColors", "rrRoundOffset", "revEvenSeriesOrder", "rrReverseRounds", "SwsVariant",
                "PresenceScore", "ScoreFormula" } },
        { "FIDE round robin, no round played",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_ROBIN;
                c.fideMode = true;
            },
            false, { "rrReverseColors", "rrRoundOffset", "revEvenSeriesOrder", "RRMethod" }, {} },
        { "Round robin, a round played, no FIDE mode", [](Competition& c) { c.pairingsyst = SYSTEM_ROBIN; }, true,
            { "rrReverseColors", "rrRoundOffset", "RRMethod", "BhlzForRobinAbs", "ScoreFormula", "PresenceScore" },
            { "sortPairing", "AssignVenues", "FixedOnTop", "AcolSelect", "ByeChoice", "MaxSamePairing", "AClubScore",
                "MaxPercAbs", "SwsVariant", "MoreSwissOptionsBtn", "ClassicAmsterdams", "KzrVariant" } },
        { "Amsterdams", [](Competition& c) { c.pairingsyst = SYSTEM_AMSTERDAM; }, false,
            { "ClassicAmsterdams", "RelaxedAmstChecking", "AmstAvoidRounds", "AmstAllowSGUndo", "revEvenSeriesOrder",
                "rrReverseRounds", "AClubScore" },
            { "RRMethod", "rrReverseColors", "sortPairing", "ByeChoice", "AcolSelect", "BhlzForRobinAbs" } },
        { "Classic Amsterdams",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_AMSTERDAM;
                // This option alone disables AmstAvoidRounds and AmstAllowSGUndo, which the
                // preceding Amsterdams case expects enabled. ClassicAmsterdams itself must stay
                // enabled, or the user could not go back.
                c.classicAmst = true;
            },
            false, { "ClassicAmsterdams" }, { "AmstAvoidRounds", "AmstAllowSGUndo", "AvoidBeforeReset" } },
        { "Ladder/Keizer, moyenne variant, values in value groups",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_KEIZER;
                c.kzrvariant = 7;
                c.ScoreFormula = 2;
                // Value method 7 goes with the reference values: TopRefValue is enabled and
                // ValueStep disabled. The next Keizer case uses method 0 and expects the reverse
                // for both, while TopValue is enabled in either.
                c.valMethod = 7;
                c.recalcMethod = 1;
            },
            false,
            { "KzrVariant", "KzrAlgorithm", "StrictKeizer", "MoyenneOwnFact", "MoyenneOppFact", "moyenneDivision",
                "AalsmeerRounds", "ValMethod", "ValueCalc", "AddInitialValue", "CorrectValuesForHist", "TopValue",
                "TopRefValue", "BottomValue", "BottomRefValue", "MaxSamePairing", "AcolSelect", "PresenceMult",
                "AClubScore" },
            { "SwsVariant", "MoreSwissOptionsBtn", "SwissAlgVsn", "IgnoreFloats", "OvdScoreCorr", "KzrLimit",
                "ValueStep", "ValueStepEvery", "PercFormula", "ValuesBtn", "RRMethod" } },
        { "Ladder/Keizer, value ranking by position from top",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_KEIZER;
                c.kzrvariant = 6;
                // A score formula other than that of the moyenne case, under another Keizer
                // variant: OvdScoreCorr is now expected enabled and the two moyenne factors
                // disabled.
                c.ScoreFormula = 1;
                c.valMethod = 0;
                c.valueCalculation = 1;
            },
            false, { "ValuesBtn", "OvdScoreCorr", "OvdGameCorr", "ValueStep", "ValueStepEvery", "TopValue" },
            { "MoyenneOwnFact", "MoyenneOppFact", "TopRefValue", "BottomValue", "CorrectValuesForHist" } },
        { "Manual", [](Competition& c) { c.pairingsyst = SYSTEM_MANUAL; }, false, { "sortPairing", "ScoreFormula" },
            { "ByeChoice", "AcolSelect", "AcolSelectLbl", "ignAbsRounds", "PairOnPeriod", "MaxSamePairing",
                "MutualPrefSelect" } },
        { "Amalfi", [](Competition& c) { c.pairingsyst = SYSTEM_AMALFI; }, false,
            { "AmalfiForceColorRules", "AmalfiUsePairingOrder", "MaxSamePairing", "ByeChoice" },
            { "SeededCount", "KzrVariant" } },
        { "Knock-out", [](Competition& c) { c.pairingsyst = SYSTEM_KNOCKOUT; }, false,
            { "SeededCount", "KOByeStrongest", "KOBalanceColors", "KOTableMode", "sortPairing" },
            { "ByeChoice", "ignAbsRounds", "PairOnPeriod", "AcolSelect", "AmalfiForceColorRules" } },
        { "Percentage score formula with the corrected percentage",
            [](Competition& c) {
                swissWith(c, SWISS_DUTCH, DUTCH_OVRANDO15);
                // Formula 4 opens the limits of several kinds of absence, among them AClubMin and
                // AMsgMin. With formula 5, in the next case, AClubMin is still enabled but AMsgMin
                // is not.
                c.ScoreFormula = 4;
                c.useOvdPerc = true;
                // This and the bye choice below go with MutualPrefSelect and NoBye in the enabled
                // list. The first Dutch case leaves both options at their defaults and expects
                // those two controls disabled.
                c.maxsamepairing = 2;
                c.byechoice = 0;
            },
            false,
            { "PercFormula", "UseOvdPerc", "OvdScoreCorr", "OvdGameCorr", "AClubMin", "AclubMax", "AMsgMin", "ByeMax",
                "Other5Max", "PresenceMult", "MutualPrefSelect", "NoBye" },
            { "ValMethod" } },
        { "Club caps only", [](Competition& c) { c.ScoreFormula = 5; }, false, { "AClubMin", "AClubOtherMax" },
            { "AMsgMin", "ByeMin", "Other1Min", "OvdScoreCorr" } },
        { "Absences per period, other options",
            [](Competition& c) {
                // Options from different sub-pages share this case, and no pairing system is set,
                // so the default one applies. A failure names the control but not which of the
                // five options caused it.
                c.absPerPeriod = true;
                c.ratingIteration = 2;
                c.tprWePars = 0;
                c.startrating = 2;
                c.moveDisplayType = 1;
            },
            false, { "AbsPerPeriod", "AClubScore", "ratingChangeTol", "TPRChangeTol" },
            { "MaxPercAbs", "AllowOtherRating", "MoveDisplayLanguage" } },
    };
    return cases;
}

TEST_F(TabEnablingTest, OptionsDecideWhichControlsAreEnabled)
{
    for (const OptionCase& c : optionCases()) {
        SCOPED_TRACE(c.name);
        // setup has to come before start(), and both before tabOf, which reads the finished
        // competition.
        c.setup(fresh());
        if (c.started)
            start();
        std::vector<std::string> names = c.enabled;
        names.insert(names.end(), c.disabled.begin(), c.disabled.end());
        ControlStates tab = tabOf(names);
        // tabOf delivers everything enabled, so the names expected to be enabled are switched off
        // first. The rules then have to write true for these and false for the others; a rule that
        // writes nothing fails in either group.
        for (const std::string& n : c.enabled) // states the rules must overwrite
            tab[n].enabled = tab[n + "Lbl"].enabled = false;
        enableSettings(tab, comp());
        for (const std::string& n : c.enabled) {
            EXPECT_TRUE(tab.at(n).enabled) << n;
            EXPECT_TRUE(tab.at(n + "Lbl").enabled) << n;
        }
        for (const std::string& n : c.disabled) {
            EXPECT_FALSE(tab.at(n).enabled) << n;
            // In the FIDE Swiss case without a played round AcolSelect is disabled, but
            // AColFirstCol is enabled and so is AcolSelectLbl. Where the label must be off too, as
            // in the Manual case, the row lists AcolSelectLbl by name.
            if (n != "AcolSelect") { // its label follows AColFirstCol too
                EXPECT_FALSE(tab.at(n + "Lbl").enabled) << n;
            }
        }
        // Any part of the tab gets the state the whole tab gets.
        for (const std::string& n : names) {
            // The map holds this one control and none of those its rule may read, so the rule has
            // to fall back on the competition's options. That gives the same answer because tabOf
            // filled the whole tab from the same options.
            ControlStates one { { n, ControlState {} } };
            enableSettings(one, comp());
            EXPECT_EQ(one.at(n).enabled, tab.at(n).enabled) << n << " alone";
        }
    }
}

TEST_F(TabEnablingTest, RulesChangeNoOptionAndLeaveOtherControlsAlone)
{
    swissWith(comp(), SWISS_DUTCH, DUTCH_JAVAFO1);
    // Setting the options above is itself a change. After this call, changed() at the end of the
    // test can only report something that enableSettings did.
    comp().markSaved();
    // CompName and Organisation stand for controls that no rule here may touch; IgnoreFloats is
    // one that the chosen engine disables.
    ControlStates tab = tabOf({ "CompName", "Organisation", "IgnoreFloats" });
    // The two untouched controls start away from the default, one in each flag, so that a pass
    // which resets everything to enabled and visible is noticed.
    tab["Organisation"].enabled = false;
    tab["CompName"].visible = false;
    enableSettings(tab, comp());
    EXPECT_FALSE(tab.at("Organisation").enabled);
    EXPECT_FALSE(tab.at("CompName").visible);
    // Disabling must not hide: IgnoreFloats is off under this engine, but its label stays in view.
    EXPECT_TRUE(tab.at("IgnoreFloatsLbl").visible);
    EXPECT_EQ(comp().swissRtgAlg, DUTCH_JAVAFO1);
    EXPECT_FALSE(comp().changed());
}

// The user's choice on the tab counts before it is stored.
TEST_F(TabEnablingTest, RulesReadTheOtherControlsAsTheyStand)
{
    // A row has two steps of preparation: setup changes the stored options, tab changes what the
    // controls show. Where they disagree, the expected lists follow the controls, except for
    // BoardsBtn, which waits for the stored options.
    struct Case
    {
        const char* name;
        std::function<void(Competition&)> setup;
        std::function<void(ControlStates&)> tab;
        std::vector<std::string> enabled;
        std::vector<std::string> disabled;
    } const cases[] = {
        { "Unlimited difference", [](Competition&) {}, [](ControlStates& t) { t["MaxPosDifType"].index = 0; },
            { "MaxPosDifType" }, { "maxPosDif", "PosDifLimitType", "PosDifLimit" } },
        { "Difference on rating, limit on rounds", [](Competition&) {},
            [](ControlStates& t) {
                t["MaxPosDifType"].index = 1;
                // PosDifLimit needs both positions. With MaxPosDifType at 0 all three dependent
                // controls are off; with 1 and the default limit type only PosDifLimit is off;
                // with 1 and 1 all are on.
                t["PosDifLimitType"].index = 1;
            },
            { "maxPosDif", "PosDifLimitType", "PosDifLimit" }, {} },
        { "Difference on rating, no limit", [](Competition&) {}, [](ControlStates& t) { t["MaxPosDifType"].index = 1; },
            { "maxPosDif", "PosDifLimitType" }, { "PosDifLimit" } },
        { "Difference chosen under an outside engine", [](Competition& c) { swissWith(c, SWISS_DUTCH, DUTCH_JAVAFO2); },
            [](ControlStates& t) {
                // The same positions as in the case that enables everything, but JaVaFo 2 disables
                // MaxPosDifType. A position counts only while its control is enabled, so the whole
                // chain below it is off.
                t["MaxPosDifType"].index = 1;
                t["PosDifLimitType"].index = 1;
            },
            {}, { "MaxPosDifType", "maxPosDif", "PosDifLimitType", "PosDifLimit" } },
        { "Random colour", [](Competition&) {}, [](ControlStates& t) { t["AcolSelect"].index = 0; },
            { "AcolSelectLbl" }, { "AcolPrefCol", "AColFirstCol" } },
        { "Colour to the lower number, alternating", [](Competition&) {},
            [](ControlStates& t) {
                t["AcolSelect"].index = 1;
                t["AcolPrefCol"].index = 0;
            },
            { "AcolPrefCol", "AColFirstCol" }, {} },
        { "Colour to the lower number, white", [](Competition&) {},
            [](ControlStates& t) {
                t["AcolSelect"].index = 1;
                // Only this position differs from the case before: at 0 the colour alternates and
                // AColFirstCol is enabled, at 1 the colour is fixed and it is disabled.
                t["AcolPrefCol"].index = 1;
            },
            { "AcolPrefCol" }, { "AColFirstCol" } },
        { "Sorted pairing, resumed games, period pairing", [](Competition&) {},
            [](ControlStates& t) {
                t["sortPairing"].checked = t["resumeAdjourned"].checked = t["PairOnPeriod"].checked = true;
                t["ignAbsRounds"].checked = true;
            },
            { "FixedOnTop", "autoAdjustToFinished", "PairOnPeriodMutual", "StopWhenOutOfGames" }, {} },
        { "Nothing ticked", [](Competition&) {},
            [](ControlStates& t) {
                // Each box is cleared explicitly, so the case does not depend on the defaults of a
                // new competition. MinorDigits is off only because UseMinorScores and UseAlt are
                // both clear; a later case ticks UseAlt alone and expects it enabled.
                t["sortPairing"].checked = t["resumeAdjourned"].checked = t["PairOnPeriod"].checked = false;
                t["ignAbsRounds"].checked = t["UseMinorScores"].checked = t["UseAlt"].checked = false;
            },
            {}, { "FixedOnTop", "autoAdjustToFinished", "PairOnPeriodMutual", "StopWhenOutOfGames", "MinorDigits" } },
        { "Ticked, but the box is off in a round robin", [](Competition& c) { c.pairingsyst = SYSTEM_ROBIN; },
            [](ControlStates& t) { t["sortPairing"].checked = true; }, {}, { "sortPairing", "FixedOnTop" } },
        { "Keizer, weighted colours", [](Competition& c) { c.pairingsyst = SYSTEM_KEIZER; },
            [](ControlStates& t) { t["KzrAlgorithm"].index = 3; }, { "KzrLimit", "KzrClassicRecurse" }, {} },
        { "Keizer, weighted standard", [](Competition& c) { c.pairingsyst = SYSTEM_KEIZER; },
            [](ControlStates& t) { t["KzrAlgorithm"].index = 2; }, { "KzrClassicRecurse" }, { "KzrLimit" } },
        { "Keizer algorithm kept under Swiss", [](Competition&) {},
            [](ControlStates& t) { t["KzrAlgorithm"].index = 1; }, {},
            { "KzrAlgorithm", "KzrLimit", "KzrClassicRecurse" } },
        { "Minor scores ticked, not stored yet", [](Competition&) {},
            [](ControlStates& t) { t["UseMinorScores"].checked = t["useIndividuals"].checked = true; },
            { "useIndividuals", "AutoMinor", "useBoardsMinor", "CreateBoards", "MinorDigits" },
            { "useAbsIndividuals", "BoardsBtn" } },
        { "Individuals ticked without minor scores", [](Competition&) {},
            [](ControlStates& t) { t["useIndividuals"].checked = true; }, {},
            { "useIndividuals", "useBoardsMinor", "CreateBoards" } },
        { "Absence boards", [](Competition&) {},
            [](ControlStates& t) {
                // All three ticks are needed. With the first two alone, as in the case of minor
                // scores not stored yet, useAbsIndividuals is expected disabled.
                t["UseMinorScores"].checked = t["useIndividuals"].checked = t["useAbsMinor"].checked = true;
            },
            { "useAbsIndividuals" }, {} },
        { "Alternative scores only", [](Competition&) {}, [](ControlStates& t) { t["UseAlt"].checked = true; },
            { "MinorDigits", "MinorDecimals" }, { "useIndividuals" } },
        { "Buchholz on forfeit scores", [](Competition&) {},
            [](ControlStates& t) { t["BareBhlz"].checked = t["ForfScores"].checked = true; }, { "ForfBhlz" }, {} },
        { "Buchholz on score settings alone", [](Competition&) {},
            [](ControlStates& t) {
                t["BareBhlz"].checked = true;
                // ForfBhlz depends on both boxes: the case before ticks the two and expects it
                // enabled, here BareBhlz alone is not enough.
                t["ForfScores"].checked = false;
            },
            {}, { "ForfBhlz" } },
        { "Relaxed Amsterdams checking", [](Competition& c) { c.pairingsyst = SYSTEM_AMSTERDAM; },
            [](ControlStates& t) { t["RelaxedAmstChecking"].checked = true; }, { "CorrectAmstAbsScores" }, {} },
        { "Relaxed checking ticked outside Amsterdams", [](Competition&) {},
            [](ControlStates& t) { t["RelaxedAmstChecking"].checked = true; }, {}, { "CorrectAmstAbsScores" } },
        { "Rounding and games counted", [](Competition&) {},
            [](ControlStates& t) { t["ScoreRounding"].checked = t["CountByeAsGame"].checked = true; },
            { "ScoreRoundingDecimals", "CountOwnMoyenne" }, { "ValueRoundingDecimals" } },
        { "Gaussian expectancy", [](Competition&) {},
            [](ControlStates& t) {
                t["ExpectancyFormula"].index = 3;
                t["RatingFormula"].index = 2;
            },
            { "Sigma", "KFactor", "KFactBtn" }, { "ExpectancyFactor", "SonasExpFact" } },
        { "No expectancy chosen, German rating formula", [](Competition&) {},
            [](ControlStates& t) {
                // A position of -1 means that nothing is selected, and the rules must cope with
                // it. The rating formula is the same as in the Gaussian case, yet KFactor is now
                // disabled, so the rating formula alone does not decide.
                t["ExpectancyFormula"].index = -1;
                t["RatingFormula"].index = 2;
            },
            {}, { "KFactor", "KFactBtn", "Sigma" } },
        { "Sonas expectancy", [](Competition&) {}, [](ControlStates& t) { t["ExpectancyFormula"].index = 6; },
            { "SonasExpFact" }, { "ExpectancyBase" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from Swiss, Dutch, built-in engine 15, and its setup replaces only what
        // it needs. A row that sets just the pairing system keeps the variant and engine stored
        // here.
        swissWith(fresh(), SWISS_DUTCH, DUTCH_OVRANDO15);
        c.setup(comp());
        std::vector<std::string> names = c.enabled;
        names.insert(names.end(), c.disabled.begin(), c.disabled.end());
        ControlStates tab = tabOf(names);
        // Comes after tabOf, which shows the stored options, and does not write back to the
        // competition. What follows from these changes can therefore only come from the controls.
        c.tab(tab);
        enableSettings(tab, comp());
        for (const std::string& n : c.enabled)
            EXPECT_TRUE(tab.at(n).enabled) << n;
        for (const std::string& n : c.disabled)
            EXPECT_FALSE(tab.at(n).enabled) << n;
    }
}

// A master's state decided in this pass counts, not the one left from the
// pass before.
TEST_F(TabEnablingTest, ScoreCorrectionFollowsANewScoreFormulaAtOnce)
{
    // The option is set while the default score formula does not allow it, so UseOvdPerc is
    // disabled although its value is true.
    comp().useOvdPerc = true;
    ControlStates tab = tabOf({ "ScoreFormula", "PercFormula", "UseOvdPerc", "OvdScoreCorr", "OvdGameCorr" });
    enableSettings(tab, comp());
    // Fixes the starting point: the second pass really begins with a disabled UseOvdPerc left over
    // from the first.
    EXPECT_FALSE(tab.at("UseOvdPerc").enabled);
    EXPECT_FALSE(tab.at("OvdGameCorr").enabled);
    comp().ScoreFormula = 3;
    // The same tab goes in again instead of a new one. Formula 3 enables UseOvdPerc, and the
    // correction fields depend on that control; if they read its old flag, they would come on only
    // after a third pass.
    enableSettings(tab, comp());
    for (const char* n : { "PercFormula", "UseOvdPerc", "OvdScoreCorr", "OvdGameCorr" })
        EXPECT_TRUE(tab.at(n).enabled) << n;
}

TEST_F(TabEnablingTest, VisibilityFollowsItsRules)
{
    // Built like the rows of the test above, but the lists speak of visibility. Whether a control
    // is enabled is not checked in this loop.
    struct Case
    {
        const char* name;
        std::function<void(Competition&)> setup;
        std::function<void(ControlStates&)> tab;
        std::vector<std::string> shown;
        std::vector<std::string> hidden;
    } const cases[] = {
        { "Value groups",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_KEIZER;
                c.ScoreFormula = 2;
                // Method 7 shows the reference values and method 0, in the next row, hides them;
                // system and score formula are the same in both.
                c.valMethod = 7;
            },
            [](ControlStates&) {}, { "TopRefValue", "BottomRefValue" }, {} },
        { "Position from top",
            [](Competition& c) {
                c.pairingsyst = SYSTEM_KEIZER;
                c.ScoreFormula = 2;
                c.valMethod = 0;
            },
            [](ControlStates&) {}, {}, { "TopRefValue", "BottomRefValue" } },
        { "Forfeit scores adjusted", [](Competition&) {}, [](ControlStates& t) { t["ForfScores"].checked = true; },
            { "ForfWinScore", "ForfDrawScore", "ForfLossScore" }, {} },
        { "Forfeit scores unticked", [](Competition& c) { c.rankingScores.forfscores = true; },
            [](ControlStates& t) { t["ForfScores"].checked = false; }, {},
            { "ForfWinScore", "ForfDrawScore", "ForfLossScore" } },
        { "Main order equals pairing order", [](Competition& c) { c.mainOrderEqPairingOrder = true; },
            [](ControlStates&) {}, {}, { "PairingOrder" } },
        { "Own pairing order", [](Competition& c) { c.mainOrderEqPairingOrder = false; }, [](ControlStates&) {},
            { "PairingOrder" }, {} },
        { "Engine list of the Dutch variant", [](Competition&) {}, [](ControlStates&) {}, { "SwissAlgVsn" }, {} },
        { "No engine list for Dubov", [](Competition& c) { c.swsvariant = SWISS_DUBOV; }, [](ControlStates&) {}, {},
            { "SwissAlgVsn" } },
        { "No engine list outside Swiss", [](Competition& c) { c.pairingsyst = SYSTEM_KEIZER; }, [](ControlStates&) {},
            {}, { "SwissAlgVsn" } },
        { "Table mode of knock-out", [](Competition& c) { c.pairingsyst = SYSTEM_KNOCKOUT; }, [](ControlStates&) {}, {},
            { "KOTableMode" } },
        { "FIDE mode", [](Competition& c) { c.fideMode = true; }, [](ControlStates&) {}, { "FideMode", "FideModeHint" },
            {} },
        { "No FIDE mode", [](Competition&) {}, [](ControlStates&) {}, { "FideMode" }, { "FideModeHint" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        swissWith(fresh(), SWISS_DUTCH, DUTCH_OVRANDO15);
        c.setup(comp());
        std::vector<std::string> names = c.shown;
        names.insert(names.end(), c.hidden.begin(), c.hidden.end());
        ControlStates tab = tabOf(names);
        // The row with unticked forfeit scores stores forfscores as true and clears the box here.
        // The three score fields must be hidden, so the box outranks the stored option.
        c.tab(tab);
        // Visible is the state tabOf delivers, so without this step a rule that never shows a
        // control again would go unnoticed.
        for (const std::string& n : c.shown) // left hidden by an earlier pass
            tab[n].visible = tab[n + "Lbl"].visible = false;
        enableSettings(tab, comp());
        for (const std::string& n : c.shown) {
            EXPECT_TRUE(tab.at(n).visible) << n;
            // The label has to appear and disappear with its control, or a caption would be left
            // standing beside an empty place.
            EXPECT_TRUE(tab.at(n + "Lbl").visible) << n;
        }
        for (const std::string& n : c.hidden) {
            EXPECT_FALSE(tab.at(n).visible) << n;
            EXPECT_FALSE(tab.at(n + "Lbl").visible) << n;
        }
    }
    // The knock-out table box is hidden but follows the system's enabling.
    fresh().pairingsyst = SYSTEM_KNOCKOUT;
    // Built anew because the tab has to show the knock-out competition just created, not that of
    // the last row.
    ControlStates tab = tabOf({ "KOTableMode" });
    enableSettings(tab, comp());
    EXPECT_TRUE(tab.at("KOTableMode").enabled);
}

} // namespace competitiontab_enabling_test
