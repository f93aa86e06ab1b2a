#include "platform/sharedlibrary.h"
#include "platform/transferlibs.h"
#include "tests/foundation/testsupport.h"
#include "tests/libraries/ftppeer.h"
#include "tests/libraries/httppeer.h"
#include "tests/libraries/smtppeer.h"
#include "tests/libraries/sshpeer.h"
#include "tests/platform/keeptransferdependencies.h"

#include <chrono>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const bool dependenciesPinned = keepTransferDependenciesLoaded();

struct TransferLibsTest : ::testing::Test
{
    PlainReport report = [this](const std::string& text) { messages.push_back(text); };
    std::vector<std::string> messages;
    TestFolder folder;
};

// A LIB folder without the libraries: nothing is available and nothing can be
// called. The mail and HTTP libraries' absence is a message at once; the FTP
// and SFTP transfers say so themselves.
TEST_F(TransferLibsTest, MissingLibrariesAreUnavailable)
{
    {
        TransferLibs libs(folder.dir.string(), report);
        EXPECT_EQ(transferLibs(), &libs);
        EXPECT_FALSE(libs.ftp().available);
        EXPECT_EQ(libs.ftp().ftpPut, nullptr);
        EXPECT_FALSE(libs.sftp().available);
        EXPECT_EQ(libs.sftp().sftpPut, nullptr);
        EXPECT_FALSE(libs.postrun().available);
        EXPECT_EQ(libs.postrun().postrunMessage, nullptr);
        EXPECT_FALSE(libs.webpull().available);
        EXPECT_EQ(libs.webpull().setOpenSSLPath, nullptr);
    }
    EXPECT_EQ(transferLibs(), nullptr);
    EXPECT_EQ(messages, (std::vector<std::string> { "SMTP client not available", "HTTP client not available" }));
}

// Files that are there but do not load are reported, each once.
TEST_F(TransferLibsTest, LibrariesThatDoNotLoadAreReported)
{
    for (const char* file : { kFilecartFile, kTunnelcartFile, kPostrunFile, kWebpullFile })
        writeBytes(folder.path(file), "not a library");
    TransferLibs libs(folder.dir.string(), report);
    EXPECT_FALSE(libs.ftp().available);
    EXPECT_FALSE(libs.sftp().available);
    EXPECT_FALSE(libs.postrun().available);
    EXPECT_FALSE(libs.webpull().available);
    EXPECT_EQ(messages,
        (std::vector<std::string> { "FTP client not available", "SFTP client not available",
            "SMTP client not available", "HTTP client not available" }));
}

// A library that lacks one export is not used at all: no export of it is
// left to be called.
TEST_F(TransferLibsTest, LibraryLackingAnExportIsUnavailable)
{
    FTPLib lib(std::string(OVRANDO_STUB_LIBS) + "/filecart", report);
    EXPECT_FALSE(lib.available);
    EXPECT_FALSE(lib.hDll.isOpen());
    EXPECT_EQ(lib.ftpConnect, nullptr);
    EXPECT_EQ(lib.ftpGetErrorText, nullptr);
    EXPECT_TRUE(messages.empty());
}

