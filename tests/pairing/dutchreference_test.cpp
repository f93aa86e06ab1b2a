// The Dutch engines against the reference engine bbpPairings (FIDE Dutch
// rules of 2017). Each case is a tournament made by the reference engine's
// generator and cut before the round to pair: the rounds before in full, of
// that round only the byes and absences announced before the pairing
// (tests/data/pairing/reference/<case>.trf, as scripts/compare-reference.sh
// makes them). <case>.pairs is the reference engine's pairing of the round
// in its own output form: the number of pairs, then "white black" per line,
// "N 0" for the pairing-allocated bye. The round is imported and paired as
// the script command PAIR does it; engine 17 must give the same games with
// the same colours and the same bye. Engine 15 follows older rules and is
// held to the reference only where it agrees with it. The late rounds of
// small events in the shared data folder (OVRANDO_SHARED_DATA, beside the
// sources: dutch-late-rounds/<case>.trf with <case>.reference.txt, the same
// form) are paired the same way when the folder is there.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairingrun.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "tests/competition/competitionfixture.h"
#include "tests/golden.h"
#include "tests/pairing/referencepairing.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace dutchreference_test {

struct Case
{
    const char* name; // tests/data/pairing/reference/<name>.trf and .pairs
    int round; // from 1
    bool engine15; // engine 15 gives the reference pairing too
    int seconds = 0; // the engines' time limit; 0 none
};

ReferencePairing reference(const std::string& name)
{
    return readReferencePairing(goldenFile("pairing/reference/" + name + ".pairs"));
}

struct DutchReference : CompetitionTest
{
    // Imports the case, pairs its round with the engine (swissRtgAlg) as the
    // script command PAIR does and returns the pairing in start numbers.
    ReferencePairing pair(const Case& c, DutchEngine alg)
    {
        return pair(goldenFile("pairing/reference/" + std::string(c.name) + ".trf").string(), c, alg);
    }
    // The same with the case's rounds in file.
    ReferencePairing pair(const std::string& file, const Case& c, DutchEngine alg)
    {
        Competition comp;
        comp.groups.clear();
        EXPECT_TRUE(comp.readCompTRF(file, {})) << c.name;
        comp.swissRtgAlg = alg;
        comp.fideMode = false;
        comp.pairingTimeOut = c.seconds;
        CompGroup& g = *comp.groups.front();
        comp.actGroup = 0;
        if (c.round == g.nrrounds() + 1)
            g.addround(true);
        EXPECT_EQ(g.nrrounds(), c.round) << c.name;
        comp.selection.roundItem = comp.selection.roundRow = c.round - 1;
        Plround& r = *g.round(c.round - 1);
        r.remfree();
        EXPECT_TRUE(generateGames(g, c.round - 1, { PairingOptions::realRun })) << c.name << " engine " << int(alg);
        return roundPairing(g, c.round - 1);
    }
};

// The time limit of the slow forfeit rounds below; a sanitizer build is some
// forty times slower on them (10 to 30 seconds each, several minutes
// before they were bounded).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(NDEBUG)
constexpr int limitForfeitRounds = 120;
#else
constexpr int limitForfeitRounds = 3;
#endif

