// The Excel exchange from the main window's menu: its file dialogs are the
// program's, a result taken back from a workbook reaches the games list and
// marks the competition changed, and a showing that changed nothing leaves
// the competition as it was.

#include "competition/compgroup.h"
#include "exchange/ui/excelexchwindow.h"
#include "records/game.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/filedialogs.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/qtapplication.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace excelexchcommand_test {

namespace fs = std::filesystem;
using F = ExcelExchForm;

struct ExcelExchCommandTest : CompetitionTest
{
    QApplication& qt = testApplication();
    fs::path dir = fs::temp_directory_path() / ("excelexchcommand_" + std::to_string(::getpid()));
    MainWindow window;
    FileDialogs::Script files;

    ExcelExchCommandTest()
    {
        fs::create_directories(dir);
        Competition c;
        generate::competition(c, 6, 1, 5);
        c.resetGameIDs();
        const std::string fn = (dir / "exch.ovd").string();
        EXPECT_TRUE(c.writecomp(fn, SaveMode::Normal));
        EXPECT_TRUE(window.commands().OpenComp2(fn, SaveMode::Normal, 0, comp().index));
        FileDialogs::setScript(&files);
    }
    ~ExcelExchCommandTest() override
    {
        FileDialogs::setScript(nullptr);
        fs::remove_all(dir);
    }
    Competition& comp()
    {
        return window.commands().current();
    }
    // Runs steps once the dialog is up (the command that follows runs it
    // modally), ending with Exit.
    void whileShown(std::function<void(ExcelExchWindow&)> steps)
    {
        ExcelExchWindow& d = window.editors().window<ExcelExchWindow>();
        QTimer::singleShot(0, &d, [&d, steps = std::move(steps)] {
            EXPECT_TRUE(d.isVisible());
            steps(d);
            d.findChild<QPushButton*>(QString::fromLatin1(F::ExitBtn.text))->click();
            EXPECT_FALSE(d.isVisible());
        });
    }
    void runCommand()
    {
        QAction* entry = window.findChild<QAction*>("mmExcelExch");
        ASSERT_NE(entry, nullptr);
        entry->trigger();
    }
};

TEST_F(ExcelExchCommandTest, AResultTakenBackReachesTheCompetition)
{
    Game& game = *comp().groups[0]->round(0)->games[0];
    const int result = game.reslt;
    ASSERT_NE(result, RES_NONE);
    const std::string book = (dir / "results.xlsx").string();
    files.answers.push_back({ true, book, 1 });
    files.answers.push_back({ true, book, 1 });
    comp().markSaved();
    whileShown([&](ExcelExchWindow& d) {
        for (ControlName n : { F::ExportSelect, F::DocumentSelect, F::SheetSelect })
            d.findChild<QComboBox*>(QString::fromLatin1(n.text))->setCurrentIndex(0);
        d.findChild<QPushButton*>(QString::fromLatin1(F::ExportBtn.text))->click();
        ASSERT_TRUE(fs::exists(book));
        // The result is lost in the program and comes back from the workbook.
        game.reslt = RES_NONE;
        d.tabs()->setCurrentIndex(1);
        d.findChild<QPushButton*>(QString::fromLatin1(F::ImportBtn.text))->click();
    });
    runCommand();
    EXPECT_EQ(game.reslt, result);
    EXPECT_TRUE(comp().changed());
    ASSERT_EQ(files.shown.size(), 2u);
    EXPECT_EQ(files.saving, (std::vector<bool> { true, false }));
    EXPECT_EQ(files.shown[0].filter, "Excel files|*.xlsx");
    EXPECT_EQ(files.shown[1].filter, "Excel files|*.xlsx");
    EXPECT_EQ(comp().excelExchValues, "0~0~0~~0~1");

    // The same import again changes nothing: nothing is marked.
    files.answers.push_back({ true, book, 1 });
    comp().markSaved();
    whileShown([&](ExcelExchWindow& d) {
        d.tabs()->setCurrentIndex(1);
        d.findChild<QPushButton*>(QString::fromLatin1(F::ImportBtn.text))->click();
    });
    runCommand();
    EXPECT_EQ(game.reslt, result);
    EXPECT_FALSE(comp().changed());
}

} // namespace excelexchcommand_test
