// The SSH and SFTP client components, driven directly against the servers of
// sshpeer.h: host keys (against both the asyncssh server and OpenSSH's sshd),
// every login mode, the time-out and cancel of a connect, and the SFTP
// operations the library does not reach.

#include "libraries/common/wildcard.h"
#include "libraries/tunnelcart/sftpclient.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/sshpeer.h"

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <sstream>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Drives SftpClient in process against live servers and checks both ends: what the client reports,
// and what the server's log and its root folder on disk show. prepare() copies a peer's address
// and account into a client, the case adjusts it, and connect() then does the work. Servers are
// shared between cases, so a check on logins takes mark() before the connect and counts from
// there. A refused host key, a time-out or a cancel is expected as an SshError, while rejected
// credentials let connect() return with connected() false. Two fixtures build on this one: one
// repeats its cases per server kind, the other connects in SetUp().
struct TunnelcartClientTest : ::testing::Test
{
    TestFolder folder;
    // Must stay declared after folder, whose path its initializer uses. The path is the case's
    // own, so no case meets a host key that another one stored.
    std::string knownHosts = folder.path("data/known_hosts");

    // Gives the client the peer's correct password whatever the modes are; a case about other
    // credentials overwrites it afterwards. Port 0 would be copied like any other, so callers
    // first assert that the server started.
    void prepare(SshClient& client, const SshPeer& peer, unsigned modes = SshClient::Password)
    {
        client.host = "127.0.0.1";
        client.port = static_cast<uint16_t>(peer.port);
        client.userName = peer.user;
        client.password = peer.password;
        client.knownHostsFile = knownHosts;
        client.setAuthModes(modes);
    }
};

// A TCP listener on 127.0.0.1 that never accepts: the system completes the
// TCP connect, and then nothing is ever said.
struct SilentListener
{
    int fd = -1;
    // Stays 0 when any step of the constructor fails, which the cases check before they connect.
    int port = 0;
    SilentListener()
    {
        fd = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address asks for port 0, so the system picks a free one; getsockname() below
        // reads back which.
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && listen(fd, 4) == 0
            && getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
    }
    ~SilentListener()
    {
        close(fd);
    }
};

