#include "foundation/imports.h"
#include "foundation/textbasics.h"
#include "platform/folders.h"
#include "platform/tempfile.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

fs::path importPath(const std::string& s)
{
    return fs::path(s);
}

bool importFileExists(const std::string& path)
{
    return !path.empty() && folders::fileExists(path);
}

// The cache path is the imported file itself when the file lies in the data
// folder with the extension ".imp"; such a cache is never copied or deleted.
bool sameImportFile(const std::string& a, const std::string& b)
{
    return lowerAscii(a) == lowerAscii(b);
}

void removeImportCache(const Import& entry, const std::string& dataFolder)
{
    const std::string cache = entry.getCachedFileName(dataFolder);
    if (sameImportFile(cache, entry.fileName) || !importFileExists(cache))
        return;
    std::error_code ec;
    fs::remove(importPath(cache), ec);
}

// A name the user typed becomes part of two paths: it must stay one plain
// file name.
bool plainImportName(const std::string& s)
{
    const std::string t = trimmed(s);
    if (t.empty() || t == "." || t == "..")
        return false;
    return std::none_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

// No file of that name exists and the name itself is one the file system
// takes: a name too long for it (ENAMETOOLONG) or a folder that cannot be
// searched is no free name.
bool freeImportPath(const std::string& path)
{
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(importPath(path), ec);
    return st.type() == fs::file_type::not_found;
}

} // namespace

std::string Import::getCachedFileName(const std::string& dataFolder) const
{
    return folders::joinPath(dataFolder, importPath(fileName).stem().string() + ".imp");
}

std::string Import::getFileName(const std::string& dataFolder) const
{
    if (importFileExists(fileName))
        return fileName;
    const std::string cache = getCachedFileName(dataFolder);
    return importFileExists(cache) ? cache : std::string();
}

void Import::cacheList(const std::string& dataFolder) const
{
    const std::string cache = getCachedFileName(dataFolder);
    if (!importFileExists(fileName) || sameImportFile(cache, fileName))
        return;
    std::error_code ec1, ec2;
    if (importFileExists(cache)) {
        const auto cacheTime = fs::last_write_time(importPath(cache), ec1);
        const auto fileTime = fs::last_write_time(importPath(fileName), ec2);
        if (!ec1 && !ec2 && cacheTime >= fileTime)
            return;
    }
    // The copy replaces the cache only when whole: for a converted rating
    // list the cache is the only copy, and a cut one would count as newer
    // than its file and never be refreshed.
    platform::copyFileWhole(fileName, cache);
}

void Import::copyto(Import& p) const
{
    p.importType = importType;
    p.name = name;
    p.fileName = fileName;
    p.encoding = encoding;
    p.values = values;
}

bool Import::rename(const std::string& s, const std::string& dataFolder)
{
    if (!plainImportName(s))
        return false;
    const fs::path old = importPath(fileName);
    const std::string oldCache = getCachedFileName(dataFolder);
    const std::string newFile = folders::joinPath(folders::dirName(fileName), s + old.extension().string());
    const std::string newCache = folders::joinPath(dataFolder, s + ".imp");
    const bool moveFile = importFileExists(fileName) && newFile != fileName;
    const bool moveCache = importFileExists(oldCache) && newCache != oldCache;
    if ((newFile != fileName && !freeImportPath(newFile)) || (newCache != oldCache && !freeImportPath(newCache)))
        return false;
    std::error_code ec;
    if (moveFile)
        fs::rename(old, importPath(newFile), ec);
    if (moveCache)
        fs::rename(importPath(oldCache), importPath(newCache), ec);
    name = importPath(s).stem().string();
    fileName = newFile;
    return true;
}

int Imports::count(int importType) const
{
    int n = 0;
    for (int i = 0; i < ImpCount(); i++)
        if (canAccept(importType, i))
            ++n;
    return n;
}

int Imports::findIndex(int importType, int tpindex) const
{
    for (int i = 0; i < ImpCount(); i++)
        if (canAccept(importType, i) && tpindex-- == 0)
            return i;
    return -1;
}

void Imports::deleteImport(int index, const std::string& dataFolder)
{
    if (index < 0 || index >= ImpCount())
        return;
    removeImportCache(Imp[size_t(index)], dataFolder);
    Imp.erase(Imp.begin() + index);
}

void Imports::clear(bool wipecache, const std::string& dataFolder)
{
    if (wipecache)
        clearCache(dataFolder);
    Imp.clear();
}

void Imports::purge(const std::string& dataFolder)
{
    std::erase_if(Imp, [&](const Import& entry) { return !entry.Exists(dataFolder); });
}

void Imports::clearCache(const std::string& dataFolder) const
{
    for (const Import& entry : Imp)
        removeImportCache(entry, dataFolder);
}
