// One step of the group's rating calculation: every participant's totals
// filled from the games, boards and external games of the rounds, then his
// performance rating and new rating computed.

#include "competition/compgroup.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/competitionview.h"
#include "records/game.h"
#include "records/individual.h"
#include "records/plround.h"
#include "records/ratingtable.h"
#include "records/ratingwork.h"
#include "records/resultcodes.h"

#include <cmath>

namespace {

// Results count for ratings when the players' disregard marks leave them in.
constexpr int RATING_RESULTS = 8;

} // namespace

// The totals are cleared first because each step adds up all rounds again, using the ratings and
// performances the step before has left. The formulas run only when every round is in.
void CompGroup::calcRatingIteration(int fird, int lard, int, int per)
{
    const CompetitionView& c = comp();
    for (const auto& p : players) {
        p->resetRatingTotal();
        for (const auto& m : p->individuals)
            m->resetRatingTotal();
    }
    for (int r = std::max(fird, 0); r <= lard && r < nrrounds(); ++r) {
        Plround& rd = *rounds[size_t(r)];
        if (!rd.useInCalc(per))
            continue;
        // A game and its boards are entered separately: the game for its two players, each board
        // for the members who sat at it. A game whose result does not count is skipped with all
        // its boards.
        for (const auto& g : rd.games) {
            if (!g->countResult(RATING_RESULTS))
                continue;
            processGameRatingData(*g);
            for (const auto& b : g->boards)
                processBoardRatingData(*b);
        }
        for (const auto& a : rd.absences)
            if (a->countResult(RATING_RESULTS))
                processAbsenceRatingData(*a);
    }
    // Taken when the totals are complete and before the first performance is computed.
    extremeTPRFound = hasExtremeTPRPoints(c.isIndividualsTournament());
    for (const auto& p : players) {
        // The performance comes first, since the new rating is computed from it.
        p->tpr = p->calcPlayerTPR();
        p->actrating = p->calcPlayerRating(p->tpr);
        for (const auto& m : p->individuals) {
            m->tpr = m->calcPlayerTPR();
            m->actrating = m->calcPlayerRating(m->tpr);
        }
    }
    // The new ratings above were computed from the unshifted performances, so a shift made here
    // first works in the next step. When adjAvgTPRPerIter is off, calcRating shifts once after its
    // loop instead.
    if (c.adjAvgTPR && c.adjAvgTPRPerIter)
        adjustTPRs(lard, false);
}

void CompGroup::processGameRatingData(Game& g)
{
    Rated* w = g.whiteRated();
    Rated* b = g.blackRated();
    // Nothing is counted unless both sides have a rated participant.
    if (w && b)
        processDuelRatingData(g, *w, *b);
}

void CompGroup::processBoardRatingData(Board& b)
{
    Rated* w = b.whiteRated();
    Rated* bl = b.blackRated();
    if (w && bl)
        processDuelRatingData(b, *w, *bl);
}

