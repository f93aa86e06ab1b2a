/*
 * Runs the update check against local web servers and compares what it shows, opens and stores.
 * Tests that need a reply write a version file under the server's root, run the check with the
 * clock pinned to one day and then look at the message dialog, the plain messages, the recorded
 * launcher starts and the date of the last check. Answers have to be queued beforehand, since the
 * check asks from within the call. Further tests cover a stalled server, a missing library, the
 * interval table and the choice of the download page.
 */
#include "exchange/updatecheck.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "platform/launcher.h"
#include "platform/transferlibs.h"
#include "tests/foundation/testapp.h"
#include "tests/libraries/httppeer.h"
#include "tests/platform/keeptransferdependencies.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A whole day without a time part, so it can be compared directly with the stored date of the last
// check.
const DateTime kToday = encodeDate(2026, 12, 15);

struct UpdateCheckTest : AppTest
{
    UpdateCheckTest()
    {
        // The clock stands at half past nine, yet the tests expect lastUpdateCheck to equal
        // kToday: the check has to store the day without the time.
        pinClockForTests(kToday + encodeTime(9, 30, 0));
        launcher::setStartHook([this](const std::string& program, const std::vector<std::string>& args, std::string&) {
            // Program and arguments go into one flat list, so an opened page reads as xdg-open
            // followed by the address.
            started.push_back(program);
            started.insert(started.end(), args.begin(), args.end());
            return true;
        });
        settings.progVersion = Version("19.0.1");
        // The page that is opened when the version file gives no usable address.
        settings.updatesite = "https://ovrando.example/";
        // Differs from kToday, so a test can tell whether the date moved.
        settings.lastUpdateCheck = encodeDate(2026, 1, 1);
    }
    ~UpdateCheckTest() override
    {
        // The hook captures this fixture, so it has to go before the fixture does.
        launcher::setStartHook(nullptr);
        pinClockForTests(0);
    }
    // Serves the text as the version file the settings name.
    void serveVersionFile(const std::string& text)
    {
        writeBytes(peer.root + "/ovrando.vsn", text);
        settings.updateUrl = peer.url("ovrando.vsn");
    }

    const HttpPeer& peer = httpPeer();
    const bool pinned = keepTransferDependenciesLoaded();
    TransferLibs libs { OVRANDO_LIB_DIR, [](const std::string&) {} };
    std::vector<std::string> started; // what the launcher was asked to start
};

