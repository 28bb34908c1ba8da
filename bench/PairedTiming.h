#pragma once

// A case and its baseline timed in turn within one benchmark, so both see the same machine: the same load
// from other processes, the same clock speed. A baseline timed once, earlier in the run, drifts with both.
// Each turn runs one side `runsPerTurn` times in a row after one untimed run, then the other side the same
// way, so each is timed in its steady state and not in the caches and heap the other has just left.
//
// A side that returns what it made (a decoded save, say) has it kept until its runs of the turn are timed
// and dropped after: the time is that of making it, not of freeing it too, for both sides alike.
//
// The benchmark's own time is the case's wall time per run (register it with UseManualTime()); the caller
// reports the ratio it wants from the mean times returned.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <type_traits>
#include <vector>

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
        using Made = std::invoke_result_t<decltype(body)>;
        if constexpr (std::is_void_v<Made>) {
            body();
            const Clock::time_point start = Clock::now();
            for (int i = 0; i < runsPerTurn; ++i)
                body();
            return std::chrono::duration<double>(Clock::now() - start).count() / runsPerTurn;
        } else {
            std::vector<Made> made;
            made.reserve(static_cast<size_t>(runsPerTurn) + 1);
            made.push_back(body());
            made.clear();
            const Clock::time_point start = Clock::now();
            for (int i = 0; i < runsPerTurn; ++i)
                made.push_back(body());
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / runsPerTurn;
            benchmark::DoNotOptimize(made.data());
            return seconds;
        }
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
