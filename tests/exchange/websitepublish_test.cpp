// Web site runs published to the test FTP and SFTP servers through the real
// transfer libraries: the order of the uploads, the folders of the site, the
// style sheet's four cases, the removal of an earlier run's files, the
// flags and pictures, and what each answer to a failed upload does.

#include "foundation/dialogform.h"
#include "foundation/fileerror.h"
#include "tests/exchange/websitefixture.h"

#include <gtest/gtest.h>

namespace websitepublish_test {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct PublishTest : WebSiteTest
{
    std::string templates = path("templates");

    PublishTest()
    {
        values.FTPPublish = true;
        values.StyleSheetSrcPath = templates;
        writeBytes(templates + "/ovrando.css", "body { color: black; }\n");
    }
    // A picture of the format with these bytes.
    static void setPicture(PictureWrapper& p, const std::string& file, int format)
    {
        p.readFromFile(file, format);
    }
};

// The style sheet first, the first page next, the pages, then the scripts,
// the flags and the pictures; each in its folder, remotely as locally.
TEST_F(PublishTest, FilesGoUpInTheRunsOrderIntoTheSitesFolders)
{
    values.AddFlag = true;
    values.VerticalText = int(VerticalText::Style2);
    values.PublishMoves = true;
    values.GameType = 0;
    const size_t mark = ftp.mark();
    ASSERT_TRUE(run());
    EXPECT_TRUE(questions.asked.empty());

    const Names up = stored(mark);
    ASSERT_GE(up.size(), 11u);
    EXPECT_EQ(up[0], "ovrando.css");
    EXPECT_EQ(up[1], "index.html");
    // The viewer's files in the order of its viewer.ini.
    const Names tail(up.end() - 9, up.end());
    EXPECT_EQ(tail,
        (Names { "Script/vertical.js", "Script/chess/gameviewer.css", "Script/chess/chessrules.js",
            "Script/chess/movetext.js", "Script/chess/gameviewer.js", "Script/chess/display.js",
            "Script/chess/gamelink.gif", "Flags/nl.gif", "Flags/de.gif" }));
    for (size_t i = 2; i + 9 < up.size(); ++i)
        EXPECT_NE(up[i].find(".htm"), std::string::npos) << up[i]; // the pages between
    // Three players, two of one country: one copy and one upload per flag.
    EXPECT_EQ(count(up, "Flags/nl.gif"), 1u);
    EXPECT_EQ(filesIn(site + "/Flags"), (Names { "de.gif", "nl.gif" }));

    for (const std::string& root : { site, remote() }) {
        SCOPED_TRACE(root);
        EXPECT_EQ(readBytes(root + "/ovrando.css"), "body { color: black; }\n");
        EXPECT_EQ(filesIn(root + "/Script"), (Names { "chess/", "vertical.js" }));
        EXPECT_EQ(readBytes(root + "/Script/vertical.js"), readBytes(program + "/Script/vertical.js"));
        EXPECT_EQ(filesIn(root + "/Script/chess"),
            (Names {
                "chessrules.js", "display.js", "gamelink.gif", "gameviewer.css", "gameviewer.js", "movetext.js" }));
        EXPECT_EQ(readBytes(root + "/Flags/nl.gif"), "GIF89a prog/Flags/nl.gif");
        EXPECT_FALSE(fs::exists(root + "/Pictures"));
    }
}

// Without "Publish moves" no viewer files; without "Vertical text" no script.
TEST_F(PublishTest, ScriptsOnlyWhenTheOptionsAskForThem)
{
    values.GameType = 0;
    values.VerticalText = int(VerticalText::None);
    const size_t mark = ftp.mark();
    ASSERT_TRUE(run());
    const Names up = stored(mark);
    EXPECT_EQ(count(up, "Script/chess/gameviewer.js") + count(up, "Script/vertical.js"), 0u);
    EXPECT_FALSE(fs::exists(site + "/Script"));
    EXPECT_FALSE(fs::exists(remote("Script")));
}

TEST_F(PublishTest, PicturesGoIntoPicturesLogoFirst)
{
    values.AddImage = true;
    values.ShowLogo = true;
    writeBytes(path("logo.png"), "logo bytes");
    writeBytes(path("own.jpg"), "own bytes");
    setPicture(comp.pict, path("logo.png"), PictureWrapper::PNG);
    setPicture(g.players[2]->pict, path("own.jpg"), PictureWrapper::JPEG);
    const size_t mark = ftp.mark();
    ASSERT_TRUE(run());
    const Names up = stored(mark);
    ASSERT_GE(up.size(), 4u);
    EXPECT_EQ(Names(up.end() - 4, up.end()),
        (Names {
            "Pictures/Logo.png", "Pictures/DefaultBoy.jpg", "Pictures/DefaultGirl.jpg", "Pictures/Grp1-Pl3.jpg" }));
    for (const std::string& root : { site, remote() }) {
        SCOPED_TRACE(root);
        EXPECT_EQ(
            filesIn(root + "/Pictures"), (Names { "DefaultBoy.jpg", "DefaultGirl.jpg", "Grp1-Pl3.jpg", "Logo.png" }));
        EXPECT_EQ(readBytes(root + "/Pictures/Logo.png"), "logo bytes");
        EXPECT_EQ(readBytes(root + "/Pictures/Grp1-Pl3.jpg"), "own bytes");
        EXPECT_EQ(readBytes(root + "/Pictures/DefaultGirl.jpg"), readBytes(program + "/Img/DefaultGirl.jpg"));
    }
    EXPECT_FALSE(fs::exists(site + "/Flags"));
}

// "Overwrite existing" off: a flag or picture already on the server is not
// sent again, and a picture already in the local site is not rewritten.
TEST_F(PublishTest, OverwriteOffLeavesExistingPicturesAndFlagsAlone)
{
    values.OverwritePictures = false;
    values.AddImage = true;
    writeBytes(path("own.jpg"), "own bytes");
    setPicture(g.players[0]->pict, path("own.jpg"), PictureWrapper::JPEG);
    writeBytes(remote("Pictures/DefaultBoy.jpg"), "server's boy");
    writeBytes(site + "/Pictures/Grp1-Pl1.jpg", "local old");
    const size_t mark = ftp.mark();
    ASSERT_TRUE(run());
    const Names up = stored(mark);
    EXPECT_EQ(count(up, "Pictures/DefaultBoy.jpg"), 0u);
    EXPECT_EQ(count(up, "Pictures/DefaultGirl.jpg"), 1u);
    EXPECT_EQ(readBytes(remote("Pictures/DefaultBoy.jpg")), "server's boy");
    EXPECT_EQ(readBytes(site + "/Pictures/Grp1-Pl1.jpg"), "local old");
    EXPECT_EQ(readBytes(remote("Pictures/Grp1-Pl1.jpg")), "local old");

    values.AddImage = false;
    values.AddFlag = true;
    writeBytes(remote("Flags/de.gif"), "server's flag");
    const size_t again = ftp.mark();
    ASSERT_TRUE(run());
    EXPECT_EQ(count(stored(again), "Flags/de.gif"), 0u);
    EXPECT_EQ(count(stored(again), "Flags/nl.gif"), 1u);
    EXPECT_EQ(readBytes(remote("Flags/de.gif")), "server's flag");
}

TEST_F(PublishTest, StyleSheetCases)
{
    program = path("prog"); // no CSS folder: the template is the one given or none
    struct Case
    {
        bool target, source, overwrite;
        const char* local; // the site's style sheet afterwards; null: none
        const char* server; // the server's afterwards; null: none
        bool warned;
    } const cases[] = {
        { true, true, true, "template", "template", false },
        { true, true, false, "old", "server's", false }, // nothing replaced
        { true, false, true, "old", "old", false },
        { false, true, true, "template", "template", false },
        { false, false, true, nullptr, nullptr, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.target << c.source << c.overwrite);
        fs::remove_all(site);
        fs::remove_all(remote());
        fs::remove_all(templates);
        if (c.target)
            writeBytes(site + "/ovrando.css", "old");
        else
            fs::create_directories(site);
        if (c.source)
            writeBytes(templates + "/ovrando.css", "template");
        if (!c.overwrite)
            writeBytes(remote("ovrando.css"), "server's");
        values.OverwriteStyleSheet = c.overwrite;
        questions.asked.clear();
        const size_t mark = ftp.mark();
        ASSERT_TRUE(run());
        EXPECT_EQ(fs::exists(site + "/ovrando.css") ? readBytes(site + "/ovrando.css") : "-", c.local ? c.local : "-");
        EXPECT_EQ(
            fs::exists(remote("ovrando.css")) ? readBytes(remote("ovrando.css")) : "-", c.server ? c.server : "-");
        EXPECT_EQ(count(stored(mark), "ovrando.css"), c.local && c.overwrite ? 1u : 0u);
        ASSERT_EQ(questions.asked.size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(questions.asked[0].message, texts.noStyleSheet);
        }
    }
}

// "Delete existing data": the pages, games and pictures of an earlier run go,
// locally and on the server; other files and folders stay. Without it they
// stay too.
TEST_F(PublishTest, DeleteExistingDataClearsTheEarlierRun)
{
    const Names old { "old.html", "old.pgn", "old.pdn", "keep.txt", "Pictures/old.jpg", "Pictures/old.ico",
        "Pictures/keep.txt" };
    for (bool del : { false, true }) {
        SCOPED_TRACE(del);
        for (const std::string& name : old) {
            writeBytes(site + "/" + name, "old");
            writeBytes(remote(name), "old");
        }
        fs::create_directories(site + "/folder.html");
        fs::create_directories(remote("folder.html"));
        values.DeleteExistingData = del;
        ASSERT_TRUE(run());
        for (const std::string& root : { site, remote() })
            for (const std::string& name : old) {
                const bool gone = del && name.find("keep") == std::string::npos;
                EXPECT_EQ(fs::exists(root + "/" + name), !gone) << root << " " << name;
            }
        EXPECT_TRUE(fs::is_directory(site + "/folder.html"));
        EXPECT_TRUE(fs::exists(site + "/index.html"));
        EXPECT_TRUE(fs::exists(remote("index.html")));
    }
}

// A round page the server refuses (its name is a folder there). Skip goes on with
// the next file; "Generate local" finishes the site locally without further
// uploads; Cancel stops: nothing more is written and the session is closed.
TEST_F(PublishTest, AFailedUploadIsSkippedGoneLocalOrCancelled)
{
    values.AddFlag = true;
    values.VerticalText = int(VerticalText::Style1);
    struct Case
    {
        PublishChoice answer;
        bool result;
        bool moreUploads;
        bool finishedLocally;
    } const cases[] = {
        { PublishChoice::Skip, true, true, true },
        { PublishChoice::Local, true, false, true },
        { PublishChoice::Cancel, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        fs::remove_all(site);
        fs::remove_all(remote());
        fs::create_directories(site);
        fs::create_directories(remote("Grp1-Rd1.html"));
        questions.asked.clear();
        questions.answers = { c.answer };
        const size_t mark = ftp.mark();
        auto gen = generator();
        EXPECT_EQ(gen->generate(progress), c.result);
        EXPECT_EQ(gen->processAbort, !c.result);
        EXPECT_EQ(questions.asked.size(), 1u);
        const Names up = stored(mark);
        const size_t failed = position(up, "Grp1-Rd1.html");
        ASSERT_LT(failed, up.size());
        EXPECT_EQ(up.size() > failed + 1, c.moreUploads);
        EXPECT_EQ(fs::exists(site + "/Grp1-PLst.html"), c.finishedLocally);
        EXPECT_EQ(fs::exists(site + "/Script/vertical.js"), c.finishedLocally);
        if (c.finishedLocally) {
            EXPECT_TRUE(fs::exists(site + "/Flags/de.gif"));
        }
        EXPECT_EQ(fs::exists(remote("Grp1-PLst.html")), c.moreUploads);
        EXPECT_EQ(fs::exists(remote("Script/vertical.js")), c.moreUploads);
        const Names last = ftp.commandsSince(mark, { "QUIT" });
        EXPECT_EQ(last.size(), 1u); // the session is closed whatever the answer
    }
}

// A connection that cannot be made and is cancelled: nothing at all is
// written. Publishing off: every file is written locally and still moves the
// progress bar on by one.
// The first page's and the style sheet's names, kept in the competition
// file, name files of the site's folder only: a path is cut to its last
// part, locally and on the server, and a name of nothing takes the default.
TEST_F(PublishTest, FirstPageAndStyleSheetStayInTheSitesFolder)
{
    struct Case
    {
        const char* index;
        const char* style;
        int pageType;
        const char* plainIndex; // the first page written, .php for the redirect
        const char* plainStyle;
    } const cases[] = {
        { "../../escape_index.html", "../../escape.css", int(WebMode::IFrame), "escape_index.html", "escape.css" },
        { "..\\..\\win.html", "/tmp/abs.css", int(WebMode::JavaScript), "win.html", "abs.css" },
        { "../../escape_index.html", "sub/..", int(WebMode::PhpRedirect), "escape_index.php", "ovrando.css" },
        { "..", " ", int(WebMode::Frameset), "index.html", "ovrando.css" },
    };
    // The site two folders down, so that a name's way up stays in the
    // test's folder, where it is looked for.
    site = path("a/b/site");
    values.baseDirectory = site;
    values.OverwriteStyleSheet = true;
    fs::create_directories(site);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        values.indexFile = c.index;
        values.stylesheetFile = c.style;
        values.IndexPageType = c.pageType;
        writeBytes(templates + "/" + c.plainStyle, "body { }\n");
        const size_t mark = ftp.mark();
        ASSERT_TRUE(run());
        const Names up = stored(mark);
        EXPECT_EQ(count(up, c.plainStyle), 1u);
        EXPECT_EQ(count(up, c.plainIndex), 1u);
        for (const std::string& root : { site, remote() }) {
            EXPECT_TRUE(fs::is_regular_file(root + "/" + c.plainIndex)) << root;
            EXPECT_TRUE(fs::is_regular_file(root + "/" + c.plainStyle)) << root;
        }
        // Every page links the style sheet by its plain name.
        EXPECT_NE(
            readBytes(site + "/" + generator()->PlayerListURL(g)).find("href=\"" + std::string(c.plainStyle) + "\""),
            std::string::npos);
    }
    for (const std::string& root : { path(""), ftp.root })
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            const std::string name = e.path().filename().string();
            const bool ours = name.starts_with("escape") || name.starts_with("win") || name.starts_with("abs");
            if (ours && e.path().parent_path() != fs::path(templates)) {
                EXPECT_TRUE(e.path().parent_path() == site || e.path().parent_path() == remote()) << e.path();
            }
        }
}

