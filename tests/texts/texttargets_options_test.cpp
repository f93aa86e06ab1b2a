// The numbers 3000 to 3999 read from a language file: each text lands in the
// one entry, catalogue text or control its number names, out-of-order numbers
// included; the numbers without a target are logged; the copying step after
// the file passes the entries on to their twin tables; the English defaults
// read back change nothing.

#include "competition/competition.h"
#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/texts/languagefiletest.h"
#include "texts/copytexts.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"
#include "texts/textloading.h"
#include "texts/texttargets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace texttargets_options_test {

using languagefiletest::fileToken;

constexpr int kFirst = 3000;
constexpr int kLast = 3999;

// The numbers of the range that name no target.
constexpr std::pair<int, int> kWithoutTarget[] = {
    { 3000, 3009 },
    { 3017, 3020 },
    { 3037, 3040 },
    { 3043, 3045 },
    { 3107, 3109 },
    { 3116, 3119 },
    { 3130, 3139 },
    { 3144, 3149 },
    { 3156, 3160 },
    { 3163, 3189 },
    { 3194, 3199 },
    { 3232, 3299 },
    { 3309, 3349 },
    { 3354, 3374 },
    { 3380, 3389 },
    { 3393, 3399 },
    { 3418, 3449 },
    { 3459, 3474 },
    { 3478, 3479 },
    { 3484, 3489 },
    { 3496, 3499 },
    { 3507, 3529 },
    { 3535, 3547 },
    { 3563, 3569 },
    { 3574, 3589 },
    { 3594, 3609 },
    { 3624, 3629 },
    { 3638, 3699 },
    { 3702, 3709 },
    { 3714, 3719 },
    { 3729, 3734 },
    { 3737, 3739 },
    { 3748, 3749 },
    { 3756, 3779 },
    { 3785, 3789 },
    { 3794, 3799 },
    { 3889, 3889 },
    { 3895, 3959 },
    { 3967, 3970 },
    { 3973, 3979 },
    { 3981, 3981 },
    { 3999, 3999 },
};

bool withoutTarget(int number)
{
    for (const auto& [first, last] : kWithoutTarget)
        if (number >= first && number <= last)
            return true;
    return false;
}

using languagefiletest::marker;
using languagefiletest::Place;

struct OptionTextsTest : languagefiletest::LanguageFileTest
{
    std::map<int, std::vector<Place>> markersFound() const
    {
        return languagefiletest::markersFound(windows);
    }
    static std::string markerFile()
    {
        return languagefiletest::markerFile({ { kFirst, kLast } });
    }
};

TEST_F(OptionTextsTest, EachMarkerLandsInItsOwnTargetAndTheRestIsLogged)
{
    const std::string log = read(markerFile());
    const std::map<int, std::vector<Place>> found = markersFound();
    std::map<int, const TextTargetRow*> rowOf;
    for (const TextTargetRow& row : textTargetRows())
        rowOf.emplace(row.number, &row);
    for (int n = kFirst; n <= kLast; ++n) {
        SCOPED_TRACE(n);
        const std::string line = "Text " + std::to_string(n) + " is not a valid text number";
        const auto it = found.find(n);
        if (withoutTarget(n)) {
            EXPECT_EQ(rowOf.count(n), 0u);
            EXPECT_NE(log.find(line), std::string::npos);
            EXPECT_TRUE(it == found.end()) << "the marker landed somewhere";
            continue;
        }
        ASSERT_EQ(rowOf.count(n), 1u) << "a number with a target has a row";
        EXPECT_EQ(log.find(line), std::string::npos);
        ASSERT_NE(it, found.end()) << "the marker went nowhere";
        EXPECT_EQ(it->second, std::vector<Place> { languagefiletest::placeOf(*rowOf[n]) })
            << "exactly the row's target";
    }
    EXPECT_EQ(log.find("placeholders"), std::string::npos) << log;
}

