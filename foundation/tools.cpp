#include "foundation/tools.h"

#include "foundation/datetext.h"
#include "foundation/numformat.h"
#include "foundation/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

tools theTools;

namespace {

// 10^e for e in -22..22 without the rounding of pow: the powers up to 10^22
// are exact doubles, and dividing by one gives the nearest double to 10^-e.
double scaleBy(double v, int e)
{
    static const double pow10[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
        1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    e = std::clamp(e, -22, 22);
    return e >= 0 ? v * pow10[e] : v / pow10[-e];
}

double roundHalfEven(double x)
{
    double f = std::floor(x);
    double diff = x - f;
    if (diff > 0.5)
        return f + 1;
    if (diff < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// v rounded half to even to a multiple of 10^e: v divided by the power
// 10^e (for negative e the nearest double, not an exact tenth), rounded, and
// multiplied back by the same power. Whether a value counts as a half is
// decided by that quotient, so 0.235 to two decimals gives 0.23 (the
// quotient is 23.4999...) although 0.235 * 100 would give 23.5.
double roundToPower(double v, int e)
{
    if (!std::isfinite(v))
        return v;
    const double unit = scaleBy(1.0, e);
    return roundHalfEven(v / unit) * unit;
}

// The decimal digits of |v| rounded half away from zero to `decimals`
// places, as the exact binary value gives them. Returns the integer digits
// and the fraction digits separately.
void fixedDigits(double v, int decimals, std::string& intPart, std::string& fracPart)
{
    // 25 extra places tell an exact half from a value just above or below it:
    // any double near a half of the last place differs from it by far more.
    const int extra = 25;
    const int precision = std::max(decimals, 0) + extra;
    // A double has at most 309 integer digits.
    std::string s(static_cast<size_t>(precision) + 320, '\0');
    const auto res = std::to_chars(s.data(), s.data() + s.size(), std::fabs(v), std::chars_format::fixed, precision);
    s.resize(res.ec == std::errc() ? static_cast<size_t>(res.ptr - s.data()) : 0);
    size_t dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1);
    size_t keep = dot + decimals;
    bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int i = static_cast<int>(keep) - 1;
        for (; i >= 0 && digits[i] == '9'; --i)
            digits[i] = '0';
        if (i >= 0)
            ++digits[i];
        else {
            digits.insert(digits.begin(), '1');
            ++dot;
        }
    }
    intPart = digits.substr(0, dot);
    fracPart = digits.substr(dot);
}

// Scientific notation with `precision` significant digits: "1.2345E10".
std::string scientific(double v, int precision)
{
    precision = std::clamp(precision, 1, 17);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*E", precision - 1, v);
    std::string s(buf);
    size_t e = s.find('E');
    std::string mant = s.substr(0, e);
    int exp = std::atoi(s.c_str() + e + 1);
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0')
            mant.pop_back();
        if (mant.back() == '.')
            mant.pop_back();
    }
    std::replace(mant.begin(), mant.end(), '.', formatSettings().decimalSeparator);
    return mant + "E" + std::to_string(exp);
}

} // namespace

// --- comparisons

int tools::cmp(double a, double b, int eps, bool cround) const
{
    if (cround) {
        a = roundToPower(a, eps);
        b = roundToPower(b, eps);
    }
    if (std::fabs(a - b) < scaleBy(1.0, eps))
        return 0;
    return a > b ? 1 : -1;
}

int tools::cmp(int a, int b) const
{
    return a == b ? 0 : (a < b ? -1 : 1);
}

int tools::cmp(int64_t a, int64_t b) const
{
    return a == b ? 0 : (a < b ? -1 : 1);
}

int tools::cmp(bool a, bool b) const
{
    return a == b ? 0 : (a ? 1 : -1);
}

// --- numbers

std::string tools::flform(int a, int b) const
{
    if (b <= 0)
        return "%" + std::to_string(a) + ".0f";
    return "%" + std::to_string(a + b + 1) + "." + std::to_string(b) + "f";
}

