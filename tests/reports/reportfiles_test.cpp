// The standings and game reports of a small tournament written as files in
// every document kind, compared byte for byte with golden files; the xlsx
// workbook read back from its XML (and through LibreOffice where it is
// installed). Names that look like markup or a formula stay plain text in
// every kind.

#include "foundation/encodings.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"
#include "records/board.h"
#include "records/individual.h"
#include "reports/groupreports.h"
#include "reports/reporter.h"
#include "reports/textdocument.h"
#include "tests/commandoutput.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/golden.h"
#include "tests/reports/reportfixture.h"
#include "tests/reports/xlsxreadback.h"

#include <cstdio>
#include <cstdlib>
#include <expat.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct ReportFilesTest : ReportTest
{
    ReportFilesTest()
    {
        theSettings->sepcd = 1; // tab
        theSettings->encReport = 3; // UTF-8 without byte-order mark
        theSettings->optimizeCsvForExcel = true;
        theSettings->checkRanking = false;
        theSettings->iso639code = "en";
        comp.addMemoToReports = true;
        g.rounds[1]->roundMemo.addLine("Bring your own clock & pen");
    }
    std::string write(int content, const std::vector<int>& values, int docType, const std::string& ext)
    {
        std::string fn = path("report" + std::to_string(content) + "." + ext);
        Reporter r(comp, ui);
        // The separators the dispatcher passes: the printer's "|", the
        // settings' separator (a tab here) for every other kind.
        std::string sep = docType == 6 ? "|" : theSettings->sep();
        EXPECT_TRUE(r.createReportFileMain(RD_FILE, content, 0, 1, sep, docType, fn, values));
        return fn;
    }
    RecordingFrontEnd ui;
};

struct Kind
{
    int docType;
    const char* name;
    const char* ext;
};
const Kind textKinds[] = {
    { 1, "text", "txt" },
    { 2, "html", "html" },
    { 3, "csv", "csv" },
    { 4, "separated", "txt" },
    { 6, "printing", "txt" },
};

TEST_F(ReportFilesTest, RankingInEveryTextKind)
{
    for (const Kind& k : textKinds) {
        std::string fn = write(RC_RANKING, { 0, -1, -1, 0 }, k.docType, k.ext);
        EXPECT_TRUE(matchesGolden(fn, goldenFile(std::string("reports/ranking_") + k.name + ".expected"))) << k.name;
    }
}

