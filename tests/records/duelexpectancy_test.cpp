/*
 * Checks the expected scores and the simulated results of games and team boards against the
 * Standard formula. The fixture holds one game between a 2400 white and a 2000 black, so a
 * difference of 400 lies behind most of the expected numbers. A test sets options on the
 * competition and ratings or win counts on the players, then asks the game, which works everything
 * out from that shared state at the time of the call. The simulation tests need the result cleared
 * before each run, because a game that already has a result is left as it is.
 */
#include "records/board.h"
#include "records/game.h"
#include "records/ratingtable.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace duelexpectancy_test {

// The Standard formula's expected score of a rating difference.
double standard(double d)
{
    // The values of d and -d add up to 1: a difference of 400 gives 1 / 1.1 = 0.909 for the
    // stronger side and 0.091 for the weaker one.
    return 1 / (1 + std::pow(10.0, -d / 400));
}

// White and black are plain pointers into the group's players, which the group owns. They stay
// valid when a test adds more players, because the list holds pointers and not the players
// themselves. The third player takes no part in the game and serves as an outsider.
struct Expectancy : DuelTest
{
    Game game { round, 0 };
    Player* white = nullptr;
    Player* black = nullptr;

    Expectancy()
    {
        addPlayers(3);
        white = grp.players[0].get();
        black = grp.players[1].get();
        white->initrating = 2400;
        black->initrating = 2000;
        game.whitenr = 0;
        game.blacknr = 1;
    }
};

TEST_F(Expectancy, TheRatingsOfEachPurpose)
{
    // Two different advantages are set so that a purpose reading the wrong one shows. The
    // simulation's 15 points count twice, once for each side: 2400 - 2000 + 2 * 15 = 430.
    comp.simWhiteAdv = 15;
    comp.rtgWhiteAdv = 0;
    white->lastIterTpr = 2500;
    black->lastIterTpr = 2300;
    white->prvaopp = 2100;
    black->prvaopp = 2250;
    // The two sides of purpose 4 need not add up to 1, since each compares the other's TPR with
    // the average: 2300 - 2200 = 100 for white and 2500 - 2200 = 300 for black.
    grp.avgrat = 2200;
    struct Case
    {
        int xptp;
        double white, black;
    } cases[] = {
        { 1, standard(430), standard(-430) }, // effRating with simWhiteAdv
        { 2, standard(400), standard(-400) }, // tprWePars 1: own rating against effRating
        { 3, standard(400), standard(-400) },
        { 4, standard(100), standard(300) }, // the opponent's TPR against the group's average
        { 5, standard(400), standard(-400) },
        { 6, standard(400), standard(-400) },
        { 0, 0.5, 0.5 },
        { 7, 0.5, 0.5 },
    };
    comp.tprWePars = 0; // TPRs from the iteration (purpose 4 reads effTPR)
    comp.forceExtremeTPRs = false;
    for (const Case& c : cases) {
        // Only the row of purpose 2 runs with tprWePars 1. The end of the loop puts 0 back, or
        // purpose 4 would no longer see the TPRs of the iteration.
        if (c.xptp == 2)
            comp.tprWePars = 1;
        EXPECT_NEAR(game.whiteExpectancy(c.xptp), c.white, 1e-12) << c.xptp;
        EXPECT_NEAR(game.blackExpectancy(c.xptp), c.black, 1e-12) << c.xptp;
        EXPECT_DOUBLE_EQ(game.playerExpectancy(white, c.xptp), game.whiteExpectancy(c.xptp));
        EXPECT_DOUBLE_EQ(game.playerExpectancy(black, c.xptp), game.blackExpectancy(c.xptp));
        comp.tprWePars = 0;
    }
    // Purpose 4 with the opponent average as reference: the player's prvaopp.
    comp.aorCalc = 3;
    // Each side now has its own reference in place of the shared 2200, so white expects by 200
    // points and black by 250.
    EXPECT_NEAR(game.whiteExpectancy(4), standard(2300 - 2100), 1e-12);
    EXPECT_NEAR(game.blackExpectancy(4), standard(2500 - 2250), 1e-12);
}

