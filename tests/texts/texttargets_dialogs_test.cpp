// The numbers 2500 to 2999 read from a language file: each text goes to the
// one window target its number names (the pair editors' labels inside the
// player pair editor's block, the category absence inside the category
// editor's, the category pairs' columns in the order 1, 2, 0 included); the
// numbers without a target are logged.

#include "foundation/defaulttexts.h"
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
#include <tuple>
#include <vector>

namespace texttargets_dialogs_test {

constexpr int kFirst = 2500;
constexpr int kLast = 2999;

using textmarker::marker;

struct DialogTextsTest : languagefiletest::LanguageFileTest
{
    DialogTextsTest()
    {
    }
    // Reads a marker per number of the range through the dispatcher; the log
    // lines written meanwhile.
    std::string readMarkers()
    {
        std::string contents;
        for (int n = kFirst; n <= kLast; ++n)
            contents += "<" + std::to_string(n) + "><" + marker(n) + ">\n";
        const std::string fn = path("markers.lang");
        writeBytes(fn, contents + "<0><>");
        const std::size_t before = logText().size();
        EXPECT_TRUE(processWordFile(
            fn, [this](const std::string& key, const std::string& text) { texts.setText(key, text); }, settings));
        return logText().substr(before);
    }
    // The row each marker went to, by the marker's number.
    std::map<int, std::vector<std::size_t>> markersFound() const
    {
        std::map<int, std::vector<std::size_t>> found;
        for (const auto& [row, text] : windows.calls)
            if (text.size() > 1 && text[0] == '#')
                found[textKeyNumber(
                          text.substr(1, text.find(' ') == std::string::npos ? std::string::npos : text.find(' ') - 1))]
                    .push_back(row);
        return found;
    }
};

TEST_F(DialogTextsTest, EachMarkerGoesToItsOwnTargetAndTheRestIsLogged)
{
    const std::string log = readMarkers();
    const auto rows = textTargetRows();
    const std::map<int, std::vector<std::size_t>> found = markersFound();
    std::map<int, std::vector<std::size_t>> rowsOf;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].number >= kFirst && rows[r].number <= kLast)
            rowsOf[rows[r].number].push_back(r);
    for (int n = kFirst; n <= kLast; ++n) {
        SCOPED_TRACE(n);
        const bool logged = log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos;
        const auto it = rowsOf.find(n);
        if (it == rowsOf.end()) {
            EXPECT_EQ(logged, n != kSilentTextNumber) << "logged unless it is the one silent number";
            EXPECT_FALSE(found.contains(n)) << "the marker went somewhere";
            continue;
        }
        EXPECT_FALSE(logged);
        ASSERT_EQ(it->second.size(), 1u) << "one target per number";
        // The pairing caption (2520) is a catalogue text; every other target is a window's.
        if (rows[it->second.front()].kind == TextTargetKind::Catalogue)
            continue;
        EXPECT_TRUE(isWindowKind(rows[it->second.front()].kind));
        ASSERT_TRUE(found.contains(n)) << "the marker went nowhere";
        EXPECT_EQ(found.at(n), it->second) << "exactly the row's target";
    }
    EXPECT_EQ(txt(TXT_PAIRING_CAPTION), marker(2520));
}

// Numbers whose target lies outside their block's form, or out of the
// column order: each lands where the table says.
TEST_F(DialogTextsTest, NumbersOutsideTheirBlocksFormLandOnTheirOwnTargets)
{
    readMarkers();
    const auto rows = textTargetRows();
    using Target = std::tuple<std::string, std::string, int>;
    std::map<int, Target> landed;
    for (const auto& [row, text] : windows.calls)
        landed[rows[row].number] = { std::string(rows[row].window), std::string(rows[row].target), rows[row].index };
    const std::pair<int, Target> cases[] = {
        { 2580, { "DialogForm", "txtReenter", 0 } }, // after the diagram's block
        { 2582, { "DialogForm", "txtAskEach", 0 } },
        { 2570, { "DiagramForm", "txtRound", 0 } },
        { 2860, { "CatAbsenceForm", "", 0 } }, // inside the category editor's block
        { 2865, { "CatAbsenceForm", "CancelBtn", 0 } },
        { 2869, { "CategoryEditForm", "OkBtn", 0 } },
        { 2936, { "TeamForm", "PurgeBtn", 0 } }, // the purge button one after the weak mark
        { 2786, { "MMindForm", "wintxt", 0 } },
        { 2969, { "PlayerProhibitedEditForm", "OkBtn", 0 } },
        { 2985, { "ProhibitedForm", "CategoryProhibitedList", 1 } },
        { 2986, { "ProhibitedForm", "CategoryProhibitedList", 2 } },
        { 2989, { "ProhibitedForm", "CategoryProhibitedList", 0 } },
        { 2980, { "ProhibitedForm", "", 0 } }, // the caption after the four tabs
        { 2976, { "ProhibitedForm", "PlayerProhibitedTab", 0 } },
    };
    for (const auto& [number, target] : cases) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(landed.contains(number));
        EXPECT_EQ(landed.at(number), target);
    }
}

} // namespace texttargets_dialogs_test
