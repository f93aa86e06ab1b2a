/*
 * Runs small shell scripts as child processes and checks what the caller sees of them: arguments,
 * working folder, exit status, start errors and forced termination. Each test writes its script
 * into the fixture's own folder, starts it there, and reads back the files it left. Process state
 * outside the child object is read from /proc, so the tests need Linux.
 */
#include "platform/childprocess.h"
#include "tests/foundation/testsupport.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

struct ChildProcessTest : ::testing::Test
{
    TestFolder dir;
    std::string script(const std::string& name, const std::string& body)
    {
        return standInProgram(dir.path(name), body);
    }
    // Polls up to 100 times, 10 ms apart, so a process still dying gets about a second. A stat
    // file that cannot be read counts as gone. The fields are split at blanks, so the process name
    // must contain none.
    static bool gone(pid_t pid)
    {
        // A killed process may stay a zombie until its parent reaps it.
        for (int i = 0; i < 100; ++i) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string pidText, name, state;
            if (!(stat >> pidText >> name >> state) || state == "Z")
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(ChildProcessTest, ArgumentsFolderAndExitStatusReachTheCaller)
{
    // If a shell ever interpreted this argument, the file pwned would appear in the working
    // folder.
    const std::string tricky = "a b; touch $(echo pwned) 'q\"";
    const std::string prog = script("p", "printf '%s\\n' \"$@\" > args; pwd > cwd; exit 3");
    fs::create_directories(dir.path("work"));
    ChildProcess child;
    std::string error;
    ASSERT_TRUE(child.start(prog, { tricky, "" }, dir.path("work"), error)) << error;
    EXPECT_TRUE(child.waitFor(5000));
    EXPECT_FALSE(child.running());
    EXPECT_EQ(child.exitStatus(), 3);
    EXPECT_FALSE(child.signalled());
    // The second newline belongs to the empty argument; dropping that argument would leave only
    // one.
    EXPECT_EQ(readBytes(dir.path("work/args")), tricky + "\n\n");
    EXPECT_EQ(readBytes(dir.path("work/cwd")), dir.path("work") + "\n");
    EXPECT_FALSE(fs::exists(dir.path("work/pwned")));
}

TEST_F(ChildProcessTest, WhatCannotStartIsReported)
{
    const std::string notExecutable = dir.path("plain");
    std::ofstream(notExecutable) << "text";
    const std::string prog = script("p", "exit 0");
    const struct
    {
        std::string program, folder;
    } cases[] = {
        { dir.path("missing"), "" },
        { notExecutable, "" },
        { "sh", "" }, // nothing is looked up
        { prog, dir.path("no-such-folder") },
    };
    for (const auto& c : cases) {
        ChildProcess child;
        std::string error;
        EXPECT_FALSE(child.start(c.program, {}, c.folder, error)) << c.program;
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(child.running());
    }
}

TEST_F(ChildProcessTest, TerminateEndsTheWholeGroupEvenWhenTermIsIgnored)
{
    const std::string pids = dir.path("pids");
    // The ignored TERM is inherited by the background sleep, so neither process ends on that
    // signal.
    const std::string prog = script("p", "trap '' TERM\nsleep 30 & echo $! > " + pids + "\nwhile :; do sleep 1; done");
    ChildProcess child;
    std::string error;
    ASSERT_TRUE(child.start(prog, {}, "", error)) << error;
    // Waits until the pid is written, which also means the trap is already set.
    for (int i = 0; i < 200 && readBytes(pids).empty(); ++i)
        child.waitFor(10);
    EXPECT_FALSE(child.waitFor(200));
    const auto start = std::chrono::steady_clock::now();
    child.terminate(300);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(child.running());
    EXPECT_TRUE(child.signalled());
    pid_t sleeper = -1;
    std::ifstream(pids) >> sleeper;
    ASSERT_GT(sleeper, 0);
    EXPECT_TRUE(gone(sleeper));
}

} // namespace
