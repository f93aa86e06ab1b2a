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

// The files the run copies into the site (the style sheet from its
// template, the flags while the pages show them, the viewer's files and the
// vertical-text script) stop the run as a page does when the copy cannot be
// written: the run fails and says which file, once.
TEST_F(FailureTest, AFileCopiedIntoTheSiteThatCannotBeWrittenStopsTheRunWithItsError)
{
    struct Case
    {
        const char* what;
        std::function<void(FailureTest&)> setup; // on the values, before the run
        std::string blocked; // made a folder, in the site
        std::string named; // in the error
    };
    const std::string longName = std::string(300, 's') + ".css";
    const Case cases[] = {
        { "a folder stands where the style sheet goes", [](FailureTest&) {}, "ovrando.css", "/ovrando.css\"" },
        { "the style sheet's name is too long", [&](FailureTest& t) { t.values.stylesheetFile = longName; }, "",
            "/" + longName + "\"" },
        { "a folder stands where a flag goes", [](FailureTest& t) { t.values.AddFlag = true; }, "Flags/nl.gif",
            "/Flags/nl.gif\"" },
        { "a folder stands where a viewer's script goes",
            [](FailureTest& t) {
                t.values.PublishMoves = true;
                t.values.GameType = 0;
            },
            "Script/chess/movetext.js", "/Script/chess/movetext.js\"" },
        { "a folder stands where the vertical text script goes",
            [](FailureTest& t) { t.values.VerticalText = int(VerticalText::Style1); }, "Script/vertical.js",
            "/Script/vertical.js\"" },
    };
    const WebValues plain = values;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        values = plain;
        c.setup(*this);
        fs::remove_all(site);
        fs::create_directories(site);
        if (!c.blocked.empty())
            fs::create_directories(site + "/" + c.blocked + "/x");
        questions.asked.clear();
        EXPECT_FALSE(runSpoiled([] {}));
        EXPECT_NE(gen->failure.find(c.named), std::string::npos) << gen->failure;
        ASSERT_EQ(questions.asked.size(), 1u);
        EXPECT_EQ(questions.asked[0].message, gen->failure);
        EXPECT_TRUE(gen->processAbort);
    }
}

} // namespace websitefailures_test
