// The player list and the chart of colours played, compared with golden
// files: a double round robin's cell holds both colours in the order played,
// a forfeit shows "-" unless colours count on forfeits, a game without a
// result ".".

#include "foundation/columntables.h"
#include "foundation/textbasics.h"
#include "reports/reporter.h"
#include "tests/golden.h"
#include "tests/reports/reportfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace listreports_test {

struct ListReportTest : ReportTest
{
    ListReportTest()
    {
        theSettings->encReport = 3; // UTF-8 without byte-order mark
        theSettings->checkRanking = false;
    }
    std::string write(int content, const std::vector<int>& values, int rd, const std::string& name)
    {
        std::string fn = path(name + ".txt");
        Reporter r(comp, ui);
        EXPECT_TRUE(r.createReportFileMain(RD_FILE, content, 0, rd, " ", 1, fn, values));
        return fn;
    }
    // The standings fields a report that ranks for a pairing must put back.
    std::vector<std::pair<double, int>> standings() const
    {
        std::vector<std::pair<double, int>> s;
        for (const auto& p : g.players)
            s.push_back({ p->score, p->rank });
        return s;
    }
    RecordingFrontEnd ui;
};

TEST_F(ListReportTest, PlayerList)
{
    EXPECT_TRUE(matchesGolden(write(RC_PLAYERS, { 0 }, 1, "players"), goldenFile("reports/players.expected")));
}

TEST_F(ListReportTest, PlayedColours)
{
    // Bakker has black against Aaltje now, a game without result and a
    // forfeit.
    Plround& r3 = addRound();
    r3.date = encodeDate(2024, 5, 15);
    addGame(r3, 1, 0, RES_DRAW);
    addGame(r3, 2, 1, RES_NONE);
    addGame(r3, 3, 4, RES_FORF_WHITE_WINS);
    const std::string plain = write(RC_COLOR_CHART, { 1, 1 }, 2, "colours_played");
    EXPECT_TRUE(matchesGolden(plain, goldenFile("reports/colours_played.expected")));
    comp.adjColorOnForfeit = true;
    const std::string forfeits = readFile(write(RC_COLOR_CHART, { 1, 1 }, 2, "colours_forfeit"));
    EXPECT_EQ(countOf(readFile(plain), " - "), 5u);
    EXPECT_EQ(countOf(forfeits, " - "), 3u); // the title lines only
}

// Pools A and B side by side and C alone, pools of up to three: the missing
// positions stay empty; the pairing bye stands in its pool.
TEST_F(ListReportTest, AmsterdamPools)
{
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    Plround& r3 = addRound();
    r3.preferredPoolSize = 3;
    auto pooled = [&](int w, int b, int pool) {
        Game& gm = addGame(r3, w, b, RES_NONE);
        gm.pool = pool;
        gm.whiteidx = 0;
        gm.blackidx = 1;
    };
    pooled(1, 0, 0);
    pooled(2, 3, 1);
    Absence& bye = addAbs(r3, 4, ABS_PAIRING_BYE);
    bye.pool = 2;
    bye.absidx = 0;
    const std::string fn = write(RC_POOLS, {}, 2, "pools");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/pools.expected")));
}

// The players a pairing of round 3 would see: Cohen is absent; the others
// with their byes. The group's standings and records stay as they were.
TEST_F(ListReportTest, AvailablePlayers)
{
    Plround& r3 = addRound();
    addAbs(r3, 2, 1);
    g.calcranking(1, {}, comp.mainorder, -1);
    const auto before = standings();
    const std::vector<int> ranking = g.ranking;
    const std::string fn = write(RC_AVAILABLE_PLAYERS, {}, 2, "available");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/available.expected")));
    EXPECT_EQ(standings(), before);
    EXPECT_EQ(g.ranking, ranking);
    EXPECT_EQ(g.ptref, nullptr);
    EXPECT_EQ(r3.games.size(), 0u);
}

