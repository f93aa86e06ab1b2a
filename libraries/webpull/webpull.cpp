// Webpull: HTTP and HTTPS downloads (libraries/transfer.h). Every call makes
// its own client, sends one GET and frees the client; only the OpenSSL path
// and the limits are kept between calls. A failure shows no box: its text is
// kept for webpullGetErrorText and the caller shows it.

#include "libraries/common/errorcapture.h"
#include "libraries/common/proxysetup.h"
#include "libraries/common/replacingfile.h"
#include "libraries/common/textargs.h"
#include "libraries/common/tlssetup.h"
#include "libraries/common/watchedperform.h"
#include "libraries/transfer.h"
#include "libraries/webpull/httpreply.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

using transfer::textArg;

namespace {

constexpr const char* kUserAgent = "Talvik Software Webpull";
// The limits of transfer.h's webpullSetLimits, when none is set.
constexpr int32_t kDefaultStallSeconds = 30;
constexpr int32_t kDefaultTextSeconds = 60;
constexpr int32_t kDefaultFileSeconds = 3600;
constexpr int32_t kDefaultMaxKilobytes = 512 * 1024;

std::string openSSLFolder;
transfer::ErrorCapture lastFailure;

// The limits set by webpullSetLimits; 0 where the default holds.
struct Limits
{
    int32_t stallSeconds = 0;
    int32_t totalSeconds = 0;
    int32_t maxKilobytes = 0;
} limits;

long stallSeconds()
{
    return limits.stallSeconds > 0 ? limits.stallSeconds : kDefaultStallSeconds;
}

long totalSeconds(bool file)
{
    return limits.totalSeconds > 0 ? limits.totalSeconds : file ? kDefaultFileSeconds : kDefaultTextSeconds;
}

int32_t maxKilobytes()
{
    return limits.maxKilobytes > 0 ? limits.maxKilobytes : kDefaultMaxKilobytes;
}

struct PullFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// An "https:" URL: its first six characters, in any case.
bool isHttpsUrl(const std::string& url)
{
    return url.size() >= 6 && strncasecmp(url.c_str(), "https:", 6) == 0;
}

// Where the body of one request goes: turned into text, or written to a
// file; and why the reading stopped early, when it did.
struct Reception
{
    CURL* curl = nullptr;
    FILE* file = nullptr;
    curl_off_t maxBytes = 0; // of the body
    curl_off_t received = 0;
    // The text: it is read until it is longer than `enough`, then cut.
    std::unique_ptr<HttpTextDecoder> decoder;
    std::string text;
    size_t enough = 0;
    bool cut = false;
    bool refused = false; // not a successful reply: its body is not read
    bool tooLarge = false; // the body passed maxBytes
    std::string failure; // a write error, or text not in its character set
    std::string statusLine; // of the last reply
};

bool success(long status)
{
    return status >= 200 && status < 300;
}

size_t receiveBody(char* data, size_t size, size_t count, void* arg)
{
    Reception& r = *static_cast<Reception*>(arg);
    const size_t n = size * count;
    long status = 0;
    curl_easy_getinfo(r.curl, CURLINFO_RESPONSE_CODE, &status);
    // Only the body of a successful reply is wanted: an error page is not
    // read at all (the transfer stops here).
    if (!success(status)) {
        r.refused = true;
        return 0;
    }
    const size_t allowed
        = static_cast<size_t>(std::min<curl_off_t>(static_cast<curl_off_t>(n), r.maxBytes - r.received));
    if (r.file) {
        if (allowed < n) {
            r.tooLarge = true;
            return 0;
        }
        if (std::fwrite(data, 1, n, r.file) != n) {
            r.failure = "Error writing file: " + std::string(std::strerror(errno));
            return 0;
        }
        r.received += static_cast<curl_off_t>(n);
        return n;
    }
    try {
        if (!r.decoder) {
            const char* type = nullptr;
            curl_easy_getinfo(r.curl, CURLINFO_CONTENT_TYPE, &type);
            r.decoder = std::make_unique<HttpTextDecoder>(httpCharsetOf(type ? type : ""));
        }
        r.decoder->feed(data, allowed, r.text);
    } catch (const std::exception& e) {
        r.failure = e.what();
        return 0;
    }
    r.received += static_cast<curl_off_t>(allowed);
    // Enough raw bytes for the buffer: the rest of the body is not read.
    if (r.text.size() > r.enough) {
        r.cut = true;
        return 0;
    }
    if (allowed < n) {
        r.tooLarge = true;
        return 0;
    }
    return n;
}

size_t receiveHeader(char* data, size_t size, size_t count, void* arg)
{
    Reception& r = *static_cast<Reception*>(arg);
    const size_t n = size * count;
    const std::string line = httpStatusLine(std::string(data, n));
    if (!line.empty())
        r.statusLine = line;
    return n;
}

// Sends one GET for the URL; the body goes where the reception says. The
// transfer fails when nothing arrives for the stall limit (connecting
// included; a header line counts once it is complete) or when it takes
// longer than `total` seconds. Throws the failure's text.
void pull(const std::string& url, const transfer::ProxyArgs& proxy, Reception& reception, long total)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw PullFailure("The HTTP client could not be made.");
    CURL* h = curl.get();
    reception.curl = h;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    const long stall = stallSeconds();
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, stall);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, total);
    if (reception.file)
        curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, reception.maxBytes);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, kUserAgent);
    if (isHttpsUrl(url)) {
        // Straight to the server, whatever proxy is given.
        transfer::applyVerifiedTls(h, openSSLFolder);
        curl_easy_setopt(h, CURLOPT_PROXY, "");
    } else {
        transfer::applyProxy(h, proxy, false);
        // The proxy's login answers its 407 only.
        if (proxy.type == 1)
            curl_easy_setopt(h, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC | CURLAUTH_ONLY));
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reception);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, receiveHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &reception);
    char curlError[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, curlError);

    bool stalled = false;
    const CURLcode rc = transfer::performWatched(h, stall * 1000, stalled);
    if (!reception.failure.empty())
        throw PullFailure(reception.failure);
    if (reception.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        throw PullFailure(
            "The reply is larger than the limit of " + std::to_string(reception.maxBytes / 1024) + " KB.");
    if (rc == CURLE_OPERATION_TIMEDOUT) {
        if (transfer::overallLimitReached(h, stalled, total))
            throw PullFailure("Timed out: the transfer took longer than its limit of " + std::to_string(total) + " s.");
        throw PullFailure("Timed out: nothing came from the server for " + std::to_string(stall) + " s.");
    }
    const bool stoppedHere = rc == CURLE_WRITE_ERROR && (reception.cut || reception.refused);
    if (rc != CURLE_OK && !stoppedHere)
        throw PullFailure(curlError[0] ? curlError : curl_easy_strerror(rc));
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (success(status)) {
        if (reception.decoder && !reception.cut)
            reception.decoder->finish();
        return;
    }
    // A redirect is not followed: it is no download.
    const char* location = nullptr;
    curl_easy_getinfo(h, CURLINFO_REDIRECT_URL, &location);
    if (status >= 300 && status < 400 && location && *location)
        throw PullFailure(
            "HTTP " + httpStatusText(reception.statusLine, status) + ": moved to " + location + " (not followed)");
    throw PullFailure("HTTP " + httpStatusText(reception.statusLine, status));
}

