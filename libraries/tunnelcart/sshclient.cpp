/*
 * Runs an SSH session over libssh2 on a non-blocking socket, from the name lookup to the goodbye.
 * A connect opens the socket, does the key exchange, compares the host key with the known hosts
 * file and then tries the login modes, so credentials are sent after the key check. Calls to
 * libssh2 that may block go through runCall or runPointerCall, which repeat them and sleep in
 * waitSocket between tries. CallScope fills the shared bounds that waitSocket enforces by
 * throwing. The session, the socket and their state flags are released together in freeSession,
 * after which connect can start afresh.
 */
#include "libraries/tunnelcart/sshclient.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <libssh2.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

// Live clients: libssh2 is initialized with the first and finalized with the
// last.
std::atomic<int> liveClients { 0 };

// How long one turn of a wait lasts before the cancel flag and the bounds of
// the call are looked at again.
constexpr int kTurnMs = 50;

// The names of the host key methods for a key type of a known_hosts file.
std::vector<std::string> hostKeyMethods(int knownKeyType)
{
    // One stored RSA key serves three methods, which differ in the signature hash and not in the
    // key, so all three are listed, strongest first. A type without a case gives an empty list and
    // so adds no preference.
    switch (knownKeyType) {
    case LIBSSH2_KNOWNHOST_KEY_SSHRSA:
        return { "rsa-sha2-512", "rsa-sha2-256", "ssh-rsa" };
    case LIBSSH2_KNOWNHOST_KEY_SSHDSS:
        return { "ssh-dss" };
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_256:
        return { "ecdsa-sha2-nistp256" };
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_384:
        return { "ecdsa-sha2-nistp384" };
    case LIBSSH2_KNOWNHOST_KEY_ECDSA_521:
        return { "ecdsa-sha2-nistp521" };
    case LIBSSH2_KNOWNHOST_KEY_ED25519:
        return { "ssh-ed25519" };
    default:
        return {};
    }
}

// The steady clock does not jump when the system time is set, so deadlines kept as numbers from
// here stay valid. The values mean something only in comparison with each other.
int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string systemMessage(int error)
{
    return std::system_category().message(error);
}

// Takes three bytes at a time into a 24-bit block and writes it as 6-bit digits from the top. The
// caller passes raw bytes with their size, as a digest may contain zero bytes.
std::string base64Unpadded(const unsigned char* bytes, size_t size)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < size; i += 3) {
        uint32_t block = uint32_t(bytes[i]) << 16;
        if (i + 1 < size)
            block |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < size)
            block |= bytes[i + 2];
        // A block of n bytes needs n + 1 digits: with 1, 2 or 3 bytes left this gives 2, 3 or 4. A
        // 32-byte digest makes ten full blocks and a last one of 2 bytes, so 10 * 4 + 3 = 43
        // characters and no padding.
        const size_t chars = std::min<size_t>(4, size - i + 1);
        for (size_t c = 0; c < chars; ++c)
            text += digits[(block >> (18 - 6 * c)) & 63];
    }
    return text;
}

// libssh2 numbers the key types of a session and those of a known hosts entry differently, so the
// type must be translated before a key is stored.
int knownHostKeyType(int hostKeyType)
{
    switch (hostKeyType) {
    case LIBSSH2_HOSTKEY_TYPE_RSA:
        return LIBSSH2_KNOWNHOST_KEY_SSHRSA;
    case LIBSSH2_HOSTKEY_TYPE_DSS:
        return LIBSSH2_KNOWNHOST_KEY_SSHDSS;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_256:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_256;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_384:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_384;
    case LIBSSH2_HOSTKEY_TYPE_ECDSA_521:
        return LIBSSH2_KNOWNHOST_KEY_ECDSA_521;
    case LIBSSH2_HOSTKEY_TYPE_ED25519:
        return LIBSSH2_KNOWNHOST_KEY_ED25519;
    default:
        return LIBSSH2_KNOWNHOST_KEY_UNKNOWN;
    }
}

