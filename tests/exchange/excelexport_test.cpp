// The Excel export's workbooks as openpyxl reads them: the files a scope
// and its splitting give, their sheets, the frozen header row, ids as
// number cells, board rows of team matches and the pool walk's end.
#include "exchange/excelexchange.h"
#include "tests/exchange/excelfixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace excelexport_test {

namespace fs = std::filesystem;

// Each workbook as "== file", each sheet as "# title freeze", each row as
// its cells joined by '|', a number cell marked "#"; the workbooks of each
// folder given after a line "@@" (one run of Python for all cases).
const char* const kDump = R"(
import os
for d in sys.argv[1:]:
    print('@@')
    for name in sorted(os.listdir(d)):
        wb = openpyxl.load_workbook(os.path.join(d, name))
        print('==', name)
        for ws in wb.worksheets:
            print('#', ws.title, ws.freeze_panes)
            for row in ws.iter_rows(values_only=True):
                cells = []
                for v in row:
                    if isinstance(v, (int, float)) and not isinstance(v, bool):
                        cells.append('#' + str(v))
                    else:
                        cells.append('' if v is None else str(v))
                print('|'.join(cells))
)";

// Each sheet's dump starts with this line, since the header is row 1. Its texts carry no '#', and
// neither does the Game column below it: in the expected rows only the GameID is a number cell, so
// "#1001|Swiss|R1|1|..." has its game number as text.
const std::string kHeader = "GameID|Group|Round|Game|White|Black|Result\n";

struct ExcelExport : ExcelTest
{
    // A path without an extension: the export adds ".xlsx", with "-01" and so on before it when
    // there are several workbooks.
    std::string base = path("out/club");
    ExcelExport()
    {
        // The folder has to exist even for tests that expect no output, because files() iterates
        // over it and directory_iterator throws on a missing folder.
        fs::create_directories(path("out"));
    }
    // The workbooks in the folder, by name.
    std::vector<std::string> files(const std::string& folder) const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        // The order of directory_iterator is unspecified; sorting makes the list comparable with
        // an expected one and matches the order of kDump.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The dumps of the folders, in order.
    std::vector<std::string> dumps(const std::vector<std::string>& folders)
    {
        const std::string out = python(kDump, folders);
        std::vector<std::string> parts;
        // Cuts the output at the "@@" lines, 3 being the length of "@@\n". For "@@\nA\n@@\nB\n"
        // the first marker is at 0 and the next at 5, so the part is substr(3, 2), "A\n"; the last
        // part runs to the end. A folder without workbooks still gives an empty part, which keeps
        // parts and folders in step.
        for (size_t at = out.find("@@\n"); at != std::string::npos;) {
            const size_t next = out.find("@@\n", at + 3);
            parts.push_back(out.substr(at + 3, next == std::string::npos ? std::string::npos : next - at - 3));
            at = next;
        }
        return parts;
    }
};

struct ExportCase
{
    const char* name;
    // Runs only after the test has reset the competition, so it can change flags and selection
    // without undoing them.
    std::function<void(ExcelExport&)> setup;
    ExcelExportChoice choice;
    // In name order, as files() returns them; the size is also the expected count of documents.
    std::vector<std::string> files;
    std::string dump;
};

