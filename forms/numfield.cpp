/*
 * Keeps a number together with its limits, its data type and the text that shows it. Typed input
 * is filtered by keyPress, then leave converts the whole text, checks it with valid and stores it.
 * The setters adjust the same value and limits directly. Both ways end in showValue, which
 * rebuilds the text from the value and, for whole types, rounds the value itself. The as...
 * readers convert the stored value and give 0 where it does not fit the wanted type.
 */
#include "forms/numfield.h"

#include "foundation/defaulttexts.h"
#include "foundation/dialogform.h"
#include "foundation/numformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// "1.2300" -> "1.23", "5.000" -> "5"; a text without a point stays.
std::string trimZeros(std::string s)
{
    // Without this test "100" would be cut down to "1".
    if (s.find('.') == std::string::npos)
        return s;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

// The mantissa and the decimal exponent of v rounded to p significant digits.
int decimalExponent(Extended v, int p)
{
    char buf[96];
    // The exponent is read after rounding: 9.996 at p = 3 prints as 1.00e+01 and gives 1, not 0.
    std::snprintf(buf, sizeof buf, "%.*Le", p - 1, v);
    const char* e = std::strchr(buf, 'e');
    return e ? std::atoi(e + 1) : 0;
}

// Applied after trimZeros, which looks for a point and would miss another separator.
std::string withSeparator(std::string s)
{
    const char sep = formatSettings().decimalSeparator;
    std::replace(s.begin(), s.end(), '.', sep);
    return s;
}

// "%g" of the platform: up to 15 significant digits, fixed or scientific,
// whichever is shorter; used for the limits in the range message.
std::string general15(Extended v)
{
    return NumField::formatFloat(v, ntGeneral, 15, 0);
}

} // namespace

NumField::NumField()
{
    showValue();
}

bool NumField::isFloat(TDataType t)
{
    return t == dtDouble || t == dtExtended || t == dtReal || t == dtSingle;
}

bool NumField::isHex(TDataType t)
{
    return t == dtHexByte || t == dtHexWord || t == dtHexLongWord;
}

std::pair<Extended, Extended> NumField::typeLimits(TDataType t)
{
    switch (t) {
    case dtByte:
    case dtHexByte:
        return { 0, 255 };
    case dtShortint:
        return { -128, 127 };
    case dtWord:
    case dtHexWord:
        return { 0, 65535 };
    case dtInteger:
        return { -32768, 32767 };
    case dtLongint:
        return { -2147483647, 2147483647 };
    case dtLongWord:
    case dtHexLongWord:
        return { 0, 2147483647 };
    case dtSingle:
        return { Extended(-3.4e38f), Extended(3.4e38f) };
    case dtReal:
        return { -1.7e38L, 1.7e38L };
    case dtDouble:
        return { -1.7e308L, 1.7e308L };
    case dtExtended:
        break;
    }
    return { -widest, widest };
}

std::string NumField::formatFloat(Extended v, TNumericType f, int digits, int decimals)
{
    // NaN and infinity leave first, since their printed form has no exponent for the code below to
    // cut out.
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v < 0 ? "-INF" : "INF";
    const int p = std::clamp(digits, 1, 18);
    const int d = std::clamp(decimals, 0, 18);
    const int exp = v == 0 ? 0 : decimalExponent(v, p);
    char buf[160];
    // A fixed number too large for p digits falls back to this form: 1234567 with 5 digits and 2
    // decimals has exp 6 and gives "1.2346E+06".
    if (f == ntExponent || (f == ntFixed && exp >= p)) {
        // d.ddd...E+xx: p significant digits, the exponent with its sign and
        // at least `decimals` (at most 4) digits.
        std::snprintf(buf, sizeof buf, "%.*LE", p - 1, v);
        std::string s = buf;
        const size_t e = s.find('E');
        const int x = std::atoi(s.c_str() + e + 1);
        std::string xs = std::to_string(std::abs(x));
        const size_t width = size_t(std::min(d, 4));
        if (xs.size() < width)
            xs.insert(0, width - xs.size(), '0');
        return withSeparator(s.substr(0, e)) + "E" + (x < 0 ? "-" : "+") + xs;
    }
    if (f == ntFixed) {
        // exp is below p here, so at most 18 digits stand before the point and 18 after it, which
        // fits buf.
        std::snprintf(buf, sizeof buf, "%.*Lf", d, v);
        return withSeparator(buf);
    }
    if (v == 0)
        return "0";
    // With 15 digits, 0.000001234 has exp -6 and gives "1.234E-6", while 0.00001234 stays in plain
    // decimals. A positive exponent gets no plus sign: 1E15.
    if (exp >= p || exp < -5) {
        std::snprintf(buf, sizeof buf, "%.*Le", p - 1, v);
        std::string s = buf;
        const size_t e = s.find('e');
        const int x = std::atoi(s.c_str() + e + 1);
        return withSeparator(trimZeros(s.substr(0, e))) + "E" + std::to_string(x);
    }
    // The decimals fill up the p significant digits: 1234.5 with 6 digits has exp 3, so 2 decimals
    // print "1234.50", trimmed to "1234.5".
    std::snprintf(buf, sizeof buf, "%.*Lf", std::max(0, p - 1 - exp), v);
    return withSeparator(trimZeros(buf));
}

