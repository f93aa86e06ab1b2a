#include "foundation/logfile.h"

#include "foundation/appinfo.h"
#include "foundation/dialogform.h"
#include "foundation/encodings.h"
#include "foundation/settings.h"

#include <filesystem>

LogFile* theLogFile = nullptr;

void logText(const std::string& line) noexcept
{
    if (theLogFile)
        theLogFile->log(LOG_TEXT, line);
}

namespace {

// Lines reach the file in blocks of about this size between flushes, as
// text files do; the size limit counts only what reached the file.
constexpr size_t kPassSize = 1024;

} // namespace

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

void LogFile::log(int64_t mode, const std::string& logs) noexcept
{
    if (!dolog(mode) || !file.isOpen())
        return;
    try {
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
        line += "\r\n";
        pending += encodeText(line, encAnsi);
    } catch (...) {
        return; // a line that cannot even be formed is dropped, the log goes on
    }
    if (pending.size() >= kPassSize && !passBytes())
        return;
    ++lineNumber;
    countFlush();
    // The size limit counts only what reached the file; a GENERAL line never
    // starts a new file (the start and end lines are GENERAL lines).
    const int64_t limit = theSettings->breaklogsize;
    if (limit > 0 && mode != LOG_GENERAL && file.isOpen() && position >= limit)
        reset(currentname, true);
}

void LogFile::countFlush() noexcept
{
    ++flushCnt;
    if (flushCnt >= theSettings->flushlim)
        fflush();
}

void LogFile::fflush() noexcept
{
    if (lock || !file.isOpen())
        return;
    if (passBytes())
        flushCnt = 0;
}

bool LogFile::passBytes() noexcept
{
    if (pending.empty())
        return true;
    if (!file.write(pending)) {
        writeFailed();
        return false;
    }
    position += int64_t(pending.size());
    pending.clear();
    return true;
}

void LogFile::writeFailed() noexcept
{
    // A log that cannot be written must not take the program down with it,
    // nor complain on every line: one message, then silence.
    const std::string reason = file.error();
    file.close();
    pending.clear();
    flushCnt = 0;
    lock = true;
    try {
        showPlainMessage("Cannot write log file \"" + currentname + "\" (" + reason + "): logging disabled.");
    } catch (...) {
    }
}

void LogFile::open(const std::string& filename, bool append) noexcept
{
    if (lock)
        return;
    pending.clear();
    position = 0;
    if (!file.open(filename, append)) {
        lock = true;
        try {
            showPlainMessage("Log file in use: logging disabled.");
        } catch (...) {
        }
        return;
    }
    flushCnt = 0;
    ++logNumber;
    lineNumber = 1;
    currentname = filename;
    log(LOG_GENERAL,
        "#Talvik Software logfile start [" + std::to_string(logNumber) + "] - " + kProgramName + " " + kProgramVersion);
}

void LogFile::close() noexcept
{
    if (lock || !file.isOpen())
        return;
    log(LOG_GENERAL, "#Talvik Software logfile end [" + std::to_string(logNumber) + "]");
    fflush();
    file.close();
    pending.clear();
    flushCnt = 0;
}

void LogFile::reset(const std::string& filename, bool backup) noexcept
{
    if (lock)
        return;
    close();
    if (lock)
        return; // the end line could not be written: logging is off
    if (backup)
        this->backup(currentname);
    open(filename.empty() ? stdname : filename, false);
}

void LogFile::backup(const std::string& filename) noexcept
{
    namespace fs = std::filesystem;
    try {
        std::error_code ec;
        // A log still held by another running program stays where it is, as
        // it would where open files cannot be moved, and so does the backup
        // of that program's previous run; opening it will report it in use.
        if (LockedFile::heldElsewhere(filename))
            return;
        fs::path bck(filename);
        bck.replace_extension(".bck");
        // Only one backup generation: the old one goes first, also when there
        // is no log to take its place.
        fs::remove(bck, ec);
        if (fs::exists(filename, ec))
            fs::rename(filename, bck, ec);
    } catch (...) {
    }
}
