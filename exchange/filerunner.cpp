/*
 * Walks a folder in two passes: runMain first collects and sorts the matching names, then goes
 * through them, reporting to the FileHandler and calling itself for folders. run puts the start
 * and end calls around the outermost walk.
 */
#include "exchange/filerunner.h"

#include "exchange/filehandler.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The walk's subfolders are walked whole.
constexpr const char* kAllEntries = "*.*";

bool matches(const std::string& name, const std::string& mask)
{
    // FNM_PERIOD keeps "*.html" from matching the name ".html", while the two masks compared first
    // also take names with a leading dot.
    return mask == kAllEntries || mask == "*" || fnmatch(mask.c_str(), name.c_str(), FNM_PERIOD) == 0;
}

} // namespace

FileRunner::FileRunner(FileHandler& FH)
    : FH(FH)
{
}

bool FileRunner::run(const std::string& dir, const std::string& mask)
{
    FH.handleStart();
    const bool result = runMain(dir, mask);
    FH.handleEnd();
    return result;
}

void FileRunner::strippathsep(std::string& name)
{
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
}

bool FileRunner::runMain(std::string dir, const std::string& mask)
{
    strippathsep(dir);
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (matches(name, mask))
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    const std::string prefix = dir == "/" ? dir : dir + "/";
    for (const std::string& name : names) {
        // This break ends one level; the levels above ask again, so the visitor must go on
        // answering true.
        if (FH.cancelled())
            break;
        const std::string path = prefix + name;
        // A link to a folder fails both tests: symlink_status sees a link, and status below sees a
        // folder.
        const fs::file_status own = fs::symlink_status(path, ec);
        if (fs::is_directory(own)) {
            FH.handleDirStart(path);
            runMain(path, kAllEntries);
            FH.handleDirEnd(path);
        } else if (fs::is_regular_file(fs::status(path, ec))) {
            FH.handleFile(path);
        }
    }
    return true;
}
