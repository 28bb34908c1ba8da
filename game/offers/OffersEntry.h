#pragma once

// The offers' part of the game entry, once the save is loaded: the ad views with the rewarded road, and the
// purchases the store confirmed while the game was not listening.

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"

namespace offers::OffersEntry {

/// The game entry's step of the ad components: the ad views, then the store's unfinished purchases.
async::Task<> AddAdViews(framework::EntityScene& rootScene);

} // namespace offers::OffersEntry