TEST_F(ExcelExport, ScopesAndSplittingsGiveTheirWorkbooks)
{
    using L = ExchLevel;
    // Ids in the dumps count from 1001 over groups, rounds and games in order, whether a game is
    // exported or not. An empty last cell is a game without a result. In the Amsterdam case the
    // third game, P5 against P6, is in pool D; the empty pool C ends the walk before it, so it has
    // no row.
    const std::vector<ExportCase> cases = {
        { "one group, a workbook per group: no number", [](ExcelExport& t) { t.swissGroup(0, "Swiss", 4, 2); },
            { L::Competition, L::Group, L::Round }, { "club.xlsx" },
            "== club.xlsx\n# R1 A2\n" + kHeader
                + "#1001|Swiss|R1|1|Swiss-P1|Swiss-P2|1-0\n#1002|Swiss|R1|2|Swiss-P3|Swiss-P4|\n# R2 A2\n" + kHeader
                + "#1003|Swiss|R2|1|Swiss-P1|Swiss-P2|1-0\n#1004|Swiss|R2|2|Swiss-P3|Swiss-P4|\n" },
        { "three groups, numbered workbooks",
            [](ExcelExport& t) {
                for (int g = 0; g < 3; ++g)
                    t.swissGroup(g, std::string(1, char('A' + g)), 2, 1);
            },
            { L::Competition, L::Group, L::Group }, { "club-01.xlsx", "club-02.xlsx", "club-03.xlsx" },
            "== club-01.xlsx\n# A A2\n" + kHeader + "#1001|A|R1|1|A-P1|A-P2|1-0\n== club-02.xlsx\n# B A2\n" + kHeader
                + "#1002|B|R1|1|B-P1|B-P2|1-0\n== club-03.xlsx\n# C A2\n" + kHeader + "#1003|C|R1|1|C-P1|C-P2|1-0\n" },
        { "the selected round only",
            [](ExcelExport& t) {
                t.swissGroup(0, "Swiss", 2, 3);
                // Indices count from 0, so this selects R2. Its game keeps id 1002 because R1's
                // game took 1001.
                t.select(0, 1);
            },
            { L::Round, L::Round, L::Round }, { "club.xlsx" },
            "== club.xlsx\n# R2 A2\n" + kHeader + "#1002|Swiss|R2|1|Swiss-P1|Swiss-P2|1-0\n" },
        { "the whole competition on one sheet",
            [](ExcelExport& t) {
                t.swissGroup(0, "A", 2, 1);
                t.swissGroup(1, "B", 2, 1);
            },
            { L::Competition, L::Competition, L::Competition }, { "club.xlsx" },
            "== club.xlsx\n# Club_Open A2\n" + kHeader + "#1001|A|R1|1|A-P1|A-P2|1-0\n#1002|B|R1|1|B-P1|B-P2|1-0\n" },
        { "a workbook per game of the selected group",
            [](ExcelExport& t) {
                t.swissGroup(0, "Swiss", 4, 1);
                // Group scope needs no round selected, hence -1.
                t.select(0, -1);
            },
            { L::Group, L::Game, L::Game }, { "club-01.xlsx", "club-02.xlsx" },
            "== club-01.xlsx\n# 1 A2\n" + kHeader + "#1001|Swiss|R1|1|Swiss-P1|Swiss-P2|1-0\n== club-02.xlsx\n# 2 A2\n"
                + kHeader + "#1002|Swiss|R1|2|Swiss-P3|Swiss-P4|\n" },
        { "scores from the boards: a sheet per match, board rows only",
            [](ExcelExport& t) {
                CompGroup& g = t.teamGroup();
                // The second board of the first match. Each match takes an id before its boards:
                // 1001 and 1004 are the matches, which get no row here, so the rows show 1002,
                // 1003, 1005 and 1006.
                g.rounds[0]->games[0]->boards[1]->reslt = BRES_DRAW;
            },
            { L::Competition, L::Competition, L::Game }, { "club.xlsx" },
            "== club.xlsx\n# 1 A2\n" + kHeader
                + "#1002|Teams|R1|1|Team1-M1|Team2-M1|\n#1003|Teams|R1|1|Team1-M2|Team2-M2|½-½\n# 2 A2\n" + kHeader
                + "#1005|Teams|R1|2|Team3-M1|Team4-M1|\n#1006|Teams|R1|2|Team3-M2|Team4-M2|\n" },
        { "scores of the matches: the match row, then its boards",
            [](ExcelExport& t) {
                t.teamGroup().rounds[0]->games.resize(1);
                // Has to follow teamGroup(), which turns the flag on. With it off the match gets a
                // row of its own, id 1001, ahead of its boards.
                t.comp.useBoardsMinor = false;
            },
            { L::Competition, L::Competition, L::Competition }, { "club.xlsx" },
            "== club.xlsx\n# Club_Open A2\n" + kHeader
                + "#1001|Teams|R1|1|Team1|Team2|\n#1002|Teams|R1|1|Team1-M1|Team2-M1|\n"
                  "#1003|Teams|R1|1|Team1-M2|Team2-M2|\n" },
        { "Amsterdam pools end at the first pool without a first player", [](ExcelExport& t) { t.amsterdamGroup(); },
            { L::Competition, L::Competition, L::Pool }, { "club.xlsx" },
            "== club.xlsx\n# R1_A A2\n" + kHeader + "#1001|Pools|R1|A1|P1|P2|\n# R1_B A2\n" + kHeader
                + "#1002|Pools|R1|B1|P3|P4|\n" },
    };
    std::vector<std::string> folders;
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The size before the push numbers the folder: case0, case1 and so on. A folder per case
        // keeps one case's workbooks out of another's list.
        const std::string folder = path("case" + std::to_string(folders.size()));
        folders.push_back(folder);
        fs::create_directories(folder);
        // All cases share the fixture's competition. Without this reset a setup would add players
        // and rounds to the previous case's group, and the Amsterdam system or the team flags
        // would carry over.
        comp.groups.clear();
        comp.addgroup();
        comp.pairingsyst = SYSTEM_SWISS;
        comp.useminor = comp.useIndividuals = comp.useBoardsMinor = false;
        select(-1, -1);
        c.setup(*this);
        // After the setup, since ids go to the games that exist by then.
        comp.resetGameIDs();
        EXPECT_EQ(neededDocuments(comp, c.choice.scope, c.choice.document), int(c.files.size()));
        std::vector<std::string> written;
        EXPECT_EQ(exportToExcel(comp, c.choice, folder + "/club", &written), ExportOutcome::Written);
        EXPECT_EQ(files(folder), c.files);
        EXPECT_EQ(written.size(), c.files.size());
    }
    // Read back only once every case has been written, so Python starts once.
    const std::vector<std::string> read = dumps(folders);
    // Stops here if a part is missing, as read[i] below would otherwise run past the end.
    ASSERT_EQ(read.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(read[i], cases[i].dump) << cases[i].name;
}

