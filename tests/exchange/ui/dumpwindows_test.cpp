// The dump dialogs' windows end to end through the windowed report front
// end: a file through its save dialog hook, a mail through the real mail
// dialog and mail library to the test SMTP server, uploads through the real
// FTP and SFTP libraries to the test servers; what arrives is compared with
// what the dump cores write into a folder. Runs that fail leave the dialog
// open with nothing stored. Under Xvfb each dialog is kept as a screenshot.

#include "dialogs/emailform.h"
#include "exchange/ftpconnectform.h"
#include "exchange/ftpdumpprocessor.h"
#include "exchange/ui/dumpwindow.h"
#include "exchange/ui/xmloptionswindow.h"
#include "foundation/dialogform.h"
#include "foundation/numformat.h"
#include "foundation/tools.h"
#include "platform/transferlibs.h"
#include "reports/ui/qtreportfrontend.h"
#include "tests/dialogs/emailfixture.h"
#include "tests/exchange/dumpfixture.h"
#include "tests/libraries/ftppeer.h"
#include "tests/libraries/smtppeer.h"
#include "tests/libraries/sshpeer.h"
#include "tests/platform/keeptransferdependencies.h"
#include "tests/qtapplication.h"
#include "tests/xserver.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dumpwindows_test {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>; // file name to bytes

// Started before the fixture pins the environment.
struct PeersFirst
{
    const SmtpPeer& smtp = smtpPeer();
    const FtpPeer& ftp = ftpPeer();
    const SshPeer& ssh = sshPeer();
};

// The child run under Xvfb names its screenshot in these variables.
constexpr const char* kXmlShot = "OVRANDO_TEST_XMLOPTIONS_SHOT";
constexpr const char* kPlainShot = "OVRANDO_TEST_PLAINDUMP_SHOT";

struct DumpWindowsTest : PeersFirst, DumpTest
{
    QApplication& qt = testApplication();
    const bool pinned = keepTransferDependenciesLoaded();
    const bool dataDirMade = fs::create_directories(settings.datadir) || true;
    std::unique_ptr<TransferLibs> libs = std::make_unique<TransferLibs>(
        OVRANDO_LIB_DIR, [](const std::string&) {}, settings.datadir);
    QtReportFrontEnd ui { [this]() -> Competition& { return comp; }, nullptr };
    EmailForm mail;
    std::string saveAs;
    int mailsBefore = 0;

    DumpWindowsTest()
    {
        buildSwissWithPeriod();
        comp.filename = path("club/spring.ovd");
        fs::create_directories(path("club"));
        settings.tempdir = path("tmp");
        fs::create_directories(settings.tempdir);
        ui.saveDialog = [this](SaveDialogState& dlg) {
            dlg.fileName = saveAs;
            return !saveAs.empty();
        };
        mail.runDialog = [this] {
            mail.onShow();
            mail.changed(EmailForm::RBCustom);
            mail.controls.setText(EmailForm::CustomAddresses, "board@club.example");
            mail.handleButton(DialogButton::Ok);
        };
        ui.emailForm = [this](Competition& c, const std::string& subject, bool freeFormat, int& format) {
            if (mail.showEmailForm(c, subject, freeFormat, format) != ModalResult::Ok)
                return false;
            format = mail.chosenFormat();
            return true;
        };
        ui.mailSender = [this](const std::vector<std::string>& files) { return mail.mailFile(files); };
        ui.ftpForm = [this](FtpConnectValues& values) {
            values = FtpConnectForm::getValues(comp);
            return true;
        };
        mailThroughTestServer(settings, smtp, "arbiter@club.example");
        mailsBefore = smtp.count();
        installFtpDelivery();
    }
    ~DumpWindowsTest() override
    {
        installFtpDumpProcessorMaker({});
    }

    static Files filesIn(const std::string& folder)
    {
        Files files;
        if (fs::is_directory(folder))
            for (const auto& e : fs::directory_iterator(folder))
                files[e.path().filename().string()] = readBytes(e.path());
        return files;
    }
    // What the plain dump core writes with the dialog's options into a folder
    // of its own under the competition's file-safe name.
    Files plainDumpInAFolder(const DumpForm& form, const std::string& ext)
    {
        const std::string folder = path("expected");
        fs::remove_all(folder);
        fs::create_directories(folder);
        CsvDump dump(comp, form.dumpOptions(folder, theTools.friendlyName(comp.name), ext));
        while (!dump.dumpFile().empty()) { }
        return filesIn(folder);
    }
    static std::string fromHex(const std::string& hex)
    {
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        return bytes;
    }
};

