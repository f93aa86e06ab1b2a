/*
 * Decides which controls of the Competition tab are enabled and visible by running one ordered
 * table of rules over the control states. enableSettings makes a RuleInput for the pass, asks each
 * rule's condition once and writes the answer to the rule's controls and their labels. Conditions
 * draw on two sources: the options stored in the competition, and the ticks, selections and
 * enabled states of the controls as they stand. An enabled result is recorded at once and later
 * rules may read it, so a control has to be decided before those that depend on it. The
 * competition is only read here, so a rule that looks at an option sees the user's input only
 * after it was stored.
 */
#include "shell/competitiontab_enabling.h"

#include "competition/competition.h"
#include "records/options_event.h"
#include "records/options_systems.h"
#include "records/swissengines.h"
#include "shell/competitiontab_controls.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// The rules' own names live in a namespace of their own: in a unity build the
// short condition names would meet other files' helpers (and the shell's
// enabling Rule).
namespace tabenabling {

// A value outside the list gives false, so an index that stands for no listed entry simply fails
// the rule that asks.
bool oneOf(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (v == x)
            return true;
    return false;
}

// The option each control a rule reads shows, for a control the tab lacks.
struct ShownOption
{
    // Compared by its text with the name a rule asks for, so the match is exact in case.
    ControlName control;
    // A plain function pointer, which a lambda without captures converts to. Flags are cast to
    // int, so that one table serves both ticked (non-zero means ticked) and position (the number
    // is the item index).
    int (*value)(const Competition&);
};

// Every control that a rule reads through ticked or position needs a row here. Without one, and
// with the control not on the tab, shown gives 0, which reads as unticked or as the first item. A
// new rule that reads another control's tick or selection therefore needs a new row as well.
constexpr ShownOption kShownOptions[] = {
    { TabControl::MaxPosDifType, [](const Competition& c) { return c.maxPosDifType; } },
    { TabControl::PosDifLimitType, [](const Competition& c) { return c.posDifLimitType; } },
    { TabControl::AcolSelect, [](const Competition& c) { return c.acolselect; } },
    { TabControl::AcolPrefCol, [](const Competition& c) { return c.acolprefcol; } },
    { TabControl::ignAbsRounds, [](const Competition& c) { return int(c.ignAbsRounds); } },
    { TabControl::sortPairing, [](const Competition& c) { return int(c.sortPairing); } },
    { TabControl::resumeAdjourned, [](const Competition& c) { return int(c.resumeAdjourned); } },
    { TabControl::PairOnPeriod, [](const Competition& c) { return int(c.pairOnPeriod); } },
    { TabControl::KzrAlgorithm, [](const Competition& c) { return c.kzrAlgorithm; } },
    { TabControl::RelaxedAmstChecking, [](const Competition& c) { return int(c.relaxedAmstChecking); } },
    { TabControl::BareBhlz, [](const Competition& c) { return int(c.bareBhlz); } },
    { TabControl::ForfScores, [](const Competition& c) { return int(c.rankingScores.forfscores); } },
    { TabControl::UseMinorScores, [](const Competition& c) { return int(c.useminor); } },
    { TabControl::UseAlt, [](const Competition& c) { return int(c.useAlt); } },
    { TabControl::useIndividuals, [](const Competition& c) { return int(c.useIndividuals); } },
    { TabControl::useAbsMinor, [](const Competition& c) { return int(c.useAbsMinor); } },
    { TabControl::ScoreRounding, [](const Competition& c) { return int(c.scoreRounding); } },
    { TabControl::ValueRounding, [](const Competition& c) { return int(c.valueRounding); } },
    { TabControl::RatingFormula, [](const Competition& c) { return c.ratingFormula; } },
    { TabControl::ExpectancyFormula, [](const Competition& c) { return c.expectancyFormula; } },
    { TabControl::CountAClubAsGame, [](const Competition& c) { return int(c.countAClubAsGame); } },
    { TabControl::CountByeAsGame, [](const Competition& c) { return int(c.countByeAsGame); } },
};

// What the rules read: the competition, the tab's controls as they stand,
// and what the rules of this pass decided, also for controls the tab lacks.
class RuleInput
{
public:
    // Keeps references to both arguments, so they must outlive this object. Since the states are
    // not copied, whatever the pass writes into them is seen by the rules that follow.
    RuleInput(const ControlStates& controls, const Competition& comp)
        : comp(comp)
        , controls(controls)
    {
    }

