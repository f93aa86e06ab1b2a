#include "competition/competition.h"
#include "records/ratingtable.h"
#include "tests/competition/competitionfixture.h"
#include "tests/records/groupfixture.h"

#include <gtest/gtest.h>

namespace {

// The K-factor and acceleration rules applied to participants of a group of
// a real competition.
struct RatingRules : CompetitionTest
{
    Competition comp;
    TestGroup grp { comp };
    Player& p = grp.addPlayer();

    KFact& rule(int type, int minR, int maxR, double k, double k2)
    {
        KFact& r = *comp.kfacts[size_t(comp.addKFact())];
        r.ruletype = type;
        r.minRating = minR;
        r.maxRating = maxR;
        r.kfactor = k;
        r.kfactor2 = k2;
        return r;
    }
};

TEST_F(RatingRules, KFactorOfARule)
{
    struct Case
    {
        int type, minR, maxR;
        double k, k2;
        int rating;
        bool applies;
        double value;
    } cases[] = {
        { 1, 2000, 2400, 20, 10, 2200, true, 15 },
        { 1, 2000, 2400, 20, 10, 1800, false, 25 }, // extrapolated, though the rule does not apply
        { 1, 2000, 2400, 20, 10, 2400, true, 10 }, { 1, 2000, 2000, 20, 10, 2000, true, 1 }, // no range: 0, raised to 1
        { 1, 2000, 2400, 20, 10, 9000, false, 1 }, // below 1: raised
        { 1, 0, 100, 10, 3000, 100, true, 999 }, // above 999: lowered
        { 0, 0, 9999, 1500, 0, 2000, true, 999 }, { 0, 0, 9999, 0.5, 0, 2000, true, 1 },
        { 0, 0, 9999, 32, 0, 0, true, 32 }, { 7, 0, 9999, 24, 0, 0, true, 24 }, // an unknown kind counts as constant
    };
    for (const Case& c : cases) {
        comp.deleteKFactors();
        KFact& r = rule(c.type, c.minR, c.maxR, c.k, c.k2);
        p.initrating = c.rating;
        EXPECT_EQ(r.appliesTo(p), c.applies) << c.type << " " << c.rating;
        EXPECT_DOUBLE_EQ(r.getValue(p), c.value) << c.type << " " << c.rating;
    }
}

TEST_F(RatingRules, TheAlternativeRatingDecidesWhenItIsTheStartRating)
{
    KFact& r = rule(1, 2000, 2400, 20, 10);
    p.initrating = 2400;
    p.altrating = 2000;
    comp.startrating = 1;
    EXPECT_DOUBLE_EQ(r.getValue(p), 20);
    p.altrating = 0;
    EXPECT_FALSE(r.appliesTo(p)); // start rating 0
    comp.allowOtherRating = true;
    EXPECT_DOUBLE_EQ(r.getValue(p), 10);
}

TEST_F(RatingRules, TheCompetitionTakesTheFirstRuleThatApplies)
{
    comp.kfactor = 1500; // the competition's own K is not bounded
    EXPECT_DOUBLE_EQ(comp.getKFact(p), 1500);
    rule(0, 2400, 9999, 10, 0);
    rule(0, 0, 2399, 20, 0);
    rule(0, 0, 9999, 40, 0);
    struct Case
    {
        int rating;
        double k;
    } cases[] = { { 2500, 10 }, { 2399, 20 }, { 0, 20 } };
    for (const Case& c : cases) {
        p.initrating = c.rating;
        EXPECT_DOUBLE_EQ(comp.getKFact(p), c.k) << c.rating;
    }
    comp.kfacts[1]->maxRating = -1;
    p.initrating = 1000;
    EXPECT_DOUBLE_EQ(comp.getKFact(p), 40);
    comp.kfacts[2]->minRating = 1001;
    EXPECT_DOUBLE_EQ(comp.getKFact(p), 1500);
    p.initRatedGames = 12;
    p.ratinggames = 5;
    comp.kFactorFromStart = true;
    EXPECT_EQ(KFact::ratedGames(p), 12);
    comp.kFactorFromStart = false;
    EXPECT_EQ(KFact::ratedGames(p), 17);
}

TEST_F(RatingRules, TheFormulaKindComputesItsFormula)
{
    comp.kfactor = 15;
    KFact& r = rule(2, 0, 9999, 30, 0);
    EXPECT_EQ(r.formula, "15.00"); // a new rule's formula is the competition's K
    EXPECT_DOUBLE_EQ(r.getValue(p), 15);
    p.initrating = 2450;
    p.altrating = 2300;
    p.initRatedGames = 20;
    p.ratinggames = 15;
    struct Case
    {
        const char* formula;
        bool fromStart;
        double k;
    } cases[] = {
        { "r >= 2400 ? 10 : 20", true, 10 }, { "@ = n < 30 ? 40 : 20", true, 40 }, // n: the games before the event
        { "@ = n < 30 ? 40 : 20", false, 20 }, // ... and those of the event
        { "(r - a) / 10", true, 15 }, { "r", true, 999 }, // kept within 1..999
        { "-5", true, 1 }, { "r +", true, 15 }, // does not compile: the competition's K
        { "x * 2", true, 15 }, // does not compute
        { "n / 2", true, 10 }, // an edited formula takes effect, also after a failure
    };
    for (const Case& c : cases) {
        r.formula = c.formula;
        comp.kFactorFromStart = c.fromStart;
        EXPECT_DOUBLE_EQ(r.getValue(p), c.k) << c.formula;
        EXPECT_DOUBLE_EQ(comp.getKFact(p), c.k) << c.formula;
    }
    // The fallback is the competition's K, bounded as every rule's value is.
    r.formula = "?";
    comp.kfactor = 2000;
    EXPECT_DOUBLE_EQ(r.getValue(p), 999);

    // Each rule evaluates on its own engine; a copied rule compiles afresh.
    KFact& other = rule(2, 0, 9999, 30, 0);
    other.formula = "r / 100";
    r.formula = "a / 100";
    EXPECT_DOUBLE_EQ(other.getValue(p), 24.5);
    EXPECT_DOUBLE_EQ(r.getValue(p), 23);
    KFact copy(r);
    EXPECT_DOUBLE_EQ(copy.getValue(p), 23);
}

TEST_F(RatingRules, EachCompetitionDrawsByItsOwnFormula)
{
    Competition other;
    EXPECT_EQ(comp.userDrawProbFormula, "P");
    comp.drawProbability = 10;
    other.drawProbability = 10;
    EXPECT_DOUBLE_EQ(theRatingTable->drawProbability(comp, 70), 30);
    other.userDrawProbFormula = "P / 3";
    EXPECT_DOUBLE_EQ(theRatingTable->drawProbability(other, 70), 10);
    EXPECT_DOUBLE_EQ(theRatingTable->drawProbability(comp, 70), 30);
    comp.userDrawProbFormula = "P * 1.5"; // edited: in force at once
    EXPECT_DOUBLE_EQ(theRatingTable->drawProbability(comp, 70), 45);
}

TEST_F(RatingRules, TheAccelerationOfAPlayerByPlaceAndRound)
{
    comp.pairingsyst = SYSTEM_SWISS; // Swiss
    comp.deleteAccelerations();
    EXPECT_EQ(comp.acceleration(0, 20, 0), 0); // no rule
    Acceleration& a = *comp.accelerations[size_t(comp.addAcceleration())];
    a.firstRound = 0;
    a.lastRound = 1;
    a.groupCount = 2;
    a.accelScore = 1;
    Acceleration& b = *comp.accelerations[size_t(comp.addAcceleration())];
    b.firstRound = 1;
    b.lastRound = 3;
    b.groupCount = 2;
    b.accelScore = 0.5;
    comp.accelGroupRounding = 5;
    struct Case
    {
        int rd, n, place;
        double accel;
    } cases[] = {
        { 0, 21, 0, 1 }, { 0, 21, 11, 1 }, { 0, 21, 12, 0 }, { 1, 21, 0, 1 }, // the first rule that applies wins
        { 2, 21, 3, 0.5 }, { 4, 21, 0, 0 }, // beyond every rule
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(comp.acceleration(c.rd, c.n, c.place), c.accel) << c.rd << " " << c.place;
    comp.pairingsyst = SYSTEM_ROBIN; // Round Robin uses no accelerations
    EXPECT_EQ(comp.acceleration(0, 21, 0), 0);
}

} // namespace
