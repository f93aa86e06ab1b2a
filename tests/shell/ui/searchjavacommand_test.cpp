// "Search Java" from the main window's menu opens the file search dialog on
// the settings' Java program; closing it before any search keeps the Java
// path.

#include "exchange/ui/searchfilewindow.h"
#include "foundation/settings.h"
#include "shell/mainwindowform.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/competitionfixture.h"
#include "tests/qtapplication.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

struct SearchJavaCommandTest : CompetitionTest
{
    QApplication& qt = testApplication();
    MainWindow window;
};

TEST_F(SearchJavaCommandTest, CloseBeforeAnySearchKeepsTheJavaPath)
{
    settings.javaname = "java";
    settings.javapath = "/opt/old/java";
    SearchFileWindow& dialog = window.editors().window<SearchFileWindow>();
    bool shown = false;
    stepsWhileShown(dialog, [&] {
        shown = true;
        auto* edit = dialog.findChild<QLineEdit*>("SearchFileEdit");
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->text(), "java");
        auto* close = dialog.findChild<QPushButton*>("CancelBtn");
        ASSERT_TRUE(close);
        EXPECT_EQ(close->text(), "Close");
        close->click();
    });
    ASSERT_TRUE(window.form().dispatch("mmSearchJava"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog.form().ResultFile, "");
    EXPECT_EQ(settings.javapath, "/opt/old/java");
}
