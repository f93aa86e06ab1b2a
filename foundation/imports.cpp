/*
 * Keeps a list of named import definitions, moves them to and from XML, and maps a sex text to a
 * group number. Imports does the lookups and the duplicate check, while Import handles the tags of
 * one entry.
 */
#include "foundation/imports.h"

#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/xmlreader.h"
#include "foundation/xmlwriter.h"

Import::Import()
    : encoding(theSettings->encImpExp)
{
}

void Import::writeImport(XmlWriter& x) const
{
    x.writetagstart("Import");
    x.writeIntTag("ImportType", importType);
    x.writetag("Name", name);
    x.writetag("FileName", fileName);
    x.writeIntTag("Encoding", encoding);
    x.writetag("Values", values);
    x.writetagend();
}

void Import::readImport(XmlReader& x)
{
    x.scan();
    // The tags may come in any order, and a missing one leaves its field as it was. Each getter
    // must move the scanner past its element, since the loop tests scansym again straight away.
    while (x.scansym == XML_START) {
        if (x.isval("ImportType"))
            x.getIntTag(importType);
        else if (x.isval("Name"))
            x.getTag(name);
        else if (x.isval("FileName"))
            x.getTag(fileName);
        else if (x.isval("Encoding"))
            x.getIntTag(encoding);
        else if (x.isval("Values"))
            x.getTag(values);
        else
            x.skipUntil(x.scanval, true);
    }
    if (x.scansym == XML_END)
        x.scan();
    else
        x.xmlError();
}

bool Imports::canAccept(int importtype, int index) const
{
    // The range is tested first, so a bad index never reaches the vector. With globalSelect the
    // type no longer matters.
    return index >= 0 && index < ImpCount() && (globalSelect || Imp[size_t(index)].importType == importtype);
}

int Imports::findImport(int importType, const std::string& s) const
{
    for (int i = 0; i < ImpCount(); i++)
        if (canAccept(importType, i) && Imp[size_t(i)].name == s)
            return i;
    return -1;
}

int Imports::addImport()
{
    Imp.emplace_back();
    return ImpCount() - 1;
}

void Imports::readImport(XmlReader& x)
{
    Import entry;
    entry.readImport(x);
    // The entry is read completely before this test, so the scanner moves on even when a duplicate
    // is dropped; the earlier entry stays.
    if (findImport(entry.importType, entry.name) < 0)
        Imp.push_back(std::move(entry));
}

void Imports::writeImports(XmlWriter& x) const
{
    for (const Import& entry : Imp)
        entry.writeImport(x);
}

int gendercd(const std::string& name, const std::string& genderSymbols)
{
    const std::string text = name.empty() ? std::string("$") : name;
    // The first character, whole: a sex letter outside ASCII takes several bytes.
    size_t len = 1;
    while (len < text.size() && (static_cast<unsigned char>(text[len]) & 0xC0) == 0x80)
        ++len;
    const std::string first = text.substr(0, len);
    size_t start = 0;
    // Symbols are matched by case: with "mM;wf" the text "female" gives 1. A result of 0 means
    // either the first group or no match.
    for (int group = 0; group < 7 && start <= genderSymbols.size(); ++group) {
        size_t end = genderSymbols.find(';', start);
        if (end == std::string::npos)
            end = genderSymbols.size();
        if (genderSymbols.substr(start, end - start).find(first) != std::string::npos)
            return group;
        start = end + 1;
    }
    const std::string t = trimmed(text);
    // At most nine digits keeps std::stoi within a 32-bit int.
    if (t.empty() || t.size() > 9 || t.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const int n = std::stoi(t);
    return n <= 6 ? n : 0;
}
