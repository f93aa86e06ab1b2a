// Counts, rating statistics and lookups of a group, the rating copies of the
// main window, and the statistics of the players' value scores.

#include "competition/playervaluedata.h"
#include "records/board.h"
#include "records/individual.h"
#include "tests/competition/standingsfixture.h"

#include <gtest/gtest.h>

namespace {

using StatsTest = StandingsTest;

TEST_F(StatsTest, RatingMeansAndExtremes)
{
    addPlayer("A", 2000).ratinggames = 3;
    addPlayer("B", 2200);
    addPlayer("C", 0);
    double avg = -1, sd = -1;
    EXPECT_DOUBLE_EQ(g.avgStartRating(avg, sd, false, false), 2100);
    EXPECT_DOUBLE_EQ(sd, 100);
    // Only participants with rated games.
    EXPECT_DOUBLE_EQ(g.avgStartRating(true, true), 2000);
    EXPECT_EQ(g.minStartRating(false), 2000);
    EXPECT_EQ(g.maxStartRating(false), 2200);
    pl(1).initrating = 2300;
    pl(1).ratinggames = 1;
    EXPECT_DOUBLE_EQ(g.weightedStartRating(false), 2075);
    EXPECT_TRUE(g.hasPlayerRatings());

    // Members count after their team with withInd.
    pl(2).addIndividual();
    pl(2).individuals[0]->initrating = 1700;
    EXPECT_TRUE(g.hasIndividualRatings());
    EXPECT_EQ(g.minStartRating(true), 1700);
    EXPECT_EQ(g.minStartRating(false), 2000);
}

TEST_F(StatsTest, NobodyRated)
{
    addPlayers(2);
    for (const auto& p : g.players)
        p->initrating = 0;
    double avg = -1, sd = -1;
    EXPECT_DOUBLE_EQ(g.avgStartRating(avg, sd, true, false), 0);
    EXPECT_DOUBLE_EQ(sd, 0);
    EXPECT_EQ(g.minStartRating(true), 9999); // ratmax
    EXPECT_EQ(g.maxStartRating(true), 1); // ratmin
    EXPECT_DOUBLE_EQ(g.weightedStartRating(true), 0);
    EXPECT_FALSE(g.hasPlayerRatings());
    EXPECT_FALSE(g.hasIndividualRatings());
}

TEST_F(StatsTest, PerformanceStatistics)
{
    addPlayers(3);
    pl(0).tpr = 2100;
    pl(0).tprgames = 2;
    pl(0).tprPoints = 1;
    pl(1).tpr = 9999; // at the upper limit
    pl(1).tprgames = 2;
    pl(1).tprPoints = 2;
    pl(2).tpr = 1500; // no performance games
    EXPECT_DOUBLE_EQ(g.avgTPR(false), 2100);
    double avg, sd;
    EXPECT_DOUBLE_EQ(g.avgTPR(avg, sd, false, true), (2100 + 9999) / 2.0);
    EXPECT_TRUE(g.hasExtremeTPRPoints(false)); // all points
    pl(1).tprPoints = 1;
    EXPECT_FALSE(g.hasExtremeTPRPoints(false));
    EXPECT_DOUBLE_EQ(g.avgCurrentRating(), 0);
    pl(0).actrating = 1800;
    EXPECT_DOUBLE_EQ(g.avgCurrentRating(), 1800);
}

TEST_F(StatsTest, CountsOverRounds)
{
    addPlayers(4);
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_DRAW);
    addGame(r1, 2, 3, RES_FORF_WHITE_WINS);
    Plround& r2 = addRound();
    r2.confirmed = false;
    comp.allRoundsConfirmed = false;
    addGame(r2, 0, 2, RES_NONE);
    addAbs(r2, 1, ABS_WITH_MSG);
    addAbs(r2, 3, ABS_PAIRING_BYE);
    EXPECT_EQ(g.nrgames(-1), 0);
    EXPECT_EQ(g.nrgames(0), 2);
    EXPECT_EQ(g.nrgames(5), 3);
    EXPECT_EQ(g.nrAbsences(1), 2);
    EXPECT_EQ(g.calcAbsAmount({ ABS_PAIRING_BYE, ABS_MANUAL_BYE }, 1), 1);
    EXPECT_EQ(g.calcGameAmount({ RES_DRAW, RES_NONE }, 1), 2);
    EXPECT_EQ(g.useInCalcRounds(0, 1, -1), 1);
    EXPECT_EQ(g.useInCalcRounds(1, 0, -1), 0);
    EXPECT_EQ(g.useInCalcLastRound(0, 1, -1), 0);
    EXPECT_EQ(g.useInCalcLastRound(1, 1, -1), -1);
    EXPECT_EQ(g.useInCalcLastRound(0, 1, 3), -1); // another period
    EXPECT_EQ(g.countMoveLists(), 0);
}

