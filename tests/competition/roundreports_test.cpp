// Report rows written into a plain text document: a participant's cells by
// the player card, the games and absences sections of a round, its PGN, and
// a player's history with the ranking history's cells.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "records/document.h"
#include "records/plaintextdocument.h"
#include "tests/competition/standingsfixture.h"

#include <gtest/gtest.h>

namespace {

using Cell = PlainTextDocument::Cell;

// Four players whose ratings fall with their index. The helpers read a finished document back as
// bare texts, so a test can compare whole rows or the lines between them without regard to widths.
struct RoundReportsTest : StandingsTest
{
    RoundReportsTest()
    {
        addPlayers(4); // A 2400, B 2390, C 2380, D 2370
    }
    // The text of every cell of every row.
    static std::vector<std::vector<std::string>> cellTexts(const PlainTextDocument& doc)
    {
        std::vector<std::vector<std::string>> rows;
        for (const auto& row : doc.rows()) {
            // A row without cells still gets its entry, which keeps the row numbers equal to those
            // of the document.
            rows.emplace_back();
            for (const Cell& c : row)
                rows.back().push_back(c.text);
        }
        return rows;
    }
    // The plain lines (not rows) of a document.
    static std::vector<std::string> plainLines(const PlainTextDocument& doc)
    {
        std::vector<std::string> v;
        // Blank lines are kept as empty texts, so the expected lists also check the spacing.
        for (const auto& l : doc.lines())
            if (!l.isRow)
                v.push_back(l.text);
        return v;
    }
};

TEST_F(RoundReportsTest, ParticipantCellsFollowThePlayerCard)
{
    comp.plLayout.clearLayout();
    comp.plLayout.addField(1); // Number
    comp.plLayout.addField(0); // Name
    comp.plLayout.addField(13); // Start rating
    PlainTextDocument doc;
    // The four reports below go into one row, because none of them starts or ends it.
    doc.startTableRow();
    pl(1).reportPlayerLayout(doc, false);
    Rated::reportDummyLayout(doc, comp, false, "?");
    pl(1).reportPlayerLayout(doc, true);
    Rated::reportDummyLayout(doc, comp, true, "bye");
    doc.endTableRow();

    // A table entry holds both facts: its absolute value is the width, and the alignment is worked
    // out from the signed value.
    const auto w = [](int type) { return std::abs(REPWIDTH_PLT[size_t(type)]); };
    const auto a = [](int type) { return widthAlignment(REPWIDTH_PLT[size_t(type)]); };
    ASSERT_EQ(doc.rows().size(), 1u);
    EXPECT_EQ(doc.rows()[0],
        (std::vector<Cell> { { "2", w(1), a(1) }, { "B", w(0), a(0) }, { "2390", w(13), a(13) }, { "", w(1), a(1) },
            { "?", w(0), a(0) }, { "", w(13), a(13) }, { "B", 20, CellAlignment::Left },
            { "bye", 20, CellAlignment::Left } }));

    // Compressed: one cell of the non-empty texts.
    comp.plLayout.useCompression = true;
    PlainTextDocument packed;
    pl(1).reportPlayerLayout(packed, false);
    packed.endTableRow();
    ASSERT_EQ(packed.rows().size(), 1u);
    // The three fields are joined by single spaces in layout order.
    EXPECT_EQ(packed.rows()[0][0].text, "2 B 2390");
    EXPECT_EQ(packed.rows()[0][0].alignment, CellAlignment::Left);
}

TEST_F(RoundReportsTest, HistoryCellsOfTheRankingHistory)
{
    Plround& r1 = addRound();
    addGame(r1, 0, 1, RES_WHITE_WINS);
    addGame(r1, 2, 3, RES_DRAW);
    Plround& r2 = addRound();
    addGame(r2, 0, 2, RES_DRAW);
    addGame(r2, 3, 1, RES_WHITE_WINS);
    // The history functions take a position in this list, not a player index: 0 means C and 1
    // means A.
    g.calcranking(1, { 2, 0 }, 0, -1); // C listed first, A second

    PlainTextDocument doc;
    doc.startTableRow();
    // A has 1 from the first round and 0.5 from the second, so 1.5. Each call adds two cells, the
    // score and the position, to the open row.
    r2.addRoundDataToHistory(doc, 1); // A after round 2: 1.5, first
    r1.addRoundDataToHistory(doc, 0); // C after round 1: 0.5
    // A negative position adds no cells, which is why the row ends with four and not six.
    r1.addRoundDataToHistory(doc, -1); // nothing
    doc.endTableRow();
    const int sw = std::abs(REPWIDTH_RCOL[2]);
    const int pw = std::abs(REPWIDTH_RCOL[0]);
    ASSERT_EQ(doc.rows().size(), 1u);
    const std::vector<Cell> row = doc.rows()[0];
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], (Cell { "1.5", sw, CellAlignment::Right }));
    EXPECT_EQ(row[1], (Cell { "  1", pw, CellAlignment::Right }));
    EXPECT_EQ(row[2].text, "0.5");
    // Positions are stored from 0 and printed from 1, padded to three places.
    EXPECT_EQ(row[3].text, formatText("%3d", g.plpos[0][0] + 1));
}

