#include "libraries/tunnelcart/sftpclient.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <libssh2.h>
#include <libssh2_sftp.h>
#include <memory>
#include <ostream>
#include <sys/stat.h>

namespace {

// Larger than any SFTP packet libssh2 accepts.
constexpr size_t kWholePacket = 256 * 1024 + 1;

std::string slashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

unsigned len(const std::string& text)
{
    return static_cast<unsigned>(text.size());
}

SftpAttributes fromLibssh2(const LIBSSH2_SFTP_ATTRIBUTES& a)
{
    SftpAttributes r;
    r.hasSize = a.flags & LIBSSH2_SFTP_ATTR_SIZE;
    r.hasIds = a.flags & LIBSSH2_SFTP_ATTR_UIDGID;
    r.hasPermissions = a.flags & LIBSSH2_SFTP_ATTR_PERMISSIONS;
    r.hasTimes = a.flags & LIBSSH2_SFTP_ATTR_ACMODTIME;
    r.size = r.hasSize ? a.filesize : 0;
    r.uid = r.hasIds ? static_cast<uint32_t>(a.uid) : 0;
    r.gid = r.hasIds ? static_cast<uint32_t>(a.gid) : 0;
    r.permissions = r.hasPermissions ? static_cast<uint32_t>(a.permissions) : 0;
    r.atime = r.hasTimes ? static_cast<uint32_t>(a.atime) : 0;
    r.mtime = r.hasTimes ? static_cast<uint32_t>(a.mtime) : 0;
    return r;
}

LIBSSH2_SFTP_ATTRIBUTES toLibssh2(const SftpAttributes& r)
{
    LIBSSH2_SFTP_ATTRIBUTES a = {};
    if (r.hasSize) {
        a.flags |= LIBSSH2_SFTP_ATTR_SIZE;
        a.filesize = r.size;
    }
    if (r.hasIds) {
        a.flags |= LIBSSH2_SFTP_ATTR_UIDGID;
        a.uid = r.uid;
        a.gid = r.gid;
    }
    if (r.hasPermissions) {
        a.flags |= LIBSSH2_SFTP_ATTR_PERMISSIONS;
        a.permissions = r.permissions;
    }
    if (r.hasTimes) {
        a.flags |= LIBSSH2_SFTP_ATTR_ACMODTIME;
        a.atime = r.atime;
        a.mtime = r.mtime;
    }
    return a;
}

const char* statusText(unsigned long status)
{
    static const char* const texts[] = { "No error", "End of file", "No such file", "Permission denied", "Failure",
        "Bad messagge", "No connection", "Connection lost", "Operation unsupported", "Invalid handle", "No such path",
        "File exists", "Write protect", "No media", "No space on filesystem", "Quota exceeded", "Unknown principal",
        "Lock conflict", "Directory not empty", "Not a directory", "Invalid filename", "Link loop" };
    return status < std::size(texts) ? texts[status] : "Unknown error";
}

struct HandleCloser
{
    void operator()(LIBSSH2_SFTP_HANDLE* handle) const
    {
        libssh2_sftp_close_handle(handle);
    }
};
using Handle = std::unique_ptr<LIBSSH2_SFTP_HANDLE, HandleCloser>;

} // namespace

SftpClient::~SftpClient()
{
    SftpClient::disconnect();
}

std::string SftpClient::version() const
{
    return "Tunnelcart v0.5";
}

std::string SftpClient::lastSshError() const
{
    if (!sftp || libssh2_session_last_errno(session) != LIBSSH2_ERROR_SFTP_PROTOCOL)
        return SshClient::lastSshError();
    return std::string("SFTP: ") + statusText(libssh2_sftp_last_error(sftp));
}

