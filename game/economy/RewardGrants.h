#pragma once

// What each reward kind does: one slot per ERewardType, filled by the subsystem that owns what the kind
// grants (the wallet and the backpack here; worlds, live streams and the auto-like machine in production;
// pass points in the battle pass). RewardHelper dispatches through this table; a kind whose slot is empty
// is logged as an error, never dropped silently.

#include <array>
#include <string_view>

#include "game/config/SharedRecords.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SlotTable.h"

namespace economy {

/// Grants one reward entry on the root scene.
using RewardGrant = void (*)(framework::EntityScene& rootScene, const config::DocReward& reward);

struct RewardKindNames {
    static constexpr std::array<std::string_view, 15> kSlots{
        "None", "Money",      "Gem",    "Prop",       "Gift",         "AdTicket",        "MusicalCoin", "AlarmClock",
        "Star", "PassPoints", "GemPig", "UnlockGift", "AudieceLimit", "AutoLikeMachine", "RandomGift",
    };
};

using RewardGrants = framework::SlotTable<config::ERewardType, RewardGrant, RewardKindNames>;

} // namespace economy
