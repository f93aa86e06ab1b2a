// The plain dump: golden files of the 17 tables over a table of option sets,
// every table read back by Python's csv module, the workbook read by openpyxl
// (and opened by LibreOffice where installed), the file protocol and the
// state a failed dump must leave as it found it.

#include "competition/competition.h"
#include "competition/extopp.h"
#include "competition/masterdata.h"
#include "exchange/csvdump.h"
#include "foundation/category.h"
#include "foundation/fileerror.h"
#include "foundation/numformat.h"
#include "foundation/tools.h"
#include "records/absboard.h"
#include "records/absence.h"
#include "records/board.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "tests/exchange/dumpfixture.h"
#include "tests/golden.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <sstream>

namespace plain_dump {

enum class Build
{
    Swiss,
    Teams,
};

struct PlainCase
{
    const char* name;
    Build build;
    CsvDumpOptions options;
};

void PrintTo(const PlainCase& c, std::ostream* os)
{
    *os << c.name;
}

// The dialog's first-show values: the selected group, all rank orders, the
// selected round, no periods, a header row, numbers and texts, quotes and
// commas.
CsvDumpOptions firstShow()
{
    CsvDumpOptions o;
    o.selectedGroups = 0;
    o.selectedRankings = 3;
    o.selectedRankingRounds = 1;
    o.selectedPeriods = 0;
    o.delim = "\"";
    o.fieldSep = ",";
    return o;
}

// Names, list codes, indices from 0, capitals in the header, every extra
// column, the decimal comma, apostrophes and semicolons, all rounds and
// periods.
CsvDumpOptions namesListsInternal()
{
    CsvDumpOptions o;
    o.selectedGroups = 1;
    o.selectedRankings = 0;
    o.selectedRankingRounds = 4;
    o.selectedPeriods = 2;
    o.decsep = ',';
    o.delim = "'";
    o.fieldSep = ";";
    o.upperc = true;
    o.dumpNames = true;
    o.listValues = true;
    o.internalIndices = true;
    o.extPlayerId = o.extInitRating = o.extTitle = o.extCategory = o.extTeam = true;
    return o;
}

// No header, names of participants only, no delimiter, tabs.
CsvDumpOptions noHeaderPlayerNames()
{
    CsvDumpOptions o;
    o.selectedGroups = 1;
    o.selectedRankings = 1;
    o.selectedRankingRounds = 5;
    o.selectedPeriods = 1;
    o.fieldSep = "\t";
    o.addHeader = false;
    o.dumpNames = true;
    o.dumpOnlyPlayerNames = true;
    return o;
}

// Every extra column with texts and numbers, the last complete round,
// quotes and blanks.
CsvDumpOptions extrasLastComplete()
{
    CsvDumpOptions o;
    o.selectedGroups = 1;
    o.selectedRankings = 2;
    o.selectedRankingRounds = 3;
    o.selectedPeriods = 1;
    o.decsep = ',';
    o.delim = "\"";
    o.fieldSep = " ";
    o.extPlayerId = o.extInitRating = o.extTitle = o.extCategory = o.extTeam = true;
    return o;
}

// Names and list codes from 0 without extras, the last round with results,
// no delimiter and bars.
CsvDumpOptions namesInternalNoExtras()
{
    CsvDumpOptions o;
    o.selectedGroups = 0;
    o.selectedRankings = 0;
    o.selectedRankingRounds = 6;
    o.selectedPeriods = 2;
    o.fieldSep = "|";
    o.upperc = true;
    o.dumpNames = true;
    o.listValues = true;
    o.internalIndices = true;
    return o;
}

const PlainCase kCases[] = {
    { "swiss_first_show", Build::Swiss, firstShow() },
    { "swiss_names_lists_internal", Build::Swiss, namesListsInternal() },
    { "swiss_no_header_player_names", Build::Swiss, noHeaderPlayerNames() },
    { "teams_extras_last_complete", Build::Teams, extrasLastComplete() },
    { "teams_names_internal", Build::Teams, namesInternalNoExtras() },
};

} // namespace plain_dump