// The layout's column widths (in characters, the writer adding its margin of
// less than one) and alignments as the workbook holds them.
TEST_F(ExcelExport, ColumnsHaveTheLayoutsWidthsAndAlignments)
{
    swissGroup(0, "Swiss", 2, 1);
    comp.resetGameIDs();
    ASSERT_EQ(exportToExcel(comp, { ExchLevel::Competition, ExchLevel::Competition, ExchLevel::Competition }, base),
        ExportOutcome::Written);
    // Row 2 is the first game's row, below the header. int() drops the margin's fraction, so a
    // width between 10 and 11 prints as 10.
    const std::string out = python("ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                   "for col in 'ABCDEFG':\n"
                                   "    print(col, int(ws.column_dimensions[col].width),"
                                   " ws[col + '2'].alignment.horizontal)\n",
        { base + ".xlsx" });
    EXPECT_EQ(out, "A 10 right\nB 10 left\nC 10 left\nD 8 left\nE 18 left\nF 18 left\nG 8 left\n");
}

// A scope whose unit is not selected writes nothing.
TEST_F(ExcelExport, AScopeNotSelectedWritesNothing)
{
    swissGroup(0, "Swiss", 2, 1);
    select(-1, -1);
    EXPECT_EQ(neededDocuments(comp, ExchLevel::Group, ExchLevel::Group), 0);
    EXPECT_EQ(
        exportToExcel(comp, { ExchLevel::Group, ExchLevel::Group, ExchLevel::Group }, base), ExportOutcome::NoGroup);
    // With a group but no round selected, the refusal changes from NoGroup to NoRound.
    select(0, -1);
    EXPECT_EQ(
        exportToExcel(comp, { ExchLevel::Round, ExchLevel::Round, ExchLevel::Round }, base), ExportOutcome::NoRound);
    EXPECT_TRUE(files(path("out")).empty());
}

// Levels that do not fit would put rows outside every sheet: nothing is
// written.
TEST_F(ExcelExport, LevelsThatDoNotFitWriteNothing)
{
    using L = ExchLevel;
    swissGroup(0, "Swiss", 2, 1);
    // Group and round are both selected, so a refusal can only come from the levels.
    select(0, 0);
    // Among these are a sheet wider than its workbook, a workbook wider than the scope, and a
    // value outside the levels. Competition, Competition, Pool is accepted for the Amsterdam group
    // above but not for this Swiss one.
    for (const ExcelExportChoice& choice : std::vector<ExcelExportChoice> {
             { L::Competition, L::Group, L::Competition },
             { L::Round, L::Group, L::Round },
             { L::Competition, L::Competition, L::Pool },
             { L::Competition, L::Game, L::Round },
             { L::Competition, L::Competition, L(-1) },
             { L::Pool, L::Pool, L::Pool },
         }) {
        // Puts the three levels side by side as decimal digits, so a failure tells which choice it
        // was; L(-1) lowers the number by one.
        SCOPED_TRACE(int(choice.scope) * 100 + int(choice.document) * 10 + int(choice.sheet));
        EXPECT_EQ(exportToExcel(comp, choice, base), ExportOutcome::Unfit);
    }
    EXPECT_TRUE(files(path("out")).empty());
}

TEST(ExcelFileNames, BaseNamesLoseExtensionAndTrailingNumbering)
{
    // After the extension, the whole trailing run of digits, '-' and '_' goes, which leaves only
    // the folder of "12-_". Digits in front stay, and the dot in "/r.d" belongs to a folder, so it
    // starts no extension.
    const struct
    {
        const char* path;
        const char* base;
    } cases[] = {
        { "/r/club-03.xlsx", "/r/club" },
        { "/r/round_2.xlsx", "/r/round" },
        { "C:\\Results\\club-03.xlsx", "C:\\Results\\club" },
        { "/r/2024-club.xlsx", "/r/2024-club" },
        { "/r/12-_.xlsx", "/r/" },
        { "/r.d/club", "/r.d/club" },
        { "club", "club" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(exportBaseName(c.path), c.base) << c.path;
    // Numbers are padded to at least two digits and never cut; without numbering the number passed
    // is ignored.
    EXPECT_EQ(workbookFileName("/r/club", 3, true), "/r/club-03.xlsx");
    EXPECT_EQ(workbookFileName("/r/club", 123, true), "/r/club-123.xlsx");
    EXPECT_EQ(workbookFileName("/r/club", 1, false), "/r/club.xlsx");
}

} // namespace excelexport_test
