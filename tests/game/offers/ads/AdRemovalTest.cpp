/*
 * Checks what removing ads gives the player: flags on the ad component, gems, published events and
 * a stopped interstitial loop. Grants enter by offer id through `RemoveAdComponentSystem`, and
 * purchases go directly to the item components. Event handlers registered with the host write
 * event names into one shared list, which has to be cleared after set-up and before the action
 * under test.
 */
#include "game/offers/ads/RemoveAdComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/framework/AEvent.h"
#include "game/framework/TypeOf.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "tests/support/AdsHost.h"

namespace offers {
namespace {
using ::testing::ElementsAre;

// The list is static and outlives each host, so names left by one test or case would show up in
// the next unless cleared.
std::vector<std::string>& Published() {
    static std::vector<std::string> names;
    return names;
}

// Records the event type's short name as the handler runs. It never suspends, so the name is in
// the list by the time the handler returns.
template <class T> struct Note final : framework::AEvent<T> {
    async::Task<> Run(framework::EntityScene&, T) override {
        Published().emplace_back(framework::TypeOf<T>().ShortName());
        co_return;
    }
};

// One handler for each event the expectations mention; an event without a handler here would leave
// no trace in the list.
framework::ClassList Noting() {
    framework::ClassList classes;
    classes.AddEvent<Note<RemoveAdEvent>>();
    classes.AddEvent<Note<RemoveInterstitialAdEvent>>();
    classes.AddEvent<Note<RemoveAllAdsPermanentlyPurchaseEvent>>();
    classes.AddEvent<Note<RemoveInterstitialAdPurchaseEvent>>();
    classes.AddEvent<Note<RemoveRewardAdPurchaseEvent>>();
    return classes;
}

/// The three removals under a store stand-in, with the interstitial loop running.
class AdRemoval : public ::testing::Test {
protected:
    // The loop is started so that a removal has something to stop, and the list is cleared last so
    // that events raised during set-up are not counted.
    AdRemoval() {
        removals_ = &host_.Scene().AddComponent<testsupport::Holder>().AddComponent<RemoveAdComponent>();
        host_.ActivateInterstitials();
        AdInterstitialLoopComponentSystem::Start(host_.Loop());
        Published().clear();
    }

    // Dereferences without a check, so `Item` must be one of the components that
    // `RemoveAdComponent` holds.
    template <class Item> Item& Get() const { return *removals_->GetComponent<Item>(); }

