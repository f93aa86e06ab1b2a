// A script command continued over many lines ("\" at the end of each): the
// lines are joined as they are read, so the time grows with the number of
// lines, not with its square.
#include "bench/benchapp.h"
#include "shell/scriptprocessor.h"
#include "shell/scriptservices.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void BM_ScriptContinuedLines(benchmark::State& state)
{
    AppObjects app { quietAppOptions() };
    const std::string fn
        = (std::filesystem::temp_directory_path() / ("continued-" + std::to_string(::getpid()) + ".ovs")).string();
    {
        std::ofstream f(fn, std::ios::binary);
        f << "rem \\\n";
        for (int64_t i = 0; i < state.range(0); ++i)
            f << "abcdefgh \\\n";
        f << "end\n";
    }
    ScriptServices services; // reading lines needs none of them
    for (auto _ : state) {
        ScriptProcessor proc(services, fn, nullptr);
        proc.echoCmd = false;
        benchmark::DoNotOptimize(proc.getCommand().size());
    }
    std::filesystem::remove(fn);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScriptContinuedLines)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