void SftpClient::connect(const std::string& startDir)
{
    // On a connected client the session stays and SFTP starts over on it.
    if (sftp)
        libssh2_sftp_shutdown(sftp);
    sftp = nullptr;
    SshClient::connect();
    if (!connected())
        return;
    sftp = libssh2_sftp_init(session);
    if (!sftp) {
        const std::string message = lastSshError();
        disconnect();
        throw SshError(message);
    }
    std::string start;
    try {
        start = expandCurrentDirPath();
    } catch (...) {
        disconnect();
        throw;
    }
    auto mayGoOn = [&] {
        bool proceed = true;
        if (onCantChangeStartDir)
            onCantChangeStartDir(proceed);
        if (!proceed)
            disconnect();
        return proceed;
    };
    if (start.empty() && !mayGoOn())
        return;
    if (startDir != "." && startDir != start) {
        if (canOpenDir(startDir))
            start = startDir;
        else if (!mayGoOn())
            return;
    }
    currentDir = start;
}

void SftpClient::disconnect()
{
    if (sftp)
        libssh2_sftp_shutdown(sftp);
    sftp = nullptr;
    SshClient::disconnect();
}

void SftpClient::requireSftp() const
{
    if (!sftp)
        throw SshError("Not connected.");
}

void SftpClient::cancel()
{
    stopped = true;
    SshClient::cancel();
}

std::string SftpClient::expandCurrentDirPath()
{
    requireSftp();
    Handle dot(libssh2_sftp_open_ex(sftp, ".", 1, 0, 0, LIBSSH2_SFTP_OPENDIR));
    if (!dot)
        raise("");
    char buffer[4096];
    const int got = libssh2_sftp_symlink_ex(sftp, ".", 1, buffer, sizeof buffer, LIBSSH2_SFTP_REALPATH);
    if (got <= 0)
        return {};
    return std::string(buffer, strnlen(buffer, static_cast<size_t>(got)));
}

bool SftpClient::canOpenDir(const std::string& path)
{
    dirChangedOK = false;
    if (sftp) {
        Handle dir(libssh2_sftp_open_ex(sftp, path.c_str(), len(path), 0, 0, LIBSSH2_SFTP_OPENDIR));
        dirChangedOK = dir != nullptr;
    }
    return dirChangedOK;
}

void SftpClient::setCurrentDirectory(const std::string& path)
{
    if (path != currentDir && canOpenDir(path)) {
        currentDir = path;
        entries.path = path;
    }
}

bool SftpClient::openDir(const std::string& path, bool create, uint32_t mode)
{
    if (path == currentDir)
        return true;
    bool ok = canOpenDir(path);
    if (!ok && create) {
        makeDir(path, mode, true);
        ok = canOpenDir(path);
    }
    if (ok) {
        currentDir = path;
        entries.path = path;
    }
    return ok;
}

void SftpClient::list(const std::string& startPath)
{
    if (!connected())
        return;
    stopped = false;
    if (!startPath.empty() && startPath != currentDir) {
        if (!canOpenDir(startPath))
            raise("Could not change to dir: " + startPath + " :: " + lastSshError());
        currentDir = startPath;
    }
    Handle dir(libssh2_sftp_open_ex(sftp, currentDir.c_str(), len(currentDir), 0, 0, LIBSSH2_SFTP_OPENDIR));
    if (!dir)
        raise("Could not open dir: " + lastSshError());
    entries.items.clear();
    // libssh2 loses its place in the server's batch of names when one does
    // not fit its buffer, so it is given buffers that hold any packet, and an
    // entry whose name or long line does not fit the client's buffers is left
    // out here.
    std::vector<char> name(kWholePacket), longEntry(kWholePacket);
    while (!stopped) {
        LIBSSH2_SFTP_ATTRIBUTES attrs = {};
        const ssize_t got = libssh2_sftp_readdir_ex(
            dir.get(), name.data(), name.size() - 1, longEntry.data(), longEntry.size() - 1, &attrs);
        if (got <= 0)
            break;
        if (size_t(got) >= nameBufferLen || strnlen(longEntry.data(), longEntry.size()) >= longEntryBufferLen)
            continue;
        parseEntry(name.data(), static_cast<size_t>(got), longEntry.data(), attrs);
    }
    entries.path = currentDir;
}