// Answers the server's one prompt that asks for the password with the
// client's password; any other question stays unanswered.
void keyboardResponse(const char*, int, const char*, int, int numPrompts, const LIBSSH2_USERAUTH_KBDINT_PROMPT* prompts,
    LIBSSH2_USERAUTH_KBDINT_RESPONSE* responses, void** abstract)
{
    // A request may carry no prompts at all, and then there is nothing to fill in. The abstract
    // pointer is the client that connect handed to libssh2_session_init_ex; the two places must
    // agree on its type.
    if (numPrompts != 1 || !abstract || !*abstract)
        return;
    SshClient& client = *static_cast<SshClient*>(*abstract);
    // The handler works on a copy, so a password it changes answers this prompt and leaves the
    // client's own setting as it was.
    std::string password = client.password;
    if (client.onKeyboardInteractive)
        client.onKeyboardInteractive(password);
    // The prompt comes with a length and need not end in a zero byte. It is lowered by ASCII
    // rules, independent of the locale, so that "Password: " is found as "password".
    std::string prompt(reinterpret_cast<const char*>(prompts[0].text), prompts[0].length);
    for (char& c : prompt)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    if (password.empty() || prompt.find("password") == std::string::npos)
        return;
    // libssh2 frees the response with the session's allocator (malloc).
    char* text = static_cast<char*>(std::malloc(password.size()));
    if (!text)
        return;
    std::memcpy(text, password.data(), password.size());
    responses[0].text = text;
    responses[0].length = static_cast<unsigned>(password.size());
}

} // namespace

SshClient::SshClient()
{
    // fetch_add answers the count before the addition, so 0 marks the first client. When the
    // initialization fails the count is taken back here, because the destructor does not run for
    // an object whose constructor threw.
    if (liveClients.fetch_add(1) == 0 && libssh2_init(0) != 0) {
        liveClients.fetch_sub(1);
        throw SshError("Error initializing libssh2.");
    }
}

SshClient::~SshClient()
{
    // The qualified name states what happens in a destructor anyway: an override of a derived
    // class is no longer reachable. The session must be freed before libssh2_exit may run.
    SshClient::disconnect();
    if (liveClients.fetch_sub(1) == 1)
        libssh2_exit();
}

void SshClient::setAuthModes(unsigned newModes)
{
    if (newModes == 0)
        return;
    // TryAll swallows the other bits: TryAll with Password, 3, is stored as 1. Connect tests this
    // bit to decide whether the server's list of methods is looked at.
    modes = (newModes & TryAll) ? unsigned(TryAll) : newModes;
}

bool SshClient::connected() const
{
    return session && sock >= 0 && loggedIn && !dropped;
}

bool SshClient::checkConnection()
{
    if (!connected())
        return false;
    // A server that has ended the session has closed its side of the
    // connection; what it sent before is of no use any more.
    pollfd p = {};
    // The poll has a timeout of 0 and so answers at once. Plain POLLIN does not count as an end,
    // since data may be waiting on a live session; only a hang-up or a socket error drops it.
    p.fd = sock;
    p.events = POLLIN | POLLRDHUP;
    if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)))
        dropConnection();
    return connected();
}

// Neither frees the session nor closes the descriptor, so it can be called while an operation on
// them is still unwinding. Both stay until freeSession, which also clears the flag.
void SshClient::dropConnection()
{
    dropped = true;
    if (sock >= 0)
        ::shutdown(sock, SHUT_RDWR);
}

