#pragma once

// Console output of Google Benchmark, then each measured case beside the baseline of the same run:
// "case: 3.2x baseline". Ratios, not absolute times, are what stay comparable between machines. A case that
// stopped with an error fails the program, and so does a run above one of its case's counter bounds (none of
// a path's heap allocations, say).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Which time the ratios compare: the process's CPU time, or the wall time, which also counts what the
/// process waits for (the disk, above all).
enum class Measure { CpuTime, WallTime };

/// The most `counter` may read on any run of the case `name`.
struct CounterBound {
    std::string name;
    std::string counter;
    double most = 0.0;
};

class BaselineReporter : public benchmark::ConsoleReporter {
public:
    /// Pairs of (case, baseline) benchmark names.
    explicit BaselineReporter(std::vector<std::pair<std::string, std::string>> pairs, Measure measure,
                              std::vector<CounterBound> bounds = {})
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs)),
          measure_(measure), bounds_(std::move(bounds)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                ++failures_;
                continue;
            }
            // In seconds, whatever unit each case prints in.
            const double seconds = measure_ == Measure::WallTime ? run.real_accumulated_time : run.cpu_accumulated_time;
            if (run.iterations > 0)
                timePerIteration_[run.benchmark_name()] = seconds / static_cast<double>(run.iterations);
            if (run.run_type == Run::RT_Iteration) CheckBounds(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatios() const {
        for (const auto& [name, baseline] : pairs_) {
            const auto measured = timePerIteration_.find(name);
            const auto base = timePerIteration_.find(baseline);
            if (measured == timePerIteration_.end() || base == timePerIteration_.end() || base->second <= 0.0) continue;
            std::printf("%s: %.2fx %s\n", name.c_str(), measured->second / base->second, baseline.c_str());
        }
    }

    /// Every case that ran ended without an error and within its bounds.
    [[nodiscard]] bool WithinBounds() const { return failures_ == 0; }

private:
    void CheckBounds(const Run& run) {
        for (const CounterBound& bound : bounds_) {
            if (bound.name != run.benchmark_name()) continue;
            const auto counter = run.counters.find(bound.counter);
            if (counter == run.counters.end()) {
                std::fprintf(stderr, "%s: no counter %s\n", bound.name.c_str(), bound.counter.c_str());
                ++failures_;
            } else if (counter->second.value > bound.most) {
                std::fprintf(stderr, "%s: %s %g, above its bound %g\n", bound.name.c_str(), bound.counter.c_str(),
                             counter->second.value, bound.most);
                ++failures_;
            }
        }
    }

    std::vector<std::pair<std::string, std::string>> pairs_;
    Measure measure_;
    std::vector<CounterBound> bounds_;
    std::map<std::string, double> timePerIteration_;
    int failures_ = 0;
};

/// Runs the benchmarks of the program with the reporter above; 1 when a case stopped with an error or broke
/// one of `bounds`.
inline int RunWithBaselines(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs,
                            Measure measure = Measure::CpuTime, std::vector<CounterBound> bounds = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineReporter reporter(std::move(pairs), measure, std::move(bounds));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return reporter.WithinBounds() ? 0 : 1;
}

} // namespace bench
