#include "platform/imaging.h"
#include "shell/runobjects.h"
#include "tests/foundation/testapp.h"

#include <gtest/gtest.h>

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

} // namespace
