#include "libraries/postrun/mailtext.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <utility>

namespace postrun {

namespace {

    bool isBlankOrControl(char c)
    {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    }

    bool equalIgnoringCase(const std::string& a, const std::string& b)
    {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }

    std::string base64(const std::string& bytes)
    {
        static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        size_t i = 0;
        for (; i + 2 < bytes.size(); i += 3) {
            const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16)
                | (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
            out += { digits[n >> 18], digits[(n >> 12) & 63], digits[(n >> 6) & 63], digits[n & 63] };
        }
        if (i + 1 == bytes.size()) {
            const unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
            out += { digits[n >> 18], digits[(n >> 12) & 63], '=', '=' };
        } else if (i + 2 == bytes.size()) {
            const unsigned n
                = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
            out += { digits[n >> 18], digits[(n >> 12) & 63], digits[(n >> 6) & 63], '=' };
        }
        return out;
    }

    // Whether a display name must be quoted to stand before an address.
    bool needsQuotes(const std::string& name)
    {
        return name.find_first_of("()<>[]:;@\\,.\"") != std::string::npos;
    }

} // namespace

bool isAscii(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::string trimmed(const std::string& text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

namespace {

    // The end (the index after its closing quote) of the quoted string that
    // begins at `at`; npos when it is not closed.
    size_t quotedEnd(const std::string& text, size_t at)
    {
        for (size_t i = at + 1; i < text.size(); ++i) {
            if (text[i] == '\\')
                ++i;
            else if (text[i] == '"')
                return i + 1;
        }
        return std::string::npos;
    }

    // Where the entry's text after its leading quoted string begins: `at`
    // when the entry (from `at` on) begins with no closed quoted string.
    size_t afterLeadingQuote(const std::string& text, size_t at)
    {
        size_t i = at;
        while (i < text.size() && isBlankOrControl(text[i]))
            ++i;
        if (i < text.size() && text[i] == '"')
            if (const size_t end = quotedEnd(text, i); end != std::string::npos)
                return end;
        return at;
    }

    // The text of a name that is one quoted string, unquoted; any other name
    // as it is.
    std::string unquotedName(const std::string& name)
    {
        if (name.empty() || name[0] != '"' || quotedEnd(name, 0) != name.size())
            return name;
        std::string out;
        for (size_t i = 1; i + 1 < name.size(); ++i) {
            if (name[i] == '\\')
                ++i;
            out += name[i];
        }
        return out;
    }

} // namespace

std::vector<std::string> listEntries(const std::string& text)
{
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        size_t end = afterLeadingQuote(text, start);
        bool closed = false; // a ">" came before any "<"
        for (; end < text.size() && text[end] != ','; ++end) {
            if (text[end] == '>')
                closed = true;
            else if (text[end] == '<' && !closed)
                if (const size_t close = text.find('>', end); close != std::string::npos) {
                    end = close;
                    closed = true;
                }
        }
        const std::string entry = trimmed(text.substr(start, end - start));
        if (!entry.empty())
            entries.push_back(entry);
        if (end >= text.size())
            return entries;
        start = end + 1;
    }
}

MailAddress parseAddress(const std::string& text)
{
    const size_t from = afterLeadingQuote(text, 0);
    const size_t open = text.find('<', from);
    const size_t close = text.find('>', from);
    if (open != std::string::npos && close != std::string::npos && close > open)
        return { unquotedName(trimmed(text.substr(0, open))), trimmed(text.substr(open + 1, close - open - 1)) };
    return { text, text };
}

std::vector<MailAddress> parseAddressList(const std::string& text)
{
    std::vector<MailAddress> items;
    for (const std::string& entry : listEntries(text))
        items.push_back(parseAddress(entry));
    return items;
}

bool holdsControl(const std::string& text)
{
    for (char c : text)
        if ((static_cast<unsigned char>(c) < ' ' && c != '\t') || c == '\x7f')
            return true;
    return false;
}

std::string encodedWords(const std::string& text, size_t used)
{
    // "=?UTF-8?B?" and "?=" frame each word; its base64 takes whole groups of
    // four characters for three bytes.
    constexpr size_t kFrame = 12;
    constexpr size_t kLongestWord = 75;
    std::string out;
    size_t room = kFoldedLineLength > used ? kFoldedLineLength - used : 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t word = std::min(room, kLongestWord);
        const size_t bytes = word > kFrame + 4 ? (word - kFrame) / 4 * 3 : 3;
        size_t end = std::min(text.size(), at + bytes);
        // Never inside a character, unless one alone does not fit.
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            --end;
        if (end == at)
            end = std::min(text.size(), at + bytes);
        if (!out.empty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + base64(text.substr(at, end - at)) + "?=";
        at = end;
        room = kFoldedLineLength - 1;
    }
    return out;
}

namespace {

    // The words of a text, each with the blanks before it.
    std::vector<std::string> blankWords(const std::string& text)
    {
        std::vector<std::string> words;
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find_first_not_of(" \t", at);
            end = end == std::string::npos ? text.size() : text.find_first_of(" \t", end);
            if (end == std::string::npos)
                end = text.size();
            words.push_back(text.substr(at, end - at));
            at = end;
        }
        return words;
    }

    // Whether the text can stand in a header as it is, folded at its blanks:
    // ASCII, without what would read as an encoded word, and without a word
    // that no line of the format holds.
    bool plainFits(const std::string& text)
    {
        constexpr size_t kLongestPlainWord = 900;
        if (!isAscii(text) || text.find("=?") != std::string::npos)
            return false;
        for (const std::string& word : blankWords(text))
            if (word.size() > kLongestPlainWord)
                return false;
        return true;
    }

    // Folds every line of the header that is longer than a line should be
    // before the blanks of its words, as far as they allow.
    std::string foldedAtBlanks(const std::string& header)
    {
        std::string out;
        size_t line = 0;
        bool lineStart = true;
        for (const std::string& word : blankWords(header)) {
            const size_t lineBreak = word.rfind('\n');
            if (lineBreak != std::string::npos) { // a fold made before
                out += word;
                line = word.size() - lineBreak - 1;
                lineStart = false;
                continue;
            }
            if (!lineStart && line + word.size() > kFoldedLineLength && (word[0] == ' ' || word[0] == '\t')) {
                out += "\r\n";
                line = 0;
            }
            out += word;
            line += word.size();
            lineStart = false;
        }
        return out;
    }

} // namespace

std::string headerAddress(const MailAddress& item, size_t used)
{
    if (item.name.empty() || equalIgnoringCase(item.name, item.address))
        return item.address;
    std::string name;
    if (!plainFits(item.name))
        name = encodedWords(item.name, used);
    else if (needsQuotes(item.name)) {
        name = "\"";
        for (char c : item.name) {
            if (c == '"' || c == '\\')
                name += '\\';
            name += c;
        }
        name += '"';
    } else
        name = item.name;
    return name + " <" + item.address + ">";
}

std::string textHeader(const std::string& name, const std::string& text)
{
    if (plainFits(text))
        return foldedAtBlanks(name + ": " + text);
    return name + ": " + encodedWords(text, name.size() + 2);
}

std::string addressHeader(const std::string& name, const std::vector<MailAddress>& items)
{
    std::string header;
    for (const MailAddress& item : items) {
        header += header.empty() ? name + ": " : ",\r\n ";
        const size_t lineBreak = header.rfind('\n');
        header += headerAddress(item, lineBreak == std::string::npos ? header.size() : header.size() - lineBreak - 1);
    }
    return foldedAtBlanks(header);
}

namespace {

