/*
 * Tests the country list: reading it from its XML file, finding countries by several kinds of
 * code, and turning countries into federation codes. The fixture either loads the shipped data or
 * writes small list files into the test folder, and each test queries one list object. Auxiliary
 * codes and translated names come from text files of bracketed pairs whose keys are looked up in
 * the list, so the list has to be read before them. Searches return an index into the list sorted
 * by name, or -1, so an index found before a translation may be wrong after it.
 */
#include "foundation/countrylist.h"
#include "foundation/dialogform.h"
#include "foundation/logfile.h"
#include "foundation/programabort.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "foundation/xmlwriter.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace {

const std::string kInstall = OVRANDO_INSTALL_DIR;

// One country for writeList, in the order of the brace lists used by the tests. There is no
// auxiliary code here, because those come from a separate file.
struct CountryEntry
{
    std::string code, name, iso, ioc, fifa, fide, alias, flags;
};

struct CountryListTest : AppTest
{
    CountryList list;

    void loadShipped()
    {
        // The list goes first: the auxiliary file only assigns codes to countries that its keys
        // can find.
        list.readItems(kInstall + "/Countries.dat");
        list.loadAuxCodes(kInstall + "/Countries.aux");
    }
    // A country list file of the program's dialect with the given entries.
    std::string writeList(const std::vector<CountryEntry>& entries, const std::string& fileType = "Countrylist")
    {
        // The name is the same on each call, so a test that needs two list files at once cannot
        // get them from here.
        std::string fn = path("Countries.dat");
        XmlWriter w(fn, 2, "", true);
        w.writetagstart("OVDCNTRYLST", w.startAttr("ovrandocty.xsd", false));
        // Writes the file type, which decides whether readItems accepts the file; passing another
        // type gives a list that is otherwise well formed.
        settings.writefileinfo(w, fileType);
        w.writetagstart("CountryList");
        w.writetag("Name", "Test countries");
        w.writetag("Loc", "en");
        for (const CountryEntry& e : entries) {
            w.writetagstart("Country");
            w.writetag("ItemCode", e.code);
            w.writetag("ItemName", e.name);
            // Comment, and Remark further down, are elements without a counterpart in
            // CountryEntry; the reader has to pass over them without losing the fields that
            // follow.
            w.writetag("Comment", "dropped");
            w.writetag("ISO", e.iso);
            w.writetag("IOC", e.ioc);
            w.writetag("FIFA", e.fifa);
            w.writetag("FIDE", e.fide);
            w.writetag("Alias", e.alias);
            w.writetag("Flags", e.flags);
            w.writetagend();
        }
        w.writetag("Remark", "dropped too");
        // Closes CountryList, and the next call closes the root element. The file must be finished
        // before a test reads it.
        w.writetagend();
        w.writetagend();
        w.finish();
        return fn;
    }
    std::string writeText(const std::string& name, const std::string& text) const
    {
        writeBytes(path(name), text);
        return path(name);
    }
};

// ------------------------------------------------------------- shipped data

