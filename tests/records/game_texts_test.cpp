/*
 * Checks what a game derives from its fields: result texts, the match result from the board
 * scores, simulated results, the player knocked out, colour swaps, game type flags and the columns
 * of the detail list. The fixture builds one game between two teams of four members; a test sets
 * options on the competition and fields on the game, then asks the game for the text or lets it
 * change itself. setBoards replaces the boards and leaves the recording of members switched on, so
 * tests that go on with a plain game switch it off again. Questions and messages pass through the
 * console dialog, where tests queue an answer and read the last message.
 */
#include "foundation/dialogform.h"
#include "records/game.h"
#include "records/pairingview.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Three game types with names and short names of their own.
class TypedCompetition : public DuelCompetition
{
public:
    // These names are what gmtps joins with a plus sign: the flags 101 give Rapid+Classic. An
    // index outside 0 to 2 gives an empty text, so no read goes past the array.
    std::string gameTypeName(int idx) const override
    {
        static const char* const names[] = { "Rapid", "Blitz", "Classic" };
        return idx >= 0 && idx < 3 ? names[idx] : "";
    }
    std::string gameTypeShortName(int idx) const override
    {
        static const char* const names[] = { "R", "B", "C" };
        return idx >= 0 && idx < 3 ? names[idx] : "";
    }
};

// The availability table of a pairing session.
class KnockOutSession : public PairingView
{
public:
    // One entry per player: 0 is still in, 3 is the mark excludeForKO sets. Other values, such as
    // the 2 used below, stand for a player who is out already.
    std::vector<int> availability;
    // Kept apart from the table and not recomputed by setAvail, so a change of a player's state
    // has to update both. The tests check the two separately for that reason.
    int available = 0;

    int pairinground() const override
    {
        return 0;
    }
    int nravail() const override
    {
        return available;
    }
    void setNravail(int n) override
    {
        available = n;
    }
    int avail(int pl) const override
    {
        // A player outside the table reads as 1, which differs from the 0 of a player still in.
        return pl >= 0 && pl < int(availability.size()) ? availability[size_t(pl)] : 1;
    }
    void setAvail(int pl, int value) override
    {
        if (pl >= 0 && pl < int(availability.size()))
            availability[size_t(pl)] = value;
    }
    int floatType(int) const override
    {
        return 0;
    }
    Colour colPref(int, int) const override
    {
        return Colour::None;
    }
    bool canBye(int) const override
    {
        return false;
    }
    // The reason is an output argument, so it gets a value even though no colour is chosen.
    Colour pickColorOnSettings(int, int, bool, int, int& rsn) override
    {
        rsn = 0;
        return Colour::None;
    }
};

// The order of the members matters, as C++ initialises them as declared: the group is built on the
// competition, and the constructor then binds rd to a round it adds to that group.
struct GameTexts : AppTest
{
    TypedCompetition tcomp;
    TestGroup tgrp { tcomp, 0 };
    Plround& rd;
    // Does not own the game; the round's list does. The pointer holds as long as the game stays in
    // that list.
    Game* game = nullptr;
    TDialogForm& dialog = app->consoleDialog();

    GameTexts()
        : rd(*tgrp.rounds.emplace_back(makeOwned<Plround>(tgrp, 0)))
    {
        for (int i = 0; i < 2; ++i) {
            Player& p = tgrp.addPlayer();
            for (int m = 0; m < 4; ++m)
                p.individuals.push_back(std::make_unique<Individual>(p, m));
        }
        game = rd.games[size_t(rd.addgame())].get();
        game->whitenr = 0;
        game->blacknr = 1;
    }
    // Player 0 of the group, whatever colour he has at the moment. After swapcolors the game's
    // white number is 1, but this still returns player 0.
    Player& white()
    {
        return *tgrp.players[0];
    }
    Player& black()
    {
        return *tgrp.players[1];
    }
    // A team match of four boards with these board results and members 0..3.
    void setBoards(std::vector<int> results)
    {
        // Stays on after the call, and the results of the match are then taken from the boards.
        tcomp.useIndividuals = true;
        // Starting from an empty list makes the new boards count from 0, so that the index can
        // serve as the member number. With four members in each team, up to four results give
        // members that exist.
        game->clearboards();
        for (int r : results) {
            Board& b = *game->boards[size_t(game->addBoard())];
            b.whitenr = b.blacknr = b.index;
            b.reslt = r;
        }
    }
};

