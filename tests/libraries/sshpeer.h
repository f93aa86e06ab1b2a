#pragma once

// The SSH servers of a test program (tests/libraries/sshpeer.py on asyncssh,
// under Debian's python3), each started on first use, shared by the
// program's cases and stopped when the program ends. Their account is
// "arbiter" with the password "board-7", their SFTP root a folder of their
// own. The "password" server takes passwords and the keys of clientKey; the
// "kbdint" server only keyboard-interactive logins. Every login attempt is in
// the server's log as a line "auth <method> <user>".

#include "tests/foundation/testsupport.h"
#include "tests/testpeer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

struct SshPeer
{
    int port = 0; // 0: it did not start
    std::string root;
    std::string log;
    std::string hostKey; // the server's private key; ".pub" beside it
    std::string fingerprint; // of the host key, "SHA256:..."
    std::string clientKey; // a key the "password" server accepts; ".pub" beside it

    static constexpr const char* user = "arbiter";
    static constexpr const char* password = "board-7";

    size_t mark() const
    {
        return readBytes(log).size();
    }
    // The login attempts since the mark.
    size_t loginsSince(size_t mark) const
    {
        const std::string text = readBytes(log);
        return countOf(text.substr(std::min(mark, text.size())), "auth ");
    }
};

// The output of a command run by the shell; the words are quoted by the caller.
inline std::string commandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        size_t got;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, got);
        pclose(pipe);
    }
    return out;
}

// A new key pair without a pass phrase at `path` (".pub" beside it).
inline bool makeKey(const std::string& path)
{
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".pub");
    return std::system(("/usr/bin/ssh-keygen -q -t ed25519 -N '' -C test -f '" + path + "'").c_str()) == 0;
}

// The SHA-256 fingerprint of a public key file as ssh-keygen tells it.
inline std::string keyFingerprint(const std::string& publicKey)
{
    const std::string out = commandOutput("/usr/bin/ssh-keygen -l -E sha256 -f '" + publicKey + "'");
    const size_t from = out.find("SHA256:");
    if (from == std::string::npos)
        return {};
    return out.substr(from, out.find(' ', from) - from);
}

inline const SshPeer& sshPeer(const std::string& mode = "password")
{
    static std::map<std::string, SshPeer> peers;
    if (const auto found = peers.find(mode); found != peers.end())
        return found->second;
    SshPeer p;
    const std::string dir
        = (std::filesystem::temp_directory_path() / ("ssh-peer-" + mode + "-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/root");
    static std::vector<std::string> dirs;
    if (dirs.empty())
        std::atexit([] {
            for (const std::string& d : dirs)
                std::filesystem::remove_all(d); // after the servers are stopped
        });
    dirs.push_back(dir);
    p.root = dir + "/root";
    p.log = dir + "/server.log";
    p.hostKey = dir + "/hostkey";
    p.clientKey = dir + "/clientkey";
    if (makeKey(p.hostKey) && makeKey(p.clientKey)) {
        p.fingerprint = keyFingerprint(p.hostKey + ".pub");
        p.port = TestPeer::start(
            { "/usr/bin/python3", OVRANDO_SSH_PEER, "{port}", p.root, p.hostKey, mode, p.clientKey + ".pub", p.log },
            dir + "/out.txt");
    }
    return peers.emplace(mode, p).first->second;
}
