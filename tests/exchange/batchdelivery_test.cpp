// Report batches delivered end to end: mailed through the mail dialog and
// the real mail library to the test SMTP server, and uploaded through the
// upload destination and the real FTP library to the test FTP server. What
// arrives is compared with what the same batch writes into a folder.

#include "dialogs/emailform.h"
#include "exchange/ftpconnectform.h"
#include "exchange/ftpdumpprocessor.h"
#include "foundation/dialogform.h"
#include "platform/transferlibs.h"
#include "reports/dumpprocessor.h"
#include "reports/multireporter.h"
#include "tests/dialogs/emailfixture.h"
#include "tests/libraries/ftppeer.h"
#include "tests/libraries/smtppeer.h"
#include "tests/platform/keeptransferdependencies.h"
#include "tests/reports/reportfixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace batchdelivery_test {

namespace fs = std::filesystem;

// Started before the fixture pins the environment.
struct PeersFirst
{
    const SmtpPeer& smtp = smtpPeer();
    const FtpPeer& ftp = ftpPeer();
};

// The windows' front end with the real mail dialog (closed with OK on the
// typed address and the format chosen) and the connection dialog answered
// with the competition's own values.
struct DeliveryFrontEnd : RecordingFrontEnd
{
    Competition& comp;
    EmailForm form;
    int format = 0;

    explicit DeliveryFrontEnd(Competition& comp)
        : comp(comp)
    {
        form.runDialog = [this] {
            form.onShow();
            form.changed(EmailForm::RBCustom);
            form.controls.setText(EmailForm::CustomAddresses, "board@club.example");
            form.controls[EmailForm::FormatSelect].index = format;
            form.handleButton(DialogButton::Ok);
        };
    }
    bool showEmailForm(const std::string& subject, bool freeFormat, int& formatIndex) override
    {
        if (form.showEmailForm(comp, subject, freeFormat, formatIndex) != ModalResult::Ok)
            return false;
        formatIndex = form.chosenFormat();
        return true;
    }
    bool mailFile(const std::vector<std::string>& files) override
    {
        return form.mailFile(files);
    }
    bool runFtpForm(FtpConnectValues& values) override
    {
        values = FtpConnectForm::getValues(comp);
        return true;
    }
};

struct BatchDeliveryTest : PeersFirst, ReportTest
{
    const bool pinned = keepTransferDependenciesLoaded();
    std::unique_ptr<TransferLibs> libs;
    DeliveryFrontEnd ui { comp };
    MultiReporter batch { comp, ui, "&Multiple documents" };
    std::string out = path("out");
    int mailsBefore = 0;

    BatchDeliveryTest()
    {
        fs::create_directories(settings.datadir);
        libs = std::make_unique<TransferLibs>(
            OVRANDO_LIB_DIR, [](const std::string&) {}, settings.datadir);
        theSettings->descriptiveNames = false;
        mailThroughTestServer(settings, smtp, "arbiter@club.example");
        comp.FTPSite = "127.0.0.1";
        comp.FTPPort = ftp.port;
        comp.FTPUser = FtpPeer::user;
        comp.FTPPassword = FtpPeer::password;
        comp.FTPPassive = true;
        comp.FTPDir = "batch";
        installFtpDelivery();
        fs::create_directories(out);
        ui.saveAs = out + "/typed.txt";
        mailsBefore = smtp.count();
        for (const auto& [content, values] : std::vector<std::pair<int, std::vector<int>>> {
                 { RC_GAMES, { 0, 0 } }, { RC_PLAYERS, { 0 } }, { RC_STATISTICS, {} } }) {
            EXPECT_TRUE(batch.addItem("R&eport", content, values, true));
            batch.items.back().active = true;
        }
    }
    ~BatchDeliveryTest() override
    {
        installFtpDumpProcessorMaker({});
    }

