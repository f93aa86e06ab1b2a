/*
 * Checks how a Plround goes out to its XML element and comes back, and how indices that fit no
 * player or member are cleaned up. A test fills a round of the fixture's group, write() puts it in
 * round.xml and returns the text, and read() adds a further round to the same group and fills it
 * from that file. Hand-written elements reach the reader through writeBytes instead. The file is
 * shared within a test, so read() sees whatever was written last.
 */
#include "foundation/fileerror.h"
#include "foundation/numformat.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "records/resultcodes.h"
#include "tests/records/roundfixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct RoundFile : RoundTest
{
    RoundFile()
    {
        // Valid player indices are therefore 0 to 5; the tests below use 6, 99 and negative
        // numbers as indices that name nobody.
        addPlayers(6);
    }

    std::string file() const
    {
        return path("round.xml");
    }
    // The round's element alone in a file, with offset ofs; the file's text.
    std::string write(const Plround& r, int ofs = 0)
    {
        {
            // The inner block destroys the writer first, so no open writer is left on the file
            // when its bytes are read.
            XmlWriter w(file(), 3, "", true);
            r.writeRound(w, ofs);
            w.finish();
        }
        return readBytes(file());
    }
    // A fresh round of the group reads the file's element.
    Plround& read()
    {
        // The round is appended to the group, so its index differs from that of a round added
        // earlier in the test. The group holds its rounds by pointer, so references to earlier
        // rounds stay valid.
        Plround& r = addRound();
        XmlReader x(file(), "", -1);
        r.readRound(x);
        return r;
    }
    // The element names of the file, in order, below the round.
    static std::vector<std::string> childNames(const std::string& text)
    {
        std::vector<std::string> names;
        size_t pos = 0;
        // Depth counts the open elements. The root is met at depth 0 and raises it to 1, so names
        // are kept at depth 1, and those inside a game or an absence are passed over.
        int depth = 0;
        while ((pos = text.find('<', pos)) != std::string::npos) {
            // For a closing tag this search stops at once on its slash. That does no harm: the
            // name is not used there, and the next search for an opening bracket goes on from that
            // point.
            const size_t end = text.find_first_of(">/ ", pos + 1);
            if (text[pos + 1] == '?' || text[pos + 1] == '!') {
                // a declaration or comment
            } else if (text[pos + 1] == '/') {
                --depth;
            } else {
                if (depth == 1)
                    names.push_back(text.substr(pos + 1, end - pos - 1));
                // An element that closes itself has no closing tag to lower the depth again, so it
                // must not raise it.
                const size_t close = text.find('>', pos);
                if (text[close - 1] != '/')
                    ++depth;
            }
            pos = end;
        }
        return names;
    }
};

// Every field of the round element compared one by one, and the records by
// the fields that tie them to the players.
void expectSameRound(const Plround& a, const Plround& b)
{
    // The index is left out of the comparison, since a round read back into the same group sits at
    // another position.
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.period, b.period);
    EXPECT_EQ(a.confirmed, b.confirmed);
    EXPECT_EQ(a.resetScores, b.resetScores);
    EXPECT_EQ(a.preferredPoolSize, b.preferredPoolSize);
    EXPECT_EQ(a.roundmeetings, b.roundmeetings);
    EXPECT_EQ(a.pickMethod, b.pickMethod);
    EXPECT_EQ(a.amstgrouping, b.amstgrouping);
    EXPECT_EQ(a.roundLayout, b.roundLayout);
    EXPECT_EQ(a.roundMemo.Lines, b.roundMemo.Lines);
    EXPECT_EQ(RoundTest::sides(a), RoundTest::sides(b));
    EXPECT_EQ(RoundTest::absent(a), RoundTest::absent(b));
    // The loop below uses the same positions in both rounds, so unequal counts must stop here. The
    // assertion leaves just this helper; the calling test goes on.
    ASSERT_EQ(a.nrgames(), b.nrgames());
    for (int i = 0; i < a.nrgames(); ++i) {
        EXPECT_EQ(a.games[size_t(i)]->reslt, b.games[size_t(i)]->reslt);
        EXPECT_EQ(a.games[size_t(i)]->GameID, b.games[size_t(i)]->GameID);
    }
    EXPECT_EQ(a.byes, b.byes);
}

