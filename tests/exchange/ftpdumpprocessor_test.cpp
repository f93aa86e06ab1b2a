// The upload destination of report batches and dumps against the real FTP
// server: files arrive byte for byte and are gone locally, a server that
// goes away fails the upload (and the destination closes what is left
// without asking), the dialog's values are stored only when they changed,
// and a cancelled dialog starts nothing.

#include "competition/competition.h"
#include "exchange/ftpdumpprocessor.h"
#include "foundation/tools.h"
#include "reports/dumpprocessor.h"
#include "reports/reportfrontend.h"
#include "tests/exchange/ftpsessionfixture.h"
#include "tests/reports/reportfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ftpdumpprocessor_test {

namespace fs = std::filesystem;

// The connection dialog answers with `typed` (or Cancel), the password
// question with `password`.
struct UploadFrontEnd : RecordingFrontEnd
{
    bool connect = true;
    FtpConnectValues typed;
    std::vector<FtpConnectValues> shown; // what the dialog was filled with
    std::string password;
    int passwordQuestions = 0;

    bool runFtpForm(FtpConnectValues& values) override
    {
        shown.push_back(values);
        if (connect)
            values = typed;
        return connect;
    }
    bool askPassword(const std::string&, std::string& answer) override
    {
        ++passwordQuestions;
        answer = password;
        return !password.empty();
    }
};

struct FtpDumpProcessorTest : FtpSessionTest
{
    const FtpPeer& peer = ftpPeer();
    Competition comp;
    UploadFrontEnd frontEnd;

    FtpDumpProcessorTest()
    {
        comp.name = "Spring Open: A/B";
        comp.FTPSite = "127.0.0.1";
        comp.FTPPort = peer.port;
        comp.FTPDir = "batch";
        comp.FTPUser = FtpPeer::user;
        comp.FTPPassword = FtpPeer::password;
        comp.FTPPassive = true;
        frontEnd.typed = FtpConnectValues { "127.0.0.1", std::to_string(peer.port), "batch", FtpPeer::user,
            FtpPeer::password, true, false };
        settings.tempdir = path("tmp");
        fs::create_directories(settings.tempdir);
    }
    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the FTP server did not start";
        fs::remove_all(peer.root + "/batch");
    }
    // A file written into the destination's folder.
    std::string written(const DumpProcessor& p, const std::string& name, const std::string& bytes)
    {
        const std::string file = p.getLocalPath() + "/" + name;
        writeBytes(file, bytes);
        return file;
    }
};

// Uploaded files arrive as they were written and are deleted locally; with
// the values as the competition holds them, nothing is marked changed.
TEST_F(FtpDumpProcessorTest, UploadsEachFileAndDeletesIt)
{
    comp.markSaved();
    FtpDumpProcessor p(comp, frontEnd, libs.get());
    EXPECT_EQ(p.getLocalPath(), settings.tempdir);
    EXPECT_EQ(p.getBaseName(), theTools.friendlyName(comp.name));
    ASSERT_TRUE(p.start());
    ASSERT_EQ(frontEnd.shown.size(), 1u);
    EXPECT_EQ(frontEnd.shown[0], frontEnd.typed) << "the dialog shows the competition's values";
    const std::vector<std::pair<std::string, std::string>> files = {
        { "01-standings.txt", "1. Ana\r\n2. Bo\n" },
        { "02-table.xlsx", std::string("PK\3\4\0\r\n\xff", 8) + std::string(70000, '\x1a') },
        { "03-empty.csv", "" },
    };
    for (const auto& [name, bytes] : files) {
        const std::string file = written(p, name, bytes);
        EXPECT_TRUE(p.dumpFile(file));
        EXPECT_FALSE(fs::exists(file));
    }
    ASSERT_TRUE(p.finish());
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(readBytes(peer.root + "/batch/" + name), bytes) << name;
    EXPECT_FALSE(p.connection().isConnected());
    EXPECT_FALSE(comp.changed());
    EXPECT_TRUE(questions.asked.empty());
}

// Values typed in the dialog are stored at the end of a successful upload,
// and only then mark the competition changed.
TEST_F(FtpDumpProcessorTest, StoresChangedValuesAfterTheUpload)
{
    comp.FTPPassword.clear();
    comp.markSaved();
    frontEnd.typed.remoteDir = "batch/new";
    FtpDumpProcessor p(comp, frontEnd, libs.get());
    ASSERT_TRUE(p.start());
    EXPECT_FALSE(comp.changed()) << "stored only at the end";
    ASSERT_TRUE(p.finish());
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(comp.FTPDir, "batch/new");
    EXPECT_EQ(comp.FTPPassword, FtpPeer::password);
    EXPECT_TRUE(fs::is_directory(peer.root + "/batch/new"));
}

// A cancelled dialog starts nothing; an empty password is asked for through
// the front end, whose Cancel fails the start without a question.
TEST_F(FtpDumpProcessorTest, CancelledDialogOrPromptStartsNothing)
{
    frontEnd.connect = false;
    const size_t mark = peer.mark();
    {
        FtpDumpProcessor p(comp, frontEnd, libs.get());
        EXPECT_FALSE(p.start());
    }
    frontEnd.connect = true;
    frontEnd.typed.password.clear();
    {
        FtpDumpProcessor p(comp, frontEnd, libs.get());
        EXPECT_FALSE(p.start());
        EXPECT_EQ(frontEnd.passwordQuestions, 1);
    }
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(peer.commandsSince(mark).empty());
}

// A server stopped in the middle of a batch: the next upload fails, its
// file is deleted all the same, and the destination dropped with the
// connection still open closes it without a question.
TEST_F(FtpDumpProcessorTest, ServerStoppedInTheMiddle)
{
    const std::string dir = path("private-server");
    fs::create_directories(dir + "/root");
    const int port = TestPeer::start({ "/usr/bin/python3", OVRANDO_FTP_PEER, "{port}", dir + "/root", dir + "/log" });
    ASSERT_NE(port, 0);
    frontEnd.typed.port = std::to_string(port);
    {
        FtpDumpProcessor p(comp, frontEnd, libs.get());
        ASSERT_TRUE(p.start());
        ASSERT_TRUE(p.dumpFile(written(p, "01-first.txt", "first")));
        EXPECT_EQ(readBytes(dir + "/root/batch/01-first.txt"), "first");
        TestPeer::stopServer(port);
        questions.answers = { PublishChoice::Cancel };
        const std::string second = written(p, "02-second.txt", "second");
        EXPECT_FALSE(p.dumpFile(second));
        EXPECT_FALSE(fs::exists(second));
        EXPECT_EQ(questions.asked.size(), 1u);
        EXPECT_TRUE(p.connection().isConnected()) << "left open by the failed upload";
    }
    EXPECT_EQ(questions.asked.size(), 1u) << "closed without a question";
}

// The program's start installs the destination's maker in the reports.
TEST_F(FtpDumpProcessorTest, InstalledForTheReports)
{
    installFtpDumpProcessorMaker(nullptr);
    EXPECT_EQ(makeFtpDumpProcessor(comp, frontEnd), nullptr);
    installFtpDelivery();
    std::unique_ptr<DumpProcessor> p = makeFtpDumpProcessor(comp, frontEnd);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getLocalPath(), settings.tempdir);
    installFtpDumpProcessorMaker(nullptr);
}

} // namespace ftpdumpprocessor_test
