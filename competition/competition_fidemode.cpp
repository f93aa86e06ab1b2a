// The FIDE-mode check: what a FIDE-rated tournament requires of the options
// and records, and the automatic repair the user may ask for.

#include "competition/competition.h"
#include "competition/rulemessages.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/enumtables.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/options_event.h"
#include "records/resultcodes.h"

#include <array>

namespace {

// Compares a competition's options and records with the FIDE-mode requirements and, on request,
// changes them to comply. A FidePass run either collects messages or repairs, depending on whether
// it was given a RuleMessages; the common rules come first, then those of the pairing system.
// checkFideMode alternates such runs with a question to the user until nothing fails, the mode is
// switched off or the user cancels. An engine replaced by the repair is kept in
// swissRtgAlgBeforeFide, so that disableFideMode can give it back. The remaining methods switch
// the mode, test whether a system or engine fits it, or suspend it for a while.
constexpr int PREFER_SCORE = 4;
constexpr int STATUS_LOSS_BYE = 11;

// Runs the checks once: either collecting a message for every requirement
// that fails, or repairing what the repair can change. Each rule is written
// once and serves both.
class FidePass
{
public:
    FidePass(Competition& comp, RuleMessages* messages)
        : c(comp)
        , m(messages)
    {
    }

    // fails: whether the requirement fails now; msg: its message (only
    // formatted when collecting); repair: what autofix does (may be empty).
    template <class Msg, class Repair> void rule(bool fails, Msg msg, Repair repair)
    {
        // The caller has evaluated fails just before this call, so in a repairing pass each rule
        // sees what the rules before it have already changed.
        if (!fails)
            return;
        if (m)
            m->add(msg());
        else
            repair();
    }
    template <class Msg> void report(bool fails, Msg msg)
    {
        // With an empty repair the finding survives Autofix, and checkFideMode then asks again
        // with the text that the repair failed.
        rule(fails, msg, [] {});
    }
    // T is deduced from both the field and the value, so their types must be the same; that is why
    // some callers cast an enumerator to int.
    template <class T> void require(T& field, T value, TextId id)
    {
        rule(
            field != value, [id] { return txt(id); }, [&field, value] { field = value; });
    }

    void common();
    void swiss(CompGroup* grp);
    void roundRobin(CompGroup* grp);

private:
    bool eq(double a, double b) const
    {
        return theTools.cmp(a, b, -5, false) == 0;
    }
    bool drawOrLoss(double v) const
    {
        return eq(v, c.rankingScores.drawscore) || eq(v, c.rankingScores.lossscore);
    }
    // An absence score must be that of a draw or a loss: the nearer one
    // downwards is taken.
    void toDrawOrLoss(double& v) const
    {
        if (drawOrLoss(v))
            return;
        // With draw 0.5 and loss 0, a score of 0.75 becomes 0.5 and 0.25 becomes 0. A score below
        // the loss score also ends at the loss score.
        v = theTools.cmp(v, c.rankingScores.drawscore, -5, false) >= 0 ? c.rankingScores.drawscore
                                                                       : c.rankingScores.lossscore;
    }
    void absenceScores(int reason, std::initializer_list<double*> scores);
    void group(CompGroup& g);
    void round(CompGroup& g, Plround& r);