TEST_F(CountryListTest, ShippedListFindsCountriesByEveryCodeKind)
{
    loadShipped();
    struct Case
    {
        std::string code;
        // The same letters can be given under several kinds, and the kind decides the country: SGP
        // is Singapore's FIDE code, while FIFA uses SIN.
        int ftp;
        std::string stdCode;
    } cases[] = {
        { "nl", CTRY_STANDARD, "nl" },
        { "NL", CTRY_STANDARD, "nl" },
        { "NLD", CTRY_ISO, "nl" },
        { "NED", CTRY_IOC, "nl" },
        { "NED", CTRY_FIFA, "nl" },
        { "NED", CTRY_FIDE, "nl" },
        { "528", CTRY_AUX, "nl" },
        { "holland", CTRY_ALIAS, "nl" },
        { "deu", CTRY_ISO, "de" },
        { "GER", CTRY_IOC, "de" },
        { "GER", CTRY_FIDE, "de" },
        { "276", CTRY_AUX, "de" },
        { "CHE", CTRY_ISO, "ch" },
        { "SUI", CTRY_FIDE, "ch" },
        { "MON", CTRY_IOC, "mc" },
        { "MNC", CTRY_FIDE, "mc" },
        { "SIN", CTRY_FIFA, "sg" },
        { "SGP", CTRY_FIDE, "sg" },
        { "ENG", CTRY_FIDE, "gb-eng" },
        { "WLS", CTRY_FIDE, "gb-wls" },
        { "WAL", CTRY_FIFA, "gb-wls" },
        { "SCO", CTRY_FIDE, "gb-sct" },
        { "GCI", CTRY_FIDE, "gg" },
        { "JCI", CTRY_FIDE, "je" },
        { "FAI", CTRY_FIDE, "fo" },
        { "FRO", CTRY_FIFA, "fo" },
        { "KOS", CTRY_IOC, "xk" },
        { "KVX", CTRY_FIFA, "xk" },
        { "RSA", CTRY_FIDE, "za" },
        { "ZAF", CTRY_ISO, "za" },
        { "IRI", CTRY_FIDE, "ir" },
        { "IRN", CTRY_FIFA, "ir" },
        { "TPE", CTRY_FIDE, "tw" },
        { "GBR", CTRY_IOC, "gb" },
        { "USA", CTRY_FIDE, "us" },
        { "840", CTRY_AUX, "us" },
        { "TCH", CTRY_FIDE, "cshh" },
        { "URS", CTRY_IOC, "su" },
        { "AHO", CTRY_FIDE, "an" },
    };
    for (const Case& c : cases) {
        int i = list.searchCode(c.code, c.ftp);
        // An ASSERT, because a result of -1 would be used as an index on the next line.
        ASSERT_GE(i, 0) << c.code << " kind " << c.ftp;
        EXPECT_EQ(list.country(i)->code, c.stdCode) << c.code << " kind " << c.ftp;
        EXPECT_EQ(list.getItemStdCode(c.code, c.ftp), c.stdCode) << c.code << " kind " << c.ftp;
    }
    EXPECT_EQ(list.searchFIDE("GBR"), -1); // the United Kingdom has no single chess federation
    EXPECT_EQ(list.searchIOC("FAI"), -1);
    // Searches return positions, so equal results mean that both codes lead to the same entry.
    EXPECT_EQ(list.searchFIFA("ENG"), list.searchFIDE("ENG"));
    EXPECT_EQ(list.searchISO("NLD"), list.searchItemByCode("nl"));
    EXPECT_EQ(list.searchAux("528"), list.searchItemByCode("nl"));
}

TEST_F(CountryListTest, ShippedListSearchAllFollowsThePriority)
{
    loadShipped();
    // "BRN" is Bahrain's IOC code and Brunei's ISO alpha-3 code.
    EXPECT_EQ(list.getItemStdCode("BRN", CTRY_STANDARD), "bh");
    // With ISO ahead of IOC the same text now finds Brunei instead of Bahrain.
    list.priority = "I,O";
    EXPECT_EQ(list.getItemStdCode("BRN", CTRY_STANDARD), "bn");
    // IOC comes first again, so the next check shows that asking for ISO outranks the order of the
    // list.
    list.priority = "O,I,C,F,A,S";
    // The kind asked for wins over the priority.
    EXPECT_EQ(list.getItemStdCode("BRN", CTRY_ISO), "bn");
    EXPECT_EQ(list.getItemStdCode("NED", CTRY_STANDARD), "nl");
    // No IOC code matches, so the search goes on through the other kinds and finds the alias.
    EXPECT_EQ(list.getItemStdCode("Holland", CTRY_IOC), "nl");
    // The United Kingdom has no FIDE code, so GBR is found through its IOC code instead.
    EXPECT_EQ(list.getItemStdCode("GBR", CTRY_FIDE), "gb");
    EXPECT_EQ(list.getItemStdCode("", CTRY_STANDARD), "");
    EXPECT_EQ(list.getItemStdCode("QQQ", CTRY_IOC), "");
    // With false only the kind asked for is searched. BRN is no standard code, so nothing is
    // found, although the same text finds Bahrain when the other kinds are searched too.
    EXPECT_EQ(list.searchAltCode("BRN", CTRY_STANDARD, false), -1);
    EXPECT_EQ(list.searchAltCode("", CTRY_IOC, true), -1);
}

