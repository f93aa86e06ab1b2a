#include "texts/textfiles.h"

#include "foundation/defaulttexts.h"
#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/logfile.h"
#include "foundation/memoryfiles.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/textreader.h"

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

// The bytes of a UTF-8 file whose lines are not all valid UTF-8, without
// those lines, each logged (TEXT) with the number it begins with; nullopt
// when every line is valid (or the file is in another encoding, where every
// byte reads as a character).
std::optional<std::string> withoutUndecodableLines(const std::string& bytes, int enc, const std::string& shortName)
{
    if ((enc != encUtf8 && enc != encUtf8NoBom) || decodesWhole(bytes, enc))
        return std::nullopt;
    std::string kept;
    bool dropped = false;
    int lineNumber = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find('\n', at);
        end = end == std::string::npos ? bytes.size() : end + 1;
        const std::string line = bytes.substr(at, end - at);
        at = end;
        ++lineNumber;
        std::string decoded;
        if (decodeText(line, enc, decoded)) {
            kept += line;
            continue;
        }
        dropped = true;
        // The number is the key the line begins with, as far as it reads.
        std::string number = "?";
        const std::size_t open = line.find('<');
        const std::size_t close = open == std::string::npos ? open : line.find('>', open);
        int value = 0;
        if (close != std::string::npos
            && wholeTextKey(std::string_view(line).substr(open + 1, close - open - 1), value))
            number = std::to_string(value);
        logText(formatText("Text %s on line %d of '%s' is not valid in the file's encoding and is left out", number,
            lineNumber, shortName));
    }
    return dropped ? std::optional<std::string>(std::move(kept)) : std::nullopt;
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
        const std::string& name;
        bool held = false;
        ~MemoryCopy()
        {
            if (held)
                memoryfiles::remove(name);
        }
    } copy { lang };
    std::string bytes;
    if (memoryfiles::has(lang)) {
        bytes = memoryfiles::bytes(lang);
    } else if (std::optional<std::string> read = wholeFile(lang)) {
        bytes = std::move(*read);
        memoryfiles::put(lang, bytes);
        copy.held = true;
    }
    const int enc = textFileEncoding(lang, s);
    // A line the encoding cannot read would end the file there: it is left
    // out, and the lines after it are read from the bytes in memory.
    if (std::optional<std::string> readable = withoutUndecodableLines(bytes, enc, shortName)) {
        // A name registered by our caller is not ours to change or forget.
        copy.held = copy.held || !memoryfiles::has(lang);
        if (copy.held)
            memoryfiles::put(lang, std::move(*readable));
    }
    try {
        TextReader f(lang, enc);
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
