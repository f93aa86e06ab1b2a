#include "texts/textfiles.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/logfile.h"
#include "foundation/memoryfiles.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/textreader.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

bool isFile(const std::string& fn)
{
    std::error_code ec;
    return !fn.empty() && std::filesystem::is_regular_file(fn, ec);
}

// The bytes of a file; nullopt when it cannot be read to its end.
std::optional<std::string> wholeFile(const std::string& fn)
{
    std::ifstream in(fn, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail())
        return std::nullopt;
    return bytes;
}

// Whether all of bytes decode in the encoding. A valid character never
// holds a line feed's byte, so this holds exactly when every line decodes.
bool decodesWhole(const std::string& bytes, int enc)
{
    for (std::size_t pos = 0; pos < bytes.size();) {
        char32_t c = 0;
        std::size_t used = 0;
        if (decodeChar(bytes.data() + pos, bytes.size() - pos, enc, c, used) != 1)
            return false;
        pos += used;
    }
    return true;
}

// What each byte, or each unit below 256, is a mark of.
constexpr unsigned char kTextMark = 1;
constexpr unsigned char kCommentMark = 2;
constexpr std::array<unsigned char, 256> kMarks = [] {
    std::array<unsigned char, 256> marks {};
    marks['\n'] = marks['\r'] = kTextMark | kCommentMark;
    marks['\\'] = marks['>'] = kTextMark;
    marks['<'] = kCommentMark;
    return marks;
}();

// A file's bytes as code units: one byte each, two in UTF-16. The
// characters the line check looks for ('<', '>', the backslash, the line
// feed and the carriage return) are one unit in every encoding, and no unit
// of another character equals one of them.
struct Units
{
    const std::string& bytes;
    std::size_t width;
    bool bigEndian;
    std::size_t limit; // the end of the last whole unit

    Units(const std::string& b, int enc)
        : bytes(b)
        , width(enc == encUtf16LE || enc == encUtf16BE ? 2 : 1)
        , bigEndian(enc == encUtf16BE)
        , limit(b.size() - b.size() % width)
    {
    }
    char32_t at(std::size_t pos) const
    {
        const auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(bytes[i])); };
        if (width == 1)
            return byte(pos);
        return bigEndian ? byte(pos) << 8 | byte(pos + 1) : byte(pos + 1) << 8 | byte(pos);
    }
    // Whether c ends a line: a line feed, or a carriage return, alone (as
    // the program's line reader takes it) or before a line feed.
    static bool lineEnd(char32_t c)
    {
        return c == '\n' || c == '\r';
    }
    // Past the line end at pos, c being its character: a carriage return
    // and a line feed are one.
    std::size_t pastLineEnd(std::size_t pos, char32_t c) const
    {
        return c == '\r' && pos + width < limit && at(pos + width) == '\n' ? pos + 2 * width : pos + width;
    }
    // The first unit from pos on that matters in a value's text (the
    // backslash, '>' and the line ends) or, outside a text, in a comment
    // ('<' and the line ends); limit when there is none.
    std::size_t nextMarkOf(std::size_t pos, bool inText) const
    {
        const unsigned char mark = inText ? kTextMark : kCommentMark;
        if (width == 1) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
            while (pos < limit && (kMarks[p[pos]] & mark) == 0)
                ++pos;
            return pos;
        }
        for (; pos < limit; pos += width)
            if (const char32_t c = at(pos); c < kMarks.size() && (kMarks[c] & mark) != 0)
                break;
        return pos;
    }
    // ASCII text in these units.
    std::string encoded(std::string_view text) const
    {
        std::string out;
        for (const char c : text) {
            if (width == 2 && bigEndian)
                out += '\0';
            out += c;
            if (width == 2 && !bigEndian)
                out += '\0';
        }
        return out;
    }
};

// One line of the file: from its first byte to past its line end (a line
// feed, a carriage return and a line feed, or a carriage return alone), or
// to the end of the file. A line end escaped inside a text (a backslash
// before it) does not end the line: the next line of the file belongs to it.
struct Line
{
    static constexpr std::size_t none = std::string::npos;

    // What follows the line's last key on its line when that key is a number
    // whose value would be the next line's first text.
    enum class AfterKey
    {
        nothing, // blanks at most: a key with its value on the next line
        comment, // other characters, no '>'
        textEnd, // a '>' too: the value's '<' is missing
    };

