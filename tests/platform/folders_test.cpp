/*
 * Checks how the folders functions turn environment variables, the home folder and the file system
 * into paths, and how they make and remove folders. Tests on the Folders fixture set variables and
 * lay out files under the root of a PinnedEnvironment, then compare the returned path with one
 * built from that same root. The working folder belongs to the whole process, so the tests that
 * change it save it first and put it back at the end.
 */
#include "platform/folders.h"
#include "platform/osinfo.h"
#include "tests/foundation/testsupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

struct Folders : ::testing::Test
{
    // googletest builds a new fixture for each test, so a test gets its own env and must set up
    // what it needs itself.
    PinnedEnvironment env;
};

TEST_F(Folders, BaseDirectoriesFollowTheXdgVariables)
{
    const std::string h = env.home();
    struct Case
    {
        // nullptr removes the variable while "" sets it to nothing. Both must give the default
        // below the home folder, and so must a relative value.
        const char* dataHome; // nullptr: unset
        const char* configHome;
        std::string wantData;
        std::string wantConfig;
    } cases[] = {
        { nullptr, nullptr, h + "/.local/share", h + "/.config" },
        { "/x/data/", "/x/conf", "/x/data", "/x/conf" },
        { "relative", "", h + "/.local/share", h + "/.config" },
    };
    for (const Case& c : cases) {
        c.dataHome ? env.set("XDG_DATA_HOME", c.dataHome) : env.unset("XDG_DATA_HOME");
        c.configHome ? env.set("XDG_CONFIG_HOME", c.configHome) : env.unset("XDG_CONFIG_HOME");
        EXPECT_EQ(folders::dataHome(), c.wantData);
        EXPECT_EQ(folders::configHome(), c.wantConfig);
    }

    // Four parts, two of which survive: the relative one and the empty one between the colons are
    // dropped, and /opt/share/ loses its slash. The order of the rest is kept, since it is the
    // search order.
    env.set("XDG_DATA_DIRS", "rel/share:/opt/share/::/usr/share");
    EXPECT_EQ(folders::systemDataDirs(), (std::vector<std::string> { "/opt/share", "/usr/share" }));
    env.unset("XDG_DATA_DIRS");
    EXPECT_EQ(folders::systemDataDirs(), (std::vector<std::string> { "/usr/local/share", "/usr/share" }));
}

TEST_F(Folders, DocumentsFolder)
{
    const std::string h = env.home();
    const std::string dirs = h + "/.config/user-dirs.dirs";
    struct Case
    {
        // With no usable entry the answer is ~/Documents if that folder exists, else the home
        // folder itself. An entry wins even over an existing Documents, and its folder need not
        // exist: Papers is never made here. The fourth row also has a comment, another key,
        // leading blanks, a closing slash and a CR line end to get past.
        std::string userDirs; // "" for no file
        bool documentsExists;
        std::string want;
    } cases[] = {
        { "", false, h },
        { "", true, h + "/Documents" },
        { "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n", true, h + "/Papers" },
        { "# comment\nXDG_MUSIC_DIR=\"$HOME/Music\"\n  XDG_DOCUMENTS_DIR=\"/srv/docs/\"\r\n", false, "/srv/docs" },
        { "XDG_DOCUMENTS_DIR=\"relative\"\n", true, h + "/Documents" },
    };
    for (const Case& c : cases) {
        // Each case starts from an empty home; otherwise the Documents folder or user-dirs.dirs of
        // the row before would decide the answer.
        fs::remove_all(h);
        fs::create_directories(h);
        if (!c.userDirs.empty())
            writeBytes(dirs, c.userDirs);
        if (c.documentsExists)
            fs::create_directories(h + "/Documents");
        EXPECT_EQ(folders::documentsDir(), c.want) << c.userDirs;
    }
}

TEST_F(Folders, ProgramFileAndTemporaryBase)
{
    EXPECT_EQ(folders::programFile(), fs::canonical("/proc/self/exe").string());
    EXPECT_EQ(folders::programDir(), fs::canonical("/proc/self/exe").parent_path().string());

    // The variables are added from the weakest to the strongest, so each step shows that the new
    // one overrides those already set: TMP beats TEMP, then TMPDIR beats both. This relies on none
    // of the three being set at the start.
    EXPECT_EQ(folders::tempBase(), "");
    env.set("TEMP", "/c");
    env.set("TMP", "/b/");
    EXPECT_EQ(folders::tempBase(), "/b");
    env.set("TMPDIR", "/a");
    EXPECT_EQ(folders::tempBase(), "/a");
}

TEST_F(Folders, SearchPathSkipsTheCurrentFolder)
{
    // Writes a file named tool into dir; without the execute permission the search has to pass
    // over it.
    auto program = [&](const std::string& dir, bool executable) {
        const std::string f = env.dir(dir) + "/tool";
        writeBytes(f, "#!/bin/sh\n");
        fs::permissions(f, executable ? fs::perms::owner_all : fs::perms::owner_read);
    };
    program("cwd", true);
    program("cwd/rel", true);
    program("notexec", false);
    program("bin", true);
    const auto saved = fs::current_path();
    // From here the entries "", "." and "rel" all lead to a tool that could be run, so a search
    // that honoured one of them would return it before reaching bin.
    fs::current_path(env.root + "/cwd");
    env.set("PATH", ":.:rel:" + env.root + "/notexec:" + env.root + "/bin");
    EXPECT_EQ(folders::findInPath("tool"), env.root + "/bin/tool");
    env.set("PATH", ":.:rel");
    EXPECT_EQ(folders::findInPath("tool"), "");
    // The checks above are EXPECT, which go on after a failure, so this line is still reached and
    // later tests do not run in the wrong folder.
    fs::current_path(saved);
}

