// What one participant contributes to the group's rating iteration: the
// effective inputs, the averages of his totals, the performance rating (TPR)
// by formula with its damping, corrections and limits, and the step check.
// The rating change is in rated_rating.cpp.

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/groupbase.h"
#include "records/player.h"
#include "records/rated.h"
#include "records/ratingtable.h"
#include "records/ratingwork.h"

#include <algorithm>
#include <cmath>

using ratingwork::held;
using ratingwork::logLine;
using ratingwork::roundedInt;

// ------------------------------------------------------------------ inputs

double Rated::LimitedRating(double rat) const
{
    // Brings a rating into the competition's range from ratmin to ratmax.
    return held(rat, comp().ratmin, comp().ratmax);
}

// Keeps an opponent's value within limit points of base: with base 2000 and limit 400, an opponent
// of 1500 counts as 1600. A limit or a base of 0 or less switches this off, so for an unrated
// participant the opponents count in full.
double Rated::addOppStrength(double base, double value, double limit)
{
    if (limit <= 0 || base <= 0)
        return value;
    return held(value, base - limit, base + limit);
}

double Rated::addOppRtg(double rtg) const
{
    return addOppStrength(startRating(), rtg, comp().ratinglim);
}

double Rated::addOppTPR(double tpr) const
{
    const CompetitionView& c = comp();
    // The limit -1 makes addOppStrength return the value unchanged.
    return addOppStrength(effTPR(), tpr, c.rtgDiffForTpr ? c.ratinglim : -1);
}

// The TPR from which initRatingCalc starts the iteration. With tprWePars 1 it is the start rating,
// even if that is 0.
double Rated::initialTPR() const
{
    const CompetitionView& c = comp();
    const int sr = startRating();
    if (c.tprWePars == 1)
        return sr;
    const double a = pGroup().avgrat;
    // Has to come before the switch: with an average of 2000, case 2 would otherwise start an
    // unrated participant at 1000.
    if (sr < 1)
        return a;
    switch (c.initTPR) {
    case 1:
        return std::nearbyint(a);
    case 2:
        return std::nearbyint((sr + a) / 2);
    default:
        return sr;
    }
}

// ------------------------------------------------- averages and expectations

double Rated::avgopprtg() const
{
    // Without rated games there is nothing to divide by; zeroTPRStart then chooses between 0 and
    // the start rating.
    if (ratinggames > 0)
        return totopprating / ratinggames;
    return comp().zeroTPRStart ? 0 : startRating();
}

double Rated::avgoppTPR() const
{
    // The skipped games count for the TPR but not for this average: 9 games with 2 skips divide by
    // 7. The difference can be 0 although there are TPR games, so n is tested and not tprgames.
    const int n = tprgames - tpraorskips;
    if (n > 0)
        return totopptpr / n;
    return comp().zeroTPRStart ? 0 : startRating();
}

// Expected points over the rated games. Formula 0 takes the total summed up game by game; formula
// 1 looks up one percentage against the rounded average opponent and multiplies it: 64 percent
// over 9 games gives 5.76 points.
double Rated::aggexp() const
{
    const CompetitionView& c = comp();
    switch (c.aggExpRatFormula) {
    case 0:
        return totIndExp;
    case 1:
        return theRatingTable->estprc(c, effOwnWeRating(), std::nearbyint(avgopprtg()), 3) * ratinggames / 100;
    default:
        return 0.5;
    }
}

// The same choice as in aggexp, set separately and based on the TPR games and the opponents'
// average TPR.
double Rated::aggexpTPR() const
{
    const CompetitionView& c = comp();
    switch (c.aggExpTPRFormula) {
    case 0:
        return totIndExpTPR;
    case 1:
        return theRatingTable->estprc(c, effOwnWeTPR(), std::nearbyint(avgoppTPR()), 2) * tprgames / 100;
    default:
        return 0.5;
    }
}

double Rated::wwe() const
{
    // Positive when more was scored than expected.
    return ratingPoints - aggexp();
}

double Rated::ratingperc() const
{
    return ratinggames > 0 ? ratingPoints * 100 / ratinggames : comp().zeroGamesPerc;
}

