// The upload session against the real FTP server (pyftpdlib) and SSH server
// (asyncssh) through the real libraries: the password prompt, each failure
// question's buttons and what each answer does, the kept folder, and what
// the log holds.

#include "exchange/ftpconnection.h"
#include "tests/exchange/ftpsessionfixture.h"
#include "texts/textdispatch.h"
#include "texts/textfiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ftpconnection_test {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using C = PublishChoice;

const Strings kUploadButtons = { "Retry", "Skip", "Reconnect", "Generate local", "&Cancel" };
const Strings kFolderButtons = { "Retry", "Reconnect", "Generate local", "&Cancel" };
const Strings kConnectButtons = { "Retry", "Enter again", "Generate local", "&Cancel" };

struct FtpConnectionTest : FtpSessionTest
{
    const FtpPeer& peer = ftpPeer();

    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the FTP server did not start";
    }

    // A folder of the server's for one case, emptied; its name as the
    // session gives it.
    std::string serverDir(const std::string& name) const
    {
        fs::remove_all(peer.root + "/" + name);
        return name;
    }
};

// An empty password is asked for before the first attempt; a refused login
// asks what to do, and "Enter again" asks for the password once more.
TEST_F(FtpConnectionTest, AsksForTheMissingPasswordAndAgainAfterARefusedLogin)
{
    const std::string dir = serverDir("prompt");
    auto c = ftpSession("");
    typed = { "wrong", FtpPeer::password };
    questions.answers = { C::Reenter };
    const size_t mark = peer.mark();
    ASSERT_TRUE(c->ftpConnect(dir));
    EXPECT_EQ(prompts, (Strings { "Password for arbiter:", "Password for arbiter:" }));
    ASSERT_EQ(questions.asked.size(), 1u);
    const DialogRequest& q = questions.asked[0];
    EXPECT_EQ(q.icon, "WD_QUESTION");
    EXPECT_EQ(q.caption, "Question");
    EXPECT_EQ(q.message.rfind("An FTP error occured. The FTP client responded:\n", 0), 0u) << q.message;
    EXPECT_GT(q.message.size(), std::string("An FTP error occured. The FTP client responded:\n").size());
    EXPECT_EQ(q.captions, kConnectButtons);
    EXPECT_EQ(q.results, (std::vector<int> { 4, 6, 1, 2 }));
    EXPECT_EQ(q.dflt, 0);
    EXPECT_EQ(peer.commandsSince(mark, { "USER" }).size(), 2u);
    EXPECT_TRUE(c->isConnected());
    EXPECT_EQ(c->subDir(), dir);
    EXPECT_TRUE(fs::is_directory(peer.root + "/" + dir)) << "the folder is made";
    EXPECT_TRUE(c->ftpDisconnect());
}

// A cancelled prompt ends the connect without a question and without
// reaching the server.
TEST_F(FtpConnectionTest, CancelledPromptFailsWithoutAQuestion)
{
    auto c = ftpSession("");
    const size_t mark = peer.mark();
    EXPECT_FALSE(c->ftpConnect(serverDir("cancelled")));
    EXPECT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_FALSE(c->isActive());
    EXPECT_TRUE(peer.commandsSince(mark, { "USER" }).empty());
}

