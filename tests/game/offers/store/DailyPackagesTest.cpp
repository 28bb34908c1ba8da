/*
 * Exercises the ad ticket and gift packages, each of which can be taken a limited number of times
 * a day. PackageConfig replaces the shipped rows with small known ones, a StoreHost built from it
 * runs the store, and the tests take packages either by offer identity through Grant or directly
 * through Purchase. Results are read from the wallet, the backpack, the package's daily counter
 * and the recorded events. Midnight on the host is the day boundary that sets the counters back to
 * zero.
 */
#include "game/offers/store/DailyPackages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/offers/store/StoreHost.h"

namespace offers {
namespace {

using config::ERewardType;
using ::testing::ElementsAre;
using testing::Item;
using testing::Reward;
using testing::Rewards;

// Serves both package tables because their rows share these fields. The OfferDataId follows the
// id, so row 2 carries 802 and no two rows of a table share one.
template <class Row> Row Package(int32_t id, config::DocRewardSet rewards) {
    Row row;
    row.Id = id;
    row.OfferDataId = 800 + id;
    row.RewardSet = std::move(rewards);
    return row;
}

// Copies the shipped store row and changes only the two daily limits, so the other store settings
// stay as shipped. Several rows begin with a reward other than gems, which lets a test tell the
// gems paid for the first reward from the reward itself.
testsupport::FeatureConfig PackageConfig(int32_t adTicketMax, int32_t giftMax) {
    config::DocStoreConfig store = testing::ShippedRow<config::TbStoreConfig>();
    store.AdTicketMaxTime = adTicketMax;
    store.GiftPackageMaxTime = giftMax;
    testsupport::FeatureConfig config;
    config.Row<config::TbStoreConfig>(store);
    config.Rows<config::TbAdTicketPackage>(
        {Package<config::DocAdTicketPackage>(1, Rewards({Reward(ERewardType::AdTicket, 5, 201)})),
         Package<config::DocAdTicketPackage>(2, Rewards({Reward(ERewardType::Gem, 100)}))});
    config.Rows<config::TbGiftPackage>(
        {Package<config::DocGiftPackage>(
             1, Rewards({Reward(ERewardType::Gem, 50), Reward(ERewardType::UnlockGift, 1, 9)})),
         Package<config::DocGiftPackage>(2, Rewards({Reward(ERewardType::Money, 700)})),
         Package<config::DocGiftPackage>(3, Rewards({}))});
    return config;
}

AdTicketPackageItem& AdTicketPackage(const testing::StoreHost& host, int32_t row) {
    return Item<AdTicketPackageItem>(
        AdTicketPackageComponentSystem::GetChildDict(host.Family<AdTicketPackageComponent>()), row);
}

GiftPackageItem& GiftPackage(const testing::StoreHost& host, int32_t row) {
    return Item<GiftPackageItem>(GiftPackageComponentSystem::GetChildDict(host.Family<GiftPackageComponent>()), row);
}

int32_t Times(const framework::Entity& package) {
    return package.GetComponent<economy::WrapDailyTimes>()->times;
}

int32_t AdTickets(const testing::StoreHost& host) {
    return economy::BackpackComponentSystem::GetChildByType(*host.backpack, ERewardType::AdTicket)->count;
}

TEST(AdTicketPackages, EachPackageHasItsOwnDailyLimitAndTheDailyResetClearsEveryCount) {
    testing::StoreHost host(PackageConfig(2, 1));
    const std::pair<const char*, bool> grants[] = {
        {"TbAdTicketPackage:1", true}, {"TbAdTicketPackage:1", true}, {"TbAdTicketPackage:1", false},
        {"TbAdTicketPackage:2", true}, {"TbAdTicketPackage:2", true}, {"TbAdTicketPackage:2", false},
    };
    // Running total of the grants that should go through: 1, 2, 2, 3, 4, 4. Checking it after each
    // step shows that a refused grant sends no purchase event and that using up package 1 leaves
    // package 2 its own two.
    size_t granted = 0;
    for (const auto& [id, expected] : grants) {
        host.Grant(id);
        granted += expected ? 1 : 0;
        EXPECT_EQ(testsupport::Recorded<AdTicketPackagePurchaseEvent>().size(), granted) << id;
    }
    EXPECT_EQ(Times(AdTicketPackage(host, 1)), 2);
    EXPECT_FALSE(AdTicketPackageItemSystem::CanPurchase(AdTicketPackage(host, 1)));

    host.Midnight();
    EXPECT_EQ(Times(AdTicketPackage(host, 1)), 0);
    EXPECT_EQ(Times(AdTicketPackage(host, 2)), 0);
    ASSERT_EQ(testsupport::Recorded<AdTicketPackageDailyTimesResetEvent>().size(), 2u);
    // The resets come in row order, so the second event belongs to package 2. The event points at
    // the live entity, hence the comparison of addresses.
    EXPECT_EQ(testsupport::Recorded<AdTicketPackageDailyTimesResetEvent>()[1].data.Get(), &AdTicketPackage(host, 2));
    EXPECT_TRUE(AdTicketPackageItemSystem::Purchase(AdTicketPackage(host, 1)));
}

TEST(DailyPackages, AGrantPaysTheFirstRewardsCountInGemsAndThenTheWholeSetTheFirstRewardIncluded) {
    struct Case {
        std::string id;
        int32_t gems;
        double money;
        int32_t adTickets;
        size_t unlockedGifts;
    };
    // Gems are the first reward's Count plus any gems in the set. Ad ticket row 2 gives 100 + 100
    // = 200 and gift row 1 gives 50 + 50 = 100, while gift row 2 pays 700 gems for a money reward
    // and then the 700 money.
    const Case cases[] = {
        {"TbAdTicketPackage:1", 5, 0, 5, 0},
        {"TbAdTicketPackage:2", 200, 0, 0, 0},
        {"TbGiftPackage:1", 100, 0, 0, 1},
        {"TbGiftPackage:2", 700, 700, 0, 0},
    };
    for (const Case& c : cases) {
        testing::StoreHost host(PackageConfig(2, 1));
        host.Grant(c.id);
        EXPECT_EQ(host.wallet->gem, c.gems) << c.id;
        EXPECT_EQ(host.wallet->money, c.money) << c.id;
        EXPECT_EQ(AdTickets(host), c.adTickets) << c.id;
        EXPECT_EQ(testsupport::Recorded<economy::UnlockGiftRewardEvent>().size(), c.unlockedGifts) << c.id;
    }
}

TEST(GiftPackages, WithALimitOfOneTheSecondGrantOfTheDayIsRefusedUntilTheDayBoundary) {
    testing::StoreHost host(PackageConfig(2, 1));
    GiftPackageItem& package = GiftPackage(host, 1);
    EXPECT_TRUE(GiftPackageItemSystem::Purchase(package));
    EXPECT_FALSE(GiftPackageItemSystem::CanPurchase(package));
    EXPECT_FALSE(GiftPackageItemSystem::Purchase(package));
    EXPECT_EQ(host.wallet->gem, 100);
    EXPECT_EQ(testsupport::Recorded<GiftPackagePurchaseEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<GiftPackagePurchaseEvent>()[0].data.Get(), &package);

    host.Midnight();
    // Each of the three gift rows reports its reset, also those from which nothing was taken that
    // day.
    EXPECT_EQ(testsupport::Recorded<GiftPackageDailyTimesResetEvent>().size(), 3u);
    EXPECT_TRUE(GiftPackageItemSystem::Purchase(package));
    EXPECT_EQ(host.wallet->gem, 200);
}

TEST(DailyPackages, APackageWithAnEmptyRewardSetIsRefusedBeforeItIsCounted) {
    testing::StoreHost host(PackageConfig(2, 1));
    EXPECT_FALSE(GiftPackageItemSystem::Purchase(GiftPackage(host, 3)));
    // The counter stays at zero, so a refusal does not use up the day's one grant.
    EXPECT_EQ(Times(GiftPackage(host, 3)), 0);
    EXPECT_EQ(host.wallet->gem, 0);
    EXPECT_THAT(host.Errors(), ElementsAre("the reward set of TbGiftPackage:3 is empty; nothing was taken or granted"));
}

TEST(DailyPackages, ALoadTakesTheLimitsOfTheConfigurationAndKeepsTheDaysCounts) {
    std::vector<uint8_t> bytes;
    {
        testing::StoreHost before(PackageConfig(2, 1));
        before.Grant("TbAdTicketPackage:1");
        before.Grant("TbAdTicketPackage:1");
        before.Grant("TbGiftPackage:2");
        bytes = testsupport::SaveFileBytes({&before.Store()});
    }
    // The limits are raised from 2 and 1 to 3 and 2, so a limit read from the save would differ
    // from one read from the configuration.
    testing::StoreHost after(PackageConfig(3, 2));
    // The store the new host made for itself goes first, so that the packages looked up below come
    // from the saved bytes.
    after.Scene().RemoveComponent<InGameStoreComponent>();
    after.feature.Load(bytes);
    const auto& adTickets = *AdTicketPackage(after, 1).GetComponent<economy::WrapDailyTimes>();
    EXPECT_EQ(adTickets.times, 2);
    EXPECT_EQ(adTickets.maxTimes, 3);
    const auto& gifts = *GiftPackage(after, 2).GetComponent<economy::WrapDailyTimes>();
    EXPECT_EQ(gifts.times, 1);
    EXPECT_EQ(gifts.maxTimes, 2);
    // Two of three were used before the save: this purchase is the third, and the next one is over
    // the limit.
    EXPECT_TRUE(AdTicketPackageItemSystem::Purchase(AdTicketPackage(after, 1)));
    EXPECT_FALSE(AdTicketPackageItemSystem::Purchase(AdTicketPackage(after, 1)));
}

} // namespace
} // namespace offers