TEST_F(RoundReportsTest, GamesSectionNumbersGamesThenGameAbsences)
{
    // Lets the absence with an external opponent count as a game. It is listed after the real
    // games and continues their numbers, hence 3.
    comp.repExtAsGame = true;
    comp.extOpponents[size_t(comp.addExtOpponent())]->name = "Visitor";
    Plround& r = addRound();
    r.name = "Final";
    addGame(r, 0, 1, RES_WHITE_WINS);
    addGame(r, 2, 3, RES_DRAW);
    Absence& ext = addAbs(r, 3, 15);
    // Index of the opponent added above, the first in the competition's list.
    ext.extopponent = 0;
    ext.extresult = 1;
    addAbs(r, 1, 0); // not game-like: not here

    PlainTextDocument doc;
    r.reportgames(doc, 0, false, false);
    EXPECT_EQ(plainLines(doc), (std::vector<std::string> { "Games in Final - " + r.dateString() + ".", "" }));
    const auto rows = cellTexts(doc);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (std::vector<std::string> { "1", "A", "-", "B", "1-0" }));
    EXPECT_EQ(rows[1], (std::vector<std::string> { "2", "C", "-", "D", "½-½" }));
    EXPECT_EQ(rows[2][0], "3");
    EXPECT_EQ(rows[2][1], "D");
    EXPECT_EQ(rows[2][3], "Visitor");
    EXPECT_EQ(doc.tablesStarted(), 1);
    EXPECT_EQ(doc.tablesEnded(), 1);

    // A player who disregards results for printed reports drops out.
    pl(0).disregardResults = true;
    comp.disRegardResultsMask = 256;
    PlainTextDocument less;
    r.reportgames(less, 0, false, false);
    // A's game is gone, and numbering starts at 1 with the next one, so no gap shows the omission.
    ASSERT_EQ(less.rows().size(), 2u);
    EXPECT_EQ(cellTexts(less)[0][0], "1");
    EXPECT_EQ(cellTexts(less)[0][1], "C");
}

TEST_F(RoundReportsTest, ExtraSpaceIsAnEscapeCommandOrABreak)
{
    Plround& r = addRound();
    addGame(r, 0, 1, RES_WHITE_WINS);
    // The document type decides how the space is written: a command with two decimals here, a
    // blank line in the plain document below.
    PlainTextDocument escaped(Document::escapeTextDoctype);
    r.reportgames(escaped, 0.5, false, false);
    EXPECT_EQ(escaped.lines().back().text, "\\v0.50");

    PlainTextDocument plain;
    r.reportgames(plain, 0.5, false, false);
    EXPECT_EQ(plain.lines().back().text, "");
    // A line without cells is a real break and not an empty table row.
    EXPECT_TRUE(plain.lines().back().rowCells.empty());

    PlainTextDocument none(Document::escapeTextDoctype);
    r.reportgames(none, 0.005, false, false); // below the tolerance
    // The last line is still the row of the game, so nothing was added after it.
    EXPECT_TRUE(none.lines().back().isRow);
}

