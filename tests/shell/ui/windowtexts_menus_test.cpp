// The texts of numbers 1000 to 1999 in the windowed program: a language file
// with a marker per number shows each marker on its own menu item, page tab,
// label, check box, button or group box of the main window and the advanced
// Swiss options, and keeps showing it after the competition tab is filled
// again; the English defaults read as a file change no caption.

#include "competition/competition.h"
#include "dialogs/ui/advancedswisswindow.h"
#include "forms/ui/qtext.h"
#include "shell/maincommands.h"
#include "shell/ui/competitiontabview.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/textdispatch.h"
#include "texts/texttargets.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace windowtexts_menus_test {

// What the row's target shows as its caption; "(none)" when its window has
// no such target.
std::string shownCaption(const TextTargetRow& row)
{
    return windowtextcheck::shownText(row).value_or("(none)");
}

// What the control named `name` of `window` shows, whether a text row names
// it or not (the followers of another's text).
std::string shownCaption(const QWidget& window, const std::string& name)
{
    const std::string windowName = stdtext(window.objectName());
    return shownCaption({ 0, TextTargetKind::ControlText, windowName, name, 0, {} });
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
        p->commands().refresh(RefreshMode::Full);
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
    static std::map<std::string, std::string> captions()
    {
        std::map<std::string, std::string> shown;
        for (const TextTargetRow* row : windowRows())
            shown[std::string(row->window) + "/" + std::string(row->target)] = shownCaption(*row);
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
    expectCaptions(captions(), expected);
    EXPECT_TRUE(p->windowTexts().unresolvedRows().empty());

    // The tab shows its form again: its buttons and hint keep the file's texts.
    p->mainWindow().competitionTab().showCompetition(p->commands().current());
    expectCaptions(captions(), expected);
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
    const std::map<std::string, std::string> before = captions();
    for (const auto& [place, caption] : before)
        EXPECT_NE(caption, "(none)") << place;
    for (const TextTargetRow* row : windowRows())
        p->texts().setText(std::to_string(row->number), std::string(row->englishDefault));
    expectCaptions(captions(), before);
    p->mainWindow().competitionTab().showCompetition(p->commands().current());
    expectCaptions(captions(), before);
}

} // namespace windowtexts_menus_test
