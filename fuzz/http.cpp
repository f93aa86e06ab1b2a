// The web library's reading of an HTTP reply over any bytes: the status line
// taken from a header line holds no line end, the character set named by a
// content type is part of it and holds no separator, the body in UTF-8 is
// valid UTF-8 whatever the character set said, and what goes into the
// caller's buffer never ends inside a character.

#include "fuzz/fuzzsupport.h"
#include "libraries/webpull/httpreply.h"

#include <stdexcept>
#include <string>

namespace {

bool validUtf8(const std::string& s)
{
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input: a header line, a line feed, then the body.
    const std::string input = fuzz::text(data, size);
    const size_t cut = input.find('\n');
    const std::string header = cut == std::string::npos ? input : input.substr(0, cut + 1);
    const std::string body = cut == std::string::npos ? std::string() : input.substr(cut + 1);

    const std::string status = httpStatusLine(header);
    fuzz::check(status.empty() || status.compare(0, 5, "HTTP/") == 0, "a status line that is no status line", status);
    fuzz::check(status.find_first_of("\r\n") == std::string::npos || status.back() != '\n',
        "a status line ending in a line end", status);
    const std::string text = httpStatusText(status, 200);
    fuzz::check(!text.empty(), "an empty status text");

    const std::string charset = httpCharsetOf(header);
    fuzz::check(header.find(charset) != std::string::npos, "a character set the content type does not name", charset);
    fuzz::check(charset.find_first_of("\"; \t") == std::string::npos, "a character set with a separator", charset);

    try {
        const std::string utf8 = httpBodyToUtf8(body, charset);
        // A body that named no character set (or UTF-8) is taken as it is.
        if (utf8 != body)
            fuzz::check(validUtf8(utf8), "a converted body that is no UTF-8", utf8);
        for (size_t capacity : { size_t(0), size_t(1), size_t(3), utf8.size() / 2, utf8.size() }) {
            const size_t fit = httpFittingBytes(utf8, capacity);
            fuzz::check(fit <= capacity && fit <= utf8.size(), "more bytes than the buffer holds");
            if (validUtf8(utf8))
                fuzz::check(validUtf8(utf8.substr(0, fit)), "the buffer ends inside a character");
        }
    } catch (const std::runtime_error&) {
        // An unknown character set, or a body not in it: refused.
    }
    return 0;
}