// Version files as the server hands them out, and what the check makes of
// them: the question or message shown, the page opened on "yes", and whether
// the date of the last check moves.
TEST_F(UpdateCheckTest, HandlesVersionFiles)
{
    ASSERT_NE(peer.port, 0) << "the web server did not start";
    ASSERT_TRUE(libs.webpull().available);
    const std::string failed = "Update check failed";
    const std::string latest = "You already have the latest version.";
    const std::string newer = "Your version is newer than the latest one!";
    // The version text may bring a second line with it: 19.1.0 followed by a version date puts
    // that date between the new version and the installed one.
    auto offer = [](const std::string& version) {
        return "New version available: " + version + "\nYou have version 19.0.1\nGet it now?";
    };
    // One row is a reply, the mode it is checked in and the outcome. A message is expected in
    // either shown or plain, or in neither when the automatic mode keeps quiet.
    struct Case
    {
        std::string name;
        std::string file; // "" : nothing is served (404)
        bool beta;
        bool automatic;
        std::string shown; // the message dialog's message, "" none
        std::string plain; // the plain message, "" none
        std::string page; // opened on yes, "" none
        bool checked; // lastUpdateCheck became today
    };
    // Used with development versions off and on. Off, 19.0.1 equals the installed version and
    // nothing is offered; on, 19.0.2B1 is newer and its page is DevSiteUrl, although a release
    // address is present as well. The lines end in CR LF, which must not end up in the values.
    const std::string full = "[Ovrando]\r\n"
                             "SiteUrl=https://ovrando.example/site\r\n"
                             "LatestVersion=19.0.1\r\n"
                             "LatestVersionUrl=https://ovrando.example/release\r\n"
                             "LatestVersionDate=2026-11-01\r\n"
                             "DevSiteUrl=https://ovrando.example/dev\r\n"
                             "LatestDevVersion=19.0.2B1\r\n"
                             "LatestDevVersionDate=2026-12-01\r\n"
                             "[End]\r\n";
    // Keys and section names match in any case and with blanks around them, and nothing after
    // [End] counts, so 99.0.0 is ignored. A beta ranks below its release: 19.0.2B3 loses to
    // 19.0.2, which is offered instead. A reply without a version still counts as a check, while
    // no reply leaves the date alone; both are reported in manual mode and passed over in
    // automatic mode. An address that is not a web address falls back to the site from the
    // settings, even when the file has a valid SiteUrl further on.
    const std::vector<Case> cases = {
        { "bare line", "19.0.2\n", false, false, offer("19.0.2"), "", "https://ovrando.example/", true },
        { "bare line, automatic", "19.0.2", false, true, offer("19.0.2"), "", "https://ovrando.example/", true },
        { "any case",
            "  [ ovrando ]  \n latestversion = 19.1.0 \nLATESTVERSIONURL=https://ovrando.example/get\n"
            "LatestVersionDate = 2026-12-01\n[END]\nLatestVersion=99.0.0\n",
            false, false, offer("19.1.0\nVersion date: 2026-12-01"), "", "https://ovrando.example/get", true },
        { "after the end", "[End]\n20.0.0\n", false, false, "", failed, "", true },
        { "keys outside the section", "LatestVersion=20.0.0\n[Other]\nLatestVersion=21.0.0\n", false, false, "", failed,
            "", true },
        { "development off", full, false, false, latest, "", "", true },
        { "development on", full, true, false, offer("19.0.2B1\nVersion date: 2026-12-01"), "",
            "https://ovrando.example/dev", true },
        { "development not newer", "[Ovrando]\nLatestVersion=19.0.2\nLatestDevVersion=19.0.2B3\n", true, false,
            offer("19.0.2"), "", "https://ovrando.example/", true },
        { "older release", "18.9.9", false, false, newer, "", "", true },
        { "older release, automatic", "18.9.9", false, true, "", "", "", true },
        { "same release, automatic", "19.0.1", false, true, "", "", "", true },
        { "no version", "[Ovrando]\nSiteUrl=https://ovrando.example/site\n", false, false, "", failed, "", true },
        { "no version, automatic", "[Ovrando]\n", false, true, "", "", "", true },
        { "no reply", "", false, false, "", failed, "", false },
        { "no reply, automatic", "", false, true, "", "", "", false },
        { "page of another scheme", "[Ovrando]\nLatestVersion=20.0.0\nLatestVersionUrl=file:///etc/passwd\n", false,
            false, offer("20.0.0"), "", "https://ovrando.example/", true },
        { "page that is a command line",
            "[Ovrando]\nLatestVersion=20.0.0\nLatestVersionUrl=--help https://x\nSiteUrl=https://ovrando.example/s\n",
            false, false, offer("20.0.0"), "", "https://ovrando.example/", true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file.empty()) {
            // Takes away the file of the row before, so the server has nothing to send for the
            // same address.
            std::remove((peer.root + "/ovrando.vsn").c_str());
            settings.updateUrl = peer.url("ovrando.vsn");
        } else {
            serveVersionFile(c.file);
        }
        settings.checkForBeta = c.beta;
        // The rows share one fixture, so the date, messages, starts and answers are set afresh for
        // each.
        settings.lastUpdateCheck = encodeDate(2026, 1, 1);
        DialogForm->lastMessage.clear();
        plain.clear();
        started.clear();
        DialogForm->setNextAnswer(Answer::Yes); // when asked
        UpdateCheck check(settings);
        check.checkForUpdate(c.automatic);
        EXPECT_EQ(DialogForm->lastMessage, c.shown);
        // A message in the dialog uses up the queued answer, whether it is a question or a
        // statement; a plain message or silence leaves it. The count thus shows that the dialog
        // came up once or not at all.
        EXPECT_EQ(DialogForm->pendingAnswers(), c.shown.empty() ? 1u : 0u);
        // An unused answer would be taken by the next row, so an empty message is run to consume
        // it.
        while (DialogForm->pendingAnswers() > 0)
            DialogForm->runMessage("");
        EXPECT_EQ(plain, c.plain.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.plain });
        const std::vector<std::string> opened
            = c.page.empty() ? std::vector<std::string> {} : std::vector<std::string> { "xdg-open", c.page };
        EXPECT_EQ(started, opened);
        // The date must either become the pinned day or stay exactly at the one set above.
        EXPECT_EQ(settings.lastUpdateCheck, c.checked ? kToday : encodeDate(2026, 1, 1));
    }
}

