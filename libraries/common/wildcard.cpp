/*
 * Matches file names in one of two ways, chosen by the constructor: a case-sensitive pattern
 * without wildcards is kept as a literal, and any other is translated into a PCRE2 expression and
 * compiled. A failed compilation leaves null pointers, which valid() reports and matches() turns
 * into no match.
 */
#include "libraries/common/wildcard.h"

// Must come before the include: it makes the generic PCRE2 names stand for the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

struct Wildcard::Compiled
{
    pcre2_code* code = nullptr;
    pcre2_match_data* match = nullptr;
    ~Compiled()
    {
        // Both calls accept null, as a literal or a failed pattern leaves it.
        pcre2_match_data_free(match);
        pcre2_code_free(code);
    }
};

namespace {

// The regular expression of the wildcard: every character but the two
// wildcards stands for itself, escaped where it would mean more.
std::string expressionOf(const std::string& pattern)
{
    // "a*.txt" becomes "a.*\.txt". Bytes from 0x80 on are copied unescaped, so that UTF-8
    // sequences stay whole.
    std::string expression;
    for (const char c : pattern) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '*')
            expression += ".*";
        else if (c == '?')
            expression += '.';
        else if (u < 0x80 && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) {
            if (u < 0x20 || u == 0x7f) { // no escape for these: by code
                static const char hex[] = "0123456789abcdef";
                // A tab (0x09) becomes \x{09}.
                expression += "\\x{";
                expression += hex[u >> 4];
                expression += hex[u & 15];
                expression += '}';
            } else {
                expression += '\\';
                expression += c;
            }
        } else
            expression += c;
    }
    return expression;
}

} // namespace

Wildcard::Wildcard(const std::string& pattern, LetterCase letters)
    : compiled(std::make_unique<Compiled>())
{
    if (letters == LetterCase::Kept && pattern.find_first_of("*?") == std::string::npos) {
        literal = pattern;
        isLiteral = true;
        return;
    }
    const std::string expression = expressionOf(pattern);
    int error = 0;
    PCRE2_SIZE offset = 0;
    // Anchoring at both ends makes the whole name match, DOTALL lets a wildcard take a line break
    // too, and MATCH_INVALID_UTF keeps a name that is not valid UTF-8 from ending the match with
    // an error.
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.data()), expression.size(),
        PCRE2_UTF | PCRE2_UCP | (letters == LetterCase::Ignored ? PCRE2_CASELESS : 0) | PCRE2_DOTALL | PCRE2_ANCHORED
            | PCRE2_ENDANCHORED | PCRE2_MATCH_INVALID_UTF,
        &error, &offset, nullptr);
    if (compiled->code)
        compiled->match = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
}

Wildcard::~Wildcard() = default;

bool Wildcard::valid() const
{
    return isLiteral || (compiled->code && compiled->match);
}

bool Wildcard::matches(const std::string& name) const
{
    if (isLiteral)
        return name == literal;
    if (!valid())
        return false;
    // NOTEMPTY means that "*" does not match an empty name. Each call writes to the shared match
    // data although the method is const, so one object serves one thread at a time.
    return pcre2_match(compiled->code, reinterpret_cast<PCRE2_SPTR>(name.data()), name.size(), 0, PCRE2_NOTEMPTY,
               compiled->match, nullptr)
        >= 0;
}
