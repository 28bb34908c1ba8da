// Cost of the task library's two common paths beside a plain function call, measured in the same run:
// a task that completes synchronously, and one that suspends and is completed from a source. Each case
// reports ns per operation and its ratio to the plain call ("x_plain_call").

#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/BaselineReporter.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"

namespace {

using Clock = std::chrono::steady_clock;

[[gnu::noinline]] int PlainCall(int value) {
    return value + 1;
}

async::Task<int> CompletesSynchronously(int value) {
    co_return value + 1;
}

async::Task<int> Forward(async::Task<int> inner) {
    co_return co_await std::move(inner);
}

// Runs `operation` once per benchmark iteration inside one coroutine, and reports it against the baseline.
template <typename Operation> async::Task<> Measure(benchmark::State& state, double baselineNs, Operation operation) {
    const Clock::time_point start = Clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(co_await operation());
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    const double nsPerOperation = ns / static_cast<double>(state.iterations());
    state.counters["ns_per_op"] = nsPerOperation;
    if (baselineNs > 0) state.counters["x_plain_call"] = nsPerOperation / baselineNs;
}

double PlainCallNs() {
    static const double ns = [] {
        constexpr int calls = 10'000'000;
        int value = 0;
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < calls; ++i) {
            value = PlainCall(value);
            benchmark::DoNotOptimize(value);
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / calls;
    }();
    return ns;
}

void BM_PlainCall(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        value = PlainCall(value);
        benchmark::DoNotOptimize(value);
    }
    state.counters["ns_per_op"] = PlainCallNs();
}

void BM_TaskCompletedSynchronously(benchmark::State& state) {
    Measure(state, PlainCallNs(), [] { return CompletesSynchronously(1); }).Forget();
}

void BM_TaskCompletedFromSource(benchmark::State& state) {
    Measure(state, PlainCallNs(), []() -> async::Task<int> {
        async::CompletionSource<int> source;
        async::Task<int> waiting = Forward(source.GetTask());
        source.SetResult(1);
        return waiting;
    }).Forget();
}

} // namespace

BENCHMARK(BM_PlainCall);
BENCHMARK(BM_TaskCompletedSynchronously);
BENCHMARK(BM_TaskCompletedFromSource);

int main(int argc, char** argv) {
    return bench::RunWithGoals(argc, argv,
                               {bench::CounterOf("BM_TaskCompletedSynchronously", "x_plain_call", bench::AtMost(10)),
                                bench::CounterOf("BM_TaskCompletedFromSource", "x_plain_call", bench::AtMost(40))});
}
