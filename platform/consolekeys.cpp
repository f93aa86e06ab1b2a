#include "platform/consolekeys.h"

#include <csignal>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace {

ConsoleKeys* s_active = nullptr;

// What a signal handler needs to give the terminal back: plain data, set
// before the handlers are installed and cleared after they are removed.
struct SignalRestore
{
    const ConsoleKeys* owner = nullptr;
    int fd = -1;
    termios saved {};
};
SignalRestore s_restore;

constexpr int kSignals[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT };
bool s_installed[std::size(kSignals)] = {};

extern "C" void restoreAndRaise(int sig)
{
    // tcsetattr, signal and raise are async-signal-safe.
    tcsetattr(s_restore.fd, TCSANOW, &s_restore.saved);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void installHandlers()
{
    for (size_t i = 0; i < std::size(kSignals); ++i) {
        // A handler of the program's own is left alone.
        struct sigaction old
        {
        };
        s_installed[i]
            = sigaction(kSignals[i], nullptr, &old) == 0 && old.sa_handler == SIG_DFL && !(old.sa_flags & SA_SIGINFO);
        if (!s_installed[i])
            continue;
        struct sigaction sa
        {
        };
        sa.sa_handler = restoreAndRaise;
        sigemptyset(&sa.sa_mask);
        sigaction(kSignals[i], &sa, nullptr);
    }
}

void removeHandlers()
{
    for (size_t i = 0; i < std::size(kSignals); ++i)
        if (s_installed[i]) {
            std::signal(kSignals[i], SIG_DFL);
            s_installed[i] = false;
        }
}

int virtualKey(unsigned char b)
{
    if (b >= 'a' && b <= 'z')
        return b - 'a' + 'A';
    if ((b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == ' ')
        return b;
    switch (b) {
    case '\r':
    case '\n':
        return ConsoleKeys::VkReturn;
    case '\t':
        return ConsoleKeys::VkTab;
    case 0x7f:
    case 0x08:
        return ConsoleKeys::VkBack;
    case 0x1b:
        return ConsoleKeys::VkEscape;
    default:
        break;
    }
    if (b >= 1 && b <= 26)
        return 'A' + b - 1; // Ctrl+letter
    return 0;
}

} // namespace

ConsoleKeys::ConsoleKeys(int fd)
    : m_fd(fd)
    , m_outer(s_active)
{
    s_active = this;
    if (!isatty(fd) || tcgetattr(fd, &m_saved) != 0)
        return;
    // In a background job of the terminal's session, changing its mode or
    // reading from it would stop the program (SIGTTOU, SIGTTIN); the keys
    // belong to the job in the foreground anyway.
    const pid_t foreground = tcgetpgrp(fd);
    if (foreground != -1 && foreground != getpgrp())
        return;
    // The handlers come first, so that no signal finds the terminal changed
    // without a way back.
    if (!s_restore.owner) {
        s_restore.fd = fd;
        s_restore.saved = m_saved;
        s_restore.owner = this;
        installHandlers();
    }
    termios raw = m_saved;
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    m_terminal = tcsetattr(fd, TCSANOW, &raw) == 0;
}

ConsoleKeys::~ConsoleKeys()
{
    if (m_terminal)
        tcsetattr(m_fd, TCSANOW, &m_saved);
    if (s_restore.owner == this) {
        removeHandlers();
        s_restore.owner = nullptr;
        s_restore.fd = -1;
    }
    // Unlinked wherever it stands, should objects end out of order.
    for (ConsoleKeys** p = &s_active; *p; p = &(*p)->m_outer)
        if (*p == this) {
            *p = m_outer;
            break;
        }
}

ConsoleKeys* ConsoleKeys::active()
{
    return s_active;
}

void ConsoleKeys::takeIn()
{
    if (!m_terminal)
        return;
    pollfd p { m_fd, POLLIN, 0 };
    char buf[256];
    while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
        const ssize_t n = read(m_fd, buf, sizeof buf);
        if (n <= 0)
            break;
        m_bytes.append(buf, size_t(n));
    }
}

size_t ConsoleKeys::decode(size_t from, Event& event) const
{
    const size_t size = m_bytes.size() - from;
    const auto at = [this, from](size_t i) { return static_cast<unsigned char>(m_bytes[from + i]); };
    const unsigned char b = at(0);
    event.kind = Event::Key;
    event.vk = virtualKey(b);
    if (b == 0x1b && size > 1 && (at(1) == '[' || at(1) == 'O')) {
        event.kind = Event::Other;
        event.vk = 0;
        if (at(1) == 'O') // SS3: one more byte
            return size < 3 ? size : 3;
        if (size > 2 && at(2) == 'M') // a mouse report: three more bytes
            return size < 6 ? size : 6;
        size_t i = 2; // parameters and intermediates, then the final byte
        while (i < size && at(i) >= 0x20 && at(i) <= 0x3f)
            ++i;
        if (i < size && at(i) >= 0x40 && at(i) <= 0x7e)
            ++i;
        return i;
    }
    if (b >= 0xc0) { // the lead byte of a multi-byte character
        size_t n = b >= 0xf0 ? 4 : b >= 0xe0 ? 3 : 2;
        return n < size ? n : size;
    }
    return 1;
}

int ConsoleKeys::pending()
{
    takeIn();
    int count = 0;
    for (size_t at = 0; at < m_bytes.size(); ++count) {
        Event e;
        at += decode(at, e);
    }
    return count;
}

ConsoleKeys::Event ConsoleKeys::peek()
{
    takeIn();
    Event e;
    if (!m_bytes.empty())
        decode(0, e);
    return e;
}

void ConsoleKeys::flush()
{
    m_bytes.clear();
    if (m_terminal)
        tcflush(m_fd, TCIFLUSH);
}
