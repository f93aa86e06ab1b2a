/*
 * Checks how a language list is read from XML, sorted by name and asked for piece letters and
 * display or input rights. Two tests read the installed Languages.dat; the others write a small
 * list into the test's folder and read that. The fixture supplies the settings, the captured
 * console text and one list object. readItems takes a file name and keeps just what the file
 * holds, while the loadFromSettings calls take the path from settings.languagedata and also make
 * sure that English is present.
 */
#include "foundation/dialogform.h"
#include "foundation/languagelist.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace languagelist_test {

const std::string kInstall = OVRANDO_INSTALL_DIR;

// A trailing comma yields no empty last part: "P,N,B,R,Q," gives five parts, so a missing last
// letter shows up as a wrong count. A gap in the middle, as in "P,,B", does give an empty part.
std::vector<std::string> splitLetters(const std::string& s)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, ','))
        parts.push_back(part);
    return parts;
}

struct LanguageListTest : AppTest
{
    LanguageList list;

    // Each call uses the same file name, so a test has to read one list before it writes the next.
    std::string writeText(const std::string& text) const
    {
        std::string fn = path("Languages.dat");
        writeBytes(fn, text);
        return fn;
    }
};

// The root element stays open here: each test appends its own list element and the closing
// OVDLANGLST tag.
const std::string kHeader
    = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<OVDLANGLST>\r\n<Contents><App>OVRANDO</App>"
      "<AppVsn>18.3.1</AppVsn><Version>7.1.0</Version><FileType>Languagelist</FileType>"
      "<Created>2024-01-01 10:00:00</Created></Contents>\r\n";

TEST_F(LanguageListTest, ShippedListGivesPieceLetters)
{
    settings.languagedata = kInstall + "/Languages.dat";
    list.loadFromSettings(settings);
    EXPECT_EQ(console.str(), "");
    struct Case
    {
        std::string code, letters, english;
    } cases[] = {
        { "en", "P,N,B,R,Q,K", "English" },
        { "de", "B,S,L,T,D,K", "German" },
        { "DE", "B,S,L,T,D,K", "German" },
        { "fr", "P,C,F,T,D,R", "French" },
        { "es", "P,C,A,T,D,R", "Spanish" },
        { "it", "P,C,A,T,D,R", "Italian" },
        { "sv", "B,S,L,T,D,K", "Swedish" },
        { "pl", "P,S,G,W,H,K", "Polish" },
        { "hu", "G,H,F,B,V,K", "Hungarian" },
        { "cs", "P,J,S,V,D,K", "Czech" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.getItemPieceLetters(c.code), c.letters) << c.code;
        int i = list.searchItemByCode(c.code);
        // The index is used to fetch the language below, so a failed search has to end the test
        // here.
        ASSERT_GE(i, 0) << c.code;
        EXPECT_EQ(list.language(i)->englishName, c.english);
        EXPECT_TRUE(list.canDisplay(i));
        EXPECT_TRUE(list.canInput(i));
    }
    // An unknown or empty code falls back to the English letters instead of giving an empty text.
    EXPECT_EQ(list.getItemPieceLetters("xx"), "P,N,B,R,Q,K");
    EXPECT_EQ(list.getItemPieceLetters(""), "P,N,B,R,Q,K");
}

TEST_F(LanguageListTest, ShippedLanguagesAreWellFormed)
{
    // Read directly, without the step that adds English, so the checks see the file's own entries
    // alone.
    list.readItems(kInstall + "/Languages.dat");
    ASSERT_GE(list.nrItems(), 1);
    std::set<std::string> codes;
    for (int i = 0; i < list.nrItems(); ++i) {
        const Language& l = *list.language(i);
        // insert reports false in second when the code was already seen, which catches duplicate
        // codes.
        EXPECT_TRUE(codes.insert(l.code).second) << l.code;
        EXPECT_FALSE(l.name.empty());
        EXPECT_FALSE(l.englishName.empty());
        std::vector<std::string> letters = splitLetters(l.pieceLetters);
        ASSERT_EQ(letters.size(), 6u) << l.code;
        // A set drops repeats, so six letters with one used twice would leave five.
        EXPECT_EQ(std::set<std::string>(letters.begin(), letters.end()).size(), 6u) << l.code << " letters clash";
        for (const std::string& s : letters)
            EXPECT_FALSE(s.empty()) << l.code;
        if (i > 0) {
            EXPECT_LE(theTools.cmp(list.item(i - 1)->name, l.name), 0);
        }
    }
}

