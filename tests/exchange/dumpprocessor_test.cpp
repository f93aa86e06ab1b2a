// The file destination of the dumps: the save dialog it asks and the folder
// and base name the dump then writes to.

#include "exchange/dumpprocessor.h"
#include "exchange/xmldump.h"
#include "reports/reportfrontend.h"
#include "tests/exchange/dumpfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Answers the save dialog with `answer` (empty: Cancel) and records what it
// was shown; no other dialog is expected.
struct SaveAnswer : ReportFrontEnd
{
    std::string answer;
    std::vector<SaveDialogState> shown;

    bool runSaveDialog(SaveDialogState& dlg) override
    {
        shown.push_back(dlg);
        if (answer.empty())
            return false;
        dlg.fileName = answer;
        return true;
    }
    bool runPrintDialog() override
    {
        return false;
    }
    bool showEmailForm(const std::string&, bool, int&) override
    {
        return false;
    }
    bool mailFile(const std::string&) override
    {
        return false;
    }
    void printFile(const PrintJob&) override
    {
    }
    void showOnScreen(const ScreenReport&) override
    {
    }
    bool startProgram(const std::string&, const std::vector<std::string>&) override
    {
        return false;
    }
    bool openInTextEditor(const std::string&) override
    {
        return false;
    }
    bool openDocument(const std::string&) override
    {
        return false;
    }
};

} // namespace

TEST_F(DumpTest, FileDestinationAsksWhereAndTheDumpWritesThere)
{
    buildSwissWithPeriod();
    SaveAnswer fe;
    fe.answer = path("chosen/My Dump.final.json");
    FileDumpProcessor p(fe, path("proposed"), false, "JSON files|*.json", "json", "Spring_Open");
    ASSERT_TRUE(p.start());
    ASSERT_EQ(fe.shown.size(), 1u);
    EXPECT_EQ(fe.shown[0].fileName, path("proposed") + "/Spring_Open.json");
    EXPECT_EQ(fe.shown[0].initialDir, path("proposed"));
    EXPECT_EQ(fe.shown[0].filter, "JSON files|*.json");
    EXPECT_EQ(fe.shown[0].filterIndex, 1);
    EXPECT_FALSE(fe.shown[0].promptOverwrite);
    EXPECT_EQ(p.getLocalPath(), path("chosen"));
    EXPECT_EQ(p.getBaseName(), "My Dump.final");

    XmlDumpOptions o;
    o.DumpType = 1;
    o.baseDir = p.getLocalPath();
    o.baseName = p.getBaseName();
    o.ext = "json";
    const std::string fn = XmlDump(comp, o).dumpfile();
    EXPECT_EQ(fn, path("chosen/My Dump.final.json"));
    EXPECT_TRUE(std::filesystem::exists(fn));
    EXPECT_TRUE(p.dumpFile(fn));
    EXPECT_TRUE(p.finish());
    EXPECT_TRUE(std::filesystem::exists(fn)); // the file stays where it was written

    fe.answer.clear();
    FileDumpProcessor cancelled(fe, path("proposed"), true, "XML files|*.xml", "xml", "x");
    EXPECT_FALSE(cancelled.start());
    EXPECT_TRUE(fe.shown.back().promptOverwrite);
}