TEST_F(CountryListTest, ShippedListGivesFederationCodes)
{
    loadShipped();
    struct Case
    {
        std::string code;
        int ftp;
        // When true, a country lacking the wanted code gets one of another kind; when false, the
        // result is empty.
        bool all;
        std::string fed;
    } cases[] = {
        { "de", CTRY_FIDE, false, "GER" }, { "DE", CTRY_ISO, false, "DEU" }, { "mc", CTRY_IOC, false, "MON" },
        { "mc", CTRY_FIDE, false, "MNC" }, { "gb", CTRY_FIDE, false, "" },
        { "gb", CTRY_FIDE, true, "GBR" }, // falls back on the IOC code
        { "gb-eng", CTRY_IOC, true, "ENG" }, // no IOC or ISO code: the FIDE code
        { "gb-nir", CTRY_FIDE, true, "NIR" }, // only a FIFA code
        { "xk", CTRY_ISO, true, "KOS" }, { "nl", CTRY_AUX, false, "528" },
        { "nl", CTRY_ALIAS, true, "NED" }, // aliases are no federation code
        { "zz", CTRY_FIDE, true, "" }, // unknown country
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.getFedCode(c.code, c.ftp, c.all), c.fed) << c.code << " kind " << c.ftp << " all " << c.all;
    // The same call gave NIR under the default order. Now only IOC codes may stand in, and the
    // standard code is the last resort, while an unknown country such as zz gave an empty text.
    list.priority = "O";
    EXPECT_EQ(list.getFedCode("gb-nir", CTRY_FIDE, true), "gb-nir"); // no code of the priority kinds at all
}

TEST_F(CountryListTest, ShippedListIsSortedConsistentAndComplete)
{
    loadShipped();
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(list.name, "Countries");
    ASSERT_GE(list.nrItems(), 249);
    // Comparing neighbours is enough to prove the whole list sorted; equal names would be allowed.
    for (int i = 1; i < list.nrItems(); ++i)
        EXPECT_LE(theTools.cmp(list.item(i - 1)->name, list.item(i)->name), 0) << list.item(i)->name;

    // regex_match requires the whole text to match, so these patterns also fix the length of the
    // code.
    const std::regex two("[a-z]{2}"), threeUpper("[A-Z]{3}"), digits("[0-9]{3}");
    // One set for each kind, indexed by the kind's number, so the loop from CTRY_STANDARD to
    // CTRY_FIDE must stay within 0 to 4.
    std::set<std::string> seen[5];
    int obsolete = 0, current = 0, withIso = 0;
    for (int i = 0; i < list.nrItems(); ++i) {
        const Country& c = *list.country(i);
        EXPECT_FALSE(c.name.empty()) << c.code;
        // Obsolete countries are counted but take no part in the uniqueness and format checks
        // below.
        if (c.isObsolete()) {
            ++obsolete;
            continue;
        }
        ++current;
        for (int k = CTRY_STANDARD; k <= CTRY_FIDE; ++k) {
            const std::string v = c.getCode(k);
            // A country may lack a code of some kind. Without this skip, the second missing code
            // of a kind would be reported as a duplicate.
            if (v.empty())
                continue;
            EXPECT_TRUE(seen[k].insert(v).second) << "code " << v << " of kind " << k << " used twice";
            // Standard codes are exempt because they are lower case and may be longer, such as
            // gb-eng.
            if (k != CTRY_STANDARD) {
                EXPECT_TRUE(std::regex_match(v, threeUpper)) << c.code << " kind " << k << ": " << v;
            }
        }
        // Only entries with an ISO code must have a two-letter standard code and a three-digit
        // auxiliary code; parts of a country such as gb-eng have none and are left out.
        if (!c.iso.empty()) {
            ++withIso;
            EXPECT_TRUE(std::regex_match(c.code, two)) << c.code;
            EXPECT_TRUE(std::regex_match(c.aux, digits)) << c.code << " aux " << c.aux;
        }
    }
    EXPECT_EQ(withIso, 249); // every ISO 3166-1 country
    EXPECT_GE(seen[CTRY_FIDE].size(), 175u);
    EXPECT_EQ(seen[CTRY_IOC].size(), 206u);
    EXPECT_EQ(seen[CTRY_FIFA].size(), 211u);
    EXPECT_EQ(obsolete, 6);
    EXPECT_TRUE(list.country(list.searchItemByCode("yu"))->isObsolete());
    EXPECT_FALSE(list.country(list.searchItemByCode("rs"))->isObsolete());
}

