#pragma once

// Servers the network tests talk to, started by the test program itself on
// 127.0.0.1: each runs in a process group of its own on a free port, is
// waited for until it accepts connections and is stopped, with everything it
// started, when the test program ends (or, when the program is killed, told
// to end by the system). A test program starts each kind of
// peer once and shares it between its cases.

#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <map>
#include <netinet/in.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class TestPeer
{
public:
    // Runs `command` (the program's absolute path first) with every "{port}"
    // in its words replaced by a free port of 127.0.0.1; its output goes to
    // `outputFile` (or nowhere). `prepare`, when given, is called with the
    // port first (to write a configuration file naming it). Answers the port
    // once the server accepts on it, 0 when it did not within ten seconds (it
    // is stopped then).
    static int start(std::vector<std::string> command, const std::string& outputFile = "/dev/null",
        const std::function<void(int port)>& prepare = {})
    {
        const int port = freePort();
        if (port == 0)
            return 0;
        if (prepare)
            prepare(port);
        for (std::string& word : command)
            for (size_t at = word.find("{port}"); at != std::string::npos; at = word.find("{port}"))
                word.replace(at, 6, std::to_string(port));
        // Made before the fork: the child only calls what is safe there.
        std::vector<char*> argv;
        for (std::string& word : command)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            setpgid(0, 0);
            // Also a test program that is killed (at its time limit) takes its
            // servers with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (getppid() != parent)
                _exit(1);
            const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            if (out >= 0) {
                dup2(out, 1);
                dup2(out, 2);
            }
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (pid < 0)
            return 0;
        setpgid(pid, pid); // also here: the group must exist before a stop
        running().push_back(pid);
        static const bool stopAtExit = std::atexit(stopAll) == 0;
        (void)stopAtExit;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (accepts(port)) {
                byPort()[port] = pid;
                return port;
            }
            if (waitpid(pid, nullptr, WNOHANG) == pid) // it gave up
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        stop(pid);
        return 0;
    }

    // Stops the server that start answered `port` for, before the program
    // ends (a test of a server that goes away in the middle).
    static void stopServer(int port)
    {
        const auto found = byPort().find(port);
        if (found == byPort().end())
            return;
        stop(found->second);
        std::erase(running(), found->second);
        byPort().erase(found);
    }

private:
    static std::map<int, pid_t>& byPort()
    {
        static std::map<int, pid_t> pids;
        return pids;
    }

    static std::vector<pid_t>& running()
    {
        static std::vector<pid_t> pids;
        return pids;
    }

    static int freePort()
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 0;
        if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (s >= 0)
            close(s);
        return port;
    }

    static bool accepts(int port)
    {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = {};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = s >= 0 && connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        if (s >= 0)
            close(s);
        return ok;
    }

    static void stop(pid_t pid)
    {
        kill(-pid, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            if (waitpid(pid, nullptr, WNOHANG) == pid)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }

    static void stopAll()
    {
        for (pid_t pid : running())
            stop(pid);
        running().clear();
    }
};