// p<players>_r<round>_<tournament>: first rounds, last rounds, rounds with
// announced byes and with a pairing-allocated bye, brackets where engine 15
// floats other players.
const Case cases[] = {
    { "p35_r01_g00", 1, true },
    { "p35_r02_g00", 2, true },
    { "p25_r03_g01", 3, true },
    { "p25_r09_g01", 9, true },
    { "p10_r02_g02", 2, true },
    { "p10_r05_g02", 5, true },
    { "p36_r01_g03", 1, true },
    { "p36_r08_g03", 8, true },
    { "p27_r05_g04", 5, true },
    { "p32_r06_g05", 6, false },
    { "p36_r02_g06", 2, true },
    { "p36_r11_g06", 11, true },
    { "p39_r10_g07", 10, true },
    { "p13_r07_g08", 7, false },
    { "p28_r05_g09", 5, true },
    { "p25_r08_g10", 8, false },
    { "p38_r08_g11", 8, true },
    { "p14_r06_g12", 6, true },
    { "p28_r02_g13", 2, true },
    { "p28_r04_g13", 4, true },
    // The first candidate of the 4.0 bracket that met the float limits was
    // refused below, and the search went on after it: the candidates before
    // it had been held to the float targets the refused one set, so the
    // bracket took a repeated upfloat from two rounds before (player 14)
    // where the reference pairs without one.
    { "p15_r09_refusedroom", 9, true },
    // A bracket kept a candidate of its second floater subset, the bracket
    // below refused the room it left and the search resumed from the state
    // saved before that subset. The state must hold the incoming floaters:
    // without them every later search found none, and the bye went to a
    // higher scorer (p39) or a 4.5 floater went on down to the 2.5 player
    // (p16).
    { "p39_r09_resumedsubset", 9, false },
    { "p16_r09_resumedsubset", 9, true },
    // The merged last bracket walked every split and transposition of
    // remainders that no pass could complete or that only gave refused
    // candidates, under every float limit: over a minute, now well within
    // the time limit. Engine 15 does not finish it.
    { "p23_r11_g28", 11, false },
    // The odd top bracket of round 2 ends, in rank order, in a run of
    // sixteen players who won by forfeit in round 1 (downfloated), and its
    // one floater must not be one of them. Every pass failed only on its
    // floater, and the walk went through the orders of that run one by one:
    // no pairing within the time limit with either engine.
    { "p217_r02_floatedtail", 2, true },
    // Late rounds of events with a forfeit every second to fifth game: the
    // merged last bracket searched every split and transposition again
    // under each combination of float limits (up to 289 of them), each
    // search proving the same failure: 3 to 8 seconds in a release build.
    // The failures are carried from one combination to the next and a
    // remainder that no set of pairs completes is left at once; engine 17's
    // time limit holds each round to a fraction of that.
    { "p63_r12_forfeits", 12, false, limitForfeitRounds },
    { "p23_r10_forfeits", 10, false, limitForfeitRounds },
    { "p33_r07_forfeits", 7, true, limitForfeitRounds },
    // The same kind of round whose merged last bracket walked its trials
    // through every candidate for one whose quality met a target none can
    // meet, and walked searches that could accept none: over 10 seconds; a
    // matching settles those now.
    { "p33_r11_forfeits", 11, false, limitForfeitRounds },
    // The same kind of round whose trials had colour targets: the matching
    // did not settle them, and the walks took 1 to 4 seconds (over 10 on a
    // loaded machine). The least quality within the trial's colour limits
    // settles them now.
    { "p19_r08_forfeits", 8, false, limitForfeitRounds },
    { "p21_r11_forfeits", 11, false, limitForfeitRounds },
    { "p23_r07_forfeits", 7, false, limitForfeitRounds },
    // Rounds of the same kind that no bound brought within 10 seconds: the
    // search stops at its step budget and the matchings pair the round.
    { "p30_r12_forfeits", 12, false, limitForfeitRounds },
    { "p25_r11_forfeits", 11, false, limitForfeitRounds },
    { "p61_r08_forfeits", 8, false, limitForfeitRounds },
    { "p41_r12_forfeits", 12, false, limitForfeitRounds },
    { "p31_r09_forfeits", 9, false, limitForfeitRounds },
    // A small round of the same kind (a forfeit every third game, a third of
    // the players retired) whose search ran through a budget of 750,000
    // steps, over a second, before the matchings paired it: a small round's
    // budget is a tenth of that now.
    { "p45_r12_forfeits", 12, false, limitForfeitRounds },
    // A pair whose two players have not played a game: one lost the first
    // round by forfeit, the other took a half-point bye and floats down to
    // him. No colour rule tells them apart but the last: the higher-ranked
    // player (by score, then pairing number) gets the initial colour when
    // his pairing number is odd (3 gets white against 2), the other colour
    // when it is even (4 gets black against 1), whichever of the two has the
    // lower number.
    { "p09_r02_unplayedeven", 2, false },
    { "p09_r02_unplayedodd", 2, false },
    // A moved-down player floats down whether the bracket pairs it or
    // leaves it unpaired, and counts as a repeated downfloat either way.
    // The 5.0 group takes four moved-down players (2, 5, 3 and 6) and pairs
    // three of them; it leaves 3 unpaired (floated down in the last two
    // rounds) and pairs 6 with 10. Counting only the unpaired ones, it left
    // 6 unpaired instead, 3 no longer counting once paired.
    { "p25_r10_pairedfloater", 10, false },
    // The same in a last round: the 5.0 group pairs three of its moved-down
    // players and leaves 9 unpaired, with 20 of the group (who also floated
    // down in the last round); counting only the unpaired ones, it paired 9
    // with 20 and left 14 of the group unpaired instead.
    { "p20_r12_pairedfloater", 12, false },
    // A last round whose top group holds four topscorers, three of them with
    // two blacks more than whites (4, 22, 24), and 4 and 22 after two blacks
    // in a row. One pair of them must break the colour limits; only 22-24
    // gives nobody the same colour a third time in a row (24 takes black
    // after white, black). Counting a pair at the colour difference limit
    // once, whatever the runs, the search kept its first candidate, 4-22
    // and 24-8, and gave 22 a third black.
    { "p187_r07_colourrun", 7, false },
    // The two topscorers of a last round have both had black twice and meet
    // all the same: their pair breaks both colour limits at once, and the
    // bracket still pairs it rather than float them down.
    { "p06_r03_topscorersmeet", 3, true },
    // Engine 15 on such a round: its merged last bracket walked hundreds of
    // float-limit searches to the end, each finding no candidate within its
    // limits or none below the best quality already seen (7 to 15 seconds);
    // a matching settles those now.
    { "p15_r10_forfeits", 10, true, limitForfeitRounds },
    // The 7.0 bracket pairs 16 with 11 or with 13 and floats the other down
    // with 5, 12 and 1; the 6.5 bracket below pairs three of them at best
    // and leaves 1 (7.5) over either way, so the first candidate, 16-11,
    // stands. The next bracket's estimate paired 1 with his only partner
    // there (15) at once whenever every floater might pair, and with 13
    // floating reported a 9.0 player left over: 16-11 was refused for
    // 16-13, and 11 and 1 went on to meet 18 and 14.
    { "p19_r14_singlepartner", 14, true },
    // Merged last brackets whose reference pairing leaves a moved-down
    // player unpaired for the bye. In the 4.5 bracket merged down to the
    // last one, pairing all three moved-down players (1, 3, 13) gave the
    // bye to 8 with score differences [3.0 2.0 1.5 1.5 1.0]; 1-15 and the
    // bye for 13 give [2.5 2.5 2.5 1.0 0.5]. The bracket only tried fewer
    // of them paired once no worse quality with all of them paired was
    // left, and so kept the first.
    { "p15_r11_floaterbye", 11, false },
    // The same in a forfeit-heavy round: the merged 5.0 bracket paired its
    // four moved-down players, 11 (8.5) with 14 (3.5), and gave the bye to
    // 12; 11-19 and the bye for 7 are better.
    { "p21_r13_floaterbye", 13, false },
};

