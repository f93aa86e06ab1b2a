// The XML and JSON dumps of a large group: the players, the rankings of the
// last round in the main order, and the round and player histories of the
// last round, written to a temporary file. The player histories rank the
// group once more (the position tables) and walk every round once.
//
// The plain CSV dump of the same group with the rankings of every round in
// the main order: 17 text files, nearly all of the time the one ranking
// computation per round.
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "competition/competition.h"
#include "exchange/csvdump.h"
#include "exchange/xmldump.h"
#include "foundation/appobjects.h"
#include "foundation/settings.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace dumps_bench {

struct DumpTournament : GeneratedTournament
{
    DumpTournament(int players, int rounds)
        : GeneratedTournament(players, rounds)
    {
        comp.selection.groupItem = 0;
        theSettings->encImpExp = 3;
    }
};

void dump(benchmark::State& state, int type)
{
    const int players = int(state.range(0));
    const int rounds = int(state.range(1));
    DumpTournament t(players, rounds);
    XmlDumpOptions o;
    o.DumpType = type;
    o.baseDir = (std::filesystem::temp_directory_path() / "ovrando_dumps_bench").string();
    o.baseName = "dump";
    o.ext = type == 1 ? "json" : "xml";
    o.selectedGroups = 0;
    o.selectedRankings = 0;
    o.selectedRankingRounds = 2;
    o.selectedRounds = 2;
    o.selectedHistories = 2;
    o.dumpPlayers = true;
    std::string fn;
    for (auto _ : state) {
        XmlDump d(t.comp, o);
        fn = d.dumpfile();
    }
    state.counters["players"] = players;
    state.counters["rounds"] = rounds;
    state.counters["MB"] = double(std::filesystem::file_size(fn)) / 1e6;
    std::filesystem::remove_all(o.baseDir);
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int players : { 1000, 5000 })
        b->Args({ players, 13 });
    b->Unit(benchmark::kMillisecond);
}

void BM_XmlDump(benchmark::State& state)
{
    dump(state, 0);
}
BENCHMARK(BM_XmlDump)->Apply(sizes);

void BM_JsonDump(benchmark::State& state)
{
    dump(state, 1);
}
BENCHMARK(BM_JsonDump)->Apply(sizes);

void BM_CsvPlainDump(benchmark::State& state)
{
    const int players = int(state.range(0));
    const int rounds = int(state.range(1));
    DumpTournament t(players, rounds);
    CsvDumpOptions o;
    o.basedir = (std::filesystem::temp_directory_path() / "ovrando_plain_bench").string();
    o.basename = "dump";
    o.ext = "csv";
    o.selectedGroups = 0;
    o.selectedRankings = 0;
    o.selectedRankingRounds = 4;
    o.delim = "\"";
    o.fieldSep = ",";
    std::filesystem::create_directories(o.basedir);
    int computed = 0;
    double bytes = 0;
    for (auto _ : state) {
        CsvDump d(t.comp, o);
        bytes = 0;
        for (std::string fn = d.dumpFile(); !fn.empty(); fn = d.dumpFile())
            bytes += double(std::filesystem::file_size(fn));
        computed = d.rankingsComputed();
    }
    // One ranking per round of the group, none twice.
    if (computed != rounds)
        state.SkipWithError("a ranking was computed more than once per round");
    state.counters["players"] = players;
    state.counters["rounds"] = rounds;
    state.counters["rankings"] = computed;
    state.counters["MB"] = bytes / 1e6;
    std::filesystem::remove_all(o.basedir);
}
BENCHMARK(BM_CsvPlainDump)->Apply(sizes);

} // namespace dumps_bench
