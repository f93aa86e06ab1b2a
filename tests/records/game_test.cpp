/*
 * Takes a game record through writing to XML and reading back, and checks how its list of boards
 * is filled, ordered and renumbered. The round-trip tests set options on the fixture's
 * competition, fill a Game, pass it through roundTrip and hand both objects to expectSameGame;
 * other tests feed hand-written XML to readGame or change the boards directly. The competition is
 * shared state: its options decide which children are written and how minor scores are read, so
 * they are set before the game is built, written or read. New ids come from the competition's
 * GameIDCount, which tests preset to get known numbers.
 */
#include "records/game.h"
#include "records/resultcodes.h"
#include "tests/records/duelfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Uses EXPECT throughout, so one run reports all differing fields of a board. The trace adds the
// board number, without which a failure in a match of several boards could not be placed.
void expectSameBoard(const Board& a, const Board& b)
{
    SCOPED_TRACE("board " + std::to_string(a.index));
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(a.GameID, b.GameID);
    EXPECT_EQ(a.whitenr, b.whitenr);
    EXPECT_EQ(a.blacknr, b.blacknr);
    EXPECT_EQ(a.reslt, b.reslt);
    EXPECT_DOUBLE_EQ(a.whiteminor, b.whiteminor);
    EXPECT_DOUBLE_EQ(a.blackminor, b.blackminor);
    EXPECT_EQ(a.colReversed, b.colReversed);
    EXPECT_EQ(a.startpos, b.startpos);
    EXPECT_EQ(a.movelist.Lines, b.movelist.Lines);
}

// The order of arguments matters: a is the game that was written, b the one read back by
// roundTrip, whose index is checked against the 7 given there. The two indices are therefore not
// compared with each other. A failing ASSERT leaves just this helper; the calling test goes on.
void expectSameGame(const Game& a, const Game& b)
{
    EXPECT_EQ(a.GameID, b.GameID);
    EXPECT_EQ(a.whitenr, b.whitenr);
    EXPECT_EQ(a.blacknr, b.blacknr);
    EXPECT_EQ(a.reslt, b.reslt);
    EXPECT_DOUBLE_EQ(a.whiteminor, b.whiteminor);
    EXPECT_DOUBLE_EQ(a.blackminor, b.blackminor);
    EXPECT_DOUBLE_EQ(a.whiteAlt, b.whiteAlt);
    EXPECT_DOUBLE_EQ(a.blackAlt, b.blackAlt);
    EXPECT_EQ(a.gametype, b.gametype);
    EXPECT_EQ(a.venue, b.venue);
    EXPECT_EQ(a.gametime, b.gametime);
    EXPECT_EQ(a.gmtplist, b.gmtplist);
    EXPECT_EQ(a.ratedGame, b.ratedGame);
    EXPECT_EQ(a.submitGame, b.submitGame);
    EXPECT_EQ(a.autoMinor, b.autoMinor);
    EXPECT_EQ(a.pool, b.pool);
    EXPECT_EQ(a.subround, b.subround);
    EXPECT_EQ(a.whiteidx, b.whiteidx);
    EXPECT_EQ(a.blackidx, b.blackidx);
    // A light game has a null memo, so both pointers are checked before the next line dereferences
    // them.
    ASSERT_TRUE(a.gameMemo && b.gameMemo);
    EXPECT_EQ(a.gameMemo->Lines, b.gameMemo->Lines);
    EXPECT_EQ(a.startpos, b.startpos);
    EXPECT_EQ(a.movelist.Lines, b.movelist.Lines);
    // Must stop here on a mismatch, because the loop uses the count of a to index the boards of b.
    ASSERT_EQ(a.nrBoards(), b.nrBoards());
    for (int i = 0; i < a.nrBoards(); ++i)
        expectSameBoard(*a.boards[i], *b.boards[i]);
    // Reading never changes the record's place.
    EXPECT_EQ(b.index, 7);
    // Compares the pointers: the game read back still belongs to the same round object.
    EXPECT_EQ(b.plrnd, a.plrnd);
}

