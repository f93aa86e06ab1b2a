#include "foundation/logfile.h"

#include "foundation/appinfo.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filewriter.h"
#include "foundation/settings.h"

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

LogFile* theLogFile = nullptr;

std::string logCategoryTag(int64_t mode)
{
    switch (mode) {
    case LOG_GLOBAL:
        return "GLOBAL ";
    case LOG_GENERAL:
        return "GENERAL";
    case LOG_XML:
        return "XML    ";
    case LOG_TEXT:
        return "TEXT   ";
    case LOG_FTP:
        return "FTP    ";
    case LOG_WEB:
        return "WEB    ";
    case LOG_RANKING:
        return "RANKING";
    case LOG_TPR:
        return "TPR    ";
    case LOG_RATING:
        return "RATING ";
    case LOG_TPRRAT:
        return "TPRRAT ";
    case LOG_PAIRING:
        return "PAIRING";
    case LOG_RELAX:
        return "RELAX  ";
    case LOG_TARGET:
        return "TARGET ";
    case LOG_GAMES:
        return "GAMES  ";
    case LOG_TRPOSE:
        return "TRPOSE ";
    case LOG_EXCH:
        return "EXCH   ";
    case LOG_SGRP:
        return "SGRP   ";
    case LOG_PCHK:
        return "PCHK   ";
    case LOG_DEDUCT:
        return "DEDUCT ";
    case LOG_MISC:
        return "MISC   ";
    case LOG_DEBUG:
        return "DEBUG  ";
    default:
        return "***    ";
    }
}

LogFile::LogFile(const std::string& name)
    : stdname(name)
{
    backup(name);
    open(name, false);
}

LogFile::~LogFile()
{
    close();
}

bool LogFile::dolog(int64_t mode) const
{
    if (lock)
        return false;
    return (mode & theSettings->logConfig) != 0 || mode == LOG_GENERAL;
}

void LogFile::log(int64_t mode, const std::string& logs)
{
    if (!dolog(mode) || !logf)
        return;
    std::string line;
    if (theSettings->logLineNumbers) {
        line = std::to_string(lineNumber);
        if (line.size() < 6)
            line.append(6 - line.size(), ' ');
        line += '/';
    }
    line += logCategoryTag(mode);
    line += ": ";
    line += logs;
    logf->writeline(line);
    ++lineNumber;
    countFlush();
    // The size limit counts only what reached the file; a GENERAL line never
    // starts a new file (the start and end lines are GENERAL lines).
    const int64_t limit = theSettings->breaklogsize;
    if (limit > 0 && mode != LOG_GENERAL && logf->position() >= limit)
        reset(currentname, true);
}

void LogFile::countFlush()
{
    ++flushCnt;
    if (flushCnt >= theSettings->flushlim)
        fflush();
}

void LogFile::fflush()
{
    if (lock || !logf)
        return;
    logf->flush();
    flushCnt = 0;
}

bool LogFile::takeFileLock(const std::string& filename)
{
    // Open files are not locked on this platform, so two logs on one file are
    // kept apart by an advisory lock held for as long as the file is open. The
    // file is opened without truncating: a log held elsewhere stays untouched.
    int fd = ::open(filename.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd = fd;
    return true;
}

void LogFile::releaseFileLock()
{
    if (lockFd >= 0) {
        ::close(lockFd); // closing the descriptor drops the lock
        lockFd = -1;
    }
}

void LogFile::open(const std::string& filename, bool append)
{
    if (lock)
        return;
    try {
        if (!takeFileLock(filename))
            throw FileError("log file in use");
        logf = std::make_unique<FileWriter>(filename, append, encAnsi);
        flushCnt = 0;
        ++logNumber;
        lineNumber = 1;
        log(LOG_GENERAL,
            "#Talvik Software logfile start [" + std::to_string(logNumber) + "] - " + kProgramName + " "
                + kProgramVersion);
        currentname = filename;
    } catch (const std::exception&) {
        logf.reset();
        releaseFileLock();
        showPlainMessage("Log file in use: logging disabled.");
        lock = true;
    }
}

void LogFile::close()
{
    if (lock || !logf)
        return;
    try {
        log(LOG_GENERAL, "#Talvik Software logfile end [" + std::to_string(logNumber) + "]");
        logf->flush();
        logf->close();
    } catch (const std::exception&) {
        // Nothing can be done about a log that cannot be finished; the run
        // goes on (this also runs from the destructor).
    }
    logf.reset();
    flushCnt = 0;
    releaseFileLock();
}

void LogFile::reset(const std::string& filename, bool backup)
{
    if (lock)
        return;
    close();
    if (backup)
        this->backup(currentname);
    open(filename.empty() ? stdname : filename, false);
}

void LogFile::backup(const std::string& filename)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path bck(filename);
    bck.replace_extension(".bck");
    // Only one backup generation: the old one goes first, also when there is
    // no log to take its place.
    fs::remove(bck, ec);
    if (!fs::exists(filename, ec))
        return;
    // A log still held by another open log stays where it is, as it would
    // where open files cannot be moved; opening it will then report it in use.
    int fd = ::open(filename.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        if (held)
            return;
    }
    fs::rename(filename, bck, ec);
}
