// Cost of one frame of running feature countdowns, beside a baseline measured in the same run: 1,000
// countdowns (each a saved countdown on the game clock, ticking every 1000 ms) all due in the frame, each
// tick taken by its owner's handler:
// - the plain countdown step (Run), against a loop that takes the same step on 1,000 plain records
//   through a virtual call each ("x_plain_loop");
// - an availability countdown as producers run it (the falling price, then the step), against the same
//   loop.
// Each case reports ns per countdown per frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/BaselineReporter.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/TimerInvokeType.h"
#include "tests/support/FeatureHost.h"

namespace {

using namespace economy;
using Clock = std::chrono::steady_clock;
using testsupport::Holder;

constexpr int kCountdowns = 1'000;
constexpr int64_t kForever = 1'000'000'000'000'000;
constexpr int32_t kCountdownKey = framework::TimerInvokeType::ProducerAvailable;
constexpr int32_t kAvailableKey = framework::TimerInvokeType::ProductionLineAvailable;
constexpr int32_t kAvailableRow = 1;

int64_t ended = 0;

struct CountdownTimer final : framework::ATimer<Holder> {
    void Run(Holder* self) override {
        auto* timer = self ? self->GetComponent<WrapRepeatedRestTimer>() : nullptr;
        if (timer && WrapRepeatedRestTimerSystem::Run(*timer)) ++ended;
    }
};

struct AvailableTimer final : framework::ATimer<Holder> {
    void Run(Holder* self) override {
        auto* available = self ? self->GetComponent<AvailableComponent>() : nullptr;
        if (!available) return;
        AvailableComponentSystem::RefreshCurrencyCostByTime(*available);
        if (AvailableComponentSystem::Run(*available)) ++ended;
    }
};

framework::ClassList BenchClasses() {
    framework::ClassList classes;
    classes.AddInvoke<CountdownTimer>(kCountdownKey);
    classes.AddInvoke<AvailableTimer>(kAvailableKey);
    return classes;
}

testsupport::FeatureConfig BenchConfig() {
    testsupport::FeatureConfig config;
    config.Row<config::TbAvailable>({{}, kAvailableRow, 2'000'000'000, config::CurrencyType::Gem, 500, 1});
    return config;
}

struct PlainCountdown {
    virtual ~PlainCountdown() = default;
    virtual bool Step() = 0;
};
struct PlainRest final : PlainCountdown {
    int64_t restTime = kForever;
    [[gnu::noinline]] bool Step() override {
        restTime -= 1000;
        return restTime <= 0;
    }
};

template <class Body> double NsPer(int64_t count, Body body) {
    const Clock::time_point start = Clock::now();
    body();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(count);
}

double PlainLoopNs() {
    std::vector<std::unique_ptr<PlainCountdown>> countdowns;
    for (int i = 0; i < kCountdowns; ++i)
        countdowns.push_back(std::make_unique<PlainRest>());
    constexpr int frames = 20'000;
    return NsPer(int64_t{frames} * kCountdowns, [&] {
        for (int f = 0; f < frames; ++f) {
            for (const auto& countdown : countdowns)
                ended += countdown->Step() ? 1 : 0;
            benchmark::DoNotOptimize(ended);
        }
    });
}

// One frame of the game clock, one step long.
void Frame(framework::TimeScaleComponent& scale) {
    scale.deltaTime = 1.0f;
    framework::ScaleTimerComponentSystem::Update(*scale.UnscaleTimerComponent);
}

template <class Start> void RunFrames(benchmark::State& state, Start start) {
    testsupport::FeatureHost host{BenchConfig(), BenchClasses()};
    for (int i = 0; i < kCountdowns; ++i)
        start(host.Scene().AddChild<Holder>());
    Frame(*host.scale);
    const double ns = NsPer(1, [&] {
        for (auto _ : state)
            Frame(*host.scale);
    });
    const double perCountdown = ns / static_cast<double>(state.iterations()) / kCountdowns;
    state.counters["ns_per_countdown"] = perCountdown;
    state.counters["x_plain_loop"] = perCountdown / PlainLoopNs();
}

void BM_FeatureCountdownsFrame(benchmark::State& state) {
    RunFrames(state, [](Holder& owner) {
        WrapRepeatedRestTimerSystem::Start(WrapRepeatedRestTimerFactory::NewComponent(owner), kCountdownKey, kForever,
                                           &owner);
    });
}

void BM_AvailabilityCountdownsFrame(benchmark::State& state) {
    RunFrames(state, [](Holder& owner) {
        AvailableComponentSystem::StartAction(owner.AddComponent<AvailableComponent>(kAvailableRow), kAvailableKey);
    });
}

} // namespace

BENCHMARK(BM_FeatureCountdownsFrame);
BENCHMARK(BM_AvailabilityCountdownsFrame);

int main(int argc, char** argv) {
    return bench::RunWithGoals(
        argc, argv,
        {bench::CounterOf("BM_FeatureCountdownsFrame", "x_plain_loop", bench::AtMost(100)),
         bench::CounterOf("BM_AvailabilityCountdownsFrame", "x_plain_loop", bench::AtMost(100))});
}
