// The texts of the titles, pairing explanation, barcode, result submission,
// mail, team member, board, values, absence board, board score, quick
// absence and report windows (numbers 6050 to 6699) in the windowed program,
// every window made: before any file each target shows its row's English
// default, and a language file with a marker per number puts each marker
// into its own target.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "dialogs/masterdatalists.h"
#include "dialogs/ui/barcoderesultwindow.h"
#include "dialogs/ui/listwindows.h"
#include "dialogs/ui/quickabsencewindow.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/texttargets.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace windowedtexts_test {
// Every window of the program, made as on first use (windowedtexts_test.cpp).
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowtexts_windows_test {

constexpr int kFirst = 6050;
constexpr int kLast = 6699;

using windowtextcheck::marker;
using windowtextcheck::shownText;
using windowtextcheck::windowNamed;

bool inRange(const TextTargetRow& row)
{
    return row.number >= kFirst && row.number <= kLast && isWindowKind(row.kind);
}

struct WindowTextsWindowsTest : WindowedRunTest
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
    // The column headings of the title list and the quick absence entry,
    // each window opened as the program opens it (the lists take their
    // columns when they open), by the number of the heading's row.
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
        whileOpen(e.window<ListWindow<TitlesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Titles); });
        CompGroup& g = *cmd.current().groups.front();
        auto& absences = e.window<QuickAbsenceWindow>();
        whileOpen(absences, [&absences, &g] { absences.runAbsences(g, *g.round(0)); });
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
            if (const auto it = columns.find(row.number); it != columns.end())
                text = it->second;
            if (text != expected(row))
                found += "\n" + std::to_string(row.number) + " " + std::string(row.window) + "."
                    + std::string(row.target) + ": " + (text ? "\"" + *text + "\"" : "(no target)");
        }
        return found;
    }
    // A language file of a marker for every row of the range.
    std::string markerFile()
    {
        std::string lang;
        for (const TextTargetRow& row : textTargetRows())
            if (row.number >= kFirst && row.number <= kLast)
                lang += "<" + std::to_string(row.number) + "><" + marker(row) + ">\n";
        const std::string file = folder.path("markers.lang");
        writeBytes(file, lang + "<0><>");
        return file;
    }

    std::map<int, std::string> columns; // listHeadings
};

TEST_F(WindowTextsWindowsTest, BeforeAnyFileEachTargetShowsItsEnglishDefault)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(differences([](const TextTargetRow& row) { return std::string(row.englishDefault); }), "");
}

TEST_F(WindowTextsWindowsTest, EachMarkerLandsInItsOwnTarget)
{
    auto p = started(markerFile());
    EXPECT_EQ(differences([](const TextTargetRow& row) { return marker(row); }), "");
}

} // namespace windowtexts_windows_test