// Codes without a case, such as LIBSSH2_ERROR_AUTHENTICATION_FAILED, answer false: the session
// goes on and another login or request can follow. Connect relies on this to tell a refused login
// from a broken connection.
bool SshClient::failureEndsSession(int libssh2Error) const
{
    switch (libssh2Error) {
    case LIBSSH2_ERROR_SOCKET_NONE:
    case LIBSSH2_ERROR_BANNER_RECV:
    case LIBSSH2_ERROR_BANNER_SEND:
    case LIBSSH2_ERROR_INVALID_MAC:
    case LIBSSH2_ERROR_KEX_FAILURE:
    case LIBSSH2_ERROR_SOCKET_SEND:
    case LIBSSH2_ERROR_KEY_EXCHANGE_FAILURE:
    case LIBSSH2_ERROR_TIMEOUT:
    case LIBSSH2_ERROR_DECRYPT:
    case LIBSSH2_ERROR_SOCKET_DISCONNECT:
    case LIBSSH2_ERROR_PROTO:
    case LIBSSH2_ERROR_CHANNEL_FAILURE:
    case LIBSSH2_ERROR_CHANNEL_UNKNOWN:
    case LIBSSH2_ERROR_CHANNEL_WINDOW_EXCEEDED:
    case LIBSSH2_ERROR_CHANNEL_PACKET_EXCEEDED:
    case LIBSSH2_ERROR_CHANNEL_CLOSED:
    case LIBSSH2_ERROR_CHANNEL_EOF_SENT:
    case LIBSSH2_ERROR_SOCKET_TIMEOUT:
    case LIBSSH2_ERROR_SOCKET_RECV:
    case LIBSSH2_ERROR_ENCRYPT:
    case LIBSSH2_ERROR_BAD_SOCKET:
    case LIBSSH2_ERROR_ZLIB:
    case LIBSSH2_ERROR_COMPRESS:
        return true;
    default:
        return false;
    }
}

std::string SshClient::version() const
{
    return "SshClient v0.5";
}

SshClient::CallScope::CallScope(SshClient& owner, CallKind kind)
    : client(owner)
{
    // Only the outermost scope sets the bounds; an inner one just raises the depth. A Short scope
    // opened within a Transfer therefore runs under the stall limit and gets no deadline of its
    // own.
    if (client.bounds.depth++ > 0)
        return;
    const int64_t now = nowMs();
    Bounds& b = client.bounds;
    b.reachEndMs = 0;
    // At most one of the two bounds is set, by the kind, and 0 switches a bound off. With a
    // callLimit of 60, a Short call entered at 5000 ms ends at 65000 ms.
    b.endMs = kind == CallKind::Short && client.callLimit > 0 ? now + int64_t(client.callLimit) * 1000 : 0;
    b.stallMs = kind == CallKind::Transfer && client.stallLimit > 0 ? int64_t(client.stallLimit) * 1000 : 0;
    b.lastProgressMs = now;
}

SshClient::CallScope::~CallScope()
{
    // The bounds are cleared when the depth is back at 0, so scopes must end in the reverse order
    // of their start, as locals do. A wait outside a scope then has no time limit.
    if (--client.bounds.depth == 0)
        client.bounds = Bounds {};
}

void SshClient::progressed()
{
    bounds.lastProgressMs = nowMs();
}

// libssh2 keeps the state of an unfinished call in the session and expects the same call again
// with the same arguments. The step must therefore refer to data that stays unchanged until the
// loop ends. A bound that passes leaves the loop as an exception from waitSocket.
int SshClient::runCall(int (*step)(void*), void* call)
{
    for (;;) {
        const int rc = step(call);
        if (rc != LIBSSH2_ERROR_EAGAIN)
            return rc;
        const int directions = libssh2_session_block_directions(session);
        // libssh2 tells which direction it is blocked on. A call that reads may have to write
        // first, for example during a new key exchange, so the direction cannot be taken from the
        // kind of call.
        waitSocket(sock, directions & LIBSSH2_SESSION_BLOCK_OUTBOUND, directions & LIBSSH2_SESSION_BLOCK_INBOUND);
    }
}

void* SshClient::runPointerCall(void* (*step)(void*), void* call)
{
    for (;;) {
        void* const result = step(call);
        // A null pointer alone does not say whether the call failed or would block; the session's
        // last error does. It has to be read before another libssh2 call can replace it.
        if (result || libssh2_session_last_errno(session) != LIBSSH2_ERROR_EAGAIN)
            return result;
        const int directions = libssh2_session_block_directions(session);
        waitSocket(sock, directions & LIBSSH2_SESSION_BLOCK_OUTBOUND, directions & LIBSSH2_SESSION_BLOCK_INBOUND);
    }
}

void SshClient::raise(const std::string& message) const
{
    // An empty message stands for the last error of libssh2 or the system, so such a raise must
    // follow the failed call directly.
    throw SshError(message.empty() ? lastSshError() : message);
}

