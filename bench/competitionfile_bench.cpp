// Saving and reopening a large competition: 5,000 players and 13 complete
// rounds, as a plain (".ovd") and a compressed (".ovdz") file, beside what
// bzip2 alone needs for the same bytes. Reading runs over 1,250 to 5,000
// players too, to show that it grows with the file and no faster.
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=CompFile
#include "competition/competition.h"
#include "foundation/appobjects.h"
#include "foundation/compression.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <unistd.h>

namespace {

constexpr int kRounds = 13;

// The program's objects, a folder of the run's own and the generated
// competitions, made once for all cases.
struct Bench
{
    std::filesystem::path dir;
    std::ostringstream console;
    std::unique_ptr<AppObjects> app;
    std::map<int, std::unique_ptr<Competition>> comps;

    Bench()
        : dir(std::filesystem::temp_directory_path() / ("ovrando_bench_" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(dir);
        AppOptions o;
        o.dataDir = (dir / "data").string();
        o.readSettingsFile = false;
        o.readDataFiles = false;
        o.formatsFromLocale = false;
        o.randomSeed = 1;
        o.console = &console;
        app = std::make_unique<AppObjects>(o);
        app->countries().readItems(std::string(OVRANDO_INSTALL_DIR) + "/Countries.dat");
    }
    ~Bench()
    {
        comps.clear();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    Competition& comp(int players)
    {
        auto& c = comps[players];
        if (!c) {
            c = std::make_unique<Competition>();
            generate::competition(*c, players, kRounds);
        }
        return *c;
    }
    std::string file(int players, const char* ext) const
    {
        return (dir / ("comp" + std::to_string(players) + "." + ext)).string();
    }
    // The file, written once.
    std::string saved(int players, const char* ext)
    {
        const std::string fn = file(players, ext);
        if (!std::filesystem::exists(fn))
            comp(players).writecomp(fn, SaveMode::Normal);
        return fn;
    }
};

Bench& bench()
{
    static Bench b;
    return b;
}

void report(benchmark::State& state, const std::string& fn)
{
    state.counters["MB"] = double(std::filesystem::file_size(fn)) / 1e6;
}

void save(benchmark::State& state, const char* ext)
{
    const int players = int(state.range(0));
    Competition& c = bench().comp(players);
    const std::string fn = bench().file(players, ext);
    for (auto _ : state)
        if (!c.writecomp(fn, SaveMode::Normal))
            state.SkipWithError("save failed");
    report(state, fn);
}

void reopen(benchmark::State& state, const char* ext)
{
    const int players = int(state.range(0));
    const std::string fn = bench().saved(players, ext);
    for (auto _ : state) {
        state.PauseTiming();
        auto c = std::make_unique<Competition>();
        state.ResumeTiming();
        if (!c->readcomp(fn, SaveMode::Normal) || c->groups[0]->nrplayers() != players)
            state.SkipWithError("reopen failed");
        state.PauseTiming();
        c.reset();
        state.ResumeTiming();
    }
    report(state, fn);
}

void BM_CompFileSaveOvd(benchmark::State& state)
{
    save(state, "ovd");
}
BENCHMARK(BM_CompFileSaveOvd)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CompFileReopenOvd(benchmark::State& state)
{
    reopen(state, "ovd");
}
BENCHMARK(BM_CompFileReopenOvd)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CompFileSaveOvdz(benchmark::State& state)
{
    save(state, "ovdz");
}
BENCHMARK(BM_CompFileSaveOvdz)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CompFileReopenOvdz(benchmark::State& state)
{
    reopen(state, "ovdz");
}
BENCHMARK(BM_CompFileReopenOvdz)->Arg(5000)->Unit(benchmark::kMillisecond);

// bzip2 alone on the same XML, with the program's stream parameters: the
// yardstick of the compressed kind.
void BM_CompFileBzip2Compress(benchmark::State& state)
{
    std::ifstream in(bench().saved(int(state.range(0)), "ovd"), std::ios::binary);
    std::stringstream xml;
    xml << in.rdbuf();
    for (auto _ : state) {
        std::stringstream out;
        theBZip2->CompressStream(xml, out);
        benchmark::DoNotOptimize(out.tellp());
    }
}
BENCHMARK(BM_CompFileBzip2Compress)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CompFileBzip2Decompress(benchmark::State& state)
{
    std::ifstream in(bench().saved(int(state.range(0)), "ovdz"), std::ios::binary);
    std::stringstream packed;
    packed << in.rdbuf();
    for (auto _ : state) {
        std::stringstream out;
        theBZip2->DecompressStream(packed, out);
        benchmark::DoNotOptimize(out.tellp());
    }
}
BENCHMARK(BM_CompFileBzip2Decompress)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
