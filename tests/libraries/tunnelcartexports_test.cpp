// The SFTP library's exports against the servers of sshpeer.h: the cases of
// TunnelcartPeersTest against both the asyncssh server and OpenSSH's sshd,
// those of TunnelcartTest against the asyncssh servers only (they need what
// only those tell or do).

#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/sshpeer.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string errorText()
{
    return sftpGetErrorText();
}

// Every byte value, CR LF pairs, lone CRs and LFs and NULs.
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

// Under AddressSanitizer freed blocks wait in a quarantine (256 MB by
// default) before they are used again, and count in the process's memory:
// the memory checks below would measure the quarantine. It is kept small.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=8";
}

// The peak memory of the process so far, in KiB.
long peakMemoryKiB()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::vector<std::string> listed(const char* pattern)
{
    std::vector<std::string> names;
    sftpList(
        &names, [](void* list, const char* name) { static_cast<std::vector<std::string>*>(list)->push_back(name); },
        pattern);
    return names;
}

// The library made once for the program, with a known_hosts file of its own.
class TunnelcartLibrary : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_EQ(sftpInitialize(), 1);
        sftpSetKnownHostsFile(knownHosts().c_str());
    }
    void TearDown() override
    {
        sftpFinalize();
        fs::remove_all(fs::path(knownHosts()).parent_path());
    }
    static std::string knownHosts()
    {
        return (fs::temp_directory_path() / ("tunnelcart-" + std::to_string(getpid())) / "known_hosts").string();
    }
};
const auto* const library = ::testing::AddGlobalTestEnvironment(new TunnelcartLibrary);

// Each case works in a folder of its own on the server, "/<case name>",
// connected and standing there; local files go to its own test folder.
class TunnelcartTest : public ::testing::Test
{
protected:
    // The kind of server of the case (sshPeer).
    virtual std::string peerKind() const
    {
        return "password";
    }
    void SetUp() override
    {
        peerOf = &sshPeer(peerKind());
        if (!peer().skipReason.empty())
            GTEST_SKIP() << peer().skipReason;
        ASSERT_NE(peer().port, 0) << "the SSH server did not start";
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        base = "/" + name.substr(0, name.find('/'));
        fs::remove_all(peer().root + base);
        fs::create_directories(peer().root + base);
        ASSERT_EQ(connect(), 0) << errorText();
        ASSERT_EQ(sftpChdir(base.c_str()), 0) << errorText();
    }
    void TearDown() override
    {
        sftpClose();
        sftpSetUseIPV6(0);
        sftpSetTimeLimits(0, 0);
    }
    const SshPeer& peer() const
    {
        return *peerOf;
    }
    // Back to the case's folder, from the login folder.
    int home()
    {
        return sftpClose() == 0 && connect() == 0 ? sftpChdir(base.c_str()) : -1;
    }
    int connect(const std::string& password = {})
    {
        return sftpConnect(
            "127.0.0.1", peer().port, peer().user.c_str(), (password.empty() ? peer().password : password).c_str());
    }
    std::string server(const std::string& name) const
    {
        return peer().root + base + "/" + name;
    }
    // Puts a small file under the name, and says where on the server it went.
    bool putsInto(const std::string& folderOnServer)
    {
        writeBytes(local.path("marker.txt"), "marker");
        return sftpPut(local.path("marker.txt").c_str(), "marker.txt") == 0
            && readBytes(peer().root + folderOnServer + "/marker.txt") == "marker";
    }

    const SshPeer* peerOf = nullptr;
    std::string base;
    TestFolder local;
};

// The same cases against the asyncssh server and OpenSSH's sshd.
class TunnelcartPeersTest : public TunnelcartTest, public ::testing::WithParamInterface<std::string>
{
protected:
    std::string peerKind() const override
    {
        return GetParam();
    }
};
INSTANTIATE_TEST_SUITE_P(Servers, TunnelcartPeersTest, ::testing::Values("password", "sshd"),
    [](const ::testing::TestParamInfo<std::string>& info) { return info.param == "sshd" ? "sshd" : "asyncssh"; });

// The cases on the misbehaving asyncssh server.
class TunnelcartUnrulyTest : public TunnelcartTest
{
protected:
    std::string peerKind() const override
    {
        return "unruly";
    }
};