std::string SshClient::lastSshError() const
{
    if (session) {
        char* text = nullptr;
        libssh2_session_last_error(session, &text, nullptr, 0);
        if (text && *text)
            return text;
    }
    return systemMessage(errno);
}

void SshClient::cancel()
{
    canceled = true;
}

// Waits in short turns until the socket is ready in one of the directions,
// the connect is cancelled or a bound of the running call has passed (both
// raise; past a bound the connection is dropped, as a request may be half
// done).
void SshClient::waitSocket(int fd, bool forWrite, bool forRead)
{
    pollfd p = {};
    p.fd = fd;
    // When libssh2 names no direction the wait is for input, because a poll without events would
    // notice nothing but errors and hang-ups. Write alone gives POLLOUT, both give POLLOUT and
    // POLLIN.
    p.events = static_cast<short>((forWrite ? POLLOUT : 0) | (forRead || !forWrite ? POLLIN : 0));
    for (;;) {
        if (connecting && canceled)
            throw SshError("Connection cancelled.");
        const int64_t now = nowMs();
        // This bound is set only during connect, whose handler frees everything, so the connection
        // is not dropped here. The bounds are looked at before each poll, so a call that has run
        // out of time fails even if the socket has just become ready.
        if (bounds.reachEndMs != 0 && now >= bounds.reachEndMs)
            throw SshError("Connection to " + host + " port " + std::to_string(port) + " timed out after "
                + std::to_string(timeOut) + " s.");
        std::string overrun;
        if (bounds.endMs != 0 && now >= bounds.endMs)
            overrun = connecting ? "The connection to " + host + " port " + std::to_string(port)
                    + " was not ready within " + std::to_string(callLimit) + " s."
                                 : "The server did not answer within " + std::to_string(callLimit) + " s.";
        else if (bounds.stallMs != 0 && now - bounds.lastProgressMs >= bounds.stallMs)
            overrun = "The transfer stalled: no data moved for " + std::to_string(stallLimit) + " s.";
        if (!overrun.empty()) {
            dropConnection();
            throw SshError(overrun + " The connection is closed.");
        }
        const int ready = ::poll(&p, 1, kTurnMs);
        // An error or a hang-up on the socket also counts as ready. It is not judged here: the
        // caller's next operation on the socket reports it.
        if (ready > 0)
            return;
        if (ready < 0 && errno != EINTR)
            throw SshError(systemMessage(errno));
    }
}

