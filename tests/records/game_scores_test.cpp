/*
 * Checks what a game is worth to each side: its table score, its final score with values and
 * presence, its Buchholz share, and whether it counts for ratings, performance and federation
 * reports. One game between players 0 and 1 is reused throughout; a test sets its result code and
 * the options of the competition, then compares both sides with rows of expected numbers. Options
 * and minor scores stay set until a test changes them, so the later steps within a test often
 * build on the earlier ones. The last tests add up the boards of a team match and read the score
 * for the group report.
 */
#include "records/game.h"
#include "records/groupreportview.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace game_scores_test {

// Answers the question for a report parameter from a plain set, so a test switches parameters by
// assigning to pars.
struct Params : GroupReportView
{
    std::set<int> pars;
    bool hasPar(int par) const override
    {
        return pars.count(par) > 0;
    }
};

// A game of player 0 (white) against player 1, with Buchholz values that
// differ from each other so that a mix-up shows.
struct GameScores : DuelTest
{
    Game game { round, 0 };

    GameScores()
    {
        addPlayers(4);
        game.whitenr = 0;
        game.blacknr = 1;
        // The forfeit values lie a little off the played ones, 0.9 against 1 and 0.45 against 0.5,
        // so a forfeit scored as a played game is noticed. The -9 for no game cannot come from any
        // of the others.
        grp.bhlzWinSc = 1;
        grp.bhlzDrawSc = 0.5;
        grp.bhlzLossSc = 0;
        grp.bhlzNoSc = -9;
        grp.bhlzFWinSc = 0.9;
        grp.bhlzFDrawSc = 0.45;
        grp.bhlzFLossSc = 0.1;
    }
    Player& white()
    {
        return *grp.players[0];
    }
    Player& black()
    {
        return *grp.players[1];
    }
    // A table of 3-1-0 with every other score distinct.
    static CompScores threeOneZero()
    {
        CompScores cs;
        cs.winscore = 3;
        cs.drawscore = 1;
        cs.lossscore = 0;
        cs.drawPlusScore = 1.5;
        cs.drawMinusScore = 0.75;
        // The forfeit scores below count only while this is set. A test that wants the plain
        // scores for forfeits clears it in its own copy.
        cs.forfscores = true;
        cs.forfwinscore = 2.5;
        cs.forfdrawscore = 0.5;
        cs.forflossscore = -0.5;
        cs.adjournedscore = 1.25;
        cs.presenceScore = 0.25;
        return cs;
    }
};

// Which score of the table a side gets.
enum S
{
    NONE,
    WIN,
    DRAW,
    LOSS,
    DPLUS,
    DMINUS,
    FWIN,
    FDRAW,
    FLOSS,
    ADJ
};

// Gives the expected number for a side. The forfeit scores are asked from the table's own
// functions and not from its fields, so these rows rely on the table's answer; the test with
// forfscores off compares with literal numbers instead. NONE ends in the default branch and scores
// 0.
double tableScore(const CompScores& cs, S s)
{
    switch (s) {
    case WIN:
        return cs.winscore;
    case DRAW:
        return cs.drawscore;
    case LOSS:
        return cs.lossscore;
    case DPLUS:
        return cs.drawPlusScore;
    case DMINUS:
        return cs.drawMinusScore;
    case FWIN:
        return cs.fwinsc();
    case FDRAW:
        return cs.fdrawsc();
    case FLOSS:
        return cs.flosssc();
    case ADJ:
        return cs.adjournedscore;
    default:
        return 0;
    }
}

