#include "platform/childprocess.h"

#include "platform/folders.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Releases what posix_spawn needs on every path out of start().
struct SpawnSetup
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attr);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attr);
    }
};

} // namespace

ChildProcess::~ChildProcess()
{
    terminate();
}

bool ChildProcess::start(
    const std::string& program, const std::vector<std::string>& args, const std::string& workDir, std::string& error)
{
    if (m_pid > 0) {
        error = "a program is already running";
        return false;
    }
    if (!folders::isExecutableFile(program)) {
        error = "\"" + program + "\" cannot be run";
        return false;
    }
    if (!workDir.empty() && !folders::dirExists(workDir)) {
        error = "the folder \"" + workDir + "\" does not exist";
        return false;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    SpawnSetup s;
    // Standard input from nowhere, output discarded, every other file of
    // ours closed: the child holds none of our files or sockets open.
    posix_spawn_file_actions_addopen(&s.actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&s.actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&s.actions, 1, 2);
    posix_spawn_file_actions_addclosefrom_np(&s.actions, 3);
    if (!workDir.empty())
        posix_spawn_file_actions_addchdir_np(&s.actions, workDir.c_str());
    // A group of its own, so that ending it also ends whatever it started;
    // signal dispositions and mask as a fresh program expects them, whatever
    // our own console handling set.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setpgroup(&s.attr, 0);
    posix_spawnattr_setsigmask(&s.attr, &none);
    posix_spawnattr_setsigdefault(&s.attr, &all);
    posix_spawnattr_setflags(&s.attr, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &s.actions, &s.attr, argv.data(), environ);
    if (rc != 0) {
        error = std::strerror(rc);
        return false;
    }
    m_pid = pid;
    m_ended = false;
    m_signalled = false;
    m_status = -1;
    return true;
}

bool ChildProcess::reap(bool block)
{
    if (m_pid <= 0 || m_ended)
        return m_ended;
    int status = 0;
    pid_t r;
    while ((r = waitpid(m_pid, &status, block ? 0 : WNOHANG)) < 0 && errno == EINTR) { }
    if (r == 0)
        return false;
    m_ended = true;
    if (r < 0) {
        // Reaped elsewhere (or never ours): nothing more can be learnt.
        m_status = -1;
        return true;
    }
    if (WIFEXITED(status)) {
        m_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        m_signalled = true;
        m_status = 128 + WTERMSIG(status);
    }
    return true;
}

bool ChildProcess::waitFor(int ms)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    // Short naps rather than one long wait: the end is noticed within a few
    // milliseconds and no signal handler or second thread is needed.
    while (!reap(false)) {
        const auto now = Clock::now();
        if (now >= until)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(until - now, std::chrono::milliseconds(5)));
    }
    return true;
}

void ChildProcess::terminate(int graceMs)
{
    if (m_pid <= 0)
        return;
    if (!m_ended) {
        kill(-m_pid, SIGTERM);
        waitFor(graceMs);
        // Whatever is left of the group, the child or what it started, goes
        // now; the group still exists while the child is unreaped, so the
        // signal cannot reach a stranger.
        kill(-m_pid, SIGKILL);
        reap(true);
    }
    m_pid = -1;
}
