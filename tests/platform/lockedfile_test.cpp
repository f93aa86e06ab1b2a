/*
 * Two LockedFile objects contend for one file in a test folder, and the bytes on disk show which
 * open or write took effect. Failures are expected as false plus an error text, not as exceptions.
 */
#include "platform/lockedfile.h"
#include "tests/foundation/testsupport.h"

#include <gtest/gtest.h>

namespace {

struct LockedFileTest : ::testing::Test, TestFolder
{
};

TEST_F(LockedFileTest, SecondOpenIsRefusedAndLeavesTheFileAsItWas)
{
    writeBytes(path("f.log"), "old");
    LockedFile first;
    ASSERT_TRUE(first.open(path("f.log"), true));
    EXPECT_TRUE(first.write(" more"));
    EXPECT_TRUE(LockedFile::heldElsewhere(path("f.log")));

    LockedFile second;
    EXPECT_FALSE(second.open(path("f.log"), false)); // would empty it
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(second.error(), "in use");
    // Read while first is still open, so its write has already reached the file.
    EXPECT_EQ(readBytes(path("f.log")), "old more");

    first.close();
    EXPECT_FALSE(LockedFile::heldElsewhere(path("f.log")));
    // With the lock released, false empties the file: "old more" becomes just "new".
    ASSERT_TRUE(second.open(path("f.log"), false));
    EXPECT_TRUE(second.write("new"));
    EXPECT_EQ(readBytes(path("f.log")), "new");
}

TEST_F(LockedFileTest, FailuresAreResults)
{
    LockedFile f;
    EXPECT_FALSE(f.write("x"));
    EXPECT_FALSE(f.open(path("no/folder/f.log"), false));
    EXPECT_FALSE(f.error().empty());
    EXPECT_FALSE(LockedFile::heldElsewhere(path("missing.log")));
    if (std::filesystem::exists("/dev/full")) {
        // Linux's /dev/full opens normally but fails writes with "no space left".
        ASSERT_TRUE(f.open("/dev/full", false));
        EXPECT_FALSE(f.write("x"));
        EXPECT_FALSE(f.error().empty());
    }
}

} // namespace
