#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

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
// The session runs on a non-blocking socket polled in short turns, and every
// call on it is bounded in time:
// - connect: the name lookup, the TCP connect and the key exchange end when
//   they succeed, when cancel() is called (from any thread) or when `timeOut`
//   seconds have passed since connect() began; the whole connect, the login
//   included, within `callLimit` seconds.
// - a transfer (a scope of kind Transfer) fails once no data has moved for
//   `stallLimit` seconds, however long it runs while data moves;
// - any other call (a scope of kind Short) fails once it has lasted
//   `callLimit` seconds.
// A call that runs out of time leaves the session unusable (a request may be
// half sent): the connection is dropped, and so it is when the server ends
// it or the connection fails. connected() is false from then on, and the
// next connect() starts a new session.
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
    int stallLimit = 30; // seconds; 0 or less: no limit
    int callLimit = 60; // seconds; 0 or less: no limit
    int sockSndRcvBufLen = 8192;
    bool compression = false;
    // The OpenSSH known_hosts file that holds the keys of the servers met
    // before. A server met for the first time has its key stored there. A
    // server with stored keys must show one of them: a key that differs from
    // them, also one of a type not stored for it, is refused before any
    // login. The key exchange asks first for the types stored for the server,
    // so that one that also has keys of other types shows a known one.
    // Without a file no connection is made.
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

    // Logged in, on a session not dropped.
    bool connected() const;
    // Whether the session is still there: a connected client whose server
    // has hung up drops the session here (and is no longer connected).
    bool checkConnection();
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
    virtual std::string version() const;

    // The message of the last failure: libssh2's when a session exists,
    // else the system's.
    virtual std::string lastSshError() const;

    enum class CallKind
    {
        Short,
        Transfer
    };
    // The bounds of one call, from the scope's start to its end. Scopes nest:
    // an inner one (of any kind) runs within the outermost one's bounds, so
    // that several operations can be bounded as one call.
    class CallScope
    {
    public:
        CallScope(SshClient& client, CallKind kind);
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        SshClient& client;
    };

protected:
    [[noreturn]] void raise(const std::string& message) const;
    // Repeats a libssh2 call while it would block, waiting for the socket
    // within the running call's bounds; answers its result. (The call is
    // passed on without a copy: a listing makes one for every name.)
    template <typename Call> int run(Call&& call)
    {
        using Type = std::remove_reference_t<Call>;
        return runCall([](void* c) { return (*static_cast<Type*>(c))(); }, &call);
    }
    // The same for a libssh2 call that answers a pointer (null on failure).
    template <typename Call> void* runForPointer(Call&& call)
    {
        using Type = std::remove_reference_t<Call>;
        return runPointerCall([](void* c) -> void* { return (*static_cast<Type*>(c))(); }, &call);
    }
    // Data moved: the stall clock of a transfer starts again.
    void progressed();
    // Whether a failure of libssh2 ends the session (rather than being the
    // server's answer to one request).
    bool failureEndsSession(int libssh2Error) const;
    // The session cannot be used any more: the socket is shut, so that what
    // is left is released without waiting for the server.
    void dropConnection();
    bool connectionDropped() const
    {
        return dropped;
    }

    LIBSSH2_SESSION* session = nullptr;

private:
    int runCall(int (*step)(void*), void* call);
    void* runPointerCall(void* (*step)(void*), void* call);
    int openSocket(); // lookup and TCP connect within the deadline
    void waitSocket(int fd, bool forWrite, bool forRead);
    void preferKnownHostKeyTypes();
    void checkHostKey();
    bool tryPassword();
    bool tryKeyboardInteractive();
    bool tryPublicKey();
    bool tryAgent();
    void freeSession();

    unsigned modes = TryAll;
    int sock = -1;
    bool loggedIn = false;
    bool dropped = false;
    bool connecting = false; // cancel() ends waits only then
    std::atomic<bool> canceled { false };
    // The bounds of the running call, on the steady clock in ms (0: none).
    struct Bounds
    {
        int64_t reachEndMs = 0; // the connect's lookup, TCP connect and key exchange
        int64_t endMs = 0;
        int64_t stallMs = 0; // the longest time without progress
        int64_t lastProgressMs = 0;
        int depth = 0; // of the nested call scopes
    } bounds;
};