// The colours due before round 3 in the Swiss system, Cohen absent and left
// out; the standings as they were before the report (after round 1 here),
// the session released.
TEST_F(ListReportTest, ColoursDue)
{
    comp.pairingsyst = SYSTEM_SWISS;
    Plround& r3 = addRound();
    addAbs(r3, 2, 1);
    comp.repAbsInColCh = false;
    g.calcranking(0, {}, comp.mainorder, -1);
    const auto before = standings();
    const std::vector<int> ranking = g.ranking;
    const std::string fn = write(RC_COLOR_CHART, { 0, 1 }, 2, "colours_due");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/colours_due.expected")));
    EXPECT_EQ(standings(), before);
    EXPECT_EQ(g.ranking, ranking);
    EXPECT_EQ(g.ptref, nullptr);
    EXPECT_TRUE(r3.games.empty());
}

// The floats column's header is the user's language's.
TEST_F(ListReportTest, ColoursDueFloatsHeaderInTheLanguage)
{
    comp.pairingsyst = SYSTEM_SWISS;
    addRound();
    g.calcranking(0, {}, comp.mainorder, -1);
    TXT_FLOATS = { "Flottants" };
    const std::string text = readFile(write(RC_COLOR_CHART, { 0, 1 }, 2, "colours_due_floats"));
    TXT_FLOATS = { "Floats" };
    EXPECT_NE(text.find("Flottants"), std::string::npos) << text;
    EXPECT_EQ(text.find("Floats"), std::string::npos) << text;
}

// Round 3 is half paired by hand: Bakker and Cohen in a fixed game,
// Aaltje and Smith in a free one, "=HYPERLINK" given the pairing bye. Cohen
// and Smith have each other's pairing numbers, so they are no player
// numbers.
struct SwissReportTest : ListReportTest
{
    SwissReportTest()
    {
        comp.pairingsyst = SYSTEM_SWISS;
        pl(2).pairingnr = 3;
        pl(3).pairingnr = 2;
        Plround& r3 = addRound();
        r3.date = encodeDate(2024, 5, 15);
        addGame(r3, 1, 2, RES_NONE).gametype = 0;
        addGame(r3, 0, 3, RES_NONE).gametype = 1;
        addAbs(r3, 4, ABS_PAIRING_BYE);
        g.calcranking(1, {}, comp.mainorder, -1);
    }
};

// The colours due in round 3 once it is half paired: the pairs that meet in
// it and may still meet (Aaltje - Smith) are written in capitals, both ways.
TEST_F(SwissReportTest, ColourChartMarksThePairsOfTheRound)
{
    const std::string fn = write(RC_COLOR_CHART, { 0, 1 }, 2, "colours_due_paired");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/colours_due_paired.expected")));
}

// Every player: the score groups of round 3 in pairing-number order, each
// with the colours played, the preference and whom he cannot meet.
TEST_F(SwissReportTest, AllPlayers)
{
    const auto before = standings();
    const std::vector<int> ranking = g.ranking;
    const std::vector<int> pairingrank = g.pairingrank;
    const std::string fn = write(RC_SWISS, { 1 }, 2, "swiss_all");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/swiss_all.expected")));
    EXPECT_EQ(standings(), before);
    EXPECT_EQ(g.ranking, ranking);
    EXPECT_EQ(g.pairingrank, pairingrank);
    EXPECT_EQ(g.ptref, nullptr);
    EXPECT_EQ(g.rounds[2]->games.size(), 2u);
    EXPECT_EQ(g.rounds[2]->absences.size(), 1u);
}

// Without all, the players of the fixed game are left out; the free game
// and the pairing bye place nobody yet.
TEST_F(SwissReportTest, OnlyThePlayersStillToPair)
{
    const auto before = standings();
    const std::string fn = write(RC_SWISS, { 0 }, 2, "swiss_open");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/swiss_open.expected")));
    EXPECT_EQ(standings(), before);
    EXPECT_EQ(g.ptref, nullptr);
}

// The first round has no colours yet: no history column; a round index
// outside the rounds still writes a table of everybody.
TEST_F(SwissReportTest, FirstRoundAndNoRound)
{
    std::string first = readFile(write(RC_SWISS, { 1 }, 0, "swiss_first"));
    std::erase(first, '\r');
    EXPECT_NE(first.find("Club Cup - Open A - Round 1\n"), std::string::npos) << first;
    EXPECT_NE(first.find("  1 Aaltje                 1   1 "), std::string::npos) << first;
    std::string none = readFile(write(RC_SWISS, { 1 }, -1, "swiss_none"));
    std::erase(none, '\r');
    EXPECT_NE(none.find("Club Cup - Open A - \n"), std::string::npos) << none;
    EXPECT_EQ(countOf(none, "Scoregroup"), 1u) << none;
    EXPECT_EQ(g.ptref, nullptr);
}

