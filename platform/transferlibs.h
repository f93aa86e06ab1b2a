#pragma once

#include "libraries/transfer.h"
#include "platform/sharedlibrary.h"

#include <functional>
#include <memory>
#include <string>

// The program's bindings of its transfer libraries (libraries/transfer.h):
// each loads its library from the program's LIB folder, binds the exports
// by their exact names and says whether the library can be used. A caller
// tests `available` before any call; while it is false every export field is
// null. A library that lacks one of the exports its binding needs is not
// available: nothing is ever called through a missing export.
//
// The messages of a binding's creation are plain messages, handed to
// `report`: "FTP client not available" or "SFTP client not available" when
// such a library is there but cannot be used (a missing one is only
// unavailable, and the transfer that needs it says so); "SFTP client
// initialization failed" when the SFTP library refuses to start; "SMTP client
// not available" and "HTTP client not available" when the mail or the HTTP
// library is missing or cannot be used.

using PlainReport = std::function<void(const std::string&)>;

inline constexpr const char* kWebpullFile = "libwebpull.so";
inline constexpr const char* kFilecartFile = "libfilecart.so";
inline constexpr const char* kTunnelcartFile = "libtunnelcart.so";
inline constexpr const char* kPostrunFile = "libpostrun.so";

struct WebpullExports
{
    decltype(&::HTTPGet) httpGet = nullptr;
    decltype(&::HTTPGetFile) httpGetFile = nullptr;
    decltype(&::setOpenSSLPath) setOpenSSLPath = nullptr;
    decltype(&::webpullGetErrorText) webpullGetErrorText = nullptr;
    decltype(&::webpullSetLimits) webpullSetLimits = nullptr;
};

// HTTP downloads (libwebpull.so). A failed download leaves its text for
// webpullGetErrorText; the caller shows it. Every download is bounded by the
// limits webpullSetLimits sets (libraries/transfer.h); a caller that sets
// its own restores the defaults afterwards.
class WebpullLib : public WebpullExports
{
public:
    // dir: the LIB folder, an absolute path.
    WebpullLib(const std::string& dir, const PlainReport& report);

    SharedLibrary hDll;
    bool available = false;
};

struct FTPExports
{
    decltype(&::ftpConnect) ftpConnect = nullptr;
    decltype(&::ftpClose) ftpClose = nullptr;
    decltype(&::ftpGetPassive) ftpGetPassive = nullptr;
    decltype(&::ftpSetPassive) ftpSetPassive = nullptr;
    decltype(&::ftpGetKeepAlive) ftpGetKeepAlive = nullptr;
    decltype(&::ftpSetKeepAlive) ftpSetKeepAlive = nullptr;
    decltype(&::ftpGetUseIPV6) ftpGetUseIPV6 = nullptr; // never bound
    decltype(&::ftpSetUseIPV6) ftpSetUseIPV6 = nullptr; // never bound
    decltype(&::ftpExists) ftpExists = nullptr;
    decltype(&::ftpSize) ftpSize = nullptr;
    decltype(&::ftpDelete) ftpDelete = nullptr;
    decltype(&::ftpMkdir) ftpMkdir = nullptr;
    decltype(&::ftpRmdir) ftpRmdir = nullptr;
    decltype(&::ftpChdir) ftpChdir = nullptr;
    decltype(&::ftpGodir) ftpGodir = nullptr;
    decltype(&::ftpDate) ftpDate = nullptr;
    decltype(&::ftpPut) ftpPut = nullptr;
    decltype(&::ftpGet) ftpGet = nullptr;
    decltype(&::ftpGetErrorText) ftpGetErrorText = nullptr;
    decltype(&::ftpMDelete) ftpMDelete = nullptr;
    decltype(&::ftpSetTimeLimits) ftpSetTimeLimits = nullptr;
};

// FTP (libfilecart.so).
class FTPLib : public FTPExports
{
public:
    FTPLib(const std::string& dir, const PlainReport& report);

    SharedLibrary hDll;
    bool available = false;
};

