// The SFTP library's exports against the asyncssh server of sshpeer.h.

#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/sshpeer.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;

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
    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the SSH server did not start";
        base = std::string("/") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(peer.root + base);
        fs::create_directories(peer.root + base);
        ASSERT_EQ(connect(), 0) << errorText();
        ASSERT_EQ(sftpChdir(base.c_str()), 0) << errorText();
    }
    void TearDown() override
    {
        sftpClose();
        sftpSetUseIPV6(0);
    }
    // Back to the case's folder, from the login folder.
    int home()
    {
        return sftpClose() == 0 && connect() == 0 ? sftpChdir(base.c_str()) : -1;
    }
    int connect(const char* password = SshPeer::password)
    {
        return sftpConnect("127.0.0.1", peer.port, SshPeer::user, password);
    }
    std::string server(const std::string& name) const
    {
        return peer.root + base + "/" + name;
    }
    // Puts a small file under the name, and says where on the server it went.
    bool putsInto(const std::string& folderOnServer)
    {
        writeBytes(local.path("marker.txt"), "marker");
        return sftpPut(local.path("marker.txt").c_str(), "marker.txt") == 0
            && readBytes(peer.root + folderOnServer + "/marker.txt") == "marker";
    }

    const SshPeer& peer = sshPeer();
    std::string base;
    TestFolder local;
};

TEST_F(TunnelcartTest, FlagsAndFixedAnswers)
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
TEST_F(TunnelcartTest, SecondConnectIsRefusedAndCloseAllowsANewOne)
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
    const size_t mark = peer.mark();
    EXPECT_EQ(connect("board-8"), -1);
    EXPECT_EQ(errorText(), "Authentication error");
    EXPECT_EQ(peer.loginsSince(mark), 2u); // the none request, then one password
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

TEST_F(TunnelcartTest, GodirMakesAndEntersEveryMissingLevel)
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

TEST_F(TunnelcartTest, PutAndGetAreByteForByte)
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

TEST_F(TunnelcartTest, ExistsIsCaseSensitive)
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
TEST_F(TunnelcartTest, MultiDeleteMatchesTheWildcardOnly)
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
        fs::remove_all(peer.root + base);
        fs::create_directories(peer.root + base);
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

TEST_F(TunnelcartTest, ChdirFollowsThePathAndFailsWhereItCannotEnter)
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

TEST_F(TunnelcartTest, MkdirMakesEachComponentBesideTheOthers)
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

TEST_F(TunnelcartTest, ListGivesTheNamesAsTheServerSpellsThem)
{
    for (const char* name : { "Index.HTM", "round.htm", "notes.txt" })
        writeBytes(server(name), "x");
    std::vector<std::string> names = listed("*.Htm");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "Index.HTM", "round.htm" }));
    EXPECT_EQ(listed("*").size(), 3u);
    EXPECT_TRUE(listed("\xff*").empty());
}

} // namespace