    // `removals_` points into the host's scene and owns nothing, so it is usable only while
    // `host_` lives.
    testsupport::AdsHost host_{{}, Noting()};
    RemoveAdComponent* removals_ = nullptr;
};

TEST_F(AdRemoval, TheStoreHoldsTheThreeItemsInOrder) {
    std::vector<std::string> items;
    for (const auto& entry : removals_->Components())
        items.emplace_back(entry.key->ShortName());
    EXPECT_THAT(items, ElementsAre("RemoveAllAdsPermanentlyComponent", "RemoveInterstitialAdComponent",
                                   "RemoveRewardAdComponent"));
}

TEST(AdRemovalGrants, EachGrantSetsItsFlagsPaysItsGemsAndAnnouncesItOnce) {
    struct Case {
        const char* offerId;
        int32_t gems;
        bool interstitialsRemoved;
        bool rewardedRemoved;
        std::vector<std::string> events;
    };
    // Offer 1 sets both flags and pays 500 gems, offer 2 removes only interstitials and pays none,
    // and offer 3 removes only rewarded ads and pays 300. The events are listed in publishing
    // order, with the purchase event last.
    const Case cases[] = {
        {"TbRemoveAd:1",
         500,
         true,
         true,
         {"RemoveAdEvent", "RemoveInterstitialAdEvent", "RemoveAllAdsPermanentlyPurchaseEvent"}},
        {"TbRemoveAd:2", 0, true, false, {"RemoveInterstitialAdEvent", "RemoveInterstitialAdPurchaseEvent"}},
        {"TbRemoveAd:3", 300, false, true, {"RemoveAdEvent", "RemoveRewardAdPurchaseEvent"}},
    };
    for (const Case& c : cases) {
        // Each case gets its own host, because flags set by one grant would otherwise still be set
        // for the next.
        testsupport::AdsHost host({}, Noting());
        auto& removals = host.Scene().AddComponent<testsupport::Holder>().AddComponent<RemoveAdComponent>();
        host.ActivateInterstitials();
        AdInterstitialLoopComponentSystem::Start(host.Loop());
        Published().clear();
        // Gems are compared with the balance before the grant, so the test does not depend on what
        // a new host starts with.
        const int32_t gems = economy::NumericHelper::GetGem();

        RemoveAdComponentSystem::GrantOffer(removals, c.offerId);
        EXPECT_EQ(economy::NumericHelper::GetGem(), gems + c.gems) << c.offerId;
        EXPECT_EQ(host.ad->isRemoveInterstitial, c.interstitialsRemoved) << c.offerId;
        EXPECT_EQ(host.ad->isRemoveReward, c.rewardedRemoved) << c.offerId;
        EXPECT_EQ(Published(), c.events) << c.offerId;
        EXPECT_FALSE(host.Loop().spawnTimer->hasTimer) << c.offerId << ": every removal stops the loop";

        // Clearing here means any name found afterwards comes from the repeated grant, which must
        // neither pay nor publish again.
        Published().clear();
        RemoveAdComponentSystem::GrantOffer(removals, c.offerId);
        EXPECT_EQ(economy::NumericHelper::GetGem(), gems + c.gems) << c.offerId << ": granted once only";
        EXPECT_TRUE(Published().empty()) << c.offerId;
    }
}

TEST_F(AdRemoval, ASecondPurchaseIsRefusedAndPaysNothing) {
    auto& allAds = Get<RemoveAllAdsPermanentlyComponent>();
    EXPECT_TRUE(RemoveAllAdsPermanentlyComponentSystem::CanPurchase(allAds));
    EXPECT_EQ(RemoveAllAdsPermanentlyComponentSystem::GetRewardOneAmount(allAds), 500);
    EXPECT_TRUE(RemoveAllAdsPermanentlyComponentSystem::Purchase(allAds));
    // The balance is read after the first purchase has paid, so only a second payment could change
    // it.
    const int32_t gems = economy::NumericHelper::GetGem();
    EXPECT_FALSE(RemoveAllAdsPermanentlyComponentSystem::CanPurchase(allAds));
    EXPECT_FALSE(RemoveAllAdsPermanentlyComponentSystem::Purchase(allAds));
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems);
}

TEST_F(AdRemoval, RewardedAdsRemovedAfterInterstitialsLeaveBothRemoved) {
    RemoveInterstitialAdComponentSystem::Purchase(Get<RemoveInterstitialAdComponent>());
    // Removing interstitials leaves rewarded ads on. The second purchase must then add its flag
    // without resetting the first, so both kinds end up disabled.
    EXPECT_TRUE(AdComponentSystem::IsRewardAdEnable(*host_.ad));
    RemoveRewardAdComponentSystem::Purchase(Get<RemoveRewardAdComponent>());
    EXPECT_FALSE(AdComponentSystem::IsRewardAdEnable(*host_.ad));
    EXPECT_FALSE(AdComponentSystem::IsInterstitialAdEnable(*host_.ad));
}

TEST_F(AdRemoval, AnIdentityOfNoItemGrantsNothing) {
    const int32_t gems = economy::NumericHelper::GetGem();
    // Among these are a number beyond the three items, a prefix in the wrong case and another
    // prefix with a valid number, so an id has to match in full to grant anything.
    for (const char* offerId : {"", "TbRemoveAd:4", "tbremovead:1", "TbGemPurchase:1"})
        RemoveAdComponentSystem::GrantOffer(*removals_, offerId);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems);
    EXPECT_TRUE(Published().empty());
    EXPECT_TRUE(AdComponentSystem::IsRewardAdEnable(*host_.ad));
}

} // namespace
} // namespace offers
