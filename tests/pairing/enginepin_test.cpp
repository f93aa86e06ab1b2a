// The games every built-in Swiss engine makes on a few simulated events,
// pinned in golden files (tests/data/pairing/pinned/<engine>.expected): work
// on an engine's speed or memory must leave every round as it was. Engine 17
// is pinned four times: as a round is paired (its search, then the
// matchings where the search runs past its budget), with a budget so small
// that many rounds go from a spent search to the matchings, by its search
// alone and by its matchings alone, so that a change to either path, or to
// which of them pairs a round, shows.
//
// Each event has players absent now and then (with and without notice, with
// a half-point bye) and a forfeit every dozen games or so; a round is written
// as "round N:" and its games white-black by pairing number (from 1), then
// the pairing-allocated bye.

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "pairing/dutch17.h"
#include "records/absence.h"
#include "records/game.h"
#include "records/player.h"
#include "records/plround.h"
#include "records/resultcodes.h"
#include "records/swissengines.h"
#include "tests/competition/competitionfixture.h"
#include "tests/foundation/testsupport.h"
#include "tests/golden.h"
#include "tests/pairing/swissrun.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>

namespace {

struct PinnedEngine
{
    const char* name; // the golden file's name
    SwissVariant variant;
    std::optional<EngineKey> alg; // the variant's engine option, where it has one
    int64_t steps; // engine 17's step budget (Dutch17::searchSteps)
    bool matchingOnly; // engine 17 by its matchings alone
};

const PinnedEngine kPinnedEngines[] = {
    { "dutch15", SWISS_DUTCH, DUTCH_OVRANDO15, Dutch17::searchSteps, false },
    { "dutch17", SWISS_DUTCH, DUTCH_OVRANDO17, Dutch17::searchSteps, false },
    { "dutch17_search", SWISS_DUTCH, DUTCH_OVRANDO17, -1, false },
    { "dutch17_matching", SWISS_DUTCH, DUTCH_OVRANDO17, Dutch17::searchSteps, true },
    { "dutch17_budget", SWISS_DUTCH, DUTCH_OVRANDO17, 3000, false },
    { "buchholz7", SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO7, Dutch17::searchSteps, false },
    { "buchholz15", SWISS_BUCHHOLZ, BUCHHOLZ_OVRANDO15, Dutch17::searchSteps, false },
    { "dubov", SWISS_DUBOV, std::nullopt, Dutch17::searchSteps, false },
    { "lim", SWISS_LIM, std::nullopt, Dutch17::searchSteps, false },
    { "burstein15", SWISS_BURSTEIN, BURSTEIN_OVRANDO15, Dutch17::searchSteps, false },
    { "burstein17", SWISS_BURSTEIN, BURSTEIN_OVRANDO17, Dutch17::searchSteps, false },
};

void PrintTo(const PinnedEngine& e, std::ostream* os)
{
    *os << e.name;
}

struct PinnedEvent
{
    int players, rounds;
    unsigned seed;
};

// Small, middling and a larger event; the smallest has brackets that merge
// late, the larger ones long brackets in the early rounds.
const PinnedEvent kPinnedEvents[] = { { 13, 7, 3 }, { 28, 9, 11 }, { 45, 11, 910 }, { 120, 7, 5 } };

void choose(Competition& comp, const PinnedEngine& e)
{
    comp.swsvariant = e.variant;
    if (e.alg)
        selectSwissEngine(comp, *findSwissEngine(*e.alg));
}

void writeRound(std::ostream& out, const CompGroup& g, int rd)
{
    const Plround& r = *g.round(rd);
    out << "round " << rd + 1 << ":";
    auto number = [&](int idx) { return g.players[size_t(idx)]->pairingnr + 1; };
    for (const auto& x : r.games)
        out << " " << number(x->whitenr) << "-" << number(x->blacknr);
    for (const auto& a : r.absences)
        if (a->reason == ABS_PAIRING_BYE)
            out << " bye:" << number(a->playernr);
    out << "\n";
}

// Plays event e with engine p, writing every round to out.
void playEvent(const PinnedEngine& p, const PinnedEvent& e, std::ostream& out)
{
    Competition comp;
    choose(comp, p);
    comp.byechoice = BYE_WEAKEST;
    CompGroup& g = *comp.groups.front();
    std::mt19937 rng(e.seed);
    generate::players(g, e.players, rng);
    g.initRanksAfterOpen();
    g.sortPairingNr();
    g.tgtrounds = e.rounds;
    out << "event " << e.players << " players, " << e.rounds << " rounds, seed " << e.seed << "\n";
    for (int rd = 0; rd < e.rounds; ++rd) {
        Plround& r = generate::addRound(g);
        for (int pl = 0; pl < e.players; ++pl) {
            const unsigned draw = rng() % 100;
            if (draw < 3)
                generate::addAbsence(r, pl, draw == 0 ? ABS_WITH_MSG : draw == 1 ? ABS_NO_MSG : ABS_DRAW_BYE);
        }
        theRandom().seed(uint64_t(e.seed) * 100 + uint64_t(rd));
        const SwissRound paired = pairSwissRound(g, rd);
        EXPECT_TRUE(paired.ok) << p.name << " event " << e.seed << " round " << rd + 1;
        if (!paired.ok) {
            out << "round " << rd + 1 << ": not paired\n";
            return;
        }
        writeRound(out, g, rd);
        r.simResult();
        for (const auto& x : r.games)
            if (rng() % 100 < 8)
                x->reslt = rng() % 2 ? RES_FORF_WHITE_WINS : RES_FORF_BLACK_WINS;
    }
}

struct EnginePin : CompetitionTest, ::testing::WithParamInterface<PinnedEngine>
{
};

TEST_P(EnginePin, EventsKeepTheirGames)
{
    const PinnedEngine& p = GetParam();
    Restored<int64_t> steps(Dutch17::searchSteps, p.steps);
    Restored<bool> matching(Dutch17::matchingOnly, p.matchingOnly);
    TestFolder folder;
    const std::string written = folder.path(std::string(p.name) + ".txt");
    {
        std::ofstream out(written);
        for (const PinnedEvent& e : kPinnedEvents)
            playEvent(p, e, out);
    }
    EXPECT_TRUE(matchesGolden(written, goldenFile(std::string("pairing/pinned/") + p.name + ".expected")));
}

INSTANTIATE_TEST_SUITE_P(Engines, EnginePin, ::testing::ValuesIn(kPinnedEngines),
    [](const ::testing::TestParamInfo<PinnedEngine>& i) { return std::string(i.param.name); });

} // namespace
