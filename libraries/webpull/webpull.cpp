// Webpull: HTTP and HTTPS downloads (libraries/transfer.h). Every call makes
// its own client, sends one GET and frees the client; only the OpenSSL path
// is kept between calls. A failure shows no box: its text is kept for
// webpullGetErrorText and the caller shows it.

#include "libraries/common/errorcapture.h"
#include "libraries/common/proxysetup.h"
#include "libraries/common/textargs.h"
#include "libraries/common/tlssetup.h"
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

using transfer::textArg;

namespace {

constexpr const char* kUserAgent = "Talvik Software Webpull";
constexpr long kConnectTimeoutMs = 30000;

std::string openSSLFolder;
transfer::ErrorCapture lastFailure;

struct PullFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// An "https:" URL: its first six characters, in any case.
bool isHttpsUrl(const std::string& url)
{
    return url.size() >= 6 && strncasecmp(url.c_str(), "https:", 6) == 0;
}

// Where the body of one request goes: collected as text, or written to a file.
struct Reception
{
    CURL* curl = nullptr;
    std::string body;
    FILE* file = nullptr;
    bool writeFailed = false;
    std::string statusLine; // of the last reply
    std::string contentType; // of a successful reply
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
    // Only the body of a successful reply is kept; an error page is read
    // and dropped.
    if (!success(status))
        return n;
    if (r.file) {
        if (std::fwrite(data, 1, n, r.file) != n) {
            r.writeFailed = true;
            return 0;
        }
        return n;
    }
    if (r.body.size() + n > static_cast<size_t>(INT32_MAX)) {
        r.writeFailed = true;
        return 0;
    }
    r.body.append(data, n);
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

// Sends one GET for the URL; the body goes where the reception says. Throws
// the failure's text.
void pull(const std::string& url, const transfer::ProxyArgs& proxy, Reception& reception)
{
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        throw PullFailure("The HTTP client could not be made.");
    CURL* h = curl.get();
    reception.curl = h;
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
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

    const CURLcode rc = curl_easy_perform(h);
    if (reception.writeFailed)
        throw PullFailure(reception.file ? "Error writing file: " + std::string(std::strerror(errno))
                                         : std::string("The reply is too long."));
    if (rc != CURLE_OK)
        throw PullFailure(curlError[0] ? curlError : curl_easy_strerror(rc));
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (success(status)) {
        const char* type = nullptr;
        curl_easy_getinfo(h, CURLINFO_CONTENT_TYPE, &type);
        reception.contentType = type ? type : "";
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

int32_t HTTPGet(const char* url, char* buf, int32_t buflen, int32_t proxyType, const char* proxyServer,
    int32_t proxyPort, const char* proxyLogin, const char* proxyPassword)
{
    try {
        Reception reception;
        pull(textArg(url), proxyArgs(proxyType, proxyServer, proxyPort, proxyLogin, proxyPassword), reception);
        const std::string text = httpBodyToUtf8(reception.body, httpCharsetOf(reception.contentType));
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
    // The file first: when it cannot be made, no request is sent.
    std::unique_ptr<FILE, decltype(&std::fclose)> file(
        name.empty() ? nullptr : std::fopen(name.c_str(), "wb"), std::fclose);
    if (!file) {
        lastFailure.store("Error creating file " + name);
        return -1;
    }
    try {
        Reception reception;
        reception.file = file.get();
        pull(textArg(url), proxyArgs(proxyType, proxyServer, proxyPort, proxyLogin, proxyPassword), reception);
        if (std::fflush(file.get()) != 0)
            throw PullFailure("Error writing file " + name);
        return 0;
    } catch (const std::exception& e) {
        lastFailure.store(e.what());
    } catch (...) {
        lastFailure.store("Unexpected failure.");
    }
    return -1;
}

} // extern "C"