    std::size_t begin = 0;
    std::size_t end = 0;
    int lines = 0; // the lines of the file it spans
    bool closed = true; // no text is open at its end
    bool keyNext = true; // the next text, after the line, is a key
    bool hasText = false; // a '<' opens a text on it
    std::size_t keyWithoutEnd = none; // the '<' of a key holding an unescaped '<'
    // The '<' of the line's last key when its value would be the next line's
    // first text; lastKey is that key as read, the comment before it begins
    // at keyComment. keyWithoutValue is set when the key is no number.
    std::size_t keyWithoutValue = none;
    std::string lastKey;
    std::size_t keyComment = none;
    AfterKey afterKey = AfterKey::nothing;

    // Whether the reader takes it as it stands.
    bool sound() const
    {
        return closed && keyWithoutEnd == none && keyWithoutValue == none && afterKey != AfterKey::textEnd;
    }
};

// A key as the reader gives it back, built one character of the file at a
// time: enough of it to tell whether it is a number.
struct KeyText
{
    std::string text;
    bool white = true; // the character before was white space (or none was)

    void add(char32_t c, bool escaped)
    {
        if (!escaped && (c == '\t' || c == '\n' || c == '\r'))
            c = ' ';
        else if (escaped && c == 'h')
            c = '-';
        if (!(c == ' ' && white))
            text += c < 0x80 ? char(c) : '?';
        white = isFileBlank(c) || (escaped && (c == 'n' || c == 'r' || c == 't'));
    }
    // Whether the reader would stop at it or take it for a number: an empty
    // key ends the file.
    bool numberOrEnd() const
    {
        int number = 0;
        return text.empty() || wholeTextKey(text, number);
    }
};

// The line at `begin`, whose first text is a key when keyFirst is set. A key
// with an unescaped '<' in it has lost its '>' ("<100<Competition>"): the
// file's value became part of the key, and the next text would be taken as
// its value. So would the next line's first text be the value of a last key
// that is no number: its number ran into its text ("<100 Competition>",
// "<100Competition>") or lost its '<' ("100><Competition>"), and of a number
// whose text lost its '<' ("<100> Competition>"). A number alone on its line
// (or before a comment) is a key whose value is on the next.
Line lineAt(const Units& u, std::size_t begin, bool keyFirst)
{
    Line line;
    line.begin = begin;
    line.end = u.bytes.size();
    line.lines = 1;
    line.keyNext = keyFirst;
    bool inText = false;
    bool inKey = false;
    KeyText key;
    std::size_t textBegin = begin;
    std::size_t comment = begin; // after the last text's '>'
    std::size_t keyComment = begin;
    const auto lineEnd = [&](std::size_t end, std::size_t textEnd) {
        line.end = end;
        line.closed = !inText;
        if (line.closed && !line.keyNext && (!key.numberOrEnd() || (!key.text.empty() && key.text != "0"))) {
            line.keyWithoutValue = key.numberOrEnd() ? Line::none : textBegin;
            line.lastKey = key.text;
            line.keyComment = keyComment;
            for (std::size_t pos = comment; pos < textEnd; pos += u.width) {
                const char32_t c = u.at(pos);
                if (c == '>')
                    line.afterKey = Line::AfterKey::textEnd;
                else if (!isFileBlank(c) && line.afterKey == Line::AfterKey::nothing)
                    line.afterKey = Line::AfterKey::comment;
            }
        }
        return line;
    };
    for (std::size_t pos = begin; pos < u.limit; pos += u.width) {
        // Most characters are a value's or a comment's, and none of those
        // the line check looks for there.
        if (!inKey) {
            pos = u.nextMarkOf(pos, inText);
            if (pos >= u.limit)
                break;
        }
        const char32_t c = u.at(pos);
        if (inText && c == '\\') {
            // The escaped character: an escaped line end is the text's, and
            // the line goes on to the next line of the file.
            pos += u.width;
            if (inKey && pos < u.limit)
                key.add(u.at(pos), true);
            if (pos < u.limit && Units::lineEnd(u.at(pos))) {
                pos = u.pastLineEnd(pos, u.at(pos)) - u.width;
                ++line.lines;
            }
        } else if (Units::lineEnd(c)) {
            return lineEnd(u.pastLineEnd(pos, c), pos);
        } else if (!inText && c == '<') {
            line.hasText = true;
            inText = true;
            inKey = line.keyNext;
            line.keyNext = !line.keyNext;
            textBegin = pos;
            if (inKey) {
                key = KeyText();
                keyComment = comment;
            }
        } else if (inText && c == '>') {
            inText = false;
            inKey = false;
            comment = pos + u.width;
        } else if (inKey) {
            if (c == '<' && line.keyWithoutEnd == Line::none)
                line.keyWithoutEnd = textBegin;
            key.add(c, false);
        }
    }
    return lineEnd(u.bytes.size(), u.limit);
}

