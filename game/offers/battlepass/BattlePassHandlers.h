#pragma once

// Where the battle pass meets the rest of the game: its step of the feature activation, the reward kind
// PassPoints, the daily resets of its store's items, and its three grant handlers of the grant road, which
// the registration file puts in their slots. The task hook and the producer events' handlers are with the
// tasks.

#include "game/config/SharedRecords.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/framework/EntityScene.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreHandlers.h"

namespace offers {

namespace FeatureContext {

/// The last activation step: the battle-pass switch.
void BattlePassFeatureActivate(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureContext

/// A PassPoints reward: its Count poured into the tiers. Without a battle pass the reward is logged, not
/// dropped unseen.
void GrantPassPoints(framework::EntityScene& rootScene, const config::DocReward& reward);

namespace BattlePassDailyReset {

void ResetCurrencyPacks(framework::EntityScene& rootScene);
void ResetPointAdItem(framework::EntityScene& rootScene);
void ResetMusicalCoinAdItem(framework::EntityScene& rootScene);

} // namespace BattlePassDailyReset

using DailyMidnightCycleEventBattlePassCurrencyPackResetTimes =
    DailyMidnightCycleEventStoreReset<&BattlePassDailyReset::ResetCurrencyPacks>;
using DailyMidnightCycleEventBattlePassPointAdItem =
    DailyMidnightCycleEventStoreReset<&BattlePassDailyReset::ResetPointAdItem>;
using DailyMidnightCycleEventBattlePassMusicalCoinTradeAdItem =
    DailyMidnightCycleEventStoreReset<&BattlePassDailyReset::ResetMusicalCoinAdItem>;

/// Fills the grant road's slots of the premium track, the point pack and the currency packs. Each grants
/// the offer of its identity; each can grant while the offer is for sale (the premium track not owned, the
/// point pack offered, the currency pack with grants left today).
void FillBattlePassPackageGrants(PackageGrantHandlers& handlers);

} // namespace offers
