#include "foundation/textbasics.h"
#include "tests/foundation/testsupport.h"
#include "tests/shell/scriptfixture.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct VerdictCase
{
    std::string line;
    bool ok;
};

// In order: each line works on what the lines before it left.
TEST_F(ScriptFilesTest, EachCommandSaysWhetherItDidWhatItWasAsked)
{
    // Also no folder to write into (saves make their folders).
    writeBytes(path("damaged.ovd"), "no competition");
    const VerdictCase cases[] = {
        { "report games round=3", true },
        { "report games round=1 'nodir/g.txt'", false },
        { "save 'saved.ovdz'", true },
        { "save 'damaged.ovd/saved.ovdz'", false },
        { "load 'damaged.ovd'", false },
        { "load saved.ovdz", true },
        // Its question about the old engine, answered with the default, is
        // no failure.
        { "pair ovd15 round=4", true },
        { "pair ovd15 round=6", false },
        // Rounds that pair otherwise are what a verification finds.
        { "verify ovd15 rounds=2-3 'check.txt'", true },
        { "verify ovd15 'damaged.ovd/check.txt'", false },
        { "!exit 3", true }, // the command ran; its status is its own
        { "run !zork", true },
        { "run !load missing.ovd", false },
        { "run 'nothing.ovs'", false },
        { "simul ovd17 players=6 rounds=2 'sim.ovd'", true },
        { "new", true },
        { "pair ovd17 round=1", false }, // no players, no games
        { "rank", true },
    };
    for (const VerdictCase& c : cases) {
        const std::string out = line(c.line);
        EXPECT_EQ(lineOk, c.ok) << c.line << "\n" << out;
    }
}

#ifdef OVRANDO_PROGRAM

struct ProgramRun
{
    int status = -1;
    std::string output;
};

// The program (installed in dir/prog by installProgram) run in folder `dir` on
// its own settings folder, without a
// display (the console program, not the windows), with these arguments and
// the environment's assignments `vars` ("NAME=value ...").
ProgramRun runProgram(const std::string& dir, const std::string& args, const std::string& vars = "")
{
    const std::string cmd = "cd '" + dir + "' && /usr/bin/env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + vars
        + " '" + dir + "/prog/ovrando' -R '" + dir + "/data' " + args + " 2>&1";
    ProgramRun r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return r;
    char buf[512];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;)
        r.output.append(buf, n);
    const int st = pclose(pipe);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// The program with the data files it reads beside it, in dir/prog.
void installProgram(const std::string& dir)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir + "/prog");
    fs::copy_file(OVRANDO_PROGRAM, dir + "/prog/ovrando");
    for (const char* f :
        { "Countries.dat", "Countries.aux", "Languages.dat", "Resources.dat", "Defaults.dat", "Ratings.dat" })
        fs::copy_file(fs::path(OVRANDO_INSTALL_DIR) / f, dir + "/prog/" + f);
}

// A TRF player line: start number, rating, points and the games, each
// "oooo c r" (opponent, colour, result).
std::string trfPlayer(int number, int rating, const std::string& points, const std::vector<std::string>& games)
{
    auto right = [](const std::string& v, size_t width) { return std::string(width - v.size(), ' ') + v; };
    std::string line(89, ' ');
    line.replace(0, 8, "001 " + right(std::to_string(number), 4));
    line.replace(14, 8, "Player " + std::to_string(number));
    line.replace(48, 4, std::to_string(rating));
    line.replace(80, 4, right(points, 4));
    line.replace(85, 4, right(std::to_string(number), 4));
    for (const std::string& g : games)
        line += "  " + g;
    return line + "\r\n";
}

struct ExitCase
{
    std::string script;
    std::string shows; // a line of the output that tells what happened
    int status;
};