// An SFTP library that refuses to initialize is reported once, is not
// available, and is never finalized: it stays loaded, unused.
TEST_F(TransferLibsTest, FailedSftpInitializationIsReportedOnceAndNotFinalized)
{
    const std::string dir = std::string(OVRANDO_STUB_LIBS) + "/tunnelcart";
    {
        SFTPLib lib(dir, report);
        EXPECT_FALSE(lib.available);
        EXPECT_EQ(lib.sftpFinalize, nullptr);
    }
    EXPECT_EQ(messages, std::vector<std::string> { "SFTP client initialization failed" });
    void* loaded = dlopen((dir + "/" + kTunnelcartFile).c_str(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(loaded, nullptr) << "the library was unloaded";
    auto count = [loaded](const char* name) { return reinterpret_cast<int (*)()>(dlsym(loaded, name))(); };
    EXPECT_EQ(count("stubInitializeCount"), 1);
    EXPECT_EQ(count("stubFinalizeCount"), 0);
    dlclose(loaded); // our own reference only
}

// Libraries load from an absolute folder only: a relative one would make the
// current folder decide what code runs.
TEST_F(TransferLibsTest, LoadsOnlyFromAnAbsoluteFolder)
{
    fs::create_directories(folder.path("LIB"));
    fs::copy_file(std::string(OVRANDO_LIB_DIR) + "/" + kFilecartFile, folder.path("LIB/" + std::string(kFilecartFile)));
    const fs::path before = fs::current_path();
    fs::current_path(folder.dir);
    SharedLibrary library;
    EXPECT_FALSE(library.open("LIB/" + std::string(kFilecartFile)));
    EXPECT_NE(library.error().find("absolute"), std::string::npos) << library.error();
    FTPLib lib("LIB", report);
    fs::current_path(before);
    EXPECT_FALSE(lib.available);
    FTPLib absolute(folder.path("LIB"), report);
    EXPECT_TRUE(absolute.available);
}

// The program's way to the FTP library: a folder of files goes up through
// the binding and comes back identical, all on one login.
TEST_F(TransferLibsTest, UploadsAndDownloadsAFolderThroughTheBinding)
{
    const FtpPeer& peer = ftpPeer();
    ASSERT_NE(peer.port, 0) << "the FTP server did not start";
    TransferLibs libs(OVRANDO_LIB_DIR, report);
    FTPLib& ftp = libs.ftp();
    ASSERT_TRUE(ftp.available);
    const std::vector<std::pair<std::string, std::string>> files = {
        { "index.htm", "<html>\r\n<body>Round 1</body>\r\n</html>\r\n" },
        { "standings.txt", "1. Ana\n2. Bo\r\n" },
        { "empty.txt", "" },
        { "tournament.ovdz", std::string("PK\3\4\0\0\r\n\xff\xfe", 11) + std::string(100000, '\x1a') },
        { "name with blanks.htm", "blanks" },
    };
    for (const auto& [name, bytes] : files)
        writeBytes(folder.path("up/" + name), bytes);
    const size_t mark = peer.mark();
    ftp.ftpSetPassive(1);
    ASSERT_EQ(ftp.ftpConnect("127.0.0.1", peer.port, FtpPeer::user, FtpPeer::password, 0, "", 0, "", ""), 0)
        << ftp.ftpGetErrorText();
    ASSERT_EQ(ftp.ftpGodir("binding/site/reports"), 0) << ftp.ftpGetErrorText();
    ftp.ftpMDelete("*.htm");
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(ftp.ftpPut(folder.path("up/" + name).c_str(), name.c_str()), 0) << ftp.ftpGetErrorText();
    fs::create_directories(folder.path("down"));
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(ftp.ftpExists(name.c_str()), 1) << name;
        EXPECT_EQ(ftp.ftpGet(folder.path("down/" + name).c_str(), name.c_str()), 0) << ftp.ftpGetErrorText();
        EXPECT_EQ(readBytes(folder.path("down/" + name)), bytes) << name;
        EXPECT_EQ(readBytes(peer.root + "/binding/site/reports/" + name), bytes) << name;
    }
    EXPECT_EQ(ftp.ftpClose(), 0);
    EXPECT_EQ(peer.commandsSince(mark, { "USER" }).size(), 1u);
}

// The time limits set through the binding hold for the library's calls: a
// download from a server that stops sending ends after the stall limit set.
TEST_F(TransferLibsTest, SetsTheFtpTimeLimitsThroughTheBinding)
{
    const FtpPeer& peer = hostileFtpPeer();
    ASSERT_NE(peer.port, 0) << "the FTP server did not start";
    TransferLibs libs(OVRANDO_LIB_DIR, report);
    FTPLib& ftp = libs.ftp();
    ASSERT_TRUE(ftp.available);
    ftp.ftpSetPassive(1);
    ftp.ftpSetTimeLimits(1, 2);
    ASSERT_EQ(ftp.ftpConnect("127.0.0.1", peer.port, "stall", "any", 0, "", 0, "", ""), 0) << ftp.ftpGetErrorText();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ftp.ftpGet(folder.path("page.htm").c_str(), "page.htm"), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_STREQ(ftp.ftpGetErrorText(), "Timed out: no progress for 1 s.");
    ftp.ftpSetTimeLimits(0, 0);
    ftp.ftpClose();
    ftp.ftpSetPassive(0);
}

// The program's way to the SFTP library: a folder of files goes up through
// the binding and comes back identical, the server's key kept in the data
// folder handed to the binding.
TEST_F(TransferLibsTest, UploadsAndDownloadsAFolderOverSftpThroughTheBinding)
{
    const SshPeer& peer = sshPeer();
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    const std::string dataDir = folder.path("data");
    fs::create_directories(dataDir);
    TransferLibs libs(OVRANDO_LIB_DIR, report, dataDir);
    SFTPLib& sftp = libs.sftp();
    ASSERT_TRUE(sftp.available);
    const std::vector<std::pair<std::string, std::string>> files = {
        { "index.htm", "<html>\r\n<body>Round 1</body>\r\n</html>\r\n" },
        { "standings.txt", "1. Ana\n2. Bo\r\n" },
        { "empty.txt", "" },
        { "tournament.ovdz", std::string("PK\3\4\0\0\r\n\xff\xfe", 11) + std::string(100000, '\x1a') },
        { "name with blanks.htm", "blanks" },
    };
    for (const auto& [name, bytes] : files)
        writeBytes(folder.path("up/" + name), bytes);
    fs::remove_all(peer.root + "/binding");
    ASSERT_EQ(sftp.sftpConnect("127.0.0.1", peer.port, peer.user.c_str(), peer.password.c_str()), 0)
        << sftp.sftpGetErrorText();
    ASSERT_EQ(sftp.sftpGodir("binding/site/reports"), 0) << sftp.sftpGetErrorText();
    sftp.sftpMDelete("*.htm");
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(sftp.sftpPut(folder.path("up/" + name).c_str(), name.c_str()), 0) << sftp.sftpGetErrorText();
    fs::create_directories(folder.path("down"));
    for (const auto& [name, bytes] : files) {
        EXPECT_EQ(sftp.sftpExists(name.c_str()), 1) << name;
        EXPECT_EQ(sftp.sftpGet(folder.path("down/" + name).c_str(), name.c_str()), 0) << sftp.sftpGetErrorText();
        EXPECT_EQ(readBytes(folder.path("down/" + name)), bytes) << name;
        EXPECT_EQ(readBytes(peer.root + "/binding/site/reports/" + name), bytes) << name;
    }
    EXPECT_EQ(sftp.sftpClose(), 0);
    EXPECT_NE(readBytes(dataDir + "/known_hosts").find("[127.0.0.1]:" + std::to_string(peer.port)), std::string::npos);
}

// The SFTP library's time limits are set through the binding: a download
// from a server that stops sending ends at the stall limit given.
TEST_F(TransferLibsTest, SftpTimeLimitsAreSetThroughTheBinding)
{
    const SshPeer& peer = sshPeer("unruly");
    ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    writeBytes(peer.root + "/stall.bin", std::string(200000, 'd'));
    const std::string dataDir = folder.path("data");
    fs::create_directories(dataDir);
    TransferLibs libs(OVRANDO_LIB_DIR, report, dataDir);
    SFTPLib& sftp = libs.sftp();
    ASSERT_TRUE(sftp.available);
    ASSERT_NE(sftp.sftpSetTimeLimits, nullptr);
    ASSERT_EQ(sftp.sftpConnect("127.0.0.1", peer.port, peer.user.c_str(), peer.password.c_str()), 0)
        << sftp.sftpGetErrorText();
    sftp.sftpSetTimeLimits(1, 5);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sftp.sftpGet(folder.path("stall.bin").c_str(), "stall.bin"), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_NE(std::string(sftp.sftpGetErrorText()).find("stalled"), std::string::npos) << sftp.sftpGetErrorText();
    sftp.sftpSetTimeLimits(0, 0);
    EXPECT_EQ(sftp.sftpClose(), 0);
}

// The program's way to the mail library: a login over STARTTLS with the
// test authority handed over as the OpenSSL path, and a failure's text from
// the library for the caller to show.
TEST_F(TransferLibsTest, MailsThroughTheBinding)
{
    const SmtpPeer& peer = smtpPeer();
    ASSERT_NE(peer.port("starttls"), 0) << "the SMTP server did not start";
    TransferLibs libs(OVRANDO_LIB_DIR, report);
    PostrunLib& mail = libs.postrun();
    ASSERT_TRUE(mail.available);
    EXPECT_TRUE(messages.empty());
    EXPECT_STREQ(mail.postrunGetErrorText(), "");
    mail.setOpenSSLPath((testCertificates() + "/ca.pem").c_str());
    const int before = peer.count();
    ASSERT_EQ(mail.postrunMessage("localhost", peer.port("starttls"), 1, 1, SmtpPeer::user, SmtpPeer::password, 0, "",
                  0, "", "", "Pairings round 4", "Ann <ann@example.org>", "", "", "arbiter@club.example", "",
                  "Board 1: Ann - Bo", ""),
        1)
        << mail.postrunGetErrorText();
    ASSERT_EQ(peer.count(), before + 1);
    const ReceivedMail m = peer.message(before + 1);
    EXPECT_TRUE(m.tls);
    EXPECT_EQ(m.login, SmtpPeer::user);
    EXPECT_EQ(m.body, std::vector<std::string> { "Board 1: Ann - Bo" });
    EXPECT_EQ(mail.postrunMessage("localhost", peer.port("starttls"), 1, 1, SmtpPeer::user, "wrong", 0, "", 0, "", "",
                  "Pairings round 4", "ann@example.org", "", "", "arbiter@club.example", "", "", ""),
        0);
    EXPECT_NE(std::string(mail.postrunGetErrorText()).find("535"), std::string::npos) << mail.postrunGetErrorText();
    EXPECT_EQ(peer.count(), before + 1);
    // The time limits: a server silent at RCPT is given up after the stall
    // limit set.
    mail.postrunSetTimeLimits(1, 10);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(mail.postrunMessage("127.0.0.1", peer.port("norcpt"), 0, 0, "", "", 0, "", 0, "", "", "Pairings",
                  "ann@example.org", "", "", "arbiter@club.example", "", "", ""),
        0);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2);
    EXPECT_NE(std::string(mail.postrunGetErrorText()).find("for 1 s"), std::string::npos) << mail.postrunGetErrorText();
    mail.postrunSetTimeLimits(0, 0);
}

