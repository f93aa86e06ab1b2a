// The tables whose rows grow with the players or games (the standings, the
// games of a round, the player x round tables) are sized by their writers
// and written as they come: each comes out as the text document writes it
// when it keeps the whole table to measure it, in every column kind, also
// where a cell holds more than its column asks for.

#include "foundation/encodings.h"
#include "foundation/rankcolumns.h"
#include "records/options_event.h"
#include "reports/documenttype.h"
#include "reports/groupreports.h"
#include "reports/textdocument.h"
#include "tests/reports/reportfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Passes a report on to another document with every table kept: a table
// its writer sized (startSizedTable) is started as one the other document
// keeps and measures itself. Counts the tables of both kinds.
class KeepingDocument : public Document
{
public:
    explicit KeepingDocument(Document& doc)
        : m_doc(doc)
    {
    }
    int sized = 0;
    int kept = 0;

    int doctype() const override
    {
        return m_doc.doctype();
    }
    bool intablerow() const override
    {
        return m_doc.intablerow();
    }
    void close() override
    {
        m_doc.close();
    }
    std::string getFileName() const override
    {
        return m_doc.getFileName();
    }
    void startPage(const std::string& name) override
    {
        m_doc.startPage(name);
    }
    void endPage() override
    {
        m_doc.endPage();
    }
    void startTable(bool border) override
    {
        ++kept;
        m_doc.startTable(border);
    }
    void startSizedTable(bool border, const ColumnWidths&) override
    {
        ++sized;
        m_doc.startTable(border);
    }
    void endTable() override
    {
        m_doc.endTable();
    }
    void startTableRow() override
    {
        m_doc.startTableRow();
    }
    void endTableRow() override
    {
        m_doc.endTableRow();
    }
    void emptyTableRow() override
    {
        m_doc.emptyTableRow();
    }
    void writeCell(const std::string& s, int width, CellAlignment alignment) override
    {
        m_doc.writeCell(s, width, alignment);
    }
    void writeIntCell(int i, int width, CellAlignment alignment) override
    {
        m_doc.writeIntCell(i, width, alignment);
    }
    void writestring(const std::string& s) override
    {
        m_doc.writestring(s);
    }
    void writeline(const std::string& s) override
    {
        m_doc.writeline(s);
    }
    void writeBreak() override
    {
        m_doc.writeBreak();
    }
    void writeParEnd() override
    {
        m_doc.writeParEnd();
    }
    void writeEscapeCmd(const std::string& directive) override
    {
        m_doc.writeEscapeCmd(directive);
    }

private:
    Document& m_doc;
};

struct SizedTablesTest : ReportTest
{
    using Writer = std::function<void(Document&)>;

    // What writer writes in each column kind, as it is and with every table
    // kept; and that it sized its tables (sizedTables of them) and kept none.
    void expectAsKept(const Writer& writer, int sizedTables = 1)
    {
        for (int tp : { docText, docSeparated, docPrinting }) {
            SCOPED_TRACE("document type " + std::to_string(tp));
            const std::string sizedFile = path("sized.txt");
            const std::string keptFile = path("kept.txt");
            {
                TextDocument doc(sizedFile, tp, "|", encUtf8NoBom);
                writer(doc);
                doc.close();
            }
            TextDocument doc(keptFile, tp, "|", encUtf8NoBom);
            KeepingDocument keeping(doc);
            writer(keeping);
            keeping.close();
            EXPECT_EQ(keeping.sized, sizedTables);
            EXPECT_EQ(keeping.kept, 0);
            EXPECT_EQ(readFile(sizedFile), readFile(keptFile));
        }
    }

    // Cells wider than their columns ask for: Bakker plays Cohen a second
    // time in round 2 (two results, two game-file entries in one cell), and
    // Cohen's rating of six digits fills the rating columns and the rating
    // differences.
    void overfullCells()
    {
        addGame(*g.rounds[1], 2, 1, RES_DRAW);
        pl(2).initrating = 123456;
    }
};

