/*
 * Runs script commands through ScriptProcessor and checks the exact console text, the success flag
 * and the state they leave behind. Most tests go through the fixture: line() builds a fresh
 * console level for one command, script() writes a file and runs it as the top level, and both
 * clear the captured output first. Tests that need a level to survive several commands, or that
 * feed typed input, build their own processor on the same current competition. The rest call the
 * argument parsers and the engine selection directly, without running a command.
 */
#include "foundation/dialogform.h"
#include "foundation/random.h"
#include "pairing/pairingverification.h"
#include "records/swissengines.h"
#include "tests/shell/scriptfixture.h"

#include <optional>
#include <string>

namespace {

const std::string dialogLine = std::string(25, ' ') + "\r"; // the console form clears a progress line first
const std::string indent(14, ' '); // under "Use: " and the first line

struct LineCase
{
    std::string line;
    std::string expected;
};

TEST_F(ScriptTest, UsageAndErrorLines)
{
    // The usage texts are spelled out because a refused command prints its error line followed by
    // its usage. The continuation indent of 14 is the 5 characters of "Use: " plus the 9-wide
    // command column.
    const std::string useReport = "Use: REPORT   type=games|ranking|crosstbl|colchart|swiss [group=number|all]\n"
        + indent + "round=nn [view=y|n] \"filename\"\n";
    const std::string usePair = "Use: PAIR     engine=native|javafo|bbppairings round=nn [lim=nn] [wm=y|n]\n";
    const std::string useSimul = "Use: SIMUL    engine=native|javafo|bbppairings [players=nn] [rounds=nn]\n" + indent
        + "[rating=avg] [sigma=sigma] [use=\"filename\"] [lim=nn] [wm=y|n]\n" + indent + "\"filename\"\n";
    const std::string useVerify = "Use: VERIFY   engine=native|javafo|bbppairings [group=number|all] [rounds=nn-nn]\n"
        + indent + "[use=\"filename\"] [lim=nn] [wm=y|n] [\"reportname\"]\n";
    const std::string useDefault = "Use: DEFAULT  [engine=native|javafo|bbppairings] [lim=nn] [wm=y|n] [view=y|n]\n";
    // Both files must exist: a missing file is reported as not found, which would hide the
    // complaints about the .abc type and about taking settings from a .trf file.
    writeBytes(path("x.trf"), "012 x\n");
    writeBytes(path("x.abc"), "x");
    const std::string trf = path("x.trf");
    // Several rows lack more than one thing and so pin the order of the checks: "report round=3"
    // has neither type nor filename and complains about the filename. In "simul native
    // players=5=1" the value 5 is accepted and the second '=' is then read as an argument of its
    // own, hence "Invalid argument: =".
    const LineCase cases[] = {
        { "", "" },
        { "rem anything = at all", "" },
        { "comment", "" },
        { "@@zork", "ZORK!!!\n" },
        { "frobnicate 1 2", "Bad command: frobnicate 1 2\n" },
        { "wm=1", "Bad command: wm=1\n" },
        { "default engine", "Argument syntax error. No '='\n" + useDefault },
        { "default wm=y foo", "Invalid argument: foo\n" + useDefault },
        { "dialog maybe", "Use: DIALOG   on|off\n" },
        { "echo", "Use: ECHO     on|off\n" },
        { "progress 1", "Use: PROGRESS on|off\n" },
        { "sleep", "Use: SLEEP    nr-of-seconds\n" },
        { "sleep x", "Use: SLEEP    nr-of-seconds\n" },
        { "load", "Use: LOAD     \"filename\"\n" },
        { "load =", "Use: LOAD     \"filename\"\n" },
        { "save", "Use: SAVE     \"filename\"\n" },
        { "save result.xyz", "Bad file type: .xyz\n" },
        { "load missing.ovd", "File not found: missing.ovd\n" },
        { "load '" + path("x.abc") + "'", "Bad file type: .abc\n" },
        { "report round=3", "Filename is missing\n" + useReport },
        { "report 'x.txt' round=3", "Report type is missing\n" + useReport },
        { "report games", "Required parameter 'round' is missing\n" + useReport },
        { "report type=games round=1 group=first", "Invalid group\n" + useReport },
        { "report games round=1 bogus=1", "Invalid argument: bogus\n" + useReport },
        { "report games round", "Argument syntax error. No '='\n" + useReport },
        { "report games round=1 group=5", "Group 5 does not exist\n" },
        { "report games round=9", "Round 9 does not exist in group 1\n" },
        { "pair round=1", "No engine specified\n" + usePair },
        { "pair engine=none round=1", "No engine specified\n" + usePair },
        { "pair native", "Invalid round number\n" + usePair },
        { "pair native round=0", "Required parameter is missing\n" + usePair },
        { "pair native round=1 group=x", "Invalid group\n" + usePair },
        { "pair native round=1 colour=w", "Invalid argument: colour\n" + usePair },
        { "pair native round=10", "Round 10 out of range\n" },
        { "pair native round=1 group=2", "Group 2 does not exist\n" },
        { "simul", "No engine specified\n" + useSimul },
        { "simul engine=native", "Filename is missing\n" + useSimul },
        { "simul engine=none 'x.ovd'", "No engine specified\n" + useSimul },
        { "simul native players=5=1", "Invalid argument: =\n" + useSimul },
        { "simul native players=x=1", "Invalid value of players: x\n" + useSimul },
        { "verify", "No engine specified\n" + useVerify },
        { "verify jvf1 group=x", "Invalid group\n" + useVerify },
        { "verify jvf1 colour=w", "Invalid argument: colour\n" + useVerify },
        { "verify jvf1 template=missing.ovd", "File not found: missing.ovd\n" },
        { "verify jvf1 template='" + trf + "'", "Can't import settings from a .trf file\n" },
        { "verify jvf1 group=3", "Group 3 does not exist\n" },
    };
    // Each row gets a new console level but shares the fixture's competition, so the rows naming
    // groups 2, 3 and 5 rely on it having one group.
    for (const LineCase& c : cases) {
        EXPECT_EQ(line(c.line), c.expected) << c.line;
        // Every line here that complains has failed; the others succeed.
        EXPECT_EQ(lineOk, c.expected.empty() || c.expected == "ZORK!!!\n") << c.line;
    }
}

TEST_F(ScriptTest, HelpInEveryCase)
{
    // Help indents by 11, not 14: two leading blanks plus the 9-wide command column.
    const std::string in(11, ' ');
    const std::string help = "Available commands are:\n"
                             "\n"
                             "  DEFAULT  [engine=native|javafo|bbppairings] [lim=nn] [wm=y|n] [view=y|n]\n"
                             "  DIALOG   on|off\n"
                             "  EXIT\n"
                             "  LOAD     \"filename\"\n"
                             "  MSG      \"Message text\"\n"
                             "  PROGRESS on|off\n"
                             "  REPORT   type=games|ranking|crosstbl|colchart|swiss [group=number|all]\n"
        + in + "round=nn [view=y|n] \"filename\"\n"
        + "  SIMUL    engine=native|javafo|bbppairings [players=nn] [rounds=nn]\n" + in
        + "[rating=avg] [sigma=sigma] [use=\"filename\"] [lim=nn] [wm=y|n]\n" + in + "\"filename\"\n"
        + "  SAVE     \"filename\"\n"
          "  VERIFY   engine=native|javafo|bbppairings [group=number|all] [rounds=nn-nn]\n"
        + in + "[use=\"filename\"] [lim=nn] [wm=y|n] [\"reportname\"]\n"
        + "\n"
          "Arguments between [ and ] are optional.\n"
          "ARG1|ARG2|ARG3 means that either ARG1, or ARG2 or ARG3 should be supplied.\n"
          "Commands are not case sensitive; argument values may be.\n";
    // "Help me" shows that words after the command do not change the answer.
    for (const char* cmd : { "help", "?", "HELP", "Help me" })
        EXPECT_EQ(line(cmd), help) << cmd;
    EXPECT_EQ(line("ZORK"), "ZORK!!!\n");
    // Either of two answers is accepted, so the result is stored first; calling line() once per
    // comparison could compare two different answers.
    const std::string hede = line("hede");
    EXPECT_TRUE(hede == "Ach du liebe\n" || hede == "Hede hede hede\n") << hede;
}

TEST_F(ScriptTest, MessagesGoToTheConsole)
{
    // The '#' cuts the line before the closing quote, so the message is just a.
    EXPECT_EQ(line("msg \"a#b\""), dialogLine + "a:OK\n");
    // The message is rebuilt from its tokens with one blank between them, which is why the comma
    // ends up with a blank before it.
    EXPECT_EQ(line("message Hello, 'big world'"), dialogLine + "Hello , big world:OK\n");
}

TEST_F(ScriptTest, ScriptFileLinesEchoContinuationAndArguments)
{
    // The joined line keeps one blank where the second line was indented. The echo shows $1 and %2
    // as written, while the message has "one" for $1 and nothing for %2 and $x; an empty token
    // between two joining blanks gives "[  ]". The '@' hides the echo of "echo off" itself, and
    // zork then runs unechoed. The last line asks for a continuation that the file does not have,
    // so it is never carried out.
    const std::string out = script("msg first \\\n"
                                   "   second\n"
                                   "\n"
                                   "msg [$1] [%2] [$x]\n"
                                   "@echo off\n"
                                   "zork\n"
                                   "msg never \\\n",
        "one");
    EXPECT_EQ(out,
        "** msg first second\n" + dialogLine + "first second:OK\n" + "** msg [$1] [%2] [$x]\n" + dialogLine
            + "[ one ] [  ] [  ]:OK\n" + "ZORK!!!\n");
}

TEST_F(ScriptTest, MissingScriptFile)
{
    // The constructor already looks for the file and reports it missing, so the checks need no
    // run().
    ScriptProcessor proc(current.services(), path("nothing.ovs"), nullptr);
    EXPECT_FALSE(proc.isRunning());
    EXPECT_EQ(console.str(), "File " + path("nothing.ovs") + " not found\n");
    EXPECT_EQ(proc.failedCommands(), 1); // the script did not run
}

TEST_F(ScriptTest, SingleCommandLevel)
{
    // Text that starts with '!' is taken as one command instead of a script file name. The level
    // carries it out without an echo and then stops running.
    ScriptProcessor proc(current.services(), "!zork", nullptr);
    proc.run();
    EXPECT_EQ(console.str(), "ZORK!!!\n");
    EXPECT_FALSE(proc.isRunning());
}

TEST_F(ScriptTest, ConsoleSessionEndsWithExitOnly)
{
    // Three prompts are expected: for the empty line, zork and exit. Going on after exit would add
    // a fourth prompt and a second ZORK!!!.
    input.str("\nzork\nexit\nzork\n");
    ScriptProcessor proc(current.services(), "", nullptr);
    proc.run();
    const std::string prompt = std::string(25, ' ') + "\rOvdScript > ";
    EXPECT_EQ(console.str(), prompt + prompt + "ZORK!!!\n" + prompt);
    // tellg() gives -1 on a stream that has failed, so any other value shows the session did not
    // run out of input.
    EXPECT_NE(input.tellg(), -1); // the last line was never read
}

TEST_F(ScriptTest, ConsoleContinuationPrompt)
{
    // A trailing backslash switches to the short "> " prompt for the next line. After the joined
    // command the main prompt appears once more, meets the end of the input and is closed with a
    // newline.
    input.str("msg a \\\nb\n");
    ScriptProcessor proc(current.services(), "", nullptr);
    proc.run(); // the input ends: so does the session
    const std::string prompt = std::string(25, ' ') + "\rOvdScript > ";
    EXPECT_EQ(console.str(), prompt + "> " + dialogLine + "a b:OK\n" + prompt + "\n");
}

TEST_F(ScriptTest, NestedLevelKeepsItsDefaultsToItself)
{
    // The inner file turns its echo off, yet the outer script still echoes zork afterwards, so the
    // switch belongs to one level. "echo off" is itself echoed because it is shown before it takes
    // effect. The X after the file name arrives as the inner level's $1.
    writeBytes(path("inner.ovs"), "echo off\nmsg inner $1\n");
    const std::string out = script("run " + path("inner.ovs") + " X\nzork\nrun !zork\n");
    EXPECT_EQ(out,
        "** run " + path("inner.ovs") + " X\n" + "** echo off\n" + dialogLine + "inner X:OK\n"
            + "** zork\nZORK!!!\n** run !zork\nZORK!!!\n");
}

TEST_F(ScriptTest, ArgumentValues)
{
    ScriptProcessor proc(current.services(), "", nullptr);
    // Each text starts at the separator, as the argument's name has been scanned by then. Yes and
    // no words become "1" and "0", while other words stay as they are. A range whose end is lower
    // than its start, as in 40-20, or is no number, gives its first number.
    const std::pair<const char*, const char*> cases[]
        = { { "=40-20", "40" }, { ":7", "7" }, { "=yes", "1" }, { "=ON", "1" }, { "=enable", "1" }, { "=n", "0" },
              { "=off", "0" }, { "=maybe", "maybe" }, { "='a b'", "a b" }, { "=jvf", "jvf" }, { "=20-x", "20" } };
    for (const auto& [text, expected] : cases) {
        ScriptLex lex(&proc, text);
        std::string v;
        int err = 0;
        EXPECT_TRUE(proc.getarg(lex, v, err)) << text;
        EXPECT_EQ(v, expected) << text;
        EXPECT_EQ(err, 0);
    }
    // The value is drawn from the range at random, so the draw is repeated: one result within 20
    // to 40 would show little. Both ends may come up.
    for (int i = 0; i < 50; ++i) {
        ScriptLex lex(&proc, "=20-40 rest");
        std::string v;
        int err = 0;
        ASSERT_TRUE(proc.getarg(lex, v, err));
        EXPECT_GE(std::stoi(v), 20);
        EXPECT_LE(std::stoi(v), 40);
        EXPECT_EQ(lex.scan(), TOK_WORD); // the range took nothing after it
    }
    // Without a separator getarg() returns false, sets err to 1 and writes the message itself.
    ScriptLex bad(&proc, "40");
    std::string v;
    int err = 0;
    console.str("");
    EXPECT_FALSE(proc.getarg(bad, v, err));
    EXPECT_EQ(err, 1);
    EXPECT_EQ(console.str(), "Argument syntax error. No '='\n");

    int a = 0, b = 0;
    // getrange() hands back both ends instead of drawing a value. A single number serves as both,
    // so "=3 x" gives 3 and 3, replacing the 2 and 4 of the call before.
    ScriptLex r1(&proc, "=2-4");
    EXPECT_TRUE(proc.getrange(r1, a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(2, 4));
    ScriptLex r2(&proc, "=3 x");
    EXPECT_TRUE(proc.getrange(r2, a, b));
    EXPECT_EQ(std::make_pair(a, b), std::make_pair(3, 3));
    ScriptLex r3(&proc, "=x");
    EXPECT_FALSE(proc.getrange(r3, a, b));
}

TEST_F(ScriptTest, DefaultsAndSwitches)
{
    // One processor serves the whole test because the defaults are stored in it; line() would
    // start a new level each time and lose them.
    ScriptProcessor proc(current.services(), "", nullptr);
    // The range given as 20 ends up as 100, whereas lim=30 is stored as given.
    proc.processLine("default range=20 engine=jvf lim=30 wm=on fast=maybe view=1");
    EXPECT_EQ(proc.defaultRateRange, 100);
    EXPECT_EQ(proc.defaultMode, ENGINE_CODE_JAVAFO2);
    EXPECT_EQ(proc.defaultLim, 30);
    EXPECT_TRUE(proc.defaultWm);
    EXPECT_FALSE(proc.defaultFast);
    EXPECT_TRUE(proc.defaultViewRep);
    proc.processLine("default bbp");
    EXPECT_EQ(proc.defaultMode, ENGINE_CODE_BBP);
    // An unknown name after engine= is stored as no engine, which replaces the bbp set just
    // before.
    proc.processLine("default engine=foo");
    EXPECT_EQ(proc.defaultMode, ENGINE_CODE_NONE);
    proc.processLine("default lim=5 bogus");
    EXPECT_EQ(proc.defaultLim, 30); // nothing is stored after an error
    proc.processLine("echo off");
    EXPECT_FALSE(proc.echoCmd);
    // The dialog and progress switches live outside the processor and outlast it, so each is
    // turned off again after being turned on.
    proc.processLine("dialog on");
    EXPECT_TRUE(DialogForm->showDialogForm);
    proc.processLine("dialog no");
    EXPECT_FALSE(DialogForm->showDialogForm);
    proc.processLine("progress enable");
    EXPECT_TRUE(ScriptProcessor::showProgress);
    proc.processLine("progress false");
    EXPECT_FALSE(ScriptProcessor::showProgress);
}

TEST_F(ScriptTest, EngineCodes)
{
    // "none" is an engine word with a code of its own, while nullopt means the word names no
    // engine at all: zork is a keyword of another kind and x is no keyword.
    const std::pair<const char*, std::optional<EngineCode>> cases[]
        = { { "default", ENGINE_CODE_CURRENT }, { "org", ENGINE_CODE_CURRENT }, { "original", ENGINE_CODE_CURRENT },
              { "native", ENGINE_CODE_NATIVE }, { "ovd", ENGINE_CODE_NATIVE }, { "none", ENGINE_CODE_NONE },
              { "javafo1", ENGINE_CODE_JAVAFO1 }, { "jvf", ENGINE_CODE_JAVAFO2 }, { "javafo2", ENGINE_CODE_JAVAFO2 },
              { "ovd15", ENGINE_CODE_OVD15 }, { "ovrando17", ENGINE_CODE_OVD17 }, { "bbppairings", ENGINE_CODE_BBP },
              { "zork", std::nullopt }, { "x", std::nullopt } };
    for (const auto& [word, code] : cases)
        EXPECT_EQ(ScriptProcessor::enginecode(ScriptLex::alphatoken(word)), code) << word;
}

// Every engine the scripts can name: its word gives its code, and the code
// selects it for pairing and labels its rounds in a verification.
TEST_F(ScriptTest, EveryScriptEngineWordSelectsItsEngine)
{
    for (const SwissEngine& e : swissEngines()) {
        // An engine without a script word cannot be named in a script, so there is nothing to look
        // up.
        if (!e.scriptWord)
            continue;
        EXPECT_EQ(ScriptProcessor::enginecode(ScriptLex::alphatoken(e.scriptWord)), e.code) << e.scriptWord;
        // Three different starting engines mean that at least two differ from the expected one, so
        // the check cannot pass merely because the engine was already set. The loop variable hides
        // the fixture's member of the same name, but comp() still uses the member.
        for (DutchEngine current : { DUTCH_OVRANDO15, DUTCH_JAVAFO2, DUTCH_BBP }) {
            comp().swissRtgAlg = current;
            ScriptProcessor::selectEngine(comp(), e.code, false);
            EXPECT_EQ(comp().swissRtgAlg, e.dutchEngine()) << e.scriptWord;
        }
        EXPECT_EQ(PairingVerification::engineLabel(e.code), e.label) << e.scriptWord;
    }
}

// "native" leaves a built-in engine alone and replaces JaVaFo by engine 17,
// bbpPairings only in a simulation; the current-engine code changes nothing.
TEST_F(ScriptTest, NativeAndCurrentEngineCodes)
{
    const struct
    {
        EngineCode code;
        DutchEngine current;
        bool simul;
        DutchEngine selected;
    } cases[] = {
        { ENGINE_CODE_NATIVE, DUTCH_JAVAFO1, false, DUTCH_OVRANDO17 },
        { ENGINE_CODE_NATIVE, DUTCH_JAVAFO2, false, DUTCH_OVRANDO17 },
        { ENGINE_CODE_NATIVE, DUTCH_BBP, false, DUTCH_BBP },
        { ENGINE_CODE_NATIVE, DUTCH_BBP, true, DUTCH_OVRANDO17 },
        { ENGINE_CODE_NATIVE, DUTCH_OVRANDO15, true, DUTCH_OVRANDO15 },
        { ENGINE_CODE_CURRENT, DUTCH_JAVAFO1, true, DUTCH_JAVAFO1 },
        { ENGINE_CODE_NONE, DUTCH_BBP, false, DUTCH_BBP },
    };
    for (const auto& c : cases) {
        // The starting engine is set anew for each row because selectEngine() changes the
        // competition that all rows share.
        comp().swissRtgAlg = c.current;
        ScriptProcessor::selectEngine(comp(), c.code, c.simul);
        EXPECT_EQ(comp().swissRtgAlg, c.selected) << int(c.code) << " " << int(c.current) << " " << c.simul;
    }
}

TEST_F(ScriptTest, TimeAndInfo)
{
    const std::string t = line("time");
    // The 20 characters are a 10-character date, a blank, an 8-character time and the newline. The
    // size is asserted, not just expected, because the lines below index into the string.
    ASSERT_EQ(t.size(), 20u) << t;
    EXPECT_EQ(t[4], '-');
    EXPECT_EQ(t[10], ' ');
    EXPECT_EQ(t[13], ':');
    const std::string info = line("info");
    EXPECT_EQ(info, "File: " + comp().filename + "\nGroups: 1\nGroup  1    0 players   0 rounds\n");
}

TEST_F(ScriptTest, NewFillsTheEventFromTheSettings)
{
    // The city is set in the settings and emptied in the old competition, so "Hoorn" can only have
    // come from the settings.
    settings.simulCity = "Hoorn";
    comp().city.clear();
    // Marks the old competition (its address may be reused by the new one).
    comp().filename = "before.ovd";
    // NEW replaces the current competition, so comp() is called again afterwards; a reference
    // taken before this line must not be used after it.
    line("new");
    EXPECT_NE(comp().filename, "before.ovd");
    EXPECT_EQ(comp().city, "Hoorn");
    EXPECT_EQ(comp().site, settings.simulSite);
}

} // namespace