// The answers to a refused login: Retry tries again with the same password,
// "Generate local" goes on without the server, Cancel gives up.
TEST_F(FtpConnectionTest, AnswersToARefusedLogin)
{
    struct Case
    {
        std::vector<C> answers;
        bool result;
        size_t logins;
    };
    const Case cases[] = {
        { { C::Retry, C::Cancel }, false, 2 },
        { { C::Local }, true, 1 },
        { { C::Cancel }, false, 1 },
    };
    for (const Case& k : cases) {
        questions.asked.clear();
        questions.answers = { k.answers.begin(), k.answers.end() };
        auto c = ftpSession("not-the-password");
        const size_t mark = peer.mark();
        EXPECT_EQ(c->ftpConnect(serverDir("refused")), k.result);
        EXPECT_EQ(peer.commandsSince(mark, { "USER" }).size(), k.logins);
        EXPECT_EQ(questions.asked.size(), k.answers.size());
        EXPECT_FALSE(c->isActive());
        EXPECT_TRUE(prompts.empty()) << "a stored password is not asked for";
        // Inactive: nothing more reaches the server.
        const size_t after = peer.mark();
        EXPECT_TRUE(c->ftpGoDir("more"));
        EXPECT_TRUE(c->ftpWriteFile(localFile("a.txt", "a"), "a.txt"));
        EXPECT_TRUE(c->ftpDisconnect());
        EXPECT_TRUE(peer.commandsSince(after).empty());
    }
}

// A failed upload (its name is taken by a folder) asks with the upload's
// buttons; each answer's outcome, and what the session does after it.
TEST_F(FtpConnectionTest, AnswersToAFailedUpload)
{
    struct Case
    {
        std::vector<C> answers;
        bool result;
        bool active;
        size_t stores; // STOR commands of the failing upload
    };
    const Case cases[] = {
        { { C::Skip }, true, true, 1 },
        { { C::Retry, C::Skip }, true, true, 2 },
        { { C::Local }, true, false, 1 },
        { { C::Cancel }, false, false, 1 },
    };
    const std::string good = localFile("good.txt", "line 1\r\nline 2\n");
    for (const Case& k : cases) {
        const std::string dir = serverDir("upload");
        fs::create_directories(peer.root + "/" + dir + "/taken");
        auto c = ftpSession(FtpPeer::password);
        ASSERT_TRUE(c->ftpConnect(dir));
        questions.asked.clear();
        questions.answers = { k.answers.begin(), k.answers.end() };
        const size_t mark = peer.mark();
        EXPECT_EQ(c->ftpWriteFile(good, "taken"), k.result);
        EXPECT_EQ(c->isActive(), k.active);
        EXPECT_EQ(peer.commandsSince(mark, { "STOR" }).size(), k.stores);
        ASSERT_EQ(questions.asked.size(), k.answers.size());
        EXPECT_EQ(captions(0), kUploadButtons);
        EXPECT_EQ(questions.asked[0].results, (std::vector<int> { 4, 5, 6, 1, 2 }));
        // The next upload runs while active, and is skipped after "Generate
        // local" and Cancel without reaching the server.
        const size_t next = peer.mark();
        EXPECT_TRUE(c->ftpWriteFile(good, "next.txt"));
        EXPECT_TRUE(c->ftpGoDir("deeper"));
        if (k.active)
            EXPECT_EQ(readBytes(peer.root + "/" + dir + "/next.txt"), "line 1\r\nline 2\n");
        else {
            EXPECT_FALSE(fs::exists(peer.root + "/" + dir + "/next.txt"));
            EXPECT_TRUE(peer.commandsSince(next, { "STOR", "CWD", "MKD" }).empty());
        }
        // The final disconnect closes without a question either way.
        const size_t askedBefore = questions.asked.size();
        EXPECT_TRUE(c->ftpDisconnect());
        EXPECT_FALSE(c->isConnected());
        EXPECT_EQ(questions.asked.size(), askedBefore);
    }
}

