#include "platform/tempfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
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

    bool allDigits(std::string_view s)
    {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    }

    // The process number in a leftover's name of the file named base:
    // "<base>.<pid>-<n>.tmp" or "<base>.<pid>.lnk"; empty for any other name.
    std::string_view leftoverPid(std::string_view name, std::string_view base)
    {
        if (name.size() <= base.size() + 1 || name.substr(0, base.size()) != base || name[base.size()] != '.')
            return {};
        const std::string_view rest = name.substr(base.size() + 1);
        const size_t end = std::min(rest.find_first_not_of("0123456789"), rest.size());
        const std::string_view pid = rest.substr(0, end);
        const std::string_view tail = rest.substr(end);
        const bool tmp = tail.size() > 5 && tail.front() == '-' && tail.substr(tail.size() - 4) == ".tmp"
            && allDigits(tail.substr(1, tail.size() - 5));
        return allDigits(pid) && (tmp || tail == ".lnk") ? pid : std::string_view();
    }

    // True only when no process of that number lives: a number that is this
    // process's, or that the system will not answer for, counts as alive.
    bool processGone(std::string_view digits)
    {
        if (digits.size() > 9)
            return false;
        const pid_t pid = pid_t(std::stol(std::string(digits)));
        if (pid <= 0 || pid == ::getpid())
            return false;
        return ::kill(pid, 0) != 0 && errno == ESRCH;
    }

} // namespace

void removeStaleLeftovers(const std::string& target)
{
    const size_t slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty())
        return;
    DIR* dir = ::opendir(folderOf(target).c_str());
    if (!dir)
        return;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view pid = leftoverPid(e->d_name, base);
        if (!pid.empty() && processGone(pid))
            ::unlinkat(::dirfd(dir), e->d_name, 0); // never a folder: that takes AT_REMOVEDIR
    }
    ::closedir(dir);
}

std::string pendingLinkName(const std::string& target)
{
    return target + "." + std::to_string(::getpid()) + ".lnk";
}

TempFile::~TempFile()
{
    discard();
}

int TempFile::create(const std::string& target)
{
    discard();
    removeStaleLeftovers(target);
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
