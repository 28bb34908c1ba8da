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

class BaselineReporter : public benchmark::ConsoleReporter {
public:
    /// Pairs of (case, baseline) benchmark names.
    explicit BaselineReporter(std::vector<std::pair<std::string, std::string>> pairs)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), pairs_(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.iterations > 0) timePerIteration_[run.benchmark_name()] = run.GetAdjustedCPUTime();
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
    std::map<std::string, double> timePerIteration_;
};

/// Runs the benchmarks of the program with the reporter above.
inline int RunWithBaselines(int argc, char** argv, std::vector<std::pair<std::string, std::string>> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BaselineReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
