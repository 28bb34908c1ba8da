#pragma once

// Console output of Google Benchmark, then every goal of the program beside its figure: a case's time over
// the baseline of the same run ("Build/WorldOneView: 1.38x InstantiateTemplatesOf/WorldOneView (goal: at
// most 1.5x): held"), one of its counters ("ProductTimeAndPrice: ns_per_product 422 (goal: at most 500): held") or
// its time. Ratios, not absolute times, are what stay comparable between machines; an absolute goal is one
// the game's frame budget sets. The program fails when a goal is missed, when a
// case stopped with an error, or when a case a goal names did not run at all (unless a filter left it out).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Which time the ratios compare: the process's CPU time, or the wall time, which also counts what the
/// process waits for (the disk, above all).
enum class Measure { CpuTime, WallTime };

/// The side of a bound a figure must stay on.
struct Limit {
    bool atMost = true;
    double value = 0.0;

    [[nodiscard]] bool HeldBy(double figure) const { return atMost ? figure <= value : figure >= value; }
    /// Of two figures, the one nearer to missing the bound.
    [[nodiscard]] double Worse(double a, double b) const { return atMost ? std::max(a, b) : std::min(a, b); }
};
[[nodiscard]] inline Limit AtMost(double value) {
    return {true, value};
}
[[nodiscard]] inline Limit AtLeast(double value) {
    return {false, value};
}

/// What the case `name` must hold: its time over that of the case `baseline`, one of its counters, or its
/// time per iteration in microseconds.
struct Goal {
    enum class Figure { TimeOverBaseline, Counter, Microseconds };
    Figure figure = Figure::TimeOverBaseline;
    std::string name;
    std::string of; // the baseline, or the counter
    Limit limit;
};
[[nodiscard]] inline Goal TimeOver(std::string name, std::string baseline, Limit limit) {
    return {Goal::Figure::TimeOverBaseline, std::move(name), std::move(baseline), limit};
}
[[nodiscard]] inline Goal CounterOf(std::string name, std::string counter, Limit limit) {
    return {Goal::Figure::Counter, std::move(name), std::move(counter), limit};
}
[[nodiscard]] inline Goal Microseconds(std::string name, Limit limit) {
    return {Goal::Figure::Microseconds, std::move(name), "", limit};
}

class BaselineReporter : public benchmark::ConsoleReporter {
public:
    BaselineReporter(std::vector<Goal> goals, Measure measure)
        : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular), goals_(std::move(goals)),
          measure_(measure) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                ++failures_;
                continue;
            }
            if (run.run_type != Run::RT_Iteration) continue;
            // In seconds, whatever unit each case prints in.
            const double seconds = measure_ == Measure::WallTime ? run.real_accumulated_time : run.cpu_accumulated_time;
            if (run.iterations > 0)
                timePerIteration_[run.benchmark_name()] = seconds / static_cast<double>(run.iterations);
            KeepCounters(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /// Every case that ran ended without an error.
    [[nodiscard]] bool WithinBounds() const { return failures_ == 0; }

    /// Prints every goal beside its figure; the number of goals missed, or not measured although their case
    /// was to run, and of cases that stopped with an error.
    [[nodiscard]] int PrintGoals(bool everyCaseRan) const {
        int failed = failures_;
        std::printf("\n");
        for (const Goal& goal : goals_) {
            const std::optional<double> figure = Figure(goal);
            const bool ran = everyCaseRan || timePerIteration_.contains(goal.name);
            const bool held = figure && goal.limit.HeldBy(*figure);
            if (ran && !held) ++failed;
            const char* verdict = held ? "held" : figure ? "MISSED" : ran ? "NOT MEASURED" : "not run";
            const char* side = goal.limit.atMost ? "at most" : "at least";
            const std::string value = Format(figure);
            switch (goal.figure) {
            case Goal::Figure::TimeOverBaseline:
                std::printf("%s: %sx %s (goal: %s %gx): %s\n", goal.name.c_str(), value.c_str(), goal.of.c_str(), side,
                            goal.limit.value, verdict);
                break;
            case Goal::Figure::Counter:
                std::printf("%s: %s %s (goal: %s %g): %s\n", goal.name.c_str(), goal.of.c_str(), value.c_str(), side,
                            goal.limit.value, verdict);
                break;
            case Goal::Figure::Microseconds:
                std::printf("%s: %s us (goal: %s %g us): %s\n", goal.name.c_str(), value.c_str(), side,
                            goal.limit.value, verdict);
                break;
            }
        }
        return failed;
    }

private:
    void KeepCounters(const Run& run) {
        for (const Goal& goal : goals_) {
            if (goal.figure != Goal::Figure::Counter || goal.name != run.benchmark_name()) continue;
            const auto counter = run.counters.find(goal.of);
            if (counter == run.counters.end()) continue;
            const std::string key = goal.name + "\n" + goal.of;
            const double value = counter->second.value;
            const auto kept = counters_.find(key);
            counters_[key] = kept == counters_.end() ? value : goal.limit.Worse(kept->second, value);
        }
    }

    [[nodiscard]] std::optional<double> Figure(const Goal& goal) const {
        const auto measured = timePerIteration_.find(goal.name);
        switch (goal.figure) {
        case Goal::Figure::TimeOverBaseline: {
            const auto base = timePerIteration_.find(goal.of);
            if (measured == timePerIteration_.end() || base == timePerIteration_.end() || base->second <= 0.0)
                return std::nullopt;
            return measured->second / base->second;
        }
        case Goal::Figure::Counter: {
            const auto kept = counters_.find(goal.name + "\n" + goal.of);
            if (kept == counters_.end()) return std::nullopt;
            return kept->second;
        }
        case Goal::Figure::Microseconds:
            if (measured == timePerIteration_.end()) return std::nullopt;
            return measured->second * 1e6;
        }
        return std::nullopt;
    }

    static std::string Format(std::optional<double> figure) {
        if (!figure) return "-";
        char text[32];
        std::snprintf(text, sizeof text, "%.3g", *figure);
        return text;
    }

    std::vector<Goal> goals_;
    Measure measure_;
    std::map<std::string, double> timePerIteration_;
    std::map<std::string, double> counters_;
    int failures_ = 0;
};

/// Runs the benchmarks of the program with the reporter above; 1 when a case stopped with an error or a goal
/// was missed.
inline int RunWithGoals(int argc, char** argv, std::vector<Goal> goals, Measure measure = Measure::CpuTime) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string filter = benchmark::GetBenchmarkFilter();
    BaselineReporter reporter(std::move(goals), measure);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const int failed = reporter.PrintGoals(filter.empty() || filter == "." || filter == "all");
    benchmark::Shutdown();
    return failed == 0 ? 0 : 1;
}

} // namespace bench
