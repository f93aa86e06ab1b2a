#pragma once

// The FTP servers of a test program, each started on first use, shared by
// the program's cases and stopped when the program ends:
// - ftpPeer(): tests/libraries/ftppeer.py on pyftpdlib, under Debian's python3;
// - vsftpdPeer(): vsftpd on a configuration of its own, which logs in only
//   as root (it changes root into its folder and to the account's user): as
//   any other user it is not started and says why;
// - hostileFtpPeer(): tests/libraries/hostileftp.py, a server that
//   misbehaves on purpose in the way its login's user name says.
// The account of pyftpdlib and vsftpd is "arbiter" with the password
// "board-7", whose home is root; every command a server receives is in its
// log, which commandsSince() reads.

#include "tests/foundation/testsupport.h"
#include "tests/testpeer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

struct FtpPeer
{
    int port = 0; // 0: it did not start
    std::string root; // the account's home
    std::string log;
    std::string unavailable; // why a server that cannot run here was not started

    static constexpr const char* user = "arbiter";
    static constexpr const char* password = "board-7";

    // The log's size: where the commands of what follows begin.
    size_t mark() const
    {
        return readBytes(log).size();
    }
    // The commands the server received since the mark, in order ("PASS" with
    // its argument hidden), of the given kinds only when kinds are given.
    // pyftpdlib and the hostile server log a command as "...] <- COMMAND",
    // vsftpd as '... FTP command: Client "127.0.0.1", "COMMAND"'.
    std::vector<std::string> commandsSince(size_t mark, const std::vector<std::string>& kinds = {}) const
    {
        const std::string text = readBytes(log);
        std::vector<std::string> commands;
        size_t at = std::min(mark, text.size());
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            const std::string line = text.substr(at, end - at);
            at = end + 1;
            std::string command;
            if (const size_t arrow = line.find("] <- "); arrow != std::string::npos)
                command = line.substr(arrow + 5);
            else if (const size_t said = line.find("FTP command: Client \""); said != std::string::npos) {
                const size_t open = line.find(", \"", said);
                if (open == std::string::npos || line.back() != '"')
                    continue;
                command = line.substr(open + 3, line.size() - open - 4);
            } else
                continue;
            const std::string kind = command.substr(0, command.find(' '));
            if (kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                commands.push_back(command);
        }
        return commands;
    }
};

namespace ftppeers {

// A folder of the server's own, removed when the program ends (after the
// server is stopped).
inline std::string serverFolder(const std::string& name)
{
    const std::string dir
        = (std::filesystem::temp_directory_path() / ("ftp-peer-" + std::to_string(getpid()) + "-" + name)).string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir + "/root");
    static std::vector<std::string> made;
    made.push_back(dir);
    static const bool removeAtExit = std::atexit([] {
        for (const std::string& d : made)
            std::filesystem::remove_all(d);
    }) == 0;
    (void)removeAtExit;
    return dir;
}

} // namespace ftppeers

inline const FtpPeer& ftpPeer()
{
    static const FtpPeer peer = [] {
        FtpPeer p;
        const std::string dir = ftppeers::serverFolder("pyftpdlib");
        p.root = dir + "/root";
        p.log = dir + "/server.log";
        p.port = TestPeer::start({ "/usr/bin/python3", OVRANDO_FTP_PEER, "{port}", p.root, p.log }, dir + "/out.txt");
        return p;
    }();
    return peer;
}

