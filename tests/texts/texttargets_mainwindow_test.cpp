// The numbers 1 to 999 read from a language file: each text lands in the one
// settings field, catalogue text, table entry, main-window text or window
// target its number names, the numbers whose order differs from their
// targets' included; the numbers without a target are logged; the English
// defaults read back change nothing.

#include "foundation/columntables.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/fileoptions.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/texts/languagefiletest.h"
#include "tests/texts/textmarker.h"
#include "texts/localtexts.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace texttargets_mainwindow_test {

using languagefiletest::fileToken;

// Feeds the text reader files whose texts are numbered markers, then searches the places a text
// can land in and compares what it finds with the row table and with a separate list of gaps. The
// fixture builds the marker file and turns the tables, catalogue, settings, local texts and
// recorded window calls into one map from number to places. A row is turned into the same kind of
// place, so both sides compare directly. A test must read its file before it collects the markers,
// because the search looks at the state the reading left behind.
constexpr int kFirst = 1;
constexpr int kLast = 999;

// The numbers of the range that name no target.
constexpr std::pair<int, int> kWithoutTarget[] = {
    { 6, 20 },
    { 22, 70 },
    { 73, 99 },
    { 103, 103 },
    { 109, 109 },
    { 129, 131 },
    { 153, 153 },
    { 158, 158 },
    { 172, 172 },
    { 186, 187 },
    { 189, 189 },
    { 193, 193 },
    { 195, 195 },
    { 204, 204 },
    { 213, 213 },
    { 220, 220 },
    { 236, 249 },
    { 254, 255 },
    { 258, 259 },
    { 264, 299 },
    { 304, 305 },
    { 309, 309 },
    { 316, 399 },
    { 404, 405 },
    { 409, 409 },
    { 417, 449 },
    { 458, 459 },
    { 465, 470 },
    { 476, 477 },
    { 480, 499 },
    { 504, 504 },
    { 539, 599 },
    { 601, 604 },
    { 609, 609 },
    { 701, 703 },
    { 709, 709 },
    { 716, 900 },
    { 903, 999 },
};

// Both ends of a pair belong to the gap, so a single number is written twice, as in { 103, 103 }.
// Number 21 falls between { 6, 20 } and { 22, 70 } and therefore counts as having a target.
bool withoutTarget(int number)
{
    for (const auto& [first, last] : kWithoutTarget)
        if (number >= first && number <= last)
            return true;
    return false;
}

using textmarker::marker;

// The number of a marker; 0 for any other text.
int markerNumber(std::string_view text)
{
    // The length test comes first so that an empty text, which a table may well hold, is never
    // indexed.
    if (text.size() < 2 || text[0] != '#')
        return 0;
    // A marker for a pattern carries its placeholder after a space. In "#21 %s" the space is at
    // index 3, so the two characters from index 1 give 21; without a space, npos is passed on and
    // the rest of the text is taken.
    const std::size_t space = text.find(' ');
    int number = 0;
    return wholeTextKey(text.substr(1, space == std::string_view::npos ? space : space - 1), number) ? number : 0;
}

// Where a text was found: a table entry ("ABBR_RCOL", 18), a catalogue text
// ("catalogue", id), a field of the settings ("settings/isoEncoding", 0) or
// of the main window's own texts ("local/txtGameListType", 0), or a window
// row's target ("MainForm/GroupList", 3).
using Place = std::pair<std::string, int>;

