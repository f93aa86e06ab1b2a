#include "libraries/transfer.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/httppeer.h"
#include "tests/libraries/proxypeers.h"
#include "tests/testpeer.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

constexpr char kUntouched = 'Z';

// The names in the folder, sorted.
Strings filesIn(const TestFolder& folder)
{
    Strings names;
    for (const auto& entry : fs::directory_iterator(folder.dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A body of `size` bytes that tells where each byte stands.
std::string numbered(size_t size, const std::string& unit = "0123456789")
{
    std::string text;
    while (text.size() < size)
        text += unit;
    text.resize(size);
    return text;
}

class WebpullTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the web server did not start";
        setOpenSSLPath("");
    }
    void TearDown() override
    {
        webpullSetLimits(0, 0, 0);
    }
    // Puts a file into the served folder.
    std::string serve(const std::string& name, const std::string& bytes)
    {
        writeBytes(peer.root + "/" + name, bytes);
        return peer.url(name);
    }
    // HTTPGet into a buffer of `capacity` bytes with a guard behind it;
    // `copied` is what the buffer holds up to its first untouched byte.
    int32_t get(const std::string& url, int32_t capacity, std::string& copied, bool& guardIntact, int type = 0,
        const std::string& proxyHost = "", int proxyPort = 0, const std::string& user = "",
        const std::string& password = "")
    {
        std::vector<char> buffer(static_cast<size_t>(std::max(capacity, 0)) + 64, kUntouched);
        const int32_t n = HTTPGet(
            url.c_str(), buffer.data(), capacity, type, proxyHost.c_str(), proxyPort, user.c_str(), password.c_str());
        const size_t end = static_cast<size_t>(std::max(capacity, 0));
        copied.assign(buffer.data(), end);
        copied.erase(std::min(copied.size(), copied.find(kUntouched)));
        guardIntact = std::string(buffer.data() + end, 64) == std::string(64, kUntouched);
        return n;
    }

    const HttpPeer& peer = httpPeer();
    TestFolder local;
};

// The full length always comes back; exactly what fits is copied, and not a
// byte behind the capacity is touched. A UTF-8 character that does not fit
// whole is not begun.
TEST_F(WebpullTest, CopiesWhatFitsAndTellsTheFullLength)
{
    const std::string ascii = numbered(3000);
    const std::string accented = numbered(3000, "\xc3\xa9"); // é, two bytes each
    const std::string euro = numbered(3000, "\xe2\x82\xac"); // €, three bytes
    struct Case
    {
        std::string file;
        std::string body;
        int32_t capacity;
        size_t copied;
    };
    const std::vector<Case> cases = {
        { "ascii.txt", ascii, 2048, 2048 },
        { "ascii.txt", ascii, 5000, 3000 },
        { "ascii.txt", ascii, 3000, 3000 },
        { "ascii.txt", ascii, 0, 0 },
        { "ascii.txt", ascii, -5, 0 },
        { "accented.txt", accented, 2047, 2046 },
        { "accented.txt", accented, 2048, 2048 },
        { "euro.txt", euro, 2048, 2046 },
        { "euro.txt", euro, 2, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " into " + std::to_string(c.capacity));
        const std::string url = serve(c.file, c.body);
        std::string copied;
        bool guard = false;
        EXPECT_EQ(get(url, c.capacity, copied, guard), 3000);
        EXPECT_EQ(copied, c.body.substr(0, c.copied));
        EXPECT_TRUE(guard);
    }
}

// Failures return 0 and leave the buffer as it was; the error text says why.
// A redirect is not followed and is no success: its text names the status
// and the new location.
TEST_F(WebpullTest, FailuresLeaveTheBufferUntouched)
{
    fs::create_directories(peer.root + "/folder");
    writeBytes(peer.root + "/folder/index.html", "the folder's page");
    struct Case
    {
        std::string url;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases = {
        { peer.url("missing.txt"), { "404" } },
        { peer.url("folder"), { "301", peer.url("folder/") } },
        { "http://127.0.0.1:1/x", { "" } },
        { "ftp://127.0.0.1:" + std::to_string(peer.port) + "/x", { "" } },
        { "", { "" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string copied;
        bool guard = false;
        EXPECT_EQ(get(c.url, 100, copied, guard), 0);
        EXPECT_EQ(copied, "");
        EXPECT_TRUE(guard);
        const std::string error = webpullGetErrorText();
        EXPECT_NE(error, "");
        for (const std::string& part : c.told)
            EXPECT_NE(error.find(part), std::string::npos) << error;
        // The same for a file: the old one stays as it was, and a missing
        // one is not made.
        writeBytes(local.path("out.txt"), "old contents");
        EXPECT_EQ(HTTPGetFile(c.url.c_str(), local.path("out.txt").c_str(), 0, "", 0, "", ""), -1);
        EXPECT_EQ(readBytes(local.path("out.txt")), "old contents");
        EXPECT_EQ(HTTPGetFile(c.url.c_str(), local.path("new.txt").c_str(), 0, "", 0, "", ""), -1);
        EXPECT_EQ(filesIn(local), Strings { "out.txt" });
    }
}

// A reply that names its character set comes back in UTF-8; one that names
// none comes as it is.
TEST_F(WebpullTest, TextIsTurnedIntoUtf8)
{
    const std::string latin1 = "Caf\xe9 M\xfcller \xa7 1";
    const std::string utf8 = "Caf\xc3\xa9 M\xc3\xbcller \xc2\xa7 1";
    std::string copied;
    bool guard = false;
    EXPECT_EQ(get(serve("names.latin1", latin1), 100, copied, guard), static_cast<int32_t>(utf8.size()));
    EXPECT_EQ(copied, utf8);
    EXPECT_EQ(get(serve("names.txt", utf8), 100, copied, guard), static_cast<int32_t>(utf8.size()));
    EXPECT_EQ(copied, utf8);
}

TEST_F(WebpullTest, DownloadsAFileByteForByte)
{
    std::string bytes = numbered(300000, std::string("\0\xff\r\n\x1a text", 10));
    serve("list.bin", bytes);
    writeBytes(local.path("list.bin"), std::string(400000, 'x')); // replaced, not overwritten in part
    ASSERT_EQ(HTTPGetFile(peer.url("list.bin").c_str(), local.path("list.bin").c_str(), 0, "", 0, "", ""), 0)
        << webpullGetErrorText();
    EXPECT_EQ(readBytes(local.path("list.bin")), bytes);
}

// A file that cannot be made is reported before any request is sent.
TEST_F(WebpullTest, AFileThatCannotBeMadeSendsNoRequest)
{
    const std::string url = serve("never.txt", "never asked for");
    for (const std::string& name : { local.path("no-such-folder/list.txt"), local.dir.string(), std::string() }) {
        SCOPED_TRACE(name);
        const std::string before = peer.requests();
        EXPECT_EQ(HTTPGetFile(url.c_str(), name.c_str(), 0, "", 0, "", ""), -1);
        EXPECT_EQ(std::string(webpullGetErrorText()), "Error creating file " + name);
        EXPECT_EQ(peer.requests(), before);
    }
    EXPECT_FALSE(fs::exists(local.path("no-such-folder")));
}

// HTTPS is verified: a server whose certificate comes from the authority
// named by setOpenSSLPath is reached (the scheme in any case), one that
// chains to no trusted authority is not.
TEST_F(WebpullTest, HttpsIsVerified)
{
    const HttpPeer& tls = httpsPeer();
    ASSERT_NE(tls.port, 0) << "the TLS server did not start";
    serve("secure.txt", "over TLS");
    const std::string port = std::to_string(tls.port);
    setOpenSSLPath((tls.certs + "/ca.pem").c_str());
    for (const std::string& url :
        { "https://127.0.0.1:" + port + "/secure.txt", "HTTPS://localhost:" + port + "/secure.txt" }) {
        SCOPED_TRACE(url);
        std::string copied;
        bool guard = false;
        EXPECT_EQ(get(url, 100, copied, guard), 8) << webpullGetErrorText();
        EXPECT_EQ(copied, "over TLS");
        ASSERT_EQ(HTTPGetFile(url.c_str(), local.path("secure.txt").c_str(), 0, "", 0, "", ""), 0)
            << webpullGetErrorText();
        EXPECT_EQ(readBytes(local.path("secure.txt")), "over TLS");
    }
    const std::string url = "https://127.0.0.1:" + port + "/secure.txt";
    for (const std::string& authority : { tls.certs + "/other-ca.pem", std::string() }) {
        SCOPED_TRACE(authority);
        setOpenSSLPath(authority.c_str());
        std::string copied;
        bool guard = false;
        EXPECT_EQ(get(url, 100, copied, guard), 0);
        EXPECT_EQ(copied, "");
        EXPECT_NE(std::string(webpullGetErrorText()).find("certificate"), std::string::npos) << webpullGetErrorText();
        EXPECT_EQ(HTTPGetFile(url.c_str(), local.path("secure.txt").c_str(), 0, "", 0, "", ""), -1);
    }
}

// The misbehaving server's URL for a path.
std::string hostile(const std::string& path)
{
    return hostileHttpPeer().url(path);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The peak of the process's resident memory so far, in KB.
long peakKilobytes()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A server that answers nothing, or drips its header, is given up after the
// stall limit; one that drips its body (progress, but slow) after the overall
// limit. Each ends within its limit plus a second, and a file keeps its old
// contents.
TEST_F(WebpullTest, StalledTransfersEndAtTheirLimits)
{
    ASSERT_NE(hostileHttpPeer().port, 0) << "the misbehaving server did not start";
    struct Case
    {
        std::string path;
        int32_t stall;
        int32_t total;
        bool file; // HTTPGetFile, else HTTPGet
        double limit; // when the call must have ended
        std::string told;
    };
    const std::vector<Case> cases = {
        { "silent", 1, 10, false, 1, "nothing came from the server for 1 s" },
        { "drip-header", 1, 10, false, 1, "nothing came from the server for 1 s" },
        { "drip-body", 1, 2, false, 2, "longer than its limit of 2 s" },
        { "silent", 1, 10, true, 1, "nothing came from the server for 1 s" },
        { "drip-body", 1, 2, true, 2, "longer than its limit of 2 s" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.file ? " into a file" : ""));
        webpullSetLimits(c.stall, c.total, 0);
        writeBytes(local.path("list.txt"), "old list");
        std::string copied;
        bool guard = false;
        const auto start = std::chrono::steady_clock::now();
        if (c.file) {
            EXPECT_EQ(HTTPGetFile(hostile(c.path).c_str(), local.path("list.txt").c_str(), 0, "", 0, "", ""), -1);
        } else {
            EXPECT_EQ(get(hostile(c.path), 100, copied, guard), 0);
        }
        const double took = secondsSince(start);
        EXPECT_GE(took, c.limit - 0.1);
        EXPECT_LT(took, c.limit + 1);
        EXPECT_NE(std::string(webpullGetErrorText()).find(c.told), std::string::npos) << webpullGetErrorText();
        EXPECT_EQ(copied, "");
        EXPECT_EQ(readBytes(local.path("list.txt")), "old list");
        EXPECT_EQ(filesIn(local), Strings { "list.txt" });
    }
}

// A download that breaks off, or passes its size limit (announced or not),
// fails at once and keeps the old file; an endless body stops at the limit,
// and nothing else is left in the folder. A body of exactly the limit
// arrives.
TEST_F(WebpullTest, AFailedDownloadKeepsTheOldFile)
{
    ASSERT_NE(hostileHttpPeer().port, 0) << "the misbehaving server did not start";
    struct Case
    {
        std::string path;
        bool arrives;
        std::string told;
    };
    const std::vector<Case> cases = {
        { "cut", false, "" },
        { "endless", false, "larger than the limit of 1024 KB" },
        { "huge?size=1048577", false, "larger than the limit of 1024 KB" },
        { "huge?size=1048576", true, "" },
    };
    webpullSetLimits(0, 10, 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        writeBytes(local.path("ratings.txt"), "old ratings");
        const auto start = std::chrono::steady_clock::now();
        const int32_t rc = HTTPGetFile(hostile(c.path).c_str(), local.path("ratings.txt").c_str(), 0, "", 0, "", "");
        EXPECT_LT(secondsSince(start), 5);
        EXPECT_EQ(filesIn(local), Strings { "ratings.txt" });
        if (c.arrives) {
            EXPECT_EQ(rc, 0) << webpullGetErrorText();
            EXPECT_TRUE(readBytes(local.path("ratings.txt")) == numbered(1048576));
            continue;
        }
        EXPECT_EQ(rc, -1);
        EXPECT_NE(std::string(webpullGetErrorText()).find(c.told), std::string::npos) << webpullGetErrorText();
        EXPECT_EQ(readBytes(local.path("ratings.txt")), "old ratings");
    }
}

// HTTPGet reads only as much of a body as its buffer needs, also in another
// character set and from a body without end: the memory it takes stays
// small, and the buffer holds the text's start. The size limit fails a text
// only when the buffer is larger.
TEST_F(WebpullTest, ReadsNoMoreOfABodyThanTheBufferNeeds)
{
    ASSERT_NE(hostileHttpPeer().port, 0) << "the misbehaving server did not start";
    struct Case
    {
        std::string path;
        std::string text; // the text's start
    };
    const std::vector<Case> cases = {
        { "huge?size=536870912", numbered(2048) },
        { "endless", numbered(2048) },
        { "endless?charset=ISO-8859-1&unit=e9", numbered(2048, "\xc3\xa9") },
    };
    webpullSetLimits(0, 10, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const long peakBefore = peakKilobytes();
        std::string copied;
        bool guard = false;
        EXPECT_GT(get(hostile(c.path), 2048, copied, guard), 2048) << webpullGetErrorText();
        EXPECT_EQ(copied, c.text);
        EXPECT_TRUE(guard);
        // Generous: AddressSanitizer's own bookkeeping grows too.
        EXPECT_LT(peakKilobytes() - peakBefore, 64 * 1024);
    }
    webpullSetLimits(0, 10, 64);
    std::string copied;
    bool guard = false;
    EXPECT_EQ(get(hostile("endless"), 1 << 20, copied, guard), 0);
    EXPECT_NE(std::string(webpullGetErrorText()).find("larger than the limit of 64 KB"), std::string::npos)
        << webpullGetErrorText();
    EXPECT_EQ(copied, "");
    EXPECT_GT(get(hostile("endless"), 2048, copied, guard), 2048) << webpullGetErrorText();
}

ProxyPeer tinyproxy(const std::string& name, const std::string& user = "", const std::string& password = "")
{
    return tinyproxyPeer(httpPeerFolder(), name, "Info", user, password);
}

ProxyPeer microsocks(const std::string& name, const std::string& user = "", const std::string& password = "")
{
    return microsocksPeer(httpPeerFolder(), name, user, password);
}

ProxyPeer dante()
{
    return dantePeer(httpPeerFolder());
}

class WebpullProxyTest : public WebpullTest
{
protected:
    // Fetches a file of its own through the proxy; the proxy's log grows by
    // the request and the server's shows it.
    void fetchThrough(const std::string& name, int type, const ProxyPeer& proxy, const std::string& user = "",
        const std::string& password = "")
    {
        SCOPED_TRACE(name);
        ASSERT_NE(proxy.port, 0) << "the proxy did not start";
        const std::string url = serve(name + ".txt", "through " + name);
        const size_t before = proxy.logged().size();
        std::string copied;
        bool guard = false;
        EXPECT_EQ(get(url, 100, copied, guard, type, "127.0.0.1", proxy.port, user, password),
            static_cast<int32_t>(8 + name.size()))
            << webpullGetErrorText();
        EXPECT_EQ(copied, "through " + name);
        const std::string logged = proxy.logged().substr(before);
        EXPECT_NE(logged, "") << "the proxy carried nothing";
        if (type == 1) {
            EXPECT_NE(logged.find("/" + name + ".txt"), std::string::npos) << logged;
        }
        ASSERT_EQ(HTTPGetFile(url.c_str(), local.path(name).c_str(), type, "127.0.0.1", proxy.port, user.c_str(),
                      password.c_str()),
            0)
            << webpullGetErrorText();
        EXPECT_EQ(readBytes(local.path(name)), "through " + name);
    }
};

// Code 1: the request goes to the HTTP proxy, which asks for its Basic
// login when it has one; without the login the download fails.
TEST_F(WebpullProxyTest, FetchesThroughAnHttpProxy)
{
    static const ProxyPeer open = tinyproxy("tinyproxy");
    static const ProxyPeer guarded = tinyproxy("tinyproxy-login", "gate", "s3sam");
    fetchThrough("http", 1, open);
    fetchThrough("http-login", 1, guarded, "gate", "s3sam");
    std::string copied;
    bool guard = false;
    EXPECT_EQ(get(peer.url("http.txt"), 100, copied, guard, 1, "127.0.0.1", guarded.port, "gate", "wrong"), 0);
    // (tinyproxy refuses a forwarded request with 401, a tunnel with 407.)
    EXPECT_NE(std::string(webpullGetErrorText()).find("HTTP 40"), std::string::npos) << webpullGetErrorText();
    EXPECT_TRUE(guard);
}

// Codes 3 and 2: SOCKS 5, with and without a login, and SOCKS 4.
TEST_F(WebpullProxyTest, FetchesThroughSocks5)
{
    static const ProxyPeer open = microsocks("microsocks");
    static const ProxyPeer guarded = microsocks("microsocks-login", "gate", "s3sam");
    fetchThrough("socks5", 3, open);
    fetchThrough("socks5-login", 3, guarded, "gate", "s3sam");
    std::string copied;
    bool guard = false;
    EXPECT_EQ(get(peer.url("socks5.txt"), 100, copied, guard, 3, "127.0.0.1", guarded.port, "gate", "wrong"), 0);
    EXPECT_NE(std::string(webpullGetErrorText()), "");
}

TEST_F(WebpullProxyTest, FetchesThroughSocks4)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "SOCKS 4 is tried through Dante, which runs only as root";
    static const ProxyPeer socks4 = dante();
    fetchThrough("socks4", 2, socks4, "arbiter-id");
}

// An https URL goes straight to its server whatever proxy is given; without
// a proxy code (0 and every unknown one) so does an http URL, also when the
// environment names a proxy.
TEST_F(WebpullProxyTest, GoesDirectWhereNoProxyApplies)
{
    static const ProxyPeer http = tinyproxy("tinyproxy-unused");
    static const ProxyPeer socks = microsocks("microsocks-unused");
    const HttpPeer& tls = httpsPeer();
    ASSERT_NE(http.port, 0);
    ASSERT_NE(socks.port, 0);
    ASSERT_NE(tls.port, 0);
    serve("direct.txt", "direct");
    const std::string proxyUrl = "http://127.0.0.1:" + std::to_string(http.port);
    const char* names[] = { "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" };
    std::vector<std::pair<std::string, std::string>> kept;
    for (const char* name : names) {
        if (const char* value = std::getenv(name))
            kept.emplace_back(name, value);
        setenv(name, proxyUrl.c_str(), 1);
    }
    setOpenSSLPath((tls.certs + "/ca.pem").c_str());
    const size_t connections = countOf(http.logged(), "Connect (file descriptor");
    const std::string httpsUrl = "https://127.0.0.1:" + std::to_string(tls.port) + "/direct.txt";
    struct Case
    {
        std::string url;
        int type;
        int port;
    };
    const std::vector<Case> cases = {
        { httpsUrl, 1, http.port },
        { httpsUrl, 3, socks.port },
        { httpsUrl, 0, 0 },
        { peer.url("direct.txt"), 0, http.port },
        { peer.url("direct.txt"), 4, http.port },
        { peer.url("direct.txt"), -1, socks.port },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url + " type " + std::to_string(c.type));
        std::string copied;
        bool guard = false;
        EXPECT_EQ(get(c.url, 100, copied, guard, c.type, "127.0.0.1", c.port), 6) << webpullGetErrorText();
        EXPECT_EQ(HTTPGetFile(c.url.c_str(), local.path("direct.txt").c_str(), c.type, "127.0.0.1", c.port, "", ""), 0)
            << webpullGetErrorText();
    }
    EXPECT_EQ(countOf(http.logged(), "Connect (file descriptor"), connections) << http.logged();
    EXPECT_EQ(socks.logged(), "");
    for (const char* name : names)
        unsetenv(name);
    for (const auto& [name, value] : kept)
        setenv(name.c_str(), value.c_str(), 1);
}

} // namespace
