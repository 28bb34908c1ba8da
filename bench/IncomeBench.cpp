// The income per second that the views and offers ask for, on the shipped configuration:
// - one full world of 40 producers (10 lines of 4, levels spread over the curve, every boost running);
// - three such worlds, the game's total;
// each against a baseline of as many producers whose products and divisions are written straight in double
// over values already at hand ("PlainWorlds"), which is what the formulas would cost without the rows, the
// views and the single-precision steps. Each case reports ns per producer, and so the ratios compare the
// cost per producer.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "bench/BaselineReporter.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "tests/game/economy/income/IncomeHost.h"

namespace {

using namespace economy;

constexpr size_t kLines = 10;
constexpr size_t kProducersPerLine = 4;
constexpr size_t kProducers = kLines * kProducersPerLine;

struct BenchWorld {
    std::array<std::array<ProducerIncomeTerms, kProducersPerLine>, kLines> producers{};
    std::array<LineIncome, kLines> lines{};
    WorldIncome world;
};

void Fill(BenchWorld& bench, int32_t worldId) {
    for (size_t l = 0; l < kLines; ++l) {
        for (size_t p = 0; p < kProducersPerLine; ++p) {
            const auto rank = static_cast<int32_t>(l * kProducersPerLine + p);
            const auto column = static_cast<int32_t>(p);
            ProducerIncomeTerms& producer = bench.producers[l][p];
            producer.unlocked = true;
            producer.manualAvailable = true;
            producer.floor = rank + 1;
            producer.productionActionCount = worldId;
            producer.level = 1 + rank * 2;
            producer.reset = column % 3;
            producer.cats = 1 + column;
            producer.itemReplacePriceIncrease = 1.2f;
            producer.selectiveDoubleIncome = {p == 0, 2.0f};
            producer.selectiveReduceTimes = {p == 1, 0.5f};
        }
        bench.lines[l] = {{true, 0.05f, 0.1f}, bench.producers[l]};
    }
    WorldIncomeTerms terms;
    terms.worldMul = std::pow(10.0, 2 * (worldId - 1));
    terms.conductorMul = 0.25f;
    terms.seniorConductor = {true, 1.0f};
    terms.researchPrice = 0.1f;
    terms.researchSpeed = 0.2f;
    bench.world = {true, terms, bench.lines};
}

SceneIncomeTerms Boosts() {
    SceneIncomeTerms scene;
    scene.sideBarDoubleIncome = {true, 2.0f};
    scene.sideBarDoubleSpeed = {true, 2.0f};
    scene.flyingSpeedUp = {true, 1.0f};
    scene.currentWorldAchievementPrice = 0.5f;
    return scene;
}

void PerProducer(benchmark::State& state, size_t producers) {
    state.counters["ns_per_producer"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(producers),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_IncomeOfWorlds(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    testing::IncomeHost income;
    std::vector<BenchWorld> worlds(count);
    std::vector<WorldIncome> views(count);
    for (size_t w = 0; w < count; ++w) {
        Fill(worlds[w], static_cast<int32_t>(w) + 1);
        views[w] = worlds[w].world;
    }
    const GameIncome game{Boosts(), views};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            NumericalCalculationComponentProducerSystem::GetTotalIncomeInSecond(income.calc, game));
    PerProducer(state, count * kProducers);
}

// The same terms as one world above, already multiplied out per producer except for what changes with the
// level and the reset.
struct PlainProducer {
    double floorPower;  // BaseIncome ^ (floor - 1)
    double bracket;     // BaseIncome + LevelIncomeMul (level - 1)
    double resetMul;    // 2 ^ reset
    double multipliers; // every other factor of the price
    double cats;
    double speed; // the level's speed times the speed boosts
    double actions;
};

void BM_PlainWorlds(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    std::vector<PlainProducer> producers;
    for (size_t w = 0; w < count; ++w) {
        for (int i = 0; i < static_cast<int>(kProducers); ++i) {
            const int p = i % static_cast<int>(kProducersPerLine);
            producers.push_back({std::pow(3.0, i), 3.0 + 0.6 * (i * 2), std::pow(2.0, p % 3),
                                 1.2 * 1.25 * 2 * 1.1 * 1.05 * 1.5 * 2 * std::pow(10.0, 2.0 * static_cast<double>(w)),
                                 1.0 + p, (1.0 + 0.04 * (i * 2)) * 4 * 1.2 * 1.1, 1.0});
        }
    }
    for (auto _ : state) {
        double total = 0;
        for (const PlainProducer& p : producers)
            total += p.resetMul * p.floorPower * p.bracket * p.multipliers * p.cats / (p.actions / p.speed);
        benchmark::DoNotOptimize(total);
    }
    PerProducer(state, producers.size());
}

} // namespace

BENCHMARK(BM_IncomeOfWorlds)->Arg(1)->Arg(3);
BENCHMARK(BM_PlainWorlds)->Arg(1)->Arg(3);

int main(int argc, char** argv) {
    return bench::RunWithGoals(argc, argv,
                               {bench::TimeOver("BM_IncomeOfWorlds/1", "BM_PlainWorlds/1", bench::AtMost(25)),
                                bench::TimeOver("BM_IncomeOfWorlds/3", "BM_PlainWorlds/3", bench::AtMost(25))});
}
