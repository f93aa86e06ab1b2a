#pragma once

// A script interpreter's surroundings for one test: the process-wide objects,
// a current competition of the test's own and the console (output and typed
// input) caught in strings.

#include "competition/competition.h"
#include "shell/scriptprocessor.h"
#include "shell/scriptservices.h"
#include "tests/competition/generate.h"
#include "tests/foundation/testapp.h"

#include <filesystem>
#include <sstream>
#include <string>

struct ScriptTest : AppTest
{
    ScriptCompetition current;
    std::istringstream input;

    ScriptTest()
    {
        ScriptProcessor::setConsole(&console, &input);
    }
    ~ScriptTest() override
    {
        ScriptProcessor::setConsole(nullptr, nullptr);
    }

    Competition& comp()
    {
        return *current.get();
    }

    // Whether the command of the last line() did what it was asked.
    bool lineOk = false;

    // What one line writes, carried out by a console level.
    std::string line(const std::string& text)
    {
        ScriptProcessor proc(current.services(), "", nullptr);
        console.str("");
        lineOk = proc.processLine(text);
        return console.str();
    }

    // What a script file of these lines writes, run as the top level with
    // the arguments given.
    std::string script(const std::string& text, const std::string& args = "")
    {
        writeBytes(path("job.ovs"), text);
        console.str("");
        ScriptProcessor proc(current.services(), path("job.ovs") + (args.empty() ? "" : " " + args), nullptr);
        proc.run();
        return console.str();
    }
};

// A competition of one group (10 players, 3 rounds played) named open.ovd in
// the test's folder, which is the current folder while the test runs.
struct ScriptFilesTest : ScriptTest
{
    ScriptFilesTest()
    {
        generate::competition(comp(), 10, 3);
        comp().filename = path("open.ovd");
        std::filesystem::current_path(env.root);
    }
    ~ScriptFilesTest() override
    {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
    }
};
