// The file layer's options as the settings fill them, and where the file
// layer's reports reach the user.
#include "foundation/defaulttexts.h"
#include "foundation/settings.h"
#include "foundation/settingsfileoptions.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/settingsfilefixture.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>

namespace {

using SettingsFileOptions = AppTest;

// File options are one shared set that the running application fills. A nested TestApp takes them
// over for its lifetime, and its destructor must hand back what the outer fixture had installed.
TEST_F(SettingsFileOptions, TheOwnerFillsThemAndPutsThePreviousOnesBack)
{
    EXPECT_TRUE(fileOptions().report);
    EXPECT_EQ(fileOptions().programPath, settings.programPath);
    // Held as a separate object, so the changes made in the inner block cannot reach the values
    // compared at the end.
    FileOptions before = fileOptions();
    {
        TestApp inner([](AppOptions& o) { o.openLog = false; });
        inner.settings.taglim = 3;
        setFileOptionsFromSettings(inner.settings);
        EXPECT_EQ(fileOptions().taglim, 3);
    }
    EXPECT_EQ(fileOptions().taglim, before.taglim);
}

TEST_F(SettingsFileOptions, OptionsComeFromTheSettings)
{
    settings.taglim = 7;
    settings.writeCompactTags = true;
    settings.upperCaseElements = true;
    settings.isoEncoding = "ISO-8859-1";
    settings.programPath = "/opt/ovrando";
    settings.fileImpClass = 1;
    settings.dfltMonth = 7;
    settings.dfltDay = 20;
    // The sum is 257: bit 256 turns showXmlProblems on, and the extra bit 1 shows that other flags
    // may be set beside it. Default settings leave it off.
    settings.flags = 256 | 1;
    const FileOptions o = fileOptionsFromSettings(settings);
    EXPECT_EQ(o.taglim, 7);
    EXPECT_TRUE(o.writeCompactTags);
    EXPECT_TRUE(o.upperCaseElements);
    EXPECT_EQ(o.isoEncoding, "ISO-8859-1");
    EXPECT_EQ(o.programPath, "/opt/ovrando");
    EXPECT_EQ(o.fileImpClass, 1);
    EXPECT_EQ(o.dfltMonth, 7);
    EXPECT_EQ(o.dfltDay, 20);
    EXPECT_TRUE(o.showXmlProblems);
    EXPECT_FALSE(fileOptionsFromSettings(Settings()).showXmlProblems);

    // Up to here only a returned object was checked. This call installs the options for the file
    // layer, and the report callback must still be set afterwards.
    setFileOptionsFromSettings(settings);
    EXPECT_EQ(fileOptions().taglim, 7);
    EXPECT_TRUE(fileOptions().report);
}

// A plain TEST, because the settings file has to be on disk before the application starts. The
// callback writes it into the data folder that the start then reads.
TEST(SettingsFileOptionsAtStart, TheSettingsFileReadAtStartIsApplied)
{
    TestApp t([](AppOptions& o) {
        o.readSettingsFile = true;
        writeBytes(o.dataDir + "/Ovrando.set",
            SettingsFile::cfgText("<TagLim>5</TagLim><UppercaseElements>1</UppercaseElements>"));
    });
    EXPECT_EQ(t.settings.taglim, 5);
    EXPECT_EQ(fileOptions().taglim, 5);
    EXPECT_TRUE(fileOptions().upperCaseElements);
}

// Reading problems go to the log under XML (and with flags bit 256 to a plain
// message box too); the protocol's failure is the catalogue's "XML error".
TEST_F(SettingsFileOptions, ReportsReachTheLogTheMessageBoxAndTheDialog)
{
    const std::string english = txt(TXT_XML_ERROR);
    setText(TXT_XML_ERROR, "XML-Fehler");
    // The text catalogue outlives this test, so the destructor restores the entry even when the
    // ASSERT below leaves the function early.
    struct PutBack
    {
        std::string text;
        ~PutBack()
        {
            setText(TXT_XML_ERROR, text);
        }
    } putBack { english };
    writeBytes(path("in.xml"), "<R><Odd>1</Odd><A>1</A>text</R>");
    for (int flags : { 0, 256 }) {
        settings.flags = flags;
        setFileOptionsFromSettings(settings);
        XmlReader x(path("in.xml"), "", -1);
        x.scan();
        x.skipUntil(x.scanval, true);
        x.skiptag();
        x.xmlError();
    }
    const std::string line = "Unknown element <Odd> ignored in \"" + path("in.xml") + "\".";
    const std::string text = logText();
    const size_t first = text.find("XML    : " + line);
    // Must stop here on a miss: npos + 1 wraps to 0, and the next search would start over from the
    // beginning instead of looking for the second run's line.
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_NE(text.find("XML    : " + line, first + 1), std::string::npos) << text;
    EXPECT_EQ(plain, std::vector<std::string> { line }); // the second run only
    // The replaced text arriving here shows that the message is taken from the catalogue.
    EXPECT_EQ(app->consoleDialog().lastMessage, "XML-Fehler");
    EXPECT_EQ(app->consoleDialog().lastCaption, "Error");
}

// No flag is set here, unlike for reading problems. The value 9 against a limit of 3 must give
// exactly one message, naming the element, the value and the file.
TEST_F(SettingsFileOptions, AValueOutOfRangeIsAPlainMessage)
{
    XmlWriter x(path("out.xml"), 3, "", true);
    x.writeEnumTag("Kind", 9, 3);
    x.finish();
    EXPECT_EQ(
        plain, std::vector<std::string> { "Value out of range for Kind: 9\nin file \"" + path("out.xml") + "\"" });
}

} // namespace
