/*
 * Tests the profit boost that is bought with gems. A purchase takes the price and adds its seconds
 * to one timer, and the boost value is 2 while that timer runs and 1 otherwise. The tests replace
 * the shipped rows where they need known prices and lengths, then move time on in frames of 1000
 * ms. Start and stop events mark a whole run, so lengthening a running boost raises no further
 * start.
 */
#include "game/offers/store/ProfitBoostComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/offers/store/StoreHost.h"

namespace offers {
namespace {

using config::ERewardType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Item;
using testing::Reward;
using testing::Rewards;
using testing::Sequence;

// The length of the boost is passed as the amount of a Money reward, in seconds. The timer counts
// in milliseconds, so 20 here becomes 20000 there.
config::DocProfitBoost Boost(int32_t id, int32_t price, int32_t seconds) {
    config::DocProfitBoost row;
    row.Id = id;
    row.Price = price;
    row.RewardSet = Rewards({Reward(ERewardType::Money, seconds)});
    return row;
}

testsupport::FeatureConfig BoostConfig() {
    testsupport::FeatureConfig config;
    config.Rows<config::TbProfitBoost>({Boost(1, 30, 20), Boost(2, 80, 3'000'000)});
    return config;
}

ProfitBoostPurchaseItem& BoostItem(const testing::StoreHost& host, int32_t row) {
    return Item<ProfitBoostPurchaseItem>(
        *host.Family<ProfitBoostComponent>().GetComponent<economy::ConfigIdChildDictComponent>(), row);
}

TEST(ProfitBoost, ANewStoreHasOneItemPerRowAndNoBoost) {
    testing::StoreHost host;
    const ProfitBoostComponent& boost = host.Family<ProfitBoostComponent>();
    std::vector<int32_t> rows;
    for (const auto& item : boost.GetComponent<economy::ConfigIdChildDictComponent>()->dict)
        rows.push_back(static_cast<ProfitBoostPurchaseItem&>(*item.value.Get()).configId);
    // ElementsAre fixes the order of the items as well as their number.
    EXPECT_THAT(rows, ElementsAre(1, 2));
    EXPECT_EQ(ProfitBoostComponentSystem::GetValue(boost), 1);
    EXPECT_FALSE(boost.actionTimer->hasTimer);
}

TEST(ProfitBoost, ABoughtBoostDoublesUntilItsTimeIsUsedUpAndASecondOneLengthensIt) {
    testing::StoreHost host(BoostConfig());
    // At 30 gems each, 70 gems pay for two purchases, 70 to 40 to 10, and the third is refused
    // without taking anything.
    host.wallet->gem = 70;
    ProfitBoostComponent& boost = host.Family<ProfitBoostComponent>();
    EXPECT_TRUE(ProfitBoostPurchaseItemSystem::Purchase(BoostItem(host, 1)));
    EXPECT_EQ(ProfitBoostComponentSystem::GetValue(boost), 2);
    EXPECT_EQ(host.wallet->gem, 40);
    host.feature.Frames(5, 1000);
    EXPECT_TRUE(ProfitBoostPurchaseItemSystem::Purchase(BoostItem(host, 1)));
    // 20000 ms less the 5000 already used, plus another 20000, gives 35000.
    EXPECT_EQ(boost.actionTimer->restTime, 35000);
    EXPECT_FALSE(ProfitBoostPurchaseItemSystem::Purchase(BoostItem(host, 1))) << "10 gems left";
    EXPECT_EQ(host.wallet->gem, 10);
    EXPECT_EQ(testsupport::Recorded<ProfitBoostStartActionEvent>().size(), 1u);

    // 34 of the 35 seconds pass with the boost still on, and the next frame ends it.
    host.feature.Frames(34, 1000);
    EXPECT_EQ(ProfitBoostComponentSystem::GetValue(boost), 2);
    host.feature.Frame(1000);
    EXPECT_EQ(ProfitBoostComponentSystem::GetValue(boost), 1);
    EXPECT_EQ(testsupport::Recorded<ProfitBoostStopActionEvent>().size(), 1u);
}

TEST(ProfitBoost, ABoostOfManyDaysIsReckonedIn64BitMilliseconds) {
    testing::StoreHost host(BoostConfig());
    host.wallet->gem = 80;
    EXPECT_TRUE(ProfitBoostPurchaseItemSystem::Purchase(BoostItem(host, 2)));
    // 3,000,000,000 ms would not fit in a signed 32-bit integer.
    EXPECT_EQ(host.Family<ProfitBoostComponent>().actionTimer->restTime, int64_t{3'000'000} * 1000);
}

TEST(ProfitBoost, ASavedBoostResumesBeforeItsEndAndEndsAtItsFirstTickAfterIt) {
    struct Case {
        int64_t closedMs;
        int64_t restTime;
        bool stillRunningAfterOneTick;
    };
    // A boost closed for one second resumes with its full 20000 ms, as closed time is not deducted
    // before the end. Two hours are 7,200,000 ms, far past the end, so nothing is left.
    const Case cases[] = {{1000, 20000, true}, {int64_t{2} * 3600 * 1000, 0, false}};
    for (const Case& c : cases) {
        testing::StoreHost host(BoostConfig());
        host.wallet->gem = 30;
        ProfitBoostPurchaseItemSystem::Purchase(BoostItem(host, 1));
        host.feature.Clock().Advance(c.closedMs);
        host.feature.Frame(0);
        host.Reload();
        const ProfitBoostComponent& loaded = host.Family<ProfitBoostComponent>();
        EXPECT_EQ(loaded.actionTimer->restTime, c.restTime) << c.closedMs;
        // Cleared after the load, so the list holds only what the single tick raises: nothing
        // while 19000 ms remain, or the stop event when no time was left.
        Sequence().clear();
        host.feature.Frame(1000);
        EXPECT_EQ(ProfitBoostComponentSystem::GetValue(loaded), c.stillRunningAfterOneTick ? 2 : 1) << c.closedMs;
        EXPECT_EQ(Sequence(), c.stillRunningAfterOneTick ? std::vector<std::string>{}
                                                         : std::vector<std::string>{"ProfitBoostStopActionEvent"})
            << c.closedMs;
        EXPECT_THAT(host.Errors(), IsEmpty());
    }
}

} // namespace
} // namespace offers