TEST_F(LanguageListTest, DefaultsFlagsAndDroppedChildren)
{
    // The file order is Zeta, Ypsilon, Omega; sorting by name reverses it, so index 0 is ww, 1 is
    // yy and 2 is zz in the checks below.
    list.readItems(writeText(kHeader
        + "<LanguageList><Name>Langs</Name><Loc>en</Loc>"
          "<Language><ItemCode>zz</ItemCode><ItemName>Zeta</ItemName><Alt>zed</Alt><Comment>x</Comment></Language>"
          "<Language><ItemCode>yy</ItemCode><ItemName>Ypsilon</ItemName><Flags>d</Flags>"
          "<PieceLetters>a,b,c,d,e,f</PieceLetters><EnglishName>Upsilon</EnglishName></Language>"
          "<Language><ItemCode>ww</ItemCode><ItemName>Omega</ItemName><Flags></Flags></Language>"
          "</LanguageList></OVDLANGLST>"));
    ASSERT_EQ(list.nrItems(), 3);
    EXPECT_EQ(list.name, "Langs");
    EXPECT_EQ(list.item(0)->name, "Omega");
    EXPECT_EQ(list.item(1)->name, "Ypsilon");
    EXPECT_EQ(list.item(2)->name, "Zeta");
    // No flags element: shown and typed; "d": shown only; an empty element: neither.
    EXPECT_TRUE(list.canDisplay(2));
    EXPECT_TRUE(list.canInput(2));
    EXPECT_EQ(list.getItemPieceLetters("zz"), "P,N,B,R,Q,K");
    EXPECT_EQ(list.language(2)->englishName, "");
    EXPECT_TRUE(list.canDisplay(1));
    EXPECT_FALSE(list.canInput(1));
    // The flag was written as a small "d" and is stored in upper case.
    EXPECT_EQ(list.item(1)->flags, "D");
    EXPECT_EQ(list.getItemPieceLetters("YY"), "a,b,c,d,e,f");
    EXPECT_EQ(list.language(1)->englishName, "Upsilon");
    EXPECT_FALSE(list.canDisplay(0));
    EXPECT_FALSE(list.canInput(0));
    // Indexes just outside 0 to 2 answer false.
    EXPECT_FALSE(list.canDisplay(-1));
    EXPECT_FALSE(list.canInput(3));
}

TEST_F(LanguageListTest, ListElementMustFollowTheHeader)
{
    list.readItems(writeText(kHeader
        + "<Languages><Language><ItemCode>zz</ItemCode></Language></Languages>"
          "</OVDLANGLST>"));
    EXPECT_EQ(list.nrItems(), 0);
    std::string other = kHeader;
    // Changes only the file type in the header, so this time the list element is right and the
    // header is what makes the reader take nothing.
    other.replace(other.find("Languagelist"), 12, "Countrylist");
    list.readItems(writeText(other
        + "<LanguageList><Language><ItemCode>zz</ItemCode></Language></LanguageList>"
          "</OVDLANGLST>"));
    EXPECT_EQ(list.nrItems(), 0);
    EXPECT_EQ(console.str(), "");
}

TEST_F(LanguageListTest, EnglishIsAddedWhenTheListLacksIt)
{
    struct Case
    {
        const char* code;
        int size;
    };
    // The file holds this code plus fr. With nl, English is added and makes three; EN and en both
    // count as English already present, so two remain.
    const Case cases[] = { { "nl", 3 }, { "EN", 2 }, { "en", 2 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The literal breaks off after the last hex escape because the "a" that follows would
        // otherwise be read as another hex digit.
        settings.languagedata = writeText(kHeader + "<LanguageList><Name>Langs</Name>" + "<Language><ItemCode>" + c.code
            + "</ItemCode><ItemName>Nederlands</ItemName></Language>"
            + "<Language><ItemCode>fr</ItemCode><ItemName>Fran\xC3\xA7"
              "ais</ItemName></Language>"
            + "</LanguageList></OVDLANGLST>");
        // Both ways of loading must end in the same list; the deferred one stays empty until
        // readPending is called.
        for (const bool onUse : { false, true }) {
            SCOPED_TRACE(onUse);
            LanguageList langs;
            if (onUse) {
                langs.loadFromSettingsOnUse(settings);
                EXPECT_EQ(langs.nrItems(), 0);
                langs.readPending();
            } else {
                langs.loadFromSettings(settings);
            }
            ASSERT_EQ(langs.nrItems(), c.size);
            const int en = langs.searchItemByCode("en");
            ASSERT_GE(en, 0);
            // Only an added entry is named English. In the other two cases the file's own entry is
            // found, and it is called Nederlands.
            if (c.size == 3) {
                EXPECT_EQ(langs.item(en)->name, "English");
                EXPECT_EQ(langs.language(en)->englishName, "English");
                EXPECT_EQ(langs.item(en)->code, "en");
            }
            // The added entry has to be sorted in, not appended: English, Français, Nederlands.
            for (int i = 1; i < langs.nrItems(); ++i)
                EXPECT_LE(theTools.cmp(langs.item(i - 1)->name, langs.item(i)->name), 0) << "sorted by name";
        }
    }
}

} // namespace languagelist_test