// "Reconnect" after a failed upload in Flags, entered from www: the session
// logs in again and walks www/Flags in one folder change, then retries.
TEST_F(FtpConnectionTest, ReconnectReturnsToTheKeptFolderInOneChange)
{
    const std::string site = serverDir("www");
    fs::create_directories(peer.root + "/www/Flags/taken");
    auto c = ftpSession(FtpPeer::password);
    ASSERT_TRUE(c->ftpConnect(site));
    ASSERT_TRUE(c->ftpGoDir("Flags"));
    EXPECT_EQ(c->subDir(), "www/Flags");
    questions.answers = { C::Reconnect, C::Skip };
    const size_t mark = peer.mark();
    const std::string logBefore = logText();
    EXPECT_TRUE(c->ftpWriteFile(localFile("flag.png", "png"), "taken"));
    EXPECT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(peer.commandsSince(mark, { "USER" }).size(), 1u);
    EXPECT_EQ(peer.commandsSince(mark, { "STOR" }).size(), 2u) << "tried again after the reconnect";
    const std::string logged = logText().substr(logBefore.size());
    EXPECT_EQ(countOf(logged, "FTP cd start"), 1u) << logged;
    EXPECT_EQ(countOf(logged, "FTP cd start www/Flags"), 1u) << logged;
    EXPECT_EQ(c->subDir(), "www/Flags");
    ASSERT_TRUE(c->ftpWriteFile(localFile("flag.png", "png"), "flag.png"));
    EXPECT_EQ(readBytes(peer.root + "/www/Flags/flag.png"), "png");
    EXPECT_TRUE(c->ftpDisconnect());
}

// "Reconnect" to a server that has gone: its farewell fails ("Skip"), then
// the connect ("Generate local"): the upload counts as done and is not
// tried again.
TEST_F(FtpConnectionTest, ReconnectThatGoesLocalEndsTheUpload)
{
    const std::string dir = path("gone-server");
    fs::create_directories(dir + "/root");
    const int port = TestPeer::start({ "/usr/bin/python3", OVRANDO_FTP_PEER, "{port}", dir + "/root", dir + "/log" });
    ASSERT_NE(port, 0);
    auto c = ftpSession(FtpPeer::password, port);
    ASSERT_TRUE(c->ftpConnect("site"));
    TestPeer::stopServer(port);
    questions.answers = { C::Reconnect, C::Skip, C::Local };
    const std::string logBefore = logText();
    EXPECT_TRUE(c->ftpWriteFile(localFile("late.txt", "late"), "late.txt"));
    ASSERT_EQ(questions.asked.size(), 3u);
    EXPECT_EQ(captions(1), (Strings { "Retry", "Skip", "&Cancel" }));
    EXPECT_EQ(captions(2), (Strings { "Retry", "Enter again", "Generate local", "&Cancel" }));
    EXPECT_FALSE(c->isActive());
    const std::string logged = logText().substr(logBefore.size());
    EXPECT_EQ(countOf(logged, "FTP write file loop"), 1u) << logged;
    EXPECT_TRUE(c->ftpDisconnect());
    EXPECT_EQ(questions.asked.size(), 3u);
}

// A folder change that fails (its name is taken by a file) asks with the
// folder buttons; "Generate local" goes on without the server.
TEST_F(FtpConnectionTest, FailedFolderChangeAsksWithTheFolderButtons)
{
    const std::string dir = serverDir("folders");
    fs::create_directories(peer.root + "/" + dir);
    writeBytes(peer.root + "/" + dir + "/blocked", "a file");
    auto c = ftpSession(FtpPeer::password);
    ASSERT_TRUE(c->ftpConnect(dir));
    questions.answers = { C::Local };
    EXPECT_TRUE(c->ftpGoDir("blocked"));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(captions(0), kFolderButtons);
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(c->subDir(), dir) << "a failed change keeps the folder";
    EXPECT_TRUE(c->ftpReconnect()) << "inactive: nothing to reconnect";
    EXPECT_TRUE(c->ftpDisconnect());
    EXPECT_EQ(questions.asked.size(), 1u);
}

