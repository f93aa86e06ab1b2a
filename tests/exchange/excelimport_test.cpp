// The Excel import over workbooks written by openpyxl and LibreOffice: the
// result texts against the overwrite and blank switches, the header rules,
// game and board notations side by side, FIDE mode, and a round trip through
// an exported workbook filled in outside.
#include "exchange/excelexchange.h"
#include "foundation/enumtables.h"
#include "platform/xlsxreader.h"
#include "tests/exchange/excelfixture.h"

#include <filesystem>

namespace excelimport_test {

using platform::XlsxSheetData;

TEST(ExcelResultTexts, NotationsNumbersAndShorthands)
{
    const struct
    {
        const char* text;
        int game;
        int board;
    } cases[] = {
        { "1-0", RES_WHITE_WINS, BRES_WHITE_WINS },
        { " ½-½ ", RES_DRAW, BRES_DRAW },
        { "0-1", RES_BLACK_WINS, BRES_BLACK_WINS },
        { "1-0F", RES_FORF_WHITE_WINS, BRES_FORF_WHITE_WINS },
        { "adjourned", RES_ADJOURNED, BRES_ADJOURNED },
        { "½-½ +/-", RES_DRAW_PLUS_MINUS, -1 },
        { "w", RES_WHITE_WINS, BRES_WHITE_WINS },
        { "WW", RES_WHITE_WINS, BRES_WHITE_WINS },
        { "bl", RES_WHITE_WINS, BRES_WHITE_WINS },
        { "1", RES_WHITE_WINS, BRES_WHITE_WINS },
        { "d", RES_DRAW, BRES_DRAW },
        { "Bd", RES_DRAW, BRES_DRAW },
        { "/", RES_DRAW, BRES_DRAW },
        { "1/2-1/2", RES_DRAW, BRES_DRAW },
        { "1/2", RES_DRAW, BRES_DRAW },
        { "b", RES_BLACK_WINS, BRES_BLACK_WINS },
        { "BW", RES_BLACK_WINS, BRES_BLACK_WINS },
        { "wl", RES_BLACK_WINS, BRES_BLACK_WINS },
        { "3", RES_BLACK_WINS, BRES_BLACK_WINS },
        { "+", RES_FORF_WHITE_WINS, BRES_FORF_WHITE_WINS },
        { "=", RES_FORF_DRAW, BRES_FORF_DRAW },
        { "-", RES_FORF_BLACK_WINS, BRES_FORF_BLACK_WINS },
        { "_", RES_FORF_BOTH_LOSE, BRES_FORF_BOTH_LOSE },
        { "a", RES_ADJOURNED, BRES_ADJOURNED },
        { "?", RES_NONE, BRES_NONE },
        { "", RES_NONE, BRES_NONE },
        { "0", RES_NONE, BRES_NONE },
        { "13", 13, BRES_ADJOURNED },
        { "17", RES_RESUMED, -1 },
        { "18", -1, -1 },
        { "-1", -1, -1 },
        { "x", -1, -1 },
        { "1-0 F", -1, -1 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseGameResult(c.text), c.game) << c.text;
        EXPECT_EQ(parseBoardResult(c.text), c.board) << c.text;
    }
}

// Notations follow the competition's texts: when two codes read the same,
// the higher one wins.
TEST(ExcelResultTexts, TheHighestMatchingNotationWins)
{
    const std::vector<std::string> saved = TXT_RES;
    TXT_RES[RES_FINISHED] = "1-0";
    EXPECT_EQ(parseGameResult("1-0"), RES_FINISHED);
    TXT_RES = saved;
}

struct ExcelImport : ExcelTest
{
    // A workbook written by openpyxl: the sheets' rows (an empty cell text
    // leaves the cell out).
    std::vector<XlsxSheetData> workbook(const std::vector<std::vector<std::vector<std::string>>>& sheets)
    {
        std::string program = "wb = openpyxl.Workbook()\nwb.remove(wb.active)\n";
        for (const auto& rows : sheets) {
            program += "ws = wb.create_sheet()\n";
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t c = 0; c < rows[r].size(); ++c)
                    if (!rows[r][c].empty())
                        program += "ws.cell(row=" + std::to_string(r + 1) + ", column=" + std::to_string(c + 1)
                            + ", value=" + pythonValue(rows[r][c]) + ")\n";
        }
        program += "wb.save(sys.argv[1])\n";
        const std::string book = path("import.xlsx");
        python(program, { book });
        std::vector<XlsxSheetData> read;
        EXPECT_EQ(platform::readXlsx(book, read), platform::XlsxReadStatus::Ok);
        return read;
    }
    // Ids go in as numbers, as the export writes them; other texts as
    // strings.
    static std::string pythonValue(const std::string& s)
    {
        if (s.find_first_not_of("0123456789") == std::string::npos)
            return s;
        std::string quoted = "'''";
        for (char ch : s)
            quoted += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
        return quoted + "'''";
    }
    Game& game(int i)
    {
        return *comp.groups[0]->rounds[0]->games[size_t(i)];
    }
    std::string id(const Duel& d) const
    {
        return std::to_string(d.GameID);
    }
};

