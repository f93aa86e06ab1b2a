#include "platform/consolekeys.h"
#include "shell/consolekeyboard.h"
#include "tests/platform/pseudoterminal.h"

namespace {

struct ConsoleKeyboardTest : ::testing::Test
{
    PseudoTerminal pty;
    void SetUp() override
    {
        ASSERT_TRUE(pty.ok());
    }
};

TEST_F(ConsoleKeyboardTest, TwoKeysTypedBeforeAPoll)
{
    ConsoleKeys keys(pty.slave());
    pty.type("pc");
    EXPECT_EQ(consoleReadKey(), 'P');
    EXPECT_EQ(consoleReadKey(), 'P'); // still the first: reading takes nothing
    consoleFlushInput();
    EXPECT_EQ(consoleReadKey(), 0); // the C went with it
    pty.type("C");
    EXPECT_EQ(consoleReadKey(), 'C');
}

TEST_F(ConsoleKeyboardTest, KeyPressedLooksAtTheFirstKeyOnly)
{
    ConsoleKeys keys(pty.slave());
    pty.type("\x1bp");
    EXPECT_TRUE(consoleKeyPressed(27));
    EXPECT_TRUE(consoleKeyPressed(0)); // any key
    EXPECT_TRUE(consoleKeyPressed(27)); // and it stays
    // Another key at the head: false, and the queue is emptied.
    EXPECT_FALSE(consoleKeyPressed('P'));
    EXPECT_EQ(consoleReadKey(), 0);
    EXPECT_FALSE(consoleKeyPressed(0));
}

TEST_F(ConsoleKeyboardTest, NoKeyAtTheHeadEmptiesTheQueue)
{
    ConsoleKeys keys(pty.slave());
    // A mouse report before an Escape: the Escape is lost.
    pty.type("\x1b[M !!\x1b");
    EXPECT_FALSE(consoleKeyPressed(27));
    EXPECT_EQ(keys.pending(), 0);
    EXPECT_FALSE(consoleKeyPressed(27));
    // A cursor key is no Escape either.
    pty.type("\x1b[Ap");
    EXPECT_EQ(consoleReadKey(), 0);
    EXPECT_EQ(keys.pending(), 0);
}

TEST_F(ConsoleKeyboardTest, WithoutAConsoleNothingIsPending)
{
    ASSERT_EQ(ConsoleKeys::active(), nullptr);
    EXPECT_EQ(consoleReadKey(), 0);
    EXPECT_FALSE(consoleKeyPressed(0));
    consoleFlushInput();

    // Standard input from a pipe: no keys, and nothing read from it.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(write(fds[1], "\x1b", 1), 1);
    {
        ConsoleKeys keys(fds[0]);
        EXPECT_EQ(consoleReadKey(), 0);
        EXPECT_FALSE(consoleKeyPressed(27));
        consoleFlushInput();
    }
    char c = 0;
    EXPECT_EQ(read(fds[0], &c, 1), 1);
    close(fds[0]);
    close(fds[1]);
}

} // namespace
