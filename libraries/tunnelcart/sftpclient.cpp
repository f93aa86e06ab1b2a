/*
 * Runs SFTP over the SSH session of the base class: it opens and ends the subsystem, keeps a
 * current folder on the client side, lists folders, moves file data through streams and changes
 * remote entries. A typical operation checks requireSftp, opens a CallScope and hands its libssh2
 * calls as lambdas to run or runForPointer; failure() then turns a bad result into text and drops
 * a broken connection. Remote handles live in SftpHandle, so they close when an exception passes.
 * connect sets the sftp pointer that the operations test, and cancel ends the loops through the
 * shared stopped flag.
 */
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

// The libssh2 _ex calls take the length of a path as an unsigned int next to its pointer.
unsigned len(const std::string& text)
{
    return static_cast<unsigned>(text.size());
}

// A field whose flag is not set carries no value from the server, so it is zeroed here rather than
// copied.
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

// Builds the flags from the has... members, since libssh2 sends just the flagged groups. A setstat
// therefore leaves the unflagged attributes of the remote file alone.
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

// The status code is the index into the table, so the order of the texts must follow the SFTP
// status numbers: 2 gives "No such file", 21 gives "Link loop", and 22 or more falls through to
// "Unknown error".
const char* statusText(unsigned long status)
{
    static const char* const texts[] = { "No error", "End of file", "No such file", "Permission denied", "Failure",
        "Bad messagge", "No connection", "Connection lost", "Operation unsupported", "Invalid handle", "No such path",
        "File exists", "Write protect", "No media", "No space on filesystem", "Quota exceeded", "Unknown principal",
        "Lock conflict", "Directory not empty", "Not a directory", "Invalid filename", "Link loop" };
    return status < std::size(texts) ? texts[status] : "Unknown error";
}

} // namespace

// An open remote file or folder, closed when it goes.
class SftpHandle
{
public:
    // The handle may be null, when the open failed: callers test the object as a bool, and
    // closeHandle ignores null. The client is held by reference and must outlive this object.
    SftpHandle(SftpClient& owner, LIBSSH2_SFTP_HANDLE* opened)
        : client(owner)
        , handle(opened)
    {
    }
    ~SftpHandle()
    {
        client.closeHandle(handle);
    }
    // A copy would close the same libssh2 handle twice.
    SftpHandle(const SftpHandle&) = delete;
    SftpHandle& operator=(const SftpHandle&) = delete;
    LIBSSH2_SFTP_HANDLE* get() const
    {
        return handle;
    }
    explicit operator bool() const
    {
        return handle != nullptr;
    }

private:
    SftpClient& client;
    LIBSSH2_SFTP_HANDLE* handle;
};

// The SFTP part has to end here, while the base class still holds the session it runs on. The
// qualified name spells out that no override in a derived class is called.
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
    // The SFTP status has meaning just when the session's last error is a protocol error of SFTP;
    // for other errors it could be left over from an earlier request, so the SSH text is used.
    if (!sftp || libssh2_session_last_errno(session) != LIBSSH2_ERROR_SFTP_PROTOCOL)
        return SshClient::lastSshError();
    return std::string("SFTP: ") + statusText(libssh2_sftp_last_error(sftp));
}

// Call it straight after the failed libssh2 call, because it reads the session's last error.
// Several callers ignore the text and call it for its side effect, the drop of a connection that
// has failed.
std::string SftpClient::failure()
{
    // Taken before the drop, so that the text still describes the call that failed.
    const std::string text = lastSshError();
    if (!session || connectionDropped() || !failureEndsSession(libssh2_session_last_errno(session)))
        return text;
    dropConnection();
    return "Connection lost: " + text;
}

