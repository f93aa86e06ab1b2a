/*
 * Checks how a date pattern is shown with a language's own letters, and the global store of local
 * texts that supplies those letters by default. Changes to the store last until initLocalTexts
 * puts the English texts back.
 */
#include "texts/localtexts.h"

#include <gtest/gtest.h>
#include <string>

namespace localtexts_test {

TEST(LocalTextsTest, DatePatternsWithTheLanguagesLetters)
{
    struct Case
    {
        const char* dmy;
        const char* pattern;
        const char* shown;
    };
    // The letters stand for day, month and year in that order: "TM" turns "yyyy-MM-dd" into
    // "yyyy-MM-TT", as the year has no letter, and a fourth letter is ignored. Quotes disappear
    // but the quoted letters are still replaced, so 'de' becomes "De" with "DMY". A letter may
    // take several bytes.
    const Case cases[] = {
        { "DMY", "dd-MM-yyyy", "DD-MM-YYYY" },
        { "DMY", "yyyy/M/d", "YYYY/M/D" },
        { "DMY", "yyyy-MM-dd", "YYYY-MM-DD" },
        { "TMJ", "dd.MM.yyyy", "TT.MM.JJJJ" },
        { "jma", "dd.MM.yyyy", "jj.mm.aaaa" },
        { "TM", "yyyy-MM-dd", "yyyy-MM-TT" },
        { "T", "dd-MM-yyyy", "TT-MM-yyyy" },
        { "", "dd-MM-yyyy", "dd-MM-yyyy" },
        { "", "d 'de' MMMM", "d de MMMM" },
        { "DMY", "d 'de' M", "D De M" },
        { "DMY", "Dd mM Yy", "DD mM YY" }, // case-sensitive
        { "\xD0\x94\xD0\x9C\xD0\x93", "dd.MM.yyyy",
            "\xD0\x94\xD0\x94.\xD0\x9C\xD0\x9C.\xD0\x93\xD0\x93\xD0\x93\xD0\x93" },
        { "\xC3\x9F"
          "M",
            "d/M/y", "\xC3\x9F/M/y" },
        { "DMYX", "y-M-d", "Y-M-D" },
        { "DMY", "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dmy) + " " + c.pattern);
        EXPECT_EQ(setDateString(c.pattern, c.dmy), c.shown);
    }
}

TEST(LocalTextsTest, StoreStartsWithTheEnglishDefaultsAndGetsThemBack)
{
    // Without a second argument the letters come from the store, so setting dmy below changes the
    // result.
    EXPECT_EQ(setDateString("dd-MM-yyyy"), "DD-MM-YYYY");
    localTexts().dmy = "TMJ";
    localTexts().txtRevCrit = "(omgekeerd)";
    EXPECT_EQ(setDateString("dd-MM-yyyy"), "TT-MM-JJJJ");
    initLocalTexts();
    const LocalTexts& t = localTexts();
    EXPECT_EQ(t.txtGameListIndex, "Index");
    EXPECT_EQ(t.txtGameListWhite, "White");
    EXPECT_EQ(t.txtGameListBlack, "Black");
    EXPECT_EQ(t.txtGameListResult, "Result");
    EXPECT_EQ(t.txtAbsenceListIndex, "Index");
    EXPECT_EQ(t.txtAbsenceListPlayer, "Player");
    EXPECT_EQ(t.txtAbsenceListReason, "Absence Reason");
    EXPECT_EQ(t.txtAbsenceListExtra, "Details");
    EXPECT_EQ(t.txtAbsenceListExtra2, "Opponent");
    EXPECT_EQ(t.txtRevCrit, "(reversed)");
    EXPECT_EQ(t.noPictureCaption, "No picture");
    EXPECT_EQ(t.dmy, "DMY");
    EXPECT_EQ(t.txtGameListType, "Type");
}

TEST(LocalTextsTest, EveryFieldIsReachedByItsOwnEnumerator)
{
    // A local object keeps the global store out of this test.
    LocalTexts texts;
    // All fields are written before any is read, so two enumerators sharing a field would show up
    // as an overwritten text.
    for (int f = 0; f < static_cast<int>(LocalTextField::Count); ++f)
        localTextField(texts, static_cast<LocalTextField>(f)) = "field " + std::to_string(f);
    const std::string* fields[] = { &texts.txtGameListIndex, &texts.txtGameListWhite, &texts.txtGameListBlack,
        &texts.txtGameListResult, &texts.txtAbsenceListIndex, &texts.txtAbsenceListPlayer, &texts.txtAbsenceListReason,
        &texts.txtAbsenceListExtra, &texts.txtAbsenceListExtra2, &texts.txtRevCrit, &texts.noPictureCaption, &texts.dmy,
        &texts.txtGameListType };
    // This catches a field added to the enumeration but not to the list; the order of the list is
    // checked only by the loop below.
    static_assert(std::size(fields) == static_cast<std::size_t>(LocalTextField::Count));
    for (int f = 0; f < static_cast<int>(LocalTextField::Count); ++f)
        EXPECT_EQ(*fields[f], "field " + std::to_string(f));
}

} // namespace localtexts_test
