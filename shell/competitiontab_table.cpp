// The Competition tab's binding table: every page, control and option in
// form order, one line per control.
#include "foundation/columntables.h"
#include "foundation/enumtables.h"
#include "shell/competitiontab.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

// A namespace of its own: a unity build puts these short helper names beside
// other files' file-local ones.
namespace competitiontab_rows {
namespace {

    using O = CompOptions;
    using S = CompScores;
    using K = ControlKind;

    constexpr double kShort = 32767; // the upper limit of most whole-number edits
    constexpr double kReal = 999999; // ... of most real edits

    // The kinds of maximum position difference as this tab names them: its own
    // wording, twelve entries with an empty last one.
    const std::vector<std::string> kPosDifTypes
        = { "Unlimited", "Rating", "TPR", "Start rating", "Alternative rating", "Avg of rating/TPR position",
              "Position", "Rating position", "TPR position", "Start rtg position", "Alt rtg position", "" };

    // A control's name in the table: a plain name, or a constant the tab's
    // code names the control by, whose kind the row must have.
    struct RowName
    {
        RowName(const char* n)
            : text(n)
        {
        }
        RowName(ControlName n)
            : text(n.text)
            , kind(n.kind)
        {
        }
        const char* text;
        std::optional<ControlKind> kind;
    };

    TabRow row(RowName name, const char* label, K kind, TabField field)
    {
        if (name.kind && *name.kind != kind)
            throw std::logic_error(std::string("tab control ") + name.text + " is bound as another kind");
        TabRow r;
        r.name = name.text;
        r.label = label;
        r.kind = kind;
        r.field = field;
        return r;
    }

    TabRow text(RowName name, const char* label, std::string O::*f)
    {
        return row(name, label, K::Edit, f);
    }

    TabRow whole(RowName name, const char* label, int O::*f, double low, double high)
    {
        TabRow r = row(name, label, K::WholeNumber, f);
        r.low = low;
        r.high = high;
        return r;
    }

    TabRow atMost(RowName name, const char* label, int O::*f, double high)
    {
        return whole(name, label, f, kNoLowerLimit, high);
    }

    TabRow atMost(RowName name, const char* label, int S::*f, double high)
    {
        TabRow r = row(name, label, K::WholeNumber, f);
        r.low = kNoLowerLimit;
        r.high = high;
        return r;
    }

    TabRow number(RowName name, const char* label, double O::*f, int decimals, double low, double high)
    {
        TabRow r = row(name, label, K::Number, f);
        r.decimals = decimals;
        r.low = low;
        r.high = high;
        return r;
    }

    TabRow check(RowName name, const char* label, bool O::*f)
    {
        return row(name, label, K::CheckBox, f);
    }

    TabRow check(RowName name, const char* label, bool S::*f)
    {
        return row(name, label, K::CheckBox, f);
    }

    TabRow choice(RowName name, const char* label, int O::*f, const std::vector<std::string>& items)
    {
        TabRow r = row(name, label, K::Choice, f);
        r.items = TabItems::Table;
        r.table = &items;
        return r;
    }

    TabRow listed(RowName name, const char* label, TabField f, TabItems items)
    {
        TabRow r = row(name, label, K::Choice, f);
        r.items = items;
        return r;
    }

    TabRow date(RowName name, const char* label, DateTime O::*f)
    {
        return row(name, label, K::Date, f);
    }

    // The scores of the ranking's scoring table.
    TabRow score(RowName name, const char* label, double S::*f)
    {
        TabRow r = row(name, label, K::Number, f);
        r.decimals = 4;
        r.low = -kReal;
        r.high = kReal;
        return r;
    }

    TabRow perc(RowName name, const char* label, double S::*f)
    {
        return row(name, label, K::Percentage, f);
    }

    TabRow button(RowName name, const char* caption)
    {
        return row(name, caption, K::Button, {});
    }

    // Stamps each row with the page and sub-page it is added under.
    class Pages
    {
    public:
        void page(const char* name, const char* caption)
        {
            m_page = name;
            m_subPage = "";
            entry(caption);
        }
        void subPage(const char* name, const char* caption)
        {
            m_subPage = name;
            entry(caption);
        }
        void add(std::initializer_list<TabRow> rows)
        {
            for (TabRow r : rows) {
                r.page = m_page;
                r.subPage = m_subPage;
                m_rows.push_back(r);
            }
        }
        std::vector<TabRow> rows()
        {
            return std::move(m_rows);
        }

    private:
        void entry(const char* caption)
        {
            TabRow r;
            r.label = caption;
            add({ r });
        }

        const char* m_page = "";
        const char* m_subPage = "";
        std::vector<TabRow> m_rows;
    };

