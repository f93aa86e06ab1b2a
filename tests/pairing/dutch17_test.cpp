// The power check of the Dutch engine 17, run directly (the worked cases of
// both engines are in dutch15_test.cpp).

#include "foundation/settings.h"
#include "pairing/dutch17.h"
#include "tests/pairing/swissrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>

namespace {

struct Dutch17Test : SystemTest
{
    Dutch17Test()
    {
        comp.swissRtgAlg = 2;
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