// Enter in the options dialog runs the dump into the file the save dialog
// chose: the file holds what the core writes for the same options.
TEST_F(DumpWindowsTest, AFileDumpThroughTheSaveDialogIsTheCoresOutput)
{
    XmlOptionsWindow w;
    w.form().init(comp, ui); // the defaults, for the core's run below
    const std::string expectedFile = path("out/spring.xml");
    fs::create_directories(path("out"));
    {
        XmlDump core(comp, w.form().dumpOptions(path("out"), "spring", "xml"));
        core.dumpfile();
    }
    const std::string expected = readBytes(expectedFile);
    fs::remove(expectedFile);
    saveAs = expectedFile;
    stepsWhileShown(w, [&w] { QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return); });
    ASSERT_TRUE(w.run(comp, ui)) << DialogForm->lastMessage;
    EXPECT_EQ(readBytes(expectedFile), expected);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.form().basePath, path("out"));
    EXPECT_EQ(w.form().baseName, "spring");
    EXPECT_FALSE(comp.xmlFormValues.empty());
}

// The plain dump mailed: one message under the dialog's subject whose
// attachments are byte for byte the files the core writes into a folder;
// nothing is left in the temporary folder.
TEST_F(DumpWindowsTest, AMailedDumpCarriesTheFilesOfTheSameDumpToAFolder)
{
    DumpWindow w;
    w.form().init(comp, ui);
    const Files expected = plainDumpInAFolder(w.form(), "csv");
    ASSERT_EQ(expected.size(), CsvDump::tableNames().size());
    stepsWhileShown(w, [&w] {
        w.findChild<QComboBox*>("DumpType")->setCurrentIndex(int(DumpDestination::Mail));
        w.findChild<QPushButton*>("OKbtn")->click();
    });
    ASSERT_TRUE(w.run(comp, ui)) << DialogForm->lastMessage;
    ASSERT_EQ(smtp.count() - mailsBefore, 1);
    const ReceivedMail m = smtp.message(mailsBefore + 1);
    EXPECT_EQ(m.header("Subject"), std::vector<std::string> { "Dump files for Spring Open" });
    Files arrived;
    for (const std::string& a : m.attachments) {
        const size_t first = a.find('|'), second = a.find('|', first + 1);
        arrived[a.substr(0, first)] = fromHex(a.substr(second + 1));
    }
    EXPECT_EQ(arrived, expected);
    EXPECT_TRUE(filesIn(settings.tempdir).empty());
    EXPECT_EQ(w.form().basePath, path("club")) << "a mail run does not move the proposed folder";
}

// Uploads by FTP and by SFTP leave exactly the dump's files in the server's
// folder and none in the temporary folder.
TEST_F(DumpWindowsTest, AnUploadLeavesExactlyTheDumpsFilesOnTheServer)
{
    ASSERT_NE(ftp.port, 0) << "the FTP server did not start";
    if (ssh.port == 0)
        GTEST_SKIP() << ssh.skipReason;
    struct Case
    {
        bool sftp;
        int port;
        std::string user;
        std::string password;
        std::string root;
    };
    for (const Case& c : { Case { false, ftp.port, FtpPeer::user, FtpPeer::password, ftp.root },
             Case { true, ssh.port, ssh.user, ssh.password, ssh.root } }) {
        SCOPED_TRACE(c.sftp ? "SFTP" : "FTP");
        comp.FTPSite = "127.0.0.1";
        comp.FTPPort = c.port;
        comp.FTPUser = c.user;
        comp.FTPPassword = c.password;
        comp.FTPPassive = true;
        comp.useSFTP = c.sftp;
        comp.FTPDir = "dumps";
        fs::remove_all(c.root + "/dumps");
        DumpWindow w;
        w.form().init(comp, ui);
        w.form().controls[DumpForm::DumpFormat].index = 1; // TXT
        const Files expected = plainDumpInAFolder(w.form(), "txt");
        stepsWhileShown(w, [&w] {
            w.findChild<QComboBox*>("DumpType")->setCurrentIndex(int(DumpDestination::Ftp));
            w.findChild<QComboBox*>("DumpFormat")->setCurrentIndex(1);
            w.findChild<QPushButton*>("OKbtn")->click();
        });
        ASSERT_TRUE(w.run(comp, ui)) << DialogForm->lastMessage;
        EXPECT_EQ(filesIn(c.root + "/dumps"), expected);
        EXPECT_TRUE(filesIn(settings.tempdir).empty());
    }
}