void SftpClient::connect(const std::string& startDir)
{
    CallScope scope(*this, CallKind::Short);
    // On a connected client the session stays and SFTP starts over on it.
    if (connected())
        shutdownSftp();
    SshClient::connect();
    if (!connected())
        return;
    sftp = static_cast<LIBSSH2_SFTP*>(runForPointer([&] { return static_cast<void*>(libssh2_sftp_init(session)); }));
    if (!sftp) {
        // Read before disconnect, which ends the session that the text comes from.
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
    // Asks the callback whether to stay connected without the wanted folder; with no callback the
    // answer is yes. On a no it disconnects, and connect then returns normally instead of
    // throwing, so callers must check connected().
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
    // With login folder /home/u and startDir /data, the client starts in /data if that opens, and
    // otherwise stays in /home/u when mayGoOn allows it. No probe is made for "." or for the login
    // folder itself.
    if (startDir != "." && startDir != start) {
        if (canOpenDir(startDir))
            start = startDir;
        else if (!mayGoOn())
            return;
    }
    currentDir = start;
}

// Ends SFTP on the session: politely on a live one (within a call's bounds),
// at once on a dropped one.
void SftpClient::shutdownSftp()
{
    if (!sftp)
        return;
    // Starts as "unfinished", so that a session already dropped, or one dropped by an exception
    // below, takes the same path as a shutdown that ran out of time.
    int rc = LIBSSH2_ERROR_EAGAIN;
    if (connected()) {
        try {
            CallScope scope(*this, CallKind::Short);
            rc = run([&] { return libssh2_sftp_shutdown(sftp); });
        } catch (const SshError&) {
            // dropped: what is left goes below
        }
    }
    // The repeated call lets libssh2 release its SFTP state once the connection is gone; the count
    // keeps a stubborn EAGAIN from hanging the client.
    if (rc == LIBSSH2_ERROR_EAGAIN) {
        dropConnection();
        for (int turn = 0; turn < 100 && libssh2_sftp_shutdown(sftp) == LIBSSH2_ERROR_EAGAIN; ++turn) { }
    }
    // requireSftp, exists and canOpenDir test this pointer, so it must not outlive the subsystem.
    sftp = nullptr;
}

// SFTP goes first because its state belongs to the session that the base class then ends.
void SftpClient::disconnect()
{
    shutdownSftp();
    SshClient::disconnect();
}

// Looks at the local state first and then has checkConnection test the connection, so that a
// session closed by the server is reported before a request is made on it.
void SftpClient::requireSftp()
{
    if (!sftp || !connected())
        throw SshError("Not connected.");
    if (!checkConnection())
        throw SshError("Not connected: the server has closed the connection.");
}

void SftpClient::cancel()
{
    // Seen by the loops of eachEntry, get and put between two requests. Those methods and makeDir
    // clear it when they start, so a cancel made before such a call does not stop it.
    stopped = true;
    SshClient::cancel();
}

// Returns null on failure and leaves the reporting to the caller. Wrap the result in an SftpHandle
// at once, so that it is closed on each way out.
LIBSSH2_SFTP_HANDLE* SftpClient::open(const std::string& path, unsigned long flags, long mode, int type)
{
    return static_cast<LIBSSH2_SFTP_HANDLE*>(runForPointer(
        [&] { return static_cast<void*>(libssh2_sftp_open_ex(sftp, path.c_str(), len(path), flags, mode, type)); }));
}

// Runs from the destructor of SftpHandle, possibly while another exception is passing, so an
// SshError is caught here and must not leave.
void SftpClient::closeHandle(LIBSSH2_SFTP_HANDLE* handle)
{
    if (!handle)
        return;
    if (connected()) {
        try {
            CallScope scope(*this, CallKind::Short);
            if (run([&] { return libssh2_sftp_close_handle(handle); }) != LIBSSH2_ERROR_EAGAIN) {
                failure(); // a lost connection is noticed here too
                return;
            }
        } catch (const SshError&) {
            // dropped: the handle is freed below
        }
    }
    // On a dropped connection the close fails at once, and frees the handle.
    for (int turn = 0; turn < 100 && libssh2_sftp_close_handle(handle) == LIBSSH2_ERROR_EAGAIN; ++turn) { }
}

std::string SftpClient::expandCurrentDirPath()
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    // Declared after the scope, so it is closed before the scope ends; the other methods keep the
    // same order.
    SftpHandle dot(*this, open(".", 0, 0, LIBSSH2_SFTP_OPENDIR));
    if (!dot)
        raise(failure());
    char buffer[4096];
    // REALPATH of "." has the server spell out the login folder as an absolute path. No answer
    // gives an empty string, which connect treats as a start folder that could not be entered.
    const int got
        = run([&] { return libssh2_sftp_symlink_ex(sftp, ".", 1, buffer, sizeof buffer, LIBSSH2_SFTP_REALPATH); });
    if (got <= 0) {
        failure();
        return {};
    }
    return std::string(buffer, strnlen(buffer, static_cast<size_t>(got)));
}

