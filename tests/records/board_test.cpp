/*
 * Checks a Board, the game between one member of each team in a match: its scores, side results,
 * colours, texts, swaps, report conditions and file element. The fixture sets up a match between
 * teams 0 and 1, and the tests add boards to it. A board finds its members through the match's
 * team numbers and its own member numbers, so changing either changes whom it returns. Options are
 * read from the shared comp when a value is asked for, so tests switch them between assertions on
 * the same board. BoardFile adds writing and reading back.
 */
#include "foundation/dialogform.h"
#include "records/board.h"
#include "records/game.h"
#include "records/groupreportview.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// A team match of team 0 (white) against team 1, four members each, with
// board scores that differ from each other so that a mix-up shows.
struct BoardTest : DuelTest
{
    // The match is built on the round from DuelTest, which exists by then because a base class is
    // constructed before the members.
    Game match { round, 0 };

    BoardTest()
    {
        addPlayers(2, 4);
        match.whitenr = 0;
        match.blacknr = 1;
        comp.BoardWinScore = 3;
        comp.BoardDrawScore = 1.25;
        comp.BoardLossScore = 0.125;
        comp.ForfBoardWinScore = 2;
        comp.ForfBoardDrawScore = 0.75;
        comp.ForfBoardLossScore = -1;
        // The forfeit scores above differ from the normal ones, and the score table below expects
        // them for codes 7 to 12.
        comp.forfBoardScores = true;
        comp.BoardAdjournedScore = 0.625;
        comp.BoardPresenceScore = 0.5;
    }
    // The board stays in the match and counts in its team scores; a test that needs clean sums
    // calls match.clearboards first.
    Board& board(int white, int black)
    {
        Board& b = *match.boards[match.addBoard()];
        b.whitenr = white;
        b.blacknr = black;
        return b;
    }
};

// A report view whose parameters are simply the numbers in pars, so a test can switch on any
// combination.
struct Params : GroupReportView
{
    std::set<int> pars;
    bool hasPar(int par) const override
    {
        return pars.count(par) > 0;
    }
};

TEST_F(BoardTest, ScoresAndResultsFollowTheBoardTable)
{
    // These repeat the scores set in the fixture's constructor and must be changed together with
    // them.
    const double W = 3, D = 1.25, L = 0.125, FW = 2, FD = 0.75, FL = -1, A = 0.625, P = 0.5;
    struct Row
    {
        int res;
        double ws, bs; // board scores without presence
        double wp, bp; // plain scores
        int wpres, bpres; // presence: 0 no, 1 yes, 2 only with presenceForForfeitLoss
        // wres and bres are each side's own result code. opp is the board result seen from the
        // other side: 1 and 3 change places, as do 5 and 6, 7 and 9, 11 and 12, while draws and
        // double losses map to themselves.
        int wres, bres, opp;
    } rows[] = {
        { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
        { 1, W, L, 1, 0, 1, 1, 1, 3, 3 },
        { 2, D, D, .5, .5, 1, 1, 2, 2, 2 },
        { 3, L, W, 0, 1, 1, 1, 3, 1, 1 },
        { 4, L, L, 0, 0, 1, 1, 3, 3, 4 },
        { 5, D, L, .5, 0, 1, 1, 2, 3, 6 },
        { 6, L, D, 0, .5, 1, 1, 3, 2, 5 },
        { 7, FW, FL, 1, 0, 1, 2, 4, 6, 9 },
        { 8, FD, FD, .5, .5, 1, 1, 5, 5, 8 },
        { 9, FL, FW, 0, 1, 2, 1, 6, 4, 7 },
        { 10, FL, FL, 0, 0, 2, 2, 6, 6, 10 },
        { 11, FD, FL, .5, 0, 1, 2, 5, 6, 12 },
        { 12, FL, FD, 0, .5, 2, 1, 6, 5, 11 },
        { 13, A, A, .5, .5, 1, 1, 7, 7, 13 },
    };
    Board& b = board(0, 1);
    const CompScores& cs = comp.rankingScores;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.res);
        b.reslt = r.res;
        for (const bool forfPres : { false, true }) {
            comp.presenceForForfeitLoss = forfPres;
            // Kind 2 is the side that loses by forfeit. In row 7 Black scores -1 without
            // presenceForForfeitLoss and -1 + 0.5 = -0.5 with it, while White gets 2.5 both times.
            const auto pres = [&](int kind) { return kind == 1 || (kind == 2 && forfPres) ? P : 0; };
            EXPECT_DOUBLE_EQ(b.bareWhiteScore(cs, false), r.ws + pres(r.wpres));
            EXPECT_DOUBLE_EQ(b.bareBlackScore(cs, true), r.bs + pres(r.bpres));
            EXPECT_DOUBLE_EQ(b.whiteScore(cs), r.ws + pres(r.wpres));
            EXPECT_DOUBLE_EQ(b.blackScore(cs), r.bs + pres(r.bpres));
        }
        EXPECT_DOUBLE_EQ(b.plainWhiteScore(), r.wp);
        EXPECT_DOUBLE_EQ(b.plainBlackScore(), r.bp);
        EXPECT_DOUBLE_EQ(b.whiteperc(), r.wp);
        EXPECT_DOUBLE_EQ(b.blackperc(), r.bp);
        EXPECT_EQ(b.whiteResult(), r.wres);
        EXPECT_EQ(b.blackResult(), r.bres);
        EXPECT_EQ(b.oppResult(), r.opp);
        // Code 13, adjourned, is not a forfeit, yet it counts as finished below, where only code 0
        // does not.
        EXPECT_EQ(b.isForfeit(), r.res >= 7 && r.res <= 12);
        EXPECT_EQ(b.isFinished(), r.res != 0);
    }
}

