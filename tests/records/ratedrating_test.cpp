// A participant's own share of the rating calculation, with his totals set
// by hand: the rating formulas, the performance formulas with their limits,
// damping and corrections, and the step checks. Expectancies use the
// Standard formula (400, base 10), which needs no rating table.

#include "foundation/logfile.h"
#include "records/player.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

// The expected percentage and the rating difference of the Standard formula.
double standardPerc(double d)
{
    // With d = 400 this is 100 / 1.1, about 90.9; with d = 0 it is 50.
    return 100 / (1 + std::pow(10, -d / 400));
}
// The inverse of standardPerc. The clamp keeps the logarithm finite at 0 and 100 %: a perfect
// score counts as 99.9 % and gives about 1199.8 points.
double standardDif(double perc)
{
    perc = std::clamp(perc, 0.1, 99.9);
    return -400 * std::log10(100 / perc - 1);
}

// One player in one group, with the totals that a calculation over real games would collect set
// directly. Each test gets a new fixture, so the settings a test changes in comp, grp or p do not
// reach the next one.
struct RatedRatingTest : AppTest
{
    TestCompetition comp;
    TestGroup grp { comp };
    // The corrections test adds a second player and goes on using this reference, so the group
    // must not move its players when it grows.
    Player& p = grp.addPlayer();

    RatedRatingTest()
    {
        // Start rating and group average are both 2000, so an expected value reads as 2000 plus an
        // offset. A test that has to tell the two sources apart changes one of them.
        p.initrating = 2000;
        grp.avgrat = 2000;
    }

    // n rated games with w points and the expectation we.
    void rated(int n, double w, double we)
    {
        p.ratinggames = n;
        p.ratingPoints = w;
        p.totIndExp = we;
    }
    // n TPR games with w points against opponents of average aot.
    void tprGames(int n, double w, double aot)
    {
        p.tprgames = n;
        p.tprPoints = w;
        // The field is a sum over the games, not an average; dividing it by n gives aot back.
        p.totopptpr = aot * n;
    }
    void logAll()
    {
        settings.logConfig = LOG_TPR | LOG_RATING;
    }
};

// ------------------------------------------------------------ rating change

TEST_F(RatedRatingTest, EachRatingFormulaGivesItsValue)
{
    // The points, expectation and games are the player's totals; ecftot is the sum of the ECF
    // grades of his games. A formula reads only some of the columns, and the unused ones are
    // mostly 0. The tpr column, for example, decides the FFE rows but not the Standard ones.
    struct Case
    {
        const char* what;
        int formula;
        int start;
        int games;
        double points;
        double expected;
        double ecftot;
        int initRatedGames;
        int ecfGameLim;
        double tpr;
        double rating;
    } cases[] = {
        { "Standard: 2000 + 20 * (5 - 4.2)", 0, 2000, 9, 5, 4.2, 0, 0, 30, 2000, 2016 },
        { "Standard with an unknown formula number", 7, 2000, 9, 5, 4.2, 0, 0, 30, 2000, 2016 },
        { "FFE below the performance: (16*1800 + 4*1700) / 20", 1, 1800, 4, 0, 0, 0, 0, 30, 1700, 1780 },
        { "FFE above it: (12*1800 + 4*1900) / 16", 1, 1800, 4, 0, 0, 0, 0, 30, 1900, 1825 },
        { "FFE after 16 games: the performance", 1, 1800, 16, 0, 0, 0, 0, 30, 1900, 1900 },
        { "DSB at 2000 after 9 games: E 40, factor 20", 2, 2000, 9, 6, 4.5, 0, 0, 30, 2000, 2030 },
        { "DSB at 1500: E round(20.06) + 9 = 29, factor round(27.6) = 28", 2, 1500, 9, 5, 4, 0, 0, 30, 1500, 1528 },
        { "ECF with no earlier games: 365 / 2 rounds away from zero", 3, 150, 2, 0, 0, 365, 0, 30, 0, 183 },
        { "ECF with 10 earlier games: (150*10 + 365) / 12", 3, 150, 2, 0, 0, 365, 10, 30, 0, 155 },
        { "ECF with 40 earlier games: (150*28 + 365) / 30", 3, 150, 2, 0, 0, 365, 40, 30, 0, 152 },
        { "ECF at the game limit: the grade alone", 3, 150, 2, 0, 0, 365, 40, 2, 0, 183 },
        { "ECF with no games before in a damaged file", 3, 150, 2, 0, 0, 365, -5, 30, 0, 150 },
        { "Standard held at ratmax", 0, 9990, 9, 9, 0, 0, 0, 30, 0, 9999 },
    };
    // Three rows lie at an edge. Standard at 9990 would reach 9990 + 20 * 9 = 10170 and is held at
    // 9999. ECF at a game limit of 2 leaves 2 - 2 = 0 earlier games to count, so the start grade
    // drops out. ECF with -5 earlier games would give (150 * -5 + 365) / -3, about 128, but the
    // start grade 150 is expected.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        comp.ratingFormula = c.formula;
        comp.ECFGameLim = c.ecfGameLim;
        p.initrating = c.start;
        p.initRatedGames = c.initRatedGames;
        rated(c.games, c.points, c.expected);
        p.ecftot = c.ecftot;
        EXPECT_NEAR(p.calcPlayerRating(c.tpr), c.rating, 1e-9);
    }
}