int SshClient::openSocket()
{
    // The name lookup runs asynchronously so that it, too, ends at the cancel
    // flag or the deadline. A lookup that cannot be called off keeps its
    // request, which the resolver still writes to.
    struct Lookup
    {
        gaicb request = {};
        addrinfo hints = {};
        std::string host, service;
    };
    // The request points into the strings and hints of the same object. Keeping them together on
    // the heap lets them outlive this method when the resolver still uses them.
    auto lookup = std::make_unique<Lookup>();
    lookup->host = host;
    lookup->service = std::to_string(port);
    lookup->hints.ai_family = ipVersion;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->hints.ai_protocol = IPPROTO_TCP;
    lookup->request.ar_name = lookup->host.c_str();
    lookup->request.ar_service = lookup->service.c_str();
    lookup->request.ar_request = &lookup->hints;
    gaicb* requests[1] = { &lookup->request };
    const int started = getaddrinfo_a(GAI_NOWAIT, requests, 1, nullptr);
    if (started != 0)
        throw SshError(gai_strerror(started));
    int state;
    auto pastReach = [this] {
        const int64_t now = nowMs();
        return (bounds.reachEndMs != 0 && now >= bounds.reachEndMs) || (bounds.endMs != 0 && now >= bounds.endMs);
    };
    // Each turn looks at the flag and the deadlines, then sleeps until the lookup ends or kTurnMs
    // has passed. The 50 ms become 50,000,000 ns for the timespec.
    while ((state = gai_error(&lookup->request)) == EAI_INPROGRESS) {
        if (canceled || pastReach()) {
            const int undone = gai_cancel(&lookup->request);
            if (undone == EAI_NOTCANCELED)
                lookup.release(); // still written to: kept for good
            else if (lookup->request.ar_result)
                freeaddrinfo(lookup->request.ar_result);
            if (canceled)
                throw SshError("Connection cancelled.");
            throw SshError("Looking up " + host + " timed out after " + std::to_string(timeOut) + " s.");
        }
        const timespec turn = { 0, kTurnMs * 1000000L };
        gai_suspend(requests, 1, &turn);
    }
    if (state != 0)
        throw SshError(state == EAI_SYSTEM ? systemMessage(errno) : std::string(gai_strerror(state)));
    std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(lookup->request.ar_result, freeaddrinfo);

    std::string lastError = "No address for " + host + ".";
    // The addresses are tried one after the other, in the resolver's order, and the first that
    // connects wins. They share one deadline, so a slow address uses up time of those after it. If
    // none connects, the error of the last one is reported.
    for (const addrinfo* a = addresses.get(); a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = systemMessage(errno);
            continue;
        }
        const int bufLen = sockSndRcvBufLen;
        const int alive = keepAlive ? 1 : 0;
        // The buffer sizes are set before the connect because TCP agrees on the window scaling
        // while the connection is opened.
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bufLen, sizeof bufLen);
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufLen, sizeof bufLen);
        setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &alive, sizeof alive);
        int error = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                try {
                    // A cancel or a passed bound throws here and ends the whole attempt instead of
                    // moving on to the next address. The descriptor is not yet in sock, so
                    // freeSession would not close it; that is why it is closed on the way out.
                    waitSocket(fd, true, false);
                } catch (...) {
                    ::close(fd);
                    throw;
                }
                socklen_t len = sizeof error;
                // A writable socket only means that the attempt has ended, and SO_ERROR tells how:
                // 0 for a connection, otherwise the reason for the failure.
                if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &len) != 0)
                    error = errno;
            }
        }
        if (error == 0)
            return fd;
        lastError = systemMessage(error);
        ::close(fd);
    }
    throw SshError(lastError);
}

