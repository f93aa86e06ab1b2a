#pragma once

#include <array>
#include <string>

// The one process-wide number and date format. Every conversion between
// numbers or dates and text goes through it; writers of files for other
// programs switch the decimal separator to '.' while they run and restore it.
struct FormatSettings
{
    char decimalSeparator = '.';
    char dateSeparator = '-';
    char timeSeparator = ':';
    std::string shortDateFormat = "yyyy-MM-dd";
    std::string longDateFormat = "dddd, d mmmm yyyy";
    std::string shortTimeFormat = "hh:nn";
    std::string longTimeFormat = "hh:nn:ss";
    std::string timeAMString = "AM";
    std::string timePMString = "PM";
    // Names for the patterns "mmm", "mmmm", "ddd" and "dddd"; days from Sunday.
    std::array<std::string, 12> shortMonthNames { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
        "Nov", "Dec" };
    std::array<std::string, 12> longMonthNames { "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December" };
    std::array<std::string, 7> shortDayNames { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    std::array<std::string, 7> longDayNames { "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
        "Saturday" };
};

// The process-wide format (never null; starts with the values above).
FormatSettings& formatSettings();

// Takes the decimal separator from the user's locale (LC_NUMERIC of the
// environment) and, unless that is the C or POSIX locale, the short date
// format, the date separator and (in UTF-8 locales) the month and day names
// from LC_TIME; what the locale does not give keeps its default. The C
// library's global locale is left as it is. Called once at start-up.
void initFormatSettingsFromLocale();

// The short date format of a POSIX date pattern ("%d.%m.%Y" gives
// "dd.MM.yyyy" and '.'); false, with nothing changed, for a pattern without
// day, month, year and a separator, or with a directive that is no date.
bool dateFormatFromPosix(const std::string& posix, std::string& format, char& separator);

// Sets the decimal separator for its lifetime and puts the previous one back.
class DecimalSeparatorGuard
{
public:
    explicit DecimalSeparatorGuard(char sep);
    ~DecimalSeparatorGuard();
    DecimalSeparatorGuard(const DecimalSeparatorGuard&) = delete;
    DecimalSeparatorGuard& operator=(const DecimalSeparatorGuard&) = delete;

private:
    char saved;
};
