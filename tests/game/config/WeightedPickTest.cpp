/*
 * Checks weighted draws over turntable sectors and gifts. The caller supplies the drawn number r,
 * so each result is fixed: r runs from 0 to the total weight minus 1, and a number outside that
 * range picks nothing.
 */
#include "game/config/WeightedPick.h"
#include "game/config/LiveConfig.h"
#include "game/config/TimedOfferConfig.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace config {
namespace {

// Sets only the weights, since the draw depends on nothing else here.
DocTurntable Wheel(std::vector<std::int32_t> weights) {
    DocTurntable wheel;
    for (const auto weight : weights) {
        DocTurntableRewardProbability sector;
        sector.Weight = weight;
        wheel.Rewards.push_back(sector);
    }
    return wheel;
}

TEST(WeightedPick, TheDrawStopsOnTheFirstSectorWhoseWeightExceedsWhatIsLeft) {
    struct Case {
        std::vector<std::int32_t> weights;
        std::int64_t r;
        std::optional<std::size_t> sector;
    };
    // With weights 1, 0, 3 and r 1, sector 0 takes 1 and leaves 0. Sector 1 does not exceed 0, so
    // sector 2 wins.
    const Case cases[] = {
        {{1, 0, 3}, 0, 0},
        {{1, 0, 3}, 1, 2},
        {{1, 0, 3}, 3, 2},
        {{1, 0, 3}, 4, std::nullopt},
        {{1, 0, 3}, -1, std::nullopt},
        {{}, 0, std::nullopt},
        {{0, 0}, 0, std::nullopt},
        // A negative weight counts as 0: it neither wins nor widens the draw of the sectors after it.
        {{-5, 2}, 0, 1},
        {{-5, 2}, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Wheel(c.weights).PickSector(c.r), c.sector) << "r " << c.r;
    }
}

TEST(WeightedPick, TotalWeightIsSummedWithoutOverflow) {
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    EXPECT_EQ(Wheel({1, 0, 3}).TotalWeight(), 4);
    EXPECT_EQ(Wheel({-5, 2}).TotalWeight(), 2);
    EXPECT_EQ(Wheel({max, max}).TotalWeight(), 2 * std::int64_t{max});
    // The first sector uses up the whole draw and leaves 0, so the second wins.
    EXPECT_EQ(Wheel({max, max}).PickSector(std::int64_t{max}), 1u);
}

TEST(WeightedPick, GiftsAreDrawnByGiftPossibilityInCandidateOrder) {
    DocLiveGift first, never, third;
    first.GiftPossibility = 2;
    never.GiftPossibility = 0;
    third.GiftPossibility = 5;
    const std::vector<const DocLiveGift*> candidates{&first, &never, &third};
    EXPECT_EQ(TotalGiftPossibility(candidates), 7);
    EXPECT_EQ(PickGift(candidates, 0), &first);
    EXPECT_EQ(PickGift(candidates, 1), &first);
    // Gift one takes 2 and leaves 0; a possibility of 0 cannot win, so the third is picked.
    EXPECT_EQ(PickGift(candidates, 2), &third);
    EXPECT_EQ(PickGift(candidates, 6), &third);
    EXPECT_EQ(PickGift(candidates, 7), nullptr);
    EXPECT_EQ(PickGift({}, 0), nullptr);
}

} // namespace
} // namespace config