// The slow forfeit rounds (those with a time limit) are paired by the
// property program of the optimised build, where their time limit means
// something; the ordinary program pairs the others.
#if defined(OVRANDO_SLOW_REFERENCE_CASES)
constexpr bool kSlowRounds = true;
#else
constexpr bool kSlowRounds = false;
#endif

bool runsHere(const Case& c)
{
    return (c.seconds > 0) == kSlowRounds;
}

TEST_F(DutchReference, Engine17PairsAsTheReference)
{
    if (kSlowRounds && limitForfeitRounds > 3)
        GTEST_SKIP() << "the slow rounds are paired by the optimised build";
    for (const Case& c : cases) {
        if (!runsHere(c))
            continue;
        EXPECT_EQ(pairingText(pair(c, DUTCH_OVRANDO17)), pairingText(reference(c.name)))
            << c.name << " round " << c.round << ", engine 17";
    }
}

TEST_F(DutchReference, Engine15PairsAsTheReferenceWhereItAgrees)
{
    if (kSlowRounds && limitForfeitRounds > 3)
        GTEST_SKIP() << "the slow rounds are paired by the optimised build";
    for (const Case& c : cases) {
        if (!c.engine15 || !runsHere(c))
            continue;
        EXPECT_EQ(pairingText(pair(c, DUTCH_OVRANDO15)), pairingText(reference(c.name)))
            << c.name << " round " << c.round << ", engine 15";
    }
}

// Late rounds of small events (the shared data folder), where a player who
// cannot be paired in his own bracket floats down. Leaving him over (his
// score above one point under the bracket's lowest) weighs more than the
// floaters below him who take his place: a-round7 pairs 1 (6.0) with 9
// (2.5) and floats 2, 3 and 6 rather than pair 2 and 3 and float 1 further
// down, to 8 (1.5); c-round10 and its cut c-small-round10 pair 4 (8.5) with
// 12 in the 4.5 bracket rather than float him to 3 (4.0). b-round7: the
// merged last bracket, 1 (5.0) must meet 7 (2.5), not 9 (1.5); its first
// quality target came from a room the bracket above had been refused with,
// worse than the best this room allows, and the better pairings missed it.
const Case lateRounds[] = {
    { "a-round7", 7, false },
    { "b-round7", 7, false },
    { "c-round10", 10, false },
    { "c-small-round10", 10, false },
};

TEST_F(DutchReference, Engine17PairsLateRoundsAsTheReference)
{
    const std::filesystem::path dir = std::filesystem::path(OVRANDO_SHARED_DATA) / "dutch-late-rounds";
    if (!std::filesystem::is_directory(dir))
        GTEST_SKIP() << dir << " is not there";
    for (const Case& c : lateRounds) {
        const std::filesystem::path trf = dir / (std::string(c.name) + ".trf");
        EXPECT_EQ(pairingText(pair(trf.string(), c, DUTCH_OVRANDO17)),
            pairingText(readReferencePairing(dir / (std::string(c.name) + ".reference.txt"))))
            << c.name << " round " << c.round << ", engine 17";
    }
}

} // namespace dutchreference_test