// ------------------------------------------------------------ list files

TEST_F(CountryListTest, FlagsDropOrMarkEntriesAndItemsAreSortedByName)
{
    // The entries are deliberately out of order. Flag s drops its entry while reading, and flag o
    // keeps it but marks it obsolete, so three of the four remain.
    std::string fn = writeList({
        { "nl", "Netherlands", "NLD", "NED", "NED", "NED", "Holland;NL-H", "" },
        { "xx", "Hidden", "XXX", "", "", "", "", "s" },
        { "yu", "Yugoslavia", "YUG", "YUG", "YUG", "YUG", "", "o" },
        { "de", "Germany", "DEU", "GER", "GER", "GER", "", "" },
    });
    list.readItems(fn);
    // Stops the test on a wrong count, since the lines below index items 0 to 2.
    ASSERT_EQ(list.nrItems(), 3);
    EXPECT_EQ(list.item(0)->name, "Germany");
    EXPECT_EQ(list.item(1)->name, "Netherlands");
    EXPECT_EQ(list.item(2)->name, "Yugoslavia");
    EXPECT_EQ(list.searchItemByCode("xx"), -1);
    EXPECT_TRUE(list.country(2)->isObsolete());
    EXPECT_EQ(list.country(2)->flags, "O");
    EXPECT_FALSE(list.country(1)->isObsolete());
    EXPECT_EQ(list.name, "Test countries");
    EXPECT_EQ(list.loc, "en");
    EXPECT_EQ(list.getItemName("DE"), "Germany");
    EXPECT_EQ(list.getItemName("fr"), "");
    EXPECT_EQ(list.searchItemByName("netherlands"), 1);

    // The alias field holds several names separated by semicolons. Each is compared as a whole and
    // without regard to case, so nl-h matches but the beginning Holl does not.
    EXPECT_EQ(list.searchAlias("holland"), 1);
    EXPECT_EQ(list.searchAlias("nl-h"), 1);
    EXPECT_EQ(list.searchAlias("Holl"), -1);
    EXPECT_EQ(list.searchAlias(""), -1);
    EXPECT_EQ(list.searchCode("Holland", CTRY_ALIAS), 1);
    // A number that is no code kind finds nothing, even though NED is a code in this list.
    EXPECT_EQ(list.searchCode("NED", 7), -1);
    // An empty code denotes no country, though Germany's alias and the flags are empty.
    EXPECT_EQ(list.searchCode("", CTRY_IOC), -1);
    EXPECT_EQ(list.searchCode("", CTRY_AUX), -1);
}

TEST_F(CountryListTest, FileOfAnotherKindIsNotRead)
{
    // The entry itself is valid; only the file type differs, so an empty list afterwards is due to
    // the type check.
    std::string fn = writeList({ { "nl", "Netherlands", "NLD", "NED", "NED", "NED", "", "" } }, "Languagelist");
    list.readItems(fn);
    EXPECT_EQ(list.nrItems(), 0);
    EXPECT_EQ(console.str(), ""); // checked silently
}

TEST_F(CountryListTest, MissingListFileEndsTheProgram)
{
    const std::string missing = path("nowhere.dat");
    // The program's end arrives as an exception, which lets the test go on and read the message
    // from the console.
    EXPECT_THROW(list.readItems(missing), ProgramAbort);
    EXPECT_NE(console.str().find("File \"" + missing + "\" not found"), std::string::npos) << console.str();
}