    static std::vector<std::string> filesIn(const std::string& folder)
    {
        std::vector<std::string> names;
        if (fs::is_directory(folder))
            for (const auto& e : fs::directory_iterator(folder))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // What the batch writes into a folder in the format: file name to bytes.
    std::map<std::string, std::string> writtenAsFiles(int format)
    {
        EXPECT_TRUE(batch.run(MRT_FILE, format, true));
        std::map<std::string, std::string> files;
        for (const std::string& name : filesIn(out))
            if (name != "typed.txt")
                files[name] = readFile(out + "/" + name);
        fs::remove_all(out);
        fs::create_directories(out);
        return files;
    }
};

TEST_F(BatchDeliveryTest, MailedBatchGoesOutAsOneMessageAndLeavesNoFiles)
{
    ui.format = 1; // Html
    const std::vector<std::string> tempBefore = filesIn(settings.tempdir);
    ASSERT_TRUE(batch.run(MRT_MAIL, 0, false));
    ASSERT_EQ(smtp.count() - mailsBefore, 1);
    const ReceivedMail mail = smtp.message(mailsBefore + 1);
    EXPECT_EQ(mail.recipients, std::vector<std::string> { "board@club.example" });
    EXPECT_EQ(mail.header("Subject"), std::vector<std::string> { "Multiple documents" });
    EXPECT_EQ(mail.attachmentNames,
        (std::vector<std::string> { "Games-1-mail.html", "Players-2-mail.html", "Statistics-3-mail.html" }));
    ASSERT_EQ(mail.attachments.size(), 3u);
    EXPECT_NE(mail.attachments[0].find("|text/html|"), std::string::npos);
    EXPECT_EQ(filesIn(settings.tempdir), tempBefore); // written there, then deleted
}

TEST_F(BatchDeliveryTest, UploadedBatchArrivesAsTheFilesWouldBeWritten)
{
    const std::map<std::string, std::string> expected = writtenAsFiles(2);
    ASSERT_EQ(expected.size(), 3u);
    const std::vector<std::string> tempBefore = filesIn(settings.tempdir);
    comp.markSaved();
    ASSERT_TRUE(batch.run(MRT_FTP, 2, true));
    std::map<std::string, std::string> arrived;
    for (const std::string& name : filesIn(ftp.root + "/batch"))
        arrived[name] = readFile(ftp.root + "/batch/" + name);
    EXPECT_EQ(arrived, expected);
    EXPECT_EQ(filesIn(settings.tempdir), tempBefore);
    EXPECT_FALSE(comp.changed()); // the connection's values did not change
}

// A file the server refuses (its name is taken by a folder there), then
// Cancel: the later files are not uploaded, the run fails, nothing is left
// locally and the connection is closed.
TEST_F(BatchDeliveryTest, RefusedUploadCancelledStopsTheBatch)
{
    comp.FTPDir = "refusing";
    fs::create_directories(ftp.root + "/refusing/02-Players.txt");
    const std::vector<std::string> tempBefore = filesIn(settings.tempdir);
    const size_t mark = ftp.mark();
    DialogForm->setNextAnswer(PublishChoice::Cancel);
    EXPECT_FALSE(batch.run(MRT_FTP, 0, true));
    EXPECT_EQ(DialogForm->pendingAnswers(), 0u);
    EXPECT_NE(DialogForm->lastMessage.find("An FTP error occured. The FTP client responded:\n"), std::string::npos);
    EXPECT_EQ(filesIn(ftp.root + "/refusing"), (std::vector<std::string> { "01-Games.txt", "02-Players.txt" }));
    EXPECT_TRUE(fs::is_directory(ftp.root + "/refusing/02-Players.txt"));
    EXPECT_EQ(filesIn(settings.tempdir), tempBefore);
    const std::vector<std::string> stored = ftp.commandsSince(mark, { "STOR", "QUIT" });
    EXPECT_EQ(stored.size(), 3u); // two uploads tried, then the connection closed
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back(), "QUIT");
}

} // namespace batchdelivery_test
