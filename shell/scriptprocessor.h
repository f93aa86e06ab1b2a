#pragma once

#include "shell/scriptlex.h"

#include <atomic>
#include <fstream>
#include <iosfwd>
#include <string>
#include <vector>

class CompGroup;
class Competition;
struct ScriptServices;

// The exit status of a script run one of whose commands failed (0 when
// none did). A run the program had to abort keeps ProgramAbort's own status.
inline constexpr int kScriptCommandFailed = 1;

// One level of the console script interpreter: a script file with its
// arguments, a single command, or the console. Each line is split by a
// ScriptLex and carried out by its command; every complaint is a line on the
// console and no error ends a script, but each failed command is counted so
// that a batch caller learns of it from the exit status. A command has failed
// when what it is documented to do did not happen: a file not loaded or not
// saved, a round not paired, a report not written, an unknown command or bad
// arguments. A question answered with its default is no failure. RUN nests a
// level inside the current one. The commands work on the current competition
// and the main window's tools through the services the level is given
// (shell/scriptservices.h).
// Main thread only, except for terminate(), which a signal handler may call.
class ScriptProcessor : public ScriptArguments
{
public:
    // cmd: "!" and one command, or a script file name followed by its
    // arguments; empty: the console. parent: the level that runs this one
    // (its defaults are copied), null for the top level, which also sends
    // the message dialog to the console, switches the pairing progress
    // display off and forgets the break that ended an earlier script.
    // An interactive session (the console) also ends when its input does.
    // A named script file that does not exist or is no regular file (a
    // folder, a device, a pipe) is reported ("File <name> not found") and the
    // level does not run, which counts as its one failed command. services:
    // not owned, outlives the level; a nested level works with its parent's.
    ScriptProcessor(ScriptServices& services, const std::string& cmd, ScriptProcessor* parent);
    ~ScriptProcessor();
    ScriptProcessor(const ScriptProcessor&) = delete;
    ScriptProcessor& operator=(const ScriptProcessor&) = delete;

    // Carries out lines until EXIT, the end of the script file or single
    // command, or a break. The top level first starts a new competition.
    void run();
    // The next command line: the single command (then "exit"), or physical
    // lines joined where one ends with "\" (from the script file, or from the
    // console with a prompt); echoed when it comes from a file.
    std::string getCommand();
    // Carries out one line; false (and counted in failedCommands) when its
    // command failed. An empty line does nothing and succeeds.
    bool processLine(const std::string& cmd);

    // Reads "=" (or ":") and a value after an argument name: a number, a
    // random number n-m, a word or string; the Boolean words give "0" or "1".
    // False after writing the syntax error and counting it in errcnt.
    bool getarg(ScriptLex& s, std::string& value, int& errcnt);
    // getarg for a numeric argument: its integer into target when it is one
    // of at least min. Otherwise false, after writing "Invalid value of
    // <argument>: <value>" and counting it in errcnt; target stays.
    bool getnum(ScriptLex& s, int min, int& target, int& errcnt);
    // Reads "=n" or "=n-m" into (n, n) or (n, m); false for anything else.
    bool getrange(ScriptLex& s, int& v1, int& v2);
    // Script argument `name` (from 1); empty when it is no argument number.
    std::string getEnvVar(const std::string& name) const override;
    // The engine code of an engine value token (the verification tool's
    // codes); -1 for any other token.
    static int enginecode(int token);
    // Sets swissRtgAlg for an engine code of PAIR, SIMUL or VERIFY (simul:
    // for SIMUL, where "native" also replaces bbpPairings).
    static void selectEngine(Competition& comp, int code, bool simul);

    void initSettings();
    void copySettings(const ScriptProcessor& from);

    // Runs a top-level interpreter on cmd (the script command line) and
    // keeps it as the current one while it runs. Returns the program's exit
    // status: 0, or kScriptCommandFailed when a command failed (also one
    // carried out before a break ended the script).
    static int execScriptMode(ScriptServices& services, const std::string& cmd);
    // The console break: writes "Break" and ends the current script after
    // its current command. Safe in a signal handler.
    static void terminate();

    // Where the interpreter writes and reads (standard output and input
    // unless a test redirects them; not owned).
    static void setConsole(std::ostream* out, std::istream* in);
    static std::ostream& out();

    // Whether pairing runs and long reports show their console progress
    // (PROGRESS).
    static bool showProgress;

    bool isRunning() const
    {
        return running;
    }
    // The commands of this level that failed so far; a RUN whose nested
    // level had a failure is one of them.
    int failedCommands() const
    {
        return failures;
    }

    // --- the level's defaults for the commands
    int defaultLim = 0;
    int defaultMode = 0;
    bool defaultWm = false;
    bool defaultLog = false;
    bool defaultViewRep = false;
    bool defaultRemovePassed = false;
    bool defaultFast = false;
    int defaultRateRange = 1000;
    bool echoCmd = true;

private:
    // The commands, the tokenizer standing after the command word; each
    // returns false when it failed (see the class comment).
    bool cmdCmd(ScriptLex& s);
    bool cmdDefault(ScriptLex& s);
    bool cmdSwitch(ScriptLex& s, int command);
    bool cmdInfo();
    void cmdTime();
    void cmdHede();
    bool cmdSleep(ScriptLex& s);
    void cmdMsg(ScriptLex& s);
    bool cmdNew();
    bool cmdLoad(ScriptLex& s);
    bool cmdSave(ScriptLex& s);
    bool cmdRank();
    bool cmdRun(ScriptLex& s);
    bool cmdReport(ScriptLex& s);
    bool cmdPair(ScriptLex& s);
    bool cmdSimul(ScriptLex& s);
    bool cmdVerify(ScriptLex& s);

    // The end of a line: flushes the console and counts the command when it
    // failed (ok false); returns ok.
    bool counted(bool ok);

    // Loads fn with kind 1 (load), 2 (template: settings only) or 3 (use:
    // settings only unless a competition or TRF file); false when nothing
    // was loaded.
    bool loadFile(const std::string& fn, int kind);
    // Writes the competition by the extension of fn (SAVE); false with a
    // message when nothing was written.
    bool saveFile(const std::string& fn);
    // A file name that holds a NUL byte, which the system would take for the
    // name's end: every command that names a file refuses it before it does
    // anything, with "Invalid argument: " and the name (each NUL shown as
    // "?"). True when fn was refused.
    static bool refusedName(const std::string& fn);
    // Opens a written report in its viewer.
    static void viewFile(Competition& comp, const std::string& file);
    // The current competition; null (with a message) when there is none.
    Competition* competition();
    void applyDefaults(Competition& comp, int eng);
    static int intArg(const std::string& value); // 0 when no integer
    static bool boolArg(const std::string& value); // an integer above 0
    // Fills the empty event fields of a new competition from the settings.
    static void fillEventFields(Competition& comp);

    std::atomic<bool> running { false };
    ScriptServices& services;
    ScriptProcessor* parent;
    std::vector<std::string> args;
    std::string cmd;
    bool single = false; // cmd is the level's one command
    bool cmdDone = false;
    int failures = 0;
    std::string filename;
    std::ifstream F;
};

// Writes "Use: " and a usage text whose lines are separated by "\"; each
// further line is indented under the text.
void writeUsage(std::ostream& out, const std::string& usage);
// The help text of HELP and "?".
void writeHelp(std::ostream& out);