TEST_F(CountryListTest, TranslationReplacesNamesFoundByAnyCodeAndResorts)
{
    loadShipped();
    // Set before loading, since the test reads the warning about the dubious key from the log
    // afterwards.
    settings.logConfig = LOG_TEXT;
    // The keys mix a standard code, a federation code and an alias. The heading without brackets
    // is passed over, the unknown key is logged and skipped, and key 0 ends the pairs, so the
    // French name after it is not applied.
    std::string fn = writeText("dutch.cty",
        "Country names\r\n<nl> <Nederland>\r\n<GER> <Duitsland>\r\n<Holland> <Nederland!>\r\n"
        "<toolong> <Nergensland>\r\n<be> <Belgi\xC3\xAB>\r\n<0> <Zero>\r\n<fr> <Frankrijk>\r\n");
    list.loadTranslation(fn);
    EXPECT_EQ(list.getItemName("nl"), "Nederland!"); // the alias pair came later
    EXPECT_EQ(list.getItemName("de"), "Duitsland");
    EXPECT_EQ(list.getItemName("be"), "Belgi\xC3\xAB");
    EXPECT_EQ(list.getItemName("fr"), "France"); // after the key "0"
    // New names change the order, so the list has to be sorted again after a translation.
    for (int i = 1; i < list.nrItems(); ++i)
        ASSERT_LE(theTools.cmp(list.item(i - 1)->name, list.item(i)->name), 0) << list.item(i)->name;
    const std::string log = logText();
    EXPECT_NE(log.find("Dubious key <toolong> in 'dutch.cty'"), std::string::npos) << log;

    // A missing translation file neither throws nor undoes the names already replaced, unlike a
    // missing list file, which ends the program.
    list.loadTranslation(path("missing.cty")); // ignored
    EXPECT_EQ(list.getItemName("de"), "Duitsland");
}

TEST_F(CountryListTest, TranslationStartingWithKeyZeroAppliesOnePair)
{
    loadShipped();
    // The pair after the leading key 0 is not applied, so nl keeps its shipped name.
    list.loadTranslation(writeText("zero.cty", "<0> <Zero> <nl> <Nederland>"));
    EXPECT_EQ(list.getItemName("nl"), "Netherlands");
}

TEST_F(CountryListTest, AuxiliaryCodesFromAUsersFile)
{
    loadShipped();
    settings.logConfig = LOG_TEXT;
    // With detection off and ANSI set, the single byte E9 is read as one letter; it would not be
    // valid UTF-8 before a D.
    settings.detectEncoding = false;
    settings.encLanguage = 1; // ANSI
    // The literal is split after the E9 escape because a hex escape takes in all hex digits that
    // follow, and D is one of them.
    list.loadAuxCodes(writeText("my.aux",
        "<nl> <N\xE9"
        "D> <NED> <H2> <de> <12345>"));
    EXPECT_EQ(list.getFedCode("nl", CTRY_AUX, false), "H2"); // the IOC key came later
    // The five-character value is logged as dubious but stored all the same.
    EXPECT_EQ(list.getFedCode("de", CTRY_AUX, false), "12345");
    // The new code is also found when searching, not just returned for the country.
    EXPECT_EQ(list.getItemStdCode("H2", CTRY_AUX), "nl");
    EXPECT_EQ(list.getFedCode("fr", CTRY_AUX, false), "250"); // untouched
    const std::string log = logText();
    EXPECT_NE(log.find("Dubious value <12345> in 'my.aux'"), std::string::npos) << log;
    EXPECT_EQ(log.find("Dubious key"), std::string::npos) << log;
}

TEST_F(CountryListTest, CountryDataWithSurroundingBlanksNamesTheListFile)
{
    // Blanks and a tab around the path must be removed before the file is opened.
    settings.countrydata = " \t" + writeList({ { "nl", "Netherlands", "NLD", "NED", "NED", "NED", "", "" } }) + "  ";
    // The default list does not exist, so the names below can only come from the path in
    // countrydata.
    settings.defaultCountryData = path("nowhere.dat");
    settings.auxCodes = path("none.aux");
    list.loadFromSettings(settings);
    EXPECT_EQ(list.getItemName("nl"), "Netherlands");
    CountryList onUse;
    // This variant only notes what to load; readPending then does the reading, and the trimmed
    // path must work there too.
    onUse.loadFromSettingsOnUse(settings);
    onUse.readPending();
    EXPECT_EQ(onUse.getItemName("nl"), "Netherlands");
}

