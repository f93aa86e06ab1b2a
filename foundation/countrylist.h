#pragma once

#include "foundation/readonuse.h"
#include "foundation/xlist.h"

#include <memory>
#include <string>

class Settings;

// Country code kinds (ftp) of every code operation of the country list.
enum CountryCodeKind : int
{
    CTRY_STANDARD = 0, // the program's standard code (ISO 3166 alpha-2, lower case)
    CTRY_ISO = 1, // ISO 3166 alpha-3
    CTRY_IOC = 2,
    CTRY_FIFA = 3,
    CTRY_FIDE = 4,
    CTRY_AUX = 5, // auxiliary code (Countries.aux or the user's file)
    CTRY_ALIAS = 128,
};

// The kind of a letter of the priority list: 'S' or 'J' standard, 'I' ISO,
// 'O' IOC, 'F' FIFA, 'C' FIDE, 'A' auxiliary, 'X' alias, in either case;
// -1 for any other character (so the commas of the list are skipped).
int countryCodeKindOfLetter(char c);

// One country. Flag letters: 'O' the country no longer exists, 'S' the entry
// is not taken into the list.
class Country : public XListItem
{
public:
    void read(XmlReader& x) override;
    bool accept() const override; // false with flag 'S'
    bool isObsolete() const; // flag 'O'
    // The code of a kind 0..5; empty for any other kind.
    std::string getCode(int ftp) const;

    std::string iso;
    std::string ioc;
    std::string fifa;
    std::string fide;
    std::string aux;
    std::string alias; // further codes or names separated by ';'
};

// Translates between the country code systems a tournament meets and gives
// country names and federation codes. Read-only after start-up, except that
// a change of interface language loads another translation of the names.
class CountryList : public Xlist, public PendingRead
{
public:
    CountryList();
    std::unique_ptr<XListItem> createListItem() override;
    Country* country(int i) const; // null outside 0..nrItems()-1

    // The first country whose code of kind ftp (0..5) equals code ignoring
    // ASCII case; for 128 searchAlias; -1 for any other kind and for an empty
    // code (an empty code denotes no country, even where codes are missing).
    int searchCode(const std::string& code, int ftp) const;
    int searchISO(const std::string& code) const;
    int searchIOC(const std::string& code) const;
    int searchFIFA(const std::string& code) const;
    int searchFIDE(const std::string& code) const;
    int searchAux(const std::string& code) const;
    // The first country whose alias list holds code (ASCII case ignored);
    // -1 for an empty code.
    int searchAlias(const std::string& code) const;

    // code searched as kind ftp; with searchAll, while nothing is found, the
    // kinds of the priority list in order, then the aliases, then the
    // standard code. -1 for an empty code or no hit.
    int searchAltCode(const std::string& code, int ftp, bool searchAll) const;
    // The standard code of the country that any code denotes (searchAltCode
    // with searchAll); empty when none.
    std::string getItemStdCode(const std::string& code, int ftp) const;
    // The code of kind ftp of the country whose standard code is code; empty
    // for an unknown country. With searchAll an empty code is replaced by the
    // first non-empty code of the priority kinds, else by code itself.
    std::string getFedCode(const std::string& code, int ftp, bool searchAll) const;

    // Token files of (code, text) pairs, read up to a key that is empty or
    // "0" (that pair still applied). The key is a standard code or any code
    // searchAltCode finds. A missing file is ignored; keys (and auxiliary
    // values) longer than 4 characters are logged as dubious and applied.
    // The encoding is detected when the settings say detectEncoding, else
    // their encLanguage. loadTranslation replaces the names and sorts the
    // list again; loadAuxCodes replaces the auxiliary codes.
    void loadTranslation(const std::string& filename);
    // loadTranslation made right after the list's pending read (at once when
    // none is pending): the start-up's country names, without reading the
    // list before it is used.
    void loadTranslationOnUse(const std::string& filename);
    void loadAuxCodes(const std::string& filename);
    // Writes the list as ';'-separated UTF-8 text with byte-order mark;
    // raises FileError when the file cannot be written.
    void saveAsList(const std::string& filename) const;

    // Start-up: the countries from s.countrydata without surrounding blanks
    // (s.defaultCountryData when that is empty or missing), the priority from s.fedCodePrio, the
    // auxiliary codes from s.auxCodes (s.defaultAuxCodes when blank), and,
    // with bit 4096 of s.flags, "Countries.txt" written into s.datadir
    // (a write failure is logged, not raised).
    void loadFromSettings(const Settings& s);
    // The same, made when the list is first reached through theCountryList
    // (PendingRead) with the file names and priority the settings give now;
    // a missing list file ends the program here, as a read would. With bit
    // 4096 the list is read at once, as its Countries.txt belongs to the start.
    void loadFromSettingsOnUse(const Settings& s);

    // Kind letters tried by searchAll, in order (the setting FedCodePrio).
    std::string priority = "O,I,C,F,A,S";

private:
    void loadPairs(const std::string& filename, bool auxCodes);
    void load(const std::string& listFile, const std::string& prio, const std::string& auxFile);
    static std::string listFileOf(const Settings& s);
};

// The program's country list; never null (an empty list until start-up
// fills it, or has it filled when first used).
extern ReadOnUse<CountryList> theCountryList;
