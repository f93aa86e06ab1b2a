#pragma once

#include "libraries/common/errorcapture.h"
#include "libraries/common/proxysetup.h"
#include "libraries/filecart/ftpreplies.h"

#include <chrono>
#include <curl/curl.h>
#include <functional>
#include <string>
#include <vector>

// The library's one FTP client, on one libcurl handle kept for the client's
// life, so that the control connection made by connect() serves every later
// command and transfer until close().
//
// The client keeps the current remote folder as an absolute path, taken from
// the server after the login and moved by the folder steps. Every command and
// transfer names its file or folder by that absolute path, so no command
// depends on where an earlier one left the server.
//
// Failures are recorded in errors(): the server's last reply when the server
// refused, else libcurl's message. Nothing is shown.
//
// Every exchange is bounded in time (setTimeLimits): a transfer ends once it
// has made no progress for the stall limit, and an exchange of commands or a
// listing also once it has taken the total limit. A server that closed the
// kept control connection on its own (its idle time-out) costs no failure:
// the call is made once more on a new connection with the same login.
class FtpClient
{
public:
    FtpClient();
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    struct Login
    {
        std::string host;
        int port = 21;
        std::string user;
        std::string password;
        transfer::ProxyArgs proxy;
    };

    bool passive = false; // data connections for the next transfers

    static constexpr int kDefaultStallSeconds = 30;
    static constexpr int kDefaultTotalSeconds = 60;
    // For every later call; a limit of 0 or less is its default.
    void setTimeLimits(int stallSeconds, int totalSeconds);

    transfer::ErrorCapture& errors()
    {
        return errorText;
    }

    // Connects and logs in (0), or -1. A client that is connected refuses
    // with "Already connected." and keeps its connection.
    int connect(const Login& login);
    // Says goodbye and closes the connection; 0 also when not connected.
    int close();

    int exists(const std::string& spec); // 1 when a listing holds a match
    int size(const std::string& name); // -1 when not told
    double date(const std::string& name, bool asGMT); // 0 when not told
    int deleteFile(const std::string& name);
    int removeDir(const std::string& name);
    void deleteMatching(const std::string& spec);
    int put(const std::string& localFile, const std::string& remoteFile);
    int get(const std::string& localFile, const std::string& remoteFile);

    // The steps of the folder walks (one component each; 0 or -1).
    int mkdirStep(const std::string& component);
    int chdirStep(const std::string& component);
    int godirStep(const std::string& component);

private:
    // What an exchange moves: commands and listings are held to the total
    // limit as well, file data only to the stall limit.
    enum class Span
    {
        Commands,
        FileData
    };
    enum class Limit
    {
        None,
        Stall,
        Total
    };
    using Clock = std::chrono::steady_clock;

    // One libcurl transfer on the connection: the commands, each of which
    // must be answered with a 2xx or 3xx reply unless it starts with "*", then
    // the transfer that setup() asks for (none by default). setup() is called
    // again when the exchange is made again on a new connection. A failure is
    // recorded when `record`.
    CURLcode perform(const std::string& absPath, const std::vector<std::string>& commands,
        const std::function<void(CURL*)>& setup, bool record, Span span = Span::Commands);
    // One try of perform(), on a new connection when `fresh`.
    CURLcode attempt(const std::string& absPath, const std::vector<std::string>& commands,
        const std::function<void(CURL*)>& setup, Span span, bool fresh);
    // Records why the last try failed.
    void recordFailure(CURLcode rc);
    // Runs the prepared handle to its end or until a limit is over.
    CURLcode run();
    // Whether the failed try met a control connection the server had closed.
    bool serverClosedConnection(CURLcode rc) const;
    bool serverSaidClosing() const; // a 421 reply: the server ends the session
    void noteTraffic(curl_infotype type, const char* data, size_t size);
    void progressed();
    Limit overLimit(Clock::time_point now) const;
    int command(const std::vector<std::string>& commands, bool record = true);
    bool requireConnection();
    bool refuseUnsafe(const std::string& text);
    std::string remotePath(const std::string& name) const;
    using Exchange = FtpExchange;
    std::string replyTo(const std::string& command) const; // the last line; empty when none
    std::string finalReply() const; // of the last command that had one
    // Lists the folder of spec and calls found() for every name in it that
    // matches spec's last part, as "folder/name" when spec names a folder.
    // A listing longer than kMaxListingLines is not read further: its names
    // so far are found, and the failure is recorded whatever `record` says.
    enum class Listed
    {
        Failed,
        Partial,
        Complete
    };
    Listed listNames(const std::string& spec, const std::function<void(std::string)>& found, bool record);

    struct Listing;
    CURL* curl = nullptr;
    CURLM* multi = nullptr; // holds the kept connection between calls
    Login current;
    bool connected = false;
    std::string folder = "/"; // the current remote folder, absolute
    std::vector<Exchange> exchanges; // of the last transfer
    std::string refusal; // the server's reply that failed the last transfer
    Listing* listing = nullptr; // the listing under way
    char curlError[CURL_ERROR_SIZE] = {};
    transfer::ErrorCapture errorText;

    int stallSeconds = kDefaultStallSeconds;
    int totalSeconds = kDefaultTotalSeconds;
    // The exchange under way: when it started, what it moves, and since when
    // it has moved less than the progress that counts (see progressed()).
    Clock::time_point started;
    Span span = Span::Commands;
    Clock::time_point progressSince;
    size_t bytesSinceProgress = 0;
    Limit limitHit = Limit::None;
};
