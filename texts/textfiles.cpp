#include "texts/textfiles.h"

#include "foundation/encodings.h"
#include "foundation/fileerror.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "foundation/textreader.h"

#include <charconv>
#include <filesystem>

namespace {

bool isFile(const std::string& fn)
{
    std::error_code ec;
    return !fn.empty() && std::filesystem::is_regular_file(fn, ec);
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
    try {
        TextReader f(lang, textFileEncoding(lang, s));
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