// Adds one duel to the totals of both sides, once from each point of view. Whether it counts for
// the performance and for the rating is asked separately per side, so one side may get an entry
// the other does not.
void CompGroup::processDuelRatingData(Duel& g, Rated& white, Rated& black)
{
    const CompetitionView& c = comp();
    const double a = c.rtgWhiteAdv;
    // The dynamic updates of both sides start from the ratings before the
    // duel, although black's is made first.
    const double whiteBefore = white.actrating;
    const double blackBefore = black.actrating;
    // adv: the advantage the own side's rating gets (white +a, black -a).
    const auto side = [&](Rated& own, Rated& opp, bool isWhite) {
        // The advantage is added to the own rating and taken from the opponent's. With a = 20 and
        // both at 2000, white's side compares 2020 with 1980 and black's side 1980 with 2020.
        const double adv = isWhite ? a : -a;
        const double perc = isWhite ? g.whiteperc() : g.blackperc();
        if (isWhite ? g.isWhiteTPRGame() : g.isBlackTPRGame()) {
            ++own.tprgames;
            own.tprPoints += perc;
            // An opponent with a forced value adds nothing to the total of opponents' ratings and
            // is counted in tpraorskips instead. The game itself, its points and its expectancies
            // still count.
            if ((isWhite ? g.blackForceValue() : g.whiteForceValue()) != 0)
                ++own.tpraorskips;
            else
                own.totopptpr += own.addOppTPR(opp.effOppWeTPR() - adv);
            own.totIndExpTPR += isWhite ? g.whiteExpectancy(2) : g.blackExpectancy(2);
            own.totAvgExpTpr += isWhite ? g.whiteExpectancy(4) : g.blackExpectancy(4);
        }
        if (!(isWhite ? g.isWhiteRatingGame() : g.isBlackRatingGame()))
            return;
        ++own.ratinggames;
        own.ratingPoints += perc;
        own.ecftot += addEcfTot(own.effOwnWeRating() + adv, opp.effOppWeRating() - adv, perc);
        // In this mode the rating moves with every duel, so the order of rounds and games affects
        // the result. The other modes only add up here and leave the rating to the end of the
        // step.
        if (c.ratingIteration == 3) {
            const double ownBefore = isWhite ? whiteBefore : blackBefore;
            const double oppBefore = isWhite ? blackBefore : whiteBefore;
            const double e = theRatingTable->estprc(c, ownBefore + adv, oppBefore - adv, 3) / 100;
            own.totopprating += own.addOppRtg(oppBefore - adv);
            own.totIndExp += e;
            // With a rating of 2000, a factor of 20, a win and an expectancy of 0.64 the change is
            // 7.2, rounded to 7, giving 2007. Without a reliable rating the performance so far
            // takes its place, which is why this duel is entered in the totals first.
            if (own.hasReliableDynRating())
                own.actrating = ownBefore + std::nearbyint(own.kfactor() * (perc - e));
            else
                own.actrating = own.calcUncorrectedPlayerTPR(c.tprFormula);
        } else {
            own.totopprating += own.addOppRtg(opp.effOppWeRating() - adv);
            own.totIndExp += isWhite ? g.whiteExpectancy(3) : g.blackExpectancy(3);
        }
    };
    side(black, white, false);
    side(white, black, true);
}

// The one-sided counterpart of processDuelRatingData: an absence can carry a result against an
// external opponent, and only the player's totals are filled.
void CompGroup::processAbsenceRatingData(Absence& ab)
{
    Rated* p = ab.playerRated();
    if (!p)
        return;
    const CompetitionView& c = comp();
    // An external opponent has one rating: his effRating and effTPR alike.
    const double o = c.extOpponentRating(ab.extopponent);
    // Black gets the negative advantage, and an absence without a colour gets none.
    const double b = ab.abscolor == MCOL_WHITE ? c.rtgWhiteAdv : ab.abscolor == MCOL_BLACK ? -c.rtgWhiteAdv : 0;
    const double before = p->actrating;
    const double perc = ab.absperc();
    if (ab.isTPRAbsence()) {
        ++p->tprgames;
        p->tprPoints += perc;
        p->totopptpr += p->addOppTPR(o - b);
        p->totIndExpTPR += ab.playerExpectancy(2);
        p->totAvgExpTpr += ab.playerExpectancy(4);
    }
    if (!ab.isRatingAbsence())
        return;
    ++p->ratinggames;
    p->ratingPoints += perc;
    p->ecftot += addEcfTot(p->effOwnWeRating() + b, o - b, perc);
    p->totopprating += p->addOppRtg(o - b);
    if (c.ratingIteration == 3) {
        const double e = theRatingTable->estprc(c, before + b, o - b, 3) / 100;
        p->totIndExp += e;
        if (p->hasReliableDynRating())
            p->actrating = before + std::nearbyint(p->kfactor() * (perc - e));
        else
            p->actrating = p->calcUncorrectedPlayerTPR(c.tprFormula);
    } else {
        p->totIndExp += ab.playerExpectancy(3);
    }
}

// The opponent's rating is held within ECFDifLim of the own rating, then the result moves it by up
// to ECFGain. With 2000 against 1500, a limit of 400 and a gain of 100, the opponent counts as
// 1600: a win gives 1700, a draw 1600, a loss 1500. An own rating of 0 leaves the opponent's
// unlimited.
double CompGroup::addEcfTot(double rtg, double ortg, double perc) const
{
    const CompetitionView& c = comp();
    if (rtg > 0)
        ortg = ratingwork::held(ortg, rtg - c.ECFDifLim, rtg + c.ECFDifLim);
    return ortg + (perc - 0.5) * 2 * c.ECFGain;
}
