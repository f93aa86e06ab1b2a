#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/ftppeer.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/time.h>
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

// Each case works in a folder of its own on the server, "/<case name>",
// connected and standing there; local files go to its own test folder.
class FilecartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the FTP server did not start";
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        base = std::string("/") + info->name();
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

    const FtpPeer& peer = ftpPeer();
    std::string base;
    TestFolder local;
};

TEST_F(FilecartTest, TheErrorTextStartsEmptyThenKeepsTheLastFailure)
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
TEST_F(FilecartTest, ConnectsOnceClosesAndReconnects)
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
TEST_F(FilecartTest, WalksPathsComponentByComponent)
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
TEST_F(FilecartTest, TransfersByteForByteInBothModes)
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
TEST_F(FilecartTest, FailedDownloadKeepsTheLocalFile)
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

TEST_F(FilecartTest, AnswersExistsSizeAndDate)
{
    for (const char* name : { "a.htm", "b.htm", "c.txt" })
        writeBytes(onServer(name), std::string(1234, 'x'));
    writeBytes(onServer("sub/d.htm"), "d");
    EXPECT_EQ(ftpExists("*.htm"), 1);
    EXPECT_EQ(ftpExists("c.txt"), 1);
    EXPECT_EQ(ftpExists("sub/*.htm"), 1);
    EXPECT_EQ(ftpExists("*.pdf"), 0);
    EXPECT_EQ(ftpExists("sub/c.txt"), 0);
    EXPECT_EQ(ftpExists("missing/*"), 0); // a refused listing is recorded
    EXPECT_EQ(errorText().substr(0, 4), "550 ") << errorText();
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

TEST_F(FilecartTest, DeletesFilesPatternsAndFolders)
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

// A line break in a name or login would end the command and start another on
// the control connection: every such call is refused before it is sent.
TEST_F(FilecartTest, RefusesLineBreaksInNamesAndLogins)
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

} // namespace
