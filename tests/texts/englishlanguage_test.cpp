// The English language file written from the text tables: its tokens are
// escaped so that the reader gives the texts back, it names every number with
// a target once, and applying it changes no text, not even those the reader
// cannot give back.

#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/settings.h"
#include "tests/foundation/testapp.h"
#include "texts/englishlanguage.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace englishlanguage_test {

// The texts that do not read back alike: the reader drops the blanks at the
// start of a token, so a heading of a single blank and the game-file words
// stored with leading blanks come back without them (and the dispatcher
// takes them for the English texts).
const std::set<int> kNotReadBack = { 2943, 4822, 4825, 4828, 4830, 4831, 4832, 4833, 4834, 4838, 4841, 4842, 4843 };

TEST(EnglishLanguageTest, TheTokenEscapesWhatTheReaderWouldTakeOtherwise)
{
    const std::pair<std::string, std::string> cases[] = {
        { "plain text", "plain text" },
        { "a\\b", "a\\\\b" },
        { "x > y", "x \\> y" },
        { "<3010>", "<3010\\>" }, // a '<' inside a token is text
        { "line\nnext", "line\\nnext" },
        { "cr\rlf", "cr\\rlf" },
        { "a\tb", "a\\tb" },
        { std::string(1, '\x1a'), "\\z" },
        { "\xc2\xbd-\xc2\xbd", "\xc2\xbd-\xc2\xbd" }, // UTF-8 as it is
        { "", "" },
    };
    for (const auto& [text, token] : cases)
        EXPECT_EQ(escapedTextToken(text), token) << text;
}

struct RecordingWindows : WindowTexts
{
    void applyWindowText(std::size_t row, const std::string& text) override
    {
        texts[row] = text;
    }
    std::map<std::size_t, std::string> texts;
};

struct EnglishFileTest : AppTest
{
    EnglishFileTest()
    {
        settings.logConfig = LOG_TEXT;
        file = path("english.lang");
        writeBytes(file, englishLanguageFile());
    }
    // The file's pairs as the reader hands them on, in file order.
    std::vector<std::pair<std::string, std::string>> pairs() const
    {
        std::vector<std::pair<std::string, std::string>> read;
        EXPECT_TRUE(processWordFile(
            file, [&read](const std::string& key, const std::string& text) { read.emplace_back(key, text); },
            settings));
        return read;
    }
    // Every catalogue text and table entry, by where it is.
    static std::map<std::pair<std::string, int>, std::string> everyText()
    {
        std::map<std::pair<std::string, int>, std::string> all;
        for (const EnumTableInfo& table : enumTables())
            if (table.texts)
                for (std::size_t i = 0; i < table.texts->size(); ++i)
                    all[{ std::string(table.name), int(i) }] = (*table.texts)[i];
        for (int k = 0; k < TXT_COUNT; ++k)
            all[{ "catalogue", k }] = txt(static_cast<TextId>(k));
        return all;
    }

    std::string file;
};

// The row that gives a number its text in the file: the first of the number.
std::map<int, const TextTargetRow*> firstRows()
{
    std::map<int, const TextTargetRow*> rows;
    for (const TextTargetRow& row : textTargetRows())
        if (row.number > 0)
            rows.emplace(row.number, &row);
    return rows;
}

TEST_F(EnglishFileTest, EveryNumberOnceInOrderWithItsEnglishText)
{
    const std::map<int, const TextTargetRow*> rows = firstRows();
    const auto read = pairs();
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read.back(), (std::pair<std::string, std::string>("0", ""))) << "the file ends with its end mark";
    std::vector<int> numbers;
    std::string differing;
    for (std::size_t k = 0; k + 1 < read.size(); ++k) {
        const int n = textKeyNumber(read[k].first);
        numbers.push_back(n);
        const auto it = rows.find(n);
        ASSERT_NE(it, rows.end()) << read[k].first << " has no target";
        if (read[k].second != it->second->englishDefault)
            differing += " " + std::to_string(n);
        else
            EXPECT_FALSE(kNotReadBack.contains(n)) << n << " reads back alike";
    }
    std::vector<int> expected;
    for (const auto& entry : rows)
        expected.push_back(entry.first);
    EXPECT_EQ(numbers, expected);
    std::string known;
    for (const int n : kNotReadBack)
        known += " " + std::to_string(n);
    EXPECT_EQ(differing, known) << "only the texts the reader cannot give back differ";
}

TEST_F(EnglishFileTest, ApplyingItChangesNoText)
{
    TextDispatcher texts;
    RecordingWindows windows;
    texts.setWindows(&windows);
    const auto before = everyText();
    const std::size_t logBefore = logText().size();
    for (const auto& [key, text] : pairs())
        texts.setText(key, text);
    EXPECT_EQ(logText().substr(logBefore), "") << "no number is refused";

    for (const auto& [place, text] : everyText())
        EXPECT_EQ(before.at(place), text) << place.first << " " << place.second;

    const auto rows = textTargetRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!isWindowKind(rows[r].kind))
            continue;
        const auto it = windows.texts.find(r);
        ASSERT_NE(it, windows.texts.end()) << rows[r].number << " " << rows[r].target;
        std::string expected(rows[r].englishDefault);
        if (rows[r].kind == TextTargetKind::PatternLabels) // formatted for its label
            expected.replace(expected.find("%d"), 2, std::to_string(rows[r].index));
        EXPECT_EQ(it->second, expected) << rows[r].number << " " << rows[r].target;
    }
}

} // namespace englishlanguage_test