// Every case is a game of its own with the result it had; each switch
// setting imports the same workbook over those results.
TEST_F(ExcelImport, ResultTextsAgainstTheSwitches)
{
    const struct
    {
        const char* text;
        int before;
        int after[4]; // overwrite, blank: off off, off on, on off, on on
    } cases[] = {
        { "w", RES_NONE, { 1, 1, 1, 1 } },
        { "bl", RES_NONE, { 1, 1, 1, 1 } },
        { "1", RES_NONE, { 1, 1, 1, 1 } },
        { "W", RES_BLACK_WINS, { 3, 3, 1, 1 } },
        { "½-½", RES_WHITE_WINS, { 1, 1, 2, 2 } },
        { "0", RES_BLACK_WINS, { 3, 3, 3, 0 } },
        { "?", RES_BLACK_WINS, { 3, 3, 3, 0 } },
        { "", RES_BLACK_WINS, { 3, 3, 3, 0 } },
        { "", RES_NONE, { 0, 0, 0, 0 } },
        { "17", RES_NONE, { 17, 17, 17, 17 } },
        { "no idea", RES_BLACK_WINS, { 3, 3, 3, 3 } },
    };
    const int n = int(std::size(cases));
    swissGroup(0, "Swiss", 2 * n, 1);
    comp.resetGameIDs();
    std::vector<std::vector<std::string>> rows = { { "GameID", "Result" } };
    for (int i = 0; i < n; ++i)
        rows.push_back({ id(game(i)), cases[i].text });
    // A row whose id names nothing, and one whose id is no number.
    rows.push_back({ "999999", "1-0" });
    rows.push_back({ "x1001", "1-0" });
    const std::vector<XlsxSheetData> sheets = workbook({ rows });
    for (int s = 0; s < 4; ++s) {
        const ExcelImportRules rules { s >= 2, s % 2 == 1 };
        int changes = 0;
        for (int i = 0; i < n; ++i) {
            game(i).reslt = cases[i].before;
            changes += cases[i].after[s] != cases[i].before;
        }
        const ExcelImportCount count = importResults(comp, sheets, rules);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(game(i).reslt, cases[i].after[s])
                << "\"" << cases[i].text << "\" overwrite " << rules.overwrite << " blank " << rules.acceptBlank;
        EXPECT_EQ(count.changed, changes) << s;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// Headers are found anywhere on the first row, exactly as spelt; the
// rightmost of a repeated header counts; a sheet without both is skipped.
TEST_F(ExcelImport, HeadersAreExactAndTheRightmostCounts)
{
    swissGroup(0, "Swiss", 6, 1);
    comp.resetGameIDs();
    for (int i = 0; i < 3; ++i)
        game(i).reslt = RES_NONE;
    const std::vector<XlsxSheetData> sheets = workbook({
        { { "Result", "Note", "GameID", "Result" }, { "0-1", "", id(game(0)), "1-0" } },
        { { "gameid", "Result" }, { id(game(1)), "1-0" } },
        { { "GameID", "result" }, { id(game(2)), "1-0" } },
        { { "GameID" } },
        {},
    });
    ASSERT_EQ(sheets.size(), 5u);
    const ExcelImportCount count = importResults(comp, sheets, {});
    EXPECT_EQ(game(0).reslt, RES_WHITE_WINS);
    EXPECT_EQ(game(1).reslt, RES_NONE);
    EXPECT_EQ(game(2).reslt, RES_NONE);
    EXPECT_EQ(count.changed, 1);
}

// A match row is read with the game notations, its boards' rows with the
// board notations: the same text gives each its own code.
TEST_F(ExcelImport, MatchAndBoardRowsKeepTheirNotations)
{
    teamGroup();
    comp.useBoardsMinor = false;
    comp.resetGameIDs();
    Game& match = game(0);
    const std::vector<XlsxSheetData> sheets = workbook({ { { "GameID", "Result" }, { id(match), "+" },
        { id(*match.boards[0]), "+" }, { id(*match.boards[1]), "13" } } });
    importResults(comp, sheets, {});
    EXPECT_EQ(match.reslt, RES_FORF_WHITE_WINS);
    EXPECT_EQ(match.boards[0]->reslt, BRES_FORF_WHITE_WINS);
    EXPECT_EQ(match.boards[1]->reslt, BRES_ADJOURNED);
    // Minor scores stay as they were.
    EXPECT_EQ(match.whiteminor, 0);
    EXPECT_EQ(match.blackminor, 0);
}

// FIDE mode refuses the game results it forbids, one error per row, and
// stores the others.
TEST_F(ExcelImport, FideModeRefusesItsForbiddenResults)
{
    swissGroup(0, "Swiss", 4, 1);
    comp.resetGameIDs();
    comp.fideMode = true;
    game(0).reslt = RES_NONE;
    const std::vector<XlsxSheetData> sheets
        = workbook({ { { "GameID", "Result" }, { id(game(0)), "4" }, { id(game(1)), "0-1" } } });
    const ExcelImportCount count = importResults(comp, sheets, {});
    EXPECT_EQ(game(0).reslt, RES_NONE);
    EXPECT_EQ(game(1).reslt, RES_BLACK_WINS);
    EXPECT_EQ(count.refused, 1);
    EXPECT_EQ(count.changed, 1);
    EXPECT_EQ(messages.shown, (std::vector<std::string> { "Result ½-½ +/- not allowed in FIDE mode" }));
}

// Exported, filled in with openpyxl by id, imported: the results are the
// ones filled in, boards included.
TEST_F(ExcelImport, ExportFillInImport)
{
    swissGroup(0, "A", 4, 2);
    swissGroup(1, "B", 2, 1);
    comp.resetGameIDs();
    const std::string base = path("round");
    ASSERT_EQ(exportToExcel(comp, { ExchLevel::Competition, ExchLevel::Group, ExchLevel::Round }, base),
        ExportOutcome::Written);
    // Ids 1001 to 1005: A's two rounds of two games, then B's one.
    python("fill = {1001: '0-1', 1002: 'bl', 1003: '', 1004: 'd', 1005: '+'}\n"
           "for f in sys.argv[1:]:\n"
           "    wb = openpyxl.load_workbook(f)\n"
           "    for ws in wb.worksheets:\n"
           "        for row in ws.iter_rows(min_row=2):\n"
           "            row[6].value = fill[row[0].value]\n"
           "    wb.save(f)\n",
        { base + "-01.xlsx", base + "-02.xlsx" });
    for (const char* f : { "-01.xlsx", "-02.xlsx" }) {
        std::vector<XlsxSheetData> sheets;
        ASSERT_EQ(platform::readXlsx(base + f, sheets), platform::XlsxReadStatus::Ok) << f;
        importResults(comp, sheets, { true, true });
    }
    std::vector<int> results;
    for (const auto& g : comp.groups)
        for (const auto& r : g->rounds)
            for (const auto& gm : r->games)
                results.push_back(gm->reslt);
    EXPECT_EQ(results, (std::vector<int> { RES_BLACK_WINS, RES_WHITE_WINS, RES_NONE, RES_DRAW, RES_FORF_WHITE_WINS }));
}

// A workbook LibreOffice wrote (from a text file it was given) reads the
// same.
TEST_F(ExcelImport, LibreOfficeWorkbook)
{
    if (!std::filesystem::exists("/usr/bin/soffice"))
        GTEST_SKIP() << "LibreOffice is not installed (/usr/bin/soffice)";
    swissGroup(0, "Swiss", 4, 1);
    comp.resetGameIDs();
    game(0).reslt = RES_NONE;
    writeBytes(path("office.csv"), "Round,GameID,Result\nR1," + id(game(0)) + ",wl\nR1," + id(game(1)) + ",=\n");
    const std::string cmd = "/usr/bin/env PATH=/usr/bin:/bin HOME='" + path("home")
        + "' /usr/bin/soffice -env:UserInstallation=file://" + path("profile")
        + " --headless --convert-to xlsx --outdir '" + path("office") + "' '" + path("office.csv") + "' > '"
        + path("soffice.log") + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << readBytes(path("soffice.log"));
    std::vector<XlsxSheetData> sheets;
    ASSERT_EQ(platform::readXlsx(path("office/office.xlsx"), sheets), platform::XlsxReadStatus::Ok);
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].text(1, 1), id(game(0)));
    importResults(comp, sheets, {});
    EXPECT_EQ(game(0).reslt, RES_BLACK_WINS);
    EXPECT_EQ(game(1).reslt, RES_FORF_DRAW);
}

} // namespace excelimport_test
