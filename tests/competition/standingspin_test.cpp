// The exact standings of a generated tournament, pinned: every player's
// rank, scores, values, Buchholz family, ratings and floats, the scores the
// games and absences were given, the value and variant orders and the
// history tables, under the default rank order and under each recalculation
// method of the value iteration. The checksums were taken from a run of the
// calculation as it stood before its speed-ups; any change of any result,
// down to the last bit of a real or the order of a tie, fails here.

#include "tests/competition/competitionfixture.h"
#include "tests/competition/generate.h"
#include "tests/competition/standingsdump.h"

#include <cinttypes>
#include <cstdio>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

constexpr int kPlayers = 301; // odd: someone has the pairing-allocated bye every round
constexpr int kGeneratedRounds = 9;

// The generated tournament with what a real one brings besides games: a
// player who retires before the last two rounds, a final round with
// absences of every common kind and recorded results, and a few unusual
// results.
void varied(Competition& comp)
{
    generate::competition(comp, kPlayers, kGeneratedRounds);
    CompGroup& g = *comp.groups[0];
    constexpr int retired = 17;
    // His games of the last generated round go: he has left, his opponent
    // gets a bye.
    Plround& last = *g.rounds.back();
    for (int i = last.nrgames() - 1; i >= 0; --i) {
        const Game& game = *last.games[size_t(i)];
        if (game.whitenr != retired && game.blacknr != retired)
            continue;
        const int opp = game.whitenr == retired ? game.blacknr : game.whitenr;
        last.remgame(i);
        generate::addAbsence(last, retired, ABS_NO_MEMBER);
        generate::addAbsence(last, opp, ABS_MANUAL_BYE);
    }
    Plround& first = *g.rounds.front();
    const int unusual[] = { RES_FORF_BOTH_LOSE, RES_WHITE_DRAWS_BLACK_LOSES, RES_DRAW_PLUS_MINUS, RES_BOTH_LOSE,
        RES_WHITE_LOSES_BLACK_DRAWS, RES_FORF_DRAW };
    for (size_t k = 0; k < std::size(unusual); ++k)
        first.games[k * 7]->reslt = unusual[k];

    // The final round: absences by a pattern, the others paired in index
    // order.
    Plround& fin = generate::addRound(g);
    const int reasons[] = { ABS_WITH_MSG, ABS_NO_MSG, ABS_FOR_CLUB, ABS_CLUB_OTHER_DAY, ABS_MANUAL_BYE, ABS_WIN,
        ABS_DRAW, ABS_FORF_LOSS, ABS_OTHER1, ABS_WITH_MSG };
    std::vector<int> playing;
    for (int p = 0; p < g.nrplayers(); ++p) {
        if (p == retired)
            generate::addAbsence(fin, p, ABS_NO_MEMBER);
        else if (p % 23 == 5)
            generate::addAbsence(fin, p, reasons[size_t(p / 23) % std::size(reasons)]);
        else
            playing.push_back(p);
    }
    const int results[] = { RES_WHITE_WINS, RES_DRAW, RES_BLACK_WINS, RES_WHITE_WINS, RES_FORF_BLACK_WINS };
    for (size_t i = 0; i + 1 < playing.size(); i += 2)
        generate::addGame(fin, playing[i], playing[i + 1], results[(i / 2) % std::size(results)]);
    if (playing.size() % 2 != 0) {
        generate::addAbsence(fin, playing.back(), ABS_PAIRING_BYE);
        fin.addBye(playing.back());
    }
    g.tgtrounds = g.nrrounds();
}

// Keizer: values by position (100 down to 40), the opponent's value as the
// score of a win, iterated by recalcMethod.
void keizer(Competition& c, int recalcMethod)
{
    c.pairingsyst = SYSTEM_KEIZER;
    c.ScoreFormula = 2;
    c.recalcMethod = recalcMethod;
    c.valMethod = 4;
}

