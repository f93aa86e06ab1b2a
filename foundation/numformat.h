#pragma once

#include <string>

// The one process-wide number and date format. Every conversion between
// numbers or dates and text goes through it; writers of files for other
// programs switch the decimal separator to '.' while they run and restore it.
struct FormatSettings
{
    char decimalSeparator = '.';
    char dateSeparator = '-';
    std::string shortDateFormat = "yyyy-MM-dd";
    std::string longTimeFormat = "hh:nn:ss";
};

// The process-wide format (never null; starts with the values above).
FormatSettings& formatSettings();

// Takes the decimal separator from the user's locale (LC_NUMERIC of the
// environment); the date formats keep their defaults unless the locale
// gives them. Called once at start-up.
void initFormatSettingsFromLocale();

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
