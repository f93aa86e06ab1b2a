// Two contents of the report dispatcher: the statistics of every group in one
// file, and the pairing verification, which the dispatcher writes through the
// service its caller hands in.

#include "competition/compgroup.h"
#include "records/document.h"
#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "tests/reports/reportfixture.h"

#include <gtest/gtest.h>

namespace reportercontents_test {

struct ReporterContents : ReportTest
{
    RecordingFrontEnd ui;
};

TEST_F(ReporterContents, StatisticsOfEveryGroupInOneFile)
{
    CompGroup& second = *comp.groups[size_t(comp.addgroup())];
    second.groupName = "Open B";
    ui.saveAs = path("stats.txt");
    ASSERT_TRUE(Reporter::Report(comp, ui, RD_FILE, RC_STATISTICS, {}));
    std::string text = readFile(path("stats.txt"));
    std::erase(text, '\r');
    const size_t a = text.find("Club Cup - Utrecht - Open A\n");
    const size_t b = text.find("Club Cup - Utrecht - Open B\n");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_LT(a, b);
    // Each group's own figures: four games in Open A, none in Open B.
    const std::string first = text.substr(a, b - a);
    const std::string other = text.substr(b);
    EXPECT_NE(first.find("Total games played                    4"), std::string::npos) << first;
    EXPECT_NE(other.find("Total games played                    0"), std::string::npos) << other;
    // Each section begins with its own title line; nothing is put between them.
    EXPECT_FALSE(first.ends_with("\n\n")) << first;
    EXPECT_NE(first.rfind("\nStddev current rating"), std::string::npos) << first;
}

TEST_F(ReporterContents, VerificationIsWrittenThroughTheCallersService)
{
    struct Call
    {
        CompGroup* grp = nullptr;
        EngineCode eng = ENGINE_CODE_NONE;
        int first = 0;
        int last = 0;
    };
    std::vector<Call> calls;
    bool written = true;
    Reporter r(comp, ui);
    r.testVerify = [&](CompGroup& grp, const Reporter::DocumentOpener& open, EngineCode eng, int first, int last) {
        calls.push_back({ &grp, eng, first, last });
        auto doc = open();
        doc->writeline("Round 1");
        doc->close();
        return written;
    };
    ui.saveAs = path("verify.txt");
    ASSERT_TRUE(r.createReport(RD_FILE, RC_TEST_VERIFY, { 17 }));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].grp, &g);
    EXPECT_EQ(calls[0].eng, ENGINE_CODE_NATIVE);
    EXPECT_EQ(calls[0].first, -1) << "all rounds";
    EXPECT_EQ(calls[0].last, -1);
    EXPECT_NE(readFile(path("verify.txt")).find("Round 1"), std::string::npos);

    // A verification that could not write its report leaves no file.
    written = false;
    ui.saveAs = path("failed.txt");
    EXPECT_FALSE(r.createReport(RD_FILE, RC_TEST_VERIFY, { 17 }));
    EXPECT_FALSE(exists(path("failed.txt")));
}

} // namespace reportercontents_test
