// The real program as a user starts it, one process per run: the start-up of
// script mode with an empty script, and a whole job on a TRF file of 1,000 and
// 3,000 players with 8 rounds played (load, pair round 9 with engine 17, save
// as TRF). Each case reports the median and the minimum of its runs; run it on
// one core, as the targets are set for one:
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=Process
// The TRF files are made once by the program itself (simul, then save).
#include <algorithm>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of the run's own with the scripts and the generated files.
struct Bench
{
    fs::path dir;

    Bench()
        : dir(fs::temp_directory_path() / ("ovrando_process_bench_" + std::to_string(::getpid())))
    {
        fs::create_directories(dir);
        script("empty.ovs", "");
    }
    ~Bench()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    std::string path(const std::string& name) const
    {
        return (dir / name).string();
    }
    std::string script(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir / name, std::ios::binary) << text;
        return path(name);
    }

    // Runs the program on a script in the folder, with the folder's own data
    // folder and its output dropped; true when it ends with status 0.
    bool run(const std::string& scriptName) const
    {
        const std::string prog = OVRANDO_PROGRAM;
        const std::string data = path("data");
        const std::string at = "@" + scriptName;
        std::vector<char*> argv { const_cast<char*>(prog.c_str()), const_cast<char*>("-R"),
            const_cast<char*>(data.c_str()), const_cast<char*>(at.c_str()), nullptr };
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int err = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (err != 0)
            return false;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return false;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    // A TRF file of `players` players and 8 rounds, made by the program once.
    std::string trf(int players)
    {
        const std::string name = "p" + std::to_string(players) + ".trf";
        if (!fs::exists(dir / name)) {
            script("make.ovs",
                "simul engine=ovd17 players=" + std::to_string(players) + " rounds=8 \"p.ovdz\"\nsave \"" + name
                    + "\"\n");
            if (!run("make.ovs"))
                return "";
        }
        return name;
    }
};

Bench& bench()
{
    static Bench b;
    return b;
}

double minimum(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

void BM_ProcessStartUp(benchmark::State& state)
{
    for (auto _ : state)
        if (!bench().run("empty.ovs"))
            state.SkipWithError("the program failed");
}
BENCHMARK(BM_ProcessStartUp)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(20)
    ->ComputeStatistics("min", minimum)
    ->ReportAggregatesOnly(true);

// Load, pair the ninth round, save: the whole job in one process.
void BM_ProcessPairRound(benchmark::State& state)
{
    const std::string in = bench().trf(int(state.range(0)));
    if (in.empty()) {
        state.SkipWithError("the TRF file could not be made");
        return;
    }
    const std::string job = "job" + std::to_string(state.range(0)) + ".ovs";
    bench().script(job, "load \"" + in + "\"\npair engine=ovd17 round=9\nsave \"out.trf\"\n");
    for (auto _ : state)
        if (!bench().run(job))
            state.SkipWithError("the program failed");
}
BENCHMARK(BM_ProcessPairRound)
    ->Arg(1000)
    ->Arg(3000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", minimum)
    ->ReportAggregatesOnly(true);

} // namespace
