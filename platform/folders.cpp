/*
 * Answers where files belong and what state they are in from the environment, the password
 * database and direct system calls, keeping no state of its own between calls. The XDG lookups
 * share one path: a variable is read, accepted only when absolute, stripped of trailing slashes,
 * and otherwise replaced by a folder below the home folder. Failure travels as an empty string, so
 * callers test for that before appending to a result. The creating functions build on the same
 * stat checks and on splitting off the parent folder.
 */
#include "platform/folders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace folders {

namespace {

    std::string env(const char* name)
    {
        const char* v = std::getenv(name);
        // getenv gives null for an unset variable, which must not reach the string constructor.
        // Unset and set-but-empty look the same to callers from here on.
        return v ? std::string(v) : std::string();
    }

    std::string withoutTrailingSlash(std::string s)
    {
        // The size check keeps the root: "/a//" becomes "/a", but "///" stops at "/".
        while (s.size() > 1 && s.back() == '/')
            s.pop_back();
        return s;
    }

    bool isAbsolute(const std::string& s)
    {
        return !s.empty() && s[0] == '/';
    }

    // The value of one "KEY=value" line of user-dirs.dirs: a double-quoted text
    // that is "$HOME" followed by a path, or an absolute path.
    std::string userDirValue(const std::string& raw, const std::string& home)
    {
        std::string v = raw;
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.substr(1, v.size() - 2);
        // The five characters of "$HOME" are cut off and the rest is appended: with home
        // "/home/u", "$HOME/Docs" gives "/home/u/Docs". A bare "$HOME" gives the home folder
        // itself.
        if (v.rfind("$HOME", 0) == 0)
            return home.empty() ? std::string() : withoutTrailingSlash(home + v.substr(5));
        return isAbsolute(v) ? withoutTrailingSlash(v) : std::string();
    }

    // An XDG base folder: the variable when it holds an absolute path, else the
    // folder below home (none without a home).
    std::string xdgBase(const char* variable, const char* belowHome)
    {
        std::string xdg = env(variable);
        if (isAbsolute(xdg))
            return withoutTrailingSlash(xdg);
        std::string home = homeDir();
        // belowHome brings its own leading slash, so an empty home must be caught here; otherwise
        // the result would be a folder in the root, such as "/.cache".
        return home.empty() ? std::string() : home + belowHome;
    }

} // namespace

std::string homeDir()
{
    std::string home = env("HOME");
    if (!home.empty())
        return withoutTrailingSlash(home);
    // getpwuid returns storage that a later call may overwrite, so the name is copied into a
    // string at once.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return withoutTrailingSlash(pw->pw_dir);
    return {};
}

std::string dataHome()
{
    return xdgBase("XDG_DATA_HOME", "/.local/share");
}

std::string configHome()
{
    return xdgBase("XDG_CONFIG_HOME", "/.config");
}

std::string cacheHome()
{
    return xdgBase("XDG_CACHE_HOME", "/.cache");
}

std::vector<std::string> systemDataDirs()
{
    std::vector<std::string> dirs;
    std::string list = env("XDG_DATA_DIRS");
    size_t start = 0;
    // The bound includes size() so that an empty last entry still ends the loop normally.
    // "/a/:b:/c" yields "/a" and "/c"; the relative "b" is dropped.
    while (start <= list.size()) {
        size_t colon = list.find(':', start);
        std::string part = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (isAbsolute(part))
            dirs.push_back(withoutTrailingSlash(part));
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    // Also reached when the variable is set but holds no absolute entry.
    if (dirs.empty())
        dirs = { "/usr/local/share", "/usr/share" };
    return dirs;
}

std::string documentsDir()
{
    const std::string home = homeDir();
    const std::string config = configHome();
    if (!config.empty()) {
        std::ifstream in(config + "/user-dirs.dirs");
        std::string line;
        while (std::getline(in, line)) {
            const std::string key = "XDG_DOCUMENTS_DIR=";
            size_t pos = line.find_first_not_of(" \t");
            // A blank line has no first character, and compare() with npos as its position would
            // throw, so that test must come first.
            if (pos == std::string::npos || line.compare(pos, key.size(), key) != 0)
                continue;
            std::string raw = line.substr(pos + key.size());
            while (!raw.empty() && (raw.back() == '\r' || raw.back() == ' ' || raw.back() == '\t'))
                raw.pop_back();
            // A value that gives no usable path does not end the search; a later line with the
            // same key can still supply one.
            std::string dir = userDirValue(raw, home);
            if (!dir.empty())
                return dir;
        }
    }
    if (!home.empty() && dirExists(home + "/Documents"))
        return home + "/Documents";
    return home;
}

std::string programFile()
{
    char buf[PATH_MAX + 1];
    ssize_t n = readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0)
        return {};
    // readlink writes no terminating null, so the length has to come from n.
    return std::string(buf, size_t(n));
}

