// Rounds the Dutch engines once searched for a minute or more: a late round
// of a 23-player event whose merged last bracket walked every split and
// transposition of remainders no pass could complete. The case is the
// reference engine's (tests/data/pairing/reference), imported and paired as
// the script command PAIR does it; a run is the import and the pairing.
//   taskset -c 0 build/rel/bench/ovrando_bench --benchmark_filter=Dutch17Round
#include "bench/benchapp.h"
#include "competition/competition.h"
#include "competition/compgroup.h"
#include "pairing/pairingoptions.h"
#include "pairing/pairingrun.h"
#include "records/plround.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

struct RoundCase
{
    const char* name; // tests/data/pairing/reference/<name>.trf
    int round; // from 1
};

void pairRound(benchmark::State& state, const RoundCase& c)
{
    AppObjects app { quietAppOptions() };
    const std::string file = std::string(OVRANDO_TEST_DATA) + "/pairing/reference/" + c.name + ".trf";
    for (auto _ : state) {
        Competition comp;
        comp.groups.clear();
        if (!comp.readCompTRF(file, {})) {
            state.SkipWithError("the case does not load");
            return;
        }
        comp.swissRtgAlg = 2;
        comp.fideMode = false;
        CompGroup& g = *comp.groups.front();
        comp.actGroup = 0;
        if (c.round == g.nrrounds() + 1)
            g.addround(true);
        comp.selection.roundItem = comp.selection.roundRow = c.round - 1;
        g.round(c.round - 1)->remfree();
        if (!generateGames(g, c.round - 1, { PairingOptions::realRun }))
            state.SkipWithError("no pairing");
    }
}

const RoundCase kCases[] = {
    { "p23_r11_g28", 11 },
};

const bool registered = [] {
    for (const RoundCase& c : kCases)
        benchmark::RegisterBenchmark((std::string("BM_Dutch17Round/") + c.name).c_str(), [&c](benchmark::State& s) {
            pairRound(s, c);
        })->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