struct GameFile : DuelTest
{
    // Writes g, reads it back into a fresh game at index 7.
    std::unique_ptr<Game> roundTrip(const Game& g, int ofs = 0)
    {
        // The text has to be written first, since readBack takes its input from what write
        // produced. The offset affects the writing side alone.
        write([&](XmlWriter& w) { g.writeGame(w, ofs); });
        // The written games stand at other indices, such as 2 or 0, so an index taken over from
        // the source would show up as something other than 7.
        auto back = std::make_unique<Game>(round, 7);
        readBack([&](XmlReader& r) { back->readGame(r); });
        return back;
    }
    // The names of the children of the first element of the file, in order.
    std::vector<std::string> childrenWritten(const Game& g)
    {
        // Finds names by layout, not by parsing: direct children of the game start a line with
        // four spaces. Deeper elements are indented further and do not match, as a space stands
        // where the pattern wants the angle bracket.
        const std::string text = write([&](XmlWriter& w) { g.writeGame(w, 0); });
        std::vector<std::string> names;
        size_t pos = text.find("<Game>");
        const size_t end = text.find("</Game>");
        while ((pos = text.find("\r\n    <", pos)) != std::string::npos && pos < end) {
            // The pattern is 7 characters long (CR, LF, four spaces, the bracket), so this lands
            // on the first letter of the name. The name then runs up to a closing bracket, a slash
            // or a space, which covers empty elements and attributes too.
            pos += 7;
            names.push_back(text.substr(pos, text.find_first_of(">/ ", pos) - pos));
        }
        return names;
    }
};

TEST_F(GameFile, NewGameHasTheDefaultsOfItsRoundAndCompetition)
{
    // Set before the constructor runs, because the new game takes its autoMinor from the
    // competition; setting it afterwards would come too late for the check below.
    comp.autominor = false;
    Game g(round, 3);
    EXPECT_EQ(g.index, 3);
    EXPECT_EQ(g.plrnd, &round);
    EXPECT_EQ(&g.pRound(), &round);
    EXPECT_EQ(&g.pGroup(), &grp);
    EXPECT_EQ(&g.pGame(), &g);
    EXPECT_EQ(g.GameID, 0);
    EXPECT_EQ(g.whitenr, 0);
    EXPECT_EQ(g.blacknr, 0);
    EXPECT_EQ(g.reslt, 0);
    EXPECT_EQ(g.gametype, 1);
    EXPECT_EQ(g.venue, 0);
    EXPECT_TRUE(g.ratedGame);
    EXPECT_TRUE(g.submitGame);
    EXPECT_FALSE(g.autoMinor);
    EXPECT_EQ(g.nrBoards(), 0);
    EXPECT_FALSE(g.isLight());

    // qcreate gives a light game, which has its plain fields but no memo object. Code that needs
    // the memo has to call makeComplete first, which supplies an empty one.
    auto q = Game::qcreate(round, 4);
    EXPECT_TRUE(q->isLight());
    EXPECT_EQ(q->gameMemo, nullptr);
    EXPECT_EQ(q->gametype, 1);
    q->makeComplete();
    EXPECT_FALSE(q->isLight());
    EXPECT_EQ(q->gameMemo->size(), 0);
}

