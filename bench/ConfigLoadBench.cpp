// Loading a full configuration set from its packed bytes (what the game does at start-up) against
// parsing the same sources as JSON and building the tables from them. The byte load should be at least
// 20 times faster; the run prints the ratio.

#include "game/config/ConfigSchema.h"
#include "game/config/Tables.h"
#include "game/config/json/ConfigJson.h"

#include "tests/game/config/json/SampleSources.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using config::json::Json;

constexpr int RowsPerTable = 400;
constexpr int L10NRows = 4000;

struct ConfigSet {
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> bytes;
    std::map<std::string, std::string, std::less<>> sources;
};

const ConfigSet& Set() {
    static const ConfigSet set = [] {
        ConfigSet made;
        config::json::SampleSources samples;
        for (const auto& schema : config::AllTableSchemas()) {
            const Json source = samples.Source(schema, schema.fileName == "tbl10n" ? L10NRows : RowsPerTable);
            const std::string name(schema.fileName);
            made.bytes[name] = config::json::FindTableCodec(name)->pack(source);
            made.sources[name] = source.dump(2);
        }
        return made;
    }();
    return set;
}

void LoadFromBytes(benchmark::State& state) {
    const auto& files = Set().bytes;
    for (auto _ : state) {
        const config::Tables tables([&](std::string_view name) -> std::optional<config::ConfigByteReader> {
            auto it = files.find(name);
            if (it == files.end()) return std::nullopt;
            return config::ConfigByteReader(it->second);
        });
        benchmark::DoNotOptimize(&tables);
    }
}

void LoadFromJson(benchmark::State& state) {
    const auto& sources = Set().sources;
    for (auto _ : state) {
        config::ConfigTableList::ForEach([&]<class Table>() {
            const auto& text = sources.find(Table::FileName)->second;
            const Table table = config::json::TableFromSource<Table>(Json::parse(text));
            benchmark::DoNotOptimize(&table);
        });
    }
}

BENCHMARK(LoadFromBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadFromJson)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs)
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void PrintRatio() const {
        const auto bytes = times_.find("LoadFromBytes");
        const auto json = times_.find("LoadFromJson");
        if (bytes == times_.end() || json == times_.end() || bytes->second <= 0) return;
        std::printf("JSON load / byte load: %.1fx (the byte load should be at least 20x faster)\n",
                    json->second / bytes->second);
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    return 0;
}
