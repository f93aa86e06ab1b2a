// The XML, JSON and PHP dumps of a competition: golden files over a table of
// option sets, every file read back by a real parser, hostile names, and the
// state a dump must leave as it found it.

#include "competition/competition.h"
#include "exchange/xmldump.h"
#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "foundation/numformat.h"
#include "tests/exchange/dumpfixture.h"
#include "tests/golden.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>

// The option sets of the golden files (named, so that the parameterized test
// may use them from a unity batch too).
namespace dump_golden {

enum class Build
{
    Swiss,
    Teams,
};

struct GoldenCase
{
    const char* name;
    Build build;
    XmlDumpOptions options;
    bool upperCase;
};

// The case's name in failure messages instead of its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

XmlDumpOptions everything()
{
    XmlDumpOptions o;
    o.selectedGroups = 1;
    o.selectedRankings = 3;
    o.selectedRankingRounds = 4;
    o.selectedPeriods = 2;
    o.selectedRounds = 4;
    o.selectedHistories = 2;
    o.dumpCommonData = true;
    o.dumpGroupData = true;
    o.dumpPlayers = true;
    o.dumpIndividuals = true;
    o.dumpXTable = true;
    return o;
}

XmlDumpOptions listsAndInternalIndices()
{
    XmlDumpOptions o;
    o.selectedGroups = 0;
    o.selectedRankings = 0;
    o.selectedRankingRounds = 3;
    o.selectedPeriods = 1;
    o.selectedRounds = 1;
    o.selectedHistories = 6;
    o.dumpPlayers = true;
    o.dumpIndividuals = true;
    o.dumpXTable = true;
    o.internalIndices = true;
    o.listValues = true;
    return o;
}

XmlDumpOptions noGroup()
{
    XmlDumpOptions o;
    o.selectedGroups = 2;
    o.dumpCommonData = true;
    o.selectedRankingRounds = 2;
    return o;
}

XmlDumpOptions lastRounds()
{
    XmlDumpOptions o;
    o.selectedGroups = 1;
    o.selectedRankings = 1;
    o.selectedRankingRounds = 5;
    o.selectedRounds = 2;
    o.selectedHistories = 5;
    o.dumpIndividuals = false;
    return o;
}

const GoldenCase kCases[] = {
    { "swiss_everything", Build::Swiss, everything(), false },
    { "swiss_lists_internal_upper", Build::Swiss, listsAndInternalIndices(), true },
    { "swiss_no_group", Build::Swiss, noGroup(), false },
    { "swiss_last_rounds", Build::Swiss, lastRounds(), false },
    { "teams_everything", Build::Teams, everything(), false },
    { "teams_lists_internal_upper", Build::Teams, listsAndInternalIndices(), true },
};

} // namespace dump_golden

using namespace dump_golden;

struct DumpGoldenTest : DumpTest, ::testing::WithParamInterface<GoldenCase>
{
};

TEST_P(DumpGoldenTest, MatchesItsGoldenFilesInTheThreeFormatsAndReadsBack)
{
    const GoldenCase& c = GetParam();
    settings.upperCaseElements = c.upperCase;
    if (c.build == Build::Swiss) {
        buildSwissWithPeriod();
        comp.stylesheet = "style.css?a=1&b=\"2\"<>";
    } else {
        buildTeamsSelected();
    }
    for (int type = 0; type < 3; ++type) {
        SCOPED_TRACE(type);
        const std::string fn = dump(c.options, type, c.name);
        const auto golden = goldenFile(std::string("exchange/") + c.name + "." + extension(type));
        const std::string text = normalized(fn);
        if (std::getenv("OVRANDO_WRITE_GOLDEN"))
            writeBytes(golden, text);
        EXPECT_TRUE(sameLines(text, readBytes(golden))) << golden;
    }
    std::string leaves, tree;
    EXPECT_TRUE(readBack(c.options, std::string(c.name) + "_readback", leaves, tree));
}

