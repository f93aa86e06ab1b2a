// What the standings need of the group's rating calculation. The rating
// iteration itself (performance ratings, rating formulas, TPR groups) comes
// later; until then every participant keeps his start rating as current
// rating and TPR, which is what the standings start him with.

#include "competition/competition.h"
#include "competition/compgroup.h"

#include <algorithm>
#include <cmath>

void CompGroup::calcRating(int, int, int, int, const std::vector<int>&)
{
    double avg, vari;
    avgStartRating(avg, vari, true, false);
    avgrat = avg;
    varrat = vari;
    for (const auto& p : players) {
        p->actrating = p->tpr = p->startRating();
        for (const auto& m : p->individuals)
            m->actrating = m->tpr = m->startRating();
    }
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
