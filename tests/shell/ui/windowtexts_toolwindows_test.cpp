// The texts of the tool windows (numbers 8000 to 8537: update check, venues,
// game types, acceleration rules, file search, pairing numbers, Excel
// exchange and the rest) in the windowed program, every window made: before
// any file each target shows its row's English default, and a language file
// with a marker per number puts each marker into its own target.

#include "competition/competition.h"
#include "dialogs/accelerationrules.h"
#include "dialogs/masterdatalists.h"
#include "dialogs/ui/accelerationwindow.h"
#include "dialogs/ui/listwindows.h"
#include "dialogs/ui/pairingnumberwindow.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/texttargets.h"
#include "texts/ui/windowtexttargets.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace windowedtexts_test {
// Every window of the program, made as on first use (windowedtexts_test.cpp).
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowtexts_toolwindows_test {

constexpr int kFirst = 8000;
constexpr int kLast = 8537;

using windowtextcheck::marker;
using windowtextcheck::shownText;
using windowtextcheck::windowNamed;

bool inRange(const TextTargetRow& row)
{
    return row.number >= kFirst && row.number <= kLast && isWindowKind(row.kind);
}

struct WindowTextsToolWindowsTest : WindowedRunTest
{
    // The program started with language file `lang`, every window made.
    std::unique_ptr<WindowedProgram> started(const std::string& lang)
    {
        auto p = program();
        p->settings().language = lang;
        p->start();
        generate::competition(p->commands().current(), 4, 1);
        p->commands().selectGroup(0);
        windowedtexts_test::makeEveryWindow(*p);
        columns = listHeadings(*p);
        return p;
    }
    // The column headings of the list windows, each window opened as the
    // program opens it (the lists take their columns when they open), by
    // the number of the heading's row.
    static std::map<int, std::string> listHeadings(WindowedProgram& p)
    {
        MainCommands& cmd = p.commands();
        EditorWindows& e = p.mainWindow().editors();
        std::map<int, std::string> headings;
        auto whileOpen = [&headings](QDialog& w, const std::function<void()>& open) {
            stepsWhileShown(w, [&headings, &w] {
                for (const TextTargetRow& row : textTargetRows())
                    if (inRange(row) && row.kind == TextTargetKind::ListColumn && windowNamed(row.window) == &w)
                        if (const std::optional<std::string> text = shownText(row))
                            headings[row.number] = *text;
                w.done(QDialog::Rejected);
            });
            open();
        };
        whileOpen(e.window<ListWindow<VenuesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Venues); });
        whileOpen(e.window<ListWindow<GameTypesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::GameTypes); });
        whileOpen(e.window<AccelerationWindow>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Accelerations); });
        whileOpen(e.window<PairingNumberWindow>(), [&cmd] { cmd.hooks.editPairingNumbers(cmd.current()); });
        return headings;
    }
    // Each row of the range whose target does not show what `expected`
    // gives it, with what it shows.
    std::string differences(std::string (*expected)(const TextTargetRow&)) const
    {
        std::string found;
        for (const TextTargetRow& row : textTargetRows()) {
            if (!inRange(row))
                continue;
            std::optional<std::string> text = shownText(row);
            if (row.kind == TextTargetKind::ListColumn) {
                const auto it = columns.find(row.number);
                text = it == columns.end() ? std::nullopt : std::optional<std::string>(it->second);
            }
            if (text != expected(row))
                found += "\n" + std::to_string(row.number) + " " + std::string(row.window) + "."
                    + std::string(row.target) + ": " + (text ? "\"" + *text + "\"" : "(no target)");
        }
        return found;
    }

    std::map<int, std::string> columns; // listHeadings
};

TEST_F(WindowTextsToolWindowsTest, BeforeAnyFileEachTargetShowsItsEnglishDefault)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(differences([](const TextTargetRow& row) { return std::string(row.englishDefault); }), "");
}

TEST_F(WindowTextsToolWindowsTest, EachMarkerLandsInItsOwnTarget)
{
    std::string lang;
    for (const TextTargetRow& row : textTargetRows())
        if (row.number >= kFirst && row.number <= kLast)
            lang += "<" + std::to_string(row.number) + "><" + marker(row) + ">\n";
    const std::string file = folder.path("markers.lang");
    writeBytes(file, lang + "<0><>");
    auto p = started(file);
    EXPECT_EQ(differences([](const TextTargetRow& row) { return marker(row); }), "");
}

} // namespace windowtexts_toolwindows_test
