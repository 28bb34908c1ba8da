// The whole model at run time, headless on the virtual clock, in states the test player plays to from a new
// game (tests/support/PlaySession.h). The late game: three worlds unlocked, every producer of the third at
// work, the live stream and the timed offers running, the scene's views of it (operators, notes, audience,
// live clocks, flying gifts) included.
// - LateGameFrame: one 16 ms frame of the late game, timed in turn with one frame of an engine with no game
//   attached (PairedTiming.h); x_empty_frame is the one over the other.
// - ProductTimeAndPrice: what an operator asks for each product it begins, its time and its item's price,
//   for every producer of the current world, timed in turn with the formulas alone on the same producers
//   described beforehand; ns per product, and x_formula, the one over the other.
// - DayOfLateGame: 24 hours of late-game play, the player looking every second; the entities in the root
//   scene's tree once its first ten minutes are played (the belts full of notes, the audience seated, the
//   producers the player buys first bought) and at the end of the day, and the growth between, which fails
//   the case past 5 %.
// - OneHourOfPlay: an hour of play from a new game, the player looking every second; x_real_time is the
//   hour over the wall time it took.
// All times are wall times: the periodic saves write to the disk.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

#include "bench/BaselineReporter.h"
#include "bench/LateGame.h"
#include "bench/PairedTiming.h"
#include "engine/app/Engine.h"
#include "engine/platform/Log.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/Root.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/PlaySession.h"

namespace {

constexpr int64_t kFrameMs = 16;

/// A sandbox whose save holds the late game, and the session that loaded it; empty, with the benchmark
/// marked as failed, when the player did not get there.
struct LateGame {
    explicit LateGame(benchmark::State& state) {
        played = bench::PlayToTheLateGame(sandbox);
        if (played < 0) {
            state.SkipWithError("the test player did not reach the late game");
            return;
        }
        play.emplace(sandbox, 1);
        if (!play->StartedUp()) {
            state.SkipWithError("the late game did not load");
            play.reset();
            return;
        }
        // The player goes back to the third world and sets its offers going.
        play->Second();
    }

    testsupport::GameSandbox sandbox{"model-bench"};
    int played = -1;
    std::optional<testsupport::PlaySession> play;
};

void LateGameFrame(benchmark::State& state) {
    LateGame late(state);
    if (!late.play) return;
    engine::Engine empty({1080, 1920});
    empty.Start(nullptr);
    constexpr int kFramesPerTurn = 100;
    const bench::PairTimes times = bench::TimeInTurn(
        state, kFramesPerTurn,
        [&] {
            late.play->Boot().Frames(1, kFrameMs);
            late.play->Player().Frame();
        },
        [&] { empty.Frame(static_cast<double>(kFrameMs) / 1000.0); });
    empty.Quit();
    state.counters["played_s"] = late.played;
    state.counters["x_empty_frame"] = times.caseSeconds / times.baselineSeconds;
}
// Reaching the late game takes seconds: the frames are timed in one run.
BENCHMARK(LateGameFrame)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

void ProductTimeAndPrice(benchmark::State& state) {
    LateGame late(state);
    if (!late.play) return;
    const framework::EntityScene& scene = testsupport::GameBoot::Scene();
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    std::vector<const production::Producer*> producers;
    testsupport::ForEachProducer(*world, [&](const production::Producer& producer) { producers.push_back(&producer); });

    // The same producers described once, as the formulas read them.
    struct Described {
        economy::LineIncomeTerms line;
        economy::ProducerIncomeTerms producer;
    };
    const economy::SceneIncomeTerms sceneTerms = production::WorldIncome::DescribeScene(scene);
    const economy::WorldIncomeTerms worldTerms = production::WorldIncome::DescribeWorld(*world);
    std::vector<Described> described;
    for (const production::Producer* producer : producers)
        described.push_back({production::ProducerIncome::DescribeLine(
                                 *world, *production::ProducerSystem::GetProductionLine(*producer)),
                             production::ProducerIncome::DescribeProducer(*world, *producer)});
    const economy::NumericalCalculationComponent& calculation = economy::NumericalCalculationComponent::Required();

    constexpr int kRoundsPerTurn = 100;
    const bench::PairTimes times = bench::TimeInTurn(
        state, kRoundsPerTurn,
        [&] {
            for (const production::Producer* producer : producers) {
                benchmark::DoNotOptimize(production::ProducerIncome::GetAProductFinishTime(*producer));
                benchmark::DoNotOptimize(production::ProducerIncome::GetIncome(*producer));
            }
        },
        [&] {
            for (const Described& one : described) {
                const economy::ProducerView view{sceneTerms, worldTerms, one.line, one.producer};
                benchmark::DoNotOptimize(
                    economy::NumericalCalculationComponentProducerOperatorSystem::GetAProductFinishTime(calculation,
                                                                                                        view));
                benchmark::DoNotOptimize(
                    economy::NumericalCalculationComponentProducerSystem::GetIncome(calculation, view));
            }
        });
    const auto count = static_cast<double>(producers.size());
    state.counters["producers"] = count;
    state.counters["ns_per_product"] = times.caseSeconds / count * 1e9;
    state.counters["formula_ns_per_product"] = times.baselineSeconds / count * 1e9;
    state.counters["x_formula"] = times.caseSeconds / times.baselineSeconds;
}
BENCHMARK(ProductTimeAndPrice)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

/// The entity, its components and its children, all the way down.
size_t CountEntities(const framework::Entity& entity) {
    size_t count = 1;
    for (const auto& component : entity.Components())
        count += CountEntities(*component.value);
    for (const auto& child : entity.Children())
        count += CountEntities(*child.value);
    return count;
}

void DayOfLateGame(benchmark::State& state) {
    constexpr int kDay = 24 * 3600;
    constexpr int kSettling = 10 * 60;
    constexpr double kMostGrowth = 0.05;
    for (auto _ : state) {
        LateGame late(state);
        if (!late.play) return;
        const auto start = std::chrono::steady_clock::now();
        for (int second = 0; second < kSettling; ++second)
            late.play->Second();
        const size_t before = CountEntities(*framework::Root::Instance()->Scene());
        for (int second = kSettling; second < kDay; ++second)
            late.play->Second();
        const size_t after = CountEntities(*framework::Root::Instance()->Scene());
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        const double growth = static_cast<double>(after) / static_cast<double>(before) - 1.0;
        state.counters["entities_before"] = static_cast<double>(before);
        state.counters["entities_after"] = static_cast<double>(after);
        state.counters["growth"] = growth;
        state.counters["growth_bound"] = kMostGrowth;
        if (growth > kMostGrowth) state.SkipWithError("the tree grew by more than 5 % over the day");
    }
}
BENCHMARK(DayOfLateGame)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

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
    using bench::AtMost;
    using bench::CounterOf;
    // A late-game frame within 20 us, a product's time and price within 500 ns, a day of play growing the
    // tree by at most 5 %, and an hour of play headless at least a thousand times as fast as real time.
    return bench::RunWithGoals(
        argc, argv,
        {bench::Microseconds("LateGameFrame/iterations:200/manual_time", AtMost(20)),
         CounterOf("ProductTimeAndPrice/iterations:200/manual_time", "ns_per_product", AtMost(500)),
         CounterOf("ProductTimeAndPrice/iterations:200/manual_time", "x_formula", AtMost(15)),
         CounterOf("DayOfLateGame/iterations:1/manual_time", "growth", AtMost(0.05)),
         CounterOf("OneHourOfPlay/iterations:1/manual_time", "x_real_time", bench::AtLeast(1000))},
        bench::Measure::WallTime);
}
