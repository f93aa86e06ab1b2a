// The rounds a web site run aims at and the rounds it shows: the target round
// of each choice of "Target on round", the pairings of the next round, and
// the future rounds that still get a page.

#include "foundation/datetime.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/resultcodes.h"
#include "tests/exchange/websitefixture.h"

#include <gtest/gtest.h>

namespace websitetargets_test {

// Rounds 1 and 2 complete, round 3 half played, round 4 a week ahead and
// empty; nine rounds planned.
struct TargetTest : WebSiteTest
{
    TargetTest()
    {
        addPlayerTo("Fourth");
        g.rounds.clear();
        for (int rd = 0; rd < 4; ++rd)
            g.addround(false);
        for (int rd = 0; rd < 3; ++rd) {
            addGame(rd, 0, 1, RES_WHITE_WINS);
            addGame(rd, 2, 3, rd == 2 ? RES_NONE : RES_DRAW);
        }
        future().date = encodeDate(2024, 5, 24);
    }
    void addPlayerTo(const std::string& name)
    {
        g.players[size_t(g.addplayer(false))]->famName = name;
        g.rebuildPairingNr();
    }
    void addGame(int rd, int white, int black, int res)
    {
        Plround& r = *g.rounds[size_t(rd)];
        Game& gm = *r.games[size_t(r.addgame())];
        gm.whitenr = white;
        gm.blacknr = black;
        gm.reslt = res;
    }
    Plround& future()
    {
        return *g.rounds[3];
    }
};

TEST_F(TargetTest, EachChoiceHasItsTargetRound)
{
    struct Case
    {
        int choice;
        int actRound;
        int tgtrounds;
        int target, targetOrMax;
        bool pairings;
    } const cases[] = {
        { int(TargetRound::Selected), 1, 9, 1, 1, true },
        { int(TargetRound::Selected), 7, 9, -1, 3, true }, // beyond the rounds: none, so round 1's pairings
        { int(TargetRound::Selected), -1, 9, -1, 3, true },
        { int(TargetRound::Last), 0, 9, 3, 3, false }, // no round after the last
        { int(TargetRound::LastComplete), 0, 9, 1, 1, true },
        { int(TargetRound::LastComplete), 0, 2, 1, 1, false }, // only two rounds planned
        { int(TargetRound::None), 0, 9, -1, 3, true },
        { int(TargetRound::None), 0, 0, -1, 3, false }, // no round planned
        { int(TargetRound::LastOrSecondLast), 0, 9, 2, 2, true }, // the last is open: the one before, unchecked
        { int(TargetRound::LastWithResults), 0, 9, 3, 3, false }, // an empty round counts
        { 9, 0, 9, 1, 1, true }, // an unknown choice: the last complete round
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "choice " << c.choice << ", selected " << c.actRound);
        values.RoundSelect = c.choice;
        g.actRound = c.actRound;
        g.tgtrounds = c.tgtrounds;
        auto gen = generator();
        gen->setGroupTargetRounds();
        EXPECT_EQ(g.webTgtRnd, c.target);
        EXPECT_EQ(g.webTgtRndOrMax, c.targetOrMax);
        EXPECT_EQ(g.webNeedPairings, c.pairings);
    }
}

TEST_F(TargetTest, AGroupWithoutRoundsHasNoTarget)
{
    g.rounds.clear();
    for (int choice = 0; choice <= int(TargetRound::LastWithResults); ++choice) {
        values.RoundSelect = choice;
        g.actRound = 0;
        generator()->setGroupTargetRounds();
        EXPECT_EQ(g.webTgtRnd, -1) << choice;
        EXPECT_EQ(g.webTgtRndOrMax, -1) << choice;
        EXPECT_FALSE(g.webNeedPairings) << choice;
    }
}

TEST_F(TargetTest, AnEmptyFutureRoundIsShownOnlyForAResultOrWhenAsked)
{
    values.RoundSelect = int(TargetRound::LastComplete);
    auto gen = generator();
    gen->setGroupTargetRounds();
    ASSERT_EQ(g.webTgtRndOrMax, 1);
    EXPECT_TRUE(gen->needRound(*g.rounds[2])); // played, though not complete
    EXPECT_FALSE(gen->needRound(future()));

    struct Case
    {
        int reason;
        bool shown;
    } const cases[] = {
        { ABS_WITH_MSG, false },
        { ABS_NO_MSG, false },
        { ABS_NO_MEMBER, false },
        { ABS_PAIRING_BYE, true },
        { ABS_MANUAL_BYE, true },
        { ABS_LOSS_BYE, false },
        { ABS_WIN_BYE, false },
        { ABS_EXTERN, false },
        { ABS_FREE_SCORE, false },
        { ABS_WIN, true },
        { ABS_DRAW, true },
        { ABS_FORF_LOSS, true },
        { ABS_RESUMED, true },
        { ABS_NO_RESULT, false },
        { ABS_NOT_APPLICABLE, true },
    };
    for (const Case& c : cases) {
        Absence& a = *future().absences[size_t(future().addabsence())];
        a.playernr = 0;
        a.reason = c.reason;
        EXPECT_EQ(gen->needRound(future()), c.shown) << absenceText(c.reason);
        future().absences.clear();
    }

    values.generateEmptyRounds = true;
    EXPECT_TRUE(gen->needRound(future()));
    values.generateEmptyRounds = false;
    values.RoundSelect = int(TargetRound::Last); // the target itself is always shown
    gen->setGroupTargetRounds();
    EXPECT_TRUE(gen->needRound(future()));
    future().date = encodeDate(2024, 5, 17); // today: not in the future
    values.RoundSelect = int(TargetRound::LastComplete);
    gen->setGroupTargetRounds();
    EXPECT_TRUE(gen->needRound(future()));
}

// The progress bar's maximum: the pages of every group and option.
TEST_F(TargetTest, PageCountFollowsTheOptions)
{
    values.RoundSelect = int(TargetRound::LastComplete);
    values.Xtbl = values.Progress = values.GameFile = false;
    values.Pools = false;
    auto gen = generator();
    gen->prepare();
    int layouts = 0;
    for (const auto& l : comp.rankLayouts)
        layouts += l->useOnWebsite ? 1 : 0;
    const int bare = 1 + 4 + 4 + layouts + 1; // first page, rounds, players, layouts, player list
    EXPECT_EQ(gen->gentarget, bare);

    values.Xtbl = values.ColorChart = values.CategoryRanking = true; // three pages more
    values.GeneratePairings = true; // round 3's pairings
    values.InclOvdFile = true;
    values.PublishMoves = true;
    values.PublishPGN = int(PublishPgn::PerRound); // each round twice
    gen->prepare();
    EXPECT_EQ(gen->gentarget, bare + 3 + 1 + 1 + 4);

    values.RoundSelect = int(TargetRound::None);
    g.rounds.clear();
    gen->prepare();
    EXPECT_EQ(gen->gentarget, 1 + 4 + layouts + 1 + 1); // no group pages without a round
}

} // namespace websitetargets_test