// The standings with a column of every shape: positions, a value per round
// (results and game list), a value per criterion, numbers, scores and
// signed counts.
TEST_F(SizedTablesTest, StandingsComeOutAsKept)
{
    overfullCells();
    setOrder(0, { rankcrit::Score, rankcrit::Buchholz });
    rankLayout& layout = *comp.rankLayouts[0];
    layout.clearLayout();
    for (rcol::RankColumn col :
        { rcol::Position, rcol::Name, rcol::Results, rcol::GameList, rcol::Criteria, rcol::Score, rcol::WMinusL,
            rcol::ColorBalance, rcol::Rating, rcol::Tpr, rcol::StartRating, rcol::AbsolutePosition })
        layout.addField(col);
    expectAsKept([&](Document& doc) { GroupReports(comp, g).reportRankingMain(doc, layout, 1, -1, -1, 0); });
}

// The games of a round with a player card of numbers and ratings, a game
// detail of rating differences and a game against an external opponent:
// with and without the game information, the result between or after the
// players, in the Amsterdam system with its pool captions.
TEST_F(SizedTablesTest, GamesOfARoundComeOutAsKept)
{
    overfullCells();
    comp.plLayout.clearLayout();
    comp.plLayout.addField(plt::Number);
    comp.plLayout.addField(plt::Name);
    comp.plLayout.addField(plt::StartRating);
    comp.gameData1 = 3; // the difference of the initial ratings
    comp.repExtAsGame = true;
    comp.extOpponents[size_t(comp.addExtOpponent())]->name = "Visitor";
    Plround& r = *g.rounds[1];
    Absence& ext = addAbs(r, 0, ABS_EXTERN);
    ext.extopponent = 0;
    ext.extresult = 1;
    for (Game* gm : { r.games[0].get(), r.games[1].get(), r.games[2].get() }) {
        gm->pool = gm->whitenr % 2;
        gm->subround = 1;
    }
    struct Case
    {
        PairingSystem system;
        bool between;
        bool gameInfo;
    };
    const Case cases[] = {
        { SYSTEM_SWISS, false, false },
        { SYSTEM_SWISS, true, false },
        { SYSTEM_SWISS, false, true },
        { SYSTEM_AMSTERDAM, false, false },
        { SYSTEM_AMSTERDAM, true, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.system)) + (c.between ? " between" : "") + (c.gameInfo ? " game info" : ""));
        comp.pairingsyst = c.system;
        comp.plLayout.resultBetweenPlayers = c.between;
        expectAsKept([&](Document& doc) { r.reportgames(doc, 0, c.gameInfo, false); });
    }
}

// The player x round tables: the game file (with floats) and the
// expectancy by round, whose cells go over a round's games and are sized
// from one pass over it, and the progress table.
TEST_F(SizedTablesTest, PlayerRoundTablesComeOutAsKept)
{
    overfullCells();
    // A rating change of more than five characters.
    comp.kfactperpl = true;
    pl(1).kfact = 400;
    addAbs(*g.rounds[1], 0, ABS_WITH_MSG); // Aaltje plays and is absent
    GroupReports reports(comp, g);
    g.calcFullRanking(1, comp.mainorder, -1);
    g.addFloatInfo = true;
    expectAsKept([&](Document& doc) {
        reports.reportPlayerRoundMatrix(
            doc, 1, 3, true, [&](int pl, int r) { return reports.reportGameFileCell(pl, r); }, 6, CellAlignment::Right,
            {}, [&](int r) { return g.rounds[size_t(r)]->playerGameFileLengths(true); });
    });
    for (int etype : { 1, 2 }) {
        g.rptyp = etype;
        expectAsKept([&](Document& doc) {
            reports.reportPlayerRoundMatrix(
                doc, 1, 3, false, [&](int pl, int r) { return reports.reportExpectancyByRoundCell(pl, r); }, 5,
                CellAlignment::Right, {}, [&](int r) { return reports.expectancyByRoundLengths(r); });
        });
    }
    expectAsKept([&](Document& doc) {
        reports.reportPlayerRoundMatrix(doc, 1, 1, false,
            [&](int pl, int r) { return reports.reportProgressCellScr(pl, r); }, 6, CellAlignment::Right, {});
    });
}

} // namespace
