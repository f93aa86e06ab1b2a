#pragma once

#include <memory>
#include <string>

// A file-name wildcard: '*' matches any text (also none), '?' one character,
// every other character itself, letters in either case (UTF-8, Unicode case
// folding). The whole name must match.
class Wildcard
{
public:
    explicit Wildcard(const std::string& pattern);
    ~Wildcard();
    Wildcard(const Wildcard&) = delete;
    Wildcard& operator=(const Wildcard&) = delete;

    // False for a pattern that is not valid UTF-8: it matches nothing.
    bool valid() const;
    bool matches(const std::string& name) const;

private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled;
};
