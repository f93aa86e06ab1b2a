// The statistics of the players' value scores and the expectancies the
// value iteration asks of them, by value method and expectancy kind.

#include "competition/playervaluedata.h"
#include "tests/competition/standingsfixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct ValueData : StandingsTest
{
    // Players whose value scores are their start ratings, listed in value
    // order.
    void valuedPlayers(std::initializer_list<int> values)
    {
        comp.valueCalculation = 7; // the start rating
        for (int v : values)
            addPlayer(std::string(1, char('A' + g.nrplayers())), v);
        g.sortKzrValue();
    }
    // The Standard expectancy of a rating difference, as a fraction.
    static double standard(double d)
    {
        return 1 / (1 + std::pow(10, -d / 400));
    }
};

// Linear expectancies (method 8) of the second of five players with value
// scores 9, 7, 5, 3, 1 (best 9, worst 1, total 25, median 5), slope 8.
TEST_F(ValueData, EveryExpectancyKindOfTheLinearMethod)
{
    valuedPlayers({ 9, 7, 5, 3, 1 });
    comp.valMethod = 8;
    comp.valueExpSlope = 8;
    comp.valueExpRef = 6;
    playerValueData pvd(g);
    pvd.update();
    ASSERT_EQ(pvd.count, 5);
    EXPECT_DOUBLE_EQ(pvd.medi, 5);
    EXPECT_DOUBLE_EQ(pvd.tot, 25);
    // His summed expectancy: (7 - v) / 8 + 0.5 over all five, himself included.
    EXPECT_DOUBLE_EQ(pvd.plexp[1], 3.75);
    EXPECT_DOUBLE_EQ(pvd.plexp[4], 0); // (1 - v) / 8 + 0.5 summed: -20 / 8 + 2.5
    struct Case
    {
        int kind;
        double exp;
    } cases[] = {
        { 0, 0.75 }, // against (best + worst) / 2 = 5
        { 1, 0.75 }, // against the mean 5
        { 2, 0.8125 }, // against the mean of the others, 4.5
        { 3, 0.75 }, // against the median 5
        { 4, 0.75 }, // summed expectancy / count
        { 5, 0.8125 }, // without his own 0.5: (3.75 - 0.5) / 4
        { 6, 1.25 }, // against the worst: not held within 0..1
        { 7, 0.25 }, // against the best
        { 8, 0.625 }, // against valueExpRef 6
        { 9, 0.5 },
        { -1, 0.5 },
    };
    for (const Case& c : cases) {
        comp.valueExpectancy = c.kind;
        EXPECT_DOUBLE_EQ(pvd.valueExpectancy(1), c.exp) << "kind " << c.kind;
    }
    EXPECT_DOUBLE_EQ(pvd.plperc(1), 0.75);
    EXPECT_DOUBLE_EQ(pvd.plperc(4), 0);

    comp.valueExpSlope = 0; // no slope: no expectancy, rather than a division by zero
    EXPECT_DOUBLE_EQ(pvd.estfunc(9, 1), 0.5);
}

// Method 6 takes the value scores as ratings of the competition's
// expectancy formula.
TEST_F(ValueData, TheExpectationMethodUsesTheExpectancyFormula)
{
    valuedPlayers({ 2000, 1800, 1600, 0 });
    comp.valMethod = 6;
    comp.expectancyFormula = 1; // Standard, base 10, factor 400
    playerValueData pvd(g);
    pvd.update();
    EXPECT_EQ(pvd.count, 3); // a value score of 0 does not count
    EXPECT_DOUBLE_EQ(pvd.best, 2000);
    EXPECT_DOUBLE_EQ(pvd.worst, 1600);
    EXPECT_NEAR(pvd.estfunc(2000, 1600), standard(400), 1e-12);
    EXPECT_DOUBLE_EQ(pvd.estfunc(2000, 0), 0.5); // a value below 1 is like no rating

    const double own = 0.5 + standard(200) + standard(400);
    EXPECT_NEAR(pvd.plexp[0], own, 1e-12);
    EXPECT_DOUBLE_EQ(pvd.plexp[3], 0);
    struct Case
    {
        int kind;
        int player;
        double exp;
    } cases[] = {
        { 4, 0, own / 3 }, { 5, 0, (own - 0.5) / 2 }, { 6, 0, standard(400) }, { 7, 2, standard(-400) },
        { 3, 1, 0.5 }, // the median is his own value
        { 8, 0, standard(400) }, // valueExpRef 1600
        { 4, 3, 0.5 }, { 5, 3, 0.5 }, // without a value score
    };
    for (const Case& c : cases) {
        comp.valueExpectancy = c.kind;
        EXPECT_NEAR(pvd.valueExpectancy(c.player), c.exp, 1e-12) << "kind " << c.kind << " player " << c.player;
    }

    comp.expRounding = 100; // whole percents, as every use of the formula rounds them
    EXPECT_DOUBLE_EQ(pvd.estfunc(2000, 1600), 0.91);
}

TEST_F(ValueData, TheMinimumOfRatedGamesIsDroppedWhenTooFewRemain)
{
    valuedPlayers({ 2000, 1800, 1600 });
    comp.valMethod = 6;
    comp.valueExpectancy = 5;
    comp.valueExpMinimum = 10;
    pl(0).initRatedGames = 12;
    pl(1).initRatedGames = 10;
    pl(2).initRatedGames = 3;
    playerValueData pvd(g);
    pvd.update();
    EXPECT_TRUE(pvd.limitApplied);
    EXPECT_EQ(pvd.count, 2);
    EXPECT_DOUBLE_EQ(pvd.worst, 1800);
    EXPECT_FALSE(pvd.usePlayer(2, true));
    EXPECT_TRUE(pvd.usePlayer(2, false));
    // Not counted: his expectancy against the counted two, nothing removed.
    EXPECT_NEAR(pvd.valueExpectancy(2), (standard(-400) + standard(-200)) / 2, 1e-12);
    EXPECT_NEAR(pvd.valueExpectancy(0), standard(200), 1e-12);

    pl(1).initRatedGames = 9; // one counted player: counted again without the limit
    pvd.update();
    EXPECT_FALSE(pvd.limitApplied);
    EXPECT_EQ(pvd.count, 3);
    EXPECT_DOUBLE_EQ(pvd.medi, 1800);

    comp.valMethod = 0; // other methods count everyone, whatever his games
    EXPECT_TRUE(pvd.usePlayer(2, true));
}

TEST_F(ValueData, MedianOfAnEvenCount)
{
    valuedPlayers({ 9, 7, 5, 3 });
    playerValueData pvd(g);
    pvd.update();
    EXPECT_DOUBLE_EQ(pvd.medi, 6);
    EXPECT_DOUBLE_EQ(pvd.plexp[0], 0); // only methods 6 and 8 sum expectancies
}

} // namespace
