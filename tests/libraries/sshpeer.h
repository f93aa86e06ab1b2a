#pragma once

// The SSH servers of a test program, each started on first use, shared by the
// program's cases and stopped when the program ends:
// - tests/libraries/sshpeer.py on asyncssh, under Debian's python3: account
//   "arbiter" with the password "board-7", its SFTP root a folder of its own.
//   The "password" server takes passwords and the keys of clientKey; the
//   "kbdint" server only keyboard-interactive logins; the "unruly" server
//   takes passwords and misbehaves on some names (see sshpeer.py). Every
//   login attempt is in the server's log as a line "auth <method> <user>".
// - "sshd": OpenSSH's server with its internal SFTP server, on a port of
//   127.0.0.1 with a configuration and host keys of its own. It checks
//   passwords through the PAM wrapper against a file of its own (pam_matrix),
//   so the system's accounts are neither used nor touched: the account is
//   the user the test runs as, with the password "board-7". It runs in a
//   mount namespace of its own, where a private /run holds the folder that
//   its privilege separation needs and, as the sessions' chroot, the server's
//   root folder (bind-mounted): a session sees that folder as "/" and nothing
//   else, as on the asyncssh servers. It needs root (privilege separation,
//   the namespace): skipReason says why it cannot run otherwise.
// Each server's log notes its (re)starts; restart() restarts it on its port,
// restartWithKeys() with host keys of other types.

#include "tests/commandoutput.h"
#include "tests/foundation/testsupport.h"
#include "tests/testpeer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pwd.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

// A new key pair of the type ("ed25519", "ecdsa", "rsa") without a pass
// phrase at `path` (".pub" beside it).
inline bool makeKey(const std::string& path, const std::string& type = "ed25519")
{
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".pub");
    return std::system(("/usr/bin/ssh-keygen -q -t " + type + " -N '' -C test -f '" + path + "'").c_str()) == 0;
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

struct SshPeer
{
    std::string kind;
    int port = 0; // 0: it did not start
    std::string skipReason; // why the server cannot run here (then port is 0)
    std::string dir;
    std::string root; // the SFTP root: "/" for a session
    std::string log; // the server's log
    std::string hostKeys; // the folder of its host keys
    std::string hostKey; // its first host key; ".pub" beside it
    std::string fingerprint; // of hostKey, "SHA256:..."
    std::string clientKey; // a key the "password" server accepts; ".pub" beside it
    std::string user = "arbiter";
    std::string password = "board-7";
    std::string loginLine = "auth "; // in the log for each login attempt

    size_t mark() const
    {
        return readBytes(log).size();
    }
    // The login attempts since the mark.
    size_t loginsSince(size_t mark) const
    {
        const std::string text = readBytes(log);
        return countOf(text.substr(std::min(mark, text.size())), loginLine);
    }

    // Restarts the server on its port with host keys of these types only:
    // those it has are kept, the others made anew or removed. True once it
    // listens again.
    bool restartWithKeys(const std::vector<std::string>& types) const
    {
        for (const auto& entry : std::filesystem::directory_iterator(hostKeys)) {
            const std::string type = entry.path().stem().string();
            if (std::find(types.begin(), types.end(), type) == types.end())
                std::filesystem::remove(entry.path());
        }
        for (const std::string& type : types)
            if (!std::filesystem::exists(hostKeys + "/" + type) && !makeKey(hostKeys + "/" + type, type))
                return false;
        if (kind == "sshd")
            writeBytes(dir + "/sshd_config", sshdConfig(port));
        return restart();
    }

