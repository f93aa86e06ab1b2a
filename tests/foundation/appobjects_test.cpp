#include "foundation/appobjects.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
#include "foundation/infoform.h"
#include "foundation/programabort.h"
#include "platform/folders.h"
#include "tests/foundation/testapp.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// The state of every process-wide object that the owner replaces.
struct Globals
{
    TDialogForm* dialog = DialogForm;
    TInfoForm* info = InfoForm;
    Settings* settings = theSettings;
    CountryList* countries = theCountryList;
    LanguageList* languages = theLanguageList;
    LogFile* log = theLogFile;
    char decimalSeparator = formatSettings().decimalSeparator;
    std::string shortDateFormat = formatSettings().shortDateFormat;
    uint64_t nextRandom = Random(theRandom()).next(); // what the generator would give next
    std::string text = txt(TXT_FATAL_ERROR);

    bool operator==(const Globals&) const = default;
};

TEST(AppObjects, HoldsTheGlobalsWhileItLivesAndPutsThemBack)
{
    PinnedEnvironment env;
    formatSettings().decimalSeparator = ','; // as a locale might have left it
    const Globals before;
    std::vector<std::string> plain;
    {
        AppOptions o;
        o.dataDir = env.root + "/data";
        o.readSettingsFile = false;
        o.readDataFiles = false;
        o.formatsFromLocale = false;
        o.randomSeed = 77;
        o.plainMessages = [&](const std::string& t) { plain.push_back(t); };
        AppObjects app(o);
        EXPECT_EQ(DialogForm, &app.consoleDialog());
        EXPECT_EQ(theSettings, &app.settings());
        EXPECT_EQ(theCountryList, &app.countries());
        EXPECT_EQ(theLanguageList, &app.languages());
        ASSERT_NE(app.log(), nullptr);
        EXPECT_EQ(theLogFile, app.log());
        EXPECT_EQ(app.settings().datadir, env.root + "/data");
        EXPECT_EQ(formatSettings().decimalSeparator, '.');
        EXPECT_EQ(theRandom().next(), Random(77).next());
        EXPECT_EQ(TXT_ABS.size(), 30u); // the tables are filled

        TDialogForm window;
        app.installDialog(&window);
        EXPECT_EQ(DialogForm, &window);
        app.installDialog(nullptr);
        EXPECT_EQ(DialogForm, &app.consoleDialog());
        // An information window installed and left there: the drop puts
        // back the form there was.
        TInfoForm infoWindow;
        app.installInfo(&infoWindow);
        EXPECT_EQ(InfoForm, &infoWindow);

        showPlainMessage("caught");
        setText(TXT_FATAL_ERROR, "translated");
        formatSettings().shortDateFormat = "d.M.yyyy";
    }
    EXPECT_EQ(plain, std::vector<std::string> { "caught" });
    EXPECT_TRUE(Globals() == before);
    EXPECT_EQ(formatSettings().decimalSeparator, ',');
    formatSettings().decimalSeparator = '.';
    // The end of the run: the log closed, the settings written with the run
    // flag cleared.
    const std::string log = readBytes(env.root + "/data/Ovrando.log");
    EXPECT_NE(log.find("logfile end [1]"), std::string::npos) << log;
    EXPECT_NE(readBytes(env.root + "/data/Ovrando.set").find("<Running>0</Running>"), std::string::npos);
}

// A data folder that cannot be made gives way to the program folder, with a
// warning whose line break reaches the console as a new line.
TEST(AppObjects, UnusableDataFolderIsReportedOnTwoConsoleLines)
{
    PinnedEnvironment env;
    writeBytes(env.root + "/file", "a file where the data folder should be");
    std::ostringstream console;
    {
        AppOptions o;
        o.dataDir = env.root + "/file/data";
        o.readSettingsFile = false;
        o.readDataFiles = false;
        o.openLog = false;
        o.console = &console;
        AppObjects app(o);
        EXPECT_EQ(app.missingDataDir(), env.root + "/file/data");
        EXPECT_EQ(app.settings().datadir, app.settings().programPath);
        app.settings().setDataDir(env.root); // the settings file is written here at the end
    }
    const std::string out = console.str();
    EXPECT_NE(out.find("\rDirectory \"" + env.root + "/file/data\" does not exist.\nUsing program directory.:OK\n"),
        std::string::npos)
        << out;
}

// An abort during start-up (no country list beside the test program) reaches
// the caller as ProgramAbort; the log holds the lines that explain it, the
// settings file keeps the run flag, and every global is put back.
TEST(AppObjects, AbortedStartUpLeavesItsLogLines)
{
    PinnedEnvironment env;
    const Globals before;
    std::ostringstream console;
    AppOptions o;
    o.dataDir = env.root + "/data";
    o.console = &console;
    o.formatsFromLocale = false;
    if (fs::exists(fs::path(folders::programDir()) / "Countries.dat"))
        GTEST_SKIP() << "the test program has a country list beside it";
    EXPECT_THROW(AppObjects app(o), ProgramAbort);
    EXPECT_TRUE(Globals() == before);

    const std::string log = readBytes(env.root + "/data/Ovrando.log");
    EXPECT_NE(log.find("GENERAL: FATAL ERROR: File \"" + folders::programDir() + "/Countries.dat\" not found"),
        std::string::npos)
        << log;
    EXPECT_NE(log.find("logfile end [1]"), std::string::npos) << log;
    EXPECT_NE(readBytes(env.root + "/data/Ovrando.set").find("<Running>1</Running>"), std::string::npos);
    EXPECT_NE(console.str().find("A fatal software error occured\nFile"), std::string::npos) << console.str();
}

#ifdef OVRANDO_PROGRAM

