#pragma once

// The event records of the ads family, published on the root scene; none carries anything.

#include "game/framework/Entity.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"

namespace offers {

/// Publishes `event` on the scene of `entity`; nothing when the entity has left its scene.
template <class T> void PublishOnScene(const framework::Entity& entity, const T& event) {
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(entity);
    framework::EntityEventSystem* events = framework::EntityEventSystem::Instance();
    if (scene && events) events->Publish(*scene, event);
}

/// The interstitial loop ran out: a rest break is due.
struct AdInterstitialShowEvent {};
/// Rewarded ads were removed.
struct RemoveAdEvent {};
/// Interstitials were removed.
struct RemoveInterstitialAdEvent {};

/// One of the three ad removals was granted.
struct RemoveAllAdsPermanentlyPurchaseEvent {};
struct RemoveInterstitialAdPurchaseEvent {};
struct RemoveRewardAdPurchaseEvent {};

} // namespace offers