    // The content type libcurl would give a file of this name.
    std::string typeOf(const std::string& fileName)
    {
        static const std::pair<const char*, const char*> types[] = {
            { ".gif", "image/gif" },
            { ".jpg", "image/jpeg" },
            { ".jpeg", "image/jpeg" },
            { ".png", "image/png" },
            { ".svg", "image/svg+xml" },
            { ".txt", "text/plain" },
            { ".htm", "text/html" },
            { ".html", "text/html" },
            { ".pdf", "application/pdf" },
            { ".xml", "application/xml" },
        };
        for (const auto& [extension, type] : types) {
            const std::string ending(extension);
            if (fileName.size() >= ending.size()
                && equalIgnoringCase(fileName.substr(fileName.size() - ending.size()), ending))
                return type;
        }
        return "application/octet-stream";
    }

    // Whether a file name can stand quoted as its parameter's value: short
    // ASCII (a longer one is encoded, which lets it be cut) that does not
    // read as an encoded word.
    bool plainParameter(const std::string& fileName)
    {
        constexpr size_t kLongestPlainName = 60;
        return isAscii(fileName) && fileName.size() <= kLongestPlainName && fileName.find("=?") == std::string::npos;
    }

    std::string quotedString(const std::string& text)
    {
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + '"';
    }

