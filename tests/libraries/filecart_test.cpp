#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/ftppeer.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Before any call: the library's error text as it was loaded.
const std::string errorTextAtLoad = ftpGetErrorText();

std::string errorText()
{
    return ftpGetErrorText();
}

// Every byte value, CR LF pairs, lone CRs and LFs and NULs: a transfer that
// is not byte for byte changes some of them.
std::string binaryContent(size_t size)
{
    std::string bytes;
    for (size_t i = 0; bytes.size() < size; ++i) {
        bytes += static_cast<char>(i % 256);
        if (i % 7 == 0)
            bytes += "\r\n";
        if (i % 11 == 0)
            bytes += std::string("\0\n\r", 3);
    }
    return bytes;
}

using PeerOf = const FtpPeer& (*)();

// Each case runs against pyftpdlib and vsftpd, in a folder of its own on the
// server, "/<case name>", connected and standing there; local files go to its
// own test folder.
class FilecartTest : public ::testing::TestWithParam<PeerOf>
{
protected:
    void SetUp() override
    {
        if (peer.port == 0 && !peer.unavailable.empty())
            GTEST_SKIP() << peer.unavailable;
        ASSERT_NE(peer.port, 0) << "the FTP server did not start";
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        base = "/" + name.substr(0, name.find('/'));
        fs::create_directories(peer.root + base);
        ASSERT_EQ(connect(), 0) << errorText();
        ASSERT_EQ(ftpChdir(base.c_str()), 0) << errorText();
    }
    void TearDown() override
    {
        ftpClose();
        ftpSetPassive(0);
    }

    int connect()
    {
        return ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, 0, "", 0, "", "");
    }
    // A file of the server, by its path below the case's folder.
    std::string onServer(const std::string& name) const
    {
        return peer.root + base + "/" + name;
    }

    bool isVsftpd() const
    {
        return GetParam() == &vsftpdPeer;
    }

    const FtpPeer& peer = GetParam()();
    std::string base;
    TestFolder local;
};

INSTANTIATE_TEST_SUITE_P(
    Peers, FilecartTest, ::testing::Values(&ftpPeer, &vsftpdPeer), [](const ::testing::TestParamInfo<PeerOf>& info) {
        return std::string(info.param == &ftpPeer ? "pyftpdlib" : "vsftpd");
    });

TEST_P(FilecartTest, TheErrorTextStartsEmptyThenKeepsTheLastFailure)
{
    EXPECT_EQ(errorTextAtLoad, "");
    ftpClose();
    EXPECT_EQ(ftpConnect("127.0.0.1", peer.port, FtpPeer::user, "wrong", 0, "", 0, "", ""), -1);
    const std::string refused = errorText();
    EXPECT_EQ(refused.substr(0, 4), "530 ") << refused;
    EXPECT_EQ(ftpGetErrorCode(), 0);
    // Successes leave the text of the last failure.
    ASSERT_EQ(connect(), 0);
    EXPECT_EQ(ftpChdir(base.c_str()), 0);
    EXPECT_EQ(errorText(), refused);
    // The next failure replaces it with the server's reply.
    EXPECT_EQ(ftpDelete("no-such-file"), -1);
    EXPECT_EQ(errorText().substr(0, 4), "550 ") << errorText();
    EXPECT_EQ(ftpGetErrorCode(), 0);
}

