#include "platform/imaging.h"
#include "platform/transferlibs.h"
#include "shell/runobjects.h"
#include "tests/foundation/testapp.h"
#include "tests/platform/keeptransferdependencies.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct RunObjectsTest : AppTest
{
};

// A fixture makes the run's objects as the program does; when they go, the
// rating table in place before is back.
TEST_F(RunObjectsTest, TheRunsTableAndCodecGoWithIt)
{
    ratingtable* before = theRatingTable;
    writeBytes(path("ratings.xml"), ""); // there, but read only when first used
    {
        RunObjects objects(path("missing-codec.so"), path("ratings.xml"));
        EXPECT_EQ(theRatingTable, &objects.ratings());
        // A module that cannot be loaded leaves the run without pictures.
        EXPECT_EQ(imaging::imageCodec(), nullptr);
    }
    EXPECT_EQ(theRatingTable, before);
}

// Given the LIB folder, the run binds the transfer libraries there for its
// whole length; their start-up messages are plain messages.
TEST_F(RunObjectsTest, TheRunBindsTheTransferLibraries)
{
    writeBytes(path("ratings.xml"), "");
    keepTransferDependenciesLoaded();
    {
        RunObjects objects("", path("ratings.xml"), OVRANDO_LIB_DIR);
        ASSERT_NE(objects.transfers(), nullptr);
        EXPECT_EQ(transferLibs(), objects.transfers());
        EXPECT_TRUE(objects.transfers()->ftp().available);
        EXPECT_TRUE(objects.transfers()->sftp().available);
        EXPECT_TRUE(objects.transfers()->postrun().available);
        EXPECT_TRUE(objects.transfers()->webpull().available);
    }
    EXPECT_EQ(transferLibs(), nullptr);
    EXPECT_TRUE(plain.empty());
    RunObjects without("", path("ratings.xml"));
    EXPECT_EQ(without.transfers(), nullptr);
}

} // namespace
