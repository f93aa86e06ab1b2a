#pragma once

#include "libraries/tunnelcart/sshclient.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

typedef struct _LIBSSH2_SFTP LIBSSH2_SFTP;
typedef struct _LIBSSH2_SFTP_HANDLE LIBSSH2_SFTP_HANDLE;
struct _LIBSSH2_SFTP_ATTRIBUTES;

enum class SftpItemType
{
    Unknown,
    Directory,
    File,
    SymbolicLink,
    SymbolicLinkDir,
    BlockDev,
    CharDev,
    FIFO,
    Socket
};

// The attributes of a remote file, as the server told them (zero when not).
struct SftpAttributes
{
    bool hasSize = false, hasIds = false, hasPermissions = false, hasTimes = false;
    uint64_t size = 0;
    uint32_t uid = 0, gid = 0, permissions = 0;
    uint32_t atime = 0, mtime = 0; // Unix seconds
};

// One entry of a listing.
struct SftpItem
{
    std::string fileName;
    std::string linkPath; // the resolved target of a link
    SftpItemType itemType = SftpItemType::Unknown;
    uint64_t fileSize = 0;
    uint64_t linkSize = 0; // the size of a link's target
    uint32_t uid = 0, gid = 0;
    std::string uidStr, gidStr; // owner and group from the long listing line
    uint32_t permissions = 0; // POSIX mode bits with the file-type bits
    double lastAccessTime = 0, lastModificationTime = 0; // days since 1899-12-30, UTC
    bool hidden = false;

    // The octal digits of the permissions, at most the last four ("0" for 0).
    std::string permsOctal() const;
    void setPermsOctal(const std::string& digits);
};

// The entries of the last listing and the folder they came from.
struct SftpItems
{
    std::string path;
    std::vector<SftpItem> items;
    bool complete = true; // false: the folder has more entries than were kept
    // Directories (and links to them) first, each group by name.
    void sortDefault();
};

// Field n (from 1) of a long listing line: fields are separated by runs of
// blanks, tabs or carriage returns.
std::string longEntryField(std::string_view line, int n);

// The entry that a name, its long listing line and its attributes from the
// server make (a link's target is the client's to resolve); false, with item
// untouched, for the empty name, "." and "..", which are no entries.
bool listingEntry(const std::string& name, std::string_view longEntry, const SftpAttributes& attrs, SftpItem& item);

// The SFTP client of the library: an SSH session with the SFTP subsystem on
// it and a current remote folder of its own (SFTP has none on the server).
// Every failure throws SshError, whose text is "SFTP: " and the server's
// status where the server gave one, "Not connected." without a session, and
// begins with "Connection lost: " when the connection failed in the call
// (the session is dropped then). get and put are transfers, bounded by the
// stall limit; every other call is bounded by the call limit (SshClient).
class SftpClient : public SshClient
{
public:
    SftpClient() = default;
    ~SftpClient() override;

    uint32_t readBufferLen = 32768;
    uint32_t writeBufferLen = 32767;
    // A listing leaves out an entry whose name or long line does not fit
    // these, with its terminator.
    uint32_t nameBufferLen = 4096;
    uint32_t longEntryBufferLen = 4096;
    // The most entries a listing keeps (list()); the folder may have more.
    size_t maxItems = 100000;

    std::function<void(bool& proceed)> onCantChangeStartDir;
    std::function<void(const std::string& name, uint64_t done, uint64_t total)> onTransferProgress;

    // Connects, opens SFTP and enters the start folder ("." is the login
    // folder, made absolute).
    void connect(const std::string& startDir);
    void connect() override
    {
        connect(".");
    }
    void disconnect() override;
    void cancel() override;

    const std::string& currentDirectory() const
    {
        return currentDir;
    }
    // Enters the folder when it can be opened; otherwise nothing changes.
    void setCurrentDirectory(const std::string& path);
    bool lastDirChangedOK() const
    {
        return dirChangedOK;
    }
    const SftpItems& directoryItems() const
    {
        return entries;
    }

    // Lists the current folder (after entering startPath when given), keeping
    // at most maxItems entries. An entry whose name or long line exceeds the
    // buffers is skipped.
    void list(const std::string& startPath = {});
    // Reads the folder's entries as the server sends them and hands each to
    // `take` (a link with its target not yet resolved: resolveLink), until
    // `take` answers false or the folder ends. Nothing is kept.
    void eachEntry(const std::string& folder, const std::function<bool(SftpItem& item)>& take);
    // Fills in where a link entry of the folder leads.
    void resolveLink(const std::string& folder, SftpItem& item);
    void get(const std::string& remoteName, std::ostream& destination, bool resume);
    void put(std::istream& source, const std::string& remoteName, bool overwrite);
    // mode 0 is 0755.
    void makeDir(const std::string& dir, uint32_t mode, bool recurse);
    bool openDir(const std::string& path, bool create, uint32_t mode);
    bool exists(const std::string& remoteName);
    void deleteFile(const std::string& remoteName);
    void deleteDir(const std::string& remoteName);
    void rename(const std::string& oldName, const std::string& newName);
    std::string resolveSymLink(const std::string& path, SftpAttributes& attributes, bool realPath);
    void setAttributes(const std::string& path, const SftpAttributes& attributes);
    void setPermissions(const std::string& path, uint32_t permissions);
    void setPermissions(const std::string& path, const std::string& octal);
    // The server's idea of the current folder (the login folder); empty when
    // it does not tell.
    std::string expandCurrentDirPath();
    bool canOpenDir(const std::string& path);

    std::string version() const override;
    std::string lastSshError() const override;

private:
    friend class SftpHandle;
    void requireSftp();
    // The text of the failure of the last libssh2 call; a failure of the
    // connection drops it.
    std::string failure();
    LIBSSH2_SFTP_HANDLE* open(const std::string& path, unsigned long flags, long mode, int type);
    void closeHandle(LIBSSH2_SFTP_HANDLE* handle);
    void shutdownSftp();
    void doMakeDir(const std::string& dir, uint32_t mode, bool recurse);

    std::string currentDir = ".";
    SftpItems entries;
    std::atomic<bool> stopped { false };
    LIBSSH2_SFTP* sftp = nullptr;
    bool dirChangedOK = false;
};
