/*
 * Builds and completes the store entity and turns its three feature switches on. Creation and
 * loading both run EnsureParts, which adds only what is absent, so it works on an empty store and
 * on a saved one alike. Later, producer progress arrives through FeatureContext and is offered to
 * the switches one by one; a switch that turns on publishes its own event on the scene.
 */
#include "game/offers/store/InGameStoreComponent.h"

#include "game/config/StoreConfig.h"
#include "game/economy/TimeWrapComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/store/CoinTrades.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/offers/store/ProfitBoostComponent.h"
#include "game/offers/store/StoreEvents.h"

namespace offers {
namespace {

using economy::WrapFeatureComponent;

// Wraps the template call in a plain function, so that families of different types fit in one
// array of pointers. A family already present is kept with its state.
template <class T> void EnsureFamily(InGameStoreComponent& self) {
    self.AddOrGetComponent<T>();
}

/// The offer families in the order a new store adds them.
constexpr void (*kFamilies[])(InGameStoreComponent&) = {
    &EnsureFamily<RemoveAdComponent>,
    &EnsureFamily<GemTradeComponent>,
    &EnsureFamily<SpecialProductionLineComponent>,
    &EnsureFamily<GiftPackageComponent>,
    &EnsureFamily<AdTicketPackageComponent>,
    &EnsureFamily<NewbiePackageComponent>,
    &EnsureFamily<FirstChargePackageComponent>,
    &EnsureFamily<MusicalCoinTradeComponent>,
    &EnsureFamily<AlarmClockTradeComponent>,
    &EnsureFamily<PropTradeComponent>,
    &EnsureFamily<RandomGiftComponent>,
    &EnsureFamily<economy::TimeWrapComponent>,
    &EnsureFamily<ProfitBoostComponent>,
};

const config::DocStoreConfig& StoreConfig() {
    return *economy::LoadedTables().Get<config::TbStoreConfig>();
}

/// The last child switch of the TbFeature row `configId`, or a new one when there is none.
WrapFeatureComponent& ChildSwitch(InGameStoreComponent& self, int32_t configId) {
    // The search has no early exit, so when two children carry the same row id the later one wins.
    // Children of other types are passed over before the cast, which would be invalid for them.
    WrapFeatureComponent* found = nullptr;
    for (const auto& child : self.Children()) {
        if (!framework::IsA<WrapFeatureComponent>(*child.value)) continue;
        auto& candidate = static_cast<WrapFeatureComponent&>(*child.value);
        if (candidate.configId == configId) found = &candidate;
    }
    return found ? *found : economy::WrapFeatureComponentFactory::NewChild(self, configId);
}

/// Makes sure every family and switch is there, adding the missing ones in the order of a new store.
void EnsureParts(InGameStoreComponent& self) {
    // Families come first because the first-charge step at the end looks one of them up.
    for (const auto ensure : kFamilies)
        ensure(self);
    const config::DocStoreConfig& config = StoreConfig();
    // Found by type alone, so a loaded store keeps its switch whatever row it was made for; the
    // two button switches below are matched by row id instead.
    if (!self.GetComponent<WrapFeatureComponent>())
        economy::WrapFeatureComponentFactory::NewComponent(self, config.StoreFeatureId);
    self.uiMainAdGemFeatureComponent = ChildSwitch(self, config.UIMainAdGemFeatureId);
    self.uiMainNoAdFeatureComponent = ChildSwitch(self, config.UIMainNoAdFeatureId);
    // A store switch already on here turned on without its event, on which the first-charge countdown
    // would otherwise wait for ever.
    if (InGameStoreComponentSystem::IsFeatureActivate(self)) {
        if (auto* firstCharge = self.GetComponent<FirstChargePackageComponent>())
            FirstChargePackageComponentSystem::StartAction(*firstCharge);
    }
}

// The null test comes first, so a missing switch gives false without being touched. The event
// follows the activation, so listeners find the switch already on, and a call that turns nothing
// on publishes nothing.
template <class Event>
bool ActivateSwitch(InGameStoreComponent& self, WrapFeatureComponent* feature, int32_t id, int32_t value) {
    if (!feature || !economy::WrapFeatureComponentSystem::Activate(*feature, id, value)) return false;
    PublishOnScene(self, Event{});
    return true;
}

} // namespace

bool InGameStoreComponentSystem::FeatureActivate(InGameStoreComponent& self, int32_t id, int32_t value) {
    return ActivateSwitch<InGameStoreFeatureActiveEvent>(self, self.GetComponent<WrapFeatureComponent>(), id, value);
}

bool InGameStoreComponentSystem::UIMainAdGemFeatureActivate(InGameStoreComponent& self, int32_t id, int32_t value) {
    return ActivateSwitch<UIMainAdGemFeatureActiveEvent>(self, self.uiMainAdGemFeatureComponent.Get(), id, value);
}

bool InGameStoreComponentSystem::UIMainNoAdFeatureActivate(InGameStoreComponent& self, int32_t id, int32_t value) {
    return ActivateSwitch<UIMainNoAdFeatureActiveEvent>(self, self.uiMainNoAdFeatureComponent.Get(), id, value);
}

bool InGameStoreComponentSystem::IsFeatureActivate(const InGameStoreComponent& self) {
    const auto* feature = self.GetComponent<WrapFeatureComponent>();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature);
}

// Each switch gets the same id and level, and the results are ignored, so one that stays off does
// not keep the others from being tried. Without a store nothing happens.
void FeatureContext::InGameStoreFeatureActivate(framework::EntityScene& rootScene,
                                                const economy::ProducerProgress& progress) {
    auto* store = rootScene.GetComponent<InGameStoreComponent>();
    if (!store) return;
    InGameStoreComponentSystem::FeatureActivate(*store, progress.id, progress.level);
    InGameStoreComponentSystem::UIMainAdGemFeatureActivate(*store, progress.id, progress.level);
    InGameStoreComponentSystem::UIMainNoAdFeatureActivate(*store, progress.id, progress.level);
}

void InGameStoreComponentAwakeSystem::Awake(InGameStoreComponent& self) {
    EnsureParts(self);
}

// When the save lacks nothing, this only points the two button references at their children again
// and, with the store switch on, calls StartAction on the first-charge package.
void InGameStoreComponentDeserializeSystem::Deserialize(InGameStoreComponent& self) {
    EnsureParts(self);
}

} // namespace offers