TEST_F(RoundFile, ElementsInOrderWithCountsBeforeRecords)
{
    Plround& r = addRound();
    // Player 5 also plays a game below; writing does not reject a round that is inconsistent.
    addAbs(r, 5, ABS_WITH_MSG);
    addGame(r, 0, 1, RES_DRAW);
    addGame(r, 2, 3, RES_DRAW);
    addGame(r, 4, 5, RES_DRAW);
    const std::string text = write(r);
    // There is no bye, so no Bye element follows, yet its count is still written as 0. The absence
    // comes before the games.
    const std::vector<std::string> expected = { "ID", "Name", "Date", "Period", "Confirmed", "ResetScores", "Ranking",
        "NrAbsences", "NrGames", "NrByes", "Abs", "Game", "Game", "Game" };
    EXPECT_EQ(childNames(text), expected);
    EXPECT_NE(text.find("<NrAbsences>1</NrAbsences>"), std::string::npos);
    EXPECT_NE(text.find("<NrGames>3</NrGames>"), std::string::npos);
    EXPECT_NE(text.find("<NrByes>0</NrByes>"), std::string::npos);
}

TEST_F(RoundFile, AmsterdamSettingsAreWrittenOnlyForAmsterdamButAlwaysRead)
{
    Plround& r = addRound();
    // A value is set so that its absence from the text must come from the pairing system and not
    // from an empty field.
    r.preferredPoolSize = 6;
    EXPECT_EQ(write(r).find("PouleSize"), std::string::npos);
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    const std::vector<std::string> names = childNames(write(r));
    // Six elements, from ID to ResetScores, come first, so positions 6 to 9 hold the Amsterdam
    // settings.
    const std::vector<std::string> amsterdam(names.begin() + 6, names.begin() + 10);
    EXPECT_EQ(amsterdam, (std::vector<std::string> { "PouleSize", "RoundMeetings", "PickMethod", "AmstGrouping" }));

    comp.pairingsyst = SYSTEM_SWISS;
    // The pool size is written as PouleSize, but PoolSize is read as well, and FIDEPaired passes
    // without a message. The system is Swiss here, so reading does not depend on it.
    writeBytes(file(),
        "<Round><PoolSize>5</PoolSize><RoundMeetings>2</RoundMeetings><PickMethod>4</PickMethod>"
        "<AmstGrouping>1</AmstGrouping><FIDEPaired>1</FIDEPaired></Round>");
    Plround& back = read();
    EXPECT_EQ(back.preferredPoolSize, 5);
    EXPECT_EQ(back.roundmeetings, 2);
    EXPECT_EQ(back.pickMethod, 4);
    EXPECT_EQ(back.amstgrouping, 1);
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(RoundFile, RoundTripsEveryField)
{
    // Without this the four pool settings would not be written, and the round read back would lack
    // the values set below.
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    Plround& r = addRound();
    r.name = "Final round";
    r.date = encodeDate(2023, 12, 31);
    r.period = 2;
    r.confirmed = false;
    r.resetScores = true;
    r.preferredPoolSize = 6;
    r.roundmeetings = 2;
    r.pickMethod = 5;
    r.amstgrouping = 1;
    r.roundLayout = 3;
    r.roundMemo.addLine("first");
    // The angle brackets must be escaped on writing and restored on reading, or the text would
    // turn into an element.
    r.roundMemo.addLine("second <line>");
    addAbs(r, 4, ABS_FOR_CLUB);
    addAbs(r, 5, ABS_PAIRING_BYE);
    addGame(r, 0, 1, RES_WHITE_WINS).GameID = 11;
    addGame(r, 3, 2, RES_FORF_DRAW).GameID = 12;
    // The order counts in the comparison: the byes must come back as 5, 4 and not sorted.
    r.byes = { 5, 4 };
    write(r);
    expectSameRound(r, read());
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(RoundFile, OffsetMovesTheIdAndEveryPlayerIndex)
{
    // This round takes index 0, so the second has index 1. With offset 1 its ID becomes 2, and the
    // bye of player index 2 becomes 3.
    addRound();
    Plround& second = addRound();
    second.byes = { 2 };
    const std::string text = write(second, 1);
    EXPECT_NE(text.find("<ID>2</ID>"), std::string::npos);
    EXPECT_NE(text.find("<Bye>3</Bye>"), std::string::npos);
}

TEST_F(RoundFile, DatesAreStoredWithNumericMonthAndFullYear)
{
    // A display format with a month name must not reach the file, where the month is a number.
    formatSettings().shortDateFormat = "dd MMM yyyy";
    comp.displayDateFormat = 0;
    Plround& r = addRound();
    r.date = encodeDate(2024, 3, 9);
    EXPECT_NE(write(r).find("<Date>2024-03-09</Date>"), std::string::npos);
}

TEST_F(RoundFile, ReadingTakesTheRecordsNotTheCounts)
{
    // The counts claim 4 absences, 5 games and 2 byes, while one record of each kind follows.
    // Neither this mismatch nor the unknown element may produce a message.
    writeBytes(file(),
        "<Round><ID>7</ID><Name>Second</Name><NrAbsences>4</NrAbsences><NrGames>5</NrGames><NrByes>2</NrByes>"
        "<Abs><Player>2</Player><Reason>3</Reason></Abs>"
        "<Game><White>0</White><Black>1</Black></Game>"
        "<Bye>4</Bye><Unknown>x</Unknown><MemoLine>note</MemoLine></Round>");
    Plround& r = read();
    EXPECT_EQ(r.index, 0); // the position decides, not the ID
    EXPECT_EQ(r.name, "Second");
    EXPECT_EQ(r.nrabsences(), 1);
    EXPECT_EQ(r.nrgames(), 1);
    EXPECT_EQ(r.byes, std::vector<int> { 4 });
    EXPECT_EQ(r.roundMemo.Lines, std::vector<std::string> { "note" });
    EXPECT_EQ(dialog.lastMessage, "");
}

TEST_F(RoundFile, ACutElementReportsAndKeepsWhatWasRead)
{
    // The closing tag of the round is missing, so the input ends inside the element. The error
    // goes to the dialog and not to the caller as an exception.
    writeBytes(file(), "<Round><Name>Cut</Name><Game><White>0</White><Black>1</Black></Game><Bye>2</Bye>");
    Plround& r = read();
    EXPECT_EQ(r.name, "Cut");
    EXPECT_EQ(r.nrgames(), 1);
    EXPECT_EQ(r.byes, std::vector<int> { 2 });
    EXPECT_EQ(dialog.lastMessage, "XML error");
}

TEST_F(RoundFile, IndicesOutsideTheGroupAreDroppedOrCleared)
{
    // Player index 1 gets members 0 and 1, while player index 2 gets none. Which member numbers
    // are valid on a board depends on the team on that side.
    grp.players[1]->addIndividual();
    grp.players[1]->addIndividual();
    Plround& r = addRound();
    addGame(r, 0, 1);
    addGame(r, 0, 6); // no player 7
    addGame(r, -1, 2);
    Game& match = addGame(r, 2, 1);
    // White is team 2 without members and black is team 1 with two, so 0 is out of range for white
    // and 2 for black, while -1 stands for no member.
    for (auto [w, b] : std::vector<std::pair<int, int>> { { -1, 1 }, { 0, 2 }, { -5, -1 } }) {
        Board& bd = *match.boards[size_t(match.addBoard())];
        bd.whitenr = w;
        bd.blacknr = b;
    }
    addAbs(r, 3, ABS_WITH_MSG);
    addAbs(r, 99, ABS_WITH_MSG);
    Absence& team = addAbs(r, 1, ABS_WITH_MSG);
    team.boards[size_t(team.addBoard())]->playernr = 1;
    team.boards[size_t(team.addBoard())]->playernr = 2;
    r.byes = { 5, -2, 6 };

    // Two games, one absence and two byes are dropped, which makes five; the other three come from
    // the boards of the match and of the team's absence.
    EXPECT_EQ(r.validateIndices(), 8);
    EXPECT_EQ(sides(r), (std::vector<std::pair<int, int>> { { 0, 1 }, { 2, 1 } }));
    // The white team (player 3) has no members, the black one (player 2) two.
    std::vector<std::pair<int, int>> boards;
    for (const auto& b : r.games[1]->boards)
        boards.emplace_back(b->whitenr, b->blacknr);
    // The boards stay in place and their bad numbers become -1, so the later boards do not move
    // up.
    EXPECT_EQ(boards, (std::vector<std::pair<int, int>> { { -1, 1 }, { -1, -1 }, { -1, -1 } }));
    EXPECT_EQ(absent(r), (std::vector<std::pair<int, int>> { { 3, 0 }, { 1, 0 } }));
    EXPECT_EQ(r.absences[1]->boards[0]->playernr, 1);
    EXPECT_EQ(r.absences[1]->boards[1]->playernr, -1);
    EXPECT_EQ(r.byes, std::vector<int> { 5 });
    expectIndexed(r);
    // A second pass finds nothing, because the -1 left behind by the first is an accepted value.
    EXPECT_EQ(r.validateIndices(), 0);
}

// The absences a forfeit stands for are written inside its game, with the
// player offset, and only there: a game without them is written as before.
// Read back, they are the game's again; one naming no player of the group is
// dropped, and a game that holds more than its round could take back is
// refused.
TEST_F(RoundFile, AForfeitsAbsencesAreWrittenWithItsGameOnly)
{
    Plround& r = addRound();
    addGame(r, 0, 1, RES_DRAW);
    Game& f = addGame(r, 2, 3, RES_FORF_BLACK_WINS);
    addAbs(r, 2, ABS_WITH_MSG).absenceMemo.Lines = { "ill" };
    // This moves the absence of player 2 out of the round's own list and into the forfeit game.
    r.yieldAbsences(2, f);
    const std::string offset = write(r, 1);
    EXPECT_EQ(countOf(offset, "<Abs>"), 1u);
    // The inner search finds the first game and the outer one the second, whose start must come
    // before the absence.
    EXPECT_LT(offset.find("<Game>", offset.find("<Game>") + 1), offset.find("<Abs>")) << "inside the second game";
    EXPECT_NE(offset.find("<Player>3</Player>"), std::string::npos);

    // Written again with offset 0, since read() takes no offset off: the file above would come
    // back with player 3 in place of 2.
    write(r);
    Plround& back = read();
    EXPECT_EQ(back.nrabsences(), 0);
    EXPECT_TRUE(back.yieldedAbsences(*back.games[0]).empty());
    ASSERT_EQ(back.yieldedAbsences(*back.games[1]).size(), 1u);
    const Absence& a = *back.yieldedAbsences(*back.games[1])[0];
    EXPECT_EQ(a.playernr, 2);
    EXPECT_EQ(a.reason, ABS_WITH_MSG);
    EXPECT_EQ(a.absenceMemo.Lines, std::vector<std::string> { "ill" });
    EXPECT_EQ(back.validateIndices(), 0);
    // An absence held by a game is checked like the round's own, so this one is dropped and
    // counted once.
    back.yieldedAbsences(*back.games[1])[0]->playernr = 99;
    EXPECT_EQ(back.validateIndices(), 1);
    EXPECT_TRUE(back.yieldedAbsences(*back.games[1]).empty());

    // Six players, one appearance each: a round of 12 entries at most.
    ASSERT_EQ(r.entryBound(), 12);
    // The two games and ten held absences make 12, just the bound; an eleventh makes 13.
    for (int n : { 10, 11 }) {
        // The game already holds the absence entered above, so the first pass adds nine more and
        // the second pass one.
        while (int(r.yieldedAbsences(f).size()) < n)
            r.addYieldedAbsence(f);
        write(r);
        if (n == 11) {
            // Writing accepts the surplus; it is the reader that refuses it.
            EXPECT_THROW(read(), FileError);
            continue;
        }
        Plround& back10 = read();
        EXPECT_EQ(back10.yieldedAbsences(*back10.games[1]).size(), 10u);
    }
}

TEST_F(RoundFile, MinorScoresFollowTheBoardsWhereTheyAreAutomatic)
{
    comp.useminor = true;
    comp.useIndividuals = true;
    grp.players[0]->addIndividual();
    grp.players[1]->addIndividual();
    Plround& r = addRound();
    Game& automatic = addGame(r, 0, 1, RES_WHITE_WINS);
    automatic.autoMinor = true;
    // The sides are reversed and the score is set by hand. With autoMinor off, the 7 must survive
    // although the board below gives another result.
    Game& manual = addGame(r, 1, 0, RES_WHITE_WINS);
    manual.autoMinor = false;
    manual.whiteminor = 7;
    for (Game* g : { &automatic, &manual }) {
        Board& b = *g->boards[size_t(g->addBoard())];
        b.whitenr = 0;
        b.blacknr = 0;
        b.reslt = BRES_WHITE_WINS;
    }
    Absence& a = addAbs(r, 2, ABS_WITH_MSG);
    a.autoMinor = true;
    a.minorfor = 3;
    r.fixMinorScores();
    // The expected scores are asked of the board with the same scoring table, so the test does not
    // rest on the table's values. The comparison after these two rules out that both sides are
    // equal.
    EXPECT_EQ(automatic.whiteminor, automatic.boards[0]->whiteScore(comp.rankingScores));
    EXPECT_EQ(automatic.blackminor, automatic.boards[0]->blackScore(comp.rankingScores));
    EXPECT_GT(automatic.whiteminor, automatic.blackminor);
    EXPECT_EQ(manual.whiteminor, 7);
    EXPECT_EQ(a.minorfor, 3); // no absence boards are recorded
}

} // namespace
