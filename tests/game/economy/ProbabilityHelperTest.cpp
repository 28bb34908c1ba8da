/*
 * Checks weighted and even random choice by drawing many times from a seeded generator and
 * counting the results. Tally sets the seed, runs the draw it is given and returns a count for
 * each result; the tests compare these counts with the expected shares. The generator is shared by
 * everything that draws, so a test that depends on its numbers seeds it first.
 */
#include "game/economy/ProbabilityHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/framework/RandomGenerator.h"
#include "tests/game/framework/FrameworkHost.h"

namespace economy {
namespace {

using ProbabilityHelper::GetWeightedRandom;

// Enough draws for the tolerances below: at a share of one half the standard deviation is 50, so
// 200 is four times that.
constexpr int kDraws = 10'000;

/// How often each result came in kDraws draws from a fixed seed.
template <class Draw> std::map<std::optional<int32_t>, int> Tally(Draw&& draw) {
    framework::RandomGenerator::Seed(20240115);
    // The key is optional so that a draw that chose nothing is counted too, under nullopt.
    std::map<std::optional<int32_t>, int> counts;
    for (int i = 0; i < kDraws; ++i)
        ++counts[draw()];
    return counts;
}

TEST(ProbabilityHelper, EachWeightIsItsShareOfTheTotal) {
    const std::vector<int32_t> quarters = {1, 3};
    auto counts = Tally([&] { return GetWeightedRandom(quarters); });
    // Checked before the counts are read, because operator[] adds a missing key with 0 and would
    // change the size.
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[0], kDraws / 4, 200);
    EXPECT_NEAR(counts[1], kDraws * 3 / 4, 200);

    const std::vector<int32_t> oneOfThree = {0, 5, 0};
    counts = Tally([&] { return GetWeightedRandom(oneOfThree); });
    EXPECT_EQ(counts[1], kDraws);

    // With pairs the result is the id, not the position. The id with weight 0 never comes up,
    // hence two keys.
    const std::vector<WeightedId> pairs = {{7, 2}, {9, 2}, {11, 0}};
    counts = Tally([&] { return GetWeightedRandom(pairs); });
    EXPECT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[7], kDraws / 2, 200);
    EXPECT_NEAR(counts[9], kDraws / 2, 200);
}

TEST(ProbabilityHelper, NothingToChooseFromChoosesNothing) {
    EXPECT_EQ(GetWeightedRandom(std::vector<int32_t>{}), std::nullopt);
    EXPECT_EQ(GetWeightedRandom(std::vector<int32_t>{0, 0}), std::nullopt);
    // A negative weight gives no share, so a list without a positive weight is the same as an
    // empty one.
    EXPECT_EQ(GetWeightedRandom(std::vector<int32_t>{-4, 0}), std::nullopt);
    EXPECT_EQ(GetWeightedRandom(std::vector<WeightedId>{}), std::nullopt);
    EXPECT_EQ(GetWeightedRandom(std::vector<WeightedId>{{3, 0}}), std::nullopt);
}

TEST(ProbabilityHelper, WeightsBeyondTheInt32RangeNeitherOverflowNorFail) {
    const std::vector<int32_t> heavy = {2'000'000'000, 2'000'000'000, 1};
    const auto counts = Tally([&] { return GetWeightedRandom(heavy); });
    EXPECT_EQ(counts.count(std::nullopt), 0u);
    // The total stops near 2.147 billion instead of reaching 4 billion. The first entry therefore
    // gets 2 / 2.147 of the draws, about 9315, and not the half its weight suggests.
    EXPECT_NEAR(counts.at(0), kDraws * 2 / 2.147, 300);
}

TEST(ProbabilityHelper, ASeedRepeatsTheDraws) {
    const std::vector<int32_t> weights = {5, 1, 7, 3};
    const auto draws = [&] {
        framework::RandomGenerator::Seed(99);
        std::array<std::optional<int32_t>, 32> drawn;
        for (auto& d : drawn)
            d = GetWeightedRandom(weights);
        return drawn;
    };
    EXPECT_EQ(draws(), draws());
}

TEST(WrapRandomChooseList, ChoosesEveryEntryAlikeAndNothingFromAnEmptyList) {
    framework::testing::FrameworkHost host;
    auto& choices = host.Scene().AddChild<WrapRandomChooseList>();
    EXPECT_EQ(WrapRandomChooseListSystem::Choose(choices), std::nullopt);

    const std::vector<int32_t> items = {4, 8, 4};
    // Initialising appends to the list, so the second call leaves four entries and not one.
    WrapRandomChooseListSystem::OnInitialize(choices, items);
    WrapRandomChooseListSystem::OnInitialize(choices, std::vector<int32_t>{15});
    EXPECT_EQ(choices.list, (std::vector<int32_t>{4, 8, 4, 15}));
    auto counts = Tally([&] { return WrapRandomChooseListSystem::Choose(choices); });
    EXPECT_EQ(counts.size(), 3u);
    // The choice is made among positions, not distinct values: 4 fills two of the four places and
    // comes up half the time.
    EXPECT_NEAR(counts[4], kDraws / 2, 200);
    EXPECT_NEAR(counts[8], kDraws / 4, 200);
    EXPECT_NEAR(counts[15], kDraws / 4, 200);
}

} // namespace
} // namespace economy