// vsftpd in the foreground on 127.0.0.1, passive data connections on its
// address there. The account's password is checked through the PAM wrapper
// (pam_matrix over a password file of the server's folder), and its sessions
// run as the launching user in a changed root, the server's root folder.
// `extraConfig`: more lines of the configuration (such as a short
// idle_session_timeout).
inline FtpPeer startVsftpd(const std::string& name, const std::string& extraConfig = "")
{
    FtpPeer p;
    const char* const vsftpd = "/usr/sbin/vsftpd";
    std::string pamMatrix;
    for (const auto& entry : std::filesystem::directory_iterator("/usr/lib"))
        if (std::filesystem::exists(entry.path() / "pam_wrapper/pam_matrix.so")
            && std::filesystem::exists(entry.path() / "libpam_wrapper.so"))
            pamMatrix = (entry.path() / "pam_wrapper/pam_matrix.so").string();
    const passwd* self = getpwuid(geteuid());
    if (geteuid() != 0 || !self)
        p.unavailable = "vsftpd logs users in only when started as root";
    else if (access(vsftpd, X_OK) != 0)
        p.unavailable = "vsftpd is not installed (scripts/setup.sh installs it)";
    else if (pamMatrix.empty())
        p.unavailable = "the PAM wrapper is not installed (scripts/setup.sh installs it)";
    if (!p.unavailable.empty())
        return p;
    const std::string launchingUser = self->pw_name;
    const std::string dir = ftppeers::serverFolder(name);
    p.root = dir + "/root";
    p.log = dir + "/vsftpd.log";
    // Where vsftpd changes root while it needs no files: empty, the server's,
    // and writable by no one else.
    std::filesystem::create_directories(dir + "/empty");
    std::filesystem::permissions(dir + "/empty", std::filesystem::perms(0755));
    std::filesystem::create_directories(dir + "/pam");
    writeBytes(dir + "/passdb", std::string(FtpPeer::user) + ":" + FtpPeer::password + ":ovrando-vsftpd\n");
    std::string pam;
    for (const char* kind : { "auth", "account", "session" })
        pam += std::string(kind) + " required " + pamMatrix + " passdb=" + dir + "/passdb\n";
    // Also as PAM's fallback service "other", which it reads too: were it
    // missing, the wrapper's complaint would reach the control connection.
    writeBytes(dir + "/pam/ovrando-vsftpd", pam);
    writeBytes(dir + "/pam/other", pam);
    const std::string config = dir + "/vsftpd.conf";
    p.port = TestPeer::start({ "/usr/bin/env", "LD_PRELOAD=libpam_wrapper.so", "PAM_WRAPPER=1",
                                 "PAM_WRAPPER_SERVICE_DIR=" + dir + "/pam", vsftpd, config },
        dir + "/out.txt", [&](int port) {
            const std::vector<std::string> lines = {
                "listen=YES",
                "listen_ipv6=NO",
                "background=NO",
                "listen_address=127.0.0.1",
                "listen_port=" + std::to_string(port),
                "anonymous_enable=NO",
                "local_enable=YES",
                "write_enable=YES",
                "guest_enable=YES",
                "guest_username=" + launchingUser,
                "virtual_use_local_privs=YES",
                "local_root=" + p.root,
                "chroot_local_user=YES",
                "allow_writeable_chroot=YES",
                "secure_chroot_dir=" + dir + "/empty",
                "pam_service_name=ovrando-vsftpd",
                "pasv_enable=YES",
                "pasv_address=127.0.0.1",
                "port_enable=YES",
                "connect_from_port_20=NO",
                "local_umask=022",
                "file_open_mode=0666",
                "delay_failed_login=0",
                "delay_successful_login=0",
                "seccomp_sandbox=NO",
                "isolate=NO",
                "isolate_network=NO",
                "xferlog_enable=YES",
                "xferlog_std_format=NO",
                "log_ftp_protocol=YES",
                "vsftpd_log_file=" + p.log,
            };
            std::string text;
            for (const std::string& line : lines)
                text += line + "\n";
            writeBytes(config, text + extraConfig);
        });
    return p;
}

inline const FtpPeer& vsftpdPeer()
{
    static const FtpPeer peer = startVsftpd("vsftpd");
    return peer;
}

// The misbehaving server; see tests/libraries/hostileftp.py for what each
// user name makes it do. Any password logs in.
inline const FtpPeer& hostileFtpPeer()
{
    static const FtpPeer peer = [] {
        FtpPeer p;
        const std::string dir = ftppeers::serverFolder("hostile");
        p.log = dir + "/server.log";
        p.port = TestPeer::start({ "/usr/bin/python3", OVRANDO_HOSTILE_FTP_PEER, "{port}", p.log }, dir + "/out.txt");
        return p;
    }();
    return peer;
}
