/*
 * Keeps a list of countries, each with one code per code system plus aliases, and finds entries by
 * those codes, ignoring ASCII case. Wider searches walk the priority string, in which each known
 * letter names a code system. Loading reads the list, then sets the priority, then lays auxiliary
 * codes over the items; translated names can be laid over them in the same way. Reading can happen
 * at once or be put off with readLater, and a translation can be queued with afterRead.
 */
#include "foundation/countrylist.h"

#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/filewriter.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/textreader.h"
#include "foundation/xmlreader.h"

#include <filesystem>

namespace {

CountryList builtinCountryList;

bool fileExists(const std::string& fn)
{
    // With an error code the check doesn't throw: a path that can't be examined counts as no file,
    // and so does a directory.
    std::error_code ec;
    return !fn.empty() && std::filesystem::is_regular_file(fn, ec);
}

} // namespace

ReadOnUse<CountryList> theCountryList = &builtinCountryList;

// Returns -1 for an unknown letter; the loops over the priority string rely on that to skip it.
int countryCodeKindOfLetter(char c)
{
    switch (c) {
    case 'S':
    case 's':
    case 'J':
    case 'j':
        return CTRY_STANDARD;
    case 'I':
    case 'i':
        return CTRY_ISO;
    case 'O':
    case 'o':
        return CTRY_IOC;
    case 'F':
    case 'f':
        return CTRY_FIFA;
    case 'C':
    case 'c':
        return CTRY_FIDE;
    case 'A':
    case 'a':
        return CTRY_AUX;
    case 'X':
    case 'x':
        return CTRY_ALIAS;
    default:
        return -1;
    }
}

// -------------------------------------------------------------------- Country

void Country::read(XmlReader& x)
{
    readElement(x,
        { { "ItemCode", &code }, { "ItemName", &name }, { "FIFA", &fifa }, { "FIDE", &fide }, { "IOC", &ioc },
            { "ISO", &iso }, { "Aux", &aux }, { "Alias", &alias }, { "Flags", &flags } });
}

bool Country::accept() const
{
    return !hasFlag('S');
}

bool Country::isObsolete() const
{
    return hasFlag('O');
}

std::string Country::getCode(int ftp) const
{
    switch (ftp) {
    case CTRY_STANDARD:
        return code;
    case CTRY_ISO:
        return iso;
    case CTRY_IOC:
        return ioc;
    case CTRY_FIFA:
        return fifa;
    case CTRY_FIDE:
        return fide;
    case CTRY_AUX:
        return aux;
    default:
        // Aliases end up here too: that field can hold several codes, so searchCode sends
        // CTRY_ALIAS to searchAlias instead.
        return std::string();
    }
}

// ---------------------------------------------------------------- CountryList

CountryList::CountryList()
    : Xlist("CountryList", "Country", "OVDCNTRYLST", "ovrandocty.xsd", "Countrylist")
{
}

// country() casts items without a check, so this must go on making Country objects.
std::unique_ptr<XListItem> CountryList::createListItem()
{
    return std::make_unique<Country>();
}

Country* CountryList::country(int i) const
{
    return static_cast<Country*>(item(i));
}

int CountryList::searchCode(const std::string& code, int ftp) const
{
    // Without this, an empty code would match the first country that has no code of the kind asked
    // for.
    if (code.empty())
        return -1;
    if (ftp == CTRY_ALIAS)
        return searchAlias(code);
    if (ftp < CTRY_STANDARD || ftp > CTRY_AUX)
        return -1;
    for (int i = 0; i < nrItems(); ++i)
        if (sameTextIgnoringAsciiCase(country(i)->getCode(ftp), code))
            return i;
    return -1;
}

int CountryList::searchISO(const std::string& code) const
{
    return searchCode(code, CTRY_ISO);
}

int CountryList::searchIOC(const std::string& code) const
{
    return searchCode(code, CTRY_IOC);
}

int CountryList::searchFIFA(const std::string& code) const
{
    return searchCode(code, CTRY_FIFA);
}

int CountryList::searchFIDE(const std::string& code) const
{
    return searchCode(code, CTRY_FIDE);
}

int CountryList::searchAux(const std::string& code) const
{
    return searchCode(code, CTRY_AUX);
}

int CountryList::searchAlias(const std::string& code) const
{
    if (code.empty())
        return -1;
    // Semicolons around both sides make only whole aliases match: in "UK;GB", stored as ";UK;GB;",
    // the code "gb" is found as ";GB;" but "K" isn't.
    std::string wanted = ";" + upperAscii(code) + ";";
    for (int i = 0; i < nrItems(); ++i)
        if ((";" + upperAscii(country(i)->alias) + ";").find(wanted) != std::string::npos)
            return i;
    return -1;
}

int CountryList::searchAltCode(const std::string& code, int ftp, bool searchAll) const
{
    if (code.empty())
        return -1;
    // The kind asked for comes first, then the priority letters, then aliases and last the
    // standard code. With priority "IF" and CTRY_IOC the order is IOC, ISO, FIFA, alias, standard.
    int r = searchCode(code, ftp);
    if (!searchAll || r >= 0)
        return r;
    for (char c : priority) {
        int kind = countryCodeKindOfLetter(c);
        if (kind >= 0 && (r = searchCode(code, kind)) >= 0)
            return r;
    }
    r = searchAlias(code);
    if (r < 0)
        r = searchCode(code, CTRY_STANDARD);
    return r;
}

