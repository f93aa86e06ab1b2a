#pragma once

// What the FTP client reads from a server (outside data): the lines of its
// replies, the folder of a PWD reply, the date of an MDTM reply and the
// names of a listing. Kept apart from libcurl so that it can be tested and
// fuzzed on its own.

#include <string>
#include <vector>

// One command sent (empty for what the server says unasked, such as its
// greeting) with the lines of its reply and the reply's last line.
struct FtpExchange
{
    std::string sent;
    std::vector<std::string> lines;
    std::string reply;
};

// Adds what went over the control connection: the lines of a command sent,
// or the lines the server sent (CR LF or LF; empty lines dropped), which
// belong to the last command.
void noteFtpExchange(std::vector<FtpExchange>& exchanges, bool sent, const std::string& text);
// Whether the line is the last line of a reply: three digits and a blank.
bool isFinalFtpReply(const std::string& line);
// The folder of a "257" reply to PWD: the text between the first and the
// closing double quote, a doubled quote standing for one; empty when the
// reply is no such reply.
std::string ftpQuotedFolder(const std::string& reply);
// The date of an MDTM reply ("213 YYYYMMDDhhmmss[.fff]", UTC), as days since
// 1899-12-30 in UTC or in local time; 0 when it is none.
double ftpReplyDate(const std::string& reply, bool asGMT);
// The names of a name listing (one a line, CR LF or LF; a line
// "folder/name" by its last part), those that match pattern (fnmatch; every
// name when it is empty), in listing order.
std::vector<std::string> ftpListingNames(const std::string& listing, const std::string& pattern);
