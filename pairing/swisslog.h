#pragma once

// printf-style log lines of the Swiss engines, formatted only when their
// category is logged: a search makes and refuses millions of candidates.

#include "foundation/logfile.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

inline bool swissLogs(int64_t category)
{
    return theLogFile && theLogFile->dolog(category);
}

#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
inline void
swissLog(int64_t category, const char* fmt, ...)
{
    if (!swissLogs(category))
        return;
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    theLogFile->log(category, buf);
}