void SshClient::connect()
{
    if (connected())
        return;
    // Cleared at the start, so a cancel called before this point has no effect on the new attempt,
    // while a later one stays set until the next connect.
    canceled = false;
    if (knownHostsFile.empty())
        throw SshError("No file for the keys of known hosts is set: no connection is made.");
    CallScope scope(*this, CallKind::Short);
    // The shorter bound is set only where it can matter: a timeOut of 10 under a callLimit of 60
    // ends the first phase after 10 s and the whole connect after 60 s. With a timeOut of 90 the
    // 60 s bound alone applies.
    if (timeOut > 0 && (callLimit <= 0 || timeOut < callLimit))
        bounds.reachEndMs = nowMs() + int64_t(timeOut) * 1000;
    // Lowers the flag on every way out, returns and exceptions alike. It is declared outside the
    // try block, so it is still raised while the handler below disconnects.
    struct Connecting
    {
        bool& flag;
        explicit Connecting(bool& f)
            : flag(f)
        {
            flag = true;
        }
        ~Connecting()
        {
            flag = false;
        }
    } connectingNow(connecting);
    try {
        disconnect(); // what an earlier failed attempt or a dropped session left
        sock = openSocket();
        // Passing this as the session's abstract pointer is what lets keyboardResponse find the
        // client.
        session = libssh2_session_init_ex(nullptr, nullptr, nullptr, this);
        if (!session)
            raise("");
        // The banner, the compression and the host key preference are all settled in the
        // handshake, so they have to be set before it.
        libssh2_banner_set(session, clientBanner.c_str());
        if (compression) {
            libssh2_session_flag(session, LIBSSH2_FLAG_COMPRESS, 1);
            libssh2_session_method_pref(session, LIBSSH2_METHOD_COMP_CS, "zlib,none");
            libssh2_session_method_pref(session, LIBSSH2_METHOD_COMP_SC, "zlib,none");
        }
        preferKnownHostKeyTypes();
        // Without this the handshake and the later calls would block inside libssh2, and neither
        // cancel nor the bounds would be noticed.
        libssh2_session_set_blocking(session, 0);
        if (run([&] { return libssh2_session_handshake(session, sock); }) != 0)
            raise("");
        // The server has been reached, so only the bound of the whole connect still runs. A person
        // answering a login prompt is thus not held to the shorter timeOut.
        bounds.reachEndMs = 0;
        checkHostKey();
        if (timeOut >= 1 && timeOut <= 9)
            timeOut = 10;

        const char* list = static_cast<const char*>(runForPointer([&] {
            return static_cast<void*>(
                libssh2_userauth_list(session, userName.c_str(), static_cast<unsigned>(userName.size())));
        }));
        if (!list)
            raise("Could not get user auth list.");
        // The list belongs to libssh2, so it is copied before the login attempts make further
        // calls on the session.
        const std::string offeredList = list;
        for (;;) {
            // The modes are read anew in each round, so onAuthFailed can change them, or the
            // password, before the next try. The server's list is not asked for again.
            const bool all = modes & TryAll;
            unsigned chosen = PublicKey | PublicKeyViaAgent | Password | KeyboardInteractive;
            if (!all) {
                unsigned offered = 0;
                if (offeredList.find("password") != std::string::npos)
                    offered |= Password;
                if (offeredList.find("publickey") != std::string::npos)
                    offered |= PublicKey | PublicKeyViaAgent;
                if (offeredList.find("keyboard-interactive") != std::string::npos)
                    offered |= KeyboardInteractive;
                // With TryAll the server's list is not used. Otherwise a mode must be both offered
                // and wanted: Password with PublicKey, 6, against a server offering only
                // "publickey", 4 + 16, leaves 4.
                chosen = offered & modes;
            }
            if (chosen == 0)
                raise("Server does not support requested auth mode(s)");
            bool done = false;
            if (chosen & Password)
                done = tryPassword();
            if (!done && (chosen & KeyboardInteractive))
                done = tryKeyboardInteractive();
            if (!done && (chosen & PublicKey))
                done = tryPublicKey();
            if (!done && (chosen & PublicKeyViaAgent))
                done = tryAgent();
            if (done && libssh2_userauth_authenticated(session) > 0) {
                // Set before the handler runs, so that connected() is already true inside
                // onConnected.
                loggedIn = true;
                // Only now: a keep-alive sent while a login waits for its
                // answer makes libssh2 fail the login.
                if (keepAlive)
                    libssh2_keepalive_config(session, 1, static_cast<unsigned>(std::max(timeOut, 1)));
                if (onConnected)
                    onConnected();
                return;
            }
            // A failure of the connection is no wrong login: it ends here.
            if (dropped || failureEndsSession(libssh2_session_last_errno(session)))
                raise("");
            // Without a handler the client stops: the same modes would only
            // fail again.
            bool proceed = false;
            if (onAuthFailed) {
                proceed = true;
                // The handler receives true, so one that leaves the value alone gets another
                // round; it must set false to stop. Nothing here limits the number of rounds
                // except the bound of the call.
                onAuthFailed(proceed);
            }
            if (!proceed) {
                disconnect();
                return;
            }
        }
    } catch (...) {
        disconnect();
        throw;
    }
}

