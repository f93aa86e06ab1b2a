#include "platform/launcher.h"

#include "platform/folders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace launcher {

namespace {

    StartHook& startHook()
    {
        static StartHook hook;
        return hook;
    }

} // namespace

void setStartHook(StartHook hook)
{
    startHook() = std::move(hook);
}

bool startDetached(const std::string& program, const std::vector<std::string>& args, std::string& error)
{
    if (startHook())
        return startHook()(program, args, error);
    // A bare name is looked up in the absolute folders of $PATH only, so the
    // current folder never decides which program runs.
    const std::string path = program.find('/') == std::string::npos ? folders::findInPath(program) : program;
    if (path.empty() || !folders::isExecutableFile(path)) {
        error = "\"" + program + "\" cannot be run";
        return false;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The exec error travels back through a pipe closed on a successful exec.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        error = std::strerror(errno);
        close(fds[0]);
        close(fds[1]);
        return false;
    }
    if (child == 0) {
        // The grandchild runs the program; the child ends at once, so the
        // program is nobody's child to wait for.
        setsid();
        const pid_t grandchild = fork();
        if (grandchild == 0) {
            execv(path.c_str(), argv.data());
            const int e = errno;
            [[maybe_unused]] ssize_t n = write(fds[1], &e, sizeof e);
            _exit(127);
        }
        if (grandchild < 0) {
            const int e = errno;
            [[maybe_unused]] ssize_t n = write(fds[1], &e, sizeof e);
        }
        _exit(0);
    }
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    int e = 0;
    ssize_t n;
    while ((n = read(fds[0], &e, sizeof e)) < 0 && errno == EINTR) { }
    close(fds[0]);
    if (n == static_cast<ssize_t>(sizeof e)) {
        error = std::strerror(e);
        return false;
    }
    return true;
}

} // namespace launcher
