/*
 * Checks calendar dates held as a count of days in a floating-point number, with the time of day
 * as the fraction. Dates are encoded and decoded, written through patterns by
 * theTools.DateToString and read back by StringToDate, which tries the given pattern, then the
 * locale's, and gives today when neither fits. The results also depend on the pinned clock, the
 * default month and day in theSettings and the process-wide formatSettings(), so a test sets what
 * it needs before the call. The last tests turn POSIX locale patterns into the program's own.
 */
#include "foundation/datetime.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"
#include "foundation/tools.h"
#include "tests/foundation/testapp.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The clock is pinned to 15 June 2024, 10:30; the settings and the format
// are put back after each test.
struct Dates : AppTest
{
    // A whole number without a time, so it can be compared directly with the date that
    // StringToDate falls back to.
    DateTime today = encodeDate(2024, 6, 15);
    void SetUp() override
    {
        pinClockForTests(today + encodeTime(10, 30, 0));
    }
    void TearDown() override
    {
        // Zero releases the pin, and dateNow() follows the real clock again.
        pinClockForTests(0);
    }
};

TEST_F(Dates, SerialDayNumbers)
{
    EXPECT_EQ(encodeDate(1899, 12, 30), 0);
    EXPECT_EQ(encodeDate(1900, 1, 1), 2);
    EXPECT_EQ(encodeDate(2019, 12, 31), 43830);
    // The 100 years from 1800 to 1900 have 24 leap days, so 36524 days; day 0 lies two days before
    // 1 January 1900, which leaves 36522, counted negative.
    EXPECT_EQ(encodeDate(1800, 1, 1), -36522);
    DateTime d = 0;
    EXPECT_FALSE(tryEncodeDate(2019, 2, 29, d));
    EXPECT_TRUE(tryEncodeDate(2020, 2, 29, d));
    EXPECT_FALSE(tryEncodeDate(2019, 13, 1, d));
    EXPECT_FALSE(tryEncodeDate(0, 1, 1, d));
    int y, m, dd;
    // Covers a negative day, day 0, a day with a fraction and 31 December 9999. The fraction must
    // not move the date, hence the comparison with the truncated value.
    for (DateTime v : { -36522.0, 0.0, 2.0, 43830.0, 43830.75, 2958465.0 }) {
        decodeDate(v, y, m, dd);
        EXPECT_EQ(encodeDate(y, m, dd), std::trunc(v));
    }
    decodeDate(43830.75, y, m, dd);
    EXPECT_EQ(y, 2019);
    EXPECT_EQ(m, 12);
    EXPECT_EQ(dd, 31);
    int h, n, s, ms;
    decodeTime(43830.75, h, n, s, ms);
    EXPECT_EQ(h, 18);
    EXPECT_EQ(n, 0);
    decodeTime(encodeTime(23, 59, 58, 999), h, n, s, ms);
    // Packs the four parts into one number, so that a millisecond lost in the floating-point
    // fraction shows up: 23, 59, 58 and 999 give 235958999.
    EXPECT_EQ(h * 10000000 + n * 100000 + s * 1000 + ms, 235958999);
    EXPECT_EQ(dayOfWeek(encodeDate(2019, 12, 31)), 3); // a Tuesday
    EXPECT_EQ(dayOfWeek(0), 7); // a Saturday
    // Days count from Sunday as 1. Day -36522 lies 5217 weeks and 3 days before the Saturday of
    // day 0, so a negative remainder must still end up in 1 to 7.
    EXPECT_EQ(dayOfWeek(encodeDate(1800, 1, 1)), 4); // a Wednesday
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_EQ(daysInMonth(2024, 2), 29);
}

TEST_F(Dates, PinnedClock)
{
    EXPECT_EQ(dateToday(), today);
    // 10:30 is 10.5 / 24 = 0.4375 of a day.
    EXPECT_DOUBLE_EQ(dateNow(), today + 0.4375);
    pinClockForTests(0);
    EXPECT_GT(dateNow(), encodeDate(2024, 1, 1));
}

TEST_F(Dates, WritesSeparatorsAsThemselves)
{
    // A dot differs from the slashes in the patterns, so a slash replaced by the locale's
    // separator would show in the result.
    formatSettings().dateSeparator = '.';
    const DateTime d = encodeDate(2019, 12, 31);
    EXPECT_EQ(theTools.DateToString(d, "dd/MM/yyyy"), "31/12/2019");
    EXPECT_EQ(theTools.DateToString(d, "dd'/'MM'/'yyyy"), "31/12/2019");
    EXPECT_EQ(theTools.DateToString(d, "yyyy\".\"mm\".\"dd"), "2019.12.31");
    EXPECT_EQ(theTools.DateToString(d, "yyyy-MM-dd"), "2019-12-31");
    // A format that quotes anything keeps an unquoted '/' as the locale's separator.
    EXPECT_EQ(theTools.DateToString(d, "dd/MM/yyyy' x'"), "31.12.2019 x");
}

