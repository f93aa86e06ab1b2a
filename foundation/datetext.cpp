/*
 * Turns serial dates into text by walking a letter pattern, and reads typed dates back by trying
 * several interpretations in turn. For writing, the date is split once into its parts, and one
 * routine appends each pattern's text, calling itself when a pattern stands for a whole format
 * from formatSettings(). For reading, separators are first unified and inserted into bare digit
 * runs; then the text is taken as a lone year or scanned in the order of the given format and,
 * failing that, of the locale's. Reading ends in today's date when no interpretation fits. The
 * shared settings are read here but not changed.
 */
#include "foundation/datetext.h"

#include "foundation/numformat.h"
#include "foundation/textbasics.h"

#include <cmath>

namespace {

// Pads the digits before the sign is added, so -5 with two digits gives "-05". A longer number is
// not cut.
std::string number(int v, int digits)
{
    std::string s = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(s.size()) < digits)
        s.insert(0, static_cast<size_t>(digits - static_cast<int>(s.size())), '0');
    return v < 0 ? "-" + s : s;
}

bool startsWithNoCase(const std::string& s, size_t pos, const char* what)
{
    for (size_t i = 0; what[i]; ++i)
        if (pos + i >= s.size() || upperAscii(s[pos + i]) != upperAscii(what[i]))
            return false;
    return true;
}

// A 12-hour clock is shown when the format asks for AM/PM anywhere.
bool usesAmPm(const std::string& format)
{
    // Holds the open quote character, so AM/PM inside quoted text does not switch the hours to the
    // 12-hour clock.
    char quote = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (startsWithNoCase(format, i, "am/pm") || startsWithNoCase(format, i, "a/p")
            || startsWithNoCase(format, i, "ampm")) {
            return true;
        }
    }
    return false;
}

struct DateParts
{
    // dow runs from 1 (Sunday) to 7 (Saturday) and month from 1, so both need 1 subtracted to
    // index the name arrays.
    int year, month, day, hour, minute, second, msec, dow;
};

void appendFormatted(std::string& out, const std::string& format, const DateParts& d, DateTime value, int depth);

// Moves i past whatever it consumed, because the caller's loop continues without advancing. A lone
// "a" that begins no AM/PM pattern is copied as text.
void appendAmPm(std::string& out, const std::string& format, size_t& i, const DateParts& d)
{
    const FormatSettings& fs = formatSettings();
    const bool pm = d.hour >= 12;
    if (startsWithNoCase(format, i, "am/pm")) {
        // Copies the letters from the format itself, which keeps their case: at 15 hours "AM/PM"
        // gives "PM" and "am/pm" gives "pm".
        out += format.substr(pm ? i + 3 : i, 2);
        i += 5;
    } else if (startsWithNoCase(format, i, "a/p")) {
        out += format[pm ? i + 2 : i];
        i += 3;
    } else if (startsWithNoCase(format, i, "ampm")) {
        out += pm ? fs.timePMString : fs.timeAMString;
        i += 4;
    } else {
        out += format[i++];
    }
}

