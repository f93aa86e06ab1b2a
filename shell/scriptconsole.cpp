/*
 * Decides from the command line whether this is a console script run, and runs the script with
 * signals turned into a break request. scanScriptArgs only records its answer for
 * consoleScriptMode; runMainLoop goes by the settings' scriptmode.
 */
#include "shell/scriptconsole.h"

#include "foundation/settings.h"
#include "foundation/textbasics.h"
#include "shell/scriptprocessor.h"
#include "shell/scriptservices.h"

namespace {

bool scriptMode = false;

void breakHandler(int)
{
    ScriptProcessor::terminate();
}

} // namespace

void scanScriptArgs(const std::vector<std::string>& args)
{
    // Starts afresh, so that a second call forgets the command line before.
    scriptMode = false;
    for (const std::string& a : args)
        if (!a.empty() && a[0] == '@')
            scriptMode = true;
}

bool consoleScriptMode()
{
    return scriptMode;
}

ScriptBreakHandler::ScriptBreakHandler()
{
    struct sigaction sa
    {
    };
    sa.sa_handler = breakHandler;
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a console read is interrupted, so that a break at the
    // prompt ends the session at once.
    sa.sa_flags = 0;
    sigaction(SIGINT, &sa, &oldInt);
    sigaction(SIGTERM, &sa, &oldTerm);
    sigaction(SIGHUP, &sa, &oldHup);
}

ScriptBreakHandler::~ScriptBreakHandler()
{
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
    sigaction(SIGHUP, &oldHup, nullptr);
}

int runMainLoop()
{
    if (!theSettings || !theSettings->scriptmode)
        return 0;
    // Declared before the competition and so destroyed after it: a signal while the competition is
    // torn down still reaches breakHandler.
    ScriptBreakHandler handler;
    ScriptCompetition competition;
    return ScriptProcessor::execScriptMode(competition.services(), theSettings->scriptcmd);
}

void resumeParentConsole()
{
}
