#include "foundation/countrylist.h"
#include "foundation/xmlwriter.h"
#include "records/player.h"
#include "tests/foundation/testapp.h"
#include "tests/records/groupfixture.h"

#include <filesystem>
#include <string>

namespace {

struct RatedFlagTest : AppTest
{
    RatedFlagTest()
    {
        settings.programPath = path("prog");
        settings.countrydata = std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat";
        app->countries().loadFromSettings(settings);
        for (const char* f : { "prog/Flags/se.gif", "prog/Flags/gb-sct.gif", "prog/Flags/00.gif", "prog/secret.gif",
                 "prog/Flags/xx.gif" })
            writeBytes(path(f), "GIF89a");
    }

    std::string flagOf(const std::string& code)
    {
        Player& p = group.addPlayer();
        p.countrycode = code;
        return p.getFlag();
    }

    TestCompetition comp;
    // Built from comp, so comp has to stay declared before it.
    TestGroup group { comp };
};

TEST_F(RatedFlagTest, OnlyCodesOfTheCountryListNameAFile)
{
    const std::string flags = path("prog/Flags/");
    struct Case
    {
        const char* code;
        const char* file;
    } const cases[] = {
        { "se", "se.gif" },
        { "SE", "se.gif" }, // the list's own spelling of the code
        { "gb-sct", "gb-sct.gif" },
        { "no", "00.gif" }, // known, without a picture
        { "", "00.gif" },
        { "xx", "00.gif" }, // a file, but no country of the list
        { "../secret", "00.gif" },
        { "../../prog/secret", "00.gif" },
        { "se/../../secret", "00.gif" },
        { "/etc/passwd", "00.gif" },
        { "se.gif\n", "00.gif" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(flagOf(c.code), flags + c.file) << c.code;

    // With the fallback picture gone, a code without a picture of its own gives an empty path
    // instead of the name of a missing file.
    std::filesystem::remove(path("prog/Flags/00.gif"));
    EXPECT_EQ(flagOf("no"), "");
    EXPECT_EQ(flagOf("../secret"), "");
    EXPECT_EQ(flagOf("se"), flags + "se.gif");
}

TEST_F(RatedFlagTest, ACountryListWithAPathForACodeIsRefused)
{
    // A user's own country list could carry any text as a code.
    const std::string fn = path("Countries.dat");
    {
        XmlWriter w(fn, 2, "", true);
        w.writetagstart("OVDCNTRYLST");
        settings.writefileinfo(w, "Countrylist");
        w.writetagstart("CountryList");
        for (const char* code : { "../secret", "se" }) {
            w.writetagstart("Country");
            w.writetag("ItemCode", code);
            w.writetag("ItemName", std::string("Name ") + code);
            w.writetagend();
        }
        w.writetagend();
        w.writetagend();
        w.finish();
    }
    settings.countrydata = fn;
    app->countries().loadFromSettings(settings);
    // Proves that the list did take the path as a code. Without this, the 00.gif below could
    // simply mean that the code was unknown.
    ASSERT_GE(theCountryList->searchCode("../secret", CTRY_STANDARD), 0);
    EXPECT_EQ(flagOf("../secret"), path("prog/Flags/00.gif"));
    EXPECT_EQ(flagOf("se"), path("prog/Flags/se.gif"));
}

} // namespace
