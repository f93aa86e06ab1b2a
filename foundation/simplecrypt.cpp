/*
 * Turns a password into printable text and back through UTF-16 codes. Encoding splits the codes
 * into bytes, scrambles these with the key and packs them behind a length header; decoding runs
 * the inverse steps in reverse order. The functions share no state, so a result depends on its
 * arguments and the constants alone. The header's length matters beyond cutting off padding,
 * because crypt gives the original back only for a text of exactly the same length.
 */
#include "foundation/simplecrypt.h"

#include "foundation/encodings.h"

#include <cstdint>

namespace {

// The scrambler's starting state. Every stored password depends on it: never
// change it.
constexpr uint32_t kStartState = 0x2D9E51;
constexpr int kRounds = 11;

// Codes from 0x10000 up become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
// 0xD83D and 0xDE00. nextUtf8 moves pos on, which is what ends the loop.
std::u16string toUtf16(const std::string& utf8)
{
    std::u16string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = nextUtf8(utf8, pos);
        if (c >= 0x10000) {
            c -= 0x10000;
            out += char16_t(0xD800 + (c >> 10));
            out += char16_t(0xDC00 + (c & 0x3FF));
        } else {
            out += char16_t(c);
        }
    }
    return out;
}

std::string fromUtf16(const std::u16string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD; // a lone surrogate, only from a damaged text or a wrong key
        }
        appendUtf8(out, c);
    }
    return out;
}

} // namespace

std::string SimpleCrypt::encode(const std::string& inval, const std::string& key)
{
    std::u16string scrambled = hex(crypt(unicodetoansi(toUtf16(inval)), toUtf16(key)));
    // hex gives only '?'..'~', so each code is one byte of the result.
    return std::string(scrambled.begin(), scrambled.end());
}

std::string SimpleCrypt::decode(const std::string& inval, const std::string& key)
{
    std::u16string in = toUtf16(inval);
    if (in.size() <= 1)
        return std::string();
    return fromUtf16(ansitounicode(crypt(unhex(in), toUtf16(key))));
}

// The state s moves on by position and key, never by the text, so a second pass with the same key
// and length meets the same sequence and the exclusive-ors cancel out. As s runs on from round to
// round, another length would change the later rounds.
std::u16string SimpleCrypt::crypt(const std::u16string& inval, const std::u16string& key)
{
    const std::u16string k = u"[" + key + u"]";
    uint32_t s = kStartState;
    std::u16string t = inval;
    for (int round = 0; round < kRounds; ++round) {
        std::u16string next;
        next.reserve(t.size());
        for (size_t i = 1; i <= t.size(); ++i) {
            uint32_t x = t[i - 1];
            for (char16_t kc : k) {
                const uint32_t y = kc;
                uint32_t r;
                if (s & 1) {
                    x ^= y & 0xFF;
                    r = s % 23 + 1;
                } else {
                    r = 23 - s % 23;
                }
                // In both branches r lies in 1..23, so neither shift reaches 24. c has 20 bits and
                // may be shifted by 23, which needs the 64-bit type; the sum is a rotation within
                // 24 bits.
                const uint64_t c = (s + i + y) & 0xFFFFF;
                s = uint32_t(((c << r) + (c >> (24 - r))) & 0xFFFFFF);
            }
            next += char16_t(x);
        }
        t = std::move(next);
    }
    return t;
}

// Three bytes become four characters of six bits each, offset by 63: "abc" gives "?BWUHb", where
// "?B" is the length 3 (0 * 64 + 3). The header stays within '?'..'~' up to a length of 4095.
std::u16string SimpleCrypt::hex(const std::u16string& inval)
{
    const size_t len = inval.size();
    std::u16string out;
    out += char16_t(len / 64 + 63);
    out += char16_t(len % 64 + 63);
    std::u16string padded = inval;
    while (padded.size() % 3 != 0)
        padded += u' ';
    for (size_t i = 0; i < padded.size(); i += 3) {
        const unsigned a = padded[i] & 0xFF, b = padded[i + 1] & 0xFF, c = padded[i + 2] & 0xFF;
        out += char16_t(a / 4 + 63);
        out += char16_t((a & 3) * 16 + b / 16 + 63);
        out += char16_t((b & 15) * 4 + c / 64 + 63);
        out += char16_t((c & 63) + 63);
    }
    return out;
}

std::u16string SimpleCrypt::unhex(const std::u16string& inval)
{
    if (inval.size() < 2)
        return std::u16string();
    const long len = (long(inval[0]) - 63) * 64 + (long(inval[1]) - 63);
    std::u16string out;
    // A damaged text may end in an incomplete group: the missing characters
    // count as '?' (0), giving a wrong password rather than an error.
    for (size_t i = 2; i < inval.size(); i += 4) {
        auto at = [&](size_t j) { return j < inval.size() ? int(inval[j]) - 63 : 0; };
        const int p = at(i), q = at(i + 1), r = at(i + 2), t = at(i + 3);
        // The masks keep the codes below 256 even when a damaged text holds characters outside
        // '?'..'~'.
        out += char16_t((p * 4 + q / 16) & 0xFF);
        out += char16_t(((q & 15) * 16 + r / 4) & 0xFF);
        out += char16_t(((r & 3) * 64 + t) & 0xFF);
    }
    if (len >= 0 && size_t(len) < out.size())
        out.resize(size_t(len));
    return out;
}

// For example 0xE9 (233) is 3 * 64 + 41 and gives 0xA9, then 0xC3. A 16-bit code needs at most
// three groups.
std::u16string SimpleCrypt::unicodetoansi(const std::u16string& s)
{
    std::u16string out;
    for (char16_t ch : s) {
        unsigned c = ch;
        if (c < 128) {
            out += ch;
            continue;
        }
        while (c != 0) {
            const unsigned g = c % 64;
            c /= 64;
            out += char16_t(c != 0 ? g + 0x80 : g + 0xC0);
        }
    }
    return out;
}

std::u16string SimpleCrypt::ansitounicode(const std::u16string& s)
{
    std::u16string out;
    uint32_t v = 0;
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const unsigned b = s[i];
        if (b < 128) {
            out += char16_t(b);
            v = 0;
            n = 0;
            continue;
        }
        // Longer runs come only from damaged text; the limit keeps the shift within the 32 bits of
        // v.
        if (n < 4)
            v += uint32_t(b % 64) << (6 * n);
        if (b < 0xC0 && i + 1 < s.size()) {
            ++n;
        } else {
            out += char16_t(v & 0xFFFF);
            v = 0;
            n = 0;
        }
    }
    return out;
}
