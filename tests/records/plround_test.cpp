/*
 * Exercises Plround in memory: defaults and names, consistency checks, the Amsterdam pool
 * division, editing and copying of records, removing and swapping players, sorting and queries.
 * The fixture supplies one competition and one group; a test sets their options directly, calls
 * the round and then looks at its games, absences and byes. These records refer to players by
 * index in the group, so the editing tests follow how indices shift or trade places. Games and
 * absences also carry their own position, which expectIndexed checks after a list has changed. The
 * figures of the pool division are left in the group, not in the round.
 */
#include "foundation/defaulttexts.h"
#include "foundation/tools.h"
#include "records/resultcodes.h"
#include "tests/records/roundfixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// ---------------------------------------------------------------- life cycle and names

TEST_F(RoundTest, NewRoundTakesItsDefaultsFromTheCompetition)
{
    // A new round takes over this setting as its own confirmed flag, which is why the flag is
    // expected to be false below.
    comp.allRoundsConfirmed = false;
    Plround& r = addRound();
    addRound();
    Plround& third = addRound();
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.name, "Round 1");
    EXPECT_EQ(third.name, "Round 3");
    EXPECT_EQ(r.date, encodeDate(2024, 5, 17));
    EXPECT_FALSE(r.confirmed);
    EXPECT_EQ(r.preferredPoolSize, 8);
    EXPECT_EQ(r.roundmeetings, 1);
    EXPECT_EQ(r.roundLayout, comp.mainRanking());
    EXPECT_EQ(r.nrgames() + r.nrabsences() + r.nrbyes(), 0);

    // With naming off the stored name stays empty, and roundName() makes up the default from the
    // position when asked: the fourth round gives "Round 4".
    comp.roundNaming = false;
    Plround& unnamed = addRound();
    EXPECT_EQ(unnamed.name, "");
    EXPECT_EQ(unnamed.roundName(), "Round 4");
    // The blanks stay in the field; roundName() trims what it returns.
    unnamed.name = "  Final ";
    EXPECT_EQ(unnamed.roundName(), "Final");
    // The date now wins in displayName(), even though the round has a name of its own.
    comp.dateAsRoundName = true;
    EXPECT_EQ(unnamed.displayName(), unnamed.dateString());
}

TEST_F(RoundTest, CountsInCalculationsByConfirmationAndPeriod)
{
    Plround& r = addRound();
    r.period = 2;
    // Both flags are off at first. Either the round's own confirmation or the competition-wide
    // setting has to be on before the round counts, and here the latter is switched on.
    r.confirmed = false;
    comp.allRoundsConfirmed = false;
    EXPECT_FALSE(r.useInCalc(-1));
    comp.allRoundsConfirmed = true;
    // A period of -1 asks for no particular period, so a round of period 2 passes; asked for
    // period 1, the same round does not count.
    EXPECT_TRUE(r.useInCalc(-1));
    EXPECT_TRUE(r.useInCalc(2));
    EXPECT_FALSE(r.useInCalc(1));
}

TEST_F(RoundTest, GamesPerPlayerFollowTheAmsterdamPools)
{
    Plround& r = addRound();
    EXPECT_EQ(r.gamesPerPlayerPerRound(), 1);
    EXPECT_TRUE(r.isSingleAppearance());
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    EXPECT_FALSE(r.isSingleAppearance());
    EXPECT_EQ(r.gamesPerPlayerPerRound(), 7); // a pool of 8 plays 7 games
    // In a pool of odd size one player is left over in each turn, so 7 players need 7 turns, as
    // many as 8 players do.
    r.preferredPoolSize = 7;
    r.roundmeetings = 2;
    EXPECT_EQ(r.gamesPerPlayerPerRound(), 14); // 6 games and a bye, twice
}

// ---------------------------------------------------------------- checks

TEST_F(RoundTest, SwissCheckReportsEveryProblem)
{
    addPlayers(5);
    Plround& r = addRound();
    // P1 gets two games and P4, below, two absences, while P2 and P3 appear once. Both games also
    // lack a final result, so each kind of check has something to find.
    addGame(r, 0, 1, RES_NONE);
    addGame(r, 0, 2, RES_ADJOURNED);
    addAbs(r, 3, ABS_PAIRING_BYE);
    addAbs(r, 3, ABS_MANUAL_BYE);
    // Player 5 (index 4) has nothing.
    std::vector<std::string> list;
    // The first argument lists the checks to run, the second a player index to leave out, with -1
    // for nobody. The messages come grouped by check, not by player.
    EXPECT_FALSE(r.roundok({ 1, 2, 3, 4, 5 }, -1, &list));
    const std::vector<std::string> expected = {
        "Round 1: too many pairing byes.",
        "Round 1: P1 appears too often.",
        "Round 1: P4 appears too often.",
        "Round 1: P5 appears not enough.",
        "Round 1: game P1-P2 has no result.",
        "Round 1: game P1-P3 is adjourned.",
    };
    EXPECT_EQ(list, expected);

    list.clear();
    // Check 1 looks for players who appear too little. P5 is the one such player and is left out;
    // P1 and P4, who appear too often, do not matter to it.
    EXPECT_TRUE(r.roundok({ 1 }, 4, &list)); // P5 excepted, and only check 1 asked
    EXPECT_TRUE(list.empty());
}