    Competition& c;
    RuleMessages* m; // null: repairing
};

void FidePass::absenceScores(int reason, std::initializer_list<double*> scores)
{
    // The scores passed together share one reason, so they give one message however many of them
    // fail.
    bool fails = false;
    for (double* s : scores)
        fails = fails || !drawOrLoss(*s);
    rule(
        fails, [&] { return formatText(txt(TXT_FIDE_VALUE_DRAW_OR_LOSS), TXT_ABS[size_t(reason)]); },
        [&] {
            for (double* s : scores)
                toDrawOrLoss(*s);
        });
}

void FidePass::common()
{
    // A reference, so the repairs below write into the competition itself.
    CompScores& rs = c.rankingScores;
    require(c.ScoreFormula, 0, TXT_FIDE_SCORE_FORMULA);
    require(c.resumeAdjourned, false, TXT_FIDE_RESUME_ADJOURNED);
    // The index is checked before the list is read; one out of range counts as an order FIDE does
    // not support.
    auto fideOrder = [&](int o) { return o >= 0 && o < c.nrRankOrders() && c.rankOrders[size_t(o)]->isFideOrder(); };
    report(
        !fideOrder(c.mainorder) || !fideOrder(c.getPairingOrder()), [] { return txt(TXT_FIDE_ORDER_NOT_SUPPORTED); });
    require(c.reportAllGames, true, TXT_FIDE_REPORT_ALL_GAMES);
    require(c.ratingIteration, 0, TXT_FIDE_RATING_ITERATION);
    require(c.aggExpRatFormula, 0, TXT_FIDE_AGG_EXPECTANCY);
    // Bit 1 of the flags switches on the absence score rules, bit 2 further down the rule for the
    // pairing bye. With a bit clear, those scores are neither reported nor repaired.
    if (c.fideModeFlags & 1) {
        absenceScores(ABS_WITH_MSG, { &rs.amsgscore, &rs.amsg2score });
        absenceScores(ABS_NO_MSG, { &rs.anomsgscore });
        absenceScores(ABS_FOR_CLUB, { &rs.aclubscore });
        absenceScores(ABS_CLUB_OTHER_DAY, { &rs.aclubotherscore });
        const std::array<double*, 5> others { &rs.other1score, &rs.other2score, &rs.other3score, &rs.other4score,
            &rs.other5Score };
        // Relies on the five reason codes from ABS_OTHER1 on being consecutive and in the order of
        // the array.
        for (int i = 0; i < 5; ++i)
            absenceScores(ABS_OTHER1 + i, { others[size_t(i)] });
    }
    if (c.fideModeFlags & 2) {
        rule(
            !eq(rs.byescore, rs.winscore) && !eq(rs.byescore, rs.drawscore) && !eq(rs.byescore, rs.lossscore),
            [] { return formatText(txt(TXT_FIDE_VALUE_WIN_DRAW_LOSS), TXT_ABS[ABS_PAIRING_BYE]); },
            [&] {
                // Rounds down to the nearest of the three scores, with loss as the floor: for 1,
                // 0.5 and 0, a bye score of 0.75 becomes 0.5, 0.25 becomes 0 and 1.5 becomes 1.
                if (theTools.cmp(rs.byescore, rs.drawscore, -5, false) < 0)
                    rs.byescore = rs.lossscore;
                else if (theTools.cmp(rs.byescore, rs.winscore, -5, false) >= 0)
                    rs.byescore = rs.winscore;
                else
                    rs.byescore = rs.drawscore;
            });
    }
    rule(
        c.pairingsyst == SYSTEM_SWISS && !eq(rs.adjournedscore, rs.drawscore),
        [] { return txt(TXT_FIDE_VALUE_ADJOURNED); }, [&] { rs.adjournedscore = rs.drawscore; });
    rule(
        !eq(rs.presenceScore, 0), [] { return txt(TXT_FIDE_VALUE_PRESENCE); }, [&] { rs.presenceScore = 0; });
    rule(
        !eq(rs.amsgadj, 0), [] { return txt(TXT_FIDE_ABS_WITH_MSG_ADJUSTMENT); }, [&] { rs.amsgadj = 0; });
    rule(
        !rs.FideScorePattern(), [&] { return formatText(txt(TXT_FIDE_SCORE_PATTERN), c.scorePatternText()); },
        [&] {
            rs.winscore = 1;
            rs.drawscore = 0.5;
            rs.lossscore = 0;
            rs.forfscores = false;
            // Set here as well, because the adjourned rule above has already run against the
            // earlier draw score.
            rs.adjournedscore = 0.5;
        });
}

void FidePass::swiss(CompGroup* grp)
{
    // Must come before the engine rule, which applies only to the Dutch variant: a repair that
    // sets the variant here goes on to correct the engine in the same pass. When collecting,
    // another variant gives its own message and none about the engine.
    require(c.swsvariant, SWISS_DUTCH, TXT_FIDE_SWISS_VARIANT);
    rule(
        c.swsvariant == SWISS_DUTCH && c.swissRtgAlg != Competition::fideDutchEngine,
        [] { return formatText(txt(TXT_FIDE_SWISS_ALGORITHM), TXT_ENGINE[size_t(Competition::fideDutchEngine)]); },
        [&] {
            // Saved before the overwrite. The rule fires only when the engine differs from FIDE
            // mode's, so a repeated repair cannot replace the user's choice with that engine.
            c.swissRtgAlgBeforeFide = c.swissRtgAlg;
            c.swissRtgAlg = Competition::fideDutchEngine;
        });
    require(c.maxsamepairing, 1, TXT_FIDE_MAX_SAME_PAIRINGS);
    // Either value at 0 satisfies the rule. The repair clears only the type and keeps the user's
    // maxPosDif.
    rule(
        c.maxPosDif != 0 && c.maxPosDifType != 0, [] { return txt(TXT_FIDE_POSITION_DIFFERENCE); },
        [&] { c.maxPosDifType = 0; });
    require(c.maxcoldif, 2, TXT_FIDE_MAX_COLOR_DIFFERENCE);
    require(c.maxsamecolor, 2, TXT_FIDE_MAX_SAME_COLOR);
    require(c.noBye, 0, TXT_FIDE_NO_PAB_FOR_TOP);
    require(c.useColorPerc, false, TXT_FIDE_COLOR_ON_WHITE_PERC);
    require(c.adjColorOnForfeit, false, TXT_FIDE_ADJUST_COLOR_ON_FORFEIT);
    require(c.ignoreMildColorPrefs, false, TXT_FIDE_IGNORE_MILD_COLOR_PREFS);
    require(c.byechoice, int(BYE_REMAINDER), TXT_FIDE_PAB_CHOICE);
    require(c.forfeitAsPlay, false, TXT_FIDE_COUNT_FORFEIT_AS_PLAY);
    require(c.ignoreFloats, false, TXT_FIDE_IGNORE_FLOATS);
    require(c.ignoreColorPrefs, false, TXT_FIDE_IGNORE_COLOR_PREFS);
    require(c.allowBackTracking, true, TXT_FIDE_ALLOW_BACKTRACKING);
    require(c.allowUnpairableBacktrack, false, TXT_FIDE_ALLOW_UNPAIRABLE_BACKTRACKING);
    require(c.allowSGLoss, false, TXT_FIDE_ALLOW_ADDITIONAL_FLOATERS);
    require(c.allowReFloating, false, TXT_FIDE_ALLOW_REFLOATING);
    require(c.byeForfeitWins, false, TXT_FIDE_PAB_FORFEIT_WINS);
    require(c.byeForfeitDraws, true, TXT_FIDE_PAB_FORFEIT_DRAWS);
    require(c.byeForfeitLosses, true, TXT_FIDE_PAB_FORFEIT_LOSSES);
    require(c.byeScoringAbsences, true, TXT_FIDE_PAB_SCORING_ABSENCES);
    require(c.byeNotScoringAbsences, true, TXT_FIDE_PAB_NOT_SCORING_ABSENCES);
    require(c.acolselect, 2, TXT_FIDE_COLOR_SELECT_TIE);
    require(c.acolprefcol, int(TIE_COLOUR_ALTERNATE), TXT_FIDE_COLOR_SELECT_TIE_COLOR);
    require(c.delayRounds, 0, TXT_FIDE_DELAY_ROUNDS);
    require(c.ignAbsRounds, true, TXT_FIDE_IGNORE_ABSENT_ROUNDS);
    require(c.stopWhenOutOfGames, true, TXT_FIDE_STOP_OUT_OF_GAMES);
    require(c.pickOnStrength, false, TXT_FIDE_PICK_ON_STRENGTH);
    require(c.pairOnPeriod, false, TXT_FIDE_PAIR_ON_PERIOD);
    require(c.preferredPlayer, PREFER_SCORE, TXT_FIDE_PREFERRED_PLAYER);
    require(c.treatAllAbsAsDownfloat, true, TXT_FIDE_ABSENCES_AS_DOWNFLOAT);
    require(c.SwissQualHet, true, TXT_FIDE_MIN_HETERO_LOSS_MERGED);
    require(c.SwissQualFloat, true, TXT_FIDE_OPT_SCORE_DIFF_FLOATERS);
    require(c.SwissQualMerged, true, TXT_FIDE_OPT_SCORE_DIFF_MERGED);
    require(c.forceApplyColBal, false, TXT_FIDE_ALWAYS_COLOR_BALANCE);
    require(c.IgnoreMergedGroupFloats, false, TXT_FIDE_IGNORE_FLOATS_MERGED);
    require(c.acceptRelaxForLSG, true, TXT_FIDE_ACCEPT_RELAX_LSG);
    require(c.adjColorOnAdjourned, true, TXT_FIDE_ADJUST_COLOR_ON_ADJOURNED);
    rule(
        c.isMinorTournament(), [] { return txt(TXT_FIDE_MINOR_SCORES); }, [&] { c.useminor = false; });
    // A default absence must be one FIDE mode lets the user enter in an early round.
    rule(
        c.defaultAbsence >= 0 && !Absence::isAvailable(c.defaultAbsence, -1, 9, c.fideMode),
        [] { return txt(TXT_FIDE_INVALID_DEFAULT_ABSENCE); }, [&] { c.defaultAbsence = -1; });
    // A given group narrows only the group checks; the options above belong to the whole
    // competition and are checked in either case.
    if (grp) {
        group(*grp);
    } else {
        for (const auto& g : c.groups)
            group(*g);
    }
}

void FidePass::group(CompGroup& g)
{
    rule(
        g.nrMcMahonRules() > 0, [] { return txt(TXT_FIDE_MCMAHON_NOT_ALLOWED); },
        [&] {
            // Removes from the end, so the indexes of the remaining rules do not shift.
            while (g.nrMcMahonRules() > 0)
                g.remMcMahon(g.nrMcMahonRules() - 1);
        });
    for (const auto& p : g.players) {
        rule(
            !eq(p->corr, 0), [&] { return formatText(txt(TXT_FIDE_NONZERO_CORRECTION), p->displayName()); },
            [&] { p->corr = 0; });
        rule(
            !Player::acceptDefaultStatus(p->defaultstatus, true),
            [&] { return formatText(txt(TXT_FIDE_INVALID_DEFAULT_STATUS), p->displayName()); },
            [&] { p->defaultstatus = STATUS_LOSS_BYE; });
    }
    // Only reported: a group with 9 rounds and 7 planned keeps both numbers, and the user has to
    // resolve it.
    report(g.tgtrounds < g.nrrounds(), [&] { return c.name + ": " + txt(TXT_FIDE_TOO_MANY_ROUNDS); });
    for (const auto& r : g.rounds)
        round(g, *r);
}

void FidePass::round(CompGroup& g, Plround& r)
{
    for (const auto& a : r.absences) {
        // Byes of these two reasons are exempt from the availability test and keep their reason in
        // a repair.
        if (a->reason == ABS_PAIRING_BYE || a->reason == ABS_MANUAL_BYE)
            continue;
        // Availability depends on the round and on the planned number of rounds, so the same
        // reason can pass in one round and fail in another. The repair changes the reason in the
        // existing record and does not remove the absence.
        rule(
            !Absence::isAvailable(a->reason, r.index, g.tgtrounds, c.fideMode),
            [&] {
                return formatText(
                    txt(TXT_FIDE_INVALID_ABSENCE), r.roundName() + " (" + TXT_ABS[size_t(a->reason)] + ")");
            },
            [&] { a->reason = ABS_LOSS_BYE; });
    }
}

void FidePass::roundRobin(CompGroup* grp)
{
    require(c.rrmethod, 0, TXT_FIDE_USE_BERGER);
    auto cycle = [&](CompGroup& g) {
        // An empty group has no cycle, and the formula below would give it a length of -1.
        if (g.nrplayers() <= 0)
            return;
        // Everyone meets everyone equally often only over whole cycles.
        const int len = g.nrplayers() % 2 == 0 ? g.nrplayers() - 1 : g.nrplayers();
        rule(
            g.tgtrounds % len != 0, [] { return txt(TXT_RR_ROUNDS_EQUAL_PLAYS); },
            [&] { g.tgtrounds += len - g.tgtrounds % len; });
    };
    if (grp) {
        cycle(*grp);
    } else {
        for (const auto& g : c.groups)
            cycle(*g);
    }
}

// One pass: with messages the findings, without them the repair.
void runFidePass(Competition& c, CompGroup* grp, RuleMessages* messages)
{
    FidePass pass(c, messages);
    pass.common();
    if (c.pairingsyst == SYSTEM_SWISS)
        pass.swiss(grp);
    else if (c.pairingsyst == SYSTEM_ROBIN)
        pass.roundRobin(grp);
    else
        pass.report(true, [] { return txt(TXT_FIDE_PAIRSYS_NOT_APPROVED); });
}

} // namespace

