/*
 * Carries a download from a temporary file to its target; a non-empty `temporary` means that the
 * file exists and is this object's to remove.
 */
#include "libraries/common/replacingfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace transfer {

ReplacingFile::ReplacingFile(std::string targetPath)
    : target(std::move(targetPath))
{
    std::string name = target + ".XXXXXX";
    // mkstemp replaces the X's in place, so name holds the real path afterwards.
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        failure = "Cannot create " + target + ": " + std::strerror(errno);
        return;
    }
    // mkstemp makes it private (0600); the file the target becomes gets the
    // permissions of any new file.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once; 022 gives 0644.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    ::close(fd);
    temporary = name;
}

ReplacingFile::~ReplacingFile()
{
    if (!temporary.empty())
        unlink(temporary.c_str());
}

bool ReplacingFile::commit()
{
    if (temporary.empty())
        return false;
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = "Cannot replace " + target + ": " + std::strerror(errno);
        unlink(temporary.c_str());
        temporary.clear();
        return false;
    }
    // Keeps the destructor from unlinking, and makes a second commit give false.
    temporary.clear();
    return true;
}

} // namespace transfer