std::string programDir()
{
    std::string exe = programFile();
    return exe.empty() ? std::string() : dirName(exe);
}

std::string tempBase()
{
    for (const char* name : { "TMPDIR", "TMP", "TEMP" }) {
        std::string v = env(name);
        if (!v.empty())
            return withoutTrailingSlash(v);
    }
    return {};
}

bool fileExists(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int fileReadError(const std::string& path)
{
    struct stat st;
    if (path.empty())
        return ENOENT;
    if (stat(path.c_str(), &st) != 0)
        return errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    // Tested before opening, because opening a FIFO for reading would block until a writer
    // appears.
    if (!S_ISREG(st.st_mode))
        return ENOENT;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

bool dirExists(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isExecutableFile(const std::string& path)
{
    return fileExists(path) && access(path.c_str(), X_OK) == 0;
}

bool createDirs(const std::string& path)
{
    if (path.empty())
        return false;
    if (dirExists(path))
        return true;
    std::string parent = dirName(path);
    // Recursion makes the parents from the top down: with only "/a" present, "/a/b/c" first
    // creates "/a/b". It ends at an existing folder, at a bare name (empty parent) or at the root,
    // which is its own parent.
    if (!parent.empty() && parent != path && !dirExists(parent) && !createDirs(parent))
        return false;
    // Another process may create the folder after the check above, so EEXIST is no failure yet;
    // the final dirExists tells a folder from a file of that name.
    if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    return dirExists(path);
}

bool removeEmptyDir(const std::string& path)
{
    if (!dirExists(path))
        return true;
    return rmdir(path.c_str()) == 0;
}

bool createPrivateDir(const std::string& path)
{
    if (path.empty())
        return false;
    std::string parent = dirName(path);
    if (!parent.empty() && !createDirs(parent))
        return false;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    // An existing entry must be our own folder: a link or a folder another
    // user prepared in a shared parent could redirect what we write.
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid())
        return false;
    // An existing folder with mode 0755 passes, one with 0775 does not.
    return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string joinPath(const std::string& a, const std::string& b)
{
    if (a.empty())
        return b;
    if (a.back() == '/')
        return a + b;
    return a + "/" + b;
}

std::string dirName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return {};
    // Cutting at position 0 would give an empty text, which stands for a bare name; "/a" must give
    // "/".
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string absolutePath(const std::string& path)
{
    if (path.empty() || isAbsolute(path))
        return path;
    char buf[PATH_MAX + 1];
    if (!getcwd(buf, sizeof buf))
        return path;
    std::string rel = path;
    // Only leading "./" pieces go: "././x" becomes "x", while "../x" and "a/./b" keep their dots.
    while (rel.rfind("./", 0) == 0)
        rel = rel.substr(2);
    if (rel == ".")
        return buf;
    return joinPath(buf, rel);
}

std::string fullPath(const std::string& path)
{
    if (path.empty())
        return path;
    // Resolved by the file system, as opening the name does: after a link,
    // ".." leads into the link's target's parent, so "link/../c.ovd" is a
    // file there and never ./c.ovd, which taking ".." out as text would give.
    const std::filesystem::path absolute(absolutePath(path));
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing a filesystem error.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, ec);
    if (ec)
        resolved = absolute.lexically_normal();
    return withoutTrailingSlash(resolved.string());
}

std::string findInPath(const std::string& name)
{
    std::string list = env("PATH");
    size_t start = 0;
    while (start <= list.size()) {
        size_t colon = list.find(':', start);
        std::string dir = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        if (isAbsolute(dir)) {
            std::string candidate = joinPath(dir, name);
            if (isExecutableFile(candidate))
                return candidate;
        }
        if (colon == std::string::npos)
            break;
        start = colon + 1;
    }
    return {};
}

} // namespace folders
