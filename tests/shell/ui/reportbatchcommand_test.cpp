// Reports > Multiple documents in the main window: the batch dialog opens on
// the current competition, names its documents as the menus show them, and
// shows the documents ticked before ticked again.

#include "dialogs/ui/multireporterwindow.h"
#include "forms/ui/listviewex.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"
#include "tests/reports/reportfixture.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reportbatchcommand_test {

struct ReportBatchCommandTest : CompetitionTest
{
    QApplication& qt = testApplication();
    MainWindow window;
    RecordingFrontEnd reports;

    ReportBatchCommandTest()
    {
        Competition& c = window.commands().current();
        generate::competition(c, 6, 2, 7);
        c.rankLayouts[0]->name = "Final";
        c.selection.groupItem = 0;
        c.selection.roundItem = 1;
        window.editors().reports = &reports;
    }
    MultiReporterWindow& dialog()
    {
        return window.editors().window<MultiReporterWindow>();
    }
    QStandardItemModel& lines()
    {
        auto* list = dialog().findChild<TListViewEx*>("List");
        EXPECT_TRUE(list);
        return *static_cast<QStandardItemModel*>(list->model());
    }
    QStandardItem* line(const QString& name)
    {
        const QList<QStandardItem*> found = lines().findItems(name);
        return found.isEmpty() ? nullptr : found.front();
    }
    // Reports > Multiple documents with steps while the dialog is shown;
    // they end with Cancel.
    void openBatch(std::function<void()> steps)
    {
        stepsWhileShown(dialog(), [this, steps = std::move(steps)] {
            steps();
            QTest::mouseClick(dialog().findChild<QPushButton*>("CancelBtn"), Qt::LeftButton);
        });
        QAction* entry = window.findChild<QAction*>("GenerateMultiple");
        ASSERT_TRUE(entry);
        entry->trigger();
    }
};

TEST_F(ReportBatchCommandTest, MultipleDocumentsOpensTheBatchOfTheMenusDocuments)
{
    bool shown = false;
    openBatch([&] {
        shown = true;
        EXPECT_EQ(dialog().windowTitle(), "Generate multiple documents");
        EXPECT_EQ(lines().item(0)->text(), "Games > Game list");
        EXPECT_TRUE(line("Ranking > Full > Final"));
        EXPECT_TRUE(line("Progress > Score by name"));
        auto* to = dialog().findChild<QComboBox*>("ReportToSelect");
        EXPECT_EQ(to->currentText(), "E-mail");
        EXPECT_FALSE(dialog().findChild<QComboBox*>("FormatSelect")->isVisible());
        auto* ok = dialog().findChild<QPushButton*>("OKBtn");
        EXPECT_FALSE(ok->isEnabled());
        QStandardItem* stats = line("Statistics");
        ASSERT_TRUE(stats);
        stats->setCheckState(Qt::Checked); // as a click on its box does
        EXPECT_TRUE(ok->isEnabled());
    });
    ASSERT_TRUE(shown);
    Competition& c = window.commands().current();
    EXPECT_EQ(c.mrepSelection, "STT");

    // A caption the main window shows differently (another language) names
    // the line; the remembered document is ticked.
    window.findChild<QAction*>("MailStats")->setText("&Statistik");
    openBatch([&] {
        EXPECT_FALSE(line("Statistics"));
        QStandardItem* stats = line("Statistik");
        ASSERT_TRUE(stats);
        EXPECT_EQ(stats->checkState(), Qt::Checked);
        EXPECT_EQ(lines().item(0)->checkState(), Qt::Unchecked);
        EXPECT_TRUE(dialog().findChild<QPushButton*>("OKBtn")->isEnabled());
    });
    EXPECT_EQ(c.mrepSelection, "STT");
    EXPECT_TRUE(reports.mailed.empty());
}

} // namespace reportbatchcommand_test