TEST_F(GameScores, EveryResultCodeScoresBothSidesUnderTheDefaultAndA310Table)
{
    // One row holds everything expected of a result code. In row 9 under the 3-1-0 table white
    // gets 2.5 + 0.25 = 2.75, while black gets -0.5, or -0.25 when a forfeit loss earns presence.
    // The last column is the code seen from the other side, so 4 and 5, 7 and 8, 9 and 11, and 13
    // and 14 point at each other.
    struct Row
    {
        int res;
        S w, b;
        double wp, bp; // plain scores
        int wpres, bpres; // presence: 0 no, 1 yes, 2 only with presenceForForfeitLoss
        int wres, bres, opp;
    } rows[] = {
        { 0, NONE, NONE, 0, 0, 0, 0, 28, 28, 0 }, { 1, WIN, LOSS, 1, 0, 1, 1, 17, 19, 3 },
        { 2, DRAW, DRAW, .5, .5, 1, 1, 18, 18, 2 }, { 3, LOSS, WIN, 0, 1, 1, 1, 19, 17, 1 },
        { 4, DPLUS, DMINUS, .5, .5, 1, 1, 20, 21, 5 }, { 5, DMINUS, DPLUS, .5, .5, 1, 1, 21, 20, 4 },
        { 6, LOSS, LOSS, 0, 0, 1, 1, 19, 19, 6 }, { 7, DRAW, LOSS, .5, 0, 1, 1, 18, 19, 8 },
        { 8, LOSS, DRAW, 0, .5, 1, 1, 19, 18, 7 }, { 9, FWIN, FLOSS, 1, 0, 1, 2, 22, 24, 11 },
        { 10, FDRAW, FDRAW, .5, .5, 1, 1, 23, 23, 10 }, { 11, FLOSS, FWIN, 0, 1, 2, 1, 24, 22, 9 },
        { 12, FLOSS, FLOSS, 0, 0, 2, 2, 24, 24, 12 }, { 13, FDRAW, FLOSS, .5, 0, 1, 2, 23, 24, 14 },
        { 14, FLOSS, FDRAW, 0, .5, 2, 1, 24, 23, 13 }, { 15, ADJ, ADJ, .5, .5, 1, 1, 25, 25, 15 },
        { 16, ADJ, ADJ, .5, .5, 1, 1, 26, 26, 16 }, { 17, ADJ, ADJ, .5, .5, 1, 1, 25, 25, 17 },
        { 18, NONE, NONE, 0, 0, 0, 0, 28, 28, 0 }, // no such code: nothing
    };
    CompScores defaults;
    // Both tables must have the same presence score, because the helper in the loop adds a fixed
    // 0.25 for either of them.
    defaults.presenceScore = 0.25;
    for (const CompScores& cs : { defaults, threeOneZero() }) {
        SCOPED_TRACE(cs.winscore);
        for (const Row& r : rows) {
            SCOPED_TRACE(r.res);
            game.reslt = r.res;
            for (const bool forfPres : { false, true }) {
                comp.presenceForForfeitLoss = forfPres;
                const auto pres = [&](int kind) { return kind == 1 || (kind == 2 && forfPres) ? 0.25 : 0; };
                EXPECT_DOUBLE_EQ(game.bareWhiteScore(cs, false), tableScore(cs, r.w));
                EXPECT_DOUBLE_EQ(game.bareBlackScore(cs, false), tableScore(cs, r.b));
                EXPECT_DOUBLE_EQ(game.bareWhiteScore(cs, true), tableScore(cs, r.w) + pres(r.wpres));
                EXPECT_DOUBLE_EQ(game.bareBlackScore(cs, true), tableScore(cs, r.b) + pres(r.bpres));
                // Without values the final score is the bare score with presence.
                EXPECT_DOUBLE_EQ(game.whiteScore(cs), tableScore(cs, r.w) + pres(r.wpres));
                EXPECT_DOUBLE_EQ(game.blackScore(cs), tableScore(cs, r.b) + pres(r.bpres));
            }
            // These values do not depend on the table: a draw stays 0.5 even where the table gives
            // 1. They also stay free of presence, so they are checked once per row outside the
            // inner loop.
            EXPECT_DOUBLE_EQ(game.plainWhiteScore(), r.wp);
            EXPECT_DOUBLE_EQ(game.plainBlackScore(), r.bp);
            EXPECT_DOUBLE_EQ(game.whiteperc(), r.wp);
            EXPECT_DOUBLE_EQ(game.blackperc(), r.bp);
            EXPECT_EQ(game.whiteResult(), r.wres);
            EXPECT_EQ(game.blackResult(), r.bres);
            EXPECT_EQ(game.oppResult(), r.opp);
            EXPECT_EQ(game.isForfeit(), r.res >= 9 && r.res <= 14);
            // Finished means no more than a code other than 0. Code 18 therefore counts as
            // finished although it scores nothing for either side.
            EXPECT_EQ(game.isFinished(), r.res != 0);
        }
    }
}