TEST_F(Folders, PrivateFolderMustBeOurOwn)
{
    const std::string mine = env.root + "/shared/mine";
    ASSERT_TRUE(folders::createPrivateDir(mine));
    struct stat st;
    ASSERT_EQ(stat(mine.c_str(), &st), 0);
    // The mask leaves out the file type bits that st_mode also holds; 0700 means that nobody but
    // the owner may enter.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(folders::createPrivateDir(mine)); // again: still ours

    const std::string link = env.root + "/shared/link";
    // The link leads to a real folder, so a check that followed links would see a directory here
    // and could accept it.
    fs::create_directory_symlink(env.dir("target"), link);
    EXPECT_FALSE(folders::createPrivateDir(link));

    const std::string open = env.dir("shared/open");
    // The test made this folder itself, so it is the open permissions, not the owner, that must
    // get it refused.
    fs::permissions(open, fs::perms::all);
    EXPECT_FALSE(folders::createPrivateDir(open));

    writeBytes(env.root + "/shared/file", "x");
    EXPECT_FALSE(folders::createPrivateDir(env.root + "/shared/file"));
}

TEST_F(Folders, CreateAndRemove)
{
    const std::string deep = env.root + "/a/b/c";
    EXPECT_TRUE(folders::createDirs(deep));
    EXPECT_TRUE(folders::dirExists(deep));
    writeBytes(env.root + "/f", "x");
    // f is a plain file, so no folder can be made below it and the failure has to be reported.
    EXPECT_FALSE(folders::createDirs(env.root + "/f/g"));
    EXPECT_TRUE(folders::fileExists(env.root + "/f"));
    EXPECT_FALSE(folders::fileExists(deep));

    writeBytes(deep + "/x", "x");
    // A folder that still holds a file must stay; once x is gone the same call succeeds.
    EXPECT_FALSE(folders::removeEmptyDir(deep));
    fs::remove(deep + "/x");
    EXPECT_TRUE(folders::removeEmptyDir(deep));
    EXPECT_FALSE(folders::dirExists(deep));
}

TEST_F(Folders, Names)
{
    struct Case
    {
        std::string a, b, joined;
    } joins[] = { { "/x", "y", "/x/y" }, { "/x/", "y", "/x/y" }, { "", "y", "y" }, { "/", "y", "/y" } };
    for (const Case& c : joins)
        EXPECT_EQ(folders::joinPath(c.a, c.b), c.joined);
    EXPECT_EQ(folders::dirName("/x/y/z.set"), "/x/y");
    EXPECT_EQ(folders::dirName("/z.set"), "/");
    EXPECT_EQ(folders::dirName("z.set"), "");

    const auto saved = fs::current_path();
    fs::current_path(env.root);
    // Read back instead of using env.root, because the system reports the working folder with
    // links resolved, which may be spelled differently.
    const std::string cwd = fs::current_path().string();
    EXPECT_EQ(folders::absolutePath("d/Ovrando.log"), cwd + "/d/Ovrando.log");
    EXPECT_EQ(folders::absolutePath("./d"), cwd + "/d");
    EXPECT_EQ(folders::absolutePath("/abs"), "/abs");
    fs::current_path(saved);
}

// Every name of a file gives its one full name, as the system reads the
// name: after a link ".." goes up from the link's target ("a/link" leads
// to e/f), a link to the file is the file, and a part that does not exist
// yet is kept as written.
TEST_F(Folders, AFullPathIsTheFileTheSystemReads)
{
    // The expected names are built on the resolved root, as fullPath resolves links in the upper
    // folders too.
    const std::string root = fs::canonical(env.root).string();
    fs::create_directories(root + "/a");
    fs::create_directories(root + "/e/f");
    // A relative link target counts from the folder of the link, so this one is root/a/../e/f,
    // that is root/e/f.
    fs::create_directory_symlink("../e/f", root + "/a/link");
    // Both folders hold a c.ovd, so cancelling "link/.." as mere text would name an existing but
    // wrong file, a/c.ovd instead of e/c.ovd.
    writeBytes(root + "/e/c.ovd", "there");
    writeBytes(root + "/a/c.ovd", "here");
    fs::create_symlink("../e/c.ovd", root + "/a/alias.ovd");
    const auto saved = fs::current_path();
    fs::current_path(root + "/a");
    // In "link/../new/./x/../n.ovd" the link leads to e/f and ".." to e. Nothing exists from "new"
    // on, so the rest is tidied as text: "." goes, "x/.." cancels out, and e/new/n.ovd remains.
    const struct
    {
        std::string name, full;
    } cases[] = {
        { "link/../c.ovd", root + "/e/c.ovd" },
        { root + "/a/link/../c.ovd", root + "/e/c.ovd" },
        { "./link//../c.ovd", root + "/e/c.ovd" },
        { "alias.ovd", root + "/e/c.ovd" },
        { "link/../new.ovd", root + "/e/new.ovd" },
        { "link/../new/./x/../n.ovd", root + "/e/new/n.ovd" },
        { "c.ovd", root + "/a/c.ovd" },
        { "../a/./c.ovd", root + "/a/c.ovd" },
        { "link/", root + "/e/f" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(folders::fullPath(c.name), c.full) << c.name;
    fs::current_path(saved);
}

TEST(OsInfo, NamesTheSystem)
{
    const std::string name = osinfo::osName();
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(name.rfind("Linux ", 0), 0u) << name;
}

} // namespace