INSTANTIATE_TEST_SUITE_P(OptionSets, DumpGoldenTest, ::testing::ValuesIn(kCases),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

// Names that would be markup, PHP code, escapes or a formula, and one with a
// tab and a line break, come back unchanged from the XML, JSON and PHP parsers.
TEST_F(DumpTest, HostileNamesComeBackUnchangedFromAllThreeParsers)
{
    CompGroup& g = buildSwissWithPeriod();
    const std::vector<std::string> names = {
        "</Name><x>",
        "{${system('id')}}",
        "a\"b\\c/d",
        "tab\there\r\nnext line",
        "=HYPERLINK(\"x\")",
    };
    for (size_t i = 0; i < names.size(); ++i)
        g.players[i]->famName = names[i];
    g.players[5]->playerId = "$id & <id>";
    g.groupName = "</GroupReport>";
    XmlDumpOptions o;
    o.dumpPlayers = true;
    o.selectedRounds = 2;
    o.selectedRankingRounds = 2;
    std::string leaves, tree;
    ASSERT_TRUE(readBack(o, "hostile", leaves, tree));
    auto leaf = [](const std::string& path, const std::string& text) {
        return "[" + readback::jsonText(path) + ", " + readback::jsonText(text) + "]";
    };
    auto key
        = [](const std::string& k, const std::string& text) { return "\"" + k + "\": " + readback::jsonText(text); };
    const std::string players = "/OvrandoRpt/Report/GroupReport/Players/Player/";
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string display = g.players[i]->displayName();
        ASSERT_NE(display.find(names[i]), std::string::npos);
        EXPECT_NE(leaves.find(leaf(players + "Last", names[i])), std::string::npos) << leaves;
        EXPECT_NE(leaves.find(leaf(players + "Name", display)), std::string::npos);
        EXPECT_NE(
            leaves.find(leaf("/OvrandoRpt/Report/GroupReport/Ranking/PlayerRanking/Name", display)), std::string::npos);
        EXPECT_NE(tree.find(key("Last", names[i])), std::string::npos) << tree;
        EXPECT_NE(tree.find(key("Name", display)), std::string::npos);
    }
    EXPECT_NE(leaves.find(leaf(players + "PlayerID", "$id & <id>")), std::string::npos);
    EXPECT_NE(tree.find(key("PlayerID", "$id & <id>")), std::string::npos);
    EXPECT_NE(leaves.find(leaf("/OvrandoRpt/Report/GroupReport/Name", "</GroupReport>")), std::string::npos);
    EXPECT_NE(tree.find(key("Name", "</GroupReport>")), std::string::npos);
}

// In every import/export encoding, the default preferences' ANSI first, the
// XML dump declares its encoding by a name xmlLint knows and the JSON dump
// is UTF-8: names outside the encoding's letters come back whole from both.
TEST_F(DumpTest, LettersOutsideTheExportEncodingComeBackFromXmlAndJson)
{
    CompGroup& g = buildSwissWithPeriod();
    const std::vector<std::string> names = { "\u0141\u0105cki", "M\u00fcller \u20ac", "\u00c7a\u011fr\u0131" };
    for (size_t i = 0; i < names.size(); ++i)
        g.players[i]->famName = names[i];
    struct Case
    {
        int encoding;
        const char* declared;
    } const cases[] = {
        { Settings().encImpExp, "windows-1252" },
        { 0, "US-ASCII" },
        { 2, "UTF-8" },
    };
    XmlDumpOptions o;
    o.dumpPlayers = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        settings.encImpExp = c.encoding;
        const std::string xml = dump(o, 0, "letters");
        EXPECT_NE(readBytes(xml).find("encoding=\"" + std::string(c.declared) + "\""), std::string::npos);
        std::string leaves, tree;
        ASSERT_TRUE(readback::xml(xml, leaves));
        ASSERT_TRUE(readback::json(dump(o, 1, "letters"), tree));
        const std::string players = "/OvrandoRpt/Report/GroupReport/Players/Player/";
        for (const std::string& name : names) {
            EXPECT_NE(leaves.find("[" + readback::jsonText(players + "Last") + ", " + readback::jsonText(name) + "]"),
                std::string::npos)
                << leaves;
            EXPECT_NE(tree.find("\"Last\": " + readback::jsonText(name)), std::string::npos) << tree;
        }
    }
    // The letters the 8-bit encoding has stay bytes of it.
    settings.encImpExp = Settings().encImpExp;
    EXPECT_NE(readBytes(dump(o, 0, "ansi")).find("M\xfcller \x80"), std::string::npos);
    // The PHP dump, written in the encoding, warns that letters were lost;
    // in UTF-8 it has nothing to say.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoding);
        settings.encImpExp = c.encoding;
        DialogForm->lastMessage.clear();
        const std::string php = dump(o, 2, "letters");
        const bool lossy = c.encoding != 2;
        EXPECT_EQ(DialogForm->lastMessage.find(php + ": the encoding"), lossy ? 0u : std::string::npos)
            << DialogForm->lastMessage;
        if (lossy) {
            EXPECT_NE(DialogForm->lastMessage.find("\"\u0141\u0105cki\""), std::string::npos)
                << DialogForm->lastMessage;
        }
    }
}

