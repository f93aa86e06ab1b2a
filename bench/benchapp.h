#pragma once

#include "foundation/appobjects.h"

#include <filesystem>
#include <string>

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
