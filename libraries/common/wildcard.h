#pragma once

#include <memory>
#include <string>

// A file-name wildcard: '*' matches any text (also none), '?' one character,
// every other character itself (UTF-8). The whole name must match. Letters
// match in either case (Unicode case folding) unless the letter case is kept,
// as names on a server that tells them apart by case must be; then a pattern
// without '*' and '?' is one name, compared byte for byte.
class Wildcard
{
public:
    enum class LetterCase
    {
        Ignored,
        Kept
    };

    explicit Wildcard(const std::string& pattern, LetterCase letters = LetterCase::Ignored);
    ~Wildcard();
    Wildcard(const Wildcard&) = delete;
    Wildcard& operator=(const Wildcard&) = delete;

    // False for a pattern with a wildcard (or, letter case ignored, any
    // pattern) that is not valid UTF-8: it matches nothing.
    bool valid() const;
    bool matches(const std::string& name) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
    std::string literal; // the one name of a pattern without wildcards, case kept
    bool isLiteral = false;
};