TEST_P(TunnelcartPeersTest, FlagsAndFixedAnswers)
{
    EXPECT_EQ(sftpGetPassive(), 0);
    sftpSetPassive(1);
    EXPECT_EQ(sftpGetPassive(), 0);
    sftpSetKeepAlive(1);
    EXPECT_NE(sftpGetKeepAlive(), 0);
    sftpSetKeepAlive(0);
    EXPECT_EQ(sftpGetKeepAlive(), 0);
    writeBytes(server("file.txt"), "12345");
    EXPECT_EQ(sftpSize("file.txt"), -1);
    EXPECT_EQ(sftpDate("file.txt", 1), 0.0);
    EXPECT_EQ(sftpGetErrorCode(), 0);
}

// A second connect does not silently keep the old server; after a close the
// client connects again, with keep-alive this time.
TEST_P(TunnelcartPeersTest, SecondConnectIsRefusedAndCloseAllowsANewOne)
{
    EXPECT_EQ(connect(), -1);
    EXPECT_EQ(errorText(), "Already connected.");
    EXPECT_TRUE(putsInto(base)); // still the same session and folder
    EXPECT_EQ(sftpClose(), 0);
    EXPECT_EQ(sftpClose(), 0);
    sftpSetKeepAlive(1);
    EXPECT_EQ(connect(), 0) << errorText();
    sftpSetKeepAlive(0);
    EXPECT_TRUE(putsInto("")); // at the login folder again
}

TEST_F(TunnelcartTest, WrongPasswordIsAnAuthenticationError)
{
    sftpClose();
    const size_t mark = peer().mark();
    EXPECT_EQ(connect("board-8"), -1);
    EXPECT_EQ(errorText(), "Authentication error");
    EXPECT_EQ(peer().loginsSince(mark), 2u); // the none request, then one password
    // A success afterwards leaves the text of the failure.
    EXPECT_EQ(connect(), 0);
    EXPECT_EQ(errorText(), "Authentication error");
}

TEST_F(TunnelcartTest, IPv6FlagWithAnIPv4AddressFailsInTheLookup)
{
    sftpClose();
    sftpSetUseIPV6(1);
    EXPECT_NE(sftpGetUseIPV6(), 0);
    EXPECT_EQ(connect(), -1);
    EXPECT_FALSE(errorText().empty());
}

TEST_P(TunnelcartPeersTest, GodirMakesAndEntersEveryMissingLevel)
{
    EXPECT_EQ(sftpGodir("site/reports"), 0) << errorText();
    EXPECT_TRUE(fs::is_directory(server("site/reports")));
    EXPECT_TRUE(putsInto(base + "/site/reports"));
    EXPECT_EQ(sftpGodir(".."), 0);
    EXPECT_EQ(sftpGodir("reports"), 0); // there already
    EXPECT_TRUE(putsInto(base + "/site/reports"));
    // A file in the way is no folder.
    writeBytes(server("site/reports/plain"), "x");
    EXPECT_EQ(sftpGodir("plain"), -1);
    // A leading separator walks from the current folder too.
    EXPECT_EQ(sftpGodir("/deeper"), 0);
    EXPECT_TRUE(putsInto(base + "/site/reports/deeper"));
    EXPECT_EQ(sftpGodir("../../.."), 0);
    EXPECT_TRUE(putsInto(base));
    EXPECT_EQ(sftpGodir(".."), 0);
    EXPECT_TRUE(putsInto(""));
    EXPECT_EQ(sftpGodir(".."), 0); // the root is its own parent
    EXPECT_TRUE(putsInto(""));
}

TEST_P(TunnelcartPeersTest, PutAndGetAreByteForByte)
{
    const std::vector<std::pair<std::string, std::string>> files = {
        { "binary.bin", binaryContent(200000) },
        { "empty.txt", "" },
        { "name with blanks & ümlaut.htm", "<html>\r\n</html>\n" },
    };
    for (const auto& [name, bytes] : files) {
        writeBytes(local.path("up/" + name), bytes);
        EXPECT_EQ(sftpPut(local.path("up/" + name).c_str(), name.c_str()), 0) << errorText();
        EXPECT_EQ(readBytes(server(name)), bytes) << name;
        writeBytes(local.path("down/" + name), "something longer than the file, to be replaced");
        EXPECT_EQ(sftpGet(local.path("down/" + name).c_str(), name.c_str()), 0) << errorText();
        EXPECT_EQ(readBytes(local.path("down/" + name)), bytes) << name;
    }
    // Overwrites an existing file.
    writeBytes(local.path("up/short.txt"), "ab");
    EXPECT_EQ(sftpPut(local.path("up/short.txt").c_str(), "binary.bin"), 0);
    EXPECT_EQ(readBytes(server("binary.bin")), "ab");
    // Failures: no local file, no remote file.
    EXPECT_EQ(sftpPut(local.path("up/none.txt").c_str(), "none.txt"), -1);
    EXPECT_NE(errorText().find("none.txt"), std::string::npos) << errorText();
    EXPECT_EQ(sftpGet(local.path("down/none.txt").c_str(), "none.txt"), -1);
    EXPECT_EQ(errorText().rfind("SFTP: ", 0), 0u) << errorText();
}