TEST_F(RatedRatingTest, WithoutRatedGamesOrStartRatingTheRatingIsTheStartOrThePerformance)
{
    EXPECT_EQ(p.calcPlayerRating(2300), 2000); // no rated games
    rated(3, 3, 1.5);
    // A start rating of 0 means unrated.
    p.initrating = 0;
    EXPECT_EQ(p.calcPlayerRating(2300), 2300); // unrated: the performance
}

TEST_F(RatedRatingTest, TheDynamicRatingCountsOnceReliable)
{
    // With this iteration setting the result is the stored actrating, not a value worked out by
    // the rating formula, as long as that rating counts as reliable.
    comp.ratingIteration = 3;
    comp.dynRatMinGames = 5;
    p.actrating = 2042;
    rated(3, 2, 1.5);
    EXPECT_EQ(p.calcPlayerRating(2300), 2042); // rated start: reliable at once
    // Without a start rating, reliability depends on the number of rated games, which must be
    // above dynRatMinGames. Until then the performance 2300 is returned.
    p.initrating = 0;
    EXPECT_FALSE(p.hasReliableDynRating());
    EXPECT_EQ(p.calcPlayerRating(2300), 2300);
    rated(5, 4, 2.5);
    EXPECT_EQ(p.calcPlayerRating(2300), 2300); // 5 games are not more than 5
    rated(6, 4, 2.5);
    EXPECT_TRUE(p.hasReliableDynRating());
    EXPECT_EQ(p.calcPlayerRating(2300), 2042);
}

TEST_F(RatedRatingTest, IteratedStandardAndDsbRatingsAreDeoscillated)
{
    rated(9, 5, 4.2); // Standard: 2016
    p.actrating = 2000;
    // A factor of 0.5 takes half of the step from actrating: from 2000 towards 2016 gives 2008.
    comp.currentRatDeoscFact = 0.5;
    comp.ratingIteration = 0;
    EXPECT_NEAR(p.calcPlayerRating(2000), 2016, 1e-9); // no iteration, no damping
    comp.ratingIteration = 1;
    EXPECT_NEAR(p.calcPlayerRating(2000), 2008, 1e-9);
    comp.ratingIteration = 2;
    EXPECT_NEAR(p.calcPlayerRating(2000), 2008, 1e-9);
    comp.ratingFormula = 1; // FFE is not damped
    // The start rating weighs 16 - 9 = 7 games, so the result is 2056.25. Half the step from
    // actrating would be 2028.125, which shows that the factor is left out for this formula.
    p.tprgames = 9;
    EXPECT_NEAR(p.calcPlayerRating(2100), (7 * 2000.0 + 9 * 2100) / 16, 1e-9);
}