// The pattern language of the original platform: letters match without
// regard to case, a run of the same character is one pattern, and "m" right
// after an hour pattern means minutes.
void appendFormatted(std::string& out, const std::string& format, const DateParts& d, DateTime value, int depth)
{
    const FormatSettings& fs = formatSettings();
    // The formats in the settings may contain patterns that expand to a format again, even to
    // themselves; this limit ends such a recursion after two nested levels.
    if (depth > 2)
        return;
    // Decided for each format string separately, so a nested time format follows its own AM/PM
    // pattern and not that of the outer format.
    const bool twelve = usesAmPm(format);
    char lastToken = ' ';
    size_t i = 0;
    while (i < format.size()) {
        const char starter = format[i];
        if (starter == '\'' || starter == '"') {
            // An unclosed quote takes the rest of the format as text; i then lies past the end and
            // the loop stops.
            size_t end = format.find(starter, i + 1);
            if (end == std::string::npos)
                end = format.size();
            out += format.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        char token = upperAscii(starter);
        if (token >= 'A' && token <= 'Z') {
            // Separators and quoted text leave lastToken alone, so in "hh:mm" the "mm" still
            // follows H. Storing N afterwards makes a later "mm" the month again.
            if (token == 'M' && lastToken == 'H')
                token = 'N';
            lastToken = token;
        }
        if (token == 'A') {
            appendAmPm(out, format, i, d);
            continue;
        }
        size_t count = 1;
        // Compares with the character as written, not its upper-case form, so "Mm" is two
        // single-letter patterns.
        while (i + count < format.size() && format[i + count] == starter)
            ++count;
        const int n = static_cast<int>(count);
        switch (token) {
        case 'Y':
            out += n <= 2 ? number(d.year % 100, 2) : number(d.year, 4);
            break;
        case 'M':
            if (n <= 2)
                out += number(d.month, n);
            else
                out += n == 3 ? fs.shortMonthNames[d.month - 1] : fs.longMonthNames[d.month - 1];
            break;
        case 'D':
            if (n <= 2)
                out += number(d.day, n);
            else if (n == 3)
                out += fs.shortDayNames[d.dow - 1];
            else if (n == 4)
                out += fs.longDayNames[d.dow - 1];
            else
                appendFormatted(out, n == 5 ? fs.shortDateFormat : fs.longDateFormat, d, value, depth + 1);
            break;
        case 'H': {
            int h = d.hour;
            if (twelve) {
                // Maps 0 to 12, 12 to 12 and 13 to 1.
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            out += number(h, n >= 2 ? 2 : 1);
            break;
        }
        case 'N':
            out += number(d.minute, n >= 2 ? 2 : 1);
            break;
        case 'S':
            out += number(d.second, n >= 2 ? 2 : 1);
            break;
        case 'Z':
            out += number(d.msec, n >= 3 ? 3 : 1);
            break;
        case 'T':
            appendFormatted(out, n == 1 ? fs.shortTimeFormat : fs.longTimeFormat, d, value, depth + 1);
            break;
        case 'C':
            appendFormatted(out, fs.shortDateFormat, d, value, depth + 1);
            // A value without a day fraction, such as midnight, is written as the date alone.
            if (value != std::trunc(value)) {
                out += ' ';
                appendFormatted(out, fs.longTimeFormat, d, value, depth + 1);
            }
            break;
        case '/':
            out.append(count, fs.dateSeparator);
            break;
        case ':':
            out.append(count, fs.timeSeparator);
            break;
        default:
            out.append(count, starter);
            break;
        }
        i += count;
    }
}

enum class DateOrder
{
    MDY,
    DMY,
    YMD
};

// The first y, m or d decides alone, so "yyyy/dd/mm" also counts as YMD. A format with none of
// these letters gives MDY.
DateOrder dateOrder(const std::string& format)
{
    for (char c : format) {
        switch (upperAscii(c)) {
        case 'Y':
            return DateOrder::YMD;
        case 'M':
            return DateOrder::MDY;
        case 'D':
            return DateOrder::DMY;
        default:
            break;
        }
    }
    return DateOrder::MDY;
}

void skipBlanks(const std::string& s, size_t& pos)
{
    while (pos < s.size() && s[pos] == ' ')
        ++pos;
}

bool scanNumber(const std::string& s, size_t& pos, int& value, int& length)
{
    skipBlanks(s, pos);
    size_t start = pos;
    value = 0;
    // At most four digits, as the original reader takes.
    while (pos < s.size() && (s[pos] >= '0' && s[pos] <= '9') && value < 1000)
        value = value * 10 + (s[pos++] - '0');
    // The length tells "19", which still needs a century, from "0019", which is taken as the year
    // 19.
    length = static_cast<int>(pos - start);
    return length > 0;
}

bool scanChar(const std::string& s, size_t& pos, char c)
{
    skipBlanks(s, pos);
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

// Reads s as a date whose numbers stand in the order of the format.
bool scanDate(const std::string& s, const std::string& format, char sep, DateTime& out)
{
    const DateOrder order = dateOrder(format);
    int currentYear, currentMonth, currentDay;
    decodeDate(dateToday(), currentYear, currentMonth, currentDay);
    size_t pos = 0;
    int n1, n2, n3, l1, l2, l3;
    if (!scanNumber(s, pos, n1, l1) || !scanChar(s, pos, sep) || !scanNumber(s, pos, n2, l2))
        return false;
    int y, m, d, ylen;
    if (scanChar(s, pos, sep)) {
        if (!scanNumber(s, pos, n3, l3))
            return false;
        switch (order) {
        case DateOrder::MDY:
            y = n3, ylen = l3, m = n1, d = n2;
            break;
        case DateOrder::DMY:
            y = n3, ylen = l3, m = n2, d = n1;
            break;
        default:
            y = n1, ylen = l1, m = n2, d = n3;
            break;
        }
        if (ylen <= 2) {
            // With 2024 as the current year, base is 1974: 74 becomes 1974, while 30 first becomes
            // 1930, lies below base and moves to 2030.
            const int base = currentYear - 50;
            y += base / 100 * 100;
            if (y < base)
                y += 100;
        }
    } else {
        // Without a third number, both YMD and MDY read month before day.
        y = currentYear;
        if (order == DateOrder::DMY)
            d = n1, m = n2;
        else
            m = n1, d = n2;
    }
    skipBlanks(s, pos);
    // Leftover text rejects the whole reading, so a date followed by other characters is not
    // accepted in part.
    if (pos != s.size())
        return false;
    // Refuses impossible dates such as 31 February, which lets the caller try another order.
    return tryEncodeDate(y, m, d, out);
}

bool isDateSeparator(char c)
{
    return c == ',' || c == '-' || c == '.' || c == '/' || c == ':' || c == '|';
}

bool isPositiveInteger(const std::string& s, int& value)
{
    // Nine digits at most keep the sum within a 32-bit int.
    if (s.empty() || s.size() > 9)
        return false;
    value = 0;
    for (char c : s) {
        if (!(c >= '0' && c <= '9'))
            return false;
        value = value * 10 + (c - '0');
    }
    return value > 0;
}

} // namespace

std::string dateToString(DateTime indate, const std::string& format)
{
    std::string pattern;
    if (format.find('\'') == std::string::npos && format.find('"') == std::string::npos) {
        // Separators stand for themselves, not for the locale's date separator.
        for (char c : format) {
            // The colon is not quoted, so it is still written as the time separator of the
            // settings.
            if (c == '/' || c == '-' || c == '.')
                pattern += std::string("'") + c + "'";
            else
                pattern += c;
        }
    } else {
        pattern = format;
    }
    DateParts d {};
    decodeDate(indate, d.year, d.month, d.day);
    decodeTime(indate, d.hour, d.minute, d.second, d.msec);
    d.dow = dayOfWeek(indate);
    std::string out;
    appendFormatted(out, pattern, d, indate, 0);
    return out;
}

DateTime stringToDate(const std::string& indate, const std::string& format, int dfltMonth, int dfltDay)
{
    // The process-wide format stays as it is: the substituted format lives
    // only here.
    const char sep = formatSettings().dateSeparator;
    const std::string& localeFormat = formatSettings().shortDateFormat;
    std::string readFormat = format;
    // Where the format has its separators (from 1): the first two of them,
    // and how many there are.
    size_t positions[2] = {};
    size_t separators = 0;
    for (size_t i = 0; i < readFormat.size(); ++i) {
        if (isDateSeparator(readFormat[i])) {
            readFormat[i] = sep;
            // Positions count from 1 in the complete format: "dd/MM/yyyy" gives 3 and 6.
            if (separators < 2)
                positions[separators] = i + 1;
            ++separators;
        }
    }

    std::string s = trimmed(indate);
    if (s.empty())
        return dateToday();
    bool hadSeparator = false;
    for (char& c : s) {
        if (isDateSeparator(c)) {
            // One common separator lets scanDate compare with a single character, even for mixed
            // input such as "31.12-2019".
            c = sep;
            hadSeparator = true;
        }
    }
    if (!hadSeparator && separators == 2) {
        if (s.size() == 6) {
            // The later position goes first so that the earlier one stays valid: "311219" becomes
            // "3112/19", then "31/12/19".
            s.insert(4, 1, sep);
            s.insert(2, 1, sep);
        } else if (s.size() == 8) {
            // Ascending order is needed here, as the second position already counts the first
            // separator: "31122019" with 3 and 6 becomes "31/122019", then "31/12/2019". The
            // bounds check matters because insert throws for a position past the end.
            for (size_t p : positions)
                if (p - 1 <= s.size())
                    s.insert(p - 1, 1, sep);
        }
    }

    int year = 0;
    DateTime result = 0;
    if (!isPositiveInteger(s, year)) {
        // With "dd/MM/yyyy", "12/31/2019" fails because there is no month 31; a month-first locale
        // format then reads it as 31 December.
        if (scanDate(s, readFormat, sep, result) || scanDate(s, localeFormat, sep, result))
            return result;
        return dateToday();
    }
    // Fails for a number above 9999, or when the default day does not exist in that year, such as
    // 29 February 2019; the result is then today.
    if (tryEncodeDate(year, dfltMonth, dfltDay, result))
        return result;
    return dateToday();
}
