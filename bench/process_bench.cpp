// The real program as a user starts it, one process per run: the start-up of
// script mode with an empty script, and a whole job on a TRF file of 1,000 and
// 3,000 players with 8 rounds played (load, pair round 9 with engine 17, save
// as TRF). Each case reports the median and the minimum of its runs; run it on
// one core, as the targets are set for one:
//   taskset -c 0 build/release/bench/ovrando_bench --benchmark_filter=Process
// The TRF files are made once by the program itself (simul, then save).
//
// ProcessReferenceRounds pairs every round of the Dutch reference cases
// (tests/data/pairing/reference/<case>.trf, or the h<round>.trf files of the
// folders below OVRANDO_BENCH_ROUNDS, as scripts/compare-reference.sh keeps
// them) with engine 17, one process per round, and with the reference engine
// named by OVRANDO_REFERENCE_ENGINE when set: the median, 99th percentile
// and maximum seconds per round of each, as counters.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A folder of the run's own with the scripts and the generated files.
struct ProcessBench
{
    fs::path dir;

    ProcessBench()
        : dir(fs::temp_directory_path() / ("ovrando_process_bench_" + std::to_string(::getpid())))
    {
        fs::create_directories(dir);
        script("empty.ovs", "");
    }
    ~ProcessBench()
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
        return spawn(OVRANDO_PROGRAM, { "-R", path("data"), "@" + scriptName }, dir);
    }

    // Runs prog with args in the folder, its output dropped; true when it
    // ends with status 0.
    static bool spawn(const std::string& prog, std::vector<std::string> args, const fs::path& cwd)
    {
        std::vector<char*> argv { const_cast<char*>(prog.c_str()) };
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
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

ProcessBench& processBench()
{
    static ProcessBench b;
    return b;
}

double minimum(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

void BM_ProcessStartUp(benchmark::State& state)
{
    for (auto _ : state)
        if (!processBench().run("empty.ovs"))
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
    const std::string in = processBench().trf(int(state.range(0)));
    if (in.empty()) {
        state.SkipWithError("the TRF file could not be made");
        return;
    }
    const std::string job = "job" + std::to_string(state.range(0)) + ".ovs";
    processBench().script(job, "load \"" + in + "\"\npair engine=ovd17 round=9\nsave \"out.trf\"\n");
    for (auto _ : state)
        if (!processBench().run(job))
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

// The rounds to pair: (file, round).
std::vector<std::pair<fs::path, int>> referenceRounds()
{
    std::vector<std::pair<fs::path, int>> out;
    const char* folder = std::getenv("OVRANDO_BENCH_ROUNDS");
    std::error_code ec;
    if (folder && *folder) {
        for (const auto& e : fs::recursive_directory_iterator(folder, ec)) {
            const std::string name = e.path().filename().string();
            if (name.size() == 7 && name[0] == 'h' && e.path().extension() == ".trf")
                out.push_back({ e.path(), std::atoi(name.substr(1, 2).c_str()) });
        }
    } else {
        for (const auto& e : fs::directory_iterator(fs::path(OVRANDO_TEST_DATA) / "pairing/reference", ec)) {
            // <case>: p<players>_r<round>_...
            const std::string name = e.path().stem().string();
            const size_t r = name.find("_r");
            if (e.path().extension() == ".trf" && r != std::string::npos)
                out.push_back({ e.path(), std::atoi(name.c_str() + r + 2) });
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Median, 99th percentile (nearest rank) and maximum of v.
void addTimes(benchmark::State& state, const std::string& who, std::vector<double> v)
{
    if (v.empty())
        return;
    std::sort(v.begin(), v.end());
    auto rank = [&](double p) {
        const size_t k = size_t(std::max(1.0, std::ceil(p / 100.0 * double(v.size()))));
        return v[std::min(k, v.size()) - 1];
    };
    state.counters[who + "_median_s"] = rank(50);
    state.counters[who + "_p99_s"] = rank(99);
    state.counters[who + "_max_s"] = v.back();
}

void BM_ProcessReferenceRounds(benchmark::State& state)
{
    const auto rounds = referenceRounds();
    if (rounds.empty()) {
        state.SkipWithError("no rounds found");
        return;
    }
    const char* refEnv = std::getenv("OVRANDO_REFERENCE_ENGINE");
    const std::string ref = refEnv ? refEnv : "";
    std::vector<double> own, other;
    int failed = 0;
    for (auto _ : state) {
        own.clear();
        other.clear();
        failed = 0;
        for (const auto& [file, round] : rounds) {
            processBench().script("round.ovs",
                "load \"" + fs::absolute(file).string() + "\"\npair engine=ovd17 round=" + std::to_string(round)
                    + "\nsave \"round.trf\"\n");
            auto start = std::chrono::steady_clock::now();
            failed += !processBench().run("round.ovs");
            own.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (ref.empty())
                continue;
            start = std::chrono::steady_clock::now();
            failed += !ProcessBench::spawn(ref,
                { "--dutch", fs::absolute(file).string(), "-p", processBench().path("round.pairs") },
                processBench().dir);
            other.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["rounds"] = double(rounds.size());
    state.counters["failed"] = failed;
    addTimes(state, "ovd17", own);
    addTimes(state, "reference", other);
}
BENCHMARK(BM_ProcessReferenceRounds)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace
