// The TRF files: the FIDE and Dutch rating reports, the competition's export
// and the input files of the three outside pairing engines, byte for byte,
// and the rules that keep their columns where the engines read them.
#include "competition/trfexport.h"
#include "foundation/defaulttexts.h"
#include "foundation/infoform.h"
#include "reports/trfxreport.h"
#include "tests/golden.h"
#include "tests/reports/resultreportfixture.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace trfxreport_test {

// The lines of a file, CR LF taken off; a line that ends without CR LF keeps
// what it has.
std::vector<std::string> linesOf(const std::string& text)
{
    // Empty text gives no lines, and a closing CR LF adds no empty line at the end: "a\r\nb\r\n"
    // gives "a" and "b", because pos then equals the size and the loop stops.
    std::vector<std::string> out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find("\r\n", pos);
        if (end == std::string::npos) {
            out.push_back(text.substr(pos));
            break;
        }
        out.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return out;
}

// The characters (not bytes) from column `from` (from 1) on, count of them.
std::string columns(const std::string& line, size_t from, size_t count)
{
    // A line shorter than the asked range gives a shorter or empty string, without padding, so a
    // comparison with a padded text also checks that the line reaches that far.
    std::string out;
    size_t col = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // A UTF-8 continuation byte has the form 10xxxxxx and does not advance the column. The "ü"
        // of Jürgen is two bytes but one column, and its second byte is copied or skipped together
        // with its first.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80)
            ++col;
        if (col >= from && col < from + count)
            out += line[i];
    }
    return out;
}

