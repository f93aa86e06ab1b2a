#pragma once

// What the tests of the text tables share: a recorder of the texts the
// dispatcher hands to the windows, the file form of a text, a fixture
// that reads a language file through a dispatcher of its own, and the
// places where a marker file's texts land.

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/logfile.h"
#include "foundation/pictureformat.h"
#include "tests/foundation/testapp.h"
#include "tests/texts/textmarker.h"
#include "texts/englishlanguage.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace languagefiletest {

using textmarker::placeholdersOf;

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

// Where a text is: a table entry ("TXT_ABS", 1), a catalogue text
// ("catalogue", its id), a picture-check text ("picture", its number) or a
// window row's target ("MainForm/AbsPerPeriod", 0).
using Place = std::pair<std::string, int>;

// The place a row names.
inline Place placeOf(const TextTargetRow& row)
{
    switch (row.kind) {
    case TextTargetKind::TableEntry:
        return { std::string(row.target), row.index };
    case TextTargetKind::Catalogue:
        return { "catalogue", row.index };
    case TextTargetKind::PictureText:
        return { "picture", row.number };
    default:
        return { std::string(row.window) + "/" + std::string(row.target), row.index };
    }
}

using textmarker::marker;

// A language file that gives every number of the ranges [first, last] its marker.
inline std::string markerFile(std::initializer_list<std::pair<int, int>> ranges)
{
    std::string file = "Markers\n";
    for (const auto& [first, last] : ranges)
        for (int n = first; n <= last; ++n)
            file += "<" + std::to_string(n) + "> " + fileToken(marker(n)) + "\n";
    return file + "<0> <>";
}

// Every place that holds a marker, by the marker's number: the tables, the
// catalogue, the picture check's texts and the window texts recorded.
inline std::map<int, std::vector<Place>> markersFound(const RecordingWindows& windows)
{
    std::map<int, std::vector<Place>> found;
    auto look = [&found](const std::string& text, const Place& place) {
        int number = 0;
        if (text.size() > 1 && text[0] == '#'
            && wholeTextKey(std::string_view(text).substr(1, text.find(' ') - 1), number))
            found[number].push_back(place);
    };
    for (const EnumTableInfo& table : enumTables())
        if (table.texts)
            for (std::size_t i = 0; i < table.texts->size(); ++i)
                look((*table.texts)[i], { std::string(table.name), static_cast<int>(i) });
    for (int k = 0; k < TXT_COUNT; ++k)
        look(txt(static_cast<TextId>(k)), { "catalogue", k });
    if (PictureFormat)
        for (int n = TPictureFormat::FIRST_TEXT_NUMBER; PictureFormat->text(n); ++n)
            look(*PictureFormat->text(n), { "picture", n });
    const auto rows = textTargetRows();
    for (const auto& [row, text] : windows.calls)
        look(text, { std::string(rows[row].window) + "/" + std::string(rows[row].target), rows[row].index });
    return found;
}

// Every text the tables, the catalogue and the picture check hold.
inline std::vector<std::string> everyText()
{
    std::vector<std::string> all;
    for (const EnumTableInfo& table : enumTables())
        if (table.texts)
            all.insert(all.end(), table.texts->begin(), table.texts->end());
    for (int k = 0; k < TXT_COUNT; ++k)
        all.push_back(txt(static_cast<TextId>(k)));
    if (PictureFormat)
        for (int n = TPictureFormat::FIRST_TEXT_NUMBER; PictureFormat->text(n); ++n)
            all.push_back(*PictureFormat->text(n));
    return all;
}

} // namespace languagefiletest