// The tables of a group of 1,000 players in text: a position, a running
// number or a game-file entry of four digits widens its column, so every row
// of the standings, the cross table, the game file, the progress table and
// the lists of players is as long as its header (the generated names fit
// their column), and each row's number stands under its header ("Pos",
// "Nr.").
TEST_F(ReportFilesTest, ColumnsOfAThousandPlayersStayUnderTheirHeaders)
{
    Competition big;
    generate::competition(big, 1000, 1);
    const CompGroup& group = *big.groups[0];
    for (const auto& p : group.players)
        ASSERT_LE(utf8Length(p->displayName()), 20u) << p->displayName();
    struct Case
    {
        int content;
        std::vector<int> values;
        const char* heading; // the line before the table (and empty lines)
        const char* number; // the header of the numbers
    };
    const Case cases[] = {
        { RC_RANKING, { 0, -1, -1, 0 }, "Ranking after", "Pos" },
        { RC_CROSSTABLE, { 3 }, "Crosstable after", "Pos" },
        { RC_GAME_FILE, { 0 }, "Game file after", "Pos" },
        { RC_PROGRESS, { 3, 1 }, "Progress table after", "Pos" },
        { RC_PLAYERS, { 0 }, "Generated open", "Nr." },
        { RC_AVAILABLE_PLAYERS, {}, "Generated open", "Nr." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const std::string fn = path("big.txt");
        ASSERT_TRUE(Reporter(big, ui).createReportFileMain(RD_FILE, c.content, 0, 0, " ", 1, fn, c.values));
        std::string text = readFile(fn);
        std::erase(text, '\r');
        const size_t heading = text.find(c.heading);
        ASSERT_NE(heading, std::string::npos);
        // The table: the lines after the heading and its empty lines up to
        // an empty one.
        size_t at = text.find('\n', heading) + 1;
        while (at < text.size() && text[at] == '\n')
            ++at;
        std::vector<std::string> table;
        while (at < text.size() && text[at] != '\n') {
            const size_t end = text.find('\n', at);
            table.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        ASSERT_EQ(table.size(), 1u + 1000u);
        const std::string& header = table[0];
        const size_t numberEnd = header.find(c.number) + std::string(c.number).size();
        std::string misplaced; // the first row that does not line up
        for (size_t k = 1; k < table.size() && misplaced.empty(); ++k)
            if (utf8Length(table[k]) != utf8Length(header)
                || trimmed(table[k].substr(0, numberEnd)) != std::to_string(k))
                misplaced = table[k];
        EXPECT_EQ(misplaced, "");
    }
}

TEST_F(ReportFilesTest, GamesOfARoundInEveryTextKind)
{
    for (const Kind& k : textKinds) {
        std::string fn = write(RC_GAMES, { 0, 0 }, k.docType, k.ext);
        EXPECT_TRUE(matchesGolden(fn, goldenFile(std::string("reports/games_") + k.name + ".expected"))) << k.name;
    }
}

TEST_F(ReportFilesTest, RankingWithTheRoundsGamesAndAbsencesFirst)
{
    comp.rankLayouts[0]->includeGames = true;
    comp.rankLayouts[0]->includeAbs = true;
    std::string text = readFile(write(RC_RANKING, { 0, -1, -1, 0 }, 1, "txt"));
    size_t games = text.find("Games in Round 2 - 2024-05-08.");
    size_t absences = text.find("Absences");
    size_t ranking = text.find("Ranking after Round 2");
    ASSERT_NE(games, std::string::npos);
    ASSERT_NE(absences, std::string::npos);
    EXPECT_LT(games, absences);
    EXPECT_LT(absences, ranking);
    EXPECT_LT(ranking, text.find("Bring your own clock"));
}

// The layout's statistics follow the tables and come before the memo; they
// count the rounds up to the report's round only.
TEST_F(ReportFilesTest, RankingWithTheStatisticsOfItsRounds)
{
    addGame(addRound(), 0, 2, RES_WHITE_WINS);
    comp.rankLayouts[0]->includeStats = true;
    std::string text = readFile(write(RC_RANKING, { 0, -1, -1, 0 }, 1, "txt"));
    std::erase(text, '\r');
    const size_t table = text.find("\n  5 ");
    const size_t section = text.find("\n\nClub Cup - Utrecht - Open A\n\nGroup ");
    ASSERT_NE(table, std::string::npos) << text;
    ASSERT_NE(section, std::string::npos) << text;
    EXPECT_LT(table, section);
    EXPECT_NE(text.find("Total games played                    4\n", section), std::string::npos) << text;
    EXPECT_LT(section, text.find("Bring your own clock"));

    comp.rankLayouts[0]->includeStats = false;
    EXPECT_EQ(readFile(write(RC_RANKING, { 0, -1, -1, 0 }, 1, "txt")).find("Total games played"), std::string::npos);
}

TEST_F(ReportFilesTest, AllRoundsWithTheirStandings)
{
    std::string fn = write(RC_ALL_ROUNDS, { 0 }, 1, "txt");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/allrounds_text.expected")));
}

TEST_F(ReportFilesTest, CompetitionHistoryAndPgnRunOverEveryGroupInOrder)
{
    CompGroup& b = *comp.groups[size_t(comp.addgroup())];
    b.groupName = "Open B";
    for (const char* name : { "Visser", "Zeeman" }) {
        Player& p = *b.players[size_t(b.addplayer(false))];
        p.famName = name;
    }
    b.rounds.push_back(makeOwned<Plround>(b, 0));
    addGame(*b.rounds[0], 1, 0, RES_WHITE_WINS);

    const std::string history = readFile(write(RC_HISTORY, { 4, 0 }, 1, "txt"));
    const size_t a = history.find("Club Cup - Utrecht - Open A");
    const size_t bb = history.find("Club Cup - Utrecht - Open B");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(bb, std::string::npos);
    EXPECT_LT(a, bb);
    // Each group's players in its standings order.
    EXPECT_LT(history.find("Aaltje"), history.find("Bakker"));
    EXPECT_LT(bb, history.find("Zeeman"));
    EXPECT_LT(history.find("Zeeman"), history.find("Visser"));

    const std::string group = readFile(write(RC_HISTORY, { 3, 0 }, 1, "txt"));
    EXPECT_NE(group.find("Open A"), std::string::npos);
    EXPECT_EQ(group.find("Open B"), std::string::npos);

    const std::string pgn = readFile(write(RC_PGN, { 4 }, 1, "pgn"));
    size_t games = 0;
    for (size_t at = pgn.find("[White "); at != std::string::npos; at = pgn.find("[White ", at + 1))
        ++games;
    EXPECT_EQ(games, 5u);
    EXPECT_LT(pgn.find("Aaltje"), pgn.find("Zeeman"));
}

// A program in the usual folders (the tests run with an empty PATH); empty
// when it is not installed.
std::string findProgram(const std::string& name)
{
    for (const char* dir : { "/usr/bin", "/usr/local/bin", "/bin", "/usr/lib/libreoffice/program" }) {
        std::string p = std::string(dir) + "/" + name;
        if (access(p.c_str(), X_OK) == 0)
            return p;
    }
    return {};
}

TEST_F(ReportFilesTest, RankingWorkbookHasNumbersAndInertNames)
{
    ReadBackWorkbook wb = readBackXlsx(write(RC_RANKING, { 0, -1, -1, 0 }, 5, "xlsx"));
    ASSERT_TRUE(wb.ok);
    ASSERT_EQ(wb.sheets.size(), 1u);
    const ReadBackSheet& sheet = wb.sheets[0];
    EXPECT_EQ(sheet.name, "report3"); // named after the file
    const auto cell = [&](const std::string& ref) {
        auto it = sheet.cells.find(ref);
        return it == sheet.cells.end() ? ReadBackCell() : it->second;
    };
    EXPECT_EQ(cell("A1").value, "Club Cup - Utrecht - Open A");
    EXPECT_EQ(cell("A3").value, "Ranking after Round 2 - 2024-05-08 - Lay-out 1.");
    EXPECT_EQ(cell("B4").value, "Name");
    // Aaltje's row: right-aligned numbers are numeric cells with the
    // decimals they were written with.
    EXPECT_EQ(cell("B5").value, "Aaltje");
    EXPECT_TRUE(cell("A5").number);
    EXPECT_EQ(cell("A5").numFormat, "0");
    EXPECT_TRUE(cell("G5").number);
    EXPECT_EQ(cell("G5").value, "2");
    EXPECT_EQ(cell("G5").numFormat, "0.0");
    EXPECT_EQ(cell("K5").numFormat, "0.00");
    EXPECT_EQ(cell("L5").value, "2209");
    // The names are text and no cell is a formula.
    EXPECT_EQ(cell("B7").value, formula);
    EXPECT_FALSE(cell("B7").number);
    EXPECT_EQ(cell("B9").value, smith);
    for (const auto& [ref, c] : sheet.cells)
        EXPECT_FALSE(c.formula) << ref;
}

TEST_F(ReportFilesTest, RankingWorkbookOpensInLibreOffice)
{
    std::string soffice = findProgram("soffice");
    if (soffice.empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the workbook is not opened in it";
    std::string fn = write(RC_RANKING, { 0, -1, -1, 0 }, 5, "xlsx");
    std::string outdir = path("converted");
    // soffice is a shell script: it needs the usual PATH, which the tests clear.
    // The CSV filter's options: comma-separated, double-quoted, UTF-8, from
    // the first line, and (the ninth) the cells' contents as shown, so that a
    // number carries the decimals of its format.
    const std::string csvFilter = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true";
    commandOutput("PATH=/usr/bin:/bin " + soffice + " -env:UserInstallation=file://" + path("lo-profile")
        + " --headless --convert-to '" + csvFilter + "' --outdir '" + outdir + "' '" + fn + "' 2>&1");
    std::string csv = readFile(outdir + "/report3.csv");
    ASSERT_FALSE(csv.empty()) << "LibreOffice wrote no CSV";
    // The numbers keep their decimals, and the names stay text.
    EXPECT_NE(csv.find("1,Aaltje,2,2,0,0,2.0,0,-1,1.5,1.50,2209,2750,2200"), std::string::npos) << csv;
    EXPECT_NE(csv.find("=HYPERLINK(\"\"x\"\")"), std::string::npos) << csv;
    EXPECT_NE(csv.find("<b>\"\"Smith\"\" & Sons</b>"), std::string::npos) << csv;
}

// Two teams of two members with one match: boards 1-0 and a draw.
struct TeamReportTest : ReportFilesTest
{
    TeamReportTest()
    {
        comp.useIndividuals = true;
        comp.useminor = true;
        g.players.clear();
        g.rounds.clear();
        Player& rooks = addPlayer("Rooks", 0);
        Player& knights = addPlayer("Knights", 0);
        member(rooks, "Rook One", 2000);
        member(rooks, "Rook Two", 1900);
        member(knights, "Knight One", 1950);
        member(knights, "Knight Two", 1850);
        while (comp.nrteams() < 2)
            comp.addTeam();
        comp.teams[0]->name = "Rooks club";
        comp.teams[1]->name = "Knights club";
        rooks.team = 0;
        knights.team = 1;
        Plround& r = addRound();
        r.date = encodeDate(2024, 5, 1);
        Game& match = addGame(r, 0, 1, RES_WHITE_WINS);
        for (int b = 0; b < 2; ++b) {
            Board& board = *match.boards[size_t(match.addBoard())];
            board.whitenr = b;
            board.blacknr = b;
            board.reslt = b == 0 ? BRES_WHITE_WINS : BRES_DRAW;
        }
        comp.fixMinorScores();
        comp.selection.roundItem = 0;
    }
    static void member(Player& team, const std::string& name, int rating)
    {
        Individual& m = *team.individuals[size_t(team.addIndividual())];
        m.firstName.clear();
        m.famName = name;
        m.initrating = rating;
    }
    std::string writeRound0(int content, const std::vector<int>& values)
    {
        std::string fn = path("team" + std::to_string(content) + ".txt");
        Reporter r(comp, ui);
        EXPECT_TRUE(r.createReportFileMain(RD_FILE, content, 0, 0, " ", 1, fn, values));
        return fn;
    }
};

TEST_F(TeamReportTest, MemberRatingsScoresAndTeamRanking)
{
    EXPECT_TRUE(matchesGolden(writeRound0(RC_INDIVIDUAL_RATINGS, {}), goldenFile("reports/ratings_text.expected")));
    EXPECT_TRUE(matchesGolden(writeRound0(RC_INDIVIDUAL_SCORES, {}), goldenFile("reports/scores_text.expected")));
    EXPECT_TRUE(matchesGolden(writeRound0(RC_AGG_RANKING, { 0 }), goldenFile("reports/teamranking_text.expected")));
}

TEST_F(ReportFilesTest, PairingListHasSpaceToWriteResultsIn)
{
    comp.gameReportBreak = 1.5;
    // Every game has its result: no extra space.
    EXPECT_EQ(countOf(readFile(write(RC_GAMES, { 0, 0 }, 6, "txt")), "\\v1.50"), 0u);
    // One game still open: space after every game of the round, but never
    // in the list of all rounds.
    g.rounds[1]->games[0]->reslt = RES_NONE;
    EXPECT_EQ(countOf(readFile(write(RC_GAMES, { 0, 0 }, 6, "txt")), "\\v1.50"), 2u);
    EXPECT_EQ(countOf(readFile(write(RC_GROUP_GAMES, { 0, 0 }, 6, "txt")), "\\v1.50"), 0u);
}

TEST_F(ReportFilesTest, AbsencesOnlyWhenTheCompetitionReportsThem)
{
    EXPECT_NE(readFile(write(RC_GAMES, { 0, 0 }, 1, "txt")).find("Absences"), std::string::npos);
    comp.allowAbsInGameRep = false;
    EXPECT_EQ(readFile(write(RC_GAMES, { 0, 0 }, 1, "txt")).find("Absences"), std::string::npos);
}

// An XHTML page as an XML parser reads it: the texts of its cells, the
// entities it could not resolve, and the parser's error ("" when none).
struct ParsedPage
{
    std::vector<std::string> cells;
    std::vector<std::string> skippedEntities;
    std::string error;
    bool inCell = false;
};

ParsedPage parseXhtml(const std::string& text)
{
    ParsedPage page;
    XML_Parser p = XML_ParserCreate("UTF-8");
    XML_SetUserData(p, &page);
    XML_SetElementHandler(
        p,
        [](void* data, const XML_Char* name, const XML_Char**) {
            auto& pg = *static_cast<ParsedPage*>(data);
            if (std::string(name) == "td") {
                pg.cells.emplace_back();
                pg.inCell = true;
            }
        },
        [](void* data, const XML_Char* name) {
            if (std::string(name) == "td")
                static_cast<ParsedPage*>(data)->inCell = false;
        });
    XML_SetCharacterDataHandler(p, [](void* data, const XML_Char* s, int len) {
        auto& pg = *static_cast<ParsedPage*>(data);
        if (pg.inCell)
            pg.cells.back().append(s, size_t(len));
    });
    // The page names an outside DTD, so expat skips an entity it does not
    // know instead of failing; a reader without that DTD loses the text.
    XML_SetSkippedEntityHandler(p,
        [](void* data, const XML_Char* name, int) { static_cast<ParsedPage*>(data)->skippedEntities.push_back(name); });
    if (XML_Parse(p, text.data(), int(text.size()), 1) == XML_STATUS_ERROR)
        page.error = std::string(XML_ErrorString(XML_GetErrorCode(p))) + " at line "
            + std::to_string(XML_GetCurrentLineNumber(p));
    XML_ParserFree(p);
    return page;
}

TEST_F(ReportFilesTest, XhtmlPagesAreXmlWithTheirBlanksKept)
{
    comp.stylesheet = "report.css";
    const std::string nbsp = "\xC2\xA0";
    const struct
    {
        int content;
        std::vector<int> values;
        std::string cell; // one cell the page must hold, its blanks non-breaking
    } cases[] = {
        { RC_RANKING, { 0, -1, -1, 0 }, "<b>\"Smith\"" + nbsp + "&" + nbsp + "Sons</b>" },
        { RC_GAMES, { 0, 0 }, "Abs" + nbsp + "with" + nbsp + "msg" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const std::string text = readFile(write(c.content, c.values, 2, "html"));
        ASSERT_NE(text.find("<link rel=\"stylesheet\""), std::string::npos);
        const ParsedPage page = parseXhtml(text);
        EXPECT_EQ(page.error, "");
        EXPECT_EQ(page.skippedEntities, std::vector<std::string>());
        EXPECT_NE(std::find(page.cells.begin(), page.cells.end(), c.cell), page.cells.end());
    }
    // An empty cell holds one non-breaking blank.
    const std::string fn = path("empty.html");
    {
        TextDocument doc(fn, 2, "", encUtf8NoBom);
        doc.startTable(false);
        doc.emptyTableRow();
        doc.endTable();
        doc.close();
    }
    const ParsedPage page = parseXhtml(readFile(fn));
    EXPECT_EQ(page.error, "");
    EXPECT_EQ(page.cells, std::vector<std::string> { nbsp });
}

// The records of RFC 4180 text: fields split at sep, quoted fields taken
// whole with their quotes undoubled, records ended by CR LF.
std::vector<std::vector<std::string>> csvRecords(const std::string& text, char sep)
{
    std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        std::string& field = records.back().back();
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"')
                field += text[++i];
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == sep) {
            records.back().emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            records.emplace_back(1);
        } else {
            field += c;
        }
    }
    return records;
}

TEST_F(ReportFilesTest, SeparatedTextQuotesAFieldHoldingTheSeparatorAQuoteOrALineBreak)
{
    theSettings->sepcd = 3; // ";"
    const std::string written = "O\"Neil; Mary\nAnn";
    const std::string name = "O\"Neil; Mary Ann"; // no line break inside a field
    g.players[1]->famName = written;
    const auto records = csvRecords(readFile(write(RC_RANKING, { 0, -1, -1, 0 }, 4, "txt")), ';');
    size_t header = 0;
    const std::vector<std::string>* row = nullptr;
    for (const auto& r : records) {
        if (r.size() > 1 && trimmed(r[1]) == "Name")
            header = r.size();
        if (r.size() > 1 && trimmed(r[1]) == name)
            row = &r;
    }
    ASSERT_EQ(header, 14u);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->size(), header);
}

// Names and a competition name holding line breaks, tabs, separators,
// quotes, markup and a leading = read back in real readers: Python's csv and
// LibreOffice for separated text, xmllint for the page. Each player is one
// row of as many fields as the header, no field holds a control character,
// and no formula is evaluated.
TEST_F(ReportFilesTest, HostileNamesReadBackInRealReaders)
{
    theSettings->sepcd = 3; // ";"
    theSettings->optimizeCsvForExcel = false;
    // The page's rows and cells with the fixture's plain names, to compare.
    const std::string xmllint = findProgram("xmllint");
    const auto countOf = [&](const std::string& page, const std::string& what) {
        return trimmed(commandOutput(xmllint + " --xpath \"count(//*[local-name()='" + what + "'])\" '" + page + "'"));
    };
    const std::string plainPage = write(RC_RANKING, { 0, -1, -1, 0 }, 2, "html");
    const std::string plainRows = xmllint.empty() ? "" : countOf(plainPage, "tr");
    const std::string plainCells = xmllint.empty() ? "" : countOf(plainPage, "td");

    comp.name = "=3*337; Cup \"A\"\n001    9 fake";
    const char* const names[] = { "Line\nBreak", "Tab\tName", "Semi;colon \"q\"", "<b>&amp;</b>", "=7*191" };
    for (size_t i = 0; i < std::size(names); ++i)
        g.players[i]->famName = names[i];
    const std::string fn = write(RC_RANKING, { 0, -1, -1, 0 }, 4, "csv");
    const std::string text = readFile(fn);
    for (char c : text)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 32 || c == '\r' || c == '\n') << int(c);
    EXPECT_NE(text.find("'=7*191"), std::string::npos) << text;

    // Python's csv: the field count of every record, one line each.
    const std::string py = path("fields.py");
    writeBytes(py,
        "import csv, sys\n"
        "for r in csv.reader(open(sys.argv[1], newline='', encoding='utf-8'), delimiter=';'):\n"
        "    print(len(r), '|'.join(x.strip() for x in r))\n");
    const std::string rows = commandOutput("/usr/bin/python3 '" + py + "' '" + fn + "' 2>&1");
    int players = 0;
    for (const char* name : { "Line Break", "Tab Name", "Semi;colon \"q\"", "<b>&amp;</b>", "'=7*191" }) {
        SCOPED_TRACE(name);
        const size_t at = rows.find(std::string("|") + name);
        ASSERT_NE(at, std::string::npos) << rows;
        const size_t start = rows.rfind('\n', at) + 1;
        EXPECT_EQ(std::atoi(rows.c_str() + start), 14) << rows.substr(start, at - start);
        ++players;
    }
    EXPECT_EQ(players, 5);
    EXPECT_NE(rows.find("1 '=3*337; Cup \"A\" 001    9 fake"), std::string::npos) << "the title is one field\n" << rows;

    const std::string page = write(RC_RANKING, { 0, -1, -1, 0 }, 2, "html");
    if (!xmllint.empty()) {
        EXPECT_EQ(commandOutput(xmllint + " --noout '" + page + "' 2>&1; echo $?"), "0\n");
        EXPECT_EQ(countOf(page, "tr"), plainRows);
        EXPECT_EQ(countOf(page, "td"), plainCells);
        EXPECT_NE(plainRows, "0");
        const std::string count = commandOutput(
            xmllint + " --xpath \"count(//*[local-name()='td'][contains(., '<b>&amp;</b>')])\" '" + page + "' 2>&1");
        EXPECT_EQ(trimmed(count), "1") << count;
    }

    std::string soffice = findProgram("soffice");
    if (soffice.empty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed: the separated text is not opened in it";
    // Opened as ';'-separated UTF-8 with formulas evaluated (the thirteenth
    // option), saved as comma-separated text of the cells as shown.
    const std::string outdir = path("calc");
    commandOutput("PATH=/usr/bin:/bin " + soffice + " -env:UserInstallation=file://" + path("lo-profile")
        + " --headless --infilter='Text - txt - csv (StarCalc):59,34,76,1,,0,false,false,false,false,false,-1,true'"
          " --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true' --outdir '"
        + outdir + "' '" + fn + "' 2>&1");
    const std::string calc = readFile(outdir + "/report" + std::to_string(RC_RANKING) + ".csv");
    ASSERT_FALSE(calc.empty()) << "LibreOffice wrote no CSV";
    EXPECT_NE(calc.find("=7*191"), std::string::npos) << calc;
    EXPECT_NE(calc.find("=3*337; Cup"), std::string::npos) << calc;
    // LibreOffice ends its lines with a line feed alone.
    std::string crlf;
    for (char c : calc)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    int rowsOfPlayers = 0;
    for (const auto& r : csvRecords(crlf, ',')) {
        for (const std::string& field : r)
            EXPECT_TRUE(field != "1337" && field != "1011") << "a name became a formula";
        if (r.size() != 14 || r[0].size() != 1 || r[0][0] < '1' || r[0][0] > '5')
            continue;
        ++rowsOfPlayers;
        // The name stays text with its padding; the score is a number, shown
        // without the padding it was written with.
        EXPECT_EQ(r[1].size(), 20u) << r[1];
        double score = 0;
        EXPECT_TRUE(theTools.testFloat(r[6], score) && r[6].find(' ') == std::string::npos) << r[6];
    }
    EXPECT_EQ(rowsOfPlayers, 5) << calc;
}

} // namespace
