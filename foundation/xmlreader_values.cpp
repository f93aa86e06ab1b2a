// The typed getters of XmlReader: the element text converted to booleans,
// numbers, dates, enumeration values and number lists.
#include "foundation/encodings.h"
#include "foundation/tools.h"
#include "foundation/xmlreader.h"

#include <charconv>
#include <limits>

namespace {

// User-visible texts of the getters, kept together so that they can move to
// the text catalogue.
std::string txtOutOfRange(const std::string& tag, const std::string& text, const std::string& file)
{
    return "Value out of range for <" + tag + ">: " + text + " in \"" + file + "\". Value ignored.";
}

std::string txtBadReal(const std::string& tag, const std::string& text, const std::string& file)
{
    return "Invalid number for <" + tag + ">: " + text + " in \"" + file + "\". Value 0 used.";
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Hexadecimal digits only, their value within `bits` bits (leading zeros free).
bool parseHexDigits(const std::string& s, size_t from, int bits, uint64_t& value)
{
    if (from >= s.size())
        return false;
    const uint64_t limit = bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t(1) << bits) - 1;
    value = 0;
    for (size_t i = from; i < s.size(); ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0 || value > (limit >> 4))
            return false;
        value = (value << 4) | uint64_t(d);
    }
    return true;
}

// The bits of a hexadecimal tag text of at most `bits` bits, after any of
// the marks '#', '$' and '&'; 0 when it is none. Text tokens come trimmed
// already.
uint64_t hexBitsOr0(const std::string& s, int bits)
{
    size_t from = 0;
    while (from < s.size() && (s[from] == '#' || s[from] == '$' || s[from] == '&'))
        ++from;
    uint64_t value = 0;
    return parseHexDigits(s, from, bits, value) ? value : 0;
}

// An integer as the program's files hold it: optional blanks and sign, then
// decimal digits, or hexadecimal after '$' or "0x". Hexadecimal takes all
// `bits` bits (so FFFFFFFF is -1 in 32 bits); decimal must lie in range.
bool parseInteger(const std::string& text, int bits, int64_t& out)
{
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    uint64_t magnitude = 0;
    if (i < text.size() && text[i] == '$') {
        if (!parseHexDigits(text, i + 1, bits, magnitude))
            return false;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        if (!parseHexDigits(text, i + 2, bits, magnitude))
            return false;
    } else {
        if (i >= text.size())
            return false;
        const uint64_t limit = bits == 64 ? uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0)
                                          : uint64_t(std::numeric_limits<int32_t>::max()) + (negative ? 1 : 0);
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c < '0' || c > '9')
                return false;
            magnitude = magnitude * 10 + uint64_t(c - '0');
            if (magnitude > limit)
                return false;
        }
        out = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
        return true;
    }
    // Hexadecimal: the bits as a two's complement value of that width.
    int64_t v = bits == 64 ? int64_t(magnitude) : int64_t(int32_t(uint32_t(magnitude)));
    out = negative ? int64_t(0 - uint64_t(v)) : v;
    if (bits == 32)
        out = int32_t(uint32_t(uint64_t(out)));
    return true;
}

int64_t integerOr0(const std::string& text, int bits)
{
    int64_t v = 0;
    return parseInteger(text, bits, v) ? v : 0;
}

// A real with ',' or '.' as its decimal separator, in plain or exponent form.
bool parseReal(const std::string& text, double& value)
{
    std::string s = text;
    for (char& c : s)
        if (c == ',')
            c = '.';
    size_t start = 0;
    if (!s.empty() && s[0] == '+')
        start = 1;
    const size_t first = start < s.size() && s[start] == '-' ? start + 1 : start;
    // Only digits or a point may begin the number (no "inf" or "nan").
    if (first >= s.size() || !((s[first] >= '0' && s[first] <= '9') || s[first] == '.'))
        return false;
    double v = 0;
    const char* begin = s.data() + start;
    const char* end = s.data() + s.size();
    const auto result = std::from_chars(begin, end, v, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end)
        return false;
    value = v;
    return true;
}

// The array of an element text: its values stand between '~'; none for an
// empty text.
template <class Array, class Convert> void splitArray(const std::string& s, Array& ar, Convert value)
{
    ar.clear();
    if (s.empty())
        return;
    size_t start = 0;
    for (;;) {
        const size_t sep = s.find('~', start);
        ar.push_back(value(s.substr(start, sep - start)));
        if (sep == std::string::npos)
            break;
        start = sep + 1;
    }
}
} // namespace

void XmlReader::getCharTag(char32_t& value)
{
    std::string s;
    getTag(s);
    size_t pos = 0;
    value = s.empty() ? U' ' : nextUtf8(s, pos);
}

void XmlReader::getStringTag(std::string& value)
{
    getTag(value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
}

void XmlReader::getBoolTag(bool& value)
{
    std::string s;
    getTag(s);
    value = integerOr0(s, 32) != 0;
}

void XmlReader::getIntTag(int& value)
{
    std::string s;
    getTag(s);
    value = int(integerOr0(s, 32));
}

void XmlReader::getInt64Tag(int64_t& value)
{
    std::string s;
    getTag(s);
    value = integerOr0(s, 64);
}

void XmlReader::getHexTag(int& value)
{
    std::string s;
    getTag(s);
    value = int(int32_t(uint32_t(hexBitsOr0(s, 32))));
}

void XmlReader::getHex64Tag(int64_t& value)
{
    std::string s;
    getTag(s);
    value = int64_t(hexBitsOr0(s, 64));
}

void XmlReader::getRealTag(double& value)
{
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    value = 0;
    if (s.empty())
        return;
    // A damaged number must not abort reading the whole file: it reads as 0.
    if (!parseReal(s, value)) {
        value = 0;
        log(txtBadReal(tag, s, filename));
    }
}

void XmlReader::getDateTag(DateTime& value, const std::string& format)
{
    std::string s;
    getTag(s);
    value = theTools.StringToDate(s, format);
}

void XmlReader::getEnumTag(int& value, int range)
{
    getEnumTag(value, 0, range);
}

void XmlReader::getEnumTag(int& value, int rangeStart, int rangeEnd)
{
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    const int v = int(integerOr0(s, 32));
    if (v >= rangeStart && v < rangeEnd)
        value = v;
    else
        log(txtOutOfRange(tag, s, filename));
}

void XmlReader::getIntArray(IntArray& ar)
{
    std::string s;
    getTag(s);
    splitArray(s, ar, [](const std::string& v) { return int(integerOr0(v, 32)); });
}

void XmlReader::getRealArray(RealArray& ar)
{
    std::string s;
    getTag(s);
    splitArray(s, ar, [](const std::string& v) { return theTools.str2float(v, 0); });
}

bool XmlReader::getBool()
{
    bool b = false;
    getBoolTag(b);
    return b;
}

int XmlReader::getInt()
{
    int i = 0;
    getIntTag(i);
    return i;
}

double XmlReader::getReal()
{
    double d = 0;
    getRealTag(d);
    return d;
}

std::string XmlReader::getString()
{
    std::string s;
    getStringTag(s);
    return s;
}

int XmlReader::getEnum(int dflt, int range)
{
    int v = dflt;
    getEnumTag(v, range);
    return v;
}
