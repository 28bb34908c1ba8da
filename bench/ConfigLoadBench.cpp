// Building every configuration table from its packed bytes (what the game does at start-up), timed in
// turn with two baselines of the same run:
// - "x_json_read": reading the same tables from their JSON sources, parse and tables both, as the content
//   tools do;
// - "x_json_parse": parsing the JSON sources alone, no tables built and no messages prepared.
// Reading the shipped Configs folder as the game does (checked once, each file opened relative to it) is
// timed in turn with building the tables from the bytes already read: "x_decode" is the folder read's time
// over the build's.
// Each is measured on the content the game ships (the build's Configs folder and the sources it was packed
// from) and on a synthetic set about thirty times its size (400 rows a table, 4,000 texts).

#include "bench/BaselineReporter.h"
#include "bench/PairedTiming.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentLibrary.h"
#include "game/config/ConfigSchema.h"
#include "game/config/Tables.h"
#include "game/config/json/ConfigJson.h"

#include "tests/game/config/json/SampleSources.h"
#include "tests/support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using config::json::Json;

constexpr int RowsPerTable = 400;
constexpr int L10NRows = 4000;

struct ConfigSet {
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> bytes;
    std::map<std::string, std::string, std::less<>> sources;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const ConfigSet& Shipped() {
    static const ConfigSet set = [] {
        ConfigSet made;
        for (const auto& schema : config::AllTableSchemas()) {
            const std::string name(schema.fileName);
            const std::string packed = ReadFile(MS_TEST_PATH(MS_STUDIO_CONTENT) / "Configs" / (name + ".bytes"));
            made.bytes[name].assign(packed.begin(), packed.end());
            made.sources[name] = ReadFile(MS_TEST_PATH(MS_CONTENT_SOURCE_DIR) / (name + ".json"));
        }
        return made;
    }();
    return set;
}

const ConfigSet& Synthetic() {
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

void LoadBytes(const ConfigSet& set) {
    const config::Tables tables([&](std::string_view name) -> std::optional<config::ConfigByteReader> {
        auto it = set.bytes.find(name);
        if (it == set.bytes.end()) return std::nullopt;
        return config::ConfigByteReader(it->second);
    });
    benchmark::DoNotOptimize(&tables);
}

void ReadJson(const ConfigSet& set) {
    config::ConfigTableList::ForEach([&]<class Table>() {
        const Table table =
            config::json::TableFromSource<Table>(Json::parse(set.sources.find(Table::FileName)->second));
        benchmark::DoNotOptimize(&table);
    });
}

void ParseJson(const ConfigSet& set) {
    for (const auto& [name, text] : set.sources) {
        const Json parsed = Json::parse(text);
        benchmark::DoNotOptimize(&parsed);
    }
}

// A few runs a turn: the shipped set loads in about a tenth of a millisecond.
constexpr int RunsPerTurn = 4;

void Report(benchmark::State& state, const char* ratio, const bench::PairTimes& times) {
    state.counters[ratio] = times.baselineSeconds / times.caseSeconds;
    state.counters["baseline_us"] = times.baselineSeconds * 1e6;
}

void BytesAgainstJsonRead(benchmark::State& state, const ConfigSet& (*set)()) {
    const ConfigSet& files = set();
    Report(state, "x_json_read",
           bench::TimeInTurn(
               state, RunsPerTurn, [&] { LoadBytes(files); }, [&] { ReadJson(files); }));
}

void BytesAgainstJsonParse(benchmark::State& state, const ConfigSet& (*set)()) {
    const ConfigSet& files = set();
    Report(state, "x_json_parse",
           bench::TimeInTurn(
               state, RunsPerTurn, [&] { LoadBytes(files); }, [&] { ParseJson(files); }));
}

void FolderReadAgainstBytes(benchmark::State& state) {
    const assets::ComponentRegistry registry;
    const assets::ContentLibrary content(MS_TEST_PATH(MS_STUDIO_CONTENT), registry);
    const ConfigSet& files = Shipped();
    const bench::PairTimes times = bench::TimeInTurn(
        state, RunsPerTurn,
        [&] {
            const std::vector<assets::RawAsset> folder = content.LoadFolder("Configs");
            benchmark::DoNotOptimize(folder.data());
        },
        [&] { LoadBytes(files); });
    state.counters["x_decode"] = times.caseSeconds / times.baselineSeconds;
}

} // namespace

namespace {

// The byte load's own time is short beside the baseline's: a short minimum keeps the runs of the slower
// baseline within seconds.
void Timing(benchmark::internal::Benchmark* pair) {
    pair->UseManualTime()->MinTime(0.05)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK_CAPTURE(BytesAgainstJsonRead, shipped, &Shipped)->Apply(Timing);
BENCHMARK_CAPTURE(BytesAgainstJsonParse, shipped, &Shipped)->Apply(Timing);
BENCHMARK(FolderReadAgainstBytes)->Apply(Timing);
BENCHMARK_CAPTURE(BytesAgainstJsonRead, synthetic, &Synthetic)->Apply(Timing);
BENCHMARK_CAPTURE(BytesAgainstJsonParse, synthetic, &Synthetic)->Apply(Timing);

int main(int argc, char** argv) {
    using bench::AtLeast;
    using bench::CounterOf;
    const std::string timed = "/min_time:0.050/manual_time";
    // The shipped tables from their bytes at least 30 times as fast as from their JSON.
    return bench::RunWithGoals(argc, argv,
                               {CounterOf("BytesAgainstJsonRead/shipped" + timed, "x_json_read", AtLeast(30)),
                                CounterOf("BytesAgainstJsonParse/shipped" + timed, "x_json_parse", AtLeast(20)),
                                CounterOf("FolderReadAgainstBytes" + timed, "x_decode", bench::AtMost(8)),
                                CounterOf("BytesAgainstJsonRead/synthetic" + timed, "x_json_read", AtLeast(20)),
                                CounterOf("BytesAgainstJsonParse/synthetic" + timed, "x_json_parse", AtLeast(20))});
}
