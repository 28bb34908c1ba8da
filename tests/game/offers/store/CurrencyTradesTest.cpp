/*
 * Checks the gem and musical-coin offers: ad items claimed a limited number of times a day, and
 * packs that are doubled the first time. Ad items are driven through ClaimReward, frames and
 * Midnight, packs through host.Grant with an id of the form table:row. In both, the table decides
 * the currency and only the first reward's count is used, whatever its type. A gem claim also
 * starts or lengthens a wait that runs down with the frames, while musical-coin ads have none.
 * Some tests clear Sequence() midway so that the next check sees only later events.
 */
#include "game/offers/store/CurrencyTrades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/AdConfig.h"
#include "game/framework/TimeScaleComponent.h"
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

// The id is fixed at 1, which is why the expected error names TbGemAd:1.
config::DocGemAd GemAd(int32_t maxTimes, config::DocRewardSet rewards) {
    config::DocGemAd row;
    row.Id = 1;
    row.MaxTimes = maxTimes;
    row.RewardSet = std::move(rewards);
    return row;
}

testsupport::FeatureConfig GemAdConfig(int32_t maxTimes, int32_t waitSeconds,
                                       config::DocRewardSet rewards = Rewards({Reward(ERewardType::Gem, 10)})) {
    // Starts from the shipped row so that the other ad settings keep their values and only the
    // wait changes. The wait is given in seconds, while the timer's restTime is in milliseconds.
    config::DocAdConfig ad = testing::ShippedRow<config::TbAdConfig>();
    ad.GemAdSpawnDuration = waitSeconds;
    testsupport::FeatureConfig config;
    config.Row<config::TbGemAd>(GemAd(maxTimes, std::move(rewards))).Row<config::TbAdConfig>(ad);
    return config;
}

GemTradeAdItem& GemAdItem(const testing::StoreHost& host) {
    return *host.Family<GemTradeComponent>().GetComponent<GemTradeAdItem>();
}

MusicalCoinTradeAdItem& CoinAdItem(const testing::StoreHost& host) {
    return *host.Family<MusicalCoinTradeComponent>().GetComponent<MusicalCoinTradeAdItem>();
}

// -- The ad items ------------------------------------------------------------------------------------------

TEST(GemAdItem, ClaimsUpToTheDailyMaximumThenRefusesUntilTheDailyReset) {
    testing::StoreHost host(GemAdConfig(3, 60));
    // The same reference is used across Midnight, because the reset refills the item in place.
    GemTradeAdItem& item = GemAdItem(host);
    EXPECT_EQ(item.claimedRewardTimes, 3);
    const bool expected[] = {true, true, true, false};
    for (bool claim : expected)
        EXPECT_EQ(GemTradeAdItemSystem::ClaimReward(item), claim);
    EXPECT_EQ(item.claimedRewardTimes, 0);
    EXPECT_FALSE(GemTradeAdItemSystem::CanClaimReward(item));
    EXPECT_EQ(host.wallet->gem, 30);
    EXPECT_EQ(testsupport::Recorded<GemTradeAdItemClaimRewardEvent>().size(), 3u);

    host.Midnight();
    EXPECT_EQ(item.claimedRewardTimes, 3);
    EXPECT_EQ(testsupport::Recorded<GemTradeAdItemDailyTimesRefreshEvent>().size(), 1u);
    EXPECT_TRUE(GemTradeAdItemSystem::ClaimReward(item));
}

TEST(GemAdItem, TheClaimGivesGemsWhateverTheFirstRewardsType) {
    // The first reward's count of 25 is paid as gems although its type is Money, and the second
    // reward is ignored.
    testing::StoreHost host(
        GemAdConfig(2, 60, Rewards({Reward(ERewardType::Money, 25), Reward(ERewardType::MusicalCoin, 99)})));
    EXPECT_TRUE(GemTradeAdItemSystem::ClaimReward(GemAdItem(host)));
    EXPECT_EQ(host.wallet->gem, 25);
    EXPECT_EQ(host.wallet->money, 0);
    EXPECT_EQ(host.wallet->musicalCoin, 0);
}

