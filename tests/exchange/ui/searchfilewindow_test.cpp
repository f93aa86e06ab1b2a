// The file search dialog headless over a real folder tree with a link back
// to a parent folder: a hit declined and the next accepted closes it with
// that path, every hit declined ends with no other file found, Cancel stops
// a running search, Close before any search gives no answer. Under Xvfb the dialog is kept as a screenshot.

#include "exchange/ui/searchfilewindow.h"
#include "foundation/dialogform.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace searchfilewindow_test {

constexpr const char* kShotVariable = "OVRANDO_TEST_SEARCHFILE_SHOT";

// The tree: a/bin/java, a/up -> .. (the loop) and b/java -> ../opt/java.
struct SearchFileWindowTest : CompetitionTest
{
    QApplication& qt = testApplication();
    TestFolder folder;
    std::string root = folder.path("tree");
    SearchFileWindow w;

    SearchFileWindowTest()
    {
        namespace fs = std::filesystem;
        writeBytes(root + "/a/bin/java", "#!/bin/sh\n");
        fs::create_directory_symlink("..", root + "/a/up");
        fs::create_directories(root + "/b");
        writeBytes(root + "/opt/java", "#!/bin/sh\n");
        fs::create_symlink("../opt/java", root + "/b/java");
    }

    QPushButton* button(const char* name)
    {
        auto* b = w.findChild<QPushButton*>(name);
        EXPECT_TRUE(b) << name;
        return b;
    }
};

TEST_F(SearchFileWindowTest, TheSecondHitAcceptedClosesTheDialog)
{
    EXPECT_EQ(w.windowTitle(), "Search file");
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint);
    DialogForm->setNextAnswer(Answer::No);
    DialogForm->setNextAnswer(Answer::Yes);
    stepsWhileShown(w, [&] {
        EXPECT_EQ(w.findChild<QLabel*>("SearchFileLbl")->text(), "Search file:");
        EXPECT_EQ(w.findChild<QLineEdit*>("SearchFileEdit")->text(), "java");
        EXPECT_EQ(button("CancelBtn")->text(), "Close");
        QTest::mouseClick(button("StartBtn"), Qt::LeftButton);
    });
    EXPECT_EQ(w.searchFile("java", { root }), root + "/b/java");
    EXPECT_EQ(DialogForm->lastMessage, "Found file " + root + "/b/java.\nAccept?");
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
}

TEST_F(SearchFileWindowTest, CancelStopsTheSearchAndCloseEndsTheDialog)
{
    std::string captionWhileRunning;
    bool startEnabledWhileRunning = true;
    stepsWhileShown(w, [&] {
        // The click reaches the dialog while the first hit refreshes it.
        QTimer::singleShot(0, &w, [&] {
            captionWhileRunning = button("CancelBtn")->text().toStdString();
            startEnabledWhileRunning = button("StartBtn")->isEnabled();
            QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
        });
        DialogForm->setNextAnswer(Answer::No); // the hit being shown
        DialogForm->setNextAnswer(Answer::Ok); // "Not found."
        QTest::mouseClick(button("StartBtn"), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible()) << "a stopped search leaves the dialog open";
        EXPECT_EQ(DialogForm->lastMessage, "Not found.");
        EXPECT_EQ(button("CancelBtn")->text(), "Close");
        EXPECT_TRUE(button("StartBtn")->isEnabled());
        EXPECT_EQ(w.findChild<QLabel*>("FileLbl")->text(), "");
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(w.searchFile("java", { root }), "*");
    EXPECT_EQ(captionWhileRunning, "Cancel");
    EXPECT_FALSE(startEnabledWhileRunning);
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);

    // The next showing, closed before any search: no answer.
    stepsWhileShown(w, [&] { QTest::mouseClick(button("CancelBtn"), Qt::LeftButton); });
    EXPECT_EQ(w.searchFile("java", { root }), "");
}

// Every hit declined, the walk to its end: the dialog says no other file of
// the name was found, and shows no path of a file it passed.
TEST_F(SearchFileWindowTest, HitsDeclinedEndWithNoOtherFileAndNoPathShown)
{
    DialogForm->setNextAnswer(Answer::No); // to a/bin/java
    DialogForm->setNextAnswer(Answer::No); // to b/java (opt/java is the same file)
    std::string label = "(not shown)";
    stepsWhileShown(w, [&] {
        QTest::mouseClick(button("StartBtn"), Qt::LeftButton);
        label = w.findChild<QLabel*>("FileLbl")->text().toStdString();
        w.grab().save(QString(OVRANDO_TEST_ARTIFACTS) + "/searchfile-declined.png");
        QTest::mouseClick(button("CancelBtn"), Qt::LeftButton);
    });
    EXPECT_EQ(w.searchFile("java", { root }), "*");
    EXPECT_EQ(DialogForm->lastMessage, "No other file java found.");
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    EXPECT_EQ(label, "");
}

TEST_F(SearchFileWindowTest, UnderAnXServerTheDialogIsShown)
{
    if (const char* shot = std::getenv(kShotVariable)) {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        w.form().init("java", { root });
        w.show();
        w.form().LatestName = root + "/a/bin/java";
        w.act([&] { w.form().tick(); });
        QTest::qWait(200);
        ASSERT_TRUE(w.grab().toImage().save(QString::fromLocal8Bit(shot)));
        w.hide();
        return;
    }
    const Screenshot shot
        = screenshotUnderXvfb("SearchFileWindowTest.UnderAnXServerTheDialogIsShown", kShotVariable, "searchfile.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 300);
    EXPECT_GE(shot.image.height(), 60);
}

} // namespace searchfilewindow_test
