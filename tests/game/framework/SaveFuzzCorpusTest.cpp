#include "tests/game/framework/fuzz/SaveReaderHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace framework {
namespace {

// The fuzzer's seed corpus, replayed on every test run whatever the compiler: each seed must go through
// the harness without a fault, and the seeds that are valid saves must read.
TEST(SaveFuzzCorpus, EverySeedRunsThroughTheReaderHarness) {
    const std::filesystem::path corpus = MS_SAVE_FUZZ_CORPUS;
    size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(fuzz::ReadUntrustedSave(bytes)) << entry.path().filename();
        // Every cut of a seed is damaged input: it must fail cleanly.
        for (size_t length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(fuzz::ReadUntrustedSave({bytes.data(), length}))
                << entry.path().filename() << " cut at " << length;
        ++seeds;
    }
    EXPECT_GE(seeds, 4u);
}

} // namespace
} // namespace framework
