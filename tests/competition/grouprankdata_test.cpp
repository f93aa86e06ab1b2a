#include "competition/grouprankdata.h"
#include "records/resultcodes.h"
#include "tests/competition/sortfixture.h"

#include <gtest/gtest.h>

namespace {

struct RankdataTest : SortTest
{
    GroupRankdata& rd = g.rdat;
    const std::vector<int> all3 { 0, 1, 2 };
    const std::vector<int> all4 { 0, 1, 2, 3 };
    int mutualOrder = 0;

    RankdataTest()
    {
        mutualOrder = order({ rankcrit::Score, rankcrit::DirectEncounter, rankcrit::DirectEncounterPlus });
    }
    // One round per game, each player's results in the rounds.
    void games(const std::vector<std::tuple<int, int, int>>& list)
    {
        for (auto [w, b, res] : list)
            addGame(addRound(), w, b, res);
    }
};

TEST_F(RankdataTest, TablesExistOnlyForOrdersWithMutualResults)
{
    players(3);
    rd.sizeForOrder(order({ rankcrit::Score, rankcrit::Buchholz }));
    EXPECT_EQ(rd.size, 0);
    EXPECT_FALSE(rd.sized());
    rd.sizeForOrder(mutualOrder);
    EXPECT_EQ(rd.size, 3);
    EXPECT_TRUE(rd.sized());
    rd.sizeForOrder(99); // no such order
    EXPECT_EQ(rd.size, 0);
    // a player added since the tables were sized: not sized for the group
    rd.sizeForOrder(mutualOrder);
    g.addplayer(false);
    EXPECT_FALSE(rd.sized());
}

TEST_F(RankdataTest, PairResultsFromEveryCountedGame)
{
    players(3);
    games({ { 0, 1, RES_WHITE_WINS }, { 1, 0, RES_FORF_WHITE_DRAWS_BLACK_LOSES }, { 2, 0, RES_NONE } });
    g.rounds[0]->games[0]->whiteminor = 2.5;
    g.rounds[0]->games[0]->blackminor = 1.5;
    collect(mutualOrder);
    const auto ab = rd.pair(0, 1);
    const auto ba = rd.pair(1, 0);
    EXPECT_EQ(ab.games, 2);
    EXPECT_EQ(ba.games, 2);
    EXPECT_DOUBLE_EQ(ab.score, 1);
    EXPECT_DOUBLE_EQ(ba.score, 0.5);
    EXPECT_DOUBLE_EQ(ab.bal, 1 - 0.5); // won, then lost "0-1/2F" as black
    EXPECT_DOUBLE_EQ(ba.bal, -1 + 0.5);
    EXPECT_DOUBLE_EQ(ab.pfor, 2.5);
    EXPECT_DOUBLE_EQ(ab.against, 1.5);
    EXPECT_DOUBLE_EQ(ba.pfor, 1.5);
    EXPECT_DOUBLE_EQ(ba.against, 2.5);
    // a game without result still counts as met
    EXPECT_EQ(rd.pair(0, 2).games, 1);
    EXPECT_DOUBLE_EQ(rd.pair(0, 2).bal, 0);
    EXPECT_EQ(rd.pair(1, 2).games, 0);
}

TEST_F(RankdataTest, CyclicThreeWayTieSeparatesNobody)
{
    players(3);
    games({ { 0, 1, RES_WHITE_WINS }, { 1, 2, RES_WHITE_WINS }, { 2, 0, RES_WHITE_WINS } });
    collect(mutualOrder);
    EXPECT_TRUE(rd.groupOK(all3, 0, 2));
    rd.calcGroupRes(all3, 0, 2);
    for (int p : all3) {
        EXPECT_EQ(rd.tgames(p), 2);
        EXPECT_DOUBLE_EQ(rd.tbal(p), 0);
        EXPECT_DOUBLE_EQ(rd.tscore(p), 1);
    }
    // so the standings keep them in pairing-number order
    const int o = order({ rankcrit::Score, rankcrit::DirectEncounter, rankcrit::DirectEncounterPlus });
    pl(0).pairingnr = 2;
    pl(2).pairingnr = 0;
    collect(o);
    g.sortranking(o);
    EXPECT_EQ(standings(), "P2 P1 P0");
}

TEST_F(RankdataTest, UnevenGroupKeepsOnlyTheWinBalance)
{
    players(3);
    games({ { 0, 1, RES_WHITE_WINS } }); // only A and B met
    collect(mutualOrder);
    comp.sgCheck = 2;
    EXPECT_FALSE(rd.groupOK(all3, 0, 2));
    rd.calcGroupRes(all3, 0, 2);
    for (int p : all3) {
        EXPECT_DOUBLE_EQ(rd.tscore(p), 0);
        EXPECT_EQ(rd.tgames(p), 0);
    }
    EXPECT_DOUBLE_EQ(rd.tbal(0), 1);
    EXPECT_DOUBLE_EQ(rd.tbal(1), -1);
    EXPECT_DOUBLE_EQ(rd.tbal(2), 0);
    // "Direct encounter" separates nobody, "Direct encounter +" ranks the
    // winner of A-B first
    pl(0).pairingnr = 2;
    pl(2).pairingnr = 0;
    g.sortranking(order({ rankcrit::Score, rankcrit::DirectEncounter }));
    EXPECT_EQ(standings(), "P2 P1 P0");
    const int plus = order({ rankcrit::Score, rankcrit::DirectEncounterPlus });
    collect(plus);
    g.sortranking(plus);
    EXPECT_EQ(standings(), "P0 P2 P1");
    // two of them: always even enough
    EXPECT_TRUE(rd.groupOK(all3, 0, 1));
    comp.sgCheck = 0;
    EXPECT_TRUE(rd.groupOK(all3, 0, 2));
}

TEST_F(RankdataTest, EvenGroupsBySgCheck)
{
    // four players, each met two others: A-B, B-C, C-D, D-A
    players(4);
    games({ { 0, 1, RES_DRAW }, { 1, 2, RES_DRAW }, { 2, 3, RES_DRAW }, { 3, 0, RES_DRAW } });
    collect(mutualOrder);
    comp.sgCheck = 1;
    EXPECT_TRUE(rd.groupOK(all4, 0, 3));
    comp.sgCheck = 2;
    EXPECT_FALSE(rd.groupOK(all4, 0, 3));
    // A met B twice, everyone else once: uneven by games
    addGame(addRound(), 1, 0, RES_DRAW);
    collect(mutualOrder);
    comp.sgCheck = 1;
    EXPECT_FALSE(rd.groupOK(all4, 0, 3));
    // no pair of the group met: even (all zero)
    comp.sgCheck = 2;
    const std::vector<int> apart { 0, 2 };
    EXPECT_TRUE(rd.groupOK(apart, 0, 1));
}

TEST_F(RankdataTest, ResetRoundDiscardsTheEarlierResults)
{
    players(2);
    games({ { 0, 1, RES_WHITE_WINS }, { 0, 1, RES_BLACK_WINS }, { 1, 0, RES_BLACK_WINS } });
    collect(mutualOrder);
    EXPECT_DOUBLE_EQ(rd.pair(0, 1).bal, 1);
    g.rounds[1]->resetScores = true;
    collect(mutualOrder);
    EXPECT_EQ(rd.pair(0, 1).games, 2);
    EXPECT_DOUBLE_EQ(rd.pair(0, 1).bal, 0);
    // a round range that ends before it starts: nothing
    rd.collectData(2, 1, mutualOrder, -1);
    EXPECT_EQ(rd.pair(0, 1).games, 0);
}

TEST_F(RankdataTest, UncountedRoundsAndStrangeSidesArePassedOver)
{
    players(2);
    games({ { 0, 1, RES_WHITE_WINS }, { 0, 7, RES_WHITE_WINS }, { -1, 1, RES_BLACK_WINS } });
    g.rounds[0]->period = 1;
    g.rounds[0]->confirmed = true;
    rd.sizeForOrder(mutualOrder);
    rd.collectData(0, 5, mutualOrder, 0); // period 0 only; rounds beyond the last ignored
    EXPECT_EQ(rd.pair(0, 1).games, 0);
    EXPECT_EQ(rd.pair(0, 7).games, 0);
    EXPECT_EQ(rd.pair(1, -1).games, 0);
    rd.calcGroupRes({ 0, 9, -3, 1 }, 0, 9);
    rd.postToGroup({ 0, 9, -3, 1 }, -4, 9);
    EXPECT_EQ(pl(0).sggames, 0);
}

TEST_F(RankdataTest, TotalsArePostedToThePlayers)
{
    players(3);
    games({ { 0, 1, RES_WHITE_WINS }, { 1, 2, RES_DRAW }, { 2, 0, RES_WHITE_DRAWS_BLACK_LOSES } });
    g.rounds[0]->games[0]->whiteminor = 3;
    collect(mutualOrder);
    rd.calcGroupRes(all3, 0, 2);
    rd.postToGroup(all3, 0, 2);
    EXPECT_EQ(pl(0).sggames, 2);
    EXPECT_DOUBLE_EQ(pl(0).sgbal, 1 - 0.5);
    EXPECT_DOUBLE_EQ(pl(0).sgfor, 3);
    EXPECT_DOUBLE_EQ(pl(1).sgagainst, 3);
    EXPECT_DOUBLE_EQ(pl(2).sgbal, 0.5);
    // unsized tables post nothing
    rd.sizeTables(0);
    pl(0).sggames = 7;
    rd.postToGroup(all3, 0, 2);
    EXPECT_EQ(pl(0).sggames, 7);
}

} // namespace
