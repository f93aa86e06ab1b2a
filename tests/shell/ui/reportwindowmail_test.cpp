// The report window's Mail makes the report again and mails it: through the
// windowed program's mail dialog and the real mail library it arrives at the
// test SMTP server with the report file attached, and the file is gone
// afterwards.

#include "competition/competition.h"
#include "dialogs/ui/emailwindow.h"
#include "platform/transferlibs.h"
#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "reports/ui/qtreportfrontend.h"
#include "reports/ui/screenreportwindow.h"
#include "shell/maincommands.h"
#include "shell/ui/editorwindows.h"
#include "shell/ui/mainwindow.h"
#include "tests/competition/generate.h"
#include "tests/dialogs/emailfixture.h"
#include "tests/libraries/smtppeer.h"
#include "tests/platform/keeptransferdependencies.h"
#include "tests/shell/ui/windowedrun.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace reportwindowmail_test {

using F = EmailForm;

// Runs the windowed program against a test SMTP server and follows one statistics report from the
// screen window to the received message. The report window and the mail dialog are worked by steps
// that run while each is shown, so they are set up before the call that opens the window: the
// outer steps press Mail, the inner ones fill in the dialog. Afterwards the test reads the message
// back from the server and looks through the temporary folder for leftovers.
TEST(ReportWindowMailTest, TheMailButtonMailsTheReportWithItsFile)
{
    const SmtpPeer& peer = smtpPeer(); // before the run pins its folders
    ASSERT_NE(peer.port("plain"), 0) << "the SMTP server did not start";
    // gtest leaves TestBody() pure virtual, so an empty one is needed to use the fixture as an
    // ordinary local object.
    struct Run : WindowedRunTest
    {
        void TestBody() override
        {
        }
    } run;
    auto p = run.program();
    keepTransferDependenciesLoaded();
    TransferLibs libs(OVRANDO_LIB_DIR, [](const std::string&) {});
    Settings& s = p->settings();
    mailThroughTestServer(s, peer, "arbiter@club.example");
    s.descriptiveNames = false;
    s.reportIndex = 1;
    Competition& c = p->commands().current();
    generate::competition(c, 6, 1);
    c.selection.groupItem = 0;
    c.selection.roundItem = 0;
    // The check is relative because the server may hold mail already: with 2 messages before, the
    // count must become 3 and the new mail is message 3.
    const int before = peer.count();

    EmailWindow& mail = p->mainWindow().editors().window<EmailWindow>();
    ScreenReportWindow& report = p->reports().screenWindow();
    bool mailed = false;
    stepsWhileShown(report, [&] {
        stepsWhileShown(mail, [&] {
            auto* custom = qobject_cast<QRadioButton*>(mail.control(F::RBCustom));
            ASSERT_NE(custom, nullptr);
            // A radio button reacts on its indicator and text, not across its whole width, so the
            // click goes 4 pixels in from the left edge at mid-height.
            QTest::mouseClick(custom, Qt::LeftButton, {}, QPoint(4, custom->height() / 2));
            QTest::keyClicks(mail.control(F::CustomAddresses), "federation@example.org");
            QTest::mouseClick(mail.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
        });
        report.button("MailButton")->click();
        mailed = true;
        // Closes the report window, so that the Report() call below can return.
        report.reject();
    });
    ASSERT_TRUE(Reporter::Report(c, p->reports(), RD_SCREEN, RC_STATISTICS, {}));
    ASSERT_TRUE(mailed);
    ASSERT_EQ(peer.count(), before + 1);
    const ReceivedMail m = peer.message(before + 1);
    EXPECT_EQ(m.recipients, std::vector<std::string> { "federation@example.org" });
    EXPECT_EQ(m.header("Subject"), std::vector<std::string> { "Statistics" });
    ASSERT_EQ(m.attachmentNames, std::vector<std::string> { "Statistics-mail.txt" });
    ASSERT_EQ(m.attachments.size(), 1u);
    // The stored attachment begins with its name and type, 31 characters in all, so only a longer
    // one carries any report text.
    EXPECT_GT(m.attachments[0].size(), std::string("Statistics-mail.txt|text/plain|").size());
    for (const auto& entry : std::filesystem::directory_iterator(s.tempdir))
        EXPECT_EQ(entry.path().filename().string().find("Statistics-mail"), std::string::npos) << "deleted after";
    p->mainWindow().hide();
}

} // namespace reportwindowmail_test