double Rated::tprperc() const
{
    return tprgames > 0 ? tprPoints * 100 / tprgames : comp().zeroGamesPerc;
}

// The score percentage with dampCount imaginary draws added: 3 points from 3 games with 2 draws
// give 4 out of 5, 80 percent instead of 100.
double Rated::tprpercdamped(int dampCount) const
{
    const int n = dampCount + tprgames;
    return n > 0 ? (dampCount * 0.5 + tprPoints) * 100 / n : comp().zeroGamesPerc;
}

double Rated::avgrtgtpr() const
{
    return (actrating + tpr) / 2;
}

// ----------------------------------------------------------------- display

int Rated::displayTPR() const
{
    return theTools.TPRRound(tpr);
}

int Rated::rtgdif() const
{
    const int sr = startRating();
    // A start rating of 0 means there is nothing to compare with, so the difference is 0 and not
    // the whole actual rating.
    return sr == 0 ? 0 : displayActRating() - sr;
}

int Rated::tprrtgdif() const
{
    return displayTPR() - displayActRating();
}

std::string Rated::tprstring() const
{
    return formatText(txt(TXT_RD_TPR), displayTPR());
}

std::string Rated::ratstring() const
{
    return formatText(txt(TXT_RD_ACTUAL_RATING), displayActRating());
}

// ------------------------------------------------------- extremes, damping

bool Rated::hasExtremeTPRPoints() const
{
    return tprgames > 0 && (tprPoints == 0 || tprPoints == tprgames);
}

bool Rated::tprIsAtLimits() const
{
    const CompetitionView& c = comp();
    return theTools.cmp(tpr, double(c.ratmin), -3, false) <= 0 || theTools.cmp(tpr, double(c.ratmax), -3, false) >= 0;
}

// True when the last two changes went in opposite directions, as from 2000 to 2100 and back to
// 2050: the product 100 * -50 is negative. It needs the values of the two previous steps, which
// checkTPRCalc moves on at the end of a step.
bool Rated::oscillTPR() const
{
    return lastIterTpr > 0 && prevEffTPR > 0 && (lastIterTpr - prevEffTPR) * (tpr - lastIterTpr) < 0;
}

// Shifts the TPR by value within the rating range. With adjprv the remembered values move too, so
// that the shift itself does not look like a change between steps. A value of 0 counts as not set
// and stays 0.
void Rated::adjustTPR(double value, bool adjprv)
{
    if (ratinggames <= 0)
        return;
    if (tpr != 0)
        tpr = LimitedRating(tpr + value);
    if (!adjprv)
        return;
    if (lastIterTpr != 0)
        lastIterTpr = LimitedRating(lastIterTpr + value);
    if (prevEffTPR != 0)
        prevEffTPR = LimitedRating(prevEffTPR + value);
}

double Rated::zeroGamesTPR() const
{
    const GroupBase& g = pGroup();
    // Only the player himself, not a member of his team, gets the group average here, and only if
    // he has rated games and the group needs TPR groups.
    if (&pPlayer() == this && ratinggames > 0 && g.TPRGroupsNeeded)
        return g.avgrat;
    return comp().zeroTPRStart ? 0 : startRating();
}

bool Rated::needsTPRDamping() const
{
    const CompetitionView& c = comp();
    // calcPlayerTPR makes the same test to return its value uncorrected; keep the two in step.
    if (c.tprWePars == 1 || c.tprWePars >= 5)
        return false;
    switch (c.tprDamping) {
    case 1:
        return true;
    case 2:
        return hasExtremeTPRPoints();
    case 3:
        // One flag for the whole group: a participant without an extreme score is damped as well.
        return pGroup().extremeTPRFound;
    case 4:
        return c.tprFormula == 1;
    default:
        return false;
    }
}