TEST(TunnelcartWildcard, MatchesWholeNamesWithOnlyStarAndQuestionMarkSpecial)
{
    struct Case
    {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A row fails for one reason only: "a+b.txt" against "aab.txt" would match if the plus were a
    // repetition, and "[ab].txt" against "a.txt" if the brackets were a set.
    const Case cases[] = {
        { "*.htm", "index.htm", true },
        { "*.htm", "INDEX.HTM", true },
        { "*.HTM", "round.htm", true },
        { "*.htm", "index.html", false },
        { "*.htm", "indexxhtm", false }, // the dot is a dot
        { "*", "anything at all", true },
        { "r?.txt", "r1.txt", true },
        { "r?.txt", "r12.txt", false },
        { "a+b.txt", "a+b.txt", true },
        { "a+b.txt", "aab.txt", false },
        { "(1).txt", "(1).txt", true },
        { "[ab].txt", "[ab].txt", true },
        { "[ab].txt", "a.txt", false },
        { "cost$.txt", "COST$.TXT", true },
        { "x^y|z{2}.txt", "x^y|z{2}.txt", true },
        { "back\\slash", "back\\slash", true },
        { "ÄRGER*", "ärger.txt", true }, // caseless beyond ASCII
        { "é?", "éé", true }, // one character, not one byte
        { "", "a", false },
        { "a*", "a\nb", true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wildcard(c.pattern).matches(c.name), c.matches) << c.pattern << " / " << c.name;
    // The byte 0xff occurs nowhere in UTF-8, so the pattern is invalid, and an invalid pattern
    // matches nothing, not even a name holding that same byte.
    EXPECT_FALSE(Wildcard("\xff*").valid());
    EXPECT_FALSE(Wildcard("\xff*").matches("\xff"));
}

TEST(TunnelcartItems, LongEntryFieldsAndOctalPermissions)
{
    const std::string line = "-rw-r--r--    1 arbiter   staff      1234 Jan  1 12:00 name with blanks";
    // Fields count from 1 and a run of blanks separates only once: the "1" after the four blanks
    // is field 2, which makes "arbiter" field 3.
    EXPECT_EQ(longEntryField(line, 1), "-rw-r--r--");
    EXPECT_EQ(longEntryField(line, 3), "arbiter");
    EXPECT_EQ(longEntryField(line, 4), "staff");
    // A field past the last one is empty, not an error.
    EXPECT_EQ(longEntryField("a b", 5), "");
    SftpItem item;
    // The leading 0100000 marks a regular file in a Unix mode; the text keeps only the permission
    // digits.
    item.permissions = 0100644;
    EXPECT_EQ(item.permsOctal(), "0644");
    item.setPermsOctal("755");
    // The text is read as octal: 7 * 64 + 5 * 8 + 5 = 493.
    EXPECT_EQ(item.permissions, 493u);
    // Small values are not padded to four digits: 0 gives "0" and 7 gives "7".
    item.permissions = 0;
    EXPECT_EQ(item.permsOctal(), "0");
    item.permissions = 7;
    EXPECT_EQ(item.permsOctal(), "7");
}

// The host key cases against the asyncssh server and OpenSSH's sshd.
struct TunnelcartHostKeyTest : TunnelcartClientTest, ::testing::WithParamInterface<std::string>
{
    // The shared server of the case's kind, or one of its own.
    const SshPeer& server(const std::string& name = "")
    {
        const SshPeer& peer = sshPeer(GetParam(), name);
        // Only noted here, because GTEST_SKIP() returns from the function it stands in without a
        // value, and this one has a reference to return. Each case has to test the note itself.
        if (!peer.skipReason.empty())
            skipped = peer.skipReason;
        return peer;
    }
    // Empty when the server can run. Cases look at it before the port, since the port is 0 both
    // for a server that cannot run here and for one that failed to start.
    std::string skipped;
};
// The parameter is the kind handed to sshPeer(); the lambda only sets how it reads in the test's
// name, so "password" shows as "asyncssh".
INSTANTIATE_TEST_SUITE_P(Servers, TunnelcartHostKeyTest, ::testing::Values("password", "sshd"),
    [](const ::testing::TestParamInfo<std::string>& info) { return info.param == "sshd" ? "sshd" : "asyncssh"; });

TEST_P(TunnelcartHostKeyTest, FirstContactStoresTheKeyAndLaterContactsMatchIt)
{
    const SshPeer& peer = server();
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    // Each round uses a new client, so the second can know the key only from the file that the
    // first one wrote.
    for (int contact = 0; contact < 2; ++contact) {
        SftpClient client;
        prepare(client, peer);
        client.connect(".");
        ASSERT_TRUE(client.connected()) << contact;
        EXPECT_EQ(client.hostKeyFingerprint(), peer.fingerprint);
        EXPECT_EQ(client.currentDirectory(), "/");
        client.connect("."); // connected already: the session stays
        EXPECT_TRUE(client.connected());
        client.list();
        EXPECT_EQ(client.directoryItems().path, "/");
    }
    // One line for the server, in OpenSSH's form: ssh-keygen finds it.
    const std::string stored = readBytes(knownHosts);
    // One line after two contacts shows that the second found the key and appended nothing.
    EXPECT_EQ(countOf(stored, "\n"), 1u) << stored;
    // A known_hosts entry for a port other than 22 is written as [host]:port, so the lookup has to
    // use the brackets too.
    const std::string found = commandOutput(
        "/usr/bin/ssh-keygen -F '[127.0.0.1]:" + std::to_string(peer.port) + "' -f '" + knownHosts + "'");
    EXPECT_NE(found.find("ssh-ed25519"), std::string::npos) << found;
}

// A key that differs from the stored one ends the connect before the client
// says who it is: the server sees no login, the store stays as it was, and
// the text names the server and the key it showed.
TEST_P(TunnelcartHostKeyTest, ChangedHostKeyIsRefusedBeforeAnyLogin)
{
    const SshPeer& peer = server();
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    const std::string other = folder.path("other");
    ASSERT_TRUE(makeKey(other));
    const std::string where = "[127.0.0.1]:" + std::to_string(peer.port);
    std::string publicKey = readBytes(other + ".pub");
    // makeKey() gives the key the comment "test", so the .pub file reads type, key, comment.
    // Cutting at the last blank drops the comment together with the line's end, which is why a
    // newline is added again.
    const std::string stored = where + " " + publicKey.substr(0, publicKey.rfind(' ')) + "\n";
    writeBytes(knownHosts, stored);

    SftpClient client;
    prepare(client, peer);
    const size_t mark = peer.mark();
    try {
        client.connect(".");
        // ADD_FAILURE() does not throw, so the catch below is not entered by it and the checks
        // after the block still run.
        ADD_FAILURE() << "connected in spite of a changed key";
    } catch (const SshError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find(where), std::string::npos) << text;
        // The fingerprint is that of the key the server showed, not of the stored one.
        EXPECT_NE(text.find(peer.fingerprint), std::string::npos) << text;
        EXPECT_NE(text.find("changed"), std::string::npos) << text;
    }
    EXPECT_FALSE(client.connected());
    EXPECT_EQ(peer.loginsSince(mark), 0u);
    EXPECT_EQ(readBytes(knownHosts), stored);
}

// A known server restarted with keys of other types: with its known key
// beside a new one it shows the known one; with only a key of a type not
// stored for it, it is refused as a changed key, before any login, and the
// store stays as it was.
TEST_P(TunnelcartHostKeyTest, KeyOfATypeNotStoredForTheServerIsRefused)
{
    // A server apart from the shared one: this case removes its host keys, and the other cases
    // rely on the shared server keeping the key behind peer.fingerprint.
    const SshPeer& peer = server("rekeyed");
    if (!skipped.empty())
        GTEST_SKIP() << skipped;
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    {
        SftpClient client;
        prepare(client, peer);
        client.connect(".");
        ASSERT_TRUE(client.connected());
    }
    const std::string stored = readBytes(knownHosts);
    ASSERT_NE(stored.find("ssh-ed25519"), std::string::npos) << stored;

    // The ed25519 key exists and is kept, only the ecdsa one is made, so peer.fingerprint still
    // holds for the connect below.
    ASSERT_TRUE(peer.restartWithKeys({ "ed25519", "ecdsa" }));
    {
        SftpClient client;
        prepare(client, peer);
        client.connect(".");
        EXPECT_TRUE(client.connected());
        EXPECT_EQ(client.hostKeyFingerprint(), peer.fingerprint);
    }
    // The new ecdsa key was on offer too, yet it was not added to the store.
    EXPECT_EQ(readBytes(knownHosts), stored);

    // This deletes the ed25519 files, so from here peer.fingerprint names a key the server no
    // longer has; the expected one is computed from ecdsa.pub below.
    ASSERT_TRUE(peer.restartWithKeys({ "ecdsa" }));
    SftpClient client;
    prepare(client, peer);
    // Taken after the earlier successful logins, which are in the same log and would otherwise be
    // counted.
    const size_t mark = peer.mark();
    try {
        client.connect(".");
        ADD_FAILURE() << "connected to a server showing a key of another type";
    } catch (const SshError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("changed"), std::string::npos) << text;
        EXPECT_NE(text.find(keyFingerprint(peer.hostKeys + "/ecdsa.pub")), std::string::npos) << text;
    }
    EXPECT_FALSE(client.connected());
    EXPECT_EQ(peer.loginsSince(mark), 0u);
    EXPECT_EQ(readBytes(knownHosts), stored);
}

