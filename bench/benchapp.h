#pragma once

#include "foundation/appobjects.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

// The process-wide objects a benchmark needs, without files: no settings
// file, no data files, no log, no locale formats, a fixed random seed.
inline AppOptions quietAppOptions(const std::string& dataDir = std::filesystem::temp_directory_path().string())
{
    AppOptions o;
    o.dataDir = dataDir;
    o.readSettingsFile = false;
    o.readDataFiles = false;
    o.openLog = false;
    o.formatsFromLocale = false;
    o.randomSeed = 1;
    return o;
}

// The process's peak memory so far in megabytes.
inline double peakMB()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// One field of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
inline double statusMB(const std::string& field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) / 1024.0; // kB
    return 0;
}

// Resets the process's peak resident size (VmHWM) to its current size
// (Linux: /proc/self/clear_refs).
inline void resetPeakRss()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