    void tournamentPage(Pages& p)
    {
        p.page("TournamentTab", "Tournament");
        p.subPage("TournamentGeneralTab", "General");
        p.add({
            // clang-format off
        text("Organisation", "Organisation:", &O::organisation),
        text("SpeedOfPlay", "Speed of play:", &O::speedofplay),
        listed(TabControl::CountrySelect, "Country:", &O::countrycode, TabItems::Countries),
        text("City", "City:", &O::city),
        text("Site", "Site:", &O::site),
        text("OrganisationEMail", "Org e-mail:", &O::organisationEMail),
        text("Id", "Tournament id:", &O::id),
        text("ChiefArbiter", "Chief arbiter:", &O::chiefArbiter),
        text("DeputyArbiter", "Deputy arbiter:", &O::deputyArbiter),
            // clang-format on
        });
        p.subPage("TournamentDatesTab", "Dates");
        p.add({
            date("EndDate", "End date:", &O::endDate),
            date("StartDate", "Start date:", &O::startDate),
        });
        p.subPage("TournamentLogoTab", "Logo");
    }

    void pairingPage(Pages& p)
    {
        p.page("PairingTab", "Pairing");
        p.subPage("SystTab", "Pairing system");
        p.add({
            // clang-format off
        choice(TabControl::PairingSystemSelect, "Pairing system:", &O::pairingsyst, TXT_PAIRSYS),
        choice("SwsVariant", "Swiss variant:", &O::swsvariant, TXT_SWISSALG),
        choice("KzrVariant", "Ladder/Keizer variant:", &O::kzrvariant, TXT_RANKMETHOD),
        check(TabControl::FideMode, "FIDE mode", &O::fideMode),
            // clang-format on
        });
        p.subPage("PairingValuesTab", "Values");
        p.add({
            // clang-format off
        whole("MaxSamePairing", "Max same pairings:", &O::maxsamepairing, 1, kShort),
        whole("MaxSamePairingPerPeriod", "Max same pairings per period:", &O::maxSamePairingPerPeriod, 1, kShort),
        atMost("RoundsBetwSamePairing", "Rounds between same pairing:", &O::roundsBetwSamePairing, kShort),
        atMost("playsBetwSamePairing", "Plays between same pairing:", &O::playsBetwSamePairing, kShort),
        atMost("maxPosDif", "Max allowed difference:", &O::maxPosDif, kShort),
        whole("MaxColDif", "Max allowed color difference:", &O::maxcoldif, 1, kShort),
        whole("MaxSameColor", "Max consecutive games same color:", &O::maxsamecolor, 1, kShort),
        atMost("NoBye", "Avoid pairing alloc bye for top:", &O::noBye, kShort),
        atMost("DelayRounds", "Delay rounds:", &O::delayRounds, kShort),
        choice("MaxPosDifType", "", &O::maxPosDifType, kPosDifTypes),
        whole("PosDifLimit", "Limit for difference:", &O::posDifLimit, -1, kShort),
        choice("PosDifLimitType", "", &O::posDifLimitType, TXT_POSDIFLIMIT),
        row("FideModeHint", "Why are these features disabled?", K::Label, {}),
            // clang-format on
        });
        p.subPage("ColorTab", "Colors");
        p.add({
            // clang-format off
        choice("AcolSelect", "Color select if all criteria tie:", &O::acolselect, TXT_ACOLSELECT),
        choice("MutualPrefSelect", "Replay color:", &O::mutualpref, TXT_MUTUALPREF),
        choice("PreferredPlayer", "Preferred player:", &O::preferredPlayer, TXT_PREFPLAYER),
        check("useColorPerc", "Color assignment on white perc.", &O::useColorPerc),
        check("adjColorOnForfeit", "Adjust color on forfeit", &O::adjColorOnForfeit),
        check("adjColorOnAdjourned", "Adjust color on adjourned", &O::adjColorOnAdjourned),
        check("ignAbsRounds", "Ignore absent rounds in history check", &O::ignAbsRounds),
        check("IgnoreMildColorPrefs", "Ignore mild color preferences", &O::ignoreMildColorPrefs),
        check("PickOnStrength", "Pick color on stronger preference", &O::pickOnStrength),
        check("StopWhenOutOfGames", "Stop when one player runs out of games", &O::stopWhenOutOfGames),
        choice("AcolPrefCol", "...gets:", &O::acolprefcol, TXT_ACOLPREFCOL),
        choice("AColFirstCol", "....first table gets:", &O::acolfirstcol, TXT_ACOLFIRSTCOL),
            // clang-format on
        });
        p.subPage("PairingOptionsTab", "Options");
        p.add({
            // clang-format off
        choice("ByeChoice", "Pairing alloc bye choice:", &O::byechoice, TXT_BYEALLOC),
        check("allowBottomUp", "Allow bottom-up pairing", &O::allowBottomUp),
        check("forfeitAsPlay", "Count forfeit as mutual play", &O::forfeitAsPlay),
        check("AllowTeamMatesPairing", "Allow pairing of teammates", &O::allowTeamMatesPairing),
        check("sortPairing", "Sort pairing according to ranking", &O::sortPairing),
        check("resumeAdjourned", "Resume adjourned games", &O::resumeAdjourned),
        check("autoAdjustToFinished", "Set resumed games to finished", &O::autoAdjustToFinished),
        check("PairOnPeriod", "Compute paring on period ranking", &O::pairOnPeriod),
        check("PairOnPeriodMutual", "also for mutual plays", &O::pairOnPeriodMutual),
        check("ByeForfeitWins", "forfeit wins", &O::byeForfeitWins),
        check("ByeForfeitDraws", "forfeit draws", &O::byeForfeitDraws),
        check("ByeForfeitLosses", "forfeit losses", &O::byeForfeitLosses),
        check("ByeScoringAbsences", "scoring absences", &O::byeScoringAbsences),
        check("ByeNotScoringAbsences", "not scoring absences", &O::byeNotScoringAbsences),
        check("ForbidFuturePairings", "Forbid future pairings", &O::forbidFuturePairings),
        check("FixedOnTop", "Keep fixed games on top", &O::fixedOnTop),
        check("AssignVenues", "Assign venues", &O::assignVenues),
            // clang-format on
        });
        p.subPage("SwissTab", "Swiss");
        p.add({
            // clang-format off
        check("IgnoreFloats", "Ignore floats", &O::ignoreFloats),
        check("MinorScrSGSrt", "Sort scoregroup on minor score", &O::MinorScrSGSrt),
        check("IgnoreColorPrefs", "Ignore not absolute color preferences", &O::ignoreColorPrefs),
        check("AllowBackTracking", "Allow backtracking", &O::allowBackTracking),
        check("UseEstimations", "Use estimations", &O::easyDeduct),
        check("DecreasePBeforeMerge", "Decrease \"P\" before score group merge", &O::decreasePBeforeMerge),
        check("PairSGTopDown", "Pair top-down in first round", &O::pairSGTopDown),
        check("PairLeftOversHomo", "Pair remaining players homogenious", &O::pairLeftOversHomo),
        check("AlwaysHetero", "Always pair hetero as such", &O::alwaysHetero),
        check("AllowSGLoss", "Allow additional floaters", &O::allowSGLoss),
        check("AllowRefloating", "Allow refloating", &O::allowReFloating),
        check("useDubovFloaters", "Dubov floaters", &O::useDubovFloaters),
        listed(TabControl::SwissAlgVsn, "Swiss algorithm version:", {}, TabItems::SwissEngines),
        check("AllowUnpairableBacktrack", "Allow backtrack for unpairable", &O::allowUnpairableBacktrack),
        check("WeightedMatching", "Weighted matching", &O::weightedMatching),
        check("TreatAllAbsAsDownfloat", "Consider all absences downfloat", &O::treatAllAbsAsDownfloat),
        button("MoreSwissOptionsBtn", "More options"),
            // clang-format on
        });
        p.subPage("KeizerTab", "Ladder/Keizer");
        p.add({
            // clang-format off
        number("OvdScoreCorr", "Score correction:", &O::ovdScoreCorr, 2, -kReal, kReal),
        number("OvdGameCorr", "Game correction:", &O::ovdGameCorr, 2, -kReal, kReal),
        atMost("AalsmeerRounds", "Aalsmeer rounds:", &O::aalsmeerRounds, kShort),
        check("StrictKeizer", "Strict order of pairing", &O::strictKeizer),
        check("AalsmeerOnPeriods", "Aalsmeer on periods", &O::aalsmeerOnPeriods),
        atMost("AalsmeerOffset", "Aalsmeer offset:", &O::aalsmeerOffset, kShort),
        atMost("KzrLimit", "Limit:", &O::kzrLimit, kShort),
        whole("MoyenneOwnFact", "Moyenne own fact:", &O::moyenneOwnFact, -32768, 1000),
        whole("MoyenneOppFact", "Moyenne opp fact:", &O::moyenneOppFact, -32768, 1000),
        check("moyenneDivision", "Moyenne as percentage", &O::moyenneDivision),
        choice("KzrAlgorithm", "Algorithm:", &O::kzrAlgorithm, TXT_KZRALG),
        check("KzrClassicRecurse", "Classic recursion", &O::kzrClassicRecurse),
            // clang-format on
        });
        p.subPage("AmalfiTab", "Amalfi");
        p.add({
            check("AmalfiForceColorRules", "Always apply color rules", &O::amalfiForceColorRules),
            check("AmalfiUsePairingOrder", "Use pairing order", &O::amalfiUsePairingOrder),
        });
        p.subPage("RoundRobinTab", "Round Robin");
        p.add({
            // clang-format off
        choice("RRMethod", "Pairing method:", &O::rrmethod, TXT_RRTABLE),
        check("revEvenSeriesOrder", "Reverse round order in equalising series", &O::revEvenSeriesOrder),
        check("rrReverseColors", "Reverse player colors", &O::rrReverseColors),
        check("rrReverseRounds", "Reverse round order", &O::rrReverseRounds),
        whole("rrRoundOffset", "Round offset:", &O::rrRoundOffset, -128, 127),
            // clang-format on
        });
        p.subPage("AmsterdamsTab", "Amsterdams");
        p.add({
            // clang-format off
        atMost("AmstAvoidRounds", "Avoid rounds:", &O::AmstAvoidRounds, kShort),
        check("ClassicAmsterdams", "Classic Amsterdams pairing", &O::classicAmst),
        check("AvoidBeforeReset", "Avoid before reset round", &O::avoidBeforeReset),
        check("AmstAllowSGUndo", "Allow score group undo", &O::recurseAmst),
        check("RelaxedAmstChecking", "Relaxed absence checking", &O::relaxedAmstChecking),
        check("CorrectAmstAbsScores", "Correct absence scores", &O::correctAmstAbsScores),
            // clang-format on
        });
        p.subPage("KnockOutTab", "Knock Out");
        p.add({
            whole("SeededCount", "Seeded players:", &O::SeededCount, -32768, kShort),
            check("KOTableMode", "Table mode", &O::koTableMode),
            check("KOByeStrongest", "Bye strongest", &O::KOByeStrongest),
            check("KOByeTowardsPOT", "Bye towards power of 2", &O::KOByeTowardsPOT),
            check("KOBalanceColors", "Balance colors", &O::KOBalanceColors),
        });
    }

