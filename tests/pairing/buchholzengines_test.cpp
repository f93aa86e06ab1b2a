// The Buchholz engines on small rounds built by hand: folding inside a score
// group, the first round searched from the top, the completion of engine 70
// and the merge of engine 150 when the last score group cannot pair, and the
// choice of the engine.

#include "pairing/buchholz.h"
#include "pairing/pairingrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>

namespace buchholzengines_test {

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

struct BuchholzTest : SystemTest
{
    BuchholzTest()
    {
        comp.byechoice = BYE_WEAKEST;
        comp.swsvariant = SWISS_BUCHHOLZ;
        g.tgtrounds = 5;
    }
    // Pairs round rd with engine alg, as the Swiss dispatch does.
    bool pair(int rd, int alg)
    {
        comp.swissBhlzAlg = alg;
        return pairSwiss(rd);
    }
};

struct EngineCase
{
    const char* name;
    int alg;
};

void PrintTo(const EngineCase& c, std::ostream* os)
{
    *os << c.name;
}

struct BuchholzBothEngines : BuchholzTest, ::testing::WithParamInterface<EngineCase>
{
};

// Everybody on 0 points: the highest unpaired player meets the lowest one.
TEST_P(BuchholzBothEngines, FoldsTheScoreGroup)
{
    players(6);
    ASSERT_TRUE(pair(0, GetParam().alg));
    EXPECT_EQ(pairs(0), "A-F B-E C-D");
}

// A and B won, C and D lost in round 1; C and D may not meet. The bottom
// group cannot pair: engine 70 takes A-B back and pairs all four together,
// engine 150 merges the last two score groups. Both end with A meeting the
// lowest player he may meet.
TEST_P(BuchholzBothEngines, LastGroupThatCannotPairTakesTheGroupAbove)
{
    players(4);
    Plround& r = round();
    game(r, A, C, RES_WHITE_WINS);
    game(r, B, D, RES_WHITE_WINS);
    prohibit(C, D);
    ASSERT_TRUE(pair(1, GetParam().alg));
    EXPECT_EQ(pairs(1), "A-D B-C");
}

// Nobody may meet C: the round cannot be paired and the engine says so.
TEST_P(BuchholzBothEngines, FailsWhenTheRoundCannotBePaired)
{
    players(4);
    prohibit(C, D);
    prohibit(C, A);
    prohibit(C, B);
    EXPECT_FALSE(pair(0, GetParam().alg));
    EXPECT_EQ(pairs(0), "");
}

// A player who may not meet the lowest one meets the next lowest.
TEST_P(BuchholzBothEngines, FoldingSkipsAForbiddenOpponent)
{
    players(6);
    prohibit(A, F);
    ASSERT_TRUE(pair(0, GetParam().alg));
    EXPECT_EQ(pairs(0), "A-E B-F C-D");
}

INSTANTIATE_TEST_SUITE_P(
    Engines, BuchholzBothEngines, ::testing::Values(EngineCase { "Engine70", 0 }, EngineCase { "Engine150", 1 }));

// In the first round with pairSGTopDown engine 150 searches opponents from
// the top of the rest.
TEST_F(BuchholzTest, Engine150FirstRoundTopDown)
{
    comp.pairSGTopDown = true;
    players(6);
    ASSERT_TRUE(pair(0, 1));
    EXPECT_EQ(pairs(0), "A-B C-D E-F");
}

// With allowBottomUp engine 70 pairs the median score group last, with the
// leftovers of both halves and without going back over a neighbour; the
// competition's backtracking option is left as it was. A meets C, B floats
// into the median group and, paired from the bottom, meets the lowest player
// he has not met.
TEST_F(BuchholzTest, Engine70BottomUpPairsTheMedianGroupLast)
{
    comp.allowBottomUp = true;
    comp.allowBackTracking = true;
    players(6);
    Plround& r = round();
    game(r, A, D, RES_WHITE_WINS);
    game(r, B, E, RES_WHITE_WINS);
    game(r, C, F, RES_WHITE_WINS);
    ASSERT_TRUE(pair(1, 0));
    EXPECT_EQ(pairs(1), "A-C B-F D-E");
    EXPECT_TRUE(comp.allowBackTracking);
}

// E may meet nobody of his own score group. Engine 150 first lowers the
// target of the top group, the last but one, so that two of its players
// float down (decreasePBeforeMerge); without that it merges the two groups
// and folds the eight players at once.
struct Engine150Merge : BuchholzTest, ::testing::WithParamInterface<bool>
{
};

TEST_P(Engine150Merge, LowersTheTargetBeforeMerging)
{
    comp.decreasePBeforeMerge = GetParam();
    players(8);
    Plround& r = round();
    game(r, A, E, RES_WHITE_WINS);
    game(r, B, F, RES_WHITE_WINS);
    game(r, C, G, RES_WHITE_WINS);
    game(r, D, H, RES_WHITE_WINS);
    prohibit(E, F);
    prohibit(E, G);
    prohibit(E, H);
    ASSERT_TRUE(pair(1, 1));
    EXPECT_EQ(pairs(1), GetParam() ? "C-D A-H B-E F-G" : "A-H B-G C-F D-E");
}

INSTANTIATE_TEST_SUITE_P(Decrease, Engine150Merge, ::testing::Bool());

TEST_F(BuchholzTest, UnknownEnginePairsNothing)
{
    players(4);
    EXPECT_FALSE(pair(0, 2));
    EXPECT_EQ(pairs(0), "");
}

} // namespace buchholzengines_test
