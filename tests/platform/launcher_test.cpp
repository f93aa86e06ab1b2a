/*
 * Starts programs through launcher::startDetached and judges the result by the files they leave or
 * by the error text handed back.
 */
#include "platform/launcher.h"
#include "tests/foundation/testsupport.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

bool appears(const std::string& path)
{
    // The started program may still be running when startDetached returns, so this polls: 200
    // waits of 10 ms, about two seconds.
    for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return std::filesystem::exists(path);
}

// A file name that a shell would split, expand or run a command from reaches
// the program as one argument.
TEST(LauncherTest, ArgumentsReachTheProgramWithoutAShell)
{
    TestFolder dir;
    const std::string tricky = dir.path("a b; touch $(echo pwned) 'q\".txt");
    std::string error;
    ASSERT_TRUE(launcher::startDetached("touch", { tricky }, error)) << error;
    EXPECT_TRUE(appears(tricky));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
    EXPECT_FALSE(std::filesystem::exists(dir.path("a")));
}

TEST(LauncherTest, AProgramThatCannotRunIsReported)
{
    std::string error;
    EXPECT_FALSE(launcher::startDetached("no-such-viewer-here", {}, error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the next check cannot pass on the first failure's text.
    error.clear();
    // Unlike the name above, this file normally exists but is not executable.
    EXPECT_FALSE(launcher::startDetached("/etc/hostname", {}, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
