// Player values of value (Keizer-like) systems: the start values, the new
// values of each pass of the value iteration, the value ranking they come
// from, and the limit message of the rating iteration.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "competition/playervaluedata.h"
#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/rankcriteria.h"
#include "foundation/settings.h"
#include "foundation/tools.h"

#include <cmath>
#include <numeric>

// The value of the player at value-ranking position pos, before the option's
// factor and rounding. valueStepEvery of 0 or less means no steps: every
// position gets the first step's value.
double CompGroup::valueOfPosition(const playerValueData& pvd, const Player& p, int pos, bool start) const
{
    const CompetitionView& c = comp();
    const double T = c.topvalue;
    const double B = c.bottomvalue;
    const double S = c.valueStep;
    const int E = c.valueStepEvery;
    const int n = nrplayers();
    auto steps = [E](int k) { return E > 0 ? k / E : 0; };
    auto byScore
        = [&] { return c.valueCalculation != 0 && c.valueCalculation != 6 ? p.kzrValueScr() : double(n - pos); };
    switch (c.valMethod) {
    case 0:
        return T - steps(pos) * S;
    case 3:
        return B + S * steps(n - pos - 1);
    case 4:
        return n < 2 ? (T + B) / 2 : T - (T - B) * pos / (n - 1);
    case 5:
        return byScore();
    case 6:
    case 8:
        return start && n < 2 ? (T + B) / 2 : B + pvd.valueExpectancy(p.index) * (T - B);
    case 7:
        return p.kzrGroupValue();
    case 1:
        if (start)
            return n < 2 ? (T + B) / 2 : T - (T - B) * pos / (n - 1);
        return B + pvd.plperc(p.index) * (T - B);
    case 2:
        return start ? (T + B) / 2 : B + pvd.plperc(p.index) * (T - B);
    default:
        return 1;
    }
}

void CompGroup::initPlayerValues(playerValueData& pvd, int order, int per)
{
    const CompetitionView& c = comp();
    const int n = nrplayers();
    if (n == 0)
        return;
    if (!c.useValues()) {
        for (const auto& p : players)
            p->value = p->prvval = 1;
        return;
    }
    if (c.valMethod == 6 || c.valMethod == 8) {
        sortValuation(0, -1, order, per);
        pvd.update();
    }
    const int pnr = int(c.usePairingNumbers() ? rankcrit::PairingNumber : rankcrit::PlayerNumber);
    valuerank.resize(size_t(n));
    std::iota(valuerank.begin(), valuerank.end(), 0);
    switch (c.valueInitialization) {
    case 0:
        qsort(valuerank, 0, n - 1, SORT_BY_CRIT_THEN_NUMBER, pnr);
        break;
    case 1:
        qsort(valuerank, 0, n - 1, SORT_START_RATING, pnr);
        break;
    case 2:
        qsort(valuerank, 0, n - 1, SORT_ALT_RATING, pnr);
        break;
    case 3:
        qsort(valuerank, 0, n - 1, SORT_BY_CRIT_THEN_NUMBER, int(rankcrit::PlayerId));
        break;
    case 4:
        qsort(valuerank, 0, n - 1, SORT_NAME, 0);
        break;
    default:
        break;
    }
    for (int r = 0; r < n; ++r)
        players[size_t(valuerank[size_t(r)])]->valuerank = r;
    for (int r = 0; r < n; ++r) {
        Player& p = *players[size_t(valuerank[size_t(r)])];
        const double v = valueOfPosition(pvd, p, r, true);
        p.value = p.prvval = theTools.roundval(v * c.multiplyValueFct, c.valueRounding, c.valueRoundingDecimals);
    }
}

bool CompGroup::calcNewPlayerValues(
    playerValueData& pvd, int fird, int actrd, int order, int per, int iter, double& mxValChange)
{
    const CompetitionView& c = comp();
    if (actrd < 0 && DialogForm)
        DialogForm->runFatal("Internal error: Actrd < 0");
    mxValChange = 0;
    const int n = nrplayers();
    if (n == 0)
        return false;
    if (!c.useValues()) {
        for (const auto& p : players)
            p->value = p->prvval = 1;
        return false;
    }
    sortValuation(fird, actrd, order, per);
    pvd.update();
    bool changed = false;
    for (int k = 0; k < n && size_t(k) < valuerank.size(); ++k) {
        Player* p = player(valuerank[size_t(k)]);
        if (!p)
            continue;
        double v = theTools.roundval(
            valueOfPosition(pvd, *p, k, false) * c.multiplyValueFct, c.valueRounding, c.valueRoundingDecimals);
        // A player who left keeps the value he had.
        if (c.freezeNoMemValues && actrd > p->lastMemberRound)
            v = p->value;
        const double prev = actrd < 0 ? v : p->value;
        p->prvval = prev;
        p->value = v;
        const double change = std::fabs(v - prev);
        if (change >= c.valueChangeTol) {
            if (theLogFile)
                theLogFile->log(LOG_RANKING,
                    formatText("Round %3d ValIter %3d %-24s %10.5f => %10.5f : %10.5f", actrd + 1, iter,
                        p->displayName(), prev, v, v - prev));
            mxValChange = std::max(mxValChange, change);
            changed = true;
        }
    }
    return changed;
}

void CompGroup::sortValuation(int fird, int lard, int order, int per)
{
    calcFixedStats(fird, lard, order, per, {});
    if (comp().kzrDependsOnRating())
        calcRating(fird, lard, order, per, {});
    sortKzrValue();
}

void CompGroup::checkAndReportLimits(int rd, double maxdifrat, double maxdiftpr)
{
    const CompetitionView& c = comp();
    std::string msg;
    if (!acceptableRatingChange(maxdifrat))
        msg = txt(TXT_RATING_ITERATION_LIMIT) + "\r"
            + formatText(txt(TXT_LIMIT_MAX_DIFFERENCE), rd + 1, c.ratingIterLim, estMaxRatErr(maxdifrat));
    else if (!acceptableTPRChange(maxdiftpr))
        msg = txt(TXT_TPR_ITERATION_LIMIT) + "\r"
            + formatText(txt(TXT_LIMIT_MAX_DIFFERENCE), rd + 1, c.tprIterLim, estMaxTPRErr(maxdiftpr));
    if (msg.empty())
        return;
    if (theLogFile)
        theLogFile->log(LOG_RATING, msg);
    if (theSettings->reportLimits && DialogForm)
        DialogForm->runWarning(msg);
}
