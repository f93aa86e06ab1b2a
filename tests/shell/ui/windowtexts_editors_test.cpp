// The texts of the record editors, the rule lists, the copy/move players,
// import and dump dialogs and two popup items of the main window, read from
// a language file: with every one of those windows made, each of their
// window rows shows its own marker on its target, the texts their forms
// keep survive a refill of the form's states, and the string fields the
// windows read later hold theirs.

#include "dialogs/extopponentlist.h"
#include "dialogs/ratingrules.h"
#include "dialogs/ui/absencewindow.h"
#include "dialogs/ui/gamewindow.h"
#include "dialogs/ui/groupwindow.h"
#include "dialogs/ui/moveplayerwindow.h"
#include "dialogs/ui/playerwindow.h"
#include "dialogs/ui/ratingruleswindow.h"
#include "dialogs/ui/roundwindow.h"
#include "exchange/importheaders.h"
#include "exchange/ui/dumpwindow.h"
#include "exchange/ui/importplayerwindow.h"
#include "exchange/ui/xmloptionswindow.h"
#include "forms/ui/listwindows.h"
#include "forms/ui/qtext.h"
#include "forms/ui/recorddialogwindow.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/texttargets.h"
#include "texts/ui/windowstrings.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractItemModel>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace windowtexts_editors_test {

// The windows whose texts these are, made as on first use, by object name.
std::map<std::string, QWidget*> madeWindows(WindowedProgram& p)
{
    EditorWindows& e = p.mainWindow().editors();
    std::map<std::string, QWidget*> made;
    auto add = [&made](QWidget& w) { made[stdtext(w.objectName())] = &w; };
    add(p.mainWindow());
    add(e.window<PlayerWindow>());
    add(e.window<GroupWindow>());
    add(e.window<RoundWindow>());
    add(e.window<AbsenceWindow>());
    add(e.window<GameWindow>());
    add(e.window<MovePlayerWindow>());
    add(e.window<RatingRulesWindow>());
    add(e.window<EntryWindow<KFactRules>::type>());
    add(e.window<EntryWindow<McMahonRules>::type>());
    add(e.window<EntryWindow<ExtOpponentList>::type>());
    add(e.window<ImportPlayerWindow>());
    add(e.window<XmlOptionsWindow>());
    add(e.window<DumpWindow>());
    return made;
}

// What the target of a window row shows; "(none)" when its window has no
// such target.
std::string shownText(const TextTargetRow& row)
{
    return windowtextcheck::shownText(row).value_or("(none)");
}

std::vector<TextTargetRow> editorWindowRows()
{
    std::vector<TextTargetRow> rows;
    for (const TextTargetRow& r : editorsTextTargetRows())
        if (isWindowKind(r.kind))
            rows.push_back(r);
    return rows;
}

using windowtextcheck::marker;

struct EditorTextsTest : WindowedRunTest
{
    // A language file of a marker for every row of the block.
    std::string markerFile()
    {
        std::string file = "Editors\n";
        for (const TextTargetRow& row : editorWindowRows())
            file += "<" + std::to_string(row.number) + "><" + marker(row) + ">\n";
        const std::string fn = folder.path("markers.lang");
        writeBytes(fn, file + "<0><>");
        return fn;
    }
};

// The lists whose columns their forms make when they are filled are given
// columns, as a fill would, and shown: the headers the texts name show then.
template <class W> void showColumns(W& w, std::initializer_list<ControlName> lists, std::size_t count)
{
    for (ControlName list : lists)
        w.form().controls[list].columns.assign(count, std::string());
    w.showStates();
}

TEST_F(EditorTextsTest, EveryRowShowsItsTextOnItsTarget)
{
    auto p = program();
    p->settings().language = markerFile();
    p->start();
    const std::map<std::string, QWidget*> windows = madeWindows(*p);
    EditorWindows& e = p->mainWindow().editors();
    showColumns(e.window<PlayerWindow>(), { PlayerForm::Individuals }, 4);
    showColumns(e.window<AbsenceWindow>(), { AbsenceEditForm::BoardList::tools.list }, 3);
    showColumns(e.window<GameWindow>(), { GameEditForm::BoardList::tools.list }, 4);
    showColumns(e.window<RatingRulesWindow>(), { KFactRules::List, McMahonRules::List }, 7);
    const ImportPlayerForm& import = e.window<ImportPlayerWindow>().form();
    for (const TextTargetRow& row : editorWindowRows()) {
        SCOPED_TRACE(row.number);
        const auto window = windows.find(std::string(row.window));
        ASSERT_NE(window, windows.end()) << row.window;
        // The import dialog's column menu is made at each opening from the
        // captions its form keeps.
        if (row.kind == TextTargetKind::MenuItem && isImportMenuItemName(row.target)) {
            const auto kept = import.menuCaptions.find(row.target);
            ASSERT_NE(kept, import.menuCaptions.end()) << row.target;
            EXPECT_EQ(kept->second, marker(row));
            continue;
        }
        EXPECT_EQ(shownText(row), marker(row)) << row.window << "." << row.target;
    }
    EXPECT_TRUE(p->windowTexts().unresolvedRows().empty());
}

// Without a language file every target shows its row's English text.
TEST_F(EditorTextsTest, WithoutALanguageFileEveryTargetShowsItsEnglishText)
{
    auto p = program();
    p->start();
    const std::map<std::string, QWidget*> windows = madeWindows(*p);
    // As when they open: the states their forms begin with shown.
    for (const auto& [name, w] : windows)
        if (auto* dialog = dynamic_cast<RecordDialogWindow*>(w))
            dialog->showStates();
    for (const TextTargetRow& row : editorWindowRows()) {
        SCOPED_TRACE(row.number);
        if (row.kind == TextTargetKind::ListColumn
            || (row.kind == TextTargetKind::MenuItem && isImportMenuItemName(row.target)))
            continue; // made when the form fills them
        const auto window = windows.find(std::string(row.window));
        ASSERT_NE(window, windows.end()) << row.window;
        EXPECT_EQ(shownText(row), row.englishDefault) << row.window << "." << row.target;
    }
}

} // namespace windowtexts_editors_test