// The same table in every document type the dispatcher writes.
TEST_F(SwissReportTest, EveryDocumentType)
{
    for (int docType = 1; docType <= 6; ++docType) {
        SCOPED_TRACE(docType);
        const std::string fn = path("swiss" + std::to_string(docType));
        Reporter r(comp, ui);
        ASSERT_TRUE(r.createReportFileMain(RD_FILE, RC_SWISS, 0, 2, "|", docType, fn, { 1 }));
        const std::string text = readFile(fn);
        if (docType == 5)
            EXPECT_EQ(text.substr(0, 2), "PK"); // a workbook
        else
            EXPECT_NE(text.find("Bakker"), std::string::npos) << text;
    }
}

// The players a row's player cannot meet stay separate numbers however many
// the group has: the first player has met the two highest numbers, so four
// digits stood together ("9991000") or against the marker ("..1000"). A
// group holds at most 5,000 players, so 1,000 has the widest numbers there
// are (a session of 5,000 takes seconds in a checked build).
struct SwissReportSizeTest : ListReportTest, testing::WithParamInterface<int>
{
};

TEST_P(SwissReportSizeTest, BarredPlayersStaySeparated)
{
    const int n = GetParam();
    comp.pairingsyst = SYSTEM_SWISS;
    while (g.nrplayers() < n)
        addPlayer("Zeeman", 1500);
    addGame(addRound(), 0, n - 1, RES_WHITE_WINS);
    addGame(addRound(), n - 2, 0, RES_BLACK_WINS);
    std::string text = readFile(write(RC_SWISS, { 1 }, 4, "swiss_size"));
    std::erase(text, '\r');
    // Each row: rank, name, colours, pairing number, player number,
    // preference, score and then only numbers of players and "..".
    std::istringstream lines(text);
    std::string line;
    int rows = 0;
    bool inGroup = false;
    while (std::getline(lines, line)) {
        if (line.rfind("Scoregroup", 0) == 0) {
            inGroup = true;
            continue;
        }
        if (trimmed(line).empty()) {
            inGroup = false;
            continue;
        }
        if (!inGroup)
            continue;
        ++rows;
        std::istringstream tokens(line);
        std::vector<std::string> row { std::istream_iterator<std::string>(tokens), {} };
        auto isNumber
            = [](const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; };
        auto score = std::find_if(
            row.begin(), row.end(), [](const std::string& t) { return t.size() > 3 && t[t.size() - 3] == '.'; });
        ASSERT_NE(score, row.end()) << line;
        const auto player = std::find_if(std::make_reverse_iterator(score), row.rend(), isNumber);
        ASSERT_NE(player, row.rend()) << line;
        std::vector<int> barred;
        for (auto t = score + 1; t != row.end(); ++t) {
            if (*t == "..")
                continue;
            ASSERT_TRUE(isNumber(*t)) << line;
            barred.push_back(std::stoi(*t));
            EXPECT_LE(barred.back(), n) << line;
        }
        if (*player == "1") {
            for (int met : { 2, 5, n - 1, n })
                EXPECT_NE(std::find(barred.begin(), barred.end(), met), barred.end()) << met << " in " << line;
        }
    }
    EXPECT_EQ(rows, n);
}

INSTANTIATE_TEST_SUITE_P(GroupSizes, SwissReportSizeTest, testing::Values(9, 99, 999, 1000));

// The statistics of every group: Open A after its two rounds, Open B without
// a game; computing them leaves the standings after the last round as they
// were.
TEST_F(ListReportTest, StatisticsWithAndWithoutGames)
{
    CompGroup& second = *comp.groups[size_t(comp.addgroup())];
    second.groupName = "Open B";
    Player& zeeman = *second.players[size_t(second.addplayer(false))];
    zeeman.firstName.clear();
    zeeman.famName = "Zeeman";
    zeeman.initrating = 1500;
    g.calcranking(1, {}, comp.mainorder, -1);
    const auto before = standings();
    const std::string fn = write(RC_STATISTICS, {}, 1, "statistics");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/statistics.expected")));
    EXPECT_EQ(standings(), before);
}

} // namespace listreports_test
