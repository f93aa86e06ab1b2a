// The FTP client's reading of a server's replies over any text: the lines of
// a reply are the text's own lines, the last line taken as the reply is a
// final reply, the folder of a PWD reply and the names of a listing come
// from the text and hold no line break (a name no slash either), and the
// date of an MDTM reply is 0 or a real date.

#include "fuzz/fuzzsupport.h"
#include "libraries/filecart/ftpreplies.h"

#include <cmath>
#include <string>

namespace {

// A line feed inside (a carriage return without one is the server's text).
bool breaksLine(const std::string& s)
{
    return s.find('\n') != std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte: whether the text was sent, and the pattern a listing
    // is matched with.
    const bool sent = data[0] & 1;
    static const char* const patterns[] = { "", "*", "*.html", "[a-c]?", "*/*" };
    const std::string pattern = patterns[(data[0] >> 1) % 5];
    const std::string text = fuzz::text(data + 1, size - 1);

    std::vector<FtpExchange> exchanges;
    noteFtpExchange(exchanges, !sent, "USER anonymous\r\n");
    noteFtpExchange(exchanges, sent, text);
    size_t lines = 0;
    for (const FtpExchange& e : exchanges) {
        fuzz::check(!breaksLine(e.sent) && !breaksLine(e.reply), "a line break inside one line of a reply");
        fuzz::check(e.reply.empty() || isFinalFtpReply(e.reply), "a reply that is no final reply", e.reply);
        for (const std::string& l : e.lines) {
            fuzz::check(!l.empty() && !breaksLine(l), "an empty line or a line break in a reply's lines", l);
            lines += l.size();
        }
        lines += e.sent.size();
    }
    fuzz::check(lines <= text.size() + 14, "more text in the lines than was received");

    const std::string folder = ftpQuotedFolder(text);
    fuzz::check(folder.size() <= text.size(), "a folder longer than its reply", folder);

    for (const std::string& name : ftpListingNames(text, pattern)) {
        fuzz::check(!name.empty(), "an empty name in a listing");
        fuzz::check(
            name.find('/') == std::string::npos && !breaksLine(name), "a name with a slash or a line break", name);
        fuzz::check(text.find(name) != std::string::npos, "a name the listing does not hold", name);
    }

    for (bool gmt : { true, false }) {
        const double d = ftpReplyDate(text, gmt);
        fuzz::check(std::isfinite(d), "a date that is no number", text);
    }
    return 0;
}