TEST_P(TunnelcartPeersTest, ExistsIsCaseSensitive)
{
    writeBytes(server("Index.htm"), "x");
    fs::create_directories(server("Folder"));
    EXPECT_EQ(sftpExists("Index.htm"), 1);
    EXPECT_EQ(sftpExists("Folder"), 1);
    EXPECT_EQ(sftpExists("index.htm"), 0);
    EXPECT_EQ(sftpExists("INDEX.HTM"), 0);
    EXPECT_EQ(sftpExists("Index"), 0);
    EXPECT_EQ(sftpExists("Index.htm "), 0);
}

// Names holding the characters of regular expressions are matched as they
// stand, letters in either case.
TEST_P(TunnelcartPeersTest, MultiDeleteMatchesTheWildcardOnly)
{
    const std::vector<std::string> all = { "index.htm", "ROUND1.HTM", "round2.Htm", "index.html", "a+b.txt", "aab.txt",
        "(1).txt", "[1].txt", "1.txt", "cost$.txt", "cost.txt", "xhtm", "Sub" };
    struct Case
    {
        const char* pattern;
        std::vector<std::string> deleted;
    };
    const std::vector<Case> cases = {
        { "*.htm", { "index.htm", "ROUND1.HTM", "round2.Htm" } },
        { "*.HTM", { "index.htm", "ROUND1.HTM", "round2.Htm" } },
        { "round?.htm", { "ROUND1.HTM", "round2.Htm" } },
        { "A+B.TXT", { "a+b.txt" } },
        { "(1).txt", { "(1).txt" } },
        { "[1].txt", { "[1].txt" } },
        { "COST$.txt", { "cost$.txt" } },
        { ".htm", {} },
        { "index.htm", { "index.htm" } },
        { "nothing*", {} },
    };
    for (const Case& c : cases) {
        fs::remove_all(peer().root + base);
        fs::create_directories(peer().root + base);
        for (const std::string& name : all)
            if (name == "Sub")
                fs::create_directories(server(name));
            else
                writeBytes(server(name), name);
        std::vector<std::string> matching = listed(c.pattern);
        std::sort(matching.begin(), matching.end());
        std::vector<std::string> expected = c.deleted;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(matching, expected) << c.pattern;
        sftpMDelete(c.pattern);
        for (const std::string& name : all) {
            const bool gone = std::find(c.deleted.begin(), c.deleted.end(), name) != c.deleted.end();
            EXPECT_EQ(fs::exists(server(name)), !gone) << c.pattern << ": " << name;
        }
    }
    EXPECT_EQ(listed("*").size(), all.size());
}

TEST_P(TunnelcartPeersTest, ChdirFollowsThePathAndFailsWhereItCannotEnter)
{
    for (const char* folder : { "a/b", "a/c" })
        fs::create_directories(server(folder));
    struct Case
    {
        const char* path;
        std::string folder; // below base; "/" alone: the root
    };
    const std::vector<Case> cases = {
        { "a", "/a" },
        { "a/b/../c", "/a/c" },
        { "a\\b", "/a/b" },
        { "a//b", "/a/b" },
        { "./a/./b/", "/a/b" },
        { "", "" },
        { "/", "" },
        { "..", "/" },
    };
    for (const Case& c : cases) {
        ASSERT_EQ(home(), 0);
        EXPECT_EQ(sftpChdir(c.path), 0) << c.path << ": " << errorText();
        const std::string expected = c.folder == "/" ? "" : base + c.folder;
        EXPECT_TRUE(putsInto(expected)) << c.path;
    }
    // A folder that is not there: -1 with the reason, and the walk stops
    // where it was.
    ASSERT_EQ(home(), 0);
    EXPECT_EQ(sftpChdir("a/missing/b"), -1);
    EXPECT_NE(errorText().find("missing"), std::string::npos) << errorText();
    EXPECT_TRUE(putsInto(base + "/a"));
    writeBytes(server("plain.txt"), "x");
    ASSERT_EQ(home(), 0);
    EXPECT_EQ(sftpChdir("plain.txt"), -1);
    EXPECT_TRUE(putsInto(base));
}