TEST_F(StatsTest, Lookups)
{
    addPlayers(4);
    comp.useminor = comp.useIndividuals = true;
    g.boards = 2;
    Plround& r1 = addRound();
    Game& first = addGame(r1, 0, 1, RES_DRAW);
    Game& second = addGame(r1, 2, 0, RES_DRAW);
    addGame(r1, 3, 2, RES_DRAW).subround = 1;
    first.GameID = 11;
    second.GameID = 12;
    int count = -1;
    EXPECT_EQ(g.getGameByPlayer(0, 0, 0, count), &first);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(g.getGameByPlayer(3, 0, 0, count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(g.getGameByPlayer(3, 0, 1, count), r1.games[2].get());
    EXPECT_EQ(g.getGameByPlayer(0, 7, 0, count), nullptr);

    // Team 0 with one member, who plays board 1 of the second match (as black).
    pl(0).addIndividual();
    second.addBoard();
    second.addBoard();
    second.boards[1]->blacknr = 0;
    second.boards[1]->GameID = 21;
    EXPECT_EQ(g.getBoardByIndividual(*pl(0).individuals[0], 0, 0, count), second.boards[1].get());
    EXPECT_EQ(count, 1);

    EXPECT_EQ(g.getGameByGameID(12), &second);
    EXPECT_EQ(g.getGameByGameID(21), second.boards[1].get());
    EXPECT_EQ(g.getGameByGameID(99), nullptr);
    g.resetGameIDs();
    EXPECT_NE(first.GameID, 11);
    EXPECT_NE(second.boards[0]->GameID, second.boards[1]->GameID);
    EXPECT_NE(second.boards[1]->GameID, 0);
}

TEST_F(StatsTest, RatingCopies)
{
    addPlayer("A", 2000).altrating = 1800;
    pl(0).addIndividual();
    pl(0).individuals[0]->initrating = 1500;
    g.ExchInitAltRtg();
    EXPECT_EQ(pl(0).initrating, 1800);
    EXPECT_EQ(pl(0).altrating, 2000);
    EXPECT_EQ(pl(0).individuals[0]->altrating, 1500);
    g.ExchInitAltRtg();
    EXPECT_EQ(pl(0).initrating, 2000);
    EXPECT_EQ(pl(0).individuals[0]->initrating, 1500);

    // Without games the start ratings stay, so the copies keep them.
    Plround& r = addRound();
    g.copyActualtoRating(0);
    EXPECT_EQ(pl(0).initrating, 2000);
    g.copyTPRtoRating(0);
    EXPECT_EQ(pl(0).initrating, 2000);
    // A win against an equal: the new rating, then the performance rating.
    addPlayer("B", 2000);
    addGame(r, 0, 1, RES_WHITE_WINS);
    g.copyActualtoRating(0);
    EXPECT_EQ(pl(0).initrating, 2010);
    EXPECT_EQ(pl(1).initrating, 1990);
    g.copyTPRtoRating(0);
    EXPECT_EQ(pl(0).initrating, 1990 + 800);
}

// The value statistics of a value system: counted players in value-ranking
// order, median, and the positions between worst and best.
TEST_F(StatsTest, ValueStatistics)
{
    addPlayers(5);
    comp.pairingsyst = SYSTEM_KEIZER;
    comp.ScoreFormula = 2;
    const double scores[] = { 9, 7, 5, 3, 1 };
    for (int i = 0; i < 5; ++i)
        pl(i).score = scores[i];
    g.sortKzrValue();
    playerValueData pvd(g);
    pvd.update();
    EXPECT_EQ(pvd.count, 5);
    EXPECT_DOUBLE_EQ(pvd.best, 9);
    EXPECT_DOUBLE_EQ(pvd.worst, 1);
    EXPECT_DOUBLE_EQ(pvd.medi, 5);
    EXPECT_DOUBLE_EQ(pvd.tot, 25);
    EXPECT_TRUE(pvd.isUseful());
    EXPECT_DOUBLE_EQ(pvd.plperc(1), 0.75);

    // Method 8 (linear) counts only players with a value score above 0.
    comp.valMethod = 8;
    comp.valueExpSlope = 8;
    comp.valueExpectancy = 3; // against the median
    pl(4).score = 0;
    pvd.update();
    EXPECT_EQ(pvd.count, 4);
    EXPECT_DOUBLE_EQ(pvd.medi, 6);
    EXPECT_DOUBLE_EQ(pvd.valueExpectancy(0), (9 - 6) / 8.0 + 0.5);
    comp.valueExpMinimum = 5; // nobody has rated games: the limit is dropped
    pvd.update();
    EXPECT_FALSE(pvd.limitApplied);
    EXPECT_EQ(pvd.count, 4);

    // Method 6 asks the rating table's expectancy for player values.
    comp.valMethod = 6;
    comp.expectancyFormula = 1; // standard logistic
    EXPECT_DOUBLE_EQ(pvd.estfunc(1600, 1600), 0.5);
    EXPECT_NEAR(pvd.estfunc(2000, 1600), 0.91, 0.01);

    // Everyone on the same value score: not useful, every answer 0.5.
    for (const auto& p : g.players)
        p->score = 4;
    pvd.update();
    EXPECT_FALSE(pvd.isUseful());
    EXPECT_DOUBLE_EQ(pvd.valueExpectancy(2), 0.5);
    EXPECT_DOUBLE_EQ(pvd.plperc(2), 0.5);
    EXPECT_DOUBLE_EQ(pvd.valueExpectancy(-1), 0.5);
}

} // namespace
