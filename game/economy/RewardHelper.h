#pragma once

// The one place a configured reward becomes game state. Each kind grants through its slot of
// RewardGrants, filled by the subsystem that owns what the kind gives; a kind whose slot nobody filled is
// logged as an error, and a value outside the kinds grants nothing.
//
// Sections: the events; RewardHelper; the economy's own grants.

#include <span>
#include <vector>

#include "game/config/SharedRecords.h"
#include "game/framework/ClassList.h"
#include "game/framework/EntityScene.h"

namespace economy {

/// A list of rewards has been granted, entry by entry. Nothing reacts to it yet.
struct RewardsEvent {
    std::vector<config::DocReward> dataList;
};

/// A `Gift` reward: in every world, the live gift whose row is `data.Id` takes `data.Count` gifts.
struct GiftRewardEvent {
    config::DocReward data;
};

/// An `UnlockGift` reward: the live gift `data.Id` is unlocked and filled.
struct UnlockGiftRewardEvent {
    config::DocReward data;
};

namespace RewardHelper {

/// Grants one entry on the root scene. Publishes nothing of its own except the two gift events.
void GetReward(framework::EntityScene& rootScene, const config::DocReward& data);
/// Grants every entry in order, then publishes RewardsEvent with the same list.
void GetRewards(framework::EntityScene& rootScene, std::span<const config::DocReward> dataList);

} // namespace RewardHelper

/// Fills the slots of the reward kinds the economy grants: the currencies, the backpack items, the gift
/// events, and the kinds that grant nothing.
void RegisterRewardGrants(framework::ClassList& classes);

} // namespace economy
