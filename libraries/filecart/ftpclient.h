#pragma once

#include "libraries/common/errorcapture.h"
#include "libraries/common/proxysetup.h"
#include "libraries/filecart/ftpreplies.h"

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
    // One libcurl transfer on the connection: the commands, each of which
    // must be answered with a 2xx or 3xx reply unless it starts with "*", then
    // the transfer that setup() asks for (none by default). A failure is
    // recorded when `record`.
    CURLcode perform(const std::string& absPath, const std::vector<std::string>& commands,
        const std::function<void(CURL*)>& setup, bool record);
    int command(const std::vector<std::string>& commands, bool record = true);
    bool requireConnection();
    bool refuseUnsafe(const std::string& text);
    std::string remotePath(const std::string& name) const;
    using Exchange = FtpExchange;
    static void noteExchange(std::vector<Exchange>& exchanges, bool sent, const std::string& text);
    std::string replyTo(const std::string& command) const; // the last line; empty when none
    std::string finalReply() const; // of the last command that had one
    bool listNames(const std::string& spec, std::vector<std::string>& names, bool record);

    CURL* curl = nullptr;
    Login current;
    bool connected = false;
    std::string folder = "/"; // the current remote folder, absolute
    std::vector<Exchange> exchanges; // of the last transfer
    char curlError[CURL_ERROR_SIZE] = {};
    transfer::ErrorCapture errorText;
};
