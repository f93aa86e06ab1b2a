#include "libraries/tunnelcart/sshclient.h"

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

namespace {

// Live clients: libssh2 is initialized with the first and finalized with the
// last.
std::atomic<int> liveClients { 0 };

// How long one turn of a wait lasts before the cancel flag and the deadline
// are looked at again.
constexpr int kTurnMs = 50;

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string systemMessage(int error)
{
    return std::system_category().message(error);
}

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
        const size_t chars = std::min<size_t>(4, size - i + 1);
        for (size_t c = 0; c < chars; ++c)
            text += digits[(block >> (18 - 6 * c)) & 63];
    }
    return text;
}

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
    if (numPrompts != 1 || !abstract || !*abstract)
        return;
    SshClient& client = *static_cast<SshClient*>(*abstract);
    std::string password = client.password;
    if (client.onKeyboardInteractive)
        client.onKeyboardInteractive(password);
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
    if (liveClients.fetch_add(1) == 0 && libssh2_init(0) != 0) {
        liveClients.fetch_sub(1);
        throw SshError("Error initializing libssh2.");
    }
}

SshClient::~SshClient()
{
    SshClient::disconnect();
    if (liveClients.fetch_sub(1) == 1)
        libssh2_exit();
}

void SshClient::setAuthModes(unsigned newModes)
{
    if (newModes == 0)
        return;
    modes = (newModes & TryAll) ? unsigned(TryAll) : newModes;
}

bool SshClient::connected() const
{
    return session && sock >= 0 && loggedIn;
}

std::string SshClient::libraryVersion()
{
    return libssh2_version(0);
}

std::string SshClient::version() const
{
    return "SshClient v0.5";
}

bool SshClient::pastDeadline() const
{
    return deadlineMs != 0 && nowMs() >= deadlineMs;
}

void SshClient::raise(const std::string& message) const
{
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
// the connect is cancelled or its deadline has passed (both raise).
void SshClient::waitSocket(int fd, bool forWrite, bool forRead) const
{
    pollfd p = {};
    p.fd = fd;
    p.events = static_cast<short>((forWrite ? POLLOUT : 0) | (forRead || !forWrite ? POLLIN : 0));
    for (;;) {
        if (canceled)
            throw SshError("Connection cancelled.");
        if (pastDeadline())
            throw SshError("Connection to " + host + " port " + std::to_string(port) + " timed out after "
                + std::to_string(timeOut) + " s.");
        const int ready = ::poll(&p, 1, kTurnMs);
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
    while ((state = gai_error(&lookup->request)) == EAI_INPROGRESS) {
        if (canceled || pastDeadline()) {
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
    for (const addrinfo* a = addresses.get(); a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = systemMessage(errno);
            continue;
        }
        const int bufLen = sockSndRcvBufLen;
        const int alive = keepAlive ? 1 : 0;
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bufLen, sizeof bufLen);
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufLen, sizeof bufLen);
        setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &alive, sizeof alive);
        int error = 0;
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            error = errno;
            if (error == EINPROGRESS) {
                try {
                    waitSocket(fd, true, false);
                } catch (...) {
                    ::close(fd);
                    throw;
                }
                socklen_t len = sizeof error;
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
    canceled = false;
    if (knownHostsFile.empty())
        throw SshError("No file for the keys of known hosts is set: no connection is made.");
    deadlineMs = timeOut > 0 ? nowMs() + int64_t(timeOut) * 1000 : 0;
    try {
        disconnect(); // what an earlier failed attempt left
        sock = openSocket();
        session = libssh2_session_init_ex(nullptr, nullptr, nullptr, this);
        if (!session)
            raise("");
        libssh2_banner_set(session, clientBanner.c_str());
        if (compression) {
            libssh2_session_flag(session, LIBSSH2_FLAG_COMPRESS, 1);
            libssh2_session_method_pref(session, LIBSSH2_METHOD_COMP_CS, "zlib,none");
            libssh2_session_method_pref(session, LIBSSH2_METHOD_COMP_SC, "zlib,none");
        }
        libssh2_session_set_blocking(session, 0);
        for (;;) {
            const int rc = libssh2_session_handshake(session, sock);
            if (rc == 0)
                break;
            if (rc != LIBSSH2_ERROR_EAGAIN)
                raise("");
            const int directions = libssh2_session_block_directions(session);
            waitSocket(sock, directions & LIBSSH2_SESSION_BLOCK_OUTBOUND, directions & LIBSSH2_SESSION_BLOCK_INBOUND);
        }
        libssh2_session_set_blocking(session, 1);
        deadlineMs = 0;
        checkHostKey();
        if (timeOut >= 1 && timeOut <= 9)
            timeOut = 10;

        const char* list = libssh2_userauth_list(session, userName.c_str(), static_cast<unsigned>(userName.size()));
        if (!list)
            raise("Could not get user auth list.");
        const std::string offeredList = list;
        for (;;) {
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
                loggedIn = true;
                // Only now: a keep-alive sent while a login waits for its
                // answer makes libssh2 fail the login.
                if (keepAlive)
                    libssh2_keepalive_config(session, 1, static_cast<unsigned>(std::max(timeOut, 1)));
                if (onConnected)
                    onConnected();
                return;
            }
            // Without a handler the client stops: the same modes would only
            // fail again.
            bool proceed = false;
            if (onAuthFailed) {
                proceed = true;
                onAuthFailed(proceed);
            }
            if (!proceed) {
                disconnect();
                return;
            }
        }
    } catch (...) {
        deadlineMs = 0;
        disconnect();
        throw;
    }
}

void SshClient::checkHostKey()
{
    size_t keyLen = 0;
    int keyType = 0;
    const char* key = libssh2_session_hostkey(session, &keyLen, &keyType);
    if (!key)
        raise("");
    const std::string fingerprint = hostKeyFingerprint();
    const std::string where = port == 22 ? host : "[" + host + "]:" + std::to_string(port);
    std::unique_ptr<LIBSSH2_KNOWNHOSTS, void (*)(LIBSSH2_KNOWNHOSTS*)> hosts(
        libssh2_knownhost_init(session), libssh2_knownhost_free);
    if (!hosts)
        raise("");
    struct stat st = {};
    if (::stat(knownHostsFile.c_str(), &st) == 0
        && libssh2_knownhost_readfile(hosts.get(), knownHostsFile.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) < 0)
        raise("Could not read the known hosts file " + knownHostsFile + ": " + lastSshError());
    const int typeMask = LIBSSH2_KNOWNHOST_TYPE_PLAIN | LIBSSH2_KNOWNHOST_KEYENC_RAW | knownHostKeyType(keyType);
    libssh2_knownhost* known = nullptr;
    switch (libssh2_knownhost_checkp(hosts.get(), host.c_str(), port, key, keyLen, typeMask, &known)) {
    case LIBSSH2_KNOWNHOST_CHECK_MATCH:
        return;
    case LIBSSH2_KNOWNHOST_CHECK_MISMATCH:
        raise("The host key of " + where + " has changed: the server now shows " + fingerprint
            + ", which differs from the key stored for it in " + knownHostsFile
            + ". The connection is refused; it may be intercepted.");
    case LIBSSH2_KNOWNHOST_CHECK_NOTFOUND:
        break;
    default:
        raise("Could not check the host key of " + where + ": " + lastSshError());
    }
    // First contact: the key is remembered.
    if (libssh2_knownhost_addc(hosts.get(), where.c_str(), nullptr, key, keyLen, nullptr, 0, typeMask, nullptr) != 0)
        raise("Could not store the host key of " + where + ": " + lastSshError());
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(knownHostsFile).parent_path(), ignored);
    if (libssh2_knownhost_writefile(hosts.get(), knownHostsFile.c_str(), LIBSSH2_KNOWNHOST_FILE_OPENSSH) != 0)
        raise("Could not store the host key of " + where + " (" + fingerprint + ") in " + knownHostsFile + ".");
}

