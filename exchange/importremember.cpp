/*
 * Stores an import's settings under its mode and the file's stem, then caches its list. An
 * existing entry is updated and keeps its fileName; otherwise one is added.
 */
#include "exchange/playerimport.h"
#include "foundation/imports.h"

#include <filesystem>

int addRemembered(Imports& imports, const std::string& dataFolder, ImportMode mode, const std::string& fname,
    int encoding, const std::string& values)
{
    // "lists/club.csv" gives "club".
    const std::string name = std::filesystem::path(fname).stem().string();
    int idx = imports.findImport(int(mode), name);
    if (idx < 0) {
        idx = imports.addImport();
        imports.Imp[size_t(idx)].name = name;
        imports.Imp[size_t(idx)].fileName = fname;
    }
    Import& entry = imports.Imp[size_t(idx)];
    entry.importType = int(mode);
    entry.encoding = encoding;
    entry.values = values;
    entry.cacheList(dataFolder);
    return idx;
}
