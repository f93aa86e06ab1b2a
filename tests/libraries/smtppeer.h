#pragma once

// The SMTP servers of a test program (tests/libraries/smtppeer.py on
// aiosmtpd, under Debian's python3) and the certificates they show, made
// with openssl by a test authority whose certificate the client is told to
// trust. The servers are started on first use, shared by the program's cases
// and stopped when the program ends. Each message a server takes is read
// back as Python's email parser reads it.

#include "tests/foundation/testsupport.h"
#include "tests/testpeer.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// A message as the server took it.
struct ReceivedMail
{
    std::string listener; // the name of the listener that took it
    bool tls = false; // the session was in TLS
    bool smtpUtf8 = false; // the sender asked for SMTPUTF8
    std::string login; // "-" without one
    std::string mailFrom;
    std::vector<std::string> recipients; // the envelope's, in order
    std::vector<std::string> headers; // "Name: value", decoded
    std::vector<std::string> addresses; // "Field display name|address", for From, Reply-To, To, Cc, Bcc
    std::vector<std::string> body; // the text's lines
    std::string bodyType; // "text/plain utf-8"
    std::vector<std::string> attachments; // "file name|content type|bytes in hex"
    std::vector<std::string> attachmentNames; // the "name" of each one's content type
    // What Python's parser (default policy) found wrong: "message: " and the
    // defect, or the header's name, ": " and the defect. Empty for a sound
    // message.
    std::vector<std::string> defects;
    std::string raw; // as received

    // The decoded values of the named header, in order.
    std::vector<std::string> header(const std::string& name) const
    {
        std::vector<std::string> values;
        for (const std::string& h : headers)
            if (h.compare(0, name.size() + 2, name + ": ") == 0)
                values.push_back(h.substr(name.size() + 2));
        return values;
    }
    // The addresses of one field, as "display name|address".
    std::vector<std::string> addressesOf(const std::string& field) const
    {
        std::vector<std::string> items;
        for (const std::string& a : addresses)
            if (a.compare(0, field.size() + 1, field + " ") == 0)
                items.push_back(a.substr(field.size() + 1));
        return items;
    }
};

inline std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes)
        hex += { digits[c >> 4], digits[c & 15] };
    return hex;
}

struct SmtpPeer
{
    std::string dir; // the messages, the ports and the command log
    std::string certs; // the certificates (makeTestCertificates)
    std::map<std::string, int> ports; // by listener name; 0: it did not start

    static constexpr const char* user = "arbiter";
    static constexpr const char* password = "board-7";

    int port(const std::string& listener) const
    {
        const auto it = ports.find(listener);
        return it == ports.end() ? 0 : it->second;
    }
    // How many messages the servers have taken so far.
    int count() const
    {
        int n = 0;
        while (std::filesystem::exists(dir + "/" + std::to_string(n + 1) + ".txt"))
            ++n;
        return n;
    }
    // The n-th message taken, counting from 1.
    ReceivedMail message(int n) const
    {
        ReceivedMail mail;
        const std::string base = dir + "/" + std::to_string(n);
        mail.raw = readBytes(base + ".eml");
        std::istringstream lines(readBytes(base + ".txt"));
        for (std::string line; std::getline(lines, line);) {
            const size_t blank = line.find(' ');
            const std::string kind = line.substr(0, blank);
            const std::string value = blank == std::string::npos ? "" : line.substr(blank + 1);
            if (kind == "listener")
                mail.listener = value;
            else if (kind == "tls")
                mail.tls = value == "yes";
            else if (kind == "smtputf8")
                mail.smtpUtf8 = value == "yes";
            else if (kind == "auth")
                mail.login = value;
            else if (kind == "from")
                mail.mailFrom = value;
            else if (kind == "rcpt")
                mail.recipients.push_back(value);
            else if (kind == "header")
                mail.headers.push_back(value);
            else if (kind == "address")
                mail.addresses.push_back(value);
            else if (kind == "body")
                mail.body.push_back(value);
            else if (kind == "body-type")
                mail.bodyType = value;
            else if (kind == "attachment")
                mail.attachments.push_back(value);
            else if (kind == "attachment-name")
                mail.attachmentNames.push_back(value);
            else if (kind == "defect")
                mail.defects.push_back(value);
        }
        return mail;
    }
    // The commands the servers received, as aiosmtpd logs them.
    std::string commands() const
    {
        return readBytes(dir + "/commands.log");
    }
};