void NumField::showValue()
{
    if (isFloat(m_dataType)) {
        m_text = formatFloat(m_value, m_numericType, m_digits, m_decimals);
        return;
    }
    // The stored value is rounded too, not just its text, so later comparisons see a whole number.
    // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2.
    m_value = std::nearbyintl(m_value);
    char buf[160];
    // Casting a larger value to long long could overflow, so it is printed as a floating number
    // without decimals, hex types included.
    if (std::fabs(m_value) > 9e18L) {
        std::snprintf(buf, sizeof buf, "%.0Lf", m_value);
    } else if (isHex(m_dataType)) {
        const long long n = (long long)m_value;
        // A negative value shows a sign and its magnitude, -26 as "-1A", instead of its two's
        // complement digits.
        std::snprintf(buf, sizeof buf, "%s%llX", n < 0 ? "-" : "", (unsigned long long)(n < 0 ? -n : n));
    } else {
        std::snprintf(buf, sizeof buf, "%lld", (long long)m_value);
    }
    m_text = buf;
}

void NumField::applyTypeLimits()
{
    if (m_dataType == dtExtended)
        return;
    const auto [lo, hi] = typeLimits(m_dataType);
    // This can narrow the limits but never widens them: after a small type, a larger one keeps the
    // small type's limits.
    m_min = std::clamp(m_min, lo, hi);
    m_max = std::clamp(m_max, lo, hi);
    // A value outside the type becomes 0, not the nearest limit: 300 in a dtByte field gives 0.
    if (m_value < lo || m_value > hi)
        m_value = 0;
}

void NumField::setValue(Extended v)
{
    if (v == m_value)
        return;
    // valid takes v by reference, so what is stored is whatever valid leaves in it.
    if (valid(v)) {
        m_value = v;
        showValue();
    }
}

void NumField::setMin(Extended v)
{
    if (v == m_min)
        return;
    m_min = v;
    applyTypeLimits();
    // The new limit gives way, not the old one: with a maximum of 10, setMin(20) ends at 10. The
    // value is adjusted last, against the settled limit.
    if (m_min > m_max)
        m_min = m_max;
    if (m_value < m_min)
        m_value = m_min;
    showValue();
}

void NumField::setMax(Extended v)
{
    if (v == m_max)
        return;
    m_max = v;
    applyTypeLimits();
    // As in setMin, the limit being set yields to the other one.
    if (m_max < m_min)
        m_max = m_min;
    if (m_value > m_max)
        m_value = m_max;
    showValue();
}

void NumField::setDigits(int d)
{
    if (d == m_digits)
        return;
    m_digits = d;
    showValue();
}

void NumField::setDecimals(int d)
{
    if (d == m_decimals)
        return;
    m_decimals = d;
    showValue();
}

void NumField::setDataType(TDataType t)
{
    m_dataType = t;
    // Whole types have just the general format; going back to a float type does not restore the
    // earlier one.
    if (!isFloat(t))
        m_numericType = ntGeneral;
    applyTypeLimits();
    showValue();
}

void NumField::setNumericType(TNumericType f)
{
    if (!isFloat(m_dataType))
        return;
    if (f == m_numericType) {
        m_numericType = ntGeneral;
        return;
    }
    m_numericType = f;
    showValue();
}

void NumField::setValidate(bool on)
{
    if (on == m_validate)
        return;
    m_validate = on;
    // A value beyond either limit goes to the minimum: with limits 1 to 10, 50 becomes 1.
    if (on && (m_value < m_min || m_value > m_max)) {
        m_value = m_min;
        showValue();
    }
}

