#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/smtppeer.h"
#include "tests/testpeer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// How a test connects; the message is always the same small one.
struct Connection
{
    std::string host = "127.0.0.1";
    int port = 0;
    bool useAuth = false;
    int tlsMode = 0;
    std::string user = SmtpPeer::user;
    std::string password = SmtpPeer::password;
    int proxyType = 0;
    int proxyPort = 0;
    std::string proxyUser;
    std::string proxyPassword;
};

class PostrunConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(peer.port("tls"), 0) << "the SMTP server did not start";
        trustTestAuthority();
    }
    void TearDown() override
    {
        postrunSetTimeLimits(0, 0);
    }

    static void trustTestAuthority()
    {
        setOpenSSLPath((testCertificates() + "/ca.pem").c_str());
    }

    bool send(const Connection& c)
    {
        return postrunMessage(c.host.c_str(), c.port, c.useAuth, c.tlsMode, c.user.c_str(), c.password.c_str(),
                   c.proxyType, "127.0.0.1", c.proxyPort, c.proxyUser.c_str(), c.proxyPassword.c_str(), "Pairings",
                   "ann@example.org", "", "", "arbiter@club.example", "", "Round 3", "")
            != 0;
    }

    // Sends and answers the message the server took.
    ReceivedMail sent(const Connection& c)
    {
        const int before = peer.count();
        EXPECT_TRUE(send(c)) << postrunGetErrorText();
        EXPECT_EQ(peer.count(), before + 1);
        return peer.count() > before ? peer.message(before + 1) : ReceivedMail {};
    }

    const SmtpPeer& peer = smtpPeer();
};

// A login over STARTTLS and over TLS from the first byte, both verified
// against the test authority; the host's name works as well as its address.
TEST_F(PostrunConnectionTest, LogsInOverVerifiedTls)
{
    for (const auto& [listener, mode] : { std::make_pair("starttls", 1), std::make_pair("tls", 2) })
        for (const char* host : { "127.0.0.1", "localhost" }) {
            SCOPED_TRACE(std::string(listener) + " " + host);
            Connection c;
            c.host = host;
            c.port = peer.port(listener);
            c.useAuth = true;
            c.tlsMode = mode;
            const ReceivedMail m = sent(c);
            EXPECT_EQ(m.listener, listener);
            EXPECT_TRUE(m.tls);
            EXPECT_EQ(m.login, SmtpPeer::user);
        }
    // A wrong password is refused by the server.
    Connection c;
    c.port = peer.port("tls");
    c.useAuth = true;
    c.tlsMode = 2;
    c.password = "wrong";
    const int before = peer.count();
    EXPECT_FALSE(send(c));
    EXPECT_NE(std::string(postrunGetErrorText()).find("535"), std::string::npos) << postrunGetErrorText();
    EXPECT_EQ(peer.count(), before);
}

// The server's certificate must come from a trusted authority and name the
// host: an unknown authority, the system's store (which does not hold the
// test authority) and a certificate for another name all fail, in both modes.
TEST_F(PostrunConnectionTest, UnverifiedServersFail)
{
    struct Case
    {
        const char* what;
        std::string trusted;
        const char* listener;
        int mode;
    };
    const std::string certs = testCertificates();
    const Case cases[] = {
        { "another authority, STARTTLS", certs + "/other-ca.pem", "starttls", 1 },
        { "another authority, TLS", certs + "/other-ca.pem", "tls", 2 },
        { "the system's store (a folder)", certs, "tls", 2 },
        { "the system's store (empty)", "", "starttls", 1 },
        { "a certificate for another name", certs + "/ca.pem", "elsewhere", 2 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        setOpenSSLPath(k.trusted.c_str());
        const size_t mark = peer.commands().size();
        const int before = peer.count();
        Connection c;
        c.port = peer.port(k.listener);
        c.useAuth = true;
        c.tlsMode = k.mode;
        EXPECT_FALSE(send(c));
        EXPECT_NE(std::string(postrunGetErrorText()), "");
        EXPECT_EQ(peer.count(), before);
        EXPECT_EQ(peer.commands().substr(mark).find(">> b'AUTH"), std::string::npos);
    }
    trustTestAuthority();
}

// STARTTLS: with a login TLS is required, and a server that does not offer
// it (or refuses it) gets neither the login nor the mail; without a login
// TLS is used when offered and the mail goes in clear otherwise, but a
// refused STARTTLS fails. Modes other than 1 and 2 are no TLS.
TEST_F(PostrunConnectionTest, StarttlsRuleHoldsForEveryServer)
{
    struct Case
    {
        const char* listener;
        int mode;
        bool login;
        bool sent;
        bool tls;
        bool loggedIn;
    };
    // clang-format off
    const Case cases[] = {
        { "starttls", 1, true, true, true, true },
        { "starttls", 1, false, true, true, false },
        { "plain", 1, true, false, false, false },
        { "plain", 1, false, true, false, false },
        { "refuse", 1, true, false, false, false },
        { "refuse", 1, false, false, false, false },
        { "starttls", 0, false, true, false, false },
        { "starttls", 7, false, true, false, false },
        { "plain", 0, true, true, false, false }, // no AUTH offered in clear: sent without a login
        { "nologin", 1, true, true, true, false }, // AUTH without LOGIN: sent in TLS without a login
    };
    // clang-format on
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.listener) + " mode " + std::to_string(k.mode) + (k.login ? " login" : ""));
        const size_t mark = peer.commands().size();
        const int before = peer.count();
        Connection c;
        c.port = peer.port(k.listener);
        c.useAuth = k.login;
        c.tlsMode = k.mode;
        EXPECT_EQ(send(c), k.sent) << postrunGetErrorText();
        const std::string commands = peer.commands().substr(mark);
        ASSERT_EQ(peer.count(), before + (k.sent ? 1 : 0));
        if (k.sent) {
            const ReceivedMail m = peer.message(before + 1);
            EXPECT_EQ(m.tls, k.tls);
            EXPECT_EQ(m.login, k.loggedIn ? SmtpPeer::user : "-");
        } else {
            EXPECT_NE(std::string(postrunGetErrorText()).find("STARTTLS"), std::string::npos) << postrunGetErrorText();
            EXPECT_EQ(commands.find(">> b'AUTH"), std::string::npos) << commands;
        }
    }
    // A login asked for without a user name is no login.
    Connection c;
    c.port = peer.port("starttls");
    c.useAuth = true;
    c.tlsMode = 1;
    c.user = "";
    const ReceivedMail m = sent(c);
    EXPECT_TRUE(m.tls);
    EXPECT_EQ(m.login, "-");
}