TEST_F(RoundReportsTest, AmsterdamPoolsWithTheirPageDirectives)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    comp.AmstSubRoundsPerPage = 0;
    Plround& r = addRound();
    r.preferredPoolSize = 4;
    // Covers both kinds of boundary: a new sub-round within pool A, then a new pool.
    const int pools[][2] = { { 0, 0 }, { 0, 1 }, { 1, 0 } }; // pool, sub-round
    for (const auto& ps : pools) {
        Game& gm = addGame(r, 0, 1, RES_DRAW);
        gm.pool = ps[0];
        gm.subround = ps[1];
    }
    PlainTextDocument doc(Document::escapeTextDoctype);
    r.reportgames(doc, 0, false, false);
    std::vector<std::string> texts;
    // A row is reduced to its first cell, here the pool letter, so rows and plain lines can be
    // compared in one list.
    for (const auto& l : doc.lines())
        texts.push_back(l.isRow && !l.rowCells.empty() ? l.rowCells[0].text : l.text);
    // Pool A: its page need of 4 + 6 lines; sub-round 2: 4 div 2 + 1 lines.
    const int poolLines = g.gamesPerPool(4) + 4;
    // The doubled backslash stands for a command in the text, not a line break. It gives the lines
    // that must still fit on the page: the whole block before a pool, 3 before the second
    // sub-round.
    EXPECT_EQ(texts,
        (std::vector<std::string> { "Games in Round 1 - " + r.dateString() + ".", "", "\\n" + std::to_string(poolLines),
            "Pool A", "A", "", "\\n3", "A", "", "\\n" + std::to_string(poolLines), "Pool B", "B" }));
    EXPECT_EQ(doc.rows()[1][0], (Cell { "A", 2, CellAlignment::Left }));
    EXPECT_EQ(doc.rows()[1][1], (Cell { "1", 2, CellAlignment::Right }));

    // With sub-rounds per page, a new pool and every second sub-round begin pages.
    comp.AmstSubRoundsPerPage = 1;
    PlainTextDocument paged(Document::escapeTextDoctype);
    r.reportgames(paged, 0, false, false);
    std::vector<std::string> escapes;
    for (const auto& l : paged.lines())
        if (!l.isRow && !l.text.empty() && l.text[0] == '\\')
            escapes.push_back(l.text);
    // Only the first pool states its need of lines. The second sub-round and pool B each begin
    // with a page break instead.
    EXPECT_EQ(escapes, (std::vector<std::string> { "\\n" + std::to_string(poolLines), "\\f", "\\f" }));
}

// Of five absences the second and fourth are left out, and the other three fill one row and half
// of the next.
TEST_F(RoundReportsTest, AbsencesSectionTwoToARow)
{
    comp.repByeAsGame = true;
    comp.reportNAAbs = false;
    Plround& r = addRound();
    addAbs(r, 0, 0);
    addAbs(r, 1, 5); // game-like with repByeAsGame
    addAbs(r, 2, 1);
    addAbs(r, 3, 28); // not reportable without reportNAAbs
    addAbs(r, 3, 2);

    PlainTextDocument doc;
    r.reportabsences(doc, true);
    EXPECT_EQ(plainLines(doc), (std::vector<std::string> { "Absences", "", "", "" }));
    const auto rows = cellTexts(doc);
    ASSERT_EQ(rows.size(), 2u);
    // Numbered by position: 1, 3 | 5.
    EXPECT_EQ(rows[0], (std::vector<std::string> { "A", "-", TXT_ABS[0], "C", "-", TXT_ABS[1] }));
    EXPECT_EQ(rows[1], (std::vector<std::string> { "D", "-", TXT_ABS[2] }));
    // The half-filled last row must be closed too, or later text would land in it.
    EXPECT_FALSE(doc.intablerow());
    EXPECT_EQ(doc.tablesEnded(), 1);

    // Nothing at all when only game-like absences remain, or in the
    // Amsterdam system.
    Plround& only = addRound();
    addAbs(only, 1, 5);
    PlainTextDocument empty;
    // Not even the heading appears when nothing is left to list.
    only.reportabsences(empty, false);
    EXPECT_TRUE(empty.lines().empty());
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    PlainTextDocument amst;
    // This round has absences to show, as seen above, so the empty document is due to the pairing
    // system alone.
    r.reportabsences(amst, false);
    EXPECT_TRUE(amst.lines().empty());
}

