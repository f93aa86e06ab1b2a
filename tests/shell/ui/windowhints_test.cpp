// The tool tips of a hints file in the windowed program, every window made:
// each control of the hint table shows its number's marker, the controls
// that take copies show their sources' markers, a window made after the
// file shows its tool tips as it is made, and with hints not allowed no
// hints file is read while the tool tips already given stay.

#include "dialogs/ui/preferenceswindow.h"
#include "foundation/defaulttexts.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/qtapplication.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/hinttargets.h"
#include "texts/ui/windowtexttargets.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace windowedtexts_test {
// Every window of the program, made as on first use (windowedtexts_test.cpp).
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowhints_test {

using windowtextcheck::shownText;

std::string marker(int number)
{
    return "#" + std::to_string(number);
}

// A marker for every number of the hint table, and formats for 901 and 902.
std::string markerFile()
{
    std::string contents;
    for (const TextTargetRow& row : hintTargetRows())
        contents += "<" + std::to_string(row.number) + "><" + marker(row.number) + ">\n";
    return contents + "<901><#901 %s> <902><#902 %s>\n<0><>";
}

struct WindowHintsTest : WindowedRunTest
{
    // The program started with hints file `hints` (allowed or not), every
    // window made after the start.
    std::unique_ptr<WindowedProgram> started(const std::string& hints, bool allowed)
    {
        auto p = program();
        p->settings().language = folder.path("missing.lang");
        p->settings().hints = hints;
        p->settings().allowHints = allowed;
        p->start();
        windowedtexts_test::makeEveryWindow(*p);
        return p;
    }
    std::string hintsFile(const std::string& name, const std::string& contents)
    {
        writeBytes(folder.path(name), contents);
        return folder.path(name);
    }
    // What each control of the hints' window rows should show after the
    // marker file: its number's marker, or for a copy its source's, copies
    // passed on in their order.
    static std::map<std::pair<std::string_view, std::string_view>, std::string> expectedTips()
    {
        std::map<std::pair<std::string_view, std::string_view>, std::string> tips;
        for (const TextTargetRow& row : hintTargetRows())
            tips[{ row.window, row.target }] = marker(row.number);
        for (const HintCopy& c : hintCopies())
            if (const auto it = tips.find({ c.fromWindow, c.from }); it != tips.end())
                tips[{ c.toWindow, c.to }] = it->second;
        return tips;
    }
};

TEST_F(WindowHintsTest, EveryHintRowFindsItsControl)
{
    auto p = started(folder.path("missing.hint"), true);
    const WindowTextTargets& targets = p->windowHints();
    std::string notMade;
    for (std::string_view name : targets.windowsNotMade())
        notMade += " " + std::string(name);
    EXPECT_EQ(notMade, "") << "windows that no window of the program is named as";
    std::string unresolved;
    for (std::size_t r : targets.unresolvedRows()) {
        const TextTargetRow& row = targets.targetRows()[r];
        unresolved += "\n" + std::to_string(row.number) + " " + std::string(row.window) + "." + std::string(row.target);
    }
    EXPECT_EQ(unresolved, "") << "rows whose control their window lacks";
}

TEST_F(WindowHintsTest, EachControlShowsItsMarkerAndTheCopiesTheirSources)
{
    auto p = started(hintsFile("markers.hint", markerFile()), true);
    const auto expected = expectedTips();
    std::size_t checked = 0;
    for (const TextTargetRow& row : hintWindowRows()) {
        SCOPED_TRACE(std::to_string(row.number) + " " + std::string(row.window) + "." + std::string(row.target));
        const auto it = expected.find({ row.window, row.target });
        if (it == expected.end()) // a copy whose source has no number
            continue;
        const std::optional<std::string> shown = shownText(row);
        EXPECT_EQ(shown.value_or("(no control)"), it->second);
        ++checked;
    }
    EXPECT_GT(checked, hintTargetRows().size()) << "the copies were checked too";
    EXPECT_EQ(txt(TXT_PGNID_HINT_PLAIN), "#901 %s");
    EXPECT_EQ(txt(TXT_PGNID_HINT_TAGGED), "#902 %s");
}

// Made before the file (the main window) or after it (the dialogs), a window
// shows the tool tips; without hints allowed no file is read, and switching
// hints off in the preferences keeps the tool tips given.
TEST_F(WindowHintsTest, HintsNotAllowedReadNoFileAndKeepTheToolTipsGiven)
{
    const std::string markers = hintsFile("markers.hint", markerFile());
    auto tipOf = [](std::string_view window, std::string_view control) {
        return shownText({ 0, TextTargetKind::ControlHint, window, control, 0, {} }).value_or("(no control)");
    };
    {
        auto p = started(markers, false);
        EXPECT_EQ(tipOf("MainForm", "MaxSamePairing"), "");
        EXPECT_EQ(tipOf("AdvancedSwissForm", "ForceApplyColBal"), "");
        EXPECT_EQ(txt(TXT_PGNID_HINT_PLAIN), defaultText(TXT_PGNID_HINT_PLAIN).english);
    }
    auto p = started(markers, true);
    EXPECT_EQ(tipOf("MainForm", "MaxSamePairing"), "#1001");
    EXPECT_EQ(tipOf("AdvancedSwissForm", "ForceApplyColBal"), "#1050");
    p->settings().allowHints = false;
    p->settings().hints = hintsFile("other.hint", "<1001><Other> <1050><Other> <0><>");
    auto& prefs = p->mainWindow().editors().window<PreferencesWindow>();
    stepsWhileShown(prefs, [&] {
        auto* ok = prefs.findChild<QPushButton*>("OkButton");
        ASSERT_TRUE(ok);
        ok->click();
    });
    p->commands().hooks.settingsWindow("");
    EXPECT_FALSE(p->settings().allowHints);
    EXPECT_EQ(tipOf("MainForm", "MaxSamePairing"), "#1001");
    EXPECT_EQ(tipOf("AdvancedSwissForm", "ForceApplyColBal"), "#1050");
    // Allowed again, the preferences' OK reads the file.
    p->settings().allowHints = true;
    stepsWhileShown(prefs, [&] {
        auto* ok = prefs.findChild<QPushButton*>("OkButton");
        ASSERT_TRUE(ok);
        ok->click();
    });
    p->commands().hooks.settingsWindow("");
    EXPECT_EQ(tipOf("MainForm", "MaxSamePairing"), "Other");
    EXPECT_EQ(tipOf("AdvancedSwissForm", "ForceApplyColBal"), "Other");
}

} // namespace windowhints_test
