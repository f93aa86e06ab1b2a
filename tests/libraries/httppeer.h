#pragma once

// The web servers of a test program (tests/libraries/httppeer.py, Python's
// http.server under Debian's python3) over a folder of its own, one plain and
// one in TLS with a certificate of a test authority made by openssl. They
// are started on first use, shared by the program's cases and stopped when
// the program ends.

#include "tests/foundation/testsupport.h"
#include "tests/testpeer.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

struct HttpPeer
{
    std::string root; // the folder served
    std::string certs; // ca.pem (trusted by the tests), other-ca.pem (signed nothing)
    std::string log; // one line per request
    int port = 0; // 0: it did not start

    std::string url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + "/" + path;
    }
    // The requests logged so far.
    std::string requests() const
    {
        return readBytes(log);
    }
};

// The test authority (ca.pem), one that signed nothing (other-ca.pem) and the
// server's certificate for localhost and 127.0.0.1 (server.pem, .key).
inline bool makeWebCertificates(const std::string& dir)
{
    std::filesystem::create_directories(dir);
    writeBytes(dir + "/server.ext",
        "subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    const std::string in = "cd '" + dir + "' && ";
    const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    const std::vector<std::string> commands = {
        "/usr/bin/openssl req -x509" + key + "-keyout ca.key -out ca.pem -days 3 -subj '/CN=Web Test Authority'",
        "/usr/bin/openssl req -x509" + key + "-keyout other-ca.key -out other-ca.pem -days 3 -subj '/CN=Other'",
        "/usr/bin/openssl req" + key + "-keyout server.key -out server.csr -subj /CN=localhost",
        "/usr/bin/openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 3 "
        "-extfile server.ext",
    };
    for (const std::string& command : commands)
        if (std::system((in + command + " >/dev/null 2>&1").c_str()) != 0)
            return false;
    return true;
}

inline std::string httpPeerFolder()
{
    static const std::string folder = [] {
        const std::string dir
            = (std::filesystem::temp_directory_path() / ("http-peer-" + std::to_string(getpid()))).string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir + "/www");
        std::atexit([] {
            std::filesystem::remove_all(
                std::filesystem::temp_directory_path() / ("http-peer-" + std::to_string(getpid())));
        });
        return dir;
    }();
    return folder;
}

inline HttpPeer startHttpPeer(bool tls)
{
    HttpPeer p;
    const std::string dir = httpPeerFolder();
    p.root = dir + "/www";
    p.certs = dir + "/certs";
    static const bool certsMade = makeWebCertificates(dir + "/certs");
    if (!certsMade)
        return p;
    p.log = dir + (tls ? "/https.log" : "/http.log");
    std::vector<std::string> command = { "/usr/bin/python3", OVRANDO_HTTP_PEER, p.root, "{port}" };
    if (tls)
        command.insert(command.end(), { p.certs + "/server.pem", p.certs + "/server.key" });
    p.port = TestPeer::start(command, p.log);
    return p;
}

#ifdef OVRANDO_HOSTILE_HTTP
// The misbehaving web server (tests/libraries/hostilehttp.py): silent,
// dripping, cut short, huge and endless replies, each at a path of its own.
inline const HttpPeer& hostileHttpPeer()
{
    static const HttpPeer peer = [] {
        HttpPeer p;
        p.log = httpPeerFolder() + "/hostile.log";
        p.port = TestPeer::start({ "/usr/bin/python3", OVRANDO_HOSTILE_HTTP, "{port}" }, p.log);
        return p;
    }();
    return peer;
}
#endif

// The plain server and the one in TLS, over the same folder.
inline const HttpPeer& httpPeer()
{
    static const HttpPeer peer = startHttpPeer(false);
    return peer;
}
inline const HttpPeer& httpsPeer()
{
    static const HttpPeer peer = startHttpPeer(true);
    return peer;
}