TEST_F(GameScores, ForfeitsScoreThePlainResultsWithoutForfeitScores)
{
    CompScores cs = threeOneZero();
    // The table still holds 2.5, 0.5 and -0.5 for forfeits, but they must be passed over for 3, 1
    // and 0.
    cs.forfscores = false;
    game.reslt = RES_FORF_WHITE_WINS;
    EXPECT_DOUBLE_EQ(game.bareWhiteScore(cs, false), 3);
    EXPECT_DOUBLE_EQ(game.bareBlackScore(cs, false), 0);
    game.reslt = RES_FORF_DRAW;
    EXPECT_DOUBLE_EQ(game.bareWhiteScore(cs, false), 1);
}

TEST_F(GameScores, ValuesPresenceAndRoundingMakeTheFinalScore)
{
    comp.pairingsyst = SYSTEM_KEIZER; // Ladder/Keizer: values are used
    // The two values differ so that own and opponent's value cannot be confused. A draw gives both
    // sides the same bare 0.5, which leaves the value as the only difference between them.
    white().value = 40;
    black().value = 30;
    CompScores cs;
    cs.presenceScore = 0.5;
    game.reslt = RES_DRAW;
    struct Row
    {
        // The formula decides how the value enters. Formula 1 multiplies: 0.5 * 40 + 0.5 = 20.5
        // for white. Formula 6 adds: 0.5 + 30 + 0.5 = 31. With presenceMult 1 the presence part
        // grows to 0.5 * 40 = 20, so white gets 50.5. Presence is added after the value has been
        // applied, so formula 1 does not multiply it.
        int formula, presenceMult;
        double w, b;
    } rows[] = {
        { 1, 0, 0.5 * 40 + 0.5, 0.5 * 30 + 0.5 }, // own value
        { 2, 0, 0.5 * 30 + 0.5, 0.5 * 40 + 0.5 }, // the opponent's value
        { 4, 0, 15.5, 20.5 },
        { 5, 0, 15.5, 20.5 },
        { 6, 0, 0.5 + 30 + 0.5, 0.5 + 40 + 0.5 }, // bare + opponent value, then presence
        { 6, 1, 0.5 + 30 + 0.5 * 40, 0.5 + 40 + 0.5 * 30 }, // presence times own value
        { 6, 2, 0.5 + 30 + 0.5 * 30, 0.5 + 40 + 0.5 * 40 }, // presence times the opponent's value
        { 3, 0, 0.5 + 0.5, 0.5 + 0.5 }, // a formula without values
        { 0, 0, 1, 1 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.formula) + "/" + std::to_string(r.presenceMult));
        comp.ScoreFormula = r.formula;
        comp.presenceMult = r.presenceMult;
        EXPECT_DOUBLE_EQ(game.whiteScore(cs), r.w);
        EXPECT_DOUBLE_EQ(game.blackScore(cs), r.b);
    }
    // Outside Ladder/Keizer and Amalfi values do not count.
    comp.pairingsyst = SYSTEM_SWISS;
    // This formula would give 31 under Keizer. Here only the draw and the presence remain, 0.5 +
    // 0.5.
    comp.ScoreFormula = 6;
    comp.presenceMult = 0;
    EXPECT_DOUBLE_EQ(game.whiteScore(cs), 1);

    comp.pairingsyst = SYSTEM_KEIZER;
    comp.ScoreFormula = 1;
    // The product is 0.5 / 3 = 0.1667, which two decimals turn into 0.17. Presence is set to 0 so
    // that the product alone is rounded.
    white().value = 1.0 / 3;
    cs.presenceScore = 0;
    comp.scoreRounding = true;
    comp.scoreRoundingDecimals = 2;
    EXPECT_DOUBLE_EQ(game.whiteScore(cs), 0.17);
    comp.scoreRounding = false;
    EXPECT_DOUBLE_EQ(game.whiteScore(cs), 0.5 / 3);
}

