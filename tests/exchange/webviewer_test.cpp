// The viewer packages: viewer.ini read as its format says, the packages
// looked up under the program folder only, and the set bound to the
// resource file's "Viewers" section.

#include "exchange/webviewer.h"
#include "foundation/settings.h"
#include "tests/competition/competitionfixture.h"
#include "tests/exchange/webviewerfixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace webviewer_test {

namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, and the packages a test needs are written below
// its folder member before a WebViewer reads them. The settings that the resource file test uses
// come from the CompetitionTest base.
struct WebViewerTest : CompetitionTest
{
    TestFolder folder;

    std::string dir(const std::string& name) const
    {
        return folder.path(name);
    }
};

TEST_F(WebViewerTest, ViewerIniGivesSectionsKeysCommentsAndFlags)
{
    // The text mixes what the reader must accept with what it must pass over: blanks around a
    // header, keys and section names in other letter case, a line without an equals sign, an
    // unknown key, and a Name inside [Other] that must not reach the viewer. missing.js is listed
    // but left out of the files created.
    writeViewerPackage(folder.dir / "pkg",
        "# a comment line\r\n"
        "Name = ignored before any section\r\n"
        "  [CONFIG]  \r\n"
        "name = First name\r\n"
        "Name = Board viewer   # the later line wins, without its comment\r\n"
        "ViewerIndex = 1\r\n"
        "remotedir = boards\r\n"
        "GameType=chess\r\n"
        "NoEqualsSign\r\n"
        "Unknown = x\r\n"
        "\r\n"
        "[Other]\r\n"
        "Name = not this\r\n"
        "[files]\r\n"
        "board.js ; Script\r\n"
        "board.css;CSS\r\n"
        "both.js; CssScript\r\n"
        "pieces/wk.png\r\n"
        "missing.js;script\r\n"
        "notes.txt # copied only\r\n",
        { "board.js", "board.css", "both.js", "pieces/wk.png", "notes.txt" });
    WebViewer v(dir("pkg"));
    ASSERT_TRUE(v.valid);
    EXPECT_EQ(v.ViewerPath, dir("pkg"));
    EXPECT_EQ(v.ViewerConfig, dir("pkg") + "/viewer.ini");
    EXPECT_EQ(v.Name, "Board viewer");
    EXPECT_EQ(v.ViewerIndex, 1);
    EXPECT_EQ(v.RemoteDir, "boards");
    EXPECT_EQ(v.GameType, "chess");
    struct Expected
    {
        const char* name;
        int flags;
    };
    // The order is that of the [files] section. CssScript sets both bits, and a line without a
    // type, such as pieces/wk.png, gets 0.
    const std::vector<Expected> expected = { { "board.js", wvfScript }, { "board.css", wvfCss },
        { "both.js", wvfCss | wvfScript }, { "pieces/wk.png", 0 }, { "notes.txt", 0 } };
    // Six files are listed and five exist. This has to be an ASSERT, because the loop below
    // indexes v.Files by the expected count.
    ASSERT_EQ(v.Files.size(), expected.size()) << "the missing file is skipped";
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(v.Files[i].filename, expected[i].name);
        EXPECT_EQ(v.Files[i].flags, expected[i].flags) << expected[i].name;
    }
}

TEST_F(WebViewerTest, AViewerNeedsANameAndANumericViewerIndex)
{
    struct Case
    {
        const char* config;
        bool valid;
        int index;
    };
    // The index is checked apart from validity: a package without a name is invalid yet keeps its
    // index 1, while a missing, non-numeric or negative one reads as -1. "1x" is refused whole,
    // not read as 1, and 7 is accepted although it has no game name of its own.
    const Case cases[] = {
        { "Name=A\nViewerIndex=2\n", true, 2 },
        { "Name=A\n", false, -1 },
        { "Name=A\nViewerIndex=chess\n", false, -1 },
        { "Name=A\nViewerIndex=1x\n", false, -1 },
        { "Name=A\nViewerIndex=-1\n", false, -1 },
        { "ViewerIndex=1\n", false, 1 },
        { "Name=A\nViewerIndex=7\n", true, 7 },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        const fs::path pkg = folder.dir / ("pkg" + std::to_string(n++));
        writeViewerPackage(pkg, std::string("[Config]\n") + c.config);
        WebViewer v(pkg.string());
        EXPECT_EQ(v.valid, c.valid);
        EXPECT_EQ(v.ViewerIndex, c.index);
    }
    // The two failures differ in what is left behind: a folder that does not exist leaves
    // ViewerPath empty, while a folder without viewer.ini keeps its path and leaves just
    // ViewerConfig empty.
    WebViewer none(dir("nowhere"));
    EXPECT_FALSE(none.valid);
    EXPECT_EQ(none.ViewerPath, "");
    fs::create_directories(folder.dir / "noini");
    WebViewer noIni(dir("noini"));
    EXPECT_FALSE(noIni.valid);
    EXPECT_EQ(noIni.ViewerPath, dir("noini"));
    EXPECT_EQ(noIni.ViewerConfig, "");
}