TEST_F(TunnelcartClientTest, WithoutAKnownHostsFileNothingIsReached)
{
    const SshPeer& peer = sshPeer();
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    SftpClient client;
    prepare(client, peer);
    // With no place to look up or store the host key, the connect has to fail before a login,
    // although the server and the password are good.
    client.knownHostsFile.clear();
    const size_t mark = peer.mark();
    EXPECT_THROW(client.connect("."), SshError);
    EXPECT_EQ(peer.loginsSince(mark), 0u);
}

TEST_F(TunnelcartClientTest, KeyboardInteractiveServerTakesThePasswordAsTheAnswer)
{
    const SshPeer& peer = sshPeer("kbdint");
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    {
        SftpClient client;
        prepare(client, peer, SshClient::KeyboardInteractive);
        client.connect(".");
        EXPECT_TRUE(client.connected());
    }
    { // also when every mode is tried
        SftpClient client;
        prepare(client, peer, SshClient::TryAll);
        client.connect(".");
        EXPECT_TRUE(client.connected());
    }
    { // a password login is not on offer
        SftpClient client;
        prepare(client, peer, SshClient::Password);
        try {
            client.connect(".");
            ADD_FAILURE() << "connected";
        } catch (const SshError& e) {
            EXPECT_STREQ(e.what(), "Server does not support requested auth mode(s)");
        }
    }
    { // a wrong answer: the handler hears of it and stops
        SftpClient client;
        prepare(client, peer, SshClient::KeyboardInteractive);
        client.password = "board-8";
        int failures = 0;
        // The handler decides through its reference whether to try again: after the first failure
        // 1 < 2 lets it proceed, after the second 2 < 2 stops it. So exactly two failures are
        // counted, and connect() returns without throwing.
        client.onAuthFailed = [&](bool& proceed) {
            ++failures;
            proceed = failures < 2;
        };
        client.connect(".");
        EXPECT_FALSE(client.connected());
        EXPECT_EQ(failures, 2);
    }
    { // the handler may change the answer
        SftpClient client;
        prepare(client, peer, SshClient::KeyboardInteractive);
        client.password = "wrong";
        // The handler overwrites the answer in place; the login succeeds although client.password
        // stays "wrong".
        client.onKeyboardInteractive = [&](std::string& password) { password = peer.password; };
        client.connect(".");
        EXPECT_TRUE(client.connected());
    }
}

