// The Dutch dispatch, the order walk of a half bracket, the worked cases of
// both built-in engines (the first-round split, the odd player's bye, no
// repeated pairing, colour preferences within a bracket, the same games when
// a round is paired twice, failure when nothing is pairable) and, for engine
// 15, a cancel and a time limit that end the run.

#include "pairing/dutch.h"
#include "pairing/dutch15.h"
#include "pairing/playergroup.h"
#include "tests/pairing/swissrun.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

struct DutchTest : SystemTest
{
    DutchTest()
    {
        comp.swissRtgAlg = DUTCH_OVRANDO15;
    }
};

// The same cases for engine 15 and engine 17, through the dispatch.
struct DutchEngineTest : DutchTest, ::testing::WithParamInterface<DutchEngine>
{
    DutchEngineTest()
    {
        comp.swissRtgAlg = GetParam();
    }
};

TEST_F(DutchTest, DispatchOutsideTheKnownEnginesFailsSilently)
{
    players(4);
    for (int alg : { 5, -1 }) {
        comp.swissRtgAlg = DutchEngine(alg);
        auto pt = open(0);
        dialog.lastMessage.clear();
        EXPECT_FALSE(genGamesRat(g, *pt));
        EXPECT_EQ(dialog.lastMessage, "");
        EXPECT_EQ(g.round(0)->nrgames(), 0);
    }
}

// The engines hand their reason to the caller and show nothing themselves:
// the run, a script and a window all show the same text.
TEST_F(DutchTest, UscfAndMissingOutsideEnginesSayWhyToTheCaller)
{
    players(4);
    auto pt = open(0);
    dialog.lastMessage.clear();
    EXPECT_FALSE(genGamesUSCF(g, *pt));
    EXPECT_EQ(pt->failureText, "Not implemented Swiss variant.");
    comp.swissRtgAlg = DUTCH_JAVAFO2;
    EXPECT_FALSE(genGamesRat(g, *pt));
    EXPECT_NE(pt->failureText.find("javafo22.jar not found"), std::string::npos);
    EXPECT_NE(pt->failureText.find("\"Ovrando 17\""), std::string::npos);
    comp.swissRtgAlg = DUTCH_BBP;
    EXPECT_FALSE(genGamesRat(g, *pt));
    EXPECT_EQ(pt->failureText.rfind("bbpPairings not found.", 0), 0u);
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_EQ(g.round(0)->nrgames(), 0);
}

// Players of equal score are in pairing-number order, which is the index
// order of the fixture.
TEST_F(DutchTest, OrderWalk)
{
    players(4);
    struct Case
    {
        std::vector<int> in;
        int idx;
        std::vector<int> out;
        int result;
    } cases[] = {
        { { 1, 2, 3 }, 2, { 1, 3, 2 }, 2 },
        { { 1, 2, 3 }, 0, { 2, 1, 3 }, 1 },
        { { 3, 2, 1 }, 2, { 3, 2, 1 }, -1 },
        { { 3, 2, 1 }, 0, { 3, 2, 1 }, -1 },
        { { 0, 3, 2, 1 }, 1, { 1, 0, 2, 3 }, 3 },
    };
    auto pt = open(0);
    for (const Case& c : cases) {
        PlayerGroup s;
        s.elem = c.in;
        EXPECT_EQ(nextPerm(g, s, true, c.idx), c.result);
        EXPECT_EQ(s.elem, c.out);
    }
    PlayerGroup empty;
    EXPECT_EQ(startPerm(g, empty, true), -1);
    PlayerGroup s;
    s.elem = { 3, 0, 2 };
    EXPECT_EQ(startPerm(g, s, true), 0);
    EXPECT_EQ(s.elem, (std::vector<int> { 0, 2, 3 }));
    EXPECT_EQ(startPerm(g, s, false), 0);
    EXPECT_EQ(s.elem, (std::vector<int> { 3, 2, 0 }));
}

// The whole walk from the first order visits every order once.
TEST_F(DutchTest, OrderWalkVisitsEveryOrder)
{
    players(5);
    auto pt = open(0);
    PlayerGroup s;
    s.elem = { 4, 2, 0, 3, 1 };
    startPerm(g, s, true);
    int count = 1;
    while (nextPerm(g, s, true, 4) >= 0)
        ++count;
    EXPECT_EQ(count, 120);
}

