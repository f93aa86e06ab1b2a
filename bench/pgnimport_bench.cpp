// Reading a PGN file back into the games of a group of range(0) players
// (1,000 and 5,000) after 3 rounds: the program's own PGN of every game with
// forty moves and a comment, each game named by its place in a comment
// command, the site a Windows folder (its backslashes escaped).
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=PgnImport
// Counters: games, file_MB.
#include "bench/generatedtournament.h"
#include "competition/compgroup.h"
#include "exchange/pgnimporter.h"
#include "records/game.h"
#include "records/plround.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr int kPgnRounds = 3;
constexpr int kPgnMoves = 40;

void BM_PgnImport(benchmark::State& state)
{
    GeneratedTournament t(int(state.range(0)), kPgnRounds);
    t.comp.site = "C:\\Tournaments\\Open\\";
    std::string moves;
    for (int m = 1; m <= kPgnMoves; ++m)
        moves += std::to_string(m) + ". Nf3 Nf6 " + (m % 10 == 0 ? "{a \"quoted\" idea} " : "");
    std::string pgn;
    int games = 0;
    for (const auto& r : t.comp.groups.front()->rounds)
        for (const auto& g : r->games) {
            g->movelist.clear();
            PGNImporter::addMoveText(*g, moves);
            g->reportPGNData([&pgn](const std::string& line) { pgn += line + "\n"; }, true);
            g->movelist.clear();
            ++games;
        }
    const std::filesystem::path fn
        = std::filesystem::temp_directory_path() / ("ovrando_bench_pgn_" + std::to_string(::getpid()) + ".pgn");
    std::ofstream(fn, std::ios::binary) << pgn;
    for (auto _ : state) {
        PGNImportCounts counts;
        if (PGNImporter::Import(t.comp, fn.string(), t.comp.pgnIdentifierTag, &counts) != 0 || counts.matched != games)
            state.SkipWithError("the games were not all read");
        benchmark::DoNotOptimize(counts.games);
    }
    state.counters["games"] = games;
    state.counters["file_MB"] = double(pgn.size()) / 1e6;
    std::error_code ec;
    std::filesystem::remove(fn, ec);
}

} // namespace

BENCHMARK(BM_PgnImport)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
