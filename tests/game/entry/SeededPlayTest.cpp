// The same seeded session played twice from a new game: ten minutes of the test player on the real start-up
// and the scene's views, then a quit, which saves. The views draw their random numbers in a fixed order, so
// the two saves are the same bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/support/PlaySession.h"

namespace entry {
namespace {

constexpr int kSeconds = 10 * 60;
constexpr uint64_t kSeed = 7;

std::vector<char> TenSeededMinutes(const char* prefix) {
    testsupport::GameSandbox sandbox(prefix);
    {
        testsupport::PlaySession play(sandbox, kSeed);
        EXPECT_TRUE(play.StartedUp());
        if (!play.StartedUp()) return {};
        for (int second = 0; second < kSeconds; ++second)
            play.Second();
        play.Boot().Quit();
    }
    std::ifstream file(sandbox.SavePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SeededPlay, TenMinutesPlayedTwiceFromOneSeedSaveTheSameBytes) {
    const testsupport::LogCapture log;
    const std::vector<char> first = TenSeededMinutes("seeded-a");
    const std::vector<char> second = TenSeededMinutes("seeded-b");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second) << "the saves differ";
}

} // namespace
} // namespace entry
