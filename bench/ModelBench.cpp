// The whole model at run time, headless on the virtual clock, in states the test player plays to from a new
// game (tests/support/PlaySession.h):
// - LateGameFrame: one 16 ms frame of a late game (three worlds unlocked, every producer of the third at
//   work, the live stream and the timed offers running, the operator and audience stand-ins of the views
//   included), against one frame of the engine with no game attached (EmptyFrame);
// - OneHourOfPlay: an hour of play from a new game, the player looking every second; x_real_time is the
//   hour over the wall time it took.
// All times are wall times: the periodic saves write to the disk.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "bench/BaselineReporter.h"
#include "engine/app/Engine.h"
#include "engine/platform/Log.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/PlaySession.h"

namespace {

constexpr int64_t kFrameMs = 16;
constexpr int kSecondsPerSession = 10 * 60;
constexpr int kLateGameLimitSeconds = 4 * 3600;

bool EveryProducerOfTheThirdWorld(const framework::EntityScene& scene) {
    const production::WorldComponent* worlds = production::WorldSystem::GetWorldComponent(scene);
    const production::World* world = worlds ? production::WorldComponentSystem::GetChild(*worlds, 3) : nullptr;
    const auto* lines = world ? world->GetComponent<production::ProductionLineComponent>() : nullptr;
    if (!lines || !production::WorldSystem::IsUnlock(*world)) return false;
    bool all = true;
    production::ProductionLineComponentSystem::ForEachLine(*lines, [&](production::ProductionLine& line) {
        production::ProducerComponentSystem::ForEachProducer(
            production::ProductionLineSystem::GetProducerComponent(line),
            [&](production::Producer& producer) { all = all && production::ProducerSystem::IsUnlock(producer); });
    });
    return all;
}

void LateGameFrame(benchmark::State& state) {
    testsupport::GameSandbox sandbox("model-bench");
    const int played =
        testsupport::PlayUntil(sandbox, EveryProducerOfTheThirdWorld, kLateGameLimitSeconds, kSecondsPerSession);
    if (played < 0) {
        state.SkipWithError("the test player did not reach the late game");
        return;
    }
    testsupport::PlaySession play(sandbox, 1);
    if (!play.StartedUp()) {
        state.SkipWithError("the late game did not load");
        return;
    }
    // The player goes back to the third world and sets its offers going before the frames are timed.
    play.Second();
    for (auto _ : state) {
        play.Boot().Frames(1, kFrameMs);
        play.Player().Frame();
    }
    state.counters["played_s"] = played;
}
// Reaching the late game takes seconds: the frames are timed in one run.
BENCHMARK(LateGameFrame)->Iterations(20000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void EmptyFrame(benchmark::State& state) {
    testsupport::GameSandbox sandbox("model-bench");
    engine::Engine engine({1080, 1920});
    engine.Start(nullptr);
    for (auto _ : state) {
        sandbox.Clock().Advance(kFrameMs);
        engine.Frame(static_cast<double>(kFrameMs) / 1000.0);
    }
    engine.Quit();
}
BENCHMARK(EmptyFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

void OneHourOfPlay(benchmark::State& state) {
    constexpr int kHour = 3600;
    for (auto _ : state) {
        testsupport::GameSandbox sandbox("model-bench");
        const auto start = std::chrono::steady_clock::now();
        std::optional<testsupport::PlaySession> play(std::in_place, sandbox, 1);
        if (!play->StartedUp()) {
            state.SkipWithError("the game did not start");
            return;
        }
        for (int second = 0; second < kHour; ++second)
            play->Second();
        play.reset();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        state.counters["x_real_time"] = kHour / seconds;
    }
}
BENCHMARK(OneHourOfPlay)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    platform::SetLogToStandardError(false);
    return bench::RunWithBaselines(argc, argv, {{"LateGameFrame/iterations:20000/real_time", "EmptyFrame/real_time"}},
                                   bench::Measure::WallTime);
}