// Puts the host key methods of the types stored for the server first, so
// that a server with keys of several types shows one that can be checked.
void SshClient::preferKnownHostKeyTypes()
{
    struct stat st = {};
    if (::stat(knownHostsFile.c_str(), &st) != 0)
        return;
    std::unique_ptr<LIBSSH2_KNOWNHOSTS, void (*)(LIBSSH2_KNOWNHOSTS*)> hosts(
        libssh2_knownhost_init(session), libssh2_knownhost_free);
    // A file that is missing or cannot be read just leaves libssh2's own order in place. This step
    // only steers the key exchange and decides nothing about trust.
    if (!hosts || libssh2_knownhost_readfile(hosts.get(), knownHostsFile.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) < 0)
        return; // checkHostKey tells
    const std::string bracketed = "[" + host + "]:" + std::to_string(port);
    std::vector<std::string> wanted;
    libssh2_knownhost* previous = nullptr;
    libssh2_knownhost* entry = nullptr;
    while (libssh2_knownhost_get(hosts.get(), &entry, previous) == 0) {
        // The name is null for entries stored with a hashed host name, so these add no preference;
        // checkHostKey still compares them. For host "db" and port 2222 both "[db]:2222" and "db"
        // count.
        if (entry->name && (bracketed == entry->name || host == entry->name))
            for (const std::string& method : hostKeyMethods(entry->typemask & LIBSSH2_KNOWNHOST_KEY_MASK))
                if (std::find(wanted.begin(), wanted.end(), method) == wanted.end())
                    wanted.push_back(method);
        previous = entry;
    }
    if (wanted.empty())
        return;
    const char** supported = nullptr;
    const int count = libssh2_session_supported_algs(session, LIBSSH2_METHOD_HOSTKEY, &supported);
    if (count <= 0)
        return;
    std::vector<std::string> first, rest;
    // Only methods this libssh2 supports enter the preference, and each half keeps libssh2's own
    // order. With ssh-ed25519 stored, it moves to the front and the others follow.
    for (int i = 0; i < count; ++i)
        (std::find(wanted.begin(), wanted.end(), supported[i]) != wanted.end() ? first : rest).push_back(supported[i]);
    libssh2_free(session, supported);
    std::string preference;
    for (const std::string& method : first)
        preference += (preference.empty() ? "" : ",") + method;
    // The other methods stay in the list, so a server without a key of a stored type still
    // completes the handshake, and checkHostKey can then report the changed key.
    for (const std::string& method : rest)
        preference += "," + method;
    // With nothing in the first half the text would start with a comma, and there would be nothing
    // to prefer, so the default order stays.
    if (!first.empty())
        libssh2_session_method_pref(session, LIBSSH2_METHOD_HOSTKEY, preference.c_str());
}

// Returns when the key matches a stored one or has just been stored, and throws in every other
// case. Connect calls it after the handshake, which supplies the key, and before the first login
// message.
void SshClient::checkHostKey()
{
    size_t keyLen = 0;
    int keyType = 0;
    const char* key = libssh2_session_hostkey(session, &keyLen, &keyType);
    if (!key)
        raise("");
    const std::string fingerprint = hostKeyFingerprint();
    // The form that OpenSSH uses in its files: "db" for port 22 and "[db]:2222" for another port.
    // A new key is stored under this name, so a later check with the same host and port finds it.
    const std::string where = port == 22 ? host : "[" + host + "]:" + std::to_string(port);
    std::unique_ptr<LIBSSH2_KNOWNHOSTS, void (*)(LIBSSH2_KNOWNHOSTS*)> hosts(
        libssh2_knownhost_init(session), libssh2_knownhost_free);
    if (!hosts)
        raise("");
    struct stat st = {};
    if (::stat(knownHostsFile.c_str(), &st) == 0
        && libssh2_knownhost_readfile(hosts.get(), knownHostsFile.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) < 0)
        raise("Could not read the known hosts file " + knownHostsFile + ": " + lastSshError());
    // The key is compared with the server's stored keys of every type: a
    // known server showing a key of a type not stored for it is no first
    // contact, but a changed key.
    const int anyType = LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW;
    libssh2_knownhost* known = nullptr;
    switch (libssh2_knownhost_checkp(hosts.get(), host.c_str(), port, key, keyLen, anyType, &known)) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH:
        return;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH:
        // raise does not return, so this case cannot run on into the next one, which would store
        // the changed key as that of a new host.
        raise("The host key of " + where + " has changed: the server now shows " + fingerprint
            + ", which differs from the key stored for it in " + knownHostsFile
            + ". The connection is refused; it may be intercepted.");
    case LIBSSH2_KNOWNHOST_CHECK_NOTFOUND:
        break;
    default:
        raise("Could not check the host key of " + where + ": " + lastSshError());
    }
    // First contact: the key is remembered.
    const int typeMask = anyType | knownHostKeyType(keyType);
    if (libssh2_knownhost_addc(hosts.get(), where.c_str(), nullptr, key, keyLen, nullptr, 0, typeMask, nullptr) != 0)
        raise("Could not store the host key of " + where + ": " + lastSshError());
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(knownHostsFile).parent_path(), ignored);
    // The file is written anew from the whole collection, which is why the existing entries had to
    // be read into it first. If the key cannot be stored the connect fails, also when the
    // directory could not be created.
    if (libssh2_knownhost_writefile(hosts.get(), knownHostsFile.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) != 0)
        raise("Could not store the host key of " + where + " (" + fingerprint + ") in " + knownHostsFile + ".");
}