// True means that nothing stands in the way, which includes the mode having been switched off
// during the call; a caller that needs the mode on must look at fideMode afterwards. False means
// the user cancelled, with the mode still on and any repair already made left in place.
bool Competition::checkFideMode(CompGroup* grp)
{
    RuleMessages m(RuleMessages::Layout::Separated);
    for (bool first = true;; first = false) {
        // Tested on every turn, because the Switch off answer comes back here to leave the loop.
        if (!fideMode)
            return true;
        m.clear();
        runFidePass(*this, grp, &m);
        if (m.ok())
            return true;
        std::string text = txt(TXT_FIDE_CHECK_HEAD) + "\r\n\r\n" + m.text() + "\r\n\r\n" + txt(TXT_FIDE_CHECK_FIX);
        // A later turn is reached only after Autofix, so findings at this point are those the
        // repair left.
        if (!first)
            text = txt(TXT_FIDE_AUTOFIX_FAILED) + "\r\n" + text;
        const FideModeAnswer answer = DialogForm->run("WD_QUESTION", DialogForm->txtQuestion, text,
            { txt(TXT_FIDE_AUTOFIX_BTN), txt(TXT_FIDE_SWITCH_OFF_BTN), DialogForm->txtCancel },
            { FideModeAnswer::Autofix, FideModeAnswer::SwitchOff, FideModeAnswer::Cancel }, FideModeAnswer::Cancel);
        if (answer == FideModeAnswer::Autofix) {
            // The result is not assumed: the next turn collects again and asks about whatever
            // remains.
            runFidePass(*this, grp, nullptr);
            markChanged();
        } else if (answer == FideModeAnswer::SwitchOff) {
            disableFideMode();
        } else {
            return false;
        }
    }
}