// Tests a folder by opening and closing it; the current folder does not change. A refusal gives
// false, not an exception, though a call that throws still passes through.
bool SftpClient::canOpenDir(const std::string& path)
{
    // Cleared first, so it stays false if the open throws. It records the latest probe, including
    // those that doMakeDir makes on parent folders, and lastDirChangedOK reports it.
    dirChangedOK = false;
    if (sftp && connected()) {
        CallScope scope(*this, CallKind::Short);
        SftpHandle dir(*this, open(path, 0, 0, LIBSSH2_SFTP_OPENDIR));
        dirChangedOK = static_cast<bool>(dir);
        if (!dirChangedOK)
            failure();
    }
    return dirChangedOK;
}

void SftpClient::setCurrentDirectory(const std::string& path)
{
    // The folder already current is not probed, so dirChangedOK then keeps its earlier value.
    if (path != currentDir && canOpenDir(path)) {
        currentDir = path;
        entries.path = path;
    }
}

bool SftpClient::openDir(const std::string& path, bool create, uint32_t mode)
{
    // Answered without asking the server.
    if (path == currentDir)
        return true;
    CallScope scope(*this, CallKind::Short);
    bool ok = canOpenDir(path);
    if (!ok && create) {
        // Creates missing parents too. makeDir throws when it fails, so openDir returns false just
        // when the folder cannot be opened and nothing was to be created, or when it still does
        // not open after being made.
        makeDir(path, mode, true);
        ok = canOpenDir(path);
    }
    if (ok) {
        currentDir = path;
        entries.path = path;
    }
    return ok;
}

// The folder handle stays open while `take` runs, and `take` may send requests of its own on the
// same client, as list does through resolveLink. It should not call a method that clears stopped,
// or a cancel could be lost.
void SftpClient::eachEntry(const std::string& folder, const std::function<bool(SftpItem& item)>& take)
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    stopped = false;
    SftpHandle dir(*this, open(folder, 0, 0, LIBSSH2_SFTP_OPENDIR));
    if (!dir)
        raise("Could not open dir: " + failure());
    // libssh2 loses its place in the server's batch of names when one does
    // not fit its buffer, so it is given buffers that hold any packet, and an
    // entry whose name or long line does not fit the client's buffers is left
    // out here.
    std::vector<char> name(kWholePacket), longEntry(kWholePacket);
    // Reused for the whole listing. listingEntry resets it before filling it, so `take` may move
    // its contents away.
    SftpItem item;
    while (!stopped) {
        LIBSSH2_SFTP_ATTRIBUTES attrs = {};
        const int got = run([&] {
            // One byte less than the buffer is offered, so the last byte keeps the zero from the
            // vector's construction and the text has an end.
            return static_cast<int>(libssh2_sftp_readdir_ex(
                dir.get(), name.data(), name.size() - 1, longEntry.data(), longEntry.size() - 1, &attrs));
        });
        if (got < 0)
            raise("Could not list " + folder + ": " + failure());
        if (got == 0)
            break;
        // The limits count the terminator: with 4096, a name of 4095 bytes is kept and one of 4096
        // is skipped. Skipping goes on to the next entry and does not end the listing.
        if (size_t(got) >= nameBufferLen || strnlen(longEntry.data(), longEntry.size()) >= longEntryBufferLen)
            continue;
        if (listingEntry(std::string(name.data(), size_t(got)), longEntry.data(), fromLibssh2(attrs), item)
            && !take(item))
            break;
    }
}