std::string tools::flstr(double v, int a, int b) const
{
    const int decimals = std::max(b, 0);
    const int precision = b <= 0 ? a : a + b + 1;
    if (std::isnan(v))
        return "NAN";
    if (std::isinf(v))
        return v > 0 ? "INF" : "-INF";
    std::string intPart, fracPart;
    fixedDigits(v, decimals, intPart, fracPart);
    if (static_cast<int>(intPart.size()) > std::max(precision, 1))
        return scientific(v, precision);
    bool zero = std::all_of(intPart.begin(), intPart.end(), [](char c) { return c == '0'; })
        && std::all_of(fracPart.begin(), fracPart.end(), [](char c) { return c == '0'; });
    std::string s = (v < 0 && !zero ? "-" : "") + intPart;
    if (decimals > 0)
        s += formatSettings().decimalSeparator + fracPart;
    return s;
}

double tools::perc(int a, int b) const
{
    return b <= 0 ? 0.0 : static_cast<double>(a) * 100.0 / b;
}

double tools::perc(double a, double b) const
{
    return b <= 0.0000001 ? 0.0 : a * 100.0 / b;
}

int64_t tools::over(int n, int k) const
{
    if (n < 0 || k < 0)
        return 0;
    // 128 bits for the product so that a result that fits never overflows
    // on the way.
    __int128 v = 1;
    for (int i = 0; i < std::min(k, n - k); ++i)
        v = v * (n - i) / (i + 1);
    return static_cast<int64_t>(v);
}

double tools::roundval(double v, bool c, int d) const
{
    return c ? roundToPower(v, -d) : v;
}

int tools::TPRRound(double tpr) const
{
    return static_cast<int>(std::round(tpr));
}

namespace {

double quadStep(const std::function<double(double)>& f, double l, double r, double fl, double fr, double fm, double t)
{
    const double m = (l + r) / 2;
    const double q1 = f((l + m) / 2);
    const double q2 = f((m + r) / 2);
    const double res = 6 * fm - 4 * (q1 + q2) + fl + fr;
    if (std::fabs(res) >= t)
        return quadStep(f, l, m, fl, fm, q1, t) + quadStep(f, m, r, fm, fr, q2, t);
    return (r - l) * (fl + fr + 4 * (q1 + q2) + 2 * fm - res / 15);
}

} // namespace

double tools::quad(const std::function<double(double)>& f, double a, double b, double eps) const
{
    if (std::fabs(b - a) < 0.0000001)
        return 0;
    const double t = 180 * eps / std::fabs(b - a);
    return quadStep(f, a, b, f(a), f(b), f((a + b) / 2), t) / 12;
}

int tools::getEnum(int dflt, int val, int max) const
{
    return val >= 0 && val < max ? val : dflt;
}

int tools::index(const std::vector<int>& values, int key) const
{
    for (int i = static_cast<int>(values.size()) - 1; i >= 0; --i)
        if (values[i] == key)
            return i;
    return -1;
}

int tools::icond(bool cnd, int a, int b) const
{
    return cnd ? a : b;
}

double tools::rcond(bool cnd, double a, double b) const
{
    return cnd ? a : b;
}

int tools::booltoint(bool b) const
{
    return b ? 1 : 0;
}

Colour tools::oppcol(Colour col) const
{
    return opposite(col);
}

void tools::inv(bool& b) const
{
    b = !b;
}

char tools::getDecSep(int dv) const
{
    return dv == 1 ? '.' : (dv == 2 ? ',' : formatSettings().decimalSeparator);
}

std::string tools::getDelim(int dl) const
{
    return dl == 1 ? "'" : (dl == 2 ? "\"" : "");
}

std::string tools::timeStr(int secs) const
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2d:%.2d:%.2d", secs / 3600, secs % 3600 / 60, secs % 60);
    return buf;
}

std::string tools::DateToString(DateTime indate, const std::string& format) const
{
    return dateToString(indate, format);
}

DateTime tools::StringToDate(const std::string& indate, const std::string& format) const
{
    return stringToDate(indate, format, theSettings->dfltMonth, theSettings->dfltDay);
}