    // Public because many conditions test stored options directly, without going through a
    // control.
    const Competition& comp;

    // Looks in three places: the decision of an earlier rule in this pass, then the control's own
    // state, and failing both it says enabled. A control that is neither decided nor on the tab
    // therefore never blocks the ones that depend on it.
    bool enabled(ControlName name) const
    {
        // Decisions come first because a control the tab lacks has no state to hold the result;
        // only this map carries it on to the dependent rules.
        if (const auto d = decided.find(name); d != decided.end())
            return d->second;
        const auto it = controls.find(name);
        return it == controls.end() || it->second.enabled;
    }
    // The box on the tab wins over the stored option; the option only stands in when the tab has
    // no such box. The enabled state plays no part here, so a disabled box that is ticked still
    // counts as ticked.
    bool ticked(ControlName name) const
    {
        const auto it = controls.find(name);
        return it != controls.end() ? it->second.checked : shown(name) != 0;
    }
    // Same order of sources as ticked: the item selected on the tab, else the stored number. The
    // rules compare it with fixed item numbers, so reordering a choice's items changes what they
    // decide.
    int position(ControlName name) const
    {
        const auto it = controls.find(name);
        return it != controls.end() ? it->second.index : shown(name);
    }
    // For options that hang on a box being in use. With Round Robin, sortPairing is disabled, so
    // FixedOnTop is disabled too even if the sortPairing box is still ticked.
    bool enabledAndTicked(ControlName name) const
    {
        return enabled(name) && ticked(name);
    }
    // Overwrites an earlier decision for the same name, so with two enabling rules for one control
    // the later one would count.
    void decide(ControlName name, bool enabled)
    {
        decided[name] = enabled;
    }

private:
    // Searches the short table from the start on each call. Zero for an unknown name is a silent
    // fallback, not an error.
    int shown(ControlName name) const
    {
        for (const ShownOption& s : kShownOptions)
            if (name.view() == s.control.view())
                return s.value(comp);
        return 0;
    }

