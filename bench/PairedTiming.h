#pragma once

// A case and its baseline timed in turn within one benchmark, so both see the same machine: the same load
// from other processes, the same clock speed. A baseline timed once, earlier in the run, drifts with both.
// Each turn runs one side `runsPerTurn` times in a row after one untimed run, then the other side the same
// way, so each is timed in its steady state and not in the caches and heap the other has just left.
//
// The benchmark's own time is the case's wall time per run (register it with UseManualTime()); the caller
// reports the ratio it wants from the mean times returned.

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

/// Mean wall seconds of one run of each side.
struct PairTimes {
    double caseSeconds = 0;
    double baselineSeconds = 0;
};

template <class Case, class Baseline>
PairTimes TimeInTurn(benchmark::State& state, int runsPerTurn, Case&& measured, Baseline&& baseline) {
    using Clock = std::chrono::steady_clock;
    auto secondsPerRun = [runsPerTurn](auto&& body) {
        body();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < runsPerTurn; ++i)
            body();
        return std::chrono::duration<double>(Clock::now() - start).count() / runsPerTurn;
    };
    double caseSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        const double seconds = secondsPerRun(measured);
        baselineSeconds += secondsPerRun(baseline);
        caseSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const auto turns = static_cast<double>(state.iterations());
    return {caseSeconds / turns, baselineSeconds / turns};
}

} // namespace bench