// The kept folder follows each change; ".." leaves the last folder.
TEST(FtpSubDirTest, KeptFolderFollowsTheChanges)
{
    struct Case
    {
        Strings changes;
        std::string kept;
    };
    const Case cases[] = {
        { { "www" }, "www" },
        { { "www", "Flags" }, "www/Flags" },
        { { "www", "Flags", ".." }, "www" },
        { { "www", ".." }, "" },
        { { ".." }, "" },
        { { "site/www", "Flags", "..", "..", "Pics" }, "site/Pics" },
    };
    for (const Case& k : cases) {
        FTPConnection c({}, nullptr);
        for (const std::string& dir : k.changes)
            c.updateSubDirStat(dir);
        EXPECT_EQ(c.subDir(), k.kept) << ::testing::PrintToString(k.changes);
    }
}

// Every step is logged; neither the login's nor the proxy's password ever
// is, also not when typed at the prompt or after a refused login.
TEST_F(FtpConnectionTest, LogHoldsTheStepsButNoPassword)
{
    const std::string dir = serverDir("logged");
    auto c = ftpSession("secret-wrong-1");
    c->setProxy(0, "", 0, "proxyuser", "proxy-secret-2");
    typed = { FtpPeer::password };
    questions.answers = { C::Reenter };
    ASSERT_TRUE(c->ftpConnect(dir));
    ASSERT_TRUE(c->ftpWriteFile(localFile("page.htm", "<p>"), "page.htm"));
    ASSERT_TRUE(c->ftpDisconnect());
    const std::string log = logText();
    for (const char* line :
        { "FTP connect start arbiter->127.0.0.1", "FTP connect loop", "FTP error:An FTP error occured.",
            "FTP Connect end", "FTP cd start logged", "FTP write file start page.htm", "FTP disconnect start" })
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    for (const char* secret : { "secret-wrong-1", "proxy-secret-2", FtpPeer::password })
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

// A missing library is said at the connect, which fails; the session is
// inactive then.
TEST_F(FtpConnectionTest, MissingLibraryIsSaid)
{
    TestFolder empty;
    libs.reset();
    libs = std::make_unique<TransferLibs>(empty.dir.string(), [](const std::string&) {});
    for (const bool sftp : { false, true }) {
        auto c = sftp ? sftpSession("x") : ftpSession("x");
        questions.answers = { C::Retry };
        EXPECT_FALSE(c->ftpConnect("any"));
        EXPECT_FALSE(c->isActive());
        EXPECT_EQ(questions.lastCaption, "Error");
        EXPECT_EQ(questions.lastMessage,
            sftp ? "SFTP not available.\nLibrary missing or incompatible."
                 : "FTP not available.\nLibrary missing or incompatible.");
        EXPECT_TRUE(c->ftpWriteFile(localFile("x.txt", "x"), "x.txt"));
        EXPECT_TRUE(c->ftpDisconnect());
    }
}

struct SftpConnectionTest : FtpSessionTest
{
    const SshPeer& peer = sshPeer();

    void SetUp() override
    {
        ASSERT_NE(peer.port, 0) << "the SSH server did not start";
    }
};

// SFTP: the password asked for, the folders made, a reconnect after a failed
// upload back into the kept folder, the server's key kept in the data
// folder.
TEST_F(SftpConnectionTest, UploadsIntoAMadeFolderAndReconnects)
{
    fs::remove_all(peer.root + "/sftpsite");
    fs::create_directories(peer.root + "/sftpsite/reports/taken");
    auto c = sftpSession("");
    c->setProxy(3, "127.0.0.1", 1, "nobody", "none"); // SFTP takes no proxy
    typed = { peer.password };
    const size_t first = peer.mark();
    ASSERT_TRUE(c->ftpConnect("sftpsite"));
    const size_t loginLines = peer.loginsSince(first);
    EXPECT_EQ(prompts, Strings { "Password for " + peer.user + ":" });
    ASSERT_TRUE(c->ftpGoDir("reports/new"));
    const std::string bytes = std::string("PK\3\4\0\r\n\xff", 8) + std::string(5000, 'x');
    ASSERT_TRUE(c->ftpWriteFile(localFile("table.xlsx", bytes), "table.xlsx"));
    EXPECT_EQ(readBytes(peer.root + "/sftpsite/reports/new/table.xlsx"), bytes);
    ASSERT_TRUE(c->ftpGoDir(".."));
    EXPECT_EQ(c->subDir(), "sftpsite/reports");

    questions.answers = { C::Reconnect, C::Skip };
    const size_t logins = peer.mark();
    EXPECT_TRUE(c->ftpWriteFile(localFile("x.txt", "x"), "taken"));
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0].message.rfind("An SFTP error occured. The SFTP client responded:\n", 0), 0u);
    EXPECT_EQ(captions(0), kUploadButtons);
    EXPECT_EQ(peer.loginsSince(logins), loginLines) << "one login more";
    ASSERT_TRUE(c->ftpWriteFile(localFile("x.txt", "x"), "x.txt"));
    EXPECT_EQ(readBytes(peer.root + "/sftpsite/reports/x.txt"), "x");
    EXPECT_EQ(prompts.size(), 1u) << "the typed password serves the reconnect";
    EXPECT_TRUE(c->ftpDisconnect());
    EXPECT_NE(readBytes(settings.datadir + "/known_hosts").find("[127.0.0.1]:" + std::to_string(peer.port)),
        std::string::npos);
}

} // namespace ftpconnection_test

