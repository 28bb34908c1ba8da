/*
 * Checks how the in-game store is put together, switched on, saved and repaired. The store holds
 * its families and its own switch as components, and the two main-screen button switches as
 * children that it also reaches through references. Tests report a producer's level through Offer
 * and read the resulting events, or change the store and send it through Reload to see what a save
 * keeps and what a load adds. The last tests tie the store switch to the first-charge countdown,
 * which has to start whether the switch turns on by an event, at creation or was already on in a
 * save.
 */
#include "game/offers/store/InGameStoreComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/TimeWrapComponent.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/store/CoinTrades.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/offers/store/ProfitBoostComponent.h"
#include "tests/game/offers/store/StoreHost.h"

namespace offers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Sequence;
using ::testing::UnorderedElementsAre;

// The shipped switches: the store at producer 3 level 5, the gem-ad button at producer 3 level 10, the
// no-ads button at producer 10 level 1.
constexpr int32_t kStoreFeature = 6;
constexpr int32_t kAdGemFeature = 7;
constexpr int32_t kNoAdFeature = 26;

// In the order a new store adds them, which the first test compares exactly. A family added to the
// store has to be entered here at its place.
const std::vector<std::string> kFamilies{
    "RemoveAdComponent",           "GemTradeComponent",         "SpecialProductionLineComponent",
    "GiftPackageComponent",        "AdTicketPackageComponent",  "NewbiePackageComponent",
    "FirstChargePackageComponent", "MusicalCoinTradeComponent", "AlarmClockTradeComponent",
    "PropTradeComponent",          "RandomGiftComponent",       "TimeWrapComponent",
    "ProfitBoostComponent",
};

std::vector<std::string> ComponentNames(const framework::Entity& entity) {
    std::vector<std::string> names;
    for (const auto& entry : entity.Components())
        names.emplace_back(entry.key->ShortName());
    return names;
}

// Config ids of the switches among the children, in child order. The store's own switch is a
// component and does not appear here. Children of other types are skipped before the cast, which
// is valid only for a WrapFeatureComponent.
std::vector<int32_t> ChildSwitchRows(const framework::Entity& entity) {
    std::vector<int32_t> rows;
    for (const auto& child : entity.Children()) {
        if (framework::IsA<economy::WrapFeatureComponent>(*child.value))
            rows.push_back(static_cast<const economy::WrapFeatureComponent&>(*child.value).configId);
    }
    return rows;
}

// Reports that a producer has reached a level, which is what the switches are checked against. The
// scene is passed twice, as the place to find the store and as part of the event data.
void Offer(framework::EntityScene& scene, int32_t producerId, int32_t level) {
    FeatureContext::InGameStoreFeatureActivate(scene, {scene, producerId, level});
}