    // The same map that setState changes during the pass, seen here as read-only.
    const ControlStates& controls;
    // Holds enabled results only; visibility is never recorded, and no condition can ask for it.
    std::map<std::string, bool> decided;
};

// ------------------------------------------------------------ the conditions

bool always(const RuleInput&)
{
    return true;
}
// Used for KOTableMode: its visible state becomes false in each pass, while the rule just before
// still sets its enabled state for knock-out.
bool never(const RuleInput&)
{
    return false;
}
bool swiss(const RuleInput& in)
{
    return swissChoice(in.comp).swiss;
}
bool keizer(const RuleInput& in)
{
    return in.comp.pairingsyst == SYSTEM_KEIZER;
}
bool robin(const RuleInput& in)
{
    return in.comp.pairingsyst == SYSTEM_ROBIN;
}
bool amsterdams(const RuleInput& in)
{
    return in.comp.pairingsyst == SYSTEM_AMSTERDAM;
}
// Groups the two systems that generalPairing leaves out together. Rules that fit Round Robin
// alone, such as the one for rrReverseColors, test robin instead.
bool robinLike(const RuleInput& in)
{
    return robin(in) || amsterdams(in);
}
bool manual(const RuleInput& in)
{
    return in.comp.pairingsyst == SYSTEM_MANUAL;
}
bool amalfi(const RuleInput& in)
{
    return in.comp.pairingsyst == SYSTEM_AMALFI;
}
bool knockOut(const RuleInput& in)
{
    return in.comp.pairingsyst == SYSTEM_KNOCKOUT;
}
bool dutch(const RuleInput& in)
{
    return swissChoice(in.comp).dutch;
}
// swsvariant says nothing about which pairing system is chosen, so it only counts together with
// the Swiss test. The same holds for dubov and burstein.
bool buchholz(const RuleInput& in)
{
    return swiss(in) && in.comp.swsvariant == SWISS_BUCHHOLZ;
}
bool dubov(const RuleInput& in)
{
    return swiss(in) && in.comp.swsvariant == SWISS_DUBOV;
}
bool burstein(const RuleInput& in)
{
    return swiss(in) && in.comp.swsvariant == SWISS_BURSTEIN;
}
bool dutch15(const RuleInput& in)
{
    return swissChoice(in.comp).dutch15;
}
bool dutch17(const RuleInput& in)
{
    return swissChoice(in.comp).dutch17;
}
// The Dutch variant paired by an engine outside the program.
bool external(const RuleInput& in)
{
    return swissChoice(in.comp).outsideDutch;
}
bool fideSwiss(const RuleInput& in)
{
    return swissChoice(in.comp).fide;
}
// FIDE mode keeps the pairing system's fundamentals once play has begun.
bool locked(const RuleInput& in)
{
    return in.comp.fideMode && in.comp.hasStarted();
}
bool values(const RuleInput& in)
{
    return in.comp.useValues();
}
// True for each system other than Round Robin, Amsterdam, manual and knock-out, so Swiss, Keizer
// and Amalfi all pass.
bool generalPairing(const RuleInput& in)
{
    return !robinLike(in) && !manual(in) && !knockOut(in);
}
// Narrower than generalPairing: a Swiss choice paired by an outside engine or marked fide by
// swissChoice drops out, and with it the options for repeat pairings, colours and byes. ByeChoice
// and AllowTeamMatesPairing use generalPairing and so stay enabled there.
bool freePairing(const RuleInput& in)
{
    return generalPairing(in) && !external(in) && !fideSwiss(in);
}
// Differs from clubCaps only at score formula 5. With formula 3 or 4 both hold outside Round
// Robin; with formula 5 the club limits such as AClubMin are enabled while AMsgMin and ByeMin are
// not.
bool percentageCaps(const RuleInput& in)
{
    return !robin(in) && oneOf(in.comp.ScoreFormula, { 3, 4 });
}
bool clubCaps(const RuleInput& in)
{
    return !robin(in) && oneOf(in.comp.ScoreFormula, { 3, 4, 5 });
}
bool absenceScores(const RuleInput& in)
{
    return !robin(in) && !fideSwiss(in);
}
// The tick alone is enough, since the table enables UseMinorScores in every pass. The same goes
// for UseAlt in alternative.
bool minor(const RuleInput& in)
{
    return in.ticked(TabControl::UseMinorScores);
}
bool alternative(const RuleInput& in)
{
    return in.ticked(TabControl::UseAlt);
}
// Pairing conditions shared by the history and period-ranking options.
bool ownPairingRules(const RuleInput& in)
{
    return !manual(in) && !knockOut(in) && !external(in) && !fideSwiss(in);
}

// ------------------------------------------------------------ the rules

enum class Effect
{
    Enable, // enabled when the rule holds
    Show, // visible when the rule holds
    EnableAndShow, // both
};

// One condition may serve many controls. A control may also stand in several rules: ForfDrawScore
// gets its enabled state from the FIDE mode rule and its visible state from the ForfScores tick,
// and neither touches what the other set.
struct TabRule
{
    std::vector<ControlName> controls;
    Effect effect;
    // A function pointer, so a lambda in the table cannot capture anything; whatever it needs must
    // come through the RuleInput.
    bool (*holds)(const RuleInput&);
};

// By sub-page, in the order they run. The score formula's rules run before
// the Ladder/Keizer page's, whose score correction reads UseOvdPerc's state.
const std::vector<TabRule>& rules()
{
    // Built on the first call and shared by all later ones, so it must hold nothing that belongs
    // to one competition. Each name passed to enabled or enabledAndTicked is decided by a rule
    // higher up. If a dependent rule moved above the one it reads, it would see the state left by
    // the previous pass, or plain enabled for a control the tab lacks.
    static const std::vector<TabRule> table = {
        // "Pairing system" and "Values"
        { { TabControl::KzrVariant }, Effect::Enable, keizer },
        { { TabControl::SwsVariant }, Effect::Enable, [](const RuleInput& in) { return swiss(in) && !locked(in); } },
        { { TabControl::FideMode }, Effect::EnableAndShow, always },
        { { TabControl::FideModeHint }, Effect::Show, [](const RuleInput& in) { return in.comp.fideMode; } },
        { { TabControl::MaxSamePairing, TabControl::MaxSamePairingPerPeriod, TabControl::RoundsBetwSamePairing,
              TabControl::playsBetwSamePairing, TabControl::MaxColDif, TabControl::MaxSameColor,
              TabControl::DelayRounds },
            Effect::Enable, freePairing },
        { { TabControl::MaxPosDifType }, Effect::Enable, freePairing },
        { { TabControl::maxPosDif, TabControl::PosDifLimitType }, Effect::Enable,
            [](const RuleInput& in) {
                // Starts a chain of three. With MaxPosDifType at item 0, maxPosDif and
                // PosDifLimitType are disabled here, and PosDifLimit then fails in the next rule
                // even if PosDifLimitType shows item 2.
                return in.enabled(TabControl::MaxPosDifType) && in.position(TabControl::MaxPosDifType) != 0;
            } },
        { { TabControl::PosDifLimit }, Effect::Enable,
            [](const RuleInput& in) {
                return in.enabled(TabControl::PosDifLimitType) && in.position(TabControl::PosDifLimitType) != 0;
            } },
        { { TabControl::NoBye }, Effect::Enable,
            [](const RuleInput& in) { return freePairing(in) && in.comp.byechoice == 0; } },
        // "Colors"
        { { TabControl::AcolSelect }, Effect::Enable,
            [](const RuleInput& in) { return generalPairing(in) && !in.comp.fideMode; } },
        { { TabControl::AcolPrefCol }, Effect::Enable,
            [](const RuleInput& in) {
                // FIDE mode disables AcolSelect in the rule above, so AcolPrefCol is disabled
                // there too, whatever item AcolSelect shows.
                return in.enabled(TabControl::AcolSelect)
                    && oneOf(in.position(TabControl::AcolSelect), { 1, 2, 3, 4, 5 });
            } },
        { { TabControl::AColFirstCol }, Effect::Enable,
            [](const RuleInput& in) {
                // In FIDE mode the first part is false, as AcolSelect and with it AcolPrefCol are
                // disabled. The separate fideMode test is what keeps the first colour open to the
                // user then.
                return (in.enabled(TabControl::AcolPrefCol)
                           && in.position(TabControl::AcolPrefCol) == TIE_COLOUR_ALTERNATE)
                    || in.comp.fideMode;
            } },
        { { TabControl::AcolSelectLbl }, Effect::Enable,
            [](const RuleInput& in) {
                // Either control keeps the label enabled. In FIDE mode it is AColFirstCol that
                // does so, because AcolSelect is disabled.
                return in.enabled(TabControl::AcolSelect) || in.enabled(TabControl::AColFirstCol);
            } },
        { { TabControl::MutualPrefSelect }, Effect::Enable,
            [](const RuleInput& in) { return generalPairing(in) && in.comp.maxsamepairing > 1; } },
        { { TabControl::PreferredPlayer, TabControl::adjColorOnForfeit, TabControl::adjColorOnAdjourned,
              TabControl::IgnoreMildColorPrefs, TabControl::PickOnStrength, TabControl::useColorPerc },
            Effect::Enable, freePairing },
        { { TabControl::ignAbsRounds }, Effect::Enable, ownPairingRules },
        { { TabControl::StopWhenOutOfGames }, Effect::Enable,
            [](const RuleInput& in) {
                // Because ignAbsRounds follows ownPairingRules, this option can also be enabled
                // for Round Robin and Amsterdam, unlike the freePairing options above.
                return in.enabledAndTicked(TabControl::ignAbsRounds) && !external(in) && !fideSwiss(in);
            } },
        // "Options"
        { { TabControl::ByeChoice }, Effect::Enable, generalPairing },
        { { TabControl::allowBottomUp, TabControl::ByeForfeitWins, TabControl::ByeForfeitDraws,
              TabControl::ByeForfeitLosses, TabControl::ByeScoringAbsences, TabControl::ByeNotScoringAbsences,
              TabControl::forfeitAsPlay },
            Effect::Enable, freePairing },
        { { TabControl::AllowTeamMatesPairing, TabControl::ForbidFuturePairings }, Effect::Enable, generalPairing },
        { { TabControl::sortPairing, TabControl::AssignVenues }, Effect::Enable,
            [](const RuleInput& in) { return !robinLike(in); } },
        { { TabControl::FixedOnTop }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked(TabControl::sortPairing); } },
        { { TabControl::resumeAdjourned }, Effect::Enable, freePairing },
        { { TabControl::autoAdjustToFinished }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked(TabControl::resumeAdjourned); } },
        { { TabControl::PairOnPeriod }, Effect::Enable, ownPairingRules },
        { { TabControl::PairOnPeriodMutual }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked(TabControl::PairOnPeriod); } },
        // "Swiss"
        { { TabControl::IgnoreFloats, TabControl::IgnoreColorPrefs, TabControl::TreatAllAbsAsDownfloat },
            Effect::Enable, [](const RuleInput& in) { return swiss(in) && !external(in) && !fideSwiss(in); } },
        { { TabControl::MinorScrSGSrt }, Effect::Enable,
            [](const RuleInput& in) { return buchholz(in) && in.comp.isMinorTournament(); } },
        { { TabControl::AllowBackTracking }, Effect::Enable,
            [](const RuleInput& in) { return (dutch15(in) || dutch17(in) || buchholz(in)) && !fideSwiss(in); } },
        { { TabControl::AllowUnpairableBacktrack }, Effect::Enable,
            [](const RuleInput& in) { return dutch15(in) && !fideSwiss(in); } },
        { { TabControl::UseEstimations }, Effect::Enable,
            [](const RuleInput& in) { return swiss(in) && !external(in) && !dutch17(in); } },
        { { TabControl::DecreasePBeforeMerge, TabControl::PairLeftOversHomo }, Effect::Enable,
            [](const RuleInput& in) { return dutch15(in) || dutch17(in); } },
        { { TabControl::PairSGTopDown }, Effect::Enable, buchholz },
        { { TabControl::AlwaysHetero }, Effect::Enable, dutch15 },
        { { TabControl::AllowSGLoss }, Effect::Enable, burstein },
        { { TabControl::AllowRefloating }, Effect::Enable,
            [](const RuleInput& in) { return (dutch15(in) || dutch17(in) || burstein(in)) && !fideSwiss(in); } },
        { { TabControl::useDubovFloaters }, Effect::Enable, dubov },
        { { TabControl::WeightedMatching }, Effect::Enable, external },
        { { TabControl::SwissAlgVsn }, Effect::EnableAndShow,
            [](const RuleInput& in) { return dutch(in) || buchholz(in) || burstein(in); } },
        { { TabControl::MoreSwissOptionsBtn }, Effect::Enable, swiss },
        // "Calculation": the formulas
        { { TabControl::ScoreFormula }, Effect::Enable,
            [](const RuleInput& in) { return !in.comp.fideMode && !external(in); } },
        { { TabControl::PercFormula }, Effect::Enable,
            [](const RuleInput& in) {
                // Also decides UseOvdPerc, whose rule repeats this result, and through that the
                // third way into OvdScoreCorr.
                return oneOf(in.comp.ScoreFormula, { 3, 4, 5 });
            } },
        { { TabControl::UseOvdPerc }, Effect::Enable,
            [](const RuleInput& in) { return in.enabled(TabControl::PercFormula); } },
        // "Ladder/Keizer"
        { { TabControl::OvdScoreCorr }, Effect::Enable,
            [](const RuleInput& in) {
                // Three independent ways in, each pairing a stored number or flag with a test that
                // it is in use. For a Swiss competition without values, with score formula 4 and
                // useOvdPerc set, PercFormula and UseOvdPerc are enabled and the third part holds;
                // with score formula 0 both are disabled and the result is false. OvdGameCorr
                // copies the result.
                return (keizer(in) && in.comp.kzrvariant == 1) || (values(in) && in.comp.valueCalculation == 1)
                    || (in.comp.useOvdPerc && in.enabled(TabControl::UseOvdPerc));
            } },
        { { TabControl::OvdGameCorr }, Effect::Enable,
            [](const RuleInput& in) { return in.enabled(TabControl::OvdScoreCorr); } },
        { { TabControl::AalsmeerRounds, TabControl::AalsmeerOffset, TabControl::AalsmeerOnPeriods }, Effect::Enable,
            values },
        { { TabControl::MoyenneOwnFact }, Effect::Enable,
            [](const RuleInput& in) {
                // Variant 7 counts only under Keizer and calculation 9 only when values are used,
                // so a number left from another setup does not enable the field. MoyenneOppFact
                // and moyenneDivision follow this result.
                return (keizer(in) && in.comp.kzrvariant == 7) || (values(in) && in.comp.valueCalculation == 9);
            } },
        { { TabControl::MoyenneOppFact, TabControl::moyenneDivision }, Effect::Enable,
            [](const RuleInput& in) { return in.enabled(TabControl::MoyenneOwnFact); } },
        { { TabControl::KzrAlgorithm, TabControl::StrictKeizer }, Effect::Enable, keizer },
        { { TabControl::KzrLimit }, Effect::Enable,
            [](const RuleInput& in) {
                // KzrAlgorithm was decided just above, so outside Keizer this is false whatever
                // item is selected. Under Keizer, items 1, 3 and 4 open the limit, while items 0
                // and 2 do not.
                return in.enabled(TabControl::KzrAlgorithm)
                    && oneOf(in.position(TabControl::KzrAlgorithm), { 1, 3, 4 });
            } },
        { { TabControl::KzrClassicRecurse }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.position(TabControl::KzrAlgorithm), { 2, 3, 4 });
            } },
        // The other pairing systems
        { { TabControl::RRMethod }, Effect::Enable, robin },
        { { TabControl::revEvenSeriesOrder, TabControl::rrReverseRounds }, Effect::Enable,
            [](const RuleInput& in) { return robinLike(in) && !locked(in); } },
        { { TabControl::rrReverseColors, TabControl::rrRoundOffset }, Effect::Enable,
            [](const RuleInput& in) { return robin(in) && !locked(in); } },
        { { TabControl::ClassicAmsterdams, TabControl::RelaxedAmstChecking }, Effect::Enable, amsterdams },
        { { TabControl::AmstAvoidRounds, TabControl::AmstAllowSGUndo, TabControl::AvoidBeforeReset }, Effect::Enable,
            [](const RuleInput& in) { return amsterdams(in) && !in.comp.classicAmst; } },
        { { TabControl::CorrectAmstAbsScores }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked(TabControl::RelaxedAmstChecking); } },
        { { TabControl::AmalfiForceColorRules, TabControl::AmalfiUsePairingOrder }, Effect::Enable, amalfi },
        { { TabControl::SeededCount, TabControl::KOByeStrongest, TabControl::KOByeTowardsPOT,
              TabControl::KOBalanceColors, TabControl::KOTableMode },
            Effect::Enable, knockOut },
        { { TabControl::KOTableMode }, Effect::Show, never },
        // "Calculation", "Minor scores" and "Player valuation"
        { { TabControl::AddInitialValue }, Effect::Enable, values },
        { { TabControl::bhlzAgainstOpp, TabControl::BareBhlz, TabControl::BhlzMethod, TabControl::AllRoundsConfirmed,
              TabControl::UseMinorScores, TabControl::UseAlt, TabControl::ResultDisplay },
            Effect::Enable, always },
        { { TabControl::ForfBhlz }, Effect::Enable,
            [](const RuleInput& in) { return in.ticked(TabControl::BareBhlz) && in.ticked(TabControl::ForfScores); } },
        { { TabControl::BhlzForRobinAbs }, Effect::Enable, robin },
        { { TabControl::useIndividuals, TabControl::useAbsMinor, TabControl::AutoMinor, TabControl::minorForBhlz },
            Effect::Enable, minor },
        { { TabControl::useBoardsMinor, TabControl::BoardColor }, Effect::Enable,
            [](const RuleInput& in) { return minor(in) && in.ticked(TabControl::useIndividuals); } },
        { { TabControl::CreateBoards, TabControl::assignIndividuals }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked(TabControl::useIndividuals); } },
        { { TabControl::useAbsIndividuals }, Effect::Enable,
            [](const RuleInput& in) {
                // Needs three ticks at once: minor scores, individuals and useAbsMinor. Clearing
                // one of them disables the control but leaves the other ticks as they are.
                return minor(in) && in.ticked(TabControl::useIndividuals) && in.ticked(TabControl::useAbsMinor);
            } },
        { { TabControl::ValMethod, TabControl::ValueInit, TabControl::ValueCalc, TabControl::RecalcMethod,
              TabControl::MultiplyValuesWith },
            Effect::Enable, values },
        { { TabControl::CorrectValuesForHist }, Effect::Enable,
            [](const RuleInput& in) { return values(in) && in.comp.recalcMethod != 0; } },
        { { TabControl::TopValue }, Effect::Enable,
            [](const RuleInput& in) {
                // Read together with the rules for BottomValue and ValueStep. When values are
                // used, method 0 takes a top value and a step, method 3 a bottom value and a step,
                // method 1 a top and a bottom value, and method 5 none of the three.
                return values(in) && oneOf(in.comp.valMethod, { 0, 1, 2, 4, 6, 7, 8 });
            } },
        { { TabControl::TopRefValue }, Effect::EnableAndShow,
            [](const RuleInput& in) { return in.comp.valMethod == 7; } },
        { { TabControl::BottomValue }, Effect::Enable,
            [](const RuleInput& in) {
                return values(in) && oneOf(in.comp.valMethod, { 1, 2, 3, 4, 6, 7, 8 });
            } },
        { { TabControl::BottomRefValue }, Effect::EnableAndShow,
            [](const RuleInput& in) { return in.comp.valMethod == 7; } },
        { { TabControl::ValueStep }, Effect::Enable,
            [](const RuleInput& in) {
                return values(in) && oneOf(in.comp.valMethod, { 0, 3 });
            } },
        { { TabControl::ValueStepEvery }, Effect::Enable,
            [](const RuleInput& in) { return values(in) && in.enabled(TabControl::ValueStep); } },
        { { TabControl::ExtOpponentsBtn }, Effect::Enable, always },
        { { TabControl::ValuesBtn }, Effect::Enable,
            [](const RuleInput& in) {
                // The enabled tests tie each stored number to its use: ValueCalc is enabled only
                // when values are used and KzrVariant only under Keizer. With kzrvariant at 6 but
                // Swiss chosen, the second part is false and the button needs the first.
                return (in.comp.valueCalculation == 6 && in.enabled(TabControl::ValueCalc))
                    || (in.comp.kzrvariant == 6 && in.enabled(TabControl::KzrVariant));
            } },
        // "Games", "Absences", "More absences" and "Rounding"
        { { TabControl::BoardsBtn }, Effect::Enable,
            [](const RuleInput& in) { return in.comp.isIndividualsTournament(); } },
        { { TabControl::PresenceMult }, Effect::Enable,
            [](const RuleInput& in) {
                // Depends on the score formula alone: 0 and 3 disable the multiplier, and another
                // number, such as 4, enables it.
                return !oneOf(in.comp.ScoreFormula, { 0, 3 });
            } },
        { { TabControl::PresenceScore, TabControl::DrawPlusScore, TabControl::DrawMinusScore,
              TabControl::ForfDrawScore },
            Effect::Enable, [](const RuleInput& in) { return !in.comp.fideMode; } },
        { { TabControl::AdjScore }, Effect::Enable,
            [](const RuleInput& in) { return !in.comp.fideMode || robin(in); } },
        { { TabControl::ForfWinScore, TabControl::ForfDrawScore, TabControl::ForfLossScore }, Effect::Show,
            [](const RuleInput& in) { return in.ticked(TabControl::ForfScores); } },
        { { TabControl::AClubScore, TabControl::AClubOtherScore, TabControl::AMsgScore, TabControl::AMsg2Score,
              TabControl::ANoMsgScore, TabControl::AMsgAdj, TabControl::MaxNrAbs, TabControl::Other1score,
              TabControl::Other2Score, TabControl::Other3score, TabControl::Other4Score, TabControl::Other5Score },
            Effect::Enable, absenceScores },
        { { TabControl::AClubMin, TabControl::AclubMax, TabControl::AClubOtherMin, TabControl::AClubOtherMax },
            Effect::Enable, clubCaps },
        { { TabControl::AMsgMin, TabControl::AMsgMax, TabControl::AMsg2Min, TabControl::AMsg2Max, TabControl::ANoMsgMin,
              TabControl::ANoMsgMax, TabControl::ByeMin, TabControl::ByeMax, TabControl::Other1Min,
              TabControl::Other1Max, TabControl::Other2Min, TabControl::Other2Max, TabControl::Other3Min,
              TabControl::Other3Max, TabControl::Other4Min, TabControl::Other4Max, TabControl::Other5Min,
              TabControl::Other5Max },
            Effect::Enable, percentageCaps },
        { { TabControl::MaxPercAbs }, Effect::Enable,
            [](const RuleInput& in) { return absenceScores(in) && !in.comp.absPerPeriod; } },
        { { TabControl::AbsPerPeriod, TabControl::DefaultAbsence }, Effect::Enable, always },
        { { TabControl::ScoreRoundingDecimals }, Effect::Enable,
            [](const RuleInput& in) { return in.ticked(TabControl::ScoreRounding); } },
        { { TabControl::ValueRoundingDecimals }, Effect::Enable,
            [](const RuleInput& in) { return in.ticked(TabControl::ValueRounding); } },
        // "Main order"
        { { TabControl::PairingOrder }, Effect::Show,
            [](const RuleInput& in) { return !in.comp.mainOrderEqPairingOrder; } },
        // "Rating"
        { { TabControl::KFactor, TabControl::KFactBtn }, Effect::Enable,
            [](const RuleInput& in) {
                // One match in either choice is enough. Rating formula 2 with expectancy formula 5
                // enables the K factor through the second part; rating formula 2 with expectancy
                // formula 8 matches neither list and disables it.
                return oneOf(in.position(TabControl::RatingFormula), { 0, 1 })
                    || oneOf(in.position(TabControl::ExpectancyFormula), { 0, 1, 2, 3, 4, 5, 6, 7 });
            } },
        { { TabControl::ratingChangeTol }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.comp.ratingIteration, { 1, 2 });
            } },
        { { TabControl::RatingLim, TabControl::InitRtgForOwnWe, TabControl::TPRLimit }, Effect::Enable, always },
        { { TabControl::TPRChangeTol }, Effect::Enable, [](const RuleInput& in) { return in.comp.tprWePars != 1; } },
        { { TabControl::ExpectancyFactor, TabControl::ExpectancyBase }, Effect::Enable,
            [](const RuleInput& in) { return in.position(TabControl::ExpectancyFormula) == 1; } },
        { { TabControl::Sigma }, Effect::Enable,
            [](const RuleInput& in) { return in.position(TabControl::ExpectancyFormula) == 3; } },
        { { TabControl::SonasExpFact }, Effect::Enable,
            [](const RuleInput& in) { return in.position(TabControl::ExpectancyFormula) == 6; } },
        { { TabControl::AllowOtherRating }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.comp.startrating, { 0, 1 });
            } },
        // "Display" and "Other"
        { { TabControl::MinorDigits, TabControl::MinorDecimals }, Effect::Enable,
            [](const RuleInput& in) { return minor(in) || alternative(in); } },
        { { TabControl::BoardScoreDigits, TabControl::BoardScoreDecimals }, Effect::Enable,
            [](const RuleInput& in) { return in.comp.isIndividualsTournament(); } },
        { { TabControl::BoardMinorDigits, TabControl::BoardMinorDecimals }, Effect::Enable,
            [](const RuleInput& in) { return in.comp.isBoardsMinorTournament(); } },
        { { TabControl::CountOwnMoyenne }, Effect::Enable,
            [](const RuleInput& in) {
                return in.ticked(TabControl::CountAClubAsGame) || in.ticked(TabControl::CountByeAsGame);
            } },
        { { TabControl::MoveDisplayLanguage }, Effect::Enable,
            [](const RuleInput& in) { return in.comp.moveDisplayType == 0; } },
        { { TabControl::showUnfinishedGamesOnly }, Effect::Enable, always },
    };
    return table;
}

