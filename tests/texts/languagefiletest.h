#pragma once

// What the tests of the text tables share: a recorder of the texts the
// dispatcher hands to the windows, the file form of a text, and a fixture
// that reads a language file through a dispatcher of its own.

#include "foundation/logfile.h"
#include "tests/foundation/testapp.h"
#include "texts/englishlanguage.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace languagefiletest {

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