void SftpClient::resolveLink(const std::string& folder, SftpItem& item)
{
    try {
        SftpAttributes target;
        // If the path resolves but its stat fails, target stays empty: the entry keeps its
        // linkPath, remains a SymbolicLink and gets linkSize 0.
        item.linkPath = resolveSymLink(folder + "/" + item.fileName, target, true);
        // 0x4000 in the file-type bits marks a directory, as in typeOf; such links sort with the
        // folders.
        if (target.hasPermissions && (target.permissions & 0xF000) == 0x4000)
            item.itemType = SftpItemType::SymbolicLinkDir;
        item.linkSize = target.hasSize ? target.size : 0;
    } catch (const SshError&) {
        // A link that cannot be resolved must not spoil the listing, but a lost connection has to
        // end it.
        if (!connected())
            throw;
        item.linkPath.clear();
        item.linkSize = 0;
    }
}

void SftpClient::list(const std::string& startPath)
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    if (!startPath.empty() && startPath != currentDir) {
        // canOpenDir gives no text. The last error is still that of the failed open, since closing
        // a null handle makes no libssh2 call.
        if (!canOpenDir(startPath))
            raise("Could not change to dir: " + startPath + " :: " + lastSshError());
        currentDir = startPath;
    }
    entries.items.clear();
    entries.complete = true;
    eachEntry(currentDir, [&](SftpItem& item) {
        // Tested when a further entry arrives, so a folder with exactly maxItems entries still
        // counts as complete. With maxItems 2 and three entries, the third clears the flag and
        // ends the listing.
        if (entries.items.size() >= maxItems) {
            entries.complete = false;
            return false;
        }
        if (item.itemType == SftpItemType::SymbolicLink)
            resolveLink(currentDir, item);
        entries.items.push_back(std::move(item));
        return true;
    });
    entries.path = currentDir;
}