TEST_F(GameFile, EveryFieldRoundTripsInEachKindOfCompetition)
{
    addPlayers(6, 4);
    // One row of the table: options changes the competition, fill then changes a game built under
    // those options. The name goes into the trace, so a failure tells which row it came from.
    struct Case
    {
        const char* name;
        std::function<void(DuelCompetition&)> options;
        std::function<void(Game&)> fill;
    };
    const std::vector<Case> cases = {
        { "plain game", [](DuelCompetition&) {},
            [](Game& g) {
                g.GameID = 1234;
                g.whitenr = 2;
                g.blacknr = 5;
                g.reslt = RES_WHITE_WINS;
                // Without minor scores the reader makes the minors follow the result, so a white
                // win must carry 1-0 here for the written and the read game to be equal.
                g.whiteminor = 1;
            } },
        { "all optional children", [](DuelCompetition&) {},
            [](Game& g) {
                g.GameID = 99;
                g.whitenr = 0;
                g.blacknr = -1;
                g.reslt = RES_FORF_DRAW;
                g.whiteAlt = 0.25;
                g.blackAlt = -1.5;
                g.gametype = 0;
                g.venue = 2;
                // The angle brackets must be escaped in the file and come back unchanged.
                g.gametime = "19:30 <late>";
                // At least one type has to be flagged: a list of zeros is not written and would
                // come back different.
                g.gmtplist = "010";
                g.ratedGame = false;
                g.submitGame = false;
                g.autoMinor = false;
                g.gameMemo->addLine("first \"line\"");
                g.gameMemo->addLine("second {line} \\ with % and |");
                g.startpos = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
                g.movelist.addLine("1. e4 e5 {comment}");
                g.movelist.addLine("2. Nf3");
            } },
        { "minor scores", [](DuelCompetition& c) { c.useminor = true; },
            [](Game& g) {
                g.GameID = 5;
                g.whitenr = 1;
                g.blacknr = 3;
                g.reslt = RES_DRAW;
                g.whiteminor = 2.5;
                g.blackminor = 1.5; // kept as they are: the competition uses minor scores
            } },
        { "Amsterdam pools", [](DuelCompetition& c) { c.pairingsyst = SYSTEM_AMSTERDAM; },
            [](Game& g) {
                g.GameID = 6;
                g.whitenr = 4;
                g.blacknr = 0;
                // The four values 3, 2, 5 and 1 all differ, so a mix-up between pool, subround and
                // the two indices cannot pass unnoticed.
                g.pool = 3;
                g.subround = 2;
                g.whiteidx = 5;
                g.blackidx = 1;
            } },
        { "team match with boards",
            [](DuelCompetition& c) {
                c.useminor = true;
                c.useIndividuals = true;
                c.useBoardsMinor = true;
            },
            [](Game& g) {
                g.GameID = 7;
                g.whitenr = 1;
                g.blacknr = 2;
                g.reslt = RES_WHITE_WINS;
                // The white minors of the boards below add up to 0 + 1 + 2 = 3, not 2.5. The match
                // score must therefore come back as stored, not summed anew from the boards while
                // reading.
                g.whiteminor = 2.5;
                g.blackminor = 1.5;
                for (int i = 0; i < 3; ++i) {
                    // addBoard returns the index of the new board. The reference is to the board
                    // object itself, which the game owns, and is used within this pass of the
                    // loop.
                    Board& b = *g.boards[g.addBoard()];
                    b.GameID = 100 + i;
                    b.whitenr = i;
                    b.blacknr = 3 - i;
                    b.reslt = 7 + i;
                    b.whiteminor = i;
                    b.blackminor = 0.5;
                }
                g.boards[1]->colReversed = true;
                // Replaces the 2 set in the loop by an empty seat, which must survive as -1. This
                // board also has a start position and moves of its own while the others have none,
                // so a value read into the wrong board shows.
                g.boards[2]->whitenr = -1;
                g.boards[2]->startpos = "8/8/8/8/8/8/8/K6k w - - 0 1";
                g.boards[2]->movelist.addLine("1. Kb2");
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns just the options part of the competition. Settings of the previous case are
        // gone, while the group, its players and the round stay in place.
        static_cast<CompOptions&>(comp) = CompOptions();
        c.options(comp);
        Game g(round, 2);
        c.fill(g);
        expectSameGame(g, *roundTrip(g));
    }
}

// Runs through the codes 0 to RES_COUNT - 1, so a newly added code is covered without a change
// here. It fails if two codes share one number in the file or if one has no way back.
TEST_F(GameFile, EveryResultCodeRoundTrips)
{
    comp.useminor = true; // minors stay as written
    for (int res = 0; res < RES_COUNT; ++res) {
        Game g(round, 0);
        g.GameID = 10 + res;
        g.reslt = res;
        EXPECT_EQ(roundTrip(g)->reslt, res) << res;
    }
}

// With offset 1 the white player 2 is written as 3 and black 4 as 5. The reader subtracts nothing,
// so 3 and 5 come back and the caller of writeGame has to know which numbering the file will have.
TEST_F(GameFile, TheOffsetIsAddedToThePlayersWrittenAndTheIndicesAreReadAsTheyStand)
{
    Game g(round, 0);
    g.GameID = 1;
    g.whitenr = 2;
    g.blacknr = 4;
    const auto back = roundTrip(g, 1);
    EXPECT_EQ(back->whitenr, 3);
    EXPECT_EQ(back->blacknr, 5);
}

TEST_F(GameFile, ADefaultGameWritesOnlyItsPlayersResultAndType)
{
    // The id is still 0 and an id of 0 is not written, which is why GameID is missing from the
    // lists below.
    Game g(round, 0);
    EXPECT_EQ(childrenWritten(g), (std::vector<std::string> { "White", "Black", "Res", "Type" }));
    g.gameMemo->addLine("note");
    g.movelist.addLine("1. d4");
    EXPECT_EQ(
        childrenWritten(g), (std::vector<std::string> { "White", "Black", "Res", "Type", "MemoLine", "MoveList" }));
    // With minor scores switched on both minors are written even when they are 0. Memo and moves
    // are emptied first so that their children disappear again.
    comp.useminor = true;
    g.gameMemo->clear();
    g.movelist.clear();
    EXPECT_EQ(
        childrenWritten(g), (std::vector<std::string> { "White", "Black", "Res", "WhiteMinor", "BlackMinor", "Type" }));
    // A game-type list without a type the game has is not written.
    comp.useminor = false;
    g.gmtplist = "000";
    EXPECT_EQ(childrenWritten(g), (std::vector<std::string> { "White", "Black", "Res", "Type" }));
}

TEST_F(GameFile, OptionalChildrenStandInTheirOrder)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    comp.useminor = true;
    Game g(round, 0);
    g.GameID = 12;
    // One alternative score different from 0 is enough to write both children: blackAlt stays at
    // its default, yet BlackAlt is expected.
    g.whiteAlt = 1;
    g.venue = 1;
    g.gametime = "10:00";
    g.gmtplist = "001";
    g.ratedGame = false;
    g.submitGame = false;
    g.autoMinor = false;
    g.gameMemo->addLine("m");
    g.startpos = "fen";
    g.movelist.addLine("1. c4");
    // Poule, SubRound and both indices are expected although the game leaves them at their
    // defaults; the Amsterdam system set above brings them in. The pool is written under the name
    // Poule, while the reader also accepts Pool.
    EXPECT_EQ(childrenWritten(g),
        (std::vector<std::string> { "GameID", "White", "Black", "Res", "WhiteMinor", "BlackMinor", "WhiteAlt",
            "BlackAlt", "Type", "Venue", "GameTime", "GmTpList", "Rated", "Submit", "AutoMinor", "Poule", "SubRound",
            "WhiteIdx", "BlackIdx", "MemoLine", "StartPos", "MoveList" }));
}

// Minors that fit the result are kept: the winner has more, or both have the same in a draw.
// Otherwise they are replaced by 1-0, 0-1 or 0-0. So a white win read with 0.5-1.5 becomes 1-0 but
// one with 2-1 stays, and a game without result keeps its 3-1.
TEST_F(GameFile, WithoutMinorScoresTheMinorsFollowTheResult)
{
    struct Case
    {
        int res;
        double w, b; // as read
        double ew, eb; // as kept
    } cases[] = {
        { RES_WHITE_WINS, 0.5, 1.5, 1, 0 },
        { RES_WHITE_WINS, 2, 1, 2, 1 },
        { RES_FORF_WHITE_WINS, 0, 0, 1, 0 },
        { RES_BLACK_WINS, 1, 0, 0, 1 },
        { RES_FORF_BLACK_WINS, 0.5, 3, 0.5, 3 },
        { RES_DRAW, 1, 0, 0, 0 },
        { RES_DRAW, 1.5, 1.5, 1.5, 1.5 },
        { RES_ADJOURNED, 0, 1, 0, 0 },
        { RES_NONE, 3, 1, 3, 1 },
    };
    for (const Case& c : cases) {
        Game g(round, 0);
        // The number in the file is a file code and not the RES_ value, so it goes through
        // toFileCode first. The minors are written with six decimals, as in 0.500000.
        readFrom("<Game><GameID>1</GameID><Res>" + std::to_string(toFileCode(CodeKind::Result, c.res))
                + "</Res><WhiteMinor>" + std::to_string(c.w) + "</WhiteMinor><BlackMinor>" + std::to_string(c.b)
                + "</BlackMinor></Game>",
            [&](XmlReader& r) { g.readGame(r); });
        EXPECT_DOUBLE_EQ(g.whiteminor, c.ew) << c.res << " " << c.w << "-" << c.b;
        EXPECT_DOUBLE_EQ(g.blackminor, c.eb) << c.res << " " << c.w << "-" << c.b;
    }
}

TEST_F(GameFile, OlderNamesAndMissingIdsAreTakenCareOf)
{
    // Ids are handed out by counting up from here, so the first new one is 501.
    comp.GameIDCount = 500;
    Game g(round, 0);
    readFrom("<Game><ID>4</ID><Pool>6</Pool><White>1</White><Black>0</Black><Board><White>0</White></Board>"
             "<Board><GameID>77</GameID></Board></Game>",
        [&](XmlReader& r) { g.readGame(r); });
    EXPECT_EQ(g.pool, 6);
    EXPECT_EQ(g.whitenr, 1);
    ASSERT_EQ(g.nrBoards(), 2);
    // The board without id and then the game get new ids, in reading order.
    EXPECT_EQ(g.boards[0]->GameID, 501);
    EXPECT_EQ(g.boards[1]->GameID, 77);
    // The game gets its number after its boards, hence 502 and not 501. The ID element with 4 is
    // not taken as the game's id.
    EXPECT_EQ(g.GameID, 502);
    EXPECT_EQ(g.boards[1]->index, 1);
    EXPECT_EQ(g.boards[1]->whitenr, -1); // a board's members start unplaced
}

// The game is filled before it is read into. Boards and moves must go even though the new text has
// no such elements, and the old memo line must not stay in front of the new one.
TEST_F(GameFile, ReadingReplacesBoardsMemoAndMoves)
{
    Game g(round, 0);
    g.addBoard();
    g.gameMemo->addLine("old");
    g.movelist.addLine("1. old");
    readFrom("<Game><GameID>3</GameID><MemoLine>new</MemoLine></Game>", [&](XmlReader& r) { g.readGame(r); });
    EXPECT_EQ(g.nrBoards(), 0);
    EXPECT_EQ(g.gameMemo->Lines, std::vector<std::string> { "new" });
    EXPECT_TRUE(g.movelist.Lines.empty());
}

// Bad content costs as little as possible: unknown elements are skipped with all they contain,
// result codes without a meaning become 0, and text in place of a number gives 0. What was read
// before the file breaks off is kept.
TEST_F(GameFile, DamagedElementsReadSafely)
{
    // Two players make 0 and 1 the valid indices. The indices 40 and -7 are kept in the game as
    // read; it is the lookup of the player that has to refuse them.
    addPlayers(2);
    struct Case
    {
        const char* name;
        std::string text;
        int white, black, res;
        bool xmlError;
    } cases[] = {
        { "unknown children", "<Game><Foo><Bar>1</Bar></Foo><White>1</White><Black>0</Black></Game>", 1, 0, 0, false },
        { "bad result code", "<Game><White>1</White><Res>99</Res><Black>0</Black></Game>", 1, 0, 0, false },
        { "negative result code", "<Game><Res>-4</Res></Game>", 0, 0, 0, false },
        { "indices out of range", "<Game><White>40</White><Black>-7</Black></Game>", 40, -7, 0, false },
        { "text instead of numbers", "<Game><White>abc</White><Black>1</Black></Game>", 0, 1, 0, false },
        { "no end tag", "<Game><White>1</White><Black>0</Black>", 1, 0, 0, true },
        { "truncated child", "<Game><White>1</White><Black>0", 1, 0, 0, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game g(round, 0);
        readFrom(c.text, [&](XmlReader& r) { g.readGame(r); });
        EXPECT_EQ(g.whitenr, c.white);
        EXPECT_EQ(g.blacknr, c.black);
        EXPECT_EQ(g.reslt, c.res);
        // An id is given even when the element has no end tag.
        EXPECT_NE(g.GameID, 0);
        // Out of range sides are no participants, never a read past the array.
        EXPECT_EQ(g.whiteRated() != nullptr, c.white >= 0 && c.white < grp.nrplayers());
        EXPECT_EQ(g.blackRated() != nullptr, c.black >= 0 && c.black < grp.nrplayers());
        // The argument is the text returned when there is no such player.
        EXPECT_EQ(g.whiteName("?"), g.whiteRated() ? g.whiteRated()->displayName() : "?");
    }
}

// ------------------------------------------------------------------ boards

TEST_F(GameFile, FillingBoardsFollowsTheGroupAndKeepsIds)
{
    addPlayers(2, 5);
    comp.GameIDCount = 2000;
    comp.useminor = true;
    comp.useIndividuals = true;
    Game g(round, 0);
    g.whitenr = 0;
    g.blacknr = 1;
    grp.boards = 4;
    // This call looks at the competition's options before filling; fillBoards further down is
    // called directly and follows the group's number of boards.
    g.considerFillBoards();
    ASSERT_EQ(g.nrBoards(), 4);
    std::vector<int64_t> ids;
    for (const auto& b : g.boards)
        ids.push_back(b->GameID);
    EXPECT_EQ(ids, (std::vector<int64_t> { 2001, 2002, 2003, 2004 }));
    // Growing from 4 to 6 adds two boards at the end with the next ids, 2005 and 2006. The four
    // present keep their ids, so whatever refers to a board by id stays valid.
    grp.boards = 6;
    g.fillBoards();
    ASSERT_EQ(g.nrBoards(), 6);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.boards[i]->GameID, ids[i]);
    EXPECT_EQ(g.boards[4]->GameID, 2005);
    EXPECT_EQ(g.boards[5]->GameID, 2006);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g.boards[i]->index, i);
    // Shrinking drops boards from the end, so the third one is still 2003.
    grp.boards = 3;
    g.fillBoards();
    EXPECT_EQ(g.nrBoards(), 3);
    EXPECT_EQ(g.boards[2]->GameID, 2003);
    grp.boards = 0;
    g.fillBoards();
    EXPECT_EQ(g.nrBoards(), 0);

    // Without member recording, or without createBoards, nothing is filled.
    grp.boards = 4;
    // The game has no boards at this point and the group asks for four, so a count of 0 shows that
    // the option held the filling back.
    comp.createBoards = false;
    g.considerFillBoards();
    EXPECT_EQ(g.nrBoards(), 0);
    comp.createBoards = true;
    comp.useIndividuals = false;
    g.considerFillBoards();
    EXPECT_EQ(g.nrBoards(), 0);
}

