#pragma once

// The offers' part of the game entry, once the save is loaded: the ad views with the rewarded road, the
// device's own ad-removal flag taken into the player's ad state, and the purchases the store confirmed while
// the game was not listening.

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"

namespace offers::OffersEntry {

/// The device's own ad-removal flag gives what buying the removal of all ads gives, without the purchase
/// (no gems, no purchase event): the store's removal of all ads owned, both removal flags with their events,
/// every spin of the turntable left today free, and the diamond bank unlocked. Nothing when the flag is not
/// set or there is no ad bundle; only the ownership when ads are removed already.
void AdoptDeviceAdRemoval(framework::EntityScene& rootScene);

/// The game entry's step of the ad components: the ad views, then the device's removal flag, then the
/// store's unfinished purchases.
async::Task<> AddAdViews(framework::EntityScene& rootScene);

} // namespace offers::OffersEntry