TEST(GemAdItem, AnEmptyRewardSetRefusesTheClaimBeforeItIsCounted) {
    testing::StoreHost host(GemAdConfig(2, 60, Rewards({})));
    GemTradeAdItem& item = GemAdItem(host);
    EXPECT_FALSE(GemTradeAdItemSystem::ClaimReward(item));
    EXPECT_EQ(item.claimedRewardTimes, 2);
    EXPECT_FALSE(GemTradeAdItemSystem::HasTimer(item));
    EXPECT_THAT(host.Errors(), ElementsAre("the reward set of TbGemAd:1 is empty; nothing was taken or granted"));
}

TEST(GemAdItem, TheWaitStartsWithTheFirstClaimIsLengthenedByEachFurtherOneAndEndsAfterItsTicks) {
    testing::StoreHost host(GemAdConfig(5, 3));
    GemTradeAdItem& item = GemAdItem(host);
    GemTradeAdItemSystem::ClaimReward(item);
    // On a first claim the wait starts before the gems are paid, and the claim event comes last.
    EXPECT_THAT(Sequence(),
                ElementsAre("StoreGemAdActionStartEvent", "GemRefreshEvent", "GemTradeAdItemClaimRewardEvent"));
    EXPECT_TRUE(GemTradeAdItemSystem::HasTimer(item));
    EXPECT_EQ(item.actionTimer->restTime, 3000);

    host.feature.Frame(1000);
    // Empties the sequence only; the Recorded list keeps the tick of the frame above, as the total
    // of 6 below shows.
    Sequence().clear();
    EXPECT_TRUE(GemTradeAdItemSystem::ClaimReward(item));
    // One frame took 3000 down to 2000, and the second claim adds a full 3000 to what is left,
    // giving 5000. A running wait does not block a claim.
    EXPECT_EQ(item.actionTimer->restTime, 5000);
    EXPECT_THAT(Sequence(), ElementsAre("GemRefreshEvent", "GemTradeAdItemClaimRewardEvent")); // no second start

    Sequence().clear();
    // Five ticks of 1000 use up the 5000; the last one raises its repeated event and then the
    // stop.
    host.feature.Frames(5, 1000);
    EXPECT_THAT(Sequence(), ElementsAre("StoreGemAdActionRepeatedEvent", "StoreGemAdActionRepeatedEvent",
                                        "StoreGemAdActionRepeatedEvent", "StoreGemAdActionRepeatedEvent",
                                        "StoreGemAdActionRepeatedEvent", "StoreGemAdActionStopEvent"));
    EXPECT_FALSE(GemTradeAdItemSystem::HasTimer(item));
    EXPECT_EQ(item.actionTimer->restTime, 0);
    for (const auto& tick : testsupport::Recorded<StoreGemAdActionRepeatedEvent>())
        EXPECT_EQ(tick.data.Get(), nullptr);
    // The stop event names the item, while the ticks carry null and cannot tell a listener which
    // item they belong to.
    EXPECT_EQ(testsupport::Recorded<StoreGemAdActionStopEvent>().back().data.Get(), &item);
    // Three more frames must raise no tick: the total stays at one before the second claim plus
    // five after it.
    host.feature.Frames(3, 1000);
    EXPECT_EQ(testsupport::Recorded<StoreGemAdActionRepeatedEvent>().size(), 6u);
}

TEST(GemAdItem, TheDailyResetLeavesTheWaitAlone) {
    testing::StoreHost host(GemAdConfig(5, 60));
    GemTradeAdItem& item = GemAdItem(host);
    GemTradeAdItemSystem::ClaimReward(item);
    host.feature.Frames(10, 1000);
    host.Midnight();
    EXPECT_TRUE(GemTradeAdItemSystem::HasTimer(item));
    // 60000 less ten ticks of 1000. The reset neither ends nor restarts the wait.
    EXPECT_EQ(item.actionTimer->restTime, 50000);
}

