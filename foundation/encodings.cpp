#include "foundation/encodings.h"

#include "foundation/fileerror.h"
#include "foundation/memoryfiles.h"
#include "foundation/textbasics.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Bytes 80..9F of Windows-1252; the rest of the code page is Latin-1.
// Bytes the code page leaves unused keep their own value (C1 controls).
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// The names that declare Windows-1252, the one 8-bit code page of the
// program's ANSI files; ISO-8859-1 is the name XML tools know it by.
bool namesWindows1252(const std::string& name)
{
    for (const char* n : { "ANSI", "windows-1252", "cp1252", "ISO-8859-1", "latin1" })
        if (sameTextIgnoringAsciiCase(name, n))
            return true;
    return false;
}

bool isSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// The one UTF-8 rule of the program, for detection and decoding alike:
// shortest forms only, no surrogates, nothing past U+10FFFF (so no lead
// bytes C0, C1 or F5 to FF). 1 with c and used set, 0 when the bytes end
// inside a sequence that may still be valid, -1 when they cannot be UTF-8.
int decodeUtf8(const unsigned char* p, size_t avail, char32_t& c, size_t& used)
{
    const unsigned char b = p[0];
    if (b < 0x80) {
        c = b;
        used = 1;
        return 1;
    }
    size_t len;
    char32_t value;
    char32_t lowest;
    if ((b & 0xE0) == 0xC0) {
        len = 2, value = b & 0x1F, lowest = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        len = 3, value = b & 0x0F, lowest = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        len = 4, value = b & 0x07, lowest = 0x10000;
    } else {
        return -1;
    }
    for (size_t i = 1; i < len; ++i) {
        if (i >= avail)
            return 0;
        if ((p[i] & 0xC0) != 0x80)
            return -1;
        value = (value << 6) | (p[i] & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || isSurrogate(value))
        return -1;
    c = value;
    used = len;
    return 1;
}

int decodeUtf16(const unsigned char* p, size_t avail, bool bigEndian, char32_t& c, size_t& used)
{
    auto unit = [&](size_t at) -> char32_t { return bigEndian ? (p[at] << 8) | p[at + 1] : p[at] | (p[at + 1] << 8); };
    if (avail < 2)
        return 0;
    const char32_t first = unit(0);
    used = 2;
    if (first >= 0xDC00 && first <= 0xDFFF) {
        c = kReplacement;
        return 1;
    }
    if (first < 0xD800 || first > 0xDBFF) {
        c = first;
        return 1;
    }
    if (avail < 4)
        return 0;
    const char32_t second = unit(2);
    if (second < 0xDC00 || second > 0xDFFF) {
        // The following unit is a character of its own; only the lone half is lost.
        c = kReplacement;
        return 1;
    }
    c = 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    used = 4;
    return 1;
}

void encodeUtf16(std::string& out, char32_t c, bool bigEndian)
{
    auto unit = [&](char32_t u) {
        const char hi = char(u >> 8), lo = char(u & 0xFF);
        if (bigEndian) {
            out += hi;
            out += lo;
        } else {
            out += lo;
            out += hi;
        }
    };
    if (c >= 0x10000) {
        c -= 0x10000;
        unit(0xD800 + (c >> 10));
        unit(0xDC00 + (c & 0x3FF));
    } else {
        unit(c);
    }
}

} // namespace

namespace {

const std::vector<std::string> kFileImplEnglish { "Stream", "TextFile (8 bit)" };

} // namespace

std::vector<std::string> TXT_FILEIMPL = kFileImplEnglish;

void initEncodings()
{
    TXT_FILEIMPL = kFileImplEnglish;
}

void finalizeEncodings()
{
    // A language file read in this run must not outlive it.
    TXT_FILEIMPL = kFileImplEnglish;
}

const std::vector<std::string>& fileImpClassNames()
{
    return TXT_FILEIMPL;
}

int fileImplementationOf(int enc, const FileOptions& options)
{
    return options.fileImpClass == 1 && (enc == encAnsi || enc == encAscii) ? 1 : 0;
}

int encodingOf(int index)
{
    return index >= encAscii && index <= encUtf16BE ? index : encUtf8;
}

std::string xmlEncodingName(int index, const FileOptions& options)
{
    switch (index) {
    case encAscii:
        return "US-ASCII";
    case encAnsi:
        // Any other name would declare an encoding the bytes are not in, and
        // the file would be read in that one.
        return namesWindows1252(options.isoEncoding) ? options.isoEncoding : "ANSI";
    case encUtf16LE:
        return "UTF-16LE";
    case encUtf16BE:
        return "UTF-16BE";
    default:
        return "UTF-8";
    }
}

std::string registeredEncodingName(int index, const FileOptions& options)
{
    const std::string name = xmlEncodingName(index, options);
    return name == "ANSI" ? "windows-1252" : name;
}

