// A hints file gives each number's text to the one control its row names as
// tool tip; 901 and 902 are the catalogue formats of the PGN identifier's
// tool tip; 0 and 4051 are ignored silently and every other number without
// a row is logged; after the file, the tool tips pass on to the controls
// that have no number, in their order.

#include "foundation/defaulttexts.h"
#include "foundation/logfile.h"
#include "foundation/settings.h"
#include "tests/texts/languagefiletest.h"
#include "texts/hintdispatch.h"
#include "texts/hinttargets.h"
#include "texts/textfiles.h"
#include "texts/textloading.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace hintdispatch_test {

using languagefiletest::RecordingWindows;

std::string marker(int number)
{
    return "#" + std::to_string(number);
}

struct HintDispatchTest : AppTest
{
    HintDispatchTest()
    {
        settings.logConfig = LOG_TEXT;
        hints.setWindows(&windows);
    }
    ~HintDispatchTest() override
    {
        loadDefaultTexts();
    }
    // Reads `contents` as a hints file (loadHints: the copies follow); the
    // log lines written meanwhile.
    std::string read(const std::string& contents)
    {
        const std::string fn = path("test.hint");
        writeBytes(fn, contents);
        const std::size_t before = logText().size();
        EXPECT_TRUE(loadHints(hints, fn, settings));
        return logText().substr(before);
    }
    // A marker for every number from -5 to one past the last; 901 and 902
    // with the "%s" of their formats.
    std::string readMarkers()
    {
        std::string contents;
        for (int n = -5; n <= kLastHintNumber + 1; ++n)
            if (n != 0)
                contents += "<" + std::to_string(n) + "><" + marker(n) + (n == 901 || n == 902 ? " %s" : "") + ">\n";
        return read(contents + "<0><>");
    }
    // Row -> the texts the windows were given for it, in order.
    std::map<std::size_t, std::vector<std::string>> given() const
    {
        std::map<std::size_t, std::vector<std::string>> g;
        for (const auto& [row, text] : windows.calls)
            g[row].push_back(text);
        return g;
    }
    // The row of `target` in `window` among hintWindowRows().
    static std::size_t rowOf(std::string_view window, std::string_view target)
    {
        const auto rows = hintWindowRows();
        for (std::size_t r = 0; r < rows.size(); ++r)
            if (rows[r].window == window && rows[r].target == target)
                return r;
        ADD_FAILURE() << "no row for " << window << "." << target;
        return rows.size();
    }

    RecordingWindows windows;
    HintDispatcher hints;
};

TEST_F(HintDispatchTest, EachMarkerGoesToItsOwnControlAndTheRestIsLogged)
{
    const std::string log = readMarkers();
    const auto rows = hintWindowRows();
    std::map<int, std::size_t> rowOfNumber;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (rows[r].number != 0)
            rowOfNumber[rows[r].number] = r;
    const auto texts = given();
    for (int n = -5; n <= kLastHintNumber + 1; ++n) {
        if (n == 0)
            continue;
        SCOPED_TRACE(n);
        const bool logged = log.find("Hint " + std::to_string(n) + " is not a valid hint number") != std::string::npos;
        const auto it = rowOfNumber.find(n);
        if (it == rowOfNumber.end()) {
            EXPECT_EQ(logged, n != kSilentHintNumber && n != 901 && n != 902);
            continue;
        }
        EXPECT_FALSE(logged);
        ASSERT_TRUE(texts.contains(it->second)) << "the marker went nowhere";
        EXPECT_EQ(texts.at(it->second), std::vector<std::string> { marker(n) }) << "exactly its own control, once";
    }
    // Every control given a text is a numbered row's or a copy's.
    for (const auto& [row, t] : texts)
        EXPECT_TRUE(rows[row].number != 0 || !t.empty());
    EXPECT_EQ(txt(TXT_PGNID_HINT_PLAIN), "#901 %s");
    EXPECT_EQ(txt(TXT_PGNID_HINT_TAGGED), "#902 %s");
}

