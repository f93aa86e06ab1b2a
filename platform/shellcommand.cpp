/*
 * Spawns the shell, waits for that one child and folds its wait status into a single int.
 */
#include "platform/shellcommand.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int runShellCommand(const std::string& command)
{
    std::string sh = "sh", c = "-c", text = command;
    char* argv[] = { sh.data(), c.data(), text.data(), nullptr };
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A command ended by signal 9 gives 137; one that exits with 137 itself looks the same.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}