TEST(InGameStore, ANewStoreAddsItsThirteenFamiliesThenTheStoreSwitchThenTheButtonSwitches) {
    testing::StoreHost host;
    const InGameStoreComponent& store = host.Store();
    std::vector<std::string> expected = kFamilies;
    expected.emplace_back("WrapFeatureComponent");
    EXPECT_EQ(ComponentNames(store), expected);
    EXPECT_EQ(store.GetComponent<economy::WrapFeatureComponent>()->configId, kStoreFeature);
    EXPECT_THAT(ChildSwitchRows(store), ElementsAre(kAdGemFeature, kNoAdFeature));
    // The references and the child list have to name the same two switches, since the store
    // reaches them by reference and the save keeps them as children.
    EXPECT_EQ(store.uiMainAdGemFeatureComponent->configId, kAdGemFeature);
    EXPECT_EQ(store.uiMainNoAdFeatureComponent->configId, kNoAdFeature);
    EXPECT_FALSE(InGameStoreComponentSystem::IsFeatureActivate(store));
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST(InGameStore, EachSwitchTurnsOnOnceWithItsOwnEventInTheOrderStoreGemAdNoAds) {
    struct Case {
        int32_t producerId;
        int32_t level;
        std::vector<std::string> events;
    };
    // Producer and level must both reach the threshold. Producer 2 at level 99 turns nothing on,
    // and producer 10 at level 1 turns on only the no-ads button, because the store still wants
    // level 5. Producer 4 at level 10 passes both thresholds set for producer 3.
    const Case cases[] = {
        {2, 99, {}},
        {3, 4, {}},
        {3, 5, {"InGameStoreFeatureActiveEvent"}},
        {4, 10, {"InGameStoreFeatureActiveEvent", "UIMainAdGemFeatureActiveEvent"}},
        {10, 1, {"UIMainNoAdFeatureActiveEvent"}},
        {10, 10, {"InGameStoreFeatureActiveEvent", "UIMainAdGemFeatureActiveEvent", "UIMainNoAdFeatureActiveEvent"}},
    };
    for (const Case& c : cases) {
        testing::StoreHost host;
        Offer(host.Scene(), c.producerId, c.level);
        EXPECT_EQ(Sequence(), c.events) << c.producerId << " " << c.level;
        // Offering the same standing again must stay silent, because a switch that is already on
        // sends no second event.
        Sequence().clear();
        Offer(host.Scene(), c.producerId, c.level);
        EXPECT_THAT(Sequence(), IsEmpty()) << "offered again: " << c.producerId << " " << c.level;
    }
}

TEST(InGameStore, ASwitchTurnedOnAfterALoadIsSavedOnWithItsChild) {
    testing::StoreHost host;
    InGameStoreComponent& loaded = host.Reload();
    // The reference has to lead to the loaded child again. If it were empty or led elsewhere, the
    // change below would be missing from the next save.
    ASSERT_NE(loaded.uiMainAdGemFeatureComponent.Get(), nullptr);
    EXPECT_THAT(ChildSwitchRows(loaded), ElementsAre(kAdGemFeature, kNoAdFeature));
    // Producer 3 at level 10 turns on the store and the gem-ad button but not the no-ads button,
    // which wants producer 10. After the second load that gives two switches on and one off.
    Offer(host.Scene(), 3, 10);
    EXPECT_TRUE(loaded.uiMainAdGemFeatureComponent->active);

    InGameStoreComponent& again = host.Reload();
    EXPECT_TRUE(InGameStoreComponentSystem::IsFeatureActivate(again));
    EXPECT_TRUE(again.uiMainAdGemFeatureComponent->active);
    EXPECT_FALSE(again.uiMainNoAdFeatureComponent->active);
    EXPECT_THAT(ChildSwitchRows(again), ElementsAre(kAdGemFeature, kNoAdFeature));
}

/// A save without one part of the store: the part is removed before saving.
struct MissingPart {
    std::string name;
    std::function<void(InGameStoreComponent&)> remove;
};

// The case is named after the type's short name, the same text as in kFamilies. The test below
// relies on it to recognise the newbie package case.
template <class T> MissingPart WithoutFamily() {
    return {std::string(framework::TypeOf<T>().ShortName()),
            [](InGameStoreComponent& store) { store.RemoveComponent<T>(); }};
}

// Takes a pointer to the member, so one function serves both button switches. Disposing of the
// child removes the switch itself, not just the store's reference to it.
MissingPart WithoutChildSwitch(std::string name,
                               framework::EntityRef<economy::WrapFeatureComponent> InGameStoreComponent::*member) {
    return {std::move(name), [member](InGameStoreComponent& store) { (store.*member)->Dispose(); }};
}

TEST(InGameStore, APartMissingFromALoadedSaveIsAddedAfterTheLoadAndTheRestKeepsItsState) {
    const MissingPart cases[] = {
        WithoutFamily<RemoveAdComponent>(),
        WithoutFamily<GemTradeComponent>(),
        WithoutFamily<SpecialProductionLineComponent>(),
        WithoutFamily<GiftPackageComponent>(),
        WithoutFamily<AdTicketPackageComponent>(),
        WithoutFamily<NewbiePackageComponent>(),
        WithoutFamily<FirstChargePackageComponent>(),
        WithoutFamily<MusicalCoinTradeComponent>(),
        WithoutFamily<AlarmClockTradeComponent>(),
        WithoutFamily<PropTradeComponent>(),
        WithoutFamily<RandomGiftComponent>(),
        WithoutFamily<economy::TimeWrapComponent>(),
        WithoutFamily<ProfitBoostComponent>(),
        {"the store switch",
         [](InGameStoreComponent& store) { store.RemoveComponent<economy::WrapFeatureComponent>(); }},
        WithoutChildSwitch("the gem-ad button switch", &InGameStoreComponent::uiMainAdGemFeatureComponent),
        WithoutChildSwitch("the no-ads button switch", &InGameStoreComponent::uiMainNoAdFeatureComponent),
    };
    for (const MissingPart& missing : cases) {
        testing::StoreHost host;
        // State that must survive in whatever family is kept: the newbie package, or else a gem pack.
        InGameStoreComponent& store = host.Store();
        store.GetComponent<NewbiePackageComponent>()->hasPurchased = true;
        auto* firstPack = static_cast<GemTradePurchaseItem*>(economy::ConfigIdChildDictComponentSystem::Get(
            GemTradeComponentSystem::GetChildDict(host.Family<GemTradeComponent>()), 1));
        firstPack->isFirstPurchase = false;
        missing.remove(store);

        InGameStoreComponent& loaded = host.Reload();
        std::vector<std::string> names = ComponentNames(loaded);
        // Both lists are sorted because a part added after the load need not stand where a new
        // store would have put it. Only the set of parts is checked, and a part added twice would
        // still show.
        std::sort(names.begin(), names.end());
        std::vector<std::string> expected = kFamilies;
        expected.emplace_back("WrapFeatureComponent");
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected) << missing.name;
        EXPECT_EQ(loaded.GetComponent<economy::WrapFeatureComponent>()->configId, kStoreFeature) << missing.name;
        ASSERT_NE(loaded.uiMainAdGemFeatureComponent.Get(), nullptr) << missing.name;
        ASSERT_NE(loaded.uiMainNoAdFeatureComponent.Get(), nullptr) << missing.name;
        EXPECT_EQ(loaded.uiMainAdGemFeatureComponent->configId, kAdGemFeature) << missing.name;
        EXPECT_EQ(loaded.uiMainNoAdFeatureComponent->configId, kNoAdFeature) << missing.name;
        if (missing.name != "NewbiePackageComponent") {
            EXPECT_TRUE(loaded.GetComponent<NewbiePackageComponent>()->hasPurchased) << missing.name;
        } else {
            // When the family itself was missing, its purchased mark went with it, so the package
            // starts again as not purchased.
            EXPECT_FALSE(loaded.GetComponent<NewbiePackageComponent>()->hasPurchased) << "added anew";
        }
        // The added part is saved from now on.
        InGameStoreComponent& again = host.Reload();
        // Thirteen families and the store switch make 14. A repair that ran again on the second
        // load would raise the count.
        EXPECT_EQ(ComponentNames(again).size(), kFamilies.size() + 1) << missing.name;
        EXPECT_THAT(ChildSwitchRows(again), UnorderedElementsAre(kAdGemFeature, kNoAdFeature)) << missing.name;
        EXPECT_THAT(host.Errors(), IsEmpty()) << missing.name;
    }
}

