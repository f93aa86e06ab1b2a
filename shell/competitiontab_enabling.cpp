#include "shell/competitiontab_enabling.h"

#include "competition/competition.h"
#include "records/options_event.h"
#include "records/options_systems.h"

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// The rules' own names live in a namespace of their own: in a unity build the
// short condition names would meet other files' helpers (and the shell's
// enabling Rule).
namespace tabenabling {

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
    const char* control;
    int (*value)(const Competition&);
};

constexpr ShownOption kShownOptions[] = {
    { "MaxPosDifType", [](const Competition& c) { return c.maxPosDifType; } },
    { "PosDifLimitType", [](const Competition& c) { return c.posDifLimitType; } },
    { "AcolSelect", [](const Competition& c) { return c.acolselect; } },
    { "AcolPrefCol", [](const Competition& c) { return c.acolprefcol; } },
    { "ignAbsRounds", [](const Competition& c) { return int(c.ignAbsRounds); } },
    { "sortPairing", [](const Competition& c) { return int(c.sortPairing); } },
    { "resumeAdjourned", [](const Competition& c) { return int(c.resumeAdjourned); } },
    { "PairOnPeriod", [](const Competition& c) { return int(c.pairOnPeriod); } },
    { "KzrAlgorithm", [](const Competition& c) { return c.kzrAlgorithm; } },
    { "RelaxedAmstChecking", [](const Competition& c) { return int(c.relaxedAmstChecking); } },
    { "BareBhlz", [](const Competition& c) { return int(c.bareBhlz); } },
    { "ForfScores", [](const Competition& c) { return int(c.rankingScores.forfscores); } },
    { "UseMinorScores", [](const Competition& c) { return int(c.useminor); } },
    { "UseAlt", [](const Competition& c) { return int(c.useAlt); } },
    { "useIndividuals", [](const Competition& c) { return int(c.useIndividuals); } },
    { "useAbsMinor", [](const Competition& c) { return int(c.useAbsMinor); } },
    { "ScoreRounding", [](const Competition& c) { return int(c.scoreRounding); } },
    { "ValueRounding", [](const Competition& c) { return int(c.valueRounding); } },
    { "RatingFormula", [](const Competition& c) { return c.ratingFormula; } },
    { "ExpectancyFormula", [](const Competition& c) { return c.expectancyFormula; } },
    { "CountAClubAsGame", [](const Competition& c) { return int(c.countAClubAsGame); } },
    { "CountByeAsGame", [](const Competition& c) { return int(c.countByeAsGame); } },
};

// What the rules read: the competition, the tab's controls as they stand,
// and what the rules of this pass decided, also for controls the tab lacks.
class RuleInput
{
public:
    RuleInput(const ControlStates& controls, const Competition& comp)
        : comp(comp)
        , controls(controls)
    {
    }

    const Competition& comp;

    bool enabled(const std::string& name) const
    {
        if (const auto d = decided.find(name); d != decided.end())
            return d->second;
        const auto it = controls.find(name);
        return it == controls.end() || it->second.enabled;
    }
    bool ticked(const std::string& name) const
    {
        const auto it = controls.find(name);
        return it != controls.end() ? it->second.checked : shown(name) != 0;
    }
    int position(const std::string& name) const
    {
        const auto it = controls.find(name);
        return it != controls.end() ? it->second.index : shown(name);
    }
    bool enabledAndTicked(const std::string& name) const
    {
        return enabled(name) && ticked(name);
    }
    void decide(const std::string& name, bool enabled)
    {
        decided[name] = enabled;
    }

private:
    int shown(const std::string& name) const
    {
        for (const ShownOption& s : kShownOptions)
            if (name == s.control)
                return s.value(comp);
        return 0;
    }

    const ControlStates& controls;
    std::map<std::string, bool> decided;
};

// ------------------------------------------------------------ the conditions