// One login per connection; a second connect is refused whatever its proxy
// and leaves the first connection working; close says goodbye, and a closed
// client connects again.
TEST_P(FilecartTest, ConnectsOnceClosesAndReconnects)
{
    const size_t mark = peer.mark();
    for (int proxyType : { 0, 1, 3 }) {
        EXPECT_EQ(
            ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, proxyType, "127.0.0.1", 1, "u", "p"),
            -1);
        EXPECT_EQ(errorText(), "Already connected.");
    }
    writeBytes(local.path("one.txt"), "one");
    EXPECT_EQ(ftpPut(local.path("one.txt").c_str(), "one.txt"), 0) << errorText();
    EXPECT_EQ(ftpExists("one.txt"), 1);
    // The flags that do not change how the client connects are kept.
    ftpSetUseIPV6(1);
    ftpSetKeepAlive(1);
    EXPECT_EQ(ftpGetUseIPV6(), 1);
    EXPECT_EQ(ftpGetKeepAlive(), 1);
    EXPECT_EQ(ftpClose(), 0);
    EXPECT_EQ(ftpClose(), 0); // not connected: nothing to do
    EXPECT_EQ(ftpPut(local.path("one.txt").c_str(), "two.txt"), -1);
    EXPECT_EQ(errorText(), "Not connected.");
    EXPECT_EQ(connect(), 0) << errorText();
    ftpSetUseIPV6(0);
    ftpSetKeepAlive(0);
    EXPECT_EQ(peer.commandsSince(mark, { "USER", "QUIT" }), (std::vector<std::string> { "QUIT", "USER arbiter" }));
    // A new connection starts in the login folder.
    EXPECT_EQ(ftpExists("one.txt"), 0);
    EXPECT_EQ(ftpExists(base.substr(1).c_str()), 1);
}

struct WalkCase
{
    const char* name;
    int (*walk)(const char*);
    const char* path;
    std::vector<std::string> folders; // there before, below the case's folder
    int result;
    std::vector<std::string> commands; // "{}" stands for the case's folder
    std::string endsIn; // the current remote folder afterwards, "{}" as above; "{up}" its parent
};

std::string expand(std::string text, const std::string& folder)
{
    const std::string up = folder.substr(0, folder.rfind('/'));
    for (size_t at = text.find("{up}"); at != std::string::npos; at = text.find("{up}"))
        text.replace(at, 4, up);
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}"))
        text.replace(at, 2, folder);
    return text;
}

// The folder walks: every component on its own, empty components and "."
// doing nothing when changing, ".." going up, a failed step ending the walk
// where it stands; go-to making what it cannot enter.
TEST_P(FilecartTest, WalksPathsComponentByComponent)
{
    const WalkCase cases[] = {
        { "empty", ftpChdir, "", {}, 0, {}, "{}" },
        { "lone separator", ftpGodir, "\\", {}, 0, {}, "{}" },
        { "lone slash", ftpMkdir, "/", {}, 0, {}, "{}" },
        { "nested", ftpChdir, "a/b", { "a/b" }, 0, { "CWD {}/a", "CWD {}/a/b" }, "{}/a/b" },
        { "backslashes", ftpChdir, "a\\b", { "a/b" }, 0, { "CWD {}/a", "CWD {}/a/b" }, "{}/a/b" },
        { "leading separator is relative", ftpChdir, "/a", { "a" }, 0, { "CWD {}/a" }, "{}/a" },
        { "doubled and trailing separators", ftpChdir, "a//b/", { "a/b" }, 0, { "CWD {}/a", "CWD {}/a/b" }, "{}/a/b" },
        { "dots", ftpChdir, "a/./..", { "a" }, 0, { "CWD {}/a", "CWD {}/a", "CDUP", "PWD" }, "{}" },
        { "up alone", ftpChdir, "..", {}, 0, { "CWD {}", "CDUP", "PWD" }, "{up}" },
        { "missing stops the walk", ftpChdir, "a/missing/b", { "a" }, -1, { "CWD {}/a", "CWD {}/a/missing" }, "{}/a" },
        { "make each component here", ftpMkdir, "x/y", {}, 0, { "MKD {}/x", "MKD {}/y" }, "{}" },
        { "make an empty name", ftpMkdir, "x//y", {}, -1, { "MKD {}/x", "MKD" }, "{}" },
        { "go makes missing levels", ftpGodir, "a/n/m", { "a" }, 0,
            { "CWD {}/a", "CWD {}/a/n", "MKD {}/a/n", "CWD {}/a/n", "CWD {}/a/n/m", "MKD {}/a/n/m", "CWD {}/a/n/m" },
            "{}/a/n/m" },
        { "go up and over", ftpGodir, "../w", {}, 0,
            { "CWD {}", "CDUP", "PWD", "CWD {up}/w", "MKD {up}/w", "CWD {up}/w" }, "{up}/w" },
    };
    writeBytes(local.path("marker"), "here");
    int n = 0;
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = base + "/" + std::to_string(++n);
        for (const std::string& f : c.folders)
            fs::create_directories(peer.root + folder + "/" + f);
        fs::create_directories(peer.root + folder);
        ftpClose();
        ASSERT_EQ(connect(), 0);
        ASSERT_EQ(ftpChdir(folder.c_str()), 0);
        const size_t mark = peer.mark();
        EXPECT_EQ(c.walk(c.path), c.result);
        std::vector<std::string> expected;
        for (const std::string& command : c.commands)
            expand(command, folder).swap(expected.emplace_back());
        EXPECT_EQ(peer.commandsSince(mark, { "CWD", "CDUP", "MKD", "PWD" }), expected);
        // Where the walk left the client: a file put now lands there.
        const std::string marker = "marker" + std::to_string(n);
        ASSERT_EQ(ftpPut(local.path("marker").c_str(), marker.c_str()), 0) << errorText();
        EXPECT_TRUE(fs::exists(peer.root + expand(c.endsIn, folder) + "/" + marker));
    }
}

