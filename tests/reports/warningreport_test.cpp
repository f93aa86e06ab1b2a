/*
 * Checks when a WarningReport shows its messages and what InfoForm then holds. The tests free the
 * report by closing an inner block, then compare InfoForm's display count with the one taken at
 * the start.
 */
#include "foundation/defaulttexts.h"
#include "foundation/infoform.h"
#include "reports/warningreport.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>

namespace {

class WarningReportTest : public ::testing::Test
{
protected:
    TestApp app;
    // Members are initialised in declaration order, so app is built before InfoForm is read here.
    int displaysBefore = InfoForm->displays;
};

TEST_F(WarningReportTest, TwoWarningsShowFirstLineWarningsAndTotalWhenFreed)
{
    {
        WarningReport report(txt(TXT_WARN_TOTAL), txt(TXT_WARN_TITLE), txt(TXT_WARN_POSSIBLE_REJECTION));
        report.addMessage("No white player in game.");
        report.addMessage("Player without a name.");
        EXPECT_EQ(InfoForm->displays, displaysBefore); // nothing before it is freed
    }
    EXPECT_EQ(InfoForm->displays, displaysBefore + 1);
    EXPECT_EQ(InfoForm->caption, "Warning(s)!");
    const std::vector<std::string> expected = {
        "There are possible problems in the report that may cause the report being rejected.",
        "No white player in game.",
        "Player without a name.",
        "Total 2 warning(s).",
    };
    EXPECT_EQ(InfoForm->lines, expected);
    EXPECT_EQ(InfoForm->width, 480);
    EXPECT_EQ(InfoForm->height, 320);
}

TEST_F(WarningReportTest, NoWarningsShowNothing)
{
    {
        WarningReport report("Total %d", "Head", "First");
        report.addMessage("dropped");
        // With the only message dropped, freeing the report shows no form, not even its first
        // line.
        report.clear();
    }
    EXPECT_EQ(InfoForm->displays, displaysBefore);
}

TEST_F(WarningReportTest, AnEarlierReportDoesNotRepeatItsFrameLines)
{
    {
        WarningReport report("Total %d", "Head", "First");
        report.addMessage("one");
        // Shown here and again when freed, hence two displays; frame lines kept among the messages
        // would appear twice in the second.
        report.report();
        EXPECT_EQ(report.messages(), std::vector<std::string> { "one" });
    }
    EXPECT_EQ(InfoForm->displays, displaysBefore + 2);
    EXPECT_EQ(InfoForm->lines, (std::vector<std::string> { "First", "one", "Total 1" }));
}

} // namespace