TEST_F(RatedRatingTest, ThePullTowardsThePerformanceKeepsTheRatingBetweenStartAndPerformance)
{
    comp.adjRtgToTPR = true;
    comp.kfactor = 10;
    // The formula value may move away from the start rating only towards the performance, and no
    // further than it. Six points give 2000 + 10 * (6 - 3) = 2030: a performance of 2010 cuts that
    // to 2010, while one of 2050 leaves it alone. If the performance lies on the other side of the
    // start, the start rating stands.
    struct Case
    {
        double points; // against 3 expected of 6: rating 2000 + 10 * (points - 3)
        double tpr;
        double rating;
    } cases[] = {
        { 6, 1980, 2000 }, // 2030, performance below the start: the start
        { 6, 2010, 2010 }, // 2030 overshoots 2010
        { 6, 2050, 2030 }, // 2030 stays
        { 6, 2000.05, 2000.05 }, // performance at the start
        { 0, 2100, 2000 }, // 1970 and 2100 on either side
        { 0, 1950, 1970 }, { 3, 2100, 2000 }, // no change: stays
    };
    // The pull needs at least one performance game; the last check below takes them away and gets
    // the plain 2030.
    p.tprgames = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tpr);
        rated(6, c.points, 3);
        EXPECT_NEAR(p.calcPlayerRating(c.tpr), c.rating, 1e-9);
    }
    p.tprgames = 0; // no performance games: no pull
    rated(6, 6, 3);
    EXPECT_NEAR(p.calcPlayerRating(1980), 2030, 1e-9);
}

TEST_F(RatedRatingTest, TheOwnKFactorCountsWhenAllowedAndAboveZero)
{
    comp.kfactor = 20;
    p.kfact = 15;
    EXPECT_EQ(p.kfactor(), 20);
    // The player's own factor replaces the competition's only with this permission. A value next
    // to zero counts as not set, so 0.0004 falls back to 20.
    comp.kfactperpl = true;
    EXPECT_EQ(p.kfactor(), 15);
    p.kfact = 0.0004; // within 10^-3 of 0
    EXPECT_EQ(p.kfactor(), 20);
}

// ------------------------------------------------------------ performance

TEST_F(RatedRatingTest, EachPerformanceFormulaGivesItsValue)
{
    // The aggexp column is the expected score over the games, used by the adjustment and ECF Youth
    // rows. With 2 points of 3 the adjustment is (2 - 1.5) * 800 / 3, and Chessmetrics uses twice
    // the points less the games, 4 - 3. The perfect score in the second row would be 1199.8 points
    // above 2000, and the limit of 800 leaves 2800.
    struct Case
    {
        const char* what;
        int formula;
        int games;
        double points;
        double aggexp;
        double tpr;
    } cases[] = {
        { "Average offset: 2/3 against 2000", 0, 3, 2, 1.5, 2000 + standardDif(200.0 / 3) },
        { "Average offset of a perfect score held at tprlimit", 0, 3, 3, 1.5, 2800 },
        { "Adjustment: 2000 + 0.5 * 800 / 3", 1, 3, 2, 1.5, 2000 + 400.0 / 3 },
        { "Chessmetrics: 2000 + (4 - 3) * 425 / 3", 3, 3, 2, 1.5, 2000 + 425.0 / 3 },
        { "ECF Youth, all won: 2000 + (3 - 0.2 - 1.5) * 800 / 3", 4, 3, 3, 1.5, 2000 + 1.3 * 800 / 3 },
        { "ECF Youth, nothing: 2000 + (0.2 - 1.5) * 800 / 3", 4, 3, 0, 1.5, 2000 - 1.3 * 800 / 3 },
        { "ECF Youth, otherwise: 2000 + (2 - 1.5) * 800 / 3", 4, 3, 2, 1.5, 2000 + 0.5 * 800 / 3 },
        { "An unknown formula", 9, 3, 2, 1.5, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tprGames(c.games, c.points, 2000);
        p.totIndExpTPR = c.aggexp;
        EXPECT_NEAR(p.calcUncorrectedPlayerTPR(c.formula), c.tpr, 1e-6);
        // The method stores the value it returns, and equal totals give an equal value again, so
        // it does not matter which of the two arguments is evaluated first.
        EXPECT_EQ(p.tpr, p.calcUncorrectedPlayerTPR(c.formula));
        // The call also stores the average opponent it worked with. That happens even for the
        // unknown formula, whose performance is 0.
        EXPECT_NEAR(p.prvaopp, 2000, 1e-9);
    }
}

TEST_F(RatedRatingTest, TheEcfPerformanceIsTheMeanGradeOfTheRatedGames)
{
    tprGames(2, 1, 2000);
    p.ratinggames = 2;
    p.ecftot = 365;
    EXPECT_EQ(p.calcUncorrectedPlayerTPR(2), 183); // 182.5 away from zero
    // The grade total is divided by the rated games, not by the TPR games. With none, the average
    // opponent of 2000 is returned instead of a division by zero.
    p.ratinggames = 0; // TPR games only: no grade to take the mean of
    EXPECT_EQ(p.calcUncorrectedPlayerTPR(2), 2000);
    EXPECT_TRUE(std::isfinite(p.tpr));
}

TEST_F(RatedRatingTest, TheAverageOffsetIsLimitedUntilEnoughGamesArePlayed)
{
    comp.tprlimit = 400;
    // The permitted offset grows with the number of games until this many are played. Three games
    // allow 3 * 400 / 9 = 133.3, rounded to 133, and nine allow the full 400.
    comp.tprlimitsteps = 9;
    tprGames(3, 3, 2000);
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(0), 2133, 1e-9); // round(3 * 400 / 9)
    tprGames(9, 9, 2000);
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(0), 2400, 1e-9);
    comp.tprlimit = 0; // no limit: the difference of 99.9 %
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(0), 2000 + standardDif(99.9), 1e-6);
    // The offset limit is still off, so the formula gives about 3199.8 and only the general
    // maximum rating holds it.
    comp.ratmax = 3000;
    EXPECT_EQ(p.calcUncorrectedPlayerTPR(0), 3000);
}

