#pragma once

#include <functional>
#include <string>

class TransferLibs;

// The operation a transfer failed in; it decides which answers the failure
// question offers (handlePublishError).
enum class PublishStep
{
    Upload = 0, // Retry, Skip, Reconnect, Generate local, Cancel
    ChangeDir = 1, // Retry, Reconnect, Generate local, Cancel
    Connect = 2, // Retry, Enter again, Generate local, Cancel
    Disconnect = 3, // Retry, Skip, Cancel
};

// Bits of the competition's ftpOptions that a session's SFTP connection
// takes (setUseKeepAlive, setUseIPV6).
constexpr int ftpKeepAliveBit = 0x100;
constexpr int ftpIPV6Bit = 0x400;

// The answers of the failure question. "Reconnect" and "Enter again" share
// their value: no question offers both.
enum class PublishChoice
{
    Local = 1, // "Generate local": go on without uploading
    Cancel = 2,
    Retry = 4,
    Skip = 5,
    Reconnect = 6,
    Reenter = 6, // "Enter again": ask for the password again
};

// The password question: the question shown, the typed password left in
// answer; false when the user cancelled.
using PasswordPrompt = std::function<bool(const std::string& question, std::string& answer)>;

// One FTP or SFTP upload session over the program's transfer libraries
// (platform/transferlibs.h). It hides the protocol, asks for a missing
// password, keeps the remote folder it is in (subdirStat, relative to the
// folder reached at login) so that a reconnect returns there in one folder
// change, logs every step under LOG_FTP and turns every failed transfer into
// the message dialog's question (DialogForm): retry, skip, reconnect, enter
// the password again, go on locally or cancel.
//
// Life cycle: setUseSFTP, setConnection, setProxy, setUseKeepAlive and
// setUseIPV6 (setConnection resets the last two), ftpConnect(folder); then
// any number of ftpGoDir, ftpWriteFile, ftpExists and ftpMDelete; then
// ftpDisconnect. Every Boolean result means "carry on": false tells the
// caller to abort its job.
//
// Once the user chose "Generate local" or "&Cancel", cancelled the password
// prompt, or the library is missing, the session is inactive: folder changes,
// uploads and reconnects succeed at once without calling the library, the
// failure question answers "Generate local" unasked, and ftpDisconnect closes
// a still-open connection without a question. Only a new ftpConnect makes it
// active again. ftpMDelete, ftpExists and ftpSize call the library whatever
// the state: use them only after ftpConnect returned true.
//
// Secrets: the password (given or typed at the prompt, kept for the
// session's reconnects) and the proxy password live only in this object and
// are handed to the library; they are never logged or shown. The session is
// dropped with a connection still open (a job aborted after a failed upload):
// the destructor closes it without a question.
class FTPConnection
{
public:
    // libs: the bindings to use (null: transferLibs(), the run's; none at all
    // reads as both libraries missing). prompt: the password question; empty:
    // a missing password cannot be asked for, as if cancelled.
    explicit FTPConnection(PasswordPrompt prompt, TransferLibs* libs = nullptr);
    ~FTPConnection();
    FTPConnection(const FTPConnection&) = delete;
    FTPConnection& operator=(const FTPConnection&) = delete;

    // The server and login; also turns keep-alive and IPv6 off again.
    // ftpdir is kept only: the folder entered is the one ftpConnect is given.
    void setConnection(const std::string& ftpsite, const std::string& ftpdir, const std::string& ftpuser,
        const std::string& ftpPassword, int ftpport, bool ftppassive);
    void setUseSFTP(bool useSFTP);
    // SFTP only, as is IPv6; the FTP library takes neither.
    void setUseKeepAlive(bool useKeepAlive);
    void setUseIPV6(bool useIPV6);
    // type: 0 none, 1 HTTP, 2 SOCKS4, 3 SOCKS5; FTP only (the SFTP connect
    // takes no proxy).
    void setProxy(int proxyType, const std::string& proxyServer, int proxyPort, const std::string& proxyLogin,
        const std::string& proxyPassword);

    // Connects (asking for the password while it is empty) and changes to
    // dir, creating missing folders. False: the user cancelled, or the
    // library is missing (said in an error message). True after "Generate
    // local" too (the session is then inactive).
    bool ftpConnect(const std::string& dir);
    bool ftpDisconnect();
    // Disconnects and connects again into the folder the session was in.
    bool ftpReconnect();
    // Changes the remote folder relative to the current one ("..": up one),
    // creating missing folders.
    bool ftpGoDir(const std::string& dir);
    // Uploads the local file under remotename into the current remote
    // folder, replacing it. True also when the user skipped the file.
    bool ftpWriteFile(const std::string& localname, const std::string& remotename);
    // Deletes the files of the current remote folder that match the pattern
    // ("*.html"); failures are neither asked about nor logged.
    void ftpMDelete(const std::string& pattern);
    bool ftpExists(const std::string& name);
    // The remote file's size in bytes; -1 when unknown.
    int ftpSize(const std::string& name);

    // The failure question of step `mode` with the library's last error
    // text; the answer chosen. Inactive: Local, unasked.
    PublishChoice handlePublishError(PublishStep mode);
    // The password prompt for username; the answer goes into password.
    // False when cancelled.
    bool getPassword(const std::string& username, std::string& password);
    // Keeps subdirStat in step with a successful change to dir.
    void updateSubDirStat(const std::string& dir);

    // The current remote folder relative to the one reached at login,
    // components joined by "/".
    const std::string& subDir() const
    {
        return subdirStat;
    }
    bool isActive() const
    {
        return active;
    }
    bool isConnected() const
    {
        return connected;
    }

private:
    bool libraryAvailable() const;
    // The protocol's exports: 0 success, -1 failure.
    int connectCall();
    int closeCall();
    int goDirCall(const std::string& dir);
    int putCall(const std::string& localname, const std::string& remotename);
    std::string errorText() const;
    // The choice made after a failure of a folder change or an upload:
    // true to try again (after a successful reconnect), else result holds
    // the outcome.
    bool againAfter(PublishChoice choice, bool& result);

    PasswordPrompt prompt;
    TransferLibs* libs;

    std::string ftpsite;
    std::string ftpdir;
    std::string ftpuser;
    std::string ftpPassword;
    int ftpport = 21;
    bool ftppassive = false;
    std::string subdirStat;
    bool active = true;
    bool connected = false;
    int proxyType = 0;
    std::string proxyServer;
    int proxyPort = 0;
    std::string proxyLogin;
    std::string proxyPassword;
    bool useSFTP = false;
    bool ftpKeepAlive = false;
    bool ftpIPV6 = false;
};
