/*
 * Runs script commands from a file, from the console or from a single "!" command. run fetches
 * lines with getCommand, processLine chooses the command by the first token, and the cmd methods
 * read their arguments from the same tokenizer. Outcomes go through counted, whose failure count
 * decides the exit status or the result of RUN. A nested script is another ScriptProcessor with a
 * parent: it uses the same services and starts with a copy of the defaults. The break flag, the
 * console streams and showProgress are shared by all levels, while running, failures and the
 * defaults belong to one level.
 */
#include "shell/scriptprocessor.h"

#include "foundation/dialogform.h"
#include "foundation/random.h"
#include "foundation/textbasics.h"
#include "platform/consolekeys.h"
#include "platform/shellcommand.h"
#include "records/swissengines.h"
#include "shell/consolekeyboard.h"
#include "shell/scripttexts.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <thread>
#include <unistd.h>

using namespace scripttexts;

namespace {

// Atomic because terminate sets it from a signal handler while the loops of run and cmdSleep read
// it.
std::atomic<bool> stopFlag { false };
// The outermost interpreter while execScriptMode runs it, otherwise null; terminate reaches it
// through this pointer.
std::atomic<ScriptProcessor*> topLevel { nullptr };
std::ostream* console = &std::cout;
std::istream* consoleIn = &std::cin;

constexpr long long kBeyondInt = 10LL * INT_MAX; // digits past this change nothing
// Can't be mistaken for a value, since toLong's results stay within plus or minus kBeyondInt.
constexpr long long kNoNumber = LLONG_MIN;

// The integer a text holds, up to a little beyond the integer range (a long
// digit run cannot overflow); dflt when it holds none.
long long toLong(const std::string& s, long long dflt)
{
    const std::string t = trimmed(s);
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        neg = t[i++] == '-';
    // An empty text or a sign alone holds no number.
    if (i >= t.size())
        return dflt;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return dflt;
        // The cap is applied at each digit, so v * 10 can't overflow. It lies above INT_MAX, so a
        // number that is too large still shows as such: 99999999999 ends as 21474836470.
        v = std::min<long long>(v * 10 + (t[i] - '0'), kBeyondInt);
    }
    return neg ? -v : v;
}

// The same clamped to the integer range.
int toInt(const std::string& s, int dflt)
{
    const long long v = toLong(s, kNoNumber);
    // The lower end is -INT_MAX, not INT_MIN, so the result can be negated without overflow.
    return v == kNoNumber ? dflt : int(std::clamp<long long>(v, -INT_MAX, INT_MAX));
}

// The value of a Boolean argument.
bool toBool(const std::string& s)
{
    // Only numbers above 0 are true. Words such as "yes" count because getarg has already turned
    // them into "1"; in quotes they reach this as text and give false.
    return toInt(s, 0) > 0;
}

bool isOff(int sym)
{
    return sym == KW_OFF || sym == KW_FALSE;
}

bool isOn(int sym)
{
    return sym == KW_ON || sym == KW_TRUE;
}