// A server that stops answering (before its greeting, at RCPT, after the
// message) is given up after the stall limit, and one that answers
// everything late after the overall limit: each call ends within its limit
// plus a second, and no message is taken.
TEST_F(PostrunConnectionTest, SilentServersAreGivenUpAtTheLimits)
{
    struct Case
    {
        const char* listener;
        int32_t stall;
        int32_t total;
        double limit; // when the call must have ended
        std::string told;
    };
    const Case cases[] = {
        { "mute", 1, 10, 1, "did not go on for 1 s" },
        { "norcpt", 1, 10, 1, "did not go on for 1 s" },
        { "noend", 1, 10, 1, "did not go on for 1 s" },
        { "slow", 1, 2, 2, "longer than its limit of 2 s" },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.listener);
        postrunSetTimeLimits(k.stall, k.total);
        const int before = peer.count();
        Connection c;
        c.port = peer.port(k.listener);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(send(c));
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(took, k.limit - 0.1);
        EXPECT_LT(took, k.limit + 1);
        EXPECT_NE(std::string(postrunGetErrorText()).find(k.told), std::string::npos) << postrunGetErrorText();
        EXPECT_EQ(peer.count(), before);
    }
}

// A server that took the whole message and then closed the connection, or
// fell silent, without answering its end may have stored it: the call is no
// success, but it says that the message may have been delivered, which no
// failure before the message's end says.
TEST_F(PostrunConnectionTest, AMessageTakenWholeButNotConfirmedMayHaveBeenDelivered)
{
    struct Case
    {
        const char* listener;
        int kept; // messages the server stored
        bool mayHaveBeenDelivered;
    };
    const Case cases[] = {
        { "dropend", 1, true },
        { "noend", 0, true },
        { "norcpt", 0, false },
        { "mute", 0, false },
    };
    postrunSetTimeLimits(1, 10);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.listener);
        const int before = peer.count();
        Connection c;
        c.port = peer.port(k.listener);
        EXPECT_FALSE(send(c));
        const std::string told = postrunGetErrorText();
        EXPECT_EQ(told.find("may have been delivered") != std::string::npos, k.mayHaveBeenDelivered) << told;
        EXPECT_EQ(postrunMayHaveBeenDelivered() != 0, k.mayHaveBeenDelivered);
        EXPECT_EQ(peer.count(), before + k.kept);
    }
    // A refused recipient ends the mail before its text goes out.
    Connection c;
    c.port = peer.port("plain");
    EXPECT_EQ(postrunMessage("127.0.0.1", c.port, 0, 0, "", "", 0, "", 0, "", "", "Pairings", "]]> CDATA end", "", "",
                  "arbiter@club.example", "", "Round 3", ""),
        0);
    EXPECT_EQ(std::string(postrunGetErrorText()).find("may have been delivered"), std::string::npos);
    EXPECT_EQ(postrunMayHaveBeenDelivered(), 0);
    // A success clears it.
    c.port = peer.port("dropend");
    EXPECT_FALSE(send(c));
    EXPECT_NE(postrunMayHaveBeenDelivered(), 0);
    c.port = peer.port("plain");
    EXPECT_TRUE(send(c)) << postrunGetErrorText();
    EXPECT_EQ(postrunMayHaveBeenDelivered(), 0);
}

