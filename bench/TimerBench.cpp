// Cost per frame of a game-time timer component's update with 10,000 live timers, beside a baseline
// measured in the same run:
// - nothing due, against one plain function call ("x_plain_call");
// - 100 repeated timers due every frame (each fires its handler and is re-armed), against 100 direct
//   virtual calls of a plain handler ("x_direct_calls").

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/BaselineReporter.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "tests/game/framework/FrameworkHost.h"

namespace {

using namespace framework;
using Clock = std::chrono::steady_clock;

constexpr int kLiveTimers = 10'000;
constexpr int kDuePerFrame = 100;
constexpr double kFrameMs = 100;
// Ties the timers to their handler: TimerClasses registers CountTimer under this key, and both
// benchmarks create their timers with it.
constexpr int32_t kKey = TimerInvokeType::CoolDown;

// Shared by the timer handler and both baselines, so only a difference between two readings means
// anything.
int64_t handled = 0;

struct Mark final : Entity {};

struct CountTimer final : ATimer<Mark> {
    void Run(Mark*) override { ++handled; }
};

struct PlainHandler {
    virtual ~PlainHandler() = default;
    virtual void Run() = 0;
};
struct PlainCount final : PlainHandler {
    // Kept out of line so that each round makes 100 real calls rather than one folded addition.
    [[gnu::noinline]] void Run() override { ++handled; }
};

// Inlined, the loop in PlainCallNs could collapse into a single addition and leave no call to
// measure.
[[gnu::noinline]] void PlainCall() {
    ++handled;
}

// Runs `body` once and divides its wall time by `count`, which must not be zero. A count of 1
// gives the total, for callers that learn their divisor only afterwards.
template <class Body> double NsPer(int64_t count, Body body) {
    const Clock::time_point start = Clock::now();
    body();
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / static_cast<double>(count);
}

double PlainCallNs() {
    constexpr int calls = 10'000'000;
    return NsPer(calls, [] {
        for (int i = 0; i < calls; ++i)
            PlainCall();
    });
}

// Nanoseconds per round of kDuePerFrame calls, not per call, to match a frame that fires as many
// timers.
double DirectCallsNs() {
    const std::unique_ptr<PlainHandler> plain = std::make_unique<PlainCount>();
    constexpr int rounds = 100'000;
    return NsPer(rounds, [&] {
        for (int r = 0; r < rounds; ++r) {
            for (int i = 0; i < kDuePerFrame; ++i)
                plain->Run();
            benchmark::DoNotOptimize(handled);
        }
    });
}

ClassList TimerClasses() {
    ClassList classes;
    classes.AddInvoke<CountTimer>(kKey);
    return classes;
}

// One frame of the scaled component alone, `ms` long.
void Pass(TimeScaleComponent& scale, double ms) {
    // The component takes seconds: 100 ms becomes 0.1.
    scale.deltaTime = static_cast<float>(ms / 1000);
    ScaleTimerComponentSystem::Update(*scale.ScaleTimerComponent);
}

void BM_TimerUpdateNothingDue(benchmark::State& state) {
    testing::FrameworkHost host(TimerClasses());
    TimeScaleComponent& scale = host.Scene().AddComponent<TimeScaleComponent>();
    ScaleTimerComponent& timers = *scale.ScaleTimerComponent;
    Mark& mark = host.Scene().AddChild<Mark>();
    // Out of reach of any run: at 16 ms a frame, 1e12 ms takes 62.5 billion frames.
    const double farAway = ScaleTimerComponentSystem::GetDeltaNow(timers) + 1e12;
    for (int i = 0; i < kLiveTimers; ++i)
        ScaleTimerComponentSystem::NewOnceTimer(timers, farAway + i, kKey, &mark);
    const double ns = NsPer(1, [&] {
        for (auto _ : state)
            Pass(scale, 16);
    });
    // The iteration count is final only once the state loop has ended, so the division waits until
    // here.
    const double perFrame = ns / static_cast<double>(state.iterations());
    state.counters["ns_per_frame"] = perFrame;
    // The baseline runs after the state loop, outside the time the library measures.
    state.counters["x_plain_call"] = perFrame / PlainCallNs();
}

void BM_TimerUpdateHundredDue(benchmark::State& state) {
    testing::FrameworkHost host(TimerClasses());
    TimeScaleComponent& scale = host.Scene().AddComponent<TimeScaleComponent>();
    ScaleTimerComponent& timers = *scale.ScaleTimerComponent;
    Mark& mark = host.Scene().AddChild<Mark>();
    // 100 timers a frame over 100 frames: every later frame finds exactly 100 of them due.
    const double period = kFrameMs * kLiveTimers / kDuePerFrame;
    // The period is 100 * 10,000 / 100 = 10,000 ms, as long as these 100 passes together. Batches
    // start 100 ms apart, so each comes round once in 100 frames, one batch a frame.
    for (int frame = 0; frame < kLiveTimers / kDuePerFrame; ++frame) {
        for (int i = 0; i < kDuePerFrame; ++i)
            ScaleTimerComponentSystem::NewRepeatedTimer(timers, period, kKey, &mark);
        Pass(scale, kFrameMs);
    }
    // Read after the set-up passes, so that anything they fired stays out of the count.
    const int64_t handledBefore = handled;
    const double ns = NsPer(1, [&] {
        for (auto _ : state)
            Pass(scale, kFrameMs);
    });
    const auto frames = static_cast<double>(state.iterations());
    // Must come before DirectCallsNs, which adds its own calls to `handled`.
    state.counters["fired_per_frame"] = static_cast<double>(handled - handledBefore) / frames;
    state.counters["ns_per_frame"] = ns / frames;
    state.counters["x_direct_calls"] = ns / frames / DirectCallsNs();
}

} // namespace

BENCHMARK(BM_TimerUpdateNothingDue);
BENCHMARK(BM_TimerUpdateHundredDue);

int main(int argc, char** argv) {
    // The names must match the registered functions and the counter keys they set.
    return bench::RunWithGoals(argc, argv,
                               {bench::CounterOf("BM_TimerUpdateNothingDue", "x_plain_call", bench::AtMost(25)),
                                bench::CounterOf("BM_TimerUpdateHundredDue", "x_direct_calls", bench::AtMost(80))});
}
