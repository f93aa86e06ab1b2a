// Scores, values and report symbols of an absence. An absence has no
// opponent: its score comes from the scoring table by reason (held between
// the reason's bounds under a percentage score formula), and Buchholz-type
// sums see a virtual opponent through the group's Buchholz values.

#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/absence.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/options_event.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"

#include <algorithm>
#include <cmath>

namespace {

// The table score of a reason with the bounds of the player's percentage.
struct ReasonScore
{
    // The bounds are shares of 1, not scores. A reason that supplies only a score, such as
    // ABS_WIN_BYE, keeps the full range from 0 to 1.
    double s = 0;
    double lo = 0;
    double hi = 1;
};

// PF(par, prc) of the competition's percFormula.
double percentageFunction(int formula, double par, double prc)
{
    // With par 0.5 and prc 0.6 the formulas 1, 2 and 3 give 0.3, 0.8 and 1.1; any other formula
    // ignores par and gives 0.6. Nothing is cut off at 1 here.
    switch (formula) {
    case 1:
        return par * prc;
    case 2:
        return 1 - par * (1 - prc);
    case 3:
        return par + prc;
    default:
        return prc;
    }
}

bool isMinorizableReason(int reason, int extresult)
{
    // The range takes in the forfeits as well as the played results, and depends on the order of
    // the codes. An external game without a win, loss or draw doesn't qualify.
    return (reason >= ABS_WIN && reason <= ABS_FORF_LOSS)
        || (reason == ABS_EXTERN && extresult >= ERS_WIN && extresult <= ERS_DRAW_MINUS);
}

} // namespace

// ----------------------------------------------------------------- scores

double Absence::absperc() const
{
    if (reason != ABS_EXTERN)
        return 0.5;
    // Draws of each kind and results still open share the 0.5.
    return extresult == ERS_WIN ? 1 : extresult == ERS_LOSS ? 0 : 0.5;
}

// Tells whether barescore has to replace the table score by one that follows the player's
// percentage. Formulas 3 and 4 do so for each table reason, formula 5 only for the two club
// absences.
bool Absence::heldBetweenBounds(int scoreFormula, int reason)
{
    const bool tableReason = (reason >= ABS_WITH_MSG && reason <= ABS_MANUAL_BYE) || isSpecialAbsence(reason);
    if (!tableReason)
        return false;
    return scoreFormula == 3 || scoreFormula == 4
        || (scoreFormula == 5 && (reason == ABS_FOR_CLUB || reason == ABS_CLUB_OTHER_DAY));
}

double Absence::plainScore() const
{
    return plainAbsenceScore(reason, extresult);
}