// Uploads and downloads are byte for byte, in passive and in active mode.
TEST_P(FilecartTest, TransfersByteForByteInBothModes)
{
    const std::string bytes = binaryContent(300000);
    writeBytes(local.path("up.bin"), bytes);
    for (bool passive : { true, false }) {
        SCOPED_TRACE(passive ? "passive" : "active");
        ftpSetPassive(passive);
        EXPECT_EQ(ftpGetPassive(), passive);
        const size_t mark = peer.mark();
        ASSERT_EQ(ftpPut(local.path("up.bin").c_str(), "data.bin"), 0) << errorText();
        EXPECT_EQ(readBytes(onServer("data.bin")), bytes);
        ASSERT_EQ(ftpGet(local.path("down.bin").c_str(), "data.bin"), 0) << errorText();
        EXPECT_EQ(readBytes(local.path("down.bin")), bytes);
        // A shorter file replaces the longer one whole.
        writeBytes(local.path("short.bin"), std::string("\r\n\0", 3));
        ASSERT_EQ(ftpPut(local.path("short.bin").c_str(), "data.bin"), 0);
        EXPECT_EQ(readBytes(onServer("data.bin")), std::string("\r\n\0", 3));
        const std::vector<std::string> data = peer.commandsSince(mark, { "PASV", "EPSV", "PORT", "EPRT" });
        ASSERT_EQ(data.size(), 3u);
        for (const std::string& command : data)
            EXPECT_EQ(command.substr(0, 4) == "EPSV" || command.substr(0, 4) == "PASV", passive) << command;
    }
}

// A download that fails keeps the local file as it was; one that works
// replaces it; no temporary file is left either way.
TEST_P(FilecartTest, FailedDownloadKeepsTheLocalFile)
{
    writeBytes(local.path("page.htm"), "old page");
    EXPECT_EQ(ftpGet(local.path("page.htm").c_str(), "missing.htm"), -1);
    EXPECT_EQ(errorText().substr(0, 4), "550 ") << errorText();
    EXPECT_EQ(readBytes(local.path("page.htm")), "old page");
    writeBytes(onServer("page.htm"), "new page");
    EXPECT_EQ(ftpGet(local.path("page.htm").c_str(), "page.htm"), 0) << errorText();
    EXPECT_EQ(readBytes(local.path("page.htm")), "new page");
    EXPECT_EQ(std::distance(fs::directory_iterator(local.dir), fs::directory_iterator()), 1);
    // Into a folder that does not exist: refused before anything is asked.
    EXPECT_EQ(ftpGet(local.path("none/page.htm").c_str(), "page.htm"), -1);
    EXPECT_NE(errorText().find("none/page.htm"), std::string::npos) << errorText();
}