// A dump holds the decimal separator at '.' and hideZeroDivs off while it
// runs and puts both back after it, whatever they were, also when its
// folder cannot be made.
TEST_F(DumpTest, SeparatorAndHideZeroDivsAreAsBeforeAfterADumpAndAfterAFailedOne)
{
    CompGroup& g = buildSwissWithPeriod();
    writeBytes(path("plainfile"), "x");
    XmlDumpOptions o = everything();
    for (bool hide : { true, false }) {
        SCOPED_TRACE(hide);
        comp.hideZeroDivs = hide;
        DecimalSeparatorGuard comma(',');
        for (int type = 0; type < 3; ++type) {
            const std::string fn = dump(o, type, "state");
            EXPECT_EQ(formatSettings().decimalSeparator, ',');
            EXPECT_EQ(comp.hideZeroDivs, hide);
            if (type == 1) {
                // Ivo Smit has no rated game: his performance rating is a
                // number in the dump, blank on the screen with the option on.
                EXPECT_EQ(readBytes(fn).find("\"TPR\": \"\""), std::string::npos);
                EXPECT_EQ(g.players[8]->rankingColumn(rcol::Tpr, 1).empty(), hide);
            }
        }
        XmlDumpOptions failing = o;
        for (int type = 0; type < 3; ++type) {
            failing.DumpType = type;
            failing.baseDir = path("plainfile/sub");
            failing.baseName = "failed";
            failing.ext = extension(type);
            XmlDump d(comp, failing);
            EXPECT_THROW(d.dumpfile(), FileError);
            EXPECT_EQ(formatSettings().decimalSeparator, ',');
        }
        EXPECT_EQ(comp.hideZeroDivs, hide);
    }
}

// The competition saved before and after dumps of everything gives the same
// file, and the dumps do not mark it changed.
struct UnchangedDumpTest : DumpTest
{
    void checkUnchanged()
    {
        const std::string saved = path("saved.ovd");
        ASSERT_TRUE(comp.writecomp(saved, SaveMode::Normal));
        const std::string before = readBytes(saved);
        EXPECT_FALSE(comp.changed());
        for (int type = 0; type < 3; ++type)
            dump(everything(), type, "unchanged");
        EXPECT_FALSE(comp.changed());
        ASSERT_TRUE(comp.writecomp(saved, SaveMode::Normal));
        EXPECT_TRUE(sameLines(readBytes(saved), before));
    }
};

TEST_F(UnchangedDumpTest, SwissCompetitionFileIsTheSameAfterADump)
{
    buildSwissWithPeriod();
    checkUnchanged();
}

TEST_F(UnchangedDumpTest, TeamCompetitionFileIsTheSameAfterADump)
{
    buildTeamsSelected();
    checkUnchanged();
}

// Round choices that find no round leave their sections empty: no elements
// in the XML, empty arrays in JSON and PHP.
TEST_F(DumpTest, ChoicesWithoutARoundLeaveTheirSectionsEmpty)
{
    CompGroup& g = buildSwissWithPeriod();
    g.actRound = -1;
    XmlDumpOptions o;
    o.selectedRankingRounds = 1;
    o.selectedPeriods = 1;
    o.selectedRounds = 1;
    o.selectedHistories = 1;
    o.dumpXTable = true;
    std::string leaves, tree;
    ASSERT_TRUE(readBack(o, "empty", leaves, tree));
    for (const char* k : { "Ranking", "PeriodRanking", "RoundHist", "History", "XRef" }) {
        EXPECT_NE(tree.find(std::string("\"") + k + "\": []"), std::string::npos) << k << ": " << tree;
        EXPECT_EQ(leaves.find(std::string("/") + k + "/"), std::string::npos) << k;
    }
}

// A game of a player who disregards results leaves the histories only when
// the competition's mask holds the dumps' bit (16).
TEST_F(DumpTest, GamesOfPlayersWhoDisregardResultsLeaveTheHistoriesByTheMask)
{
    CompGroup& g = buildSwissWithPeriod();
    g.players[0]->disregardResults = true;
    XmlDumpOptions o;
    o.selectedRounds = 4;
    for (bool bit : { false, true }) {
        comp.disRegardResultsMask = bit ? 16 : 1;
        const std::string text = readBytes(dump(o, 1, "mask"));
        // Anna Berg plays in every round.
        EXPECT_EQ(countOf(text, "\"Anna Berg\""), bit ? 0u : 4u);
    }
}

