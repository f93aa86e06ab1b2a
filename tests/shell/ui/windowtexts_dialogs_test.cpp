// The texts of the small shared dialogs and the master-data editors
// (numbers 2500 to 2999) in the windowed program, every window made: before
// any file each target shows its row's English default, and a language file
// with a marker per number puts each marker into its own target, whether
// the window was made before or after the file was read.

#include "competition/competition.h"
#include "dialogs/masterdatalists.h"
#include "dialogs/prohibitedform.h"
#include "dialogs/ui/listwindows.h"
#include "dialogs/ui/prohibitedwindow.h"
#include "dialogs/ui/qtext.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "texts/texttargets.h"
#include "texts/ui/windowstrings.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace windowedtexts_test {
// Every window of the program, made as on first use (windowedtexts_test.cpp).
void makeEveryWindow(WindowedProgram& p);
} // namespace windowedtexts_test

namespace windowtexts_dialogs_test {

constexpr int kFirst = 2500;
constexpr int kLast = 2999;

// The objects of `window` named `name`, the windows it owns left out (its
// menus belong to it).
QList<QObject*> namedIn(QObject& parent, const QString& name)
{
    QList<QObject*> found;
    for (QObject* child : parent.children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue;
        if (child->objectName() == name)
            found.append(child);
        found.append(namedIn(*child, name));
    }
    return found;
}

QWidget* windowNamed(std::string_view name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (stdtext(w->objectName()) == name)
            return w;
    return nullptr;
}

// The text of the tab that shows page `w` (or a widget on it).
std::optional<QString> tabText(QWidget* w)
{
    for (QWidget* page = w; page && !page->isWindow(); page = page->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
        auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(page) >= 0)
            return tabs->tabText(tabs->indexOf(page));
    }
    return std::nullopt;
}

// What the target of `row` shows now; empty when it has no such target.
std::optional<std::string> shown(const TextTargetRow& row)
{
    QWidget* window = windowNamed(row.window);
    if (!window)
        return std::nullopt;
    if (row.kind == TextTargetKind::WindowCaption)
        return stdtext(window->windowTitle());
    if (row.kind == TextTargetKind::WindowString) {
        const WindowStringFields* fields = windowStringsOf(*window);
        const auto it = fields ? fields->find(row.target) : WindowStringFields::const_iterator {};
        if (!fields || it == fields->end())
            return std::nullopt;
        return *it->second;
    }
    for (QObject* o : namedIn(*window, qtext(std::string(row.target)))) {
        if (row.kind == TextTargetKind::ListColumn) {
            if (auto* tree = qobject_cast<QTreeWidget*>(o); tree && row.index < tree->columnCount())
                return stdtext(tree->headerItem()->text(row.index));
            if (auto* view = qobject_cast<QAbstractItemView*>(o);
                view && view->model() && row.index < view->model()->columnCount())
                return stdtext(view->model()->headerData(row.index, Qt::Horizontal).toString());
            continue;
        }
        if (auto* label = qobject_cast<QLabel*>(o))
            return stdtext(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(o))
            return stdtext(button->text());
        if (auto* group = qobject_cast<QGroupBox*>(o))
            return stdtext(group->title());
        if (auto* action = qobject_cast<QAction*>(o))
            return stdtext(action->text());
        if (auto* menu = qobject_cast<QMenu*>(o))
            return stdtext(menu->title());
        if (auto* w = qobject_cast<QWidget*>(o))
            if (const auto text = tabText(w))
                return stdtext(*text);
    }
    return std::nullopt;
}

bool inRange(const TextTargetRow& row)
{
    return row.number >= kFirst && row.number <= kLast && isWindowKind(row.kind);
}

// A row's marker: the number, with the "%d" a format's text must keep.
std::string marker(const TextTargetRow& row)
{
    const std::string m = "#" + std::to_string(row.number);
    return row.englishDefault.find("%d") == std::string_view::npos ? m : m + " %d";
}

struct WindowTextsDialogsTest : WindowedRunTest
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
                        if (const std::optional<std::string> text = shown(row))
                            headings[row.number] = *text;
                w.done(QDialog::Rejected);
            });
            open();
        };
        whileOpen(e.window<ListWindow<PeriodsList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Periods); });
        whileOpen(e.window<ListWindow<CategoriesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Categories); });
        whileOpen(e.window<ListWindow<TeamsList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Teams); });
        whileOpen(e.window<ProhibitedWindow>(), [&cmd] { cmd.hooks.prohibitedPairs(cmd.current(), nullptr); });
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
            std::optional<std::string> text = shown(row);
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

TEST_F(WindowTextsDialogsTest, BeforeAnyFileEachTargetShowsItsEnglishDefault)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(differences([](const TextTargetRow& row) { return std::string(row.englishDefault); }), "");
}

TEST_F(WindowTextsDialogsTest, EachMarkerLandsInItsOwnTarget)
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

} // namespace windowtexts_dialogs_test