    void scorePage(Pages& p)
    {
        p.page("ScoreTab", "Score");
        p.subPage("CalculationTab", "Calculation");
        p.add({
            // clang-format off
        choice("ScoreFormula", "Score formula:", &O::ScoreFormula, TXT_KEIZERFORMULA),
        choice("PercFormula", "Percentage formula:", &O::percFormula, TXT_PERCFORMULA),
        check("AddInitialValue", "Add initial value to total score", &O::addInitialValue),
        check("bhlzAgainstOpp", "Bhlz always against opp", &O::bhlzAgainstOpp),
        check("AllRoundsConfirmed", "All rounds confirmed", &O::allRoundsConfirmed),
        check("UseOvdPerc", "Use Ovrando percentage for percentages", &O::useOvdPerc),
        check("BhlzForRobinAbs", "Bhlz for round robin absences", &O::bhlzForRobinAbs),
        choice("BhlzMethod", "Buchholz method:", &O::bhlzmethod, TXT_BHLZMETHOD),
        check("BareBhlz", "Buchholz on score settings", &O::bareBhlz),
        check("ForfBhlz", "Use forfeit scores", &O::forfBhlz),
        button("ExtOpponentsBtn", "Ext oppon."),
            // clang-format on
        });
        p.subPage("MinorScoreTab", "Minor scores");
        p.add({
            // clang-format off
        check("UseMinorScores", "Use minor scores (boards, goals)", &O::useminor),
        check("minorForBhlz", "Minor for Bhlz calculation", &O::minorForBhlz),
        check("useIndividuals", "Use individuals and boards", &O::useIndividuals),
        check("useAbsIndividuals", "Use absence boards", &O::useAbsIndividuals),
        check("useAbsMinor", "Use minor scores for absences", &O::useAbsMinor),
        check("useBoardsMinor", "Use minor scores for boards", &O::useBoardsMinor),
        check("assignIndividuals", "Assign default individuals", &O::assignIndividuals),
        check("CreateBoards", "Create boards", &O::createBoards),
        choice("BoardColor", "Board colors:", &O::boardColor, TXT_BOARDCOLOR),
        check("AutoMinor", "Automatically set result", &O::autominor),
        choice("ResultDisplay", "Result display:", &O::resultDisplay, TXT_RESULTDISPLAY),
        check("UseAlt", "Use alternative scores", &O::useAlt),
        button("BoardsBtn", "Board scores"),
            // clang-format on
        });
        p.subPage("ValuationTab", "Player valuation");
        p.add({
            // clang-format off
        choice("ValMethod", "Valuation method:", &O::valMethod, TXT_VALMETHOD),
        choice("ValueCalc", "Assign value on:", &O::valueCalculation, TXT_VALUECALC),
        choice("ValueInit", "Initialize value on:", &O::valueInitialization, TXT_VALUEINIT),
        choice("RecalcMethod", "Recalculation:", &O::recalcMethod, TXT_RECALC),
        check("CorrectValuesForHist", "Adjust values for history", &O::correctValuesForHist),
        number("TopValue", "Top value:", &O::topvalue, 4, 1, kReal),
        number("TopRefValue", "at:", &O::topRefValue, 1, -kReal, kReal),
        number("BottomValue", "Bottom value:", &O::bottomvalue, 4, kNoLowerLimit, kReal),
        number("BottomRefValue", "at:", &O::bottomRefValue, 1, -kReal, kReal),
        number("ValueStep", "Value step:", &O::valueStep, 4, -kReal, kReal),
        whole("ValueStepEvery", "every:", &O::valueStepEvery, 1, kShort),
        number("MultiplyValuesWith", "Multiply with:", &O::multiplyValueFct, 4, -kReal, kReal),
        button("ValuesBtn", "Values"),
            // clang-format on
        });
        p.subPage("GameParTab", "Games");
        p.add({
            // clang-format off
        score(TabControl::WinScore, "Score for win:", &S::winscore),
        score(TabControl::DrawScore, "Score for draw:", &S::drawscore),
        score(TabControl::DrawPlusScore, "Draw +:", &S::drawPlusScore),
        score(TabControl::DrawMinusScore, "Draw -:", &S::drawMinusScore),
        score(TabControl::LossScore, "Score for loss:", &S::lossscore),
        score(TabControl::AdjScore, "Score for adjourned:", &S::adjournedscore),
        score("PresenceScore", "Score for presence:", &S::presenceScore),
        choice("PresenceMult", "×", &O::presenceMult, TXT_PRESENCEMULT),
        score(TabControl::ForfWinScore, "Score for forfeit win:", &S::forfwinscore),
        score(TabControl::ForfDrawScore, "Score for forfeit draw:", &S::forfdrawscore),
        score(TabControl::ForfLossScore, "Score for forfeit loss:", &S::forflossscore),
        check("ForfScores", "Adjust forfeit scores", &S::forfscores),
            // clang-format on
        });
        p.subPage("AbsenceParTab", "Absences");
        p.add({
            // clang-format off
        score("AClubScore", "Absence for club:", &S::aclubscore),
        score("AClubOtherScore", "Abs for club other day:", &S::aclubotherscore),
        score("AMsgScore", "Absence with message:", &S::amsgscore),
        score("ANoMsgScore", "Absence without msg:", &S::anomsgscore),
        score("AMsg2Score", "Other absence with msg:", &S::amsg2score),
        atMost("MaxNrAbs", "Max allowed:", &S::maxnrabs, kShort),
        perc("AClubMin", "Min%:", &S::aclubmin),
        perc("AclubMax", "Max%:", &S::aclubmax),
        perc("AClubOtherMin", "Min%:", &S::aclubothermin),
        perc("AClubOtherMax", "Max%:", &S::aclubothermax),
        perc("AMsgMin", "Min%:", &S::amsgmin),
        perc("AMsgMax", "Max%:", &S::amsgmax),
        perc("AMsg2Min", "Min%:", &S::amsg2min),
        perc("AMsg2Max", "Max%:", &S::amsg2max),
        perc("ANoMsgMin", "Min%:", &S::anomsgmin),
        perc("ANoMsgMax", "Max%:", &S::anomsgmax),
        perc("MaxPercAbs", "Max%:", &S::maxpercabs),
        score("AMsgAdj", "Abs with msg adjustment:", &S::amsgadj),
        score(TabControl::ByeScore, "Pairing allocated bye:", &S::byescore),
        perc("ByeMin", "Min%:", &S::byemin),
        perc("ByeMax", "Max%:", &S::byemax),
        check("AbsPerPeriod", "Max per period", &O::absPerPeriod),
            // clang-format on
        });
        p.subPage("AbsencePar2Tab", "More absences");
        p.add({
            // clang-format off
        score(TabControl::Other1score, "Other 1:", &S::other1score),
        score(TabControl::Other2Score, "Other 2:", &S::other2score),
        score(TabControl::Other3score, "Other 3:", &S::other3score),
        perc("Other1Min", "Min%:", &S::other1min),
        perc("Other1Max", "Max%:", &S::other1max),
        perc("Other2Min", "Min%:", &S::other2min),
        perc("Other2Max", "Max%:", &S::other2max),
        perc("Other3Min", "Min%:", &S::other3min),
        perc("Other3Max", "Max%:", &S::other3max),
        score(TabControl::Other4Score, "Other 4:", &S::other4score),
        perc("Other4Min", "Min%:", &S::other4min),
        perc("Other4Max", "Max%:", &S::other4max),
        score(TabControl::Other5Score, "Other 5:", &S::other5Score),
        perc("Other5Min", "Min%:", &S::other5min),
        perc("Other5Max", "Max%:", &S::other5max),
        listed(TabControl::DefaultAbsence, "Default absence:", &O::defaultAbsence, TabItems::DefaultAbsences),
        button("ChangeOtherNamesBtn", "Change names"),
            // clang-format on
        });
        p.subPage("RoundingTab", "Rounding");
        p.add({
            check("ScoreRounding", "Round scores", &O::scoreRounding),
            whole("ScoreRoundingDecimals", "Decimals:", &O::scoreRoundingDecimals, -9, 9),
            check("ValueRounding", "Round values", &O::valueRounding),
            whole("ValueRoundingDecimals", "Decimals:", &O::valueRoundingDecimals, -9, 9),
        });
    }

