#include "foundation/numformat.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

FormatSettings& formatSettings()
{
    static FormatSettings settings;
    return settings;
}

bool dateFormatFromPosix(const std::string& posix, std::string& format, char& separator)
{
    static const std::pair<char, const char*> patterns[] = { { 'd', "dd" }, { 'e', "d" }, { 'm', "MM" }, { 'b', "mmm" },
        { 'h', "mmm" }, { 'B', "mmmm" }, { 'y', "yy" }, { 'Y', "yyyy" }, { 'a', "ddd" }, { 'A', "dddd" },
        { 'D', "MM/dd/yy" }, { 'F', "yyyy-MM-dd" }, { '%', "%" } };
    std::string out;
    for (size_t i = 0; i < posix.size(); ++i) {
        if (posix[i] != '%') {
            out += posix[i];
            continue;
        }
        // Skip glibc's flags and the E and O modifiers: they change nothing here.
        while (++i < posix.size() && std::strchr("EO-_0^#", posix[i]))
            ;
        if (i >= posix.size())
            return false;
        const char* pattern = nullptr;
        for (const auto& [spec, p] : patterns)
            if (spec == posix[i])
                pattern = p;
        if (!pattern)
            return false;
        out += pattern;
    }
    // The separator is the first character between the fields; names of
    // days ("ddd") are no day number.
    char sep = 0;
    bool day = false, month = false, year = false;
    for (size_t i = 0, run = 1; i < out.size(); i += run) {
        const char c = out[i];
        for (run = 1; i + run < out.size() && out[i + run] == c;)
            ++run;
        if (c == 'd')
            day = day || run <= 2;
        else if (c == 'M' || c == 'm')
            month = true;
        else if (c == 'y')
            year = true;
        else if (!sep && c != ',' && std::ispunct(static_cast<unsigned char>(c)))
            sep = c;
    }
    if (!day || !month || !year || !sep)
        return false;
    format = out;
    separator = sep;
    return true;
}

void initFormatSettingsFromLocale()
{
    // Read the user's conventions through a locale object of their own, so
    // the C library's global locale stays as it is: all our conversions use
    // formatSettings(), never the C locale.
#ifdef __SANITIZE_ADDRESS__
    // glibc's newlocale keeps a small allocation of its own for good.
    __lsan_disable();
#endif
    locale_t loc = newlocale(LC_NUMERIC_MASK | LC_TIME_MASK | LC_CTYPE_MASK, "", static_cast<locale_t>(0));
#ifdef __SANITIZE_ADDRESS__
    __lsan_enable();
#endif
    if (!loc)
        return;
    FormatSettings& fs = formatSettings();
    const char* point = nl_langinfo_l(RADIXCHAR, loc);
    if (point && point[0] && !point[1])
        fs.decimalSeparator = point[0];

    // The C and POSIX locales say nothing of a user's dates: the program's
    // ISO defaults stay.
    const char* timeName = std::getenv("LC_ALL");
    if (!timeName || !*timeName)
        timeName = std::getenv("LC_TIME");
    if (!timeName || !*timeName)
        timeName = std::getenv("LANG");
    const std::string name = timeName ? timeName : "";
    const bool plain = name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
    if (!plain) {
        std::string format;
        char sep = 0;
        if (dateFormatFromPosix(nl_langinfo_l(D_FMT, loc), format, sep)) {
            fs.shortDateFormat = format;
            fs.dateSeparator = sep;
        }
        // Names only when they come in UTF-8, the program's text.
        if (std::strcmp(nl_langinfo_l(CODESET, loc), "UTF-8") == 0) {
            for (int i = 0; i < 12; ++i) {
                fs.shortMonthNames[i] = nl_langinfo_l(static_cast<nl_item>(ABMON_1 + i), loc);
                fs.longMonthNames[i] = nl_langinfo_l(static_cast<nl_item>(MON_1 + i), loc);
            }
            for (int i = 0; i < 7; ++i) {
                fs.shortDayNames[i] = nl_langinfo_l(static_cast<nl_item>(ABDAY_1 + i), loc);
                fs.longDayNames[i] = nl_langinfo_l(static_cast<nl_item>(DAY_1 + i), loc);
            }
        }
    }
    freelocale(loc);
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
