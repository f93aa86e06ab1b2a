/*
 * Checks a team member's record against its team, group and competition: names and privacy, game
 * counts, scores, and the flat table of all members in a group. Every test gets a fresh team with
 * one member. Within a test the competition's settings are changed step by step and the same
 * member is asked again, so each expectation depends on the settings left by the lines before it.
 */
#include "records/indpointers.h"
#include "records/player.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <gtest/gtest.h>

namespace {

// The order of the members is the order of their construction: the group needs the competition,
// the team needs the group, and m needs the team. The base comes first and sets up the
// application.
struct Members : AppTest
{
    TestCompetition comp;
    TestGroup grp { comp };
    Player& team = grp.addPlayer();
    // addIndividual() returns the index of the new member, which is used at once to bind m.
    Individual& m = *team.individuals[size_t(team.addIndividual())];

    void results(int w, int d, int l, int adj, int fw, int fd, int fl)
    {
        m.wins = w;
        m.draws = d;
        m.losses = l;
        m.adjourned = adj;
        m.forfeitWins = fw;
        m.forfeitDraws = fd;
        m.forfeitLosses = fl;
    }
};

TEST_F(Members, AMemberSpeaksForItsTeam)
{
    team.team = 4;
    EXPECT_EQ(m.firstName, "Individual 1");
    EXPECT_EQ(m.pTeam(), 4);
    EXPECT_EQ(&m.pPlayer(), &team);
    EXPECT_EQ(&m.pGroup(), &grp);
    m.famName = "Berg";
    m.protectPrivacy = true;
    comp.privacy = 4096;
    EXPECT_EQ(m.privacyName(4096), "Individual 1");
    m.protectPrivacy = false;
    EXPECT_EQ(m.privacyName(4096), m.displayName());
}

TEST_F(Members, GamesAndScoresCountAdjournedGamesOnlyWhenBoardsScoreThem)
{
    results(3, 2, 1, 2, 0, 0, 0);
    comp.BoardWinScore = 1;
    comp.BoardLossScore = 0;
    comp.BoardAdjournedScore = 0.5;
    comp.countAdjAsGame = true;
    // 3 + 2 + 1 games plus 2 adjourned make 8; with the setting off, 6 remain.
    EXPECT_EQ(m.plays(), 8);
    EXPECT_DOUBLE_EQ(m.plainScore(), 3 + 1 + 0.5 * 2);
    comp.countAdjAsGame = false;
    EXPECT_EQ(m.plays(), 6);
    EXPECT_DOUBLE_EQ(m.plainScore(), 4);
    comp.countAdjAsGame = true;
    comp.BoardLossScore = 1; // win and loss alike: adjourned games never count
    EXPECT_EQ(m.plays(), 6);
    EXPECT_DOUBLE_EQ(m.plainScore(), 4);
    comp.BoardWinScore = 3;
    comp.BoardLossScore = 0;
    comp.BoardAdjournedScore = 2;
    // An adjourned game counts as its share of a win, here 2 / 3, so two of them add 4 / 3 to the
    // 4 points.
    EXPECT_DOUBLE_EQ(m.plainScore(), 4 + 2.0 * 2 / 3);
}

TEST_F(Members, TheBareScoreUsesTheForfeitBoardScores)
{
    comp.BoardWinScore = 2;
    comp.BoardDrawScore = 1;
    comp.BoardLossScore = 0;
    comp.BoardAdjournedScore = 0.75;
    comp.BoardPresenceScore = 0.1;
    comp.forfBoardScores = true;
    comp.ForfBoardWinScore = 1.5;
    comp.ForfBoardDrawScore = 0.5;
    comp.ForfBoardLossScore = -1;
    // The totals include the forfeits: 3 wins, 2 draws and 2 losses with one forfeit each leave 2,
    // 1 and 1 played boards.
    results(3, 2, 2, 1, 1, 1, 1);
    // 1.5 + 2*2 + 1*1 + 1*0 + 0.5 + (-1) + 0.75, presence for 1 + 7 - 1 games
    comp.presenceForForfeitLoss = false;
    EXPECT_NEAR(m.bareScore(), 1.5 + 4 + 1 + 0.5 - 1 + 0.75 + 7 * 0.1, 1e-12);
    comp.presenceForForfeitLoss = true;
    EXPECT_NEAR(m.bareScore(), 1.5 + 4 + 1 + 0.5 - 1 + 0.75 + 8 * 0.1, 1e-12);
    comp.forfBoardScores = false; // forfeits score as played boards
    EXPECT_NEAR(m.bareScore(), 2 * 3 + 1 * 2 + 0 + 0.75 + 8 * 0.1, 1e-12);
}

TEST_F(Members, TheFlatTableNumbersEveryMember)
{
    team.addIndividual(); // team 0: 2 members
    grp.addPlayer(); // team 1: none
    Player& third = grp.addPlayer();
    for (int i = 0; i < 3; ++i)
        third.addIndividual();
    {
        // The block ends the table's life before the last check: the group points to it while it
        // exists and must hold null afterwards.
        IndPointers ip(grp);
        EXPECT_EQ(grp.ipref, &ip);
        ip.fill();
        ASSERT_EQ(ip.size(), 5);
        EXPECT_EQ(ip.plidx, (std::vector<int> { 0, 0, 2, 2, 2 }));
        EXPECT_EQ(ip.indidx, (std::vector<int> { 0, 1, 0, 1, 2 }));
        // Numbers run on across teams, so the third team starts at 2, after the two members of the
        // first.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(third.individuals[size_t(i)]->reportIndex, 2 + i);
        EXPECT_EQ(ip.getIndividual(3), third.individuals[1].get());
        EXPECT_EQ(ip.getIndividual(5), nullptr);
        EXPECT_EQ(ip.getIndividual(-1), nullptr);
        // The table holds indexes, not pointers, and keeps its size until fill() is called again;
        // entry 4 still names member 2 of a team that now has two.
        third.remIndividual(2); // stale: the entry no longer finds a member
        EXPECT_EQ(ip.getIndividual(4), nullptr);
        ip.fill();
        EXPECT_EQ(ip.size(), 4);
        ip.clear();
        EXPECT_EQ(ip.size(), 0);
    }
    EXPECT_EQ(grp.ipref, nullptr);
}

} // namespace