// Whatever result is recorded, the empty side scores nothing (a team of
// three would otherwise win its missing fourth board), and the member
// opposite scores as against a member.
TEST_F(BoardTest, ASideWithoutMemberScoresNothingNotEvenPresence)
{
    const CompScores& cs = comp.rankingScores;
    // A side's bare score with presence, final score, plain score and fraction.
    const auto scores = [&cs](const Board& x, bool white) {
        return white ? std::array { x.bareWhiteScore(cs, true), x.whiteScore(cs), x.plainWhiteScore(), x.whiteperc() }
                     : std::array { x.bareBlackScore(cs, true), x.blackScore(cs), x.plainBlackScore(), x.blackperc() };
    };
    for (const bool whiteEmpty : { true, false }) {
        // The full board has the same members as the damaged one, so it supplies the expected
        // scores for the side that is present.
        Board& full = board(1, 2);
        Board& b = whiteEmpty ? board(-1, 2) : board(1, -1);
        EXPECT_FALSE(b.hasBothMembers());
        EXPECT_TRUE(full.hasBothMembers());
        for (int res = BRES_NONE; res < BRES_COUNT; ++res) {
            SCOPED_TRACE(std::to_string(whiteEmpty) + " " + std::to_string(res));
            full.reslt = b.reslt = res;
            // The empty side gets zero even for code 13 and for a forfeit loss, which would
            // otherwise score 0.625 and -1 before presence.
            EXPECT_EQ(scores(b, whiteEmpty), (std::array { 0.0, 0.0, 0.0, 0.0 }));
            EXPECT_EQ(scores(b, !whiteEmpty), scores(full, !whiteEmpty));
        }
    }
    // The boards of the loop belong to the match and would be added to the team scores checked
    // next.
    match.clearboards();
    Board& b = board(-1, 2);
    b.reslt = BRES_WHITE_WINS;
    EXPECT_DOUBLE_EQ(match.whiteBoardScore(), 0);
    // White's recorded win brings his team nothing, while Black still gets the loss score of 0.125
    // plus 0.5 for presence.
    EXPECT_DOUBLE_EQ(match.blackBoardScore(), 0.125 + 0.5);
    EXPECT_EQ(b.whiteRated(), nullptr);
    EXPECT_EQ(b.whiteName("?"), "?");
    EXPECT_EQ(b.blackName("?"), grp.players[1]->individuals[2]->displayName());
    EXPECT_FALSE(b.isWhiteRatingGame());
    EXPECT_FALSE(b.isBlackRatingGame());
    // A member index beyond the team is no member either.
    b.whitenr = 4;
    // The teams have four members, 0 to 3, so 4 is the first index beyond the end.
    EXPECT_EQ(b.whiteRated(), nullptr);
    match.whitenr = 17; // no such team
    b.whitenr = 0;
    EXPECT_EQ(b.whiteRated(), nullptr);
    EXPECT_EQ(b.playerResult(nullptr), ABS_NOT_APPLICABLE);
}

