// Simulated events whose later rounds make the Dutch engine 15 refuse many
// successful candidates (the rooms they hand down already failed below):
// the games of every round must stay exactly the ones recorded from the
// engine before its search was made faster. A round is recorded as a hash
// of its games (white, black, in round order).

#include "competition/competition.h"
#include "competition/compgroup.h"
#include "foundation/random.h"
#include "records/game.h"
#include "records/plround.h"
#include "tests/competition/competitionfixture.h"
#include "tests/pairing/swissrun.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

struct Event
{
    int players, rounds;
    unsigned seed;
    std::vector<uint64_t> rounds_; // the recorded hash of every round
};

uint64_t hashOf(const Plround& r)
{
    uint64_t h = 1469598103934665603ULL;
    auto mix = [&h](int v) {
        h ^= uint64_t(uint32_t(v));
        h *= 1099511628211ULL;
    };
    for (const auto& x : r.games) {
        mix(x->whitenr);
        mix(x->blacknr);
    }
    return h;
}

// The event as the benchmark simulates it: rated players, the results drawn
// from the ratings.
std::vector<uint64_t> simulate(int players, int rounds, unsigned seed)
{
    Competition comp;
    comp.swissRtgAlg = DUTCH_OVRANDO15;
    CompGroup& g = *comp.groups.front();
    std::mt19937 rng(seed);
    generate::players(g, players, rng);
    g.initRanksAfterOpen();
    g.sortPairingNr();
    g.tgtrounds = rounds;
    theRandom().seed(seed);
    std::vector<uint64_t> out;
    for (int rd = 0; rd < rounds; ++rd) {
        EXPECT_TRUE(pairSwissRound(g, rd).ok) << "round " << rd + 1;
        out.push_back(hashOf(*g.round(rd)));
        g.round(rd)->simResult();
    }
    return out;
}

struct Dutch15Golden : CompetitionTest
{
};

TEST_F(Dutch15Golden, RoundsKeepTheirRecordedGames)
{
    const std::vector<Event> events = {
        { 30, 11, 4,
            { 15285886176728279094ULL, 9117689208796204156ULL, 17801756753470907670ULL, 10772451440940245452ULL,
                12248841415814095046ULL, 4570853902319968808ULL, 5753057859437567118ULL, 15104869617355024706ULL,
                17835638221370820856ULL, 9608790035885861978ULL, 297283080086924438ULL } },
        { 40, 11, 10,
            { 12182519551559322185ULL, 2256798680433317529ULL, 3040253121312697293ULL, 10115353934172720587ULL,
                12066189363664668403ULL, 6099974765877387019ULL, 13826862456719574605ULL, 18326720458513431757ULL,
                5944603556245893029ULL, 156790674100350981ULL, 575215078080858133ULL } },
        { 60, 9, 9,
            { 3850080486540114105ULL, 2061251296727491783ULL, 8829811486847321625ULL, 16088075607034061809ULL,
                7287207038549517477ULL, 9336327648116928911ULL, 9312114261533665129ULL, 1054492552569831337ULL,
                1127201596659038977ULL } },
        { 30, 11, 6,
            { 18334206162846917460ULL, 324886773667499772ULL, 4934551940940765810ULL, 7766340528082867882ULL,
                5503301038236593454ULL, 11964260872501138034ULL, 56993045985361078ULL, 1669250760011874700ULL,
                2991219732221629918ULL, 14764003930326713696ULL, 13504976975923985672ULL } },
    };
    for (const Event& e : events)
        EXPECT_EQ(simulate(e.players, e.rounds, e.seed), e.rounds_)
            << e.players << " players, " << e.rounds << " rounds, seed " << e.seed;
}

} // namespace