TEST_F(HintDispatchTest, SilentAndInvalidNumbers)
{
    struct Case
    {
        const char* file;
        const char* logged; // nullptr: nothing
    };
    const Case cases[] = {
        { "<4051><Tip><0><>", nullptr }, { "<0><Tip><4000><Never read><0><>", nullptr },
        { "<4000><Tip><0><>", "Hint 4000 is not a valid hint number" },
        { "<5103><Tip><0><>", "Hint 5103 is not a valid hint number" },
        { "<-5><Tip><0><>", "Hint -5 is not a valid hint number" },
        { "<-1><Tip><0><>", "Hint -1 is not a valid hint number" },
        { "<404 ><Tip><0><>", "" }, // not a whole number: the reader's line alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        windows.calls.clear();
        const std::string log = read(c.file);
        EXPECT_TRUE(windows.calls.empty());
        if (!c.logged) {
            EXPECT_EQ(log, "");
            continue;
        }
        EXPECT_EQ(log.find("is not a valid hint number") != std::string::npos, *c.logged != '\0') << log;
        if (*c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
    }
}

// The rows the hints' own edge cases name, among them the numbers of the
// main window's blocks that go to other windows.
TEST_F(HintDispatchTest, NumbersLandOnTheirOwnControls)
{
    readMarkers();
    const auto rows = hintWindowRows();
    std::map<std::string, std::pair<std::string, std::string>> landed;
    for (const auto& [row, text] : windows.calls)
        if (rows[row].number != 0)
            landed[text] = { std::string(rows[row].window), std::string(rows[row].target) };
    using Target = std::pair<std::string, std::string>;
    const std::pair<int, Target> cases[] = {
        { 401, { "MainForm", "NewButton" } },
        { 1001, { "MainForm", "MaxSamePairing" } },
        { 1050, { "AdvancedSwissForm", "ForceApplyColBal" } },
        { 1069, { "AdvancedSwissForm", "KeepWrmWithObtains" } },
        { 1321, { "RoundForm", "PoolSize" } },
        { 2613, { "MainForm", "HistPeriodSelect" } },
        { 5006, { "MainForm", "StartRating" } },
        { 3001, { "GroupForm", "GroupNumber" } },
        { 4059, { "SettingsForm", "ScaleHighDPI" } },
        { 4225, { "XmlOptionsForm", "InclPlayerData" } },
        { 5000, { "GroupReportForm", "" } }, // the window's own tool tip
        { 5102, { "ScreenReportForm", "MailButton" } },
    };
    for (const auto& [number, target] : cases) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(landed.contains(marker(number)));
        EXPECT_EQ(landed.at(marker(number)), target);
    }
}

TEST_F(HintDispatchTest, TheTableHasOneControlPerNumberInRange)
{
    const auto rows = hintTargetRows();
    EXPECT_EQ(rows.size() + std::size(kIdentifierHints), 788u) << "the numbers that have a target";
    std::set<int> numbers;
    std::set<std::pair<std::string_view, std::string_view>> controls;
    for (const TextTargetRow& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_TRUE(numbers.insert(row.number).second) << "two rows";
        EXPECT_TRUE(controls.insert({ row.window, row.target }).second) << "a control with two numbers";
        EXPECT_GE(row.number, 401);
        EXPECT_LE(row.number, kLastHintNumber);
        EXPECT_NE(row.number, kSilentHintNumber);
        EXPECT_EQ(row.kind, TextTargetKind::ControlHint);
        EXPECT_TRUE(row.englishDefault.empty());
        EXPECT_FALSE(row.window.empty());
        EXPECT_FALSE(row.window.size() > 1 && row.window[0] == 'T' && std::isupper(row.window[1]))
            << "windows by object name, without the form's leading T";
    }
    for (const int n : kIdentifierHints)
        EXPECT_FALSE(numbers.contains(n));
    EXPECT_TRUE(std::is_sorted(
        rows.begin(), rows.end(), [](const TextTargetRow& a, const TextTargetRow& b) { return a.number < b.number; }));
}