TEST_F(BoardTest, RatingAndPerformanceGamesNeedARatedMatchAPlayedResultAndARatedOpponent)
{
    Board& b = board(0, 1);
    grp.players[0]->individuals[0]->initrating = 2000;
    grp.players[1]->individuals[1]->initrating = 1900;
    for (int res = BRES_NONE; res < BRES_COUNT; ++res) {
        b.reslt = res;
        // The played results are the contiguous codes 1 to 6; no result, forfeits and adjourned
        // games lie outside. Renumbering the codes would break this range.
        const bool played = res >= BRES_WHITE_WINS && res <= BRES_WHITE_LOSES_BLACK_DRAWS;
        EXPECT_EQ(b.isWhiteRatingGame(), played) << res;
        EXPECT_EQ(b.isBlackRatingGame(), played) << res;
        EXPECT_EQ(b.isWhiteTPRGame(), played) << res;
        EXPECT_EQ(b.isBlackTPRGame(), played) << res;
    }
    b.reslt = BRES_DRAW;
    grp.players[1]->individuals[1]->initrating = 0; // black unrated: white has no rating game
    EXPECT_FALSE(b.isWhiteRatingGame());
    EXPECT_FALSE(b.isWhiteTPRGame());
    // Black's own missing rating does not stop his rating game, since his opponent is rated. The
    // condition looks at the opponent only.
    EXPECT_TRUE(b.isBlackRatingGame());
    grp.players[1]->individuals[1]->initrating = 1900;
    comp.ratingIteration = 3; // white unreliable under the dynamic iteration
    grp.players[0]->individuals[0]->initrating = 0;
    EXPECT_FALSE(b.isBlackRatingGame());
    comp.ratingIteration = 0;
    grp.players[0]->individuals[0]->initrating = 2000;
    // Both members are rated again here, so the match's flag alone causes the refusal.
    match.ratedGame = false;
    EXPECT_FALSE(b.isWhiteRatingGame());
    EXPECT_FALSE(b.isBlackTPRGame());
}

TEST_F(BoardTest, ColoursAreReversedByTheBoardColourOption)
{
    for (int i = 0; i < 4; ++i)
        board(i, i);
    struct Case
    {
        // Option 1 reverses boards 0 and 2, option 2 boards 1 and 3, option 3 all four, and 0 and
        // 4 none. Only option 5 follows the board's own colReversed flag; the rows with 0 and 4
        // set that flag to show that it is ignored.
        int option;
        bool manual;
        bool reversed[4];
    } cases[] = {
        { 0, true, { false, false, false, false } },
        { 1, false, { true, false, true, false } },
        { 2, false, { false, true, false, true } },
        { 3, false, { true, true, true, true } },
        { 4, true, { false, false, false, false } },
        { 5, false, { false, false, false, false } },
        { 5, true, { true, true, true, true } },
    };
    for (const Case& c : cases) {
        comp.boardColor = c.option;
        for (int i = 0; i < 4; ++i) {
            match.boards[i]->colReversed = c.manual;
            EXPECT_EQ(match.boards[i]->realColorReversed(), c.reversed[i]) << c.option << " board " << i;
        }
    }
}

