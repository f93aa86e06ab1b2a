// Worked cases of the Dutch engine 17, run directly: the first-round split,
// the odd player's bye, no repeated pairing, colour preferences within a
// bracket, the same games when a round is paired twice or with the power
// check on every transposition, failure when nothing is pairable.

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

TEST_F(Dutch17Test, FirstRoundTopHalfMeetsBottomHalf)
{
    players(8);
    ASSERT_TRUE(pair(0).ok);
    EXPECT_EQ(pairs(0), "A-E B-F C-G D-H");
}

TEST_F(Dutch17Test, OddPlayerGetsTheBye)
{
    players(7);
    ASSERT_TRUE(pair(0).ok);
    EXPECT_EQ(pairs(0), "A-D B-E C-F");
    EXPECT_EQ(byes(0), "G");
}

TEST_F(Dutch17Test, NoPairRepeats)
{
    players(4);
    Plround& r = round();
    game(r, 0, 2, RES_DRAW);
    game(r, 1, 3, RES_DRAW);
    ASSERT_TRUE(pair(1).ok);
    EXPECT_EQ(games(1), "D-A C-B");
}

TEST_F(Dutch17Test, ScoreBracketsPairWithinFirst)
{
    players(8);
    Plround& r = round();
    game(r, 0, 4, RES_WHITE_WINS);
    game(r, 5, 1, RES_BLACK_WINS);
    game(r, 2, 6, RES_WHITE_WINS);
    game(r, 7, 3, RES_BLACK_WINS);
    ASSERT_TRUE(pair(1).ok);
    // S1 against S2 would give A-C and B-D, each pair due the same colour.
    EXPECT_EQ(pairs(1), "A-D B-C E-H F-G");
    const std::string first = games(1);
    g.round(1)->games.clear();
    ASSERT_TRUE(pair(1).ok);
    EXPECT_EQ(games(1), first);
}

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

TEST_F(Dutch17Test, NothingPairableFails)
{
    players(2);
    Plround& r = round();
    game(r, 0, 1, RES_DRAW);
    EXPECT_FALSE(pair(1).ok);
    EXPECT_EQ(g.round(1)->nrgames(), 0);
}

} // namespace
