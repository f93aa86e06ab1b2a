#pragma once

#include <cstddef>
#include <string>

// A file that replaces its target only when it is complete: the bytes go to a
// new file beside the target, created exclusively (no file of that name may
// exist before, so no other writer and no planted link is ever written
// through), and commit() passes them to the disk and renames the file onto
// the target in one step. Until then the target keeps its old content (or
// stays absent); a process killed on the way leaves at most a stray
// "<target>.<pid>-<n>.tmp" beside it. The new file takes the permission bits
// of an existing target, else the usual ones (0666 less the umask).
//
// Nothing here throws: every operation returns 0 or the system's error
// number (errno), and a failed write or commit deletes the temporary file.
namespace platform {

// What saves killed on the way left beside target: the temporary files
// "<target>.<pid>-<n>.tmp" of TempFile and the links "<target>.<pid>.lnk"
// (pendingLinkName) of a backup being put in place. Removes those whose
// process is gone (kill(pid, 0) fails with ESRCH). A file of a living
// process, this one included, and every other name stay, and so does a file
// that cannot be removed. TempFile::create does the same for its target,
// listing the folder again only when another process changed it since this
// one last looked.
void removeStaleLeftovers(const std::string& target);

// The name under which a hard link is made before it is renamed onto
// target, so that target stays whole until the link exists:
// "<target>.<pid>.lnk".
std::string pendingLinkName(const std::string& target);

// A copy of source under the name target, through a TempFile beside target:
// target is the whole new copy or stays as it was. 0 or the system's error
// number (the source cannot be read, the copy cannot be written).
int copyFileWhole(const std::string& source, const std::string& target, bool durable = true);

class TempFile
{
public:
    TempFile() = default;
    ~TempFile(); // discard() unless committed
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // Creates the temporary file beside `target` and opens it for writing,
    // after removing the stale leftovers of target (removeStaleLeftovers).
    int create(const std::string& target);
    // Writes all `size` bytes.
    int write(const char* data, size_t size);
    // fsync, close, rename onto the target, fsync of the target's folder
    // (its error is ignored: the rename has happened). Without durable the
    // two fsyncs are left out: the target is still replaced in one step, but
    // a power cut may lose the new content (for files rebuilt on every run).
    int commit(bool durable = true);
    // Closes and deletes the temporary file; the target is left as it is.
    void discard();

    bool isOpen() const
    {
        return fd >= 0;
    }
    const std::string& path() const // the temporary file; empty before create
    {
        return tmpPath;
    }
    const std::string& target() const
    {
        return targetPath;
    }

private:
    int fd = -1;
    std::string tmpPath;
    std::string targetPath;
};

} // namespace platform
