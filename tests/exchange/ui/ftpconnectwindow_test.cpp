// The upload connection window offscreen: its controls under their names,
// the password masked, typed values taken on Connect, Escape as Cancel.

#include "exchange/ftpconnectform.h"
#include "exchange/ui/ftpconnectwindow.h"
#include "tests/foundation/testapp.h"
#include "tests/qtapplication.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace ftpconnectwindow_test {

using F = FtpConnectForm;

// Works the upload connection window with key and mouse events and checks what its run hands back
// through the values passed in. The steps are registered with stepsWhileShown before w.run is
// called, because run returns only once the window has been closed. Connect gives true with the
// typed entries in the values, Escape gives false and leaves them as they were.
struct FtpConnectWindowTest : AppTest
{
    QApplication& qt = testApplication();
    FtpConnectWindow w;
    FtpConnectValues values { "ftp.example.org", "21", "www", "arbiter", "board-7", false, false };

    template <class W> W* child(ControlName name) const
    {
        // findChild matches both object name and class, so a wrong W gives nullptr just as an
        // unknown name does.
        return w.findChild<W*>(QString::fromLatin1(name.text));
    }
};

TEST_F(FtpConnectWindowTest, ConnectTakesWhatWasTyped)
{
    EXPECT_EQ(w.objectName(), "FTPForm");
    EXPECT_EQ(w.windowTitle(), "FTP Connect");
    stepsWhileShown(w, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QLineEdit* password = child<QLineEdit>(F::Password);
        ASSERT_NE(password, nullptr);
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        EXPECT_EQ(password->text(), "board-7");
        EXPECT_EQ(child<QLabel>(F::FTPConnectLbl)->text(), "FTP Connect");
        QLineEdit* server = child<QLineEdit>(F::FTPServer);
        server->clear();
        QTest::keyClicks(server, "sftp.example.org");
        QWidget* port = child<QWidget>(F::FTPPort);
        ASSERT_NE(port, nullptr);
        // Ctrl+A selects the old 21 so that the typed 22 replaces it instead of being added to it.
        QTest::keyClick(port, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(port, "22");
        child<QCheckBox>(F::useSFTP)->click();
        QTest::mouseClick(child<QPushButton>(F::ConnectBtn), Qt::LeftButton);
    });
    ASSERT_TRUE(w.run(values));
    // Only the server, the port and the last flag, set by the SFTP box, differ from the fixture's
    // values.
    EXPECT_EQ(values, (FtpConnectValues { "sftp.example.org", "22", "www", "arbiter", "board-7", false, true }));
}

TEST_F(FtpConnectWindowTest, EscapeCancels)
{
    // The x typed below alters the user name on screen, so equality afterwards shows that Escape
    // drops an edit.
    const FtpConnectValues before = values;
    stepsWhileShown(w, [&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClicks(child<QLineEdit>(F::UserName), "x");
        QTest::keyClick(child<QLineEdit>(F::UserName), Qt::Key_Escape);
    });
    EXPECT_FALSE(w.run(values));
    EXPECT_EQ(values, before);
}

} // namespace ftpconnectwindow_test