TEST_P(TunnelcartPeersTest, MkdirMakesEachComponentBesideTheOthers)
{
    EXPECT_EQ(sftpMkdir("one/two"), 0) << errorText();
    EXPECT_TRUE(fs::is_directory(server("one")));
    EXPECT_TRUE(fs::is_directory(server("two")));
    EXPECT_FALSE(fs::exists(server("one/two")));
    EXPECT_EQ(sftpMkdir("three/"), -1); // the empty last component
    EXPECT_TRUE(fs::is_directory(server("three")));
    EXPECT_EQ(sftpMkdir("one"), -1); // there already
    EXPECT_EQ(errorText().rfind("SFTP: ", 0), 0u) << errorText();
    EXPECT_EQ(sftpMkdir(""), 0);
    EXPECT_EQ(sftpRmdir((base + "/two").c_str()), 0) << errorText();
    EXPECT_FALSE(fs::exists(server("two")));
    EXPECT_EQ(sftpDelete("none.txt"), -1);
}

TEST_P(TunnelcartPeersTest, ListGivesTheNamesAsTheServerSpellsThem)
{
    for (const char* name : { "Index.HTM", "round.htm", "notes.txt" })
        writeBytes(server(name), "x");
    std::vector<std::string> names = listed("*.Htm");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "Index.HTM", "round.htm" }));
    EXPECT_EQ(listed("*").size(), 3u);
    EXPECT_TRUE(listed("\xff*").empty());
}

// Names count from the current remote folder: a folder of the same name in
// the login folder stays.
TEST_P(TunnelcartPeersTest, RmdirRemovesTheFolderOfTheCurrentFolder)
{
    fs::create_directories(server("inner/victim"));
    fs::create_directories(peer().root + "/victim");
    ASSERT_EQ(sftpChdir("inner"), 0) << errorText();
    EXPECT_EQ(sftpRmdir("victim"), 0) << errorText();
    EXPECT_FALSE(fs::exists(server("inner/victim")));
    EXPECT_TRUE(fs::is_directory(peer().root + "/victim"));
    EXPECT_EQ(sftpRmdir("victim"), -1);
    EXPECT_TRUE(fs::is_directory(peer().root + "/victim"));
    fs::remove_all(peer().root + "/victim");
}

// A download that fails keeps the local file it was to replace, and leaves
// nothing beside it.
TEST_P(TunnelcartPeersTest, FailedGetKeepsTheLocalFile)
{
    const std::string kept = "twenty bytes of it..";
    writeBytes(local.path("down/standings.htm"), kept);
    EXPECT_EQ(sftpGet(local.path("down/standings.htm").c_str(), "missing.htm"), -1);
    EXPECT_EQ(errorText().rfind("SFTP: ", 0), 0u) << errorText();
    EXPECT_EQ(readBytes(local.path("down/standings.htm")), kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(local.path("down")), fs::directory_iterator()), 1);
    // A download into a folder that is not there fails before the server.
    EXPECT_EQ(sftpGet(local.path("none/standings.htm").c_str(), "missing.htm"), -1);
    EXPECT_NE(errorText().find(local.path("none/standings.htm")), std::string::npos) << errorText();
}

// After a close every call on the server fails with "Not connected.": none
// answers from what an earlier listing showed.
TEST_P(TunnelcartPeersTest, CallsAfterACloseFailAsNotConnected)
{
    writeBytes(server("gone.htm"), "x");
    EXPECT_EQ(sftpExists("gone.htm"), 1);
    EXPECT_EQ(sftpClose(), 0);
    fs::remove(server("gone.htm"));
    writeBytes(local.path("up.htm"), "x");
    const std::vector<std::pair<const char*, std::function<int()>>> calls = {
        { "exists", [] { return sftpExists("gone.htm") == 0 ? -1 : 0; } },
        { "delete", [] { return sftpDelete("gone.htm"); } },
        { "mkdir", [] { return sftpMkdir("new"); } },
        { "rmdir", [] { return sftpRmdir("new"); } },
        { "chdir", [] { return sftpChdir("sub"); } },
        { "godir", [] { return sftpGodir("sub"); } },
        { "put", [&] { return sftpPut(local.path("up.htm").c_str(), "up.htm"); } },
        { "get", [&] { return sftpGet(local.path("down.htm").c_str(), "gone.htm"); } },
        { "mdelete",
            [] {
                sftpMDelete("*");
                return -1;
            } },
    };
    for (const auto& [name, call] : calls) {
        EXPECT_EQ(sftpConnect("127.0.0.1", 1, "nobody", ""), -1); // leaves another text
        EXPECT_EQ(call(), -1) << name;
        EXPECT_EQ(errorText(), "Not connected.") << name;
    }
    EXPECT_TRUE(listed("*").empty());
    EXPECT_FALSE(fs::exists(local.path("down.htm")));
}

