/*
 * Checks how a settings object gets its values apart from its own file: the defaults, the command
 * line, the environment variables, the folders on disk and the resource files. The fixture pins
 * the environment inside a temporary folder, and make() builds a settings object from what the
 * variables say at that moment, so a test changes them before it calls make(). Several objects may
 * live side by side in one test; they then share the folders on disk but not their fields. Tests
 * that change the current folder put it back themselves, since it belongs to the whole process.
 */
#include "foundation/settings.h"
#include "foundation/settingselements.h"
#include "platform/folders.h"
#include "tests/foundation/settingsprobe.h"
#include "tests/foundation/testapp.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

namespace {

using SettingsTest = SettingsRunTest;

// Compares text defaults through a table, so that one run reports each wrong field by name, and
// the flags and numbers one by one. The expected paths hang on two roots: the program's folder and
// the data folder under the pinned HOME.
TEST_F(SettingsTest, FreshObjectHasItsDefaults)
{
    Settings& s = make();
    const std::string prog = folders::programDir();
    // XDG_DATA_HOME is unset in the pinned environment, so the data folder falls under
    // .local/share of the test's home.
    const std::string data = env.home() + "/.local/share/Ovrando";
    ASSERT_FALSE(prog.empty());
    struct Case
    {
        const char* what;
        std::string got;
        std::string want;
    } cases[] = {
        { "programPath", s.programPath, prog },
        { "language", s.language, prog + "/english.lang" },
        { "hints", s.hints, prog + "/english.hint" },
        { "tipsfile", s.tipsfile, prog + "/english.tip" },
        { "customTexts", s.customTexts, prog + "/Custom.dat" },
        { "ratingdata", s.ratingdata, prog + "/Ratings.dat" },
        { "languagedata", s.languagedata, prog + "/Languages.dat" },
        { "barcodedata", s.barcodedata, prog + "/Barcodes.dat" },
        { "defaultCountryData", s.defaultCountryData, prog + "/Countries.dat" },
        { "defaultDefaultData", s.defaultDefaultData, prog + "/Defaults.dat" },
        { "defaultAuxCodes", s.defaultAuxCodes, prog + "/Countries.aux" },
        { "defaultResources", s.defaultResources, prog + "/Resources.dat" },
        { "javafo1dflt", s.javafo1dflt, prog + "/LIB/javafo14.jar" },
        { "javafo2dflt", s.javafo2dflt, prog + "/LIB/javafo22.jar" },
        { "bbpDefault", s.bbpDefault, prog + "/LIB/bbpPairings" },
        { "openSSLDefault", s.openSSLDefault, prog + "/LIB" },
        { "iconDefault", s.iconDefault, prog + "/IMG/icons.bmp" },
        { "helpFile", s.helpFile, prog + "/help/Ovrando.chm" },
        { "javaname", s.javaname, "java" },
        { "datadir", s.datadir, data },
        { "defaultDataDir", s.defaultDataDir, data },
        { "cfgfile", s.cfgfile, data + "/Ovrando.set" },
        { "tmpfile", s.tmpfile, data + "/Ovrando.tmp" },
        { "logfile", s.logfile, data + "/Ovrando.log" },
        { "tempdir", s.tempdir, data + "/Ovrando" },
        { "persDataDir", s.persDataDir, env.home() },
        { "defaultOvdDataDirectory", s.defaultOvdDataDirectory, env.home() + "/Ovrando" },
        { "filetype", s.filetype, "Configfile" },
        { "countrydata", s.countrydata, "" },
        { "defaultdata", s.defaultdata, "" },
        { "auxCodes", s.auxCodes, "" },
        { "resources", s.resources, "" },
        { "javapath", s.javapath, "" },
        { "startcomp", s.startcomp, "" },
        { "scriptcmd", s.scriptcmd, "" },
        { "inputDateFormat", s.inputDateFormat, s.settingsDateFormat() },
        { "warnchecks", s.warnchecks.writeToString(), "0~0~0~0~0" },
        { "genderSymbols", s.imp.genderSymbols, "Nn;FfVvWw;HhMm;CcPpSs;Tt;Zz;Oo" },
        { "simpleCryptKey", s.simpleCryptKey, "5t7\xC3\xABmQRW" },
        { "progVersion", s.progVersion.asString(), "18.3.1" },
        { "DataVersion", s.DataVersion.asString(), "7.1.0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
    EXPECT_TRUE(s.readCfgFile);
    EXPECT_TRUE(s.allowFallbackDataDir);
    EXPECT_FALSE(s.startNewCompetition || s.scriptmode || s.scriptlog || s.running || s.recovering);
    EXPECT_FALSE(s.defaultLangSet || s.nicetempdir);
    EXPECT_EQ(s.maxRecentLength, 5);
    EXPECT_TRUE(s.Recent.empty());
    EXPECT_EQ(s.imp.ImpCount(), 0);
    EXPECT_FALSE(s.imp.globalSelect);
    EXPECT_EQ(s.IconOptions, 0x4041);
    EXPECT_EQ(s.dfltMonth, 1);
    EXPECT_EQ(s.dfltDay, 1);
    EXPECT_TRUE(s.showTruePerc);
    // Building the object also makes its data and temporary folders; code that writes there later
    // relies on it.
    EXPECT_TRUE(folders::dirExists(s.datadir));
    EXPECT_TRUE(folders::dirExists(s.tempdir));
}

// "Restore all default settings": every field behind the file's elements and
// the owned collections come back, on the living object.
TEST_F(SettingsTest, InitSettingsRestoresEveryDefault)
{
    // The untouched object is the yardstick: both are built in the same environment, so after the
    // reset their fields must agree, paths included.
    Settings& fresh = make();
    Settings& s = make();
    // Walks the element table, so an element added there with a field is covered without a change
    // here. What has no such field, as the lists and collections, is altered by hand below.
    for (const SettingsElement& e : settingsElements())
        if (hasField(e))
            setOtherValue(s, e);
    s.Recent = { "a.ovd" };
    s.imp.addImport();
    s.imp.globalSelect = true;
    s.warnchecks.checks = { 2, 2, 2, 2, 2 };
    s.playerResources.push_back(std::make_shared<FideResource>("n", "u", "x", "d"));
    s.nameCardItems.processLine("name;1;1;1;1");
    s.WebHeaders.addItem("event");
    int extrasCleared = 0;
    int viewersCleared = 0;
    // The last argument decides whether a reset calls the section's clearing function. Extras
    // passes true and is cleared once; Viewers passes false and keeps its content, hence the
    // counts 1 and 0 below.
    s.setResourceSection(
        "Extras", [&] { extrasCleared++; }, nullptr, true);
    s.setResourceSection(
        "Viewers", [&] { viewersCleared++; }, nullptr, false);

    s.initSettings();
    for (const SettingsElement& e : settingsElements())
        EXPECT_TRUE(sameField(s, fresh, e))
            << e.name << ": " << fieldText(s, e) << " instead of " << fieldText(fresh, e);
    EXPECT_TRUE(s.Recent.empty());
    EXPECT_EQ(s.imp.ImpCount(), 0);
    EXPECT_FALSE(s.imp.globalSelect);
    EXPECT_EQ(s.warnchecks.writeToString(), "0~0~0~0~0");
    EXPECT_EQ(s.nrPlayerResources(), 0);
    EXPECT_EQ(s.nameCardItems.count(), 0);
    EXPECT_EQ(s.WebHeaders.count(), 0);
    EXPECT_EQ(extrasCleared, 1);
    EXPECT_EQ(viewersCleared, 0);
    s.trfVersion = 1;
    // The answer 2 applies the check's fix without asking: checkAll() counts one fix and
    // trfVersion goes from 1 to 2. Were the checks still tied to another object, this one's
    // version would stay 1.
    s.warnchecks.checks[0] = 2;
    EXPECT_EQ(s.warnchecks.checkAll(), 1); // the fresh set is bound to s
    EXPECT_EQ(s.trfVersion, 2);
}

TEST_F(SettingsTest, CommandLine)
{
    const std::string langDir = env.dir("lang");
    // An option switches each of the three language files on its own and only if it exists, so all
    // three are made here.
    for (const char* ext : { ".lang", ".hint", ".tip" })
        writeBytes(langDir + "/nederlands" + ext, "x");
    const std::string data = env.root + "/given";
    struct Case
    {
        std::vector<std::string> args;
        bool readCfg;
        bool newComp;
        std::string language; // file name in langDir, "" for the default
        std::string startcomp;
        std::string scriptcmd;
        std::string datadir; // "" for the default
    } cases[] = {
        { { "-Lnederlands" }, true, false, "nederlands.lang", "", "", "" },
        { { "-L", "nederlands" }, true, false, "nederlands.lang", "", "", "" },
        { { "-L'nederlands'" }, true, false, "nederlands.lang", "", "", "" },
        { { "-Lfrancais" }, true, false, "", "", "", "" }, // no such file: the default stays
        { { "-L" }, true, false, "", "", "", "" },
        { { "-CN" }, false, true, "", "", "", "" },
        { { "-c", "-n" }, false, true, "", "", "", "" },
        { { "-XCN" }, true, true, "", "", "", "" }, // X takes the C
        { { "-NLnederlands", "t.ovd" }, true, true, "nederlands.lang", "t.ovd", "", "" },
        { { "a.ovd", "b.ovd" }, true, false, "", "a.ovd", "", "" },
        // An empty argument leaves startcomp empty: the next one still counts.
        { { "", "b.ovd" }, true, false, "", "b.ovd", "", "" },
        { { "\"\"", "b.ovd", "c.ovd" }, true, false, "", "b.ovd", "", "" },
        { { "\"my file.ovd\"" }, true, false, "", "my file.ovd", "", "" },
        { { "\"" }, true, false, "", "\"", "", "" },
        { { "/home/x/t.ovd" }, true, false, "", "/home/x/t.ovd", "", "" },
        { { "@script.txt", "a=1", "b=2" }, true, false, "", "", "script.txt a=1 b=2", "" },
        { { "t.ovd", "@s", "-C" }, true, false, "", "t.ovd", "s -C", "" },
        { { "-R", data }, true, false, "", "", "", data },
        { { "-R\"" + data + "\"", "-C" }, false, false, "", "", "", data },
    };
    for (const Case& c : cases) {
        Settings& s = make();
        // The object was built with the real program folder. Moving programPath alone leaves the
        // language paths as they were; setDefaultLanguage() works them out again, and both must
        // come before the arguments are handled.
        s.programPath = langDir;
        s.setDefaultLanguage(false, "english");
        s.handleCommandLineArgs(c.args);
        const std::string where = c.args.front();
        EXPECT_EQ(s.readCfgFile, c.readCfg) << where;
        EXPECT_EQ(s.startNewCompetition, c.newComp) << where;
        // An empty expectation stands for english.lang, the default set just above, so a language
        // that was not found must leave that path untouched.
        EXPECT_EQ(s.language, langDir + "/" + (c.language.empty() ? "english.lang" : c.language)) << where;
        EXPECT_EQ(s.startcomp, c.startcomp) << where;
        EXPECT_EQ(s.scriptcmd, c.scriptcmd) << where;
        // Script mode goes with a script command: "@s" followed by "-C" gives "s -C" and leaves
        // readCfgFile true, because what follows the script belongs to the script.
        EXPECT_EQ(s.scriptmode, !c.scriptcmd.empty()) << where;
        if (c.datadir.empty()) {
            EXPECT_TRUE(s.allowFallbackDataDir) << where;
        } else {
            // A data folder given with -R moves the settings and log files along, is created if
            // needed, and rules out falling back to another folder. Quotes around the value are
            // taken off.
            EXPECT_EQ(s.datadir, c.datadir);
            EXPECT_EQ(s.cfgfile, c.datadir + "/Ovrando.set");
            EXPECT_EQ(s.logfile, c.datadir + "/Ovrando.log");
            EXPECT_FALSE(s.allowFallbackDataDir);
            EXPECT_TRUE(folders::dirExists(c.datadir));
        }
    }
}

// unknownCommandLineOption() returns the first word that is no option, or an empty string if there
// is none. It has to read the words as the option handling does: a value that follows -L or -R is
// skipped, and the search ends at the script. So "-Z" before "@job.ovs" is reported but "-v"
// behind it is not.
TEST(SettingsCommandLine, WordsThatAreNoOptionAreFound)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        { { "--version" }, "--version" }, // read letter by letter it would name a data folder "sion"
        { { "-v" }, "-v" },
        { { "--" }, "--" },
        { { "t.ovd", "-CN", "-help" }, "-help" },
        { { "-CNq" }, "-CNq" },
        { { "-C", "-N", "-L", "nederlands", "-Xs", "-xe", "-R", "/tmp/x", "t.ovd" }, "" },
        { { "-Lnederlands", "-R--data", "-X-", "-CX" }, "" }, // values may hold anything
        { { "-L", "--version" }, "" }, // the language "--version"
        { { "-", "", "/home/x/t.ovd" }, "" }, // no letter, no option
        { { "@job.ovs", "--version", "-v" }, "" }, // the script's arguments
        { { "-Z", "@job.ovs" }, "-Z" },
    };
    // The function is static, so a command line can be judged before a settings object, with the
    // folders it makes, exists.
    for (const auto& [args, unknown] : cases)
        EXPECT_EQ(Settings::unknownCommandLineOption(args), unknown) << args.front();
}

TEST_F(SettingsTest, LanguageOptionTakesOnlyTheFilesThatExist)
{
    Settings& s = make();
    s.programPath = env.dir("lang");
    // Of the three files only the .lang one exists. It is taken and counts as a language that was
    // set, while the hints stay English because nederlands.hint is missing.
    writeBytes(s.programPath + "/nederlands.lang", "x");
    s.setDefaultLanguage(false, "english");
    s.handleCommandLineArgs({ "-Lnederlands" });
    EXPECT_TRUE(s.defaultLangSet);
    EXPECT_EQ(s.language, s.programPath + "/nederlands.lang");
    EXPECT_EQ(s.hints, s.programPath + "/english.hint");
}

TEST_F(SettingsTest, FoldersFollowTheXdgVariables)
{
    // The variables must stand before make(), which works out the folders while the object is
    // built.
    env.set("XDG_DATA_HOME", env.root + "/xdgdata");
    env.set("XDG_CONFIG_HOME", env.root + "/xdgconfig");
    // The relative entry is passed over, so the system folder comes from the second one.
    env.set("XDG_DATA_DIRS", "relative/share:" + env.root + "/system");
    // The documents folder is read from this file: the comment and the desktop line are skipped
    // and $HOME is replaced, so $HOME/Papers becomes home/Papers.
    writeBytes(env.root + "/xdgconfig/user-dirs.dirs",
        "# written by xdg-user-dirs-update\n"
        "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
        "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    Settings& s = make();
    EXPECT_EQ(s.appDataDir, env.root + "/xdgdata");
    EXPECT_EQ(s.datadir, env.root + "/xdgdata/Ovrando");
    EXPECT_EQ(s.cmnAppDataDir, env.root + "/system");
    EXPECT_EQ(s.persDataDir, env.home() + "/Papers");
    EXPECT_EQ(s.defaultOvdDataDirectory, env.home() + "/Papers/Ovrando");
    EXPECT_TRUE(folders::dirExists(s.datadir));

    // A relative XDG_DATA_HOME is ignored, as the conventions say.
    env.set("XDG_DATA_HOME", "relative");
    // A new object is needed to see the changed variable; the one above keeps the folders it was
    // built with.
    EXPECT_EQ(make().datadir, env.home() + "/.local/share/Ovrando");
}

TEST_F(SettingsTest, DataFolderThatCannotBeMadeGivesWayToTheProgramFolder)
{
    // A regular file in the path makes creating the folder fail for every user. Taking away
    // permissions would not do, as root passes over them.
    writeBytes(env.root + "/blocked", "a file where a folder should be");
    env.set("XDG_DATA_HOME", env.root + "/blocked");
    Settings& s = make();
    // defaultDataDir still names the folder that was wanted; only datadir, and the file paths
    // built on it, move to the program folder.
    EXPECT_EQ(s.defaultDataDir, env.root + "/blocked/Ovrando");
    EXPECT_EQ(s.datadir, s.programPath);
    EXPECT_EQ(s.cfgfile, s.programPath + "/Ovrando.set");
}

TEST_F(SettingsTest, TemporaryFolder)
{
    const std::string tmp = env.dir("tmp");
    env.set("TMP", tmp);
    Settings& s = make();
    // The effective user id in the name keeps the folders of several users apart in a shared
    // temporary folder.
    const std::string mine = tmp + "/Ovrando-" + std::to_string(geteuid());
    EXPECT_EQ(s.tempdir, mine);
    EXPECT_TRUE(s.nicetempdir);
    struct stat st;
    ASSERT_EQ(stat(mine.c_str(), &st), 0);
    // The mask leaves the permission bits alone. 0700 means that no other user can list or enter
    // the folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    writeBytes(mine + "/left.txt", "x");
    s.cleanTempDir();
    EXPECT_TRUE(folders::dirExists(mine)); // not empty: stays
    // cleanTempDir() removes the folder once it is empty; with left.txt inside it had to leave it.
    std::filesystem::remove(mine + "/left.txt");
    s.cleanTempDir();
    EXPECT_FALSE(folders::dirExists(mine));

    // Another's link in the shared folder is not used.
    std::filesystem::create_directory_symlink(env.dir("elsewhere"), mine);
    // The name is taken by a link, so the temporary folder moves below the data folder.
    // nicetempdir is then false, and with it false cleanTempDir() keeps the folder even though it
    // is empty.
    Settings& t = make();
    EXPECT_EQ(t.tempdir, t.datadir + "/Ovrando");
    EXPECT_FALSE(t.nicetempdir);
    t.cleanTempDir();
    EXPECT_TRUE(folders::dirExists(t.tempdir));
}

TEST_F(SettingsTest, CompetitionAndWebSiteFolders)
{
    Settings& s = make();
    // With no folder chosen the default applies. Asking for a folder also makes it, so callers can
    // write there at once; the website folder lies inside the competition folder unless it is set.
    EXPECT_EQ(s.getOvdDataDir(), env.home() + "/Ovrando");
    EXPECT_EQ(s.getWebSiteDir(), env.home() + "/Ovrando/Website");
    EXPECT_TRUE(folders::dirExists(env.home() + "/Ovrando/Website"));

    // Blanks around a chosen folder are cut off before use; otherwise a folder with blanks in its
    // name would be made.
    s.OvdDataDirectory = "  " + env.root + "/games/2024  ";
    s.webSiteDirectory = env.root + "/site";
    EXPECT_EQ(s.getOvdDataDir(), env.root + "/games/2024");
    EXPECT_EQ(s.getWebSiteDir(), env.root + "/site");
    EXPECT_TRUE(folders::dirExists(env.root + "/games/2024"));

    writeBytes(env.root + "/file", "x");
    // Nothing can be made below a regular file, so both choices give way to their defaults. With
    // the default blocked too, further down, the data folder is the last resort.
    s.OvdDataDirectory = env.root + "/file/sub";
    s.webSiteDirectory = env.root + "/file/site";
    EXPECT_EQ(s.getOvdDataDir(), env.home() + "/Ovrando");
    EXPECT_EQ(s.getWebSiteDir(), env.home() + "/Ovrando/Website");
    s.defaultOvdDataDirectory = env.root + "/file/other";
    EXPECT_EQ(s.getOvdDataDir(), s.datadir);
}

// The search goes through the chosen path, then PATH, then JAVA_HOME, then JAVAHOME. javaPlaces()
// must name the same places in the same order, as messages tell the user where to look. Relative
// entries are skipped in both.
TEST_F(SettingsTest, JavaComesFromThePlacesItsMessageNamesNeverFromTheCurrentFolder)
{
    // Puts a program called java in the given folder under root and returns its full path.
    auto javaIn = [&](const std::string& dir) { return standInProgram(env.root + "/" + dir + "/java", ""); };
    const std::string here = javaIn("cwd");
    const std::string inPath = javaIn("path/bin");
    const std::string inHome = javaIn("jdk/bin");
    const std::string inAltHome = javaIn("jre/bin");
    const std::string chosen = javaIn("chosen");
    const auto savedCwd = std::filesystem::current_path();
    // The current folder now holds a java of its own, so a relative entry that was wrongly
    // followed would find it and fail the comparison.
    std::filesystem::current_path(env.root + "/cwd");

    // want: what is found; places: where a message says it was looked for.
    const std::string path = "the folders of PATH";
    struct Case
    {
        std::string javapath, path, javaHome, javaHome2, want, places;
    } cases[] = {
        { chosen, ".", "", "", chosen, chosen + ", " + chosen + "/java, " + path },
        { env.root + "/chosen", ".", "", "", chosen, env.root + "/chosen, " + chosen + ", " + path },
        { env.root + "/chosen/", ".", "", "", chosen, env.root + "/chosen/, " + chosen + ", " + path },
        { "java", ":.:cwd", "", "", "", path }, // relative names mean the current folder
        { "", ":.:" + env.root + "/path/bin", env.root + "/jdk", "", inPath, path + ", " + inHome },
        { "", "", env.root + "/jdk", env.root + "/jre", inHome, path + ", " + inHome + ", " + inAltHome },
        { "", "", "jdk", env.root + "/jre", inAltHome, path + ", " + inAltHome },
        { "", "", " " + env.root + "/jdk ", "", inHome, path + ", " + inHome },
        { "", "", "", "", "", path },
    };
    // In the fifth case, for example, the empty entry and "." in PATH are passed over and path/bin
    // wins; the java below JAVA_HOME is still listed as a place. In the seventh the relative "jdk"
    // is left out of both, and JAVAHOME is used.
    for (const Case& c : cases) {
        Settings& s = make();
        s.javapath = c.javapath;
        env.set("PATH", c.path);
        // An empty value has to count as not set, as most cases pass one.
        env.set("JAVA_HOME", c.javaHome);
        env.set("JAVAHOME", c.javaHome2);
        EXPECT_EQ(s.getJavaPath(), c.want) << c.javapath << "|" << c.path << "|" << c.javaHome;
        std::string places;
        for (const std::string& p : s.javaPlaces())
            places += (places.empty() ? "" : ", ") + p;
        EXPECT_EQ(places, c.places) << c.javapath << "|" << c.path << "|" << c.javaHome;
    }
    std::filesystem::current_path(savedCwd);
    EXPECT_NE(here, "");
}

TEST_F(SettingsTest, RecentList)
{
    Settings& s = make();
    const auto at = [&](const std::vector<std::string>& names) {
        std::vector<std::string> full;
        for (const std::string& n : names)
            full.push_back(env.root + "/" + n);
        return full;
    };
    s.Recent = at({ "a", "b", "c", "d", "e" });
    // A file already in the list moves to the front and the others close up, so the list stays at
    // five.
    s.addToRecent(env.root + "/c");
    EXPECT_EQ(s.Recent, at({ "c", "a", "b", "d", "e" }));
    // A new file pushes out the last one, here e. The ending of the added file also sets
    // compressByDefault: .ovdz turns it on, and the next file without it turns it off.
    s.addToRecent(env.root + "/f.ovdz");
    EXPECT_EQ(s.Recent, at({ "f.ovdz", "c", "a", "b", "d" }));
    EXPECT_TRUE(s.compressByDefault);
    s.addToRecent(env.root + "/C"); // case counts
    EXPECT_EQ(s.Recent.front(), env.root + "/C");
    EXPECT_EQ(s.Recent.size(), 5u);
    EXPECT_FALSE(s.compressByDefault);

    s.maxRecentLength = 3; // a shorter limit keeps the list's length
    s.addToRecent(env.root + "/g");
    // The list was C, f.ovdz, c, a, b: g goes in front and only b drops out, so five entries stay
    // although the limit is 3.
    EXPECT_EQ(s.Recent, at({ "g", "C", "f.ovdz", "c", "a" }));

    s.Recent.clear();
    // With a limit of 0 and an empty list nothing is added at all.
    s.maxRecentLength = 0;
    s.addToRecent(env.root + "/h");
    EXPECT_TRUE(s.Recent.empty());

    const std::string there = env.root + "/there.ovd";
    writeBytes(there, "x");
    s.maxRecentLength = 2;
    // checkAddToRecent() is the way in for entries read from a file: it skips files that are gone
    // and stops at the limit, but does not look for doubles. One of the three equal names is
    // therefore dropped by the limit of 2.
    for (const std::string& f : { env.root + "/gone.ovd", there, there, there })
        s.checkAddToRecent(f);
    EXPECT_EQ(s.Recent, (std::vector<std::string> { there, there }));
}

// A file is kept by its full path, whatever name it was opened or saved by,
// and once: a later start from another folder finds the same file.
TEST_F(SettingsTest, TheRecentListKeepsEachFileByItsFullPath)
{
    Settings& s = make();
    const std::string club = env.dir("club");
    writeBytes(club + "/open.ovdz", "x");
    // Through a link followed by "..", the name reaches the club's file, not
    // one in the folder the link stands in; a link to the file is the file.
    env.dir("club/sub");
    // A relative link target counts from the folder the link stands in, so elsewhere/into leads to
    // club/sub. The ".." after it then means club, whereas shortening the text first would give
    // elsewhere/open.ovdz.
    std::filesystem::create_directory_symlink("../club/sub", env.dir("elsewhere") + "/into");
    std::filesystem::create_symlink("open.ovdz", club + "/alias.ovdz");
    const auto savedCwd = std::filesystem::current_path();
    std::filesystem::current_path(club);
    s.Recent = { club + "/other.ovd" };
    for (const std::string& name :
        { std::string("open.ovdz"), std::string("./open.ovdz"), club + "/open.ovdz", std::string("../club//open.ovdz"),
            club + "/./x/../open.ovdz", std::string("../elsewhere/into/../open.ovdz"), std::string("alias.ovdz") }) {
        SCOPED_TRACE(name);
        s.addToRecent(name);
        // From the second name on, the file already heads the list, so each round also shows that
        // another spelling adds no second entry.
        EXPECT_EQ(s.Recent, (std::vector<std::string> { club + "/open.ovdz", club + "/other.ovd" }));
    }
    // An entry an earlier list kept by a relative name names the file in
    // the folder the list is read in.
    s.Recent.clear();
    s.checkAddToRecent("open.ovdz");
    // No such file stands in the current folder, so this entry is dropped and one remains.
    s.checkAddToRecent("elsewhere.ovd");
    EXPECT_EQ(s.Recent, std::vector<std::string> { club + "/open.ovdz" });
    std::filesystem::current_path(savedCwd);
}

TEST_F(SettingsTest, FieldSeparator)
{
    Settings& s = make();
    s.auxsep = ":";
    // The position in the table is the code: 0 gives a blank, 1 a tab, 3 a semicolon. Codes 5 and
    // 6 both give the colon while auxsep holds one.
    const char* want[] = { " ", "\t", "|", ";", ",", ":", ":" };
    for (int code = 0; code <= 6; code++) {
        s.sepcd = code;
        EXPECT_EQ(s.sep(), want[code]) << code;
    }
}

TEST_F(SettingsTest, ResourceFiles)
{
    Settings& s = make();
    s.defaultResources = env.root + "/Resources.dat";
    // Two of the five player lines count. Short has four fields instead of five, ELO is no known
    // kind, and the kind in Spaced has blanks around it. National passes: its leading blank and
    // trailing comment are cut off and knsb is matched without regard to case.
    writeBytes(s.defaultResources,
        "# installed\r\n"
        "[PlayerResources]\r\n"
        "Ratings;FIDE;u;x;y\r\n"
        "Short;FIDE;u;x\r\n"
        "Other;ELO;u;x;y\r\n"
        " National;knsb;http://h/l.zip;l.csv;knsb.csv  # comment\r\n"
        "Spaced; KNSB ;u;x;y\r\n"
        "[NameCards]\r\n"
        "format;small\r\n"
        "\r\n"
        "[Mystery]\r\n"
        "ignored\r\n"
        "[WebHeaders]\r\n"
        "event;site\r\n"
        "[Viewers]\r\n"
        "viewers/pgn4web\r\n");
    std::vector<std::string> viewers;
    // The section is registered in lower case but written as [Viewers] in the file: names of
    // sections match without regard to case.
    s.setResourceSection(
        "viewers", [&] { viewers.clear(); }, [&](const std::string& l) { viewers.push_back(l); }, false);
    s.processResources();
    ASSERT_EQ(s.nrPlayerResources(), 2);
    EXPECT_EQ(s.playerResources[0]->kind(), "FIDE");
    EXPECT_EQ(s.playerResources[0]->name, "Ratings");
    // The fields run name, kind, url, extract, dest, so the line "Ratings;FIDE;u;x;y" ends up with
    // dest y.
    EXPECT_EQ(s.playerResources[0]->dest, "y");
    EXPECT_EQ(s.playerResources[1]->kind(), "KNSB");
    EXPECT_EQ(s.playerResources[1]->url, "http://h/l.zip");
    EXPECT_EQ(s.playerResources[1]->extract, "l.csv");
    // The download goes to a file in the temporary folder first; dest names the final one.
    EXPECT_EQ(s.playerResources[1]->local, s.tempdir + "/download.tmp");
    EXPECT_EQ(s.nameCardItems.format, DrawItemList::SMALL);
    // A format line sets the style of the cards and does not count as an item.
    EXPECT_EQ(s.nameCardItems.count(), 0);
    EXPECT_EQ(s.WebHeaders.items, (std::vector<std::string> { "event", "site" }));
    EXPECT_EQ(viewers, (std::vector<std::string> { "viewers/pgn4web" }));

    // The user's file replaces the sections it names and keeps the others.
    s.resources = env.root + "/Mine.dat";
    // Naming a section resets it before its lines are read. That is why the format returns to LONG
    // here, although the installed file asks for small and this one gives no format.
    writeBytes(s.resources, "[namecards]\nname;10;10;80;14\n");
    // Emptying the list shows that the second run reads the installed file again: the two
    // resources can only come from there. The headers and viewers were not emptied by hand and
    // still must not appear twice.
    s.playerResources.clear();
    s.processResources();
    EXPECT_EQ(s.nrPlayerResources(), 2);
    EXPECT_EQ(s.nameCardItems.format, DrawItemList::LONG);
    EXPECT_EQ(s.nameCardItems.count(), 1);
    EXPECT_EQ(s.WebHeaders.items, (std::vector<std::string> { "event", "site" }));
    EXPECT_EQ(viewers, (std::vector<std::string> { "viewers/pgn4web" }));

    s.resources = env.root + "/missing.dat";
    s.defaultResources = env.root + "/missing-too.dat";
    s.playerResources.clear();
    // Two missing files are no error: the call returns and adds nothing.
    s.processResources();
    EXPECT_EQ(s.nrPlayerResources(), 0);
}

} // namespace