struct PlainDumpTest : DumpTest
{
    // The Swiss tournament with an identifier, two categories, a venue, an
    // external opponent with an external game, a minor score of 1.5 and a
    // second rank order.
    CompGroup& buildSwissPlain()
    {
        CompGroup& g = buildSwissWithPeriod();
        comp.id = "SO24";
        const int seniors = comp.addCategory();
        comp.categories[size_t(seniors)]->name = "Seniors";
        comp.categories[size_t(seniors)]->shortname = "S";
        const int juniors = comp.addCategory();
        comp.categories[size_t(juniors)]->name = "Juniors";
        comp.categories[size_t(juniors)]->shortname = "J";
        const CategoryOwner& owner = comp.categoryOwner();
        g.players[0]->catList.setCat(owner, seniors, true);
        g.players[4]->catList.setCat(owner, seniors, true);
        g.players[4]->catList.setCat(owner, juniors, true);
        const int hall = comp.addVenue();
        comp.venues[size_t(hall)]->name = "Hall";
        g.rounds[1]->games[0]->venue = hall;
        g.rounds[1]->games[0]->gametime = "19:30";
        const int ext = comp.addExtOpponent();
        comp.extOpponents[size_t(ext)]->name = "Amersfoort";
        comp.extOpponents[size_t(ext)]->value = 0.5;
        comp.extOpponents[size_t(ext)]->rating = 1900;
        Absence& a = addAbs(*g.rounds[3], 5, ABS_EXTERN);
        a.extopponent = ext;
        a.extresult = 1;
        a.abscolor = 2;
        Game& first = *g.rounds[0]->games[0];
        first.whiteminor = 1.5;
        first.blackminor = 0.5;
        comp.addRankOrder();
        return g;
    }

    // The team competition with a board without a black member, a bye whose
    // two per-board absences have a member on board 1 only, and the first
    // and last team in one category each.
    CompGroup& buildTeamsPlain()
    {
        CompGroup& g = buildTeamsSelected();
        const int veterans = comp.addCategory();
        comp.categories[size_t(veterans)]->shortname = "V";
        g.players[0]->catList.setCat(comp.categoryOwner(), 0, true);
        g.players[2]->catList.setCat(comp.categoryOwner(), veterans, true);
        g.rounds[0]->games[0]->boards[1]->blacknr = -1;
        Absence& bye = *g.rounds[0]->absences[0];
        AbsBoard& b1 = *bye.boards[size_t(bye.addBoard())];
        b1.playernr = 0;
        b1.reason = 1;
        b1.minorfor = 1;
        bye.boards[size_t(bye.addBoard())]->minoragainst = 0.5;
        return g;
    }

    CompGroup& build(plain_dump::Build b)
    {
        return b == plain_dump::Build::Swiss ? buildSwissPlain() : buildTeamsPlain();
    }

    // Dumps with o as CSV (or o's format) under the base name; the files in
    // the order dumpFile gave them.
    std::vector<std::string> dump(CsvDumpOptions o, const std::string& name)
    {
        if (o.ext.empty())
            o.ext = o.dumpformat == 2 ? "xlsx" : o.dumpformat == 1 ? "txt" : "csv";
        o.basedir = dumpDir();
        o.basename = name;
        std::filesystem::create_directories(o.basedir);
        CsvDump d(comp, o);
        std::vector<std::string> files;
        for (std::string fn = d.dumpFile(); !fn.empty(); fn = d.dumpFile())
            files.push_back(fn);
        return files;
    }

    static std::string fileName(const std::string& fn)
    {
        return std::filesystem::path(fn).filename().string();
    }

    // Opens fn in LibreOffice with its default import and saves it as CSV
    // into csv, as a user opening the file would see it.
    ::testing::AssertionResult openInOffice(const std::string& fn, std::string& csv)
    {
        const std::string out = path("opened");
        // The launcher script needs the usual tools on the path.
        const std::string cmd = "/usr/bin/env PATH=/usr/bin:/bin HOME=" + readback::shellQuoted(path("home"))
            + " /usr/bin/soffice -env:UserInstallation=file://" + path("profile")
            + " --headless --convert-to csv --outdir " + readback::shellQuoted(out) + " " + readback::shellQuoted(fn)
            + " > " + readback::shellQuoted(path("soffice.log")) + " 2>&1";
        if (std::system(cmd.c_str()) != 0)
            return ::testing::AssertionFailure() << cmd << "\n" << readBytes(path("soffice.log"));
        csv = readBytes(out + "/" + std::filesystem::path(fn).stem().string() + ".csv");
        return ::testing::AssertionSuccess();
    }
};

