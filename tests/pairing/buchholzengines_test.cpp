// The Buchholz engines on small rounds built by hand: folding inside a score
// group, the first round searched from the top, the completion of engine 70
// and the merge of engine 150 when the last score group cannot pair, and the
// choice of the engine.

#include "pairing/buchholz.h"
#include "pairing/pairingrun.h"
#include "tests/pairing/swissrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>
#include <string>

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
    bool pair(int rd, BuchholzEngine alg)
    {
        comp.swissBhlzAlg = alg;
        return pairSwiss(rd);
    }
};

struct EngineCase
{
    const char* name;
    BuchholzEngine alg;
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

// The competition's pairs hold in every group: players of two countries
// that may not meet are kept apart as a pair of players is (the codes
// compared without regard to case).
TEST_P(BuchholzBothEngines, FoldingSkipsAnOpponentOfAProhibitedCountry)
{
    players(6);
    g.players[A]->countrycode = "NED";
    g.players[F]->countrycode = "BEL";
    CountryProhibited& countries = *comp.countryProhibiteds[size_t(comp.addCountryProhibited())];
    countries.country1 = "bel";
    countries.country2 = "NED";
    ASSERT_TRUE(pair(0, GetParam().alg));
    EXPECT_EQ(pairs(0), "A-E B-F C-D");
}

INSTANTIATE_TEST_SUITE_P(Engines, BuchholzBothEngines,
    ::testing::Values(EngineCase { "Engine70", BUCHHOLZ_OVRANDO7 }, EngineCase { "Engine150", BUCHHOLZ_OVRANDO15 }));

// In the first round with pairSGTopDown engine 150 searches opponents from
// the top of the rest.
TEST_F(BuchholzTest, Engine150FirstRoundTopDown)
{
    comp.pairSGTopDown = true;
    players(6);
    ASSERT_TRUE(pair(0, BUCHHOLZ_OVRANDO15));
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
    ASSERT_TRUE(pair(1, BUCHHOLZ_OVRANDO7));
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
    ASSERT_TRUE(pair(1, BUCHHOLZ_OVRANDO15));
    EXPECT_EQ(pairs(1), GetParam() ? "C-D A-H B-E F-G" : "A-H B-G C-F D-E");
}

INSTANTIATE_TEST_SUITE_P(Decrease, Engine150Merge, ::testing::Bool());

TEST_F(BuchholzTest, UnknownEnginePairsNothing)
{
    players(4);
    EXPECT_FALSE(pair(0, BuchholzEngine(2)));
    EXPECT_EQ(pairs(0), "");
}

// Round 5 of eight players, B absent: D has had white twice running and
// must have black, H (no points) white. C, D and E have each met every
// other player present but the two others, so those three cannot all be
// paired: one of them must take the bye. The bye of the choice "Weakest" is
// H's, given before any engine runs, and then no pairing exists; the
// engines say so (the simulated tournament of a property test met this
// round). With the bye given during the pairing the engines of both
// systems pair the round, the bye going to one of C, D and E or making
// room for one: valid games, H white and D black.
struct WeakestByeCase
{
    const char* name;
    SwissVariant variant;
    BuchholzEngine alg;
    const char* games; // with the bye given during the pairing
    const char* bye;
};

void PrintTo(const WeakestByeCase& c, std::ostream* os)
{
    *os << c.name;
}

struct WeakestByeLeavesNoPairing : BuchholzTest, ::testing::WithParamInterface<WeakestByeCase>
{
    void history()
    {
        comp.swsvariant = GetParam().variant;
        comp.swissBhlzAlg = GetParam().alg;
        players(8);
        Plround& r1 = round();
        game(r1, C, A, RES_BLACK_WINS);
        game(r1, B, H, RES_WHITE_WINS);
        game(r1, D, G, RES_WHITE_WINS);
        game(r1, E, F, RES_DRAW);
        Plround& r2 = round();
        game(r2, A, D, RES_WHITE_WINS);
        game(r2, F, B, RES_BLACK_WINS);
        game(r2, G, C, RES_DRAW);
        game(r2, H, E, RES_BLACK_WINS);
        Plround& r3 = round();
        game(r3, B, A, RES_DRAW);
        game(r3, C, H, RES_WHITE_WINS);
        game(r3, D, F, RES_WHITE_WINS);
        game(r3, E, G, RES_DRAW);
        Plround& r4 = round();
        game(r4, A, E, RES_WHITE_WINS);
        game(r4, D, B, RES_BLACK_WINS);
        game(r4, F, C, RES_DRAW);
        game(r4, G, H, RES_WHITE_WINS);
        absence(round(), B, ABS_WITH_MSG);
    }
};

TEST_P(WeakestByeLeavesNoPairing, AndTheEnginesSaySo)
{
    history();
    comp.byechoice = BYE_WEAKEST;
    EXPECT_FALSE(pairSwissRound(g, 4).ok);
    EXPECT_EQ(pairs(4), "");
    EXPECT_EQ(byes(4), "H"); // given before the engine, kept until a new run
}

TEST_P(WeakestByeLeavesNoPairing, UnlessTheByeIsGivenDuringThePairing)
{
    history();
    comp.byechoice = BYE_DURING_PAIRING;
    ASSERT_TRUE(pairSwissRound(g, 4).ok);
    EXPECT_EQ(games(4), GetParam().games);
    EXPECT_EQ(byes(4), GetParam().bye);
}

INSTANTIATE_TEST_SUITE_P(Engines, WeakestByeLeavesNoPairing,
    ::testing::Values(WeakestByeCase { "Buchholz70", SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO7, "G-A E-D H-F", "C" },
        WeakestByeCase { "Buchholz150", SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO15, "G-A E-D H-F", "C" },
        WeakestByeCase { "Dubov", SWISS_DUBOV, BUCHHOLZ_OVRANDO7, "A-G E-C H-D", "F" }),
    [](const ::testing::TestParamInfo<WeakestByeCase>& p) { return std::string(p.param.name); });

} // namespace buchholzengines_test
