#pragma once

// The FTP server of a test program (tests/libraries/ftppeer.py on pyftpdlib,
// under Debian's python3): started on first use, shared by the program's
// cases and stopped when the program ends. Its account is "arbiter" with the
// password "board-7", whose home is root; every command it receives is in
// its log as a line "... <- COMMAND argument".

#include "tests/foundation/testsupport.h"
#include "tests/testpeer.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

struct FtpPeer
{
    int port = 0; // 0: it did not start
    std::string root; // the account's home
    std::string log;

    static constexpr const char* user = "arbiter";
    static constexpr const char* password = "board-7";

    // The log's size: where the commands of what follows begin.
    size_t mark() const
    {
        return readBytes(log).size();
    }
    // The commands the server received since the mark, in order ("PASS" with
    // its argument hidden), of the given kinds only when kinds are given.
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
            const size_t arrow = line.find("] <- ");
            if (arrow == std::string::npos)
                continue;
            const std::string command = line.substr(arrow + 5);
            const std::string kind = command.substr(0, command.find(' '));
            if (kinds.empty() || std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                commands.push_back(command);
        }
        return commands;
    }
};

inline const FtpPeer& ftpPeer()
{
    static const FtpPeer peer = [] {
        FtpPeer p;
        static const std::string dir
            = (std::filesystem::temp_directory_path() / ("ftp-peer-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/root");
        std::atexit([] { std::filesystem::remove_all(dir); }); // after the server is stopped
        p.root = dir + "/root";
        p.log = dir + "/server.log";
        p.port = TestPeer::start({ "/usr/bin/python3", OVRANDO_FTP_PEER, "{port}", p.root, p.log }, dir + "/out.txt");
        return p;
    }();
    return peer;
}
