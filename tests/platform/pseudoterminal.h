#pragma once

// A pseudo-terminal for the tests of console input: the program's side (the
// slave, which reads like a console) and the user's side (the master, which
// types). Closed when the object goes.

#include <chrono>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

class PseudoTerminal
{
public:
    PseudoTerminal()
    {
        if (openpty(&m_master, &m_slave, nullptr, nullptr, nullptr) != 0)
            m_master = m_slave = -1;
    }
    ~PseudoTerminal()
    {
        if (m_master >= 0)
            close(m_master);
        if (m_slave >= 0)
            close(m_slave);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const
    {
        return m_slave >= 0;
    }
    int slave() const
    {
        return m_slave;
    }

    // Types the bytes and waits (a second at most) until the terminal's
    // reading side can read them: a pseudo-terminal passes them on a moment
    // later, not at once.
    void type(const std::string& bytes)
    {
        ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        pollfd p { m_slave, POLLIN, 0 };
        ASSERT_EQ(poll(&p, 1, 1000), 1) << "typed bytes never arrived";
        // Let a burst arrive whole.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    termios mode() const
    {
        termios t {};
        tcgetattr(m_slave, &t);
        return t;
    }

private:
    int m_master = -1;
    int m_slave = -1;
};

// The parts of a terminal mode that the console keys change.
inline bool sameMode(const termios& a, const termios& b)
{
    return a.c_lflag == b.c_lflag && a.c_iflag == b.c_iflag && a.c_cc[VMIN] == b.c_cc[VMIN]
        && a.c_cc[VTIME] == b.c_cc[VTIME];
}