    // RFC 2231's percent encoding of a character (all its bytes): only the
    // characters a parameter value may hold bare stay as they are.
    std::string percentEncoded(const std::string& character)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string out;
        for (char c : character) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (std::isalnum(u) && u < 0x80)
                out += c;
            else if (std::string("!#$&+-.^_`|~").find(c) != std::string::npos)
                out += c;
            else
                out += { '%', digits[u >> 4], digits[u & 15] };
        }
        return out;
    }

} // namespace

std::string attachmentType(const std::string& fileName)
{
    const std::string type = typeOf(fileName) + ";\r\n name=";
    if (plainParameter(fileName))
        return type + quotedString(fileName);
    return type + "\"" + encodedWords(fileName, 7) + "\"";
}

std::string attachmentDisposition(const std::string& fileName)
{
    const std::string header = "Content-Disposition: attachment;";
    if (plainParameter(fileName))
        return header + " filename=" + quotedString(fileName);
    // The value a character at a time: a section never ends inside one (a
    // reader may decode each on its own). With its name, the charset and the
    // blank before it, a section stays within a line.
    constexpr size_t kLongestSection = 50;
    std::vector<std::string> sections(1);
    for (size_t at = 0; at < fileName.size();) {
        size_t end = at + 1;
        while (end < fileName.size() && (static_cast<unsigned char>(fileName[end]) & 0xc0) == 0x80)
            ++end;
        const std::string piece = percentEncoded(fileName.substr(at, end - at));
        if (sections.back().size() + piece.size() > kLongestSection)
            sections.emplace_back();
        sections.back() += piece;
        at = end;
    }
    if (sections.size() == 1)
        return header + "\r\n filename*=utf-8''" + sections[0];
    std::string out = header;
    for (size_t i = 0; i < sections.size(); ++i)
        out += "\r\n filename*" + std::to_string(i) + "*=" + (i == 0 ? "utf-8''" : "") + sections[i]
            + (i + 1 < sections.size() ? ";" : "");
    return out;
}

std::string crlfLines(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (text[i] == '\n')
            out += "\r\n";
        else
            out += text[i];
    }
    return out;
}

std::string mailDate(long long seconds)
{
    static const char* const days[] = { "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat" };
    static const char* const months[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    const time_t t = static_cast<time_t>(seconds);
    struct tm local = {};
    localtime_r(&t, &local);
    const long offset = local.tm_gmtoff / 60;
    const long magnitude = offset < 0 ? -offset : offset;
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[local.tm_wday % 7],
        local.tm_mday, months[local.tm_mon % 12], local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec,
        offset < 0 ? '-' : '+', magnitude / 60, magnitude % 60);
    return text;
}

} // namespace postrun
