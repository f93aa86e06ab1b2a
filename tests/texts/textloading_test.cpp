/*
 * Checks how text files on disk change the program's texts: language files, custom texts, hints
 * and country names. Each test writes small files of `<key> <text>` pairs closed by `<0> <>`,
 * loads them, then compares the shared text tables, the country list or the log. The loaders
 * change global tables, so what an earlier load set still stands at the next one unless the
 * defaults are loaded again. The later tests run the whole start-up step, `readTexts`, against a
 * country list that may still be waiting to be read.
 */
#include "competition/competition.h"
#include "foundation/countrylist.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "tests/foundation/testapp.h"
#include "texts/hintdispatch.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"
#include "texts/textloading.h"

#include <gtest/gtest.h>
#include <string>

namespace textloading_test {

const std::string kInstall = OVRANDO_INSTALL_DIR;

struct TextLoadingTest : AppTest
{
    TextLoadingTest()
    {
        // The hint and country tests search the log for lines about keys, so text logging must be
        // on before anything is loaded.
        settings.logConfig = LOG_TEXT;
    }
    ~TextLoadingTest() override
    {
        // The local texts outlive the fixture; without this reset the "Wit" that one test loads
        // through number 511 would still stand in the next.
        initLocalTexts();
    }
    std::string write(const std::string& name, const std::string& text)
    {
        writeBytes(path(name), text);
        return path(name);
    }
    TextDispatcher texts;
    HintDispatcher hints;
};

TEST_F(TextLoadingTest, CustomTextsWinOnlyAfterAnExistingLanguageFile)
{
    const std::string lang = write("nl.lang", "<4905> <Zeker?> <4044> <XML-fout> <0> <>");
    // Holds 4905 but not 4044, so the first case shows both sources at once: "Echt zeker?" from
    // here and "XML-fout" from the language file.
    settings.customTexts = write("Custom.dat", "<4905> <Echt zeker?> <0> <>");
    struct Case
    {
        bool customs;
        bool languageExists;
        const char* sure;
        const char* xml;
    };
    const Case cases[] = {
        { true, true, "Echt zeker?", "XML-fout" },
        { false, true, "Zeker?", "XML-fout" },
        { true, false, "Are you sure?", "XML error" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.customs) + std::to_string(c.languageExists));
        // Each case must start from English: a load leaves alone what its file lacks, so the third
        // case, whose language file is missing, would otherwise still show the second case's
        // "Zeker?".
        loadDefaultTexts();
        settings.readCustomTexts = c.customs;
        EXPECT_EQ(
            loadLanguage(texts, c.languageExists ? lang : path("none.lang"), settings, nullptr), c.languageExists);
        EXPECT_EQ(txt(TXT_ARE_YOU_SURE), c.sure);
        EXPECT_EQ(txt(TXT_XML_ERROR), c.xml);
    }
}

TEST_F(TextLoadingTest, TwinTablesAreCopiedOnlyAfterAnExistingLanguageFile)
{
    // The twin table is shifted by one: entry 1 here turns up as entry 0 of `TXT_WEBROUNDSEL`. A
    // language file holding only the terminator is enough to trigger the copy.
    TXT_RANKROUNDSEL[1] = "Laatste ronde";
    EXPECT_FALSE(loadLanguage(texts, path("none.lang"), settings, nullptr));
    EXPECT_NE(TXT_WEBROUNDSEL[0], "Laatste ronde");
    EXPECT_TRUE(loadLanguage(texts, write("nl.lang", "<0> <>"), settings, nullptr));
    EXPECT_EQ(TXT_WEBROUNDSEL[0], "Laatste ronde");
}

TEST_F(TextLoadingTest, ASecondFileLeavesWhatTheFirstSetAndItLacks)
{
    loadLanguage(texts, write("one.lang", "<4905> <Zeker?> <4044> <XML-fout> <511> <Wit> <0> <>"), settings, nullptr);
    loadLanguage(texts, write("two.lang", "<4044> <XML-Fehler> <0> <>"), settings, nullptr);
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Zeker?");
    EXPECT_EQ(txt(TXT_XML_ERROR), "XML-Fehler");
    EXPECT_EQ(localTexts().txtGameListWhite, "Wit");
}

TEST_F(TextLoadingTest, TheCurrentCompetitionsNotationsWinOverTheFile)
{
    const std::string lang = write("nl.lang", "<4801> <W> <4803> <R> <0> <>");
    loadLanguage(texts, lang, settings, nullptr);
    EXPECT_EQ(txt(TXT_SYM_WIN), "W");
    EXPECT_EQ(txt(TXT_SYM_DRAW), "R");
    Competition c;
    c.reprWin = "+";
    c.reprDraw = "=";
    c.reprLoss = "-";
    // With a null competition the file's W and R stood; now the same file is read again and the
    // competition's own signs replace them. The result text "+--" is the win sign, a dash and the
    // loss sign.
    loadLanguage(texts, lang, settings, &c);
    EXPECT_EQ(txt(TXT_SYM_WIN), "+");
    EXPECT_EQ(txt(TXT_SYM_DRAW), "=");
    EXPECT_EQ(TXT_RES[1], "+--");
}