TEST_F(Expectancy, WhitesAdvantageCountsForWhiteAgainstBlack)
{
    // The advantage is doubled here too: 400 + 2 * 50 = 500 for white and the exact opposite for
    // black. Purpose 1 further down stays at 400, because it reads simWhiteAdv and ignores
    // rtgWhiteAdv.
    comp.rtgWhiteAdv = 50;
    for (int xptp : { 3, 5, 6 }) {
        EXPECT_NEAR(game.whiteExpectancy(xptp), standard(500), 1e-12) << xptp;
        EXPECT_NEAR(game.blackExpectancy(xptp), standard(-500), 1e-12) << xptp;
    }
    comp.simWhiteAdv = 0;
    EXPECT_NEAR(game.whiteExpectancy(1), standard(400), 1e-12);
    // The advantage never makes an unrated side rated.
    black->initrating = 0;
    // Taken as a number, a rating of 0 would make white a near certain winner. The comparison is
    // exact because 0.5 is a set answer here and not a computed one.
    for (int xptp = 1; xptp <= 6; ++xptp) {
        EXPECT_EQ(game.whiteExpectancy(xptp), 0.5) << xptp;
        EXPECT_EQ(game.blackExpectancy(xptp), 0.5) << xptp;
    }
}

TEST_F(Expectancy, AForcedPerformanceDecidesPurposeTwo)
{
    comp.forceExtremeTPRs = true;
    comp.tprWePars = 0;
    comp.tprDamping = 0;
    // The win, draw and loss counts are set directly, with no games behind them. An opponent
    // forced to -1 gives the full expectation of 1, one forced to +1 gives 0, and the 400 points
    // between the players play no part.
    black->losses = 3; // lost every game: -1
    EXPECT_EQ(black->tprForceValue(), -1);
    EXPECT_EQ(game.blackForceValue(), -1);
    EXPECT_EQ(game.whiteExpectancy(2), 1.0);
    black->losses = 0;
    black->wins = 2; // won every game: +1
    EXPECT_EQ(game.whiteExpectancy(2), 0.0);
    // One win and one draw are a mixed record, so white is not forced. Black still has two wins
    // out of two, yet black's expectation follows the ratings: the record of the opponent decides,
    // not the side's own.
    white->wins = 1;
    white->draws = 1;
    EXPECT_EQ(game.whiteForceValue(), 0);
    EXPECT_NEAR(game.blackExpectancy(2), standard(-400), 1e-12);
    white->wins = 0;
    white->draws = 0;
    white->losses = 1;
    EXPECT_EQ(game.blackExpectancy(2), 1.0);
    // Not forced without the option.
    comp.forceExtremeTPRs = false;
    // White's single loss would give -1 with the option on. Black's perfect score no longer counts
    // either, and the 400 points decide again.
    EXPECT_EQ(game.whiteForceValue(), 0);
    EXPECT_NEAR(game.whiteExpectancy(2), standard(400), 1e-12);
}

TEST_F(Expectancy, TheEffectiveRatingsFollowTheIteration)
{
    Player& p = *white;
    p.initrating = 2000;
    p.altrating = 1900;
    p.lastIterRating = 2100;
    p.actrating = 2150;
    p.lastIterTpr = 2300;
    // The five source ratings differ, so each expected number tells where it came from. Iteration
    // 0 takes the start rating, 1 the last iteration's, 2 the mean (2000 + 2100) / 2 = 2050, and 3
    // the actual rating. With initOwn the player's own side goes back to 2000 while opponents
    // still see the effective rating. The wePars values 0, 2, 3 and 4 put the TPR of 2300 on the
    // own side and differ in what the opponent's side uses.
    struct Case
    {
        int iteration;
        int wePars;
        bool initOwn;
        double eff, ownWe, tpr, ownWeTpr, oppWeTpr;
    } cases[] = {
        { 0, 1, false, 2000, 2000, 2000, 2000, 2000 },
        { 1, 1, false, 2100, 2100, 2100, 2100, 2100 },
        { 2, 1, false, 2050, 2050, 2050, 2050, 2050 },
        { 3, 1, false, 2150, 2150, 2150, 2150, 2150 },
        { 3, 1, true, 2150, 2000, 2150, 2000, 2150 },
        { 1, 0, false, 2100, 2100, 2300, 2300, 2300 },
        { 1, 2, false, 2100, 2100, 2300, 2300, 2100 },
        { 1, 3, false, 2100, 2100, 2300, 2300, 2000 },
        { 1, 4, false, 2100, 2100, 2300, 2300, 1900 },
        { 1, 5, true, 2100, 2000, 2100, 2000, 2100 },
    };
    for (const Case& c : cases) {
        comp.ratingIteration = c.iteration;
        comp.tprWePars = c.wePars;
        comp.initRtgForOwnWe = c.initOwn;
        EXPECT_DOUBLE_EQ(p.effRating(), c.eff) << c.iteration << " " << c.wePars;
        EXPECT_DOUBLE_EQ(p.effOppWeRating(), c.eff);
        EXPECT_DOUBLE_EQ(p.effOwnWeRating(), c.ownWe) << c.iteration << " " << c.wePars;
        EXPECT_DOUBLE_EQ(p.effTPR(), c.tpr) << c.iteration << " " << c.wePars;
        EXPECT_DOUBLE_EQ(p.effOwnWeTPR(), c.ownWeTpr) << c.iteration << " " << c.wePars;
        EXPECT_DOUBLE_EQ(p.effOppWeTPR(), c.oppWeTpr) << c.iteration << " " << c.wePars;
    }
    // Averaging with a start rating of 0 would give 1050, so an absent rating has to be left out
    // of the mean.
    comp.ratingIteration = 2;
    p.initrating = 0;
    p.altrating = 0;
    EXPECT_DOUBLE_EQ(p.effRating(), 2100); // no start rating: the iteration's alone
    comp.tprWePars = 0;
    p.lastIterTpr = 0;
    EXPECT_DOUBLE_EQ(p.effTPR(), 0); // no TPR yet: the start rating
}