// "No" opens nothing, and the check still counts.
TEST_F(UpdateCheckTest, NoOpensNothing)
{
    ASSERT_NE(peer.port, 0);
    serveVersionFile("20.0.0");
    DialogForm->setNextAnswer(Answer::No);
    UpdateCheck(settings).checkForUpdate(false);
    EXPECT_EQ(DialogForm->lastMessage, "New version available: 20.0.0\nYou have version 19.0.1\nGet it now?");
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(settings.lastUpdateCheck, kToday);
}

// Only the first 2048 bytes of a long reply are read.
TEST_F(UpdateCheckTest, ReadsTheFirst2048Bytes)
{
    ASSERT_NE(peer.port, 0);
    // The newlines fill the limit exactly, so the version starts at the first byte that is not
    // read and the check finds blank lines alone.
    serveVersionFile(std::string(2048, '\n') + "20.0.0\n");
    UpdateCheck(settings).checkForUpdate(false);
    EXPECT_EQ(plain, std::vector<std::string> { "Update check failed" });
    // Now 2040 newlines and the 7 bytes of the version line make 2047, which just fits.
    serveVersionFile(std::string(2040, '\n') + "20.0.0\n");
    // Queued for the second check only: the first ends in a plain message and would have left the
    // answer over.
    DialogForm->setNextAnswer(Answer::No);
    UpdateCheck(settings).checkForUpdate(false);
    EXPECT_EQ(DialogForm->lastMessage, "New version available: 20.0.0\nYou have version 19.0.1\nGet it now?");
}

// A server that never answers, or drips its reply, holds the automatic check
// (run at the start) no longer than its limit of 4 s plus a second: the
// check stays quiet and does not count. The library's own defaults are back
// afterwards: a reply larger than the check's size limit still arrives.
TEST_F(UpdateCheckTest, AStalledServerHoldsTheStartOnlySeconds)
{
    const HttpPeer& hostile = hostileHttpPeer();
    ASSERT_NE(hostile.port, 0) << "the misbehaving server did not start";
    ASSERT_TRUE(libs.webpull().available);
    settings.checkForUpdates = true;
    settings.checkForUpdatesInterval = 7; // every start
    // The two servers need different limits to be caught: silence would trip a limit on idle time,
    // but a slow drip keeps resetting such a limit and is stopped only by one on the whole
    // transfer.
    for (const char* path : { "silent", "drip-body" }) {
        SCOPED_TRACE(path);
        settings.updateUrl = hostile.url(path);
        DialogForm->lastMessage.clear();
        // The application's clock is pinned in these tests, so the time is taken from the steady
        // clock, which also ignores changes of the system time.
        const auto start = std::chrono::steady_clock::now();
        // True means that a check was due and was made, not that it got a reply.
        EXPECT_TRUE(UpdateCheck(settings).checkUpdateAuto());
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5);
        EXPECT_EQ(DialogForm->lastMessage, "");
        EXPECT_TRUE(plain.empty());
        // As the date stays, the next start tries again.
        EXPECT_EQ(settings.lastUpdateCheck, encodeDate(2026, 1, 1));
    }
    // The call returns the number of bytes received. 100000 is far beyond the 2048 bytes the check
    // reads, so a limit left behind in the library would show here.
    std::vector<char> buffer(200000);
    EXPECT_EQ(libs.webpull().httpGet(hostile.url("huge?size=100000").c_str(), buffer.data(),
                  static_cast<int32_t>(buffer.size()), 0, "", 0, "", ""),
        100000)
        << libs.webpull().webpullGetErrorText();
}

