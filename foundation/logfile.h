#pragma once

#include <cstdint>
#include <memory>
#include <string>

class FileWriter;

// Log categories: the value passed with each line; a line is written when its
// bit is in the settings' logConfig mask. GENERAL lines are always written.
enum LogCategory : int64_t {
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

// The program's diagnostic log: tagged lines in an ANSI text file. The
// previous log is kept under the extension ".bck". When the file cannot be
// opened logging is switched off for the run (lock) after a plain message.
class LogFile
{
public:
    explicit LogFile(const std::string& name);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    void log(int64_t mode, const std::string& logs);
    bool dolog(int64_t mode) const;
    void open(const std::string& filename, bool append);
    void close();
    void reset(const std::string& filename, bool backup);
    void backup(const std::string& filename);
    void fflush();
    void countFlush();

    bool lock = false;
    std::string stdname;
    std::string currentname;
    int flushCnt = 0;
    int logNumber = 0;
    int lineNumber = 0;

private:
    std::unique_ptr<FileWriter> logf;
};

// The run's log; null while none is open.
extern LogFile* theLogFile;
