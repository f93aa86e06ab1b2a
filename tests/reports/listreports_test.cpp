// The player list and the chart of colours played, compared with golden
// files: a double round robin's cell holds both colours in the order played,
// a forfeit shows "-" unless colours count on forfeits, a game without a
// result ".".

#include "reports/reporter.h"
#include "tests/golden.h"
#include "tests/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace {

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
    // The colours due are not written here.
    Reporter r(comp, ui);
    EXPECT_FALSE(r.createReportFileMain(RD_FILE, RC_COLOR_CHART, 0, 2, " ", 1, path("due.txt"), { 0, 1 }));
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
    std::vector<std::pair<double, int>> before;
    for (const auto& p : g.players)
        before.push_back({ p->score, p->rank });
    const std::vector<int> ranking = g.ranking;
    const std::string fn = write(RC_AVAILABLE_PLAYERS, {}, 2, "available");
    EXPECT_TRUE(matchesGolden(fn, goldenFile("reports/available.expected")));
    std::vector<std::pair<double, int>> after;
    for (const auto& p : g.players)
        after.push_back({ p->score, p->rank });
    EXPECT_EQ(after, before);
    EXPECT_EQ(g.ranking, ranking);
    EXPECT_EQ(g.ptref, nullptr);
    EXPECT_EQ(r3.games.size(), 0u);
}

} // namespace