TEST_P(FilecartTest, AnswersExistsSizeAndDate)
{
    for (const char* name : { "a.htm", "b.htm", "c.txt" })
        writeBytes(onServer(name), std::string(1234, 'x'));
    writeBytes(onServer("sub/d.htm"), "d");
    EXPECT_EQ(ftpExists("*.htm"), 1);
    EXPECT_EQ(ftpExists("c.txt"), 1);
    EXPECT_EQ(ftpExists("sub/*.htm"), 1);
    EXPECT_EQ(ftpExists("*.pdf"), 0);
    EXPECT_EQ(ftpExists("sub/c.txt"), 0);
    ftpChdir("\n");
    EXPECT_EQ(ftpExists("missing/*"), 0);
    // pyftpdlib refuses the listing, which is recorded; vsftpd lists nothing.
    if (!isVsftpd()) {
        EXPECT_EQ(errorText().substr(0, 4), "550 ") << errorText();
    }
    ftpDelete("no-such-file");
    const std::string before = errorText();
    EXPECT_EQ(ftpSize("c.txt"), 1234);
    EXPECT_EQ(ftpSize("missing.txt"), -1);
    // 2024-03-10 12:34:56 UTC
    const time_t when = 1710074096;
    const timeval times[2] = { { when, 0 }, { when, 0 } };
    ASSERT_EQ(utimes(onServer("c.txt").c_str(), times), 0);
    const double gmt = when / 86400.0 + 25569.0;
    EXPECT_NEAR(ftpDate("c.txt", 1), gmt, 1e-6);
    {
        // Local time three hours east of UTC.
        setenv("TZ", "XYZ-3", 1);
        tzset();
        const double local = ftpDate("c.txt", 0);
        setenv("TZ", "UTC", 1);
        tzset();
        EXPECT_NEAR(local, gmt + 3.0 / 24, 1e-6);
    }
    EXPECT_EQ(ftpDate("missing.txt", 1), 0);
    // What the server does not tell is no failure.
    EXPECT_EQ(errorText(), before);
}

TEST_P(FilecartTest, DeletesFilesPatternsAndFolders)
{
    for (const char* name : { "a.htm", "b.htm", "c.txt" })
        writeBytes(onServer(name), "x");
    writeBytes(onServer("sub/d.htm"), "d");
    EXPECT_EQ(ftpDelete("missing.txt"), -1);
    const std::string before = errorText();
    ftpMDelete("*.pdf"); // nothing matches: nothing deleted, nothing recorded
    EXPECT_EQ(errorText(), before);
    ftpMDelete("*.htm");
    EXPECT_FALSE(fs::exists(onServer("a.htm")));
    EXPECT_FALSE(fs::exists(onServer("b.htm")));
    EXPECT_TRUE(fs::exists(onServer("c.txt")));
    EXPECT_TRUE(fs::exists(onServer("sub/d.htm")));
    ftpMDelete("sub/*");
    EXPECT_FALSE(fs::exists(onServer("sub/d.htm")));
    EXPECT_EQ(ftpDelete("c.txt"), 0) << errorText();
    EXPECT_FALSE(fs::exists(onServer("c.txt")));
    EXPECT_EQ(ftpRmdir("sub"), 0) << errorText();
    EXPECT_FALSE(fs::exists(onServer("sub")));
    EXPECT_EQ(ftpRmdir("sub"), -1);
    EXPECT_EQ(errorText().substr(0, 4), "550 ") << errorText();
}

// Names go up and come back as they are, blanks, UTF-8 and brackets
// included, and each is found and sized by its own name.
TEST_P(FilecartTest, KeepsNamesAsTheyAre)
{
    const std::string names[] = { "name with blanks.htm", "Pärnu – Runde 1.htm", "棋手.txt", "report[1].html" };
    int n = 0;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string bytes = name + "\r\n" + binaryContent(5000);
        const std::string up = local.path("up" + std::to_string(++n));
        const std::string down = local.path("down" + std::to_string(n));
        writeBytes(up, bytes);
        ASSERT_EQ(ftpPut(up.c_str(), name.c_str()), 0) << errorText();
        EXPECT_EQ(readBytes(onServer(name)), bytes);
        EXPECT_EQ(ftpExists(name.c_str()), 1);
        EXPECT_EQ(ftpSize(name.c_str()), static_cast<int>(bytes.size()));
        ASSERT_EQ(ftpGet(down.c_str(), name.c_str()), 0) << errorText();
        EXPECT_EQ(readBytes(down), bytes);
    }
}