std::string CountryList::getItemStdCode(const std::string& code, int ftp) const
{
    int i = searchAltCode(code, ftp, true);
    return i >= 0 ? country(i)->code : std::string();
}

std::string CountryList::getFedCode(const std::string& code, int ftp, bool searchAll) const
{
    // Here the code must be the country's own; an unknown one gives an empty string even with
    // searchAll.
    int i = searchItemByCode(code);
    if (i < 0)
        return std::string();
    const Country* c = country(i);
    std::string r = c->getCode(ftp);
    if (!searchAll || !r.empty())
        return r;
    for (char letter : priority) {
        int kind = countryCodeKindOfLetter(letter);
        if (kind >= 0 && !(r = c->getCode(kind)).empty())
            return r;
    }
    // The country is known but has no code of the kinds tried, so the caller gets its own code
    // back.
    return code;
}

void CountryList::loadTranslation(const std::string& filename)
{
    loadPairs(filename, false);
    // The names have just changed, so the order is renewed; an index obtained earlier may now mean
    // another country.
    sortItems();
}

void CountryList::loadTranslationOnUse(const std::string& filename)
{
    // The file name is captured by value because the lambda may run after this call has returned.
    afterRead([this, filename] { loadTranslation(filename); });
}

void CountryList::loadAuxCodes(const std::string& filename)
{
    loadPairs(filename, true);
}

void CountryList::loadPairs(const std::string& filename, bool auxCodes)
{
    if (!fileExists(filename))
        return;
    int enc = theSettings->encLanguage;
    if (theSettings->detectEncoding) {
        try {
            enc = detectFileEncoding(filename, theSettings->detectEncodingTestSize);
        } catch (const FileError&) {
            return; // vanished or unreadable: treated as missing
        }
    }
    const std::string shortName = std::filesystem::path(filename).filename().string();
    TextReader f(filename, enc);
    for (;;) {
        std::string key = f.readString();
        std::string value = f.readString();
        // An overlong key or value is only logged; the pair is still applied.
        if (utf8Length(key) > 4)
            logText("Dubious key <" + key + "> in '" + shortName + "'");
        if (auxCodes && utf8Length(value) > 4)
            logText("Dubious value <" + value + "> in '" + shortName + "'");
        // An entry's own code wins over the wider search, which depends on the priority string.
        int i = searchItemByCode(key);
        if (i < 0)
            i = searchAltCode(key, CTRY_STANDARD, true);
        // An empty value overwrites too, and of two pairs for one country the later stays.
        if (i >= 0)
            (auxCodes ? country(i)->aux : country(i)->name) = value;
        if (key.empty() || key == "0")
            break;
    }
}

void CountryList::saveAsList(const std::string& filename) const
{
    FileWriter f(filename, encUtf8);
    f.writeline("Code;Name;ISO3166A3;IOC;FIFA;FIDE;AUX;Alias");
    for (int i = 0; i < nrItems(); ++i) {
        const Country* c = country(i);
        std::string alias = c->alias;
        // The semicolon separates the columns, so aliases "UK;GB" are written as "UK,GB" to stay
        // in one.
        for (char& ch : alias)
            if (ch == ';')
                ch = ',';
        f.writeline(c->code + ";" + c->name + ";" + c->iso + ";" + c->ioc + ";" + c->fifa + ";" + c->fide + ";" + c->aux
            + ";" + alias);
    }
    f.finish();
}

void CountryList::load(const std::string& listFile, const std::string& prio, const std::string& auxFile)
{
    // The order matters: auxiliary codes are attached to items already read, and finding those may
    // need the priority.
    readItems(listFile);
    priority = prio;
    loadAuxCodes(auxFile);
}

std::string CountryList::listFileOf(const Settings& s)
{
    // A blank setting, or one that names no regular file, falls back to the default list.
    const std::string own = trimmed(s.countrydata);
    return fileExists(own) ? own : s.defaultCountryData;
}

void CountryList::loadFromSettingsOnUse(const Settings& s)
{
    // This flag makes loadFromSettings export the list, which needs the items now, so reading
    // isn't put off.
    if (s.flags & 4096) {
        loadFromSettings(s);
        return;
    }
    const std::string listFile = listFileOf(s);
    checkListFile(listFile);
    // The lambda holds copies of the settings it needs, so later changes to s don't affect the
    // delayed load.
    readLater([this, listFile, prio = s.fedCodePrio, auxFile = s.auxCodes.empty() ? s.defaultAuxCodes : s.auxCodes] {
        load(listFile, prio, auxFile);
    });
}

void CountryList::loadFromSettings(const Settings& s)
{
    load(listFileOf(s), s.fedCodePrio, s.auxCodes.empty() ? s.defaultAuxCodes : s.auxCodes);
    if (s.flags & 4096) {
        std::string fn = (std::filesystem::path(s.datadir) / "Countries.txt").string();
        try {
            saveAsList(fn);
        } catch (const FileError& e) {
            // A failed export is only logged; the list is loaded by then and stays usable.
            logText(e.what());
        }
    }
}
