/*
 * Runs an upload session in which each connect, folder change, upload and disconnect is a loop:
 * call the library, and on failure ask the user, until the call succeeds or an answer ends the
 * step. Two flags steer it: active says whether steps still reach the server, connected whether a
 * connection is left to close. They differ after "Generate local" or Cancel during an upload, when
 * the session is inactive but still connected. subdirStat follows successful folder changes, so
 * that ftpReconnect can return to the same place.
 */
#include "exchange/ftpconnection.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "platform/transferlibs.h"

#include <utility>
#include <vector>

namespace {

constexpr const char* kSftpMissing = "SFTP not available.\nLibrary missing or incompatible.";
constexpr const char* kFtpMissing = "FTP not available.\nLibrary missing or incompatible.";

void ftpLog(const std::string& line)
{
    if (theLogFile)
        theLogFile->log(LOG_FTP, line);
}

// Two parallel lists: the caption at an index belongs to the result at the same index. buttonsFor
// fills both through add, which keeps them in step.
struct QuestionButtons
{
    std::vector<std::string> captions;
    std::vector<PublishChoice> results;
};

QuestionButtons buttonsFor(PublishStep mode)
{
    const TDialogForm& d = *DialogForm;
    const auto add = [](QuestionButtons& b, const std::string& caption, PublishChoice choice) {
        b.captions.push_back(caption);
        b.results.push_back(choice);
    };
    QuestionButtons b;
    add(b, d.txtRetry, PublishChoice::Retry);
    if (mode == PublishStep::Upload || mode == PublishStep::Disconnect)
        add(b, d.txtSkip, PublishChoice::Skip);
    if (mode == PublishStep::Upload || mode == PublishStep::ChangeDir)
        add(b, d.txtReconnect, PublishChoice::Reconnect);
    if (mode == PublishStep::Connect)
        add(b, d.txtReenter, PublishChoice::Reenter);
    if (mode != PublishStep::Disconnect)
        add(b, d.txtLocal, PublishChoice::Local);
    add(b, d.txtCancel, PublishChoice::Cancel);
    return b;
}

} // namespace

FTPConnection::FTPConnection(PasswordPrompt prompt, TransferLibs* libs)
    : prompt(std::move(prompt))
    , libs(libs ? libs : transferLibs())
{
}

FTPConnection::~FTPConnection()
{
    // A job that stopped after a failed upload leaves the connection open;
    // the library keeps one client for the process, so close it here,
    // without asking.
    if (connected && libraryAvailable())
        closeCall();
}

void FTPConnection::setConnection(const std::string& site, const std::string& dir, const std::string& user,
    const std::string& password, int port, bool passive)
{
    ftpsite = site;
    ftpdir = dir;
    ftpuser = user;
    ftpPassword = password;
    ftpport = port;
    ftppassive = passive;
    ftpKeepAlive = false;
    ftpIPV6 = false;
}

// The flag is read again at every library call, so it must not change while connected: the close
// would go to the other library.
void FTPConnection::setUseSFTP(bool use)
{
    useSFTP = use;
}

void FTPConnection::setUseKeepAlive(bool use)
{
    ftpKeepAlive = use;
}

void FTPConnection::setUseIPV6(bool use)
{
    ftpIPV6 = use;
}

void FTPConnection::setProxy(
    int type, const std::string& server, int port, const std::string& login, const std::string& password)
{
    proxyType = type;
    proxyServer = server;
    proxyPort = port;
    proxyLogin = login;
    proxyPassword = password;
}

bool FTPConnection::libraryAvailable() const
{
    if (!libs)
        return false;
    return useSFTP ? libs->sftp().available : libs->ftp().available;
}

// This and the next three wrappers use libs without a check. ftpConnect looks at libraryAvailable
// before its loop, and the destructor and the inactive branch of ftpDisconnect test it themselves.
int FTPConnection::connectCall()
{
    if (useSFTP)
        return libs->sftp().sftpConnect(ftpsite.c_str(), ftpport, ftpuser.c_str(), ftpPassword.c_str());
    return libs->ftp().ftpConnect(ftpsite.c_str(), ftpport, ftpuser.c_str(), ftpPassword.c_str(), proxyType,
        proxyServer.c_str(), proxyPort, proxyLogin.c_str(), proxyPassword.c_str());
}