    void rankingAndRatingPages(Pages& p)
    {
        p.page("RankingCfgTab", "Ranking");
        p.subPage("RankOrderTab", "Order");
        p.subPage("RankLayoutTab", "Layout");
        p.subPage("MainOrderTab", "Main order");
        p.add({
            // clang-format off
        listed("MainOrder", "Main order:", &O::mainorder, TabItems::RankOrders),
        listed("PairingOrder", "Pairing order:", &O::pairingorder, TabItems::RankOrders),
        check("MainOrderEqPairingOrder", "Main order equals pairing order", &O::mainOrderEqPairingOrder),
            // clang-format on
        });
        p.subPage("RankMiscTab", "Other");
        p.add({
            atMost("AggRankingLimit", "Max players for aggr. rankings:", &O::aggRankingLimit, 255),
            choice("AggScoreType", "Score to use:", &O::aggScoreType, TXT_AGGSCORE),
        });

        p.page("RatingTab", "Rating");
        p.subPage("RtgRatingTab", "Rating settings");
        p.add({
            // clang-format off
        choice("RatingIteration", "Rating iteration:", &O::ratingIteration, TXT_RATINGITER),
        number("KFactor", "K factor:", &O::kfactor, 2, 1, 999),
        atMost("ratingChangeTol", "Iteration tolerance:", &O::ratingChangeTol, 32737),
        whole("RatingLim", "Rating diff limit:", &O::ratinglim, -32768, kShort),
        check("RtgDiffForExp", "Apply rating diff limit also for expectancy", &O::rtgDiffForExp),
        check("InitRtgForOwnWe", "Init rating for We calculation", &O::initRtgForOwnWe),
        choice("RatingFormula", "Rating formula:", &O::ratingFormula, TXT_RATINGFORMULA),
        choice("AggExpRatFormula", "Aggreg. Exp. ratings:", &O::aggExpRatFormula, TXT_AGGEXP),
        check("AdjRtgToTPR", "Adjust rating to TPR", &O::adjRtgToTPR),
        check("KFactPerPl", "Allow K-factor per player", &O::kfactperpl),
        check("rtgDiffForTpr", "Apply rating diff limit also for TPR", &O::rtgDiffForTpr),
        choice("StartRating", "Start rating:", &O::startrating, TXT_STARTRATING),
        check("AllowOtherRating", "Use other rating if rating is 0.", &O::allowOtherRating),
        button("KFactBtn", "K-Fact. rules"),
            // clang-format on
        });
        p.subPage("RtgTPRTab", "TPR Settings");
        p.add({
            // clang-format off
        choice("TPRFormula", "TPR formula:", &O::tprFormula, TXT_TPRFORMULA),
        choice("tprWePars", "TPR expectation (We):", &O::tprWePars, TXT_TPRWEPARS),
        choice("AggExpTPRFormula", "Aggreg. Exp. TPR:", &O::aggExpTPRFormula, TXT_AGGEXP),
        check("zeroTPRStart", "Zero TPR if no rated games", &O::zeroTPRStart),
        check("AdjAvgTPR", "Adjust average of TPR to average of rating", &O::adjAvgTPR),
        whole("TPRLimit", "TPR limit:", &O::tprlimit, -32768, kShort),
        atMost("TPRChangeTol", "Iteration tolerance:", &O::tprChangeTol, 32737),
        button("AdvancedTPRBtn", "Advanced"),
            // clang-format on
        });
        p.subPage("RtgExpectationTab", "Expectation");
        p.add({
            // clang-format off
        number("ExpectancyFactor", "Expectancy Factor:", &O::expectancyFactor, 2, 1, kReal),
        number("ExpectancyBase", "Expectancy Base:", &O::expectancyBase, 4, 1, kReal),
        number("Sigma", "Sigma:", &O::sigma, 4, 1, kReal),
        choice("ExpectancyFormula", "Expectancy formula:", &O::expectancyFormula, TXT_EXPECTANCY),
        number("SonasExpFact", "Sonas expectation factor:", &O::sonasExpFact, 4, 1, kReal),
            // clang-format on
        });
        p.subPage("RtgReportTab", "Reporting");
        p.add({
            check("ReportAllGames", "Report all games", &O::reportAllGames),
            check("ReportForfeits", "Report forfeit games", &O::reportForfeits),
        });
    }