TEST_F(PublishTest, FailedConnectWritesNothingUnpublishedWritesAll)
{
    values.FTPPassword = "wrong";
    values.AddFlag = true;
    questions.answers = { PublishChoice::Cancel };
    const size_t mark = ftp.mark();
    auto gen = generator();
    EXPECT_FALSE(gen->generate(progress));
    EXPECT_TRUE(gen->processAbort);
    EXPECT_EQ(filesIn(site), Names {});
    EXPECT_TRUE(stored(mark).empty());

    values.FTPPublish = false;
    progress.updates.clear();
    ASSERT_TRUE(run());
    EXPECT_TRUE(stored(mark).empty());
    const Names written = filesIn(site);
    EXPECT_TRUE(std::count(written.begin(), written.end(), "index.html"));
    EXPECT_EQ(filesIn(site + "/Flags"), (Names { "de.gif", "nl.gif" }));
    // Every file: its name at position p, then at p + 1.
    ASSERT_EQ(progress.updates.size() % 2, 0u);
    int files = 0;
    for (size_t i = 0; i < progress.updates.size(); i += 2) {
        EXPECT_EQ(progress.updates[i].first, progress.updates[i + 1].first);
        EXPECT_EQ(progress.updates[i + 1].second, progress.updates[i].second + 1);
        ++files;
    }
    EXPECT_EQ(progress.updates.front(), std::make_pair(std::string("ovrando.css"), 0));
    EXPECT_EQ(progress.updates.back(), std::make_pair(std::string("de.gif"), 2));
    EXPECT_EQ(size_t(files), filesUnder(site));
}