size_t charCount(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

struct TrfTest : ResultReportTest
{
    // The writes of a test go to this one path, and lines() reads it afresh on each call, so a
    // result describes the latest write and must be taken before the next one.
    std::string fn = path("out.trf");

    // The result does not tell whether a file was made: the tests below get false for a file
    // written with warnings, and true for an unknown type that writes none.
    bool write(int type, int range, int first, int last, char sep = '.')
    {
        return GroupReport::createRatingReport(
            comp, comp.selectedGroup(), fn, type, range, first, last, comp.startDate, comp.endDate, -1, sep, 0, 0);
    }
    std::vector<std::string> lines() const
    {
        return linesOf(readAll(fn));
    }
    std::vector<std::string> playerLines() const
    {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line, so a "001 "
        // further on does not count.
        for (const std::string& l : lines())
            if (l.rfind("001 ", 0) == 0)
                out.push_back(l);
        return out;
    }
    std::vector<std::string> warnings() const
    {
        // The information window shows the first line, the warnings, the total.
        const std::vector<std::string>& shown = InfoForm->lines;
        // With fewer than two lines, begin() + 1 and end() - 1 would not form a valid range.
        // Exactly two lines, the first and the total, give an empty list.
        if (shown.size() < 2)
            return {};
        return std::vector<std::string>(shown.begin() + 1, shown.end() - 1);
    }
};

struct GoldenCase
{
    // Also the base name of the golden file, so renaming a case means renaming its file.
    const char* name;
    int type;
    int range;
    // Rounds count from 0, so 0 is the first round.
    int lastRound;
    char sep;
};

const GoldenCase goldenCases[] = {
    { "fide", rtFide, rrSelectedGroup, 3, '/' },
    { "netherlands", rtNetherlands, rrRounds, 2, '.' },
    { "competition", rtCompetitionTrf, rrSelectedGroup, 3, '.' },
    { "javafo1", rtJavafo1, rrRounds, 3, '.' },
    { "javafo2", rtJavafo2, rrRounds, 3, '-' },
    { "bbpPairings", rtBbpPairings, rrRounds, 3, '.' },
};

TEST_F(TrfTest, EveryKindOfTheSmallTournamentMatchesItsGoldenFile)
{
    buildSwiss();
    for (const GoldenCase& c : goldenCases) {
        SCOPED_TRACE(c.name);
        // The result is ignored because warnings alone make it false; the comparison with the
        // golden file decides.
        write(c.type, c.range, 0, c.lastRound, c.sep);
        // With the variable below set, the fresh output replaces the golden file before the
        // comparison, which then compares the output with its own copy. Such a run records the
        // output and does not test it.
        const auto golden = goldenFile(std::string("reports/trf/") + c.name + ".expected");
        if (std::getenv("OVRANDO_WRITE_GOLDEN"))
            std::filesystem::copy_file(fn, golden, std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(matchesGolden(fn, golden));
    }
}

// The engines read fixed columns: the score at 81-84, the rank at 86-89 and
// one entry of ten characters per round from column 90, whatever the names,
// identifiers and letters outside ASCII hold.
TEST_F(TrfTest, PlayerLinesKeepTheirColumnsAndLongValuesAreCutWithAWarning)
{
    buildSwiss();
    for (int type : { int(rtFide), int(rtCompetitionTrf), int(rtBbpPairings) }) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(write(type, rrRounds, 0, 3));
        const std::vector<std::string> players = playerLines();
        ASSERT_EQ(players.size(), 9u);
        for (const std::string& l : players) {
            SCOPED_TRACE(l);
            // Blanks in columns 80 and 85 show that neither neighbour has run into the score
            // between them.
            EXPECT_EQ(columns(l, 80, 1), " ");
            EXPECT_NE(columns(l, 81, 4).find('.'), std::string::npos);
            EXPECT_EQ(columns(l, 85, 1), " ");
            // The fixed part takes 89 characters and each round adds ten, so a line with four
            // rounds has 129.
            EXPECT_EQ((charCount(l) - 89) % 10, 0u);
        }
        // The texts are searched for, not compared by position, since other warnings may stand
        // among them. The identifier has 15 characters against 11, the name 48 against 33.
        const std::vector<std::string> w = warnings();
        EXPECT_NE(
            std::find(w.begin(), w.end(),
                "Player Gert Bos: the identifier \"123456789012345\" is longer than its 11 characters and was cut."),
            w.end());
        EXPECT_NE(std::find(w.begin(), w.end(),
                      "Player Maximiliane Alexandra von Hohenberg-Wittelsbach: the name \"von Hohenberg-Wittelsbach, "
                      "Maximiliane Alexandra\" is longer than its 33 characters and was cut."),
            w.end());
    }
}

TEST_F(TrfTest, EngineFilesCarryTheFirstColourOnlyInTheFirstRound)
{
    buildSwiss();
    struct Case
    {
        int type;
        // 0 gives white and 2 gives black. With 3 the kinds differ: bbpPairings still gets white1,
        // while the Javafo1 file and the export get no line. The export carries the colour even
        // with last round 3, the engine files only with last round 0.
        int acolfirstcol;
        int lastRound;
        const char* expected; // nullptr: no XXC line
    } cases[] = {
        { rtJavafo1, 0, 0, "XXC white1" },
        { rtJavafo2, 2, 0, "XXC black1" },
        { rtJavafo1, 3, 0, nullptr },
        { rtBbpPairings, 3, 0, "XXC white1" },
        { rtBbpPairings, 1, 1, nullptr },
        { rtCompetitionTrf, 2, 3, "XXC black1" },
        { rtCompetitionTrf, 3, 3, nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.acolfirstcol << " " << c.lastRound);
        comp.acolfirstcol = c.acolfirstcol;
        write(c.type, rrRounds, 0, c.lastRound);
        // Starts empty for each case, so a file without an XXC line compares equal to the "" that
        // stands for nullptr; a std::string may not be compared with a null pointer.
        std::string xxc;
        for (const std::string& l : lines())
            if (l.rfind("XXC", 0) == 0)
                xxc = l;
        EXPECT_EQ(xxc, c.expected ? c.expected : "");
    }
}

TEST_F(TrfTest, EngineFilesAreUtf8WithoutMarkAndTheJavafo1FileUsesTheReportEncoding)
{
    buildSwiss();
    // With this value the Javafo1 file starts with the UTF-8 mark, while the other two must start
    // directly with "012", whatever the setting.
    settings.encResRep = 2;
    for (int type : { int(rtJavafo2), int(rtBbpPairings) }) {
        write(type, rrRounds, 0, 3);
        const std::string text = readAll(fn);
        EXPECT_EQ(text.rfind("012 Spring Open\r\n", 0), 0u) << type;
        EXPECT_NE(text.find("Groß, Jürgen"), std::string::npos) << type;
    }
    write(rtJavafo1, rrRounds, 0, 3);
    // The literal is split after \xBF because a hexadecimal escape takes every hex digit that
    // follows; joined, it would swallow the 012.
    EXPECT_EQ(readAll(fn).rfind("\xEF\xBB\xBF"
                                "012 ",
                  0),
        0u);
}

TEST_F(TrfTest, AnAdjournedGameTakesTheCharacterOfItsShareOfAWin)
{
    buildSwiss();
    Plround& r1 = *comp.groups[0]->round(0);
    r1.games[0]->reslt = RES_ADJOURNED;
    struct Case
    {
        double adjourned;
        // Exactly half a point gives '=', a larger share counts as a win and a smaller one as a
        // loss.
        char expected;
    } cases[] = { { 0.5, '=' }, { 0.75, '1' }, { 0.25, '0' } };
    for (const Case& c : cases) {
        comp.rankingScores.adjournedscore = c.adjourned;
        write(rtCompetitionTrf, rrSelectedGroup, 0, 3);
        // Anna's first round: against number 5 with white.
        EXPECT_EQ(columns(playerLines()[0], 90, 10), std::string("     5 w ") + c.expected) << c.adjourned;
    }
}

TEST_F(TrfTest, WithoutReportAllGamesAWinAgainstAnUnratedOpponentAddsNothingToTheScore)
{
    buildSwiss();
    comp.reportAllGames = false;
    write(rtFide, rrRounds, 0, 0);
    // Bram (number 2) beat the unrated Jürgen in round 1: the game is written
    // but his score stays 0.
    const std::string bram = playerLines()[1];
    EXPECT_EQ(columns(bram, 81, 4), " 0.0");
    EXPECT_EQ(columns(bram, 90, 10), "     6 b 1");
    // The same report with the switch on gives the point, which shows that the 0.0 came from the
    // switch and not from the round.
    comp.reportAllGames = true;
    write(rtFide, rrRounds, 0, 0);
    EXPECT_EQ(columns(playerLines()[1], 81, 4), " 1.0");
}

TEST_F(TrfTest, WarningsOfTheFideReportAndTheCompetitionRange)
{
    buildSwiss();
    comp.city.clear();
    EXPECT_FALSE(write(rtFide, rrCompetition, 0, 3));
    const std::vector<std::string> w = warnings();
    // The first two follow from the cleared city and the competition range; the other two come
    // from the data that buildSwiss sets up.
    for (const char* expected : {
             "The city name is missing but mandatory.",
             "This report is not officially supported for competition range. Please doublecheck the result or report "
             "group by group.",
             "Player Dirk van der Meer must have either an ID or a valid date of birth.",
             "Game Anna Berg-Carla Jansen has no or invalid result.",
         })
        EXPECT_NE(std::find(w.begin(), w.end(), expected), w.end()) << expected;
}

TEST_F(TrfTest, AnUnknownTypeWritesNothingAndReportsNoWarning)
{
    buildSwiss();
    EXPECT_TRUE(GroupReport::createRatingReport(comp, comp.selectedGroup(), fn, 99, 1, 0, 3, 0, 0, -1, '.', 0, 0));
    // Holds only while nothing in this test has written to fn before.
    EXPECT_FALSE(std::filesystem::exists(fn));
}

TEST_F(TrfTest, NumbersRunOnAcrossGroupsAndADateRangeWithoutRoundsLeavesTheRoundsEmpty)
{
    buildSwiss();
    CompGroup& second = *comp.groups[size_t(comp.addgroup())];
    addPlayer(second, "Zoe", "", "Zwart", 1500, "nl");
    addRound(second, encodeDate(2024, 5, 10));
    write(rtFide, rrCompetition, 0, 3);
    const std::vector<std::string> players = playerLines();
    ASSERT_EQ(players.size(), 10u);
    // The first group has nine players, so the only player of the second becomes 10, set to the
    // right in columns 5 to 8.
    EXPECT_EQ(columns(players[9], 1, 8), "001   10");

    // Called directly because write() passes the competition's own dates. The range of 1 and 2
    // June misses the rounds, so each line ends after its 89 fixed characters.
    GroupReport::createRatingReport(comp, comp.selectedGroup(), fn, rtNetherlands, rrDateRange, 0, 0,
        encodeDate(2024, 6, 1), encodeDate(2024, 6, 2), -1, '.', 0, 0);
    for (const std::string& l : playerLines())
        EXPECT_EQ(charCount(l), 89u) << l;
}

// FIDE rates the members: their 001 lines and the teams' 013 lines. The
// export numbers the teams by pairing number, unless its options ask for the
// members.
TEST_F(TrfTest, ATeamCompetitionReportsMembersToFideAndTeamsInTheExport)
{
    buildTeams();
    struct Case
    {
        const char* name;
        int type;
        // With 0 the export has a 001 line for each of the three teams, with 2 for each of the six
        // members. FIDE gets the members at 0 already.
        int trfOptions;
        size_t players;
    } cases[] = {
        { "team_fide", rtFide, 0, 6 },
        { "team_competition", rtCompetitionTrf, 0, 3 },
        { "team_competition_members", rtCompetitionTrf, 2, 6 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        comp.trfOptions = c.trfOptions;
        write(c.type, rrSelectedGroup, 0, 1);
        // Checked apart from the golden file, so the count still holds when the golden files are
        // being rewritten.
        EXPECT_EQ(playerLines().size(), c.players);
        const auto golden = goldenFile(std::string("reports/trf/") + c.name + ".expected");
        if (std::getenv("OVRANDO_WRITE_GOLDEN"))
            std::filesystem::copy_file(fn, golden, std::filesystem::copy_options::overwrite_existing);
        EXPECT_TRUE(matchesGolden(fn, golden));
    }
}

TEST_F(TrfTest, TheCompetitionsTrfSaveModeWritesTheSelectedGroup)
{
    buildSwiss();
    // writecompTRF takes no separator, so the setting decides: 2 gives the dashes of 24-05-10
    // below.
    settings.fideDateSep = 2;
    // Without a known name, a successful save names the competition after the file, with out.trf
    // turned into out.ovd.
    comp.nameKnown = false;
    ASSERT_TRUE(comp.writecompTRF(fn, writeCompetitionTrf));
    const std::vector<std::string> l = lines();
    ASSERT_GT(l.size(), 14u);
    // The position is fixed: a header line added before this one shifts it.
    EXPECT_EQ(l[12], "XXR 5");
    bool dates = false;
    for (const std::string& line : l)
        dates = dates || (line.rfind("132 ", 0) == 0 && columns(line, 90, 10) == "  24-05-10");
    EXPECT_TRUE(dates);
    EXPECT_EQ(comp.filename, path("out.ovd"));
}

// An engine pairs one group, whichever group the user has selected: its
// input is that group's, and the selection stays.
TEST_F(TrfTest, TheEngineInputIsTheGroupBeingPaired)
{
    CompGroup& g = buildSwiss();
    comp.addgroup();
    // Selects the new, empty group, so a writer that followed the selection would not match the
    // golden file of g.
    comp.selection.groupItem = 1;
    // The golden file was written with '.', so the setting must choose the same separator.
    settings.fideDateSep = 0;
    std::string error;
    ASSERT_TRUE(writeEngineTrf(g, fn, rtJavafo1, 3, error)) << error;
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/trf/javafo1.expected")));
    EXPECT_EQ(comp.selection.groupItem, 1);
    // A file that cannot be made: the reason goes to the pairing run, nothing is shown.
    console.str("");
    EXPECT_FALSE(writeEngineTrf(g, path("missing/folder/in.trf"), rtJavafo1, 3, error));
    EXPECT_NE(error.find("in.trf"), std::string::npos) << error;
    EXPECT_EQ(console.str(), "");
    // The selection must also be unchanged when the write fails.
    EXPECT_EQ(comp.selection.groupItem, 1);
}

TEST_F(TrfTest, ATrfFileThatCannotBeCreatedIsReportedAndChangesNothing)
{
    buildSwiss();
    // A successful save would now change the file name, so finding "before.ovd" afterwards shows
    // that the failure left it alone.
    comp.nameKnown = false;
    comp.filename = "before.ovd";
    const std::string bad = path("missing/folder/out.trf");
    EXPECT_FALSE(comp.writecompTRF(bad, writeCompetitionTrf));
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_EQ(comp.filename, "before.ovd");
    EXPECT_NE(console.str().find("out.trf"), std::string::npos) << console.str();
}

// Games already made in later rounds are pairs the engine must not make again;
// only the engine files carry them.
TEST_F(TrfTest, EngineFilesForbidThePairsOfLaterRoundsWhenAsked)
{
    buildSwiss();
    comp.forbidFuturePairings = true;
    auto xxp = [this] {
        std::vector<std::string> out;
        for (const std::string& l : lines())
            if (l.rfind("XXP", 0) == 0)
                out.push_back(l);
        return out;
    };
    write(rtCompetitionTrf, rrSelectedGroup, 0, 3);
    // The export's own XXP lines, written with the switch already on, serve as the base; the
    // engine file must repeat them and then add the later pairs in exactly this order.
    const std::vector<std::string> base = xxp();
    write(rtBbpPairings, rrRounds, 0, 2);
    std::vector<std::string> expected = base;
    for (const char* pair : { "XXP 1 3", "XXP 5 2", "XXP 7 8" })
        expected.push_back(pair);
    EXPECT_EQ(xxp(), expected);
}

} // namespace trfxreport_test
