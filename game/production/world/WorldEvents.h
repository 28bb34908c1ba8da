#pragma once

// The events the world list and the worlds publish, each carrying the world in `data` (empty where a
// record says so).

#include "game/framework/EntityRef.h"
#include "game/production/world/World.h"

namespace production {

struct WorldUnlockEvent {
    framework::EntityRef<World> data;
};
/// The second- or third-world offer switched on; published with `data` empty.
struct WorldUnlockFeatureEvent {
    framework::EntityRef<World> data;
};
struct ShowWorldEvent {
    framework::EntityRef<World> data;
};
struct HideWorldEvent {
    framework::EntityRef<World> data;
};
struct WorldSaleMoneyRefreshEvent {
    framework::EntityRef<World> data;
};
/// The world was reset and its per-world components rebuilt; published with PublishAsync and awaited.
struct WorldResetEvent {
    framework::EntityRef<World> data;
};
struct WorldProgressFeatureActiveEvent {
    framework::EntityRef<World> data;
};
/// The get-stars offer's reappear wait ended.
struct GetStarsSpawnEvent {
    framework::EntityRef<World> data;
};
/// The day's uses of the get-stars offer were reset.
struct StarAdDailyTimesResetEvent {
    framework::EntityRef<World> data;
};

} // namespace production