TEST_F(GameScores, BuchholzContributionsByMethodAndForfeitRule)
{
    // The method matters only for forfeits in these rows. Methods 0 and 3 give both sides the
    // forfeit draw of 0.45, even where just one side lost by forfeit, while 1 and 2 keep win, draw
    // and loss apart. A game without a result gives the -9 under method 0.
    struct Row
    {
        int res, method;
        double w, b;
    } rows[] = {
        { 0, 0, -9, -9 },
        { 1, 0, 1, 0 },
        { 3, 2, 0, 1 },
        { 2, 3, 0.5, 0.5 },
        { 15, 0, 0.5, 0.5 },
        { 6, 0, 0, 0 },
        { 7, 0, 0.5, 0 },
        { 8, 1, 0, 0.5 },
        { 9, 0, 0.45, 0.45 }, // Classic: a forfeit win or loss counts as a forfeit draw
        { 9, 1, 0.9, 0.1 },
        { 9, 2, 0.9, 0.1 },
        { 9, 3, 0.45, 0.45 },
        { 10, 1, 0.45, 0.45 },
        { 11, 2, 0.1, 0.9 },
        { 12, 1, 0.1, 0.1 },
        { 13, 1, 0.45, 0.1 },
        { 14, 0, 0.45, 0.45 },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.res) + "/" + std::to_string(r.method));
        game.reslt = r.res;
        // This has to be put back for each row, because the row before left it at 16.
        comp.zeroBhlzForAbs = 0;
        EXPECT_DOUBLE_EQ(game.bhlzwhiteperc(r.method, false), r.w);
        EXPECT_DOUBLE_EQ(game.bhlzblackperc(r.method, false), r.b);
        // Forfeits without Buchholz values give the no-game value.
        comp.zeroBhlzForAbs = 16;
        // The option replaces the value whatever the method is, so even the 0.45 of the Classic
        // rows becomes -9. Played and undecided games keep their value.
        const bool forfeit = r.res >= 9 && r.res <= 14;
        EXPECT_DOUBLE_EQ(game.bhlzwhiteperc(r.method, false), forfeit ? -9 : r.w);
    }
}

TEST_F(GameScores, MinorScoresGiveTheBuchholzShareOfPlayedMatches)
{
    comp.useminor = true;
    game.reslt = RES_WHITE_WINS;
    // A side's share is its own part of all minor points: 2.5 / (2.5 + 1.5) = 0.625 for white and
    // 0.375 for black.
    game.whiteminor = 2.5;
    game.blackminor = 1.5;
    EXPECT_DOUBLE_EQ(game.bhlzwhiteperc(0, true), 0.625);
    EXPECT_DOUBLE_EQ(game.bhlzblackperc(0, true), 0.375);
    EXPECT_DOUBLE_EQ(game.bhlzwhiteperc(0, false), 1); // not minorized
    // Called without the second argument, the method takes its choice from this option.
    comp.minorForBhlz = true;
    EXPECT_DOUBLE_EQ(game.bhlzwhiteperc(0), 0.625);
    // No minor points at all: the result decides.
    game.whiteminor = game.blackminor = 0;
    EXPECT_DOUBLE_EQ(game.bhlzwhiteperc(0, true), 1);
    // A forfeit never takes the minor share.
    game.reslt = RES_FORF_WHITE_WINS;
    // The share would be 3 / 4 = 0.75, but the forfeit win keeps its own 0.9. The same minor
    // scores are used again below, where the played win does take the 0.75.
    game.whiteminor = 3;
    game.blackminor = 1;
    EXPECT_DOUBLE_EQ(game.bhlzwhiteperc(1, true), 0.9);
    // The Buchholz score is multiplied by the board count.
    grp.boards = 4;
    game.reslt = RES_WHITE_WINS;
    EXPECT_DOUBLE_EQ(game.bhlzwhitescore(0), 0.75 * 4);
}

