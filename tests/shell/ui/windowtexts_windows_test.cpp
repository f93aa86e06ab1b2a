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
#include "dialogs/ui/explanationwindow.h"
#include "dialogs/ui/quickabsencewindow.h"
#include "forms/ui/listwindows.h"
#include "forms/ui/qtext.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/shell/ui/windowedrun.h"
#include "tests/shell/ui/windowtextsrange.h"
#include "texts/texttargets.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace windowtexts_windows_test {

struct WindowTextsWindowsTest : windowtextcheck::RangeTest
{
    WindowTextsWindowsTest()
        : RangeTest(6050, 6699)
    {
    }
    // The title list and the quick absence entry.
    void openLists(WindowedProgram& p, const windowtextcheck::ListOpener& whileOpen) override
    {
        MainCommands& cmd = p.commands();
        EditorWindows& e = p.mainWindow().editors();
        whileOpen(e.window<ListWindow<TitlesList>>(), [&cmd] { cmd.editBaseData(BaseDataEditor::Titles); });
        CompGroup& g = *cmd.current().groups.front();
        auto& absences = e.window<QuickAbsenceWindow>();
        whileOpen(absences, [&absences, &g] { absences.runAbsences(g, *g.round(0)); });
    }
    std::string languageFile(const std::string& contents)
    {
        return languageFile("language.lang", contents);
    }
    std::string languageFile(const std::string& name, const std::string& contents)
    {
        const std::string file = folder.path(name);
        writeBytes(file, contents);
        return file;
    }
};

TEST_F(WindowTextsWindowsTest, BeforeAnyFileEachTargetShowsItsEnglishDefault)
{
    auto p = started(folder.path("missing.lang"));
    EXPECT_EQ(englishDifferences(), "");
}

TEST_F(WindowTextsWindowsTest, EachMarkerLandsInItsOwnTarget)
{
    auto p = started(markerFile());
    EXPECT_EQ(markerDifferences(), "");
}

// The windows read their string fields when they build what shows them:
// the explanation's player lists and its text when it opens.
TEST_F(WindowTextsWindowsTest, TheExplanationOpensWithTheLanguagesPlayerEntryAndText)
{
    auto p = started(languageFile("<6101><-- Spieler --> <6102><Zwei Spieler w\xc3\xa4hlen> <0><>"));
    Competition& c = p->commands().current();
    auto& w = p->mainWindow().editors().window<ExplanationWindow>();
    std::vector<std::string> shown;
    stepsWhileShown(w, [&] {
        for (ControlName list : { ExplanationForm::Player1Select, ExplanationForm::Player2Select })
            if (auto* box = qobject_cast<QComboBox*>(w.control(list)))
                shown.push_back(stdtext(box->itemText(0)));
        if (auto* text = qobject_cast<QLabel*>(w.control(ExplanationForm::Explanation)))
            shown.push_back(stdtext(text->text()));
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    p->commands().hooks.explanationWindow(c, *c.groups.front(), 0, -1, -1);
    EXPECT_EQ(shown, (std::vector<std::string> { "-- Spieler --", "-- Spieler --", "Zwei Spieler w\xc3\xa4hlen" }));
}

// The result buttons take the language's texts, but once the window shows
// the competition's notations caption them.
TEST_F(WindowTextsWindowsTest, TheBarcodeResultButtonsShowTheNotationsOverTheLanguage)
{
    auto p = started(languageFile("<6301><Strichcode> <6303><Weiss> <6304><Remis> <6305><Schwarz> <0><>"));
    auto& w = p->mainWindow().editors().window<BarcodeResultWindow>();
    auto captions = [&w] {
        std::vector<std::string> found;
        for (const char* name : { "WhiteWinBtn", "DrawBtn", "BlackWinBtn" })
            if (const auto* b = w.findChild<QPushButton*>(name))
                found.push_back(stdtext(b->text()));
        return found;
    };
    EXPECT_EQ(stdtext(w.windowTitle()), "Strichcode");
    EXPECT_EQ(captions(), (std::vector<std::string> { "Weiss", "Remis", "Schwarz" }));
    std::vector<std::string> shown;
    stepsWhileShown(w, [&] {
        shown = captions();
        w.close();
    });
    ASSERT_TRUE(p->commands().hooks.barcodeResultWindow(p->commands().current()));
    EXPECT_EQ(shown, (std::vector<std::string> { "1-0", "\xc2\xbd-\xc2\xbd", "0-1" }));
}

// The quick absence entry builds its status cells, status line and pop-up
// menu from its fields each time it opens; without a text for the
// available status a fixed entry shows the fixed mark alone.
TEST_F(WindowTextsWindowsTest, TheQuickAbsenceEntryBuildsItsCellsMenuAndStatusFromItsTexts)
{
    using Strings = std::vector<std::string>;
    struct Case
    {
        const char* lang;
        Strings cells; // sorted: two players available, two in a fixed game
        const char* status;
        Strings menu;
    };
    const Strings englishMenu { "Restore current", "Copy defaults", "Update from games" };
    const Case cases[] = {
        { "<0><>", { "", "", "Fixed", "Fixed" }, "Available count: 2", englishMenu },
        { "<6657><frei> <6665><fest> <6663><Zur\xc3\xbc"
          "ck> <6662><Vorgaben> <6661><Aus Partien> <6664><Verf\xc3\xbc"
          "gbar: %d> <0><>",
            { "frei", "frei", "frei+fest", "frei+fest" },
            "Verf\xc3\xbc"
            "gbar: 2",
            { "Zur\xc3\xbc"
              "ck",
                "Vorgaben", "Aus Partien" } },
        { "<6665><fest> <0><>", { "", "", "fest", "fest" }, "Available count: 2", englishMenu },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lang);
        auto p = started(languageFile("quick.lang", k.lang));
        CompGroup& g = *p->commands().current().groups.front();
        Plround& round = *g.round(0);
        // One game fixed (of the kind the pairing may not change).
        Game& fixed = round.games.empty() ? generate::addGame(round, 0, 1, RES_NONE) : *round.games.front();
        fixed.gametype = 0;
        auto& w = p->mainWindow().editors().window<QuickAbsenceWindow>();
        Strings cells, menu;
        std::string status;
        stepsWhileShown(w, [&] {
            if (auto* list = qobject_cast<QAbstractItemView*>(w.control(QuickAbsenceForm::AbsenceList)))
                for (int r = 0; r < list->model()->rowCount(); ++r)
                    cells.push_back(stdtext(list->model()->index(r, 1).data().toString()));
            if (auto* label = qobject_cast<QLabel*>(w.control(QuickAbsenceForm::StatusLbl)))
                status = stdtext(label->text());
            if (auto* m = w.findChild<QMenu*>("AbsenceMenu"))
                for (QAction* a : m->actions())
                    if (!a->isSeparator() && menu.size() < 3)
                        menu.push_back(stdtext(a->text()));
            w.done(QDialog::Rejected);
        });
        w.runAbsences(g, round);
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(cells, k.cells);
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(menu, k.menu);
    }
}

} // namespace windowtexts_windows_test
