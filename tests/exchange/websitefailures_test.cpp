// Web site runs whose files cannot be written: the run stops, says why in
// the message dialog and reports failure; the competition stays as it was.

#include "tests/exchange/websitefixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace websitefailures_test {

namespace fs = std::filesystem;

struct FailureTest : WebSiteTest
{
    // The run over the generator after the folder was prepared and then
    // spoiled by spoil; the generator stays for its failure text.
    std::unique_ptr<WebSiteGenerator> gen;
    bool runSpoiled(const std::function<void()>& spoil)
    {
        gen = generator();
        if (!gen->prepare())
            return false;
        spoil();
        return gen->publishPages(progress);
    }
};

TEST_F(FailureTest, APageThatCannotBeWrittenStopsTheRunWithItsError)
{
    struct Case
    {
        const char* what;
        std::function<void(FailureTest&)> spoil;
        bool needsNonRoot;
    } const cases[] = {
        { "the folder is gone", [](FailureTest& t) { fs::remove_all(t.site); }, false },
        { "a folder stands where the first page goes",
            [](FailureTest& t) { fs::create_directories(t.site + "/index.html/x"); }, false },
        { "a folder stands where a player page goes",
            [](FailureTest& t) { fs::create_directories(t.site + "/" + t.running->playerURL(t.g, 1) + "/x"); }, false },
        { "the folder may not be written to",
            [](FailureTest& t) { fs::permissions(t.site, fs::perms::owner_read | fs::perms::owner_exec); }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && geteuid() == 0)
            continue; // the owner of everything writes anywhere
        fs::remove_all(site);
        fs::create_directories(site);
        questions.asked.clear();
        const size_t players = g.players.size();
        EXPECT_FALSE(runSpoiled([&] { c.spoil(*this); }));
        ASSERT_FALSE(gen->failure.empty());
        ASSERT_EQ(questions.asked.size(), 1u);
        EXPECT_EQ(questions.asked[0].message, gen->failure);
        EXPECT_EQ(g.players.size(), players);
        EXPECT_EQ(g.players[0]->famName, "Player-nl");
        // The next run, with nothing in the way, writes the whole site.
        std::error_code ec;
        fs::permissions(site, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(site);
        fs::create_directories(site);
        questions.asked.clear();
        EXPECT_TRUE(run());
        EXPECT_TRUE(questions.asked.empty());
        EXPECT_TRUE(fs::is_regular_file(site + "/index.html"));
    }
}

} // namespace websitefailures_test