TEST_F(Expectancy, BoardsAndOutsiders)
{
    // The new players get the numbers 3 and 4, after the fixture's three, and one member each. On
    // a board, whitenr and blacknr count members within the team, so both are 0.
    addPlayers(2, 1);
    Individual& hw = *grp.players[3]->individuals[0];
    Individual& ab = *grp.players[4]->individuals[0];
    hw.initrating = 2200;
    ab.initrating = 2000;
    Game match(round, 1);
    match.whitenr = 3;
    match.blacknr = 4;
    Board& b = *match.boards[match.addBoard()];
    b.whitenr = 0;
    b.blacknr = 0;
    b.reslt = BRES_WHITE_WINS;
    EXPECT_NEAR(b.whiteExpectancy(6), standard(200), 1e-12);
    EXPECT_NEAR(b.playerExpectancy(&ab, 6), standard(-200), 1e-12);
    // The difference is the score minus the expectation: 1 - 0.76 = 0.24 for the winner and 0 -
    // 0.24 = -0.24 for the loser.
    EXPECT_NEAR(b.whiteWWe(6), 1 - standard(200), 1e-12);
    EXPECT_NEAR(b.playerWWe(&ab, 6), 0 - standard(-200), 1e-12);
    EXPECT_EQ(b.gameData(8, nullptr), " 0.76");
    EXPECT_EQ(b.gameData(8, &ab), " 0.24");
    EXPECT_EQ(b.gameData(9, nullptr), " 0.24"); // a rating game of both members
    ab.initrating = 0;
    EXPECT_EQ(b.gameData(9, nullptr), ""); // white's is no rating game
    ab.initrating = 2000;

    // Somebody who does not play here, and nobody.
    EXPECT_EQ(b.playerExpectancy(white, 6), 0.5);
    // The answer is 0 and not the board's result less one half, so an outsider adds nothing to a
    // sum.
    EXPECT_EQ(b.playerWWe(white, 6), 0);
    EXPECT_EQ(game.playerExpectancy(nullptr, 6), 0.5);
    EXPECT_EQ(game.playerWWe(nullptr, 6), 0);
    EXPECT_EQ(game.playerExpectancy(grp.players[2].get(), 6), 0.5);

    // A board whose white member is unassigned expects half for anybody.
    b.whitenr = -1;
    EXPECT_EQ(b.whiteExpectancy(6), 0.5);
    EXPECT_EQ(b.blackExpectancy(6), 0.5);
    EXPECT_EQ(b.playerExpectancy(&ab, 6), 0.5);
    EXPECT_EQ(b.playerExpectancy(nullptr, 6), 0.5); // not the missing white side
    EXPECT_EQ(b.whiteForceValue(), 0);
}

TEST_F(Expectancy, TheRatingTablesFormulaIsUsed)
{
    // The difference of 400 is capped, so white expects (16 + 12) / 32 = 0.875.
    comp.expectancyFormula = 5; // Harkness: 300 or more is 12 steps
    EXPECT_DOUBLE_EQ(game.whiteExpectancy(6), 28 / 32.0);
    comp.expectancyFormula = 1;
    // Rounding to hundredths turns 0.90909 into 0.91.
    comp.expRounding = 100;
    EXPECT_DOUBLE_EQ(game.whiteExpectancy(6), 0.91);
}

// --- the simulation of results

TEST_F(Expectancy, ASimulatedResultNeverReplacesOne)
{
    game.reslt = RES_DRAW;
    game.whiteminor = 0.25;
    // With this rate a game without a result would surely become a forfeit, so the unchanged draw
    // shows that the existing result is looked at first.
    comp.forfeitRate = 1;
    game.SimDuelResult(0);
    EXPECT_EQ(game.reslt, RES_DRAW);
    EXPECT_EQ(game.whiteminor, 0.25);
}

