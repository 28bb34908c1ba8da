/*
 * Keeps the player's ad-removal flags and announces changes to them on the scene. The removal
 * functions write their flags before they publish, so handlers that read the flags see the new
 * state. A fresh component gets its children from Awake, while a loaded one has only the unsaved
 * child made again.
 */
#include "game/offers/ads/AdComponent.h"

#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"

namespace offers {

namespace AdComponentSystem {

void RemoveAllAdsPermanently(AdComponent& self) {
    self.isRemoveInterstitial = true;
    // Both flags are set before either event goes out, so a handler of RemoveAdEvent already finds
    // interstitials off as well.
    self.isRemoveReward = true;
    PublishOnScene(self, RemoveAdEvent{});
    PublishOnScene(self, RemoveInterstitialAdEvent{});
}

void RemoveInterstitialAd(AdComponent& self) {
    self.isRemoveInterstitial = true;
    PublishOnScene(self, RemoveInterstitialAdEvent{});
}

void RemoveRewardAd(AdComponent& self) {
    self.isRemoveReward = true;
    PublishOnScene(self, RemoveAdEvent{});
}

AdInterstitialComponent* GetAdInterstitial(const AdComponent& self) {
    return self.GetComponent<AdInterstitialComponent>();
}

} // namespace AdComponentSystem

bool IsRewardAdEnable(const framework::Entity& offer) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(offer);
    const AdComponent* ad = scene ? scene->GetComponent<AdComponent>() : nullptr;
    // An offer outside a scene, or in a scene without ad state, counts as having rewarded ads on.
    return !ad || AdComponentSystem::IsRewardAdEnable(*ad);
}

void AdComponentAwakeSystem::Awake(AdComponent& self) {
    self.isRemoveInterstitial = false;
    self.isRemoveReward = false;
    self.AddComponent<AdInterstitialComponent>();
    self.AddComponent<RemoveAdUIAfterInterstitialComponent>();
}

void AdComponentDeserializeSystem::Deserialize(AdComponent& self) {
    // AdInterstitialComponent is not added here, because it is saved and comes back with the
    // loaded component.
    self.AddComponent<RemoveAdUIAfterInterstitialComponent>();
}

} // namespace offers