namespace {

double externalScore(const CompetitionView& c, const CompScores& cs, int extopponent, int extresult)
{
    // The index -1 means that no opponent was chosen, and the competition's own score type
    // applies. Type 0 takes the separate ERS scores, type 1 the normal game scores and type 2 one
    // fixed score per opponent.
    const int k = extopponent == -1 ? c.extScoreType : c.extOpponentScoreType(extopponent);
    // A fixed score doesn't look at the result; with no opponent chosen there is none to take,
    // hence 0.
    if (k == 2)
        return extopponent == -1 ? 0 : c.extOpponentScore(extopponent);
    if (k != 0 && k != 1)
        return 0;
    const bool ext = k == 0;
    switch (extresult) {
    // A game without a result scores as a loss.
    case ERS_NONE:
    case ERS_LOSS:
        return ext ? c.ERSLossScore : cs.lossscore;
    case ERS_WIN:
        return ext ? c.ERSWinScore : cs.winscore;
    case ERS_DRAW:
        return ext ? c.ERSDrawScore : cs.drawscore;
    case ERS_DRAW_PLUS:
        return ext ? c.ERSDrawPlusScore : cs.drawPlusScore;
    case ERS_DRAW_MINUS:
        return ext ? c.ERSDrawMinusScore : cs.drawMinusScore;
    case ERS_ABS_FOR_CLUB:
        return ext ? c.ERSDefaultScore : cs.aclubscore;
    case ERS_ADJOURNED:
    case ERS_FINISHED:
        return ext ? c.ERSAdjournedScore : cs.adjournedscore;
    default:
        return 0;
    }
}

// nrabs is the running number of the absence, counted from 1. It matters only for ABS_WITH_MSG and
// ABS_NO_MEMBER.
ReasonScore tableScore(const Absence& a, const CompScores& cs, int nrabs)
{
    const CompetitionView& c = a.pGroup().comp();
    switch (a.reason) {
    case ABS_WITH_MSG:
    case ABS_NO_MEMBER:
        // Past the group's limit the second score applies, without the step by step deduction.
        if (nrabs > a.pGroup().abslim)
            return { cs.amsg2score, cs.amsg2min, cs.amsg2max };
        // Each absence after the first costs amsgadj: with a score of 0.5 and a step of 0.1 the
        // third one gives 0.5 - 2 * 0.1 = 0.3.
        return { cs.amsgscore - (nrabs - 1) * cs.amsgadj, cs.amsgmin, cs.amsgmax };
    case ABS_NO_MSG:
        return { cs.anomsgscore, cs.anomsgmin, cs.anomsgmax };
    case ABS_FOR_CLUB:
        return { cs.aclubscore, cs.aclubmin, cs.aclubmax };
    case ABS_CLUB_OTHER_DAY:
        return { cs.aclubotherscore, cs.aclubothermin, cs.aclubothermax };
    case ABS_PAIRING_BYE:
    case ABS_MANUAL_BYE:
        return { cs.byescore, cs.byemin, cs.byemax };
    case ABS_LOSS_BYE:
        return { cs.lossscore };
    case ABS_DRAW_BYE:
        return { cs.drawscore };
    case ABS_WIN_BYE:
        return { cs.winscore };
    case ABS_OTHER1:
        return { cs.other1score, cs.other1min, cs.other1max };
    // The second to fourth of these reasons are reached by adding to ABS_OTHER1, so their codes
    // must stay consecutive.
    case ABS_OTHER1 + 1:
        return { cs.other2score, cs.other2min, cs.other2max };
    case ABS_OTHER1 + 2:
        return { cs.other3score, cs.other3min, cs.other3max };
    case ABS_OTHER1 + 3:
        return { cs.other4score, cs.other4min, cs.other4max };
    case ABS_OTHER5:
        return { cs.other5Score, cs.other5min, cs.other5max };
    case ABS_EXTERN:
        return { externalScore(c, cs, a.extopponent, a.extresult) };
    case ABS_FREE_SCORE:
        return { a.freeScore };
    default:
        // The recorded results 17..27 score as the player's result of a game;
        // 28 and 29 score nothing.
        return { cs.resultScore(a.reason) };
    }
}

} // namespace

// Starts from the table score, lets the player's percentage replace it where heldBetweenBounds
// says so, and adds presence on request. Neither values nor rounding enter here; score adds those.
double Absence::barescore(const CompScores& cs, bool withPres, int nrabs) const
{
    const CompetitionView& c = pGroup().comp();
    const ReasonScore r = tableScore(*this, cs, nrabs);
    double s = r.s;
    if (heldBetweenBounds(c.ScoreFormula, reason)) {
        const Player* pl = player();
        // Without a player the percentage for zero games stands in. The division brings it to the
        // scale of the bounds.
        const double p = (pl ? pl->percFormulaPerc(cs) : c.zeroGamesPerc) / 100;
        const double w = cs.winscore;
        const double l = cs.lossscore;
        // The table score now serves as the formula's parameter, not as a score. F turns a share
        // into a score between loss and win.
        auto F = [&](double x) { return l + percentageFunction(c.percFormula, r.s, x) * (w - l); };
        // The bounds pass through F too, so they limit the percentage and not the score. With
        // formula 1, table score 0.5, win 1, loss 0, p 0.7 and bounds 0.2 and 0.6, F gives 0.35,
        // 0.1 and 0.3, and the result is 0.3. The lower bound is applied last and wins if the two
        // cross.
        s = std::max(std::min(F(p), F(r.hi)), F(r.lo));
    }
    if (withPres)
        s += presenceScore(cs, 1);
    return s;
}

