#pragma once

#include <cstdio>
#include <string>

// The standard output of a shell command (add 2>&1 to the command for both
// streams); empty when it cannot be started. status, when given, receives
// pclose's status (-1 when the command could not be started).
inline std::string commandOutput(const std::string& cmd, int* status = nullptr)
{
    std::string out;
    if (status)
        *status = -1;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;)
            out.append(buf, n);
        const int rc = pclose(p);
        if (status)
            *status = rc;
    }
    return out;
}
