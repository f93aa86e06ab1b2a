/*
 * Tests the header block that settings writes at the top of its XML files and checks again when it
 * reads them. The fixture pins the clock, and its check() wraps a header in a small root element,
 * lets checkfileinfo read it and reports both the verdict and the element the reader has reached.
 * The tests compare the exact bytes written, send the header through several encodings and two
 * file names, and run a table of good and bad headers. Warnings and errors are seen through the
 * console dialog's last caption and message, which are cleared before a check so that nothing
 * carries over.
 */
#include "foundation/datetime.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>

namespace {

// The expected dialog texts are compared whole, line break included. The first two go with the
// caption "Warning" and an accepted file, the other two with "Error" and a refusal.
const std::string kOlder = "This file was created with an older Ovrando version.\nCheck the settings";
const std::string kNewer = "This file was created with a newer Ovrando version.\nCheck the settings";
const std::string kNotOurs = "Could not read file\nIt is not a Ovrando file";
const std::string kWrongType = "Could not read file\nIt is an incorrect file type";

struct FileInfoTest : AppTest
{
    // This initializer runs before SetUp, so app must already be usable when the fixture is
    // constructed.
    TDialogForm& dialog = app->consoleDialog();

    void SetUp() override
    {
        settings.flags = 256; // any reading problem would show up in `plain`
        // Date and time of day add up to one timestamp, which the writing test expects as
        // 2020-05-17 13:45:10 in the Created element.
        pinClockForTests(encodeDate(2020, 5, 17) + encodeTime(13, 45, 10));
    }
    void TearDown() override
    {
        // The pin is not tied to the fixture's lifetime, so it is reset here for the tests that
        // follow in the same process.
        pinClockForTests(0);
    }
    // Checks a file of the given root content (the header first) and tells
    // what the reader stands on afterwards.
    bool check(const std::string& content, const std::string& tp, bool silent, std::string& next)
    {
        // Next gives an accepted header a known element to stop at. Content that leaves Contents
        // open makes the root's end tag arrive too early, which is how the "not closed" cases get
        // their XML error.
        writeBytes(path("h.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<OvrandoCfg>" + content + "<Next>1</Next></OvrandoCfg>");
        XmlReader x(path("h.xml"), path("h.tmp"), -1);
        // The reader starts on the root's start tag; this scan moves it to the header's, where
        // checkfileinfo has to begin.
        x.scan();
        const bool ok = settings.checkfileinfo(x, tp, silent);
        next = x.scansym == XML_START ? x.scanval : std::string();
        return ok;
    }
};

// Builds a Contents element in which an empty app, appVsn or vsn leaves its element out altogether
// instead of writing an empty one; the "no app" and "no data version" cases rely on that. The
// values go in unescaped, so they must not contain markup characters.
std::string header(const std::string& app, const std::string& appVsn, const std::string& vsn, const std::string& tp)
{
    std::string s = "<Contents>";
    if (!app.empty())
        s += "<App>" + app + "</App>";
    if (!appVsn.empty())
        s += "<AppVsn>" + appVsn + "</AppVsn>";
    if (!vsn.empty())
        s += "<Version>" + vsn + "</Version>";
    return s + "<FileType>" + tp + "</FileType><Created>2020-01-01 10:00:00</Created></Contents>";
}

// The comparison is byte for byte, so indentation, element order, CRLF line ends and the final
// blank line all count. The two version numbers are literals and must follow the program's own.
TEST_F(FileInfoTest, WritesTheFiveElementsOfContents)
{
    {
        XmlWriter x(path("w.xml"), 3, "", true);
        x.writetagstart("OvrandoCmp");
        settings.writefileinfo(x, "Competition file");
        // writefileinfo closes its own Contents element, so this one call closes the root.
        x.writetagend();
        x.finish();
    }
    EXPECT_EQ(readBytes(path("w.xml")),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
        "<OvrandoCmp>\r\n"
        "  <Contents>\r\n"
        "    <App>OVRANDO</App>\r\n"
        "    <AppVsn>18.3.1</AppVsn>\r\n"
        "    <Version>7.1.0</Version>\r\n"
        "    <FileType>Competition file</FileType>\r\n"
        "    <Created>2020-05-17 13:45:10</Created>\r\n"
        "  </Contents>\r\n"
        "</OvrandoCmp>\r\n"
        "\r\n");
}

TEST_F(FileInfoTest, WrittenHeaderIsAcceptedInEveryEncodingAndCompressed)
{
    settings.upperCaseElements = true; // names are matched without regard to case
    for (const std::string name : { "a.xml", "b.ovdz" }) {
        // Two names times six encodings give twelve round trips. The writer's last argument
        // alternates with enc: true for 0, 2 and 4, false for 1, 3 and 5.
        for (int enc = 0; enc <= 5; ++enc) {
            SCOPED_TRACE(name + " " + std::to_string(enc));
            {
                XmlWriter x(path(name), enc, path("w.tmp"), enc % 2 == 0);
                x.writetagstart("OvrandoCmp");
                settings.writefileinfo(x, "Competition file");
                x.writeIntTag("Rounds", 9);
                x.writetagend();
                x.finish();
            }
            XmlReader r(path(name), path("r.tmp"), -1);
            r.scan();
            dialog.lastMessage.clear();
            EXPECT_TRUE(settings.checkfileinfo(r, "Competition file", false));
            EXPECT_TRUE(dialog.lastMessage.empty()) << dialog.lastMessage;
            // Finding Rounds without another scan shows that the check left the reader on the
            // first element after the header.
            EXPECT_TRUE(r.isval("Rounds"));
            EXPECT_EQ(r.getInt(), 9);
        }
    }
    EXPECT_TRUE(plain.empty());
}

// A wrong App, a wrong file type or broken XML refuses the file; a version difference only warns.
// Data version 7.0.9, or none, counts as older than 7.1.0, and 7.2.0 as newer. An older or absent
// program version raises no message, but 18.3.2 against 18.3.1 warns as newer. With silent set the
// result stays the same and only the dialog is dropped.
TEST_F(FileInfoTest, ChecksProgramFileTypeAndVersions)
{
    struct Case
    {
        const char* what;
        std::string content;
        const char* tp;
        bool silent;
        bool result;
        std::string caption; // "" when no message
        std::string message;
    } cases[] = {
        { "current", header("OVRANDO", "18.3.1", "7.1.0", "Configfile"), "Configfile", false, true, "", "" },
        { "no data version", header("OVRANDO", "18.3.1", "", "Configfile"), "Configfile", false, true, "Warning",
            kOlder },
        { "older data", header("OVRANDO", "18.3.1", "7.0.9", "Configfile"), "Configfile", false, true, "Warning",
            kOlder },
        { "newer data", header("OVRANDO", "18.3.1", "7.2.0", "Configfile"), "Configfile", false, true, "Warning",
            kNewer },
        { "newer data, older app", header("OVRANDO", "17.0.0", "7.2", "Configfile"), "Configfile", false, true,
            "Warning", kNewer },
        { "newer app", header("OVRANDO", "18.3.2", "7.1.0", "Configfile"), "Configfile", false, true, "Warning",
            kNewer },
        { "older app", header("OVRANDO", "18.3.0", "7.1.0", "Configfile"), "Configfile", false, true, "", "" },
        { "no app version", header("OVRANDO", "", "7.1.0", "Configfile"), "Configfile", false, true, "", "" },
        { "silent warning", header("OVRANDO", "18.3.1", "7.2.0", "Configfile"), "Configfile", true, true, "", "" },
        { "app in lower case", header("ovrando", "18.3.1", "7.1.0", "Configfile"), "Configfile", false, false, "Error",
            kNotOurs },
        { "no app", header("", "18.3.1", "7.1.0", "Configfile"), "Configfile", false, false, "Error", kNotOurs },
        { "other kind", header("OVRANDO", "18.3.1", "7.1.0", "Competition file"), "Configfile", false, false, "Error",
            kWrongType },
        { "other kind silent", header("OVRANDO", "18.3.1", "7.1.0", "Competition file"), "Configfile", true, false, "",
            "" },
        { "kind case counts", header("OVRANDO", "18.3.1", "7.1.0", "configfile"), "Configfile", false, false, "Error",
            kWrongType },
        { "extra children",
            "<Contents><Comment>by <b>hand</b></Comment><App>OVRANDO</App><Tool/><AppVsn>18.3.1</AppVsn>"
            "<Version>7.1.0</Version><FileType>Defaults</FileType></Contents>",
            "Defaults", false, true, "", "" },
        { "not closed", "<Contents><App>OVRANDO</App><FileType>Configfile</FileType>text", "Configfile", false, false,
            "Error", "XML error" },
        { "not closed silent", "<Contents><App>OVRANDO</App><FileType>Configfile</FileType>text", "Configfile", true,
            false, "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.lastCaption.clear();
        dialog.lastMessage.clear();
        std::string next;
        EXPECT_EQ(check(c.content, c.tp, c.silent, next), c.result);
        EXPECT_EQ(dialog.lastCaption, c.caption);
        EXPECT_EQ(dialog.lastMessage, c.message);
        // Where the reader stops after a refusal is left open, so next is compared for accepted
        // headers only.
        if (c.result) {
            EXPECT_EQ(next, "Next"); // the reader stands past the header
        }
    }
    EXPECT_TRUE(plain.empty()); // the header's own children are never logged
}

} // namespace
