// The FTP client's reading of a server's replies over any text: the lines of
// a reply are the text's own lines, the last line taken as the reply is a
// final reply, the folder of a PWD reply and the names of a listing come
// from the text, the names hold no control character and no slash, are
// neither "." nor ".." and come out the same however the listing arrives in
// pieces, and the date of an MDTM reply is 0 or a real date.

#include "fuzz/fuzzsupport.h"
#include "libraries/filecart/ftpreplies.h"

#include <cmath>
#include <string>
#include <vector>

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
    // The first byte: whether the text was sent, and where a listing of it
    // is cut into two pieces.
    const bool sent = data[0] & 1;
    const std::string text = fuzz::text(data + 1, size - 1);
    const size_t cut = text.empty() ? 0 : (data[0] >> 1) % (text.size() + 1);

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

    std::vector<std::string> whole;
    FtpListingReader reader([&whole](std::string name) { whole.push_back(std::move(name)); });
    reader.read(text.data(), text.size());
    reader.finish();
    std::vector<std::string> pieces;
    FtpListingReader cutReader([&pieces](std::string name) { pieces.push_back(std::move(name)); });
    cutReader.read(text.data(), cut);
    cutReader.read(text.data() + cut, text.size() - cut);
    cutReader.finish();
    fuzz::check(whole == pieces, "other names when the listing comes in two pieces");
    for (const std::string& name : whole) {
        fuzz::check(!name.empty() && name != "." && name != "..", "an empty or dot name in a listing", name);
        fuzz::check(name.size() <= FtpListingReader::kMaxFtpName, "a name longer than the longest kept", name);
        for (const char c : name)
            fuzz::check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f && c != '/',
                "a name with a control character or a slash", name);
        fuzz::check(text.find(name) != std::string::npos, "a name the listing does not hold", name);
    }

    for (bool gmt : { true, false }) {
        const double d = ftpReplyDate(text, gmt);
        fuzz::check(std::isfinite(d), "a date that is no number", text);
    }
    return 0;
}
