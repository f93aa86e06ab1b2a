#include "platform/tempfile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

    // A name of the form "<base>.<pid>-<n>.tmp" or "<base>.<pid>.lnk": its
    // base and process number; false for any other name.
    bool splitLeftover(std::string_view name, std::string_view& base, std::string_view& pid)
    {
        const size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || dot == 0)
            return false;
        const std::string_view ext = name.substr(dot);
        std::string_view rest = name.substr(0, dot);
        if (ext == ".tmp") {
            const size_t dash = rest.rfind('-');
            if (dash == std::string_view::npos || !allDigits(rest.substr(dash + 1)))
                return false;
            rest = rest.substr(0, dash);
        } else if (ext != ".lnk") {
            return false;
        }
        const size_t pidDot = rest.rfind('.');
        if (pidDot == std::string_view::npos || pidDot == 0 || !allDigits(rest.substr(pidDot + 1)))
            return false;
        base = rest.substr(0, pidDot);
        pid = rest.substr(pidDot + 1);
        return true;
    }

    // What this process last saw of a folder it saves into: the folder's
    // change time then, and the names in it that look like leftovers of
    // some file. While the change time stays, only this process changed the
    // folder (it notes its own changes), so a save needs no new listing:
    // listing a folder of thousands of files for each of them made writing
    // them grow with the square of their number.
    struct FolderLook
    {
        timespec changed {};
        std::vector<std::string> leftovers;
    };
    std::mutex looksMutex;
    std::map<std::string, FolderLook> looks;

    bool sameTime(const timespec& a, const timespec& b)
    {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    }

    // After a change of this process in folder: the look stays valid.
    void noteOwnChange(const std::string& folder)
    {
        struct stat st
        {
        };
        const std::lock_guard<std::mutex> lock(looksMutex);
        const auto it = looks.find(folder);
        if (it == looks.end())
            return;
        if (::stat(folder.c_str(), &st) == 0)
            it->second.changed = st.st_mtim;
        else
            looks.erase(it);
    }

    // removeStaleLeftovers through the folder's look, listing the folder
    // again only when someone else changed it.
    void sweepLeftovers(const std::string& target)
    {
        const size_t slash = target.find_last_of('/');
        const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
        const std::string folder = folderOf(target);
        struct stat st
        {
        };
        if (base.empty() || ::stat(folder.c_str(), &st) != 0)
            return;
        const std::lock_guard<std::mutex> lock(looksMutex);
        FolderLook& look = looks[folder];
        if (!sameTime(look.changed, st.st_mtim)) {
            look.leftovers.clear();
            DIR* dir = ::opendir(folder.c_str());
            if (!dir) {
                looks.erase(folder);
                return;
            }
            std::string_view b, pid;
            while (const dirent* e = ::readdir(dir))
                if (splitLeftover(e->d_name, b, pid))
                    look.leftovers.emplace_back(e->d_name);
            ::closedir(dir);
            look.changed = st.st_mtim;
        }
        bool removed = false;
        std::erase_if(look.leftovers, [&](const std::string& name) {
            const std::string_view pid = leftoverPid(name, base);
            if (pid.empty() || !processGone(pid))
                return false;
            removed = ::unlink((folder + "/" + name).c_str()) == 0 || removed;
            return true;
        });
        if (removed && ::stat(folder.c_str(), &st) == 0)
            look.changed = st.st_mtim;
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
    sweepLeftovers(target);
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
            noteOwnChange(folderOf(target));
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

int TempFile::commit(bool durable)
{
    if (fd < 0)
        return EBADF;
    int err = 0;
    if (durable && ::fsync(fd) != 0)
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
    if (durable)
        syncFolder(targetPath);
    noteOwnChange(folderOf(targetPath));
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

int copyFileWhole(const std::string& source, const std::string& target, bool durable)
{
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return errno;
    TempFile out;
    int err = out.create(target);
    char buf[65536];
    while (err == 0) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            err = errno;
        else if (n == 0)
            break;
        else
            err = out.write(buf, size_t(n));
    }
    ::close(in);
    return err ? err : out.commit(durable);
}

} // namespace platform
