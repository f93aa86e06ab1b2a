#include "foundation/datetime.h"

#include <cmath>
#include <ctime>

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (Howard Hinnant's
// days_from_civil), so that negative years and far dates need no tables.
int64_t daysFromCivil(int64_t y, int m, int d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& year, int& month, int& day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// 30 December 1899, day 0 of the serial dates, counted from 1 January 1970.
constexpr int64_t serialEpoch = -25569;

DateTime pinnedNow = 0;

} // namespace

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static const int days[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool tryEncodeDate(int year, int month, int day, DateTime& out)
{
    // The range of the serial dates of the original platform.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return false;
    out = static_cast<DateTime>(daysFromCivil(year, month, day) - serialEpoch);
    return true;
}

DateTime encodeDate(int year, int month, int day)
{
    DateTime d = 0;
    tryEncodeDate(year, month, day, d);
    return d;
}

void decodeDate(DateTime d, int& year, int& month, int& day)
{
    // The day is the integer part truncated toward zero; before day 0 the
    // fraction still counts forward into that day (the serial-date rule).
    civilFromDays(static_cast<int64_t>(std::trunc(d)) + serialEpoch, year, month, day);
}

DateTime encodeTime(int hour, int minute, int second, int msec)
{
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / 86400000.0;
}

void decodeTime(DateTime d, int& hour, int& minute, int& second, int& msec)
{
    double frac = std::fabs(d - std::trunc(d));
    int64_t ms = static_cast<int64_t>(std::llround(frac * 86400000.0));
    if (ms >= 86400000)
        ms = 86399999;
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int dayOfWeek(DateTime d)
{
    // Day 0 was a Saturday.
    const int64_t days = static_cast<int64_t>(std::trunc(d));
    return static_cast<int>(((days + 6) % 7 + 7) % 7) + 1;
}

DateTime dateNow()
{
    if (pinnedNow != 0)
        return pinnedNow;
    std::timespec ts {};
    std::timespec_get(&ts, TIME_UTC);
    std::tm local {};
    localtime_r(&ts.tv_sec, &local);
    DateTime date = encodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return date
        + encodeTime(
            local.tm_hour, local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(ts.tv_nsec / 1000000));
}

DateTime dateToday()
{
    return std::trunc(dateNow());
}

void pinClockForTests(DateTime now)
{
    pinnedNow = now;
}