// Writes at the stream's current position until the server reports the end of the file. When
// stopped ends the loop it returns without an exception, and what was written stays in the stream.
void SftpClient::get(const std::string& remoteName, std::ostream& destination, bool resume)
{
    requireSftp();
    CallScope scope(*this, CallKind::Transfer);
    stopped = false;
    LIBSSH2_SFTP_ATTRIBUTES attrs = {};
    if (run([&] { return libssh2_sftp_stat_ex(sftp, remoteName.c_str(), len(remoteName), LIBSSH2_SFTP_STAT, &attrs); })
        != 0)
        raise(failure());
    progressed();
    // The size serves the progress figures; the loop does not rely on it, so a server that tells
    // none still delivers the whole file.
    const uint64_t size = (attrs.flags & LIBSSH2_SFTP_ATTR_SIZE) ? attrs.filesize : 0;
    SftpHandle file(*this, open(remoteName, LIBSSH2_FXF_READ, 0, LIBSSH2_SFTP_OPENFILE));
    if (!file)
        raise(failure());
    progressed();
    uint64_t total = size;
    if (resume) {
        // The stream's write position tells how much is already there. For a remote file of 1000
        // bytes and a position of 400, reading starts at 400, total is 600 and done counts up from
        // 0. A position of 0, or -1 when it cannot be told, reads from the start.
        const std::streamoff at = destination.tellp();
        if (at > 0) {
            total = size > uint64_t(at) ? size - uint64_t(at) : 0;
            libssh2_sftp_seek64(file.get(), uint64_t(at));
        }
    }
    std::vector<char> buffer(readBufferLen);
    uint64_t done = 0;
    while (!stopped) {
        const int got
            = run([&] { return static_cast<int>(libssh2_sftp_read(file.get(), buffer.data(), buffer.size())); });
        if (got < 0)
            raise(failure());
        if (got == 0)
            break;
        progressed();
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
    CallScope scope(*this, CallKind::Transfer);
    stopped = false;
    // Without overwrite, EXCL makes the open fail when the remote file exists; with it, TRUNC
    // empties the old file before the first write.
    const unsigned long flags
        = LIBSSH2_FXF_WRITE | LIBSSH2_FXF_CREAT | (overwrite ? LIBSSH2_FXF_TRUNC : LIBSSH2_FXF_EXCL);
    SftpHandle file(*this, open(remoteName, flags, 0644, LIBSSH2_SFTP_OPENFILE));
    if (!file)
        raise(failure());
    progressed();
    // Measures what is left from the current position, then goes back there: at 100 of 1000 bytes,
    // total is 900.
    const std::streampos start = source.tellg();
    source.seekg(0, std::ios::end);
    const std::streampos end = source.tellg();
    source.seekg(start);
    const uint64_t total = (start >= 0 && end > start) ? uint64_t(end - start) : 0;
    std::vector<char> buffer(writeBufferLen);
    uint64_t done = 0;
    while (!stopped) {
        source.read(buffer.data(), std::streamsize(buffer.size()));
        // The last read usually comes up short and sets the stream's fail bit, so the count
        // decides what to send and bad() alone is an error. With the default buffer, 40000 bytes
        // go as 32767 and then 7233.
        const std::streamsize got = source.gcount();
        if (source.bad())
            raise("Could not read the data to upload to " + remoteName + ".");
        if (got <= 0)
            break;
        const char* rest = buffer.data();
        size_t left = size_t(got);
        // libssh2 may accept fewer bytes than offered, so the rest is offered again from where it
        // stopped before the buffer is refilled.
        while (left > 0 && !stopped) {
            const int written = run([&] { return static_cast<int>(libssh2_sftp_write(file.get(), rest, left)); });
            if (written < 0)
                raise(failure());
            progressed();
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
    // Works on backslashes inside, so both kinds of separator are treated alike; doMakeDir turns
    // them back for the server.
    std::replace(path.begin(), path.end(), '/', '\\');
    // The search resumes at the same position after an erase, so a run of three separators also
    // shrinks to one. "a//b/" becomes "a\b" once the trailing separator is cut below.
    for (size_t at = path.find("\\\\"); at != std::string::npos; at = path.find("\\\\", at))
        path.erase(at, 1);
    if (path == "\\" || path == ".\\")
        return;
    if (!path.empty() && path.back() == '\\')
        path.pop_back();
    CallScope scope(*this, CallKind::Short);
    doMakeDir(path, mode, recurse);
}

void SftpClient::doMakeDir(const std::string& dir, uint32_t mode, bool recurse)
{
    requireSftp();
    if (dir.empty() || dir == "\\")
        return;
    if (recurse) {
        // For "a\b\c" the parent is "a\b"; if that does not open, the call repeats for it and then
        // for "a", so folders are made from the top down. For "\a" the cut is at 0 and the parent
        // is the root, kept as "\" rather than an empty string.
        const size_t cut = dir.rfind('\\');
        const std::string parent = cut == std::string::npos ? std::string() : dir.substr(0, cut == 0 ? 1 : cut);
        if (!parent.empty() && parent != "." && !canOpenDir(slashes(parent)))
            doMakeDir(parent, mode, recurse);
    }
    const std::string path = slashes(dir);
    // Also fails when the folder itself already exists, as just its parents are probed first.
    if (run([&] { return libssh2_sftp_mkdir_ex(sftp, path.c_str(), len(path), mode == 0 ? 0755 : mode); }) != 0)
        raise(failure());
}

// True when the path can be both examined and opened for reading as a file, so a file the user may
// not read counts as absent. Without a connection the answer is false, not an exception.
bool SftpClient::exists(const std::string& remoteName)
{
    if (!sftp || !connected())
        return false;
    CallScope scope(*this, CallKind::Short);
    LIBSSH2_SFTP_ATTRIBUTES attrs = {};
    if (run([&] { return libssh2_sftp_stat_ex(sftp, remoteName.c_str(), len(remoteName), LIBSSH2_SFTP_STAT, &attrs); })
        != 0) {
        failure();
        return false;
    }
    SftpHandle file(*this, open(remoteName, LIBSSH2_FXF_READ, 0, LIBSSH2_SFTP_OPENFILE));
    if (!file)
        failure();
    return static_cast<bool>(file);
}

void SftpClient::deleteFile(const std::string& remoteName)
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    if (run([&] { return libssh2_sftp_unlink_ex(sftp, remoteName.c_str(), len(remoteName)); }) != 0)
        raise(failure());
}

// Removes the one folder and does not descend into it.
void SftpClient::deleteDir(const std::string& remoteName)
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    if (run([&] { return libssh2_sftp_rmdir_ex(sftp, remoteName.c_str(), len(remoteName)); }) != 0)
        raise(failure());
}

void SftpClient::rename(const std::string& oldName, const std::string& newName)
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    if (run([&] {
            return libssh2_sftp_rename_ex(sftp, oldName.c_str(), len(oldName), newName.c_str(), len(newName),
                LIBSSH2_SFTP_RENAME_OVERWRITE | LIBSSH2_SFTP_RENAME_ATOMIC | LIBSSH2_SFTP_RENAME_NATIVE);
        })
        != 0)
        raise(failure());
}

