#pragma once

#include <string>

// The visitor of a directory walk (FileRunner): told about every step, asked
// before every directory entry whether to stop. Paths are full paths. The
// walker reads only cancelled's answer; the other results are the visitor's
// own business.
class FileHandler
{
public:
    virtual ~FileHandler() = default;

    virtual bool handleStart() = 0; // before a walk
    virtual bool handleEnd() = 0; // after a walk
    virtual bool handleDirStart(const std::string& dir) = 0; // before the walk enters dir
    virtual bool handleDirEnd(const std::string& dir) = 0; // after the walk left dir
    virtual bool handleFile(const std::string& filename) = 0; // every file found
    // Asked before every directory entry: true stops the walk at every
    // level.
    virtual bool cancelled() = 0;
};
