// The group's rating calculation: the loop of calculation steps with its
// de-oscillation, change history and stop tests, and the shifts of the
// performance ratings after it. One step is in compgroup_ratingdata.cpp, the
// TPR groups in compgroup_tprgroups.cpp, each participant's formulas in
// records/rated_tpr.cpp and records/rated_rating.cpp.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/defaulttexts.h"
#include "records/individual.h"
#include "records/ratingwork.h"

#include <algorithm>
#include <cmath>

using ratingwork::logLine;

namespace {

// Every player, and after each player his members.
template <class F> void eachParticipant(const CompGroup& g, F&& f)
{
    for (const auto& p : g.players) {
        f(static_cast<Rated&>(*p));
        for (const auto& m : p->individuals)
            f(static_cast<Rated&>(*m));
    }
}

} // namespace

void CompGroup::calcRating(int fird, int lard, int order, int per, const std::vector<int>&)
{
    CompetitionView& c = comp();
    avgStartRating(avgrat, varrat, true, false);
    const bool playerRatings = hasPlayerRatings();
    const bool memberRatings = hasIndividualRatings();
    for (const auto& p : players) {
        p->initRatingCalc(playerRatings);
        for (const auto& m : p->individuals)
            m->initRatingCalc(memberRatings);
    }
    ratingSteps = 0;
    if (!playerRatings && !memberRatings)
        return;

    double ratChange = 0, prevRatChange = 0, tprChange = 0, prevTprChange = 0;
    TPRGroupsNeeded = needsTPRGroups();
    nrTprGroups = calcTPRGroups(fird, lard, order, per);
    initRatChanges();
    // A limit from a file is taken as it stands up to maxRatingSteps, so no
    // value stored there can keep the calculation going for ever.
    const int ratLimit = std::min(c.ratingIterLim, maxRatingSteps);
    const int tprLimit = std::min(c.tprIterLim, maxRatingSteps);
    bool ratingsStable = true;
    bool tprsStable = true;
    int step = 0;
    do {
        ++step;
        if (c.autoDeosc) {
            c.currentRatDeoscFact = c.calcDeosc(c.currentRatDeoscFact, step, ratChange, prevRatChange);
            c.currentTprDeoscFact = c.calcDeosc(c.currentTprDeoscFact, step, tprChange, prevTprChange);
        } else {
            c.currentRatDeoscFact = c.ratDeoscFact;
            c.currentTprDeoscFact = c.tprDeoscFact;
        }
        logLine(LOG_TPRRAT, [&] {
            return formatText("Deosc round=%d step=%d T=%.4f(%.4f->%.4f) R=%.4f(%.4f->%.4f)", lard + 1, step,
                c.currentTprDeoscFact, prevTprChange, tprChange, c.currentRatDeoscFact, prevRatChange, ratChange);
        });
        c.currentTprAdjustFact = c.tprAdjustFact;
        c.currentChessMetrFact = c.chessMetrFact;
        logLine(LOG_TPRRAT, [&] {
            return formatText("TPRAdjFact round=%d step=%d TAF=%d CMF=%d", lard + 1, step, c.currentTprAdjustFact,
                c.currentChessMetrFact);
        });
        logLine(LOG_TPRRAT, [&] { return formatText("DecrFact R=%.3f T=%.3f", getRatDecrFact(), getTPRDecrFact()); });
        calcRatingIteration(fird, lard, order, per);
        prevRatChange = ratChange;
        prevTprChange = tprChange;
        collectRatChanges(step, lard, ratChange, tprChange);
        ratingsStable = acceptableRatingChange(ratChange);
        tprsStable = acceptableTPRChange(tprChange);
    } while ((!ratingsStable && step < ratLimit) || (!tprsStable && step < tprLimit));
    ratingSteps = step;
    checkAndReportLimits(lard, ratChange, tprChange);
    adjustTPRToGroups();
    if (c.adjAvgTPR && !c.adjAvgTPRPerIter)
        adjustTPRs(lard, true);
}

// ---------------------------------------------------------- change history

void CompGroup::initRatChanges()
{
    rtdifcount = 0;
    ratdiffs.fill(0);
    tprdiffs.fill(0);
}

void CompGroup::collectRatChanges(int step, int rd, double& maxdifrat, double& maxdiftpr)
{
    maxdifrat = 0;
    maxdiftpr = 0;
    eachParticipant(*this, [&](Rated& r) {
        r.checkRatingCalc(maxdifrat, rd, step);
        r.checkTPRCalc(maxdiftpr, rd, step);
    });
    if (rtdifcount >= 7) {
        std::rotate(ratdiffs.begin(), ratdiffs.begin() + 1, ratdiffs.end());
        std::rotate(tprdiffs.begin(), tprdiffs.begin() + 1, tprdiffs.end());
    }
    const size_t pos = size_t(std::clamp(rtdifcount, 0, 6));
    ratdiffs[pos] = maxdifrat;
    tprdiffs[pos] = maxdiftpr;
    rtdifcount = std::min(rtdifcount, 7) + 1;
}

// ------------------------------------------------------------ TPR shifts

void CompGroup::adjustTPRs(int, bool final)
{
    const CompetitionView& c = comp();
    const double m = c.weightedAvgRating ? weightedStartRating(true) : avgStartRating(true, true);
    // Without a rated participant who played rated games there is no mean
    // to move the performances to; shifting them to 0 would be nonsense.
    if (m <= 0)
        return;
    addTPROffset(final, m - avgTPR(true));
}

void CompGroup::addTPROffset(bool final, double offset)
{
    logLine(LOG_TPR, [&] { return formatText("TPR adjustment %.2f", offset); });
    eachParticipant(*this, [&](Rated& r) {
        if (r.tpr != 0 && r.tprgames > 0 && !r.tprIsAtLimits())
            r.adjustTPR(offset, final);
    });
}

namespace {

// The mean ratio by which the largest change shrank per recorded step.
double decreaseFactor(const std::array<double, 7>& diffs, int count)
{
    const int n = std::clamp(count, 0, 7);
    if (n < 2)
        return 1;
    if (diffs[0] < 0.0001)
        return 0;
    return std::pow(diffs[size_t(n - 1)] / diffs[0], 1.0 / (n - 1));
}

} // namespace

double CompGroup::getRatDecrFact() const
{
    return decreaseFactor(ratdiffs, rtdifcount);
}

double CompGroup::getTPRDecrFact() const
{
    return decreaseFactor(tprdiffs, rtdifcount);
}

// A de-oscillation factor of 0 or less (none computed yet, or a hand-edited
// file's) would divide by zero: the change then stands as it is.
static double estimate(const CompetitionView& c, double change, double decr, double deosc)
{
    double x = change;
    if (c.ratErrMeth == 1)
        x = decr <= 0.9999 ? change / (1 - decr) : double(c.ratmax) - c.ratmin + 1;
    return deosc > 0 ? x / deosc : x;
}

double CompGroup::estMaxRatErr(double change) const
{
    return estimate(comp(), change, getRatDecrFact(), competition().currentRatDeoscFact);
}

double CompGroup::estMaxTPRErr(double change) const
{
    return estimate(comp(), change, getTPRDecrFact(), competition().currentTprDeoscFact);
}

bool CompGroup::acceptableRatingChange(double change) const
{
    if (comp().ratingIteration == 0 || comp().ratingIteration == 3)
        return true;
    return estMaxRatErr(change) < comp().ratingChangeTol;
}

bool CompGroup::acceptableTPRChange(double change) const
{
    if (comp().tprWePars == 1)
        return true;
    return estMaxTPRErr(change) < comp().tprChangeTol;
}