TEST(GemAdItem, AWaitOfManyDaysInSecondsIsNotCutShortBy32BitMilliseconds) {
    // 3,000,000 s is 3,000,000,000 ms, above the 32-bit limit of 2,147,483,647. The expected
    // product is therefore formed in int64_t as well, and restTime has to be 64 bits wide.
    testing::StoreHost host(GemAdConfig(5, 3'000'000));
    GemTradeAdItem& item = GemAdItem(host);
    GemTradeAdItemSystem::ClaimReward(item);
    EXPECT_EQ(item.actionTimer->restTime, int64_t{3'000'000} * 1000);
}

TEST(GemAdItem, AWaitSavedWith30SecondsLeftResumesWith30SecondsHoweverLongTheGameWasClosed) {
    testing::StoreHost host(GemAdConfig(5, 60));
    GemTradeAdItemSystem::ClaimReward(GemAdItem(host));
    host.feature.Frames(30, 1000);
    // Moves the clock by three days without running frames. The wait runs down with frames, so the
    // 30 seconds left are unaffected.
    host.feature.Clock().Advance(int64_t{3} * 24 * 3600 * 1000);
    Sequence().clear();
    host.Reload();
    GemTradeAdItem& loaded = GemAdItem(host);
    // Still 5 - 1 = 4: moving the clock and reloading does not refill the claims here.
    EXPECT_EQ(loaded.claimedRewardTimes, 4);
    ASSERT_TRUE(GemTradeAdItemSystem::HasTimer(loaded));
    EXPECT_EQ(loaded.actionTimer->restTime, 30000);
    // The start event is raised again on loading, so listeners hear of a resumed wait too.
    EXPECT_THAT(Sequence(), ElementsAre("StoreGemAdActionStartEvent"));
    host.feature.Frames(30, 1000);
    EXPECT_FALSE(GemTradeAdItemSystem::HasTimer(loaded));
    EXPECT_EQ(Sequence().back(), "StoreGemAdActionStopEvent");
}

TEST(GemAdItem, TheWaitStandsStillWhileTheGameIsPaused) {
    testing::StoreHost host(GemAdConfig(5, 60));
    GemTradeAdItem& item = GemAdItem(host);
    GemTradeAdItemSystem::ClaimReward(item);
    framework::TimeScaleComponentSystem::Pause(*host.feature.scale);
    host.feature.Frames(10, 1000);
    // The pause begins right after the claim, so the ten frames must leave the full 60000.
    EXPECT_EQ(item.actionTimer->restTime, 60000);
}

TEST(MusicalCoinAdItem, ClaimsMusicalCoinsUpToTheDailyMaximumWithoutAWait) {
    config::DocMusicalCoinAd row;
    row.Id = 1;
    row.MaxTimes = 2;
    // The type Gem does not decide the currency: two claims give 2 * 20 = 40 musical coins and no
    // gems.
    row.RewardSet = Rewards({Reward(ERewardType::Gem, 20)});
    testsupport::FeatureConfig config;
    config.Row<config::TbMusicalCoinAd>(row);
    testing::StoreHost host(config);
    MusicalCoinTradeAdItem& item = CoinAdItem(host);
    EXPECT_TRUE(MusicalCoinTradeAdItemSystem::ClaimReward(item));
    EXPECT_TRUE(MusicalCoinTradeAdItemSystem::ClaimReward(item));
    EXPECT_FALSE(MusicalCoinTradeAdItemSystem::ClaimReward(item));
    EXPECT_EQ(host.wallet->musicalCoin, 40);
    EXPECT_EQ(host.wallet->gem, 0);
    EXPECT_EQ(testsupport::Recorded<MusicalCoinTradeAdItemClaimRewardEvent>().size(), 2u);
    host.Midnight();
    EXPECT_EQ(item.claimedRewardTimes, 2);
    EXPECT_EQ(testsupport::Recorded<MusicalCoinTradeAdItemDailyTimesRefreshEvent>().size(), 1u);
}

