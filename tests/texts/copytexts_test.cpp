/*
 * Checks how translated texts are copied from source entries to their twins and joined into dialog
 * filters, and that the table of copies is consistent. Some tests call copyTexts directly after
 * marking or leaving the tables; others go through loadLanguage, where the copy happens only if a
 * language file was read. All of them work on the program's global tables and catalogue, so the
 * fixture fills these again after each test.
 */
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "tests/foundation/testapp.h"
#include "texts/copytexts.h"
#include "texts/textdispatch.h"
#include "texts/textloading.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace copytexts_test {

struct CopyTextsTest : AppTest
{
    // The marks and translations sit in globals that outlive the test, so without refilling them
    // an entry such as "RRS#0" could reach a later test.
    ~CopyTextsTest() override
    {
        loadDefaultTexts();
        fillEnumNames();
    }
    std::string write(const std::string& name, const std::string& text)
    {
        writeBytes(path(name), text);
        return path(name);
    }
};

// A translation reaches each twin entry from the right source entry.
TEST_F(CopyTextsTest, TwinEntriesTakeEachEntryFromItsSource)
{
    // Each entry names its table and index, so a copied value tells where it came from: "RCOL#32"
    // can only be entry 32 of TXT_RCOL.
    auto mark = [](std::vector<std::string>& t, const std::string& name) {
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = name + "#" + std::to_string(i);
    };
    mark(TXT_RANKROUNDSEL, "RRS");
    mark(TXT_GD, "GD");
    mark(TXT_RCOL, "RCOL");
    mark(ABBR_RCOL, "ARCOL");
    mark(TXT_KFACTKIND, "KF");
    mark(TXT_CRIT, "CRIT");
    mark(TXT_FILTEROP, "FOP");
    copyTexts(nullptr);

    struct Copy
    {
        const std::vector<std::string>* table;
        // Whole vectors are compared, so order and size count too: the source's entry 0 belongs at
        // index 3 of TXT_WEBROUNDSEL, and "RRS#4" appears nowhere.
        std::vector<std::string> expected;
    } copies[] = {
        { &TXT_WEBROUNDSEL, { "RRS#1", "RRS#2", "RRS#3", "RRS#0", "RRS#5", "RRS#6" } },
        { &TXT_PCFLEX, { "GD#0", "RCOL#32", "RCOL#33", "RCOL#34", "RCOL#80" } },
        { &ABBR_PCFLEX, { "", "ARCOL#32", "ARCOL#33", "ARCOL#34", "ARCOL#80" } },
        { &TXT_MCMAHONKIND, { "KF#0", "KF#1", "KF#2" } },
        { &TXT_MOVESORT, { "CRIT#58", "CRIT#57", "CRIT#36", "CRIT#59" } },
        { &TXT_TEXTFILTEROP, { "FOP#8", "FOP#9" } },
    };
    for (const auto& c : copies)
        EXPECT_EQ(*c.table, c.expected);
    // TXT_CRIT is a source and a destination at once: entries 6 and 7 take texts of TXT_RCOL,
    // while their neighbours 5 and 8 must keep their own marks.
    EXPECT_EQ(TXT_CRIT[5], "CRIT#5");
    EXPECT_EQ(TXT_CRIT[6], "RCOL#7");
    EXPECT_EQ(TXT_CRIT[7], "RCOL#8");
    EXPECT_EQ(TXT_CRIT[8], "CRIT#8");
}

TEST_F(CopyTextsTest, TwinCopyOfEnglishTextsUsesTheSourceWording)
{
    copyTexts(nullptr);
    // Without a copy this entry reads "No round", so "None" shows that the source's wording
    // replaced it.
    EXPECT_EQ(TXT_WEBROUNDSEL[3], "None");
    EXPECT_EQ(TXT_PCFLEX[2], "Sonn Berger");
    EXPECT_EQ(ABBR_PCFLEX[4], "Fl");
    EXPECT_EQ(TXT_MOVESORT[1], "Player number");
    EXPECT_EQ(TXT_CRIT[6], "Subminor for");
    EXPECT_EQ(TXT_MCMAHONKIND, TXT_KFACTKIND);
}

