#pragma once

// The fuzz targets linked into the replay program: their names and entry
// points, in a table the build writes (fuzz_replay_targets.cpp in the build
// folder) from the list of targets.

#include <cstddef>
#include <cstdint>

struct FuzzTarget
{
    const char* name;
    int (*entry)(const uint8_t*, size_t);
};

extern const FuzzTarget kFuzzTargets[];
extern const size_t kFuzzTargetCount;