int FTPConnection::closeCall()
{
    return useSFTP ? libs->sftp().sftpClose() : libs->ftp().ftpClose();
}

int FTPConnection::goDirCall(const std::string& dir)
{
    return useSFTP ? libs->sftp().sftpGodir(dir.c_str()) : libs->ftp().ftpGodir(dir.c_str());
}

int FTPConnection::putCall(const std::string& localname, const std::string& remotename)
{
    return useSFTP ? libs->sftp().sftpPut(localname.c_str(), remotename.c_str())
                   : libs->ftp().ftpPut(localname.c_str(), remotename.c_str());
}

std::string FTPConnection::errorText() const
{
    // The library's own storage, valid until its next failure: copied.
    const char* text = useSFTP ? libs->sftp().sftpGetErrorText() : libs->ftp().ftpGetErrorText();
    return text ? std::string(text) : std::string();
}

bool FTPConnection::ftpConnect(const std::string& dir)
{
    // A new login starts at the login folder, so the path kept from an earlier connection no
    // longer holds. ftpGoDir at the end fills it again.
    subdirStat.clear();
    ftpLog("FTP connect start " + ftpuser + "->" + ftpsite);
    connected = false;
    active = true;
    if (!libraryAvailable()) {
        DialogForm->runError(useSFTP ? kSftpMissing : kFtpMissing);
        active = false;
        return false;
    }
    if (useSFTP) {
        libs->sftp().sftpSetKeepAlive(ftpKeepAlive);
        libs->sftp().sftpSetUseIPV6(ftpIPV6);
    } else
        libs->ftp().ftpSetPassive(ftppassive);
    bool result = false;
    for (;;) {
        ftpLog("FTP connect loop");
        // An empty password confirmed at the prompt asks again; only cancelling ends this loop
        // without a password. active is then false and the connect returns false.
        while (ftpPassword.empty() && active)
            active = getPassword(ftpuser, ftpPassword);
        if (!active)
            break;
        if (connectCall() == 0) {
            connected = true;
            result = true;
            break;
        }
        const PublishChoice choice = handlePublishError(PublishStep::Connect);
        // Retry keeps the password and goes straight to the next connect call. Enter again empties
        // it, which makes the prompt loop above ask for a new one.
        if (choice == PublishChoice::Retry)
            continue;
        if (choice == PublishChoice::Reenter) {
            ftpPassword.clear();
            continue;
        }
        // Generate local and Cancel both make the session inactive and differ only in the result.
        // For Generate local the ftpGoDir call in the return below finds the session inactive and
        // gives true without touching the server.
        active = false;
        result = choice == PublishChoice::Local;
        break;
    }
    ftpLog("FTP Connect end");
    return result && ftpGoDir(dir);
}

// Shared by ftpGoDir and ftpWriteFile. When it returns false, result has been set and the caller
// leaves its loop; when it returns true, the caller repeats its library call with the same
// arguments, and result counts for nothing yet.
bool FTPConnection::againAfter(PublishChoice choice, bool& result)
{
    switch (choice) {
    case PublishChoice::Retry:
        return true;
    case PublishChoice::Skip:
        result = true;
        return false;
    case PublishChoice::Reconnect:
        result = false;
        // The reconnect asks questions of its own. False here means that it was given up, for
        // example at the password prompt, and the step fails with it.
        if (!ftpReconnect())
            return false;
        // The reconnection went on locally: nothing more is sent, and the
        // step counts as done.
        if (!active) {
            result = true;
            return false;
        }
        return true;
    case PublishChoice::Local:
        active = false;
        result = true;
        return false;
    // Cancel, the one answer left for these two steps. connected stays as it is, so ftpDisconnect
    // or the destructor still closes the connection.
    default:
        active = false;
        result = false;
        return false;
    }
}

bool FTPConnection::ftpGoDir(const std::string& dir)
{
    if (!active)
        return true;
    ftpLog("FTP cd start " + dir);
    bool result = false;
    for (;;) {
        ftpLog("FTP cd loop");
        if (goDirCall(dir) == 0) {
            // Recorded after success only, so a failed change leaves the folder to return to. With
            // "a" kept and a change to "b" failing, Reconnect goes back to "a", the loop tries "b"
            // again, and the path becomes "a/b".
            updateSubDirStat(dir);
            result = true;
            break;
        }
        if (!againAfter(handlePublishError(PublishStep::ChangeDir), result))
            break;
    }
    ftpLog("FTP cd end");
    return result;
}

