// Round-robin schemas: the pairing tables against the round-robin pairing
// of the same group and options, the result tables with and without
// results, the Amsterdam pools of a round and the empty schemas.

#include "foundation/encodings.h"
#include "foundation/settings.h"
#include "pairing/roundrobin.h"
#include "reports/bergerschemas.h"
#include "tests/pairing/pairingfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace bergerschemas_test {

using berger::Pair;

std::vector<Pair> sorted(std::vector<Pair> p)
{
    std::sort(p.begin(), p.end(),
        [](const Pair& a, const Pair& b) { return std::minmax(a.white, a.black) < std::minmax(b.white, b.black); });
    return p;
}

struct SchemaTest : PairingTest
{
    // Pairs round rd with the round-robin generator, pairing number k + 1
    // being player k; the games as positions and the bye (0 none).
    std::vector<Pair> made(int rd, int& bye)
    {
        if (rd < g.nrrounds()) {
            g.round(rd)->games.clear();
            g.round(rd)->absences.clear();
        }
        auto pt = open(rd);
        for (int k = 0; k < g.nrplayers(); ++k)
            g.pairingnr[size_t(k)] = k;
        EXPECT_TRUE(genGamesRob(g, *pt));
        pt->close();
        std::vector<Pair> pairs;
        for (const auto& game : g.round(rd)->games)
            pairs.push_back({ game->whitenr + 1, game->blacknr + 1 });
        bye = 0;
        for (const auto& a : g.round(rd)->absences)
            bye = a->playernr + 1;
        return pairs;
    }
    std::string write(int kind, int rd, const BergerSchemas::AskSize& ask = {})
    {
        const std::string fn = path("schema.txt");
        theSettings->encReport = encUtf8NoBom;
        BergerSchemas(comp, g).reportBerger(fn, rd, "|", 6, kind, ask);
        std::string text = readBytes(fn);
        std::erase(text, '\r');
        return text;
    }
    static std::vector<std::string> lines(const std::string& text)
    {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);)
            out.push_back(l);
        return out;
    }
};

struct Options
{
    const char* name;
    int offset;
    bool reverseRounds;
    bool reverseEvenSeries;
};

struct SchemaPairs : SchemaTest, ::testing::WithParamInterface<int>
{
};

