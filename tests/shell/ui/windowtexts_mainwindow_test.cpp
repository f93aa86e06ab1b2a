// The main window's texts, the external opponents' window and the round
// editor's pool labels in the user's language: every window row of the
// numbers 1 to 999 shows its English text until a language file comes, then
// the file's text, and keeps it through the refreshes that show the
// Competition tab's form again and refill the lists.

#include "competition/competition.h"
#include "dialogs/extopponentlist.h"
#include "dialogs/ui/roundwindow.h"
#include "forms/ui/listwindows.h"
#include "forms/ui/qtext.h"
#include "shell/enabling.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextcheck.h"
#include "texts/texttargets.h"
#include "texts/ui/windowtexttargets.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace windowtexts_mainwindow_test {

constexpr int kFirst = 1;
constexpr int kLast = 999;

std::string marker(int number)
{
    return "#" + std::to_string(number);
}

// What the target of `row` shows; "(not found)" when its window has no
// such target.
std::string shownText(const TextTargetRow& row)
{
    return windowtextcheck::shownText(row).value_or("(not found)");
}

struct MainWindowTextsTest : WindowedRunTest
{
    // The program started with the language file `lang`, its competition
    // given a group of four players and two rounds.
    std::unique_ptr<WindowedProgram> started(const std::string& lang)
    {
        auto p = program();
        p->settings().language = lang;
        p->start();
        generate::competition(p->commands().current(), 4, 2);
        p->commands().selectGroup(0);
        p->commands().selectround(0);
        p->commands().refresh(RefreshMode::Full);
        return p;
    }
    // Every window row of the numbers 1 to 999 whose target does not show
    // what `expected` gives. The Competition tab's form is shown again
    // first, each list read on its tab brought to the front (which refills
    // it), the external opponents' list while its window is open.
    template <class Expected> static std::string mismatches(WindowedProgram& p, Expected expected)
    {
        MainWindow& main = p.mainWindow();
        main.tabs()->setCurrentIndex(TAB_COMPETITION);
        p.commands().refresh(RefreshMode::Full);
        std::string found;
        auto check = [&](const TextTargetRow& row) {
            const std::string shown = shownText(row);
            if (shown != expected(row))
                found += "\n" + std::to_string(row.number) + " " + std::string(row.window) + "."
                    + std::string(row.target) + ": " + shown;
        };
        const std::pair<std::string_view, int> listTabs[]
            = { { "GroupList", TAB_GROUPS }, { "RoundList", TAB_ROUNDS }, { "HistoryList", TAB_HISTORY } };
        for (const TextTargetRow& row : mainwindowTextTargetRows()) {
            if (!isWindowKind(row.kind) || row.window != "MainForm")
                continue;
            for (const auto& [list, tab] : listTabs)
                if (row.kind == TextTargetKind::ListColumn && row.target == list)
                    main.tabs()->setCurrentIndex(tab);
            check(row);
        }
        main.tabs()->setCurrentIndex(TAB_COMPETITION);
        auto& opponents = main.editors().window<ListWindow<ExtOpponentList>>();
        stepsWhileShown(opponents, [&] {
            for (const TextTargetRow& row : mainwindowTextTargetRows())
                if (isWindowKind(row.kind) && row.window == "ExtOpponentsForm")
                    check(row);
            opponents.done(QDialog::Rejected);
        });
        // The round editor's pool labels have numbers of this range too.
        main.editors().window<RoundWindow>();
        for (const TextTargetRow& row : mainwindowTextTargetRows())
            if (isWindowKind(row.kind) && row.window == "RoundForm")
                check(row);
        auto* button = main.findChild<QAbstractButton*>("ExtOpponentsBtn");
        if (!button)
            return "(no ExtOpponentsBtn)";
        button->click();
        return found;
    }
};

TEST_F(MainWindowTextsTest, WithoutALanguageFileEveryTargetShowsItsEnglishText)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(mismatches(*p, [](const TextTargetRow& row) { return std::string(row.englishDefault); }), "");
}