TEST_F(RoundTest, CheckKindsBySystem)
{
    addPlayers(4);
    struct Case
    {
        PairingSystem system;
        bool counted;
        bool ok;
        const char* why;
    } cases[] = {
        { SYSTEM_MANUAL, true, true, "a Manual round is always consistent" },
        { SYSTEM_SWISS, false, true, "a round that does not count is consistent" },
        { SYSTEM_SWISS, true, false, "Swiss: P3 has no game, P1 two" },
        { SYSTEM_KNOCKOUT, true, false, "Knock Out: P1 still appears too often" },
    };
    // The rounds are cleared for each case so that the new one is again at index 0 and its
    // messages begin with "Round 1".
    for (const Case& c : cases) {
        comp.pairingsyst = c.system;
        // Switched off so that the round's own confirmed flag alone decides whether it counts.
        comp.allRoundsConfirmed = false;
        grp.rounds.clear();
        Plround& r = addRound();
        r.confirmed = c.counted;
        // The two games give P1 two appearances, P2 and P4 one, and P3 none. A Swiss round fails
        // on both P1 and P3.
        addGame(r, 0, 1, RES_DRAW);
        addGame(r, 0, 3, RES_DRAW);
        std::vector<std::string> list;
        EXPECT_EQ(r.roundok({ 1, 2 }, -1, &list), c.ok) << c.why;
        // A player without a game is no fault in a knock-out, where losers drop out, so P3 must be
        // missing from the list.
        if (c.system == SYSTEM_KNOCKOUT) {
            EXPECT_EQ(list, std::vector<std::string> { "Round 1: P1 appears too often." }) << c.why;
        }
    }
}

TEST_F(RoundTest, RelaxedAmsterdamCheckCountsAnAbsentPlayerAsComplete)
{
    addPlayers(2);
    comp.pairingsyst = SYSTEM_AMSTERDAM;
    Plround& r = addRound();
    // P1 gets one absence of the three appearances asked for, P2 the full three, so the strict
    // check names P1 alone.
    r.preferredPoolSize = 4; // 3 appearances per player
    addAbs(r, 0, ABS_WITH_MSG);
    addAbs(r, 1, ABS_WITH_MSG);
    addAbs(r, 1, ABS_WITH_MSG);
    addAbs(r, 1, ABS_WITH_MSG);
    std::vector<std::string> list;
    EXPECT_FALSE(r.roundok({ 1, 2 }, -1, &list));
    EXPECT_EQ(list, std::vector<std::string> { "Round 1: P1 appears not enough." });
    // The relaxed check takes one absence of P1 as covering his whole round.
    comp.relaxedAmstChecking = true;
    EXPECT_TRUE(r.roundok({ 1, 2 }, -1));
}

TEST_F(RoundTest, CompleteAndHasResults)
{
    addPlayers(2);
    Plround& r = addRound();
    // An empty round has no game without a result, so the result check passes, while the
    // appearance checks fail because neither player is in the round.
    EXPECT_TRUE(r.roundHasResults({ 11 }));
    EXPECT_FALSE(r.roundHasResults({ 1, 2 }));

    // A resumed game still waits for its result, so it blocks both the result check and
    // completeness, the latter even with an empty list of checks.
    Game& g = addGame(r, 0, 1, RES_RESUMED);
    EXPECT_FALSE(r.roundHasResults({ 11 }));
    EXPECT_FALSE(r.roundcomplete({}, -1));
    g.reslt = RES_DRAW;
    EXPECT_TRUE(r.roundHasResults({}));
    EXPECT_TRUE(r.roundcomplete({ 1, 2 }, -1));
    // An absence can be unfinished too: this reason keeps the round incomplete until a final one
    // takes its place.
    Absence& a = addAbs(r, 1, ABS_RESUMED);
    EXPECT_FALSE(r.roundcomplete({}, -1));
    a.reason = ABS_WIN;
    EXPECT_TRUE(r.roundcomplete({}, -1));
    EXPECT_FALSE(r.roundcomplete({ 2 }, -1)); // player 2 now appears twice
}

// ---------------------------------------------------------------- Amsterdam pools

