// The progress chart as the main window opens it: the Diagram command shows
// the chart of the selected group up to the selected round, under the rank
// order the history page shows, and Print prints on the printer of the
// main window's print dialog.

#include "competition/compgroup.h"
#include "competition/rankorder.h"
#include "dialogs/diagramform.h"
#include "dialogs/ui/diagramwindow.h"
#include "records/ui/qtnamecardcanvas.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/listpages.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"
#include "tests/reports/ui/pdftext.h"

#include <QAction>
#include <QComboBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace diagramcommand_test {

using F = DiagramForm;
namespace fs = std::filesystem;

// Opens a generated competition from a file in a real main window, picks a round and a rank order
// there, and triggers the Diagram1 action. The steps given to stepsWhileShown run while the chart
// dialog is up, so they are registered before the action is triggered. The window's printDialog
// hook hands out a printer that writes into a PDF, so the printed result can be counted in pages
// afterwards.
struct DiagramCommandTest : CompetitionTest
{
    QApplication& qt = testApplication();
    MainWindow window;

    Competition& comp()
    {
        return window.commands().current();
    }
};

TEST_F(DiagramCommandTest, TheChartOpensOnTheMainWindowsChoicesAndPrintsOnItsPrinter)
{
    Competition c;
    generate::competition(c, 8, 3);
    c.addRankOrder();
    c.rankOrders[1]->name = "Second";
    const std::string fn = path("chart.ovd");
    ASSERT_TRUE(c.writecomp(fn, SaveMode::Normal));
    ASSERT_TRUE(window.commands().OpenComp2(fn, SaveMode::Normal, 0, comp().index));
    window.commands().selectround(1);
    // Entry 1 is the rank order named "Second" that was added above; the dialog has to start on
    // that same entry.
    window.lists().HistRankingSelect->setCurrentIndex(1);
    const std::string pdf = path("diagram.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printIntoA4Pdf(printer, pdf);
    window.editors().printDialog = [&printer]() -> QPrinter* { return &printer; };
    // From here changed() reports only what the chart dialog does, which the test expects to be
    // nothing.
    comp().markSaved();

    auto& dialog = window.editors().window<DiagramWindow>();
    bool shown = false;
    stepsWhileShown(dialog, [&] {
        shown = true;
        const F& f = dialog.form();
        EXPECT_EQ(f.grp, comp().groups.front().get());
        EXPECT_EQ(f.controls.index(F::RoundList), 1);
        EXPECT_EQ(f.controls.index(F::RankingList), 1);
        EXPECT_EQ(f.controls.at(F::RankingList).items[1], "Second");
        dialog.findChild<QComboBox*>("Player1")->setCurrentIndex(3);
        EXPECT_EQ(f.players.size(), 1u);
        // Three rounds were generated, but the round with index 1 is selected, so the chart ends
        // after round 2.
        EXPECT_EQ(f.chart().xmax, 2);
        QTest::mouseClick(dialog.findChild<QPushButton*>("PrintBtn"), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    QAction* entry = window.findChild<QAction*>("Diagram1");
    ASSERT_TRUE(entry);
    entry->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(pdftext::renderedPages(pdf, path("pages")), 1);
    EXPECT_FALSE(comp().changed());
    // The hook refers to the local printer, while the window is a fixture member that outlives
    // this function.
    window.editors().printDialog = nullptr;
}

} // namespace diagramcommand_test
