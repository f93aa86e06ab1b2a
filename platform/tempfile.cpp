#include "platform/tempfile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

    std::atomic<unsigned> counter { 0 };

    std::string folderOf(const std::string& path)
    {
        const size_t slash = path.find_last_of('/');
        if (slash == std::string::npos)
            return ".";
        return slash == 0 ? "/" : path.substr(0, slash);
    }

    // The folder's entry for a renamed file reaches the disk only with the folder.
    void syncFolder(const std::string& path)
    {
        const int dfd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0)
            return;
        ::fsync(dfd);
        ::close(dfd);
    }

} // namespace

TempFile::~TempFile()
{
    discard();
}

int TempFile::create(const std::string& target)
{
    discard();
    struct stat st
    {
    };
    const bool targetExists = ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = target + "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
        const int f = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (f >= 0) {
            // A private file (the settings hold scrambled passwords) must not
            // become readable to others by being saved.
            if (targetExists)
                ::fchmod(f, st.st_mode & 07777);
            fd = f;
            tmpPath = std::move(name);
            targetPath = target;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int TempFile::write(const char* data, size_t size)
{
    if (fd < 0)
        return EBADF;
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            discard();
            return err;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return 0;
}

int TempFile::commit()
{
    if (fd < 0)
        return EBADF;
    int err = 0;
    if (::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    fd = -1;
    if (err == 0 && std::rename(tmpPath.c_str(), targetPath.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(tmpPath.c_str());
        tmpPath.clear();
        return err;
    }
    syncFolder(targetPath);
    tmpPath.clear();
    return 0;
}

void TempFile::discard()
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!tmpPath.empty()) {
        ::unlink(tmpPath.c_str());
        tmpPath.clear();
    }
}

} // namespace platform
