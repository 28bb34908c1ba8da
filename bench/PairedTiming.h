#pragma once

// A case and its baseline timed in turn within one benchmark, so both see the same machine: the same load
// from other processes, the same clock speed. A baseline timed once, earlier in the run, drifts with both.
// Each turn runs one side `runsPerTurn` times in a row after one untimed run, then the other side the same
// way, so each is timed in its steady state and not in the caches and heap the other has just left.
//
// The benchmark's own time is the case's wall time per run (register it with UseManualTime()); the counter
// `ratioName` is the baseline's time over the case's: above 1, the case is that many times faster.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

template <class Case, class Baseline>
void TimeInTurn(benchmark::State& state, const std::string& ratioName, int runsPerTurn, Case&& measured,
                Baseline&& baseline) {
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
    if (caseSeconds > 0) state.counters[ratioName] = baselineSeconds / caseSeconds;
    state.counters["baseline_us"] = baselineSeconds / static_cast<double>(state.iterations()) * 1e6;
}

} // namespace bench