double Absence::presenceScore(const CompScores& cs, double mult) const
{
    // Whether a forfeit loss earns presence is left to the competition's setting, which
    // earnsPresence gets along with the reason.
    return earnsPresence(reason, pGroup().comp().presenceForForfeitLoss) ? mult * cs.presenceScore : 0;
}

double Absence::presenceScore(const CompScores& cs) const
{
    // An absence has no opponent: with the opponent's value (2) the player's
    // own value serves.
    const int pm = pGroup().comp().presenceMult;
    // With a value as multiplier, an absence without a player earns no presence at all.
    const Player* pl = player();
    const double mult = pm == 1 || pm == 2 ? (pl ? pl->value : 0) : 1;
    return presenceScore(cs, mult);
}

// The order of the steps counts: the bare score is weighted by the value, then presence is added
// with its own multiplier, and the sum is rounded last.
double Absence::score(const CompScores& cs, int nrabs) const
{
    const CompetitionView& c = pGroup().comp();
    const Player* pl = player();
    double v = pl ? pl->value : 0;
    // A chosen external opponent's value replaces the player's only when it is above 0. The index
    // is checked against the list before the lookup.
    if (reason == ABS_EXTERN && extopponent >= 0 && extopponent < c.nrextopponents()
        && c.extOpponentValue(extopponent) > 0)
        v = c.extOpponentValue(extopponent);
    // Presence is left out here because it is added at the end; asking for it twice would count it
    // double.
    double b = barescore(cs, false, nrabs);
    if (c.useValues()) {
        // With a bare score of 0.5 and a value of 40, formulas 1, 2, 4 and 5 give 20 and formula 6
        // gives 40.5. Formula 3 and the rest leave the score unweighted.
        switch (c.ScoreFormula) {
        case 1:
        case 2:
        case 4:
        case 5:
            b *= v;
            break;
        case 6:
            b += v;
            break;
        default:
            break;
        }
    }
    return theTools.roundval(b + presenceScore(cs), c.scoreRounding, c.scoreRoundingDecimals);
}

// Gives 0 unless rt is the very object playerRated returns: the pointers are compared, not names
// or numbers. A caller can thus add up over absences without first picking out the player's own.
double Absence::playerScore(const Rated* rt, const CompScores& cs, int nrabs) const
{
    if (playernr < 0 || rt == nullptr || rt != playerRated())
        return 0;
    return score(cs, nrabs);
}

double Absence::playerBareScore(const Rated* rt, const CompScores& cs, int nrabs) const
{
    if (playernr < 0 || rt == nullptr || rt != playerRated())
        return 0;
    return barescore(cs, pGroup().comp().addPresenceToBS, nrabs);
}

// Tells how many times the absence counts. It exceeds 1 only in the Amsterdam system with both
// settings on.
int Absence::mulfact() const
{
    const CompetitionView& c = pGroup().comp();
    if (c.pairingsyst != SYSTEM_AMSTERDAM || !c.relaxedAmstChecking || !c.correctAmstAbsScores)
        return 1;
    const bool counted = (reason >= ABS_WITH_MSG && reason <= ABS_NO_MEMBER) || isSpecialAbsence(reason);
    // A single absence in the round stands for all the player's games of it: with 2 games per
    // round it counts twice, while two separate absences count once each.
    if (counted && plrnd->countabs(playernr) == 1)
        return plrnd->gamesPerPlayerPerRound();
    return 1;
}

// ---------------------------------------------------------------- reports

double Absence::groupReportScore(int nrabs) const
{
    const CompetitionView& c = pGroup().comp();
    return barescore(c.rankingScores, c.addPresenceToBS, nrabs);
}