TEST_F(MainWindowTextsTest, EveryTargetShowsItsTextFromTheLanguageFileAndKeepsIt)
{
    std::string file = "Main window\n";
    for (int n = kFirst; n <= kLast; ++n)
        file += "<" + std::to_string(n) + "> <" + marker(n) + ">\n";
    const std::string lang = folder.path("markers.lang");
    writeBytes(lang, file + "<0> <>");
    auto p = started(lang);
    const auto own = [](const TextTargetRow& row) { return marker(row.number); };
    EXPECT_EQ(mismatches(*p, own), "");
    // A new competition refills every list and shows the tab's form anew.
    p->commands().current().name = "Other";
    generate::competition(p->commands().current(), 6, 3);
    p->commands().selectGroup(0);
    p->commands().selectround(1);
    EXPECT_EQ(mismatches(*p, own), "");
}

// The buttons and labels of the ranking and history tabs take the texts of
// their own numbers, whichever tab's block the number lies in; their
// duplicates on the other tab take the same texts after the file.
TEST_F(MainWindowTextsTest, TheRankingAndHistoryTabsTakeTheirOwnNumbers)
{
    const std::string lang = folder.path("de.lang");
    writeBytes(lang,
        "<605><Pr\xc3\xbc"
        "fen> <608><Zeitraum:> <704><Spieler:> <705><Diagramm> <706><Wertung> <707><Statistik> <0><>");
    auto p = started(lang);
    QTabWidget& tabs = *p->mainWindow().tabs();
    struct Case
    {
        int tab;
        const char* name;
        const char* text;
    } cases[] = {
        { TAB_RANKING, "CheckRankingBtn",
            "Pr\xc3\xbc"
            "fen" },
        { TAB_RANKING, "PeriodLbl", "Zeitraum:" },
        { TAB_RANKING, "StatisticsBtn", "Statistik" },
        { TAB_RANKING, "DiagramBtn2", "Diagramm" },
        { TAB_RANKING, "RatingBtn2", "Wertung" },
        { TAB_HISTORY, "PlayerLabel", "Spieler:" },
        { TAB_HISTORY, "DiagramBtn", "Diagramm" },
        { TAB_HISTORY, "RatingBtn", "Wertung" },
        { TAB_HISTORY, "HistPeriodLbl", "Zeitraum:" },
    };
    for (const Case& c : cases) {
        QObject* o = tabs.widget(c.tab)->findChild<QObject*>(c.name);
        ASSERT_TRUE(o) << c.name;
        const auto* label = qobject_cast<QLabel*>(o);
        const auto* button = qobject_cast<QAbstractButton*>(o);
        ASSERT_TRUE(label || button) << c.name;
        EXPECT_EQ(stdtext(label ? label->text() : button->text()), c.text) << c.name;
    }
}

// The Ladder/Keizer page is named after the system the score formula makes
// of it, in the language's words, at each update of the controls.
TEST_F(MainWindowTextsTest, TheLadderKeizerPageIsNamedAfterTheScoreFormula)
{
    const std::string lang = folder.path("de.lang");
    writeBytes(lang, "<166><Kaiser> <167><Leiter> <0><>");
    auto p = started(lang);
    MainWindow& main = p->mainWindow();
    main.tabs()->setCurrentIndex(TAB_COMPETITION);
    Competition& c = p->commands().current();
    for (const auto& [formula, caption] :
        { std::pair { 0, "Leiter" }, { 1, "Kaiser" }, { 2, "Kaiser" }, { 3, "Leiter" }, { 4, "Kaiser" } }) {
        c.ScoreFormula = formula;
        p->commands().refresh(RefreshMode::Full);
        EXPECT_EQ(
            stdtext(windowtextcheck::tabText(main.findChild<QWidget*>("KeizerTab")).value_or("(no tab)")), caption)
            << formula;
    }
}

} // namespace windowtexts_mainwindow_test
