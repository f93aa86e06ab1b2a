// The Burstein engines 15 and 17 on small rounds built by hand: the highest
// player meets the lowest he may meet, players left over float into the next
// score group, a score group that cannot be paired merges with the next, and
// an unknown engine pairs nothing.

#include "pairing/burstein.h"
#include "pairing/pairingrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>

namespace burstein_test {

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

struct BursteinTest : SystemTest
{
    BursteinTest()
    {
        comp.byechoice = BYE_WEAKEST;
        comp.swsvariant = SWISS_BURSTEIN;
        g.tgtrounds = 5;
    }
    bool pair(int rd, BursteinEngine engine)
    {
        comp.swissBurstAlg = engine;
        return pairSwiss(rd);
    }
};

struct BursteinBothEngines : BursteinTest, ::testing::WithParamInterface<BursteinEngine>
{
};

// One score group: the top player meets the bottom one, the next the next.
TEST_P(BursteinBothEngines, HighestMeetsLowest)
{
    players(6);
    ASSERT_TRUE(pair(0, GetParam()));
    EXPECT_EQ(pairs(0), "A-F B-E C-D");
}

// A may not meet F: he takes the lowest player he may meet, and the rest is
// still paired top against bottom.
TEST_P(BursteinBothEngines, TheNextLowestWhenTheLowestIsBarred)
{
    players(6);
    prohibit(A, F);
    ASSERT_TRUE(pair(0, GetParam()));
    EXPECT_EQ(pairs(0), "A-E B-F C-D");
}

// After A, B, C beat D, E, F the top group is odd: A meets C and B floats
// down. The lower group in the variant's order puts D (whose opponent won)
// first and the floater B last, so D meets B and E meets F.
TEST_P(BursteinBothEngines, TheLeftoverFloatsIntoTheNextGroup)
{
    players(6);
    Plround& r = round();
    game(r, A, D, RES_WHITE_WINS);
    game(r, B, E, RES_WHITE_WINS);
    game(r, C, F, RES_WHITE_WINS);
    ASSERT_TRUE(pair(1, GetParam()));
    EXPECT_EQ(pairs(1), "A-C B-D E-F");
}

// A and B won but may not meet: the top group cannot pair, merges with the
// bottom one, and the four pair across.
TEST_P(BursteinBothEngines, AnUnpairableFirstGroupMerges)
{
    players(4);
    Plround& r = round();
    game(r, A, C, RES_WHITE_WINS);
    game(r, B, D, RES_WHITE_WINS);
    prohibit(A, B);
    ASSERT_TRUE(pair(1, GetParam()));
    EXPECT_EQ(pairs(1), "B-C A-D");
}

// Nobody may meet C or D: even one merged group cannot pair, and the engine
// fails leaving no game.
TEST_P(BursteinBothEngines, FailsWithoutGamesWhenNothingPairs)
{
    players(4);
    prohibit(C, D);
    prohibit(A, C);
    prohibit(B, C);
    ASSERT_FALSE(pair(0, GetParam()));
    EXPECT_EQ(pairs(0), "");
}

INSTANTIATE_TEST_SUITE_P(Engines, BursteinBothEngines, ::testing::Values(BURSTEIN_OVRANDO15, BURSTEIN_OVRANDO17),
    [](const ::testing::TestParamInfo<BursteinEngine>& i) {
        return i.param == BURSTEIN_OVRANDO15 ? std::string("Ovd15") : std::string("Ovd17");
    });

TEST_F(BursteinTest, AnUnknownEnginePairsNothing)
{
    players(4);
    EXPECT_FALSE(pair(0, BursteinEngine(3)));
    EXPECT_EQ(pairs(0), "");
}

} // namespace burstein_test
