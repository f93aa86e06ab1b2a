// The country and team rankings: the summed scores of each element's
// best-placed players, ordered by those sums.

#include "competition/xranking.h"
#include "foundation/countrylist.h"
#include "tests/competition/standingsfixture.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using Ranked = std::vector<std::pair<std::string, double>>;

struct Aggregated : StandingsTest
{
    Aggregated()
    {
        // Start scores that spread the players by rating, so that the
        // standings follow the ratings: (r - 1000) / 100.
        McMahonRule& r = *g.mcMahonRules[size_t(g.addMcMahon())];
        r.ruletype = 1;
        r.minRating = 1000;
        r.maxRating = 2000;
        r.correction2 = 10;
        CountryList& list = app->countries();
        for (auto [code, name] : std::vector<std::pair<const char*, const char*>> {
                 { "GER", "Germany" }, { "NED", "Netherlands" }, { "BEL", "Belgium" } }) {
            auto c = std::make_unique<Country>();
            c->code = code;
            c->name = name;
            list.items.push_back(std::move(c));
        }
        comp.teams[0]->name = "Rooks";
        for (const char* name : { "Knights", "Pawns" })
            comp.teams[size_t(comp.addTeam())]->name = name;
    }
    Player& addFrom(const std::string& name, int rating, const std::string& country, int team = 0)
    {
        Player& p = addPlayer(name, rating);
        p.countrycode = country;
        p.team = team;
        return p;
    }
    // The elements in ranking order with their scores.
    static Ranked ranked(const XRanking& x)
    {
        Ranked v;
        for (int k : x.ranks)
            v.emplace_back(x.elements[size_t(k)].name, x.elements[size_t(k)].score);
        return v;
    }
};

TEST_F(Aggregated, CountriesByTheirBestPlayers)
{
    addFrom("A", 2000, "NED"); // 10
    addFrom("B", 1900, "ger"); // 9; codes compared without regard to case
    addFrom("C", 1800, "NED"); // 8
    addFrom("D", 1700, "NED"); // 7
    addFrom("E", 1600, ""); // no country
    addFrom("F", 1500, "XYZ"); // not in the list
    addFrom("G", 1400, "GER"); // 4
    addFrom("H", 1300, "BEL"); // 3
    struct Case
    {
        int mx;
        Ranked expected;
    } cases[] = {
        { 2, { { "Netherlands", 18 }, { "Germany", 13 }, { "Belgium", 3 } } },
        { 1, { { "Netherlands", 10 }, { "Germany", 9 }, { "Belgium", 3 } } },
        { 0, { { "Netherlands", 25 }, { "Germany", 13 }, { "Belgium", 3 } } }, // no limit
    };
    for (const Case& c : cases) {
        CountryRanking x(g, c.mx);
        x.calcRanking(0, comp.mainorder, -1, 2);
        EXPECT_EQ(ranked(x), c.expected) << "at most " << c.mx;
        ASSERT_EQ(x.nrElements(), 3);
        EXPECT_EQ(x.elements[0].name, "Netherlands"); // elements in order of first appearance
        EXPECT_EQ(x.elements[0].fkey, 1);
        EXPECT_EQ(x.elements[0].nrplayers, c.mx == 0 ? 3 : c.mx);
    }
}

