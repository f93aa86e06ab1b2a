/*
 * Computes the spread and the averages of the players' value scores and turns them into expected
 * score fractions. update() has to run first: it copies the scores into tscr, lets countPlayers
 * derive best, worst, total and median, and then sums expectancies into plexp. valueExpectancy and
 * plperc only read those results and fall back to 0.5 while isUseful() is false, as it is before
 * the first update().
 */
#include "competition/playervaluedata.h"

#include "competition/compgroup.h"
#include "foundation/tools.h"
#include "records/competitionview.h"
#include "records/ratingtable.h"

#include <vector>

playerValueData::playerValueData(CompGroup& grp)
    : cgrp(grp)
{
}

double playerValueData::score(int idx) const
{
    // Before update() tscr is empty, so every index gives 0 then.
    return idx >= 0 && size_t(idx) < tscr.size() ? tscr[size_t(idx)] : 0;
}

bool playerValueData::usePlayer(int idx, bool limited) const
{
    const CompetitionView& c = cgrp.comp();
    if (c.valMethod != 6 && c.valMethod != 8)
        return true;
    const Player* p = cgrp.player(idx);
    if (!p)
        return false;
    if (limited && p->initRatedGames < c.valueExpMinimum)
        return false;
    return score(idx) > 0;
}

// Visits the players in value-ranking order: best is the first counted value
// score, worst the last.
void playerValueData::countPlayers(bool limited)
{
    limitApplied = limited;
    tot = 0;
    count = 0;
    counted.clear();
    // Every player counts but with the value methods 6 and 8.
    const int method = cgrp.comp().valMethod;
    const bool everyone = method != 6 && method != 8;
    // The first, last and middle entries of counted are taken from this order below, so valuerank
    // has to match the current value scores.
    for (int idx : cgrp.valuerank) {
        if (!cgrp.player(idx) || !(everyone || usePlayer(idx, limited)))
            continue;
        tot += score(idx);
        counted.push_back(score(idx));
    }
    count = int(counted.size());
    if (counted.empty()) {
        best = worst = medi = 0;
        return;
    }
    best = counted.front();
    worst = counted.back();
    // Scores 90, 80, 60, 50 give mid 2 and the median (80 + 60) / 2 = 70.
    const size_t mid = counted.size() / 2;
    medi = counted.size() % 2 == 1 ? counted[mid] : (counted[mid - 1] + counted[mid]) / 2;
}

void playerValueData::update()
{
    const int n = cgrp.nrplayers();
    tscr.assign(size_t(n), 0);
    plexp.assign(size_t(n), 0);
    for (int i = 0; i < n; ++i)
        tscr[size_t(i)] = cgrp.players[size_t(i)]->kzrValueScr();

    // With methods 6 and 8 the first pass leaves out players with too few rated games. If fewer
    // than two remain, or their scores hardly differ, the second pass drops that limit.
    // limitApplied keeps the choice, so later usePlayer calls pick the same players.
    countPlayers(true);
    if (count < 2 || theTools.cmp(best, worst, -5, false) <= 0)
        countPlayers(false);

    const int method = cgrp.comp().valMethod;
    if (method != 6 && method != 8)
        return;
    for (int j = 0; j < n; ++j) {
        if (tscr[size_t(j)] <= 0)
            continue;
        double sum = 0;
        for (int i = 0; i < n; ++i)
            if (usePlayer(i, limitApplied))
                sum += estfunc(tscr[size_t(j)], tscr[size_t(i)]);
        plexp[size_t(j)] = sum;
    }
}

double playerValueData::estfunc(double value, double refval) const
{
    const CompetitionView& c = cgrp.comp();
    if (c.valMethod == 6)
        return theRatingTable->estprc(c, value, refval, 5) / 100;
    // With a slope of 400, 1600 against 1500 gives 100 / 400 + 0.5 = 0.75.
    if (c.valMethod == 8 && c.valueExpSlope != 0)
        return (value - refval) / c.valueExpSlope + 0.5;
    return 0.5;
}

bool playerValueData::isUseful() const
{
    return count > 1 && theTools.cmp(best, worst, -5, false) > 0;
}

double playerValueData::valueExpectancy(int idx) const
{
    // Past this test count is at least 2, so no division by count or count - 1 below is by zero.
    if (!isUseful() || !cgrp.player(idx))
        return 0.5;
    const CompetitionView& c = cgrp.comp();
    const double v = score(idx);
    const bool counted = usePlayer(idx, limitApplied);
    const double exp = plexp[size_t(idx)];
    switch (c.valueExpectancy) {
    case 0:
        return estfunc(v, (best + worst) / 2);
    case 1:
        return estfunc(v, tot / count);
    case 2:
        // A counted player is compared with the mean of the others: tot 300, count 3 and v 120
        // give (300 - 120) / 2 = 90.
        return estfunc(v, counted ? (tot - v) / (count - 1) : tot / count);
    case 3:
        return estfunc(v, medi);
    case 4:
        return v <= 0 ? 0.5 : exp / count;
    case 5:
        // update() leaves plexp at 0 for such a score, hence the neutral answer. Otherwise, exp
        // 1.7 and count 3 give a counted player (1.7 - 0.5) / 2 = 0.6.
        if (v <= 0)
            return 0.5;
        // His expectancy against himself removed.
        return counted ? (exp - 0.5) / (count - 1) : exp / count;
    case 6:
        return estfunc(v, worst);
    case 7:
        return estfunc(v, best);
    case 8:
        return estfunc(v, c.valueExpRef);
    default:
        return 0.5;
    }
}

double playerValueData::plperc(int idx) const
{
    if (!isUseful())
        return 0.5;
    // Worst 50, best 90 and score 60 give 10 / 40 = 0.25. isUseful() has ruled out a zero divisor.
    return (score(idx) - worst) / (best - worst);
}
