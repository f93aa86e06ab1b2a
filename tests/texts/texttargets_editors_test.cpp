// The numbers 2000 to 2499 read from a language file: the texts of the
// record editors, the rule lists, the copy/move players dialog, the player
// import dialog, the dump options and two popup items of the main window.
// Each text lands on the one window target its number names (the numbers
// of one window's block may name another window's target); the numbers
// without a target are logged and change nothing; a format text keeps its
// placeholders or gives way to its English text.

#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/texts/languagefiletest.h"
#include "tests/texts/textmarker.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace texttargets_editors_test {

using languagefiletest::fileToken;

constexpr int kFirst = 2000;
constexpr int kLast = 2499;

// The numbers of the range that name no target.
constexpr std::pair<int, int> kWithoutTarget[] = {
    { 2005, 2005 },
    { 2049, 2049 },
    { 2056, 2060 },
    { 2062, 2068 },
    { 2076, 2099 },
    { 2108, 2108 },
    { 2110, 2110 },
    { 2113, 2118 },
    { 2127, 2129 },
    { 2143, 2149 },
    { 2151, 2151 },
    { 2199, 2199 },
    { 2205, 2206 },
    { 2217, 2218 },
    { 2230, 2249 },
    { 2255, 2255 },
    { 2262, 2268 },
    { 2275, 2299 },
    { 2313, 2318 },
    { 2339, 2349 },
    { 2353, 2353 },
    { 2359, 2359 },
    { 2367, 2369 },
    { 2373, 2399 },
    { 2403, 2404 },
    { 2414, 2418 },
    { 2425, 2430 },
    { 2449, 2449 },
    { 2459, 2459 },
    { 2474, 2474 },
    { 2487, 2499 },
};

bool withoutTarget(int number)
{
    for (const auto& [first, last] : kWithoutTarget)
        if (number >= first && number <= last)
            return true;
    return false;
}

const TextTargetRow* rowOf(int number)
{
    for (const TextTargetRow& row : textTargetRows())
        if (row.number == number)
            return &row;
    return nullptr;
}

using textmarker::marker;

// A window row's target as "window/target/kind/index".
std::string placeOf(const TextTargetRow& row)
{
    return std::string(row.window) + "/" + std::string(row.target) + "/" + std::to_string(static_cast<int>(row.kind))
        + "/" + std::to_string(row.index);
}

struct EditorTextsTest : languagefiletest::LanguageFileTest
{
    EditorTextsTest()
    {
    }
    static std::string markerFile()
    {
        std::string file = "Editors\n";
        for (int n = kFirst; n <= kLast; ++n)
            file += "<" + std::to_string(n) + "> " + fileToken(marker(n)) + "\n";
        return file + "<0> <>";
    }
    // The targets each text reached, by the text.
    std::map<std::string, std::vector<std::string>> reached() const
    {
        std::map<std::string, std::vector<std::string>> places;
        const auto rows = textTargetRows();
        for (const auto& [row, text] : windows.calls)
            places[text].push_back(placeOf(rows[row]));
        return places;
    }
};

TEST_F(EditorTextsTest, EachMarkerLandsOnItsOwnTargetAndTheRestIsLogged)
{
    const std::string log = read(markerFile());
    const auto places = reached();
    for (int n = kFirst; n <= kLast; ++n) {
        SCOPED_TRACE(n);
        const std::string line = "Text " + std::to_string(n) + " is not a valid text number";
        const TextTargetRow* row = rowOf(n);
        const auto it = places.find(marker(n));
        if (withoutTarget(n)) {
            EXPECT_EQ(row, nullptr);
            EXPECT_NE(log.find(line), std::string::npos);
            EXPECT_TRUE(it == places.end()) << "the marker landed somewhere";
            continue;
        }
        ASSERT_NE(row, nullptr) << "a number with a target has a row";
        EXPECT_TRUE(isWindowKind(row->kind));
        EXPECT_EQ(log.find(line), std::string::npos);
        ASSERT_NE(it, places.end()) << "the marker went nowhere";
        EXPECT_EQ(it->second, std::vector<std::string> { placeOf(*row) }) << "exactly the row's target";
    }
    EXPECT_EQ(log.find("placeholders"), std::string::npos) << log;
}