// A backslash in the text starts a new output line. Later lines are indented by the prefix and
// nine more blanks, which is 14 for "Use: ".
void writeUsageLines(std::ostream& out, const std::string& prefix, const std::string& text)
{
    size_t start = 0;
    bool first = true;
    for (;;) {
        const size_t end = text.find('\\', start);
        out << (first ? prefix : std::string(prefix.size() + 9, ' '))
            << text.substr(start, end == std::string::npos ? std::string::npos : end - start) << "\n";
        first = false;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

} // namespace

bool ScriptProcessor::showProgress = false;

void writeUsage(std::ostream& out, const std::string& usage)
{
    writeUsageLines(out, "Use: ", usage);
}

void writeHelp(std::ostream& out)
{
    out << "Available commands are:\n\n";
    for (const char* use :
        { useDefault, useDialog, "EXIT", useLoad, useMsg, useProgress, useReport, useSimul, useSave, useVerify })
        writeUsageLines(out, "  ", use);
    out << "\n"
        << "Arguments between [ and ] are optional.\n"
        << "ARG1|ARG2|ARG3 means that either ARG1, or ARG2 or ARG3 should be supplied.\n"
        << "Commands are not case sensitive; argument values may be.\n";
}

// The command chooses the source of the lines: "!" and a shell command gives a single command, an
// empty text the console, anything else a script file with its arguments. On failure the object is
// still complete, but running is false, so that run carries out nothing, and failures is 1, so
// that the caller sees the script as failed.
ScriptProcessor::ScriptProcessor(ScriptServices& services, const std::string& command, ScriptProcessor* parent)
    : services(services)
    , parent(parent)
{
    if (parent) {
        copySettings(*parent);
    } else {
        initSettings();
        stopFlag = false; // a break ended the script before, not this one
    }
    running = true;
    const std::string c = trimmed(command);
    if (!c.empty() && c[0] == '!') {
        // getCommand hands the text out without its "!", so it's read as an ordinary script
        // command.
        cmd = c.substr(1);
        single = true;
        return;
    }
    ScriptLex lex(nullptr, c);
    if (lex.scan() == TOK_END)
        return; // the console
    filename = lex.scanval;
    // The arguments are split as script tokens, quotes removed; the first one becomes args[0],
    // which the script reads as "$1".
    while (lex.scan() != TOK_END)
        args.push_back(lex.scanval);
    if (refusedName(filename)) {
        running = false;
        failures = 1;
        return;
    }
    // Only a regular file ends: a device or a pipe (/dev/zero) could feed one
    // endless line.
    std::error_code ec;
    // The error_code form doesn't throw: a name that can't be looked up just leaves F closed and
    // is reported below.
    if (std::filesystem::is_regular_file(filename, ec))
        F.open(filename, std::ios::binary);
    if (!F.is_open()) {
        out() << "File " << filename << " not found" << std::endl;
        running = false;
        failures = 1;
    }
}

ScriptProcessor::~ScriptProcessor() = default;

// Done for the outermost interpreter only. The dialog and progress switches are process-wide, so
// this also clears what an earlier script left in them.
void ScriptProcessor::initSettings()
{
    defaultLim = 0;
    defaultMode = 0;
    defaultWm = false;
    defaultLog = false;
    defaultViewRep = false;
    defaultRemovePassed = false;
    defaultFast = false;
    defaultRateRange = 1000;
    echoCmd = true;
    DialogForm->showDialogForm = false;
    showProgress = false;
}

// What a nested script then sets with DEFAULT or ECHO ends with it, as it changes its own copy.
// The dialog and progress switches aren't copied: there is one of each, and a nested change lasts.
void ScriptProcessor::copySettings(const ScriptProcessor& from)
{
    defaultLim = from.defaultLim;
    defaultMode = from.defaultMode;
    defaultWm = from.defaultWm;
    defaultLog = from.defaultLog;
    defaultViewRep = from.defaultViewRep;
    defaultRemovePassed = from.defaultRemovePassed;
    defaultFast = from.defaultFast;
    defaultRateRange = from.defaultRateRange;
    echoCmd = from.echoCmd;
}

// Null puts back the standard stream. The streams aren't owned and must live as long as they are
// set here.
void ScriptProcessor::setConsole(std::ostream* o, std::istream* in)
{
    console = o ? o : &std::cout;
    consoleIn = in ? in : &std::cin;
}

std::ostream& ScriptProcessor::out()
{
    return *console;
}

int ScriptProcessor::execScriptMode(ScriptServices& services, const std::string& cmd)
{
    ScriptProcessor proc(services, cmd, nullptr);
    topLevel = &proc;
    proc.run();
    // Cleared before proc is destroyed, since a signal may come at any time and terminate writes
    // through this pointer.
    topLevel = nullptr;
    return proc.failures > 0 ? kScriptCommandFailed : 0;
}

void ScriptProcessor::terminate()
{
    static const char line[] = "\nBreak\n";
    // write() is what a signal handler may call; the stream is not.
    [[maybe_unused]] const ssize_t n = ::write(STDOUT_FILENO, line, sizeof line - 1);
    // Both are needed: stopFlag ends the loops of nested scripts and a sleep, but processLine
    // clears it at the next command, whereas running stays false in the outermost interpreter.
    stopFlag = true;
    if (ScriptProcessor* top = topLevel)
        top->running = false;
}

void ScriptProcessor::run()
{
    // Only the outermost script starts with a new competition; a nested one works on what its
    // caller has loaded. A failure here is counted, but the commands still run.
    if (!parent && running && !cmdNew())
        failures++;
    while (running && !stopFlag) {
        const std::string line = getCommand();
        // At the end of the input getCommand clears running and returns an empty line. That line
        // passes through here as no command, and the loop ends after it.
        processLine(line);
    }
}

// Returns one logical line, with its continuations joined and outer blanks removed. The console is
// the source whenever no file is open and the command isn't a single one.
std::string ScriptProcessor::getCommand()
{
    if (single) {
        if (!cmdDone) {
            cmdDone = true;
            return cmd;
        }
        // The second call ends the loop by way of KW_EXIT, so a single command needs no special
        // case in run.
        return "exit";
    }
    std::string line;
    bool first = true;
    for (;;) {
        std::string phys;
        if (F.is_open()) {
            if (!std::getline(F, phys)) {
                running = false;
                return std::string(); // a continued line at the end is not carried out
            }
        } else {
            out() << (first ? std::string(25, ' ') + "\rOvdScript > " : std::string("> ")) << std::flush;
            if (!std::getline(*consoleIn, phys)) {
                // The input is closed: nobody can type EXIT any more.
                out() << std::endl;
                running = false;
                return std::string();
            }
        }
        phys = trimmed(phys);
        // A trailing backslash asks for another line: "pair \" followed by "round=3" gives "pair
        // round=3", joined by one blank whatever the indentation was.
        const bool continued = !phys.empty() && phys.back() == '\\';
        if (continued)
            phys = trimmed(phys.substr(0, phys.size() - 1));
        // Appended in place: copying the whole line for each continuation
        // made a long continued command take quadratic time.
        if (!first)
            line += ' ';
        line += phys;
        first = false;
        if (!continued)
            break;
    }
    line = trimmed(line);
    // Only lines from a file are echoed, as typed ones are on the screen already. A leading "@"
    // keeps a single line quiet.
    if (F.is_open() && !line.empty() && echoCmd && line[0] != '@')
        out() << "** " << line << std::endl;
    return line;
}

// Carries out one line and returns whether it succeeded. An empty line, or one with only a
// comment, is a success.
bool ScriptProcessor::processLine(const std::string& line)
{
    stopFlag = false;
    DialogForm->beginCommand();
    ScriptLex s(this, line);
    int sym = s.scan();
    // "@" matters only to the echo in getCommand and is skipped here, however often it's repeated.
    while (sym == TOK_AT)
        sym = s.scan();
    // The keyword cmd has the same code as "!", so both spellings arrive here.
    if (sym == TOK_BANG) {
        return counted(cmdCmd(s)); // the user's own command keeps the terminal as it is
    }
    // Keys typed during a command (Esc ends a sleep, P pauses a pairing).
    ConsoleKeys keys;
    bool ok = true;
    switch (sym) {
    case TOK_END:
        break;
    case KW_DEFAULT:
        ok = cmdDefault(s);
        break;
    case KW_DIALOG:
    case KW_ECHO:
    case KW_PROGRESS:
        ok = cmdSwitch(s, sym);
        break;
    case KW_EXIT:
        // Ends this level only: EXIT in a nested script goes back to the line after the caller's
        // RUN.
        running = false;
        break;
    case KW_HELP:
    case TOK_QUESTION:
        writeHelp(out());
        break;
    case KW_HEDE:
        cmdHede();
        break;
    case KW_INFO:
        ok = cmdInfo();
        break;
    case KW_LOAD:
        ok = cmdLoad(s);
        break;
    case KW_MSG:
        cmdMsg(s);
        break;
    case KW_NEW:
        ok = cmdNew();
        break;
    case KW_PAIR:
        ok = cmdPair(s);
        break;
    case KW_RANK:
        ok = cmdRank();
        break;
    // The rest of the line is never scanned, so a remark may hold anything.
    case KW_REM:
        break;
    case KW_REPORT:
        ok = cmdReport(s);
        break;
    case KW_RUN:
        ok = cmdRun(s);
        break;
    case KW_SAVE:
        ok = cmdSave(s);
        break;
    case KW_SIMUL:
        ok = cmdSimul(s);
        break;
    case KW_SLEEP:
        ok = cmdSleep(s);
        break;
    case KW_TIME:
        cmdTime();
        break;
    case KW_VERIFY:
        ok = cmdVerify(s);
        break;
    case KW_ZORK:
        out() << "ZORK!!!\n";
        break;
    default:
        out() << "Bad command: " << line << "\n";
        ok = false;
    }
    return counted(ok);
}

bool ScriptProcessor::counted(bool ok)
{
    // Flushed after each command, so that its output is visible before the next one starts or
    // waits.
    out() << std::flush;
    if (!ok)
        failures++;
    return ok;
}

// Reads "=" and a value, with the argument's name already scanned. On and off words become "1" and
// "0", and other words and strings give their text. With nothing after "=" the value is empty and
// the result still true; getnum then refuses it as no number.
bool ScriptProcessor::getarg(ScriptLex& s, std::string& value, int& errcnt)
{
    if (s.scan() != TOK_EQUALS) {
        out() << "Argument syntax error. No '='\n";
        errcnt++;
        return false;
    }
    const int sym = s.scan();
    if (sym == TOK_NUMBER) {
        const int n = toInt(s.scanval, 0);
        // The digits themselves are kept, not the clamped n, so that getnum can still tell when a
        // number is too large.
        value = s.scanval;
        // The tokenizer is copied because the range is only a guess: in "lim=5 -x" the minus
        // belongs to what follows, and restoring the copy gives it back.
        ScriptLex save = s;
        if (s.scan() == TOK_MINUS && s.scan() == TOK_NUMBER) {
            const int m = toInt(s.scanval, 0);
            // A range stands for a random number, so "3-7" gives one drawn by uniformInt(3, 7).
            // When the second number isn't larger, the first is taken: "7-3" gives 7.
            value = std::to_string(n >= 0 && n < m ? theRandom().uniformInt(n, m) : n);
        } else {
            s = save;
        }
    } else if (isOff(sym)) {
        value = "0";
    } else if (isOn(sym)) {
        value = "1";
    } else {
        value = s.scanval;
    }
    return true;
}

bool ScriptProcessor::getnum(ScriptLex& s, int min, int& target, int& errcnt)
{
    // Copied first, because getarg's scans overwrite scanval and the message needs the argument's
    // name.
    const std::string name = s.scanval;
    std::string v;
    if (!getarg(s, v, errcnt))
        return false;
    // A number beyond the integer range is refused, not clamped: a count of
    // 99999999999 is no count of 2147483647.
    const long long n = toLong(v, kNoNumber);
    if (n == kNoNumber || n < min || n > INT_MAX) {
        out() << "Invalid value of " << name << ": " << v << "\n";
        errcnt++;
        return false;
    }
    target = int(n);
    return true;
}

// Reads "=3" as 3 and 3, and "=3-5" as 3 and 5. The ends aren't put in order, so "=5-3" gives 5
// and 3. On false nothing is printed and both targets are as before.
bool ScriptProcessor::getrange(ScriptLex& s, int& v1, int& v2)
{
    if (s.scan() != TOK_EQUALS || s.scan() != TOK_NUMBER)
        return false;
    v1 = v2 = toInt(s.scanval, 0);
    ScriptLex save = s;
    if (s.scan() == TOK_MINUS && s.scan() == TOK_NUMBER)
        v2 = toInt(s.scanval, 0);
    else
        s = save;
    return true;
}

std::string ScriptProcessor::getEnvVar(const std::string& name) const
{
    const int n = toInt(name, 0);
    // The test for a leading digit turns away "+1", which toInt would read as 1. Numbers below 1
    // or beyond the last argument give the empty text.
    if (name.empty() || name[0] < '0' || name[0] > '9' || n < 1 || size_t(n) > args.size())
        return std::string();
    return args[size_t(n - 1)];
}

int ScriptProcessor::enginecode(int token)
{
    switch (token) {
    case KW_DEFAULT:
    case KW_ORIGINAL:
        return ENGINE_CODE_CURRENT;
    case KW_NATIVE:
        return ENGINE_CODE_NATIVE;
    case KW_NONE:
        return ENGINE_CODE_NONE;
    case KW_JAVAFO1:
        return ENGINE_CODE_JAVAFO1;
    case KW_JAVAFO2:
        return ENGINE_CODE_JAVAFO2;
    case KW_OVD15:
        return ENGINE_CODE_OVD15;
    case KW_OVD17:
        return ENGINE_CODE_OVD17;
    case KW_BBP:
        return ENGINE_CODE_BBP;
    default:
        // Marks a token that names no engine; cmdDefault tests for it to tell a bare engine name
        // from another argument.
        return -1;
    }
}

int ScriptProcessor::intArg(const std::string& value)
{
    return toInt(value, 0);
}

bool ScriptProcessor::boolArg(const std::string& value)
{
    return toBool(value);
}

bool ScriptProcessor::cmdCmd(ScriptLex& s)
{
    // Takes the rest of the line as written, so quotes and "$" reach the shell unchanged.
    s.scanall();
    // Our own pending output has to appear before anything the command prints.
    out() << std::flush;
    // The command's exit status is its own: CMD promises only that it ran.
    try {
        return runShellCommand(s.scanval) >= 0;
    } catch (...) {
        out() << "Error executing external process\n";
        return false;
    }
}

// Works on copies of the defaults and stores them only when the whole line was read without error,
// so a bad argument changes none of them.
bool ScriptProcessor::cmdDefault(ScriptLex& s)
{
    int mode = defaultMode;
    int lim = defaultLim;
    bool wm = defaultWm, view = defaultViewRep, log = defaultLog, fast = defaultFast, rempassed = defaultRemovePassed;
    int range = defaultRateRange;
    int err = 0;
    std::string v;
    for (int sym = s.scan(); sym != TOK_END && err == 0; sym = s.scan()) {
        // An engine may be named alone, as in "default native", without "engine=".
        if (enginecode(sym) >= 0) {
            mode = enginecode(sym);
            continue;
        }
        switch (sym) {
        case KW_ENGINE:
            // The value is looked up as a keyword again: "javafo" gives KW_JAVAFO2 and so
            // ENGINE_CODE_JAVAFO2. A word that names no engine gives -1, which max turns into 0.
            if (getarg(s, v, err))
                mode = std::max(0, enginecode(ScriptLex::alphatoken(v)));
            break;
        case KW_LIM:
            getnum(s, 0, lim, err);
            break;
        case KW_WM:
            if (getarg(s, v, err))
                wm = boolArg(v);
            break;
        case KW_VIEW:
            if (getarg(s, v, err))
                view = boolArg(v);
            break;
        case KW_LOG:
            if (getarg(s, v, err))
                log = boolArg(v);
            break;
        case KW_FAST:
            if (getarg(s, v, err))
                fast = boolArg(v);
            break;
        case KW_REMPASSED:
            if (getarg(s, v, err))
                rempassed = boolArg(v);
            break;
        case KW_RANGE:
            getnum(s, -INT_MAX, range, err);
            break;
        default:
            out() << invalidArgument << s.scanval << "\n";
            err++;
        }
    }
    if (err) {
        writeUsage(out(), useDefault);
        return false;
    }
    defaultMode = mode;
    defaultLim = lim;
    defaultWm = wm;
    defaultViewRep = view;
    defaultLog = log;
    defaultFast = fast;
    defaultRemovePassed = rempassed;
    // Smaller ranges are accepted but raised: 20 is stored as 100.
    defaultRateRange = std::max(100, range);
    return true;
}

bool ScriptProcessor::cmdSwitch(ScriptLex& s, int command)
{
    const int sym = s.scan();
    const char* use = command == KW_DIALOG ? useDialog : command == KW_ECHO ? useEcho : useProgress;
    // The check comes before any switch is touched, so a missing or unknown word leaves the
    // setting alone.
    if (!isOn(sym) && !isOff(sym)) {
        writeUsage(out(), use);
        return false;
    }
    const bool on = isOn(sym);
    if (command == KW_DIALOG)
        DialogForm->showDialogForm = on;
    else if (command == KW_ECHO)
        echoCmd = on;
    else
        showProgress = on;
    return true;
}

void ScriptProcessor::cmdTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    // The format takes 19 characters and the closing null, so 32 is enough.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    out() << buf << "\n";
}