// With realPath the server returns the fully resolved path, otherwise the text stored in the link.
// Failing to get either throws, but a failed stat of the result leaves attributes as the caller
// passed them.
std::string SftpClient::resolveSymLink(const std::string& path, SftpAttributes& attributes, bool realPath)
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    char buffer[4096];
    const int got = run([&] {
        return libssh2_sftp_symlink_ex(sftp, path.c_str(), len(path), buffer, sizeof buffer,
            realPath ? LIBSSH2_SFTP_REALPATH : LIBSSH2_SFTP_READLINK);
    });
    if (got <= 0)
        raise(failure());
    const std::string resolved(buffer, strnlen(buffer, static_cast<size_t>(got)));
    LIBSSH2_SFTP_ATTRIBUTES attrs = {};
    if (run([&] { return libssh2_sftp_stat_ex(sftp, resolved.c_str(), len(resolved), LIBSSH2_SFTP_STAT, &attrs); })
        == 0)
        attributes = fromLibssh2(attrs);
    else
        failure();
    return resolved;
}

void SftpClient::setAttributes(const std::string& path, const SftpAttributes& attributes)
{
    requireSftp();
    CallScope scope(*this, CallKind::Short);
    LIBSSH2_SFTP_ATTRIBUTES attrs = toLibssh2(attributes);
    if (run([&] { return libssh2_sftp_stat_ex(sftp, path.c_str(), len(path), LIBSSH2_SFTP_SETSTAT, &attrs); }) != 0)
        raise(failure());
}

void SftpClient::setPermissions(const std::string& path, uint32_t permissions)
{
    // Just the permissions are flagged, so size, owner and times are not sent and stay as they
    // are.
    SftpAttributes attributes;
    attributes.hasPermissions = true;
    attributes.permissions = permissions;
    setAttributes(path, attributes);
}

void SftpClient::setPermissions(const std::string& path, const std::string& octal)
{
    // A scratch item, used for its octal parsing: "644" arrives as 420.
    SftpItem item;
    item.setPermsOctal(octal);
    setPermissions(path, item.permissions);
}
