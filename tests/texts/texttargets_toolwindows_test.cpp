// The numbers 8000 to 8537 read from a language file: each text goes to the
// one target its number names (the update interval's two catalogue texts
// among the update check's numbers, the menu items by name and not by
// place), and the numbers without a target are logged and change nothing.

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
#include "tests/texts/languagefiletest.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace texttargets_toolwindows_test {

using languagefiletest::placeholdersOf;

// The ranges of numbers checked, and their numbers without a target,
// written down apart from the table so that a row lost, added or numbered
// wrongly shows. Numbers 8150 to 8199 between them are the next block's.
constexpr std::pair<int, int> kRanges[] = { { 8000, 8149 }, { 8150, 8362 }, { 8380, 8537 } };
constexpr std::pair<int, int> kWithoutTarget[] = {
    { 8004, 8009 }, { 8014, 8014 }, { 8018, 8049 }, { 8056, 8068 }, { 8075, 8079 }, { 8085, 8085 }, { 8089, 8089 },
    { 8094, 8099 }, { 8102, 8103 }, { 8108, 8129 }, { 8131, 8149 }, // update check to Swiss
    { 8165, 8199 }, { 8207, 8219 }, { 8230, 8239 }, { 8250, 8259 }, { 8264, 8264 }, { 8266, 8268 }, { 8275, 8279 },
    { 8288, 8289 }, { 8293, 8299 }, { 8309, 8319 }, { 8334, 8339 }, // TPR to acceleration
    { 8387, 8399 }, { 8409, 8409 }, { 8411, 8499 }, { 8508, 8510 }, { 8515, 8529 }, // file search to Excel
};

std::set<int> numbersWithoutTarget()
{
    std::set<int> numbers;
    for (const auto& [first, last] : kWithoutTarget)
        for (int n = first; n <= last; ++n)
            numbers.insert(n);
    return numbers;
}

std::vector<int> checkedNumbers()
{
    std::vector<int> numbers;
    for (const auto& [first, last] : kRanges)
        for (int n = first; n <= last; ++n)
            numbers.push_back(n);
    return numbers;
}

struct ToolWindowTextsTest : languagefiletest::LanguageFileTest
{
    // A marker per checked number, through the dispatcher; the log written
    // meanwhile.
    std::string readMarkers()
    {
        std::map<int, const TextTargetRow*> rowOf;
        for (const TextTargetRow& row : textTargetRows())
            rowOf.emplace(row.number, &row);
        std::string contents;
        for (int n : checkedNumbers()) {
            const auto row = rowOf.find(n);
            markers[n]
                = "#" + std::to_string(n) + (row == rowOf.end() ? "" : placeholdersOf(row->second->englishDefault));
            contents += "<" + std::to_string(n) + "><" + markers[n] + ">\n";
        }
        return read(contents + "<0><>");
    }
    std::map<int, std::string> markers;
};

