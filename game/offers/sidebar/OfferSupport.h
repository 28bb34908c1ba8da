#pragma once

// What the timed offers of the main screen share: durations from their rows, the ad state and the rewarded
// road as an offer reaches them from its own entity, events published on the offer's scene, and the failure
// a row of an unknown type raises.

#include <cstdint>
#include <string_view>

#include "game/framework/Entity.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/ADSdkWrapper.h"

namespace offers {

/// Seconds of a configuration row as timer milliseconds, multiplied in 64 bits so that no duration the row
/// can hold wraps into a negative or short one.
[[nodiscard]] constexpr int64_t SecondsToMs(int32_t seconds) {
    return int64_t{seconds} * 1000;
}

/// Whether rewarded ads are still on for the scene of `offer` (on while the scene has no ad state).
[[nodiscard]] bool IsRewardAdEnable(const framework::Entity& offer);

/// Pays for `successAction` through the scene's rewarded road with the placement `eventName`. False, and
/// nothing shown, when the scene has no road (before the game entry made it). The action may run inside
/// this call or later, once the ad has paid out.
bool ShowRewardedFor(const framework::Entity& offer, std::string_view eventName, ADSdkWrapper::AdAction successAction);

/// Throws the argument-out-of-range failure of a row whose type has no meaning here.
[[noreturn]] void ThrowTypeOutOfRange();

/// Publishes `event` on the scene of `offer`; nothing once the offer has left the tree.
template <class Event> void PublishOn(const framework::Entity& offer, const Event& event) {
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(offer))
        framework::EntityEventSystem::Instance()->Publish(*scene, event);
}

} // namespace offers