void SftpClient::parseEntry(
    const char* nameBytes, size_t nameLen, const char* longEntry, const LIBSSH2_SFTP_ATTRIBUTES& attrs)
{
    const std::string name(nameBytes, nameLen);
    SftpItem item;
    if (!listingEntry(name, longEntry, fromLibssh2(attrs), item))
        return;
    if (item.itemType == SftpItemType::SymbolicLink) {
        try {
            SftpAttributes target;
            item.linkPath = resolveSymLink(currentDir + "/" + name, target, true);
            if (target.hasPermissions && (target.permissions & 0xF000) == 0x4000)
                item.itemType = SftpItemType::SymbolicLinkDir;
            item.linkSize = target.hasSize ? target.size : 0;
        } catch (const SshError&) {
            item.linkPath.clear();
            item.linkSize = 0;
        }
    }
    entries.items.push_back(std::move(item));
}

void SftpClient::get(const std::string& remoteName, std::ostream& destination, bool resume)
{
    requireSftp();
    stopped = false;
    LIBSSH2_SFTP_ATTRIBUTES attrs = {};
    if (libssh2_sftp_stat_ex(sftp, remoteName.c_str(), len(remoteName), LIBSSH2_SFTP_STAT, &attrs) != 0)
        raise("");
    const uint64_t size = (attrs.flags & LIBSSH2_SFTP_ATTR_SIZE) ? attrs.filesize : 0;
    Handle file(libssh2_sftp_open_ex(sftp, remoteName.c_str(), len(remoteName), LIBSSH2_FXF_READ, 0, 0));
    if (!file)
        raise("");
    uint64_t total = size;
    if (resume) {
        const std::streamoff at = destination.tellp();
        if (at > 0) {
            total = size > uint64_t(at) ? size - uint64_t(at) : 0;
            libssh2_sftp_seek64(file.get(), uint64_t(at));
        }
    }
    std::vector<char> buffer(readBufferLen);
    uint64_t done = 0;
    while (!stopped) {
        const ssize_t got = libssh2_sftp_read(file.get(), buffer.data(), buffer.size());
        if (got < 0)
            raise("");
        if (got == 0)
            break;
        // What cannot be stored is a failure, not a shorter file.
        if (!destination.write(buffer.data(), got))
            raise("Could not write the downloaded data of " + remoteName + ".");
        done += uint64_t(got);
        if (onTransferProgress)
            onTransferProgress(remoteName, done, total);
    }
}

void SftpClient::put(std::istream& source, const std::string& remoteName, bool overwrite)
{
    requireSftp();
    stopped = false;
    const unsigned long flags
        = LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | (overwrite ? LIBSSH2_FXF_TRUNC : LIBSSH2_FXF_EXCL);
    Handle file(libssh2_sftp_open_ex(sftp, remoteName.c_str(), len(remoteName), flags, 0644, 0));
    if (!file)
        raise("");
    const std::streampos start = source.tellg();
    source.seekg(0, std::ios::end);
    const std::streampos end = source.tellg();
    source.seekg(start);
    const uint64_t total = (start >= 0 && end > start) ? uint64_t(end - start) : 0;
    std::vector<char> buffer(writeBufferLen);
    uint64_t done = 0;
    while (!stopped) {
        source.read(buffer.data(), std::streamsize(buffer.size()));
        const std::streamsize got = source.gcount();
        if (source.bad())
            raise("Could not read the data to upload to " + remoteName + ".");
        if (got <= 0)
            break;
        const char* rest = buffer.data();
        size_t left = size_t(got);
        while (left > 0 && !stopped) {
            const ssize_t written = libssh2_sftp_write(file.get(), rest, left);
            if (written < 0)
                raise("");
            rest += written;
            left -= size_t(written);
            done += uint64_t(written);
            if (onTransferProgress)
                onTransferProgress(remoteName, done, total);
        }
    }
}

void SftpClient::makeDir(const std::string& dir, uint32_t mode, bool recurse)
{
    if (dir.empty() || dir == "." || dir == "/")
        return;
    stopped = false;
    std::string path = dir;
    std::replace(path.begin(), path.end(), '/', '\\');
    for (size_t at = path.find("\\\\"); at != std::string::npos; at = path.find("\\\\", at))
        path.erase(at, 1);
    if (path == "\\" || path == ".\\")
        return;
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
    doMakeDir(path, mode, recurse);
}