// Four players of two teams after one round: Rooks' A (10) beats Knights'
// D (7), 1-0 with minor scores 2.5 - 3.5; Knights' B (9) draws Rooks' C (8)
// with 2 - 2. Standings: A 11, B 9.5, C 8.5, D 7.
TEST_F(Aggregated, TeamsByEachScoreType)
{
    addFrom("A", 2000, "", 0);
    addFrom("B", 1900, "", 1);
    addFrom("C", 1800, "", 0);
    addFrom("D", 1700, "", 1);
    Plround& r = addRound();
    Game& win = addGame(r, 0, 3, RES_WHITE_WINS);
    win.whiteminor = 2.5;
    win.blackminor = 3.5;
    Game& draw = addGame(r, 1, 2, RES_DRAW);
    draw.whiteminor = 2;
    draw.blackminor = 2;
    struct Case
    {
        int mx, scoretype;
        Ranked expected;
    } cases[] = {
        { 1, 0, { { "Rooks", 1 }, { "Knights", 0.5 } } }, // points
        { 1, 1, { { "Rooks", 1 }, { "Knights", 0.5 } } }, // bare score
        { 1, 2, { { "Rooks", 11 }, { "Knights", 9.5 } } }, // score
        { 1, 3, { { "Rooks", 2.5 }, { "Knights", 2 } } }, // minor for
        { 0, 0, { { "Rooks", 1.5 }, { "Knights", 0.5 } } }, { 0, 2, { { "Rooks", 19.5 }, { "Knights", 16.5 } } },
        { 0, 3, { { "Knights", 5.5 }, { "Rooks", 4.5 } } },
        { 0, 4, { { "Knights", 1 }, { "Rooks", -1 } } }, // minor balance: may be negative
        { 0, 5, { { "Rooks", 0 }, { "Knights", 0 } } }, // an unknown type adds nothing
    };
    for (const Case& c : cases) {
        TeamRanking x(g, c.mx);
        x.calcRanking(0, comp.mainorder, -1, c.scoretype);
        EXPECT_EQ(ranked(x), c.expected) << "at most " << c.mx << ", type " << c.scoretype;
    }
    // The standings are those before the round when rd names none played.
    TeamRanking before(g, 1);
    before.calcRanking(-1, comp.mainorder, -1, 2);
    EXPECT_EQ(ranked(before), (Ranked { { "Rooks", 10 }, { "Knights", 9 } }));
}

// Equal sums (within 1e-5) are not told apart: they stand as the program's
// quicksort leaves them, which for three equal elements is the second, the
// first, the third in order of appearance.
TEST_F(Aggregated, TiesStandAsTheQuicksortLeavesThem)
{
    for (int t : { 0, 1, 2 })
        addFrom("Mid" + std::to_string(t), 1500, "", t); // 5 each
    TeamRanking x(g, 1);
    x.calcRanking(-1, comp.mainorder, -1, 2);
    ASSERT_EQ(x.nrElements(), 3);
    const std::string first = x.elements[0].name; // in order of appearance
    const std::string second = x.elements[1].name;
    const std::string third = x.elements[2].name;
    EXPECT_EQ(ranked(x), (Ranked { { second, 5 }, { first, 5 }, { third, 5 } }));

    // A higher sum always stands first, wherever it appears.
    addFrom("Low", 1200, "", 2); // 2 more for the Pawns
    TeamRanking all(g, 0);
    all.calcRanking(-1, comp.mainorder, -1, 2);
    EXPECT_EQ(ranked(all)[0], (std::pair<std::string, double>("Pawns", 7)));

    TeamRanking tie(g, 0);
    for (const char* name : { "X", "Y", "Z" }) {
        XRankElement e;
        e.name = name;
        e.score = 5;
        tie.elements.push_back(e);
    }
    tie.elements[1].score = 5.000004; // within the tolerance: equal
    tie.ranks = { 0, 1, 2 };
    Qsorter::qsort(tie, 0, 0, 0, 2);
    EXPECT_EQ(ranked(tie), (Ranked { { "Y", 5.000004 }, { "X", 5 }, { "Z", 5 } }));
    tie.elements[0].score = 4.99998; // beyond it: last
    tie.ranks = { 0, 1, 2 };
    Qsorter::qsort(tie, 0, 0, 0, 2);
    EXPECT_EQ(ranked(tie)[2].first, "X");
    EXPECT_EQ(tie.qcompare(0, 1, 1, 0), 0); // another key compares nothing
}

TEST_F(Aggregated, EmptyGroupsAndLimits)
{
    TeamRanking none(g, 2);
    none.calcRanking(-1, comp.mainorder, -1, 2);
    EXPECT_EQ(none.nrElements(), 0);
    EXPECT_TRUE(none.ranks.empty());

    TeamRanking x(g, 2);
    EXPECT_EQ(x.checkAndAddElement(1), 0);
    EXPECT_EQ(x.checkAndAddElement(0), 1);
    EXPECT_EQ(x.checkAndAddElement(1), 0);
    EXPECT_EQ(x.checkAndAddElement(1), -1); // two counted already
    EXPECT_EQ(x.elements[0].nrplayers, 2);
    EXPECT_EQ(x.elements[0].name, "Knights");
    EXPECT_EQ(x.checkAndAddElement(7), 2); // a team the list lacks: no name
    EXPECT_EQ(x.elements[2].name, "");
    EXPECT_EQ(x.ranks.size(), 3u);
    x.clearElements();
    EXPECT_EQ(x.nrElements(), 0);
    EXPECT_TRUE(x.ranks.empty());
}

} // namespace