struct PlainGoldenTest : PlainDumpTest, ::testing::WithParamInterface<plain_dump::PlainCase>
{
};

// The 17 files of a dump, each after a line with its name, in one golden file.
TEST_P(PlainGoldenTest, MatchesItsGoldenTables)
{
    const plain_dump::PlainCase& c = GetParam();
    build(c.build);
    const std::vector<std::string> files = dump(c.options, c.name);
    ASSERT_EQ(files.size(), 17u);
    std::string text;
    for (const std::string& fn : files)
        text += "== " + fileName(fn) + " ==\n" + readBytes(fn);
    const auto golden = goldenFile(std::string("exchange/plain_") + c.name + ".txt");
    if (std::getenv("OVRANDO_WRITE_GOLDEN"))
        writeBytes(golden, text);
    EXPECT_TRUE(sameLines(text, readBytes(golden))) << golden;
}

INSTANTIATE_TEST_SUITE_P(OptionSets, PlainGoldenTest, ::testing::ValuesIn(plain_dump::kCases),
    [](const ::testing::TestParamInfo<plain_dump::PlainCase>& info) { return std::string(info.param.name); });

// The text files come one per call in the table order, named after the base
// name and the table; the workbook comes whole on the first call.
TEST_F(PlainDumpTest, OneFilePerCallInTableOrderAndTheWorkbookAtOnce)
{
    buildSwissPlain();
    CsvDumpOptions o = plain_dump::firstShow();
    o.dumpformat = 1;
    const std::vector<std::string> files = dump(o, "order");
    ASSERT_EQ(files.size(), CsvDump::tableNames().size());
    EXPECT_EQ(fileName(files[0]), "order.par");
    EXPECT_EQ(fileName(files[7]), "order-absenceboards.txt");
    EXPECT_EQ(fileName(files[16]), "order-perrankings.txt");
    for (const std::string& fn : files)
        EXPECT_TRUE(std::filesystem::exists(fn)) << fn;
    o.dumpformat = 2;
    const std::vector<std::string> book = dump(o, "order");
    ASSERT_EQ(book.size(), 1u);
    EXPECT_EQ(book[0], dumpDir() + "/order.xlsx");
    EXPECT_TRUE(std::filesystem::exists(book[0]));
}

// A value holding the delimiter, the separator, a quote, an apostrophe or a
// line break comes back from Python's csv module as written, in every
// dialect; every row of every table has as many fields as its header.
TEST_F(PlainDumpTest, PythonsCsvReadsEveryTableBackWithHostileNames)
{
    CompGroup& g = buildSwissPlain();
    const std::string hostile = "Comma, semi; tab\tquote\" apostrophe' bar|\r\nnext line";
    g.players[0]->famName = hostile;
    g.groupName = "\"Open\", 'A'";
    comp.id = "id;with,all'\"";
    const std::string idText = readback::jsonText(comp.id);
    struct Dialect
    {
        const char* delim;
        const char* sep;
    };
    for (Dialect dl : { Dialect { "\"", "," }, Dialect { "'", ";" }, Dialect { "", "," }, Dialect { "", "\t" },
             Dialect { "", ";" }, Dialect { "\"", "\t" }, Dialect { "", " " }, Dialect { "'", "|" } }) {
        SCOPED_TRACE(std::string("delim ") + dl.delim + " sep " + dl.sep);
        CsvDumpOptions o = plain_dump::namesListsInternal();
        o.delim = dl.delim;
        o.fieldSep = dl.sep;
        o.upperc = false;
        o.dumpOnlyPlayerNames = false;
        const std::vector<std::string> files = dump(o, "hostile");
        ASSERT_EQ(files.size(), 17u);
        std::vector<std::string> tables;
        ASSERT_TRUE(readback::csvs(files, dl.delim, dl.sep, tables));
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string& fn = files[i];
            SCOPED_TRACE(fn);
            std::istringstream in(tables[i]);
            std::string line, header;
            std::getline(in, header);
            const std::string fields = header.substr(0, header.find('\t'));
            bool data = false;
            while (std::getline(in, line)) {
                EXPECT_EQ(line.substr(0, line.find('\t')), fields) << line;
                EXPECT_EQ(line.find("[" + idText + ", "), fields.size() + 1) << line;
                data = true;
            }
            EXPECT_TRUE(data || fn.find("individuals") != std::string::npos || fn.find("boards") != std::string::npos
                || fn.find("teams") != std::string::npos)
                << "no data rows";
        }
        const std::string &players = tables[3], &games = tables[8], &groups = tables[2];
        EXPECT_NE(players.find(", " + readback::jsonText(hostile) + ", "), std::string::npos) << players;
        EXPECT_NE(games.find(", " + readback::jsonText(g.players[0]->displayName()) + ", "), std::string::npos)
            << games;
        EXPECT_NE(groups.find(", " + readback::jsonText(g.groupName) + ", "), std::string::npos) << groups;
    }
}