// The test authority (ca.pem), a second one that signed nothing (other-ca.pem),
// the servers' certificate for localhost and 127.0.0.1 (server.pem, .key) and
// one of the authority for another name only (elsewhere.pem, .key).
inline bool makeTestCertificates(const std::string& dir)
{
    std::filesystem::create_directories(dir);
    writeBytes(dir + "/server.ext",
        "subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n");
    writeBytes(dir + "/elsewhere.ext", "subjectAltName=DNS:mail.elsewhere.test\nbasicConstraints=CA:FALSE\n");
    const std::string in = "cd '" + dir + "' && ";
    const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
    const std::string quiet = " >/dev/null 2>&1";
    const std::vector<std::string> commands = {
        "/usr/bin/openssl req -x509" + key + "-keyout ca.key -out ca.pem -days 3 -subj '/CN=Mail Test Authority'",
        "/usr/bin/openssl req -x509" + key
            + "-keyout other-ca.key -out other-ca.pem -days 3 -subj '/CN=Other Authority'",
        "/usr/bin/openssl req" + key + "-keyout server.key -out server.csr -subj /CN=localhost",
        "/usr/bin/openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out server.pem -days 3 "
        "-extfile server.ext",
        "/usr/bin/openssl req" + key + "-keyout elsewhere.key -out elsewhere.csr -subj /CN=mail.elsewhere.test",
        "/usr/bin/openssl x509 -req -in elsewhere.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out elsewhere.pem "
        "-days 3 "
        "-extfile elsewhere.ext",
    };
    for (const std::string& command : commands)
        if (std::system((in + command + quiet).c_str()) != 0)
            return false;
    return true;
}

// Starts one aiosmtpd process with the listeners "name:port:kind[:cert]"
// (smtppeer.py); the last one's port is "{port}", the one waited for.
inline SmtpPeer startSmtpPeer(const std::string& name, const std::vector<std::string>& listeners)
{
    SmtpPeer p;
    static const std::string root
        = (std::filesystem::temp_directory_path() / ("smtp-peer-" + std::to_string(getpid()))).string();
    static const bool made = [] {
        std::filesystem::remove_all(root);
        std::atexit([] { std::filesystem::remove_all(root); }); // after the servers are stopped
        return makeTestCertificates(root + "/certs");
    }();
    if (!made)
        return p;
    p.certs = root + "/certs";
    p.dir = root + "/" + name;
    std::filesystem::create_directories(p.dir);
    std::vector<std::string> command = { "/usr/bin/python3", OVRANDO_SMTP_PEER, p.dir, root + "/certs" };
    command.insert(command.end(), listeners.begin(), listeners.end());
    if (TestPeer::start(command, p.dir + "/out.txt") == 0)
        return p;
    std::istringstream lines(readBytes(p.dir + "/ports"));
    std::string listener;
    int port = 0;
    while (lines >> listener >> port)
        p.ports[listener] = port;
    return p;
}

// The shared servers: "starttls", "plain" (no TLS), "refuse" (STARTTLS
// offered, then refused), "nologin" (STARTTLS, but no AUTH LOGIN),
// "elsewhere" (TLS from the first byte with a certificate for another name),
// "mute", "norcpt" and "noend" (silent before the greeting, at RCPT and after
// the message), "dropend" (keeps the message, then closes the connection
// without answering its end), "slow" (every reply 0.6 s late), "utf8"
// (SMTPUTF8 offered) and "tls" (TLS from the first byte).
inline const SmtpPeer& smtpPeer()
{
    static const SmtpPeer peer = startSmtpPeer("shared",
        { "starttls:0:starttls", "plain:0:plain", "refuse:0:refuse", "nologin:0:nologin", "elsewhere:0:tls:elsewhere",
            "mute:0:mute", "norcpt:0:norcpt", "noend:0:noend", "dropend:0:dropend", "slow:0:slow", "utf8:0:utf8",
            "tls:{port}:tls" });
    return peer;
}

// The folder of the test authority's certificates.
inline std::string testCertificates()
{
    return smtpPeer().certs;
}
