#pragma once

#include "platform/lockedfile.h"

#include <cstdint>
#include <string>

// Log categories: the value passed with each line; a line is written when its
// bit is in the settings' logConfig mask. GENERAL lines are always written.
enum LogCategory : int64_t
{
    LOG_GLOBAL = 1,
    LOG_GENERAL = 2,
    LOG_XML = 16,
    LOG_TEXT = 32,
    LOG_FTP = 64,
    LOG_WEB = 128,
    LOG_RANKING = 256,
    LOG_TPR = 512,
    LOG_RATING = 1024,
    LOG_TPRRAT = 2048,
    LOG_PAIRING = 4096,
    LOG_RELAX = 8192,
    LOG_TARGET = 16384,
    LOG_GAMES = 32768,
    LOG_TRPOSE = 65536,
    LOG_EXCH = 131072,
    LOG_SGRP = 262144,
    LOG_PCHK = 524288,
    LOG_DEDUCT = 1048576,
    LOG_MISC = 268435456,
    LOG_DEBUG = 1073741824,
};

// The seven-character tag of a category ("***    " for one without a tag).
std::string logCategoryTag(int64_t mode);

// The program's diagnostic log: tagged lines in an ANSI text file with CR LF
// line breaks, each file framed by a numbered start and end line. The
// previous log is kept under the extension ".bck"; a file that grows past the
// setting breaklogsize is moved there and begun afresh. Lines are buffered
// (passed to the file in blocks of about 1 KB) and flushed every flushlim
// lines and at close. An open log holds an exclusive lock on its file.
//
// Logging never throws and never stops the program. When the file cannot be
// opened (also when another log holds it) logging is switched off for the run
// (lock) after the plain message "Log file in use: logging disabled."; when a
// write fails (a full disk) logging is switched off after one plain message
// naming the file. Every operation then does nothing.
// Settings read on every call: logConfig, logLineNumbers, flushlim,
// breaklogsize.
class LogFile
{
public:
    // Moves an existing file `name` aside (backup) and opens a new one.
    explicit LogFile(const std::string& name);
    ~LogFile(); // close
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // One line "TAG    : text" (or "12    /TAG    : text" with line
    // numbers) when dolog(mode).
    void log(int64_t mode, const std::string& logs) noexcept;
    // False when locked; else true when mode shares a bit with logConfig or
    // is GENERAL (always written).
    bool dolog(int64_t mode) const;
    void open(const std::string& filename, bool append) noexcept;
    void close() noexcept; // end line, flush, close
    // Closes, moves the closed file aside when `backup`, and opens `filename`
    // (stdname when empty) with the next log number.
    void reset(const std::string& filename, bool backup) noexcept;
    // Moves filename to the backup (filename with extension ".bck"),
    // replacing the old backup, also when there is no file to move; a file
    // held by an open log is left in place, and so is the backup then.
    // Errors are ignored.
    void backup(const std::string& filename) noexcept;
    void fflush() noexcept;
    void countFlush() noexcept;

    bool lock = false;
    std::string stdname;
    std::string currentname;
    int flushCnt = 0;
    int logNumber = 0;
    int lineNumber = 0;

private:
    bool passBytes() noexcept; // the buffer to the file; false after a write error
    void writeFailed() noexcept;

    LockedFile file;
    std::string pending; // encoded lines not yet passed to the file
    int64_t position = 0; // bytes passed to the current file
};

// The run's log; null while none is open.
extern LogFile* theLogFile;

// One line under TEXT (the category of the interface-text files' complaints)
// to theLogFile; nothing while no log is open. Written only when the TEXT bit
// is in the settings' logConfig mask.
void logText(const std::string& line) noexcept;
