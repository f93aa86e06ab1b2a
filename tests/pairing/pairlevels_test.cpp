// The pair levels and colour rules of a pairing session, on small groups
// with histories: repeated opponents, colour limits, runs of one colour,
// teams, rating limits, prohibitions and the colour choices of a pair.

#include "competition/masterdata.h"
#include "pairing/pairreasons.h"
#include "records/options_event.h"
#include "records/options_systems.h"
#include "tests/pairing/pairingfixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace pairlevels_test {

// One game of a history: white, black and the result.
struct G
{
    int w, b, res = RES_DRAW;
};
using Rounds = std::vector<std::vector<G>>;

// Eight players A..H; the pair looked at is A (0) and B (1), the others are
// the opponents the histories need. The pairing round follows the history.
struct LevelTest : PairingTest
{
    LevelTest()
    {
        players(8);
        g.tgtrounds = 20; // far from the last round: nobody may break colour limits
    }
    std::unique_ptr<Pairings> pair(const Rounds& history, const std::function<void()>& setup = {})
    {
        for (const auto& games : history) {
            Plround& r = round();
            for (const G& x : games)
                game(r, x.w, x.b, x.res);
        }
        if (setup)
            setup();
        return open(int(history.size()));
    }
};

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

struct LevelCase
{
    const char* name;
    Rounds history;
    std::function<void(LevelTest&)> setup;
    int level; // of (A, B) and (B, A)
    bool badcol;
    // The RefusalReason of (A, B) and of (B, A): the sides of a rule swap.
    int reasonAB, reasonBA;
};

void PrintTo(const LevelCase& c, std::ostream* os)
{
    *os << c.name;
}

// Replays allowed in the next round.
void replays(LevelTest& t)
{
    t.comp.maxsamepairing = 2;
    t.comp.maxSamePairingPerPeriod = 2;
    t.comp.roundsBetwSamePairing = 0;
}