    void displayPage(Pages& p)
    {
        p.page("DisplayTab", "Display");
        p.subPage("FormatRepTab", "Format");
        p.add({
            // clang-format off
        whole("MinorDigits", "Minor digits:", &O::minorDigits, -128, 31),
        whole("MinorDecimals", "Minor decimals:", &O::minorDecimals, -128, 31),
        whole("ScoreDigits", "Score digits:", &O::scoreDigits, -128, 31),
        whole("ScoreDecimals", "Score decimals:", &O::scoreDecimals, -128, 31),
        whole("BoardMinorDigits", "Board minor digits:", &O::boardMinorDigits, -128, 31),
        whole("BoardMinorDecimals", "Board minor decimals:", &O::boardMinorDecimals, -128, 31),
        whole("BoardScoreDigits", "Board score digits:", &O::boardScoreDigits, -128, 31),
        whole("BoardScoreDecimals", "Board score decimals:", &O::boardScoreDecimals, -128, 31),
        whole("SBrgrDigits", "Sonneborn Berger digits:", &O::sbrgrDigits, -128, 31),
        whole("SBrgrDecimals", "Sonneborn Berger decimals:", &O::sbrgrDecimals, -128, 31),
        whole("BhlzDigits", "Buchholz digits:", &O::bhlzDigits, -128, 31),
        whole("BhlzDecimals", "Buchholz decimals:", &O::bhlzDecimals, -128, 31),
        whole("ValueDigits", "Value digits:", &O::valueDigits, -128, 31),
        whole("ValueDecimals", "Value decimals:", &O::valueDecimals, -128, 31),
            // clang-format on
        });
        // The player card's columns on this sub-page belong to the layout pages.
        p.subPage("PlayerDataTab", "Player data");
        p.add({
            choice("DisplayNF", "Display name format:", &O::displayNameFormat, TXT_NAMEORDER),
            choice("SortNF", "Sort name format:", &O::sortNameFormat, TXT_NAMEORDER),
            choice("NameInputOrder", "Input order:", &O::nameInputOrder, TXT_NAMEORDER),
            choice("ImportFormat", "Import format:", &O::importNameFormat, TXT_NAMEORDER),
        });
        p.subPage("PlayerListTab", "Player list");
        p.subPage("AbsenceRepTab", "Absences");
        p.add({
            // clang-format off
        check("RepByeAsGame", "Report PAB with games", &O::repByeAsGame),
        check("repExtAsGame", "Report external with games", &O::repExtAsGame),
        check("CountByeAsGame", "Count PAB as game", &O::countByeAsGame),
        check("AllowAbsInGameRep", "Report absence in game report", &O::allowAbsInGameRep),
        check("reportNomemAbs", "Report no-members", &O::reportNomemAbs),
        check("reportNAAbs", "Show N/A absences", &O::reportNAAbs),
        check("CountResAbsAsGame", "Count \"result absence\" as game", &O::countResAbsAsGame),
        check("CountAClubAsGame", "Count Abs for Club as game", &O::countAClubAsGame),
        check("CountOwnMoyenne", "Count PAB/abs for club for moyenne", &O::countOwnMoyenne),
        check("RepAbsInColCh", "Report absent players in due color chart", &O::repAbsInColCh),
            // clang-format on
        });
        p.subPage("GamesRepTab", "Games");
        p.add({
            // clang-format off
        text(TabControl::ReprWin, "Representation of win:", &O::reprWin),
        text(TabControl::ReprDraw, "Representation of draw:", &O::reprDraw),
        text(TabControl::ReprLoss, "Representation of loss:", &O::reprLoss),
        text(TabControl::ReprForfeit, "Representation of forfeit:", &O::reprForfeit),
        choice("GameData1", "Game data 1:", &O::gameData1, TXT_GD),
        choice("GameData2", "Game data 2:", &O::gameData2, TXT_GD),
        text(TabControl::ReprForfeitWin, "Representation of forfeit win:", &O::reprForfeitWin),
        text(TabControl::ReprForfeitDraw, "Representation of forfeit draw:", &O::reprForfeitDraw),
        text(TabControl::ReprForfeitLoss, "Representation of forfeit loss:", &O::reprForfeitLoss),
        choice("GameData3", "Game data 3:", &O::gameData3, TXT_GD),
        check("CountAdjAsGame", "Count adjourned as game", &O::countAdjAsGame),
            // clang-format on
        });
        p.subPage("RankingRepTab", "Ranking");
        p.add({
            // clang-format off
        check("ReportBtnsUseSelects", "Report buttons use period and category select", &O::ReportBtnsUseSelects),
        check("RememberPerCatSelects", "Remember category/period select", &O::RememberPerCatSelects),
        check("HideZeroDivs", "Hide divisions by zero", &O::hideZeroDivs),
            // clang-format on
        });
        p.subPage("FormsTab", "Forms");
        p.add({
            check("StackResultForms", "Stack result forms", &O::stackResultForms),
            choice("PCFlexField1", "Pairing card flex field 1:", &O::pcflex1, TXT_PCFLEX),
            choice("PCFlexField2", "Pairing card flex field 2:", &O::pcflex2, TXT_PCFLEX),
        });
        p.subPage("ReportTab", "Reports");
        p.add({
            // clang-format off
        check("includeMovesInPGN", "Include moves in PGN", &O::includeMovesInPGN),
        choice("CrossTableSelect", "Crosstable contents:", &O::xtblcont, TXT_XTBLCONT),
        choice("MatrixHeaderSelect", "Matrix header:", &O::matrixheader, TXT_MATRIXHEADER),
        check("TruncateIfNess", "Truncate if necessary", &O::truncateIfNess),
        text("StyleSheet", "Style sheet:", &O::stylesheet),
        check("IncludeIdentifierInPGN", "Include identifier in PGN", &O::includeIdentifierInPGN),
        check("AddResultsToBergerTables", "Add results to Berger tables", &O::addResultsToBergerTables),
        listed("DisplayDateFormat", "Date format:", &O::displayDateFormat, TabItems::DateFormats),
        check("AddMemoToReports", "Add memo", &O::addMemoToReports),
        choice(TabControl::FedType, "Federation codes:", &O::fedtype, TXT_CODEKIND),
            // clang-format on
        });
        p.subPage("DisplayMiscTab", "Misc");
        p.add({
            // clang-format off
        check(TabControl::dateAsRoundName, "Date as round name", &O::dateAsRoundName),
        text("WebLink1", "Web link 1:", &O::link1),
        text("Weblink2", "Web link 2:", &O::link2),
        text("Weblink3", "Web link 3:", &O::link3),
        check("RoundNaming", "Assign default round name", &O::roundNaming),
        check("displayYearOfBirth", "Display year of birth", &O::displayYearOfBirth),
            // clang-format on
        });
    }

