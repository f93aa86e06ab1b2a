// Edits that add or remove master data as a side effect must leave the
// competition marked changed, or closing it would lose them unasked.

#include "competition/extopp.h"
#include "tests/competition/groupeditfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A saved competition: three players, a game and an external game.
void build(Competition& comp)
{
    // A new competition already holds one group, which takes all the data here.
    CompGroup& g = *comp.groups.front();
    // The names come in alphabetical order, so indices 0, 1 and 2 still mean Ash, Birch and Cedar
    // after the sort.
    for (const char* n : { "Ash", "Birch", "Cedar" })
        g.players[size_t(g.addplayer(false))]->famName = n;
    g.sortnames();
    g.rebuildPairingNr();
    Plround& r = *g.rounds[size_t(g.addround(false))];
    GroupEditTest::addGame(r, 0, 1);
    // This absence gives the competition its first external opponent, the entry that the promotion
    // row picks as extOpponents[0].
    GroupEditTest::addAbs(r, 2, ABS_EXTERN).extopponent = comp.addExtOpponent();
    comp.markSaved();
}

TEST_F(CompetitionTest, EditsThatAddMasterDataMarkTheCompetitionChanged)
{
    struct Case
    {
        const char* edit;
        std::function<void(Competition&, CompGroup&)> run;
        bool changes;
    };
    // The last row calls addExtOpponent after build has marked the competition saved, yet expects
    // no change: adding an unused opponent does not set the mark by itself. In the same way "001"
    // names a category that exists, so setCats has nothing to add.
    const Case cases[] = {
        { "player to an external opponent", [](Competition&, CompGroup& g) { g.remPlayer(0, 1, ABS_NO_MEMBER); },
            true },
        { "player to absences", [](Competition&, CompGroup& g) { g.remPlayer(1, 0, ABS_NO_MEMBER); }, true },
        { "categories text with a new category",
            [](Competition&, CompGroup& g) { g.players[0]->setCats("U12", false); }, true },
        { "categories text with known categories",
            [](Competition&, CompGroup& g) { g.players[0]->setCats("001", false); }, false },
        { "external opponent promoted", [](Competition& c, CompGroup&) { c.extOpponents[0]->promoteToPlayer(c); },
            true },
        { "opponent never met promoted",
            [](Competition& c, CompGroup&) { c.extOpponents[size_t(c.addExtOpponent())]->promoteToPlayer(c); }, false },
    };
    for (const Case& c : cases) {
        // A competition is built anew per row, since a mark set by one edit would otherwise still
        // stand for the next.
        Competition comp;
        build(comp);
        c.run(comp, *comp.groups.front());
        EXPECT_EQ(comp.changed(), c.changes) << c.edit;
    }
}

} // namespace
