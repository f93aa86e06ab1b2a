/*
 * Turns raw server text into values the client can use, without any network calls. The reply half
 * is stateless: control traffic is grouped into exchanges held by the caller, and separate parsers
 * pick a folder or a date out of a reply line. The listing half keeps state between calls, since a
 * line may be split over several pieces. Feed it with read() and call finish() once at the end, or
 * an unterminated last line is lost.
 */
#include "libraries/filecart/ftpreplies.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

namespace {

// The lines of a text, each without its CR LF or LF.
template <class Take> void eachLine(const std::string& text, Take take)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        take(std::move(line));
    }
}

} // namespace

void noteFtpExchange(std::vector<FtpExchange>& exchanges, bool sent, const std::string& text)
{
    eachLine(text, [&](std::string line) {
        if (line.empty())
            return;
        if (sent) {
            exchanges.push_back({ line, {}, {} });
            return;
        }
        if (exchanges.empty())
            exchanges.push_back({});
        if (isFinalFtpReply(line))
            exchanges.back().reply = line;
        if (exchanges.back().lines.size() < kMaxFtpReplyLines)
            exchanges.back().lines.push_back(std::move(line));
    });
}

bool isFinalFtpReply(const std::string& line)
{
    return line.size() >= 3 && std::isdigit(static_cast<unsigned char>(line[0]))
        && std::isdigit(static_cast<unsigned char>(line[1])) && std::isdigit(static_cast<unsigned char>(line[2]))
        && (line.size() == 3 || line[3] == ' ');
}

std::string ftpQuotedFolder(const std::string& reply)
{
    const size_t open = reply.find('"');
    if (reply.compare(0, 4, "257 ") != 0 || open == std::string::npos)
        return {};
    std::string folder;
    for (size_t i = open + 1; i < reply.size(); ++i) {
        if (reply[i] == '"') {
            if (i + 1 < reply.size() && reply[i + 1] == '"') {
                folder += '"';
                ++i;
                continue;
            }
            return folder;
        }
        folder += reply[i];
    }
    // No closing quote was found, so the partial folder is dropped.
    return {};
}

double ftpReplyDate(const std::string& reply, bool asGMT)
{
    struct tm t = {};
    if (std::sscanf(reply.c_str(), "213 %4d%2d%2d%2d%2d%2d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
            &t.tm_sec)
        != 6)
        return 0;
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    time_t seconds = timegm(&t);
    // Reading the local clock fields as if they were UTC shifts the count by the zone's offset,
    // daylight saving included.
    if (!asGMT) {
        struct tm local = {};
        localtime_r(&seconds, &local);
        seconds = timegm(&local);
    }
    // 25569 is the day number of 1970-01-01: "213 20000101120000" gives 946728000 seconds, or
    // 10957.5 days, hence 36526.5.
    return static_cast<double>(seconds) / 86400.0 + 25569.0;
}

FtpListingReader::FtpListingReader(std::function<void(std::string name)> take)
    : take(std::move(take))
{
}

void FtpListingReader::read(const char* data, size_t size)
{
    const char* end = data + size;
    while (data < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(data, '\n', end - data));
        const char* stop = lineEnd ? lineEnd : end;
        if (!overlong) {
            // Cannot wrap below zero, because line never grows past the limit.
            const size_t room = kMaxFtpListingLine - line.size();
            if (static_cast<size_t>(stop - data) > room) {
                overlong = true;
                line.clear();
            } else
                line.append(data, stop);
        }
        if (!lineEnd)
            return;
        endLine();
        data = lineEnd + 1;
    }
}

void FtpListingReader::finish()
{
    // An overlong line has been cleared already, so the flag must be tested too for it to be
    // counted.
    if (!line.empty() || overlong)
        endLine();
}

void FtpListingReader::endLine()
{
    ++lineCount;
    std::string text;
    // The state is reset before any early return, so the next line starts empty.
    text.swap(line);
    const bool skip = overlong;
    overlong = false;
    if (skip)
        return;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    // Some servers list "folder/name".
    const size_t cut = text.rfind('/');
    // "pub/a.txt" gives "a.txt", while "pub/" leaves an empty name and is dropped.
    std::string name = cut == std::string::npos ? std::move(text) : text.substr(cut + 1);
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxFtpName)
        return;
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return;
    take(std::move(name));
}