TEST_F(HintDispatchTest, TheTextIsTakenUnchangedAndAnEmptyOneToo)
{
    read("<1001><  two  blanks\\n> <1002><> <0><>");
    const auto texts = given();
    EXPECT_EQ(texts.at(rowOf("MainForm", "MaxSamePairing")), std::vector<std::string> { "two blanks\n" });
    EXPECT_EQ(texts.at(rowOf("MainForm", "MaxSamePairingPerPeriod")), std::vector<std::string> { "" });
}

// After a file that sets ByeMin, every minimum field of the main window and
// of the values dialog shows its tool tip, the values dialog's through the
// main window's copies; the copies of sources the file did not reach give
// nothing.
TEST_F(HintDispatchTest, ToolTipsPassOnToTheDuplicatesInOrder)
{
    read("<1119><Minimum> <1120><Maximum> <2708><Chart> <1756><Game data> <4302><Player> <4035><Cc> <4201><Groups> "
         "<0><>");
    const auto texts = given();
    auto tipOf = [&](std::string_view window, std::string_view control) {
        const auto it = texts.find(rowOf(window, control));
        return it == texts.end() ? std::string("(none)") : it->second.back();
    };
    for (const char* field :
        { "AClubMin", "AClubOtherMin", "ANoMsgMin", "AMsgMin", "AMsg2Min", "Other1Min", "Other5Min" }) {
        EXPECT_EQ(tipOf("MainForm", field), "Minimum") << field;
        EXPECT_EQ(tipOf("ValueForm", field), "Minimum") << field;
    }
    EXPECT_EQ(tipOf("ValueForm", "ByeMin"), "Minimum");
    for (const char* field : { "AclubMax", "AClubOtherMax", "Other3Max" }) {
        EXPECT_EQ(tipOf("MainForm", field), "Maximum") << field;
        EXPECT_EQ(tipOf("ValueForm", field), "Maximum") << field;
    }
    EXPECT_EQ(tipOf("MainForm", "DiagramBtn2"), "Chart");
    EXPECT_EQ(tipOf("MainForm", "GameData2"), "Game data");
    EXPECT_EQ(tipOf("MainForm", "GameData3"), "Game data");
    EXPECT_EQ(tipOf("DiagramForm", "Player8"), "Player");
    EXPECT_EQ(tipOf("EmailForm", "CCFrom"), "Cc");
    EXPECT_EQ(tipOf("DumpForm", "GroupsSelect"), "Groups");
    // Sources the file left alone pass nothing on.
    EXPECT_EQ(tipOf("MainForm", "RatingBtn2"), "(none)");
    EXPECT_EQ(tipOf("ValueForm", "WinScore"), "(none)");
    EXPECT_EQ(tipOf("ValueForm", "GameParTab"), "(none)");
    EXPECT_EQ(tipOf("DumpForm", "RankingsSelect"), "(none)");
    // A missing file passes nothing on again.
    windows.calls.clear();
    EXPECT_FALSE(loadHints(hints, path("missing.hint"), settings));
    EXPECT_TRUE(windows.calls.empty());
}

// Every copy's source and destination is a control of the rows the windows
// bind, so that no copy is lost on a misspelt name.
TEST(HintCopies, EverySourceAndDestinationHasARow)
{
    const auto rows = hintWindowRows();
    auto has = [&](std::string_view window, std::string_view control) {
        for (const TextTargetRow& r : rows)
            if (r.window == window && r.target == control)
                return true;
        return false;
    };
    std::set<std::string> copySources { "GameParTab", "AbsenceParTab", "AbsencePar2Tab" };
    for (const HintCopy& c : hintCopies()) {
        SCOPED_TRACE(std::string(c.from) + " -> " + std::string(c.to));
        EXPECT_TRUE(has(c.toWindow, c.to));
        // The values dialog's pages come from main-window pages that have no number.
        if (!copySources.contains(std::string(c.from))) {
            EXPECT_TRUE(has(c.fromWindow, c.from));
        }
    }
}

} // namespace hintdispatch_test
