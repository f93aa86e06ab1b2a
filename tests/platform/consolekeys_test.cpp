#include "platform/consolekeys.h"
#include "tests/platform/pseudoterminal.h"

#include <csignal>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>

namespace {

using Event = ConsoleKeys::Event;

struct ConsoleKeysTest : ::testing::Test
{
    PseudoTerminal pty;
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
    }
};

TEST_F(ConsoleKeysTest, TerminalGivenBackOnEveryWayOut)
{
    const termios before = pty.mode();
    ASSERT_TRUE(before.c_lflag & ICANON);
    ASSERT_TRUE(before.c_lflag & ECHO);
    {
        ConsoleKeys keys(pty.slave());
        EXPECT_TRUE(keys.isTerminal());
        const termios during = pty.mode();
        EXPECT_FALSE(during.c_lflag & (ICANON | ECHO));
        EXPECT_TRUE(during.c_lflag & ISIG); // Ctrl+C still interrupts
        EXPECT_EQ(during.c_cc[VMIN], 0);
        EXPECT_EQ(during.c_cc[VTIME], 0);
    }
    EXPECT_TRUE(sameMode(pty.mode(), before));

    try {
        ConsoleKeys keys(pty.slave());
        ConsoleKeys inner(pty.slave());
        EXPECT_EQ(ConsoleKeys::active(), &inner);
        throw std::runtime_error("job failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(sameMode(pty.mode(), before));
    EXPECT_EQ(ConsoleKeys::active(), nullptr);
}

// A program ended by a signal must not leave the user's terminal without echo.
TEST_F(ConsoleKeysTest, TerminalGivenBackWhenASignalEndsTheProgram)
{
    const termios before = pty.mode();
    for (int sig : { SIGINT, SIGTERM }) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ConsoleKeys keys(pty.slave());
            std::raise(sig);
            _exit(3); // the signal did not end the program
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << sig;
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_TRUE(sameMode(pty.mode(), before)) << sig;
    }
    // Once the object is gone the default action is back.
    {
        ConsoleKeys keys(pty.slave());
    }
    struct sigaction sa
    {
    };
    sigaction(SIGTERM, nullptr, &sa);
    EXPECT_EQ(sa.sa_handler, SIG_DFL);
}

// A program started in the background of a terminal must not be stopped for
// touching the terminal (SIGTTOU): it gets no keys instead.
TEST_F(ConsoleKeysTest, ABackgroundJobLeavesTheTerminalAlone)
{
    const termios before = pty.mode();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A session of its own on the pseudo-terminal: the child is the
        // foreground job, a grandchild in a group of its own a background one.
        if (setsid() < 0 || ioctl(pty.slave(), TIOCSCTTY, 0) != 0)
            _exit(10);
        {
            ConsoleKeys keys(pty.slave());
            if (!keys.isTerminal())
                _exit(11);
        }
        const pid_t job = fork();
        if (job == 0) {
            setpgid(0, 0);
            ConsoleKeys keys(pty.slave());
            _exit(keys.isTerminal() ? 12 : 0);
        }
        int status = 0;
        if (job < 0 || waitpid(job, &status, WUNTRACED) != job)
            _exit(13);
        if (WIFSTOPPED(status)) {
            kill(job, SIGKILL);
            _exit(14);
        }
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 15);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(sameMode(pty.mode(), before));
}

TEST_F(ConsoleKeysTest, TypedBytesBecomeEvents)
{
    struct Case
    {
        std::string typed;
        int count;
        Event::Kind kind;
        int vk;
    } cases[] = {
        { "p", 1, Event::Key, 'P' }, { "C", 1, Event::Key, 'C' }, { "\x1b", 1, Event::Key, 27 },
        { "\x1bp", 2, Event::Key, 27 }, // Escape, then P
        { "7 ", 2, Event::Key, '7' }, { "\n", 1, Event::Key, 13 }, { "\x7f", 1, Event::Key, 8 },
        { "\x01", 1, Event::Key, 'A' }, // Ctrl+A
        { ",", 1, Event::Key, 0 }, { "\xc3\xa9x", 2, Event::Key, 0 }, // one UTF-8 character, then X
        { "\x1b[A", 1, Event::Other, 0 }, // cursor up is no Escape
        { "\x1b[1;5C\x1b", 2, Event::Other, 0 }, { "\x1bOP", 1, Event::Other, 0 }, // F1
        { "\x1b[M !!\x1b", 2, Event::Other, 0 }, // a mouse report, then Escape
        { "\x1b[<0;3;4M", 1, Event::Other, 0 }, { "\x1b[I", 1, Event::Other, 0 }, // focus
    };
    ConsoleKeys keys(pty.slave());
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.typed));
        pty.type(c.typed);
        EXPECT_EQ(keys.pending(), c.count);
        const Event e = keys.peek();
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.vk, c.vk);
        EXPECT_EQ(keys.pending(), c.count); // looking takes nothing out
        keys.flush();
        EXPECT_EQ(keys.pending(), 0);
        EXPECT_EQ(keys.peek().kind, Event::None);
    }
}

TEST_F(ConsoleKeysTest, FlushAlsoDropsWhatTheTerminalHoldsUnread)
{
    ConsoleKeys keys(pty.slave());
    pty.type("ab");
    EXPECT_EQ(keys.pending(), 2);
    pty.type("c"); // not taken in yet
    keys.flush();
    EXPECT_EQ(keys.pending(), 0);
    pty.type("d");
    EXPECT_EQ(keys.peek().vk, 'D');
}

TEST(ConsoleKeysWithoutTerminal, NoKeys)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "p\x1b", 2), 2);
    {
        ConsoleKeys keys(fds[0]);
        EXPECT_FALSE(keys.isTerminal());
        EXPECT_EQ(ConsoleKeys::active(), &keys);
        EXPECT_EQ(keys.pending(), 0);
        EXPECT_EQ(keys.peek().kind, Event::None);
        keys.flush();
    }
    char buf[4];
    EXPECT_EQ(read(fds[0], buf, sizeof buf), 2); // nothing was taken from the pipe
    close(fds[0]);
    close(fds[1]);
    ConsoleKeys closed(-1);
    EXPECT_FALSE(closed.isTerminal());
    EXPECT_EQ(closed.pending(), 0);
}

} // namespace