// The optional participant columns of the four result tables: with every
// extra off only the fixed ones, with every extra on all of them.
TEST_F(PlainDumpTest, ResultTablesHaveTheirColumnsByTheExtraOptions)
{
    buildTeamsPlain();
    struct Count
    {
        size_t file;
        const char* fieldsOff;
        const char* fieldsOn;
    };
    const Count counts[]
        = { { 6, "13", "18" }, { 7, "9", "13" }, { 8, "13", "23" }, { 9, "10", "18" }, { 15, "43", "43" } };
    for (bool on : { false, true }) {
        SCOPED_TRACE(on);
        CsvDumpOptions o = plain_dump::firstShow();
        o.extPlayerId = o.extInitRating = o.extTitle = o.extCategory = o.extTeam = on;
        const std::vector<std::string> files = dump(o, "columns");
        for (const Count& c : counts) {
            std::string rows;
            ASSERT_TRUE(readback::csv(files[c.file], "\"", ",", rows));
            const std::string expected = on ? c.fieldsOn : c.fieldsOff;
            EXPECT_EQ(rows.substr(0, rows.find('\t')), expected) << files[c.file] << "\n" << rows;
            EXPECT_GT(countOf(rows, "\n"), 1u) << rows; // a header and data
        }
    }
}

// Rankings are computed once per group, round, rank order and period, and
// every computation gives one row per player.
TEST_F(PlainDumpTest, EachRankingIsComputedOnce)
{
    CompGroup& g = buildSwissPlain();
    CsvDumpOptions o = plain_dump::firstShow();
    o.selectedRankings = 3;
    o.selectedRankingRounds = 4;
    o.selectedPeriods = 2;
    o.basedir = dumpDir();
    o.basename = "count";
    o.ext = "csv";
    std::filesystem::create_directories(o.basedir);
    CsvDump d(comp, o);
    std::vector<std::string> files;
    for (std::string fn = d.dumpFile(); !fn.empty(); fn = d.dumpFile())
        files.push_back(fn);
    const int orders = comp.nrRankOrders();
    const int rounds = g.nrrounds();
    const int periods = comp.nrperiods();
    ASSERT_GT(orders, 1);
    EXPECT_EQ(d.rankingsComputed(), orders * rounds + orders * rounds * periods);
    const size_t players = size_t(g.nrplayers());
    EXPECT_EQ(countOf(readBytes(files[15]), "\r\n"), 1 + size_t(orders * rounds) * players);
    EXPECT_EQ(countOf(readBytes(files[16]), "\r\n"), 1 + size_t(orders * rounds * periods) * players);
}