TEST_F(WebViewerTest, TheListedNameIsTheGameKindsOrTheViewersOwn)
{
    struct Case
    {
        int index;
        const char* remote;
        const char* name;
        const char* remoteDir;
    };
    // Index 7 has no listed name, so getName falls back to the package's Name. An empty RemoteDir
    // makes getRemoteDir fall back to that Name too, not to the game's: index 2 lists as Draughts
    // but gives "My viewer".
    const Case cases[] = {
        { 0, "", "User defined", "My viewer" },
        { 1, "chess", "Chess", "chess" },
        { 2, "", "Draughts", "My viewer" },
        { 3, "", "Reversi", "My viewer" },
        { 7, "", "My viewer", "My viewer" },
    };
    int n = 0;
    for (const Case& c : cases) {
        const fs::path pkg = folder.dir / ("pkg" + std::to_string(n++));
        writeViewerPackage(
            pkg, "[Config]\nName=My viewer\nViewerIndex=" + std::to_string(c.index) + "\nRemoteDir=" + c.remote + "\n");
        WebViewer v(pkg.string());
        EXPECT_EQ(v.getName(), c.name);
        EXPECT_EQ(v.getRemoteDir(), c.remoteDir);
    }
}

TEST_F(WebViewerTest, ARelativeFolderIsLookedUpUnderTheProgramFolderOnly)
{
    const fs::path program = folder.dir / "program";
    const fs::path cwd = folder.dir / "cwd";
    writeSimpleViewer(program / "Viewers" / "Mine", "Mine", 1);
    writeSimpleViewer(cwd / "Viewers" / "Theirs", "Theirs", 1);
    const fs::path before = fs::current_path();
    // With the working folder set to cwd, "Viewers/Theirs" would open if it were resolved the
    // ordinary way, so an invalid result shows that the program folder is used instead.
    fs::current_path(cwd);
    WebViewer theirs("Viewers/Theirs", program.string());
    // Backslashes count as separators here, and the resulting ViewerPath has the platform's own.
    WebViewer mine("Viewers\\Mine", program.string());
    // An absolute path is taken as it stands, even outside the program folder.
    WebViewer absolute((cwd / "Viewers" / "Theirs").string(), program.string());
    // The working folder belongs to the whole process, so it is put back before the checks: a
    // failing ASSERT returns at once and would leave later tests in cwd.
    fs::current_path(before);
    EXPECT_FALSE(theirs.valid);
    EXPECT_EQ(theirs.ViewerPath, "");
    ASSERT_TRUE(mine.valid);
    EXPECT_EQ(mine.ViewerPath, (program / "Viewers" / "Mine").string());
    EXPECT_TRUE(absolute.valid);
}

TEST_F(WebViewerTest, FindGivesTheFirstViewerOfAKind)
{
    writeSimpleViewer(folder.dir / "a", "A", 2);
    writeSimpleViewer(folder.dir / "b", "B", 1);
    writeSimpleViewer(folder.dir / "c", "C", 1);
    WebViewerSet set;
    addViewers(set, { folder.dir / "a", folder.dir / "b", folder.dir / "c" });
    ASSERT_EQ(set.nrViewers(), 3);
    // b and c are both of kind 1, and the lower position wins. The second argument is what find
    // returns when no viewer matches, as 7 does for kind 3 below.
    EXPECT_EQ(set.find(1, -1), 1);
    EXPECT_EQ(set.find(2, -1), 0);
    EXPECT_EQ(set.find(3, -1), -1);
    EXPECT_EQ(set.find(3, 7), 7);
    set.clear();
    EXPECT_EQ(set.nrViewers(), 0);
}

TEST_F(WebViewerTest, ASecondViewersSectionReplacesTheFirst)
{
    const fs::path program = folder.dir / "program";
    writeSimpleViewer(program / "Viewers" / "One", "One", 1);
    writeSimpleViewer(program / "Viewers" / "Two", "Two", 2);
    writeSimpleViewer(folder.dir / "Three", "Three", 3);
    // Of the three paths, Viewers/Missing has no package and is dropped, which leaves two. The
    // trailing comment and the blank line must not disturb the list, and [WebHeaders] ends it.
    writeBytes(folder.dir / "first.dat",
        "[Viewers]\r\nViewers/One   # the shipped one\r\nViewers/Missing\r\n\r\nViewers/Two\r\n[WebHeaders]\r\n");
    writeBytes(folder.dir / "second.dat", "[viewers]\r\n" + (folder.dir / "Three").string() + "\r\n");
    WebViewerSet set;
    // The set must be bound before a resource file is processed, since it is filled during that
    // call. Relative lines are resolved against the program folder passed here.
    set.registerResourceSection(settings, program.string());
    settings.processResourceFile(folder.path("first.dat"));
    ASSERT_EQ(set.nrViewers(), 2);
    EXPECT_EQ(set.viewer(0).Name, "One");
    EXPECT_EQ(set.viewer(1).Name, "Two");
    settings.processResourceFile(folder.path("second.dat"));
    // One viewer, not three: the second file's section empties the set before filling it. Its
    // header is in lower case and its path is absolute.
    ASSERT_EQ(set.nrViewers(), 1);
    EXPECT_EQ(set.viewer(0).Name, "Three");
    WebViewerSet::unregisterResourceSection(settings);
    // first.dat would bring the count back to two if the section were still bound.
    settings.processResourceFile(folder.path("first.dat"));
    EXPECT_EQ(set.nrViewers(), 1) << "no longer bound";
}

TEST_F(WebViewerTest, TheInstalledChessViewerIsValid)
{
    // The relative path is resolved against the install folder, a macro set at build time, so this
    // test depends on the installed package and not on one written here.
    WebViewer chess("Viewers/Chess", OVRANDO_INSTALL_DIR);
    ASSERT_TRUE(chess.valid);
    EXPECT_EQ(chess.ViewerIndex, 1);
    EXPECT_EQ(chess.getName(), "Chess");
    for (const WebViewerFile& f : chess.Files)
        EXPECT_TRUE(fs::exists(fs::path(chess.ViewerPath) / f.filename)) << f.filename;
    // Without this check an empty list would pass the loop above without testing anything.
    EXPECT_FALSE(chess.Files.empty());
}

} // namespace webviewer_test