const LevelCase levelCases[] = {
    { "strangers", { { { A, C }, { D, B } } }, {}, 8, false, RR_NONE, RR_NONE },
    { "met once, one meeting allowed", { { { A, B } } }, {}, 0, false, RR_MAX_PAIRINGS, RR_MAX_PAIRINGS },
    { "met in the previous round, no spacing", { { { A, C }, { D, B } }, { { B, A } } }, replays, 8, false, RR_NONE,
        RR_NONE },
    { "met in the previous round, one round between", { { { A, C }, { D, B } }, { { B, A } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.roundsBetwSamePairing = 1;
        },
        2, false, RR_ROUNDS_BETWEEN, RR_ROUNDS_BETWEEN },
    { "met in the previous round, one game between", { { { A, C }, { D, B } }, { { B, A } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.playsBetwSamePairing = 1;
        },
        2, false, RR_GAMES_SINCE_FIRST, RR_GAMES_SINCE_FIRST },
    // A had black against B and two whites since: alternation gives him
    // white again, beyond the colour difference of 2.
    { "replay would pass the colour difference",
        { { { B, A, RES_BLACK_WINS } }, { { A, C, RES_WHITE_WINS }, { D, B } }, { { A, D, RES_WHITE_WINS }, { B, E } },
            { { A, E, RES_WHITE_WINS }, { F, B } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.maxsamecolor = 5;
        },
        3, true, RR_MUTUAL_FIRST_OWN_BALANCE, RR_MUTUAL_SECOND_OWN_BALANCE },
    { "the same in the last round, A may break the limits",
        { { { B, A, RES_BLACK_WINS } }, { { A, C, RES_WHITE_WINS }, { D, B, RES_WHITE_WINS } },
            { { A, D, RES_WHITE_WINS }, { B, E, RES_BLACK_WINS } },
            { { A, E, RES_WHITE_WINS }, { F, B, RES_WHITE_WINS } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.maxsamecolor = 5;
            t.g.tgtrounds = 5;
        },
        8, true, RR_NONE, RR_NONE },
    { "the same when both must be allowed to break",
        { { { B, A, RES_BLACK_WINS } }, { { A, C, RES_WHITE_WINS }, { D, B, RES_WHITE_WINS } },
            { { A, D, RES_WHITE_WINS }, { B, E, RES_BLACK_WINS } },
            { { A, E, RES_WHITE_WINS }, { F, B, RES_WHITE_WINS } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.maxsamecolor = 5;
            t.g.tgtrounds = 5;
            t.comp.wideColBreak = false;
        },
        3, true, RR_MUTUAL_FIRST_OWN_BALANCE, RR_MUTUAL_SECOND_OWN_BALANCE },
    { "strangers both at the colour difference", { { { A, C }, { B, D } }, { { A, E }, { B, F } } },
        [](LevelTest& t) { t.comp.maxsamecolor = 5; }, 3, true, RR_BOTH_BLACK_BALANCE, RR_BOTH_BLACK_BALANCE },
    { "strangers both at the same-colour run", { { { A, C }, { B, D } }, { { A, E }, { B, F } } },
        [](LevelTest& t) { t.comp.maxcoldif = 5; }, 4, true, RR_BOTH_BLACK_RUN, RR_BOTH_BLACK_RUN },
    { "one at the run, one due the other colour", { { { A, C }, { D, B } }, { { A, E }, { F, B } } }, {}, 8, false,
        RR_NONE, RR_NONE },
    { "met once, one meeting per period", { { { A, B } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.maxSamePairingPerPeriod = 1;
        },
        1, false, RR_MAX_PAIRINGS_PERIOD, RR_MAX_PAIRINGS_PERIOD },
    { "B sat out since they met, one game between", { { { A, B } }, { { C, A } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.playsBetwSamePairing = 1;
        },
        2, false, RR_GAMES_SINCE_SECOND, RR_GAMES_SINCE_FIRST },
    // Alternation gives A white; B's balance of -1 asks for white too.
    { "replay against the other's colour difference", { { { B, A } }, { { A, C }, { D, B } }, { { F, B } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.maxcoldif = 1;
            t.comp.maxsamecolor = 5;
        },
        3, true, RR_MUTUAL_FIRST_OTHER_BALANCE, RR_MUTUAL_SECOND_OTHER_BALANCE },
    { "strangers both due white by the colour difference", { { { C, A }, { D, B } }, { { E, A }, { F, B } } },
        [](LevelTest& t) { t.comp.maxsamecolor = 5; }, 3, true, RR_BOTH_WHITE_BALANCE, RR_BOTH_WHITE_BALANCE },
    { "strangers both due white by the run", { { { C, A }, { D, B } }, { { E, A }, { F, B } } },
        [](LevelTest& t) { t.comp.maxcoldif = 5; }, 4, true, RR_BOTH_WHITE_RUN, RR_BOTH_WHITE_RUN },
    // Alternation gives A white after two whites of his own ...
    { "replay would pass the same-colour run", { { { B, A } }, { { A, C }, { D, B } }, { { A, E }, { B, F } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.maxcoldif = 5;
        },
        4, true, RR_MUTUAL_FIRST_OWN_RUN, RR_MUTUAL_SECOND_OWN_RUN },
    // ... or after B's two blacks.
    { "replay against the other's run", { { { B, A } }, { { A, C }, { D, B } }, { { E, A }, { F, B } } },
        [](LevelTest& t) {
            replays(t);
            t.comp.maxcoldif = 5;
        },
        4, true, RR_MUTUAL_FIRST_OTHER_RUN, RR_MUTUAL_SECOND_OTHER_RUN },
    { "prohibited pair", { { { A, C }, { D, B } } },
        [](LevelTest& t) {
            auto& pp = *t.g.playerProhibiteds[size_t(t.g.addPlayerProhibited())];
            pp.player1 = B;
            pp.player2 = A;
        },
        5, false, RR_PROHIBITED, RR_PROHIBITED },
    { "meet in a later round, future pairings forbidden", { { { A, C }, { D, B } } },
        [](LevelTest& t) {
            t.comp.forbidFuturePairings = true;
            t.round();
            t.game(t.round(), B, A, RES_NONE);
        },
        5, false, RR_FUTURE_PAIRING, RR_FUTURE_PAIRING },
    { "meet in a later round, allowed", { { { A, C }, { D, B } } },
        [](LevelTest& t) {
            t.round();
            t.game(t.round(), B, A, RES_NONE);
        },
        8, false, RR_NONE, RR_NONE },
    { "team mates", {},
        [](LevelTest& t) {
            t.comp.allowTeamMatesPairing = false;
            t.g.players[A]->team = t.g.players[B]->team = t.comp.addTeam();
        },
        6, false, RR_TEAM_MATES, RR_TEAM_MATES },
    { "team mates of a weak team", {},
        [](LevelTest& t) {
            t.comp.allowTeamMatesPairing = false;
            const int team = t.comp.addTeam();
            t.comp.teams[size_t(team)]->weakTeam = true;
            t.g.players[A]->team = t.g.players[B]->team = team;
            t.g.players[C]->team = team;
        },
        8, false, RR_NONE, RR_NONE },
    { "start ratings 250 apart, limit 200", {},
        [](LevelTest& t) {
            t.comp.maxPosDifType = 3;
            t.comp.maxPosDif = 200;
            t.g.players[A]->initrating = 2100;
            t.g.players[B]->initrating = 1850;
        },
        7, false, RR_POSITION_DIFFERENCE, RR_POSITION_DIFFERENCE },
    { "unrated against a limit of 200", {},
        [](LevelTest& t) {
            t.comp.maxPosDifType = 3;
            t.comp.maxPosDif = 200;
            t.g.players[A]->initrating = 2100;
            t.g.players[B]->initrating = 0;
        },
        8, false, RR_NONE, RR_NONE },
    { "rating limit lifted from round 1 on", { { { A, C }, { D, B } } },
        [](LevelTest& t) {
            t.comp.maxPosDifType = 3;
            t.comp.maxPosDif = 10;
            t.comp.posDifLimitType = 1;
            t.comp.posDifLimit = 1;
        },
        8, false, RR_NONE, RR_NONE },
};

struct LevelCaseTest : LevelTest, testing::WithParamInterface<LevelCase>
{
};

TEST_P(LevelCaseTest, PairLevelsClimbTheRulesInOrder)
{
    const LevelCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto pt = pair(c.history, [&] {
        if (c.setup)
            c.setup(*this);
    });
    EXPECT_EQ(pt->p(A, B).critlevel, c.level);
    EXPECT_EQ(pt->p(B, A).critlevel, c.level);
    EXPECT_EQ(bool(pt->p(A, B).badcol), c.badcol);
    EXPECT_EQ(pt->canPair(A, B), c.level == 8);
    int rsn = -1;
    EXPECT_EQ(pt->determinecritlevel(A, B, rsn), c.level);
    EXPECT_EQ(rsn, c.reasonAB);
    EXPECT_EQ(pt->determinecritlevel(B, A, rsn), c.level);
    EXPECT_EQ(rsn, c.reasonBA);
}

INSTANTIATE_TEST_SUITE_P(Rules, LevelCaseTest, testing::ValuesIn(levelCases));

struct ForfeitCase
{
    bool asPlay, colour;
    int nrplays;
    Colour colourA;
    int balance;
};

void PrintTo(const ForfeitCase& c, std::ostream* os)
{
    *os << "forfeitAsPlay " << c.asPlay << ", adjColorOnForfeit " << c.colour;
}

struct ForfeitTest : LevelTest, testing::WithParamInterface<ForfeitCase>
{
};

TEST_P(ForfeitTest, ForfeitCountsNoMeetingUnlessPlayedAndNoColourUnlessAsked)
{
    const ForfeitCase& c = GetParam();
    auto pt = pair({ { { A, B, RES_FORF_WHITE_WINS } } }, [&] {
        comp.forfeitAsPlay = c.asPlay;
        comp.adjColorOnForfeit = c.colour;
    });
    EXPECT_EQ(pt->history(A, B).nrplays, c.nrplays);
    EXPECT_EQ(pt->pi[A].colors[0], c.colourA);
    EXPECT_EQ(pt->history(A, B).balance, c.balance);
    EXPECT_EQ(pt->canPair(A, B), c.nrplays == 0);
    EXPECT_EQ(pt->pi[A].gameCount, c.nrplays);
}

INSTANTIATE_TEST_SUITE_P(Options, ForfeitTest,
    testing::Values(ForfeitCase { false, false, 0, Colour::None, 0 }, ForfeitCase { false, true, 0, Colour::White, 0 },
        ForfeitCase { true, false, 1, Colour::None, 0 }, ForfeitCase { true, true, 1, Colour::White, 1 }));

TEST_F(LevelTest, GroupAnswersFuturePairingsAndColourBreaks)
{
    // A won twice with white, B lost twice with white; the next round is the last.
    auto pt = pair({ { { A, C, RES_WHITE_WINS }, { B, D, RES_BLACK_WINS } },
                       { { A, E, RES_WHITE_WINS }, { B, F, RES_BLACK_WINS } } },
        [&] {
            g.tgtrounds = 3;
            game(round(), D, E, RES_NONE);
            game(round(), F, C, RES_NONE);
        });
    EXPECT_TRUE(g.isFuturePairing(C, F, 2));
    EXPECT_TRUE(g.isFuturePairing(F, C, 0));
    EXPECT_FALSE(g.isFuturePairing(C, F, 3));
    EXPECT_FALSE(g.isFuturePairing(D, E, 2)); // in the pairing round itself
    EXPECT_TRUE(g.players[A]->canColorBreak());
    EXPECT_FALSE(g.players[B]->canColorBreak());
    EXPECT_TRUE(g.ignoreColorRules(A, B));
    comp.wideColBreak = false;
    EXPECT_FALSE(g.ignoreColorRules(A, B));
    EXPECT_FALSE(g.ignoreColorRules(B, C));
}

TEST_F(LevelTest, FinishedAdjournedGameCountsNothing)
{
    auto pt = pair({ { { A, B, RES_FINISHED } } });
    EXPECT_EQ(pt->history(A, B).nrplays, 0);
    EXPECT_EQ(pt->pi[A].colors[0], Colour::None);
    EXPECT_FALSE(pt->pi[A].active);
    EXPECT_EQ(pt->p(A, B).critlevel, 8);
}

// The table is filled for each pair once and mirrored, from what the rules
// read of each player gathered beforehand; every cell must be what the rule
// gives for it alone, read from the session's records.
void expectTablesAgreeWithTheRules(const std::function<void(Competition&)>& options)
{
    Competition gen;
    generate::competition(gen, 31, 6);
    gen.maxsamepairing = 2;
    gen.maxSamePairingPerPeriod = 2;
    gen.roundsBetwSamePairing = 1;
    gen.forfeitAsPlay = true;
    gen.mutualpref = 3;
    if (options)
        options(gen);
    CompGroup& gg = *gen.groups.front();
    // The circle method never repeats: the first round is played again with
    // the colours reversed.
    Plround& extra = generate::addRound(gg);
    for (const auto& game : gg.rounds[0]->games)
        generate::addGame(extra, game->blacknr, game->whitenr, RES_DRAW);
    gg.addround(false);
    gg.calcranking(6, {}, gen.getPairingOrder(), -1);
    Pairings pt(gg, {}, nullptr, false, 7);
    int met = 0;
    for (int i = 0; i < pt.size; ++i)
        for (int j = 0; j < pt.size; ++j) {
            met += pt.history(i, j).nrplays > 1;
            const pairing cell = pt.p(i, j);
            int rsn = 0;
            ASSERT_EQ(cell.critlevel, pt.determinecritlevel(i, j, rsn)) << i << " " << j;
            ASSERT_EQ(cell.badcol, pt.p(i, j).badcol) << i << " " << j;
            ASSERT_EQ(cell.colLevel, pt.p(j, i).colLevel) << i << " " << j;
            // The colours are chosen once per pair, for the lower number.
            if (i >= j)
                continue;
            const Colour cp = pt.determineColorPref(i, j, true, 0, rsn);
            ASSERT_EQ(cell.colPref, cp) << i << " " << j;
            ASSERT_EQ(pt.p(j, i).colPref, opposite(cp)) << i << " " << j;
        }
    EXPECT_GT(met, 0);
}

TEST_F(LevelTest, TablesAgreeWithTheRulesCellByCell)
{
    expectTablesAgreeWithTheRules({});
}

// The colour histories have a round without a colour where the odd player
// sat out, and a forfeit may leave one too; the limits are set where some
// of the 31 reach them after six rounds.
struct TableCase
{
    const char* name;
    bool ignAbsRounds, stopWhenOutOfGames, adjColorOnForfeit;
    int maxcoldif, maxsamecolor;
};

void PrintTo(const TableCase& c, std::ostream* os)
{
    *os << c.name;
}

struct TableTest : LevelTest, testing::WithParamInterface<TableCase>
{
};

TEST_P(TableTest, TablesAgreeWithTheRulesCellByCell)
{
    const TableCase& c = GetParam();
    expectTablesAgreeWithTheRules([&](Competition& comp) {
        comp.ignAbsRounds = c.ignAbsRounds;
        comp.stopWhenOutOfGames = c.stopWhenOutOfGames;
        comp.adjColorOnForfeit = c.adjColorOnForfeit;
        comp.maxcoldif = c.maxcoldif;
        comp.maxsamecolor = c.maxsamecolor;
    });
}

INSTANTIATE_TEST_SUITE_P(Options, TableTest,
    testing::Values(TableCase { "skip rounds without a colour", true, true, true, 2, 2 },
        TableCase { "skip them, go on past the shorter", true, false, false, 2, 2 },
        TableCase { "every round, stop at the shorter", false, true, false, 2, 2 },
        TableCase { "every round, go on", false, false, true, 2, 2 },
        TableCase { "colour difference limit only", true, false, true, 1, 9 },
        TableCase { "run limit only", false, true, false, 9, 1 },
        TableCase { "limits nobody reaches", false, false, false, 9, 9 }),
    [](const testing::TestParamInfo<TableCase>& info) { return "Case" + std::to_string(info.index); });

struct ColourCase
{
    const char* name;
    Rounds history;
    std::function<void(LevelTest&)> setup;
    Colour colour; // of A against B; None: open
    int rsn;
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

void tieToSettings(LevelTest& t)
{
    t.comp.preferredPlayer = 0;
    t.comp.acolselect = 1;
}

const ColourCase colourCases[] = {
    { "all equal: the lower player number gets white", {},
        [](LevelTest& t) {
            tieToSettings(t);
            t.comp.acolprefcol = TIE_COLOUR_WHITE;
        },
        Colour::White, CR_SETTINGS },
    { "all equal, the selected player gets black", {},
        [](LevelTest& t) {
            tieToSettings(t);
            t.comp.acolprefcol = TIE_COLOUR_BLACK;
        },
        Colour::Black, CR_SETTINGS },
    { "all equal, alternating: open until the game is made", {},
        [](LevelTest& t) {
            tieToSettings(t);
            t.comp.acolprefcol = TIE_COLOUR_ALTERNATE;
        },
        Colour::None, 0 },
    { "lower balance gets white", { { { A, C }, { D, B } } }, {}, Colour::Black, CR_LOWER_BALANCE },
    { "the player at the limit gets the other colour", { { { A, C }, { B, D } }, { { A, E }, { F, B } } }, {},
        Colour::Black, CR_COLOUR_BALANCE },
    { "the player at the limit gets the other colour, by strength", { { { A, C }, { B, D } }, { { A, E }, { F, B } } },
        [](LevelTest& t) { t.comp.pickOnStrength = true; }, Colour::Black, CR_BOTH_PREFER },
    { "replay alternates", { { { A, B } } }, {}, Colour::Black, CR_ALTERNATE },
    { "replay balanced: alternation", { { { A, B } }, { { B, A } } },
        [](LevelTest& t) { t.comp.mutualpref = MUTUAL_BALANCE_ALTERNATE; }, Colour::White, CR_ALTERNATE },
    { "replay balanced, balance only: the runs decide", { { { A, B } }, { { B, A } } },
        [](LevelTest& t) { t.comp.mutualpref = MUTUAL_BALANCE; }, Colour::White, CR_FEWER_RECENT_WHITES },
    { "equal balances: the better score gets his due colour", { { { C, A, RES_BLACK_WINS }, { D, B } } }, {},
        Colour::White, CR_POSITION },
    { "equal balances, B scored more", { { { C, A }, { D, B, RES_BLACK_WINS } } }, {}, Colour::Black, CR_POSITION },
    // A won twice with white and may break the limits in the last round;
    // B, who lost twice with white, gets the black he must have.
    { "colour breaker blamed",
        { { { A, C, RES_WHITE_WINS }, { B, D, RES_BLACK_WINS } },
            { { A, E, RES_WHITE_WINS }, { B, F, RES_BLACK_WINS } } },
        [](LevelTest& t) {
            t.comp.maxsamecolor = 5;
            t.comp.blameColBreaker = true;
            t.g.tgtrounds = 3;
        },
        Colour::White, CR_COLOUR_BREAK },
};

struct ColourCaseTest : LevelTest, testing::WithParamInterface<ColourCase>
{
};

TEST_P(ColourCaseTest, ColourOfAPairFollowsTheFirstRuleThatDecides)
{
    const ColourCase& c = GetParam();
    SCOPED_TRACE(c.name);
    auto pt = pair(c.history, [&] {
        if (c.setup)
            c.setup(*this);
    });
    int rsn = -1;
    EXPECT_EQ(pt->determineColorPref(A, B, true, 0, rsn), c.colour);
    EXPECT_EQ(rsn, c.rsn);
    EXPECT_EQ(pt->p(A, B).colPref, c.colour);
    EXPECT_EQ(pt->p(B, A).colPref, opposite(c.colour));
}

INSTANTIATE_TEST_SUITE_P(Rules, ColourCaseTest, testing::ValuesIn(colourCases));

// The last colour rule when the setting is the one FIDE mode requires
// ("Lower available pairing nr", alternating) and nothing else tells the
// two apart. Where the round is paired by FIDE's Dutch rules (FIDE mode, or
// Dutch engine 17) the higher-ranked player, by score and then pairing
// number, gets the initial colour when his pairing number is odd; elsewhere
// the colour follows the parity of the lower available pairing number.
// A (pairing number 1) lost the first round, B (2) and C (3) drew.
struct InitialColourCase
{
    const char* name;
    std::function<void(Competition&)> setup;
    int a, b;
    Colour colour; // of a against b when the game is made
};

void PrintTo(const InitialColourCase& c, std::ostream* os)
{
    *os << c.name;
}

void engine17(Competition& c)
{
    c.swissRtgAlg = DUTCH_OVRANDO17;
}

const InitialColourCase initialColourCases[] = {
    { "engine 17: C ranks higher by score, odd: white", engine17, A, C, Colour::Black },
    { "engine 17: the same asked the other way round", engine17, C, A, Colour::White },
    { "engine 17: equal scores, B ranks higher, even: black", engine17, C, B, Colour::White },
    { "engine 17, black first: C gets black",
        [](Competition& c) {
            engine17(c);
            c.acolfirstcol = FIRST_COLOUR_BLACK;
        },
        A, C, Colour::White },
    { "FIDE mode with another engine",
        [](Competition& c) {
            c.swissRtgAlg = DUTCH_OVRANDO15;
            c.fideMode = true;
        },
        A, C, Colour::Black },
    { "engine 15 outside FIDE mode: the lower number is even, a white",
        [](Competition& c) { c.swissRtgAlg = DUTCH_OVRANDO15; }, A, C, Colour::White },
    { "engine 15 outside FIDE mode: the lower number is odd, a black",
        [](Competition& c) { c.swissRtgAlg = DUTCH_OVRANDO15; }, C, B, Colour::Black },
    { "engine 17 with the lower player number selected: as designed",
        [](Competition& c) {
            engine17(c);
            c.acolselect = 1;
        },
        A, C, Colour::White },
    { "Burstein variant: as designed",
        [](Competition& c) {
            c.swsvariant = SWISS_BURSTEIN;
            c.swissBurstAlg = BURSTEIN_OVRANDO17;
        },
        A, C, Colour::White },
};

struct InitialColourTest : LevelTest, testing::WithParamInterface<InitialColourCase>
{
};

TEST_P(InitialColourTest, SettingsRuleGivesTheInitialColourByRankUnderFideRules)
{
    const InitialColourCase& c = GetParam();
    auto pt = pair({ { { A, D, RES_BLACK_WINS }, { B, E }, { C, F } } }, [&] {
        comp.swsvariant = SWISS_DUTCH;
        comp.acolselect = 2;
        comp.acolprefcol = TIE_COLOUR_ALTERNATE;
        comp.acolfirstcol = FIRST_COLOUR_WHITE;
        c.setup(comp);
    });
    int rsn = 0;
    EXPECT_EQ(pt->pickColorOnSettings(c.a, c.b, false, 0, rsn), c.colour);
    EXPECT_EQ(rsn, CR_SETTINGS);
}

INSTANTIATE_TEST_SUITE_P(Rules, InitialColourTest, testing::ValuesIn(initialColourCases));

struct HistoryCase
{
    bool ignAbs, stopOut;
    Colour colour;
};

void PrintTo(const HistoryCase& c, std::ostream* os)
{
    *os << "ignAbsRounds " << c.ignAbs << ", stopWhenOutOfGames " << c.stopOut;
}

struct HistoryTest : LevelTest, testing::WithParamInterface<HistoryCase>
{
};

// A: white, then no game; B: black, then white.
TEST_P(HistoryTest, HistoryRuleWalksBackFromThePreviousRound)
{
    const HistoryCase& c = GetParam();
    auto pt = pair({ { { A, C }, { D, B } }, { { B, E } } }, [&] {
        comp.ignAbsRounds = c.ignAbs;
        comp.stopWhenOutOfGames = c.stopOut;
    });
    int rsn = 0;
    EXPECT_EQ(pt->pickColorOnHistory(A, B, rsn), c.colour);
}

INSTANTIATE_TEST_SUITE_P(Options, HistoryTest,
    testing::Values(HistoryCase { false, true, Colour::White }, // A none, B white: A gets B's colour
        HistoryCase { true, true, Colour::None }, // white against white, then A is out of games
        HistoryCase { true, false, Colour::Black })); // ... counted as none: A gets B's black

// A sat out the first two rounds, then white and black; B black and white
// twice: equal balances, and the same colours as far as A's history goes.
// Only the end of A's history decides, in the table as in the rule alone.
TEST_P(HistoryTest, TableCellAgreesWhereTheShorterHistoryEnds)
{
    const HistoryCase& c = GetParam();
    constexpr int G = 6, H = 7;
    auto pt
        = pair({ { { B, C }, { D, E } }, { { F, B }, { G, H } }, { { A, C }, { B, D } }, { { E, A }, { F, B } } }, [&] {
              comp.ignAbsRounds = c.ignAbs;
              comp.stopWhenOutOfGames = c.stopOut;
              // No rule after it chooses a colour at set-up.
              comp.preferredPlayer = 0;
              comp.acolprefcol = TIE_COLOUR_ALTERNATE;
          });
    const Colour colour = c.ignAbs && c.stopOut ? Colour::None : Colour::Black;
    int rsn = 0;
    EXPECT_EQ(pt->pickColorOnHistory(A, B, rsn), colour);
    EXPECT_EQ(pt->p(A, B).colPref, colour);
    EXPECT_EQ(pt->determineColorPref(A, B, true, 0, rsn), colour);
}

TEST_F(LevelTest, HistoryRuleSkipsRoundsWithoutAGame)
{
    // A white then no game, B black in the previous round: A gets black.
    comp.ignAbsRounds = true;
    auto pt = pair({ { { A, C }, { B, D } }, { { E, B } } });
    int rsn = 0;
    EXPECT_EQ(pt->pickColorOnHistory(A, B, rsn), Colour::Black);
    EXPECT_EQ(rsn, CR_HISTORY);
}

TEST_F(LevelTest, ColourLevelsMeasureHowMuchTheColoursHurt)
{
    // A: two whites (wants black, 4); B: white (wants black, 2); C: black
    // (wants white, 2); D: white then black (run: wants white, 1).
    auto pt = pair({ { { A, E }, { B, F }, { D, C } }, { { A, F }, { E, D } } }, [&] { comp.maxsamecolor = 5; });
    EXPECT_EQ(pt->pi[A].wantColor, -4);
    EXPECT_EQ(pt->pi[B].wantColor, -2);
    EXPECT_EQ(pt->pi[C].wantColor, 2);
    EXPECT_EQ(pt->pi[D].wantColor, 1);
    EXPECT_EQ(pt->p(A, B).colLevel, 2); // both want black: the milder wish is broken
    EXPECT_EQ(pt->p(A, C).colLevel, 0);
    EXPECT_EQ(pt->p(A, A).colLevel, 5);
    EXPECT_TRUE(pt->colorCompatible(A, C));
    EXPECT_FALSE(pt->colorCompatible(A, B));
    EXPECT_TRUE(pt->colorCompatible(A, B, 2));
    EXPECT_EQ(pt->p(A, B).colweight(), 2);
    EXPECT_EQ(pt->p(A, A).colweight(), 10);
}

} // namespace pairlevels_test
