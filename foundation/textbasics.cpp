/*
 * Byte-wise helpers for UTF-8 text that need no locale. They work because the bytes of a
 * multi-byte UTF-8 sequence are all 0x80 or above and so never match an ASCII letter, blank or
 * separator. The functions returning views copy nothing: their results hold only as long as the
 * text passed in.
 */
#include "foundation/textbasics.h"

#include <algorithm>

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char upperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        c = lowerAscii(c);
    return s;
}

std::string upperAscii(std::string s)
{
    for (char& c : s)
        c = upperAscii(c);
    return s;
}

bool sameTextIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    return true;
}

bool startsWithIgnoringAsciiCase(const std::string& s, const std::string& prefix)
{
    return s.size() >= prefix.size() && sameTextIgnoringAsciiCase(s.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoringAsciiCase(const std::string& s, const std::string& suffix)
{
    // The size test must come first, as the subtraction would wrap round for a suffix longer than
    // s.
    return s.size() >= suffix.size() && sameTextIgnoringAsciiCase(s.substr(s.size() - suffix.size()), suffix);
}

std::size_t codePointCount(std::string_view s)
{
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string_view codePointPrefix(std::string_view s, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if ((static_cast<unsigned char>(s[k]) & 0xC0) != 0x80) {
            // The cut falls where the next code point starts, so a sequence is never split: for
            // "éa" and count 1 it comes at byte 2, after both bytes of "é".
            if (seen == count)
                return s.substr(0, k);
            ++seen;
        }
    }
    return s;
}

std::string trimmed(const std::string& s)
{
    return std::string(trimmedView(s));
}

std::string_view trimmedView(std::string_view s)
{
    size_t b = 0, e = s.size();
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
    // letters at the ends would be trimmed too.
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

std::string fileUrl(const std::string& path)
{
    std::string out;
    out.reserve(path.size() + 20);
    for (char c : path) {
        if (c == '\\')
            out += '/';
        else if (c == ' ')
            out += "%20";
        else
            out += c;
    }
    if (!out.empty() && out[0] == '/')
        out.erase(0, 1);
    return "file://localhost/" + out;
}

std::string withoutAmpersands(std::string s)
{
    s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
    return s;
}

std::string controlsAsBlanks(std::string s)
{
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 32)
            c = ' ';
    return s;
}

std::vector<std::string_view> splitAt(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const size_t at = text.find(separator);
        // With no separator left, at is npos and substr takes the whole rest; a separator at the
        // very end leaves one last empty piece.
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}
