#pragma once

#include <csignal>
#include <string>
#include <vector>

// Console script mode: the program runs script commands at the console it
// was started from (its inherited standard streams) instead of opening its
// main window. The process that started the program is never suspended: it
// simply waits for it, as for any command.

// Looks at the command line (without the program name): console script mode
// when some argument begins with "@"; "-Xe" (any letter case) is accepted
// and changes nothing, since the inherited console is always the one used.
// Only "-" introduces an option: an argument beginning with "/" is a path.
void scanScriptArgs(const std::vector<std::string>& args);
bool consoleScriptMode();

// The program's main loop: in script mode (the settings' scriptmode) runs
// the settings' scriptcmd with the break handler installed, and returns
// when the script has ended, with the program's exit status (0, or
// kScriptCommandFailed of shell/scriptprocessor.h when a command failed).
// Without script mode there is no window to run yet, and it returns 0 at once.
int runMainLoop();

// Nothing to do: no parent process was suspended. Kept so that the
// program's entry reads as its start and stop do.
void resumeParentConsole();

// While it lives, Ctrl+C (SIGINT), SIGTERM and SIGHUP end the running
// script after its current command with "Break" (ScriptProcessor::terminate)
// instead of ending the program; the previous handlers come back at the
// end. Saves go through the file layer's safe write, so a break never
// leaves a competition file half-written.
class ScriptBreakHandler
{
public:
    ScriptBreakHandler();
    ~ScriptBreakHandler();
    ScriptBreakHandler(const ScriptBreakHandler&) = delete;
    ScriptBreakHandler& operator=(const ScriptBreakHandler&) = delete;

private:
    struct sigaction oldInt
    {
    }, oldTerm {}, oldHup {};
};