TEST_F(RatedRatingTest, WithoutPerformanceGamesTheZeroGamesValueStands)
{
    EXPECT_EQ(p.calcUncorrectedPlayerTPR(0), 2000);
    EXPECT_EQ(p.calcPlayerTPR(), 2000);
    // The two settings are checked one on top of the other: zeroTPRStart turns the value for no
    // games into 0, and the TPR group case further down takes precedence over it with the group's
    // average.
    comp.zeroTPRStart = true;
    EXPECT_EQ(p.calcPlayerTPR(), 0);
    grp.TPRGroupsNeeded = true; // a player with rated games in TPR groups
    grp.avgrat = 1850;
    p.ratinggames = 2;
    EXPECT_EQ(p.calcPlayerTPR(), 1850);
}

TEST_F(RatedRatingTest, DampingAddsHalfPointGamesAtTheDampingRating)
{
    // Damping needs this to be 0, because the hybrid value 1 switches it off whatever tprDamping
    // says.
    comp.tprWePars = 0;
    comp.tprDamping = 1;
    comp.dampCount = 1;
    p.lastIterTpr = 2000;
    tprGames(3, 3, 2000);
    p.totIndExpTPR = 1.5;
    // One damping game adds half a point and one game: (3 + 0.5) / (3 + 1) = 87.5 %.
    EXPECT_NEAR(p.tprpercdamped(1), 87.5, 1e-12);
    // Average offset over 3.5 of 4 against 2000.
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(0), 2000 + std::min(800.0, standardDif(87.5)), 1e-6);
    // Adjustment: 2000 + (0.5 + 3 - (1.5 + 0.5)) * 800 / 4.
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(1), 2300, 1e-6);
    // Chessmetrics counts the damping game in the number of games; the
    // average opponent takes it in only with aorDamping.
    comp.dampRating = 1; // the start rating
    p.initrating = 1600;
    tprGames(3, 3, 2000);
    // Twice the damped points less the damped games is 7 - 4 = 3, which is the same as without
    // damping. Only the divisor changes, from 3 to 4, so the offset falls from 425 to 318.75.
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(3), 2000 + 3 * 425 / 4.0, 1e-6);
    comp.aorDamping = true;
    // The average opponent now includes the damping game at 1600: (1600 + 3 * 2000) / 4 = 1900,
    // which gives 2218.75 in all.
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(3), (1600 + 6000) / 4.0 + 3 * 425 / 4.0, 1e-6);
    comp.aorDamping = false;
    // A negative count from a damaged file damps nothing.
    comp.dampCount = -3;
    EXPECT_NEAR(p.calcUncorrectedPlayerTPR(3), 2000 + 3 * 425 / 3.0, 1e-6);
}