TEST_F(PublishTest, TheTargetFolderIsCreatedOnlyWhenTheUserSaysSo)
{
    values.FTPPublish = false;
    values.baseDirectory = path("new/site");
    questions.answers = { Answer::No };
    EXPECT_FALSE(run());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].message, texts.createTargetDir);
    EXPECT_EQ(questions.asked[0].dflt, 1); // "No" is the default
    EXPECT_FALSE(fs::exists(path("new")));

    questions.answers = { Answer::Yes };
    EXPECT_TRUE(run());
    EXPECT_TRUE(fs::exists(path("new/site/index.html")));

    writeBytes(path("file"), "a file, not a folder");
    values.baseDirectory = path("file/site");
    questions.asked.clear();
    questions.answers = { Answer::Yes };
    EXPECT_FALSE(run());
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[1].message, "Unable to create directory \"" + values.baseDirectory + "\"");
}

struct SftpPublishTest : PublishTest
{
    const SshPeer& ssh = sshPeer();
};

// The same site over SFTP: the same folders on the server.
TEST_F(SftpPublishTest, TheSiteHasTheSameLayoutOverSftp)
{
    if (ssh.port == 0)
        GTEST_SKIP() << ssh.skipReason;
    values.useSFTP = true;
    values.FTPPort = ssh.port;
    values.FTPUser = ssh.user;
    values.FTPPassive = false;
    values.AddImage = true;
    values.VerticalText = int(VerticalText::Style1);
    values.PublishMoves = true;
    values.GameType = 0;
    ASSERT_TRUE(run());
    EXPECT_TRUE(questions.asked.empty());
    const std::string root = ssh.root + "/" + values.FTPDir;
    EXPECT_EQ(readBytes(root + "/ovrando.css"), readBytes(site + "/ovrando.css"));
    EXPECT_EQ(readBytes(root + "/index.html"), readBytes(site + "/index.html"));
    for (const char* folder : { "/Script", "/Script/chess", "/Pictures" })
        EXPECT_EQ(filesIn(root + folder), filesIn(site + folder)) << folder;
    EXPECT_EQ(filesIn(root + "/Pictures"), (Names { "DefaultBoy.jpg", "DefaultGirl.jpg" }));
}

} // namespace websitepublish_test