// -- The packs ---------------------------------------------------------------------------------------------

template <class Row> Row Pack(int32_t id, config::DocRewardSet rewards) {
    Row row;
    row.Id = id;
    row.OfferDataId = 900 + id;
    row.RewardSet = std::move(rewards);
    return row;
}

TEST(CurrencyPacks, APackIsDoubledTheFirstTimeOnlyWhateverItsFirstRewardsTypeAndOnlyThatRewardCounts) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbGemPurchase>(
        {Pack<config::DocGemPurchase>(1, Rewards({Reward(ERewardType::Gem, 100)})),
         Pack<config::DocGemPurchase>(2, Rewards({Reward(ERewardType::Money, 7), Reward(ERewardType::Gem, 1000)}))});
    config.Rows<config::TbMusicalCoinPurchase>(
        {Pack<config::DocMusicalCoinPurchase>(1, Rewards({Reward(ERewardType::AdTicket, 40, 201)}))});
    testing::StoreHost host(config);
    const auto& gems = GemTradeComponentSystem::GetChildDict(host.Family<GemTradeComponent>());
    auto& first = Item<GemTradePurchaseItem>(gems, 1);
    auto& second = Item<GemTradePurchaseItem>(gems, 2);
    auto& coins = Item<MusicalCoinTradePurchaseItem>(
        MusicalCoinTradeComponentSystem::GetChildDict(host.Family<MusicalCoinTradeComponent>()), 1);

    // The two numbers are wallet balances after the grant, cumulative over the whole list, not the
    // amount of one step.
    struct Step {
        std::string id;
        int32_t gems;
        int32_t coins;
    };
    // Pack 1 gives 100 * 2 and then 100 twice, up to 400. Pack 2 gives 7 * 2 = 14 and then 7, its
    // second reward of 1000 gems being ignored. The coin pack gives 40 * 2 = 80 and then 40. The
    // first-time flag is kept per pack, so pack 2 is doubled although pack 1 was already bought.
    const Step steps[] = {
        {"TbGemPurchase:1", 200, 0},           {"TbGemPurchase:1", 300, 0}, {"TbGemPurchase:1", 400, 0},
        {"TbGemPurchase:2", 414, 0},           {"TbGemPurchase:2", 421, 0}, {"TbMusicalCoinPurchase:1", 421, 80},
        {"TbMusicalCoinPurchase:1", 421, 120},
    };
    // GetRewardValue follows the first-time flag: 200 here and 100 after the purchases, while
    // GetFirstTimeRewardValue still gives 200 at the end.
    EXPECT_EQ(GemTradePurchaseItemSystem::GetRewardValue(first), 200);
    EXPECT_EQ(GemTradePurchaseItemSystem::GetOriginRewardValue(first), 100);
    for (const Step& step : steps) {
        host.Grant(step.id);
        EXPECT_EQ(host.wallet->gem, step.gems) << step.id;
        EXPECT_EQ(host.wallet->musicalCoin, step.coins) << step.id;
        if (step.id == "TbGemPurchase:1") {
            EXPECT_TRUE(second.isFirstPurchase) << "the other pack is untouched";
        }
    }
    EXPECT_FALSE(first.isFirstPurchase);
    EXPECT_FALSE(coins.isFirstPurchase);
    EXPECT_EQ(GemTradePurchaseItemSystem::GetRewardValue(first), 100);
    EXPECT_EQ(GemTradePurchaseItemSystem::GetFirstTimeRewardValue(first), 200);
    // Nothing was paid in the rewards' own types, Money and AdTicket.
    EXPECT_EQ(host.wallet->money, 0);
    EXPECT_EQ(economy::BackpackComponentSystem::GetChildByType(*host.backpack, ERewardType::AdTicket)->count, 0);
    std::vector<int32_t> granted;
    for (const auto& event : testsupport::Recorded<GemTradePurchaseItemPurchaseSuccessEvent>())
        granted.push_back(event.configId);
    EXPECT_THAT(granted, ElementsAre(1, 1, 1, 2, 2));
    EXPECT_EQ(testsupport::Recorded<MusicalCoinTradePurchaseItemPurchaseSuccessEvent>().size(), 2u);
}