// An empty seat gets the member with the same number as the board, if the team has one; otherwise
// it stays at -1. A seat already taken is left alone. The assignment goes by board number, so
// member 3 gets board 3 although he was also placed on board 0.
TEST_F(GameFile, AssigningMembersNeverMovesAPlacedOne)
{
    addPlayers(2, 0);
    for (int m = 0; m < 2; ++m)
        grp.players[0]->individuals.push_back(std::make_unique<Individual>(*grp.players[0], m));
    for (int m = 0; m < 5; ++m)
        grp.players[1]->individuals.push_back(std::make_unique<Individual>(*grp.players[1], m));
    comp.assignIndividuals = true;
    grp.boards = 4;
    Game g(round, 0);
    g.whitenr = 0;
    g.blacknr = 1;
    g.addBoard();
    g.boards[0]->blacknr = 3; // placed by hand
    // Adds the three missing boards and, because assignIndividuals is on, also seats the members.
    g.fillBoards();
    const int whites[] = { 0, 1, -1, -1 }; // the white team has two members
    const int blacks[] = { 3, 1, 2, 3 };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g.boards[i]->whitenr, whites[i]) << i;
        EXPECT_EQ(g.boards[i]->blacknr, blacks[i]) << i;
    }
    // A game whose team index is out of range places nobody.
    Game h(round, 1);
    h.whitenr = 9;
    h.blacknr = -1;
    h.addBoard();
    h.assignIndividuals();
    EXPECT_EQ(h.boards[0]->whitenr, -1);
    EXPECT_EQ(h.boards[0]->blacknr, -1);
}

