// The text operations of the utility object: string comparisons, padding,
// pool letters, Unicode folding and stripping, separated lists and file names.
#include "foundation/numbertext.h"
#include "foundation/textbasics.h"
#include "foundation/tools.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <utf8proc.h>

namespace {

// True for an empty text too; callers use it to skip utf8proc where lower case alone gives the
// same result.
bool isAscii(const std::string& s)
{
    // char may be signed: without the cast a byte such as 0xC3 would be negative and pass as
    // ASCII.
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// std::string's compare promises only the sign of its result, so it is brought to the -1, 0 or 1
// that cmp returns.
int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

void appendUtf8(std::string& out, utf8proc_int32_t c)
{
    // Four bytes hold the longest UTF-8 sequence. For a number that is no code point
    // utf8proc_encode_char returns 0 and nothing is appended.
    utf8proc_uint8_t buf[4];
    utf8proc_ssize_t n = utf8proc_encode_char(c, buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<size_t>(n));
}

// utf8proc_map over s; false when s is no valid UTF-8.
bool mapUtf8(const std::string& s, int options, std::string& out)
{
    utf8proc_uint8_t* dst = nullptr;
    // The length is passed and UTF8PROC_NULLTERM is not set, so zero bytes inside s are mapped
    // like other characters.
    utf8proc_ssize_t n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(s.data()),
        static_cast<utf8proc_ssize_t>(s.size()), &dst, static_cast<utf8proc_option_t>(options));
    // On an error utf8proc_map leaves no buffer to free, and out keeps its old content.
    if (n < 0)
        return false;
    out.assign(reinterpret_cast<const char*>(dst), static_cast<size_t>(n));
    // The buffer was allocated by utf8proc with malloc and belongs to the caller, so it is
    // released once out has its copy.
    std::free(dst);
    return true;
}

// Enclosing marks (category Me) are not counted, so stripMarks keeps them.
bool isMark(utf8proc_int32_t c)
{
    utf8proc_category_t cat = utf8proc_category(c);
    return cat == UTF8PROC_CATEGORY_MN || cat == UTF8PROC_CATEGORY_MC;
}

// The decomposition of s without its non-spacing and spacing combining marks;
// false when s is no valid UTF-8.
bool stripMarks(const std::string& s, bool compatibility, std::string& out)
{
    std::string decomposed;
    // Decomposing first turns "é" into "e" and U+0301, so that the mark can be dropped by itself.
    // With compatibility the ligature "ﬁ" also becomes "fi".
    int options = UTF8PROC_STABLE | UTF8PROC_DECOMPOSE | (compatibility ? UTF8PROC_COMPAT : 0);
    if (!mapUtf8(s, options, decomposed))
        return false;
    out.clear();
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(decomposed.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(decomposed.size());
    while (left > 0) {
        utf8proc_int32_t c;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &c);
        if (n <= 0)
            return false;
        if (!isMark(c))
            appendUtf8(out, c);
        p += n;
        left -= n;
    }
    return true;
}

// Case-folded in composed form; ASCII lower case for invalid UTF-8.
std::string fold(const std::string& s)
{
    // For pure ASCII, case folding and composition give just the lower case, so both branches
    // agree on such texts.
    if (isAscii(s))
        return lowerAscii(s);
    std::string out;
    if (mapUtf8(s, UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD, out))
        return out;
    return lowerAscii(s);
}

// The primary level of cmp and sortKey. Marks are removed before folding; a text that is no valid
// UTF-8 goes to fold as it is, which then lowers only its ASCII letters.
std::string foldWithoutMarks(const std::string& s)
{
    if (isAscii(s))
        return lowerAscii(s);
    std::string stripped;
    return fold(stripMarks(s, false, stripped) ? stripped : s);
}

int compareBytes(const std::string& a, const std::string& b)
{
    // Byte order of UTF-8 is code-point order.
    return sign(a.compare(b));
}

void replaceAll(std::string& s, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    // The search goes on behind the inserted text. Otherwise replacing "^" by "^E" would find its
    // own "^" again and never end.
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// The ASCII forms of letters and marks that have no decomposition into a
// base character.
const char* asciiForm(utf8proc_int32_t c)
{
    // Letters such as "é" need no entry, because stripMarks has already reduced them to their base
    // letter. The table is searched from start to end, so the order of its entries does not
    // matter.
    static const std::pair<utf8proc_int32_t, const char*> forms[] = { { 0xC6, "AE" }, { 0xD0, "D" }, { 0xD8, "O" },
        { 0xDE, "TH" }, { 0xDF, "ss" }, { 0xE6, "ae" }, { 0xF0, "d" }, { 0xF8, "o" }, { 0xFE, "th" }, { 0x110, "D" },
        { 0x111, "d" }, { 0x126, "H" }, { 0x127, "h" }, { 0x131, "i" }, { 0x141, "L" }, { 0x142, "l" }, { 0x152, "OE" },
        { 0x153, "oe" }, { 0x166, "T" }, { 0x167, "t" }, { 0x2013, "-" }, { 0x2014, "-" }, { 0x2018, "'" },
        { 0x2019, "'" }, { 0x201A, "'" }, { 0x201C, "\"" }, { 0x201D, "\"" }, { 0x201E, "\"" }, { 0x2212, "-" } };
    for (const auto& [code, form] : forms)
        if (code == c)
            return form;
    return nullptr;
}

} // namespace

// --- comparisons

// As a locale's collation does, texts compare in two levels: first their
// letters without diacritics, and only when those agree the diacritics. cmp
// and sortKey both take their levels from these two functions, so that a sort
// by keys and a sort by cmp cannot disagree.
int tools::cmp(const std::string& a, const std::string& b) const
{
    // "éa" comes before "eb": the primary levels "ea" and "eb" decide, although the first byte of
    // "é" is greater than "e". "ß" and "ss" give 0, as both levels fold to "ss".
    int primary = compareBytes(foldWithoutMarks(a), foldWithoutMarks(b));
    return primary != 0 ? primary : compareBytes(fold(a), fold(b));
}

std::string tools::sortKey(const std::string& s) const
{
    std::string key;
    appendSortKey(s, key);
    return key;
}

// Appends without clearing key and writes no end mark, so a caller that collects several keys in
// one buffer has to remember where each begins.
void tools::appendSortKey(const std::string& s, std::string& key) const
{
    // The primary level, then "\0\0", then the secondary level. A zero byte
    // of the primary level is written "\0\xFF", so that the separator sorts
    // below every continuation of the primary level: a text whose primary
    // level is a prefix of another's comes first, as with cmp.
    auto appendPrimary = [&key](char c) {
        // Example: "a" gives "a\0\0a", and "a" followed by a zero byte starts with "a\0\xFF". The
        // third byte puts the shorter text first.
        key += c;
        if (c == '\0')
            key += '\xFF';
    };
    // This shortcut must write the same bytes as the general path below, or ASCII and other texts
    // would sort wrongly against each other. "Ab" becomes "ab\0\0ab".
    if (isAscii(s)) {
        // Both levels are the text in lower case.
        key.reserve(key.size() + 2 * s.size() + 2);
        for (char c : s)
            appendPrimary(lowerAscii(c));
        key.append(2, '\0');
        for (char c : s)
            key += lowerAscii(c);
        return;
    }
    const std::string primary = foldWithoutMarks(s);
    key.reserve(key.size() + 2 * primary.size() + 2);
    for (char c : primary)
        appendPrimary(c);
    key.append(2, '\0');
    // The secondary level needs no escaping: it is reached only when the primary levels are equal,
    // and nothing of this key follows it.
    key += fold(s);
}

int tools::cmp(const char* a, const char* b) const
{
    // A null pointer compares as the empty text.
    return cmp(std::string(a ? a : ""), std::string(b ? b : ""));
}

int tools::cmpx(const std::string& a, const std::string& b) const
{
    // This is the first level of cmp alone: "Dvořák" and "dvorak" give 0, and whenever the result
    // is not 0, cmp gives the same one.
    return compareBytes(foldWithoutMarks(a), foldWithoutMarks(b));
}

std::string tools::foldCase(const std::string& s) const
{
    return fold(s);
}

// --- conversions

double tools::str2float(const std::string& s, double dflt) const
{
    double v = 0;
    return parseReal(s, v) ? v : dflt;
}

bool tools::testFloat(const std::string& s, double& value) const
{
    // Nothing here saves or restores value, so its staying untouched on failure rests on
    // parseReal.
    return parseReal(s, value);
}

bool tools::str2bool(const std::string& s) const
{
    std::string t = trimmed(s);
    // Only the exact text "0" counts as zero: " 0 " is false, but "00" and "false" are true.
    return !(t.empty() || t == "0");
}

std::string tools::bool2str(bool b) const
{
    // str2bool reads these texts back correctly. The words of bool2text are not meant for it,
    // since "false" would be read as true.
    return b ? "1" : "0";
}

std::string tools::bool2text(bool b) const
{
    return b ? "true" : "false";
}

std::string tools::leftpad(const std::string& s, int len, char32_t c) const
{
    // Zero or negative when s is long enough; the loop then adds nothing and s is returned whole,
    // never cut. "é" padded with '0' to 3 gives "00é", since its two bytes count as one character.
    int missing = len - int(codePointCount(s));
    std::string pad;
    for (int i = 0; i < missing; ++i)
        appendUtf8(pad, static_cast<utf8proc_int32_t>(c));
    return pad + s;
}

std::string tools::rightpad(const std::string& s, int len, char32_t c) const
{
    std::string out = s;
    // Counts up from the present length in characters, so a text that already has len characters
    // or more stays as it is.
    for (int i = int(codePointCount(s)); i < len; ++i)
        appendUtf8(out, static_cast<utf8proc_int32_t>(c));
    return out;
}

std::string tools::inttopool(int i) const
{
    // There is no letter for zero, hence the 26 taken off before dividing. For 702 the prefix is
    // inttopool(676 / 26 = 26), that is "AA", and 702 % 26 = 0 adds "A".
    std::string prefix = i > 25 ? inttopool((i - 26) / 26) : "";
    return prefix + static_cast<char>('A' + i % 26);
}

int tools::pooltoint(const std::string& s) const
{
    // Letters count from 1 to 26 and the final result is lowered by one: "AB" gives 1 * 26 + 2 =
    // 28, so 27. A text without letters leaves n at 0 and returns 0, the same as "A".
    int n = 0;
    for (char c : s) {
        if (c >= 'a' && c <= 'z')
            n = n * 26 + (c - 'a' + 1);
        else if (c >= 'A' && c <= 'Z')
            n = n * 26 + (c - 'A' + 1);
    }
    return n > 0 ? n - 1 : 0;
}

std::string tools::simple(const std::string& s) const
{
    std::string out;
    // canNormalize is consulted here, but not by cmp or baseString, which strip marks in either
    // case.
    return canNormalize && stripMarks(s, false, out) ? out : s;
}

std::string tools::baseString(const std::string& s) const
{
    std::string stripped;
    // stripMarks may have left a partial result when it fails, so the whole text is taken again
    // and its bad bytes are handled in the loop.
    if (!stripMarks(s, true, stripped))
        stripped = s;
    std::string out;
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(stripped.data());
    utf8proc_ssize_t left = static_cast<utf8proc_ssize_t>(stripped.size());
    // "Łódź" arrives as "Łodz", because "Ł" has no decomposition; asciiForm then supplies the "L"
    // for "Lodz".
    while (left > 0) {
        utf8proc_int32_t c;
        utf8proc_ssize_t n = utf8proc_iterate(p, left, &c);
        if (n <= 0) {
            out += '?'; // a byte that is no UTF-8
            // n is zero or negative here. Stepping over exactly one byte keeps the loop moving
            // forward and resumes at the next possible character.
            n = 1;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const char* form = asciiForm(c)) {
            out += form;
        } else {
            out += '?';
        }
        p += n;
        left -= n;
    }
    return out;
}

std::string tools::friendlyName(const std::string& s) const
{
    // The pairs are applied one after the other to the whole text. No replacement contains a
    // character that another pair looks for, so their order has no effect; a new pair should keep
    // to that.
    static const std::pair<const char*, const char*> replacements[]
        = { { " ", "_" }, { "/", "-" }, { "\\", "-" }, { "<", "(" }, { ">", ")" }, { "*", "" }, { "|", "-" },
              { "\"", "" }, { "'", "" }, { "?", "" }, { "&", "-" }, { "%", "" }, { ":", "" }, { ";", "" } };
    std::string out = s;
    for (const auto& [from, to] : replacements)
        replaceAll(out, from, to);
    return out;
}

std::string tools::url(const std::string& s) const
{
    return fileUrl(s);
}

int tools::splitstr(const std::string& s, const std::string& sep, std::vector<std::string>& sl) const
{
    // s must not be an element of sl, because sl is emptied before s is read.
    sl.clear();
    if (s.empty())
        return 0;
    std::vector<std::string> parts;
    // An empty separator would be found at the same place for ever, so the whole text is taken as
    // one field.
    if (sep.empty()) {
        parts.push_back(s);
    } else {
        size_t start = 0;
        for (size_t pos = s.find(sep); pos != std::string::npos; pos = s.find(sep, start)) {
            parts.push_back(s.substr(start, pos - start));
            start = pos + sep.size();
        }
        // "a;;b;" split at ";" gives "a", "" and "b": the empty field in the middle counts, the
        // one after the last separator does not.
        if (start < s.size())
            parts.push_back(s.substr(start)); // a separator at the very end adds nothing
    }
    for (const std::string& part : parts) {
        std::string field = trimmed(part);
        // At least two characters are required so that a lone quote is not taken as both opening
        // and closing one. Splitting came first, so a separator between quotes still divides the
        // field.
        if (field.size() >= 2 && (field[0] == '\'' || field[0] == '"') && field.back() == field[0])
            field = trimmed(field.substr(1, field.size() - 2));
        sl.push_back(field);
    }
    return static_cast<int>(sl.size());
}

std::string tools::ar2str(const std::vector<std::string>& values, char sep) const
{
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        std::string v = values[i];
        // "^" must be escaped first, or the "^" of each new "^S" would be escaped again. With ';'
        // as separator "a^;b" becomes "a^E^Sb". sep may be neither '^' nor 'S', which the escapes
        // themselves contain.
        replaceAll(v, "^", "^E");
        replaceAll(v, std::string(1, sep), "^S");
        if (i > 0)
            out += sep;
        out += v;
    }
    return out;
}

