#pragma once

#include <string>
#include <vector>

class XmlReader;
class XmlWriter;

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
    // Reads one "Import" element and keeps it unless an accepted entry of the
    // same type and name already exists (the first one read stays).
    void readImport(XmlReader& x);
    // One "Import" element per entry, in list order.
    void writeImports(XmlWriter& x) const;

    int ImpCount() const
    {
        return int(Imp.size());
    }

    // The gender code (0..6) of an import field or a TRF sex character: the
    // first of the first seven groups of genderSymbols (separated by ';')
    // that holds the text's first character, letter case counting; else
    // the text as a whole number when it is 0..6; else 0. An empty text is
    // taken as "$".
    int gendercd(const std::string& name) const;

    std::vector<Import> Imp;
    bool globalSelect = false;
    std::string genderSymbols = "Nn;FfVvWw;HhMm;CcPpSs;Tt;Zz;Oo";
};
