// The texts of the tool windows (numbers 8000 to 8537: update check, venues,
// game types, acceleration rules, file search, pairing numbers, Excel
// exchange and the rest) in the windowed program, every window made: before
// any file each target shows its row's English default, and a language file
// with a marker per number puts each marker into its own target.

#include "dialogs/accelerationrules.h"
#include "dialogs/masterdatalists.h"
#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "forms/ui/listwindows.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/shell/ui/windowtextsrange.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <string>

namespace windowtexts_toolwindows_test {

struct WindowTextsToolWindowsTest : windowtextcheck::RangeTest
{
    WindowTextsToolWindowsTest()
        : RangeTest(8000, 8537)
    {
    }
    void openLists(WindowedProgram& p, const windowtextcheck::ListOpener& whileOpen) override
    {
        MainCommands& cmd = p.commands();
        EditorWindows& e = p.mainWindow().editors();
        whileOpen(e.window<ListWindow<VenuesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Venues); });
        whileOpen(e.window<ListWindow<GameTypesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::GameTypes); });
        whileOpen(e.window<AccelerationWindow>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Accelerations); });
        whileOpen(e.window<PairingNumberWindow>(), [&cmd] { cmd.hooks.editPairingNumbers(cmd.current()); });
    }
};

TEST_F(WindowTextsToolWindowsTest, BeforeAnyFileEachTargetShowsItsEnglishDefault)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(englishDifferences(), "");
}

TEST_F(WindowTextsToolWindowsTest, EachMarkerLandsInItsOwnTarget)
{
    auto p = started(markerFile());
    EXPECT_EQ(markerDifferences(), "");
}

} // namespace windowtexts_toolwindows_test