TEST_F(Expectancy, SimulationByRatingDifference)
{
    comp.simType = 1;
    comp.simpar = 100;
    struct Case
    {
        double white, black;
        int adv;
        int reslt;
    } cases[] = {
        { 2100, 2000, 0, RES_DRAW }, // 100 is not more than 100
        { 2101, 2000, 0, RES_WHITE_WINS }, { 2000, 2101, 0, RES_BLACK_WINS }, { 2000, 2100, 0, RES_DRAW },
        { 2060, 2000, 25, RES_WHITE_WINS }, // 60 + 2 * 25
        { 0, 2200, 0, RES_BLACK_WINS }, // no actual rating: the TPR (below)
    };
    for (const Case& c : cases) {
        // Without this reset the game would keep the result of the row before. The minor scores
        // are left over on purpose: the draw after black's win has to bring blackminor from 1 back
        // to 0.
        game.reslt = 0;
        white->actrating = c.white;
        white->tpr = 2000;
        black->actrating = c.black;
        game.SimDuelResult(c.adv);
        EXPECT_EQ(game.reslt, c.reslt) << c.white << " " << c.black;
        EXPECT_EQ(game.whiteminor, c.reslt == RES_WHITE_WINS ? 1 : 0);
        EXPECT_EQ(game.blackminor, c.reslt == RES_BLACK_WINS ? 1 : 0);
    }
}

TEST_F(Expectancy, ForfeitsByTheirRate)
{
    comp.forfeitRate = 1;
    int whiteWins = 0;
    for (int i = 0; i < 200; ++i) {
        game.reslt = 0;
        game.whiteminor = 0.5;
        game.SimDuelResult(0);
        ASSERT_TRUE(game.reslt == RES_FORF_WHITE_WINS || game.reslt == RES_FORF_BLACK_WINS) << game.reslt;
        EXPECT_EQ(game.whiteminor, 0.5); // the minor scores are not touched
        whiteWins += game.reslt == RES_FORF_WHITE_WINS;
    }
    // An even choice gives about 100 wins with a standard deviation near 7, so these limits lie
    // more than five deviations away and chance failures are very rare.
    EXPECT_GT(whiteWins, 60);
    EXPECT_LT(whiteWins, 140);

    // A board takes its forfeits from its own set of result codes, so it is checked apart from the
    // game.
    addPlayers(2, 1);
    Game match(round, 1);
    match.whitenr = 3;
    match.blacknr = 4;
    Board& b = *match.boards[match.addBoard()];
    b.whitenr = 0;
    b.blacknr = 0;
    b.SimDuelResult(0);
    EXPECT_TRUE(b.reslt == BRES_FORF_WHITE_WINS || b.reslt == BRES_FORF_BLACK_WINS) << b.reslt;

    comp.forfeitRate = 0;
    game.reslt = 0;
    game.SimDuelResult(0);
    EXPECT_TRUE(game.reslt >= RES_WHITE_WINS && game.reslt <= RES_BLACK_WINS) << game.reslt;
}

TEST_F(Expectancy, SimulationByExpectancyAndDrawProbability)
{
    // Unrated sides count as 2000 each; white's 15 points make p = 54.3,
    // and rule 3 draws (45.7 + 10) / 2 = 27.85 % of the games.
    comp.simType = 2;
    comp.drawProbability = 3;
    // The start ratings of 2400 and 2000 do not enter here. Half of the draws come off each side,
    // which keeps white's expected score at p: about 40.4 % wins, 27.85 % draws and 31.8 % losses.
    const double p = 100 * standard(30);
    const double draw = ((100 - p) + 10) / 2;
    int counts[4] = {};
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
        game.reslt = 0;
        game.SimDuelResult(15);
        // This has to stop the test and not just report, since the result is used as an index into
        // counts right after.
        ASSERT_TRUE(game.reslt >= 1 && game.reslt <= 3);
        ++counts[game.reslt];
    }
    EXPECT_NEAR(counts[RES_WHITE_WINS] * 100.0 / n, p - draw / 2, 3);
    EXPECT_NEAR(counts[RES_DRAW] * 100.0 / n, draw, 3);
    EXPECT_NEAR(counts[RES_BLACK_WINS] * 100.0 / n, 100 - p - draw / 2, 3);

    // No draws under rule 8; a strong white wins nearly always.
    comp.drawProbability = 8;
    // A lead of 1000 points gives an expectation of 0.997, or about 498 wins in 500 games.
    white->actrating = 2800;
    black->actrating = 1800;
    int draws = 0, whiteWins = 0;
    for (int i = 0; i < 500; ++i) {
        game.reslt = 0;
        game.SimDuelResult(0);
        draws += game.reslt == RES_DRAW;
        whiteWins += game.reslt == RES_WHITE_WINS;
    }
    EXPECT_EQ(draws, 0);
    EXPECT_GT(whiteWins, 490);
}

} // namespace duelexpectancy_test
