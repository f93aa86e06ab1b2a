/*
 * Turns the raw parts of an HTTP reply into what a caller can show: a status text, a character set
 * name and UTF-8 text. The character set found in the content type goes to the decoder's
 * constructor, then feed takes the body's pieces in order and finish checks that no half character
 * is left over. The decoder carries unconverted bytes from one feed to the next, so each body
 * needs its own.
 */
#include "libraries/webpull/httpreply.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <strings.h>

std::string httpStatusLine(const std::string& headerLine)
{
    if (headerLine.compare(0, 5, "HTTP/") != 0)
        return {};
    std::string line = headerLine;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

std::string httpStatusText(const std::string& statusLine, long status)
{
    const size_t blank = statusLine.find(' ');
    // "HTTP/2 404" gives "404"; an empty line, or one that ends at its first blank, gives the
    // number.
    if (blank != std::string::npos && blank + 1 < statusLine.size())
        return statusLine.substr(blank + 1);
    return std::to_string(status);
}

std::string httpCharsetOf(const std::string& type)
{
    for (size_t at = 0; (at = type.find_first_of("cC", at)) != std::string::npos; ++at) {
        // A 'c' elsewhere, as in "application", fails here and the search goes on from the next
        // byte.
        if (strncasecmp(type.c_str() + at, "charset", 7) != 0)
            continue;
        size_t p = at + 7;
        while (p < type.size() && type[p] == ' ')
            ++p;
        if (p >= type.size() || type[p] != '=')
            continue;
        ++p;
        while (p < type.size() && (type[p] == ' ' || type[p] == '"'))
            ++p;
        const size_t end = type.find_first_of("\"; \t", p);
        return type.substr(p, end == std::string::npos ? std::string::npos : end - p);
    }
    return {};
}

namespace {

bool takenAsItIs(const std::string& charset)
{
    return charset.empty() || strcasecmp(charset.c_str(), "utf-8") == 0 || strcasecmp(charset.c_str(), "utf8") == 0;
}

} // namespace

HttpTextDecoder::HttpTextDecoder(const std::string& charset)
    : charset(charset)
{
    if (takenAsItIs(charset))
        return;
    // iconv_open reports failure as -1, not null, so converter is set only after this test and
    // null keeps meaning "no conversion".
    iconv_t cd = iconv_open("UTF-8", charset.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("Unknown character set: " + charset);
    converter = cd;
}

HttpTextDecoder::~HttpTextDecoder()
{
    if (converter)
        iconv_close(static_cast<iconv_t>(converter));
}

void HttpTextDecoder::feed(const char* data, size_t size, std::string& text)
{
    if (!converter) {
        text.append(data, size);
        return;
    }
    pending.append(data, size);
    char* inAt = pending.data();
    size_t inLeft = pending.size();
    char chunk[4096];
    while (inLeft > 0) {
        char* outAt = chunk;
        size_t outLeft = sizeof chunk;
        const size_t rc = iconv(static_cast<iconv_t>(converter), &inAt, &inLeft, &outAt, &outLeft);
        // Even when iconv returns -1 it has converted the input before the stop, so the output is
        // kept before errno is looked at.
        text.append(chunk, sizeof chunk - outLeft);
        if (rc != static_cast<size_t>(-1))
            continue;
        if (errno == EINVAL) // a character cut by the piece's end
            break;
        // E2BIG only means the chunk is full: iconv has moved inAt and inLeft on, and the next
        // round goes on with an empty chunk.
        if (errno != E2BIG)
            throw std::runtime_error("The reply is not in its character set " + charset + ".");
    }
    pending.erase(0, pending.size() - inLeft);
}

void HttpTextDecoder::finish() const
{
    if (!pending.empty())
        throw std::runtime_error("The reply is not in its character set " + charset + ".");
}

std::string httpBodyToUtf8(const std::string& body, const std::string& charset)
{
    // An empty body returns before the decoder is made, so an unknown character set does not throw
    // here.
    if (body.empty())
        return body;
    HttpTextDecoder decoder(charset);
    std::string text;
    decoder.feed(body.data(), body.size(), text);
    decoder.finish();
    return text;
}

size_t httpFittingBytes(const std::string& text, size_t capacity)
{
    size_t fit = std::min(text.size(), capacity);
    // If the first byte left out is a continuation byte (10xxxxxx), the cut is inside a character
    // and moves back to its lead byte. With bytes 61 C3 A9 and capacity 2, fit goes from 2 to 1.
    if (fit < text.size())
        while (fit > 0 && (static_cast<unsigned char>(text[fit]) & 0xC0) == 0x80)
            --fit;
    return fit;
}
