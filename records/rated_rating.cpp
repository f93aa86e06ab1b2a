// A participant's new rating in a step of the group's rating iteration: the
// K factor, the four rating formulas, the de-oscillation, the pull towards
// the performance rating, the dynamic variant and the step check.

#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/rated.h"
#include "records/ratingwork.h"

#include <algorithm>
#include <cmath>

using ratingwork::roundedInt;

double Rated::kfactor() const
{
    if (comp().kfactperpl && theTools.cmp(kfact, 0.0, -3, false) > 0)
        return kfact;
    return comp().getKFact(*this);
}

bool Rated::hasReliableDynRating() const
{
    const CompetitionView& c = comp();
    return !(c.ratingIteration == 3 && startRating() < 1 && ratinggames <= c.dynRatMinGames);
}

// Only called with rated games (ratinggames > 0) and a start rating above 0.
double Rated::ratingFormulaValue(double ptpr) const
{
    const CompetitionView& c = comp();
    const double s = startRating();
    const int n = ratinggames;
    switch (c.ratingFormula) {
    case 1: // FFE (France)
        if (s > ptpr)
            return (16 * s + n * ptpr) / (n + 16);
        if (n > 15)
            return ptpr;
        return ((16 - n) * s + n * ptpr) / 16;
    case 2: { // DSB (Germany): the development coefficient is at least 16
        const double e = std::nearbyint(std::pow(s / 1000, 4) + 15) + n;
        return s + std::nearbyint(800 / e) * (ratingPoints - aggexp());
    }
    case 3: { // ECF (England)
        const double p = ecftot / n;
        const int lim = c.ECFGameLim;
        double r = p;
        if (n < lim) {
            const int m = n + initRatedGames;
            if (m < 1)
                r = s;
            else if (m < lim)
                r = (s * initRatedGames + n * p) / m;
            else
                r = (s * (lim - n) + n * p) / lim;
        }
        return theTools.TPRRound(r);
    }
    default: // Standard
        return s + kfactor() * (ratingPoints - aggexp());
    }
}

double Rated::calcPlayerRating(double ptpr)
{
    const CompetitionView& c = comp();
    const double s = startRating();
    if (ratinggames <= 0)
        return s;
    if (c.ratingIteration == 3)
        return hasReliableDynRating() ? actrating : ptpr;
    if (s <= 0)
        return ptpr;
    double r = ratingFormulaValue(ptpr);
    if ((c.ratingIteration == 1 || c.ratingIteration == 2) && (c.ratingFormula == 0 || c.ratingFormula == 2))
        r = r * c.currentRatDeoscFact + (1 - c.currentRatDeoscFact) * actrating;
    r = LimitedRating(r);
    if (!c.adjRtgToTPR || std::fabs(r - s) < 0.1 || tprgames <= 0)
        return r;
    // Keep the new rating between the start rating and the performance.
    const double t = ptpr;
    if (std::fabs(t - s) <= 0.1)
        return t;
    if ((r > s && t < s) || (r < s && t > s))
        return s;
    if ((r > s && r > t) || (r < s && r < t))
        return t;
    return r;
}

void Rated::checkRatingCalc(double& maxdif, int rd, int step)
{
    const double b = comp().ratperclim / 100.0;
    if (ratinggames > 0) {
        const double share = ratingPoints / ratinggames;
        if (b <= share && share <= 1 - b) {
            const double delta = std::fabs(actrating - lastIterRating);
            // The group's acceptance only decides whether the change is
            // logged: ask it only when the line would be written.
            if (ratingwork::logging(LOG_RATING)
                && (theSettings->fullRatingLog || !pGroup().acceptableRatingChange(delta)))
                theLogFile->log(LOG_RATING,
                    formatText("Round=%3d Step=%3d %-24s RAT %5d=>%5d:%.2f  AOR=%5d W-We=%6.2f", rd + 1, step,
                        displayName(), roundedInt(lastIterRating), displayActRating(), delta, roundedInt(avgopprtg()),
                        wwe()));
            maxdif = std::max(maxdif, delta);
        }
    }
    prevEffRating = effRating();
    lastIterRating = actrating;
}