TEST_F(TunnelcartClientTest, PublicKeyLoginWithTheAuthorizedKeyOnly)
{
    const SshPeer& peer = sshPeer();
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    {
        SftpClient client;
        prepare(client, peer, SshClient::PublicKey);
        // Without a password only the key can explain the login.
        client.password.clear();
        client.privateKeyPath = peer.clientKey;
        client.publicKeyPath = peer.clientKey + ".pub";
        client.connect(".");
        EXPECT_TRUE(client.connected());
    }
    const std::string stranger = folder.path("stranger");
    ASSERT_TRUE(makeKey(stranger));
    SftpClient client;
    // The correct password from prepare() stays set here, so the failure also shows that the
    // client does not fall back to a mode it was not given.
    prepare(client, peer, SshClient::PublicKey);
    client.privateKeyPath = stranger;
    client.publicKeyPath = stranger + ".pub";
    client.connect(".");
    EXPECT_FALSE(client.connected());
}

// An ssh-agent of the test's own, holding the authorized key.
TEST_F(TunnelcartClientTest, AgentLogin)
{
    const SshPeer& peer = sshPeer();
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    // A socket's path is short: not in the test's folder.
    const std::string socketPath = "/tmp/ovrando-agent-" + std::to_string(getpid()) + ".sock";
    fs::remove(socketPath);
    // Taken before the fork, so that the child can tell whether its parent is still the same
    // process.
    const pid_t parent = getpid();
    const pid_t agent = fork();
    if (agent == 0) {
        // Ends the agent if the test dies early. The signal is sent only for a death after this
        // call, so the parent is compared next to cover one that came before it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(1);
        // With -D the agent stays in the foreground, so the forked process is the agent itself and
        // its pid can be signalled and waited for below.
        execl("/usr/bin/ssh-agent", "ssh-agent", "-D", "-a", socketPath.c_str(), static_cast<char*>(nullptr));
        // Reached only when the exec fails. _exit() skips the exit handlers inherited from the
        // parent, among them the one that removes the folders of the running servers.
        _exit(127);
    }
    // A failed fork gives -1, and kill(-1, ...) below would signal every process the user may
    // signal.
    ASSERT_GT(agent, 0);
    // Waits up to 100 * 20 ms = 2 s for the agent to create its socket; ssh-add fails if it is
    // still missing.
    for (int i = 0; i < 100 && !fs::exists(socketPath); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const char* const before = getenv("SSH_AUTH_SOCK");
    // Copied because setenv() may invalidate the pointer from getenv(); afterwards `before` only
    // tells whether the variable was set at all.
    const std::string kept = before ? before : "";
    // Set in the test's own process, so both the ssh-add it starts and the client in it find this
    // agent.
    setenv("SSH_AUTH_SOCK", socketPath.c_str(), 1);
    const bool added = std::system(("/usr/bin/ssh-add -q '" + peer.clientKey + "' 2>/dev/null").c_str()) == 0;
    if (added) {
        SftpClient client;
        prepare(client, peer, SshClient::PublicKeyViaAgent);
        client.password.clear();
        client.connect(".");
        EXPECT_TRUE(client.connected());
    }
    kill(agent, SIGTERM);
    waitpid(agent, nullptr, 0);
    fs::remove(socketPath);
    if (before)
        setenv("SSH_AUTH_SOCK", kept.c_str(), 1);
    else
        unsetenv("SSH_AUTH_SOCK");
    // Checked last, so that the agent is stopped and the environment restored even when ssh-add
    // failed.
    EXPECT_TRUE(added) << "ssh-add failed";
}

TEST_F(TunnelcartClientTest, SilentServerFailsAtTheTimeOut)
{
    SilentListener silent;
    ASSERT_NE(silent.port, 0);
    SftpClient client;
    client.host = "127.0.0.1";
    client.port = static_cast<uint16_t>(silent.port);
    client.userName = "arbiter";
    client.knownHostsFile = knownHosts;
    // In seconds, as the bounds below show: at least 0.9 s, which leaves a little slack for the
    // clocks, and less than 4 s.
    client.timeOut = 1;
    const auto start = Clock::now();
    try {
        client.connect(".");
        ADD_FAILURE() << "connected";
    } catch (const SshError& e) {
        EXPECT_NE(std::string(e.what()).find("timed out"), std::string::npos) << e.what();
    }
    const auto took = Clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(4));
    // The server never showed a key, so no store may have been created.
    EXPECT_FALSE(fs::exists(knownHosts));
}