TEST_F(GameScores, BuchholzScoreOfASide)
{
    // Method 0 takes the group's Buchholz value of 0.5 for a draw, while method 1 takes this
    // table's 1, and 1.25 once presence is added.
    comp.rankingScores = threeOneZero();
    game.reslt = RES_DRAW;
    EXPECT_DOUBLE_EQ(game.bhlzwhitescore(0), 0.5);
    // Equal to score: the bare score, with presence only by addPresenceToBS.
    EXPECT_DOUBLE_EQ(game.bhlzwhitescore(1), 1);
    comp.addPresenceToBS = true;
    EXPECT_DOUBLE_EQ(game.bhlzwhitescore(1), 1.25);

    // A forfeit counts only when forfeits (64) or all results (32) count.
    game.reslt = RES_FORF_BLACK_WINS;
    // Two separate questions are asked about one forfeit. With 64 alone the game is no Buchholz
    // game, yet black's score stays 0.9. Only both bits together bring the score down to -9, and
    // with 32 alone the game counts and keeps its 0.9.
    comp.zeroBhlzForAbs = 64;
    EXPECT_FALSE(game.isBhlzGame());
    EXPECT_DOUBLE_EQ(game.bhlzblackscore(2), 0.9); // bit 32 still allows it
    comp.zeroBhlzForAbs = 64 | 32;
    EXPECT_DOUBLE_EQ(game.bhlzblackscore(2), -9);
    comp.zeroBhlzForAbs = 32;
    EXPECT_TRUE(game.isBhlzGame());
    EXPECT_DOUBLE_EQ(game.bhlzblackscore(2), 0.9);
    // A game without a result gives the no-game value, even with the bit set that let the forfeit
    // count.
    game.reslt = RES_NONE;
    EXPECT_FALSE(game.isBhlzGame());
    EXPECT_DOUBLE_EQ(game.bhlzwhitescore(0), -9);

    // A round robin without bhlzForRobinAbs lets nothing be zeroed by bits.
    comp.pairingsyst = SYSTEM_ROBIN;
    game.reslt = RES_FORF_BLACK_WINS;
    comp.zeroBhlzForAbs = 0;
    EXPECT_FALSE(game.isBhlzGame());
}

TEST_F(GameScores, OnlyPlayedAndUndecidedGamesCountAgainstTheOpponentByDefault)
{
    for (int res = 0; res < RES_COUNT; ++res) {
        SCOPED_TRACE(res);
        game.reslt = res;
        comp.bhlzAgainstOpp = false;
        // By default this leaves out the missing result 0 and the forfeits 9 to 14. The option
        // lets every code count, those included.
        EXPECT_EQ(game.bhlzAgainstOpp(), (res >= 1 && res <= 8) || res >= 15);
        comp.bhlzAgainstOpp = true;
        EXPECT_TRUE(game.bhlzAgainstOpp());
    }
}

