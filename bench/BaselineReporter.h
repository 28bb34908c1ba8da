#pragma once

// Console output of Google Benchmark, then each measured case beside the baseline of the same run:
// "case: 3.2x baseline". Ratios, not absolute times, are what stay comparable between machines.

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

class BaselineReporter : public benchmark::ConsoleReporter {
public:
    /// Pairs of (case, baseline) benchmark names.
    explicit BaselineReporter(std::vector<std::pair<std::string, std::string>> pairs, Measure measure)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs)),
          measure_(measure) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // In seconds, whatever unit each case prints in.
            const double seconds = measure_ == Measure::WallTime ? run.real_accumulated_time : run.cpu_accumulated_time;
            if (run.iterations > 0)
                timePerIteration_[run.benchmark_name()] = seconds / static_cast<double>(run.iterations);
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

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
    Measure measure_;
    std::map<std::string, double> timePerIteration_;
};

/// Runs the benchmarks of the program with the reporter above.
inline int RunWithBaselines(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs,
                            Measure measure = Measure::CpuTime) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineReporter reporter(std::move(pairs), measure);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