// The number of the key whose '<' is at `at`, as far as it reads up to a '>'
// or another '<'; "?" when none does.
std::string keyAt(const Units& u, std::size_t at, std::size_t end)
{
    std::string key;
    for (std::size_t pos = at + u.width; pos < end && pos < u.limit; pos += u.width) {
        const char32_t c = u.at(pos);
        if (c == '>' || c == '<') {
            int value = 0;
            return wholeTextKey(key, value) ? std::to_string(value) : "?";
        }
        if (c >= 0x80)
            return "?";
        key += char(c);
    }
    return "?";
}

// The number of the text a line begins with, as far as its first key reads;
// "?" when none does.
std::string firstKey(const Units& u, const Line& line)
{
    std::size_t pos = line.begin;
    while (pos < line.end && pos < u.limit && u.at(pos) != '<')
        pos += u.width;
    return keyAt(u, pos, line.end);
}

// The number at the start of a key; empty when it begins with none.
std::string leadingNumber(std::string_view key)
{
    std::size_t end = !key.empty() && (key[0] == '+' || key[0] == '-') ? 1 : 0;
    while (end < key.size() && key[end] >= '0' && key[end] <= '9')
        ++end;
    int number = 0;
    return wholeTextKey(key.substr(0, end), number) ? std::to_string(number) : std::string();
}

// The number that ends the comment from `begin` to `at` with a '>' after it
// ("100>" before "<Competition>"); empty when the comment ends otherwise.
// The comment lies between two texts, or between a line's start and its
// first text.
std::string numberBefore(const Units& u, std::size_t begin, std::size_t at)
{
    std::size_t pos = at;
    const auto before = [&] { return pos > begin ? u.at(pos - u.width) : char32_t(0); };
    while (before() == ' ' || before() == '\t')
        pos -= u.width;
    if (before() != '>')
        return {};
    pos -= u.width;
    std::string digits;
    while (before() >= '0' && before() <= '9') {
        digits.insert(digits.begin(), char(before()));
        pos -= u.width;
    }
    int number = 0;
    return wholeTextKey(digits, number) ? std::to_string(number) : std::string();
}

// Why a line whose last key is no number is left out, and the number it
// stands for ("?" when none is to be seen).
const char* keyWithoutValueFault(const Units& u, const Line& line, std::string& number)
{
    number = leadingNumber(line.lastKey);
    if (!number.empty())
        return "has no '>' after its number";
    number = numberBefore(u, line.keyComment, line.keyWithoutValue);
    if (!number.empty())
        return "has no '<' before its number";
    number = "?";
    return "has no number before its text";
}

// Whether the next line that holds a text, from `at` on, reads as a line of
// its own (whole, beginning with a number) and not as the line of the
// value of a key before it: then that key's line is the broken one.
bool ownLineAfter(const Units& u, std::size_t at)
{
    while (at < u.bytes.size()) {
        const Line own = lineAt(u, at, true);
        if (own.hasText)
            return own.sound() && firstKey(u, own) != "?" && !lineAt(u, at, false).sound();
        at = own.end;
    }
    return false;
}

