// The progress of a long report: nothing shows until the report has run for
// a second, so the quick reports show nothing; then the display gets the
// target and every step. The console form writes its line at most every
// 250 ms and clears it when the report has ended.

#include "reports/consolereportprogress.h"
#include "reports/reportprogress.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace reportprogress_test {

// A display that records what reaches it.
struct RecordedDisplay : DelayedReportProgress
{
    explicit RecordedDisplay(std::function<int64_t()> clock)
        : DelayedReportProgress(std::move(clock))
    {
    }
    std::vector<std::string> seen;

protected:
    void showTarget(const std::string& caption, int target) override
    {
        seen.push_back(caption + " of " + std::to_string(target));
    }
    void update(const std::string& msg, int pos) override
    {
        seen.push_back(msg + std::to_string(pos));
    }
};

TEST(ReportProgressTest, TheDisplayAppearsOnlyOnceTheReportHasRunForASecond)
{
    int64_t now = 5000;
    RecordedDisplay quick([&now] { return now; });
    quick.setTarget("Crosstable", 40);
    for (int row = 1; row <= 40; ++row) {
        now += 20; // 800 ms in all
        quick.updateForm("", row);
    }
    EXPECT_FALSE(quick.shown());
    EXPECT_TRUE(quick.seen.empty());

    now = 0;
    RecordedDisplay slow([&now] { return now; });
    slow.setTarget("Crosstable", 3);
    now = 999;
    slow.updateForm("", 1);
    EXPECT_FALSE(slow.shown());
    now = 1000;
    slow.updateForm("", 2);
    EXPECT_TRUE(slow.shown());
    slow.updateForm("row ", 3);
    // A next table of the report gets the display at once.
    slow.setTarget("Crosstable B", 2);
    slow.updateForm("", 1);
    EXPECT_EQ(slow.seen, (std::vector<std::string> { "Crosstable of 3", "2", "row 3", "Crosstable B of 2", "1" }));
}

TEST(ReportProgressTest, TheConsoleLineIsWrittenEveryQuarterSecondAndClearedAtTheEnd)
{
    int64_t now = 0;
    std::ostringstream out;
    {
        ConsoleReportProgress progress(out, [&now] { return now; });
        progress.setTarget("Crosstable", 1000);
        for (int row = 1; row <= 1000; ++row) {
            now = row * 2; // 2 s in all: the line from 1 s on, every 250 ms
            progress.updateForm("", row);
        }
        EXPECT_EQ(out.str(),
            "Crosstable 500/1000\rCrosstable 625/1000\rCrosstable 750/1000\r"
            "Crosstable 875/1000\rCrosstable 1000/1000\r");
        out.str("");
    }
    EXPECT_EQ(out.str(), std::string(20, ' ') + "\r");

    // A quick report leaves nothing on the console.
    std::ostringstream quiet;
    {
        ConsoleReportProgress progress(quiet, [&now] { return now; });
        progress.setTarget("Crosstable", 10);
        for (int row = 1; row <= 10; ++row)
            progress.updateForm("", row);
    }
    EXPECT_EQ(quiet.str(), "");
}

} // namespace reportprogress_test
