#pragma once

// The proxies the transfer libraries' tests go through, started by the test
// program on 127.0.0.1 only (tests/testpeer.h), each writing its log into
// the folder given.

#include "tests/foundation/testsupport.h"
#include "tests/testpeer.h"

#include <string>
#include <vector>

struct ProxyPeer
{
    int port = 0;
    std::string log;
    std::string logged() const
    {
        return readBytes(log);
    }
};

// tinyproxy in the foreground on a configuration of its own; with a user, it
// asks for a Basic login. logLevel: "Connect" logs the tunnels, "Info" the
// requests too.
inline ProxyPeer tinyproxyPeer(const std::string& folder, const std::string& name, const std::string& logLevel,
    const std::string& user = "", const std::string& password = "")
{
    ProxyPeer p;
    p.log = folder + "/" + name + ".log";
    const std::string config = folder + "/" + name + ".conf";
    p.port = TestPeer::start({ "/usr/bin/tinyproxy", "-d", "-c", config }, p.log + ".out", [&](int port) {
        std::string text = "Port " + std::to_string(port) + "\nListen 127.0.0.1\nTimeout 60\nMaxClients 20\n"
            + "Allow 127.0.0.1\nLogFile \"" + p.log + "\"\nLogLevel " + logLevel + "\n";
        if (!user.empty())
            text += "BasicAuth " + user + " " + password + "\n";
        writeBytes(config, text);
    });
    return p;
}

// microsocks (SOCKS 5), logging each connection it makes on its output.
inline ProxyPeer microsocksPeer(
    const std::string& folder, const std::string& name, const std::string& user = "", const std::string& password = "")
{
    ProxyPeer p;
    p.log = folder + "/" + name + ".log";
    std::vector<std::string> command { "/usr/bin/microsocks", "-i", "127.0.0.1", "-p", "{port}" };
    if (!user.empty())
        command.insert(command.end(), { "-u", user, "-P", password });
    p.port = TestPeer::start(command, p.log);
    return p;
}

// Dante (here for SOCKS 4), which runs only as root.
inline ProxyPeer dantePeer(const std::string& folder)
{
    ProxyPeer p;
    p.log = folder + "/dante.log";
    const std::string config = folder + "/dante.conf";
    p.port = TestPeer::start(
        { "/usr/sbin/danted", "-f", config, "-p", folder + "/dante.pid", "-N", "1" }, p.log + ".out", [&](int port) {
            writeBytes(config,
                "logoutput: " + p.log + "\ninternal: 127.0.0.1 port = " + std::to_string(port)
                    + "\nexternal: 127.0.0.1\nclientmethod: none\nsocksmethod: none\n"
                      "user.privileged: root\nuser.unprivileged: nobody\n"
                      "client pass {\n from: 127.0.0.0/8 to: 0.0.0.0/0\n log: connect error\n}\n"
                      "socks pass {\n from: 127.0.0.0/8 to: 127.0.0.0/8\n protocol: tcp\n log: connect error\n}\n");
        });
    return p;
}
