// Filecart: the FTP exports of libraries/transfer.h over the library's one
// FtpClient, made when the library is loaded and kept until it is unloaded.

#include "libraries/common/pathwalker.h"
#include "libraries/common/textargs.h"
#include "libraries/filecart/ftpclient.h"
#include "libraries/transfer.h"

#include <exception>
#include <string>

using transfer::textArg;

namespace {

// Its connection, current folder and last error carry over from one export to the next. Nothing
// here locks it, so calls must come one at a time.
FtpClient theClient;
// Kept and reported only: they do not change how the client connects.
bool keepAliveFlag = false;
bool ipv6Flag = false;

// No failure leaves an export as an exception: it is recorded and the export
// gives its failure value.
template <typename Result, typename Body> Result guarded(Result failure, Body body)
{
    try {
        return body();
    } catch (const std::exception& e) {
        theClient.errors().store(e.what());
    } catch (...) {
        theClient.errors().store("Unexpected failure.");
    }
    // Reached only after a catch; a failure that the body returns itself has its text stored by
    // the client.
    return failure;
}

// A path goes to the walker only when no part of it could break a command line.
template <typename Step> int walk(const char* path, Step step)
{
    return guarded(-1, [&] {
        // The whole path is checked before the first step, so a line break in a late component
        // does not leave earlier ones already carried out.
        const std::string text = textArg(path);
        if (transfer::breaksCommandLine(text)) {
            theClient.errors().store("Refused: a name or login holds a line break.");
            return -1;
        }
        // Steps that succeeded are not undone: when "b" fails in a change to "a/b/c", the client
        // stays in "a" and "c" is not tried.
        return transfer::walkPath(text, [&](const std::string& component) { return step(component); });
    });
}

} // namespace

extern "C" {

int32_t ftpGetErrorCode(void)
{
    return transfer::ErrorCapture::code();
}

const char* ftpGetErrorText(void)
{
    // Points into the client's own text, so a caller must copy it before the next call that may
    // fail.
    return theClient.errors().c_str();
}

transfer_bool ftpGetKeepAlive(void)
{
    return keepAliveFlag;
}

void ftpSetKeepAlive(transfer_bool keepAlive)
{
    keepAliveFlag = keepAlive != 0;
}

transfer_bool ftpGetUseIPV6(void)
{
    return ipv6Flag;
}

void ftpSetUseIPV6(transfer_bool ipv6)
{
    ipv6Flag = ipv6 != 0;
}

transfer_bool ftpGetPassive(void)
{
    return theClient.passive;
}

void ftpSetPassive(transfer_bool passive)
{
    // Takes effect from the next exchange on, even on an open session, because the client sets its
    // options anew for each attempt.
    theClient.passive = passive != 0;
}

void ftpSetTimeLimits(int32_t stallSeconds, int32_t totalSeconds)
{
    // A value of 0 or less puts the client's default back for that limit.
    theClient.setTimeLimits(stallSeconds, totalSeconds);
}

int32_t ftpConnect(const char* host, int32_t port, const char* user, const char* password, int32_t proxyType,
    const char* proxyHost, int32_t proxyPort, const char* proxyUser, const char* proxyPassword)
{
    return guarded(-1, [&] {
        FtpClient::Login login;
        login.host = textArg(host);
        login.port = port;
        login.user = textArg(user);
        login.password = textArg(password);
        login.proxy.type = proxyType;
        login.proxy.host = textArg(proxyHost);
        login.proxy.port = proxyPort;
        login.proxy.user = textArg(proxyUser);
        login.proxy.password = textArg(proxyPassword);
        // The client keeps a copy of the login, to log in again when the server has ended the
        // session. A connect while connected gives -1 and leaves the session alone.
        return theClient.connect(login);
    });
}

int32_t ftpClose(void)
{
    // Gives 0 when not connected. The client counts as disconnected even after -1, so a new
    // connect is possible.
    return guarded(-1, [] { return theClient.close(); });
}

int32_t ftpExists(const char* spec)
{
    // 0 also stands for a listing that failed; the error text then tells why.
    return guarded(0, [&] { return theClient.exists(textArg(spec)); });
}

int32_t ftpSize(const char* name)
{
    // A server that refuses SIZE gives -1 without storing a text, so the error text may be that of
    // an older failure.
    return guarded(-1, [&] { return theClient.size(textArg(name)); });
}

double ftpDate(const char* name, transfer_bool asGMT)
{
    return guarded(0.0, [&] { return theClient.date(textArg(name), asGMT != 0); });
}

int32_t ftpDelete(const char* name)
{
    return guarded(-1, [&] { return theClient.deleteFile(textArg(name)); });
}

int32_t ftpMkdir(const char* path)
{
    return walk(path, [](const std::string& c) { return theClient.mkdirStep(c); });
}

int32_t ftpRmdir(const char* name)
{
    // The name goes to the client whole, not through the walker: a backslash in it is no
    // separator.
    return guarded(-1, [&] { return theClient.removeDir(textArg(name)); });
}

int32_t ftpChdir(const char* path)
{
    return walk(path, [](const std::string& c) { return theClient.chdirStep(c); });
}

int32_t ftpGodir(const char* path)
{
    // Each missing folder is made and entered before the next component, so "a/b" creates "b"
    // inside "a".
    return walk(path, [](const std::string& c) { return theClient.godirStep(c); });
}

void ftpMDelete(const char* spec)
{
    // The client reports no result here; the 0 only gives guarded a type to return.
    guarded(0, [&] {
        theClient.deleteMatching(textArg(spec));
        return 0;
    });
}

int32_t ftpPut(const char* localFile, const char* remoteFile)
{
    return guarded(-1, [&] { return theClient.put(textArg(localFile), textArg(remoteFile)); });
}

int32_t ftpGet(const char* localFile, const char* remoteFile)
{
    // The local name comes first, as in ftpPut, though here it is the destination. Only the remote
    // name is checked for line breaks, since the local one is not sent.
    return guarded(-1, [&] { return theClient.get(textArg(localFile), textArg(remoteFile)); });
}

} // extern "C"
