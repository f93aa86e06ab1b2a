#include "platform/lockedfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

LockedFile::~LockedFile()
{
    close();
}

bool LockedFile::open(const std::string& path, bool append)
{
    close();
    // Opened without truncating: a file held elsewhere must stay untouched,
    // so it is emptied only once the lock is ours.
    int f = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : 0), 0666);
    if (f < 0) {
        lastError = std::strerror(errno);
        return false;
    }
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        lastError = errno == EWOULDBLOCK ? "in use" : std::strerror(errno);
        ::close(f);
        return false;
    }
    if (!append && ::ftruncate(f, 0) != 0 && errno != EINVAL) {
        // Devices cannot be truncated (EINVAL) and need not be.
        lastError = std::strerror(errno);
        ::close(f);
        return false;
    }
    fd = f;
    lastError.clear();
    return true;
}

bool LockedFile::write(const std::string& bytes)
{
    if (fd < 0) {
        lastError = "not open";
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            lastError = n < 0 ? std::strerror(errno) : "nothing written";
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

void LockedFile::close()
{
    if (fd >= 0) {
        ::close(fd); // closing the descriptor drops the lock
        fd = -1;
    }
}

bool LockedFile::heldElsewhere(const std::string& path)
{
    int f = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    const bool held = ::flock(f, LOCK_EX | LOCK_NB) != 0;
    ::close(f);
    return held;
}
