// The standings of a large group: every call recomputes from the first round
// (there is no cache), so the cost grows with players x rounds for the round
// scores and the sorts, and, with the value iteration, with the passes that
// replay the rounds until the values settle.
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "competition/competition.h"
#include "foundation/appobjects.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The process-wide objects without files (no settings file, no data files,
// no log), and a competition whose group holds the generated tournament.
// Keizer: values by position in the standings (from 100 down to 40), the
// opponent's value as the score of a win, the values iterated by
// recalcMethod (1 one pass a round, 2 the last round until stable, 3 every
// round until stable, 4 only the last round, until stable).
void useValueIteration(Competition& c, int recalcMethod)
{
    c.pairingsyst = SYSTEM_KEIZER;
    c.ScoreFormula = 2;
    c.recalcMethod = recalcMethod;
    c.valMethod = 4;
}

void standings(benchmark::State& state, bool values, bool listAll)
{
    const int players = int(state.range(0));
    const int rounds = int(state.range(1));
    GeneratedTournament t(players, rounds);
    if (values)
        useValueIteration(t.comp, int(state.range(2)));
    CompGroup& g = *t.comp.groups[0];
    for (auto _ : state) {
        if (listAll)
            g.calcFullRanking(rounds - 1, 0, -1);
        else
            g.calcranking(rounds - 1, {}, 0, -1);
        benchmark::DoNotOptimize(g.ranking.data());
    }
    state.counters["players"] = players;
    state.counters["rounds"] = rounds;
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int players : { 1000, 2500, 5000 })
        for (int rounds : { 5, 9, 13 })
            b->Args({ players, rounds });
    b->Unit(benchmark::kMillisecond);
}

// The default rank order (score, actual rating, Buchholz, Sonneborn-Berger).
void BM_Standings(benchmark::State& state)
{
    standings(state, false, false);
}
BENCHMARK(BM_Standings)->Apply(sizes);

// The same with every player's history recorded (as the reports ask).
void BM_StandingsAllListed(benchmark::State& state)
{
    standings(state, false, true);
}
BENCHMARK(BM_StandingsAllListed)->Apply(sizes);

// A Keizer group whose values are iterated.
void BM_StandingsValueIteration(benchmark::State& state)
{
    standings(state, true, false);
    state.counters["recalc"] = double(state.range(2));
}
BENCHMARK(BM_StandingsValueIteration)->Apply([](benchmark::internal::Benchmark* b) {
    for (int method : { 1, 2, 3, 4 })
        for (int players : { 1000, 2500, 5000 })
            for (int rounds : { 5, 9, 13 })
                b->Args({ players, rounds, method });
    b->Unit(benchmark::kMillisecond);
});

} // namespace
