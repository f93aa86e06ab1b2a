// The Amalfi system and the venue assignment after a pairing.

#include "competition/masterdata.h"
#include "pairing/amalfi.h"
#include "pairing/venues.h"
#include "tests/pairing/systemfixture.h"

#include <gtest/gtest.h>

namespace {

// Checks genGamesAmal, which pairs players from the top down with the one as many places below as
// rounds are left, and assignVenues, which spreads a round's games over the venues by capacity.
// The rows of amalfiCases run through AmalfiPairs, where the target and the prohibitions are set
// before the session opens. The venue tests build their games by hand, run the assignment and
// compare a string of venue numbers.
constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7;

struct AmalfiTest : SystemTest
{
    AmalfiTest()
    {
        comp.pairingsyst = SYSTEM_AMALFI;
    }
};

struct AmalfiCase
{
    const char* name;
    int players;
    int planned; // rounds, from the pairing round on
    std::vector<std::pair<int, int>> prohibited;
    bool ok;
    // Expected games from the top board down; empty when the pairing fails.
    const char* pairs;
};

// GoogleTest finds this overload by argument type and shows the case name instead of raw bytes.
void PrintTo(const AmalfiCase& c, std::ostream* os)
{
    *os << c.name;
}

// In the first row A meets D, three places down. For B the third place below is E, because D still
// counts although already paired.
const AmalfiCase amalfiCases[] = {
    // Players paired already still count when the places below are counted.
    { "three rounds left", 8, 3, {}, true, "A-D B-E C-F G-H" },
    { "more rounds left than players below", 4, 9, {}, true, "A-D B-C" },
    { "last round", 6, 1, {}, true, "A-B C-D E-F" },
    { "the preferred one may not: higher up first", 8, 3, { { A, D } }, true, "A-C B-E D-G F-H" },
    { "then further down", 8, 3, { { A, D }, { A, C }, { A, B } }, true, "A-E B-D C-F G-H" },
    { "odd number: the last is left for the bye", 5, 2, {}, true, "A-C B-D" },
    { "nobody left for the top player", 3, 2, { { A, B }, { A, C } }, false, "" },
};

struct AmalfiPairs : AmalfiTest, ::testing::WithParamInterface<AmalfiCase>
{
};

TEST_P(AmalfiPairs, EachMeetsThePlayerAsManyPlacesBelowAsRoundsAreLeft)
{
    const AmalfiCase& c = GetParam();
    players(c.players);
    // Pairing starts at round index 0, so the target equals the rounds left.
    g.tgtrounds = c.planned;
    for (auto [a, b] : c.prohibited)
        prohibit(a, b);
    auto pt = open(0);
    ASSERT_EQ(pt->remainingRounds, c.planned);
    EXPECT_EQ(genGamesAmal(g, *pt), c.ok);
    EXPECT_EQ(pairs(0), c.pairs);
}

INSTANTIATE_TEST_SUITE_P(Cases, AmalfiPairs, ::testing::ValuesIn(amalfiCases));

// A display whose clock jumps a minute at every report after the tenth.
struct SlowDisplay : TestPairingDisplay
{
    void updatePairingProgress(const Pairings& pt) override
    {
        TestPairingDisplay::updatePairingProgress(pt);
        if (updates > 10)
            clock += 60 * 1000;
    }
};

TEST_F(AmalfiTest, ATimeOutLeavesNoGame)
{
    players(8);
    g.tgtrounds = 3;
    // H may meet nobody, so no complete pairing of the eight exists and the search goes on until
    // the clock ends it.
    for (int x = A; x < H; ++x)
        prohibit(x, H);
    comp.pairingTimeOut = 1;
    SlowDisplay display;
    auto pt = open(0, {}, &display);
    EXPECT_FALSE(genGamesAmal(g, *pt));
    EXPECT_EQ(pt->state, PS_TIMEOUT);
    EXPECT_GT(display.updates, 10);
    EXPECT_EQ(g.round(0)->nrgames(), 0);
    // Pairs tried during the search must be undone, leaving all eight available again.
    EXPECT_EQ(pt->nravail(), 8);
}

// Venues of capacities 2, 2 and 0.
struct VenueTest : SystemTest
{
    VenueTest()
    {
        players(12);
        while (comp.nrVenues() < 3)
            comp.addVenue();
        comp.venues[0]->capacity = 2;
        comp.venues[1]->capacity = 2;
        comp.venues[2]->capacity = 0;
        round();
    }
    // One digit per game in list order, counted from 1: venue index 2 shows as 3.
    std::string venues()
    {
        std::string s;
        for (const auto& x : g.round(0)->games)
            s += std::to_string(x->venue + 1);
        return s;
    }
};

TEST_F(VenueTest, NewGamesFillTheVenuesInOrder)
{
    // All five games start at index 2, so the expected string proves they were moved; the fifth
    // goes to the third venue once the first two hold two each.
    for (int k = 0; k < 5; ++k)
        game(round(0), 2 * k, 2 * k + 1, RES_NONE).venue = 2;
    assignVenues(g, 0);
    EXPECT_EQ(venues(), "11223");
}

TEST_F(VenueTest, AFixedGameTakesItsPlace)
{
    Game& fixed = game(round(0), 10, 11, RES_NONE);
    fixed.gametype = 0;
    fixed.venue = 0;
    // The fixed game uses one of the first venue's two places, so just one of these four joins it.
    for (int k = 0; k < 4; ++k)
        game(round(0), 2 * k, 2 * k + 1, RES_NONE);
    assignVenues(g, 0);
    EXPECT_EQ(venues(), "11223");
    EXPECT_EQ(comp.venues[2]->usedCapacity, 1);
}

TEST_F(VenueTest, OtherSystemsKeepTheirVenues)
{
    for (PairingSystem sys : { SYSTEM_ROBIN, SYSTEM_AMSTERDAM, SYSTEM_KNOCKOUT }) {
        comp.pairingsyst = sys;
        // Drops the previous system's games, so the string covers two games.
        g.round(0)->games.clear();
        game(round(0), A, B, RES_NONE).venue = 2;
        game(round(0), C, D, RES_NONE).venue = 2;
        assignVenues(g, 0);
        EXPECT_EQ(venues(), "33");
    }
}

} // namespace