// The bytes of a file without the lines the reader must not see, each logged
// (TEXT) with its line number and the number it begins with: a line of a
// UTF-8 file that is not valid UTF-8 (it would end the file there), a line
// whose last text lacks its '>' (it would run into the next line and pair
// every later text with the number after it), a line with a key that lacks
// its '>' (its value would pair with the next number), and a line whose last
// key is no number and has no value after it on the line (the next line's
// number would be taken for its value), and a line whose last key is a
// number followed by a text that lost its '<' (a '>' after the number, or
// other characters before a line that reads whole only on its own: the next
// line's number would be taken for its value). The keys and values of the lines
// kept are counted over the lines, so a pair may still span lines. After a
// line left out the next line begins with a key: a line left out that began
// with the value of a key on a line before it gives way to the value that
// keeps the current text ("\z"), so that key sets nothing and takes no later
// text for its value. nullopt when every line is kept.
std::optional<std::string> withoutUnreadableLines(const std::string& bytes, int enc, const std::string& shortName)
{
    const Units u(bytes, enc);
    const bool checkDecoding = (enc == encUtf8 || enc == encUtf8NoBom) && !decodesWhole(bytes, enc);
    // A byte-order mark stays, whatever becomes of the first line.
    const std::string mark = byteOrderMark(enc == encUtf8NoBom ? encUtf8 : enc);
    const std::size_t first = !mark.empty() && bytes.compare(0, mark.size(), mark) == 0 ? mark.size() : 0;
    std::optional<std::string> kept;
    int lineNumber = 1;
    bool keyNext = true;
    for (std::size_t at = first; at < bytes.size();) {
        const Line line = lineAt(u, at, keyNext);
        const std::string_view text = std::string_view(bytes).substr(line.begin, line.end - line.begin);
        std::string decoded;
        const char* fault = nullptr;
        std::string key;
        if (checkDecoding && !decodeText(std::string(text), enc, decoded)) {
            fault = "is not valid in the file's encoding";
        } else if (!line.closed) {
            fault = "has no closing '>'";
        } else if (line.keyWithoutEnd != Line::none) {
            fault = "has no '>' after its number";
            key = keyAt(u, line.keyWithoutEnd, line.end);
        } else if (line.keyWithoutValue != Line::none) {
            fault = keyWithoutValueFault(u, line, key);
        } else if (line.afterKey == Line::AfterKey::textEnd
            || (line.afterKey == Line::AfterKey::comment && ownLineAfter(u, line.end))) {
            // "<100> Competition>": the text after the number lost its '<'.
            fault = "has no '<' before its text";
            key = std::to_string(textKeyNumber(line.lastKey));
        }
        if (fault) {
            if (!kept)
                kept = bytes.substr(0, line.begin);
            if (!keyNext)
                *kept += u.encoded("<\\z>\n");
            keyNext = true;
            logText(formatText("Text %s on line %d of '%s' %s and is left out", key.empty() ? firstKey(u, line) : key,
                lineNumber, shortName, std::string(fault)));
        } else {
            keyNext = line.keyNext;
            if (kept)
                *kept += text;
        }
        lineNumber += line.lines;
        at = line.end;
    }
    return kept;
}

} // namespace

bool wholeTextKey(std::string_view key, int& number)
{
    std::string_view digits = key;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-'))
        digits.remove_prefix(1);
    if (digits.empty())
        return false;
    for (char c : digits)
        if (c < '0' || c > '9')
            return false;
    // from_chars takes a '-' but no '+'.
    const std::string_view text = key.front() == '+' ? digits : key;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    number = value;
    return true;
}

std::string tokenReadBack(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    bool white = true;
    for (const char c : text) {
        if (!(c == ' ' && white))
            s += c;
        white = isFileBlank(static_cast<unsigned char>(c));
    }
    return s;
}

int textKeyNumber(std::string_view key)
{
    int number = 0;
    return wholeTextKey(key, number) ? number : 0;
}

int textFileEncoding(const std::string& filename, const Settings& s)
{
    if (!s.detectEncoding)
        return s.encLanguage;
    try {
        return detectFileEncoding(filename, s.detectEncodingTestSize);
    } catch (const FileError&) {
        return s.encLanguage;
    }
}

bool processWordFile(const std::string& lang, const TextIdProcessor& proc, const Settings& s)
{
    if (!isFile(lang))
        return false;
    const std::string shortName = std::filesystem::path(lang).filename().string();
    const std::string keepText(1, kEndOfFileChar);
    // The file is read from the disk once: the encoding's detection, the
    // check of its lines and the reader then take the bytes in memory.
    struct MemoryCopy
    {
        std::string name; // registered by us; empty for none
        ~MemoryCopy()
        {
            if (!name.empty())
                memoryfiles::remove(name);
        }
    } copy, readableCopy;
    std::string bytes;
    if (memoryfiles::has(lang)) {
        bytes = memoryfiles::bytes(lang);
    } else if (std::optional<std::string> read = wholeFile(lang)) {
        bytes = std::move(*read);
        memoryfiles::put(lang, bytes);
        copy.name = lang;
    }
    const int enc = textFileEncoding(lang, s);
    // A line the encoding cannot read, or one that leaves its text open, is
    // left out: the reader takes the other lines under a name of its own,
    // the file's name and a line feed (which no file's name holds), as a
    // name registered by our caller is not ours to change.
    std::string source = lang;
    if (std::optional<std::string> readable = withoutUnreadableLines(bytes, enc, shortName)) {
        source = lang + "\n(readable lines)";
        memoryfiles::put(source, std::move(*readable));
        readableCopy.name = source;
    }
    try {
        TextReader f(source, enc);
        for (;;) {
            const std::string key = f.readString();
            const std::string value = f.readString();
            int number = 0;
            if (!wholeTextKey(key, number) || number == -1)
                logText("<" + key + "> is a dubious text key value in '" + shortName + "'");
            if (value != keepText)
                proc(key, value);
            if (key.empty() || key == "0")
                break;
        }
    } catch (const FileError&) {
        // The 8-bit reader raises what the stream reader swallows: the file
        // counts as read up to there, as it would with the stream reader.
    }
    return true;
}