// A session that the server ends is noticed: a call fails as not connected,
// and the next connect connects (also without a call before it).
TEST_F(TunnelcartTest, SessionEndedByTheServerIsDroppedAndConnectConnectsAgain)
{
    const SshPeer& restarting = sshPeer("password", "restarting");
    ASSERT_NE(restarting.port, 0) << "the SSH server did not start";
    auto connectThere = [&] {
        return sftpConnect("127.0.0.1", restarting.port, restarting.user.c_str(), restarting.password.c_str());
    };
    sftpClose();
    ASSERT_EQ(connectThere(), 0) << errorText();
    writeBytes(restarting.root + "/there.htm", "x");
    EXPECT_EQ(sftpExists("there.htm"), 1);
    ASSERT_TRUE(restarting.restart());
    EXPECT_EQ(sftpExists("there.htm"), 0);
    EXPECT_EQ(errorText().rfind("Not connected", 0), 0u) << errorText();
    EXPECT_EQ(sftpDelete("there.htm"), -1);
    EXPECT_EQ(errorText(), "Not connected.");
    EXPECT_EQ(connectThere(), 0) << errorText();
    EXPECT_EQ(sftpExists("there.htm"), 1);
    ASSERT_TRUE(restarting.restart());
    EXPECT_EQ(connectThere(), 0) << errorText();
    EXPECT_EQ(sftpExists("there.htm"), 1);
}

// A server that stops answering ends the call at its limit (a transfer at
// the stall limit, another call at the overall one), drops the session, and
// holds no memory meanwhile; a failed download keeps the local file.
TEST_F(TunnelcartUnrulyTest, StalledCallsEndAtTheirLimits)
{
    writeBytes(server("stall.bin"), std::string(200000, 'd'));
    writeBytes(local.path("stall.bin"), std::string(200000, 'u'));
    fs::create_directories(server("stall-folder"));
    const std::string kept = "twenty bytes of it..";
    writeBytes(local.path("kept.bin"), kept);
    struct Case
    {
        const char* what;
        int stall, total, limit;
        std::function<int()> call;
        const char* text;
    };
    const std::vector<Case> cases = {
        { "download", 1, 30, 1, [&] { return sftpGet(local.path("kept.bin").c_str(), "stall.bin"); }, "stalled" },
        { "upload", 1, 30, 1, [&] { return sftpPut(local.path("stall.bin").c_str(), "stall-up.bin"); }, "stalled" },
        { "folder walk", 30, 1, 1, [] { return sftpChdir("stall-folder"); }, "did not answer" },
    };
    for (const Case& c : cases) {
        ASSERT_EQ(home(), 0) << c.what << ": " << errorText();
        sftpSetTimeLimits(c.stall, c.total);
        const long memoryBefore = peakMemoryKiB();
        const auto start = Clock::now();
        EXPECT_EQ(c.call(), -1) << c.what;
        const auto took = Clock::now() - start;
        EXPECT_NE(errorText().find(c.text), std::string::npos) << c.what << ": " << errorText();
        EXPECT_GE(took, std::chrono::milliseconds(c.limit * 1000 - 100)) << c.what;
        EXPECT_LT(took, std::chrono::milliseconds(c.limit * 1000 + 1000)) << c.what;
        EXPECT_LT(peakMemoryKiB() - memoryBefore, 64 * 1024) << c.what;
        EXPECT_EQ(sftpExists("stall.bin"), 0) << c.what;
        EXPECT_EQ(errorText(), "Not connected.") << c.what;
        sftpSetTimeLimits(0, 0);
    }
    EXPECT_EQ(readBytes(local.path("kept.bin")), kept);
}

// A listing of many names is read as it comes: the names that do not match
// are not kept, those that do at most up to the ceiling, and the memory
// stays small (a listing kept whole took some 250 bytes a name).
TEST_F(TunnelcartUnrulyTest, VeryLargeListingIsStreamed)
{
    const std::string folder = "many-200000";
    fs::create_directories(server(folder));
    ASSERT_EQ(sftpChdir(folder.c_str()), 0) << errorText();
    // Kept whole, the listing took some 60 MB without the sanitizers; streamed,
    // the growth is what AddressSanitizer keeps of the freed names (its
    // quarantine: 32 MB in the test run) and little more.
    const long memoryBefore = peakMemoryKiB();
    EXPECT_EQ(sftpExists("last"), 1) << errorText();
    EXPECT_LT(peakMemoryKiB() - memoryBefore, 48 * 1024) << "the listing was kept whole";
    EXPECT_EQ(listed("*").size(), 100000u) << "the names kept stop at the ceiling";
}

} // namespace