TEST_F(RatedRatingTest, DampingRulesAndRatings)
{
    comp.tprWePars = 0;
    // The rows for rules 2 and 3 set the player's score against the group's flag. Under rule 2 the
    // full score of 3 out of 3 is damped although the flag is off; under rule 3 a score of 2 is
    // damped because the flag is on. Rule 4 looks at the formula: 1 is damped, 0 is not.
    struct Rule
    {
        int damping;
        int formula;
        bool extremeFound;
        double points;
        bool damped;
    } rules[] = {
        { 0, 0, true, 3, false },
        { 1, 0, false, 2, true },
        { 2, 0, false, 3, true },
        { 2, 0, true, 2, false },
        { 3, 0, true, 2, true },
        { 3, 0, false, 3, false },
        { 4, 1, false, 2, true },
        { 4, 0, false, 2, false },
    };
    for (const Rule& r : rules) {
        SCOPED_TRACE(r.damping);
        comp.tprDamping = r.damping;
        comp.tprFormula = r.formula;
        grp.extremeTPRFound = r.extremeFound;
        tprGames(3, r.points, 2000);
        EXPECT_EQ(p.needsTPRDamping(), r.damped);
    }
    comp.tprWePars = 1; // hybrid: never damped
    comp.tprDamping = 1;
    EXPECT_FALSE(p.needsTPRDamping());

    comp.tprWePars = 0;
    // The sources get different values, so a mix-up shows. Choice 0 gives the group's average, 1
    // the start rating, 3 the last performance and 4 the previous average opponent. Choice 6
    // mirrors the start rating about the average: 2 * 2000 - 1800 = 2200.
    grp.avgrat = 2000;
    grp.varrat = 100;
    p.initrating = 1800;
    p.lastIterTpr = 1900;
    p.prvaopp = 1950;
    tprGames(4, 3, 2000); // 75 %
    const double dampRatings[] = { 2000, 1800, 1800, 1900, 1950, 1850, 2200, 2200, 2100, 1950 };
    for (int i = 0; i < 10; ++i) {
        comp.dampRating = i;
        EXPECT_NEAR(p.damprating(), dampRatings[i], 1e-9) << i;
    }
    comp.dampRating = 6;
    p.initrating = 4500; // 2 * 2000 - 4500 < 1: the group's average
    EXPECT_EQ(p.damprating(), 2000);
}

TEST_F(RatedRatingTest, TheAverageOpponentValueFollowsTheMethod)
{
    grp.avgrat = 1900;
    p.prvaopp = 1800;
    tprGames(4, 2, 2000);
    p.totIndExpTPR = 2; // 50 %
    p.totAvgExpTpr = 3; // 75 %
    // 75 % corresponds to about 190.8 points, so method 2 gives 2090.8 from the group's average
    // and method 3 gives 1990.8 from the previous average opponent. The 50 % of method 1
    // corresponds to 0 points.
    struct Case
    {
        int method;
        double aot;
    } cases[] = {
        { 0, 2000 },
        { 1, 2000 - standardDif(50) },
        { 2, 1900 + standardDif(75) },
        { 3, 1800 + standardDif(75) },
        { 4, 1900 },
        { 5, 2000 },
    };
    for (const Case& c : cases) {
        comp.aorCalc = c.method;
        // Each call overwrites prvaopp, and method 3 starts from the value it finds there, so it
        // is set again before every row.
        p.prvaopp = 1800;
        p.calcUncorrectedPlayerTPR(3);
        EXPECT_NEAR(p.prvaopp, c.aot, 1e-6) << c.method;
    }
    // With damping in the average: one game of rating 2000 (the start).
    comp.aorDamping = true;
    comp.tprWePars = 0;
    comp.tprDamping = 1;
    comp.dampRating = 1;
    comp.aorCalc = 0;
    p.totopptpr = 4 * 1800;
    p.calcUncorrectedPlayerTPR(3);
    EXPECT_NEAR(p.prvaopp, (2000 + 4 * 1800) / 5.0, 1e-9);
    comp.aorCalc = 2; // the damping game at the start rating expects 50 % against the average
    // The average has to equal the start rating here to make the damping game expect exactly 50 %.
    // The four games expect 3 points, so the share is 3.5 of 5, or 70 %.
    grp.avgrat = 2000;
    p.calcUncorrectedPlayerTPR(3);
    EXPECT_NEAR(p.prvaopp, 2000 + standardDif((0.5 + 3) * 100 / 5), 1e-6);
}