bool NumField::valid(Extended& v)
{
    // Whole types get a little slack for values that are rounded afterwards: with a maximum of 10,
    // 10.0005 passes and showValue makes it 10, while 10.01 is refused.
    const Extended tol = isFloat(m_dataType) ? 0 : 0.001L;
    bool result;
    if (!m_validate || (v >= m_min - tol && v <= m_max + tol)) {
        result = true;
        // The event is called for numbers that passed the range test, or for any number while
        // validation is off.
        if (m_event)
            m_event(*this, v, result);
    } else {
        std::string msg;
        if (isHex(m_dataType)) {
            msg = formatText(txtRangeHex, (long long)std::nearbyintl(m_min), (long long)std::nearbyintl(m_max));
        } else {
            // The limits may lie far beyond a double (the widest type's);
            // they are written here and put in as text.
            std::string fmt = txtRange;
            for (size_t at = fmt.find("%g"); at != std::string::npos; at = fmt.find("%g", at))
                fmt.replace(at, 2, "%s");
            msg = formatText(fmt, general15(m_min), general15(m_max));
        }
        DialogForm->runError(msg);
        result = false;
    }
    // A refused number is kept and shown as well, so callers must go by the answer, not by
    // m_value.
    if (!result) {
        m_value = v;
        showValue();
    }
    return result;
}

// Returns the character to insert, possibly changed, or 0 to drop it. It judges single keys;
// whether the text as a whole is a number is left to convert.
char NumField::keyPress(char c, const std::string& current) const
{
    const char sep = formatSettings().decimalSeparator;
    if (c == ',' || c == '.')
        c = sep;
    if (c == '\b' || (c >= '0' && c <= '9'))
        return c;
    // This must come before the test for E below, which would drop that digit because a hex type
    // is no float type.
    if (isHex(m_dataType) && ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
        return c;
    if (c == 'E' || c == 'e' || c == sep) {
        if (current.find(c) != std::string::npos)
            return 0;
        return isFloat(m_dataType) ? c : 0;
    }
    // A sign is let through at any position; "12-3" is turned down later by convert.
    if (c == '+' || c == '-')
        return isHex(m_dataType) ? 0 : c;
    if (c == '\t' || c == '\n' || c == '\r' || c == 27)
        return c;
    return 0;
}

bool NumField::convert(const std::string& typed, Extended& v) const
{
    const size_t b = typed.find_first_not_of(' ');
    if (b == std::string::npos)
        return false;
    std::string s = typed.substr(b, typed.find_last_not_of(' ') - b + 1);
    if (isHex(m_dataType)) {
        unsigned long long n = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), n, 16);
        // The whole text must be used up, so "1G" fails instead of reading as 1.
        if (r.ec != std::errc() || r.ptr != s.data() + s.size())
            return false;
        v = Extended(n);
        return true;
    }
    const char sep = formatSettings().decimalSeparator;
    if (sep != '.') {
        // With a comma as separator, a typed "1.5" is refused; otherwise from_chars, which reads a
        // point in every locale, would accept it.
        if (s.find('.') != std::string::npos)
            return false;
        std::replace(s.begin(), s.end(), sep, '.');
    }
    // from_chars accepts a leading minus but no plus.
    if (!s.empty() && s[0] == '+')
        s.erase(0, 1);
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty() && s[0] != '+';
}

bool NumField::leave(const std::string& typed)
{
    Extended v = 0;
    if (!convert(typed, v)) {
        DialogForm->runError(formatText(txtNoNumber, typed));
        return false;
    }
    // valid may already have shown a message; the false answer tells the caller that the input was
    // not accepted.
    if (!valid(v))
        return false;
    m_value = v;
    showValue();
    return true;
}

namespace {

long long roundedWithin(Extended v, TDataType t)
{
    const auto [lo, hi] = NumField::typeLimits(t);
    // The range is tested before rounding, so the cast cannot overflow, and 255.4 as a byte gives
    // 0, not 255. NaN fails both comparisons and gives 0 too.
    return v >= lo && v <= hi ? (long long)std::nearbyintl(v) : 0;
}

} // namespace

int NumField::asByte() const
{
    return int(roundedWithin(m_value, dtByte));
}

int NumField::asShortInt() const
{
    return int(roundedWithin(m_value, dtShortint));
}

int NumField::asWord() const
{
    return int(roundedWithin(m_value, dtWord));
}

int NumField::asInteger() const
{
    return int(roundedWithin(m_value, dtInteger));
}

long long NumField::asLongint() const
{
    return roundedWithin(m_value, dtLongint);
}

long long NumField::asLongWord() const
{
    return roundedWithin(m_value, dtLongWord);
}

double NumField::asDouble() const
{
    const auto [lo, hi] = typeLimits(dtDouble);
    // The same rule as for whole types, without the rounding: outside the range the result is 0.
    return m_value >= lo && m_value <= hi ? double(m_value) : 0;
}

double NumField::asReal() const
{
    const auto [lo, hi] = typeLimits(dtReal);
    return m_value >= lo && m_value <= hi ? double(m_value) : 0;
}

float NumField::asSingle() const
{
    const auto [lo, hi] = typeLimits(dtSingle);
    return m_value >= lo && m_value <= hi ? float(m_value) : 0;
}