bool always(const RuleInput&)
{
    return true;
}
bool never(const RuleInput&)
{
    return false;
}
bool swiss(const RuleInput& in)
{
    return in.comp.pairingsyst == SYSTEM_SWISS;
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
    return swiss(in) && in.comp.swsvariant == SWISS_DUTCH;
}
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
    return dutch(in) && in.comp.swissRtgAlg == DUTCH_OVRANDO15;
}
bool dutch17(const RuleInput& in)
{
    return dutch(in) && in.comp.swissRtgAlg == DUTCH_OVRANDO17;
}
// The Dutch variant paired by an engine outside the program.
bool external(const RuleInput& in)
{
    return dutch(in) && oneOf(in.comp.swissRtgAlg, { DUTCH_JAVAFO1, DUTCH_JAVAFO2, DUTCH_BBP });
}
bool fideSwiss(const RuleInput& in)
{
    return swiss(in) && in.comp.fideMode;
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
bool generalPairing(const RuleInput& in)
{
    return !robinLike(in) && !manual(in) && !knockOut(in);
}
bool freePairing(const RuleInput& in)
{
    return generalPairing(in) && !external(in) && !fideSwiss(in);
}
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
bool minor(const RuleInput& in)
{
    return in.ticked("UseMinorScores");
}
bool alternative(const RuleInput& in)
{
    return in.ticked("UseAlt");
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

struct TabRule
{
    std::vector<std::string> controls;
    Effect effect;
    bool (*holds)(const RuleInput&);
};

// By sub-page, in the order they run. The score formula's rules run before
// the Ladder/Keizer page's, whose score correction reads UseOvdPerc's state.
const std::vector<TabRule>& rules()
{
    static const std::vector<TabRule> table = {
        // "Pairing system" and "Values"
        { { "KzrVariant" }, Effect::Enable, keizer },
        { { "SwsVariant" }, Effect::Enable, [](const RuleInput& in) { return swiss(in) && !locked(in); } },
        { { "FideMode" }, Effect::EnableAndShow, always },
        { { "FideModeHint" }, Effect::Show, [](const RuleInput& in) { return in.comp.fideMode; } },
        { { "MaxSamePairing", "MaxSamePairingPerPeriod", "RoundsBetwSamePairing", "playsBetwSamePairing", "MaxColDif",
              "MaxSameColor", "DelayRounds" },
            Effect::Enable, freePairing },
        { { "MaxPosDifType" }, Effect::Enable, freePairing },
        { { "maxPosDif", "PosDifLimitType" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabled("MaxPosDifType") && in.position("MaxPosDifType") != 0; } },
        { { "PosDifLimit" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabled("PosDifLimitType") && in.position("PosDifLimitType") != 0; } },
        { { "NoBye" }, Effect::Enable, [](const RuleInput& in) { return freePairing(in) && in.comp.byechoice == 0; } },
        // "Colors"
        { { "AcolSelect" }, Effect::Enable,
            [](const RuleInput& in) { return generalPairing(in) && !in.comp.fideMode; } },
        { { "AcolPrefCol" }, Effect::Enable,
            [](const RuleInput& in) {
                return in.enabled("AcolSelect") && oneOf(in.position("AcolSelect"), { 1, 2, 3, 4, 5 });
            } },
        { { "AColFirstCol" }, Effect::Enable,
            [](const RuleInput& in) {
                return (in.enabled("AcolPrefCol") && in.position("AcolPrefCol") == 0) || in.comp.fideMode;
            } },
        { { "AcolSelectLabel" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabled("AcolSelect") || in.enabled("AColFirstCol"); } },
        { { "MutualPrefSelect" }, Effect::Enable,
            [](const RuleInput& in) { return generalPairing(in) && in.comp.maxsamepairing > 1; } },
        { { "PreferredPlayer", "adjColorOnForfeit", "adjColorOnAdjourned", "IgnoreMildColorPrefs", "PickOnStrength",
              "useColorPerc" },
            Effect::Enable, freePairing },
        { { "ignAbsRounds" }, Effect::Enable, ownPairingRules },
        { { "StopWhenOutOfGames" }, Effect::Enable,
            [](const RuleInput& in) {
                return in.enabledAndTicked("ignAbsRounds") && !external(in) && !fideSwiss(in);
            } },
        // "Options"
        { { "ByeChoice" }, Effect::Enable, generalPairing },
        { { "allowBottomUp", "ByeForfeitWins", "ByeForfeitDraws", "ByeForfeitLosses", "ByeScoringAbsences",
              "ByeNotScoringAbsences", "forfeitAsPlay" },
            Effect::Enable, freePairing },
        { { "AllowTeamMatesPairing", "ForbidFuturePairings" }, Effect::Enable, generalPairing },
        { { "sortPairing", "AssignVenues" }, Effect::Enable, [](const RuleInput& in) { return !robinLike(in); } },
        { { "FixedOnTop" }, Effect::Enable, [](const RuleInput& in) { return in.enabledAndTicked("sortPairing"); } },
        { { "resumeAdjourned" }, Effect::Enable, freePairing },
        { { "autoAdjustToFinished" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked("resumeAdjourned"); } },
        { { "PairOnPeriod" }, Effect::Enable, ownPairingRules },
        { { "PairOnPeriodMutual" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked("PairOnPeriod"); } },
        // "Swiss"
        { { "IgnoreFloats", "IgnoreColorPrefs", "TreatAllAbsAsDownfloat" }, Effect::Enable,
            [](const RuleInput& in) { return swiss(in) && !external(in) && !fideSwiss(in); } },
        { { "MinorScrSGSrt" }, Effect::Enable,
            [](const RuleInput& in) { return buchholz(in) && in.comp.isMinorTournament(); } },
        { { "AllowBackTracking" }, Effect::Enable,
            [](const RuleInput& in) { return (dutch15(in) || dutch17(in) || buchholz(in)) && !fideSwiss(in); } },
        { { "AllowUnpairableBacktrack" }, Effect::Enable,
            [](const RuleInput& in) { return dutch15(in) && !fideSwiss(in); } },
        { { "UseEstimations" }, Effect::Enable,
            [](const RuleInput& in) { return swiss(in) && !external(in) && !dutch17(in); } },
        { { "DecreasePBeforeMerge", "PairLeftOversHomo" }, Effect::Enable,
            [](const RuleInput& in) { return dutch15(in) || dutch17(in); } },
        { { "PairSGTopDown" }, Effect::Enable, buchholz },
        { { "AlwaysHetero" }, Effect::Enable, dutch15 },
        { { "AllowSGLoss" }, Effect::Enable, burstein },
        { { "AllowRefloating" }, Effect::Enable,
            [](const RuleInput& in) { return (dutch15(in) || dutch17(in) || burstein(in)) && !fideSwiss(in); } },
        { { "useDubovFloaters" }, Effect::Enable, dubov },
        { { "WeightedMatching" }, Effect::Enable, external },
        { { "SwissAlgVsn" }, Effect::EnableAndShow,
            [](const RuleInput& in) { return dutch(in) || buchholz(in) || burstein(in); } },
        { { "MoreSwissOptionsBtn" }, Effect::Enable, swiss },
        // "Calculation": the formulas
        { { "ScoreFormula" }, Effect::Enable, [](const RuleInput& in) { return !in.comp.fideMode && !external(in); } },
        { { "PercFormula" }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.comp.ScoreFormula, { 3, 4, 5 });
            } },
        { { "UseOvdPerc" }, Effect::Enable, [](const RuleInput& in) { return in.enabled("PercFormula"); } },
        // "Ladder/Keizer"
        { { "OvdScoreCorr" }, Effect::Enable,
            [](const RuleInput& in) {
                return (keizer(in) && in.comp.kzrvariant == 1) || (values(in) && in.comp.valueCalculation == 1)
                    || (in.comp.useOvdPerc && in.enabled("UseOvdPerc"));
            } },
        { { "OvdGameCorr" }, Effect::Enable, [](const RuleInput& in) { return in.enabled("OvdScoreCorr"); } },
        { { "AalsmeerRounds", "AalsmeerOffset", "AalsmeerOnPeriods" }, Effect::Enable, values },
        { { "MoyenneOwnFact" }, Effect::Enable,
            [](const RuleInput& in) {
                return (keizer(in) && in.comp.kzrvariant == 7) || (values(in) && in.comp.valueCalculation == 9);
            } },
        { { "MoyenneOppFact", "moyenneDivision" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabled("MoyenneOwnFact"); } },
        { { "KzrAlgorithm", "StrictKeizer" }, Effect::Enable, keizer },
        { { "KzrLimit" }, Effect::Enable,
            [](const RuleInput& in) {
                return in.enabled("KzrAlgorithm") && oneOf(in.position("KzrAlgorithm"), { 1, 3, 4 });
            } },
        { { "KzrClassicRecurse" }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.position("KzrAlgorithm"), { 2, 3, 4 });
            } },
        // The other pairing systems
        { { "RRMethod" }, Effect::Enable, robin },
        { { "revEvenSeriesOrder", "rrReverseRounds" }, Effect::Enable,
            [](const RuleInput& in) { return robinLike(in) && !locked(in); } },
        { { "rrReverseColors", "rrRoundOffset" }, Effect::Enable,
            [](const RuleInput& in) { return robin(in) && !locked(in); } },
        { { "ClassicAmsterdams", "RelaxedAmstChecking" }, Effect::Enable, amsterdams },
        { { "AmstAvoidRounds", "AmstAllowSGUndo", "AvoidBeforeReset" }, Effect::Enable,
            [](const RuleInput& in) { return amsterdams(in) && !in.comp.classicAmst; } },
        { { "CorrectAmstAbsScores" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked("RelaxedAmstChecking"); } },
        { { "AmalfiForceColorRules", "AmalfiUsePairingOrder" }, Effect::Enable, amalfi },
        { { "SeededCount", "KOByeStrongest", "KOByeTowardsPOT", "KOBalanceColors", "KOTableMode" }, Effect::Enable,
            knockOut },
        { { "KOTableMode" }, Effect::Show, never },
        // "Calculation", "Minor scores" and "Player valuation"
        { { "AddInitialValue" }, Effect::Enable, values },
        { { "bhlzAgainstOpp", "BareBhlz", "BhlzMethod", "AllRoundsConfirmed", "UseMinorScores", "UseAlt",
              "ResultDisplay" },
            Effect::Enable, always },
        { { "ForfBhlz" }, Effect::Enable,
            [](const RuleInput& in) { return in.ticked("BareBhlz") && in.ticked("ForfScores"); } },
        { { "BhlzForRobinAbs" }, Effect::Enable, robin },
        { { "useIndividuals", "useAbsMinor", "AutoMinor", "minorForBhlz" }, Effect::Enable, minor },
        { { "useBoardsMinor", "BoardColor" }, Effect::Enable,
            [](const RuleInput& in) { return minor(in) && in.ticked("useIndividuals"); } },
        { { "CreateBoards", "assignIndividuals" }, Effect::Enable,
            [](const RuleInput& in) { return in.enabledAndTicked("useIndividuals"); } },
        { { "useAbsIndividuals" }, Effect::Enable,
            [](const RuleInput& in) { return minor(in) && in.ticked("useIndividuals") && in.ticked("useAbsMinor"); } },
        { { "ValMethod", "ValueInit", "ValueCalc", "RecalcMethod", "MultiplyValuesWith" }, Effect::Enable, values },
        { { "CorrectValuesForHist" }, Effect::Enable,
            [](const RuleInput& in) { return values(in) && in.comp.recalcMethod != 0; } },
        { { "TopValue" }, Effect::Enable,
            [](const RuleInput& in) {
                return values(in) && oneOf(in.comp.valMethod, { 0, 1, 2, 4, 6, 7, 8 });
            } },
        { { "TopRefValue" }, Effect::EnableAndShow, [](const RuleInput& in) { return in.comp.valMethod == 7; } },
        { { "BottomValue" }, Effect::Enable,
            [](const RuleInput& in) {
                return values(in) && oneOf(in.comp.valMethod, { 1, 2, 3, 4, 6, 7, 8 });
            } },
        { { "BottomRefValue" }, Effect::EnableAndShow, [](const RuleInput& in) { return in.comp.valMethod == 7; } },
        { { "ValueStep" }, Effect::Enable,
            [](const RuleInput& in) {
                return values(in) && oneOf(in.comp.valMethod, { 0, 3 });
            } },
        { { "ValueStepEvery" }, Effect::Enable,
            [](const RuleInput& in) { return values(in) && in.enabled("ValueStep"); } },
        { { "ExtOpponentsBtn" }, Effect::Enable, always },
        { { "ValuesBtn" }, Effect::Enable,
            [](const RuleInput& in) {
                return (in.comp.valueCalculation == 6 && in.enabled("ValueCalc"))
                    || (in.comp.kzrvariant == 6 && in.enabled("KzrVariant"));
            } },
        // "Games", "Absences", "More absences" and "Rounding"
        { { "BoardsBtn" }, Effect::Enable, [](const RuleInput& in) { return in.comp.isIndividualsTournament(); } },
        { { "PresenceMult" }, Effect::Enable,
            [](const RuleInput& in) {
                return !oneOf(in.comp.ScoreFormula, { 0, 3 });
            } },
        { { "PresenceScore", "DrawPlusScore", "DrawMinusScore", "ForfDrawScore" }, Effect::Enable,
            [](const RuleInput& in) { return !in.comp.fideMode; } },
        { { "AdjScore" }, Effect::Enable, [](const RuleInput& in) { return !in.comp.fideMode || robin(in); } },
        { { "ForfWinScore", "ForfDrawScore", "ForfLossScore" }, Effect::Show,
            [](const RuleInput& in) { return in.ticked("ForfScores"); } },
        { { "AClubScore", "AClubOtherScore", "AMsgScore", "AMsg2Score", "ANoMsgScore", "AMsgAdj", "MaxNrAbs",
              "Other1score", "Other2Score", "Other3score", "Other4Score", "Other5Score" },
            Effect::Enable, absenceScores },
        { { "AClubMin", "AclubMax", "AClubOtherMin", "AClubOtherMax" }, Effect::Enable, clubCaps },
        { { "AMsgMin", "AMsgMax", "AMsg2Min", "AMsg2Max", "ANoMsgMin", "ANoMsgMax", "ByeMin", "ByeMax", "Other1Min",
              "Other1Max", "Other2Min", "Other2Max", "Other3Min", "Other3Max", "Other4Min", "Other4Max", "Other5Min",
              "Other5Max" },
            Effect::Enable, percentageCaps },
        { { "MaxPercAbs" }, Effect::Enable,
            [](const RuleInput& in) { return absenceScores(in) && !in.comp.absPerPeriod; } },
        { { "AbsPerPeriod", "DefaultAbsence" }, Effect::Enable, always },
        { { "ScoreRoundingDecimals" }, Effect::Enable, [](const RuleInput& in) { return in.ticked("ScoreRounding"); } },
        { { "ValueRoundingDecimals" }, Effect::Enable, [](const RuleInput& in) { return in.ticked("ValueRounding"); } },
        // "Main order"
        { { "PairingOrder" }, Effect::Show, [](const RuleInput& in) { return !in.comp.mainOrderEqPairingOrder; } },
        // "Rating"
        { { "KFactor", "KFactBtn" }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.position("RatingFormula"), { 0, 1 })
                    || oneOf(in.position("ExpectancyFormula"), { 0, 1, 2, 3, 4, 5, 6, 7 });
            } },
        { { "ratingChangeTol" }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.comp.ratingIteration, { 1, 2 });
            } },
        { { "RatingLim", "InitRtgForOwnWe", "TPRLimit" }, Effect::Enable, always },
        { { "TPRChangeTol" }, Effect::Enable, [](const RuleInput& in) { return in.comp.tprWePars != 1; } },
        { { "ExpectancyFactor", "ExpectancyBase" }, Effect::Enable,
            [](const RuleInput& in) { return in.position("ExpectancyFormula") == 1; } },
        { { "Sigma" }, Effect::Enable, [](const RuleInput& in) { return in.position("ExpectancyFormula") == 3; } },
        { { "SonasExpFact" }, Effect::Enable,
            [](const RuleInput& in) { return in.position("ExpectancyFormula") == 6; } },
        { { "AllowOtherRating" }, Effect::Enable,
            [](const RuleInput& in) {
                return oneOf(in.comp.startrating, { 0, 1 });
            } },
        // "Display" and "Other"
        { { "MinorDigits", "MinorDecimals" }, Effect::Enable,
            [](const RuleInput& in) { return minor(in) || alternative(in); } },
        { { "BoardScoreDigits", "BoardScoreDecimals" }, Effect::Enable,
            [](const RuleInput& in) { return in.comp.isIndividualsTournament(); } },
        { { "BoardMinorDigits", "BoardMinorDecimals" }, Effect::Enable,
            [](const RuleInput& in) { return in.comp.isBoardsMinorTournament(); } },
        { { "CountOwnMoyenne" }, Effect::Enable,
            [](const RuleInput& in) { return in.ticked("CountAClubAsGame") || in.ticked("CountByeAsGame"); } },
        { { "MoveDisplayLanguage" }, Effect::Enable, [](const RuleInput& in) { return in.comp.moveDisplayType == 0; } },
        { { "showUnfinishedGamesOnly" }, Effect::Enable, always },
    };
    return table;
}

// The control and its label, when the tab has them.
void setState(ControlStates& controls, const std::string& name, Effect effect, bool holds)
{
    for (const std::string& n : { name, name + "Label" }) {
        const auto it = controls.find(n);
        if (it == controls.end())
            continue;
        if (effect != Effect::Show)
            it->second.enabled = holds;
        if (effect != Effect::Enable)
            it->second.visible = holds;
    }
}

} // namespace tabenabling

void enableSettings(ControlStates& controls, const Competition& comp)
{
    tabenabling::RuleInput in(controls, comp);
    for (const tabenabling::TabRule& rule : tabenabling::rules()) {
        const bool holds = rule.holds(in);
        for (const std::string& name : rule.controls) {
            if (rule.effect != tabenabling::Effect::Show)
                in.decide(name, holds);
            tabenabling::setState(controls, name, rule.effect, holds);
        }
    }
}