void ScriptProcessor::cmdHede()
{
    out() << (theRandom().uniformInt(0, 1) == 0 ? "Ach du liebe" : "Hede hede hede") << "\n";
}

bool ScriptProcessor::cmdSleep(ScriptLex& s)
{
    if (s.scan() != TOK_NUMBER) {
        writeUsage(out(), useSleep);
        return false;
    }
    out() << std::flush;
    // The steady clock isn't moved when the system time is set, so the length of the wait holds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(toInt(s.scanval, 0));
    // Sleeps in slices of 50 ms, so that Esc or a break is noticed soon and not only at the end.
    while (std::chrono::steady_clock::now() < end && !stopFlag && !consoleKeyPressed(ConsoleKeys::VkEscape))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return true; // a wait cut short by the user was what the user wanted
}

void ScriptProcessor::cmdMsg(ScriptLex& s)
{
    std::string text;
    bool first = true;
    // The tokens are joined by one blank each: runs of blanks outside quotes shrink, quotes vanish
    // and "$n" shows its value.
    for (int sym = s.scan(); sym != TOK_END; sym = s.scan(), first = false)
        text += (first ? "" : " ") + s.scanval;
    out() << std::flush;
    DialogForm->runMessage(text);
}

bool ScriptProcessor::cmdRun(ScriptLex& s)
{
    // The nested script gets the raw text after "run" and splits it itself, without an
    // interpreter, so a "$n" there gives the empty text. RUN with nothing after it opens the
    // console.
    ScriptProcessor nested(services, s.restAfterCurrent(), this);
    nested.run();
    // However many commands failed in the nested script, the caller counts one failure, for its
    // RUN.
    return nested.failures == 0;
}