void SftpClient::doMakeDir(const std::string& dir, uint32_t mode, bool recurse)
{
    requireSftp();
    if (dir.empty() || dir == "\\")
        return;
    if (recurse) {
        const size_t cut = dir.rfind('\\');
        const std::string parent = cut == std::string::npos ? std::string() : dir.substr(0, cut == 0 ? 1 : cut);
        if (!parent.empty() && parent != "." && !canOpenDir(slashes(parent)))
            doMakeDir(parent, mode, recurse);
    }
    const std::string path = slashes(dir);
    if (libssh2_sftp_mkdir_ex(sftp, path.c_str(), len(path), mode == 0 ? 0755 : mode) != 0)
        raise("");
}

bool SftpClient::exists(const std::string& remoteName)
{
    LIBSSH2_SFTP_ATTRIBUTES attrs = {};
    if (!sftp || libssh2_sftp_stat_ex(sftp, remoteName.c_str(), len(remoteName), LIBSSH2_SFTP_STAT, &attrs) != 0)
        return false;
    Handle file(libssh2_sftp_open_ex(sftp, remoteName.c_str(), len(remoteName), LIBSSH2_FXF_READ, 0, 0));
    return file != nullptr;
}

void SftpClient::deleteFile(const std::string& remoteName)
{
    requireSftp();
    if (libssh2_sftp_unlink_ex(sftp, remoteName.c_str(), len(remoteName)) != 0)
        raise("");
}

void SftpClient::deleteDir(const std::string& remoteName)
{
    requireSftp();
    if (libssh2_sftp_rmdir_ex(sftp, remoteName.c_str(), len(remoteName)) != 0)
        raise("");
}

void SftpClient::rename(const std::string& oldName, const std::string& newName)
{
    requireSftp();
    if (libssh2_sftp_rename_ex(sftp, oldName.c_str(), len(oldName), newName.c_str(), len(newName),
            LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC | LIBSSH2_SFTP_RENAME_NATIVE)
        != 0)
        raise("");
}

void SftpClient::makeSymLink(const std::string& origin, const std::string& destination)
{
    requireSftp();
    std::string target = origin;
    if (libssh2_sftp_symlink_ex(
            sftp, destination.c_str(), len(destination), target.data(), len(target), LIBSSH2_SFTP_SYMLINK)
        != 0)
        raise("");
}

std::string SftpClient::resolveSymLink(const std::string& path, SftpAttributes& attributes, bool realPath)
{
    requireSftp();
    char buffer[4096];
    const int got = libssh2_sftp_symlink_ex(
        sftp, path.c_str(), len(path), buffer, sizeof buffer, realPath ? LIBSSH2_SFTP_REALPATH : LIBSSH2_SFTP_READLINK);
    if (got <= 0)
        raise("");
    const std::string resolved(buffer, strnlen(buffer, static_cast<size_t>(got)));
    LIBSSH2_SFTP_ATTRIBUTES attrs = {};
    if (libssh2_sftp_stat_ex(sftp, resolved.c_str(), len(resolved), LIBSSH2_SFTP_STAT, &attrs) == 0)
        attributes = fromLibssh2(attrs);
    return resolved;
}

void SftpClient::setAttributes(const std::string& path, const SftpAttributes& attributes)
{
    requireSftp();
    LIBSSH2_SFTP_ATTRIBUTES attrs = toLibssh2(attributes);
    if (libssh2_sftp_stat_ex(sftp, path.c_str(), len(path), LIBSSH2_SFTP_SETSTAT, &attrs) != 0)
        raise("");
}

void SftpClient::setPermissions(const std::string& path, uint32_t permissions)
{
    SftpAttributes attributes;
    attributes.hasPermissions = true;
    attributes.permissions = permissions;
    setAttributes(path, attributes);
}

void SftpClient::setPermissions(const std::string& path, const std::string& octal)
{
    SftpItem item;
    item.setPermsOctal(octal);
    setPermissions(path, item.permissions);
}