// Places the score between loss and win of the ranking scores, whatever set is passed in: win 3,
// loss 1 and score 2 give 0.5. A score outside that span gives a share below 0 or above 1.
double Absence::scoreperc(const CompScores&, int nrabs) const
{
    const CompScores& rs = pGroup().comp().rankingScores;
    double w = rs.winscore;
    double l = rs.lossscore;
    // A win worth no more than a loss would make the division meaningless, so the scale from 0 to
    // 1 takes over.
    if (w - l < 0.001) {
        w = 1;
        l = 0;
    }
    return (groupReportScore(nrabs) - l) / (w - l);
}

char Absence::groupReportSymbol(int reporttype, int nrabs) const
{
    const int version = theSettings->trfVersion;
    // Types 0 and 110 follow the trfVersion setting and differ only for version 0, where type 0
    // gives the blank 2004 style and 110 the JVF1 one. The other known types fix the style
    // themselves.
    switch (reporttype) {
    case 0:
        if (version == 0)
            return groupReportSymbol2004Style(nrabs);
        if (version == 1)
            return groupReportSymbolJVF1Style(nrabs);
        if (version == 3)
            return groupReportSymbolJVF2Style(nrabs);
        return groupReportSymbol2016Style(nrabs);
    case 10:
        return groupReportSymbol2004Style(nrabs);
    case 110:
        if (version == 0 || version == 1)
            return groupReportSymbolJVF1Style(nrabs);
        if (version == 3)
            return groupReportSymbolJVF2Style(nrabs);
        return groupReportSymbol2016Style(nrabs);
    case 121:
        return groupReportSymbolJVF1Style(nrabs);
    case 122:
    case 123:
        return groupReportSymbolJVF2Style(nrabs);
    default:
        return ' ';
    }
}

char Absence::groupReportSymbol2004Style(int) const
{
    return ' ';
}

char Absence::groupReportSymbolJVF1Style(int nrabs) const
{
    const double p = scoreperc(pGroup().comp().rankingScores, nrabs);
    // Both limits belong to the middle: shares of 0.25 and 0.75 give '='.
    return p < 0.25 ? '-' : p <= 0.75 ? '=' : '+';
}

char Absence::groupReportSymbol2016Style(int nrabs) const
{
    // Byes get their letter from the reason, whatever they score; only the remaining reasons go by
    // the share below.
    switch (reason) {
    case ABS_PAIRING_BYE:
    case ABS_MANUAL_BYE:
        return 'U';
    case ABS_LOSS_BYE:
        return 'Z';
    case ABS_DRAW_BYE:
        return 'H';
    case ABS_WIN_BYE:
        return 'F';
    default:
        break;
    }
    const double p = scoreperc(pGroup().comp().rankingScores, nrabs);
    return p < 0.25 ? 'Z' : p <= 0.75 ? 'H' : 'F';
}

char Absence::groupReportSymbolJVF2Style(int nrabs) const
{
    return groupReportSymbol2016Style(nrabs);
}

// Positive when the player did better than expected. For an absence that isn't rated the
// expectancy is 0.5, so callers must pick the rated ones themselves.
double Absence::playerWWe(int xptp) const
{
    return plainScore() - playerExpectancy(xptp);
}

// ----------------------------------------------------------------- boards

double Absence::boardForScore() const
{
    // Board scores leave out presence, and an absence without boards gives 0.
    const CompScores& cs = pGroup().comp().rankingScores;
    double s = 0;
    for (const auto& b : boards)
        s += b->barescore(cs, false);
    return s;
}

double Absence::boardAgainstScore() const
{
    double s = 0;
    for (const auto& b : boards)
        s += b->bareAgainstScore();
    return s;
}

double Absence::subminorforscore() const
{
    // Minor scores stored on the boards are ignored unless the competition keeps them for
    // absences.
    if (!pGroup().comp().isAbsBoardsMinorTournament())
        return 0;
    double s = 0;
    for (const auto& b : boards)
        s += b->minorfor;
    return s;
}

double Absence::subminoragainstscore() const
{
    if (!pGroup().comp().isAbsBoardsMinorTournament())
        return 0;
    double s = 0;
    for (const auto& b : boards)
        s += b->minoragainst;
    return s;
}

