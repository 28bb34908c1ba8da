/*
 * Checks how time warps turn gems into money worth a stretch of income. The fixture puts wallet,
 * stats, income calculation and offers into one scene; a purchase takes gems from the wallet, adds
 * the reward and publishes refresh events, which are recorded for the assertions. Offers are
 * looked up by the id of their config row. A separate test saves the offers in one host and loads
 * them in another.
 */
#include "game/economy/TimeWrapComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/WalletEvents.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "tests/game/economy/IncomeSource.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SaveRoundTrip.h"

// The shipped time warps: offer 1 pays 3600 s of income for 20 gems, offer 2 28800 s for 100 gems. The
// game earns 30 a second here.

namespace economy {
namespace {
using testsupport::Recorded;

using WalletRecords = testsupport::RecordsOf<MoneyRefreshEvent, GemRefreshEvent>;

/// Stands in for the store the time warps belong to.
class Store final : public framework::Entity {};

// Members are built in declaration order, so the host must stay first: the components below it are
// created in its scene.
class TimeWarp : public ::testing::Test {
protected:
    TimeWarp() {
        // The body runs after the members are built, so it drops events from their creation and
        // any starting money. Afterwards the balance is exactly what purchases paid.
        WalletRecords::Clear();
        wallet.money = 0;
    }

    // Finds the offer of a config row. The id must exist, since the result is dereferenced
    // unchecked, and the cast relies on this dictionary holding purchase items only.
    [[nodiscard]] TimeWrapPurchaseItem& Offer(int32_t id) const {
        return static_cast<TimeWrapPurchaseItem&>(
            *ConfigIdChildDictComponentSystem::Get(TimeWrapComponentSystem::GetChildDict(warps), id));
    }

