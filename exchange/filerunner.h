#pragma once

#include <string>

class FileHandler;

// Walks a directory tree depth-first and tells its visitor about every
// step. Entries are taken in the order of their names (bytes), so that a
// walk over the same tree is the same walk. A folder reached through a link
// is passed over, never entered, so a link to a parent folder cannot make
// the walk go round for ever; a file reached through a link is a file like
// any other. Folders that cannot be listed give no entries; nothing throws.
//
// The runner does not own its visitor, which must outlive it.
class FileRunner
{
public:
    explicit FileRunner(FileHandler& FH);

    // handleStart, runMain(dir, mask), handleEnd; runMain's result.
    bool run(const std::string& dir, const std::string& mask);
    // Walks dir's entries whose names match mask (a shell pattern; "*.*",
    // as "*", matches every name) and below them every entry of every
    // folder, asking cancelled before each entry. A folder: handleDirStart,
    // its walk, handleDirEnd; a file (links followed): handleFile. Always
    // true.
    bool runMain(std::string dir, const std::string& mask);
    // Removes every trailing path separator, leaving "/" for the root.
    static void strippathsep(std::string& name);

private:
    FileHandler& FH;
};
