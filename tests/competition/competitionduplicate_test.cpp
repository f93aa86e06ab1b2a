// The working copy of a competition: everything the file keeps, the login
// and the file state too, with nothing asked and nothing shared.

#include "foundation/settings.h"
#include "platform/folders.h"
#include "tests/competition/competitionfilefixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using CompetitionDuplicate = CompFileTest;

TEST_F(CompetitionDuplicate, TheCopyHoldsEverythingAndSharesNothing)
{
    Competition c;
    fill(c);
    // An engine whose load asks to switch to a newer one: the copy asks nothing.
    c.swissRtgAlg = DUTCH_OVRANDO15;
    c.warnChecks.checks[0] = 0;
    c.filename = path("club.ovd");
    c.nameKnown = true;
    c.markChanged();
    c.index = 2;
    std::ostringstream console;
    dialog.setConsole(&console);
    const std::string before = contents(c);

    std::unique_ptr<Competition> copy = c.duplicate();
    dialog.setConsole(nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(contents(*copy), before);
    EXPECT_EQ(copy->FTPUser, "webmaster");
    EXPECT_EQ(copy->FTPPassword, c.FTPPassword);
    EXPECT_EQ(copy->filename, c.filename);
    EXPECT_TRUE(copy->nameKnown);
    EXPECT_TRUE(copy->changed());
    EXPECT_EQ(copy->index, 2);
    for (const auto& g : copy->groups)
        EXPECT_EQ(&g->competition(), copy.get());

    copy->groups.front()->remround(0);
    copy->groups.front()->players.front()->famName = "Changed";
    EXPECT_EQ(contents(c), before);
    EXPECT_FALSE(folders::fileExists(c.filename));
    // The file the copy passed through is gone.
    const std::string dir = theSettings->tempdir.empty() ? theSettings->datadir : theSettings->tempdir;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().rfind("copy-", 0), std::string::npos) << e.path();
}

} // namespace