// Without the HTTP library the check says so in both modes and does not
// count.
TEST_F(UpdateCheckTest, WithoutTheHttpLibrary)
{
    TestFolder empty;
    // Made after the fixture's own libs and over a folder without libraries. UpdateCheck is handed
    // the settings alone, so it has to find this one by itself.
    TransferLibs none(empty.dir.string(), [](const std::string&) {});
    for (bool automatic : { false, true }) {
        DialogForm->lastMessage.clear();
        UpdateCheck(settings).checkForUpdate(automatic);
        EXPECT_EQ(DialogForm->lastMessage, "Webpull not available");
        EXPECT_EQ(settings.lastUpdateCheck, encodeDate(2026, 1, 1));
    }
}

// The automatic check runs when it is on and its interval has passed.
TEST_F(UpdateCheckTest, AutomaticCheckFollowsTheInterval)
{
    // A row gives the settings and the age of the last check; index is the position in the list of
    // intervals, not a number of days.
    struct Case
    {
        bool on;
        int index;
        int daysAgo; // -1: never checked
        bool due;
    };
    // Pairs of rows sit on both sides of a limit: index 0 is not due after 2 days but after 3,
    // index 3 not after 29 but after 30. Index 7 is due on the same day. Index 12 lies outside the
    // list and behaves like index 3. A check that is switched off stays off even after 400 days.
    const std::vector<Case> cases = {
        { true, 0, 2, false },
        { true, 0, 3, true },
        { true, 1, 6, false },
        { true, 1, 7, true },
        { true, 2, 14, true },
        { true, 3, 29, false },
        { true, 3, 30, true },
        { true, 4, 59, false },
        { true, 5, 90, true },
        { true, 6, 179, false },
        { true, 6, 180, true },
        { true, 7, 0, true },
        { true, 3, -1, true },
        { false, 7, 400, false },
        { true, 12, 29, false },
        { true, 12, 30, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.daysAgo));
        settings.checkForUpdates = c.on;
        settings.checkForUpdatesInterval = c.index;
        // A date of 0 stands for never checked, which is due at index 3 as well.
        settings.lastUpdateCheck = c.daysAgo < 0 ? 0 : kToday - c.daysAgo;
        // The time of day must not count: with a last check 2 days ago and 0.9 of today gone, 2.9
        // days have passed, and the three days of index 0 are still not over.
        EXPECT_EQ(updateCheckDue(settings, kToday + 0.9), c.due);
    }
    // Due, it runs: a missing file is quiet in automatic mode.
    ASSERT_NE(peer.port, 0);
    // The last row left checkForUpdates on, so the first call below runs; index 7 makes it due
    // whatever the date.
    settings.checkForUpdatesInterval = 7;
    settings.updateUrl = peer.url("missing.vsn");
    UpdateCheck check(settings);
    EXPECT_TRUE(check.checkUpdateAuto());
    settings.checkForUpdates = false;
    EXPECT_FALSE(check.checkUpdateAuto());
    EXPECT_TRUE(plain.empty());
}

// The addresses are tried in turn: development version, release, site and finally the fallback.
// Clearing them one by one moves the choice down this list.
TEST(DownloadPage, TakesTheFirstWebAddress)
{
    VersionFileInfo info;
    // Blanks alone count as no address, so the choice passes on to the release even with
    // development versions on.
    info.LatestDevVersionUrl = "  ";
    info.LatestVersionUrl = "http://ovrando.example/release";
    info.SiteUrl = "https://ovrando.example/site";
    EXPECT_EQ(downloadPage(info, true, "https://ovrando.example/"), "http://ovrando.example/release");
    info.LatestVersionUrl.clear();
    EXPECT_EQ(downloadPage(info, false, "https://ovrando.example/"), "https://ovrando.example/site");
    info.SiteUrl.clear();
    EXPECT_EQ(downloadPage(info, false, "https://ovrando.example/"), "https://ovrando.example/");
    // The fallback has to be a web address too; when it is not, there is no page at all.
    EXPECT_EQ(downloadPage(info, false, "mailto:x@y"), "");
    for (const char* bad :
        { "javascript:alert(1)", "https://", "http:///etc", "https://a b", "ftp://host/x", "/tmp/x" })
        EXPECT_FALSE(isWebAddress(bad)) << bad;
    // The scheme may be in capitals, and a query is allowed.
    EXPECT_TRUE(isWebAddress("HTTPS://ovrando.example/get?v=19"));
}

} // namespace