TEST_F(TextLoadingTest, HintsFileIsReadAndItsNumbersLogged)
{
    // One key of each sort: 5 is a number without a hint, 4051 is accepted silently, `abc` is no
    // number and is logged as dubious, and 0 ends the list without a log line.
    const std::string fn = write("nl.hint", "<5> <Tip> <4051> <Stil> <abc> <x> <0> <>");
    EXPECT_TRUE(loadHints(hints, fn, settings));
    const std::string log = logText();
    EXPECT_NE(log.find("Hint 5 is not a valid hint number"), std::string::npos) << log;
    EXPECT_EQ(log.find("Hint 4051"), std::string::npos) << log;
    EXPECT_EQ(log.find("Hint 0"), std::string::npos) << log;
    EXPECT_NE(log.find("<abc> is a dubious text key value in 'nl.hint'"), std::string::npos) << log;
    EXPECT_FALSE(loadHints(hints, path("none.hint"), settings));
}

TEST_F(TextLoadingTest, CountryNamesFileBesideTheLanguageFile)
{
    EXPECT_EQ(countryNamesFile("/lang/nederlands.lang"), "/lang/nederlands.cty");
    // Only a dot in the last path component starts an extension; the one in "v1.2" must not cut
    // the directory name. Of several dots in a file name, the last counts.
    EXPECT_EQ(countryNamesFile("/lang/v1.2/nederlands"), "/lang/v1.2/nederlands.cty");
    EXPECT_EQ(countryNamesFile("nl.old.lng"), "nl.old.cty");
}

struct ReadTextsTest : TextLoadingTest
{
    CountryList countries;
    // The list reads the shipped countries when first used.
    void listOnUse()
    {
        settings.countrydata = kInstall + "/Countries.dat";
        settings.auxCodes = kInstall + "/Countries.aux";
        countries.loadFromSettingsOnUse(settings);
        ASSERT_TRUE(countries.readIsPending());
    }
    void expectSortedByName()
    {
        // Compares neighbours with the program's own comparison, not by bytes. Equal names pass,
        // and so does a list of fewer than two items.
        for (int i = 1; i < countries.nrItems(); ++i)
            ASSERT_LE(theTools.cmp(countries.item(i - 1)->name, countries.item(i)->name), 0) << countries.item(i)->name;
    }
};

TEST_F(ReadTextsTest, StartUpAppliesLanguageHintsAndCountryNamesAfterTheListsRead)
{
    listOnUse();
    settings.language = write("nl.lang", "<4905> <Zeker?> <0> <>");
    settings.hints = write("nl.hint", "<5> <Tip> <0> <>");
    settings.allowHints = true;
    // By standard code, by IOC code in another case, by an alias.
    write("nl.cty", "<NL> <Nederland> <ger> <Duitsland> <Holland> <Holland!> <toolong> <Nergens> <0> <>");
    readTexts(texts, hints, settings, countries);
    EXPECT_EQ(txt(TXT_ARE_YOU_SURE), "Zeker?");
    EXPECT_NE(logText().find("Hint 5 is not a valid hint number"), std::string::npos);
    EXPECT_TRUE(countries.readIsPending()) << "the list is still read on use";
    countries.readPending();
    // `NL` and the alias `Holland` both lead to this country, so the later pair in the file
    // replaces "Nederland". France has no pair and keeps its shipped name.
    EXPECT_EQ(countries.getItemName("nl"), "Holland!");
    EXPECT_EQ(countries.getItemName("de"), "Duitsland");
    EXPECT_EQ(countries.getItemName("fr"), "France");
    expectSortedByName();
    const std::string log = logText();
    EXPECT_NE(log.find("Dubious key <toolong> in 'nl.cty'"), std::string::npos) << log;
    EXPECT_NE(log.find("Dubious key <Holland> in 'nl.cty'"), std::string::npos) << "logged, and applied as an alias";
    for (int i = 0; i < countries.nrItems(); ++i)
        EXPECT_NE(countries.item(i)->name, "Nergens") << "no country has that code";
}

TEST_F(ReadTextsTest, CountryNamesAreReadWithoutTheLanguageFileAndHintsOnlyWhenAllowed)
{
    listOnUse();
    // This file is never written, yet its path still decides where the country names are sought:
    // "missing.cty" in the same directory.
    settings.language = path("missing.lang");
    settings.hints = write("nl.hint", "<5> <Tip> <0> <>");
    // The hints file exists and holds the invalid number 5, so a log without "Hint 5" shows that
    // the file was not read.
    settings.allowHints = false;
    write("missing.cty", "<nl> <Nederland> <0> <>");
    readTexts(texts, hints, settings, countries);
    EXPECT_EQ(logText().find("Hint 5"), std::string::npos);
    // Asking for a name does not itself trigger the pending read; it gives an empty string until
    // `readPending` runs.
    EXPECT_EQ(countries.getItemName("nl"), "") << "not read yet";
    countries.readPending();
    EXPECT_EQ(countries.getItemName("nl"), "Nederland");
    expectSortedByName();
}

TEST_F(ReadTextsTest, CountryNamesApplyAtOnceToAListAlreadyRead)
{
    listOnUse();
    // Reading the list before `readTexts` is the point here: no read is pending any more, so the
    // names must be applied, and the list sorted again, within that call.
    countries.readPending();
    settings.language = path("nl.lang");
    write("nl.cty", "<NED> <Nederland> <0> <>");
    readTexts(texts, hints, settings, countries);
    EXPECT_EQ(countries.getItemName("nl"), "Nederland");
    expectSortedByName();
}

} // namespace textloading_test
