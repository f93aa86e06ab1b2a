// The power check of the Dutch engine 17, run directly (the worked cases of
// both engines are in dutch15_test.cpp).

#include "foundation/settings.h"
#include "pairing/dutch17.h"
#include "tests/foundation/testsupport.h"
#include "tests/pairing/swissrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>

namespace {

struct Dutch17Test : SystemTest
{
    Dutch17Test()
    {
        comp.swissRtgAlg = DUTCH_OVRANDO17;
    }
    SwissRound pair(int rd)
    {
        return pairSwissRound(g, rd, nullptr, genGamesZRat170);
    }
};

// The power check only proves that a pass cannot succeed: checking on every
// transposition gives the same games as never checking.
TEST_F(Dutch17Test, PowerCheckKeepsTheGames)
{
    players(12);
    Plround& r = round();
    for (int k = 0; k < 6; ++k)
        game(r, k, k + 6, k % 3 == 0 ? RES_DRAW : RES_WHITE_WINS);
    std::string seen;
    for (int lim : { 0, 1 }) {
        theSettings->pchklim = lim;
        if (g.nrrounds() > 1)
            g.round(1)->games.clear();
        ASSERT_TRUE(pair(1).ok) << lim;
        if (seen.empty())
            seen = games(1);
        EXPECT_EQ(games(1), seen) << lim;
    }
    theSettings->pchklim = 200;
}

} // namespace

namespace {

// The search's step budget by the round's size: the full base up to 600
// players, falling to 1,000 players (where the matchings after a search
// that runs out cost little), then growing again, so that a large group's
// search is not cut short for matchings whose tables grow with the square
// of its score groups; never past the base per 100 players.
TEST(Dutch17Budget, FallsToAThousandPlayersThenGrows)
{
    const int64_t base = Dutch17::searchSteps;
    // A small round has a budget of its own, never more than the base.
    EXPECT_EQ(Dutch17::stepsFor(45), Dutch17::smallRoundSteps);
    EXPECT_LT(Dutch17::smallRoundSteps, base);
    EXPECT_EQ(Dutch17::stepsFor(Dutch17::smallRound - 1), Dutch17::smallRoundSteps);
    EXPECT_EQ(Dutch17::stepsFor(Dutch17::smallRound), base);
    {
        Restored<int64_t> small(Dutch17::searchSteps, 3000);
        EXPECT_EQ(Dutch17::stepsFor(45), 3000);
        Restored<int64_t> never(Dutch17::searchSteps, -1);
        EXPECT_EQ(Dutch17::stepsFor(45), -1);
    }
    EXPECT_EQ(Dutch17::stepsFor(600), base);
    int64_t last = base;
    for (int n = 650; n <= 1000; n += 50) {
        EXPECT_LT(Dutch17::stepsFor(n), last) << n << " players";
        last = Dutch17::stepsFor(n);
    }
    for (int n = 1100; n <= 5000; n += 100) {
        EXPECT_GT(Dutch17::stepsFor(n), last) << n << " players";
        last = Dutch17::stepsFor(n);
        EXPECT_LE(3 * Dutch17::stepsFor(n), base * n / 100) << n << " players";
    }
    // A round of 3,000 players: more than ten million steps in all (three
    // times the base; its searches take up to 0.3 million); 5,000 players:
    // the base per 100 players.
    EXPECT_GT(3 * Dutch17::stepsFor(3000), 10000000);
    EXPECT_EQ(3 * Dutch17::stepsFor(5000), base * 50);
}

} // namespace
