#pragma once

#include <string>

// A file written under an exclusive advisory lock held for as long as it is
// open, so that two programs (or two objects of one program) never write one
// file at the same time: whoever asks second is refused at once, without
// waiting, and leaves the file as it was. Bytes go straight to the system
// (no buffer of its own). Nothing here throws: failures are results, with
// the system's reason in error().
class LockedFile
{
public:
    LockedFile() = default;
    ~LockedFile(); // close
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // Opens path for writing (created when missing) and takes the lock; then
    // empties the file unless append (appending writes at its end). False
    // when the file cannot be opened or another holds the lock; a file open
    // before is closed first.
    bool open(const std::string& path, bool append);
    bool isOpen() const
    {
        return fd >= 0;
    }
    // Writes every byte; false on a write error (a full disk, a closed file).
    bool write(const std::string& bytes);
    // Closes the file, which drops the lock.
    void close();
    // Why the last open or write failed.
    const std::string& error() const
    {
        return lastError;
    }

    // True when path exists and an open LockedFile, of this program or
    // another, holds it.
    static bool heldElsewhere(const std::string& path);

private:
    int fd = -1;
    std::string lastError;
};