struct MainWindowTextsTest : languagefiletest::LanguageFileTest
{
    MainWindowTextsTest()
    {
        // Numbers 1 and 2 go to the settings through this pointer; a dispatcher that was not given
        // one skips them.
        texts.setSettings(&settings);
        initLocalTexts();
    }
    ~MainWindowTextsTest() override
    {
        // The local texts live outside the fixture, so they are initialised again here; otherwise
        // the markers of one test would still be there for the next.
        initLocalTexts();
    }
    // Every place that holds a text of the form "#<number>", by number.
    std::map<int, std::vector<Place>> markersFound() const
    {
        std::map<int, std::vector<Place>> found;
        auto look = [&found](const std::string& text, const Place& place) {
            // The number alone is not enough: the whole text must equal the marker for it, so a
            // marker that was cut or lost its placeholder does not count as found.
            if (const int number = markerNumber(text); number > 0 && text == marker(number))
                found[number].push_back(place);
        };
        // A table entry may come without a text list, and such tables are passed over here and in
        // everyText.
        for (const EnumTableInfo& table : enumTables())
            if (table.texts)
                for (std::size_t i = 0; i < table.texts->size(); ++i)
                    look((*table.texts)[i], { std::string(table.name), static_cast<int>(i) });
        for (int k = 0; k < TXT_COUNT; ++k)
            look(txt(static_cast<TextId>(k)), { "catalogue", k });
        look(settings.iso639code, { "settings/iso639code", 0 });
        look(settings.isoEncoding, { "settings/isoEncoding", 0 });
        for (int f = 0; f < static_cast<int>(LocalTextField::Count); ++f) {
            const auto field = static_cast<LocalTextField>(f);
            look(localTextField(localTexts(), field), { "local/" + std::string(localTextInfo(field).name), 0 });
        }
        const auto rows = textTargetRows();
        // A recorded call holds an index into the row table, not a text number, so the window,
        // target and index are looked up through it. Each call adds a place, so a text delivered
        // twice shows up as two places.
        for (const auto& [row, text] : windows.calls)
            look(text, { std::string(rows[row].window) + "/" + std::string(rows[row].target), rows[row].index });
        return found;
    }
    // Every text the tables, the catalogue, the language settings and the
    // main window's own texts hold.
    std::vector<std::string> everyText() const
    {
        // The order of collection is fixed, so two snapshots can be compared element by element.
        // Window texts are left out, as they exist only as recorded calls.
        std::vector<std::string> all;
        for (const EnumTableInfo& table : enumTables())
            if (table.texts)
                all.insert(all.end(), table.texts->begin(), table.texts->end());
        for (int k = 0; k < TXT_COUNT; ++k)
            all.push_back(txt(static_cast<TextId>(k)));
        all.push_back(settings.iso639code);
        all.push_back(settings.isoEncoding);
        for (int f = 0; f < static_cast<int>(LocalTextField::Count); ++f)
            all.push_back(localTextField(localTexts(), static_cast<LocalTextField>(f)));
        return all;
    }
    static std::string markerFile()
    {
        std::string file = "Main window\n";
        // Numbers without a target are written too, since the tests expect each of them to be
        // logged.
        for (int n = kFirst; n <= kLast; ++n)
            file += "<" + std::to_string(n) + "> " + fileToken(marker(n)) + "\n";
        return file + "<0> <>";
    }
};

// The place a row names.
Place placeOf(const TextTargetRow& row)
{
    // The names built here must be spelled exactly as markersFound spells them. Settings and local
    // texts get index 0 on both sides. An empty target leaves the slash at the end, as in
    // "ExtOpponentsForm/" for number 450.
    switch (row.kind) {
    case TextTargetKind::TableEntry:
        return { std::string(row.target), row.index };
    case TextTargetKind::Catalogue:
        return { "catalogue", row.index };
    case TextTargetKind::SettingsString:
        return { "settings/" + std::string(row.target), 0 };
    case TextTargetKind::LocalText:
        return { "local/" + std::string(row.target), 0 };
    default:
        return { std::string(row.window) + "/" + std::string(row.target), row.index };
    }
}

TEST_F(MainWindowTextsTest, EachMarkerLandsInItsOwnTargetAndTheRestIsLogged)
{
    const std::string log = read(markerFile());
    const std::map<int, std::vector<Place>> found = markersFound();
    // The expected places come from the row table, while the gaps come from the list above; a row
    // added or lost makes the two disagree.
    std::map<int, std::vector<Place>> expected;
    for (const TextTargetRow& row : textTargetRows())
        if (row.number >= kFirst && row.number <= kLast)
            expected[row.number].push_back(placeOf(row));
    for (int n = kFirst; n <= kLast; ++n) {
        SCOPED_TRACE(n);
        // The words after the number keep "Text 1" from matching the line for 10 or 100.
        const bool logged = log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos;
        const auto it = found.find(n);
        if (withoutTarget(n)) {
            EXPECT_TRUE(logged) << "a number without a target is logged";
            EXPECT_TRUE(it == found.end()) << "the marker landed somewhere";
            EXPECT_EQ(expected.count(n), 0u) << "the number has a row";
            continue;
        }
        EXPECT_FALSE(logged);
        // This must stop the test, because the next check dereferences the iterator.
        ASSERT_NE(it, found.end()) << "the marker went nowhere";
        // A number missing from both the gap list and the table gets an empty list from
        // operator[], which cannot equal a list with a found place.
        EXPECT_EQ(it->second, expected[n]);
    }
}

