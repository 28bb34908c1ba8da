#pragma once

// A case and its baseline timed in turn within one benchmark, once each per iteration, so both see the same
// machine: the same load from other processes, the same clock speed, the same state of the heap. A
// baseline timed once, earlier in the run, drifts with all of these. Which of the two goes first changes
// every iteration, so neither always finds the caches the other left.
//
// The benchmark's own time is the case's wall time (register it with UseManualTime()); the counter
// `ratioName` is the baseline's time over the case's: above 1, the case is that many times faster.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

template <class Case, class Baseline>
void TimeInTurn(benchmark::State& state, const std::string& ratioName, Case&& measured, Baseline&& baseline) {
    using Clock = std::chrono::steady_clock;
    auto secondsOf = [](auto&& body) {
        const Clock::time_point start = Clock::now();
        body();
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    double caseSeconds = 0;
    double baselineSeconds = 0;
    bool caseFirst = true;
    for (auto _ : state) {
        double seconds = 0;
        if (caseFirst) {
            seconds = secondsOf(measured);
            baselineSeconds += secondsOf(baseline);
        } else {
            baselineSeconds += secondsOf(baseline);
            seconds = secondsOf(measured);
        }
        caseFirst = !caseFirst;
        caseSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    if (caseSeconds > 0) state.counters[ratioName] = baselineSeconds / caseSeconds;
    state.counters["baseline_us"] = baselineSeconds / static_cast<double>(state.iterations()) * 1e6;
}

} // namespace bench