// The rating given to the imaginary damping games, D in the formulas below.
double Rated::damprating() const
{
    const CompetitionView& c = comp();
    const double a = pGroup().avgrat;
    const double v = pGroup().varrat;
    double r = a;
    switch (c.dampRating) {
    case 1:
        r = startRating();
        break;
    case 2:
        r = effRating();
        break;
    case 3:
        r = effTPR();
        break;
    case 4:
        r = (effTPR() + a) / 2;
        break;
    case 5:
        // Moves away from the TPR against the score: at 75 percent with varrat 200 the result is
        // 100 below the effective TPR.
        r = effTPR() - (tprperc() - 50) * 2 * v / 100;
        break;
    case 6:
        // Cases 6 to 8 mirror a value at the group average: with an average of 2000, a start
        // rating of 2200 gives 1800.
        r = 2 * a - startRating();
        break;
    case 7:
        r = 2 * a - effRating();
        break;
    case 8:
        r = 2 * a - effTPR();
        break;
    case 9:
        // The average opponent that calcUncorrectedPlayerTPR stored in the previous step.
        r = prvaopp;
        break;
    default:
        break;
    }
    // An unrated participant can lead to a value below 1, which is no usable opponent; the group
    // average replaces it.
    return r < 1 ? LimitedRating(a) : r;
}

// ------------------------------------------------------------ TPR formulas

// Only called with TPR games (tprgames > 0) and d >= 0, so no divisor below
// is 0.
double Rated::tprAverageOpponent(double d, double D) const
{
    const CompetitionView& c = comp();
    const ratingtable& t = *theRatingTable;
    const double avgrat = pGroup().avgrat;
    // Real games plus the d damping games, whose rating is D.
    const double n = d + tprgames;
    if (c.aorDamping) {
        switch (c.aorCalc) {
        case 1: {
            const double e = t.estprc(c, effOwnWeTPR(), D, 2);
            // Joins the expected points of damping and real games, turns them into a percentage
            // and that into a rating difference. With 2 damping games at 60 percent and 4.8 points
            // expected from 8 games, 6 out of 10 give 60 percent.
            return effTPR() - t.estdif(c, (d * e / 100 + totIndExpTPR) * 100 / n, 2);
        }
        case 2:
        case 3: {
            const double ref = c.aorCalc == 2 ? avgrat : prvaopp;
            const double e = t.estprc(c, D, ref, 4);
            // Here the expectation is that of the opponents against ref, so the difference is
            // added, while case 1 starts from the participant's own side and subtracts it.
            return ref + t.estdif(c, (d * e / 100 + totAvgExpTpr) * 100 / n, 2);
        }
        case 4:
            return avgrat;
        case 5:
            return startRating();
        default:
            // Weighted average: 2 damping games at 2000 and 8 games totalling 16800 give 20800 /
            // 10 = 2080.
            return (D * d + totopptpr) / n;
        }
    }
    switch (c.aorCalc) {
    case 1:
        return effTPR() - t.estdif(c, totIndExpTPR * 100 / tprgames, 2);
    case 2:
        return avgrat + t.estdif(c, totAvgExpTpr * 100 / tprgames, 2);
    case 3:
        return prvaopp + t.estdif(c, totAvgExpTpr * 100 / tprgames, 2);
    case 4:
        return avgrat;
    case 5:
        return startRating();
    default:
        return avgoppTPR();
    }
}

