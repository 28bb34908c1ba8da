#include "tests/game/config/fuzz/ConfigLoaderHarness.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace config {
namespace {

std::vector<uint8_t> Seed(size_t position, bool wholeFolder, std::span<const uint8_t> table) {
    // Made at its size and copied into: a range insert here trips a false bounds warning of GCC 12 in
    // optimised builds.
    std::vector<uint8_t> seed(1 + table.size());
    seed[0] = static_cast<uint8_t>(position << 1 | (wholeFolder ? 1 : 0));
    std::copy(table.begin(), table.end(), seed.begin() + 1);
    return seed;
}

// The fuzzer's seed corpus, replayed on every test run whatever the compiler: no seed may fault.
TEST(ConfigFuzzCorpus, EverySeedRunsThroughTheLoaderHarness) {
    size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MS_TEST_PATH(MS_CONFIG_FUZZ_CORPUS))) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        (void)fuzz::LoadUntrustedConfig(bytes);
        ++seeds;
    }
    EXPECT_GE(seeds, 4u);
}

// Every shipped table loads through the harness, alone and as part of the folder, and every cut of one
// fails cleanly: the seeds a fuzzing run starts from are these.
TEST(ConfigFuzzCorpus, EveryShippedTableLoadsAloneAndInTheFolderAndItsCutsFailCleanly) {
    ASSERT_EQ(fuzz::ShippedTables().size(), ConfigTableList::Count);
    for (size_t position = 0; position < ConfigTableList::Count; ++position) {
        const std::string_view name = fuzz::TableFileName(position);
        const auto shipped = fuzz::ShippedTables().find(name);
        ASSERT_NE(shipped, fuzz::ShippedTables().end()) << name;
        const std::vector<uint8_t>& table = shipped->second;
        EXPECT_TRUE(fuzz::LoadUntrustedConfig(Seed(position, false, table))) << name;
        EXPECT_TRUE(fuzz::LoadUntrustedConfig(Seed(position, true, table))) << name;
        for (size_t length = 0; length < table.size(); length += 1 + table.size() / 64)
            (void)fuzz::LoadUntrustedConfig(Seed(position, true, {table.data(), length}));
    }
}

} // namespace
} // namespace config