// --------------------------------------------------------------- Buchholz

namespace {

bool keepsForfeitWinLoss(int method)
{
    // Under these methods a forfeit counts as a win or loss; under the others it counts as a draw.
    return method == 1 || method == 2;
}

bool drawForAbsence(int method)
{
    return method == 0 || method == 1 || method == 3;
}

} // namespace

// The share of the absent player (opp false) or of his virtual opponent
// (opp true): the opponent takes the other side of every decided result.
double Absence::bhlzShare(int method, int nrabs, bool minorize, bool opp) const
{
    const CompetitionView& c = pGroup().comp();
    const GroupBase& g = pGroup();
    // Minor scores of 3 and 1 give the player 0.75 and the opponent 0.25. With a total of 0 there
    // is nothing to divide, and the reason decides as usual.
    const double total = minorfor + minoragainst;
    if (c.isAbsMinorTournament() && minorize && isMinorizableReason(reason, extresult) && total > 0)
        return (opp ? minoragainst : minorfor) / total;
    const bool forfeits = c.allowBhlzScore(16);
    // Win and loss change places for the opponent, so one switch serves both sides.
    const double win = opp ? g.bhlzLossSc : g.bhlzWinSc;
    const double loss = opp ? g.bhlzWinSc : g.bhlzLossSc;
    const double fwin = opp ? g.bhlzFLossSc : g.bhlzFWinSc;
    const double floss = opp ? g.bhlzFWinSc : g.bhlzFLossSc;
    switch (reason) {
    case ABS_WIN:
        return win;
    case ABS_LOSS:
        return loss;
    case ABS_DRAW:
    case ABS_DRAW_PLUS:
    case ABS_DRAW_MINUS:
    case ABS_ADJOURNED:
    case ABS_FINISHED:
    case ABS_RESUMED:
        return g.bhlzDrawSc;
    case ABS_NO_RESULT:
    case ABS_NOT_APPLICABLE:
        return g.bhlzNoSc;
    case ABS_FORF_WIN:
        // Forfeits need option 16; without it they get the no-score value even under methods 1 and
        // 2.
        return !forfeits ? g.bhlzNoSc : keepsForfeitWinLoss(method) ? fwin : g.bhlzFDrawSc;
    case ABS_FORF_DRAW:
        return !forfeits ? g.bhlzNoSc : g.bhlzFDrawSc;
    case ABS_FORF_LOSS:
        return !forfeits ? g.bhlzNoSc : keepsForfeitWinLoss(method) ? floss : g.bhlzFDrawSc;
    case ABS_EXTERN:
        if (!c.allowBhlzScore(1))
            return g.bhlzNoSc;
        // Method 1 settles for a draw here although it keeps forfeit wins and losses above. Only
        // methods outside 0, 1 and 3 look at the external result.
        return drawForAbsence(method) ? g.bhlzDrawSc : opp ? bhlzExtOppValue(method) : bhlzExtValue(method);
    default:
        if (!c.allowBhlzScore(1))
            return g.bhlzNoSc;
        // The remaining reasons have no result of their own, so it is inferred from the score they
        // earn, which is why the absence count is passed on.
        return drawForAbsence(method) ? g.bhlzDrawSc : opp ? kallitheaOppValue(nrabs) : kallitheaValue(nrabs);
    }
}

double Absence::bhlzperc(int method, int nrabs, bool minorize) const
{
    return bhlzShare(method, nrabs, minorize, false);
}

double Absence::bhlzperc(int method, int nrabs) const
{
    return bhlzperc(method, nrabs, pGroup().comp().minorForBhlz);
}

double Absence::bhlzOppPerc(int method, int nrabs, bool minorize) const
{
    return bhlzShare(method, nrabs, minorize, true);
}