TEST_F(GameScores, RatingAndPerformanceGamesNeedAPlayedRatedGameAndARatedOpponent)
{
    white().initrating = 2100;
    black().initrating = 1900;
    game.reslt = RES_DRAW;
    EXPECT_TRUE(game.isWhiteRatingGame());
    EXPECT_TRUE(game.isBlackRatingGame());
    EXPECT_TRUE(game.isWhiteTPRGame());
    // No result, forfeits and undecided games count for neither side, even though both players are
    // rated. A played game with uneven scores, as set after the loop, does count.
    for (const int res : { 0, 9, 12, 15, 16, 17 }) {
        game.reslt = res;
        EXPECT_FALSE(game.isWhiteRatingGame()) << res;
        EXPECT_FALSE(game.isBlackTPRGame()) << res;
    }
    game.reslt = RES_WHITE_DRAWS_BLACK_LOSES;
    EXPECT_TRUE(game.isWhiteRatingGame());
    game.ratedGame = false;
    EXPECT_FALSE(game.isWhiteRatingGame());
    game.ratedGame = true;
    // An unrated opponent: white's game does not count, black's does.
    black().initrating = 0;
    // Each side looks at the rating of its opponent and not at its own, so the same game can count
    // for one player only.
    EXPECT_FALSE(game.isWhiteRatingGame());
    EXPECT_TRUE(game.isBlackRatingGame());
    EXPECT_FALSE(game.isWhiteTPRGame());
    black().initrating = 1900;
    // Performance groups: only within one group.
    grp.TPRGroupsNeeded = true;
    // The groups narrow the performance games only; the game still counts for white's rating.
    black().tpridx = 1;
    EXPECT_FALSE(game.isWhiteTPRGame());
    EXPECT_TRUE(game.isWhiteRatingGame());
    black().tpridx = 0;
    EXPECT_TRUE(game.isWhiteTPRGame());
    // A side index outside the players is no rating game, never a crash.
    game.blacknr = 99;
    EXPECT_FALSE(game.isWhiteRatingGame());
    EXPECT_FALSE(game.isBlackTPRGame());
}

TEST_F(GameScores, GuessedResultsFollowTheStartRatings)
{
    // The limit itself is enough for a win: 2000 against 1850 differs by 150 and is a win for
    // white, while 149 is a draw. An unrated player loses to a rated one, and two unrated players
    // draw.
    comp.anticipateRatingLim = 150;
    struct Row
    {
        int a, b, expected;
    } rows[] = {
        { 2000, 1850, 1 },
        { 2000, 1851, 2 },
        { 1850, 2000, 3 },
        { 1900, 1900, 2 },
        { 1500, 0, 1 },
        { 0, 1500, 3 },
        { 0, 0, 2 },
    };
    for (const Row& r : rows) {
        white().initrating = r.a;
        black().initrating = r.b;
        EXPECT_EQ(game.guessResult(), r.expected) << r.a << " " << r.b;
    }
    // The ratings left by the last row would give 2, so the returned code shows that a known
    // result goes before the guess.
    game.reslt = RES_FORF_DRAW;
    EXPECT_EQ(game.guessResult(), RES_FORF_DRAW);
}

TEST_F(GameScores, FideModeOffersOnlyTheFideResults)
{
    for (int r = 0; r < RES_COUNT; ++r) {
        comp.fideMode = false;
        EXPECT_TRUE(Game::isAvailable(comp, r));
        comp.fideMode = true;
        // Left out are the codes 4, 5, 6, 10, 13, 14, 16 and 17. Without FIDE mode all of them are
        // offered.
        const bool fide
            = r == 0 || r == 1 || r == 2 || r == 3 || r == 7 || r == 8 || r == 9 || r == 11 || r == 12 || r == 15;
        EXPECT_EQ(Game::isAvailable(comp, r), fide) << r;
    }
}