bool FTPConnection::ftpWriteFile(const std::string& localname, const std::string& remotename)
{
    if (!active)
        return true;
    ftpLog("FTP write file start " + remotename);
    bool result = false;
    for (;;) {
        ftpLog("FTP write file loop");
        if (putCall(localname, remotename) == 0) {
            result = true;
            break;
        }
        // Skip leaves the loop with result true and the session active, so the next file is sent
        // as usual.
        if (!againAfter(handlePublishError(PublishStep::Upload), result))
            break;
    }
    ftpLog("FTP write file end");
    return result;
}

bool FTPConnection::ftpDisconnect()
{
    ftpLog("FTP disconnect start");
    // After Generate local or Cancel a connection may still be open. It is closed whatever the
    // library answers, and the result is true.
    if (!active) {
        if (connected && libraryAvailable())
            closeCall();
        connected = false;
        return true;
    }
    bool result = false;
    for (;;) {
        ftpLog("FTP disconnect loop");
        const int closed = closeCall();
        // Cleared even when the close failed, so the destructor does not close a second time.
        // Retry still calls the library again, because the loop does not look at this flag.
        connected = false;
        if (closed == 0) {
            result = true;
            break;
        }
        const PublishChoice choice = handlePublishError(PublishStep::Disconnect);
        if (choice == PublishChoice::Retry)
            continue;
        result = choice == PublishChoice::Skip;
        break;
    }
    ftpLog("FTP disconnect end");
    return result;
}

bool FTPConnection::ftpReconnect()
{
    if (!active)
        return true;
    // ftpConnect walks the whole kept path in one folder change.
    const std::string kept = subdirStat;
    // The copy above is needed because ftpConnect clears subdirStat before it uses its argument,
    // which it takes by reference.
    ftpDisconnect();
    return ftpConnect(kept);
}

void FTPConnection::ftpMDelete(const std::string& pattern)
{
    if (!libraryAvailable())
        return;
    if (useSFTP)
        libs->sftp().sftpMDelete(pattern.c_str());
    else
        libs->ftp().ftpMDelete(pattern.c_str());
}

bool FTPConnection::ftpExists(const std::string& name)
{
    if (!libraryAvailable())
        return false;
    return (useSFTP ? libs->sftp().sftpExists(name.c_str()) : libs->ftp().ftpExists(name.c_str())) != 0;
}

int FTPConnection::ftpSize(const std::string& name)
{
    if (!libraryAvailable())
        return -1;
    return useSFTP ? libs->sftp().sftpSize(name.c_str()) : libs->ftp().ftpSize(name.c_str());
}

PublishChoice FTPConnection::handlePublishError(PublishStep mode)
{
    if (!active)
        return PublishChoice::Local;
    // The library's error text is fetched here, before any other library call can replace it.
    const std::string message = formatText(txt(useSFTP ? TXT_SFTP_ERROR : TXT_FTP_ERROR), errorText());
    ftpLog("FTP error:" + message);
    const QuestionButtons b = buttonsFor(mode);
    // Retry, the first button, is the default.
    return DialogForm->run(
        "WD_QUESTION", DialogForm->txtQuestion, message, b.captions, b.results, PublishChoice::Retry);
}

bool FTPConnection::getPassword(const std::string& username, std::string& password)
{
    return prompt && prompt(formatText(txt(TXT_PASSWORD_FOR), username), password);
}

void FTPConnection::updateSubDirStat(const std::string& dir)
{
    // From "a/b", ".." gives "a"; from "a", which has no slash, it gives the empty path, and an
    // empty path stays empty. Only a dir that is exactly ".." goes up; other text is appended as
    // it stands, so "a" and then "b/c" give "a/b/c".
    if (dir == "..") {
        const size_t slash = subdirStat.rfind('/');
        subdirStat.erase(slash == std::string::npos ? 0 : slash);
    } else if (subdirStat.empty())
        subdirStat = dir;
    else
        subdirStat += "/" + dir;
}
