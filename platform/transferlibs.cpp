/*
 * Loads the four transfer libraries from one folder and fills each binding's table of function
 * pointers. The eachExport overloads pair export names with fields; loadAndBind walks them to look
 * up each name and keeps the library only when the set is complete. The binding constructors turn
 * the outcome into `available` and a report, and SFTP must also initialize first. TransferLibs
 * owns one binding of each kind and becomes the answer of transferLibs(), remembering the owner
 * before it, so nested owners must go in the reverse order of their creation.
 */
#include "platform/transferlibs.h"

#include "platform/folders.h"

#include <sys/stat.h>
#include <type_traits>

namespace {

// Does not own its object; the constructor and destructor of TransferLibs move it, without a lock.
TransferLibs* current = nullptr;

// Every export a binding needs, by its exact name (the IPv6 flags of the FTP
// library are not used).
template <typename Visit> void eachExport(WebpullExports& e, Visit visit)
{
    visit("HTTPGet", e.httpGet);
    visit("HTTPGetFile", e.httpGetFile);
    visit("setOpenSSLPath", e.setOpenSSLPath);
    visit("webpullGetErrorText", e.webpullGetErrorText);
    visit("webpullSetLimits", e.webpullSetLimits);
}

template <typename Visit> void eachExport(FTPExports& e, Visit visit)
{
    visit("ftpGetErrorText", e.ftpGetErrorText);
    visit("ftpConnect", e.ftpConnect);
    visit("ftpClose", e.ftpClose);
    visit("ftpGetPassive", e.ftpGetPassive);
    visit("ftpSetPassive", e.ftpSetPassive);
    visit("ftpGetKeepAlive", e.ftpGetKeepAlive);
    visit("ftpSetKeepAlive", e.ftpSetKeepAlive);
    visit("ftpExists", e.ftpExists);
    visit("ftpSize", e.ftpSize);
    visit("ftpDate", e.ftpDate);
    visit("ftpDelete", e.ftpDelete);
    visit("ftpMkdir", e.ftpMkdir);
    visit("ftpRmdir", e.ftpRmdir);
    visit("ftpChdir", e.ftpChdir);
    visit("ftpGodir", e.ftpGodir);
    visit("ftpMDelete", e.ftpMDelete);
    visit("ftpPut", e.ftpPut);
    visit("ftpGet", e.ftpGet);
    visit("ftpSetTimeLimits", e.ftpSetTimeLimits);
}

template <typename Visit> void eachExport(SFTPExports& e, Visit visit)
{
    visit("sftpInitialize", e.sftpInitialize);
    visit("sftpFinalize", e.sftpFinalize);
    visit("sftpGetErrorText", e.sftpGetErrorText);
    visit("sftpConnect", e.sftpConnect);
    visit("sftpClose", e.sftpClose);
    visit("sftpGetPassive", e.sftpGetPassive);
    visit("sftpSetPassive", e.sftpSetPassive);
    visit("sftpGetKeepAlive", e.sftpGetKeepAlive);
    visit("sftpSetKeepAlive", e.sftpSetKeepAlive);
    visit("sftpGetUseIPV6", e.sftpGetUseIPV6);
    visit("sftpSetUseIPV6", e.sftpSetUseIPV6);
    visit("sftpExists", e.sftpExists);
    visit("sftpSize", e.sftpSize);
    visit("sftpDate", e.sftpDate);
    visit("sftpDelete", e.sftpDelete);
    visit("sftpMkdir", e.sftpMkdir);
    visit("sftpRmdir", e.sftpRmdir);
    visit("sftpChdir", e.sftpChdir);
    visit("sftpGodir", e.sftpGodir);
    visit("sftpList", e.sftpList);
    visit("sftpMDelete", e.sftpMDelete);
    visit("sftpPut", e.sftpPut);
    visit("sftpGet", e.sftpGet);
    visit("sftpSetKnownHostsFile", e.sftpSetKnownHostsFile);
    visit("sftpSetTimeLimits", e.sftpSetTimeLimits);
}

template <typename Visit> void eachExport(PostrunExports& e, Visit visit)
{
    visit("postrunMessage", e.postrunMessage);
    visit("postrunGetErrorText", e.postrunGetErrorText);
    visit("postrunMayHaveBeenDelivered", e.postrunMayHaveBeenDelivered);
    visit("postrunGetLeftOutRecipients", e.postrunGetLeftOutRecipients);
    // The HTTP binding looks up the same name, but each lookup goes through its own library's
    // handle.
    visit("setOpenSSLPath", e.setOpenSSLPath);
    visit("postrunSetTimeLimits", e.postrunSetTimeLimits);
}

// Tells an absent file from one that would not load, so that FTP and SFTP can stay silent about
// the absent one.
enum class Load
{
    Missing, // no such file
    Failed, // there, but it would not load
    Incomplete, // loaded, but an export is missing (unloaded again)
    Bound
};

// Loads dir/file and binds every export into `exports`; unless all are
// there, the fields stay null and the library is not kept.
template <typename Exports>
Load loadAndBind(const std::string& dir, const char* file, SharedLibrary& library, Exports& exports)
{
    const std::string path = dir + "/" + file;
    struct stat st = {};
    // Looked for first because a failed dlopen does not tell a missing file from a broken one.
    // Whatever makes stat fail counts as missing.
    if (stat(path.c_str(), &st) != 0)
        return Load::Missing;
    // A relative dir ends here as well, since SharedLibrary refuses such a path.
    if (!library.open(path))
        return Load::Failed;
    bool complete = true;
    eachExport(exports, [&](const char* name, auto& field) {
        // decltype(field) is a reference to the pointer; with the reference stripped it is the
        // function pointer type the address is cast to.
        field = reinterpret_cast<std::remove_reference_t<decltype(field)>>(library.symbol(name));
        complete = complete && field != nullptr;
    });
    if (complete)
        return Load::Bound;
    // Pointers already found are cleared along with the unload, as they would lead into code that
    // is gone.
    exports = Exports {};
    library.close();
    return Load::Incomplete;
}

} // namespace

