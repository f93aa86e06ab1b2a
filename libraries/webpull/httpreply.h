#pragma once

// What the web library reads from an HTTP reply (outside data): the status
// line among the header lines, the character set the content type names,
// and the body turned into UTF-8. Kept apart from libcurl so that it can be
// tested and fuzzed on its own.

#include <cstddef>
#include <string>

// The status line ("HTTP/1.1 404 Not Found") of a header line, without its
// line end; empty when the line is no status line.
std::string httpStatusLine(const std::string& headerLine);
// The reply's status without the protocol ("404 Not Found"); the number
// alone when the status line has no more.
std::string httpStatusText(const std::string& statusLine, long status);
// The character set the content type names ("text/plain; charset=..."),
// empty when none.
std::string httpCharsetOf(const std::string& type);
// Turns a body into UTF-8 piece by piece, as it arrives, so that a reader
// can stop once it has the text it needs. A body that names no character set
// (or UTF-8) is taken as it is.
class HttpTextDecoder
{
public:
    // Throws std::runtime_error for a character set iconv does not know.
    explicit HttpTextDecoder(const std::string& charset);
    ~HttpTextDecoder();
    HttpTextDecoder(const HttpTextDecoder&) = delete;
    HttpTextDecoder& operator=(const HttpTextDecoder&) = delete;

    // Appends the text of the next piece of the body to `text`. The first
    // bytes of a character cut by the piece's end wait for the next piece.
    // Throws std::runtime_error for bytes that are not in the character set.
    void feed(const char* data, size_t size, std::string& text);
    // The body has ended: throws std::runtime_error when it ended inside a
    // character.
    void finish() const;

private:
    void* converter = nullptr; // iconv's; none when the body is taken as it is
    std::string charset;
    std::string pending; // the first bytes of a character cut by a piece's end
};

// The whole body in UTF-8 (HttpTextDecoder over one piece).
std::string httpBodyToUtf8(const std::string& body, const std::string& charset);
// How many bytes of UTF-8 text go into a buffer of capacity bytes: at most
// the capacity, and never the first bytes of a character whose last ones do
// not fit.
size_t httpFittingBytes(const std::string& text, size_t capacity);
