#include "libraries/filecart/ftpreplies.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <fnmatch.h>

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
    if (!asGMT) {
        struct tm local = {};
        localtime_r(&seconds, &local);
        seconds = timegm(&local);
    }
    return static_cast<double>(seconds) / 86400.0 + 25569.0;
}

std::vector<std::string> ftpListingNames(const std::string& listing, const std::string& pattern)
{
    std::vector<std::string> names;
    eachLine(listing, [&](const std::string& line) {
        // Some servers list "folder/name".
        const size_t cut = line.rfind('/');
        std::string name = cut == std::string::npos ? line : line.substr(cut + 1);
        if (name.empty() || (!pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) != 0))
            return;
        names.push_back(std::move(name));
    });
    return names;
}