// The program's way to the HTTP library: a file and a text come through the
// binding, and a failure's text through its added export.
TEST_F(TransferLibsTest, DownloadsThroughTheHttpBinding)
{
    const HttpPeer& peer = httpPeer();
    ASSERT_NE(peer.port, 0) << "the web server did not start";
    writeBytes(peer.root + "/list.txt", "rating list");
    TransferLibs libs(OVRANDO_LIB_DIR, report);
    WebpullLib& web = libs.webpull();
    ASSERT_TRUE(web.available);
    char buffer[16] = {};
    EXPECT_EQ(web.httpGet(peer.url("list.txt").c_str(), buffer, 15, 0, "", 0, "", ""), 11);
    EXPECT_STREQ(buffer, "rating list");
    EXPECT_EQ(web.httpGetFile(peer.url("list.txt").c_str(), folder.path("list.txt").c_str(), 0, "", 0, "", ""), 0);
    EXPECT_EQ(readBytes(folder.path("list.txt")), "rating list");
    EXPECT_EQ(web.httpGetFile(peer.url("gone.txt").c_str(), folder.path("gone.txt").c_str(), 0, "", 0, "", ""), -1);
    EXPECT_NE(std::string(web.webpullGetErrorText()).find("404"), std::string::npos);
    // The limits: a file over the size limit set fails and the old one
    // stays; values of 0 or less bring the defaults back.
    writeBytes(peer.root + "/big.txt", std::string(3000, 'x'));
    web.webpullSetLimits(0, 0, 2);
    EXPECT_EQ(web.httpGetFile(peer.url("big.txt").c_str(), folder.path("list.txt").c_str(), 0, "", 0, "", ""), -1);
    EXPECT_NE(std::string(web.webpullGetErrorText()).find("limit of 2 KB"), std::string::npos)
        << web.webpullGetErrorText();
    EXPECT_EQ(readBytes(folder.path("list.txt")), "rating list");
    web.webpullSetLimits(-1, 0, -5);
    EXPECT_EQ(web.httpGetFile(peer.url("big.txt").c_str(), folder.path("list.txt").c_str(), 0, "", 0, "", ""), 0)
        << web.webpullGetErrorText();
    EXPECT_EQ(readBytes(folder.path("list.txt")), std::string(3000, 'x'));
}

} // namespace
