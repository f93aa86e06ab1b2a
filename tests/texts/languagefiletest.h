#pragma once

// What the tests of the text tables share: a recorder of the texts the
// dispatcher hands to the windows, the file form of a text, and a fixture
// that reads a language file through a dispatcher of its own.

#include "foundation/logfile.h"
#include "tests/foundation/testapp.h"
#include "texts/englishlanguage.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"

#include <cctype>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace languagefiletest {

// The placeholders of a pattern in their order, each after a blank (the
// rules of formatText): a translation keeps them or is refused.
inline std::string placeholdersOf(std::string_view pattern)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%')
            continue;
        std::size_t j = i + 1;
        if (j < pattern.size() && pattern[j] == '%') {
            out += " %%";
            i = j;
            continue;
        }
        while (j < pattern.size() && std::string_view("-+ 0#").find(pattern[j]) != std::string_view::npos)
            ++j;
        while (j < pattern.size() && (std::isdigit(static_cast<unsigned char>(pattern[j])) || pattern[j] == '.'))
            ++j;
        if (j < pattern.size() && std::string_view("diuxXsfFeEgG").find(pattern[j]) != std::string_view::npos) {
            out += " " + std::string(pattern.substr(i, j - i + 1));
            i = j;
        }
    }
    return out;
}

// The texts of window rows, in the order the dispatcher gave them.
struct RecordingWindows : WindowTexts
{
    void applyWindowText(std::size_t row, const std::string& text) override
    {
        calls.emplace_back(row, text);
    }
    std::vector<std::pair<std::size_t, std::string>> calls;
};

// text as a whole token of a language file.
inline std::string fileToken(std::string_view text)
{
    return "<" + escapedTextToken(text) + ">";
}

struct LanguageFileTest : AppTest
{
    LanguageFileTest()
    {
        settings.logConfig = LOG_TEXT;
        texts.setWindows(&windows);
    }
    // Reads `contents` as a language file through the dispatcher alone; the
    // log lines written meanwhile.
    std::string read(const std::string& contents)
    {
        const std::string fn = path("test.lang");
        writeBytes(fn, contents);
        const std::size_t before = logText().size();
        EXPECT_TRUE(processWordFile(
            fn, [this](const std::string& key, const std::string& text) { texts.setText(key, text); }, settings));
        return logText().substr(before);
    }

    TextDispatcher texts;
    RecordingWindows windows;
};

} // namespace languagefiletest