struct SFTPExports
{
    decltype(&::sftpInitialize) sftpInitialize = nullptr;
    decltype(&::sftpFinalize) sftpFinalize = nullptr;
    decltype(&::sftpConnect) sftpConnect = nullptr;
    decltype(&::sftpClose) sftpClose = nullptr;
    decltype(&::sftpGetPassive) sftpGetPassive = nullptr;
    decltype(&::sftpSetPassive) sftpSetPassive = nullptr;
    decltype(&::sftpGetKeepAlive) sftpGetKeepAlive = nullptr;
    decltype(&::sftpSetKeepAlive) sftpSetKeepAlive = nullptr;
    decltype(&::sftpGetUseIPV6) sftpGetUseIPV6 = nullptr;
    decltype(&::sftpSetUseIPV6) sftpSetUseIPV6 = nullptr;
    decltype(&::sftpExists) sftpExists = nullptr;
    decltype(&::sftpSize) sftpSize = nullptr;
    decltype(&::sftpDelete) sftpDelete = nullptr;
    decltype(&::sftpMkdir) sftpMkdir = nullptr;
    decltype(&::sftpRmdir) sftpRmdir = nullptr;
    decltype(&::sftpChdir) sftpChdir = nullptr;
    decltype(&::sftpGodir) sftpGodir = nullptr;
    decltype(&::sftpDate) sftpDate = nullptr;
    decltype(&::sftpPut) sftpPut = nullptr;
    decltype(&::sftpGet) sftpGet = nullptr;
    decltype(&::sftpGetErrorText) sftpGetErrorText = nullptr;
    decltype(&::sftpList) sftpList = nullptr;
    decltype(&::sftpMDelete) sftpMDelete = nullptr;
    decltype(&::sftpSetKnownHostsFile) sftpSetKnownHostsFile = nullptr;
    decltype(&::sftpSetTimeLimits) sftpSetTimeLimits = nullptr;
};

// SFTP (libtunnelcart.so): available once sftpInitialize succeeded, and then
// finalized before it is unloaded. A library whose initialization failed
// stays loaded, unused, until the process ends. The keys of the SSH servers
// met are kept in the file "known_hosts" of the program's data folder
// `dataDir`; without a data folder the library connects nowhere.
class SFTPLib : public SFTPExports
{
public:
    SFTPLib(const std::string& dir, const PlainReport& report, const std::string& dataDir = {});
    ~SFTPLib();

    SharedLibrary hDll;
    bool available = false;
};

struct PostrunExports
{
    decltype(&::postrunMessage) postrunMessage = nullptr;
    decltype(&::postrunGetErrorText) postrunGetErrorText = nullptr;
    decltype(&::postrunMayHaveBeenDelivered) postrunMayHaveBeenDelivered = nullptr;
    decltype(&::postrunGetLeftOutRecipients) postrunGetLeftOutRecipients = nullptr;
    decltype(&::setOpenSSLPath) setOpenSSLPath = nullptr;
    decltype(&::postrunSetTimeLimits) postrunSetTimeLimits = nullptr;
};

// Mail over SMTP (libpostrun.so). A failed postrunMessage leaves its text
// for postrunGetErrorText; the caller shows it, and asks
// postrunMayHaveBeenDelivered whether the server may hold the message
// anyway; postrunGetLeftOutRecipients names the recipients whose addresses
// the server cannot take, left out of a message that went. Every message is bounded by the time limits
// postrunSetTimeLimits sets (libraries/transfer.h).
class PostrunLib : public PostrunExports
{
public:
    PostrunLib(const std::string& dir, const PlainReport& report);

    SharedLibrary hDll;
    bool available = false;
};

// The bindings of a run, created in the order FTP, SFTP, mail, HTTP and freed
// in the same order. While an owner lives, transferLibs() answers it.
class TransferLibs
{
public:
    TransferLibs(const std::string& dir, const PlainReport& report, const std::string& dataDir = {});
    ~TransferLibs();
    TransferLibs(const TransferLibs&) = delete;
    TransferLibs& operator=(const TransferLibs&) = delete;

    FTPLib& ftp()
    {
        return *ftpLib;
    }
    SFTPLib& sftp()
    {
        return *sftpLib;
    }
    PostrunLib& postrun()
    {
        return *postrunLib;
    }
    WebpullLib& webpull()
    {
        return *webpullLib;
    }

private:
    std::unique_ptr<FTPLib> ftpLib;
    std::unique_ptr<SFTPLib> sftpLib;
    std::unique_ptr<PostrunLib> postrunLib;
    std::unique_ptr<WebpullLib> webpullLib;
    TransferLibs* previous = nullptr;
};

// The bindings of the run; null while no owner lives.
TransferLibs* transferLibs();
