// Round-robin rounds: FIDE's Berger tables for 3 to 16 players, the Rutsch
// schedule, the colour and round-order options and the method choice.

#include "foundation/infoform.h"
#include "pairing/pairingrun.h"
#include "pairing/roundrobin.h"
#include "tests/pairing/pairingfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <utility>

namespace roundrobin_test {

using Pair = std::pair<int, int>; // pairing numbers, white first
using Pairs = std::vector<Pair>;

// One round as made: its games in order and the player with the bye (0 none).
struct Made
{
    Pairs games;
    int bye = 0;
};

// FIDE's Berger table, written the way FIDE states it: with the players on
// 1..M (M = N - 1 for even N, the dummy N + 1 giving the bye for odd N),
// round t pairs i and j when i + j = t + 1 (mod M), the one whose opponent
// lies an odd number of places ahead of him (mod M) having white; the last
// player meets the i with 2i = t + 1 (mod M) and has white in even rounds.
Made fideBerger(int n, int t)
{
    const int last = n + n % 2;
    const int m = last - 1;
    auto mod = [m](int x) { return ((x % m) + m) % m; };
    Made r;
    for (int i = 1; i <= m; ++i) {
        if (mod(2 * i) == mod(t + 1)) {
            if (last > n)
                r.bye = i;
            else
                r.games.push_back(t % 2 == 0 ? Pair { last, i } : Pair { i, last });
            continue;
        }
        for (int j = i + 1; j <= m; ++j)
            if (mod(i + j) == mod(t + 1))
                r.games.push_back(mod(j - i) % 2 == 1 ? Pair { i, j } : Pair { j, i });
    }
    return r;
}

Pairs sorted(Pairs p)
{
    std::sort(p.begin(), p.end(),
        [](const Pair& a, const Pair& b) { return std::minmax(a.first, a.second) < std::minmax(b.first, b.second); });
    return p;
}

Pairs swapped(Pairs p)
{
    for (Pair& x : p)
        std::swap(x.first, x.second);
    return p;
}

struct RoundRobinTest : PairingTest
{
    RoundRobinTest()
    {
        comp.pairingsyst = SYSTEM_ROBIN;
    }
    // Makes round rd with the generator. The pairing numbers are given in
    // reverse order of the player indexes, so that a schedule that confused
    // the two would show.
    Made make(int rd, bool (*gen)(CompGroup&, Pairings&) = genGamesRob)
    {
        const int n = g.nrplayers();
        auto pt = open(rd);
        for (int k = 0; k < n; ++k)
            g.pairingnr[size_t(k)] = n - 1 - k;
        EXPECT_TRUE(gen(g, *pt));
        pt->close();
        auto number = [n](int player) { return n - player; };
        Made r;
        for (const auto& game : g.round(rd)->games)
            r.games.push_back({ number(game->whitenr), number(game->blacknr) });
        for (const auto& a : g.round(rd)->absences) {
            EXPECT_EQ(a->reason, ABS_PAIRING_BYE);
            EXPECT_EQ(r.bye, 0) << "two byes";
            r.bye = number(a->playernr);
        }
        return r;
    }
    int cycle() const
    {
        const int n = g.nrplayers();
        return n % 2 == 0 ? n - 1 : n;
    }
};

struct FideBerger : RoundRobinTest, ::testing::WithParamInterface<int>
{
};

TEST_P(FideBerger, BergerEqualsFidesTableOverTwoCycles)
{
    const int n = GetParam();
    players(n);
    for (int rd = 0; rd < 2 * cycle(); ++rd) {
        SCOPED_TRACE("round index " + std::to_string(rd));
        const Made want = fideBerger(n, rd % cycle() + 1);
        const Made got = make(rd, genGamesBerger);
        const bool second = rd >= cycle();
        EXPECT_EQ(sorted(got.games), sorted(second ? swapped(want.games) : want.games));
        EXPECT_EQ(got.bye, want.bye);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, FideBerger, ::testing::Range(3, 17));

struct TableCase
{
    const char* name;
    int method; // rrmethod
    int players;
    std::vector<Made> rounds; // from round index 0, in the order made
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

const TableCase tableCases[] = {
    { "Berger 4, two cycles", 0, 4,
        { { { { 1, 4 }, { 2, 3 } } }, { { { 4, 3 }, { 1, 2 } } }, { { { 2, 4 }, { 3, 1 } } },
            { { { 4, 1 }, { 3, 2 } } }, { { { 3, 4 }, { 2, 1 } } }, { { { 4, 2 }, { 1, 3 } } } } },
    { "Berger 5", 0, 5,
        { { { { 2, 5 }, { 3, 4 } }, 1 }, { { { 5, 3 }, { 1, 2 } }, 4 }, { { { 3, 1 }, { 4, 5 } }, 2 },
            { { { 1, 4 }, { 2, 3 } }, 5 }, { { { 4, 2 }, { 5, 1 } }, 3 } } },
    { "Berger 6", 0, 6,
        { { { { 1, 6 }, { 2, 5 }, { 3, 4 } } }, { { { 6, 4 }, { 5, 3 }, { 1, 2 } } },
            { { { 2, 6 }, { 3, 1 }, { 4, 5 } } }, { { { 6, 5 }, { 1, 4 }, { 2, 3 } } },
            { { { 3, 6 }, { 4, 2 }, { 5, 1 } } } } },
    { "Berger 8", 0, 8,
        { { { { 1, 8 }, { 2, 7 }, { 3, 6 }, { 4, 5 } } }, { { { 8, 5 }, { 6, 4 }, { 7, 3 }, { 1, 2 } } },
            { { { 2, 8 }, { 3, 1 }, { 4, 7 }, { 5, 6 } } }, { { { 8, 6 }, { 7, 5 }, { 1, 4 }, { 2, 3 } } },
            { { { 3, 8 }, { 4, 2 }, { 5, 1 }, { 6, 7 } } }, { { { 8, 7 }, { 1, 6 }, { 2, 5 }, { 3, 4 } } },
            { { { 4, 8 }, { 5, 3 }, { 6, 2 }, { 7, 1 } } } } },
    { "Rutsch 6", 1, 6,
        { { { { 1, 6 }, { 5, 2 }, { 3, 4 } } }, { { { 5, 1 }, { 4, 6 }, { 2, 3 } } },
            { { { 1, 4 }, { 3, 5 }, { 6, 2 } } }, { { { 3, 1 }, { 2, 4 }, { 5, 6 } } },
            { { { 1, 2 }, { 6, 3 }, { 4, 5 } } }, { { { 6, 1 }, { 2, 5 }, { 4, 3 } } } } },
    { "Rutsch 5", 1, 5,
        { { { { 1, 4 }, { 3, 2 } }, 5 }, { { { 5, 3 }, { 2, 1 } }, 4 }, { { { 4, 2 }, { 1, 5 } }, 3 },
            { { { 3, 1 }, { 5, 4 } }, 2 }, { { { 2, 5 }, { 4, 3 } }, 1 }, { { { 4, 1 }, { 2, 3 } }, 5 } } },
};

struct RoundRobinTables : RoundRobinTest, ::testing::WithParamInterface<TableCase>
{
};

TEST_P(RoundRobinTables, RoundsAreMadeInTheTablesOrder)
{
    const TableCase& c = GetParam();
    comp.rrmethod = c.method;
    players(c.players);
    for (size_t rd = 0; rd < c.rounds.size(); ++rd) {
        SCOPED_TRACE("round index " + std::to_string(rd));
        const Made got = make(int(rd));
        EXPECT_EQ(got.games, c.rounds[rd].games);
        EXPECT_EQ(got.bye, c.rounds[rd].bye);
    }
}

INSTANTIATE_TEST_SUITE_P(Schedules, RoundRobinTables, ::testing::ValuesIn(tableCases));

// Which round of the table a round index plays under the order options.
struct OrderCase
{
    const char* name;
    bool reverseRounds, evenSeriesReversed, reverseColors;
    int offset;
    // For round indexes 0..13 of 8 players: the FIDE round (1..7) played,
    // negative when the colours are those of the table swapped.
    std::vector<int> plays;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << c.name;
}

const OrderCase orderCases[] = {
    { "plain", false, false, false, 0, { 1, 2, 3, 4, 5, 6, 7, -1, -2, -3, -4, -5, -6, -7 } },
    { "colours reversed", false, false, true, 0, { -1, -2, -3, -4, -5, -6, -7, 1, 2, 3, 4, 5, 6, 7 } },
    { "rounds reversed", true, false, false, 0, { 7, 6, 5, 4, 3, 2, 1, -7, -6, -5, -4, -3, -2, -1 } },
    { "second cycle reversed", false, true, false, 0, { 1, 2, 3, 4, 5, 6, 7, -7, -6, -5, -4, -3, -2, -1 } },
    { "first cycle reversed", true, true, false, 0, { 7, 6, 5, 4, 3, 2, 1, -1, -2, -3, -4, -5, -6, -7 } },
    { "offset 2", false, false, false, 2, { 3, 4, 5, 6, 7, 1, 2, -3, -4, -5, -6, -7, -1, -2 } },
    // The colours still follow the cycle of the unshifted index.
    { "offset -1", false, false, false, -1, { 7, 1, 2, 3, 4, 5, 6, -7, -1, -2, -3, -4, -5, -6 } },
    { "offset -15", false, false, false, -15, { 7, 1, 2, 3, 4, 5, 6, -7, -1, -2, -3, -4, -5, -6 } },
    { "offset 9 and rounds reversed", true, false, false, 9, { 5, 4, 3, 2, 1, 7, 6, -5, -4, -3, -2, -1, -7, -6 } },
};

struct RoundRobinOrder : RoundRobinTest, ::testing::WithParamInterface<OrderCase>
{
};

TEST_P(RoundRobinOrder, RoundIndexesPlayTheirTableRound)
{
    const OrderCase& c = GetParam();
    comp.rrReverseRounds = c.reverseRounds;
    comp.revEvenSeriesOrder = c.evenSeriesReversed;
    comp.rrReverseColors = c.reverseColors;
    comp.rrRoundOffset = c.offset;
    players(8);
    for (size_t rd = 0; rd < c.plays.size(); ++rd) {
        SCOPED_TRACE("round index " + std::to_string(rd));
        const int t = c.plays[rd];
        const Pairs want = fideBerger(8, std::abs(t)).games;
        EXPECT_EQ(sorted(make(int(rd)).games), sorted(t < 0 ? swapped(want) : want));
    }
}

INSTANTIATE_TEST_SUITE_P(Options, RoundRobinOrder, ::testing::ValuesIn(orderCases));

TEST_F(RoundRobinTest, TheOffsetCountsOnlyInARoundRobin)
{
    players(4);
    comp.rrRoundOffset = 1;
    EXPECT_EQ(getMrnd(g, 0, 3), 1);
    comp.pairingsyst = SYSTEM_AMSTERDAM; // the pool rounds of the Amsterdams system
    EXPECT_EQ(getMrnd(g, 0, 3), 0);
    comp.rrReverseRounds = true;
    EXPECT_EQ(getMrnd(g, 0, 3), 2);
    EXPECT_EQ(getMrnd(g, 4, 0), 0);
}

TEST_F(RoundRobinTest, AnUnknownMethodMakesNothing)
{
    players(4);
    comp.rrmethod = 2;
    auto pt = open(0);
    EXPECT_FALSE(genGamesRob(g, *pt));
    EXPECT_EQ(g.round(0)->nrgames(), 0);
    EXPECT_EQ(g.round(0)->nrabsences(), 0);
}

TEST_F(RoundRobinTest, AbsentPlayersStillGetTheirGame)
{
    players(5);
    round();
    absence(round(0), 0, ABS_WITH_MSG); // pairing number 1, who has the bye in round 1
    absence(round(0), 1, ABS_WITH_MSG);
    dialog.lastMessage.clear();
    auto pt = open(0);
    EXPECT_TRUE(genGamesBerger(g, *pt));
    pt->close();
    const Plround& r = *g.round(0);
    EXPECT_EQ(r.nrgames(), 2);
    EXPECT_EQ(r.nrabsences(), 2); // no second absence for the player with the bye
    EXPECT_EQ(dialog.lastMessage, "");
}

// ---------------------------------------------------------------- the run

struct RoundRobinRunTest : RoundRobinTest
{
    std::ostringstream console;
    RoundRobinRunTest()
    {
        dialog.setConsole(&console);
    }
    ~RoundRobinRunTest() override
    {
        dialog.setConsole(nullptr);
    }
    // The round's games as "B-G 0-1F C-F ..." (white first, then the result
    // when there is one).
    std::string results(int rd)
    {
        std::string s;
        for (const auto& x : round(rd).games) {
            s += (s.empty() ? "" : " ") + std::string(1, char('A' + x->whitenr)) + "-"
                + std::string(1, char('A' + x->blacknr));
            if (x->reslt != RES_NONE)
                s += " " + resultText(x->reslt);
        }
        return s;
    }
};

// The schedule stands, but a player who sits the round out does not play it:
// the one who is there wins by forfeit, and the absence is kept with the
// forfeit, so that the round scores each player once.
TEST_F(RoundRobinRunTest, TheScheduledGameOfAnAbsentPlayerIsAForfeit)
{
    players(7); // Berger round 1: 2-7, 3-6, 4-5 and the bye for 1
    round();
    absence(round(0), 0, ABS_WITH_MSG); // the bye's player keeps his absence
    absence(round(0), 1, ABS_NO_MEMBER);
    absence(round(0), 3, ABS_DRAW_BYE);
    absence(round(0), 4, ABS_LOSS_BYE);
    ASSERT_TRUE(generateGames(g, 0, { PairingOptions::realRun }));
    const Plround& r = round(0);
    EXPECT_EQ(results(0), "B-G 0-1F C-F D-E 0-0F");
    ASSERT_EQ(r.nrabsences(), 1);
    EXPECT_EQ(r.getPlayerStatus(0), ABS_WITH_MSG);
    EXPECT_TRUE(g.compok(0, 0, RoundCheck { 1, 2 }));
    auto name = [&](int pl) { return g.player(pl)->displayName(); };
    EXPECT_NE(console.str().find("Round 1: the scheduled games of absent players are forfeits; their absences are "
                                 "kept with them:\n"
                  + name(1) + " (No member) - " + name(6) + " 0-1F\n" + name(3) + " (" + absenceText(ABS_DRAW_BYE)
                  + ") - " + name(4) + " (" + absenceText(ABS_LOSS_BYE) + ") 0-0F:OK"),
        std::string::npos)
        << console.str();
}

// An absence entered for a round stays recorded when it makes the player's
// scheduled game a forfeit: it is kept with the forfeit, so pairing the
// round again makes the same forfeit, and the absence comes back as entered
// when the round's games go (removed by the round tool or one by one).
struct KeptAbsenceCase
{
    const char* what;
    int reason;
    const char* note; // a line of the absence's memo; empty none
};

void PrintTo(const KeptAbsenceCase& c, std::ostream* os)
{
    *os << c.what;
}

const KeptAbsenceCase keptAbsenceCases[] = {
    { "draw bye", ABS_DRAW_BYE, "" },
    { "absence with message", ABS_WITH_MSG, "ill, phoned on Friday" },
};

struct KeptAbsence : RoundRobinRunTest, ::testing::WithParamInterface<KeptAbsenceCase>
{
    // Six players, rounds 1 and 2 paired, round 3 (Berger: B-F C-A D-E)
    // holding only the absence of C.
    KeptAbsence()
    {
        players(6);
        for (int rd = 0; rd < 2; ++rd) {
            round();
            EXPECT_TRUE(generateGames(g, rd, { PairingOptions::realRun })) << console.str();
        }
        Absence& a = absence(round(), 2, GetParam().reason);
        if (*GetParam().note)
            a.absenceMemo.addLine(GetParam().note);
    }
    // An absence as "C draw bye 'note'" (reason by its text).
    static std::string entry(const Absence& a)
    {
        return std::string(1, char('A' + a.playernr)) + " " + absenceText(a.reason) + " '" + a.absenceMemo.text() + "'";
    }
    // The round's absences, and those kept with its games.
    std::string entered(int rd)
    {
        std::string s;
        for (const auto& a : round(rd).absences)
            s += entry(*a) + ";";
        return s;
    }
    std::string keptWithGames(int rd)
    {
        std::string s;
        for (const auto& x : round(rd).games)
            for (const auto& a : round(rd).yieldedAbsences(*x))
                s += entry(*a) + ";";
        return s;
    }
};

TEST_P(KeptAbsence, PairingAgainMakesTheSameForfeitAndRemovingTheGamesGivesTheAbsenceBack)
{
    const std::string asEntered = entered(2);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(generateGames(g, 2, { PairingOptions::realRun })) << console.str();
        EXPECT_EQ(results(2), "B-F C-A 0-1F D-E");
        EXPECT_EQ(entered(2), "");
        EXPECT_EQ(keptWithGames(2), asEntered);
        EXPECT_TRUE(g.compok(0, 2, RoundCheck { 1, 2 }));
    }
    // Pairing again after a failed run sees the round as it was.
    const std::string before = saved();
    comp.rrmethod = 2;
    EXPECT_FALSE(generateGames(g, 2, { PairingOptions::realRun }));
    comp.rrmethod = 0;
    EXPECT_EQ(saved(), before);

    round(2).remfree();
    EXPECT_EQ(round(2).nrgames(), 0);
    EXPECT_EQ(entered(2), asEntered);
    ASSERT_TRUE(generateGames(g, 2, { PairingOptions::realRun })) << console.str();
    EXPECT_EQ(results(2), "B-F C-A 0-1F D-E");
    EXPECT_EQ(keptWithGames(2), asEntered);

    // One game removed: that game's absences only.
    round(2).remgame(0);
    EXPECT_EQ(entered(2), "");
    round(2).remgame(0);
    EXPECT_EQ(entered(2), asEntered);
    EXPECT_EQ(keptWithGames(2), "");
}

INSTANTIATE_TEST_SUITE_P(Reasons, KeptAbsence, ::testing::ValuesIn(keptAbsenceCases),
    [](const auto& info) { return std::string(info.param.reason == ABS_DRAW_BYE ? "DrawBye" : "WithMessage"); });

// The run's check of the earlier rounds holds for a round robin too: a round
// that scores a player twice stops the next pairing. Games without results
// do not, as a cycle's rounds are paired before they are played.
TEST_F(RoundRobinRunTest, EarlierRoundsAreCheckedButNeedNoResults)
{
    players(4);
    for (bool fide : { false, true }) {
        SCOPED_TRACE(fide);
        comp.fideMode = fide;
        while (g.nrrounds() > 0)
            g.remround(g.nrrounds() - 1);
        round();
        round();
        ASSERT_TRUE(generateGames(g, 0, { PairingOptions::realRun })) << console.str();
        ASSERT_TRUE(generateGames(g, 1, { PairingOptions::realRun })) << console.str();
        absence(round(1), 0, ABS_NO_MEMBER); // beside his game
        round();
        InfoForm->lines.clear();
        EXPECT_FALSE(generateGames(g, 2, { PairingOptions::realRun }));
        EXPECT_EQ(round(2).nrgames(), 0);
        ASSERT_FALSE(InfoForm->lines.empty());
        EXPECT_EQ(InfoForm->lines.front(), "Round 2: " + g.player(0)->displayName() + " appears too often.");
    }
}

} // namespace roundrobin_test
