#pragma once

#include "foundation/arrays.h"

class CompGroup;

// The statistics of the players' value scores (Player::kzrValueScr) that the
// value iteration of a value system asks for: best, worst, total, median and
// count of the counted players, and each player's summed expectancy against
// them. Made by one standings calculation of a group and dropped at its end;
// update() recomputes everything from the players' current value scores and
// the group's value ranking (valuerank).
//
// Player indices outside the group give the neutral answers (0.5, false).
class playerValueData
{
public:
    // Statistics and tables empty until update(), which sizes the tables to
    // the group's players: a standings calculation without values never
    // needs them.
    explicit playerValueData(CompGroup& grp);

    void update();
    // Expected score fraction of value score `value` against `refval`:
    // valMethod 6 the competition's expectancy formula with the two values
    // taken as ratings (theRatingTable->estprc, kind 5 "player values") / 100,
    // so 0.5 when either is below 1; valMethod 8 (value - refval) /
    // valueExpSlope + 0.5 (0.5 when the slope is 0); every other method 0.5.
    double estfunc(double value, double refval) const;
    // Expected score fraction of player idx by the option valueExpectancy;
    // 0.5 when the statistics are not useful.
    double valueExpectancy(int idx) const;
    // Player idx's position between worst (0) and best (1); 0.5 when the
    // statistics are not useful.
    double plperc(int idx) const;
    // Whether player idx counts: always, unless valMethod is 6 or 8; then,
    // with `limited`, not when he has fewer rated games before the event
    // than valueExpMinimum; else when his value score is above 0.
    bool usePlayer(int idx, bool limited) const;
    // More than one counted player and best above worst.
    bool isUseful() const;

    CompGroup& cgrp;
    double best = 0;
    double worst = 0;
    double tot = 0;
    double medi = 0;
    int count = 0;
    bool limitApplied = false;
    RealArray plexp; // per player, from update() on
    RealArray tscr; // per player, from update() on

private:
    void countPlayers(bool limited);
    double score(int idx) const;
    RealArray counted; // countPlayers' scores in value-ranking order
};