// -- The store switch and the first-charge countdown -------------------------------------------------------

std::optional<economy::ProducerStanding> StoreProducerAtLevel5(framework::EntityScene&,
                                                               const config::DocProducer& row) {
    // Claims level 5 for whichever producer row is asked about. That is enough for the store at
    // producer 3 level 5 but not for the gem-ad button, which wants level 10.
    return economy::ProducerStanding{row.Id, 5};
}

framework::ClassList WithQualifyingProducer() {
    framework::ClassList classes;
    // The lookup is handed over with the class list, so it is in place before the host creates its
    // store and the new switch can check itself.
    classes.Slots<economy::SelfCheckLookups>().Fill(economy::SelfCheckLookup::UnlockedProducer, &StoreProducerAtLevel5);
    return classes;
}

TEST(InGameStore, TheStoreSwitchTurningOnStartsTheFirstChargeCountdown) {
    testing::StoreHost host;
    Offer(host.Scene(), 3, 5);
    EXPECT_TRUE(FirstChargePackageComponentSystem::HasTimer(host.Family<FirstChargePackageComponent>()));
}

TEST(InGameStore, AStoreSwitchThatTurnedOnSilentlyAtCreationStillStartsTheCountdown) {
    testing::StoreHost host({}, WithQualifyingProducer());
    // The host's store was made with the lookup in place: its switch checked itself on.
    EXPECT_TRUE(InGameStoreComponentSystem::IsFeatureActivate(host.Store()));
    // A switch that turns on while it is created sends no event, so the countdown cannot depend on
    // hearing one.
    EXPECT_THAT(Sequence(), IsEmpty());
    EXPECT_TRUE(FirstChargePackageComponentSystem::HasTimer(host.Family<FirstChargePackageComponent>()));
}

TEST(InGameStore, AStoreLoadedWithItsSwitchOnStartsTheCountdownOnlyForAWaitingPackage) {
    struct Case {
        const char* state;
        void (*set)(FirstChargePackageComponent&);
        bool countdown;
    };
    // Only a package that is not active, not taken and not timed out is still waiting. Each of the
    // other cases sets one of these marks, and any one of them is enough to prevent the countdown.
    const Case cases[] = {
        {"waiting", [](FirstChargePackageComponent&) {}, true},
        {"active", [](FirstChargePackageComponent& p) { p.isActive = true; }, false},
        {"taken", [](FirstChargePackageComponent& p) { p.getReward = true; }, false},
        {"timed out", [](FirstChargePackageComponent& p) { p.isTimeOut = true; }, false},
    };
    for (const Case& c : cases) {
        testing::StoreHost host;
        // Set directly instead of through Offer, so that no event is sent and the countdown can
        // only come from the load.
        host.Store().GetComponent<economy::WrapFeatureComponent>()->active = true;
        c.set(host.Family<FirstChargePackageComponent>());
        host.Reload();
        // The package is looked up again after the reload, so the check is made on the loaded one.
        EXPECT_EQ(FirstChargePackageComponentSystem::HasTimer(host.Family<FirstChargePackageComponent>()), c.countdown)
            << c.state;
        EXPECT_THAT(Sequence(), IsEmpty()) << c.state;
    }
}

} // namespace
} // namespace offers