    testsupport::EconomyHost economy{WalletRecords::Classes()};
    GameStatsComponent& stats = economy.Scene().AddComponent<GameStatsComponent>();
    PlayerInfoComponent& wallet = economy.Scene().AddComponent<PlayerInfoComponent>();
    NumericalCalculationComponent& calculation = economy.Scene().AddComponent<NumericalCalculationComponent>();
    // The offers hang below a child entity while the wallet sits on the scene, so a purchase has
    // to find the wallet from further down.
    TimeWrapComponent& warps = economy.Scene().AddChild<Store>().AddComponent<TimeWrapComponent>();
    testing::IncomeSource income{10};
};

TEST_F(TimeWarp, OneOfferPerRowInRowOrder) {
    std::vector<int32_t> ids;
    for (const auto& entry : TimeWrapComponentSystem::GetChildDict(warps).dict)
        ids.push_back(entry.value.Get()->GetComponent<ConfigIdComponent>()->configId);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Offer(2).DocData().Price, 100);
    // The reward is the current income times the offer's seconds: 30 * 3600 = 108'000 and 30 *
    // 28'800 = 864'000.
    EXPECT_EQ(TimeWrapPurchaseItemSystem::GetRewardValue(Offer(1)), 30.0 * 3600);
    EXPECT_EQ(TimeWrapPurchaseItemSystem::GetRewardValue(Offer(2)), 30.0 * 28800);
}

TEST_F(TimeWarp, ExactlyThePriceBuysIt) {
    // A balance equal to the price is enough and goes to 0. One purchase publishes one event per
    // currency.
    wallet.gem = 20;
    EXPECT_TRUE(TimeWrapPurchaseItemSystem::CanPurchase(Offer(1)));
    EXPECT_TRUE(TimeWrapPurchaseItemSystem::Purchase(Offer(1)));
    EXPECT_EQ(wallet.gem, 0);
    EXPECT_EQ(wallet.money, 108000);
    EXPECT_EQ(Recorded<GemRefreshEvent>().size(), 1u);
    EXPECT_EQ(Recorded<MoneyRefreshEvent>().size(), 1u);
}

TEST_F(TimeWarp, OneGemShortBuysNothing) {
    // One gem below the price is the nearest refusal. It must leave both balances alone and
    // publish nothing.
    wallet.gem = 19;
    EXPECT_FALSE(TimeWrapPurchaseItemSystem::CanPurchase(Offer(1)));
    EXPECT_FALSE(TimeWrapPurchaseItemSystem::Purchase(Offer(1)));
    EXPECT_EQ(wallet.gem, 19);
    EXPECT_EQ(wallet.money, 0);
    EXPECT_TRUE(Recorded<GemRefreshEvent>().empty());
    EXPECT_TRUE(Recorded<MoneyRefreshEvent>().empty());
}

TEST_F(TimeWarp, WithoutIncomeTheGemsStillGoForNoMoney) {
    // With no income the reward is 0, but the purchase still counts as made: 25 - 20 leaves 5
    // gems, and the money event is published although the balance stays 0.
    income.SetCats(0);
    wallet.gem = 25;
    EXPECT_TRUE(TimeWrapPurchaseItemSystem::Purchase(Offer(1)));
    EXPECT_EQ(wallet.gem, 5);
    EXPECT_EQ(wallet.money, 0);
    EXPECT_EQ(Recorded<MoneyRefreshEvent>().size(), 1u);
}

TEST_F(TimeWarp, TheSameOfferCanBeBoughtAgainAndAgain) {
    // 200 gems pay for exactly two purchases at 100. The third fails for lack of gems, not because
    // the offer is used up.
    wallet.gem = 200;
    EXPECT_TRUE(TimeWrapPurchaseItemSystem::Purchase(Offer(2)));
    EXPECT_TRUE(TimeWrapPurchaseItemSystem::Purchase(Offer(2)));
    EXPECT_EQ(wallet.gem, 0);
    EXPECT_EQ(wallet.money, 2 * 30.0 * 28800);
    EXPECT_FALSE(TimeWrapPurchaseItemSystem::Purchase(Offer(2)));
}

TEST(TimeWarpSave, TheOffersSurviveSaveAndLoad) {
    std::vector<uint8_t> bytes;
    {
        testsupport::EconomyHost first;
        auto& warps = first.Scene().AddComponent<TimeWrapComponent>();
        bytes = testsupport::SaveFileBytes({&warps});
        const std::vector<uint8_t> record = testsupport::SavedEntityBytes(warps);
        // Only the start of the record is compared: the marker FA, the tag low byte first (0x07E5
        // is 2021) and the count of 3 members. The offer's own record below has tag 0x07E6, which
        // is 2022.
        EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 4),
                  (std::vector<uint8_t>{0xFA, 0xE5, 0x07, 3}));
        const framework::Entity& offer =
            *ConfigIdChildDictComponentSystem::Get(TimeWrapComponentSystem::GetChildDict(warps), 1);
        const std::vector<uint8_t> offerRecord = testsupport::SavedEntityBytes(offer);
        EXPECT_EQ(std::vector<uint8_t>(offerRecord.begin(), offerRecord.begin() + 4),
                  (std::vector<uint8_t>{0xFA, 0xE6, 0x07, 3}));
    }
    testsupport::EconomyHost second;
    testsupport::LoadSaveFile(second.Scene(), bytes);
    const auto* restored = second.Scene().GetComponent<TimeWrapComponent>();
    ASSERT_NE(restored, nullptr);
    const ConfigIdChildDictComponent& dict = TimeWrapComponentSystem::GetChildDict(*restored);
    // Still two offers and not four: loading must not create the config rows' offers a second time
    // next to the restored ones.
    EXPECT_EQ(ConfigIdChildDictComponentSystem::GetValueCount(dict), 2);
    const auto* offer = static_cast<const TimeWrapPurchaseItem*>(ConfigIdChildDictComponentSystem::Get(dict, 2));
    ASSERT_NE(offer, nullptr);
    // The restored offer must lead to its config row again, here the one with price 100.
    EXPECT_EQ(offer->DocData().Price, 100);
}

} // namespace
} // namespace economy