TEST_F(BoardTest, BoardNumberCorrectedViewsShowTheTrueColours)
{
    // Under option 1 the first board is reversed and the second is not, so two boards with the
    // same stored result give opposite views.
    comp.boardColor = 1;
    Board& first = board(0, 1);
    first.reslt = BRES_WHITE_DRAWS_BLACK_LOSES;
    first.whiteminor = 2;
    first.blackminor = 1;
    Board& second = board(1, 2);
    second.reslt = BRES_WHITE_DRAWS_BLACK_LOSES;
    Rated* w = first.whiteRated();
    Rated* bl = first.blackRated();
    ASSERT_TRUE(first.realColorReversed());
    EXPECT_EQ(first.boardNumberCorrectedWhiteRated(), bl);
    EXPECT_EQ(first.boardNumberCorrectedBlackRated(), w);
    // The stored result and minor scores belong to the white team's side. The corrected view turns
    // them with the colours: the half point and the 2 move to Black, so the result reads 0-1/2 and
    // the minors 1-2.
    EXPECT_EQ(first.boardNumberCorrectedResult(), BRES_WHITE_LOSES_BLACK_DRAWS);
    EXPECT_DOUBLE_EQ(first.boardNumberCorrectedWhiteMinor(), 1);
    EXPECT_DOUBLE_EQ(first.boardNumberCorrectedBlackMinor(), 2);
    // playerColor follows whitenr and blacknr and takes no account of the reversal; the corrected
    // call does.
    EXPECT_EQ(first.playerColor(w), Colour::White);
    EXPECT_EQ(first.boardNumberCorrectedPlayerColor(w), Colour::Black);
    EXPECT_EQ(first.boardNumberCorrectedPlayerColor(bl), Colour::White);
    EXPECT_EQ(first.pgnResult(), "0-1/2");
    EXPECT_EQ(second.boardNumberCorrectedResult(), BRES_WHITE_DRAWS_BLACK_LOSES);
    EXPECT_EQ(second.boardNumberCorrectedPlayerColor(second.whiteRated()), Colour::White);
    EXPECT_EQ(second.pgnResult(), "1/2-0");
    // Column 11 shows the real colours, with the white team's member first.
    EXPECT_EQ(first.gameData(11, nullptr), "b-w");
    EXPECT_EQ(second.gameData(11, nullptr), "w-b");
}

TEST_F(BoardTest, ResultTexts)
{
    // Both arrays are indexed by result code, so a new code needs an entry in each. PGN texts do
    // not tell a forfeit from a played game (7 reads 1-0 like 1), while the other format adds an
    // R.
    const char* pgn[] = { "*", "1-0", "1/2-1/2", "0-1", "0-0", "1/2-0", "0-1/2", "1-0", "1/2-1/2", "0-1", "0-0",
        "1/2-0", "0-1/2", "*" };
    const char* fmjd[]
        = { "", "2-0", "1-1", "0-2", "0-0", "1-0", "0-1", "2-0R", "1-1R", "0-2R", "0-0R", "1-0R", "0-1R", "" };
    // Without this, pgnResult could turn the result with the colours and miss the table.
    comp.boardColor = 0;
    Board& b = board(0, 0);
    for (int r = 0; r < BRES_COUNT; ++r) {
        b.reslt = r;
        EXPECT_EQ(b.pgnResult(), pgn[r]) << r;
        EXPECT_EQ(b.reportResult(2), fmjd[r]) << r;
        EXPECT_EQ(b.reportResult(0), boardResultText(r)) << r;
        EXPECT_EQ(b.resultText(), r == 0 ? "....." : boardResultText(r)) << r;
    }
    comp.useminor = comp.useIndividuals = comp.useBoardsMinor = true;
    comp.boardMinorDigits = 4;
    comp.boardMinorDecimals = 1;
    b.reslt = BRES_DRAW;
    b.whiteminor = 1.5;
    b.blackminor = 12;
    // Each score is padded to four characters, hence the leading blank before 1.5. The minor
    // scores replace the recorded draw in the text, but a board without a result still shows dots.
    EXPECT_EQ(b.resultText(), " 1.5-12.0");
    b.reslt = 0;
    EXPECT_EQ(b.resultText(), ".....");
}

