// The expectancy reports: by round and by player, as rating changes and as
// score differences, compared with golden files; a round without a counted
// game shows ".".

#include "reports/groupreports.h"
#include "reports/reporter.h"
#include "tests/golden.h"
#include "tests/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace expectancyreports_test {

// Runs Reporter on the fixture's competition for one content and kind and returns the file's path,
// which the golden test hands to matchesGolden. The other test calls the text function directly,
// without a competition. The constructor fixes the settings before a report is written.
struct ExpectancyReportTest : ReportTest
{
    ExpectancyReportTest()
    {
        theSettings->encReport = 3; // UTF-8 without byte-order mark
        theSettings->checkRanking = false;
    }
    std::string write(int content, int kind, const std::string& name)
    {
        std::string fn = path(name + ".txt");
        Reporter r(comp, ui);
        // EXPECT_TRUE lets the test go on after a failed report, so the remaining kinds are still
        // tried.
        EXPECT_TRUE(r.createReportFileMain(RD_FILE, content, 0, 1, " ", 1, fn, { kind }));
        return fn;
    }
    RecordingFrontEnd ui;
};

TEST_F(ExpectancyReportTest, ByRoundAndByPlayer)
{
    const std::pair<int, const char*> kinds[] = { { 1, "rating" }, { 2, "score" } };
    for (const auto& [kind, name] : kinds) {
        const std::string byRound = std::string("expectancy_round_") + name;
        const std::string byPlayer = std::string("expectancy_player_") + name;
        EXPECT_TRUE(
            matchesGolden(write(RC_ROUND_EXPECTANCY, kind, byRound), goldenFile("reports/" + byRound + ".expected")));
        EXPECT_TRUE(
            matchesGolden(write(RC_EXPECTANCY, kind, byPlayer), goldenFile("reports/" + byPlayer + ".expected")));
    }
}

TEST(ExpectancyText, Kinds)
{
    // With 0 games the result is ".", not (1 - 0.5) * 20 = 10.
    EXPECT_EQ(GroupReports::reportExpectancyText(1, 0, 1, 0.5, 20), ".");
    // (1.5 - 0.75) * 20 = 15.0, padded to five characters.
    EXPECT_EQ(GroupReports::reportExpectancyText(1, 2, 1.5, 0.75, 20), " 15.0");
    // Kind 2 leaves out the factor 20: 0 - 0.64.
    EXPECT_EQ(GroupReports::reportExpectancyText(2, 1, 0, 0.64, 20), "-0.64");
    EXPECT_EQ(GroupReports::reportExpectancyText(3, 1, 0, 0.64, 20), "*");
}

} // namespace expectancyreports_test