// The filters are joined from the file-type texts as the language file left
// them, in the order of their dialogs' file types, and nothing is trimmed.
TEST_F(CopyTextsTest, FiltersAreJoinedFromTheTranslatedFileTypes)
{
    // Only two file types are translated, so the joined filters mix them with English ones. The
    // blank before the bar in "Getrennt |" must survive the joining.
    const std::string lang = write("de.lang", "<4926> <Ovrando-Dateien|*.ovd> <4934> <Getrennt |*.txt> <0> <>");
    TextDispatcher texts;
    ASSERT_TRUE(loadLanguage(texts, lang, settings, nullptr));
    EXPECT_EQ(txt(TXT_SAVE_COMP_FILTER),
        "Ovrando-Dateien|*.ovd|Ovrando templates|*.otpl|Compressed Ovrando files|*.ovdz|"
        "Compressed Ovrando templates|*.otplz|TRF files|*.trf|TRFX files|*.trfx");
    EXPECT_EQ(txt(TXT_OPEN_COMP_FILTER),
        "Ovrando-Dateien|*.ovd|Ovrando templates|*.otpl|Compressed Ovrando files|*.ovdz|"
        "Compressed Ovrando templates|*.otplz|Ovrando automatic backups|*.oab|Ovrando backups|*.obk|"
        "TRF files|*.trf|TRFX files|*.trfx");
    EXPECT_EQ(txt(TXT_REPORT_FILTER),
        "Text files|*.txt|HTML files|*.html|CSV files|*.csv|Getrennt |*.txt|Excel files|*.xlsx");
}

// Without a language file nothing is copied: the duplicates keep their
// defaults even where their sources hold other texts.
TEST_F(CopyTextsTest, NoCopyWithoutALanguageFile)
{
    // Taken before the sources change, so the later comparison would reveal a filter that was
    // joined again.
    const std::string openFilter = txt(TXT_OPEN_COMP_FILTER);
    setText(TXT_FILTER_OVD, "Eigene|*.ovd");
    TXT_RANKROUNDSEL[0] = "Keine";
    // A custom texts file that exists does not stand in for the missing language file:
    // loadLanguage still returns false and nothing is copied.
    settings.readCustomTexts = true;
    settings.customTexts = write("Custom.dat", "<3960> <Keine> <0> <>");
    TextDispatcher texts;
    EXPECT_FALSE(loadLanguage(texts, path("missing.lang"), settings, nullptr));
    EXPECT_EQ(txt(TXT_OPEN_COMP_FILTER), openFilter);
    EXPECT_EQ(TXT_WEBROUNDSEL[3], "No round");
}

// The table names what exists: every table entry and catalogue text of a
// row is there, no destination is copied twice, and the catalogue sources
// are the texts of their numbers.
TEST_F(CopyTextsTest, EveryRowNamesExistingEnds)
{
    std::set<std::tuple<TextTargetKind, std::string_view, std::string_view, int>> destinations;
    for (const CopyRow& row : copyRows()) {
        SCOPED_TRACE(
            std::string(row.to.window) + " " + std::string(row.to.target) + " " + std::to_string(row.to.index));
        // The kind, window, target and index together identify a destination; emplace reports
        // false when an earlier row already had the same four.
        EXPECT_TRUE(destinations.emplace(row.to.kind, row.to.window, row.to.target, row.to.index).second);
        EXPECT_FALSE(row.from.empty());
        // A joint is present exactly when a row has several sources to join.
        EXPECT_EQ(row.from.size() > 1, !row.joint.empty());
        for (const TextTargetRow& end : row.from) {
            // Window sources are left out because no windows are passed here from which their text
            // could be read.
            if (!isWindowKind(end.kind)) {
                EXPECT_TRUE(copySourceText(end, nullptr).has_value()) << end.target << " " << end.index;
            }
        }
    }
    EXPECT_EQ(defaultText(TXT_UNRATED_GAMES).number, 4095);
    EXPECT_EQ(defaultText(TXT_NOT_SUBMITTED).number, 4097);
}

} // namespace copytexts_test