TEST_F(BoardTest, MinorScoresDecideTheResultWhenBoardsCarryThem)
{
    struct Case
    {
        // The stored result stays if it agrees with the minor scores and otherwise becomes the
        // plain win, draw or loss. White losing to a drawing Black fits 0-1 and stays; White
        // drawing against a losing Black does not fit 1-1 and becomes a draw. No result stays at
        // 0-0 but turns into a draw at 0.5-0.5. An adjourned game survives equal scores but not
        // 0-1.
        int res;
        double w, b;
        int expected;
    } cases[] = {
        { BRES_WHITE_WINS, 1.5, 1.5, BRES_DRAW }, { BRES_NONE, 0, 0, BRES_NONE }, { BRES_NONE, 0.5, 0.5, BRES_DRAW },
        { BRES_FORF_DRAW, 1, 1, BRES_FORF_DRAW }, { BRES_BOTH_LOSE, 1, 1, BRES_BOTH_LOSE },
        { BRES_ADJOURNED, 1, 1, BRES_ADJOURNED }, { BRES_WHITE_DRAWS_BLACK_LOSES, 1, 1, BRES_DRAW },
        { BRES_DRAW, 0, 1, BRES_BLACK_WINS }, { BRES_FORF_BLACK_WINS, 0, 1, BRES_FORF_BLACK_WINS },
        { BRES_WHITE_LOSES_BLACK_DRAWS, 0, 1, BRES_WHITE_LOSES_BLACK_DRAWS }, { BRES_ADJOURNED, 0, 1, BRES_BLACK_WINS },
        { BRES_NONE, 2, 1, BRES_WHITE_WINS },
        { BRES_FORF_WHITE_DRAWS_BLACK_LOSES, 2, 1, BRES_FORF_WHITE_DRAWS_BLACK_LOSES },
        { BRES_BLACK_WINS, 1.000001, 1, BRES_DRAW }, // within the tolerance
    };
    Board& b = board(0, 0);
    comp.useminor = comp.useIndividuals = comp.useBoardsMinor = true;
    for (const Case& c : cases) {
        b.reslt = c.res;
        b.whiteminor = c.w;
        b.blackminor = c.b;
        b.fixResult();
        EXPECT_EQ(b.reslt, c.expected) << c.res << " " << c.w << "-" << c.b;
    }
    // The minor scores are still 1.000001-1, which would have made this win a draw with the option
    // on.
    comp.useBoardsMinor = false;
    b.reslt = BRES_WHITE_WINS;
    b.fixResult();
    EXPECT_EQ(b.reslt, BRES_WHITE_WINS);
}

TEST_F(BoardTest, FideModeRefusesTheResultsItDoesNotKnow)
{
    comp.fideMode = false;
    for (int r = 0; r < BRES_COUNT; ++r)
        EXPECT_TRUE(Board::isAvailable(comp, r)) << r;
    comp.fideMode = true;
    // These are both lose (4), forfeit draw (8) and the two forfeits with half a point for one
    // side (11, 12). A double forfeit loss (10) stays available.
    const std::set<int> refused = { 4, 8, 11, 12 };
    for (int r = 0; r < BRES_COUNT; ++r)
        EXPECT_EQ(Board::isAvailable(comp, r), !refused.count(r)) << r;
}

TEST_F(BoardTest, TheDefaultAnswerKeepsTheResultWithItsPlayer)
{
    // Unattended (script mode), the question takes its default: No.
    Board& b = board(0, 3);
    b.reslt = BRES_FORF_WHITE_WINS;
    // withResult is also an output. Starting at true shows that the answer No has set it to false,
    // and the return value says that the question was asked.
    bool withResult = true;
    EXPECT_TRUE(b.swapcolors(withResult, true));
    EXPECT_FALSE(withResult);
    EXPECT_EQ(b.reslt, BRES_FORF_WHITE_WINS);
}

TEST_F(BoardTest, SwappingColoursAsksOnlyWhenTheResultChanges)
{
    Board& b = board(0, 3);
    // A draw reads the same from both sides, so swapping the members needs no question and returns
    // false.
    b.reslt = BRES_DRAW;
    bool withResult = false;
    EXPECT_FALSE(b.swapcolors(withResult, true));
    EXPECT_EQ(b.whitenr, 3);
    EXPECT_EQ(b.blacknr, 0);
    EXPECT_EQ(b.reslt, BRES_DRAW);

    b.reslt = BRES_FORF_WHITE_WINS;
    b.whiteminor = 1;
    app->consoleDialog().setNextAnswer(Answer::Yes);
    EXPECT_TRUE(b.swapcolors(withResult, true));
    EXPECT_TRUE(withResult);
    // With Yes the result and the minor scores go along with the members: code 7 becomes 9, and
    // White's 1 moves to Black.
    EXPECT_EQ(b.reslt, BRES_FORF_BLACK_WINS);
    EXPECT_DOUBLE_EQ(b.blackminor, 1);
    EXPECT_DOUBLE_EQ(b.whiteminor, 0);

    // The answer passed on: not asked again.
    withResult = false;
    // With false as the second argument, the value in withResult is used as it stands. Only the
    // members change places, from 0-3 back to 3-0, and the result code keeps its value.
    EXPECT_FALSE(b.swapcolors(withResult, false));
    EXPECT_EQ(b.reslt, BRES_FORF_BLACK_WINS);
    EXPECT_EQ(b.whitenr, 3);
}