// A login the server refuses (then Cancel at the question) and a folder
// nobody can make (a path under a file): the dialog stays open, nothing is
// stored, the separator and hideZeroDivs are as before.
TEST_F(DumpWindowsTest, ARefusedLoginOrAnUnwritableFolderLeavesTheDialogOpen)
{
    ASSERT_NE(ftp.port, 0) << "the FTP server did not start";
    writeBytes(path("file"), "x");
    comp.FTPSite = "127.0.0.1";
    comp.FTPPort = ftp.port;
    comp.FTPUser = FtpPeer::user;
    comp.FTPPassword = "wrong";
    comp.FTPPassive = true;
    comp.FTPDir = "refused";
    fs::remove_all(ftp.root + "/refused");
    DecimalSeparatorGuard system(',');
    comp.hideZeroDivs = true;
    for (const DumpDestination where : { DumpDestination::Ftp, DumpDestination::File }) {
        SCOPED_TRACE(int(where));
        saveAs = path("file/sub/x.csv");
        if (where == DumpDestination::Ftp)
            DialogForm->setNextAnswer(PublishChoice::Cancel);
        DumpWindow w;
        comp.markSaved();
        bool stillOpen = false;
        stepsWhileShown(w, [&] {
            w.findChild<QComboBox*>("DumpType")->setCurrentIndex(int(where));
            w.findChild<QPushButton*>("OKbtn")->click();
            stillOpen = w.isVisible();
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(w.findChild<QPushButton*>("OKbtn")->isEnabled());
            w.findChild<QPushButton*>("CancelBtn")->click();
        });
        EXPECT_FALSE(w.run(comp, ui));
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(DialogForm->pendingAnswers(), 0u) << "the refused login was asked about";
        while (DialogForm->pendingAnswers() > 0)
            DialogForm->runMessage("");
        EXPECT_EQ(comp.dumpformvalues, "");
        EXPECT_FALSE(comp.changed());
        EXPECT_EQ(formatSettings().decimalSeparator, ',');
        EXPECT_TRUE(comp.hideZeroDivs);
        EXPECT_TRUE(filesIn(ftp.root + "/refused").empty());
        EXPECT_TRUE(filesIn(settings.tempdir).empty());
    }
}

// Under a real X server (this program run again under Xvfb with `variable`
// naming the file) the dialog is drawn and saved; outside it, that run is
// started and its picture kept as a test artifact.
template <class W>
void screenshot(
    const QString& test, const char* variable, const QString& artifact, Competition& comp, ReportFrontEnd& ui)
{
    if (const char* shot = std::getenv(variable)) {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        W w;
        w.form().init(comp, ui);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(200);
        ASSERT_TRUE(w.grab().toImage().save(QString::fromLocal8Bit(shot)));
        w.hide();
        return;
    }
    const Screenshot shot = screenshotUnderXvfb("DumpWindowsTest." + test, variable, artifact);
    if (shot.noServer)
        GTEST_SKIP() << "no Xvfb";
    ASSERT_FALSE(shot.image.isNull()) << shot.output;
    EXPECT_GE(shot.image.width(), 250);
    EXPECT_GE(shot.image.height(), 200);
}

TEST_F(DumpWindowsTest, UnderAnXServerTheOptionsDialogIsDrawn)
{
    screenshot<XmlOptionsWindow>("UnderAnXServerTheOptionsDialogIsDrawn", kXmlShot, "xmloptions.png", comp, ui);
}

TEST_F(DumpWindowsTest, UnderAnXServerThePlainDumpDialogIsDrawn)
{
    screenshot<DumpWindow>("UnderAnXServerThePlainDumpDialogIsDrawn", kPlainShot, "plaindump.png", comp, ui);
}

} // namespace dumpwindows_test
