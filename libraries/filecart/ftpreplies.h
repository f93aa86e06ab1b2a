#pragma once

// What the FTP client reads from a server (outside data): the lines of its
// replies, the folder of a PWD reply, the date of an MDTM reply and the
// names of a listing. Kept apart from libcurl so that it can be tested and
// fuzzed on its own.

#include <cstddef>
#include <functional>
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
// belong to the last command. Of a reply's lines the first kMaxFtpReplyLines
// and its last line are kept: a server's endless reply takes no more memory.
constexpr size_t kMaxFtpReplyLines = 100;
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

// The names of a name listing, read as it arrives in pieces of any size: one
// name a line (CR LF or LF), a line "folder/name" by its last part. Each name
// goes to `take` in listing order, but for those that name no file of the
// folder or that no command could carry: "." and "..", a name holding a
// control character (such as a lone CR, which would end a command line) and
// a name longer than kMaxFtpName bytes. Of a line no more than
// kMaxFtpListingLine bytes are held: a longer one is passed over whole.
class FtpListingReader
{
public:
    static constexpr size_t kMaxFtpName = 1024;
    static constexpr size_t kMaxFtpListingLine = 4096;

    explicit FtpListingReader(std::function<void(std::string name)> take);
    void read(const char* data, size_t size);
    // The last line, when the listing does not end with a line end.
    void finish();
    // The lines read so far (those passed over included).
    size_t lines() const
    {
        return lineCount;
    }

private:
    void endLine();

    std::function<void(std::string)> take;
    std::string line;
    bool overlong = false; // the current line is longer than kMaxFtpListingLine
    size_t lineCount = 0;
};