TEST_F(TunnelcartClientTest, CancelEndsARunningConnectAtOnce)
{
    SilentListener silent;
    ASSERT_NE(silent.port, 0);
    SftpClient client;
    client.host = "127.0.0.1";
    client.port = static_cast<uint16_t>(silent.port);
    client.knownHostsFile = knownHosts;
    // Far beyond the 2 s allowed below, so an early end can only come from the cancel.
    client.timeOut = 30;
    std::thread canceller([&] {
        // Gives connect() time to be waiting for the server, so that a running connect is
        // cancelled and not one still to start.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        client.cancel();
    });
    const auto start = Clock::now();
    EXPECT_THROW(client.connect("."), SshError);
    const auto took = Clock::now() - start;
    // The thread holds a reference to the client and must end before it. EXPECT_THROW catches the
    // exception, so the join is reached; a thread destroyed while joinable would end the program.
    canceller.join();
    EXPECT_LT(took, std::chrono::seconds(2));
    EXPECT_FALSE(client.connected());
}

// The SFTP operations beyond those of the library, in a folder of the test's
// own on the server.
struct TunnelcartSftpTest : TunnelcartClientTest
{
    const SshPeer& peer = sshPeer();
    SftpClient client;
    std::string base;
    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the SSH server did not start";
        // The server shows its root folder as "/", so the same folder is `base` to the client and
        // peer.root + base on disk.
        base = std::string("/") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The shared server's root outlives the case, so a repeated run would otherwise find its
        // old files.
        fs::remove_all(peer.root + base);
        fs::create_directories(peer.root + base);
        prepare(client, peer);
        client.connect(base);
        ASSERT_TRUE(client.connected());
        ASSERT_EQ(client.currentDirectory(), base);
    }
};

TEST_F(TunnelcartSftpTest, ListsEntriesWithTheirKinds)
{
    writeBytes(peer.root + base + "/file.txt", "12345");
    fs::create_directories(peer.root + base + "/sub");
    // The targets are relative to the link's own folder. The client is expected to give the
    // resolved path, base + "/sub", not the stored text "sub".
    fs::create_symlink("sub", peer.root + base + "/to-sub");
    fs::create_symlink("file.txt", peer.root + base + "/to-file");
    fs::create_symlink("nowhere", peer.root + base + "/dangling");
    client.list();
    EXPECT_EQ(client.directoryItems().path, base);
    std::map<std::string, SftpItem> byName;
    for (const SftpItem& item : client.directoryItems().items)
        byName[item.fileName] = item;
    // Five entries were made, so "." and ".." must not be among the items. It is an ASSERT because
    // byName[...] below would quietly create an empty item for a missing name.
    ASSERT_EQ(byName.size(), 5u);
    EXPECT_EQ(byName["file.txt"].itemType, SftpItemType::File);
    EXPECT_EQ(byName["file.txt"].fileSize, 5u);
    EXPECT_EQ(byName["file.txt"].permsOctal().size(), 4u);
    EXPECT_GT(byName["file.txt"].lastModificationTime, 40000.0);
    EXPECT_EQ(byName["sub"].itemType, SftpItemType::Directory);
    EXPECT_EQ(byName["to-sub"].itemType, SftpItemType::SymbolicLinkDir);
    EXPECT_EQ(byName["to-sub"].linkPath, base + "/sub");
    EXPECT_EQ(byName["to-file"].itemType, SftpItemType::SymbolicLink);
    // linkSize is the size of the target, the 5 bytes of file.txt; a link to nothing stays a plain
    // link with size 0.
    EXPECT_EQ(byName["to-file"].linkSize, 5u);
    EXPECT_EQ(byName["dangling"].itemType, SftpItemType::SymbolicLink);
    EXPECT_EQ(byName["dangling"].linkSize, 0u);
    SftpItems sorted = client.directoryItems();
    // Folders and links to folders come before files, although "dangling" and "file.txt" precede
    // them by name.
    sorted.sortDefault();
    EXPECT_EQ(sorted.items[0].fileName, "sub");
    EXPECT_EQ(sorted.items[1].fileName, "to-sub");
}