TEST_F(RatedRatingTest, ForcedPerformancesTakeTheLimits)
{
    comp.tprWePars = 0;
    comp.forceExtremeTPRs = true;
    comp.tprDamping = 0;
    tprGames(3, 3, 2000);
    // The wins and losses are set along with the points, so that the player's record agrees with
    // an all-won or all-lost score.
    p.wins = 3;
    EXPECT_EQ(p.calcPlayerTPR(), 9999);
    tprGames(3, 0, 2000);
    p.wins = 0;
    p.losses = 3;
    EXPECT_EQ(p.calcPlayerTPR(), 1);
    comp.tprWePars = 1; // hybrid: the formula value stands
    // No points against 2000 are held at the limit of 800 below, which gives 1200 and not the
    // forced 1.
    EXPECT_NEAR(p.calcPlayerTPR(), 1200, 1e-6);
}

TEST_F(RatedRatingTest, AnOscillatingPerformanceIsDeoscillated)
{
    comp.tprWePars = 0;
    comp.tprDamping = 0;
    comp.currentTprDeoscFact = 0.5;
    tprGames(4, 2, 2000);
    p.prevEffTPR = 2000;
    // The direction is judged from three values: prevEffTPR, lastIterTpr and the new one. Here it
    // goes 2000, 2100, 2000 and turns round, so half of the last step is taken: 2050. With 2200,
    // 2100, 2000 it keeps falling and the new value stands.
    p.lastIterTpr = 2100; // went up; the formula gives 2000: down again
    EXPECT_NEAR(p.calcPlayerTPR(), 2050, 1e-6);
    EXPECT_TRUE(p.oscillTPR());
    p.prevEffTPR = 2200; // went down, and down again
    EXPECT_NEAR(p.calcPlayerTPR(), 2000, 1e-6);
    EXPECT_FALSE(p.oscillTPR());
}

TEST_F(RatedRatingTest, CorrectionsHoldThePerformanceAndAreLogged)
{
    logAll();
    comp.tprWePars = 0;
    comp.tprDamping = 0;
    comp.tprFormula = 3; // Chessmetrics: 2000 + 425 for 5 of 5, 2000 - 425 for none
    p.famName = "Vos";
    p.firstName = "Eva";
    // Lies above the start rating of 2000, so that fix 3 gives 2400 + 300 for a full score and
    // 2000 - 300 for none.
    grp.addPlayer().initrating = 2400; // the group's highest start rating
    tprGames(5, 5, 2000);
    comp.tprlimit = 300;
    EXPECT_NEAR(p.calcPlayerTPR(), 2300, 1e-9); // 2425 held at 2000 + 300
    struct Case
    {
        int fix;
        double points;
        double tpr;
    } fixes[] = {
        { 1, 5, 2300 }, { 1, 0, 1700 }, { 2, 5, 9999 }, { 2, 0, 1 }, { 3, 5, 2700 }, // highest start rating + tprlimit
        { 3, 0, 1700 }, // lowest start rating - tprlimit
    };
    for (const auto& f : fixes) {
        comp.tprExtrFix = f.fix;
        tprGames(5, f.points, 2000);
        EXPECT_NEAR(p.calcPlayerTPR(), f.tpr, 1e-9) << f.fix << " " << f.points;
    }
    comp.tprExtrFix = 0;
    comp.tprWidth = 100;
    // The width limit works around the group's average and not around the opponents: 2425 is first
    // held at 2300 and then at 2150 + 100.
    grp.avgrat = 2150;
    tprGames(5, 5, 2000);
    EXPECT_NEAR(p.calcPlayerTPR(), 2250, 1e-9);
    const std::string log = logText();
    EXPECT_NE(log.find("tpr for Eva Vos adjusted 2425 ==> 2300 (avg opp=2000)"), std::string::npos) << log;
    EXPECT_NE(log.find("tpr for Eva Vos adjusted 2300 ==> 9999"), std::string::npos);
    EXPECT_NE(log.find("tpr for Eva Vos limited 2300 ==> 2250 (avgrat=2150)"), std::string::npos);
}

