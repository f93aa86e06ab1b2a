// The typed getters of XmlReader: the element text converted to booleans,
// numbers, dates, enumeration values and number lists.
#include "foundation/datetext.h"
#include "foundation/encodings.h"
#include "foundation/numbertext.h"
#include "foundation/xmlreader.h"

#include <limits>
#include <string_view>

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

std::string txtTooLarge(const std::string& tag, const std::string& text, const std::string& file)
{
    return "Number out of range for <" + tag + ">: " + text + " in \"" + file + "\". Value 0 used.";
}

// The bits of a hexadecimal tag text of at most `bits` bits, after any of
// the marks '#', '$' and '&'. Text tokens come trimmed already.
IntegerText parseHexTag(const std::string& s, int bits, uint64_t& value)
{
    size_t from = 0;
    while (from < s.size() && (s[from] == '#' || s[from] == '$' || s[from] == '&'))
        ++from;
    return parseHexDigits(std::string_view(s).substr(from), bits, value);
}

// An integer as the program's files hold it: optional blanks and sign, then
// decimal digits, or hexadecimal after '$' or "0x". Hexadecimal takes all
// `bits` bits (so FFFFFFFF is -1 in 32 bits); decimal must lie in range.
IntegerText parseInteger(const std::string& text, int bits, int64_t& out)
{
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ')
        ++i;
    bool negative = false;
    size_t digits = i;
    if (digits < text.size() && (text[digits] == '-' || text[digits] == '+')) {
        negative = text[digits] == '-';
        ++digits;
    }
    uint64_t magnitude = 0;
    IntegerText result;
    if (digits < text.size() && text[digits] == '$')
        result = parseHexDigits(std::string_view(text).substr(digits + 1), bits, magnitude);
    else if (digits + 1 < text.size() && text[digits] == '0' && (text[digits + 1] == 'x' || text[digits + 1] == 'X'))
        result = parseHexDigits(std::string_view(text).substr(digits + 2), bits, magnitude);
    else
        return parseDecimal(text.substr(i), bits, out);
    if (result != IntegerText::Valid)
        return result;
    // Hexadecimal: the bits as a two's complement value of that width.
    int64_t v = bits == 64 ? int64_t(magnitude) : int64_t(int32_t(uint32_t(magnitude)));
    out = negative ? int64_t(0 - uint64_t(v)) : v;
    if (bits == 32)
        out = int32_t(uint32_t(uint64_t(out)));
    return IntegerText::Valid;
}

int64_t integerOr0(const std::string& text, int bits)
{
    int64_t v = 0;
    return parseInteger(text, bits, v) == IntegerText::Valid ? v : 0;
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
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    int64_t v = 0;
    const IntegerText r = parseInteger(s, 32, v);
    if (r == IntegerText::OutOfRange)
        log(txtTooLarge(tag, s, filename));
    value = r == IntegerText::Valid ? int(v) : 0;
}

void XmlReader::getInt64Tag(int64_t& value)
{
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    int64_t v = 0;
    const IntegerText r = parseInteger(s, 64, v);
    if (r == IntegerText::OutOfRange)
        log(txtTooLarge(tag, s, filename));
    value = r == IntegerText::Valid ? v : 0;
}

void XmlReader::getHexTag(int& value)
{
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    uint64_t bits = 0;
    const IntegerText r = parseHexTag(s, 32, bits);
    if (r == IntegerText::OutOfRange)
        log(txtTooLarge(tag, s, filename));
    value = r == IntegerText::Valid ? int(int32_t(uint32_t(bits))) : 0;
}

void XmlReader::getHex64Tag(int64_t& value)
{
    const std::string tag = scanval;
    std::string s;
    getTag(s);
    uint64_t bits = 0;
    const IntegerText r = parseHexTag(s, 64, bits);
    if (r == IntegerText::OutOfRange)
        log(txtTooLarge(tag, s, filename));
    value = r == IntegerText::Valid ? int64_t(bits) : 0;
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
    value = stringToDate(s, format, options.dfltMonth, options.dfltDay);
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
    int64_t v = 0;
    const IntegerText r = parseInteger(s, 32, v);
    if (r == IntegerText::Invalid)
        v = 0;
    if (r != IntegerText::OutOfRange && v >= rangeStart && v < rangeEnd)
        value = int(v);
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
    splitArray(s, ar, [](const std::string& v) { return textToRealOrZero(v); });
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