// The program itself, started from a folder without its data files.
TEST(AppObjects, ProgramThatAbortsExits18WithItsLogWritten)
{
    PinnedEnvironment env;
    const std::string prog = env.dir("prog") + "/ovrando";
    fs::copy_file(OVRANDO_PROGRAM, prog);
    const std::string data = env.root + "/data";
    // Without a display: the console program, not the windows.
    const std::string cmd = "/usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '" + prog + "' -R '" + data
        + "' >'" + env.root + "/out.txt' 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 18) << readBytes(env.root + "/out.txt");
    const std::string log = readBytes(data + "/Ovrando.log");
    EXPECT_NE(
        log.find("GENERAL: FATAL ERROR: File \"" + env.root + "/prog/Countries.dat\" not found"), std::string::npos)
        << log;
    EXPECT_NE(log.find("logfile end [1]"), std::string::npos) << log;
    EXPECT_NE(readBytes(data + "/Ovrando.set").find("<Running>1</Running>"), std::string::npos);
}

// Every file and folder below root, relative to it.
std::vector<std::string> treeOf(const std::string& root)
{
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(root))
        names.push_back(fs::relative(e.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AppObjects, ProgramRefusesAWordThatIsNoOptionAndCreatesNothing)
{
    PinnedEnvironment env;
    env.set("XDG_DATA_HOME", env.root + "/xdg");
    env.set("TMPDIR", env.dir("tmp"));
    const std::string work = env.dir("work");
    const std::vector<std::string> before = treeOf(env.root);
    for (const std::string args : { "--version", "-v", "t.ovd --help", "-C -R data -Nq" }) {
        const std::string cmd = "cd '" + work + "' && '" + OVRANDO_PROGRAM + "' " + args + " 2>&1";
        FILE* pipe = popen(cmd.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buf[256];
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
            out.append(buf, n);
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_NE(WEXITSTATUS(status), 0) << args;
        const std::string word = args.substr(args.rfind(' ') == std::string::npos ? 0 : args.rfind(' ') + 1);
        EXPECT_EQ(out, "Unknown option: " + word + "\n") << args;
        EXPECT_EQ(treeOf(env.root), before) << args;
    }
}

// A player line of a TRF file: start number, name, rating, federation and
// the games ("  oooo c r" each).
std::string trfPlayer(int number, const std::string& name, int rating, const std::string& fed,
    const std::string& points, const std::string& games)
{
    auto right = [](const std::string& v, size_t width) { return std::string(width - v.size(), ' ') + v; };
    std::string line(91, ' ');
    line.replace(0, 8, "001 " + right(std::to_string(number), 4));
    line.replace(14, name.size(), name);
    line.replace(48, 4, std::to_string(rating));
    line.replace(53, 3, fed);
    line.replace(80, 4, right(points, 4));
    line.replace(85, 4, right(std::to_string(number), 4));
    return line + games + "\r\n";
}

// The installed data files are read when a script first needs them, and
// are then what an eager start would have read: an empty script leaves a
// damaged rating table unread, a simulation (expected scores) reads it; a
// TRF file read, paired and written again keeps the federations that go
// through the country list.
TEST(AppObjects, ProgramReadsItsDataFilesWhenAScriptNeedsThem)
{
    PinnedEnvironment env;
    const std::string prog = env.dir("prog") + "/ovrando";
    fs::copy_file(OVRANDO_PROGRAM, prog);
    for (const char* f : { "Countries.dat", "Countries.aux", "Languages.dat", "Resources.dat", "Defaults.dat" })
        fs::copy_file(fs::path(OVRANDO_INSTALL_DIR) / f, env.root + "/prog/" + f);
    // One entry too many: reading the table logs it and goes on.
    std::string ratings = readBytes(fs::path(OVRANDO_INSTALL_DIR) / "Ratings.dat");
    const size_t list = ratings.find("<RatList>");
    ASSERT_NE(list, std::string::npos);
    ratings.insert(list + 9, "<RatEntry><Perc>101</Perc><Diff>0</Diff><Min>0</Min><Max>0</Max></RatEntry>");
    writeBytes(env.root + "/prog/Ratings.dat", ratings);

    const std::string data = env.root + "/data";
    auto run = [&](const std::string& script) {
        writeBytes(env.root + "/job.ovs", script);
        const std::string cmd = "cd '" + env.root + "' && '" + prog + "' -R '" + data + "' @job.ovs >out.txt 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << readBytes(env.root + "/out.txt");
        return readBytes(data + "/Ovrando.log");
    };
    const std::string tableError = "Table error: Perc 101 out of range";

    EXPECT_EQ(run("").find(tableError), std::string::npos);
    EXPECT_NE(run("simul engine=ovd17 players=6 rounds=2 \"sim.ovdz\"\n").find(tableError), std::string::npos);

    // Paired as a job pairs: a group selected, which a TRF file is saved from.
    writeBytes(env.root + "/in.trf",
        "012 Lazy lists\r\nXXR 2\r\n" + trfPlayer(1, "Alpha, Anna", 2100, "GER", "1.0", "   2 w 1")
            + trfPlayer(2, "Beta, Bert", 2000, "FRA", "0.0", "   1 b 0")
            + trfPlayer(3, "Gamma, Gus", 1900, "NED", "1.0", "   4 w 1")
            + trfPlayer(4, "Delta, Dora", 1800, "USA", "0.0", "   3 b 0"));
    run("load \"in.trf\"\npair engine=ovd17 round=2\nsave \"out.trf\"\n");
    const std::string out = readBytes(env.root + "/out.trf");
    for (const char* line :
        { "Alpha, Anna                       2100 GER", "Beta, Bert                        2000 FRA",
            "Gamma, Gus                        1900 NED", "Delta, Dora                       1800 USA" })
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

#endif

} // namespace