std::string encodingDisplayName(int index)
{
    switch (index) {
    case encAscii:
        return "US-ASCII";
    case encAnsi:
        return "ANSI";
    case encUtf8NoBom:
        return "UTF-8 (No bom)";
    case encUtf16LE:
        return "UTF-16LE";
    case encUtf16BE:
        return "UTF-16BE";
    default:
        return "UTF-8";
    }
}

int encodingIndexOf(const std::string& name)
{
    static const char* const names[] = { "US-ASCII", "ANSI", "UTF-8", "UTF-8", "UTF-16LE", "UTF-16BE" };
    int result = encUtf8;
    for (int i = encAscii; i <= encUtf16BE; ++i)
        if (sameTextIgnoringAsciiCase(name, names[i]))
            result = i;
    // Every name the writer may declare for ANSI files (whatever the setting
    // isoEncoding held then) must read back as ANSI, or such a file would be
    // read as UTF-8.
    if (namesWindows1252(name) || startsWithIgnoringAsciiCase(name, "ISO-8859"))
        result = encAnsi;
    if (sameTextIgnoringAsciiCase(name, "ASCII"))
        result = encAscii;
    if (sameTextIgnoringAsciiCase(name, "UTF8"))
        result = encUtf8;
    return result;
}

int detectFileEncoding(const std::string& filename, int testSize)
{
    std::unique_ptr<std::istream> in = memoryfiles::open(filename);
    if (!in) {
        std::error_code ec;
        if (std::filesystem::is_directory(filename, ec))
            throw FileError("Cannot open file \"" + filename + "\": " + std::strerror(EISDIR));
        auto file = std::make_unique<std::ifstream>(filename, std::ios::binary);
        if (!*file)
            throw FileError("Cannot open file \"" + filename + "\": " + std::strerror(errno ? errno : ENOENT));
        in = std::move(file);
    }
    const int64_t step = testSize < 0 ? -int64_t(testSize) : testSize;
    int64_t limit = step;
    int64_t tested = 0;
    int complete = 0;
    bool firstBlock = true;
    // Bytes of a sequence that the block ended in, kept for the next block.
    std::string bytes;
    char block[1024];
    for (;;) {
        in->read(block, sizeof block);
        const size_t n = size_t(in->gcount());
        if (n == 0)
            break;
        bytes.append(block, n);
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        if (firstBlock) {
            firstBlock = false;
            if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
                return encUtf8;
            if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE)
                return encUtf16LE;
            if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF)
                return encUtf16BE;
        }
        // The same rule as the reader's decoding: what passes here reads.
        size_t pos = 0;
        while (pos < bytes.size()) {
            char32_t c = 0;
            size_t used = 0;
            const int r = decodeUtf8(b + pos, bytes.size() - pos, c, used);
            if (r < 0)
                return encAnsi;
            if (r == 0)
                break;
            pos += used;
            if (used > 1)
                ++complete;
            tested += int64_t(used);
            if (step != 0 && tested >= limit) {
                if (complete > 0)
                    return encUtf8NoBom;
                if (testSize < 0)
                    return encAnsi;
                while (limit <= tested)
                    limit += step;
            }
        }
        bytes.erase(0, pos);
    }
    if (!bytes.empty())
        return encAnsi; // a sequence cut short by the end of the file
    // A negative test size asks for proof of UTF-8 within its bytes; a file
    // that ends sooner without a multi-byte sequence has given none.
    if (testSize < 0 && complete == 0)
        return encAnsi;
    return encUtf8NoBom;
}

std::string byteOrderMark(int enc)
{
    switch (encodingOf(enc)) {
    case encUtf8:
        return "\xEF\xBB\xBF";
    case encUtf16LE:
        return "\xFF\xFE";
    case encUtf16BE:
        return "\xFE\xFF";
    default:
        return {};
    }
}

void encodeChar(std::string& out, char32_t c, int enc)
{
    switch (encodingOf(enc)) {
    case encAscii:
        out += c < 0x80 ? char(c) : '?';
        break;
    case encAnsi: {
        const int b = unicodeToCp1252(c);
        out += b >= 0 ? char(b) : '?';
        break;
    }
    case encUtf16LE:
    case encUtf16BE:
        encodeUtf16(out, c > 0x10FFFF || isSurrogate(c) ? kReplacement : c, enc == encUtf16BE);
        break;
    default:
        appendUtf8(out, c);
        break;
    }
}

namespace {

// The end of the run of ASCII bytes of text from pos, looked at eight bytes
// at a time.
size_t asciiRunEnd(const std::string& text, size_t pos)
{
    constexpr uint64_t kHighBits = 0x8080808080808080ULL;
    const char* p = text.data();
    const size_t n = text.size();
    while (pos + 8 <= n) {
        uint64_t word;
        std::memcpy(&word, p + pos, 8);
        if (word & kHighBits)
            break;
        pos += 8;
    }
    while (pos < n && static_cast<unsigned char>(p[pos]) < 0x80)
        ++pos;
    return pos;
}

} // namespace