// A proxy of the test program, listening on 127.0.0.1 only, and its log.
struct ProxyPeer
{
    int port = 0;
    std::string log;
};

ProxyPeer tinyproxy(const std::string& folder)
{
    ProxyPeer p;
    p.log = folder + "/tinyproxy.log";
    const std::string config = folder + "/tinyproxy.conf";
    p.port = TestPeer::start({ "/usr/bin/tinyproxy", "-d", "-c", config }, p.log + ".out", [&](int port) {
        writeBytes(config,
            "Port " + std::to_string(port) + "\nListen 127.0.0.1\nTimeout 60\nMaxClients 20\nAllow 127.0.0.1\n"
                + "LogFile \"" + p.log + "\"\nLogLevel Connect\nBasicAuth gate s3sam\n");
    });
    return p;
}

ProxyPeer microsocks(const std::string& folder)
{
    ProxyPeer p;
    p.log = folder + "/microsocks.log";
    p.port = TestPeer::start(
        { "/usr/bin/microsocks", "-i", "127.0.0.1", "-p", "{port}", "-u", "gate", "-P", "s3sam" }, p.log);
    return p;
}

// Through an HTTP tunnel and through SOCKS 5 TLS still runs between the
// program and the server, which sees the TLS session and the login.
TEST_F(PostrunConnectionTest, TlsRunsThroughTheProxy)
{
    static const ProxyPeer http = tinyproxy(peer.dir);
    static const ProxyPeer socks = microsocks(peer.dir);
    for (const auto& [type, proxy] : { std::make_pair(1, http), std::make_pair(3, socks) })
        for (const auto& [listener, mode] : { std::make_pair("starttls", 1), std::make_pair("tls", 2) }) {
            SCOPED_TRACE("proxy " + std::to_string(type) + " " + listener);
            ASSERT_NE(proxy.port, 0) << "the proxy did not start";
            const std::string logged = readBytes(proxy.log);
            Connection c;
            c.port = peer.port(listener);
            c.useAuth = true;
            c.tlsMode = mode;
            c.proxyType = type;
            c.proxyPort = proxy.port;
            c.proxyUser = "gate";
            c.proxyPassword = "s3sam";
            const ReceivedMail m = sent(c);
            EXPECT_TRUE(m.tls);
            EXPECT_EQ(m.login, SmtpPeer::user);
            EXPECT_NE(readBytes(proxy.log).substr(logged.size()).find(std::to_string(c.port)), std::string::npos)
                << readBytes(proxy.log);
        }
}

// Implicit TLS on port 25 goes to 465, STARTTLS on 465 goes to 25, and no TLS
// on 465 stays there. The server on 465 speaks no TLS, so the first fails
// there, after its connection.
TEST_F(PostrunConnectionTest, WellKnownPortsAreFixedUp)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "ports 25 and 465 are bound only as root";
    static const SmtpPeer fixed = startSmtpPeer("fixed", { "p25:25:starttls", "p465:465:plain", "ready:{port}:plain" });
    if (fixed.ports.size() != 3)
        GTEST_SKIP() << "ports 25 and 465 are taken on this machine";
    struct Case
    {
        int port;
        int mode;
        const char* listener;
        bool sent;
        bool tls;
    };
    for (const Case& k : { Case { 25, 2, "p465", false, false }, Case { 465, 1, "p25", true, true },
             Case { 465, 0, "p465", true, false } }) {
        SCOPED_TRACE(std::to_string(k.port) + " mode " + std::to_string(k.mode));
        const size_t mark = fixed.commands().size();
        const int before = fixed.count();
        const bool ok = postrunMessage("127.0.0.1", k.port, 0, k.mode, "", "", 0, "", 0, "", "", "Ports",
                            "ann@example.org", "", "", "arbiter@club.example", "", "", "")
            != 0;
        EXPECT_EQ(ok, k.sent) << postrunGetErrorText();
        const std::string commands = fixed.commands().substr(mark);
        EXPECT_EQ(countOf(commands, "connection to p"), 1u) << commands;
        EXPECT_NE(commands.find(std::string("connection to ") + k.listener), std::string::npos) << commands;
        ASSERT_EQ(fixed.count(), before + (k.sent ? 1 : 0));
        if (k.sent) {
            const ReceivedMail m = fixed.message(before + 1);
            EXPECT_EQ(m.listener, k.listener);
            EXPECT_EQ(m.tls, k.tls);
        }
    }
}

} // namespace
