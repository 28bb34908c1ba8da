#pragma once

// The store's event and timer handlers besides the families' own timers: the daily resets, one per family;
// the first-charge countdown that starts with the store switch; and the store's grant handlers of the grant
// road, which the registration file puts in their slots.

#include "engine/async/Task.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityScene.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreEvents.h"

namespace offers {

namespace StoreDailyReset {

void ResetGemAdItem(framework::EntityScene& rootScene);
void ResetMusicalCoinAdItem(framework::EntityScene& rootScene);
void ResetAlarmClockItems(framework::EntityScene& rootScene);
void ResetPropItems(framework::EntityScene& rootScene);
void ResetRandomGift(framework::EntityScene& rootScene);
void ResetAdTicketPackages(framework::EntityScene& rootScene);
void ResetGiftPackages(framework::EntityScene& rootScene);

} // namespace StoreDailyReset

/// A family's daily reset on the daily boundary; a store without that family is left alone.
template <void (*Reset)(framework::EntityScene&)>
class DailyMidnightCycleEventStoreReset final : public framework::AEvent<economy::DailyMidnightCycleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent) override {
        Reset(scene);
        co_return;
    }
};

using DailyMidnightCycleEventGemTradeAdItemReset = DailyMidnightCycleEventStoreReset<&StoreDailyReset::ResetGemAdItem>;
using DailyMidnightCycleEventMusicalCoinAdItemReset =
    DailyMidnightCycleEventStoreReset<&StoreDailyReset::ResetMusicalCoinAdItem>;
using DailyMidnightCycleEventAlarmClockTradeItemReset =
    DailyMidnightCycleEventStoreReset<&StoreDailyReset::ResetAlarmClockItems>;
using DailyMidnightCycleEventPropTradePurchaseItemReset =
    DailyMidnightCycleEventStoreReset<&StoreDailyReset::ResetPropItems>;
using DailyMidnightCycleEventRandomGiftRest = DailyMidnightCycleEventStoreReset<&StoreDailyReset::ResetRandomGift>;
using DailyMidnightCycleEventAdTicketPackageResetTimes =
    DailyMidnightCycleEventStoreReset<&StoreDailyReset::ResetAdTicketPackages>;
using DailyMidnightCycleEventGiftPackageReset = DailyMidnightCycleEventStoreReset<&StoreDailyReset::ResetGiftPackages>;

/// The store switch turned on: the first-charge countdown starts.
class InGameStoreFeatureActiveEventStartAction final : public framework::AEvent<InGameStoreFeatureActiveEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, InGameStoreFeatureActiveEvent a) override;
};

/// Fills the grant road's slots of the store's families: the ad-ticket packages, the gem packs, the
/// musical-coin packs, the ad removals, the gift packages, the newbie package, the special production lines,
/// and the first-charge package, which every grant activates (refreshing the open store window when it did).
void FillStorePackageGrants(PackageGrantHandlers& handlers);

} // namespace offers
