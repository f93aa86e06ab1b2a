/*
 * Uploads files to a local FTP server through HTTP, SOCKS 5 and SOCKS 4 proxies, and checks that a
 * client told to use no proxy connects directly. The tests share one FTP server and one client
 * state held by the library, so the fixture closes the client before and after each test. An
 * upload is judged from three sides: the bytes in the server's folder, the text the proxy added to
 * its log, and the commands the server received. The last test uses the log the other way round:
 * its size must stay the same while connections go direct.
 */
#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/ftppeer.h"
#include "tests/libraries/proxypeers.h"
#include "tests/testpeer.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folder that holds the FTP server's log; the proxies are given the same one.
std::string peerFolder()
{
    return fs::path(ftpPeer().log).parent_path().string();
}

// Left empty, user and password ask for a proxy that wants no login.
ProxyPeer tinyproxy(const std::string& name, const std::string& user = "", const std::string& password = "")
{
    return tinyproxyPeer(peerFolder(), name, "Connect", user, password);
}

ProxyPeer microsocks(const std::string& name, const std::string& user = "", const std::string& password = "")
{
    return microsocksPeer(peerFolder(), name, user, password);
}

ProxyPeer dante()
{
    return dantePeer(peerFolder());
}

class FilecartProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the FTP server did not start";
        // A connect is refused while the client is still connected, so whatever an earlier test
        // left open is ended first.
        ftpClose();
        ftpSetPassive(1); // data connections go through the proxy too
    }
    void TearDown() override
    {
        ftpClose();
        ftpSetPassive(0);
    }

    // Connects through the proxy, uploads a file into a folder of its own and
    // checks that it arrived whole, that the proxy carried the connections to
    // the server, and that the server saw only the account's login.
    void uploadThrough(const std::string& name, int type, const ProxyPeer& proxy, const std::string& user = "",
        const std::string& password = "")
    {
        SCOPED_TRACE(name);
        ASSERT_NE(proxy.port, 0) << "the proxy did not start";
        const size_t mark = peer.mark();
        // The proxy may have served connections before, so its log is measured now and only what
        // is added later counts for this upload.
        const std::string logBefore = readBytes(proxy.log);
        ASSERT_EQ(ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, type, "127.0.0.1", proxy.port,
                      user.c_str(), password.c_str()),
            0)
            << ftpGetErrorText();
        const std::string folder = "proxy/" + name;
        ASSERT_EQ(ftpGodir(folder.c_str()), 0) << ftpGetErrorText();
        // The CR LF and the NULs show up a transfer that changes line ends or stops at a zero
        // byte, and the name at the end tells one upload from another. For "http" that makes 19 +
        // 70000 + 4 = 70023 bytes.
        const std::string bytes = "through the proxy\r\n" + std::string(70000, '\0') + name;
        writeBytes(local.path("up.bin"), bytes);
        ASSERT_EQ(ftpPut(local.path("up.bin").c_str(), "up.bin"), 0) << ftpGetErrorText();
        EXPECT_EQ(ftpExists("up.bin"), 1);
        EXPECT_EQ(ftpClose(), 0);
        EXPECT_EQ(readBytes(peer.root + "/" + folder + "/up.bin"), bytes);
        // The control connection and at least one data connection.
        const std::string logged = readBytes(proxy.log).substr(logBefore.size());
        EXPECT_GE(countOf(logged, "127.0.0.1"), 2u) << logged;
        EXPECT_NE(logged.find(std::to_string(peer.port)), std::string::npos) << logged;
        // Proxy credentials answer the proxy, never the FTP server.
        EXPECT_EQ(peer.commandsSince(mark, { "USER" }), std::vector<std::string> { "USER arbiter" });
    }

    const FtpPeer& peer = ftpPeer();
    TestFolder local;
};

TEST_F(FilecartProxyTest, UploadsThroughAnHttpTunnel)
{
    // Being static, each proxy starts when this line is first reached and serves the rest of the
    // test.
    static const ProxyPeer open = tinyproxy("tinyproxy");
    static const ProxyPeer guarded = tinyproxy("tinyproxy-login", "gate", "s3sam");
    uploadThrough("http", 1, open);
    uploadThrough("http-login", 1, guarded, "gate", "s3sam");
    // Without the proxy's login the tunnel is refused.
    EXPECT_EQ(
        ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, 1, "127.0.0.1", guarded.port, "", ""), -1);
    // 407 is HTTP's status for a proxy that requires authentication.
    EXPECT_NE(std::string(ftpGetErrorText()).find("407"), std::string::npos) << ftpGetErrorText();
}

TEST_F(FilecartProxyTest, UploadsThroughSocks5)
{
    static const ProxyPeer open = microsocks("microsocks");
    static const ProxyPeer guarded = microsocks("microsocks-login", "gate", "s3sam");
    uploadThrough("socks5", 3, open);
    uploadThrough("socks5-login", 3, guarded, "gate", "s3sam");
    EXPECT_EQ(ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, 3, "127.0.0.1", guarded.port, "gate",
                  "wrong"),
        -1);
    EXPECT_NE(std::string(ftpGetErrorText()), "");
}

TEST_F(FilecartProxyTest, UploadsThroughSocks4)
{
    // The skip leaves the test before the static below is reached, so Dante is not started without
    // root.
    if (geteuid() != 0)
        GTEST_SKIP() << "SOCKS 4 is tried through Dante, which runs only as root";
    static const ProxyPeer socks4 = dante();
    // SOCKS 4 carries a user id but no password, hence the empty default.
    uploadThrough("socks4", 2, socks4, "arbiter-id");
}

// Without a proxy code (0, and every unknown code) the connection goes
// straight to the server: neither the proxy variables of the environment nor
// the proxy of the connection before take it anywhere else.
TEST_F(FilecartProxyTest, WithoutAProxyCodeGoesDirect)
{
    static const ProxyPeer socks = microsocks("microsocks-env");
    ASSERT_NE(socks.port, 0);
    const std::string proxyUrl = "socks5h://127.0.0.1:" + std::to_string(socks.port);
    const char* names[] = { "ftp_proxy", "FTP_PROXY", "all_proxy", "ALL_PROXY" };
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : names) {
        // The value is copied before setenv replaces it; a variable that was not set gets no
        // entry.
        if (const char* value = std::getenv(name))
            kept.emplace_back(name, value);
        setenv(name, proxyUrl.c_str(), 1);
    }
    // One connection through the proxy comes first: it shows that this log grows when the proxy is
    // used, and gives the client proxy settings that the next connections must not reuse.
    ASSERT_EQ(
        ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, 3, "127.0.0.1", socks.port, "", ""), 0);
    EXPECT_EQ(ftpExists("*"), 1);
    EXPECT_EQ(ftpClose(), 0);
    const size_t proxied = readBytes(socks.log).size();
    EXPECT_GT(proxied, 0u);
    // The codes lie on both sides of the proxy types 1 to 3. Host and port are still passed, so
    // the code alone decides.
    for (int type : { 0, 4, -1 }) {
        SCOPED_TRACE(type);
        ASSERT_EQ(
            ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, type, "127.0.0.1", socks.port, "", ""),
            0)
            << ftpGetErrorText();
        EXPECT_EQ(ftpExists("*"), 1);
        EXPECT_EQ(ftpClose(), 0);
    }
    EXPECT_EQ(readBytes(socks.log).size(), proxied) << readBytes(socks.log);
    // All four are removed first, then those set before get their old values back.
    for (const char* name : names)
        unsetenv(name);
    for (const auto& [name, value] : kept)
        setenv(name.c_str(), value.c_str(), 1);
}

} // namespace