// None means that the mode is on at return, also when it was on before. The refusals ahead of the
// check change nothing, whereas a declined check can leave repairs behind.
FideModeRefusal Competition::enableFideMode()
{
    if (fideMode)
        return FideModeRefusal::None;
    if (hasStarted())
        return FideModeRefusal::Started;
    if (pairingsyst == SYSTEM_ROBIN && !isEmpty())
        return FideModeRefusal::RoundRobinNotEmpty;
    if (pairingsyst != SYSTEM_SWISS && pairingsyst != SYSTEM_ROBIN)
        return FideModeRefusal::SystemNotApproved;
    // The check judges the options as FIDE mode would have them, so it runs
    // with the mode on; its Switch off answer leaves it off. What its repair
    // replaced is that of this switch alone.
    swissRtgAlgBeforeFide.reset();
    fideMode = true;
    // Cancel returns false with the mode still on, while Switch off returns true with it already
    // off. Clearing it here lets the next test treat both as declined.
    if (!checkFideMode(nullptr))
        fideMode = false;
    if (!fideMode) {
        // Declined with the repair's engine in place: it stays, as the
        // repair's other changes do, and nothing is left to give back.
        swissRtgAlgBeforeFide.reset();
        return FideModeRefusal::Declined;
    }
    markChanged();
    return FideModeRefusal::None;
}