// The hash is 32 raw bytes owned by the session, so it is turned into text here, with its size
// given explicitly.
std::string SshClient::hostKeyFingerprint() const
{
    if (!session)
        return {};
    const char* hash = libssh2_hostkey_hash(session, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (!hash)
        return {};
    return "SHA256:" + base64Unpadded(reinterpret_cast<const unsigned char*>(hash), 32);
}

bool SshClient::tryPassword()
{
    return run([&] {
        return libssh2_userauth_password_ex(session, userName.c_str(), static_cast<unsigned>(userName.size()),
            password.c_str(), static_cast<unsigned>(password.size()), nullptr);
    }) == 0;
}

bool SshClient::tryKeyboardInteractive()
{
    return run([&] {
        return libssh2_userauth_keyboard_interactive_ex(
            session, userName.c_str(), static_cast<unsigned>(userName.size()), keyboardResponse);
    }) == 0;
}

bool SshClient::tryPublicKey()
{
    return run([&] {
        // Without a path for the public key a null is passed, and libssh2 derives the public key
        // from the private one.
        return libssh2_userauth_publickey_fromfile_ex(session, userName.c_str(), static_cast<unsigned>(userName.size()),
            publicKeyPath.empty() ? nullptr : publicKeyPath.c_str(), privateKeyPath.c_str(), privKeyPassPhrase.c_str());
    }) == 0;
}

bool SshClient::tryAgent()
{
    LIBSSH2_AGENT* agent = libssh2_agent_init(session);
    if (!agent)
        return false;
    bool done = false;
    if (libssh2_agent_connect(agent) == 0) {
        if (libssh2_agent_list_identities(agent) == 0) {
            libssh2_agent_publickey* previous = nullptr;
            libssh2_agent_publickey* identity = nullptr;
            // libssh2 walks the identities by the previous one, with null for the first. Each key
            // is offered to the server until one is accepted, and a refused key just leads on to
            // the next.
            while (!done && libssh2_agent_get_identity(agent, &identity, previous) == 0) {
                done = run([&] { return libssh2_agent_userauth(agent, userName.c_str(), identity); }) == 0;
                previous = identity;
            }
        }
        libssh2_agent_disconnect(agent);
    }
    libssh2_agent_free(agent);
    return done;
}

void SshClient::disconnect()
{
    // The goodbye is sent only on a session that is logged in and not dropped. After a failed
    // attempt or a passed bound the connection is released without a word, as the server may not
    // be answering.
    if (session && loggedIn && !dropped) {
        const std::string bye = clientBanner + ": " + version() + " going to shutdown. Bye.";
        try {
            // When no outer scope is running, this gives the goodbye a bound of its own, so that a
            // server that reads nothing cannot hold up the disconnect beyond callLimit.
            CallScope scope(*this, CallKind::Short);
            run([&] { return libssh2_session_disconnect_ex(session, SSH_DISCONNECT_BY_APPLICATION, bye.c_str(), ""); });
        } catch (const SshError&) {
            // Not heard: the session ends all the same.
        }
    }
    freeSession();
}

// With the socket shut first, freeing sends nothing and awaits nothing: it
// ends at once also on a session whose server stalls.
void SshClient::freeSession()
{
    if (sock >= 0)
        ::shutdown(sock, SHUT_RDWR);
    if (session) {
        // The free can answer that it would block even on a shut socket, so it is repeated, but at
        // most 100 times so that it ends in any case. The descriptor is closed afterwards because
        // libssh2 may still use it while freeing.
        for (int turn = 0; turn < 100 && libssh2_session_free(session) == LIBSSH2_ERROR_EAGAIN; ++turn) { }
        session = nullptr;
    }
    if (sock >= 0)
        ::close(sock);
    // Back to the state of a new client: connected() is false, a second disconnect finds nothing
    // to do, and connect can begin again.
    sock = -1;
    loggedIn = false;
    dropped = false;
}
