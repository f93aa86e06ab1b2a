#pragma once

// Golden files: the exact output a test expects (a TRF file, a report, a
// dump) kept under tests/data/ and named after the rule or the fault it
// shows, e.g. tests/data/<folder>/<case>.expected beside <case>.input. A test
// writes its file and checks it with
//   EXPECT_TRUE(matchesGolden(written, goldenFile("foundation/case.expected")));
// On a difference the failure names the first differing line and column (both
// from 1, the column in characters) and shows both lines, with control
// characters and bytes that are no UTF-8 made visible, so that a stray "\r"
// or a changed encoding shows at once.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

// A file below tests/data.
inline std::filesystem::path goldenFile(const std::string& name)
{
    return std::filesystem::path(OVRANDO_TEST_DATA) / name;
}

namespace golden_detail {

inline bool readFile(const std::filesystem::path& p, std::string& bytes)
{
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

// The line of text that holds byte pos, line break excluded.
inline std::string lineAt(const std::string& text, size_t pos)
{
    size_t begin = pos == 0 ? std::string::npos : text.rfind('\n', pos - 1);
    begin = begin == std::string::npos ? 0 : begin + 1;
    size_t end = text.find('\n', begin);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The line quoted, with control characters as \r, \t or \xNN and bytes that
// can stand in no UTF-8 text as \xNN; "(end of file)" past the last line.
inline std::string shown(const std::string& text, size_t pos)
{
    if (pos >= text.size() && (text.empty() || text.back() == '\n'))
        return "(end of file)";
    const char* unterminated = pos >= text.size() ? " (end of file, no line break)" : "";
    std::string out = "\"";
    for (unsigned char c : lineAt(text, pos)) {
        static const char hex[] = "0123456789ABCDEF";
        if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c < 0x20 || c == 0x7F || c == 0xC0 || c == 0xC1 || c >= 0xF5)
            out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
        else
            out += static_cast<char>(c);
    }
    return out + "\"" + unterminated;
}

} // namespace golden_detail

// Success when actual equals expected byte for byte; else the first differing
// line and column with both lines.
inline ::testing::AssertionResult sameLines(const std::string& actual, const std::string& expected)
{
    size_t pos = 0;
    while (pos < actual.size() && pos < expected.size() && actual[pos] == expected[pos])
        ++pos;
    if (pos == actual.size() && pos == expected.size())
        return ::testing::AssertionSuccess();
    // Back to the start of a UTF-8 character, so the column counts characters.
    while (pos > 0 && (static_cast<unsigned char>(expected[pos]) & 0xC0) == 0x80)
        --pos;
    int line = 1;
    int column = 1;
    for (size_t i = 0; i < pos; ++i) {
        if (expected[i] == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(expected[i]) & 0xC0) != 0x80) {
            ++column;
        }
    }
    return ::testing::AssertionFailure() << "first difference at line " << line << ", column " << column
                                         << "\n  expected: " << golden_detail::shown(expected, pos)
                                         << "\n  actual:   " << golden_detail::shown(actual, pos);
}

// The file written compared with its golden file, as sameLines does; a file
// that cannot be read fails with its name.
inline ::testing::AssertionResult matchesGolden(
    const std::filesystem::path& written, const std::filesystem::path& golden)
{
    std::string actual, expected;
    if (!golden_detail::readFile(golden, expected))
        return ::testing::AssertionFailure() << "golden file " << golden << " cannot be read";
    if (!golden_detail::readFile(written, actual))
        return ::testing::AssertionFailure() << "written file " << written << " cannot be read";
    ::testing::AssertionResult same = sameLines(actual, expected);
    if (same)
        return same;
    return ::testing::AssertionFailure() << written << " differs from golden file " << golden << ": " << same.message();
}