WebpullLib::WebpullLib(const std::string& dir, const PlainReport& report)
{
    // The cast makes the table, not WebpullLib, the deduced type, so a reset inside loadAndBind
    // replaces only the pointers.
    available = loadAndBind(dir, kWebpullFile, hDll, static_cast<WebpullExports&>(*this)) == Load::Bound;
    if (!available && report)
        report("HTTP client not available");
}

FTPLib::FTPLib(const std::string& dir, const PlainReport& report)
{
    const Load load = loadAndBind(dir, kFilecartFile, hDll, static_cast<FTPExports&>(*this));
    available = load == Load::Bound;
    if (load == Load::Failed && report)
        report("FTP client not available");
}

SFTPLib::SFTPLib(const std::string& dir, const PlainReport& report, const std::string& dataDir)
{
    const Load load = loadAndBind(dir, kTunnelcartFile, hDll, static_cast<SFTPExports&>(*this));
    if (load == Load::Failed && report)
        report("SFTP client not available");
    if (load != Load::Bound)
        return;
    // Only the low byte of the result decides, and nonzero means success.
    available = static_cast<uint8_t>(sftpInitialize()) != 0;
    if (!available) {
        if (report)
            report("SFTP client initialization failed");
        // Not finalized and not unloaded: the library stays, unused.
        static_cast<SFTPExports&>(*this) = SFTPExports {};
        // After this the destructor of hDll unloads nothing, and `available` being false keeps
        // ~SFTPLib from calling the cleared sftpFinalize.
        hDll.release();
        return;
    }
    // Set within the constructor, so the file is named before a caller can connect through this
    // binding.
    if (!dataDir.empty())
        sftpSetKnownHostsFile(folders::joinPath(dataDir, "known_hosts").c_str());
}

PostrunLib::PostrunLib(const std::string& dir, const PlainReport& report)
{
    available = loadAndBind(dir, kPostrunFile, hDll, static_cast<PostrunExports&>(*this)) == Load::Bound;
    if (!available && report)
        report("SMTP client not available");
}

SFTPLib::~SFTPLib()
{
    // The destructor's body runs before hDll is destroyed, so the library is still loaded here.
    if (available)
        sftpFinalize();
}

TransferLibs::TransferLibs(const std::string& dir, const PlainReport& report, const std::string& dataDir)
    : ftpLib(std::make_unique<FTPLib>(dir, report))
    , sftpLib(std::make_unique<SFTPLib>(dir, report, dataDir))
    , postrunLib(std::make_unique<PostrunLib>(dir, report))
    , webpullLib(std::make_unique<WebpullLib>(dir, report))
    , previous(current)
{
    // Set only once all four bindings exist; a report made during their creation still finds the
    // previous owner through transferLibs().
    current = this;
}

TransferLibs::~TransferLibs()
{
    // transferLibs() stops answering this owner before its bindings go. The resets spell out the
    // order, because members left to themselves would be destroyed in reverse, HTTP first.
    current = previous;
    ftpLib.reset();
    sftpLib.reset();
    postrunLib.reset();
    webpullLib.reset();
}

TransferLibs* transferLibs()
{
    return current;
}