void Competition::disableFideMode()
{
    if (!fideMode)
        return;
    // Autofix chose FIDE mode's engine for it; without FIDE mode the user's
    // own choice pairs again, unless he has chosen since.
    swissRtgAlg = dutchEngineWithoutFideMode();
    // The engine has to be determined first, since dutchEngineWithoutFideMode reads both the saved
    // choice and fideMode, which are cleared from here on.
    swissRtgAlgBeforeFide.reset();
    fideMode = false;
    markChanged();
}

// Tells which engine would pair if the mode ended now, without changing anything. The saved choice
// counts only while FIDE mode's engine is still selected; if the user has since picked another,
// that one is returned.
DutchEngine Competition::dutchEngineWithoutFideMode() const
{
    return fideMode && swissRtgAlgBeforeFide && swissRtgAlg == fideDutchEngine ? *swissRtgAlgBeforeFide : swissRtgAlg;
}

// Tells whether the mode could stay on with the given system, without switching either. None is
// also the answer when the mode is off, as there is nothing to lose.
FideModeRefusal Competition::fideModeWithSystem(PairingSystem system) const
{
    if (!fideMode)
        return FideModeRefusal::None;
    // Another system ends FIDE mode whether or not a round was paired.
    if (system != SYSTEM_SWISS && system != SYSTEM_ROBIN)
        return FideModeRefusal::SystemNotApproved;
    if (hasStarted())
        return FideModeRefusal::Started;
    if (system == SYSTEM_ROBIN && !isEmpty())
        return FideModeRefusal::RoundRobinNotEmpty;
    return FideModeRefusal::None;
}

// The engine is restricted only while the mode is on and the system is Swiss; otherwise every
// engine is accepted.
bool Competition::fideModeAcceptsDutchEngine(DutchEngine alg) const
{
    return !fideMode || pairingsyst != SYSTEM_SWISS || alg == fideDutchEngine;
}

// Clears the flag alone. Unlike disableFideMode it keeps the engine and the saved choice and does
// not mark the competition changed, so setting the flag again restores the former state.
void Competition::setFideModeAside()
{
    fideMode = false;
}

// Suspends the mode for the lifetime of the object. The old value is read before the body clears
// it, so nested objects work: the inner one saves and restores false, the outer one brings back
// true.
FideModeAside::FideModeAside(Competition& comp)
    : c(comp)
    , was(comp.fideMode)
{
    c.setFideModeAside();
}

// Restores the saved value even if the mode was switched in between, and also when the scope is
// left by an exception.
FideModeAside::~FideModeAside()
{
    c.fideMode = was;
}