TEST(CurrencyPacks, ADoubledPackSaturatesAtTheLargestGemCount) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbGemPurchase>(
        {Pack<config::DocGemPurchase>(1, Rewards({Reward(ERewardType::Gem, 2'000'000'000)}))});
    testing::StoreHost host(config);
    // Doubling gives 4,000,000,000, which does not fit in int32_t, so the value stops at the
    // maximum instead of wrapping to a negative number.
    EXPECT_EQ(GemTradePurchaseItemSystem::GetFirstTimeRewardValue(Item<GemTradePurchaseItem>(
                  GemTradeComponentSystem::GetChildDict(host.Family<GemTradeComponent>()), 1)),
              2'147'483'647);
}

TEST(CurrencyPacks, APackWithAnEmptyRewardSetGrantsNothingAndStaysFirst) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbGemPurchase>({Pack<config::DocGemPurchase>(1, Rewards({}))});
    testing::StoreHost host(config);
    host.Grant("TbGemPurchase:1");
    EXPECT_EQ(host.wallet->gem, 0);
    // The flag survives the refused grant, so the doubling is not used up.
    EXPECT_TRUE(Item<GemTradePurchaseItem>(GemTradeComponentSystem::GetChildDict(host.Family<GemTradeComponent>()), 1)
                    .isFirstPurchase);
    EXPECT_THAT(host.Errors(), ElementsAre("the reward set of TbGemPurchase:1 is empty; nothing was taken or granted"));
}

TEST(CurrencyTrades, ClaimsLeftAndFirstPurchasesSurviveASave) {
    // A default host, so the counts below rest on the shipped tables: five gem claims less one
    // leave 4, five coin claims less two leave 3.
    testing::StoreHost host;
    GemTradeAdItemSystem::ClaimReward(GemAdItem(host));
    MusicalCoinTradeAdItemSystem::ClaimReward(CoinAdItem(host));
    MusicalCoinTradeAdItemSystem::ClaimReward(CoinAdItem(host));
    host.Grant("TbGemPurchase:4");
    host.Grant("TbMusicalCoinPurchase:2");
    host.Reload();
    EXPECT_EQ(GemAdItem(host).claimedRewardTimes, 4);
    EXPECT_EQ(CoinAdItem(host).claimedRewardTimes, 3);
    std::vector<bool> gemFirsts;
    for (const auto& pack : GemTradeComponentSystem::GetChildDict(host.Family<GemTradeComponent>()).dict)
        gemFirsts.push_back(static_cast<GemTradePurchaseItem&>(*pack.value.Get()).isFirstPurchase);
    // Six gem packs in dictionary order, where the bought pack 4 is the fourth. Adding or
    // reordering shipped packs changes this list.
    EXPECT_THAT(gemFirsts, ElementsAre(true, true, true, false, true, true));
    std::vector<bool> coinFirsts;
    for (const auto& pack :
         MusicalCoinTradeComponentSystem::GetChildDict(host.Family<MusicalCoinTradeComponent>()).dict)
        coinFirsts.push_back(static_cast<MusicalCoinTradePurchaseItem&>(*pack.value.Get()).isFirstPurchase);
    EXPECT_THAT(coinFirsts, ElementsAre(true, false, true));
    EXPECT_THAT(host.Errors(), IsEmpty());
}

} // namespace
} // namespace offers
