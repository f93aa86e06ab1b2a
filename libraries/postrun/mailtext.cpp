#include "libraries/postrun/mailtext.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>

namespace postrun {

namespace {

    bool isBlankOrControl(char c)
    {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    }

    bool isAscii(const std::string& text)
    {
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80)
                return false;
        return true;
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

std::vector<std::string> listEntries(const std::string& text)
{
    std::vector<std::string> entries;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string entry
            = trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!entry.empty())
            entries.push_back(entry);
        if (comma == std::string::npos)
            return entries;
        start = comma + 1;
    }
}

MailAddress parseAddress(const std::string& text)
{
    const size_t open = text.find('<');
    const size_t close = text.find('>');
    if (open != std::string::npos && close != std::string::npos && close > open)
        return { trimmed(text.substr(0, open)), trimmed(text.substr(open + 1, close - open - 1)) };
    return { text, text };
}

std::vector<MailAddress> parseAddressList(const std::string& text)
{
    std::vector<MailAddress> items;
    for (const std::string& entry : listEntries(text))
        items.push_back(parseAddress(entry));
    return items;
}

std::string headerText(const std::string& text)
{
    if (isAscii(text))
        return text;
    // At most 45 bytes a word (60 base64 characters, 72 with the frame), cut
    // between characters, never inside one.
    std::string out;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = std::min(text.size(), at + 45);
        while (end < text.size() && end > at && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
            --end;
        if (end == at)
            end = std::min(text.size(), at + 45);
        if (!out.empty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + base64(text.substr(at, end - at)) + "?=";
        at = end;
    }
    return out;
}

std::string headerAddress(const MailAddress& item)
{
    if (item.name.empty() || equalIgnoringCase(item.name, item.address))
        return item.address;
    std::string name;
    const bool quoted = item.name.size() >= 2 && item.name.front() == '"' && item.name.back() == '"';
    if (!isAscii(item.name))
        name = headerText(item.name);
    else if (needsQuotes(item.name) && !quoted) {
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

std::string addressHeader(const std::string& name, const std::vector<MailAddress>& items)
{
    std::string header;
    for (const MailAddress& item : items)
        header += (header.empty() ? name + ": " : ",\r\n ") + headerAddress(item);
    return header;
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