// The cross table of the first round ranks the players before any round;
// every player has one entry per other player.
TEST_F(DumpTest, CrossTableOfTheFirstRound)
{
    CompGroup& g = buildSwissWithPeriod();
    g.actRound = 0;
    XmlDumpOptions o;
    o.dumpXTable = true;
    o.listValues = true;
    std::string leaves, tree;
    ASSERT_TRUE(readBack(o, "xtable", leaves, tree));
    const size_t n = size_t(g.nrplayers());
    EXPECT_EQ(countOf(leaves, "/XRef/PlayerXRef/PlayerNr\""), n);
    EXPECT_EQ(countOf(leaves, "/XRef/PlayerXRef/PairXRef/Pref\""), n * (n - 1));
    EXPECT_EQ(countOf(tree, "\"OpponentNr\""), n * (n - 1));
    // Round 1: Anna Berg beat Eva Klein.
    EXPECT_NE(tree.find("{\"OpponentNr\": 5, \"Res\": \"1\""), std::string::npos) << tree;
}

// A player history counts absences with message in round order, so the one
// beyond the scoring table's limit gets the reduced score there.
TEST_F(DumpTest, PlayerHistoriesCountAbsencesInRoundOrder)
{
    CompGroup& g = buildSwissWithPeriod();
    g.rounds[1]->absences[2]->reason = ABS_WITH_MSG; // Ivo Smit, absent with message in rounds 1 and 2
    comp.rankingScores.amsgscore = 0.5;
    comp.rankingScores.amsg2score = 0.25;
    comp.rankingScores.maxnrabs = 1;
    XmlDumpOptions o;
    o.selectedHistories = 2;
    std::string leaves, tree;
    ASSERT_TRUE(readBack(o, "absences", leaves, tree));
    const std::string ivo = "\"PlayerNr\": 9, \"Player\": \"Ivo Smit\", \"Reason\": \"Abs with msg\", \"Score\": ";
    EXPECT_NE(tree.find(ivo + "0.5, \"PlainScore\": 0.5,"), std::string::npos) << tree;
    EXPECT_NE(tree.find(ivo + "0.2, \"PlainScore\": 0.25,"), std::string::npos) << tree;
}

// "Selected group" with no group selected writes the report without groups:
// no "GroupReport" in the XML, an empty "Group" array in JSON and PHP.
TEST_F(DumpTest, SelectedGroupWithoutASelectionWritesNoGroup)
{
    buildSwissWithPeriod();
    comp.selection.groupItem = -1;
    XmlDumpOptions o;
    o.selectedGroups = 0;
    o.dumpPlayers = true;
    EXPECT_TRUE(XmlDump(comp, o).chosenGroups().empty());
    std::string leaves, tree;
    ASSERT_TRUE(readBack(o, "nogroup", leaves, tree));
    EXPECT_EQ(leaves.find("GroupReport"), std::string::npos) << leaves;
    EXPECT_NE(tree.find("\"Site\": \"Utrecht\", \"Group\": []}"), std::string::npos) << tree;
}

// A board without a member on one side names that side "-" and its opponent
// -1 + the offset; an external game without an external opponent names it
// "???" and has no expected score.
TEST_F(DumpTest, EmptyBoardSidesAndExternalGamesWithoutOpponent)
{
    CompGroup& g = buildTeamsSelected();
    g.rounds[0]->games[0]->boards[1]->blacknr = -1; // Leiden has no member on board 2 in round 1
    Absence& ext = *g.rounds[1]->absences[0]; // Leiden's bye in round 2 becomes an external game
    ext.reason = ABS_EXTERN;
    ext.extopponent = -1;
    XmlDumpOptions o;
    o.selectedHistories = 2;
    o.selectedRounds = 2;
    o.dumpIndividuals = true;
    std::string leaves, tree;
    ASSERT_TRUE(readBack(o, "edges", leaves, tree));
    // Utrecht 1 (white) sees an empty opponent on board 2.
    EXPECT_NE(tree.find("\"Color\": \"W\", \"ActualColor\": \"W\", \"Opponent\": 0, \"White\": \"Bob Bakker\", "
                        "\"Black\": \"-\""),
        std::string::npos)
        << tree;
    EXPECT_NE(leaves.find("[\"/OvrandoRpt/Report/GroupReport/History/PlayerHist/GameHist/BoardHist/Black\", \"-\"]"),
        std::string::npos);
    const size_t at = tree.find("\"Reason\": \"Extern\", \"Score\"");
    ASSERT_NE(at, std::string::npos) << tree;
    const std::string absence = tree.substr(at, tree.find('}', at) - at);
    EXPECT_NE(absence.find("\"ExtOpponent\": \"???\""), std::string::npos) << absence;
    EXPECT_EQ(absence.find("ExpScore"), std::string::npos) << absence;
    EXPECT_NE(leaves.find("/AbsHist/ExtOpponent\", \"???\"]"), std::string::npos);
}