void tools::str2ar(const std::string& str, std::vector<std::string>& arr, char sep) const
{
    arr.clear();
    // A list holding a single empty value is also joined to "", so it comes back as no values.
    if (str.empty())
        return;
    size_t start = 0;
    while (true) {
        size_t pos = str.find(sep, start);
        std::string part = str.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        // The reverse order of ar2str: the value "^S" is stored as "^ES", and undoing "^E" first
        // would turn it into "^S" and then into a separator.
        replaceAll(part, "^S", std::string(1, sep));
        replaceAll(part, "^E", "^");
        // The part is stored before the loop is left, so "a;" yields "a" and a last empty value.
        arr.push_back(part);
        if (pos == std::string::npos)
            break;
        start = pos + 1;
    }
}

// --- characters

bool tools::isLetter(char32_t c) const
{
    // The five letter categories of Unicode: upper, lower and title case, modifier and other
    // letters. Letters of scripts without case are therefore included.
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
        return true;
    default:
        return false;
    }
}

bool tools::isDigit(char32_t c) const
{
    // Decimal digits of every script count; characters such as "²" or "½" belong to another
    // category and do not.
    return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_ND;
}

bool tools::isUpper(char32_t c) const
{
    // Title case letters (category Lt) are neither upper nor lower case here, though isLetter
    // accepts them.
    return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_LU;
}

