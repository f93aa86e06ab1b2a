#pragma once

#include "records/swissengines.h"

#include <functional>
#include <memory>
#include <string>

class CompGroup;
class Competition;
class MainCommands;

// What the script commands need of the rest of the program: the current
// competition and the main window's file, simulation and verification
// tools. Their owner (ScriptCompetition) fills them and hands them to the
// interpreter; a test may replace any of them. A command whose service is
// missing says so on the console and does nothing.
struct ScriptServices
{
    // The current competition (theCompetition); never null while a script runs.
    std::function<Competition*()> current;
    // Replaces the current competition by a new empty one in its place in
    // the list of open competitions and returns it (now the current one).
    std::function<Competition*()> recreate;
    // The main window's save command: writes comp under fn (SaveMode::Normal, with
    // the backup the settings ask for); true when the file was written.
    std::function<bool(Competition& comp, const std::string& fn)> saveComp;
    // The main window's open command without its dialogs: reads fn (trf: a
    // TRF import) into a new competition that takes the current one's place
    // only when the file was read, with the group the file names (else the
    // first) selected; returns it. Null when the file was refused (the reason
    // has been shown): then the current competition, its name and its files
    // are as they were.
    std::function<Competition*(const std::string& fn, bool trf)> load;
    // The main window's simulation of the selected group (opt 1) or round
    // (opt 2): the index of the round whose pairing failed, -1 when none.
    std::function<int(Competition& comp, int opt, bool saveEachRound, int periodlen)> simulateResults;
    // The verification and simulation tool of a group: writes its report to
    // fn and tells whether every compared round agreed, or that the tool did
    // not run (the report could not be opened or the code is unknown; the
    // reason has been shown).
    enum class Verified
    {
        NotRun,
        Differs,
        Agreed
    };
    std::function<Verified(CompGroup& grp, const std::string& fn, const std::string& sep, int doctype, EngineCode eng,
        int first, int last)>
        testverify;
};

// The main window's commands without a window (MainCommands: the list of open
// competitions with its current competition, saving with the backup,
// simulation, verification) behind the script's services, which live as long
// as the object. For console script mode and its tests.
class ScriptCompetition
{
public:
    ScriptCompetition();
    ~ScriptCompetition();
    ScriptCompetition(const ScriptCompetition&) = delete;
    ScriptCompetition& operator=(const ScriptCompetition&) = delete;

    // The current competition (never null).
    Competition* get() const;
    MainCommands& commands()
    {
        return *cmds;
    }
    // What the interpreter is given (ScriptProcessor).
    ScriptServices& services()
    {
        return sv;
    }

private:
    std::unique_ptr<MainCommands> cmds;
    ScriptServices sv;
};