TEST_F(RoundTest, AmsterdamPoolArithmetic)
{
    struct Case
    {
        int P, N, grouping;
        // Pools come in a long, a medium and a short size. A size is filled in even where its
        // count is 0, as in the first case, which has no pool of 8.
        int pools, nrLong, longSize, nrMedium, mediumSize, nrShort, shortSize, games;
    } cases[] = {
        { 8, 14, 0, 2, 0, 8, 0, 8, 2, 7, 42 },
        { 8, 14, 1, 2, 1, 8, 0, 7, 1, 6, 43 },
        { 8, 13, 1, 2, 0, 8, 1, 7, 1, 6, 36 },
        { 8, 16, 0, 2, 2, 8, 0, 8, 0, 7, 56 },
        { 6, 17, 0, 3, 2, 6, 0, 6, 1, 5, 40 },
        { 8, 0, 0, 0, 0, 8, 0, 8, 0, 7, 0 },
        // Too few players for pools of 8: the smaller pools cannot take up the
        // empty seats, so the players are spread evenly.
        { 8, 10, 0, 2, 2, 5, 0, 5, 0, 4, 20 },
        { 8, 9, 1, 2, 1, 5, 0, 5, 1, 4, 16 },
        // No pool size: no pools.
        { 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    };
    // With pool size 8 and 14 players there are 2 pools and 2 empty seats. Grouping 0 takes one
    // seat from each pool: 7 and 7, so 21 + 21 = 42 games. Grouping 1 takes both from one pool: 8
    // and 6, so 28 + 15 = 43.
    Plround& r = addRound();
    for (const Case& c : cases) {
        r.preferredPoolSize = c.P;
        r.amstgrouping = c.grouping;
        // The call returns the number of games and leaves the division in the group's fields, so
        // these must be checked before the next case overwrites them.
        const int games = r.MRGames(c.N);
        EXPECT_EQ(grp.nrPools, c.pools) << c.P << "/" << c.N << "/" << c.grouping;
        EXPECT_EQ(grp.nrLongPools, c.nrLong) << c.P << "/" << c.N << "/" << c.grouping;
        EXPECT_EQ(grp.longPoolSize, c.longSize) << c.P << "/" << c.N << "/" << c.grouping;
        EXPECT_EQ(grp.nrMediumPools, c.nrMedium) << c.P << "/" << c.N << "/" << c.grouping;
        EXPECT_EQ(grp.mediumPoolSize, c.mediumSize) << c.P << "/" << c.N << "/" << c.grouping;
        EXPECT_EQ(grp.nrShortPools, c.nrShort) << c.P << "/" << c.N << "/" << c.grouping;
        EXPECT_EQ(grp.shortPoolSize, c.shortSize) << c.P << "/" << c.N << "/" << c.grouping;
        EXPECT_EQ(games, c.games) << c.P << "/" << c.N << "/" << c.grouping;
    }
    r.preferredPoolSize = 8;
    r.amstgrouping = 0;
    // Two pools of 8 give 2 * 28 = 56 games, and two meetings double that to 112.
    r.roundmeetings = 2;
    EXPECT_EQ(r.MRGames(16), 112);
}

TEST_F(RoundTest, AmsterdamPoolCountsAreNeverNegative)
{
    Plround& r = addRound();
    // The ranges take in pools of one player, an empty group, and many counts too small to fill
    // pools of the wanted size, where a plain subtraction of empty seats could go below zero.
    for (int grouping = 0; grouping < 2; ++grouping)
        for (int P = 1; P <= 12; ++P)
            for (int N = 0; N <= 40; ++N) {
                r.preferredPoolSize = P;
                r.amstgrouping = grouping;
                // This call fills the pool fields of the group that the checks below read, so it
                // has to come first in each round of the loop.
                const int pools = r.determineNrOfPools(N);
                EXPECT_GE(grp.nrLongPools, 0) << P << "/" << N << "/" << grouping;
                EXPECT_GE(grp.nrMediumPools, 0) << P << "/" << N << "/" << grouping;
                EXPECT_GE(grp.nrShortPools, 0) << P << "/" << N << "/" << grouping;
                EXPECT_EQ(grp.nrLongPools + grp.nrMediumPools + grp.nrShortPools, pools);
                EXPECT_GE(r.MRGames(N), 0);
                // Grouping 1 can also use medium pools, so long and short pools alone need not
                // seat everybody there.
                if (grouping == 0) { // pools of P and P - 1 seat everybody
                    EXPECT_EQ(grp.nrLongPools * grp.longPoolSize + grp.nrShortPools * grp.shortPoolSize, N)
                        << P << "/" << N;
                }
            }
}

// ---------------------------------------------------------------- editing

TEST_F(RoundTest, RemovingRecordsRenumbersTheRest)
{
    addPlayers(4);
    Plround& r = addRound();
    addGame(r, 0, 1);
    addGame(r, 2, 3);
    addGame(r, 1, 2);
    addAbs(r, 0, 1);
    addAbs(r, 1, 2);
    addAbs(r, 0, 3);
    // A valid position is returned as it was given; position 7 does not exist, gives -1 and leaves
    // the list alone.
    EXPECT_EQ(r.remgame(1), 1);
    EXPECT_EQ(r.remgame(7), -1);
    EXPECT_EQ(sides(r), (Pairs { { 0, 1 }, { 1, 2 } }));
    // The argument is a player, not a position: both absences of player 0 go in one call, and the
    // one left moves up to position 0.
    r.remPlayerAbsence(0);
    EXPECT_EQ(absent(r), (Pairs { { 1, 2 } }));
    expectIndexed(r);
    EXPECT_EQ(r.addBye(3), 0);
    EXPECT_EQ(r.addBye(1), 1);
    // Here the argument is a position in the list, not a player. Position 0 holds player 3, so the
    // bye of player 1 is what remains.
    EXPECT_EQ(r.remBye(0), 0);
    EXPECT_EQ(r.byes, std::vector<int> { 1 });
    EXPECT_EQ(r.remBye(5), -1);
}

TEST_F(RoundTest, DefaultAbsencesFollowTheStatusAndFideMode)
{
    addPlayers(4);
    grp.players[1]->defaultstatus = PDS_ABS_NO_MSG; // reason 1
    grp.players[2]->defaultstatus = PDS_LOSS_BYE; // reason 7
    grp.players[3]->defaultstatus = PDS_WIN_BYE; // reason 9
    Plround& r = addRound();
    // Player 0 keeps the status he was created with, which calls for no absence, so three records
    // are made for four players.
    r.addDefaultAbsences();
    EXPECT_EQ(absent(r), (Pairs { { 1, 1 }, { 2, 7 }, { 3, 9 } }));

    // In this mode an absence without message is no longer entered by default, so player 1 drops
    // out of the expected list.
    comp.fideMode = true;
    addGame(r, 0, 1);
    // A reset throws away the games and absences and then enters the default absences again, under
    // the rules of the moment.
    r.reset(); // a win bye is allowed before the last round only
    EXPECT_EQ(r.nrgames(), 0);
    EXPECT_EQ(absent(r), (Pairs { { 2, 7 }, { 3, 9 } }));
    // The index is set by hand to make this the last of the planned rounds. The win bye is then
    // refused while the loss bye stays.
    r.index = grp.tgtrounds - 1;
    r.reset();
    EXPECT_EQ(absent(r), (Pairs { { 2, 7 } }));
}

TEST_F(RoundTest, CopyingAbsencesLeavesOutPairingByes)
{
    addPlayers(5);
    Plround& from = addRound();
    addAbs(from, 0, ABS_PAIRING_BYE);
    addAbs(from, 1, ABS_MANUAL_BYE);
    addAbs(from, 2, ABS_WITH_MSG);
    Absence& ext = addAbs(from, 3, ABS_EXTERN);
    // These fields get values unlike those of a fresh absence, so a field left out of the copy
    // shows up below.
    ext.extopponent = 2;
    ext.extresult = ERS_WIN;
    ext.abscolor = 2;
    ext.pool = 1;
    ext.subround = 2;
    ext.absidx = 3;
    ext.minorfor = 2.5;
    Plround& to = addRound();
    // This record must be gone after the first copy, whose second argument asks for the target to
    // be emptied first.
    addAbs(to, 4, ABS_FOR_CLUB);

    to.CopyAbsencesFromRound(from, true);
    EXPECT_EQ(absent(to), (Pairs { { 1, 6 }, { 2, 0 }, { 3, 15 } }));
    const Absence& copy = *to.absences[2];
    EXPECT_EQ(copy.extopponent, 2);
    EXPECT_EQ(copy.extresult, ERS_WIN);
    EXPECT_EQ(copy.abscolor, 2);
    EXPECT_EQ(copy.pool, 1);
    EXPECT_EQ(copy.subround, 2);
    EXPECT_EQ(copy.absidx, 3);
    EXPECT_EQ(copy.minorfor, 0); // minor scores are not copied
    expectIndexed(to);

    // With false the copies are appended, so three records become four. Copying does not look for
    // duplicates: player 1 ends up with two manual byes.
    comp.fideMode = true;
    to.CopyAbsencesFromRound(from, false); // only the manual bye is allowed
    EXPECT_EQ(absent(to), (Pairs { { 1, 6 }, { 2, 0 }, { 3, 15 }, { 1, 6 } }));
}

TEST_F(RoundTest, CopyingFixedGamesTakesTheirPairingWithoutId)
{
    addPlayers(4);
    Plround& from = addRound();
    // The fields below get distinct values, so that one left out, or one copied although it should
    // not be, can be seen.
    Game& fixed = addGame(from, 2, 0, RES_DRAW);
    fixed.gametype = 0;
    fixed.GameID = 77;
    fixed.pool = 3;
    fixed.subround = 1;
    fixed.wscr = 0.5;
    fixed.bscr = 1.5;
    fixed.venue = 2;
    fixed.ratedGame = false;
    fixed.submitGame = false;
    fixed.autoMinor = false;
    fixed.gametime = "19:30";
    fixed.gmtplist = "1";
    // This game has gametype 1 and is not fixed, so it must stay behind; only those with gametype
    // 0 are taken.
    addGame(from, 1, 3).gametype = 1;
    Plround& to = addRound();
    // Copying fixed games replaces the games of the target, so this one disappears.
    addGame(to, 3, 1);

    to.CopyFixedGamesFromRound(from);
    ASSERT_EQ(sides(to), (Pairs { { 2, 0 } }));
    const Game& g = *to.games[0];
    EXPECT_EQ(g.reslt, RES_DRAW);
    EXPECT_EQ(g.gametype, 0);
    // The ID belongs to the game it was given to, so the copy starts at 0.
    EXPECT_EQ(g.GameID, 0);
    EXPECT_EQ(g.pool, 3);
    EXPECT_EQ(g.subround, 1);
    EXPECT_EQ(g.wscr, 0.5);
    EXPECT_EQ(g.bscr, 1.5);
    EXPECT_EQ(g.venue, 2);
    EXPECT_FALSE(g.ratedGame);
    EXPECT_FALSE(g.submitGame);
    EXPECT_FALSE(g.autoMinor);
    EXPECT_EQ(g.gametime, "19:30");
    EXPECT_EQ(g.gmtplist, ""); // game types are not copied
    // The copy has to point at its new round; the pointer of the original would tie it to the
    // wrong one.
    EXPECT_EQ(g.plrnd, &to);

    from.addBye(2);
    to.CopyByesFromRound(from);
    EXPECT_EQ(to.byes, std::vector<int> { 2 });
}

// ---------------------------------------------------------------- removing a player

TEST_F(RoundTest, RemovingAPlayerRenumbersEveryReferenceInEveryRound)
{
    addPlayers(6);
    Plround& r1 = addRound();
    addGame(r1, 0, 3, RES_WHITE_WINS);
    addGame(r1, 4, 5, RES_DRAW);
    addGame(r1, 1, 2, RES_BLACK_WINS);
    addAbs(r1, 3, ABS_WITH_MSG);
    addAbs(r1, 5, ABS_NO_MSG);
    r1.byes = { 3, 5, 1 };
    Plround& r2 = addRound();
    addGame(r2, 5, 1);
    addGame(r2, 2, 0);
    addAbs(r2, 3, ABS_WIN_BYE);
    r2.byes = { 4 };

    // One call changes one round, while the indices count for the whole group, so each round needs
    // its own call. After player 3 goes, 4 becomes 3 and 5 becomes 4, and 0 to 2 keep their
    // numbers.
    for (const auto& r : grp.rounds)
        EXPECT_EQ(r->remPlayer(3, 0, 0), 3);

    // Player 0 keeps his win against the removed player as a recorded win.
    EXPECT_EQ(sides(r1), (Pairs { { 3, 4 }, { 1, 2 } }));
    // The removed player's own absence goes, player 5 becomes 4, and the win of player 0 is added
    // at the end.
    EXPECT_EQ(absent(r1), (Pairs { { 4, ABS_NO_MSG }, { 0, ABS_WIN } }));
    // The colour played is kept with the absence: 1 for white, and 2 for black in the next test.
    EXPECT_EQ(r1.absences[1]->abscolor, 1);
    EXPECT_EQ(r1.byes, (std::vector<int> { 4, 1 }));
    EXPECT_EQ(sides(r2), (Pairs { { 4, 1 }, { 2, 0 } }));
    // The win bye was the removed player's own, and no game of this round involved him, so nothing
    // is left.
    EXPECT_TRUE(r2.absences.empty());
    EXPECT_EQ(r2.byes, std::vector<int> { 3 });
    for (const auto& r : grp.rounds)
        expectIndexed(*r);
}

TEST_F(RoundTest, TheOpponentsAbsenceByRemovalMode)
{
    struct Case
    {
        // Mode 0 turns the game into a plain win or loss, mode 1 into an external game, mode 2
        // takes the reason from rmstat, and mode 3 gives a pairing bye. A reason of 99 does not
        // exist, so mode 2 then falls back to the pairing bye.
        int res, rmtp, rmstat;
        // These are seen from the side that stays, which is black: a black win is his external
        // win, and a draw with plus for white becomes a draw with minus for him.
        int reason, extresult, extopponent;
    } cases[] = {
        { RES_WHITE_WINS, 0, 0, ABS_LOSS, 0, -1 }, // the example: 3 beat 5, 5 becomes 4
        { RES_FORF_BLACK_WINS, 0, 0, ABS_FORF_WIN, 0, -1 },
        { RES_BLACK_WINS, 1, 0, ABS_EXTERN, ERS_WIN, 6 },
        { RES_DRAW, 1, 0, ABS_EXTERN, ERS_DRAW, 6 },
        { RES_DRAW_PLUS_MINUS, 1, 0, ABS_EXTERN, ERS_DRAW_MINUS, 6 },
        { RES_ADJOURNED, 1, 0, ABS_EXTERN, ERS_ADJOURNED, 6 },
        { RES_NONE, 1, 0, ABS_EXTERN, ERS_NONE, 6 },
        { RES_DRAW, 2, ABS_NO_MEMBER, ABS_NO_MEMBER, 0, -1 },
        { RES_DRAW, 2, 99, ABS_PAIRING_BYE, 0, -1 },
        { RES_DRAW, 3, 0, ABS_PAIRING_BYE, 0, -1 },
    };
    addPlayers(6);
    // With seven external opponents the last has index 6, the one expected in the mode 1 cases.
    comp.extOpponentCount = 7;
    for (const Case& c : cases) {
        grp.rounds.clear();
        Plround& r = addRound();
        Game& g = addGame(r, 3, 5, c.res);
        // The setting has to pass from the game to the absence that replaces it.
        g.ratedGame = false;
        r.remPlayer(3, c.rmtp, c.rmstat);
        ASSERT_EQ(r.nrabsences(), 1) << c.res << "/" << c.rmtp;
        EXPECT_TRUE(r.games.empty());
        const Absence& a = *r.absences[0];
        EXPECT_EQ(a.playernr, 4) << c.res << "/" << c.rmtp;
        EXPECT_EQ(a.reason, c.reason) << c.res << "/" << c.rmtp;
        EXPECT_EQ(a.abscolor, 2) << c.res << "/" << c.rmtp;
        EXPECT_FALSE(a.ratedAbsence);
        if (c.reason == ABS_EXTERN) {
            EXPECT_EQ(a.extresult, c.extresult) << c.res;
            EXPECT_EQ(a.extopponent, c.extopponent) << c.res;
        }
    }
}

TEST_F(RoundTest, RemovingAPlayerAgainstHimselfLeavesNoAbsence)
{
    addPlayers(3);
    Plround& r = addRound();
    // The opponent is the removed player himself, so nobody remains to whom an absence could be
    // given.
    addGame(r, 1, 1, RES_DRAW);
    r.remPlayer(1, 0, 0);
    EXPECT_TRUE(r.games.empty());
    EXPECT_TRUE(r.absences.empty());
}

TEST_F(RoundTest, ATeamsAbsenceTakesTheMatchsMinorScoresAndBoards)
{
    // The first two options give games minor scores and boards, the last two do the same for
    // absences; all four are on, so that nothing is lost on the way from match to absence.
    comp.useminor = true;
    comp.useIndividuals = true;
    comp.useAbsIndividuals = true;
    comp.useAbsMinor = true;
    addPlayers(3);
    Plround& r = addRound();
    // Team 2 plays white and will be removed, so the absence must take black's half: 1.5 for and
    // 2.5 against.
    Game& g = addGame(r, 2, 0, RES_WHITE_WINS);
    g.whiteminor = 2.5;
    g.blackminor = 1.5;
    Board& b0 = *g.boards[size_t(g.addBoard())];
    b0.whitenr = 0;
    b0.blacknr = 1;
    b0.reslt = BRES_WHITE_WINS;
    Board& b1 = *g.boards[size_t(g.addBoard())];
    b1.whitenr = 1;
    b1.blacknr = 0;
    b1.reslt = BRES_DRAW;

    r.remPlayer(2, 0, 0);
    ASSERT_EQ(r.nrabsences(), 1);
    const Absence& a = *r.absences[0];
    EXPECT_EQ(a.playernr, 0);
    EXPECT_EQ(a.reason, ABS_LOSS);
    EXPECT_EQ(a.minorfor, 1.5);
    EXPECT_EQ(a.minoragainst, 2.5);
    ASSERT_EQ(a.nrBoards(), 2);
    // The black member of each board is kept, with the result seen from his side: member 1 lost
    // the first board and member 0 drew the second.
    EXPECT_EQ(a.boards[0]->playernr, 1);
    EXPECT_EQ(a.boards[0]->reason, BSC_LOSS);
    EXPECT_EQ(a.boards[1]->playernr, 0);
    EXPECT_EQ(a.boards[1]->reason, BSC_DRAW);
}

// ---------------------------------------------------------------- lists of the competition

TEST_F(RoundTest, ReferencesFollowRemovedListEntries)
{
    addPlayers(4);
    Plround& r = addRound();
    // The three external games refer to opponents 0, 1 and 2, one to each, so that one reference
    // lies below, one at and one above the entry to be removed.
    for (int e : { 0, 1, 2 })
        addAbs(r, e, ABS_EXTERN).extopponent = e;
    addAbs(r, 3, ABS_WITH_MSG).extopponent = 2; // not an external game
    EXPECT_TRUE(r.extOpponentInUse(1));
    EXPECT_FALSE(r.extOpponentInUse(3));
    // The reference to the removed entry becomes -1 and the 2 above it becomes 1. The last absence
    // keeps its 2, since its reason is not an external game.
    r.remExtOpponent(1);
    std::vector<int> ext;
    for (const auto& a : r.absences)
        ext.push_back(a->extopponent);
    EXPECT_EQ(ext, (std::vector<int> { 0, -1, 1, 2 }));

    Game& g1 = addGame(r, 0, 1);
    Game& g2 = addGame(r, 2, 3);
    g1.venue = 2;
    g2.venue = 3;
    EXPECT_TRUE(r.venueInUse(3));
    // The number above the argument moves down, from 3 to 2, while the 2 of the first game stays.
    r.remVenue(2);
    EXPECT_EQ(g1.venue, 2);
    EXPECT_EQ(g2.venue, 2);

    // Each character of the list is the flag of the game type at that position: "101" stands for
    // types 0 and 2. A list that is too short counts as 0 for the rest, so type 1 is unused in
    // both games.
    g1.gmtplist = "101";
    g2.gmtplist = "1";
    EXPECT_TRUE(r.gameTypeInUse(2));
    EXPECT_FALSE(r.gameTypeInUse(1));
    EXPECT_FALSE(r.gameTypeInUse(-1));
    // Removing type 0 takes out the first character, so the flags behind it move along with their
    // types: "101" becomes "01" and "1" becomes empty.
    r.remGameType(0);
    EXPECT_EQ(g1.gmtplist, "01");
    EXPECT_EQ(g2.gmtplist, "");
    // The list is brought to one character for each type: four types pad "01" to "0100", and one
    // type cuts it to "0".
    comp.gameTypeCount = 4;
    r.normalizeGmtp();
    EXPECT_EQ(g1.gmtplist, "0100");
    comp.gameTypeCount = 1;
    r.normalizeGmtp();
    EXPECT_EQ(g1.gmtplist, "0");
}

// ---------------------------------------------------------------- swaps

TEST_F(RoundTest, SwappingPlayersReachesEveryRecord)
{
    addPlayers(4);
    Plround& r = addRound();
    addGame(r, 0, 2);
    addGame(r, 3, 1);
    addAbs(r, 2, ABS_WITH_MSG);
    r.byes = { 0, 1, 2 };
    // The two numbers trade places wherever they occur, while the records keep their positions.
    // Both must be handled in one pass, or the second change would undo the first.
    r.swapPlayers(0, 2);
    EXPECT_EQ(sides(r), (Pairs { { 2, 0 }, { 3, 1 } }));
    EXPECT_EQ(r.absences[0]->playernr, 0);
    EXPECT_EQ(r.byes, (std::vector<int> { 2, 1, 0 }));
}

// The absences a forfeit stands for (a round robin's player who sits the
// round out) follow their players as every record does, and come back as
// entered when the game leaves the round; a game that goes with its present
// side leaves the absent one his own absence, not the forfeit's loss.
TEST_F(RoundTest, TheAbsencesAForfeitStandsForFollowTheirPlayerAndComeBackWhenItGoes)
{
    addPlayers(6);
    Plround& r = addRound();
    Plround& other = addRound();
    addGame(r, 4, 5);
    Game& f = addGame(r, 3, 1, RES_FORF_BLACK_WINS);
    addAbs(r, 0, ABS_WITH_MSG);
    addAbs(r, 3, ABS_DRAW_BYE).absenceMemo.Lines = { "away" };
    // Clears the changed state, so that the check below shows the effect of yieldAbsences alone.
    comp.markSaved();
    r.yieldAbsences(3, f);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(absent(r), (Pairs { { 0, ABS_WITH_MSG } }));
    ASSERT_EQ(r.yieldedAbsences(f).size(), 1u);
    // Held absences are numbered within their game: this one was at position 1 in the round and is
    // at 0 here.
    EXPECT_EQ(r.yieldedAbsences(f)[0]->index, 0);
    expectIndexed(r);

    // The absence must follow the swap; the second, equal swap puts the players back for the steps
    // below.
    r.swapPlayers(3, 2);
    EXPECT_EQ(r.yieldedAbsences(f)[0]->playernr, 2);
    r.swapPlayers(3, 2);
    // Players above 2 move down by one, in the games as in the held absence, which therefore goes
    // from 3 to 2 together with white of the forfeit.
    r.remPlayer(2, 0, 0); // in no game of the round
    EXPECT_EQ(sides(r), (Pairs { { 3, 4 }, { 2, 1 } }));
    EXPECT_EQ(r.yieldedAbsences(f)[0]->playernr, 2);
    // The copy also takes the absences held by games and puts them after the round's own, as plain
    // absences of the target.
    other.CopyAbsencesFromRound(r, true);
    EXPECT_EQ(absent(other), (Pairs { { 0, ABS_WITH_MSG }, { 2, ABS_DRAW_BYE } }));

    // Moved within the round it keeps them; to another round it leaves them.
    r.moveGame(0, r);
    // The game moved to the same round goes to the end, so the forfeit is now at position 0.
    EXPECT_EQ(sides(r), (Pairs { { 2, 1 }, { 3, 4 } }));
    EXPECT_EQ(r.yieldedAbsences(*r.games[0]).size(), 1u);
    r.moveGame(0, other);
    EXPECT_EQ(absent(r), (Pairs { { 0, ABS_WITH_MSG }, { 2, ABS_DRAW_BYE } }));
    EXPECT_EQ(r.absences[1]->absenceMemo.Lines, std::vector<std::string> { "away" });
    EXPECT_TRUE(other.yieldedAbsences(*other.games.back()).empty());
    expectIndexed(r);

    // The present side leaves the group: the absent one is as entered.
    Game& again = addGame(r, 2, 1, RES_FORF_BLACK_WINS);
    // The absence that came back to the round is handed to a new forfeit, this time to see what
    // happens when black leaves the group.
    r.yieldAbsences(2, again);
    r.remPlayer(1, 0, 0);
    // Player 1 is removed, so the remaining game shifts from 3-4 to 2-3 and the absent player from
    // 2 to 1.
    EXPECT_EQ(sides(r), (Pairs { { 2, 3 } }));
    EXPECT_EQ(absent(r), (Pairs { { 0, ABS_WITH_MSG }, { 1, ABS_DRAW_BYE } })) << "and no recorded loss";
    EXPECT_EQ(r.absences[1]->absenceMemo.Lines, std::vector<std::string> { "away" });
    expectIndexed(r);

    // An external game kept with a forfeit follows the external opponents.
    Game& ext = addGame(r, 3, 2, RES_FORF_WHITE_WINS);
    addAbs(r, 2, ABS_EXTERN).extopponent = 2;
    r.yieldAbsences(2, ext);
    EXPECT_TRUE(r.extOpponentInUse(2));
    // The swap turns opponent 2 into 1, and removing entry 0 then moves it down to 0.
    r.swapExtOpponents(2, 1);
    r.remExtOpponent(0);
    EXPECT_EQ(r.yieldedAbsences(ext)[0]->extopponent, 0);
    EXPECT_TRUE(r.extOpponentInUse(0));

    // A reset drops them with the rest.
    r.yieldAbsences(1, addGame(r, 1, 0, RES_FORF_BLACK_WINS));
    // No player here has a status that calls for a default absence, so the round stays empty after
    // the reset.
    r.reset();
    EXPECT_TRUE(r.games.empty());
    EXPECT_TRUE(r.absences.empty());
}

TEST_F(RoundTest, MembersFollowOnTheirTeamsSideOnly)
{
    addPlayers(2);
    Plround& r = addRound();
    Game& g = addGame(r, 0, 1);
    for (auto [w, b] : Pairs { { 0, 1 }, { 1, 0 }, { 2, 2 } }) {
        Board& bd = *g.boards[size_t(g.addBoard())];
        bd.whitenr = w;
        bd.blacknr = b;
    }
    auto boardSides = [&] {
        Pairs v;
        for (const auto& b : g.boards)
            v.emplace_back(b->whitenr, b->blacknr);
        return v;
    };
    // Team 0 plays white, so members 0 and 2 trade places on the white side alone; the black side
    // has the same numbers but another team's members.
    r.swapIndividuals(0, 0, 2);
    EXPECT_EQ(boardSides(), (Pairs { { 2, 1 }, { 1, 0 }, { 0, 2 } }));
    // Member 0 of team 1 leaves: on the black side 0 becomes -1 and the higher numbers move down,
    // 1 to 0 and 2 to 1. The board itself stays.
    r.removeIndividualGames(1, 0);
    EXPECT_EQ(boardSides(), (Pairs { { 2, 0 }, { 1, -1 }, { 0, 1 } }));
}

TEST_F(RoundTest, SwappingRecordsMarksTheCompetitionChanged)
{
    addPlayers(4);
    Plround& r = addRound();
    addGame(r, 0, 1);
    addGame(r, 2, 3);
    // A swap with itself and one with a position that does not exist do nothing, so neither may
    // mark the competition as changed.
    r.swapGames(1, 1);
    r.swapGames(0, 5);
    EXPECT_FALSE(comp.changed());
    r.swapGames(0, 1);
    EXPECT_TRUE(comp.changed());
    EXPECT_EQ(sides(r), (Pairs { { 2, 3 }, { 0, 1 } }));
    expectIndexed(r);
}

// ---------------------------------------------------------------- sorting

TEST_F(RoundTest, GamesSortByWhiteThenBlackName)
{
    // Two names differ in case alone. Plain character order would put "adams" after "Clark"; here
    // both spellings come first, and the name of black, Baker before Brown, orders their games.
    addPlayers({ "Adams", "Brown", "adams", "Clark", "Baker" });
    Plround& r = addRound();
    addGame(r, 3, 1);
    addGame(r, 2, 1);
    addGame(r, 0, 4);
    r.sortGames(SORT_GAMES_WHITE, 0, r.nrgames() - 1);
    EXPECT_EQ(sides(r), (Pairs { { 0, 4 }, { 2, 1 }, { 3, 1 } }));
    expectIndexed(r);
    EXPECT_TRUE(comp.changed());

    r.sortGames(SORT_GAMES_BLACK, 0, r.nrgames() - 1); // black's name, then white's
    EXPECT_EQ(sides(r), (Pairs { { 0, 4 }, { 2, 1 }, { 3, 1 } }));
}

TEST_F(RoundTest, SortMethodsAgreeWithTheirComparison)
{
    // The sort is checked against rdcmp, the round's own comparison, and not against fixed lists,
    // so a new sort method needs just one more row in the table.
    addPlayers(12);
    struct Method
    {
        RoundSort crit;
        bool games;
    } methods[] = { { SORT_GAMES_RANK, true }, { SORT_GAMES_WHITE, true }, { SORT_GAMES_GAMETYPES, true },
        { SORT_GAMES_WHITE_INDEX, true }, { SORT_GAMES_BLACK_INDEX, true }, { SORT_GAMES_TIME, true },
        { SORT_GAMES_VENUE, true }, { SORT_GAMES_KIND, true }, { SORT_GAMES_RESULT, true }, { SORT_ABS_RANK, false },
        { SORT_ABS_NAME, false }, { SORT_ABS_PLAYER, false }, { SORT_ABS_REASON, false } };
    const int reasons[] = { 3, 1, 9, 0, 1, 5 };
    for (const Method& m : methods) {
        grp.rounds.clear();
        Plround& r = addRound();
        // The formulas mix up the order but repeat times, venues, kinds and one absence reason, so
        // that ties occur.
        for (int i = 0; i < 6; ++i) {
            Game& g = addGame(r, (i * 7) % 12, (i * 5 + 3) % 12, (i * 4) % 5);
            g.venue = i % 3;
            g.gametime = i % 2 ? "20:00" : "19:00";
            g.gametype = i % 2;
            g.gmtplist = i % 3 ? "10" : "01";
            grp.players[size_t(i)]->rank = (i * 5) % 7;
            addAbs(r, (i * 7 + 1) % 12, reasons[i]);
        }
        const int n = m.games ? r.nrgames() : r.nrabsences();
        if (m.games)
            r.sortGames(m.crit, 0, n - 1);
        else
            r.sortAbsences(m.crit, 0, n - 1);
        // Neighbours must not be in the wrong order; 0 is accepted because records may tie under a
        // method.
        for (int i = 0; i + 1 < n; ++i)
            EXPECT_LE(r.rdcmp(m.crit, i, i + 1), 0) << "method " << int(m.crit) << " at " << i;
        expectIndexed(r);
    }
}

TEST_F(RoundTest, RankSortPutsTheGamesOfTheBestPlayersFirst)
{
    addPlayers(6);
    comp.pairingsyst = SYSTEM_ROBIN;
    const int ranks[] = { 4, 0, 5, 2, 1, 3 };
    for (int i = 0; i < 6; ++i)
        grp.players[size_t(i)]->rank = ranks[i];
    Plround& r = addRound();
    addGame(r, 0, 2); // best rank 4
    addGame(r, 3, 4); // best rank 1
    addGame(r, 5, 1); // best rank 0
    // Both bounds are inclusive. A game counts by the better, that is lower, rank of its two
    // players: 5-1 has ranks 3 and 0 and goes first.
    r.sortGames(SORT_GAMES_RANK, 0, 2);
    EXPECT_EQ(sides(r), (Pairs { { 5, 1 }, { 3, 4 }, { 0, 2 } }));
    EXPECT_EQ(r.rdcmp(RoundSort(10), 0, 1), 0); // not a round's sort method
}

TEST_F(RoundTest, AbsencesSortByReasonTextThenName)
{
    addPlayers({ "Young", "Adams", "Brown" });
    Plround& r = addRound();
    addAbs(r, 0, ABS_WITH_MSG);
    addAbs(r, 2, ABS_NO_MSG);
    addAbs(r, 1, ABS_WITH_MSG);
    r.sortAbsences(SORT_ABS_REASON, 0, 2);
    // The sort compares the texts of the reasons, not their numbers. Asking for the same
    // comparison here keeps the test valid whatever the wording is.
    const bool withMessageFirst = theTools.cmp(absenceText(ABS_WITH_MSG), absenceText(ABS_NO_MSG)) < 0;
    const Pairs expected
        = withMessageFirst ? Pairs { { 1, 0 }, { 0, 0 }, { 2, 1 } } : Pairs { { 2, 1 }, { 1, 0 }, { 0, 0 } };
    EXPECT_EQ(absent(r), expected);
    // This method goes by player index, so Young with index 0 comes before Adams.
    r.sortAbsences(SORT_ABS_PLAYER, 0, 2);
    EXPECT_EQ(absent(r), (Pairs { { 0, 0 }, { 1, 0 }, { 2, 1 } }));
}

// ---------------------------------------------------------------- queries

TEST_F(RoundTest, CountsOfAPlayer)
{
    addPlayers(4);
    Plround& r = addRound();
    addGame(r, 0, 1);
    // A game against oneself counts for both sides, so player 2 has two games.
    addGame(r, 2, 2);
    addAbs(r, 3, ABS_WITH_MSG);
    const Absence& last = addAbs(r, 3, ABS_FOR_CLUB);
    EXPECT_EQ(r.countgames(2), 2);
    EXPECT_EQ(r.countgames(3), 0);
    EXPECT_EQ(r.countabs(3), 2);
    EXPECT_TRUE(r.hasGame(1));
    EXPECT_FALSE(r.hasGame(3));
    // Player 3 has two absences and the later one gives his status; a player without an absence
    // gets -1.
    EXPECT_EQ(r.getPlayerStatus(3), ABS_FOR_CLUB);
    EXPECT_EQ(r.getPlayerStatus(0), -1);
    EXPECT_EQ(r.findAbsType({ ABS_FOR_CLUB, ABS_WIN_BYE }, nullptr), &last);
    // The search goes on after the absence given, so passing the last match finds nothing more; a
    // null pointer starts at the beginning.
    EXPECT_EQ(r.findAbsType({ ABS_FOR_CLUB }, &last), nullptr);
}

// Boards are made only for the kind of record the competition gives boards:
// games in a team competition with members, absences when absences carry
// board scores too, and nothing without createBoards.
TEST_F(RoundTest, FillingBoardsGivesEachKindOfRecordItsBoardsByTheOptions)
{
    addPlayers(4);
    Plround& r = addRound();
    addGame(r, 0, 1);
    addGame(r, 2, 3);
    addAbs(r, 3, 0);
    grp.boards = 3;
    struct Case
    {
        // The first two flags switch boards on for games and for absences, the third the creation
        // itself; the two counts are what each record should then have.
        bool members, absMembers, create;
        int gameBoards, absenceBoards;
    };
    const Case cases[] = {
        { false, false, true, 0, 0 },
        { true, false, false, 0, 0 },
        { true, false, true, 3, 0 },
        { true, true, true, 3, 3 },
    };
    for (const Case& c : cases) {
        // Boards left from the case before would hide a case that should make none, so games and
        // absence start out empty.
        for (const auto& g : r.games)
            g->clearboards();
        while (r.absences[0]->nrBoards() > 0)
            r.absences[0]->remBoard(0);
        // Boards for a game need minor scores and members together, so the two options are
        // switched as a pair, and likewise the two for absences.
        comp.useminor = comp.useIndividuals = c.members;
        comp.useAbsIndividuals = comp.useAbsMinor = c.absMembers;
        comp.createBoards = c.create;
        r.considerFillBoards();
        for (const auto& g : r.games)
            EXPECT_EQ(g->nrBoards(), c.gameBoards) << c.members << c.absMembers << c.create;
        EXPECT_EQ(r.absences[0]->nrBoards(), c.absenceBoards) << c.members << c.absMembers << c.create;
    }
}

} // namespace
