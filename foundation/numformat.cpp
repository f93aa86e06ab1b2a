#include "numformat.h"

#include <clocale>

FormatSettings& formatSettings()
{
    static FormatSettings settings;
    return settings;
}

void initFormatSettingsFromLocale()
{
    // Read the user's numeric convention without leaving the C library's own
    // locale changed: all our conversions use formatSettings(), never the C locale.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* lc = std::localeconv();
        if (lc && lc->decimal_point && lc->decimal_point[0] && !lc->decimal_point[1])
            formatSettings().decimalSeparator = lc->decimal_point[0];
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
}

DecimalSeparatorGuard::DecimalSeparatorGuard(char sep)
    : saved(formatSettings().decimalSeparator)
{
    formatSettings().decimalSeparator = sep;
}

DecimalSeparatorGuard::~DecimalSeparatorGuard()
{
    formatSettings().decimalSeparator = saved;
}