std::string SshClient::hostKeyFingerprint() const
{
    if (!session)
        return {};
    const char* hash = libssh2_hostkey_hash(session, LIBSSH2_HOSTKEY_HASH_SHA256);
    if (!hash)
        return {};
    return "SHA256:" + base64Unpadded(reinterpret_cast<const unsigned char*>(hash), 32);
}

std::string SshClient::sessionMethods() const
{
    if (!session)
        return {};
    auto method = [&](int kind) {
        const char* text = libssh2_session_methods(session, kind);
        return std::string(text ? text : "");
    };
    return "KEX: " + method(LIBSSH2_METHOD_KEX) + ", CRYPT: " + method(LIBSSH2_METHOD_CRYPT_CS)
        + ", MAC: " + method(LIBSSH2_METHOD_MAC_CS) + ", COMP: " + method(LIBSSH2_METHOD_COMP_CS) + " "
        + method(LIBSSH2_METHOD_COMP_SC) + ", LANG: " + method(LIBSSH2_METHOD_LANG_CS);
}

bool SshClient::tryPassword()
{
    return libssh2_userauth_password_ex(session, userName.c_str(), static_cast<unsigned>(userName.size()),
               password.c_str(), static_cast<unsigned>(password.size()), nullptr)
        == 0;
}

bool SshClient::tryKeyboardInteractive()
{
    return libssh2_userauth_keyboard_interactive_ex(
               session, userName.c_str(), static_cast<unsigned>(userName.size()), keyboardResponse)
        == 0;
}

bool SshClient::tryPublicKey()
{
    return libssh2_userauth_publickey_fromfile_ex(session, userName.c_str(), static_cast<unsigned>(userName.size()),
               publicKeyPath.empty() ? nullptr : publicKeyPath.c_str(), privateKeyPath.c_str(),
               privKeyPassPhrase.c_str())
        == 0;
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
            while (!done && libssh2_agent_get_identity(agent, &identity, previous) == 0) {
                done = libssh2_agent_userauth(agent, userName.c_str(), identity) == 0;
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
    if (session) {
        if (loggedIn) {
            const std::string bye = clientBanner + ": " + version() + " going to shutdown. Bye.";
            libssh2_session_disconnect_ex(session, SSH_DISCONNECT_BY_APPLICATION, bye.c_str(), "");
        }
        libssh2_session_free(session);
        session = nullptr;
    }
    if (sock >= 0)
        ::close(sock);
    sock = -1;
    loggedIn = false;
}