TEST_F(CountryListTest, TranslationOnUseFollowsThePendingRead)
{
    settings.countrydata = writeList({ { "nl", "Netherlands", "NLD", "NED", "NED", "NED", "", "" },
        { "de", "Germany", "DEU", "GER", "GER", "GER", "", "" } });
    settings.auxCodes = path("none.aux");
    list.loadFromSettingsOnUse(settings);
    // Asked for while the list is still empty. It has to wait until the countries are read, or its
    // keys would find nothing.
    list.loadTranslationOnUse(writeText("nl.cty", "<de> <Duitsland> <nl> <Nederland> <0> <>"));
    // Asking for the number of items does not start the pending read, so the count is still 0.
    EXPECT_EQ(list.nrItems(), 0) << "nothing is read before the list is used";
    // Reads the countries first and applies the translation after them, which is why both names
    // below are Dutch.
    list.readPending();
    ASSERT_EQ(list.nrItems(), 2);
    EXPECT_EQ(list.item(0)->name, "Duitsland");
    EXPECT_EQ(list.item(1)->name, "Nederland");
}

TEST_F(CountryListTest, SaveAsListWritesSeparatedUtf8Text)
{
    list.readItems(writeList({
        { "nl", "Netherlands", "NLD", "NED", "NED", "NED", "Holland;NL-H", "" },
        { "ci", "C\xC3\xB4te d'Ivoire", "CIV", "CIV", "CIV", "CIV", "", "" },
    }));
    // Index 1 is the Netherlands, because the list is sorted by name and not kept in the order
    // written. The code is set by hand, as no auxiliary file is loaded here.
    list.country(1)->aux = "528";
    list.saveAsList(path("Countries.txt"));
    // The text starts with the UTF-8 mark and ends lines with CR LF. Semicolons separate the
    // columns, so those between aliases become commas: Holland;NL-H is written as Holland,NL-H.
    // Missing codes leave their column empty.
    EXPECT_EQ(readBytes(path("Countries.txt")),
        "\xEF\xBB\xBF"
        "Code;Name;ISO3166A3;IOC;FIFA;FIDE;AUX;Alias\r\n"
        "ci;C\xC3\xB4te d'Ivoire;CIV;CIV;CIV;CIV;;\r\n"
        "nl;Netherlands;NLD;NED;NED;NED;528;Holland,NL-H\r\n");
}

TEST_F(CountryListTest, LoadFromSettings)
{
    // The configured list does not exist, so loading has to fall back on the default list instead
    // of ending the program.
    settings.countrydata = path("absent.dat");
    settings.defaultCountryData = kInstall + "/Countries.dat";
    settings.auxCodes = "";
    settings.defaultAuxCodes = kInstall + "/Countries.aux";
    settings.fedCodePrio = "I,O";
    settings.datadir = env.root;
    settings.flags = 4096;
    list.loadFromSettings(settings);
    EXPECT_GE(list.nrItems(), 249);
    EXPECT_EQ(list.priority, "I,O");
    EXPECT_EQ(list.getFedCode("nl", CTRY_AUX, false), "528");
    // Nothing here calls saveAsList; loading with these settings wrote the file. The 528 in the
    // row shows that the auxiliary codes were already in place when it was written.
    const std::string text = readBytes(path("Countries.txt"));
    EXPECT_NE(text.find("\r\nnl;Netherlands;NLD;NED;NED;NED;528;Holland\r\n"), std::string::npos);

    // The defaults are still set, but now the configured files exist and win. A count of 1 shows
    // that the configured list replaces the default one and is not merged with it.
    CountryList own;
    settings.countrydata = writeList({ { "nl", "Netherlands", "NLD", "NED", "NED", "NED", "", "" } });
    settings.auxCodes = writeText("own.aux", "<nl> <X1>");
    settings.flags = 0;
    own.loadFromSettings(settings);
    EXPECT_EQ(own.nrItems(), 1);
    EXPECT_EQ(own.country(0)->aux, "X1");
}

TEST(CountryCodeKind, LettersOfThePriorityList)
{
    struct Case
    {
        // Letters count in either case, and both S and J give kind 0. The comma in a priority such
        // as I,O gives -1, as do a blank and an unknown letter.
        char c;
        int kind;
    } cases[] = { { 'S', 0 }, { 'j', 0 }, { 'I', 1 }, { 'o', 2 }, { 'F', 3 }, { 'c', 4 }, { 'A', 5 }, { 'x', 128 },
        { ',', -1 }, { ' ', -1 }, { 'Z', -1 } };
    for (const Case& c : cases)
        EXPECT_EQ(countryCodeKindOfLetter(c.c), c.kind) << c.c;
}

} // namespace