// An entry too long for the listing's buffer is left out, and the listing
// goes on with the others.
TEST_F(TunnelcartSftpTest, EntryLongerThanTheBufferIsSkipped)
{
    for (const char* name : { "a.txt", "a-name-much-longer-than-the-buffer.txt", "b.txt" })
        writeBytes(peer.root + base + "/" + name, "x");
    // Has to be set before list(). The two short names have 5 characters and fit into 16, the long
    // one has 38.
    client.nameBufferLen = 16;
    client.list();
    std::vector<std::string> names;
    for (const SftpItem& item : client.directoryItems().items)
        names.push_back(item.fileName);
    // The order in which a server lists its entries is not fixed.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> { "a.txt", "b.txt" }));
}

TEST_F(TunnelcartSftpTest, TransfersWithResumeAndExclusiveCreate)
{
    std::string bytes;
    // 7 and 256 have no common factor, so every 256 steps run through all byte values, line ends
    // and NUL included; any text conversion on the way would show.
    for (int i = 0; i < 100000; ++i)
        bytes += static_cast<char>((i * 7) % 256);
    std::istringstream up(bytes);
    client.put(up, base + "/data.bin", true);
    EXPECT_EQ(readBytes(peer.root + base + "/data.bin"), bytes);
    std::istringstream again("other");
    // With false as the last argument an existing file is refused, and the next check shows that
    // it was not truncated either.
    EXPECT_THROW(client.put(again, base + "/data.bin", false), SshError);
    EXPECT_EQ(readBytes(peer.root + base + "/data.bin"), bytes);

    std::ostringstream down;
    // Written into the stream rather than given to its constructor, which would leave the write
    // position at 0. It now stands at 1000, where the resumed download has to go on.
    down << bytes.substr(0, 1000);
    uint64_t lastTotal = 0;
    client.onTransferProgress = [&](const std::string&, uint64_t, uint64_t total) { lastTotal = total; };
    client.get(base + "/data.bin", down, true);
    EXPECT_EQ(down.str(), bytes);
    // The total counts only what was left to fetch: 100000 - 1000 = 99000 bytes.
    EXPECT_EQ(lastTotal, bytes.size() - 1000);
    std::ostringstream missing;
    EXPECT_THROW(client.get(base + "/none.bin", missing, false), SshError);
}

TEST_F(TunnelcartSftpTest, FoldersMadeAndEntered)
{
    // The last argument makes the missing parent "one" as well, the slash at the end adds no empty
    // level, and the mode 0 stands for a default, which comes out as 0755 below.
    client.makeDir(base + "/one/two/", 0, true);
    EXPECT_TRUE(fs::is_directory(peer.root + base + "/one/two"));
    EXPECT_EQ(fs::status(peer.root + base + "/one/two").permissions() & fs::perms::all,
        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read
            | fs::perms::others_exec);
    try {
        // Without the parents' flag an existing folder is an error.
        client.makeDir(base + "/one", 0, false);
        ADD_FAILURE() << "made twice";
    } catch (const SshError& e) {
        // rfind() from position 0 can only match at the start, so this tests for the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("SFTP: ", 0), 0u) << e.what();
    }
    // A folder that cannot be entered does not throw: the client keeps the old path and tells of
    // the failure only through lastDirChangedOK().
    client.setCurrentDirectory(base + "/none");
    EXPECT_EQ(client.currentDirectory(), base);
    EXPECT_FALSE(client.lastDirChangedOK());
    // With true a missing folder is made first and then entered.
    EXPECT_TRUE(client.openDir(base + "/three", true, 0));
    EXPECT_EQ(client.currentDirectory(), base + "/three");
    writeBytes(peer.root + base + "/three/file.txt", "x");
    EXPECT_TRUE(client.exists(base + "/three/file.txt"));
    EXPECT_FALSE(client.exists(base + "/three/File.txt"));
}

} // namespace
