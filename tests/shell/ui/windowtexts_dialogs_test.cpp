// The texts of the small shared dialogs and the master-data editors
// (numbers 2500 to 2999) in the windowed program, every window made: before
// any file each target shows its row's English default, and a language file
// with a marker per number puts each marker into its own target, whether
// the window was made before or after the file was read.

#include "dialogs/masterdatalists.h"
#include "dialogs/prohibitedform.h"
#include "dialogs/ui/prohibitedwindow.h"
#include "forms/ui/listwindows.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/shell/ui/windowtextsrange.h"
#include "texts/texttargets.h"

#include <gtest/gtest.h>
#include <string>

namespace windowtexts_dialogs_test {

struct WindowTextsDialogsTest : windowtextcheck::RangeTest
{
    WindowTextsDialogsTest()
        : RangeTest(2500, 2999)
    {
    }
    void openLists(WindowedProgram& p, const windowtextcheck::ListOpener& whileOpen) override
    {
        MainCommands& cmd = p.commands();
        EditorWindows& e = p.mainWindow().editors();
        whileOpen(e.window<ListWindow<PeriodsList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Periods); });
        whileOpen(e.window<ListWindow<CategoriesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Categories); });
        whileOpen(e.window<ListWindow<TeamsList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Teams); });
        whileOpen(e.window<ProhibitedWindow>(), [&cmd] { cmd.hooks.prohibitedPairs(cmd.current(), nullptr); });
    }
};

TEST_F(WindowTextsDialogsTest, BeforeAnyFileEachTargetShowsItsEnglishDefault)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(englishDifferences(), "");
}

TEST_F(WindowTextsDialogsTest, EachMarkerLandsInItsOwnTarget)
{
    auto p = started(markerFile());
    EXPECT_EQ(markerDifferences(), "");
}

} // namespace windowtexts_dialogs_test