// Computes the TPR by formula f and stores it in tpr, where oscillTPR looks for it. The formula is
// an argument because calcPlayerTPR may use another one than the competition's setting.
double Rated::calcUncorrectedPlayerTPR(int f)
{
    if (tprgames <= 0) {
        tpr = zeroGamesTPR();
        return tpr;
    }
    const CompetitionView& c = comp();
    const ratingtable& table = *theRatingTable;
    const bool damped = needsTPRDamping();
    // A negative damping count (a damaged file) would take games away and
    // could leave no divisor: it damps nothing.
    const int d = damped ? std::max(c.dampCount, 0) : 0;
    const double D = damped ? damprating() : startRating();
    // Both this call and damprating may read prvaopp of the previous step, so it must not be
    // overwritten before this point.
    const double A = tprAverageOpponent(d, D);
    switch (f) {
    case 0: {
        double delta = table.estdif(c, tprpercdamped(d), 2);
        // The cap grows with the games played: a limit of 400 over 8 steps allows 100 after 2
        // games. As tprgames is above 0 here, a step count of 0 takes the first branch and does
        // not become a divisor.
        const double cap = tprgames >= c.tprlimitsteps
            ? c.tprlimit
            : std::nearbyint(double(tprgames) * c.tprlimit / c.tprlimitsteps);
        // A cap of 0 or less means no limit.
        if (cap > 0)
            delta = held(delta, -cap, cap);
        tpr = held(A + delta, c.ratmin, c.ratmax);
        break;
    }
    case 1:
        if (damped) {
            // Each damping game adds half a point scored and e points expected.
            const double e = table.estprc(c, effTPR(), D, 2) / 100;
            tpr = effTPR() + (d * 0.5 + tprPoints - (aggexpTPR() + d * e)) * c.currentTprAdjustFact / (d + tprgames);
        } else {
            // Moves the TPR by the surplus per game: 2000 with 6 points from 8 games, 5 expected
            // and a factor of 800 gives 2100.
            tpr = effTPR() + (tprPoints - aggexpTPR()) * c.currentTprAdjustFact / tprgames;
        }
        break;
    case 2:
        // The grade needs rated games; TPR games against opponents whose
        // ratings do not count leave none to divide by.
        tpr = ratinggames > 0 ? theTools.TPRRound(ecftot / ratinggames) : zeroGamesTPR();
        break;
    case 3:
        // Twice the points minus the games is wins minus losses: 6 out of 8 adds half the factor
        // to A. Damping games are draws and only enlarge the divisor.
        tpr = A + (2 * tprPoints - tprgames) * c.currentChessMetrFact / (d + tprgames);
        break;
    case 4: {
        // A full score counts 0.2 points less and a zero score 0.2 more, so 8 out of 8 enters as
        // 7.8.
        const double x = tprPoints == tprgames ? -0.2 : tprPoints == 0 ? 0.2 : 0;
        tpr = effTPR() + (tprPoints + x - aggexpTPR()) * c.currentTprAdjustFact / tprgames;
        break;
    }
    default:
        tpr = 0;
        break;
    }
    // Stored last, for the next step.
    prvaopp = A;
    return tpr;
}

// Chooses the formula, computes the raw value, then applies a forced limit, or de-oscillation
// followed by the limits. The corrected value is only returned; tpr still holds the raw one.
double Rated::calcPlayerTPR()
{
    const CompetitionView& c = comp();
    int f = c.tprFormula;
    // Formula 1 moves on from the effective TPR and needs a positive one; formula 0 starts from
    // the average opponent instead.
    if (f == 1 && !(effTPR() > 0))
        f = 0;
    if (tprgames <= 0)
        return zeroGamesTPR();
    double t = calcUncorrectedPlayerTPR(f);
    if (c.tprWePars == 1 || c.tprWePars >= 5)
        return t;
    switch (tprForceValue()) {
    case -1:
        return c.ratmin;
    case 1:
        return c.ratmax;
    default:
        break;
    }
    // Mixes in the previous value to calm the swing: with a factor of 0.5, 2100 after 2200 becomes
    // 2150.
    if (oscillTPR())
        t = c.currentTprDeoscFact * t + (1 - c.currentTprDeoscFact) * lastIterTpr;
    return limitTPR(t);
}