bool tools::isLower(char32_t c) const
{
    return utf8proc_category(static_cast<utf8proc_int32_t>(c)) == UTF8PROC_CATEGORY_LL;
}

bool tools::isLetterOrDigit(char32_t c) const
{
    return isLetter(c) || isDigit(c);
}

int tools::unicodeCategory(char32_t c) const
{
    return static_cast<int>(utf8proc_category(static_cast<utf8proc_int32_t>(c)));
}

void tools::sound(const std::string& name) const
{
    // Calling an empty std::function would throw, so without a player the request is dropped.
    if (soundPlayer)
        soundPlayer(name);
}

char32_t tools::clearProhibitedKey(char32_t key) const
{
    switch (key) {
    case U'$':
    case U'%':
    case U'&':
    case U'<':
    case U'>':
    case U'{':
    case U'|':
    case U'}':
    case U'~':
        return 0;
    default:
        return key;
    }
}

// --- file names

int tools::determineType(const std::string& s, const std::vector<std::string>& values) const
{
    // The first match in the order of values wins, not the longest: with "gz" before "tar.gz",
    // "a.tar.gz" gives 0 and stripExt leaves "a.tar".
    for (size_t i = 0; i < values.size(); ++i)
        if (endsWithIgnoringAsciiCase(s, "." + values[i]))
            return static_cast<int>(i);
    return -1;
}

std::string tools::stripExt(const std::string& fn) const
{
    // Looks for the last dot or path separator, whichever comes later. In "a.b/c" that is the
    // slash, so the dot of the folder name is left alone; "a/b.tar.gz" loses only ".gz".
    size_t dot = fn.find_last_of("./\\");
    if (dot == std::string::npos || fn[dot] != '.')
        return fn;
    return fn.substr(0, dot);
}

std::string tools::stripExt(const std::string& fn, const std::vector<std::string>& values) const
{
    int t = determineType(fn, values);
    if (t < 0)
        return fn;
    // The extra 1 is the dot. The match guarantees that fn is at least this long: "Cup.TXT" with
    // "txt" keeps 7 - 3 - 1 = 3 bytes, "Cup".
    return fn.substr(0, fn.size() - values[static_cast<size_t>(t)].size() - 1);
}
