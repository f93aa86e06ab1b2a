#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A program run as a child that the caller waits for in short steps, so that
// it can keep its own display alive and give up at any time. The program is
// started from an argument vector (no shell sees the arguments, nothing is
// quoted or split), in a process group of its own, with standard input from
// /dev/null and its output discarded, and inherits no other open file.
// Ending it ends its whole group: SIGTERM first, SIGKILL after a short grace.
// Never throws.
class ChildProcess
{
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // A child still running is ended (terminate()).
    ~ChildProcess();

    // Starts `program` (a full path: nothing is looked up) with `args` after
    // argv[0], in `workDir` (empty: the caller's folder). False with the
    // reason in `error` when it could not be started (also when `program`
    // cannot be run or `workDir` does not exist); only one child per object.
    bool start(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
        std::string& error);

    // Waits at most ms milliseconds for the child to end (returning as soon
    // as it has); true when it has ended.
    bool waitFor(int ms);
    bool running() const
    {
        return m_pid > 0 && !m_ended;
    }
    // After the child ended: its exit code, or 128 + the signal that ended it.
    int exitStatus() const
    {
        return m_status;
    }
    // Whether it ended by a signal (exitStatus is then 128 + the signal).
    bool signalled() const
    {
        return m_signalled;
    }

    // Ends the child's process group (SIGTERM, then SIGKILL when the child
    // has not ended within graceMs) and reaps the child. Nothing when no
    // child runs.
    void terminate(int graceMs = 500);

private:
    bool reap(bool block);

    pid_t m_pid = -1;
    bool m_ended = false;
    bool m_signalled = false;
    int m_status = -1;
};
