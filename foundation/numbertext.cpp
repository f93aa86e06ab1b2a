/*
 * Writes reals as text and reads reals, decimal integers and hexadecimal digits. The parsers work
 * on local values and set the caller's variable only after the whole text has passed; the
 * ...OrZero functions rest on them and turn a failure into 0.
 */
#include "foundation/numbertext.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isSpace(char c)
{
    return static_cast<unsigned char>(c) <= ' ';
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

} // namespace

std::string generalNumberText(double value, char sep)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";
    // A whole number of at most 15 digits is its digits (the common case,
    // which needs no formatting below).
    if (std::fabs(value) < 1e15 && value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    // 15 significant digits, rounded once; the layout is built from them.
    char buf[40];
    // The longest result has 22 characters: sign, digit, point, 14 digits, "e", exponent sign and
    // three exponent digits.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s = buf;
    const bool negative = s[0] == '-';
    if (negative)
        s.erase(0, 1);
    const size_t ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    // Position 1 holds the decimal point and is skipped, so the character the C locale puts there
    // does not matter. 0.5 is printed as 5.00000000000000e-01 and gives digits "5" and exponent
    // -1.
    std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    // The lower bound looks at the value itself, the upper one at the digits
    // that are written.
    if (std::fabs(value) < 0.00001 || exponent >= 15) {
        // Rounding can lead here from below the bound: 999999999999999.875 becomes
        // 1.00000000000000e+15, so digits "1" and exponent 15 give "1E15".
        out = digits.substr(0, 1);
        if (digits.size() > 1)
            out += sep + digits.substr(1);
        out += "E" + std::to_string(exponent);
    } else if (exponent >= 0) {
        // 1234.5 has digits "12345" and exponent 3, so four digits go before the separator. Zeros
        // are padded when rounding left fewer digits than that, as for a value a hair above 1200
        // with digits "12".
        const size_t intDigits = size_t(exponent) + 1;
        if (digits.size() <= intDigits)
            out = digits + std::string(intDigits - digits.size(), '0');
        else
            out = digits.substr(0, intDigits) + sep + digits.substr(intDigits);
    } else {
        out = "0";
        out += sep;
        // 0.00125 has exponent -3: two zeros, then "125".
        out += std::string(size_t(-exponent - 1), '0') + digits;
    }
    return negative ? "-" + out : out;
}

bool parseReal(const std::string& text, double& value)
{
    size_t i = 0, n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    while (n > i && isSpace(text[n - 1]))
        --n;
    // from_chars takes neither a leading '+' nor a comma, so the sign is dropped and the separator
    // becomes '.': " +1,5e3 " is read as "1.5e3", which is 1500.
    std::string plain; // the same number in the form from_chars reads
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            plain += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            digits = true;
            plain += c;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            plain += '.';
        } else {
            break;
        }
    }
    // Also keeps "inf" and "nan" away from from_chars, which would accept them. ".5" and "5."
    // pass.
    if (!digits)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            plain += text[i++];
        bool expDigits = false;
        for (; i < n && isDigit(text[i]); ++i) {
            expDigits = true;
            plain += text[i];
        }
        if (!expDigits)
            return false;
    }
    // Whatever stopped the loops above is still unread here, such as the second separator of
    // "1.234,5".
    if (i != n)
        return false;
    double v = 0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size())
        return false;
    value = v;
    return true;
}

IntegerText parseDecimal(const std::string& text, int bits, int64_t& value)
{
    size_t i = 0, n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    while (n > i && isSpace(text[n - 1]))
        --n;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= n)
        return IntegerText::Invalid;
    const uint64_t positiveMax
        = bits == 64 ? uint64_t(std::numeric_limits<int64_t>::max()) : uint64_t(std::numeric_limits<int32_t>::max());
    // The negative side reaches one further: 2147483648 is allowed after '-' in 32 bits, but not
    // without it.
    const uint64_t limit = positiveMax + (negative ? 1 : 0);
    uint64_t magnitude = 0;
    bool tooBig = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (!isDigit(c))
            return IntegerText::Invalid;
        // Checked before the step, so that no digit can wrap the value round.
        const uint64_t d = uint64_t(c - '0');
        // In 32 bits, 214748364 may take a 7, as (2147483647 - 7) / 10 is 214748364; with an 8 the
        // bound falls to 214748363. The loop runs on after that, so that a later letter still
        // makes the text Invalid rather than OutOfRange.
        if (tooBig || magnitude > (limit - d) / 10)
            tooBig = true;
        else
            magnitude = magnitude * 10 + d;
    }
    if (tooBig)
        return IntegerText::OutOfRange;
    // Negated while unsigned, because the lowest int64_t has no positive counterpart to negate.
    value = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return IntegerText::Valid;
}

IntegerText parseHexDigits(std::string_view digits, int bits, uint64_t& value)
{
    if (digits.empty())
        return IntegerText::Invalid;
    // Shifting a 64-bit value by 64 is undefined, so the full width needs its own case.
    const uint64_t limit = bits == 64 ? std::numeric_limits<uint64_t>::max() : (uint64_t(1) << bits) - 1;
    uint64_t v = 0;
    bool tooBig = false;
    for (const char c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return IntegerText::Invalid;
        // A value above limit / 16 has no room for four more bits. Leading zeros keep v at 0 and
        // so cost nothing.
        if (v > (limit >> 4))
            tooBig = true;
        else
            v = (v << 4) | uint64_t(d);
    }
    if (tooBig)
        return IntegerText::OutOfRange;
    value = v;
    return IntegerText::Valid;
}

int textToIntOrZero(const std::string& s)
{
    int64_t v = 0;
    // A number beyond 32 bits gives 0 as well, so the cast to int loses nothing.
    return parseDecimal(s, 32, v) == IntegerText::Valid ? int(v) : 0;
}

double textToRealOrZero(const std::string& s)
{
    double v = 0;
    return parseReal(s, v) ? v : 0;
}