TEST_F(GameScores, FederationReportsTakeSubmittedCountedGames)
{
    Params rep;
    struct Row
    {
        // Played games are reported under each setting. Parameter 1 and the option reportForfeits
        // both add the forfeits, and parameter 2 adds the games with no result or an undecided
        // one.
        int res;
        bool plain, withPar1, withPar2, reportForfeits;
    } rows[] = {
        { 1, true, true, true, true },
        { 8, true, true, true, true },
        { 0, false, false, true, false },
        { 15, false, false, true, false },
        { 17, false, false, true, false },
        { 9, false, true, false, true },
        { 14, false, true, false, true },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.res);
        game.reslt = r.res;
        rep.pars.clear();
        comp.reportForfeits = false;
        EXPECT_EQ(game.reportable(rep), r.plain);
        rep.pars = { 1 };
        EXPECT_EQ(game.reportable(rep), r.withPar1);
        rep.pars = { 2 };
        EXPECT_EQ(game.reportable(rep), r.withPar2);
        rep.pars.clear();
        comp.reportForfeits = true;
        EXPECT_EQ(game.reportable(rep), r.reportForfeits);
    }
    comp.reportForfeits = false;
    rep.pars.clear();
    game.reslt = RES_WHITE_WINS;
    // Not submitted: only in FIDE mode or with parameter 3.
    black().submitGames = false;
    EXPECT_FALSE(game.reportable(rep));
    rep.pars = { 3 };
    EXPECT_TRUE(game.reportable(rep));
    rep.pars.clear();
    comp.fideMode = true;
    EXPECT_TRUE(game.reportable(rep));
    comp.fideMode = false;
    black().submitGames = true;
    // A player who disregards results keeps every game out of the reports.
    white().disregardResults = true;
    // The mask is compared with the bit being asked for, so a mask of 512 blocks the question for
    // 512 but not the one for 1. Parameters cannot override it, while a mask of 7 lacks that bit
    // and lets the report take the game again.
    comp.disRegardResultsMask = 512;
    EXPECT_FALSE(game.countResult(512));
    EXPECT_TRUE(game.countResult(1));
    rep.pars = { 1, 2, 3 };
    EXPECT_FALSE(game.reportable(rep));
    comp.disRegardResultsMask = 7;
    EXPECT_TRUE(game.reportable(rep));
}

TEST_F(GameScores, BoardSumsOfATeamMatch)
{
    // A match without boards sums to 0.
    EXPECT_DOUBLE_EQ(game.whiteBoardScore(), 0);
    comp.BoardWinScore = 2;
    comp.BoardDrawScore = 1;
    comp.BoardLossScore = 0;
    for (int i = 0; i < 3; ++i)
        game.addBoard();
    for (auto& b : game.boards) {
        // Board i seats member i of both teams, and the members are created just below with the
        // same numbers.
        b->whitenr = b->index;
        b->blacknr = b->index;
    }
    for (auto* p : { &white(), &black() })
        for (int m = 0; m < 3; ++m)
            p->individuals.push_back(std::make_unique<Individual>(*p, m));
    game.boards[0]->reslt = BRES_WHITE_WINS;
    game.boards[1]->reslt = BRES_DRAW;
    game.boards[2]->reslt = BRES_BLACK_WINS;
    game.boards[0]->whiteminor = 3;
    game.boards[2]->blackminor = 4;
    // White gets 2 + 1 + 0 and black 0 + 1 + 2, so the sums are equal although different boards
    // were won.
    EXPECT_DOUBLE_EQ(game.whiteBoardScore(), 3);
    EXPECT_DOUBLE_EQ(game.blackBoardScore(), 3);
    // Minor scores of boards only with board minor scores and a match result.
    game.reslt = RES_DRAW;
    EXPECT_DOUBLE_EQ(game.SubminorWhiteScore(), 0);
    // White's 3 comes from the first board and black's 4 from the third. Taking the match result
    // away again makes the sum 0, though the boards still hold their points.
    comp.useminor = comp.useIndividuals = comp.useBoardsMinor = true;
    EXPECT_DOUBLE_EQ(game.SubminorWhiteScore(), 3);
    EXPECT_DOUBLE_EQ(game.SubminorBlackScore(), 4);
    game.reslt = RES_NONE;
    EXPECT_DOUBLE_EQ(game.SubminorBlackScore(), 0);
}

TEST_F(GameScores, TheGroupReportScoreIsTheBareRankingScoreOfAParticipant)
{
    comp.rankingScores = threeOneZero();
    game.reslt = RES_BLACK_WINS;
    EXPECT_DOUBLE_EQ(game.groupReportScore(&black()), 3);
    EXPECT_DOUBLE_EQ(game.groupReportScore(&white()), 0);
    // A player outside the game gets 0, the same number as the loser, so the score alone does not
    // tell whether somebody took part.
    EXPECT_DOUBLE_EQ(game.groupReportScore(grp.players[2].get()), 0);
    EXPECT_EQ(game.playernr(), 0);
}

} // namespace game_scores_test
