#include "tests/game/framework/fuzz/SaveReaderHarness.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace framework {
namespace {

// The fuzzer's seed corpus, replayed on every test run whatever the compiler: each seed must go through
// the harness without a fault, and the seeds, all valid saves, must read.
TEST(SaveFuzzCorpus, EverySeedRunsThroughTheReaderHarness) {
    size_t seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MS_TEST_PATH(MS_SAVE_FUZZ_CORPUS))) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_TRUE(fuzz::ReadUntrustedSave(bytes)) << entry.path().filename();
        // Every cut of a seed, and the seed with a byte appended, is damaged input: it must fail cleanly.
        for (size_t length = 0; length < bytes.size(); ++length)
            EXPECT_FALSE(fuzz::ReadUntrustedSave({bytes.data(), length}))
                << entry.path().filename() << " cut at " << length;
        bytes.push_back(0x00);
        EXPECT_FALSE(fuzz::ReadUntrustedSave(bytes)) << entry.path().filename() << " with a byte appended";
        ++seeds;
    }
    EXPECT_GE(seeds, 5u);
}

} // namespace
} // namespace framework
