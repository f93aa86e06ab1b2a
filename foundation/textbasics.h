#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The small text helpers that the file layer and the rest of the program
// share. The case helpers change the ASCII letters A-Z and a-z only, whatever
// the locale; every other byte, UTF-8 sequences included, stays as it is.
char lowerAscii(char c);
char upperAscii(char c);
std::string lowerAscii(std::string s);
std::string upperAscii(std::string s);
bool sameTextIgnoringAsciiCase(const std::string& a, const std::string& b);
bool startsWithIgnoringAsciiCase(const std::string& s, const std::string& prefix);
bool endsWithIgnoringAsciiCase(const std::string& s, const std::string& suffix);

// The line end of a text handed to the desktop (the clipboard): the
// platform's own, so that a pasted line shows no stray carriage return.
#ifdef _WIN32
inline constexpr const char* kPlatformLineEnd = "\r\n";
#else
inline constexpr const char* kPlatformLineEnd = "\n";
#endif

// The character that ends a text file of the old DOS programs: the readers
// take the file as ending there, the writers never write it.
constexpr char kEndOfFileChar = 26;
// The blanks between the words of a text or XML file: space, tab and the
// line breaks.
constexpr bool isFileBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The code points of UTF-8 text s: its bytes that do not continue a
// sequence.
std::size_t codePointCount(std::string_view s);
// The first `count` code points of s (all of s when it has no more).
std::string_view codePointPrefix(std::string_view s, std::size_t count);

// The pieces of text between the separators, empty ones kept: "a,,b" ->
// "a", "", "b"; an empty text is one empty piece. They view into text.
std::vector<std::string_view> splitAt(std::string_view text, char separator);

// s without the characters of codes 0 to 32 at either end.
std::string trimmed(const std::string& s);
// The same, as a view into s.
std::string_view trimmedView(std::string_view s);
// s with every control character below 32 (line breaks and tabs included) as
// a blank: a field of a line-oriented file never ends its line or its field.
std::string controlsAsBlanks(std::string s);
// A caption without its accelerator marks: every '&' removed ("&Games" ->
// "Games").
std::string withoutAmpersands(std::string s);

// "file://localhost/" and the path with '\' as '/' and blanks as "%20" (the
// leading '/' of an absolute path dropped, so the host has one slash after it).
std::string fileUrl(const std::string& path);