// Only '*' and '?' are wildcards, and letter case counts: "report[1].html"
// is that name and no class of characters.
TEST_P(FilecartTest, MatchesOnlyStarAndQuestionMarkAsWildcards)
{
    for (const char* name : { "report1.html", "report[1].html", "Report2.html", "brackets[1].txt", "a+b.txt" })
        writeBytes(onServer(name), "x");
    const struct
    {
        const char* spec;
        int exists;
    } cases[] = {
        { "brackets[1].txt", 1 },
        { "brackets1.txt", 0 },
        { "report[12].html", 0 },
        { "report?.html", 1 },
        { "REPORT1.HTML", 0 },
        { "a+b.txt", 1 },
        { "*[1]*", 1 },
        { "*]", 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ftpExists(c.spec), c.exists) << c.spec;
    ftpMDelete("report[1].html");
    EXPECT_FALSE(fs::exists(onServer("report[1].html")));
    EXPECT_TRUE(fs::exists(onServer("report1.html")));
    ftpMDelete("report?.html");
    EXPECT_FALSE(fs::exists(onServer("report1.html")));
    EXPECT_TRUE(fs::exists(onServer("Report2.html")));
    EXPECT_TRUE(fs::exists(onServer("brackets[1].txt")));
}

// A line break in a name or login would end the command and start another on
// the control connection: every such call is refused before it is sent.
TEST_P(FilecartTest, RefusesLineBreaksInNamesAndLogins)
{
    writeBytes(onServer("victim.htm"), "keep me");
    writeBytes(local.path("up.txt"), "up");
    const std::string up = local.path("up.txt");
    const struct
    {
        const char* call;
        std::function<int()> run;
        int failure;
    } cases[] = {
        { "put", [&] { return ftpPut(up.c_str(), "x\r\nDELE victim.htm"); }, -1 },
        { "get", [&] { return ftpGet(up.c_str(), "x\nDELE victim.htm"); }, -1 },
        { "delete", [] { return ftpDelete("x\rDELE victim.htm"); }, -1 },
        { "rmdir", [] { return ftpRmdir("x\r\nDELE victim.htm"); }, -1 },
        { "mkdir", [] { return ftpMkdir("a/x\r\nDELE victim.htm"); }, -1 },
        { "chdir", [] { return ftpChdir("x\nDELE victim.htm"); }, -1 },
        { "godir", [] { return ftpGodir("x\r\nDELE victim.htm"); }, -1 },
        { "exists", [] { return ftpExists("x\r\nDELE victim.htm"); }, 0 },
        { "size", [] { return ftpSize("x\r\nDELE victim.htm"); }, -1 },
        { "date", [] { return static_cast<int>(ftpDate("x\r\nDELE victim.htm", 1)); }, 0 },
        { "mdelete",
            [] {
                ftpMDelete("x\r\nDELE victim.htm");
                return -1;
            },
            -1 },
    };
    const size_t mark = peer.mark();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        ftpDelete("no-such-file");
        EXPECT_EQ(c.run(), c.failure);
        EXPECT_EQ(errorText(), "Refused: a name or login holds a line break.");
    }
    ftpClose();
    for (const char* user : { "arbiter\r\nDELE victim.htm", "arbiter" })
        for (const char* password : { "board-7", "board-7\nDELE victim.htm" }) {
            if (user == std::string("arbiter") && password == std::string("board-7"))
                continue;
            EXPECT_EQ(ftpConnect("127.0.0.1", peer.port, user, password, 0, "", 0, "", ""), -1);
            EXPECT_EQ(errorText(), "Refused: a name or login holds a line break.");
        }
    EXPECT_EQ(
        ftpConnect("127.0.0.1\r\nDELE victim.htm", peer.port, FtpPeer::user, FtpPeer::password, 0, "", 0, "", ""), -1);
    EXPECT_EQ(
        ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, 1, "127.0.0.1", 1, "u\r\nX-A: b", ""), -1);
    EXPECT_EQ(readBytes(onServer("victim.htm")), "keep me");
    for (const std::string& command : peer.commandsSince(mark))
        EXPECT_EQ(command.find("victim"), std::string::npos) << command;
}