// Numbers whose targets lie out of their block's order, or that the main
// window's neighbours own, land where they belong.
TEST_F(MainWindowTextsTest, NumbersLandOnTheirOwnTargets)
{
    read(markerFile());
    const std::map<int, std::vector<Place>> found = markersFound();
    const std::pair<int, Place> cases[] = {
        { 1, { "settings/iso639code", 0 } },
        { 2, { "settings/isoEncoding", 0 } },
        { 3, { "catalogue", TXT_ABOUT_LINE1 } },
        { 5, { "catalogue", TXT_ABOUT_LINE3 } },
        { 21, { "catalogue", TXT_CONFIG_FILE } },
        { 166, { "catalogue", TXT_KEIZER } },
        { 167, { "catalogue", TXT_LADDER } },
        { 205, { "ABBR_PLC", 4 } },
        { 235, { "ABBR_PLC", 18 } },
        { 262, { "MainForm/GroupList", 3 } },
        { 263, { "MainForm/GroupList", 2 } },
        { 311, { "MainForm/RoundList", 2 } },
        { 312, { "MainForm/RoundList", 1 } },
        { 450, { "ExtOpponentsForm/", 0 } },
        { 463, { "ExtOpponentsForm/ExtOpponentList", 4 } },
        { 464, { "ExtOpponentsForm/ExtOpponentList", 3 } },
        { 479, { "ExtOpponentsForm/ppPromote", 0 } },
        { 514, { "local/txtGameListType", 0 } },
        { 515, { "TXT_GD", 1 } },
        { 516, { "TXT_GD", 2 } },
        { 521, { "ABBR_PLT", 0 } },
        { 538, { "ABBR_PLT", 12 } },
        { 619, { "ABBR_RCOL", 18 } },
        { 680, { "TXT_FLOATS", 0 } },
        { 681, { "ABBR_RCOL", 23 } },
        { 688, { "ABBR_RCOL", 83 } },
        { 699, { "ABBR_RCOL", 20 } },
        { 707, { "MainForm/StatisticsBtn", 0 } },
        { 715, { "MainForm/HistoryList", 5 } },
    };
    for (const auto& [number, place] : cases) {
        const auto it = found.find(number);
        ASSERT_NE(it, found.end()) << number;
        // Comparing with a list of exactly one place also fails when the marker landed in a second
        // one.
        EXPECT_EQ(it->second, std::vector<Place> { place }) << number;
    }
    EXPECT_EQ(TXT_FLOATS.at(0), "#680");
    EXPECT_EQ(txt(TXT_CONFIG_FILE), "#21 %s") << "a pattern keeps its placeholder";
    EXPECT_EQ(ABBR_RCOL.at(83), "#688") << "the column whose header is empty by default";
}

TEST_F(MainWindowTextsTest, TheLanguageStringsReachTheSettingsAndTheFileLayer)
{
    EXPECT_EQ(read("<1><nl> <2><ISO-8859-1> <0><>"), "");
    EXPECT_EQ(settings.iso639code, "nl");
    EXPECT_EQ(settings.isoEncoding, "ISO-8859-1");
    EXPECT_EQ(fileOptions().isoEncoding, "ISO-8859-1") << "the next file written declares it";
    // An empty text is a value like any other and clears the encoding in both places, unlike a
    // number that is absent.
    read("<2><> <0><>");
    EXPECT_EQ(settings.isoEncoding, "");
    EXPECT_EQ(fileOptions().isoEncoding, "");
    EXPECT_EQ(settings.iso639code, "nl") << "a later file without the number leaves it";

    // Without settings the strings are skipped, and nothing is logged.
    TextDispatcher alone;
    alone.setText("1", "fr");
    EXPECT_EQ(settings.iso639code, "nl");
}

TEST_F(MainWindowTextsTest, TheEnglishDefaultsChangeNoText)
{
    // The snapshot has to be taken before the file is read, as reading overwrites the same texts.
    const std::vector<std::string> before = everyText();
    std::string file;
    std::vector<const TextTargetRow*> windowRows;
    for (const TextTargetRow& row : textTargetRows()) {
        if (row.number < kFirst || row.number > kLast)
            continue;
        // The settings' strings are empty by default; a file that gives them
        // empty empties them.
        file += "<" + std::to_string(row.number) + "> " + fileToken(row.englishDefault) + "\n";
        // Rows are kept in the order they are written to the file, which is the order the window
        // calls are expected in.
        if (isWindowKind(row.kind))
            windowRows.push_back(&row);
    }
    EXPECT_EQ(read(file + "<0> <>"), "");
    EXPECT_EQ(everyText(), before);
    const auto rows = textTargetRows();
    // Equal sizes are required before the loop, which indexes both lists with the same k.
    ASSERT_EQ(windows.calls.size(), windowRows.size());
    for (std::size_t k = 0; k < windowRows.size(); ++k) {
        // Addresses are compared, so two rows with the same default text are still told apart.
        // This relies on both calls of textTargetRows giving the same stored rows, not copies.
        EXPECT_EQ(&rows[windows.calls[k].first], windowRows[k]);
        EXPECT_EQ(windows.calls[k].second, windowRows[k]->englishDefault);
    }
    EXPECT_EQ(ABBR_RCOL.at(18), "XPrc");
    EXPECT_EQ(TXT_FLOATS.at(0), "Floats");
}

} // namespace texttargets_mainwindow_test
