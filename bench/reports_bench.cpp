// Every report script mode writes, on a generated group of 1,000 and of
// 5,000 players (the largest group the program admits) after 5 rounds: each
// is written to a file as `report TYPE round=5` writes it. The cross table
// and the colour charts have a cell per pair of players, so their files grow
// with the square of the group; the others with the players. Each case
// reports the time of a report and, as counters, the size of its file and the
// memory it took above the generated competition (peak resident set of a
// child process that writes it once, less the resident set it started with):
//   build/release/bench/ovrando_bench --benchmark_filter=Report
#include "bench/benchapp.h"
#include "bench/generatedtournament.h"
#include "competition/competition.h"
#include "foundation/appobjects.h"
#include "reports/reportcontent.h"
#include "reports/reporter.h"
#include "tests/competition/generate.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kReportRounds = 5;

GeneratedTournament& tournament(int players)
{
    return keptTournament(players, kReportRounds);
}

// A report as the script's `report` command asks for it: its content and
// values.
struct ReportKind
{
    const char* name;
    int content;
    std::vector<std::pair<int, int>> values; // index, value
};

const ReportKind kKinds[] = {
    { "games", RC_GAMES, {} },
    { "ranking", RC_RANKING, { { RV_RANKING_LAYOUT, 0 }, { RV_RANKING_CATEGORY, -1 }, { RV_RANKING_PERIOD, -1 } } },
    { "swiss", RC_SWISS, {} },
    { "gamefile", RC_GAME_FILE, {} },
    { "colchart", RC_COLOR_CHART, { { RV_COLOR_CHART_ORDER, 4 } } },
    { "crosstbl", RC_CROSSTABLE, { { RV_CROSSTABLE_ORDER, 3 } } },
    { "progress", RC_PROGRESS, { { RV_PROGRESS_ORDER, 3 }, { RV_PROGRESS_KIND, 1 } } },
    { "progressrank", RC_PROGRESS, { { RV_PROGRESS_ORDER, 1 }, { RV_PROGRESS_KIND, 0 } } },
    { "gamesinfo", RC_GAMES, { { RV_GAMES_INFO, 1 }, { RV_GAMES_BOARDS, 1 } } },
    { "groupgames", RC_GROUP_GAMES, {} },
    { "players", RC_PLAYERS, {} },
    { "playersm", RC_PLAYERS, { { RV_PLAYERS_MEMBERS, 1 } } },
    { "rankcountry", RC_RANKING,
        { { RV_RANKING_LAYOUT, 0 }, { RV_RANKING_CATEGORY, -1 }, { RV_RANKING_PERIOD, -1 },
            { RV_RANKING_GROUPING, 3 } } },
    { "gamefilefl", RC_GAME_FILE, { { RV_GAME_FILE_FLOATS, 1 } } },
    { "expround1", RC_ROUND_EXPECTANCY, { { RV_EXPECTANCY_KIND, 1 } } },
    { "expround2", RC_ROUND_EXPECTANCY, { { RV_EXPECTANCY_KIND, 2 } } },
    { "aggctry", RC_AGG_RANKING, { { RV_AGG_RANKING_KIND, 1 } } },
    { "aggteam", RC_AGG_RANKING, { { RV_AGG_RANKING_KIND, 0 } } },
    { "available", RC_AVAILABLE_PLAYERS, {} },
    { "allrounds", RC_ALL_ROUNDS, {} },
    { "history", RC_HISTORY, {} },
    { "indratings", RC_INDIVIDUAL_RATINGS, {} },
    { "indscores", RC_INDIVIDUAL_SCORES, {} },
};

bool writeReport(int players, const ReportKind& kind, const std::string& file)
{
    std::vector<int> values(size_t(reportContentValueCount(kind.content)), 0);
    for (auto [index, value] : kind.values)
        values[size_t(index)] = value;
    return Reporter::ReportFromConsole(
        tournament(players).comp, RD_FILE, kind.content, 0, kReportRounds - 1, file, values);
}

// The resident set in megabytes now.
double residentMB()
{
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The memory one report takes above what the process holds: a child writes
// it once and sends its peak resident set less the one it started with.
// The child first hands the heap's free pages back, or the report would
// take them unseen and its figure would depend on what ran before it, and
// its peak, which it inherits from the parent, starts again.
// -1 when the child failed.
double reportMemoryMB(int players, const ReportKind& kind, const std::string& file)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::malloc_trim(0);
        // The child's peak starts as the parent's: it counts from now.
        resetPeakRss();
        const double start = residentMB();
        const bool written = writeReport(players, kind, file);
        const double extra = statusMB("VmHWM") - start;
        const bool sent = ::write(fds[1], &extra, sizeof extra) == ssize_t(sizeof extra);
        ::_exit(written && sent ? 0 : 1);
    }
    ::close(fds[1]);
    double extra = -1;
    if (pid < 0 || ::read(fds[0], &extra, sizeof extra) != ssize_t(sizeof extra))
        extra = -1;
    ::close(fds[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return extra;
}

void reportToFile(benchmark::State& state, int players)
{
    const ReportKind& kind = kKinds[state.range(0)];
    state.SetLabel(kind.name);
    const std::string file
        = (fs::temp_directory_path() / ("report-bench-" + std::to_string(::getpid()) + ".txt")).string();
    tournament(players);
    const double memory = reportMemoryMB(players, kind, file);
    for (auto _ : state)
        if (!writeReport(players, kind, file))
            state.SkipWithError("the report was not written");
    std::error_code ec;
    state.counters["file_MB"] = double(fs::file_size(file, ec)) / (1024.0 * 1024.0);
    state.counters["extra_MB"] = memory;
    fs::remove(file, ec);
}

void kinds(benchmark::internal::Benchmark* b)
{
    b->DenseRange(0, int(std::size(kKinds)) - 1)->Unit(benchmark::kMillisecond)->Iterations(1);
}

void BM_Report1000(benchmark::State& state)
{
    reportToFile(state, 1000);
}
BENCHMARK(BM_Report1000)->Apply(kinds);

void BM_Report5000(benchmark::State& state)
{
    reportToFile(state, 5000);
}
BENCHMARK(BM_Report5000)->Apply(kinds);

} // namespace