TEST_F(RoundReportsTest, PgnOfEveryGame)
{
    Plround& r = addRound();
    addGame(r, 0, 1, RES_WHITE_WINS);
    addGame(r, 2, 3, RES_NONE);
    PlainTextDocument doc;
    r.reportPGN(doc, false);
    std::vector<std::string> results;
    // Looks only at the result tags, one for each game. The unfinished game is written as well,
    // with a star for its result.
    for (const auto& l : doc.lines())
        if (l.text.rfind("[Result ", 0) == 0)
            results.push_back(l.text);
    EXPECT_EQ(results, (std::vector<std::string> { "[Result \"1-0\"]", "[Result \"*\"]" }));
}

// Within a round the player's games come first, those with white ahead of those with black, then
// the absences.
TEST_F(RoundReportsTest, HistoryRowsRoundByRound)
{
    comp.repExtAsGame = true;
    comp.reportNAAbs = false;
    Plround& r1 = addRound();
    addGame(r1, 1, 0, RES_BLACK_WINS); // A black
    addGame(r1, 0, 2, RES_DRAW); // A white: listed first
    Plround& r2 = addRound();
    addAbs(r2, 0, 15).extresult = 3; // game-like: an external loss
    addAbs(r2, 0, 28); // not reportable
    addAbs(r2, 0, 1);
    Plround& r3 = addRound();
    // Round 3 is taken out of the count by this flag and the competition's, and its game must not
    // appear.
    r3.confirmed = false;
    comp.allRoundsConfirmed = false;
    addGame(r3, 0, 3, RES_WHITE_WINS); // a round that does not count

    PlainTextDocument doc;
    pl(0).reportHistory(doc, false);
    EXPECT_EQ(plainLines(doc), (std::vector<std::string> { "", "A" }));
    const auto rows = cellTexts(doc);
    // Two games, the external game and the absence with reason 1 make four. Reason 28 and the game
    // of round 3 are missing.
    ASSERT_EQ(rows.size(), 4u);
    // Round number, the two names, the result after them, then the score
    // and position after the round.
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], "A");
    EXPECT_EQ(rows[0][3], "C");
    EXPECT_EQ(rows[0][4], "½-½");
    EXPECT_EQ(rows[1][1], "B");
    EXPECT_EQ(rows[1][3], "A");
    EXPECT_EQ(rows[1][4], "0-1");
    // Score and position are the last two cells, so they are counted from the end. After the draw
    // and the win of round 1 the score is 1.5.
    const size_t n = rows[1].size();
    EXPECT_EQ(rows[1][n - 2], "1.5");
    EXPECT_EQ(rows[2][0], "2"); // the external game
    EXPECT_EQ(rows[3][0], "2");
    EXPECT_EQ(rows[3][1], "A");
    EXPECT_EQ(rows[3][3], TXT_ABS[1]);
    EXPECT_EQ(doc.rows()[3].back().width, std::abs(REPWIDTH_RCOL[0]));
}

TEST_F(RoundReportsTest, HistoryWithBoardsListsTheMatchesBoards)
{
    Player& b = pl(1);
    Player& c = pl(2);
    // Starts from an empty list, so that the member added next is number 0, as the board expects.
    b.individuals.clear();
    b.addIndividual();
    c.addIndividual();
    b.individual(0)->famName = "Bm";
    c.individual(0)->famName = "Cm";
    Plround& r = addRound();
    Game& m = addGame(r, 2, 1, RES_DRAW);
    Board& bd = *m.boards[size_t(m.addBoard())];
    bd.whitenr = 0;
    bd.blacknr = 0;

    // B's history (not the first player): his match, then its board; no
    // rows of game information.
    PlainTextDocument doc;
    b.reportHistory(doc, true);
    const auto rows = cellTexts(doc);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], "C");
    EXPECT_EQ(rows[0][3], "B");
    // Searches the whole row, so the test does not depend on the column in which the member
    // stands.
    EXPECT_NE(std::find(rows[1].begin(), rows[1].end(), c.individual(0)->displayName()), rows[1].end());
}

} // namespace
