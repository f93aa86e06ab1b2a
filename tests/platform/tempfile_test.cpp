#include "platform/tempfile.h"
#include "tests/foundation/testsupport.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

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

} // namespace