TEST_F(RatedRatingTest, TheStartValuesOfACalculation)
{
    // Has a fraction, so it shows where rounding takes place: the rated player's starts come out
    // whole, while the unrated player takes 1833.6 as it is.
    grp.avgrat = 1833.6;
    struct Case
    {
        int wePars;
        int initTPR;
        int start;
        double tpr;
    } cases[] = {
        { 1, 2, 2000, 2000 }, // hybrid: the start rating
        { 0, 0, 2000, 2000 },
        { 0, 1, 2000, 1834 },
        { 0, 2, 2000, 1917 }, // (2000 + 1833.6) / 2 rounded
        { 0, 0, 0, 1833.6 }, // unrated: the group's average
        { 1, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        comp.tprWePars = c.wePars;
        comp.initTPR = c.initTPR;
        p.initrating = c.start;
        p.initRatingCalc(true);
        EXPECT_NEAR(p.tpr, c.tpr, 1e-9) << c.wePars << " " << c.initTPR << " " << c.start;
        // The earlier values all start equal to the current one, so the first step finds no
        // direction from before the calculation.
        EXPECT_EQ(p.lastIterTpr, p.tpr);
        EXPECT_EQ(p.prevEffTPR, p.tpr);
        EXPECT_EQ(p.prvaopp, p.tpr);
        EXPECT_EQ(p.actrating, c.start);
        EXPECT_EQ(p.lastIterRating, c.start);
        EXPECT_EQ(p.prevEffRating, c.start);
    }
}

TEST_F(RatedRatingTest, StepChecksMeasureTheChangeAndRollTheValuesForward)
{
    logAll();
    comp.tprWePars = 0;
    tprGames(4, 3, 2000);
    rated(4, 3, 2);
    p.tpr = 2200;
    p.lastIterTpr = 2150;
    p.actrating = 2010;
    p.lastIterRating = 2030;
    // Both maxima are passed in and raised only by a larger change: 10 becomes 50 for the step
    // from 2150 to 2200, while 30 stays for a rating change of 20.
    double maxTpr = 10;
    double maxRat = 30;
    p.checkTPRCalc(maxTpr, 4, 2);
    p.checkRatingCalc(maxRat, 4, 2);
    EXPECT_EQ(maxTpr, 50);
    EXPECT_EQ(maxRat, 30); // a change of 20 stays below 30
    EXPECT_EQ(p.lastIterTpr, 2200);
    EXPECT_EQ(p.prevEffTPR, 2150); // effTPR before the roll
    EXPECT_EQ(p.lastIterRating, 2010);
    EXPECT_EQ(p.prevEffRating, 2000); // no iteration: the start rating
    EXPECT_EQ(logText().find("TPR  2150=> 2200"), std::string::npos); // the group accepts it

    // A step is written to the log only while the group does not accept the changes. Rounds count
    // from 0 in the call and from 1 in the log, so 4 is printed as 5.
    grp.acceptTPRChanges = false;
    grp.acceptRatingChanges = false;
    p.tpr = 2100;
    p.actrating = 2020;
    p.checkTPRCalc(maxTpr, 4, 3);
    p.checkRatingCalc(maxRat, 4, 3);
    const std::string log = logText();
    EXPECT_NE(
        log.find("Round=  5 Step=  3 Player 1                 TPR  2200=> 2100:100.00  AOT= 2000"), std::string::npos)
        << log;
    EXPECT_NE(log.find("RAT  2010=> 2020:10.00  AOR=    0 W-We=  1.00"), std::string::npos) << log;

    // A share outside the percentage limits is not measured, but rolls on.
    comp.tprperclim = 10;
    comp.ratperclim = 10;
    // All points is a share of 100 % and no points is 0 %; with limits of 10 both lie outside. The
    // maxima stay 0, yet the last values must still move on or the next step would compare with an
    // old one.
    tprGames(4, 4, 2000);
    rated(4, 0, 2);
    p.tpr = 2900;
    p.actrating = 1500;
    maxTpr = maxRat = 0;
    p.checkTPRCalc(maxTpr, 4, 4);
    p.checkRatingCalc(maxRat, 4, 4);
    EXPECT_EQ(maxTpr, 0);
    EXPECT_EQ(maxRat, 0);
    EXPECT_EQ(p.lastIterTpr, 2900);
    EXPECT_EQ(p.lastIterRating, 1500);
}

TEST_F(RatedRatingTest, AveragesAndPercentagesAreGuardedByTheirCounts)
{
    // The opponent's rating is brought within the limit around the own rating. A limit of 0 or an
    // own rating of 0 leaves it as it is.
    EXPECT_EQ(Rated::addOppStrength(2000, 2500, 400), 2400);
    EXPECT_EQ(Rated::addOppStrength(2000, 1500, 400), 1600);
    EXPECT_EQ(Rated::addOppStrength(2000, 2500, 0), 2500);
    EXPECT_EQ(Rated::addOppStrength(0, 2500, 400), 2500);
    EXPECT_EQ(p.addOppRtg(2500), 2400); // ratinglim 400
    EXPECT_EQ(p.addOppTPR(2500), 2500); // not for TPR unless asked
    comp.rtgDiffForTpr = true;
    EXPECT_EQ(p.addOppTPR(2500), 2400);

    EXPECT_EQ(p.avgopprtg(), 2000);
    EXPECT_EQ(p.avgoppTPR(), 2000);
    EXPECT_EQ(p.ratingperc(), comp.zeroGamesPerc);
    EXPECT_EQ(p.tprperc(), comp.zeroGamesPerc);
    EXPECT_EQ(p.tprpercdamped(0), comp.zeroGamesPerc);
    comp.zeroTPRStart = true;
    EXPECT_EQ(p.avgopprtg(), 0);
    EXPECT_EQ(p.avgoppTPR(), 0);
    tprGames(3, 1, 1900);
    p.tpraorskips = 3; // every opponent forced: no average
    EXPECT_EQ(p.avgoppTPR(), 0);
    // Skipped games reduce the divisor but not the sum: 5700 / (3 - 1) = 2850.
    p.tpraorskips = 1;
    EXPECT_EQ(p.avgoppTPR(), 1900 * 3 / 2.0);

    rated(4, 3, 1.7);
    p.totopprating = 4 * 2000;
    EXPECT_EQ(p.ratingperc(), 75);
    EXPECT_NEAR(p.wwe(), 1.3, 1e-12);
    // Four games at 50 % against an average of 2000 give 2.0, and the total of 1.7 set above is
    // left out. With a start rating of 2100 the share is about 64 %, or 2.56 points.
    comp.aggExpRatFormula = 1; // the expectancy against the average opponent
    EXPECT_NEAR(p.aggexp(), 2.0, 1e-12);
    p.initrating = 2100;
    EXPECT_NEAR(p.aggexp(), standardPerc(100) * 4 / 100, 1e-9);
}

TEST_F(RatedRatingTest, DisplayValues)
{
    p.actrating = 2014.5;
    p.tpr = 2101.49;
    EXPECT_EQ(p.displayActRating(), 2015);
    EXPECT_EQ(p.displayTPR(), 2101);
    EXPECT_EQ(p.rtgdif(), 15);
    // The difference is taken between the rounded values, 2101 - 2015 = 86. The unrounded ones
    // differ by 86.99 and would round to 87.
    EXPECT_EQ(p.tprrtgdif(), 86);
    EXPECT_EQ(p.tprstring(), "TPR: 2101");
    EXPECT_EQ(p.ratstring(), "Actual rating: 2015");
    p.initrating = 0;
    EXPECT_EQ(p.rtgdif(), 0);
}

TEST_F(RatedRatingTest, ShiftingAPerformanceKeepsItInTheLimits)
{
    p.tpr = 9950;
    p.lastIterTpr = 9900;
    p.prevEffTPR = 0;
    p.adjustTPR(100, true); // no rated games: nothing
    EXPECT_EQ(p.tpr, 9950);
    p.ratinggames = 1;
    // The second argument says whether the earlier values are shifted as well. With false only the
    // current one moves: 9950 + 100 is held at 9999 and lastIterTpr stays at 9900.
    p.adjustTPR(100, false);
    EXPECT_EQ(p.tpr, 9999);
    EXPECT_EQ(p.lastIterTpr, 9900);
    p.adjustTPR(-100, true);
    EXPECT_EQ(p.tpr, 9899);
    EXPECT_EQ(p.lastIterTpr, 9800);
    EXPECT_EQ(p.prevEffTPR, 0); // 0 stays
    EXPECT_FALSE(p.tprIsAtLimits());
    // Is 0.0005 below the limit and still counts as being at it, so the comparison has a small
    // tolerance.
    p.tpr = 9998.9995;
    EXPECT_TRUE(p.tprIsAtLimits());
}

} // namespace