TEST(ScriptExit, AFailedCommandMakesTheExitStatusAndTheScriptGoesOn)
{
    PinnedEnvironment env;
    installProgram(env.root);
    writeBytes(env.root + "/damaged.ovd", "no competition");
    // Six players after round 1: round 2 has a pairing.
    writeBytes(env.root + "/six.trf",
        "XXR 5\r\n" + trfPlayer(1, 2400, "1.0", { "   4 w 1" }) + trfPlayer(2, 2300, "1.0", { "   5 b 1" })
            + trfPlayer(3, 2200, "1.0", { "   6 w 1" }) + trfPlayer(4, 2100, "0.0", { "   1 b 0" })
            + trfPlayer(5, 2000, "0.0", { "   2 w 0" }) + trfPlayer(6, 1900, "0.0", { "   3 b 0" }));
    // Four players who have all met: round 4 has none.
    writeBytes(env.root + "/four.trf",
        "XXR 4\r\n" + trfPlayer(1, 2400, "1.5", { "   2 w =", "   4 b =", "   3 w =" })
            + trfPlayer(2, 2300, "1.5", { "   1 b =", "   3 w =", "   4 w =" })
            + trfPlayer(3, 2200, "1.5", { "   4 w =", "   2 b =", "   1 b =" })
            + trfPlayer(4, 2100, "1.5", { "   3 b =", "   1 w =", "   2 b =" }));
    const ExitCase cases[] = {
        { "load 'six.trf'\n"
          "pair ovd15 round=2\n"
          "report games round=2\n"
          "save 'good.ovdz'\n"
          "load 'good.ovdz'\n",
            "You are using an old pairing algorithm.", 0 },
        { "load 'damaged.ovd'\n", "** load 'damaged.ovd'", kScriptCommandFailed },
        { "load 'four.trf'\npair ovd17 round=4\n", "Round 4 of group 1 not paired", kScriptCommandFailed },
        { "frobnicate\n", "Bad command: frobnicate", kScriptCommandFailed },
        { "run !report games round=1\n", "Round 1 does not exist in group 1", kScriptCommandFailed },
    };
    for (const ExitCase& c : cases) {
        writeBytes(env.root + "/job.ovs", c.script + "zork\n");
        const ProgramRun r = runProgram(env.root, "@job.ovs");
        EXPECT_EQ(r.status, c.status) << c.script << r.output;
        EXPECT_NE(r.output.find(c.shows), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("ZORK!!!"), std::string::npos) << r.output;
    }
    // A single command, and a script that is not there.
    EXPECT_EQ(runProgram(env.root, "@!zork").status, 0);
    EXPECT_EQ(runProgram(env.root, "@!frobnicate").status, kScriptCommandFailed);
    EXPECT_EQ(runProgram(env.root, "@missing.ovs").status, kScriptCommandFailed);
}

// An installed program beside a two-player tournament and a script that
// loads it and writes its games of round 1 to games.txt (job.ovs).
void installGamesReportJob(const std::string& root)
{
    installProgram(root);
    writeBytes(root + "/two.trf",
        "XXR 3\r\n" + trfPlayer(1, 2400, "1.0", { "   2 w 1" }) + trfPlayer(2, 2300, "0.0", { "   1 b 0" }));
    writeBytes(root + "/job.ovs", "load 'two.trf'\nreport games round=1 'games.txt'\n");
}

// A script run reads the texts of the user's language as the windows do:
// the language file the settings name (by default "english.lang" beside the
// program) translates the catalogue's texts of its reports.
TEST(ScriptTexts, TheLanguageFileTranslatesTheReports)
{
    PinnedEnvironment env;
    installGamesReportJob(env.root);
    const ProgramRun english = runProgram(env.root, "@job.ovs");
    ASSERT_EQ(english.status, 0) << english.output;
    const std::string englishReport = readBytes(env.root + "/games.txt");
    EXPECT_NE(englishReport.find("Games in Round 1"), std::string::npos) << englishReport;
    writeBytes(env.root + "/prog/english.lang", "<4700><Partien in %s - %s.> <0><>");
    const ProgramRun german = runProgram(env.root, "@job.ovs");
    ASSERT_EQ(german.status, 0) << german.output;
    const std::string germanReport = readBytes(env.root + "/games.txt");
    EXPECT_NE(germanReport.find("Partien in Round 1"), std::string::npos) << germanReport;
    EXPECT_EQ(germanReport.find("Games in"), std::string::npos) << germanReport;
}

// A script loads only the libraries its commands use: one that reads a
// tournament and writes a report starts no workbook writer (nor the
// cryptography library it pulls in) and no window library. The loader names
// each library it maps (LD_DEBUG=libs).
TEST(ScriptStart, LoadsNoWorkbookNorWindowLibrary)
{
    PinnedEnvironment env;
    installGamesReportJob(env.root);
    const ProgramRun r = runProgram(env.root, "@job.ovs", "LD_DEBUG=libs");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_NE(r.output.find("calling init:"), std::string::npos) << "the loader names no library:\n" << r.output;
    for (const char* library : { "libxlsxwriter", "libcrypto", "libQt6" })
        EXPECT_EQ(r.output.find(library), std::string::npos) << library << " was loaded:\n" << r.output;
}

#endif

} // namespace