// Whether a download may replace the named file: a name is given, and what
// stands there now, if anything, is a file that may be written to.
bool mayBeReplaced(const std::string& name)
{
    struct stat st = {};
    if (name.empty())
        return false;
    if (stat(name.c_str(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) && access(name.c_str(), W_OK) == 0;
}

transfer::ProxyArgs proxyArgs(int32_t type, const char* host, int32_t port, const char* user, const char* password)
{
    transfer::ProxyArgs proxy;
    proxy.type = type;
    proxy.host = textArg(host);
    proxy.port = port;
    proxy.user = textArg(user);
    proxy.password = textArg(password);
    return proxy;
}

} // namespace

extern "C" {

void setOpenSSLPath(const char* path)
{
    openSSLFolder = textArg(path);
}

const char* webpullGetErrorText(void)
{
    return lastFailure.c_str();
}

void webpullSetLimits(int32_t stallSeconds, int32_t totalSeconds, int32_t maxKilobytes)
{
    limits.stallSeconds = std::max<int32_t>(stallSeconds, 0);
    limits.totalSeconds = std::max<int32_t>(totalSeconds, 0);
    limits.maxKilobytes = std::max<int32_t>(maxKilobytes, 0);
}

int32_t HTTPGet(const char* url, char* buf, int32_t buflen, int32_t proxyType, const char* proxyServer,
    int32_t proxyPort, const char* proxyLogin, const char* proxyPassword)
{
    try {
        Reception reception;
        reception.maxBytes = static_cast<curl_off_t>(maxKilobytes()) * 1024;
        reception.enough = static_cast<size_t>(std::max<int32_t>(buflen, 0));
        pull(textArg(url), proxyArgs(proxyType, proxyServer, proxyPort, proxyLogin, proxyPassword), reception,
            totalSeconds(false));
        const std::string& text = reception.text;
        if (text.size() > static_cast<size_t>(INT32_MAX))
            throw PullFailure("The reply is too long.");
        if (buf && buflen > 0)
            std::memcpy(buf, text.data(), httpFittingBytes(text, static_cast<size_t>(buflen)));
        return static_cast<int32_t>(text.size());
    } catch (const std::exception& e) {
        lastFailure.store(e.what());
    } catch (...) {
        lastFailure.store("Unexpected failure.");
    }
    return 0;
}

int32_t HTTPGetFile(const char* url, const char* filename, int32_t proxyType, const char* proxyServer,
    int32_t proxyPort, const char* proxyLogin, const char* proxyPassword)
{
    const std::string name = textArg(filename);
    // The file first: when it cannot be made, no request is sent. The body
    // goes into a file beside it, which takes its place only once the whole
    // body has arrived.
    if (!mayBeReplaced(name)) {
        lastFailure.store("Error creating file " + name);
        return -1;
    }
    transfer::ReplacingFile replacing(name);
    std::unique_ptr<FILE, decltype(&std::fclose)> file(
        replacing.created() ? std::fopen(replacing.path().c_str(), "wb") : nullptr, std::fclose);
    if (!file) {
        lastFailure.store("Error creating file " + name);
        return -1;
    }
    try {
        Reception reception;
        reception.file = file.get();
        reception.maxBytes = static_cast<curl_off_t>(maxKilobytes()) * 1024;
        pull(textArg(url), proxyArgs(proxyType, proxyServer, proxyPort, proxyLogin, proxyPassword), reception,
            totalSeconds(true));
        if (std::fclose(file.release()) != 0)
            throw PullFailure("Error writing file " + name + ": " + std::strerror(errno));
        if (!replacing.commit())
            throw PullFailure(replacing.error());
        return 0;
    } catch (const std::exception& e) {
        lastFailure.store(e.what());
    } catch (...) {
        lastFailure.store("Unexpected failure.");
    }
    return -1;
}

} // extern "C"
