// The game's start-up and its per-frame cost, each beside a baseline of the same run:
//   booting the game (configuration, save file) and quitting it (the quit save), against reading the
//   configuration folder's bytes alone (the file floor); one frame of the running game, periodic saves
//   included, against one frame of the engine with no game attached (the loop floor).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/BaselineReporter.h"
#include "engine/app/Engine.h"
#include "engine/assets/ContentLibrary.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/entry/Launcher.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

constexpr int64_t kStartUtcMs = 1'705'320'000'000;
constexpr int64_t kFrameMs = 16;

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

void StartAndQuit(benchmark::State& state) {
    Sandbox sandbox;
    for (auto _ : state) {
        engine::Engine engine({1080, 1920});
        engine.OpenContent(MS_STUDIO_CONTENT);
        entry::Launcher launcher;
        engine.Start(&launcher);
        if (!launcher.StartedUp()) state.SkipWithError("the game did not start");
        engine.Quit();
    }
}
BENCHMARK(StartAndQuit)->Unit(benchmark::kMillisecond);

void BaselineReadConfigFolder(benchmark::State& state) {
    assets::ComponentRegistry registry;
    const assets::ContentLibrary content(MS_STUDIO_CONTENT, registry);
    for (auto _ : state)
        benchmark::DoNotOptimize(content.LoadFolder("Configs"));
}
BENCHMARK(BaselineReadConfigFolder)->Unit(benchmark::kMillisecond);

void GameFrame(benchmark::State& state) {
    Sandbox sandbox;
    engine::Engine engine({1080, 1920});
    engine.OpenContent(MS_STUDIO_CONTENT);
    entry::Launcher launcher;
    engine.Start(&launcher);
    if (!launcher.StartedUp()) state.SkipWithError("the game did not start");
    for (auto _ : state)
        sandbox.Frame(engine);
    engine.Quit();
}
BENCHMARK(GameFrame);

void BaselineEngineFrame(benchmark::State& state) {
    Sandbox sandbox;
    engine::Engine engine({1080, 1920});
    engine.Start(nullptr);
    for (auto _ : state)
        sandbox.Frame(engine);
    engine.Quit();
}
BENCHMARK(BaselineEngineFrame);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    return bench::RunWithBaselines(
        argc, argv, {{"StartAndQuit", "BaselineReadConfigFolder"}, {"GameFrame", "BaselineEngineFrame"}});
}
