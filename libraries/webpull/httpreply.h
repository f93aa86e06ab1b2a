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
// The body in UTF-8. A body that names no character set is taken as it is.
// Throws std::runtime_error for a character set iconv does not know, or a
// body not in its character set.
std::string httpBodyToUtf8(const std::string& body, const std::string& charset);
// How many bytes of UTF-8 text go into a buffer of capacity bytes: at most
// the capacity, and never the first bytes of a character whose last ones do
// not fit.
size_t httpFittingBytes(const std::string& text, size_t capacity);