double Absence::bhlzscore(int method, int nrabs) const
{
    const CompetitionView& c = pGroup().comp();
    // Option 2 admits each absence; without it isBhlzAbsence has to approve the reason.
    if (!c.allowBhlzScore(2) && !isBhlzAbsence())
        return pGroup().bhlzNoSc;
    // Method 1 uses the score really earned, the other methods the share.
    double v = method == 1 ? barescore(c.rankingScores, c.addPresenceToBS, nrabs) : bhlzperc(method, nrabs);
    // A share covers one board, so it is scaled up to the match: 0.75 over 8 boards gives 6.
    if (c.isMinorTournament() && c.minorForBhlz)
        v *= pGroup().boards;
    return v;
}

double Absence::bhlzOppScore(int method, int nrabs) const
{
    const CompetitionView& c = pGroup().comp();
    if (!c.allowBhlzScore(2) && !isBhlzAbsence())
        return pGroup().bhlzNoSc;
    // Method 1 has no branch of its own as in bhlzscore, because the absence earns no score for
    // the virtual opponent.
    double v = bhlzOppPerc(method, nrabs, c.minorForBhlz);
    if (c.isMinorTournament() && c.minorForBhlz)
        v *= pGroup().boards;
    return v;
}

double Absence::kallitheaValue(int nrabs) const
{
    const GroupBase& g = pGroup();
    const CompScores& rs = g.comp().rankingScores;
    const double span = rs.winscore - rs.lossscore;
    // With win and loss worth practically the same no position between them exists, so the draw
    // value is used.
    if (std::fabs(span) < 0.01)
        return g.bhlzDrawSc;
    // Presence is left out, or it could push a low score into the next class. With win 1 and loss
    // 0, a score of 0.2 counts as a loss, 0.5 as a draw and 0.8 as a win.
    const double q = (barescore(rs, false, nrabs) - rs.lossscore) / span;
    return q < 0.25 ? g.bhlzLossSc : q <= 0.75 ? g.bhlzDrawSc : g.bhlzWinSc;
}

double Absence::kallitheaOppValue(int nrabs) const
{
    const GroupBase& g = pGroup();
    const CompScores& rs = g.comp().rankingScores;
    const double span = rs.winscore - rs.lossscore;
    if (std::fabs(span) < 0.01)
        return g.bhlzDrawSc;
    const double q = (barescore(rs, false, nrabs) - rs.lossscore) / span;
    // The mirror of kallitheaValue with the same limits, so both sides get the draw value
    // together. A change to one must be made in the other.
    return q < 0.25 ? g.bhlzWinSc : q <= 0.75 ? g.bhlzDrawSc : g.bhlzLossSc;
}

double Absence::bhlzExtValue(int) const
{
    const GroupBase& g = pGroup();
    // Results other than none, win and loss, such as an adjourned game, take the draw value. The
    // method plays no part.
    switch (extresult) {
    case ERS_NONE:
        return g.bhlzNoSc;
    case ERS_WIN:
        return g.bhlzWinSc;
    case ERS_LOSS:
        return g.bhlzLossSc;
    default:
        return g.bhlzDrawSc;
    }
}

double Absence::bhlzExtOppValue(int) const
{
    const GroupBase& g = pGroup();
    switch (extresult) {
    case ERS_NONE:
        return g.bhlzNoSc;
    case ERS_WIN:
        return g.bhlzLossSc;
    case ERS_LOSS:
        return g.bhlzWinSc;
    default:
        return g.bhlzDrawSc;
    }
}

bool Absence::isBhlzAbsence() const
{
    const CompetitionView& c = pGroup().comp();
    // Played and undecided results count without any option being set.
    if ((reason >= ABS_WIN && reason <= ABS_DRAW_MINUS) || isUndecidedReason(reason))
        return true;
    if (isForfeitReason(reason))
        return c.allowBhlzScore(64);
    // This test has to come before the last line, where option 4 would otherwise let the reason
    // through.
    if (reason == ABS_NOT_APPLICABLE)
        return false;
    return c.allowBhlzScore(4);
}

bool Absence::countForBhlzSum() const
{
    // The method alone decides, not the reason: 0, 1 and 2 give true, 3 and above false.
    return pGroup().comp().bhlzmethod < 3;
}
