#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

typedef struct _LIBSSH2_SESSION LIBSSH2_SESSION;

// Every SSH and SFTP failure of the components, with a readable text.
class SshError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The SSH-2 session of the SFTP library: opens the TCP connection, starts a
// session over libssh2, checks the server's host key against a known_hosts
// file, authenticates by password, keyboard-interactive, public key or agent,
// and closes the session.
//
// The TCP connect and the key exchange run on a non-blocking socket polled in
// short turns, until they succeed, cancel() is called (from any thread) or
// `timeOut` seconds have passed since connect() began: the time-out bounds the
// name lookup, the TCP connect and the key exchange together.
class SshClient
{
public:
    enum AuthMode : unsigned
    {
        TryAll = 1,
        Password = 2,
        PublicKey = 4,
        KeyboardInteractive = 8,
        PublicKeyViaAgent = 16
    };

    SshClient(); // initializes libssh2 with the first live client
    virtual ~SshClient();
    SshClient(const SshClient&) = delete;
    SshClient& operator=(const SshClient&) = delete;

    std::string host;
    uint16_t port = 22;
    std::string userName;
    std::string password;
    std::string publicKeyPath;
    std::string privateKeyPath;
    std::string privKeyPassPhrase;
    int ipVersion = 0; // address family: 0 any, AF_INET or AF_INET6
    std::string clientBanner = "SSH-2.0-libssh2_1.2.6";
    bool keepAlive = false;
    int timeOut = 10; // seconds; 0 or less: no limit
    int sockSndRcvBufLen = 8192;
    bool compression = false;
    // The OpenSSH known_hosts file that holds the keys of the servers met
    // before. A server met for the first time has its key stored there; a
    // server whose key differs from the stored one is refused before any
    // login. Without a file no connection is made.
    std::string knownHostsFile;

    // The modes to try; an empty set is ignored, a set with TryAll is TryAll.
    void setAuthModes(unsigned modes);
    unsigned authModes() const
    {
        return modes;
    }

    // Events. onAuthFailed: set `proceed` true to try the modes again (without
    // a handler the client stops). onKeyboardInteractive may change the
    // password that answers the server's prompt.
    std::function<void(bool& proceed)> onAuthFailed;
    std::function<void(std::string& password)> onKeyboardInteractive;
    std::function<void()> onConnected;

    bool connected() const;
    // Connects or disconnects when the state differs.
    void setConnected(bool value)
    {
        if (value != connected())
            value ? connect() : disconnect();
    }
    // Connects and logs in. Throws SshError on failure; returns without a
    // connection when the login failed and onAuthFailed said stop.
    virtual void connect();
    virtual void disconnect();
    // Ends a running connect at its next turn; callable from another thread.
    virtual void cancel();

    // SHA-256 fingerprint of the session's host key, "SHA256:" and the
    // digest in unpadded Base64 (as ssh-keygen shows it); empty without one.
    std::string hostKeyFingerprint() const;
    std::string sessionMethods() const;
    static std::string libraryVersion();
    virtual std::string version() const;

    // The message of the last failure: libssh2's when a session exists,
    // else the system's.
    virtual std::string lastSshError() const;

protected:
    [[noreturn]] void raise(const std::string& message) const;

    LIBSSH2_SESSION* session = nullptr;

private:
    int openSocket(); // lookup and TCP connect within the deadline
    void waitSocket(int fd, bool forWrite, bool forRead) const;
    void checkHostKey();
    bool tryPassword();
    bool tryKeyboardInteractive();
    bool tryPublicKey();
    bool tryAgent();
    bool pastDeadline() const;

    unsigned modes = TryAll;
    int sock = -1;
    bool loggedIn = false;
    std::atomic<bool> canceled { false };
    int64_t deadlineMs = 0; // steady clock, 0: none
};