// Inside a table's block the numbers do not follow the entries: these land
// where the lists show them.
TEST_F(OptionTextsTest, NumbersOutOfEntryOrderLandOnTheirEntries)
{
    read(markerFile());
    struct Case
    {
        int number;
        const std::vector<std::string>* table;
        int index;
    };
    const Case cases[] = {
        { 3200, &TXT_ABS, 1 }, // "Abs no msg"
        { 3201, &TXT_ABS, 0 }, // "Abs with msg"
        { 3212, &TXT_ABS, 29 }, // "N/A"
        { 3216, &TXT_ABS, 6 }, // "Manual pairing bye"
        { 3225, &TXT_ABS, 28 }, // empty
        { 3227, &TXT_ABS, 7 }, // "Loss bye"
        { 3301, &TXT_AVAIL, 2 }, // "Abs no msg"
        { 3302, &TXT_AVAIL, 1 }, // "Abs with msg"
        { 3306, &TXT_AVAIL, 11 }, // "Loss bye", not TXT_ABS 7's
        { 3122, &TXT_FILTEROP, 5 }, // "<="
        { 3123, &TXT_FILTEROP, 4 }, // "<"
        { 3124, &TXT_FILTEROP, 2 }, // ">"
        { 3046, &TXT_CRIT, 16 }, // "Moyenne"
        { 3050, &TXT_CRIT, 0 }, // empty
        { 3072, &TXT_CRIT, 55 }, // "Rank"
        { 3099, &TXT_CRIT, 32 }, // "Koya"
        { 3404, &TXT_RES, 15 }, // "Adjourned"
        { 3405, &TXT_RES, 17 }, // "Resumed"
        { 3411, &TXT_RES, 4 }, // "½-½ +/-"
        { 3454, &TXT_TEAMRES, 7 }, // "Adjourned"
        { 3457, &TXT_TEAMRES, 4 }, // "Draw +"
        { 3548, &TXT_VALUECALC, 11 }, // "Position"
        { 3592, &TXT_REPFORMAT, 3 }, // "Separated text"
        { 3614, &TXT_RESCHOICE, 7 }, // "1-0F"
        { 3623, &TXT_RESCHOICE, 13 }, // "Adjourned"
        { 3637, &TXT_BOARDSCORE, 7 }, // "Adjourned"
        { 3701, &TXT_GAMEMODE, 1 }, // "Free"
        { 3753, &TXT_CHARTVALUE, 5 }, // "TPR"
        { 3802, &TXT_RCOL, 44 }, // "Games"
        { 3885, &TXT_RCOL, 7 }, // "Subminor for"
        { 3894, &TXT_RCOL, 26 }, // "Alt score"
        { 3962, &TXT_RANKROUNDSEL, 4 }, // "All rounds"
        { 3972, &TXT_GROUPSEL, 1 }, // "All groups"
        { 3982, &TXT_PLT, 1 }, // "Number"
        { 3993, &TXT_PLT, 2 }, // "Pairing number"
        { 3998, &TXT_PLT, 12 }, // "Value rank"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_LT(c.index, static_cast<int>(c.table->size()));
        EXPECT_EQ((*c.table)[c.index], marker(c.number));
    }
    const std::pair<int, TextId> catalogue[] = {
        { 3206, TXT_OTHER1_LBL },
        { 3207, TXT_OTHER2_LBL },
        { 3208, TXT_OTHER3_LBL },
        { 3223, TXT_OTHER4_LBL },
        { 3224, TXT_OTHER5_LBL },
        { 3230, TXT_ADJ },
    };
    for (const auto& [number, id] : catalogue)
        EXPECT_EQ(txt(id), marker(number)) << number;
    const auto rows = textTargetRows();
    const auto check = std::find_if(windows.calls.begin(), windows.calls.end(),
        [&rows](const auto& call) { return rows[call.first].number == 3231; });
    ASSERT_NE(check, windows.calls.end());
    EXPECT_EQ(rows[check->first].kind, TextTargetKind::ControlText);
    EXPECT_EQ(rows[check->first].window, "MainForm");
    EXPECT_EQ(rows[check->first].target, "AbsPerPeriod");
    EXPECT_EQ(check->second, marker(3231));
    // The five user-defined absences keep the competition's labels, which no number reaches.
    for (int i = 10; i <= 14; ++i)
        EXPECT_EQ(TXT_ABS[i], TXT_AVAIL[i - 4]) << i;
}