TEST_F(BoardTest, FederationReportsTakeWhatTheirParametersAsk)
{
    struct Case
    {
        int res;
        bool submit, forfeitsOption;
        // Parameter 3 admits a match that is not submitted, 2 admits boards without a result or
        // adjourned, and 1 admits forfeits, as does the reportForfeits option. An unknown code
        // such as 20 is refused whatever is set.
        std::set<int> pars;
        bool expected;
    } cases[] = {
        { BRES_WHITE_WINS, true, false, {}, true },
        { BRES_WHITE_LOSES_BLACK_DRAWS, true, false, {}, true },
        { BRES_WHITE_WINS, false, false, {}, false },
        { BRES_WHITE_WINS, false, false, { 3 }, true },
        { BRES_NONE, true, false, {}, false },
        { BRES_NONE, true, false, { 2 }, true },
        { BRES_ADJOURNED, true, false, { 2 }, true },
        { BRES_FORF_WHITE_WINS, true, false, {}, false },
        { BRES_FORF_WHITE_WINS, true, false, { 1 }, true },
        { BRES_FORF_BOTH_LOSE, true, true, {}, true },
        { 20, true, true, { 1, 2, 3 }, false },
    };
    Board& b = board(0, 1);
    for (const Case& c : cases) {
        b.reslt = c.res;
        match.submitGame = c.submit;
        comp.reportForfeits = c.forfeitsOption;
        Params p;
        p.pars = c.pars;
        EXPECT_EQ(b.reportable(p), c.expected) << c.res << " " << c.submit;
    }
    match.submitGame = true;
    b.reslt = BRES_WHITE_WINS;
    Params none;
    // One member with submitGames off is enough to keep the board out, even in a submitted match.
    grp.players[1]->individuals[1]->submitGames = false;
    EXPECT_FALSE(b.reportable(none));
    // Restored so that the missing member is the only reason left for the refusal below.
    grp.players[1]->individuals[1]->submitGames = true;
    b.blacknr = -1;
    Params all;
    all.pars = { 1, 2, 3 };
    EXPECT_FALSE(b.reportable(all)); // a missing member is never reported
}

TEST_F(BoardTest, GameDetailColumns)
{
    Board& b = board(0, 1);
    Individual& w = *grp.players[0]->individuals[0];
    Individual& bl = *grp.players[1]->individuals[1];
    w.initrating = 2100;
    bl.initrating = 1950;
    w.actrating = 2100.4;
    bl.actrating = 1950;
    b.GameID = 1234567890;
    EXPECT_EQ(b.gameData(3, nullptr), "150");
    EXPECT_EQ(b.gameData(3, &w), "150");
    // The difference is seen from the given player, and from White when none is given: 2100 - 1950
    // = 150, or -150 for Black. Column 6 does the same with the actual ratings, rounding 150.4 to
    // a whole number.
    EXPECT_EQ(b.gameData(3, &bl), "-150");
    EXPECT_EQ(b.gameData(6, &bl), "-150");
    // Only the last six digits of the game number are shown; a shorter number such as 42 is not
    // padded.
    EXPECT_EQ(b.gameData(10, nullptr), "567890");
    for (const int d : { 0, 1, 2, 4, 5, 7, 12, -1 })
        EXPECT_EQ(b.gameData(d, nullptr), "") << d;
    // With an unrated or missing opponent the difference is 0, not the full rating of the other
    // side.
    bl.initrating = 0;
    EXPECT_EQ(b.gameData(3, nullptr), "0");
    b.blacknr = -1;
    EXPECT_EQ(b.gameData(6, nullptr), "0");
    b.GameID = 42;
    EXPECT_EQ(b.gameData(10, nullptr), "42");
}

