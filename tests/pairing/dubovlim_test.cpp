// The Dubov and Lim engines on small rounds built by hand: the order in which
// they choose partners, floaters and leftovers, and the completion that takes
// games back when the last players cannot be paired.

#include "pairing/dubov.h"
#include "pairing/lim.h"
#include "pairing/pairingrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>

namespace dubovlim_test {

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

struct DubovLimTest : SystemTest
{
    DubovLimTest()
    {
        comp.byechoice = BYE_WEAKEST;
        g.tgtrounds = 5;
    }
    // Pairs round rd with the engine of variant, as the Swiss dispatch does.
    bool pair(int rd, SwissVariant variant)
    {
        comp.swsvariant = variant;
        return pairSwiss(rd);
    }
    // Round 1 of six players: A, B and C win against D, E and F.
    void topHalfWon()
    {
        players(6);
        Plround& r = round();
        game(r, A, D, RES_WHITE_WINS);
        game(r, B, E, RES_WHITE_WINS);
        game(r, C, F, RES_WHITE_WINS);
    }
};

struct EngineCase
{
    const char* name;
    SwissVariant variant;
};

void PrintTo(const EngineCase& c, std::ostream* os)
{
    *os << c.name;
}

struct DubovLimBothEngines : DubovLimTest, ::testing::WithParamInterface<EngineCase>
{
};

// A and B won, C and D lost in round 1; C and D may not meet. The top group
// pairs A-B, the bottom group cannot pair, so the completion takes A-B back
// and pairs all four together.
TEST_P(DubovLimBothEngines, CompletionTakesTheLastGameBack)
{
    players(4);
    Plround& r = round();
    game(r, A, C, RES_WHITE_WINS);
    game(r, B, D, RES_WHITE_WINS);
    prohibit(C, D);
    ASSERT_TRUE(pair(1, GetParam().variant));
    EXPECT_EQ(pairs(1), "A-D B-C");
}

// Nobody may meet the last two players, so the round cannot be paired: the
// engine says so after taking back every game.
TEST_P(DubovLimBothEngines, FailsWhenNoGameIsLeftToTakeBack)
{
    players(4);
    prohibit(C, D);
    prohibit(C, A);
    prohibit(C, B);
    EXPECT_FALSE(pair(0, GetParam().variant));
}

TEST_P(DubovLimBothEngines, PairingTheRoundAgainGivesTheSameGames)
{
    topHalfWon();
    ASSERT_TRUE(pair(1, GetParam().variant));
    const std::string first = games(1);
    g.round(1)->games.clear();
    ASSERT_TRUE(pair(1, GetParam().variant));
    EXPECT_EQ(games(1), first);
}

INSTANTIATE_TEST_SUITE_P(Engines, DubovLimBothEngines,
    ::testing::Values(EngineCase { "Dubov", SWISS_DUBOV }, EngineCase { "Lim", SWISS_LIM }));

// The top group A, B, C is odd: it takes one more player from the group
// below, the highest-rated one whose colour does not add to the group's
// surplus. A (white due) and B, C (black due) leave one black too many; D is
// due black as well, so E, due white, comes up ahead of the higher-rated D.
TEST_F(DubovLimTest, DubovAdditionalPlayerFitsTheSurplusColour)
{
    players(6);
    Plround& r = round();
    game(r, D, A, RES_BLACK_WINS);
    game(r, B, E, RES_WHITE_WINS);
    game(r, C, F, RES_WHITE_WINS);
    ASSERT_TRUE(pair(1, SWISS_DUBOV));
    EXPECT_EQ(pairs(1), "A-B C-E D-F");
}

// C may meet neither A nor B: he leaves the top group as a leftover and is
// paired in the group below; A and B meet.
TEST_F(DubovLimTest, LimLeftoverMovesToTheNextGroup)
{
    topHalfWon();
    prohibit(C, A);
    prohibit(C, B);
    ASSERT_TRUE(pair(1, SWISS_LIM));
    EXPECT_EQ(pairs(1), "A-B C-D E-F");
}

} // namespace dubovlim_test