namespace ftpconnection_test {

// Gives texts a language file that marks the FTP (6755) and SFTP (6757)
// error texts, written at lang.
bool readErrorMarkers(const std::string& lang, TextDispatcher& texts, const Settings& settings)
{
    writeBytes(lang, "<6755><#6755 %s>\n<6757><#6757 %s>\n<0><>");
    return processWordFile(
        lang, [&texts](const std::string& key, const std::string& text) { texts.setText(key, text); }, settings);
}

// A language file's FTP and SFTP error texts carry the client's own error
// text in the question a failed upload asks.
TEST_F(FtpConnectionTest, AFailedUploadAsksInTheLanguageReadWithTheClientsText)
{
    TextDispatcher texts;
    ASSERT_TRUE(readErrorMarkers(path("markers.lang"), texts, settings));
    const std::string dir = serverDir("marked");
    fs::create_directories(peer.root + "/" + dir + "/taken");
    auto c = ftpSession(FtpPeer::password);
    ASSERT_TRUE(c->ftpConnect(dir));
    questions.answers = { C::Skip };
    EXPECT_TRUE(c->ftpWriteFile(localFile("x.txt", "x"), "taken"));
    ASSERT_EQ(questions.asked.size(), 1u);
    const std::string& message = questions.asked[0].message;
    EXPECT_EQ(message.rfind("#6755 ", 0), 0u) << message;
    EXPECT_GT(message.size(), std::string("#6755 ").size()) << "the client's error text follows";
    EXPECT_EQ(message.find("An FTP error"), std::string::npos);
    EXPECT_TRUE(c->ftpDisconnect());
}

TEST_F(SftpConnectionTest, AFailedUploadAsksInTheLanguageReadWithTheClientsText)
{
    TextDispatcher texts;
    ASSERT_TRUE(readErrorMarkers(path("markers.lang"), texts, settings));
    fs::remove_all(peer.root + "/sftpmarked");
    fs::create_directories(peer.root + "/sftpmarked/taken");
    auto c = sftpSession(peer.password);
    ASSERT_TRUE(c->ftpConnect("sftpmarked"));
    questions.answers = { C::Skip };
    EXPECT_TRUE(c->ftpWriteFile(localFile("x.txt", "x"), "taken"));
    ASSERT_EQ(questions.asked.size(), 1u);
    const std::string& message = questions.asked[0].message;
    EXPECT_EQ(message.rfind("#6757 ", 0), 0u) << message;
    EXPECT_GT(message.size(), std::string("#6757 ").size()) << "the client's error text follows";
    EXPECT_TRUE(c->ftpDisconnect());
}

} // namespace ftpconnection_test
