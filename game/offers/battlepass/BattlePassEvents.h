#pragma once

// The event records of the battle pass, published on the root scene. Records that name no member carry
// nothing; the battle-pass windows and the main screen's battle-pass button refresh on most of them.
//
// Sections: the tiers and the premium track; the tasks; the battle-pass store.

#include <cstdint>

#include "game/framework/EntityRef.h"

namespace offers {

class BattlePass;
class BattlePassPurchase;
class BattlePassTask;
class BattlePassPointPurchase;

// -- The tiers and the premium track ------------------------------------------------------------------------

/// The battle-pass switch turned on.
struct BattlePassActivateEvent {};
/// Points were added to a tier.
struct BattlePassAddExpEvent {};
/// A tier levelled up.
struct BattlePassLevelUpEvent {
    framework::EntityRef<BattlePass> data;
};
/// A tier's normal reward was taken.
struct BattlePassGetNormalRewardEvent {};
/// A tier's high reward was taken.
struct BattlePassGetHighRewardEvent {};
/// The premium track was granted.
struct BattlePassPurchaseEvent {
    framework::EntityRef<BattlePassPurchase> data;
};

// -- The tasks ----------------------------------------------------------------------------------------------

/// Progress was added to a task.
struct BattlePassTaskAddExpEvent {};
/// A task levelled up.
struct BattlePassTaskLevelUpEvent {
    framework::EntityRef<BattlePassTask> data;
};

// -- The battle-pass store ----------------------------------------------------------------------------------

/// The point pack was granted.
struct BattlePassPointPurchaseEvent {
    framework::EntityRef<BattlePassPointPurchase> data;
};
/// The currency pack of the TbBattlePassCurrency row `configId` was granted.
struct BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent {
    int32_t configId = 0;
};
/// The point ad item paid out.
struct BattlePassPointAdItemClaimRewardEvent {};
/// The musical-coin ad item paid out.
struct BPMusicalCoinTradeAdItemClaimRewardEvent {};
/// The point ad item's claims were restored for the day.
struct BattlePassPointAdItemDailyTimesRefreshEvent {};
/// The musical-coin ad item's claims were restored for the day.
struct BPMusicalCoinTradeAdItemDailyTimesRefreshEvent {};
/// A currency pack's grants were restored for the day.
struct BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent {};

} // namespace offers
