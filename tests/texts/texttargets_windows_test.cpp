// The numbers 6050 to 6699 read from a language file: each text goes to the
// one window target its number names (the main window's three controls in
// the result submission's block included), exactly the numbers the windows
// leave free are logged as no text numbers.

#include "foundation/logfile.h"
#include "tests/texts/languagefiletest.h"
#include "tests/texts/textmarker.h"
#include "texts/textdispatch.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace texttargets_windows_test {

constexpr int kFirst = 6050;
constexpr int kLast = 6699;

// The numbers of the range that name no target, as first and last of each run.
constexpr std::pair<int, int> kFree[] = {
    { 6055, 6068 }, { 6075, 6079 }, { 6088, 6089 }, { 6093, 6100 }, { 6113, 6113 }, { 6140, 6140 }, { 6154, 6300 },
    { 6308, 6324 }, // the titles, the explanation and the barcode entry
    { 6329, 6329 }, { 6345, 6350 }, { 6358, 6360 }, { 6364, 6370 }, { 6377, 6380 }, { 6382, 6390 }, { 6398, 6399 },
    { 6409, 6411 }, { 6414, 6414 }, { 6417, 6418 }, { 6429, 6429 }, { 6431, 6436 },
    { 6443, 6449 }, // the result submission, the mail window and the member editor
    { 6459, 6468 }, { 6475, 6499 }, { 6504, 6549 }, { 6554, 6554 }, { 6556, 6568 }, { 6575, 6599 }, { 6610, 6618 },
    { 6621, 6649 }, { 6653, 6656 }, { 6660, 6660 }, { 6666, 6679 }, { 6681, 6699 }, // boards, scores, absences
};

bool isFree(int n)
{
    for (const auto& [first, last] : kFree)
        if (n >= first && n <= last)
            return true;
    return false;
}

// A row's marker: "#" and its number, with the placeholders of its English
// text in their order (a text without them is refused).
std::string marker(const TextTargetRow& row)
{
    return textmarker::marker(row.number, row.englishDefault);
}

struct WindowsTextsTest : languagefiletest::LanguageFileTest
{
    // The rows of the range by number.
    static std::map<int, std::vector<std::size_t>> rowsOfRange()
    {
        std::map<int, std::vector<std::size_t>> rowsOf;
        const auto rows = textTargetRows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].number >= kFirst && rows[r].number <= kLast)
                rowsOf[rows[r].number].push_back(r);
        return rowsOf;
    }
    // Reads a marker for every number of the range (a bare one where the
    // number has no row); the log lines written meanwhile.
    std::string readMarkers()
    {
        const auto rows = textTargetRows();
        const auto rowsOf = rowsOfRange();
        std::string contents;
        for (int n = kFirst; n <= kLast; ++n) {
            const auto it = rowsOf.find(n);
            contents += "<" + std::to_string(n) + "><"
                + (it == rowsOf.end() ? "#" + std::to_string(n) : marker(rows[it->second.front()])) + ">\n";
        }
        return read(contents + "<0><>");
    }
};

TEST_F(WindowsTextsTest, EachMarkerGoesToItsOwnTargetAndTheFreeNumbersAreLogged)
{
    const std::string log = readMarkers();
    const auto rows = textTargetRows();
    const auto rowsOf = rowsOfRange();
    std::map<int, std::vector<std::size_t>> found;
    for (const auto& [row, text] : windows.calls) {
        EXPECT_EQ(text, marker(rows[row])) << rows[row].number;
        found[rows[row].number].push_back(row);
    }
    for (int n = kFirst; n <= kLast; ++n) {
        SCOPED_TRACE(n);
        const bool logged = log.find("Text " + std::to_string(n) + " is not a valid text number") != std::string::npos;
        EXPECT_EQ(logged, isFree(n));
        const auto it = rowsOf.find(n);
        if (isFree(n)) {
            EXPECT_EQ(it, rowsOf.end()) << "a free number has a row";
            EXPECT_FALSE(found.contains(n));
            continue;
        }
        ASSERT_NE(it, rowsOf.end()) << "a number of the windows has no row";
        ASSERT_EQ(it->second.size(), 1u) << "one target per number";
        EXPECT_TRUE(isWindowKind(rows[it->second.front()].kind));
        ASSERT_TRUE(found.contains(n)) << "the marker went nowhere";
        EXPECT_EQ(found.at(n), it->second) << "exactly the row's target";
    }
    EXPECT_EQ(log.find("does not have the placeholders"), std::string::npos) << log;
}

// Numbers whose target lies outside their block's window, or out of their
// window's order: each lands where its row says.
TEST_F(WindowsTextsTest, NumbersOutsideTheirBlocksWindowLandOnTheirOwnTargets)
{
    readMarkers();
    const auto rows = textTargetRows();
    using Target = std::tuple<std::string, TextTargetKind, std::string, int>;
    std::map<int, Target> landed;
    for (const auto& [row, text] : windows.calls)
        landed[rows[row].number]
            = { std::string(rows[row].window), rows[row].kind, std::string(rows[row].target), rows[row].index };
    using K = TextTargetKind;
    const std::pair<int, Target> cases[] = {
        { 6336, { "MainForm", K::ControlText, "StartRatingLbl", 0 } }, // inside the result submission's block
        { 6337, { "MainForm", K::ControlText, "ReportForfeits", 0 } },
        { 6338, { "MainForm", K::ControlText, "AllowOtherRating", 0 } },
        { 6339, { "GroupReportForm", K::ControlText, "FirstDateLbl", 0 } },
        { 6143, { "ExplanationForm", K::WindowCaption, "", 0 } }, // the caption after the player labels
        { 6146, { "ExplanationForm", K::WindowString, "cpOppRtg", 0 } }, // colour reasons among the controls
        { 6148, { "ExplanationForm", K::ControlText, "RoundSelectLbl", 0 } },
        { 6152, { "ExplanationForm", K::WindowString, "future", 0 } },
        { 6091, { "TitleForm", K::ListColumn, "TitleList", 1 } },
        { 6354, { "EmailForm", K::WindowString, "RBGroupFormat", 0 } },
        { 6438, { "IndividualForm", K::ControlHint, "PictureLoadBtn", 0 } },
        { 6652, { "QuickAbsenceForm", K::ListColumn, "AbsenceList", 1 } },
        { 6680, { "ScreenReportForm", K::WindowCaption, "", 0 } },
    };
    for (const auto& [number, target] : cases) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(landed.contains(number));
        EXPECT_EQ(landed.at(number), target);
    }
}

} // namespace texttargets_windows_test