// The workbook: 17 sheets in table order with "_par" first, numbers as
// numeric cells also under the decimal comma, an identifier of digits as a
// number, dates with separators as text, the header never upper-cased and no
// formula anywhere.
TEST_F(PlainDumpTest, WorkbookReadByOpenpyxl)
{
    CompGroup& g = buildSwissPlain();
    g.players[2]->playerId = "00123";
    g.players[3]->famName = "=SUM(A1:A2)";
    CsvDumpOptions o = plain_dump::namesListsInternal();
    o.dumpformat = 2;
    o.dumpNames = false;
    o.listValues = false;
    o.internalIndices = false;
    o.extPlayerId = o.extInitRating = o.extTitle = o.extCategory = o.extTeam = false;
    const std::vector<std::string> files = dump(o, "book");
    ASSERT_EQ(files.size(), 1u);
    std::string rows;
    ASSERT_TRUE(readback::xlsx(files[0], rows));
    EXPECT_EQ(rows.substr(0, rows.find('\n')),
        "[\"_par\", \"Competition\", \"Groups\", \"Players\", \"Individuals\", \"Rounds\", \"Absences\", "
        "\"AbsenceBoards\", \"Games\", \"Boards\", \"Titles\", \"Categories\", \"Teams\", \"Periods\", \"ExtOpps\", "
        "\"Rankings\", \"PerRankings\"]");
    EXPECT_NE(rows.find("\n_par\t[\"Competition\", \"Filename\","), std::string::npos) << rows;
    // Game 1 of round 1: minor scores 1.5 and 0.5, pool and sub-round 0.
    EXPECT_NE(rows.find(", 1.5, 0.5, 0, 0, 1, \"\"]"), std::string::npos) << rows;
    // Carla Jansen, player 3: her identifier a number, her birthday a text.
    const std::string birthday = theTools.DateToString(encodeDate(2001, 7, 1), comp.CompDateFormat());
    ASSERT_NE(birthday.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(rows.find("Players\t[\"SO24\", 1, 3, 123, \"Carla\""), std::string::npos) << rows;
    EXPECT_NE(rows.find(", " + readback::jsonText(birthday) + ", "), std::string::npos) << rows;
    EXPECT_NE(rows.find("\"=SUM(A1:A2)\""), std::string::npos);
    EXPECT_EQ(rows.find("###"), std::string::npos) << "a structure error of the workbook";
    // The external opponent's value.
    EXPECT_NE(rows.find("ExtOpps\t[\"SO24\", 1, \"Amersfoort\", 0.5, 1900]"), std::string::npos) << rows;
    EXPECT_EQ(formatSettings().decimalSeparator, '.');
}

// LibreOffice opens the workbook and converts its first sheet.
TEST_F(PlainDumpTest, LibreOfficeOpensTheWorkbook)
{
    if (!std::filesystem::exists("/usr/bin/soffice"))
        GTEST_SKIP() << "LibreOffice is not installed (/usr/bin/soffice)";
    buildTeamsPlain();
    CsvDumpOptions o = plain_dump::extrasLastComplete();
    o.dumpformat = 2;
    const std::vector<std::string> files = dump(o, "office");
    ASSERT_EQ(files.size(), 1u);
    std::string csv;
    ASSERT_TRUE(openInOffice(files[0], csv));
    EXPECT_NE(csv.find("Competition,Filename,Groups"), std::string::npos) << csv;
}

// A name that a spreadsheet program would take for a formula is written with
// an apostrophe, in CSV and in separated text; the scores and numbers beside
// it stay numbers. LibreOffice's default CSV import then shows the name as
// text, never as the formula's value.
TEST_F(PlainDumpTest, TextsThatWouldBeFormulasAreDisarmed)
{
    CompGroup& g = buildSwissPlain();
    g.players[0]->famName = "=4000+321";
    g.players[1]->famName = "@SUM(4000;322)";
    g.players[2]->famName = "-4000+323";
    g.players[3]->famName = "+4000+324";
    for (const int format : { 0, 1 }) {
        SCOPED_TRACE(format);
        CsvDumpOptions o = plain_dump::firstShow();
        o.dumpformat = format;
        const std::vector<std::string> files = dump(o, format == 0 ? "formulas" : "formulas-text");
        const std::string players = readBytes(files[3]);
        for (const char* field : { "\"'=4000+321\"", "\"'@SUM(4000;322)\"", "\"'-4000+323\"", "\"'+4000+324\"" })
            EXPECT_NE(players.find(field), std::string::npos) << field << "\n" << players;
    }
    CsvDumpOptions o = plain_dump::firstShow();
    o.dumpformat = 0;
    const std::vector<std::string> files = dump(o, "formulas");
    EXPECT_EQ(readBytes(files[3]).find("\"'"), readBytes(files[3]).find("\"'=4000+321")) << "nothing else disarmed";
    if (!std::filesystem::exists("/usr/bin/soffice"))
        GTEST_SKIP() << "LibreOffice is not installed (/usr/bin/soffice)";
    std::string opened;
    ASSERT_TRUE(openInOffice(files[3], opened));
    for (const char* value : { "4321", "4322", "-3677", "4324" })
        EXPECT_EQ(opened.find(value), std::string::npos) << value << " computed\n" << opened;
    EXPECT_NE(opened.find("=4000+321"), std::string::npos) << opened;
}

// A dump that fails, at its first table or halfway, reaches the caller as a
// FileError and puts the decimal separator and hideZeroDivs back.
TEST_F(PlainDumpTest, FailingDumpsRestoreSeparatorAndHideZeroDivs)
{
    buildSwissPlain();
    writeBytes(path("plainfile"), "x");
    for (bool hide : { true, false }) {
        SCOPED_TRACE(hide);
        comp.hideZeroDivs = hide;
        DecimalSeparatorGuard comma(',');
        struct Failure
        {
            int format;
            std::string basedir;
            size_t goodFiles;
        };
        // The sixth table's file name taken by a folder: five files, then the error.
        std::filesystem::create_directories(dumpDir() + "/half-rounds.csv");
        for (const Failure& f : { Failure { 0, path("plainfile/sub"), 0 }, Failure { 2, path("plainfile/sub"), 0 },
                 Failure { 0, dumpDir(), 5 } }) {
            SCOPED_TRACE(f.format);
            CsvDumpOptions o = plain_dump::firstShow();
            o.dumpformat = f.format;
            o.decsep = '.';
            o.basedir = f.basedir;
            o.basename = "half";
            o.ext = f.format == 2 ? "xlsx" : "csv";
            size_t good = 0;
            {
                CsvDump d(comp, o);
                EXPECT_EQ(formatSettings().decimalSeparator, '.');
                EXPECT_FALSE(comp.hideZeroDivs);
                try {
                    while (!d.dumpFile().empty())
                        ++good;
                    ADD_FAILURE() << "no error";
                } catch (const FileError&) {
                }
            }
            EXPECT_EQ(good, f.goodFiles);
            EXPECT_EQ(formatSettings().decimalSeparator, ',');
            EXPECT_EQ(comp.hideZeroDivs, hide);
        }
    }
}

// A value is written so that it comes back whole: the delimiter doubled
// inside delimited values, undelimited values quoted when they would split.
TEST(CsvDumpWriterTest, FieldsAndFileNames)
{
    struct Case
    {
        const char* text;
        const char* delim;
        const char* sep;
        const char* field;
    };
    const Case cases[] = {
        { "plain", "\"", ",", "\"plain\"" },
        { "a,\"b\"", "\"", ",", "\"a,\"\"b\"\"\"" },
        { "it's; ok", "'", ";", "'it''s; ok'" },
        { "a;b", "", ",", "a;b" },
        { "a,b", "", ",", "\"a,b\"" },
        { "x\"y", "", "\t", "\"x\"\"y\"" },
        { "l1\r\nl2", "", "\t", "\"l1\r\nl2\"" },
        { "", "", ",", "" },
        { "", "'", ",", "''" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CsvDumpWriter::field(c.text, c.delim, c.sep), c.field) << c.text;
    EXPECT_EQ(CsvDumpWriter::tableFileName("/d/x", "csv", ".par"), "/d/x.par");
    EXPECT_EQ(CsvDumpWriter::tableFileName("/d/x", "txt", "AbsenceBoards"), "/d/x-absenceboards.txt");
}