// Numbers whose target is not the plain next one of their block.
TEST_F(EditorTextsTest, NumbersLandWhereTheirRowsSay)
{
    using K = TextTargetKind;
    struct Case
    {
        int number;
        K kind;
        const char* window;
        const char* target;
        int index;
    } cases[] = {
        { 2000, K::WindowCaption, "PlayerForm", "", 0 },
        { 2019, K::ControlText, "PlayerForm", "OkBtn", 0 },
        { 2024, K::ControlText, "PlayerForm", "AddBtn", 0 },
        { 2034, K::ListColumn, "PlayerForm", "Individuals", 3 },
        { 2040, K::ControlHint, "PlayerForm", "PictureDropBtn", 0 },
        { 2047, K::WindowString, "PlayerForm", "PairingNumberText", 0 },
        { 2130, K::MenuItem, "ImportPlayerForm", "MMImport", 0 },
        { 2141, K::WindowString, "ImportPlayerForm", "txtSimilar", 0 },
        { 2198, K::WindowString, "ImportPlayerForm", "AppendSelCaption", 0 },
        { 2216, K::MenuItem, "MainForm", "PPAutoMinorAbs", 0 },
        { 2226, K::WindowString, "AbsenceForm", "PlayerDefaultText", 0 },
        { 2227, K::ListColumn, "AbsenceForm", "Boards", 2 },
        { 2331, K::ListColumn, "GameForm", "Boards", 3 },
        { 2338, K::MenuItem, "MainForm", "PPAutoMinor", 0 },
        { 2410, K::WindowCaption, "McMahonEditForm", "", 0 },
        { 2424, K::ControlText, "KFactEditForm", "AddBtn", 0 },
        { 2437, K::WindowCaption, "RatingForm", "", 0 },
        { 2440, K::ListColumn, "RatingForm", "KFactList", 0 },
        { 2441, K::ListColumn, "RatingForm", "KFactList", 2 },
        { 2445, K::ListColumn, "RatingForm", "KFactList", 1 },
        { 2446, K::ListColumn, "RatingForm", "KFactList", 6 },
        { 2447, K::ListColumn, "RatingForm", "McMahonList", 5 },
        { 2448, K::ListColumn, "RatingForm", "McMahonList", 4 },
        { 2466, K::ControlText, "DumpForm", "dumpNames", 0 },
        { 2469, K::ControlText, "XmlOptionsForm", "OKbtn", 0 },
        { 2475, K::WindowCaption, "DumpForm", "", 0 },
    };
    read(markerFile());
    const auto places = reached();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const TextTargetRow expected { c.number, c.kind, c.window, c.target, c.index, {} };
        const auto it = places.find(marker(c.number));
        ASSERT_NE(it, places.end());
        EXPECT_EQ(it->second, std::vector<std::string> { placeOf(expected) });
    }
}

// A format text keeps its English text's placeholders in number, order and
// kind; one that does not is logged and the English text stands.
TEST_F(EditorTextsTest, AFormatTextKeepsItsPlaceholders)
{
    struct Case
    {
        int number;
        const char* text;
        bool taken;
    } cases[] = {
        { 2047, "SN %d", true }, { 2047, "SN", false }, { 2047, "SN %s", false }, { 2047, "SN %d %d", false },
        { 2141, "Gelijk: %s / %s, %s?", true }, { 2141, "Gelijk: %s / %s?", false },
        { 2141, "Gelijk: %d / %s, %s?", false }, { 2150, "", true }, // an empty text is a text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " " + c.text);
        windows.calls.clear();
        const std::string log = read("<" + std::to_string(c.number) + "> " + fileToken(c.text) + "\n<0> <>");
        ASSERT_EQ(windows.calls.size(), 1u);
        const TextTargetRow* row = rowOf(c.number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(windows.calls[0].second, c.taken ? std::string(c.text) : std::string(row->englishDefault));
        EXPECT_EQ(log.find("placeholders") == std::string::npos, c.taken) << log;
    }
}

} // namespace texttargets_editors_test
