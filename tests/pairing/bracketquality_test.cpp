// The quality bounds, targets and status copy of a bracket: the cases where
// a wrong value silently changes which pairing engine 15 accepts.

#include "pairing/bracketquality.h"
#include "pairing/scoregroup.h"
#include "pairing/scoregroups.h"
#include "tests/pairing/pairingfixture.h"

#include <gtest/gtest.h>

namespace {

struct BracketQualityTest : PairingTest
{
    // Round 1 played: A, B, C win, D, E, F lose; the session on round 2 has
    // the brackets {A, B, C} (score 1) and {D, E, F} (score 0).
    std::unique_ptr<Pairings> twoBrackets()
    {
        players(6);
        Plround& r = round();
        game(r, 0, 3, RES_WHITE_WINS);
        game(r, 4, 1, RES_BLACK_WINS);
        game(r, 2, 5, RES_WHITE_WINS);
        auto pt = open(1);
        createScoreGroups(g, *pt, comp.getPairingOrder());
        return pt;
    }
};

TEST_F(BracketQualityTest, NoFloatersNoQualityBounds)
{
    auto pt = twoBrackets();
    ASSERT_EQ(pt->sgp.size(), 2u);
    scoreGroup& top = *pt->sgp[0];
    top.resetsgp(*pt, nullptr, true);
    PlayerGroup none;
    SRKGetQualLimits(g, *pt, top, none);
    EXPECT_EQ(top.minqualk, 0.0);
    EXPECT_EQ(top.maxqualk, 0.0);
    SRZGetQualLimits(g, *pt, top, none);
    EXPECT_EQ(top.minqual.size(), 0);
    EXPECT_EQ(top.maxqual.size(), 0);
}

TEST_F(BracketQualityTest, FloaterQualityBounds)
{
    auto pt = twoBrackets();
    scoreGroup& low = *pt->sgp[1];
    // Two floaters of score 1 into the bracket of score 0, one pair with
    // them wanted: one floater goes on down, a difference of 1 either way.
    PlayerGroup w;
    w.elem = { 0, 1 };
    low.resetsgp(*pt, &w, true);
    low.hetTarget = 1;
    SRKGetQualLimits(g, *pt, low, w);
    EXPECT_DOUBLE_EQ(low.minqualk, 1.0);
    EXPECT_DOUBLE_EQ(low.maxqualk, 1.0);
    low.hetTarget = 2;
    SRKGetQualLimits(g, *pt, low, w);
    EXPECT_DOUBLE_EQ(low.minqualk, 0.0);
}

TEST_F(BracketQualityTest, RaisingTargets)
{
    auto pt = twoBrackets();
    scoreGroup& top = *pt->sgp[0];
    top.maxqualk = 2.0;
    top.bestqualk = -1.0;
    EXPECT_FALSE(inctgtqual(g, *pt, top, false));
    EXPECT_GT(top.tgtqualk, top.maxqualk);
    top.bestqualk = 1.5;
    EXPECT_TRUE(inctgtqual(g, *pt, top, false));
    EXPECT_DOUBLE_EQ(top.tgtqualk, 1.5);
    EXPECT_DOUBLE_EQ(top.bestqualk, -1.0);

    // An inner bracket may not relax on a redo: the refloat loop ends.
    comp.allowRelaxQual = false;
    comp.acceptRelaxForLSG = false;
    top.maxprfl = 3;
    top.tgtprfl = 0;
    EXPECT_TRUE(incprfl(g, *pt, top, false));
    EXPECT_EQ(top.tgtprfl, 1);
    EXPECT_FALSE(incprfl(g, *pt, top, true));
    EXPECT_EQ(top.tgtprfl, 4);
}

TEST_F(BracketQualityTest, AcceptRelaxOnlyForTheLastBrackets)
{
    auto pt = twoBrackets();
    comp.acceptRelaxForLSG = true;
    comp.swissRtgAlg = DUTCH_OVRANDO15;
    EXPECT_TRUE(acceptRelax(g, *pt, *pt->sgp[0]));
    comp.swissRtgAlg = DUTCH_OVRANDO17; // engine 17 also wants the last bracket merged
    EXPECT_FALSE(acceptRelax(g, *pt, *pt->sgp[0]));
    comp.acceptRelaxForLSG = false;
    comp.swissRtgAlg = DUTCH_OVRANDO15;
    EXPECT_FALSE(acceptRelax(g, *pt, *pt->sgp[1]));
}

TEST_F(BracketQualityTest, StatusCopyKeepsIdentityUnlessFull)
{
    auto pt = twoBrackets();
    scoreGroup& a = *pt->sgp[0];
    scoreGroup& b = *pt->sgp[1];
    a.resetsgp(*pt, nullptr, true);
    b.resetsgp(*pt, nullptr, false);
    a.allTarget = 7;
    a.maxAllTarget = 9;
    a.nrxch = 2;
    a.tgtqualk = 1.25;
    const std::vector<int> members = b.elem;
    setStatus(b, a, false);
    EXPECT_EQ(b.allTarget, 7);
    EXPECT_EQ(b.nrxch, 2);
    EXPECT_DOUBLE_EQ(b.tgtqualk, 1.25);
    EXPECT_EQ(b.index, 1);
    EXPECT_FALSE(b.topdown);
    EXPECT_NE(b.maxAllTarget, 9);
    EXPECT_EQ(b.elem, members);
    setStatus(b, a, true);
    EXPECT_EQ(b.index, 0);
    EXPECT_TRUE(b.topdown);
    EXPECT_EQ(b.maxAllTarget, 9);
    EXPECT_EQ(b.elem, members);
}

} // namespace