    void otherPages(Pages& p)
    {
        p.page("OtherTab", "Other");
        p.subPage("GameViewerTab", "Game viewer");
        p.add({
            // clang-format off
        listed("MoveDisplayLanguage", "Move display:", &O::moveDisplayLanguage, TabItems::MoveDisplayLanguages),
        choice("MoveDisplayType", "Display type:", &O::moveDisplayType, TXT_MOVEDISPLAY),
        listed(TabControl::MoveInputLanguage, "Move input:", &O::moveInputLanguage, TabItems::MoveInputLanguages),
            // clang-format on
        });
        p.subPage("BarcodeTab", "Barcodes");
        p.add({ listed("BarcodeSelect", "Barcode symbology:", &O::barcodenr, TabItems::Barcodes) });

        p.page("Memotab", "Memo");
        p.add({ row("CompMemo", "", K::RichEdit, {}) });
    }

    std::vector<TabRow> makeRows()
    {
        Pages p;
        p.add({
            text(TabControl::CompName, "Tournament name:", &O::name),
            check(TabControl::showUnfinishedGamesOnly, "Show unfinished games only", &O::showUnfinishedGamesOnly),
        });
        tournamentPage(p);
        pairingPage(p);
        scorePage(p);
        rankingAndRatingPages(p);
        displayPage(p);
        otherPages(p);
        return p.rows();
    }

} // namespace
} // namespace competitiontab_rows

const std::vector<TabRow>& competitionTabRows()
{
    static const std::vector<TabRow> rows = competitiontab_rows::makeRows();
    return rows;
}

const TabRow* findTabRow(const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (const TabRow& r : competitionTabRows())
        if (name == r.name)
            return &r;
    return nullptr;
}