// ------------------------------------------------------------------ element

struct BoardFile : BoardTest
{
    // readBack takes its input from the preceding write, so the two calls must stay in this order.
    // The new board starts with index 5, which differs from the written board's 0.
    std::unique_ptr<Board> roundTrip(const Board& b, int ofs = 0)
    {
        write([&](XmlWriter& w) { b.writeBoard(w, ofs); });
        auto back = std::make_unique<Board>(match, 5);
        readBack([&](XmlReader& r) { back->readBoard(r); });
        return back;
    }
};

TEST_F(BoardFile, EveryResultCodeGoesThroughItsFileCode)
{
    for (int r = 0; r < BRES_COUNT; ++r) {
        Board b(match, 0);
        b.GameID = 1;
        b.reslt = r;
        const std::string text = write([&](XmlWriter& w) { b.writeBoard(w, 0); });
        // The file holds the code given by toFileCode, not the internal number, so both the text
        // and the value read back are checked.
        EXPECT_NE(text.find("<BrdRes>" + std::to_string(toFileCode(CodeKind::BoardResult, r)) + "</BrdRes>"),
            std::string::npos)
            << r;
        auto back = std::make_unique<Board>(match, 5);
        readBack([&](XmlReader& rd) { back->readBoard(rd); });
        EXPECT_EQ(back->reslt, r);
        // The index is not taken from the file: the board keeps the 5 it was created with.
        EXPECT_EQ(back->index, 5);
    }
}

TEST_F(BoardFile, MinorScoresAreWrittenOnlyWithBoardMinorScores)
{
    Board b(match, 0);
    b.GameID = 8;
    b.whiteminor = 2;
    b.blackminor = 1;
    b.reslt = BRES_BLACK_WINS; // minors are not made to follow the result
    b.whitenr = 0;
    b.blacknr = 3;
    comp.useBoardsMinor = true;
    // The offset is added to both member numbers on writing: 0 becomes 2 and 3 becomes 5.
    auto back = roundTrip(b, 2);
    EXPECT_DOUBLE_EQ(back->whiteminor, 2);
    EXPECT_DOUBLE_EQ(back->blackminor, 1);
    EXPECT_EQ(back->reslt, BRES_BLACK_WINS);
    EXPECT_EQ(back->whitenr, 2); // with the offset
    EXPECT_EQ(back->blacknr, 5);
    comp.useBoardsMinor = false;
    const std::string text = write([&](XmlWriter& w) { b.writeBoard(w, 0); });
    EXPECT_EQ(text.find("Minor"), std::string::npos);
    // The reversed flag was not set on this board, so its element is left out as well.
    EXPECT_EQ(text.find("ColReversed"), std::string::npos);
}

TEST_F(BoardFile, DamagedBoardsReadSafely)
{
    // The element below carries no game number, so the board takes the next one from this counter,
    // 71.
    comp.GameIDCount = 70;
    Board b(match, 0);
    readFrom("<Board><White>2</White><Foo>x</Foo><BrdRes>99</BrdRes><Black>x</Black><MoveList>1. e4</MoveList>"
             "<ColReversed>1</ColReversed></Board>",
        [&](XmlReader& r) { b.readBoard(r); });
    EXPECT_EQ(b.whitenr, 2);
    // Text that is not a number reads as 0, and the unknown result code 99 becomes no result.
    // Reading goes on after each of them, so the moves and the flag further on still arrive, and
    // the unknown element is named in the log.
    EXPECT_EQ(b.blacknr, 0);
    EXPECT_EQ(b.reslt, 0);
    EXPECT_TRUE(b.colReversed);
    EXPECT_EQ(b.movelist.Lines, std::vector<std::string> { "1. e4" });
    EXPECT_EQ(b.GameID, 71);
    EXPECT_NE(logText().find("Foo"), std::string::npos);
}

} // namespace