TEST_P(DutchEngineTest, FirstRoundTopHalfMeetsBottomHalf)
{
    players(8);
    ASSERT_TRUE(pairSwissRound(g, 0).ok);
    EXPECT_EQ(pairs(0), "A-E B-F C-G D-H");
    EXPECT_EQ(byes(0), "");
}

TEST_P(DutchEngineTest, OddPlayerGetsTheBye)
{
    players(7);
    ASSERT_TRUE(pairSwissRound(g, 0).ok);
    EXPECT_EQ(pairs(0), "A-D B-E C-F");
    EXPECT_EQ(byes(0), "G");
}

TEST_P(DutchEngineTest, NoPairRepeats)
{
    players(4);
    Plround& r = round();
    game(r, 0, 2, RES_DRAW);
    game(r, 1, 3, RES_DRAW);
    // A-C again is not allowed: A and B are due black, C and D white.
    ASSERT_TRUE(pairSwissRound(g, 1).ok);
    EXPECT_EQ(games(1), "D-A C-B");
}

TEST_P(DutchEngineTest, ScoreBracketsPairWithinFirst)
{
    players(8);
    Plround& r = round();
    // A, B, C, D win; E..H lose.
    game(r, 0, 4, RES_WHITE_WINS);
    game(r, 5, 1, RES_BLACK_WINS);
    game(r, 2, 6, RES_WHITE_WINS);
    game(r, 7, 3, RES_BLACK_WINS);
    ASSERT_TRUE(pairSwissRound(g, 1).ok);
    // S1 against S2 would give A-C and B-D, each pair due the same colour:
    // the transposition meets every colour preference.
    EXPECT_EQ(pairs(1), "A-D B-C E-H F-G");
    const std::string first = games(1);
    g.round(1)->games.clear();
    ASSERT_TRUE(pairSwissRound(g, 1).ok);
    EXPECT_EQ(games(1), first);
}

TEST_P(DutchEngineTest, NothingPairableFails)
{
    players(2);
    Plround& r = round();
    game(r, 0, 1, RES_DRAW);
    const SwissRound res = pairSwissRound(g, 1);
    EXPECT_FALSE(res.ok);
    EXPECT_EQ(g.round(1)->nrgames(), 0);
}

// A search stopped at its step budget leaves the round to the matchings;
// where they cannot pair it either, the round is not paired and the log says
// why.
TEST_F(DutchTest, SearchStoppedAtItsBudgetWithoutAMatchingLeavesTheRoundUnpaired)
{
    settings.logConfig = LOG_PAIRING;
    players(2);
    Plround& r = round();
    game(r, 0, 1, RES_DRAW);
    const int64_t saved = std::exchange(Dutch15::searchSteps, 0);
    const SwissRound res = pairSwissRound(g, 1);
    Dutch15::searchSteps = saved;
    EXPECT_FALSE(res.ok);
    EXPECT_EQ(g.round(1)->nrgames(), 0);
    const std::string log = logText();
    EXPECT_NE(log.find("Search stopped after 1 steps; pairing by matching"), std::string::npos) << log;
    EXPECT_NE(log.find("No pairing by matching either; the round is not paired"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Engines, DutchEngineTest, ::testing::Values(DUTCH_OVRANDO15, DUTCH_OVRANDO17),
    [](const ::testing::TestParamInfo<DutchEngine>& p) {
        return p.param == DUTCH_OVRANDO15 ? "Engine15" : "Engine17";
    });

TEST_F(DutchTest, CancelEndsTheRun)
{
    players(20);
    TestPairingDisplay display;
    display.cancel = true;
    const SwissRound res = pairSwissRound(g, 0, &display);
    EXPECT_FALSE(res.ok);
    EXPECT_EQ(res.state, PS_CANCELLED);
    EXPECT_EQ(g.round(0)->nrgames(), 0);
}

// A display whose clock moves on with every progress report: the run's time
// limit passes while the engine searches.
class AgingDisplay : public TestPairingDisplay
{
public:
    void updatePairingProgress(const Pairings& pt) override
    {
        TestPairingDisplay::updatePairingProgress(pt);
        clock += 300;
    }
};

TEST_F(DutchTest, TimeLimitEndsTheSearch)
{
    players(40);
    comp.pairingTimeOut = 1;
    AgingDisplay display;
    const SwissRound res = pairSwissRound(g, 0, &display);
    EXPECT_FALSE(res.ok);
    EXPECT_EQ(res.state, PS_TIMEOUT);
    EXPECT_EQ(g.round(0)->nrgames(), 0);
}

} // namespace