// Applies the limits one after the other, each to the result of the one before. The rating range
// comes last, so it overrides the others.
double Rated::limitTPR(double t) const
{
    const CompetitionView& c = comp();
    const double aot = avgoppTPR();
    // A change that rounds to 0 is not logged, though the new value is still taken.
    const auto changed = [](double from, double to) { return roundedInt(from - to) != 0; };
    if (c.tprlimit > 0) {
        const double nt = held(t, aot - c.tprlimit, aot + c.tprlimit);
        if (changed(t, nt))
            logLine(LOG_TPR, [&] {
                return formatText("tpr for %s adjusted %d ==> %d (avg opp=%d)", displayName(), roundedInt(t),
                    roundedInt(nt), roundedInt(aot));
            });
        t = nt;
    }
    const double p = tprperc();
    // Zero and full scores, tested with a small margin on the percentage.
    if (p < 0.1 || p > 99.9) {
        const bool high = p > 99.9;
        double nt = t;
        switch (c.tprExtrFix) {
        case 1:
            // Replaces the value rather than limiting it: a full score against an average of 2000
            // with tprlimit 400 gives 2400.
            nt = high ? aot + c.tprlimit : aot - c.tprlimit;
            break;
        case 2:
            nt = high ? c.ratmax : c.ratmin;
            break;
        case 3: {
            // True for a participant who is not the player himself, such as a team member.
            const bool withInd = &pPlayer() != this;
            const GroupBase& g = pGroup();
            nt = high ? g.maxStartRating(withInd) + c.tprlimit : g.minStartRating(withInd) - c.tprlimit;
            break;
        }
        default:
            break;
        }
        if (changed(t, nt))
            logLine(LOG_TPR, [&] {
                return formatText("tpr for %s adjusted %d ==> %d", displayName(), roundedInt(t), roundedInt(nt));
            });
        t = nt;
    }
    if (c.tprWidth > 0) {
        const double a = pGroup().avgrat;
        // A band around the group average, whoever the opponents were.
        const double nt = held(t, a - c.tprWidth, a + c.tprWidth);
        if (changed(t, nt))
            logLine(LOG_TPR, [&] {
                return formatText("tpr for %s limited %d ==> %d (avgrat=%d)", displayName(), roundedInt(t),
                    roundedInt(nt), roundedInt(a));
            });
        t = nt;
    }
    if (t < c.ratmin || t > c.ratmax) {
        const double nt = LimitedRating(t);
        logLine(LOG_TPR, [&] {
            return formatText("tpr for %s adjusted %d ==> %d (avg opp=%d)", displayName(), roundedInt(t),
                roundedInt(nt), roundedInt(aot));
        });
        t = nt;
    }
    return t;
}

// ------------------------------------------------------------ iteration

void Rated::initRatingCalc(bool)
{
    // The previous values start equal to the current ones, so that no change or swing shows before
    // the first step.
    actrating = lastIterRating = startRating();
    lastIterTpr = initialTPR();
    // prvaopp needs a value too, since the first step may already read it as the previous average
    // opponent.
    prvaopp = tpr = prevEffTPR = lastIterTpr;
    prevEffRating = lastIterRating;
}

void Rated::resetRatingTotal()
{
    // Clears what is summed up anew from the games. The TPR and the remembered values stay, as the
    // next step builds on them.
    totopprating = totopptpr = ecftot = 0;
    totIndExp = totIndExpTPR = totAvgExpTpr = 0;
    ratinggames = tprgames = tpraorskips = 0;
    ratingPoints = tprPoints = 0;
    // In this variant the actual rating starts again from the start rating.
    if (comp().ratingIteration == 3)
        actrating = startRating();
}

void Rated::checkTPRCalc(double& maxdif, int rd, int step)
{
    const double b = comp().tprperclim / 100.0;
    if (tprgames > 0) {
        const double share = tprPoints / tprgames;
        // Scores too near 0 or 100 percent do not hold up the iteration: with tprperclim 10, 8.5
        // out of 9 is 94 percent and its change is left out of maxdif.
        if (b <= share && share <= 1 - b) {
            const double delta = std::fabs(tpr - lastIterTpr);
            // The group's acceptance only decides whether the change is
            // logged: ask it only when the line would be written.
            if (ratingwork::logging(LOG_TPR) && (theSettings->fullRatingLog || !pGroup().acceptableTPRChange(delta)))
                theLogFile->log(LOG_TPR,
                    formatText("Round=%3d Step=%3d %-24s TPR %5d=>%5d:%.2f  AOT=%5d W-We=%6.2f G=%d P=%.2f", rd + 1,
                        step, displayName(), roundedInt(lastIterTpr), displayTPR(), delta, roundedInt(avgoppTPR()),
                        tprPoints - aggexpTPR(), tprgames, tprPoints));
            // Only ever raised, so calls for several participants leave the largest change in it.
            maxdif = std::max(maxdif, delta);
            // Must be asked before the values move on below; afterwards tpr equals lastIterTpr and
            // no swing can be seen.
            if (oscillTPR())
                logLine(LOG_TPR, [&] { return formatText("Oscillating TPR for %s", displayName()); });
        }
    }
    // Done without TPR games as well, so that the next step compares with this one.
    prevEffTPR = effTPR();
    lastIterTpr = tpr;
}
