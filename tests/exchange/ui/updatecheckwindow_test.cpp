/*
 * Drives the update check dialog headless against a local web server, from its texts to a manual
 * and an automatic check. The fixture puts a version file under the server's root, points the
 * settings at it and records launcher starts in a list, so a check goes through the HTTP library
 * but opens no browser. A manual check blocks inside the dialog, so the button click is queued on
 * a timer beforehand; the automatic check is called directly, with its answer queued. The last
 * test runs itself again under Xvfb to get a picture.
 */
#include "exchange/ui/updatecheckwindow.h"
#include "foundation/dialogform.h"
#include "foundation/settings.h"
#include "platform/launcher.h"
#include "platform/transferlibs.h"
#include "tests/foundation/testapp.h"
#include "tests/libraries/httppeer.h"
#include "tests/platform/keeptransferdependencies.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace updatecheckwindow_test {

// Members are built in the order they are declared: the QApplication has to exist before the form,
// as Qt allows no widget without one. The constructor body then fills in the settings that the
// form already refers to.
struct UpdateCheckWindowTest : AppTest
{
    UpdateCheckWindowTest()
    {
        // Keeps the arguments and drops the program name, so the list a test compares holds just
        // the address.
        launcher::setStartHook([this](const std::string&, const std::vector<std::string>& args, std::string&) {
            opened.insert(opened.end(), args.begin(), args.end());
            return true;
        });
        settings.progVersion = Version("19.0.1");
        // Far enough back that the check is due, and easy to tell from today when a test looks
        // whether the date moved.
        settings.lastUpdateCheck = encodeDate(2020, 1, 1);
        writeBytes(peer.root + "/form.vsn", "[Ovrando]\nLatestVersion=19.0.1\n[End]\n");
        settings.updateUrl = peer.url("form.vsn");
    }
    ~UpdateCheckWindowTest() override
    {
        // The hook captures this fixture and must not outlive it.
        launcher::setStartHook(nullptr);
    }
    // Clicks the button once the dialog shows; true when it was showing.
    void clickWhenShown(QPushButton* button)
    {
        // A zero timer fires once an event loop runs, which happens inside runManual. Hence this
        // is called first; a click made here directly would come before the dialog shows.
        QTimer::singleShot(0, &form, [this, button] {
            shown = form.isVisible();
            QTest::mouseClick(button, Qt::LeftButton);
            // Without this guard a button that fails to close the dialog would leave the test
            // waiting in runManual for good.
            QTimer::singleShot(2000, &form, [this] {
                if (form.isVisible()) {
                    ADD_FAILURE() << "the dialog stayed open";
                    form.done(0);
                }
            });
        });
    }

    QApplication& qt = testApplication();
    const HttpPeer& peer = httpPeer();
    const bool pinned = keepTransferDependenciesLoaded();
    TransferLibs libs { OVRANDO_LIB_DIR, [](const std::string&) {} };
    UpdateCheckWindow form { settings };
    std::vector<std::string> opened;
    bool shown = false;
};

TEST_F(UpdateCheckWindowTest, IsTheUpdateCheckDialog)
{
    EXPECT_EQ(form.objectName(), "UpdateCheckForm");
    EXPECT_EQ(form.windowTitle(), "Update check");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    auto* label = form.findChild<QLabel*>("CheckForUpdatesLbl");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Check for updates");
    EXPECT_GT(label->font().pointSizeF(), form.font().pointSizeF());
    EXPECT_EQ(form.findChild<QPushButton*>("CheckBtn")->text(), "Check now");
    EXPECT_EQ(form.findChild<QPushButton*>("CancelBtn")->text(), "Cancel");
}

// "Check now" checks in manual mode (so it tells that the version is the
// latest), and the dialog closes with OK; "Cancel" checks nothing.
TEST_F(UpdateCheckWindowTest, CheckNowReportsAndCancelDoesNothing)
{
    ASSERT_NE(peer.port, 0) << "the web server did not start";
    ASSERT_TRUE(libs.webpull().available);
    DialogForm->lastMessage.clear();
    // Cancel goes first: the check that follows moves the date to today, and the 2020 date could
    // no longer show that nothing was checked.
    clickWhenShown(form.cancelButton());
    form.runManual();
    EXPECT_TRUE(shown);
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(DialogForm->lastMessage, "");
    EXPECT_EQ(settings.lastUpdateCheck, encodeDate(2020, 1, 1));

    clickWhenShown(form.checkButton());
    form.runManual();
    EXPECT_TRUE(shown);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(DialogForm->lastMessage, "You already have the latest version.");
    EXPECT_EQ(settings.lastUpdateCheck, dateToday());
    // overrideCursor returns null once each cursor that was set has been restored.
    EXPECT_FALSE(QApplication::overrideCursor()) << "the hourglass stayed";
}

// The automatic check asks about a newer version without showing the
// dialog, and "yes" opens the page.
TEST_F(UpdateCheckWindowTest, AutomaticCheckAsksWithoutTheDialog)
{
    ASSERT_NE(peer.port, 0);
    writeBytes(peer.root + "/form.vsn", "[Ovrando]\nLatestVersion=19.2.0\nSiteUrl=https://ovrando.example/get\n");
    // Index 0 means three days: a last check in 2020 is due, and the second call below, on the day
    // of the first, is not.
    settings.checkForUpdatesInterval = 0;
    // Queued ahead because the question is asked from within checkUpdateAuto.
    DialogForm->setNextAnswer(Answer::Yes);
    EXPECT_TRUE(form.checkUpdateAuto());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(DialogForm->lastMessage, "New version available: 19.2.0\nYou have version 19.0.1\nGet it now?");
    EXPECT_EQ(opened, std::vector<std::string> { "https://ovrando.example/get" });
    EXPECT_FALSE(form.checkUpdateAuto()) << "checked today, due again in three days";
}

constexpr const char* kShotVariable = "OVRANDO_TEST_UPDATECHECK_SHOT";

// The dialog as a real X server draws it, kept as a picture.
TEST_F(UpdateCheckWindowTest, UnderAnXServerTheDialogIsDrawn)
{
    // The variable tells the two runs of this test apart and carries the path of the picture. The
    // outer run passes on the test's full name, which must change along with the test.
    if (const char* shot = std::getenv(kShotVariable)) {
        // The run under Xvfb.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        form.show();
        // Waiting runs the event loop, so the window is mapped and painted before it is grabbed.
        QTest::qWait(200);
        const QImage image = form.grab().toImage();
        ASSERT_TRUE(image.save(QString::fromLocal8Bit(shot)));
        form.hide();
        return;
    }
    const Screenshot shot
        = screenshotUnderXvfb("UpdateCheckWindowTest.UnderAnXServerTheDialogIsDrawn", kShotVariable, "updatecheck.png");
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    const QImage& image = shot.image;
    ASSERT_FALSE(image.isNull()) << shot.output;
    // Lower bounds, since the exact size depends on the fonts and style at hand.
    EXPECT_GE(image.width(), 200);
    EXPECT_GE(image.height(), 50);
}

} // namespace updatecheckwindow_test
