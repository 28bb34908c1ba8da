#pragma once

// The heap allocations of a step, for the benchmarks of the paths that must not allocate. A benchmark that
// includes this links AllocationCount.cpp, which replaces the global operator new with a counting one.

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// The heap allocations this process has made so far.
[[nodiscard]] int64_t AllocationsSoFar();

/// Runs `step` once per iteration of `state` and reports the allocations of one step as "allocs".
template <class Step> void CountAllocations(benchmark::State& state, Step&& step) {
    int64_t counted = 0;
    for (auto _ : state) {
        const int64_t before = AllocationsSoFar();
        step();
        counted += AllocationsSoFar() - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(counted) / static_cast<double>(state.iterations()));
}

} // namespace bench
