#include "platform/tempfile.h"
#include "tests/foundation/testsupport.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct TempFiles : ::testing::Test, TestFolder
{
    std::vector<std::string> names() const
    {
        std::vector<std::string> r;
        for (auto& e : fs::directory_iterator(dir))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }
};

TEST_F(TempFiles, OnlyCommitReplacesTheTarget)
{
    const std::string target = path("data.ovd");
    writeBytes(target, "old");
    {
        platform::TempFile t;
        ASSERT_EQ(t.create(target), 0);
        EXPECT_EQ(fs::path(t.path()).parent_path(), dir);
        EXPECT_EQ(t.write("new", 3), 0);
        EXPECT_EQ(readBytes(target), "old");
        EXPECT_EQ(names().size(), 2u);
    }
    EXPECT_EQ(readBytes(target), "old"); // dropped without commit
    EXPECT_EQ(names(), std::vector<std::string> { "data.ovd" });

    platform::TempFile t;
    ASSERT_EQ(t.create(target), 0);
    EXPECT_EQ(t.write("new", 3), 0);
    EXPECT_EQ(t.commit(), 0);
    EXPECT_FALSE(t.isOpen());
    EXPECT_EQ(readBytes(target), "new");
    EXPECT_EQ(names(), std::vector<std::string> { "data.ovd" });
    EXPECT_EQ(t.commit(), EBADF); // once only
}

TEST_F(TempFiles, TwoWritersOfOneTargetGetFilesOfTheirOwn)
{
    const std::string target = path("x.set");
    platform::TempFile a, b;
    ASSERT_EQ(a.create(target), 0);
    ASSERT_EQ(b.create(target), 0);
    EXPECT_NE(a.path(), b.path());
    EXPECT_EQ(a.write("a", 1), 0);
    EXPECT_EQ(b.write("b", 1), 0);
    EXPECT_EQ(a.commit(), 0);
    EXPECT_EQ(b.commit(), 0);
    EXPECT_EQ(readBytes(target), "b"); // the last commit wins, whole
}

TEST_F(TempFiles, FailuresReturnTheSystemErrorAndLeaveNothing)
{
    platform::TempFile t;
    EXPECT_EQ(t.create(path("missing/x.ovd")), ENOENT);
    EXPECT_EQ(t.write("x", 1), EBADF);
    fs::create_directories(path("folder.ovd")); // a folder cannot be renamed over
    ASSERT_EQ(t.create(path("folder.ovd")), 0);
    EXPECT_EQ(t.write("x", 1), 0);
    EXPECT_NE(t.commit(), 0);
    EXPECT_TRUE(fs::is_directory(path("folder.ovd")));
    EXPECT_EQ(names(), std::vector<std::string> { "folder.ovd" });
}

// A process killed while saving leaves its temporary file or its pending
// backup link; the next save of the same target removes them, and only them:
// a file of a living process, a folder, and names of any other form stay.
TEST_F(TempFiles, CreateRemovesTheLeftoversOfDeadProcessesOnly)
{
    // The number of a process that has surely ended: a child already reaped.
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(0);
    waitpid(gone, nullptr, 0);
    // A living process other than this one.
    const pid_t alive = fork();
    ASSERT_GE(alive, 0);
    if (alive == 0) {
        pause();
        _exit(0);
    }
    const std::string dead = std::to_string(gone);
    const std::string live = std::to_string(alive);
    const std::string own = std::to_string(getpid());

    const std::vector<std::string> removed
        = { "data.ovd." + dead + "-1.tmp", "data.ovd." + dead + "-27.tmp", "data.ovd." + dead + ".lnk" };
    std::vector<std::string> kept
        = { "data.ovd", "data.ovd." + live + "-1.tmp", "data.ovd." + live + ".lnk", "data.ovd." + own + "-999.tmp",
              "data.ovd." + own + ".lnk", "data.ovd." + dead + ".tmp", "data.ovd." + dead + "-.tmp",
              "data.ovd." + dead + "-1.tmp.bak", "data.ovd.x" + dead + "-1.tmp", "data.ovdz." + dead + "-1.tmp",
              "other.ovd." + dead + "-1.tmp", "data.ovd." + dead + "-1x.tmp", "data.ovd.0-1.tmp" };
    for (const std::string& name : removed)
        writeBytes(path(name), "left");
    for (const std::string& name : kept)
        writeBytes(path(name), "mine");
    fs::create_directories(path("data.ovd." + dead + "-2.tmp"));
    kept.push_back("data.ovd." + dead + "-2.tmp");

    platform::TempFile t;
    ASSERT_EQ(t.create(path("data.ovd")), 0);
    t.discard();
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(names(), kept);

    // A leftover that appears after this process looked at the folder is
    // still found by the next save there.
    ASSERT_EQ(t.create(path("other.ovd")), 0);
    ASSERT_EQ(t.commit(false), 0);
    writeBytes(path("data.ovd." + dead + "-5.tmp"), "left");
    ASSERT_EQ(t.create(path("data.ovd")), 0);
    t.discard();
    EXPECT_FALSE(fs::exists(path("data.ovd." + dead + "-5.tmp")));
    EXPECT_TRUE(fs::exists(path("other.ovd"))) << "committed without syncing, still in place";

    kill(alive, SIGKILL);
    waitpid(alive, nullptr, 0);
    platform::removeStaleLeftovers(path("data.ovd"));
    for (const std::string& name : { "data.ovd." + live + "-1.tmp", "data.ovd." + live + ".lnk" })
        EXPECT_FALSE(fs::exists(path(name))) << name << ": its process has ended now";
    EXPECT_TRUE(fs::exists(path("data.ovd." + own + ".lnk")));
}

} // namespace