// Over two cycles, for both methods and the round options, every round of
// the table names exactly the pairs and colours the pairing makes, and with
// an odd number the one position left out has the bye.
TEST_P(SchemaPairs, TablesListThePairsTheRoundRobinPairingMakes)
{
    const Options options[] = { { "plain", 0, false, false }, { "offset 2", 2, false, false },
        { "offset -1", -1, false, false }, { "mirrored", 0, true, false }, { "even series mirrored", 1, false, true } };
    const int n = GetParam();
    players(n);
    comp.pairingsyst = SYSTEM_ROBIN;
    const int cycle = n % 2 == 0 ? n - 1 : n;
    for (int method = 0; method <= 1; ++method)
        for (const Options& o : options) {
            comp.rrmethod = method;
            comp.rrRoundOffset = o.offset;
            comp.rrReverseRounds = o.reverseRounds;
            comp.revEvenSeriesOrder = o.reverseEvenSeries;
            for (int rd = 0; rd < 2 * cycle; ++rd) {
                SCOPED_TRACE("method " + std::to_string(method) + ", " + o.name + ", round " + std::to_string(rd));
                int bye = 0;
                const std::vector<Pair> want = made(rd, bye);
                const std::vector<Pair> got = berger::roundPairs(g, n, method, rd);
                EXPECT_EQ(sorted(got), sorted(want));
                std::vector<bool> named(size_t(n + 1));
                for (const Pair& p : got)
                    named[size_t(p.white)] = named[size_t(p.black)] = true;
                for (int pos = 1; pos <= n; ++pos)
                    EXPECT_EQ(!named[size_t(pos)], pos == bye) << pos;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Players, SchemaPairs, ::testing::Range(3, 17));

TEST_F(SchemaTest, TablesOfFourAndFivePlayers)
{
    players(4);
    const std::vector<std::vector<Pair>> berger4
        = { { { 1, 4 }, { 2, 3 } }, { { 4, 3 }, { 1, 2 } }, { { 2, 4 }, { 3, 1 } } };
    const std::vector<std::vector<Pair>> rutsch4
        = { { { 1, 4 }, { 3, 2 } }, { { 3, 1 }, { 2, 4 } }, { { 1, 2 }, { 4, 3 } } };
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(berger::roundPairs(g, 4, 0, r), berger4[size_t(r)]) << r;
        EXPECT_EQ(berger::roundPairs(g, 4, 1, r), rutsch4[size_t(r)]) << r;
    }
    EXPECT_EQ(berger::roundPairs(g, 5, 0, 0), (std::vector<Pair> { { 2, 5 }, { 3, 4 } }));
    EXPECT_TRUE(berger::roundPairs(g, 4, 2, 0).empty());
    EXPECT_EQ(berger::bergerNeed(0, 8), 27);
    EXPECT_EQ(berger::bergerNeed(2, 7), 25);
    EXPECT_EQ(g.gamesPerPool(8), 28);
    EXPECT_EQ(g.gamesPerPool(7), 21);
}

// The round-robin schema with and without the results of the rounds played.
TEST_F(SchemaTest, RoundRobinSchemaWithAndWithoutResults)
{
    players(4);
    comp.pairingsyst = SYSTEM_ROBIN;
    Plround& r1 = round();
    game(r1, 0, 3, RES_WHITE_WINS);
    game(r1, 1, 2, RES_DRAW);
    comp.addResultsToBergerTables = true;
    const std::vector<std::string> with = lines(write(1, 0));
    comp.addResultsToBergerTables = false;
    const std::vector<std::string> without = lines(write(1, 0));
    ASSERT_GE(with.size(), 13u);
    EXPECT_EQ(with[0], g.groupName);
    EXPECT_EQ(with[1], "Pairing table.");
    EXPECT_EQ(with[2], "%10w%l%bRound 1   |%5w%c%b 1-4 |%5w%c%b 2-3 ");
    EXPECT_EQ(with[3], "%10w%l%bRound 2   |%5w%c%b 4-3 |%5w%c%b 1-2 ");
    const auto row = [](const std::vector<std::string>& l, const std::string& start) {
        for (const std::string& s : l)
            if (s.find(start) != std::string::npos)
                return s;
        return std::string();
    };
    EXPECT_NE(row(with, "\\sH1.5"), "");
    const std::string a = row(with, "A Player");
    const std::string aBare = row(without, "A Player");
    EXPECT_EQ(a,
        "%3w%c%b 1 |%20w%l%bA Player            |%3w%c%b × |%3w%c%b . |%3w%c%b . |%3w%c%b 1 "
        "|%5w%r%b  1.0|%5w%c%b. . .");
    EXPECT_EQ(aBare,
        "%3w%c%b 1 |%20w%l%bA Player            |%3w%c%b × |%3w%c%b . |%3w%c%b . |%3w%c%b . "
        "|%5w%c%b. . .|%5w%c%b. . .");
}

// An Amsterdam round with pools A (6 players) and B (5 players, one with the
// pairing bye) and no pool C: two schemas; the bye's player takes the pool's
// last position but is not counted in its size.
TEST_F(SchemaTest, AmsterdamSchemasPerPool)
{
    players(11);
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    Plround& r = round();
    r.name = "Round one";
    auto pooled = [&](int w, int b, int pool, int wi, int bi) {
        Game& gm = game(r, w, b, RES_NONE);
        gm.pool = pool;
        gm.whiteidx = wi;
        gm.blackidx = bi;
    };
    pooled(0, 5, 0, 0, 5);
    pooled(1, 4, 0, 1, 4);
    pooled(2, 3, 0, 2, 3);
    pooled(6, 9, 1, 0, 3);
    pooled(7, 8, 1, 1, 2);
    Absence& bye = absence(r, 10, ABS_PAIRING_BYE);
    bye.pool = 1;
    bye.absidx = 4;
    berger::restorePlayerPools(g, 0);
    EXPECT_EQ(g.players[10]->pool, 1);
    EXPECT_EQ(g.players[10]->poolIndex, 4);
    EXPECT_EQ(g.players[9]->poolIndex, 3);
    EXPECT_EQ(berger::getPoolSize(g, 0, 0), 6);
    EXPECT_EQ(berger::getPoolSize(g, 1, 0), 4);
    EXPECT_EQ(berger::getPoolSize(g, 2, 0), 0);
    const std::string text = write(0, 0);
    EXPECT_NE(text.find(g.groupName + " - Round one - Pool A."), std::string::npos);
    EXPECT_NE(text.find(g.groupName + " - Round one - Pool B."), std::string::npos);
    EXPECT_EQ(text.find("Pool C."), std::string::npos);
    EXPECT_NE(text.find("\\n22\n"), std::string::npos); // 6 players
    EXPECT_NE(text.find("\\n17\n"), std::string::npos); // 4 players
    EXPECT_EQ(countOf(text, "\\sJ\n"), 2u);
    // Pool B's table lists its players by position: G, H, I, J.
    EXPECT_LT(text.find("G Player"), text.find("J Player"));
    EXPECT_EQ(text.find("K Player"), std::string::npos);
}

// Empty schemas: the defaults offered, the answers taken, "x" read as 8
// players, and Cancel writing none.
TEST_F(SchemaTest, EmptySchemas)
{
    players(10);
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    Plround& r = round();
    r.preferredPoolSize = 4;
    std::string offered;
    const std::string two = write(2, 0, [&](std::string& p, std::string& c) {
        offered = p + "/" + c;
        c = "2";
        return true;
    });
    EXPECT_EQ(offered, "4/3");
    EXPECT_EQ(countOf(two, "Result table."), 2u);
    EXPECT_EQ(countOf(two, "%bRound 3 "), 2u);
    EXPECT_EQ(countOf(two, "%bRound 4 "), 0u);
    EXPECT_EQ(countOf(two, ". . . . . . . . . . "), 8u);
    const std::string eight = write(2, 0, [](std::string& p, std::string& c) {
        p = "x";
        c = "";
        return true;
    });
    EXPECT_EQ(countOf(eight, "%bRound 7 "), 1u);
    EXPECT_EQ(countOf(eight, "%bRound 8 "), 0u);
    EXPECT_NE(eight.find("\\n26\n"), std::string::npos);
    const std::string none = write(2, 0, [](std::string&, std::string&) { return false; });
    EXPECT_EQ(none.find("Pairing table."), std::string::npos);
}

} // namespace bergerschemas_test