// The control and its label, when the tab has them.
void setState(ControlStates& controls, ControlName name, Effect effect, bool holds)
{
    // The label name is derived from the control's name, so a label follows its control without a
    // rule of its own. Either one may be missing from the tab, and then only the other is changed;
    // no state is ever added to the map.
    for (const std::string& n : { std::string(name.text), labelObjectName(name.text) }) {
        const auto it = controls.find(n);
        if (it == controls.end())
            continue;
        // The two tests exclude one effect each rather than name one, so EnableAndShow passes both
        // and sets both flags.
        if (effect != Effect::Show)
            it->second.enabled = holds;
        if (effect != Effect::Enable)
            it->second.visible = holds;
    }
}

} // namespace tabenabling

// Can be run again at any time: it changes only enabled and visible flags, never ticks, selections
// or texts, and controls without a rule keep the state they have.
void enableSettings(ControlStates& controls, const Competition& comp)
{
    // Made anew for each call, so decisions of an earlier pass, perhaps for another competition,
    // cannot leak into this one.
    tabenabling::RuleInput in(controls, comp);
    for (const tabenabling::TabRule& rule : tabenabling::rules()) {
        // Asked once, before the rule's own controls are written, so all of them get the same
        // answer and cannot influence each other.
        const bool holds = rule.holds(in);
        for (const ControlName name : rule.controls) {
            // A rule that only shows must not be recorded. Otherwise hiding ForfDrawScore, say,
            // would replace the enabled result that an earlier rule gave it.
            if (rule.effect != tabenabling::Effect::Show)
                in.decide(name, holds);
            tabenabling::setState(controls, name, rule.effect, holds);
        }
    }
}