namespace {

bool isWordByte(unsigned char b)
{
    return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '-';
}

// The word of text around the character at [at, next) (LostLetters): its
// bounds, never inside a character.
void wordAround(const std::string& text, size_t at, size_t next, size_t& begin, size_t& end)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    begin = at;
    while (begin > 0 && at - begin < LostLetters::kWordBytes && isWordByte(byte(begin - 1)))
        --begin;
    while (begin < at && (byte(begin) & 0xC0) == 0x80)
        ++begin;
    end = next;
    while (end < text.size() && isWordByte(byte(end))) {
        size_t after = end;
        nextUtf8(text, after);
        if (after - next > LostLetters::kWordBytes)
            break;
        end = after;
    }
}

} // namespace

void appendEncodedText(std::string& out, const std::string& utf8, int enc, LostLetters* lost)
{
    const int e = encodingOf(enc);
    // ASCII is the same bytes in every encoding but UTF-16: runs of it are
    // copied as they stand (most of what files hold), the rest character
    // by character.
    const bool asciiCopies = e != encUtf16LE && e != encUtf16BE;
    const bool eightBit = e == encAscii || e == encAnsi;
    size_t noted = 0; // the end of the last word given to lost
    size_t pos = 0;
    while (pos < utf8.size()) {
        if (asciiCopies) {
            size_t end = asciiRunEnd(utf8, pos);
            out.append(utf8, pos, end - pos);
            pos = end;
            if (pos == utf8.size())
                break;
        }
        const size_t at = pos;
        const char32_t c = nextUtf8(utf8, pos);
        encodeChar(out, c, enc);
        if (!lost || !eightBit || (e == encAnsi && unicodeToCp1252(c) >= 0))
            continue;
        ++lost->count;
        if (at < noted)
            continue; // a word already given
        size_t begin = 0;
        wordAround(utf8, at, pos, begin, noted);
        const std::string word = utf8.substr(begin, noted - begin);
        std::string written;
        decodeText(encodeText(word, e), e, written);
        lost->addWord(word, written);
    }
}

std::string encodeText(const std::string& utf8, int enc)
{
    std::string out;
    out.reserve(utf8.size());
    appendEncodedText(out, utf8, enc);
    return out;
}

bool encodingHolds(const std::string& utf8, int enc)
{
    const int e = encodingOf(enc);
    if (e != encAscii && e != encAnsi)
        return true;
    for (size_t pos = asciiRunEnd(utf8, 0); pos < utf8.size(); pos = asciiRunEnd(utf8, pos)) {
        const char32_t c = nextUtf8(utf8, pos);
        if (e == encAscii || unicodeToCp1252(c) < 0)
            return false;
    }
    return true;
}

int decodeChar(const char* p, size_t avail, int enc, char32_t& c, size_t& used)
{
    if (avail == 0)
        return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    switch (encodingOf(enc)) {
    case encAscii:
        c = b[0] < 0x80 ? char32_t(b[0]) : U'?';
        used = 1;
        return 1;
    case encAnsi:
        c = cp1252ToUnicode(b[0]);
        used = 1;
        return 1;
    case encUtf16LE:
        return decodeUtf16(b, avail, false, c, used);
    case encUtf16BE:
        return decodeUtf16(b, avail, true, c, used);
    default:
        return decodeUtf8(b, avail, c, used);
    }
}

bool decodeText(const std::string& bytes, int enc, std::string& out)
{
    out.clear();
    size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t c = 0;
        size_t used = 0;
        if (decodeChar(bytes.data() + pos, bytes.size() - pos, enc, c, used) != 1)
            return false;
        appendUtf8(out, c);
        pos += used;
    }
    return true;
}

char32_t cp1252ToUnicode(unsigned char b)
{
    return b >= 0x80 && b <= 0x9F ? kCp1252High[b - 0x80] : char32_t(b);
}

int unicodeToCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (size_t i = 0; i < kCp1252High.size(); ++i)
        if (kCp1252High[i] == c)
            return int(0x80 + i);
    return -1;
}

void appendUtf8(std::string& s, char32_t c)
{
    if (c > 0x10FFFF || isSurrogate(c))
        c = kReplacement;
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

char32_t nextUtf8(const std::string& s, size_t& pos)
{
    char32_t c = 0;
    size_t used = 0;
    if (decodeUtf8(reinterpret_cast<const unsigned char*>(s.data()) + pos, s.size() - pos, c, used) == 1) {
        pos += used;
        return c;
    }
    // Skip the lead byte and any continuation bytes that belong to it.
    ++pos;
    while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80)
        ++pos;
    return kReplacement;
}

size_t utf8Length(const std::string& s)
{
    size_t n = 0;
    for (size_t pos = 0; pos < s.size(); ++n)
        nextUtf8(s, pos);
    return n;
}