// After the file the copying step passes entries on to the tables that show
// them under no number of their own.
TEST_F(OptionTextsTest, TheCopyingStepPassesTheEntriesOn)
{
    read(markerFile());
    copyTexts(nullptr);
    auto markers = [](std::initializer_list<int> numbers) {
        std::vector<std::string> m;
        for (const int n : numbers)
            m.push_back(marker(n));
        return m;
    };
    EXPECT_EQ(std::vector<std::string>(TXT_CRIT.begin() + 6, TXT_CRIT.begin() + 8), markers({ 3885, 3886 }));
    EXPECT_EQ(std::vector<std::string>(TXT_PCFLEX.begin() + 1, TXT_PCFLEX.end()), markers({ 3813, 3814, 3856, 3812 }));
    EXPECT_EQ(std::vector<std::string>(TXT_MOVESORT.begin(), TXT_MOVESORT.begin() + 3), markers({ 3071, 3073, 3061 }));
    EXPECT_EQ(TXT_TEXTFILTEROP, markers({ 3128, 3129 }));
    EXPECT_EQ(TXT_WEBROUNDSEL, markers({ 3961, 3963, 3964, 3960, 3965, 3966 }));
}

// The result notations of the current competition win over the file's texts
// for their entries; the entries without a notation keep the file's.
TEST_F(OptionTextsTest, ResultNotationsWinOverTheFileButNotEverywhere)
{
    const std::string fn = path("nl.lang");
    writeBytes(fn, "<3401> <Wit wint> <3404> <Afgebroken> <3209> <1R> <3623> <Afgebr.> <3637> <Afgebr> <0> <>");
    Competition c;
    ASSERT_TRUE(loadLanguage(texts, fn, settings, &c));
    EXPECT_EQ(TXT_RES[1], "1-0");
    EXPECT_EQ(TXT_ABS[22], "1F");
    EXPECT_EQ(TXT_RES[15], "Afgebroken");
    EXPECT_EQ(TXT_RESCHOICE[13], "Afgebr.");
    EXPECT_EQ(TXT_BOARDSCORE[7], "Afgebr");
    ASSERT_TRUE(loadLanguage(texts, fn, settings, nullptr));
    EXPECT_EQ(TXT_RES[1], "Wit wint") << "without a competition the file's text stays";
    EXPECT_EQ(TXT_ABS[22], "1R");
}

TEST_F(OptionTextsTest, TheEnglishDefaultsChangeNoText)
{
    const std::vector<std::string> before = languagefiletest::everyText();
    std::string file;
    std::vector<const TextTargetRow*> windowRows;
    for (const TextTargetRow& row : textTargetRows()) {
        if (row.number < kFirst || row.number > kLast)
            continue;
        file += "<" + std::to_string(row.number) + "> " + fileToken(row.englishDefault) + "\n";
        if (isWindowKind(row.kind))
            windowRows.push_back(&row);
    }
    EXPECT_EQ(read(file + "<0> <>"), "");
    EXPECT_EQ(languagefiletest::everyText(), before);
    const auto rows = textTargetRows();
    ASSERT_EQ(windows.calls.size(), windowRows.size());
    for (std::size_t k = 0; k < windowRows.size(); ++k) {
        EXPECT_EQ(&rows[windows.calls[k].first], windowRows[k]);
        EXPECT_EQ(windows.calls[k].second, windowRows[k]->englishDefault);
    }
    EXPECT_EQ(txt(TXT_ADJ), "Adj");
    EXPECT_EQ(TXT_FILTEROP[1], "<>");
    EXPECT_EQ(TXT_ABS[18], "½");
}

} // namespace texttargets_options_test
