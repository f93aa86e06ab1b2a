#include "foundation/appobjects.h"
#include "foundation/defaulttexts.h"
#include "foundation/enumtables.h"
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
    const std::string cmd = "'" + prog + "' -R '" + data + "' >'" + env.root + "/out.txt' 2>&1";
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

#endif

} // namespace