// A server that ended an idle session costs no failure: the next call is
// made again on a new connection with the same login, in the same remote
// folder. vsftpd ends a session a second after its last command with a 421
// reply, the misbehaving server 0.3 s after it, with a 421 reply or without
// a word; a close then has nothing left to do.
TEST(FilecartIdleTest, CallsAgainOnANewConnectionAfterTheServerEndedTheSession)
{
    const FtpPeer vsftpd = startVsftpd("idle-vsftpd", "idle_session_timeout=1\n");
    const FtpPeer& hostile = hostileFtpPeer();
    TestFolder local;
    writeBytes(local.path("up.txt"), "uploaded after a pause");
    const struct
    {
        const char* name;
        const FtpPeer& peer;
        const char* user;
        double idleSeconds;
        std::function<int()> call;
        std::function<bool(size_t mark)> done; // what shows that it was done
        size_t logins; // new logins for it
    } cases[] = {
        { "421 from vsftpd, then an upload", vsftpd, FtpPeer::user, 1.6,
            [&] { return ftpPut(local.path("up.txt").c_str(), "up.txt"); },
            [&](size_t) { return readBytes(vsftpd.root + "/site/up.txt") == "uploaded after a pause"; }, 1 },
        { "421, then a download", hostile, "idle421", 0.7,
            [&] { return ftpGet(local.path("down.txt").c_str(), "down.txt"); },
            [&](size_t) { return readBytes(local.path("down.txt")) == "content"; }, 1 },
        { "a silent end, then a delete", hostile, "idle", 0.7, [] { return ftpDelete("old.htm"); },
            [&](size_t mark) {
                return hostile.commandsSince(mark, { "DELE" }) == std::vector<std::string> { "DELE /site/old.htm" };
            },
            1 },
        { "421, then the close", hostile, "idle421", 0.7, [] { return ftpClose(); }, [](size_t) { return true; }, 0 },
    };
    ftpSetPassive(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.peer.port == 0 && !c.peer.unavailable.empty())
            continue; // vsftpd cannot run here
        ASSERT_NE(c.peer.port, 0) << "the FTP server did not start";
        if (!c.peer.root.empty())
            fs::create_directories(c.peer.root + "/site");
        ftpClose();
        ASSERT_EQ(ftpConnect("127.0.0.1", c.peer.port, c.user, FtpPeer::password, 0, "", 0, "", ""), 0) << errorText();
        ASSERT_EQ(ftpChdir("site"), 0) << errorText();
        ftpChdir("\n"); // a failure of our own, which a success leaves
        const std::string before = errorText();
        const size_t mark = c.peer.mark();
        std::this_thread::sleep_for(std::chrono::duration<double>(c.idleSeconds));
        EXPECT_EQ(c.call(), 0) << errorText();
        EXPECT_EQ(errorText(), before);
        EXPECT_TRUE(c.done(mark));
        EXPECT_EQ(c.peer.commandsSince(mark, { "USER" }).size(), c.logins);
    }
    ftpClose();
    ftpSetPassive(0);
}

// The misbehaving server (hostileftp.py), one user name for each of its ways.
class FilecartHostileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the hostile FTP server did not start";
        ftpClose();
        ftpSetPassive(1); // it opens passive data connections only
    }
    void TearDown() override
    {
        ftpClose();
        ftpSetPassive(0);
        ftpSetTimeLimits(0, 0);
    }
    int connectAs(const char* user)
    {
        return ftpConnect("127.0.0.1", peer.port, user, "any", 0, "", 0, "", "");
    }

    const FtpPeer& peer = hostileFtpPeer();
    TestFolder local;
};

