// The game's start-up as the whole process sees it, and its frame, each beside a baseline of the same run.
// All times are wall times, so the waits for the disk (every save is flushed before the game goes on) count.
// - NewGame: the real music-studio, headless, in a data folder of its own that holds no save: it starts
//   (configuration, a new save written at once), runs one frame and quits (the quit save);
// - LoadedGame: the same on a data folder that holds a save, which it loads first;
//   both timed in turn with the same executable asked only for its help ("x_process_floor": how many times
//   the cost of starting the process at all, linking and static set-up included);
// - GameFrame: one frame of the running game, periodic saves included, against one frame of the engine with
//   no game attached (the loop floor).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BaselineReporter.h"
#include "bench/PairedTiming.h"
#include "engine/app/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/entry/Launcher.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

constexpr int64_t kStartUtcMs = 1'705'320'000'000;
constexpr int64_t kFrameMs = 16;

/// Runs music-studio with `args`, its output thrown away, and waits for it; its exit status, or -1 when it
/// did not run or did not exit.
int RunGame(const std::vector<std::string>& args) {
    std::vector<std::string> words{MS_TEST_PATH(MS_STUDIO_EXECUTABLE).string()};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> HeadlessRun(const fs::path& dataDir) {
    return {"--headless", "--data-dir", dataDir.string(), "--frames", "1", "--start-time", std::to_string(kStartUtcMs)};
}

void Report(benchmark::State& state, const bench::PairTimes& times) {
    state.counters["x_process_floor"] = times.caseSeconds / times.baselineSeconds;
    state.counters["floor_ms"] = times.baselineSeconds * 1e3;
}

// A process takes milliseconds: one timed run a turn.
constexpr int kRunsPerTurn = 1;

void NewGame(benchmark::State& state) {
    const testsupport::TempFolder folder("startup-bench");
    int run = 0;
    bool failed = false;
    // Every run gets a data folder of its own that does not exist yet, as on a first start.
    const bench::PairTimes times = bench::TimeInTurn(
        state, kRunsPerTurn,
        [&] { failed |= RunGame(HeadlessRun(folder.Path() / ("new-" + std::to_string(run++)))) != 0; },
        [&] { failed |= RunGame({"--help"}) != 0; });
    if (failed) state.SkipWithError("music-studio failed");
    Report(state, times);
}
BENCHMARK(NewGame)->UseManualTime()->Unit(benchmark::kMillisecond);

void LoadedGame(benchmark::State& state) {
    const testsupport::TempFolder folder("startup-bench");
    const std::vector<std::string> args = HeadlessRun(folder.Path());
    bool failed = RunGame(args) != 0;
    const bench::PairTimes times = bench::TimeInTurn(
        state, kRunsPerTurn, [&] { failed |= RunGame(args) != 0; }, [&] { failed |= RunGame({"--help"}) != 0; });
    if (failed || !fs::exists(folder.Path() / "SaveFile1.data")) state.SkipWithError("music-studio failed");
    Report(state, times);
}
BENCHMARK(LoadedGame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A data folder of its own, and the virtual clock, for as long as the benchmark runs.
class Sandbox {
public:
    // Never the player's own data folder.
    Sandbox() : clock_(kStartUtcMs) {
        platform::InstallDataFolder(folder_.Path());
        platform::InstallClock(&clock_);
    }
    ~Sandbox() {
        platform::InstallClock(nullptr);
        platform::InstallDataFolder({});
    }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    void Frame(engine::Engine& engine) {
        clock_.Advance(kFrameMs);
        engine.Frame(static_cast<double>(kFrameMs) / 1000.0);
    }

private:
    testsupport::TempFolder folder_{"startup-bench"};
    platform::VirtualClock clock_;
};

void GameFrame(benchmark::State& state) {
    Sandbox sandbox;
    engine::Engine engine({1080, 1920});
    engine.OpenContent(MS_TEST_PATH(MS_STUDIO_CONTENT));
    entry::Launcher launcher;
    engine.Start(&launcher);
    if (!launcher.StartedUp()) state.SkipWithError("the game did not start");
    for (auto _ : state)
        sandbox.Frame(engine);
    engine.Quit();
}
BENCHMARK(GameFrame)->UseRealTime();

void BaselineEngineFrame(benchmark::State& state) {
    Sandbox sandbox;
    engine::Engine engine({1080, 1920});
    engine.Start(nullptr);
    for (auto _ : state)
        sandbox.Frame(engine);
    engine.Quit();
}
BENCHMARK(BaselineEngineFrame)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    return bench::RunWithGoals(
        argc, argv,
        {bench::CounterOf("NewGame/manual_time", "x_process_floor", bench::AtMost(20)),
         bench::CounterOf("LoadedGame/manual_time", "x_process_floor", bench::AtMost(20)),
         bench::TimeOver("GameFrame/real_time", "BaselineEngineFrame/real_time", bench::AtMost(100))},
        bench::Measure::WallTime);
}