TEST_F(Dates, PatternLanguage)
{
    // Single-digit parts show whether a pattern pads, and a different value for each part shows
    // when two are mixed up, as month 3 and minute 5 would be.
    const DateTime d = encodeDate(2019, 3, 4) + encodeTime(7, 5, 9, 42);
    struct Case
    {
        const char* format;
        const char* expected;
    } cases[] = {
        { "yyyy-M-d", "2019-3-4" },
        { "dd-mm-yy", "04-03-19" },
        { "MM-dd-yyyy", "03-04-2019" },
        { "yyyy-mm-dd hh:nn:ss", "2019-03-04 07:05:09" },
        { "h:n:s", "7:5:9" },
        { "hh:mm", "07:05" }, // m after an hour is minutes
        { "d mmm yyyy", "4 Mar 2019" },
        { "dddd d mmmm", "Monday 4 March" },
        { "ddd", "Mon" },
        { "zzz", "042" },
        // The separators of a format without quotes are quoted, so am/pm
        // needs a quote somewhere to mean the time of day.
        { "h' 'am/pm", "7 am" },
        { "h am/pm", "7 a3/p3" },
        { "ddddd", "2019-03-04" },
        { "'yy' yy", "yy 19" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(theTools.DateToString(d, c.format), c.expected) << c.format;
    EXPECT_EQ(theTools.DateToString(encodeDate(2019, 3, 4) + encodeTime(19, 0, 0), "hh:nn' 'AM/PM"), "07:00 PM");
    // The hour after midnight is written as 12, not 0. The pattern "ampm" gives capitals although
    // it is in small letters itself, while "am/pm" follows its own case.
    EXPECT_EQ(theTools.DateToString(encodeDate(2019, 3, 4) + encodeTime(0, 15, 0), "h:nn' 'ampm"), "12:15 AM");
}

TEST_F(Dates, ReadsAYearAloneWithTheDefaultMonthAndDay)
{
    EXPECT_EQ(theTools.StringToDate("1985", "dd-MM-yyyy"), encodeDate(1985, 1, 1));
    theSettings->dfltMonth = 7;
    theSettings->dfltDay = 20;
    EXPECT_EQ(theTools.StringToDate("1985", "dd-MM-yyyy"), encodeDate(1985, 7, 20));
    // 30 February does not exist, so the year alone cannot be completed and the result is the
    // pinned day.
    theSettings->dfltMonth = 2;
    theSettings->dfltDay = 30;
    EXPECT_EQ(theTools.StringToDate("1985", "dd-MM-yyyy"), today);
}

TEST_F(Dates, ReadsDatesInTheFormatsOrder)
{
    // The order of the parts comes from the pattern, while the separators in the text may differ
    // from it or be absent. Without separators the digits are cut by the pattern: 311219 becomes
    // 31, 12 and 19.
    struct Case
    {
        const char* text;
        const char* format;
        DateTime expected;
    } cases[] = {
        { "31.12.2019", "dd-MM-yyyy", encodeDate(2019, 12, 31) },
        { " 31/12/2019 ", "dd-MM-yyyy", encodeDate(2019, 12, 31) },
        { "2019-12-31", "yyyy-MM-dd", encodeDate(2019, 12, 31) },
        { "12/31/2019", "MM/dd/yyyy", encodeDate(2019, 12, 31) },
        { "2019|1|2", "yyyy.M.d", encodeDate(2019, 1, 2) },
        { "31122019", "dd-MM-yyyy", encodeDate(2019, 12, 31) },
        { "20191231", "yyyy-MM-dd", encodeDate(2019, 12, 31) },
        { "12312019", "MM/dd/yyyy", encodeDate(2019, 12, 31) },
        { "311219", "dd-MM-yy", encodeDate(2019, 12, 31) },
        { "31.12.80", "dd-MM-yyyy", encodeDate(1980, 12, 31) }, // two-digit years: 1974 .. 2073
        { "1.1.73", "dd-MM-yyyy", encodeDate(2073, 1, 1) },
        { "1.1.74", "dd-MM-yyyy", encodeDate(1974, 1, 1) },
        { "3.4", "dd-MM-yyyy", encodeDate(2024, 4, 3) }, // the current year
        { "3.4", "MM-dd-yyyy", encodeDate(2024, 3, 4) },
        { "2019 - 12 - 31", "yyyy-MM-dd", encodeDate(2019, 12, 31) },
        // Not readable in the given format, but in the locale's (yyyy-MM-dd).
        { "2019-12-31", "dd-MM-yyyy", encodeDate(2019, 12, 31) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(theTools.StringToDate(c.text, c.format), c.expected) << c.text << " as " << c.format;
}

TEST_F(Dates, UnreadableDatesGiveToday)
{
    // Among these are a day that does not exist, four parts instead of three, a trailing letter,
    // and five digits, which fill neither a six-digit nor an eight-digit date.
    for (const char* text : { "", "   ", "31.02.2019", "abc", "0", "1.2.3.4", "31-12-2019x", "12345" })
        EXPECT_EQ(theTools.StringToDate(text, "dd-MM-yyyy"), today) << text;
}

TEST_F(Dates, LeavesTheProcessWideFormatAlone)
{
    formatSettings().dateSeparator = '/';
    formatSettings().shortDateFormat = "MM/dd/yyyy";
    EXPECT_EQ(theTools.StringToDate("31.12.2019", "dd-MM-yyyy"), encodeDate(2019, 12, 31));
    // 31 cannot be a month in the given day-first order, so the month-first order of the locale is
    // used, even with dots in place of its slashes.
    EXPECT_EQ(theTools.StringToDate("12.31.2019", "dd-MM-yyyy"), encodeDate(2019, 12, 31)); // the locale's order
    EXPECT_EQ(formatSettings().dateSeparator, '/');
    EXPECT_EQ(formatSettings().shortDateFormat, "MM/dd/yyyy");
}

TEST_F(Dates, RoundTrip)
{
    // The patterns have four-digit years because 1950 would not survive two digits: 50 is read as
    // 2050.
    for (const char* format : { "yyyy-MM-dd", "dd-MM-yyyy", "MM-dd-yyyy", "yyyy/M/d", "dd.MM.yyyy", "M.d.yyyy" }) {
        for (DateTime d : { encodeDate(1950, 1, 31), encodeDate(2000, 2, 29), encodeDate(2024, 12, 1) })
            EXPECT_EQ(theTools.StringToDate(theTools.DateToString(d, format), format), d) << format;
    }
}

TEST_F(Dates, ShortDateFormatOfTheLocale)
{
    struct Case
    {
        const char* posix;
        const char* format;
        char separator;
    } cases[] = {
        { "%d.%m.%Y", "dd.MM.yyyy", '.' },
        { "%m/%d/%y", "MM/dd/yy", '/' },
        { "%Y-%m-%d", "yyyy-MM-dd", '-' },
        { "%F", "yyyy-MM-dd", '-' },
        { "%D", "MM/dd/yy", '/' },
        { "%e/%m/%Y", "d/MM/yyyy", '/' },
        { "%a %d/%m/%Y", "ddd dd/MM/yyyy", '/' },
        { "%Ey.%m.%d", "yy.MM.dd", '.' },
    };
    for (const Case& c : cases) {
        std::string format;
        char sep = 0;
        // A failed conversion ends the test here, as the two outputs would hold nothing worth
        // comparing.
        ASSERT_TRUE(dateFormatFromPosix(c.posix, format, sep)) << c.posix;
        EXPECT_EQ(format, c.format);
        EXPECT_EQ(sep, c.separator);
    }
    // Recognisable start values prove that a refused pattern leaves both outputs untouched.
    // Refused are, among others, patterns without separators, without a year, or ending in a lone
    // percent sign.
    std::string format = "kept";
    char sep = 'k';
    for (const char* bad : { "", "%d%m%Y", "%d.%m", "%x", "%Y\xeb\x85\x84 %m %d", "%a %b %e", "%d.%m.%" }) {
        EXPECT_FALSE(dateFormatFromPosix(bad, format, sep)) << bad;
        EXPECT_EQ(format, "kept");
        EXPECT_EQ(sep, 'k');
    }
}

TEST_F(Dates, TheCLocaleKeepsTheProgramsDefaults)
{
    // The tests run in C.UTF-8.
    formatSettings() = FormatSettings();
    // The C locale has a date pattern of its own, month first with slashes, and it must not
    // replace the program's year-first default.
    initFormatSettingsFromLocale();
    EXPECT_EQ(formatSettings().decimalSeparator, '.');
    EXPECT_EQ(formatSettings().dateSeparator, '-');
    EXPECT_EQ(formatSettings().shortDateFormat, "yyyy-MM-dd");
    EXPECT_EQ(formatSettings().longMonthNames[0], "January");
}

} // namespace