// Every result code in each of the texts of a game: the list text, the PGN
// result, the draughts federation's form, the texts of other report types
// and the one-character results of both sides.
TEST_F(GameTexts, EveryResultCodeHasItsTexts)
{
    struct Case
    {
        int res;
        const char *list, *pgn, *fmjd, *white, *black;
    } cases[] = {
        { RES_NONE, ".....", "*", "", ".", "." },
        { RES_WHITE_WINS, "1-0", "1-0", "2-0", "1", "0" },
        { RES_DRAW, "½-½", "1/2-1/2", "1-1", "½", "½" },
        { RES_BLACK_WINS, "0-1", "0-1", "0-2", "0", "1" },
        { RES_DRAW_PLUS_MINUS, "½-½ +/-", "1/2-1/2", "1-1", "½", "½" },
        { RES_DRAW_MINUS_PLUS, "½-½ -/+", "1/2-1/2", "1-1", "½", "½" },
        { RES_BOTH_LOSE, "0-0", "0-0", "0-0", "0", "0" },
        { RES_WHITE_DRAWS_BLACK_LOSES, "½-0", "1/2-0", "1-0", "½", "0" },
        { RES_WHITE_LOSES_BLACK_DRAWS, "0-½", "0-1/2", "0-1", "0", "½" },
        { RES_FORF_WHITE_WINS, "1-0F", "1-0", "2-0R", "+", "-" },
        { RES_FORF_DRAW, "½-½F", "1/2-1/2", "1-1R", "=", "=" },
        { RES_FORF_BLACK_WINS, "0-1F", "0-1", "0-2R", "-", "+" },
        { RES_FORF_BOTH_LOSE, "0-0F", "0-0", "0-0R", "-", "-" },
        { RES_FORF_WHITE_DRAWS_BLACK_LOSES, "½-0F", "1/2-0", "1-0R", "=", "-" },
        { RES_FORF_WHITE_LOSES_BLACK_DRAWS, "0-½F", "0-1/2", "0-1R", "-", "=" },
        { RES_ADJOURNED, "Adjourned", "*", "", "*", "*" },
        { RES_FINISHED, "Finished", "*", "", "*", "*" },
        { RES_RESUMED, "Resumed", "*", "", "*", "*" },
    };
    // Forces a row for each code: adding a result code without extending the table stops the
    // build.
    static_assert(std::size(cases) == RES_COUNT);
    for (const Case& c : cases) {
        SCOPED_TRACE("result " + std::to_string(c.res));
        game->reslt = c.res;
        EXPECT_EQ(game->resultText(), c.list);
        EXPECT_EQ(game->pgnResult(), c.pgn);
        EXPECT_EQ(game->reportResult(2), c.fmjd);
        // Report type 0 must give the same text as the free function, while type 2 gives the 2-0
        // form, in which a win counts 2 and a forfeit adds an R.
        EXPECT_EQ(game->reportResult(0), resultText(c.res));
        EXPECT_EQ(game->whiteResultChar(), c.white);
        EXPECT_EQ(game->blackResultChar(), c.black);
    }
    // A code outside the table has no texts.
    game->reslt = 18;
    // The table has 18 rows and equals RES_COUNT in length, so 18 is the first value past the
    // valid codes. It must give neutral texts and not index beyond a table.
    EXPECT_EQ(game->pgnResult(), "*");
    EXPECT_EQ(game->reportResult(2), "");
    EXPECT_EQ(game->whiteResultChar(), "");
}

