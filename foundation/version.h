#pragma once

#include <string>

// A dotted version number "major.minor.update" with an optional build tag
// glued to the update ("18.3.1", "18.3.1BETA2"). Used for the program and
// data-format versions of file headers and by the update check.
class Version
{
public:
    Version() = default;
    Version(const std::string& s); // parsed by setVersion; implicit so "18.3.1" converts

    // Splits at the first three dots (text after a third dot is dropped; a
    // missing part is empty). major and minor are trimmed; update is
    // upper-cased and, from its first letter A-Z on, split into a trimmed
    // update and a trimmed build tag.
    void setVersion(const std::string& s);
    // major "." minor "." update, with build directly after update.
    std::string asString() const;

    // The rank of one version part: its digits read as one decimal number,
    // plus the weight of the last of the capitals D (-9000), A (-5000),
    // B (-4000), P (-3000), R (-1000), U (+1000) in it. So a pre-release tag
    // ranks below the plain release and "U1" above it.
    static long long ruleValue(const std::string& part);
    // w when a ranks above b, -w when below, else 0.
    static int rulecmp(const std::string& a, const std::string& b, int w);
    // Positive when this version is the newer: 1000 for a difference in
    // major, 100 in minor, 10 in update, 1 in build (negated when older).
    int cmp(const Version& ovsn) const;

    std::string major;
    std::string minor;
    std::string update;
    std::string build;
};