TEST_F(GameFile, SwappingAndRemovingBoardsKeepsIndices)
{
    Game g(round, 0);
    for (int i = 0; i < 4; ++i)
        g.boards[g.addBoard()]->GameID = 10 + i;
    // Resets the changed flag after the boards were added, so from here on the flag tells whether
    // a swap did anything. Swapping a board with itself or with an index outside 0 to 3 must leave
    // it unset.
    comp.markSaved();
    g.swapBoards(2, 2);
    EXPECT_FALSE(comp.changed());
    g.swapBoards(-1, 2);
    g.swapBoards(1, 4);
    EXPECT_FALSE(comp.changed());
    g.swapBoards(0, 3);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(g.boards[0]->GameID, 13);
    EXPECT_EQ(g.boards[3]->GameID, 10);
    // After the swap the ids stand as 13, 11, 12, 10. Removing index 1 leaves 13, 12, 10, and the
    // later boards move down and get new indices.
    EXPECT_EQ(g.remBoard(1), 1);
    EXPECT_EQ(g.remBoard(7), 7); // out of range: nothing
    ASSERT_EQ(g.nrBoards(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(g.boards[i]->index, i);
    EXPECT_EQ(g.boards[1]->GameID, 12);
    g.clearboards();
    EXPECT_EQ(g.nrBoards(), 0);
}

// Compares the numbers alone, so the group needs no players here. Asking for 3 against 3 must
// fail: it is not enough that both arguments occur in the game.
TEST_F(GameFile, PlayersAreFoundInEitherColour)
{
    Game g(round, 0);
    g.whitenr = 3;
    g.blacknr = 5;
    EXPECT_TRUE(g.hasPlayers(3, 5));
    EXPECT_TRUE(g.hasPlayers(5, 3));
    EXPECT_FALSE(g.hasPlayers(3, 4));
    EXPECT_FALSE(g.hasPlayers(3, 3));
}

} // namespace