TEST_F(GameTexts, TheResultDisplayChoosesMinorPointOrBoardScores)
{
    tcomp.minorDigits = 3;
    tcomp.minorDecimals = 1;
    tcomp.boardMinorDigits = 2;
    tcomp.boardMinorDecimals = 0;
    // A width of 4 with one decimal explains the padded " 1.0- 0.0" of display 6. The minor scores
    // come out without padding, as in 3-1, although the board width is 2.
    tcomp.scoreDigits = 4;
    tcomp.scoreDecimals = 1;
    game->reslt = RES_WHITE_WINS;
    game->whiteminor = 2.5;
    game->blackminor = 1.5;
    // Has to come before the board minors are set, since it creates the boards anew.
    setBoards({ BRES_WHITE_WINS, BRES_DRAW });
    game->boards[0]->whiteminor = 3;
    game->boards[0]->blackminor = 1;
    game->boards[1]->whiteminor = 2;
    game->boards[1]->blackminor = 2;

    // Match score and board scores disagree on purpose: the boards add up to 3 + 2 = 5 against 1 +
    // 2 = 3, while the match has 2.5-1.5. The text thus shows its source. Display 0 picks the most
    // detailed score the options allow, 3 falls back to the plain result without board minors, and
    // 5 joins three forms with semicolons.
    struct Case
    {
        bool minor, boardsMinor;
        int display;
        const char* text;
    } cases[] = {
        { false, false, 0, "1-0" },
        { true, false, 0, "2.5-1.5" },
        { true, false, 1, "1-0" },
        { true, false, 2, "2.5-1.5" },
        { true, false, 3, "1-0" },
        { true, true, 0, "3-1 2-2" },
        { true, true, 3, "3-1 2-2" },
        { true, true, 4, "5-3" },
        { true, true, 5, "2.5-1.5;3-1 2-2;5-3" },
        { true, true, 2, "2.5-1.5" },
        { true, true, 1, "1-0" },
        { false, false, 6, " 1.0- 0.0" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("display " + std::to_string(c.display));
        tcomp.useminor = c.minor;
        tcomp.useBoardsMinor = c.boardsMinor;
        tcomp.resultDisplay = c.display;
        EXPECT_EQ(game->resultText(), c.text);
    }

    // Without a result every display shows dots; an adjourned game has no
    // point score and shows its name.
    tcomp.useminor = tcomp.useBoardsMinor = true;
    // The missing result goes before the display setting, so the minor scores still stored in the
    // game must not appear.
    for (int display = 0; display <= 6; ++display) {
        tcomp.resultDisplay = display;
        game->reslt = RES_NONE;
        EXPECT_EQ(game->resultText(), ".....") << display;
    }
    tcomp.useminor = tcomp.useBoardsMinor = false;
    tcomp.resultDisplay = 6;
    game->reslt = RES_ADJOURNED;
    EXPECT_FALSE(game->usePointScore());
    EXPECT_EQ(game->resultText(), "Adjourned");
    // The minor score does not depend on the game being finished: it is shown for an adjourned
    // game and left out just for a game without result.
    EXPECT_EQ(game->minorScore(), "2.5-1.5");
    game->reslt = RES_NONE;
    EXPECT_EQ(game->minorScore(), "");
    EXPECT_EQ(game->pointScore(), "");
}

TEST_F(GameTexts, TheMatchResultFollowsTheMinorScoresUnlessItAgrees)
{
    tcomp.useminor = true;
    // 2.5 - 1.5 on four boards.
    setBoards({ BRES_WHITE_WINS, BRES_WHITE_WINS, BRES_DRAW, BRES_BLACK_WINS });
    // White is ahead in all rows. Results that favour white are kept, including the forfeit and
    // the half point against zero; a draw, a black win or no result becomes a white win. An
    // adjourned game keeps its state, though its minors are still filled in.
    struct Case
    {
        int before, after;
    } cases[] = {
        { RES_WHITE_DRAWS_BLACK_LOSES, RES_WHITE_DRAWS_BLACK_LOSES },
        { RES_BLACK_WINS, RES_WHITE_WINS },
        { RES_FORF_WHITE_WINS, RES_FORF_WHITE_WINS },
        { RES_NONE, RES_WHITE_WINS },
        { RES_ADJOURNED, RES_ADJOURNED },
        { RES_DRAW, RES_WHITE_WINS },
    };
    for (const Case& c : cases) {
        game->reslt = c.before;
        game->fixResult();
        EXPECT_EQ(game->reslt, c.after) << c.before;
        EXPECT_DOUBLE_EQ(game->whiteminor, 2.5);
        EXPECT_DOUBLE_EQ(game->blackminor, 1.5);
    }

    // Equal minor scores: a draw-like result stays, others become a draw; a
    // game without result only when points were scored.
    tcomp.useIndividuals = false;
    // With the boards gone there is nothing to add up, so fixResult works with the minors set by
    // hand below.
    game->clearboards();
    game->whiteminor = game->blackminor = 0;
    for (int r : { RES_NONE, RES_BOTH_LOSE, RES_FORF_DRAW, RES_DRAW_MINUS_PLUS }) {
        game->reslt = r;
        game->fixResult();
        EXPECT_EQ(game->reslt, r);
    }
    game->whiteminor = game->blackminor = 2;
    // At 2-2 none of these four results gives both sides the same, so all of them turn into a
    // draw, the forfeit included.
    for (int r : { RES_NONE, RES_WHITE_WINS, RES_FORF_BLACK_WINS, RES_WHITE_DRAWS_BLACK_LOSES }) {
        game->reslt = r;
        game->fixResult();
        EXPECT_EQ(game->reslt, RES_DRAW) << r;
    }
    // Black ahead.
    game->whiteminor = 1;
    // White now has 1 against 2. A zero against a half point already favours black and stays,
    // while the draw below has to become a black win.
    game->reslt = RES_WHITE_LOSES_BLACK_DRAWS;
    game->fixResult();
    EXPECT_EQ(game->reslt, RES_WHITE_LOSES_BLACK_DRAWS);
    game->reslt = RES_DRAW;
    game->fixResult();
    EXPECT_EQ(game->reslt, RES_BLACK_WINS);

    // Nothing without autoMinor or outside a minor competition.
    game->reslt = RES_DRAW;
    // The minors still stand at 1-2, so an active fixResult would turn the draw into a black win.
    // First the game's own switch holds it back, then the competition's.
    game->autoMinor = false;
    game->fixResult();
    EXPECT_EQ(game->reslt, RES_DRAW);
    game->autoMinor = true;
    tcomp.useminor = false;
    game->fixResult();
    EXPECT_EQ(game->reslt, RES_DRAW);
}

// simResult gives each board its result and then settles the match through the minor scores. With
// 400 points more on each board white wins all four, which makes the match 4-0 and a white win.
TEST_F(GameTexts, SimulatedTeamMatchesGetBoardResultsAndTheMatchFollows)
{
    tcomp.useminor = true;
    tcomp.simType = 1;
    tcomp.simpar = 100;
    setBoards({ 0, 0, 0, 0 });
    for (auto& m : white().individuals)
        m->actrating = 2400;
    for (auto& m : black().individuals)
        m->actrating = 2000;
    game->simResult();
    for (const auto& b : game->boards)
        EXPECT_EQ(b->reslt, BRES_WHITE_WINS);
    EXPECT_EQ(game->reslt, RES_WHITE_WINS);
    EXPECT_DOUBLE_EQ(game->whiteminor, 4);

    // Takes back the results of the match and its boards but leaves the minor scores, so 4 is
    // still there afterwards.
    game->clearResult();
    EXPECT_EQ(game->reslt, RES_NONE);
    for (const auto& b : game->boards)
        EXPECT_EQ(b->reslt, BRES_NONE);
    EXPECT_DOUBLE_EQ(game->whiteminor, 4);

    // A plain game simulates itself with the white advantage.
    tcomp.useIndividuals = false;
    // Without boards the simulation uses the ratings of the two players themselves and not those
    // of their members. As both have 2000, the white advantage alone decides.
    game->clearboards();
    white().actrating = 2000;
    black().actrating = 2000;
    tcomp.simWhiteAdv = 60; // 120 points between the sides
    game->simResult();
    EXPECT_EQ(game->reslt, RES_WHITE_WINS);
}

// A team of three on four boards: the fourth board has no white member, so
// the simulation does not play it and the match ends 3-0 (not 3½-½), and a
// 1-0 entered there afterwards wins the team of three nothing.
TEST_F(GameTexts, ASimulatedMatchPlaysNoBoardWithAnEmptySide)
{
    tcomp.useminor = true;
    tcomp.simType = 1;
    tcomp.simpar = 100;
    setBoards({ 0, 0, 0, 0 });
    // The member ratings set below are the same as on the other boards, so the empty seat is the
    // sole reason why this one gets no result.
    game->boards[3]->whitenr = -1;
    for (auto& m : white().individuals)
        m->actrating = 2400;
    for (auto& m : black().individuals)
        m->actrating = 2000;
    game->simResult();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(game->boards[size_t(i)]->reslt, BRES_WHITE_WINS) << i;
    EXPECT_EQ(game->boards[3]->reslt, BRES_NONE);
    EXPECT_DOUBLE_EQ(game->whiteminor, 3);
    EXPECT_DOUBLE_EQ(game->blackminor, 0);
    EXPECT_EQ(game->reslt, RES_WHITE_WINS);

    // The board now has a result, but a win with no white member must not count: the new sum is
    // still 3 and not 4.
    game->boards[3]->reslt = BRES_WHITE_WINS;
    game->fixResult();
    EXPECT_DOUBLE_EQ(game->whiteminor, 3);
}

// The player on the losing side of the result gets the mark 3 and the count of available players
// falls by one. Without a decisive result the start ratings decide, and here white has the lower
// one.
TEST_F(GameTexts, TheLoserIsKnockedOut)
{
    white().initrating = 2000;
    black().initrating = 2100;
    // A plain draw puts black out although white has the lower start rating, so draws are not
    // settled by rating. A draw marked -/+ puts white out. The code 18 lies outside the table and
    // must change neither the marks nor the count.
    struct Case
    {
        int res, out; // the player knocked out, -1 none
    } cases[] = {
        { RES_WHITE_WINS, 1 },
        { RES_DRAW, 1 },
        { RES_BLACK_WINS, 0 },
        { RES_DRAW_MINUS_PLUS, 0 },
        { RES_FORF_WHITE_DRAWS_BLACK_LOSES, 1 },
        { RES_FORF_WHITE_LOSES_BLACK_DRAWS, 0 },
        { RES_NONE, 0 }, // the lower start rating
        { RES_ADJOURNED, 0 },
        { 18, -1 },
    };
    for (const Case& c : cases) {
        // A fresh session for each row, as the call changes both the table and the count.
        KnockOutSession pt;
        pt.availability = { 0, 0 };
        pt.available = 2;
        game->reslt = c.res;
        game->excludeForKO(pt);
        for (int p = 0; p < 2; ++p)
            EXPECT_EQ(pt.availability[size_t(p)], p == c.out ? 3 : 0) << c.res;
        EXPECT_EQ(pt.available, c.out < 0 ? 2 : 1) << c.res;
    }
    // One already out stays as he is and is not counted again.
    KnockOutSession pt;
    // Player 1 loses again but carries the mark 2 already. Overwriting it with 3 would lose the
    // earlier state, and lowering the count a second time would leave it one short.
    pt.availability = { 0, 2 };
    pt.available = 1;
    game->reslt = RES_WHITE_WINS;
    game->excludeForKO(pt);
    EXPECT_EQ(pt.availability[1], 2);
    EXPECT_EQ(pt.available, 1);
    // Equal start ratings: black goes.
    white().initrating = 2100;
    pt.availability = { 0, 0 };
    game->reslt = RES_NONE;
    game->excludeForKO(pt);
    EXPECT_EQ(pt.availability[1], 3);
}

// The first argument carries the answer in and out, the second says whether the question may be
// asked. A draw with equal scores looks the same from both sides, so the players change places
// without a question.
TEST_F(GameTexts, SwappingColoursAsksOnlyWhenTheResultChanges)
{
    game->reslt = RES_DRAW;
    bool withResult = false;
    EXPECT_FALSE(game->swapcolors(withResult, true));
    EXPECT_EQ(game->whitenr, 1);
    EXPECT_EQ(game->blacknr, 0);
    EXPECT_EQ(dialog.lastMessage, "");

    game->reslt = RES_WHITE_DRAWS_BLACK_LOSES;
    game->whiteminor = 3;
    game->blackminor = 1;
    game->whiteAlt = 0.25;
    game->blackAlt = 0.75;
    // Must be queued before the call, because the question is put and answered inside swapcolors.
    dialog.setNextAnswer(Answer::Yes);
    EXPECT_TRUE(game->swapcolors(withResult, true));
    EXPECT_EQ(dialog.lastMessage, "Also swap the result?");
    EXPECT_TRUE(withResult);
    // The code turns into its mirror image, and minor and alternative scores change sides with it:
    // 3-1 becomes 1-3.
    EXPECT_EQ(game->reslt, RES_WHITE_LOSES_BLACK_DRAWS);
    EXPECT_DOUBLE_EQ(game->whiteminor, 1);
    EXPECT_DOUBLE_EQ(game->blackminor, 3);
    EXPECT_DOUBLE_EQ(game->whiteAlt, 0.75);
    EXPECT_DOUBLE_EQ(game->blackAlt, 0.25);

    // The answer passed on: no question, the result stays with its player.
    dialog.lastMessage.clear();
    withResult = false;
    EXPECT_FALSE(game->swapcolors(withResult, false));
    EXPECT_EQ(dialog.lastMessage, "");
    // This is the third swap in a row, so player 1 has white again. The result code and the white
    // minor are the same as before the call, although the players have changed sides.
    EXPECT_EQ(game->whitenr, 1);
    EXPECT_EQ(game->reslt, RES_WHITE_LOSES_BLACK_DRAWS);
    EXPECT_DOUBLE_EQ(game->whiteminor, 1);
}

// The same result passes or fails depending on the mode of the competition given. An accepted
// result leaves the dialog silent; a refused one is named by its list text in the message.
TEST_F(GameTexts, FideModeRefusesResultsItDoesNotKnow)
{
    EXPECT_TRUE(Game::acceptFide(tcomp, RES_DRAW_PLUS_MINUS));
    tcomp.fideMode = true;
    EXPECT_TRUE(Game::acceptFide(tcomp, RES_FORF_WHITE_WINS));
    EXPECT_EQ(dialog.lastMessage, "");
    EXPECT_FALSE(Game::acceptFide(tcomp, RES_DRAW_PLUS_MINUS));
    EXPECT_EQ(dialog.lastMessage, "Result ½-½ +/- not allowed in FIDE mode");
}

TEST_F(GameTexts, GameTypeFlags)
{
    // 3 types here; the Part's example with 7 types is the same rule.
    game->gmtplist = "1";
    // The list has one character per type, and missing ones count as not set. Setting flag 2 on
    // the text 1 fills the gap with a zero, giving 101. Indices 3 and -1 lie outside the three
    // types and change nothing.
    EXPECT_TRUE(game->setGmtp(2, true));
    EXPECT_EQ(game->gmtplist, "101");
    EXPECT_FALSE(game->setGmtp(3, false));
    EXPECT_EQ(game->gmtplist, "101");
    game->setGmtp(-1, true);
    EXPECT_EQ(game->gmtplist, "101");
    EXPECT_EQ(game->gmtpCount(), 2);
    EXPECT_EQ(game->gmtps(), "Rapid+Classic");
    EXPECT_EQ(game->shortgmtps(), "R+C");
    EXPECT_EQ(game->gameData(7, nullptr), "R+C");
    game->swapGmtps(0, 1);
    EXPECT_EQ(game->gmtplist, "011");
    // Removes the character itself and does not merely clear it, so the later flags move down: 011
    // becomes 11, and what was type 2 is now type 1. The text is then too short for type 2, which
    // reads as not set until normalizeGmtp pads it to 110.
    game->remGmtp(0);
    EXPECT_EQ(game->gmtplist, "11");
    EXPECT_FALSE(game->hasGmtp(2));
    game->normalizeGmtp();
    EXPECT_EQ(game->gmtplist, "110");
    game->gmtplist = "01011";
    EXPECT_EQ(game->gmtpCount(), 1); // only the competition's three types count
    // Also cuts a text that is too long: 01011 loses its last two characters.
    game->normalizeGmtp();
    EXPECT_EQ(game->gmtplist, "010");
    // A flag moved beyond the text makes it grow.
    game->gmtplist = "1";
    game->swapGmtps(0, 2);
    EXPECT_EQ(game->gmtplist, "001");
}

TEST_F(GameTexts, GameDetailColumnsNumbersAndFlags)
{
    tcomp.venues = { "Hall", "Annex" };
    game->venue = 1;
    game->gametime = "19:30";
    // Ten digits, of which column 10 shows the last six.
    game->GameID = 1234567890;
    white().initrating = 2100;
    black().initrating = 2000;
    // The difference is 2110.6 - 1990.2 = 120.4, shown as 120. Rounding the two ratings first
    // would give 2111 - 1990 = 121.
    white().actrating = 2110.6;
    black().actrating = 1990.2;
    game->reslt = RES_WHITE_WINS;
    // The second value is the player from whose side the row is seen: rating differences change
    // their sign for black, and a null pointer gives the view of white.
    struct Case
    {
        int column;
        const Rated* from;
        std::string text;
    } cases[] = {
        { 0, nullptr, "" },
        { 1, nullptr, "Annex" },
        { 2, nullptr, "19:30" },
        { 3, nullptr, "100" },
        { 3, &black(), "-100" },
        { 3, &white(), "100" },
        { 4, nullptr, "Free" },
        { 5, nullptr, "" },
        { 6, nullptr, "120" },
        { 6, &black(), "-120" },
        { 10, nullptr, "567890" },
        { 11, nullptr, "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(game->gameData(c.column, c.from), c.text) << c.column;
    EXPECT_EQ(game->gameData(8, nullptr), formatText("%5.2f", game->whiteExpectancy(6)));
    EXPECT_EQ(game->gameData(8, &black()), formatText("%5.2f", game->blackExpectancy(6)));
    // One side unrated: no difference.
    black().initrating = 0;
    EXPECT_EQ(game->gameData(3, nullptr), "0");

    game->gametype = 0;
    game->ratedGame = false;
    game->submitGame = false;
    // This fourth setting shows as M, and just when members are recorded and minor scores are
    // used; the other three show their letters at once.
    game->autoMinor = false;
    EXPECT_EQ(game->gameflags(), "XUS");
    tcomp.useIndividuals = true;
    EXPECT_EQ(game->gameflags(), "XUS"); // team members are recorded only in a minor competition
    tcomp.useminor = true;
    EXPECT_EQ(game->gameflags(), "XUSM");
    EXPECT_EQ(game->gameData(4, nullptr), "Fixed");

    game->index = 4;
    // Numbers count from 1 for the reader, so index 4 is game 5. In the Amsterdam system the index
    // is not used: pool 1 becomes the letter B and subround 1 the number 2.
    EXPECT_EQ(game->gameNumber(), "5");
    tcomp.pairingsyst = SYSTEM_AMSTERDAM;
    game->pool = 1;
    game->subround = 1;
    EXPECT_EQ(game->gameNumber(), "B2");
}

// The first argument is the team's number in the group and not a colour; team 1 has black in this
// game. The black members stand as 0, 1, 2, 1 after the change on the last board, so member 1 is
// counted twice.
TEST_F(GameTexts, TeamMembersOnTheBoardsOfOneTeam)
{
    setBoards({ 0, 0, 0, 0 });
    game->boards[3]->blacknr = 1;
    EXPECT_EQ(game->countIndividualGames(1, 1), 2);
    EXPECT_EQ(game->countIndividualGames(0, 1), 1);
    // Exchanges the two members wherever they sit, turning 0, 1, 2, 1 into 0, 2, 1, 2.
    game->swapIndividuals(1, 1, 2);
    EXPECT_EQ(game->boards[1]->blacknr, 2);
    EXPECT_EQ(game->boards[2]->blacknr, 1);
    EXPECT_EQ(game->boards[3]->blacknr, 2);
    EXPECT_EQ(game->boards[1]->whitenr, 1); // the other team's members stay
    // Empties the seat of member 1 and lowers the higher numbers by one, as the members behind him
    // move up: 0, 1, 2, 3 becomes 0, -1, 1, 2. Without that, the boards would point at the wrong
    // members.
    game->removeIndividualGames(0, 1);
    std::vector<int> whites;
    for (const auto& b : game->boards)
        whites.push_back(b->whitenr);
    EXPECT_EQ(whites, (std::vector<int> { 0, -1, 1, 2 }));
    EXPECT_EQ(game->countMoveLists(), 0);
    game->movelist.Lines = { "1. e4 e5" };
    game->boards[2]->movelist.Lines = { "1. d4" };
    // One list belongs to the game itself and one to a board; both are counted.
    EXPECT_EQ(game->countMoveLists(), 2);
}

} // namespace
