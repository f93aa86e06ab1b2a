/*
 * Checks the table of text targets from two sides. The first three tests compare its rows with the
 * sources they point at: the catalogue, the enum tables, the local texts and the picture format.
 * The last one sends a marker for each number through a language file and compares where the
 * markers land, and what is logged, with the same rows. Both sides are needed, since a row can be
 * well formed and still be delivered to the wrong place.
 */
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/pictureformat.h"
#include "tests/texts/languagefiletest.h"
#include "texts/localtexts.h"
#include "texts/texttargets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace texttargets_test {

TEST(TextTargetsTest, RowsAreSortedAndEachNumberHasOneTargetBut1758)
{
    std::map<int, int> rowsOf;
    // Lies below any valid number, so the first row passes. The comparison allows equality because
    // the rows of 1758 follow each other.
    int previous = -1;
    for (const TextTargetRow& row : textTargetRows()) {
        SCOPED_TRACE(row.number);
        EXPECT_GE(row.number, previous) << "sorted by number";
        previous = row.number;
        EXPECT_GT(row.number, 0);
        EXPECT_LE(row.number, kLastTextNumber);
        EXPECT_NE(row.number, kSilentTextNumber);
        ++rowsOf[row.number];
    }
    // Only numbers that have a row are in the map, so a number with no row at all goes unnoticed
    // here.
    for (const auto& [number, count] : rowsOf)
        EXPECT_EQ(count, number == 1758 ? 3 : 1) << number;
}

TEST(TextTargetsTest, EveryNumberedCatalogueTextHasItsRow)
{
    // emplace keeps the first row of a repeated number, so later rows of the same number are not
    // compared.
    std::map<int, const TextTargetRow*> byNumber;
    for (const TextTargetRow& row : textTargetRows())
        byNumber.emplace(row.number, &row);
    int numbered = 0;
    for (int k = 0; k < TXT_COUNT; ++k) {
        const DefaultText& text = defaultText(static_cast<TextId>(k));
        if (text.number <= 0)
            continue;
        ++numbered;
        SCOPED_TRACE(text.name);
        // Must stop the test here: operator[] below would insert a null pointer for a missing
        // number, which is then dereferenced.
        ASSERT_TRUE(byNumber.count(text.number));
        const TextTargetRow& row = *byNumber[text.number];
        EXPECT_EQ(row.kind, TextTargetKind::Catalogue);
        EXPECT_EQ(row.index, k);
        EXPECT_EQ(row.target, text.name);
        EXPECT_EQ(row.englishDefault, text.english ? text.english : "");
    }
    // Keeps the test from passing on a catalogue without numbers, where the loop would compare
    // nothing.
    EXPECT_GT(numbered, 0);
}

// Each kind names what it needs, and the defaults are the targets' own.
TEST(TextTargetsTest, RowsNameTheirTargets)
{
    for (const TextTargetRow& row : tableTextTargetRows()) {
        SCOPED_TRACE(row.number);
        switch (row.kind) {
        case TextTargetKind::Catalogue:
            ADD_FAILURE() << "catalogue texts keep their numbers in the catalogue";
            break;
        case TextTargetKind::TableEntry: {
            const EnumTableInfo* table = findEnumTable(row.target);
            ASSERT_TRUE(table && table->texts);
            EXPECT_EQ(table->translation, EnumTranslation::Language);
            // Both bounds are asserted before the index is used on the table's texts.
            ASSERT_GE(row.index, 0);
            ASSERT_LT(row.index, static_cast<int>(table->texts->size()));
            EXPECT_EQ((*table->texts)[row.index], row.englishDefault);
            break;
        }
        case TextTargetKind::LocalText:
            ASSERT_GE(row.index, 0);
            ASSERT_LT(row.index, static_cast<int>(LocalTextField::Count));
            EXPECT_EQ(row.target, localTextInfo(static_cast<LocalTextField>(row.index)).name);
            EXPECT_EQ(row.englishDefault, localTextInfo(static_cast<LocalTextField>(row.index)).english);
            break;
        case TextTargetKind::PictureText: {
            const TPictureFormat english;
            ASSERT_NE(english.text(row.number), nullptr);
            EXPECT_EQ(*english.text(row.number), row.englishDefault);
            break;
        }
        default:
            EXPECT_TRUE(isWindowKind(row.kind) || row.kind == TextTargetKind::SettingsString);
            // Only a window caption may have an empty target.
            EXPECT_FALSE(row.target.empty() && row.kind != TextTargetKind::WindowCaption);
            if (isWindowKind(row.kind)) {
                EXPECT_FALSE(row.window.empty());
            }
            break;
        }
    }
}

} // namespace texttargets_test

namespace texttargets_test {

struct WholeRangeTest : languagefiletest::LanguageFileTest
{
};

// A marker for every number from 1 to the last: each lands exactly where its
// rows say (the main window's local texts and the settings strings are
// checked by their own tests), and each number without a row is logged once
// as not valid, but for the one silent number.
TEST_F(WholeRangeTest, EveryNumberReachesItsOwnTargetsOrIsLogged)
{
    const std::string log = read(languagefiletest::markerFile({ { 1, kLastTextNumber } }));

    std::map<int, std::vector<languagefiletest::Place>> expected;
    std::set<int> withoutRow;
    for (int n = 1; n <= kLastTextNumber; ++n)
        if (n != kSilentTextNumber)
            withoutRow.insert(n);
    for (const TextTargetRow& row : textTargetRows()) {
        withoutRow.erase(row.number);
        // These two kinds still take their number out of withoutRow above, but add no expected
        // place.
        if (row.kind != TextTargetKind::LocalText && row.kind != TextTargetKind::SettingsString)
            expected[row.number].push_back(languagefiletest::placeOf(row));
    }
    std::map<int, std::vector<languagefiletest::Place>> found = languagefiletest::markersFound(windows);
    std::string differences;
    for (int n = 1; n <= kLastTextNumber; ++n) {
        std::vector<languagefiletest::Place> want = expected[n];
        std::vector<languagefiletest::Place> got = found[n];
        // The order of delivery does not matter, but repeats do: a marker given twice to one place
        // differs from a single row.
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        if (want != got)
            differences += " " + std::to_string(n);
    }
    EXPECT_EQ(differences, "") << "numbers whose markers are not exactly where their rows say";

    std::set<int> logged;
    const std::string lead = "Text ";
    // In "Text 12 is not a valid text number" at position 0, the lead is 5 long and end is 7, so 7
    // - 0 - 5 = 2 characters, "12", are converted.
    for (std::size_t at = log.find(lead); at != std::string::npos; at = log.find(lead, at + 1)) {
        // Any other log line containing "Text " either fails here or breaks the number's
        // conversion.
        const std::size_t end = log.find(" is not a valid text number", at);
        ASSERT_NE(end, std::string::npos) << log.substr(at, 80);
        EXPECT_TRUE(logged.insert(std::stoi(log.substr(at + lead.size(), end - at - lead.size()))).second)
            << "each number once";
        at = end;
    }
    EXPECT_EQ(logged, withoutRow);
}

} // namespace texttargets_test
