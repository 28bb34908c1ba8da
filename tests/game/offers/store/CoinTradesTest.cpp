/*
 * Exercises the store's coin-priced offers: alarm clocks, props and the random gift. A StoreHost
 * is built from small config tables, the wallet is set directly, a purchase is made, and then
 * wallet, purchases left and recorded events are compared. The field claimedRewardTimes counts
 * down: it starts at the row's MaxTimes, loses one with a successful purchase and is refilled by
 * host.Midnight(). Rules shared by the three families run through the kFamilies table, while the
 * random gift has tests of its own because its purchase raises an event instead of granting
 * rewards.
 */
#include "game/offers/store/CoinTrades.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "tests/game/offers/store/StoreHost.h"
#include "tests/support/ProductionHost.h"

namespace offers {
namespace {

using config::ERewardType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Item;
using testing::Reward;
using testing::Rewards;
using testing::Sequence;

// Serves the three coin-priced row types because they share the field names Id, Price, MaxTimes
// and RewardSet.
template <class Row> Row CoinRow(int32_t id, int32_t price, int32_t maxTimes, config::DocRewardSet rewards) {
    Row row;
    row.Id = id;
    row.Price = price;
    row.MaxTimes = maxTimes;
    row.RewardSet = std::move(rewards);
    return row;
}

// Row 1 of each table allows two purchases a day, which the table-driven tests rely on, while
// alarm row 2 allows one. The parameter replaces only the rewards of alarm row 1. Its default pays
// 80 coins for a price of 50, so buying that row raises the balance by 30.
testsupport::FeatureConfig
CoinConfig(config::DocRewardSet alarmRewards = Rewards({Reward(ERewardType::MusicalCoin, 80)})) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbAlarmClockPurchase>(
        {CoinRow<config::DocAlarmClockPurchase>(1, 50, 2, std::move(alarmRewards)),
         CoinRow<config::DocAlarmClockPurchase>(2, 10, 1, Rewards({Reward(ERewardType::AlarmClock, 1, 202)}))});
    config.Rows<config::TbMusicalCoinShop>(
        {CoinRow<config::DocMusicalCoinShop>(1, 30, 2, Rewards({Reward(ERewardType::AdTicket, 3, 201)}))});
    config.Rows<config::TbRandomGift>(
        {CoinRow<config::DocRandomGift>(1, 20, 2, Rewards({Reward(ERewardType::Gift, 10)}))});
    return config;
}

AlarmClockTradePurchaseItem& AlarmItem(const testing::StoreHost& host, int32_t row) {
    return Item<AlarmClockTradePurchaseItem>(
        AlarmClockTradeComponentSystem::GetChildDict(host.Family<AlarmClockTradeComponent>()), row);
}

PropTradePurchaseItem& PropItem(const testing::StoreHost& host, int32_t row) {
    return Item<PropTradePurchaseItem>(PropTradeComponentSystem::GetChildDict(host.Family<PropTradeComponent>()), row);
}

// The row is the third argument of a Reward, such as 202 for the alarm clock, and not the id of
// the store row that sold it.
int32_t Pocket(const testing::StoreHost& host, int32_t row) {
    return economy::BackpackComponentSystem::GetChild(*host.backpack, row)->count;
}

TEST(AlarmClockItems, APlayerHoldingExactlyThePriceBuysAndEndsWithTheRewardedCoins) {
    testing::StoreHost host(CoinConfig());
    // The balance equals the price, which is the boundary case: 50 - 50 + 80 = 80, and one of the
    // two purchases is left.
    host.wallet->musicalCoin = 50;
    AlarmClockTradePurchaseItem& item = AlarmItem(host, 1);
    EXPECT_TRUE(AlarmClockTradePurchaseItemSystem::CanPurchase(item));
    EXPECT_TRUE(AlarmClockTradePurchaseItemSystem::Purchase(item));
    EXPECT_EQ(host.wallet->musicalCoin, 80);
    EXPECT_EQ(item.claimedRewardTimes, 1);
    // Payment comes first: one refresh for the 50 coins taken, one for the 80 granted, then the
    // event for the rewards.
    EXPECT_THAT(Sequence(), ElementsAre("MusicalCoinRefreshEvent", "MusicalCoinRefreshEvent", "RewardsEvent"));
}

TEST(AlarmClockItems, AnAlarmClockGoesIntoItsPocket) {
    testing::StoreHost host(CoinConfig());
    host.wallet->musicalCoin = 10;
    EXPECT_TRUE(AlarmClockTradePurchaseItemSystem::Purchase(AlarmItem(host, 2)));
    EXPECT_EQ(host.wallet->musicalCoin, 0);
    EXPECT_EQ(Pocket(host, 202), 1);
}

/// One family of coin-priced items as the tables below use it.
struct CoinFamily {
    std::string name;
    // The callbacks take the host and find the item on each call, so one table entry works with a
    // fresh host in each test.
    std::function<bool(testing::StoreHost&)> purchase;
    std::function<int32_t(testing::StoreHost&)> left;
    std::function<bool(testing::StoreHost&)> canClaim;
    // Counts one event per reset item, so alarm clocks give two for a single reset.
    std::function<size_t()> refreshes;
    // Has to equal the Price of row 1 in CoinConfig, because the test with too few coins starts
    // from one below it.
    int32_t price;
};

const CoinFamily kFamilies[] = {
    {"alarm clocks", [](testing::StoreHost& h) { return AlarmClockTradePurchaseItemSystem::Purchase(AlarmItem(h, 1)); },
     [](testing::StoreHost& h) { return AlarmItem(h, 1).claimedRewardTimes; },
     [](testing::StoreHost& h) { return AlarmClockTradePurchaseItemSystem::CanClaimReward(AlarmItem(h, 1)); },
     [] { return testsupport::Recorded<AlarmClockTradePurchaseItemDailyTimesRefreshEvent>().size(); }, 50},
    {"props", [](testing::StoreHost& h) { return PropTradePurchaseItemSystem::Purchase(PropItem(h, 1)); },
     [](testing::StoreHost& h) { return PropItem(h, 1).claimedRewardTimes; },
     [](testing::StoreHost& h) { return PropTradePurchaseItemSystem::CanClaimReward(PropItem(h, 1)); },
     [] { return testsupport::Recorded<PropTradePurchaseItemDailyTimesRefreshEvent>().size(); }, 30},
    {"random gift",
     [](testing::StoreHost& h) { return RandomGiftComponentSystem::Purchase(h.Family<RandomGiftComponent>()); },
     [](testing::StoreHost& h) { return h.Family<RandomGiftComponent>().claimedRewardTimes; },
     [](testing::StoreHost& h) { return RandomGiftComponentSystem::CanClaimReward(h.Family<RandomGiftComponent>()); },
     [] { return testsupport::Recorded<RandomGiftComponentDailyTimesRefreshEvent>().size(); }, 20},
};

TEST(CoinPricedItems, EachSellsItsDailyMaximumThenRefusesWithoutGoingBelowZeroUntilTheDailyReset) {
    for (const CoinFamily& family : kFamilies) {
        testing::StoreHost host(CoinConfig());
        host.wallet->musicalCoin = 1000;
        EXPECT_EQ(family.left(host), 2) << family.name;
        EXPECT_TRUE(family.purchase(host)) << family.name;
        EXPECT_TRUE(family.purchase(host)) << family.name;
        // Read after the two sales because the families differ: alarm clocks end at 1000 + 2 * 30
        // = 1060, props at 940 and the random gift at 960. The refused third purchase must leave
        // this figure alone.
        const int32_t coins = host.wallet->musicalCoin;
        EXPECT_FALSE(family.purchase(host)) << family.name;
        EXPECT_EQ(family.left(host), 0) << family.name;
        EXPECT_FALSE(family.canClaim(host)) << family.name;
        EXPECT_EQ(host.wallet->musicalCoin, coins) << family.name << ": nothing paid for a refused purchase";

        host.Midnight();
        EXPECT_EQ(family.left(host), 2) << family.name;
        EXPECT_GE(family.refreshes(), 1u) << family.name;
        EXPECT_TRUE(family.purchase(host)) << family.name;
    }
}

TEST(CoinPricedItems, WithoutEnoughCoinsNothingIsBoughtOrCounted) {
    for (const CoinFamily& family : kFamilies) {
        testing::StoreHost host(CoinConfig());
        // One coin short: 49, 29 or 19. The refusal must come before anything changes, so even the
        // coin refresh event is absent.
        host.wallet->musicalCoin = family.price - 1;
        EXPECT_FALSE(family.purchase(host)) << family.name;
        EXPECT_EQ(family.left(host), 2) << family.name;
        EXPECT_EQ(host.wallet->musicalCoin, family.price - 1) << family.name;
        EXPECT_THAT(Sequence(), IsEmpty()) << family.name;
    }
}

TEST(CoinPricedItems, TheDailyResetRestoresEveryItemOfEachFamilyWithOneEventPerItem) {
    testing::StoreHost host(CoinConfig());
    host.wallet->musicalCoin = 1000;
    // Item 2 has a maximum of one, so this leaves zero and the reset has to bring it back to one.
    AlarmClockTradePurchaseItemSystem::Purchase(AlarmItem(host, 2));
    host.Midnight();
    EXPECT_EQ(AlarmItem(host, 2).claimedRewardTimes, 1);
    // Two events for the two alarm rows although only item 2 was bought: the reset also announces
    // an item that was already full.
    EXPECT_EQ(testsupport::Recorded<AlarmClockTradePurchaseItemDailyTimesRefreshEvent>().size(), 2u);
    EXPECT_EQ(testsupport::Recorded<PropTradePurchaseItemDailyTimesRefreshEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<RandomGiftComponentDailyTimesRefreshEvent>().size(), 1u);
}

TEST(CoinPricedItems, AnEmptyRewardSetRefusesThePurchaseBeforeTheCoinsArePaid) {
    testsupport::FeatureConfig config = CoinConfig(Rewards({}));
    config.Rows<config::TbRandomGift>({CoinRow<config::DocRandomGift>(1, 20, 2, Rewards({}))});
    testing::StoreHost host(config);
    host.wallet->musicalCoin = 100;
    // A balance of 100 covers both prices, 50 and 20, so a lack of coins cannot be the cause of
    // the refusals.
    EXPECT_FALSE(AlarmClockTradePurchaseItemSystem::Purchase(AlarmItem(host, 1)));
    EXPECT_FALSE(RandomGiftComponentSystem::Purchase(host.Family<RandomGiftComponent>()));
    EXPECT_EQ(host.wallet->musicalCoin, 100);
    EXPECT_EQ(AlarmItem(host, 1).claimedRewardTimes, 2);
    EXPECT_EQ(host.Family<RandomGiftComponent>().claimedRewardTimes, 2);
    EXPECT_TRUE(testsupport::Recorded<production::MusicCoinRandomGiftEvent>().empty());
    EXPECT_THAT(host.Errors(),
                ElementsAre("the reward set of TbAlarmClockPurchase:1 is empty; nothing was taken or granted",
                            "the reward set of TbRandomGift:1 is empty; nothing was taken or granted"));
}

TEST(RandomGift, APurchasePaysTheCoinsAndHandsTheGiftToTheLiveModelWithoutGrantingTheRewards) {
    testing::StoreHost host(CoinConfig());
    host.wallet->musicalCoin = 25;
    RandomGiftComponent& gift = host.Family<RandomGiftComponent>();
    EXPECT_TRUE(RandomGiftComponentSystem::Purchase(gift));
    EXPECT_EQ(host.wallet->musicalCoin, 5);
    // One refresh for the payment and no RewardsEvent: the store does not grant the configured
    // gift but passes it on through the second event.
    EXPECT_THAT(Sequence(), ElementsAre("MusicalCoinRefreshEvent", "MusicCoinRandomGiftEvent"));
    ASSERT_EQ(testsupport::Recorded<production::MusicCoinRandomGiftEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<production::MusicCoinRandomGiftEvent>()[0].data.Get(), &gift);
}

TEST(RandomGift, TheLiveModelCreditsAGiftOfTheCurrentWorldWithTheFirstRewardsCount) {
    testsupport::ProductionHost host({}, testing::StoreClasses());
    const testing::NotedRecords records;
    host.NewGame();
    // This host uses the shipped tables, where the gift costs 30, so the coins are exactly enough
    // and the balance ends at zero.
    economy::NumericHelper::AddCurrency({economy::CurrencyType::MusicalCoin, 0, 30});
    auto& gift = *InGameStoreComponentSystem::GetFamily<RandomGiftComponent>(host.Scene());
    EXPECT_TRUE(RandomGiftComponentSystem::Purchase(gift));
    const auto& gifts =
        production::LiveComponentSystem::GetLiveGiftComponent(*production::LiveComponentSystem::Of(host.WorldOf(1)));
    // The shipped random gift: 30 coins for 10 gifts.
    EXPECT_DOUBLE_EQ(production::LiveGiftComponentSystem::GetTotalGifts(gifts), 10);
    EXPECT_EQ(economy::NumericHelper::GetMusicalCoin(), 0);
    EXPECT_THAT(host.feature.Errors(), IsEmpty());
}

TEST(CoinPricedItems, PurchasesLeftSurviveASave) {
    testing::StoreHost host(CoinConfig());
    host.wallet->musicalCoin = 1000;
    AlarmClockTradePurchaseItemSystem::Purchase(AlarmItem(host, 1));
    PropTradePurchaseItemSystem::Purchase(PropItem(host, 1));
    PropTradePurchaseItemSystem::Purchase(PropItem(host, 1));
    RandomGiftComponentSystem::Purchase(host.Family<RandomGiftComponent>());
    // Expected after loading: alarm row 1 at 2 - 1 = 1, alarm row 2 still at its maximum of 1,
    // props at 2 - 2 = 0 and the gift at 2 - 1 = 1.
    host.Reload();
    EXPECT_EQ(AlarmItem(host, 1).claimedRewardTimes, 1);
    EXPECT_EQ(AlarmItem(host, 2).claimedRewardTimes, 1);
    EXPECT_EQ(PropItem(host, 1).claimedRewardTimes, 0);
    EXPECT_EQ(host.Family<RandomGiftComponent>().claimedRewardTimes, 1);
}

} // namespace
} // namespace offers