    // Restarts the server on its port (asyncssh's servers end their sessions
    // then); true once it listens again.
    bool restart() const
    {
        const std::string started = kind == "sshd" ? "Server listening on" : "listening";
        const size_t before = countOf(readBytes(log), started);
        const pid_t pid = std::atoi(readBytes(dir + "/pid").c_str());
        if (pid <= 0 || kill(pid, SIGHUP) != 0)
            return false;
        for (int i = 0; i < 200; ++i) {
            if (countOf(readBytes(log), started) > before)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    // The sshd configuration, with the host keys of the folder.
    std::string sshdConfig(int listenPort) const
    {
        std::string text
            = "Port " + std::to_string(listenPort) + "\nListenAddress 127.0.0.1\nPidFile " + dir + "/pid\n";
        for (const auto& entry : std::filesystem::directory_iterator(hostKeys))
            if (entry.path().extension() != ".pub")
                text += "HostKey " + entry.path().string() + "\n";
        text += "UsePAM yes\nPasswordAuthentication yes\nKbdInteractiveAuthentication no\n"
                "PubkeyAuthentication no\nAuthorizedKeysFile none\nPermitRootLogin yes\nAllowUsers "
            + user
            + "\nStrictModes no\nChrootDirectory /run/sftp-root\nForceCommand internal-sftp\n"
              "Subsystem sftp internal-sftp\nAllowTcpForwarding no\nAllowAgentForwarding no\nX11Forwarding no\n"
              "PermitTTY no\nLogLevel VERBOSE\n";
        return text;
    }
};

namespace sshpeerdetail {

inline std::string currentUser()
{
    const passwd* pw = getpwuid(geteuid());
    return pw ? pw->pw_name : "";
}

// The sshd server of SshPeer, in the folder p.dir.
inline void startSshd(SshPeer& p)
{
    const char* const wrapper = "/usr/lib/x86_64-linux-gnu/libpam_wrapper.so";
    const char* const matrix = "/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so";
    if (geteuid() != 0) {
        p.skipReason = "sshd needs root here (privilege separation, a mount namespace)";
        return;
    }
    for (const char* file : { "/usr/sbin/sshd", "/usr/bin/unshare", wrapper, matrix })
        if (!std::filesystem::exists(file)) {
            p.skipReason = std::string(file) + " is not installed";
            return;
        }
    p.user = currentUser();
    p.loginLine = "password for ";
    std::filesystem::create_directories(p.dir + "/pam");
    writeBytes(p.dir + "/passdb", p.user + ":" + p.password + ":sshd\n");
    std::string service;
    for (const char* type : { "auth", "account", "password", "session" })
        service += std::string(type) + " required " + matrix + " passdb=" + p.dir + "/passdb\n";
    writeBytes(p.dir + "/pam/sshd", service);
    writeBytes(p.dir + "/pam/other", service);
    // In its own mount namespace: a private /run with sshd's privilege
    // separation folder and the chroot of the sessions, the root folder
    // mounted there (a chroot's path must be root's alone, which the
    // temporary folder's is not).
    const std::string script = "set -e\n"
                               "mount -t tmpfs -o mode=755 ovrando-sshd /run\n"
                               "mkdir -m 755 /run/sshd /run/sftp-root\n"
                               "mount --bind '"
        + p.root
        + "' /run/sftp-root\n"
          "exec /usr/bin/env LD_PRELOAD="
        + wrapper + " PAM_WRAPPER=1 PAM_WRAPPER_SERVICE_DIR='" + p.dir + "/pam' /usr/sbin/sshd -D -e -f '" + p.dir
        + "/sshd_config'\n";
    writeBytes(p.dir + "/start.sh", script);
    p.port
        = TestPeer::start({ "/usr/bin/unshare", "--mount", "--propagation", "private", "/bin/sh", p.dir + "/start.sh" },
            p.log, [&](int port) { writeBytes(p.dir + "/sshd_config", p.sshdConfig(port)); });
    if (p.port == 0)
        p.skipReason.clear(); // it should have run: a failure, not a skip
}

} // namespace sshpeerdetail

// The server of the kind ("password", "kbdint", "unruly" or "sshd"); a
// `name` of its own gives a server apart from the shared one (for a test
// that restarts it).
inline const SshPeer& sshPeer(const std::string& kind = "password", const std::string& name = "")
{
    static std::map<std::string, SshPeer> peers;
    const std::string key = kind + (name.empty() ? "" : "-" + name);
    if (const auto found = peers.find(key); found != peers.end())
        return found->second;
    SshPeer p;
    p.kind = kind;
    p.dir = (std::filesystem::temp_directory_path() / ("ssh-peer-" + key + "-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(p.dir);
    std::filesystem::create_directories(p.dir + "/root");
    static std::vector<std::string> dirs;
    if (dirs.empty())
        std::atexit([] {
            for (const std::string& d : dirs)
                std::filesystem::remove_all(d); // after the servers are stopped
        });
    dirs.push_back(p.dir);
    p.root = p.dir + "/root";
    p.hostKeys = p.dir + "/hostkeys";
    p.hostKey = p.hostKeys + "/ed25519";
    p.clientKey = p.dir + "/clientkey";
    std::filesystem::create_directories(p.hostKeys);
    if (makeKey(p.hostKey) && makeKey(p.clientKey)) {
        p.fingerprint = keyFingerprint(p.hostKey + ".pub");
        if (kind == "sshd") {
            p.log = p.dir + "/sshd.log";
            sshpeerdetail::startSshd(p);
        } else {
            p.log = p.dir + "/server.log";
            p.port = TestPeer::start({ "/usr/bin/python3", OVRANDO_SSH_PEER, "{port}", p.root, p.hostKeys, kind,
                                         p.clientKey + ".pub", p.log, p.dir + "/pid" },
                p.dir + "/out.txt");
        }
    }
    return peers.emplace(key, p).first->second;
}