TEST_F(ToolWindowTextsTest, EachMarkerGoesToItsOwnTargetAndTheRestIsLogged)
{
    const std::string log = readMarkers();
    EXPECT_EQ(log.find("placeholders"), std::string::npos) << log;
    const auto rows = textTargetRows();
    std::map<int, std::vector<std::size_t>> rowsOf;
    for (std::size_t r = 0; r < rows.size(); ++r)
        rowsOf[rows[r].number].push_back(r);
    std::map<int, std::vector<std::size_t>> found;
    for (const auto& [row, text] : windows.calls)
        found[rows[row].number].push_back(row);
    const std::set<int> without = numbersWithoutTarget();
    for (int n : checkedNumbers()) {
        SCOPED_TRACE(n);
        const bool logged = log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos;
        EXPECT_EQ(logged, without.contains(n));
        if (without.contains(n)) {
            EXPECT_FALSE(rowsOf.contains(n)) << "a number without a target has a row";
            EXPECT_FALSE(found.contains(n)) << "the marker went somewhere";
            continue;
        }
        ASSERT_TRUE(rowsOf.contains(n)) << "a number with a target has no row";
        ASSERT_EQ(rowsOf.at(n).size(), 1u) << "one target per number";
        const TextTargetRow& row = rows[rowsOf.at(n).front()];
        if (n == 8015 || n == 8016) {
            EXPECT_EQ(row.kind, TextTargetKind::Catalogue);
            continue;
        }
        ASSERT_TRUE(isWindowKind(row.kind));
        ASSERT_TRUE(found.contains(n)) << "the marker went nowhere";
        EXPECT_EQ(found.at(n), rowsOf.at(n)) << "exactly the row's target";
    }
    for (const auto& [row, text] : windows.calls)
        EXPECT_EQ(text, markers[rows[row].number]) << rows[row].number;
    EXPECT_EQ(txt(TXT_AT_EVERY_STARTUP), "#8015");
    EXPECT_EQ(txt(TXT_N_DAYS), "#8016 %d");
}

// Numbers whose target is not where their place suggests: the menu items go
// by name, the window's own OK button beside the list's, the catalogue's
// texts among a window's fields.
TEST_F(ToolWindowTextsTest, NumbersLandOnTheTargetsTheirNamesGive)
{
    readMarkers();
    const auto rows = textTargetRows();
    using Target = std::tuple<TextTargetKind, std::string, std::string, int>;
    std::map<int, Target> landed;
    for (const auto& [row, text] : windows.calls)
        landed[rows[row].number]
            = { rows[row].kind, std::string(rows[row].window), std::string(rows[row].target), rows[row].index };
    using K = TextTargetKind;
    const std::pair<int, Target> cases[] = {
        { 8012, { K::WindowString, "UpdateCheckForm", "msgOlderThanLatest", 0 } },
        { 8017, { K::WindowString, "UpdateCheckForm", "msgVersiondate", 0 } },
        { 8086, { K::ControlText, "VenueForm", "PurgeBtn", 0 } },
        { 8093, { K::ListColumn, "VenueForm", "VenueList", 3 } },
        { 8130, { K::WindowCaption, "AdvancedSwissForm", "", 0 } },
        { 8205, { K::WindowString, "RoundRobinEntryForm", "roundstext", 0 } },
        { 8229, { K::WindowString, "SwapPairingForm", "txtExchanges", 0 } },
        { 8344, { K::ControlText, "AccelForm", "OKBtn", 0 } },
        { 8352, { K::ControlText, "AccelForm", "OKBtn2", 0 } },
        { 8355, { K::MenuItem, "AccelForm", "mmAcceleration", 0 } },
        { 8357, { K::MenuItem, "AccelForm", "mmBaku2016", 0 } },
        { 8358, { K::MenuItem, "AccelForm", "mmSimple", 0 } },
        { 8361, { K::MenuItem, "AccelForm", "mmBaku2018", 0 } },
        { 8384, { K::WindowString, "SearchFileForm", "txtCancel", 0 } },
        { 8386, { K::WindowString, "SearchFileForm", "txtClose", 0 } },
        { 8408, { K::ControlText, "SettingsForm", "FileImpClassLbl", 0 } },
        { 8410, { K::ControlText, "SettingsForm", "WarningsTab", 0 } },
        { 8506, { K::MenuItem, "PairingNumberForm", "mmShuffle", 0 } },
        { 8507, { K::MenuItem, "PairingNumberForm", "mmSortID", 0 } },
        { 8511, { K::ListColumn, "PairingNumberForm", "PairingNumberList", 0 } },
        { 8537, { K::ControlText, "ExcelExchForm", "acceptBlankResult", 0 } },
    };
    for (const auto& [number, target] : cases) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(landed.contains(number));
        EXPECT_EQ(landed.at(number), target);
    }
}

} // namespace texttargets_toolwindows_test
