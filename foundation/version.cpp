/*
 * Splits dotted version text into string parts and compares two versions by turning each part into
 * a number on demand. setVersion does the splitting; cmp then goes from major to build through
 * rulecmp and ruleValue, and the first part that differs decides. Because the parts stay text,
 * asString gives back leading zeros as they were read.
 */
#include "foundation/version.h"

#include "foundation/tools.h"

#include <limits>

namespace {

// Splits s at its first '.': the part before goes to head, s keeps the rest
// (empty when there is no dot).
std::string takeHead(std::string& s)
{
    const size_t dot = s.find('.');
    std::string head = s.substr(0, dot);
    // With npos, dot + 1 would wrap to 0 and s would keep the whole text, so a text without a dot
    // is handled apart.
    s = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    return head;
}

} // namespace

Version::Version(const std::string& s)
{
    setVersion(s);
}

void Version::setVersion(const std::string& s)
{
    std::string rest = s;
    major = trimmed(takeHead(rest));
    minor = trimmed(takeHead(rest));
    update = upperAscii(takeHead(rest));
    build.clear();
    for (size_t i = 0; i < update.size(); ++i) {
        if (update[i] >= 'A' && update[i] <= 'Z') {
            // build has to be taken before update is cut: "1beta2" arrives here as "1BETA2" and
            // becomes update "1" and build "BETA2".
            build = trimmed(update.substr(i));
            update = trimmed(update.substr(0, i));
            break;
        }
    }
}

std::string Version::asString() const
{
    return major + "." + minor + "." + update + build;
}

long long Version::ruleValue(const std::string& part)
{
    // Saturate instead of overflowing on an absurdly long run of digits.
    constexpr long long cap = std::numeric_limits<long long>::max() / 10 - 10;
    long long number = 0;
    long long weight = 0;
    for (char c : part) {
        if (c >= '0' && c <= '9') {
            if (number < cap)
                number = number * 10 + (c - '0');
            continue;
        }
        // A later letter overwrites the weight: "BETA2" gets -4000 at B, then -5000 at A, and ends
        // as 2 - 5000 = -4998. An empty part gives 0.
        switch (c) {
        case 'D':
            weight = -9000;
            break;
        case 'A':
            weight = -5000;
            break;
        case 'B':
            weight = -4000;
            break;
        case 'P':
            weight = -3000;
            break;
        case 'R':
            weight = -1000;
            break;
        case 'U':
            weight = 1000;
            break;
        default:
            break;
        }
    }
    return number + weight;
}

int Version::rulecmp(const std::string& a, const std::string& b, int w)
{
    const long long va = ruleValue(a);
    const long long vb = ruleValue(b);
    if (va > vb)
        return w;
    if (va < vb)
        return -w;
    return 0;
}

int Version::cmp(const Version& ovsn) const
{
    int r = rulecmp(major, ovsn.major, 1000);
    if (r == 0)
        r = rulecmp(minor, ovsn.minor, 100);
    if (r == 0)
        r = rulecmp(update, ovsn.update, 10);
    if (r == 0)
        r = rulecmp(build, ovsn.build, 1);
    return r;
}
