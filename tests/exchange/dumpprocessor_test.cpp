// The file destination of the dumps: the save dialog it asks and the folder
// and base name the dump then writes to.

#include "exchange/xmldump.h"
#include "reports/dumpprocessor.h"
#include "tests/exchange/dumpfixture.h"
#include "tests/reports/reportfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

TEST_F(DumpTest, FileDestinationAsksWhereAndTheDumpWritesThere)
{
    buildSwissWithPeriod();
    RecordingFrontEnd fe;
    // The name has a blank and two dots: only the last extension is cut off, which leaves "My
    // Dump.final". The test does not make the folder itself before the dump writes there.
    fe.saveAs = path("chosen/My Dump.final.json");
    FileDumpProcessor p(fe, path("proposed"), false, "JSON files|*.json", "json", "Spring_Open");
    ASSERT_TRUE(p.start());
    ASSERT_EQ(fe.saveDialogs.size(), 1u);
    EXPECT_EQ(fe.saveDialogs[0].fileName, path("proposed") + "/Spring_Open.json");
    EXPECT_EQ(fe.saveDialogs[0].initialDir, path("proposed"));
    EXPECT_EQ(fe.saveDialogs[0].filter, "JSON files|*.json");
    EXPECT_EQ(fe.saveDialogs[0].filterIndex, 1);
    EXPECT_FALSE(fe.saveDialogs[0].promptOverwrite);
    EXPECT_EQ(p.getLocalPath(), path("chosen"));
    EXPECT_EQ(p.getBaseName(), "My Dump.final");

    XmlDumpOptions o;
    o.DumpType = 1;
    o.baseDir = p.getLocalPath();
    o.baseName = p.getBaseName();
    o.ext = "json";
    // Folder, base name and extension put together must give exactly the file that was chosen, or
    // the dump would land beside it.
    const std::string fn = XmlDump(comp, o).dumpfile();
    EXPECT_EQ(fn, path("chosen/My Dump.final.json"));
    EXPECT_TRUE(std::filesystem::exists(fn));
    EXPECT_TRUE(p.dumpFile(fn));
    EXPECT_TRUE(p.finish());
    EXPECT_TRUE(std::filesystem::exists(fn)); // the file stays where it was written

    // A refused dialog makes start return false, and the caller must then write nothing. The
    // constructor's third argument is true this time, and the dialog's overwrite prompt follows
    // it.
    fe.saveOk = false;
    FileDumpProcessor cancelled(fe, path("proposed"), true, "XML files|*.xml", "xml", "x");
    EXPECT_FALSE(cancelled.start());
    EXPECT_TRUE(fe.saveDialogs.back().promptOverwrite);
}