// Keizer with values in steps, presence scores worth the player's own value,
// score corrections by value and by previous value, frozen values of the
// retired player, and standings that start afresh at the fourth round.
void keizerRich(Competition& c, int recalcMethod)
{
    keizer(c, recalcMethod);
    c.valMethod = 0;
    c.topvalue = 60;
    c.valueStep = 1;
    c.valueStepEvery = 3;
    c.presenceMult = 1;
    c.rankingScores.presenceScore = 0.1;
    c.valueScores.presenceScore = 0.1;
    c.freezeNoMemValues = true;
    CompGroup& g = *c.groups[0];
    for (int i = 0; i < g.nrplayers(); i += 37) {
        g.players[size_t(i)]->corr = 0.5 + i % 3;
        g.players[size_t(i)]->corrfact = i % 3;
    }
    g.rounds[3]->resetScores = true;
}

struct PinCase
{
    const char* name;
    void (*setup)(Competition&);
    bool listed; // every player's history recorded
    uint64_t expected;
};

const PinCase kCases[] = {
    { "default order", [](Competition&) {}, false, 0x83cf74f570a0fa50 },
    { "default order, all listed", [](Competition&) {}, true, 0xe96f2fa42e6373a0 },
    { "values, one pass a round", [](Competition& c) { keizer(c, 1); }, false, 0xfebab8bdec1074a5 },
    { "values, last round until stable", [](Competition& c) { keizer(c, 2); }, false, 0xc71636e22ebd5d58 },
    { "values, all rounds stable", [](Competition& c) { keizer(c, 3); }, false, 0x5783d82754049aaa },
    { "values, last round only", [](Competition& c) { keizer(c, 4); }, false, 0x5959f1b04745cf99 },
    { "values, all rounds stable, all listed", [](Competition& c) { keizer(c, 3); }, true, 0x43c85d6a2232ec3e },
    { "values in steps with corrections and a reset", [](Competition& c) { keizerRich(c, 2); }, true,
        0x1b03b36baedba911 },
    { "values in steps, one pass a round", [](Competition& c) { keizerRich(c, 1); }, false, 0x0b0d5966e856d204 },
    { "values in steps with corrections and a reset, all rounds stable", [](Competition& c) { keizerRich(c, 3); },
        false, 0x3f894994814ddbb0 },
    { "values in steps, corrections at the end, value scores of their own",
        [](Competition& c) {
            keizerRich(c, 3);
            c.correctionCalc = 2;
            c.valueScores.winscore = 3;
            c.valueScores.drawscore = 1;
        },
        false, 0x558cc7d5e387048d },
    { "values, absences by the player's percentage",
        [](Competition& c) {
            keizer(c, 3);
            c.ScoreFormula = 4;
            c.percFormula = 0;
        },
        false, 0xf2437f1b54ed1383 },
};

void PrintTo(const PinCase& c, std::ostream* os)
{
    *os << c.name;
}

struct StandingsPin : CompetitionTest, testing::WithParamInterface<PinCase>
{
};

TEST_P(StandingsPin, ResultsAreExactlyThoseOfTheReferenceRun)
{
    const PinCase& c = GetParam();
    Competition comp;
    varied(comp);
    c.setup(comp);
    CompGroup& g = *comp.groups[0];
    std::vector<int> pls;
    if (c.listed) {
        pls.resize(size_t(g.nrplayers()));
        std::iota(pls.begin(), pls.end(), 0);
    }
    const int last = g.nrrounds() - 1;
    g.calcranking(last, pls, 0, -1);
    const std::string first = standingsdump::dump(g);
    char hex[24];
    std::snprintf(hex, sizeof hex, "0x%016" PRIx64, standingsdump::checksum(first));
    EXPECT_EQ(standingsdump::checksum(first), c.expected)
        << c.name << ": checksum " << hex << "\n"
        << first.substr(0, first.find('\n', first.find("player") + 1));
    // A second calculation leaves the same. Not quite for the previous
    // positions: without a selection the rounds before the last are sorted
    // on tie-breaks that only the last round computes, and those are the
    // ones the calculation before left.
    const std::string again = standingsdump::dump(g, false);
    g.calcranking(last, pls, 0, -1);
    EXPECT_TRUE(standingsdump::dump(g, false) == again) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, StandingsPin, testing::ValuesIn(kCases));

} // namespace
