// The texts of numbers 1000 to 1999 in the windowed program: a language file
// with a marker per number shows each marker on its own menu item, page tab,
// label, check box, button or group box of the main window and the advanced
// Swiss options, and keeps showing it after the competition tab is filled
// again; the English defaults read as a file change no caption.

#include "competition/competition.h"
#include "dialogs/ui/advancedswisswindow.h"
#include "dialogs/ui/qtext.h"
#include "shell/maincommands.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/shell/ui/windowedrun.h"
#include "texts/textdispatch.h"
#include "texts/texttargets.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace windowtexts_menus_test {

// The window an object belongs to: its own menus belong to it, the windows
// it owns (dialogs made with it as parent) do not.
const QWidget* ownerWindow(const QObject* o)
{
    for (; o; o = o->parent())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow() && !qobject_cast<const QMenu*>(w))
            return w;
    return nullptr;
}

// The text of the tab that shows `w` (or a widget it lies on) as a page.
std::optional<std::string> tabCaption(const QWidget* w)
{
    for (const QWidget* page = w; page && !page->isWindow(); page = page->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(page->parentWidget());
        const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(const_cast<QWidget*>(page)) >= 0)
            return stdtext(tabs->tabText(tabs->indexOf(const_cast<QWidget*>(page))));
    }
    return std::nullopt;
}

// What the target named `name` in `window` shows as its caption; a label's
// rich text as plain text. "(none)" when the window has no such target.
std::string shownCaption(const QWidget& window, const std::string& name)
{
    for (const QObject* o : window.findChildren<QObject*>(qtext(name))) {
        if (ownerWindow(o) != &window)
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(o))
            return stdtext(
                l->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(l->text()).toPlainText() : l->text());
        if (const auto* b = qobject_cast<const QAbstractButton*>(o))
            return stdtext(b->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(o))
            return stdtext(g->title());
        if (const auto* a = qobject_cast<const QAction*>(o))
            return stdtext(a->text());
        if (const auto* m = qobject_cast<const QMenu*>(o))
            return stdtext(m->title());
        if (const auto* w = qobject_cast<const QWidget*>(o))
            if (const auto caption = tabCaption(w))
                return *caption;
    }
    return "(none)";
}

// Each target shows what `expected` says, one failure per target that does not.
void expectCaptions(const std::map<std::string, std::string>& shown, const std::map<std::string, std::string>& expected)
{
    ASSERT_EQ(shown.size(), expected.size());
    for (const auto& [place, caption] : expected)
        EXPECT_EQ(shown.at(place), caption) << place;
}

std::string marker(int number)
{
    return "#" + std::to_string(number);
}

struct MenuWindowTextsTest : WindowedRunTest
{
    std::unique_ptr<WindowedProgram> started(const std::string& lang)
    {
        auto p = program();
        p->settings().language = lang;
        p->start();
        generate::competition(p->commands().current(), 4, 1);
        p->commands().selectGroup(0);
        p->commands().refresh(2);
        swiss = &p->mainWindow().editors().window<AdvancedSwissWindow>();
        return p;
    }
    // The window rows of the range.
    static std::vector<const TextTargetRow*> windowRows()
    {
        std::vector<const TextTargetRow*> rows;
        for (const TextTargetRow& row : menusTextTargetRows())
            if (isWindowKind(row.kind))
                rows.push_back(&row);
        return rows;
    }
    // What each window row's target shows, by "window/target".
    std::map<std::string, std::string> captions(WindowedProgram& p) const
    {
        std::map<std::string, std::string> shown;
        for (const TextTargetRow* row : windowRows()) {
            const QWidget& window = row->window == "MainForm" ? static_cast<const QWidget&>(p.mainWindow()) : *swiss;
            shown[std::string(row->window) + "/" + std::string(row->target)]
                = shownCaption(window, std::string(row->target));
        }
        return shown;
    }

    AdvancedSwissWindow* swiss = nullptr;
};

TEST_F(MenuWindowTextsTest, EachMarkerShowsOnItsTargetAndStaysAfterARefill)
{
    // The file in number order: of two numbers for one item the second wins.
    std::string file = "Menus and the competition tab\n";
    std::map<std::string, std::string> expected;
    for (const TextTargetRow* row : windowRows()) {
        file += "<" + std::to_string(row->number) + "> <" + marker(row->number) + ">\n";
        expected[std::string(row->window) + "/" + std::string(row->target)] = marker(row->number);
    }
    const std::string fn = folder.path("markers.lang");
    writeBytes(fn, file + "<0> <>");
    auto p = started(fn);
    EXPECT_EQ(expected.at("MainForm/repRankingCat"), marker(1168));
    EXPECT_EQ(expected.at("MainForm/RepSwiss"), marker(1189));
    expectCaptions(captions(*p), expected);
    EXPECT_TRUE(p->windowTexts().unresolvedRows().empty());

    // The tab shows its form again: its buttons and hint keep the file's texts.
    p->mainWindow().competitionTab().showCompetition(p->commands().current());
    expectCaptions(captions(*p), expected);
    EXPECT_EQ(shownCaption(p->mainWindow(), "MoreSwissOptionsBtn"), marker(1658));
    EXPECT_EQ(shownCaption(p->mainWindow(), "FideModeHint"), marker(1779));
}

TEST_F(MenuWindowTextsTest, OfTwoNumbersForOneMenuItemTheLaterDecides)
{
    auto p = started(folder.path("missing.lang"));
    struct Case
    {
        const char* item;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        { "repRankingCat", "1163", "1168" },
        { "repRankingCat", "1168", "1163" },
        { "RepSwiss", "1167", "1189" },
        { "RepSwiss", "1189", "1167" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        p->texts().setText(c.first, std::string("text ") + c.first);
        p->texts().setText(c.second, std::string("text ") + c.second);
        EXPECT_EQ(shownCaption(p->mainWindow(), c.item), std::string("text ") + c.second);
    }
}

TEST_F(MenuWindowTextsTest, TheEnglishDefaultsChangeNoCaption)
{
    auto p = started(folder.path("missing.lang"));
    const std::map<std::string, std::string> before = captions(*p);
    for (const auto& [place, caption] : before)
        EXPECT_NE(caption, "(none)") << place;
    for (const TextTargetRow* row : windowRows())
        p->texts().setText(std::to_string(row->number), std::string(row->englishDefault));
    expectCaptions(captions(*p), before);
    p->mainWindow().competitionTab().showCompetition(p->commands().current());
    expectCaptions(captions(*p), before);
}

} // namespace windowtexts_menus_test
