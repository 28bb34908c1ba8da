/*
 * Checks what the battle pass store sells and gives away: the premium track, the point pack, two
 * ad items and the currency packs. The tests build a BattlePassHost with shipped or their own
 * rows, act through grants, direct claims or a scripted purchase, and then read counters, balances
 * and noted events. claimedRewardTimes counts down from the limit in the row to 0, and the day
 * boundary refills it for ad items and currency packs but not for the point pack. The point pack
 * also depends on the premium track and on the tiers still having room.
 */
#include "game/offers/battlepass/BattlePassStoreComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/OfferPurchase.h"
#include "tests/game/offers/battlepass/BattlePassHost.h"
#include "tests/support/ScriptedPurchaseService.h"

namespace offers {
namespace {

using bptest::BattlePassHost;
using bptest::LevelOf;
using bptest::Noted;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An offer id is the table name, a colon and the row's id. It is matched as exact text, as the
// last test of this file shows.
constexpr const char* kPremium = "TbBattlePassPurchase:1";
constexpr const char* kPointPack = "TbBPPointPurchase:1";

// Asks by offer id, the way a grant arrives. The tests compare the answer with the item's own
// check, IsOffered or CanClaimReward, because the two must not disagree.
bool CanGrant(const BattlePassHost& host, std::string_view id) {
    return PackageGrantSystem::CanGrant(host.Scene(), id);
}

/// The points poured into the tiers so far: complete tiers count whole.
float PointsIn(const BattlePassHost& host) {
    float points = 0;
    for (const auto& entry : BattlePassComponentSystem::GetChildDict(host.Pass()).dict) {
        const economy::WrapLevelComponent& level = LevelOf(*entry.value.Get());
        // A completed tier is counted by its requirement, since its own exp no longer tells what
        // was poured in. With the shipped tiers, 200 points read as 100 for tier 1 plus 100 of the
        // 120 in tier 2. Points beyond the last tier do not show up in this sum.
        points += level.level >= level.maxLevel ? level.totalExp : level.exp;
    }
    return points;
}

// -- The store ---------------------------------------------------------------------------------------------

TEST(BattlePassStore, ANewStoreHasItsItemsInOrderEachWithItsRowsLimit) {
    BattlePassHost host;
    std::vector<std::string> items;
    // The order of the components is checked as well as their presence, so creating the items in
    // another order fails here.
    for (const auto& entry : host.Scene().GetComponent<BattlePassStoreComponent>()->Components())
        items.emplace_back(entry.key->ShortName());
    EXPECT_THAT(items, ElementsAre("BattlePassPurchase", "BattlePassPointPurchase", "BattlePassMusicalCoinTradeAdItem",
                                   "BattlePassPointAdItem", "BattlePassCurrencyPackComponent"));
    EXPECT_FALSE(host.Premium().hasPurchased);
    // Shipped: the point pack 3 times for ever, the ad items 5 times a day, the packs 1, 2 and 3 times a day.
    EXPECT_EQ(host.StoreItem<BattlePassPointPurchase>().claimedRewardTimes, 3);
    EXPECT_EQ(host.StoreItem<BattlePassPointAdItem>().claimedRewardTimes, 5);
    EXPECT_EQ(host.StoreItem<BattlePassMusicalCoinTradeAdItem>().claimedRewardTimes, 5);
    std::vector<int32_t> packs;
    for (const auto& entry :
         BattlePassCurrencyPackComponentSystem::GetChildDict(host.StoreItem<BattlePassCurrencyPackComponent>()).dict)
        packs.push_back(static_cast<const BattlePassCurrencyPackPurchaseItem&>(*entry.value.Get()).claimedRewardTimes);
    // Pack 1 may be bought once a day, pack 2 twice and pack 3 three times. Later tests rely on
    // the limit being equal to the pack's id.
    EXPECT_THAT(packs, ElementsAre(1, 2, 3));
    const std::string ids[] = {BattlePassPurchaseSystem::GetOfferId(host.Premium()),
                               BattlePassPointPurchaseSystem::GetOfferId(host.StoreItem<BattlePassPointPurchase>()),
                               BattlePassCurrencyPackPurchaseItemSystem::GetOfferId(host.Pack(2))};
    EXPECT_THAT(ids, ElementsAre(kPremium, kPointPack, "TbBattlePassCurrency:2"));
}

// -- The premium track -------------------------------------------------------------------------------------

TEST(BattlePassStore, ThePremiumTrackIsGrantedOnceWithItsRewards) {
    BattlePassHost host;
    // Balances are compared as differences from here on, so the test does not depend on what a new
    // game starts with.
    const int32_t gems = economy::NumericHelper::GetGem();
    const int32_t coins = economy::NumericHelper::GetMusicalCoin();
    EXPECT_TRUE(CanGrant(host, kPremium));
    host.Grant(kPremium);
    EXPECT_TRUE(host.Premium().hasPurchased);
    // Shipped: 500 musical coins, 100 gems and an auto-like machine.
    EXPECT_EQ(economy::NumericHelper::GetGem() - gems, 100);
    EXPECT_EQ(economy::NumericHelper::GetMusicalCoin() - coins, 500);
    EXPECT_EQ(BattlePassHost::Count("BattlePassPurchaseEvent"), 1u);
    EXPECT_EQ(BattlePassHost::Count("RewardsEvent"), 1u);

    // Once the track is owned, all three ways are closed: the check says no, a second grant pays
    // nothing and a direct purchase returns false. The event count staying at 1 shows that the
    // repeated grant was not announced either.
    EXPECT_FALSE(CanGrant(host, kPremium));
    host.Grant(kPremium);
    EXPECT_FALSE(BattlePassPurchaseSystem::Purchase(host.Premium()));
    EXPECT_EQ(economy::NumericHelper::GetGem() - gems, 100);
    EXPECT_EQ(BattlePassHost::Count("BattlePassPurchaseEvent"), 1u);
    EXPECT_THAT(host.Errors(), IsEmpty());
}

// Runs a purchase without a coroutine around it. The scripted service answers at once, so the task
// is normally finished when Buy returns and its result can be taken straight from the awaiter.
// IsCompleted is tested first, because there is no result to take from an unfinished task; such a
// purchase counts as not made.
bool Buy(BattlePassHost& host, std::string id) {
    async::Task<bool> task = OfferPurchaseSystem::Buy(host.Scene(), std::move(id));
    return task.IsCompleted() && std::move(task).operator co_await().await_resume();
}

TEST(BattlePassStore, ThePremiumTrackForRealMoneyIsOwnedOnlyOnceTheServiceConfirmedIt) {
    // Declared before the host, so the scripted service is in place while the host is built and is
    // destroyed only after it.
    testsupport::ScopedPurchaseService store;
    BattlePassHost host;
    struct Step {
        platform::PurchaseOutcome outcome;
        bool owned;
    };
    // All steps run on one host. The confirmed purchase comes last, because owning the track would
    // block further attempts, while a cancelled or failed one leaves the offer open.
    const Step steps[] = {{platform::PurchaseOutcome::Cancelled, false},
                          {platform::PurchaseOutcome::Failed, false},
                          {platform::PurchaseOutcome::Confirmed, true}};
    for (const Step& s : steps) {
        store.service.answerAtOnce = s.outcome;
        EXPECT_EQ(Buy(host, kPremium), s.owned);
        EXPECT_EQ(host.Premium().hasPurchased, s.owned);
    }
    // Owned: not for sale again, the service is not even asked.
    EXPECT_FALSE(Buy(host, kPremium));
    // The three requests belong to the three steps, so the fourth attempt was refused before the
    // service was reached. Only the confirmed purchase was finished; the cancelled and the failed
    // one were not.
    EXPECT_EQ(store.service.asked.size(), 3u);
    EXPECT_EQ(store.service.finished.size(), 1u);
    EXPECT_EQ(BattlePassHost::Count("BattlePassPurchaseEvent"), 1u);
}

// -- The point pack ----------------------------------------------------------------------------------------

TEST(BattlePassStore, ThePointPackIsOfferedWithThePremiumTrackUntilItsGrantsOrTheTiersRunOut) {
    // `act` is played first, then the other fields are compared. The steps share one host, so
    // `left` and `points` are the state after all steps so far and not the change made by one.
    struct Step {
        const char* name;
        std::function<void(BattlePassHost&)> act;
        bool offered;
        int32_t left;
        float points;
    };
    const auto grant = [](BattlePassHost& host) { host.Grant(kPointPack); };
    // Shipped: 20 tiers, 200 points a pack, three packs.
    const Step shipped[] = {
        {"before the premium track", [](BattlePassHost&) {}, false, 3, 0},
        {"the premium track", [](BattlePassHost& host) { host.Grant(kPremium); }, true, 3, 0},
        {"a pack", grant, true, 2, 200},
        {"a pack", grant, true, 1, 400},
        {"the last pack", grant, false, 0, 600},
        {"one too many", grant, false, 0, 600},
        {"a day boundary", [](BattlePassHost& host) { host.Midnight(); }, false, 0, 600},
    };
    {
        BattlePassHost host;
        for (const Step& s : shipped) {
            s.act(host);
            auto& pack = host.StoreItem<BattlePassPointPurchase>();
            EXPECT_EQ(BattlePassPointPurchaseSystem::IsOffered(pack), s.offered) << s.name;
            // The item and the grant check have to give the same answer in each state, including
            // after the last pack and after the day boundary.
            EXPECT_EQ(CanGrant(host, kPointPack), s.offered) << s.name;
            EXPECT_EQ(pack.claimedRewardTimes, s.left) << s.name;
            EXPECT_FLOAT_EQ(PointsIn(host), s.points) << s.name;
        }
        EXPECT_FALSE(BattlePassPointPurchaseSystem::Purchase(host.StoreItem<BattlePassPointPurchase>()));
        // Four packs were granted and one direct purchase was tried, but only the three that
        // counted raised the event.
        EXPECT_EQ(BattlePassHost::Count("BattlePassPointPurchaseEvent"), 3u);
    }

    // Three tiers of 100: once they are complete the pack is not offered, though grants are left.
    BattlePassHost small(bptest::ThreeTiers());
    // Sets the flag directly, which opens the point pack without paying out the rewards of the
    // premium track.
    small.Premium().hasPurchased = true;
    small.Grant(kPointPack);
    EXPECT_TRUE(BattlePassPointPurchaseSystem::IsOffered(small.StoreItem<BattlePassPointPurchase>()));
    // The tiers take 300 points in all. The first pack completes two of them, and this one
    // completes the third with 100 points to spare. The counter then stands at 3 - 2 = 1, so it is
    // the full tiers and not the limit that end the offer.
    small.Grant(kPointPack);
    EXPECT_TRUE(BattlePassComponentSystem::IsAllChildMax(small.Pass()));
    EXPECT_EQ(small.StoreItem<BattlePassPointPurchase>().claimedRewardTimes, 1);
    EXPECT_FALSE(BattlePassPointPurchaseSystem::IsOffered(small.StoreItem<BattlePassPointPurchase>()));
}

// -- The ad items ------------------------------------------------------------------------------------------

testsupport::FeatureConfig AdItemsOfThreeClaims() {
    using bptest::Reward;
    using config::ERewardType;
    config::DocBattlePassPointAd points;
    points.Id = 1;
    points.MaxTimes = 3;
    // The 99 gems are a second reward that must not be paid. If an ad item granted its whole set,
    // the gem balance in the test below would change.
    points.RewardSet = bptest::Rewards({Reward(ERewardType::PassPoints, 30), Reward(ERewardType::Gem, 99)});
    config::DocBattlePassMusicalCoinAd coins;
    coins.Id = 1;
    coins.MaxTimes = 3;
    coins.RewardSet = bptest::Rewards({Reward(ERewardType::MusicalCoin, 20), Reward(ERewardType::Gem, 99)});
    testsupport::FeatureConfig config;
    config.Row<config::TbBattlePassPointAd>(points).Row<config::TbBattlePassMusicalCoinAd>(coins);
    return config;
}

TEST(BattlePassStore, AdItemsPayTheirFirstRewardUpToTheDailyLimitAndGetItBackAtTheDayBoundary) {
    // The two ad items are separate classes with separate systems. Wrapping their calls in
    // functions lets one loop hold both to the same rules.
    struct Item {
        const char* name;
        std::function<bool(BattlePassHost&)> claim;
        std::function<int32_t(BattlePassHost&)> left;
        std::function<float(BattlePassHost&)> paid; // what the claims paid so far
        float perClaim;
        const char* claimEvent;
        const char* refreshEvent;
    };
    const Item items[] = {
        {"points",
         [](BattlePassHost& host) {
             return BattlePassPointAdItemSystem::ClaimReward(host.StoreItem<BattlePassPointAdItem>());
         },
         [](BattlePassHost& host) { return host.StoreItem<BattlePassPointAdItem>().claimedRewardTimes; },
         [](BattlePassHost& host) { return PointsIn(host); }, 30, "BattlePassPointAdItemClaimRewardEvent",
         "BattlePassPointAdItemDailyTimesRefreshEvent"},
        {"musical coins",
         [](BattlePassHost& host) {
             return BattlePassMusicalCoinTradeAdItemSystem::ClaimReward(
                 host.StoreItem<BattlePassMusicalCoinTradeAdItem>());
         },
         [](BattlePassHost& host) { return host.StoreItem<BattlePassMusicalCoinTradeAdItem>().claimedRewardTimes; },
         [](BattlePassHost&) { return static_cast<float>(economy::NumericHelper::GetMusicalCoin()); }, 20,
         "BPMusicalCoinTradeAdItemClaimRewardEvent", "BPMusicalCoinTradeAdItemDailyTimesRefreshEvent"},
    };
    for (const Item& item : items) {
        BattlePassHost host(AdItemsOfThreeClaims());
        const int32_t gems = economy::NumericHelper::GetGem();
        // The coin item reports the whole balance and the point item the points in the tiers, so
        // both need a starting value to subtract.
        const float before = item.paid(host);
        // The limit is 3, so claims 1 to 3 succeed and the fourth is refused.
        for (int32_t claim = 1; claim <= 4; ++claim)
            EXPECT_EQ(item.claim(host), claim <= 3) << item.name << " " << claim;
        EXPECT_EQ(item.left(host), 0) << item.name;
        // Three claims pay 3 * 30 = 90 points or 3 * 20 = 60 coins; the refused fourth adds
        // nothing.
        EXPECT_FLOAT_EQ(item.paid(host) - before, 3 * item.perClaim) << item.name;
        EXPECT_EQ(economy::NumericHelper::GetGem(), gems) << item.name;
        EXPECT_EQ(BattlePassHost::Count(item.claimEvent), 3u) << item.name;
        // A claim raises the item's own event but not RewardsEvent, unlike a grant of the premium
        // track or of a currency pack.
        EXPECT_EQ(BattlePassHost::Count("RewardsEvent"), 0u) << item.name;

        host.Midnight();
        EXPECT_EQ(item.left(host), 3) << item.name;
        EXPECT_EQ(BattlePassHost::Count(item.refreshEvent), 1u) << item.name;
        // The refilled counter has to open the claim again and not just show a new number.
        EXPECT_TRUE(item.claim(host)) << item.name;
    }
}

TEST(BattlePassStore, AnAdItemWithAnEmptyRewardSetRefusesTheClaimBeforeCountingIt) {
    config::DocBattlePassPointAd row;
    // No reward set is filled in, so the item has a limit of 2 but nothing to pay.
    row.Id = 1;
    row.MaxTimes = 2;
    testsupport::FeatureConfig config;
    config.Row<config::TbBattlePassPointAd>(row);
    BattlePassHost host(config);
    auto& item = host.StoreItem<BattlePassPointAdItem>();
    EXPECT_FALSE(BattlePassPointAdItemSystem::ClaimReward(item));
    // Still 2: the empty set is noticed before the counter goes down, so the player does not lose
    // a claim for nothing.
    EXPECT_EQ(item.claimedRewardTimes, 2);
    EXPECT_THAT(host.Errors(),
                ElementsAre("the reward set of TbBattlePassPointAd:1 is empty; nothing was taken or granted"));
}

// -- The currency packs ------------------------------------------------------------------------------------

TEST(BattlePassStore, ACurrencyPackIsGrantedWithinItsDailyLimitHoweverTheGrantArrives) {
    BattlePassHost host;
    const std::string id = "TbBattlePassCurrency:2"; // 300 musical coins, twice a day
    const int32_t coins = economy::NumericHelper::GetMusicalCoin();
    // `coinsGranted` is the sum since the start of the test, not the pay of one step. It stays at
    // 600 through the refused steps and the day boundary.
    struct Step {
        const char* name;
        std::function<void()> act;
        int32_t left;
        int32_t coinsGranted;
        bool forSale;
    };
    const Step steps[] = {
        {"a grant", [&] { host.Grant(id); }, 1, 300, true},
        {"a grant", [&] { host.Grant(id); }, 0, 600, false},
        {"one grant too many", [&] { host.Grant(id); }, 0, 600, false},
        {"a direct one", [&] { EXPECT_FALSE(BattlePassCurrencyPackPurchaseItemSystem::Purchase(host.Pack(2))); }, 0,
         600, false},
        {"the day boundary", [&] { host.Midnight(); }, 2, 600, true},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(host.Pack(2).claimedRewardTimes, s.left) << s.name;
        EXPECT_EQ(economy::NumericHelper::GetMusicalCoin() - coins, s.coinsGranted) << s.name;
        EXPECT_EQ(CanGrant(host, id), s.forSale) << s.name;
        // The check by offer id and the pack's own check must both follow the counter: open with 1
        // or 2 left, closed at 0.
        EXPECT_EQ(BattlePassCurrencyPackPurchaseItemSystem::CanClaimReward(host.Pack(2)), s.forSale) << s.name;
    }
    // Of the three grants and the direct purchase before the day boundary, only two were within
    // the limit and raised the event.
    EXPECT_EQ(BattlePassHost::Count("BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent"), 2u);
    // Every pack is set back at the day boundary.
    EXPECT_EQ(BattlePassHost::Count("BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent"), 3u);

    // A pack grants its whole set.
    Noted().clear();
    const int32_t gems = economy::NumericHelper::GetGem();
    host.Grant("TbBattlePassCurrency:3");
    EXPECT_EQ(economy::NumericHelper::GetGem() - gems, 300);
    // Pack 3 had not been touched before, so it goes from its full 3 to 2.
    EXPECT_EQ(host.Pack(3).claimedRewardTimes, 2);
    // The order matters too: the balances are updated first, then the rewards are announced, and
    // the pack's own event comes last. A listener to that last event already finds the new
    // balances.
    EXPECT_THAT(Noted(), ElementsAre("GemRefreshEvent", "MusicalCoinRefreshEvent", "RewardsEvent",
                                     "BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent"));
}

TEST(BattlePassStore, AGrantOfAnotherOfferChangesNothingHere) {
    BattlePassHost host;
    // Each id misses in its own way: another table, a row that does not exist, the wrong case, a
    // second row of the point pack, and a number with a leading zero. The last one would match if
    // the row id were parsed as a number.
    for (const char* id : {"TbGemPurchase:1", "TbBattlePassCurrency:9", "tbbattlepasspurchase:1", "TbBPPointPurchase:2",
                           "TbBattlePassCurrency:02"}) {
        Noted().clear();
        host.Grant(id);
        EXPECT_FALSE(host.Premium().hasPurchased) << id;
        EXPECT_EQ(host.StoreItem<BattlePassPointPurchase>().claimedRewardTimes, 3) << id;
        // A new pack has as many grants left as its id, so the id doubles as the expected value.
        for (int32_t pack : {1, 2, 3})
            EXPECT_EQ(host.Pack(pack).claimedRewardTimes, pack) << id;
        // Searching backwards from position 0 can only match at the start of the name. Other
        // events are allowed, but none whose name starts with BattlePass.
        for (const std::string& noted : Noted())
            EXPECT_EQ(noted.rfind("BattlePass", 0), std::string::npos) << id << " " << noted;
    }
}

} // namespace
} // namespace offers