// The peak memory of the process so far, in kilobytes.
long peakKilobytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Every call ends within its limit (and a second) when the server stalls,
// trickles, never reads or never ends, and keeps little memory meanwhile: no
// progress for the stall limit ends a transfer, a trickle of a byte now and
// then being none; an exchange without file data also ends at the total
// limit. A failed download leaves the local file as it was.
TEST_F(FilecartHostileTest, EveryCallEndsWithinItsLimit)
{
    const std::string down = local.path("down.bin");
    const std::string up = local.path("up.bin");
    writeBytes(up, std::string(16 << 20, 'u')); // more than the connection buffers hold
    const struct
    {
        const char* user;
        std::function<int()> call;
        int failure;
        int limitSeconds;
        const char* error;
    } cases[] = {
        { "stall", [&] { return ftpGet(down.c_str(), "page.htm"); }, -1, 1, "Timed out: no progress for 1 s." },
        { "trickle", [&] { return ftpGet(down.c_str(), "page.htm"); }, -1, 1, "Timed out: no progress for 1 s." },
        { "deaf", [&] { return ftpPut(up.c_str(), "page.htm"); }, -1, 1, "Timed out: no progress for 1 s." },
        { "endlessline", [] { return ftpExists("*"); }, 0, 2, "Timed out: not done within 2 s." },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        writeBytes(down, "old page");
        ftpSetTimeLimits(1, 2);
        ftpClose();
        ASSERT_EQ(connectAs(c.user), 0) << errorText();
        const long peakBefore = peakKilobytes();
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(c.call(), c.failure);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        EXPECT_LT(took.count(), c.limitSeconds + 1.0);
        EXPECT_EQ(errorText(), c.error);
        EXPECT_LT(peakKilobytes() - peakBefore, 64 * 1024);
        EXPECT_EQ(readBytes(down), "old page");
    }
}

// A listing without end is read no further than its first 20000 names,
// quickly and in little memory: exists answers by those names, and a
// multiple delete deletes nothing.
TEST_F(FilecartHostileTest, ReadsAnEndlessListingNoFurtherThanItsCeiling)
{
    ASSERT_EQ(connectAs("endless"), 0) << errorText();
    const long peakBefore = peakKilobytes();
    const auto started = std::chrono::steady_clock::now();
    const size_t mark = peer.mark();
    EXPECT_EQ(ftpExists("*.pdf"), 0);
    EXPECT_EQ(errorText(), "The listing of / holds more than 20000 names: it was not read to its end.");
    EXPECT_EQ(ftpExists("name000000007.htm"), 1);
    ftpMDelete("*.htm");
    EXPECT_EQ(errorText(), "The listing of / holds more than 20000 names: it was not read to its end.");
    EXPECT_EQ(peer.commandsSince(mark, { "DELE" }), std::vector<std::string> {});
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took.count(), 5.0);
    EXPECT_LT(peakKilobytes() - peakBefore, 64 * 1024);
}

// "." and ".." are no files of the folder, and a listed name that holds a
// control character (a lone CR that would end the command, a tab, a NUL that
// would cut it short) is never turned into a command: a delete of "*" deletes
// the two good names only.
TEST_F(FilecartHostileTest, PassesOverDotsAndNamesNoCommandCouldCarry)
{
    ASSERT_EQ(connectAs("odd"), 0) << errorText();
    ASSERT_EQ(ftpChdir("site"), 0) << errorText();
    const size_t mark = peer.mark();
    ftpMDelete("*");
    EXPECT_EQ(peer.commandsSince(mark, { "DELE" }),
        (std::vector<std::string> { "DELE /site/kept.txt", "DELE /site/also.txt" }));
    for (const char* name : { ".", "..", "tab\tname.txt", "*name.txt" })
        EXPECT_EQ(ftpExists(name), 0) << name;
    EXPECT_EQ(ftpExists("kept.txt"), 1);
}

} // namespace
