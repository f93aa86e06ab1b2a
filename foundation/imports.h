#pragma once

#include <string>
#include <vector>

class XmlReader;
class XmlWriter;

// The gender code (0..6) of an import field or a TRF sex character by the
// gender letter groups genderSymbols (separated by ';'): the first of the
// first seven groups that holds the text's first character, letter case
// counting; else the text as a whole number when it is 0..6; else 0. An
// empty text is taken as "$".
int gendercd(const std::string& name, const std::string& genderSymbols);

// One remembered import definition: which file was imported in which import
// mode, in which encoding and with which column mapping, so that the import
// dialog can offer it again.
class Import
{
public:
    Import(); // type 0, empty texts, the settings' import encoding

    // The element "Import" with ImportType, Name, FileName, Encoding, Values.
    void writeImport(XmlWriter& x) const;
    // Reads the children of an "Import" element (its start tag current) by
    // name, skipping unknown ones; "XML error" when it does not end where
    // expected (what was read stays).
    void readImport(XmlReader& x);

    // The cache copy of the imported file: dataFolder, "/", the name part of
    // fileName without its extension (all of it when it is nothing but an
    // extension) and ".imp".
    std::string getCachedFileName(const std::string& dataFolder) const;
    // fileName when that file exists, else the cache file when it exists,
    // else empty.
    std::string getFileName(const std::string& dataFolder) const;
    bool Exists(const std::string& dataFolder) const
    {
        return !getFileName(dataFolder).empty();
    }
    // Copies fileName over its cache copy unless the copy is at least as new
    // (both ages readable) or is the file itself. The copy is written beside
    // the cache and takes its place only when whole (platform::copyFileWhole),
    // so the cache is always the old or the new copy. File-system failures
    // are ignored.
    void cacheList(const std::string& dataFolder) const;
    // All five fields into p.
    void copyto(Import& p) const;
    // Renames the entry to s (without its extension) and moves the imported
    // file to its folder under s with fileName's extension, and the cache
    // copy to s with ".imp". Refused (false, nothing changed) when s is no
    // plain file name (empty after trimming, ".", "..", a '/' or '\\' or a
    // control character), when the new file or the new cache file already
    // exists, so that no other file is replaced, or when the file system
    // takes no such name (one longer than a file name may be). Never throws.
    // A move that fails is ignored.
    bool rename(const std::string& s, const std::string& dataFolder);

    int importType = 0; // 1 players, 2 additional player data, 3 team members
    std::string name; // the file's name without folder and extension
    std::string fileName; // full path of the imported file
    int encoding = 1; // EncodingIndex the file was read with
    std::string values; // the dialog's saved column mapping
};

// The remembered imports, owned by the settings (field imp) and stored in the
// settings file.
class Imports
{
public:
    // Whether entry `index` is offered for import mode `importtype`: its type
    // is that mode, or globalSelect is on.
    bool canAccept(int importtype, int index) const;
    // The first accepted entry named exactly `s` (case counts); -1 when none.
    int findImport(int importType, const std::string& s) const;
    // Appends an empty entry and returns its index.
    int addImport();
    // The entries accepted for the type.
    int count(int importType) const;
    // The index of the tpindex-th (0-based) accepted entry, -1 when none.
    int findIndex(int importType, int tpindex) const;
    // Deletes the entry's cache file (never the imported file itself), drops
    // the entry and closes the gap; an index outside the list does nothing.
    void deleteImport(int index, const std::string& dataFolder);
    // Drops every entry; with wipecache their cache files go first.
    void clear(bool wipecache, const std::string& dataFolder);
    // Drops every entry whose file and cache are both gone; the others keep
    // their order.
    void purge(const std::string& dataFolder);
    // Deletes every entry's cache file; the entries stay.
    void clearCache(const std::string& dataFolder) const;
    // Reads one "Import" element and keeps it unless an accepted entry of the
    // same type and name already exists (the first one read stays).
    void readImport(XmlReader& x);
    // One "Import" element per entry, in list order.
    void writeImports(XmlWriter& x) const;

    int ImpCount() const
    {
        return int(Imp.size());
    }

    // ::gendercd with this list's genderSymbols.
    int gendercd(const std::string& name) const
    {
        return ::gendercd(name, genderSymbols);
    }

    std::vector<Import> Imp;
    bool globalSelect = false;
    std::string genderSymbols = "Nn;FfVvWw;HhMm;CcPpSs;Tt;Zz;Oo";
};
