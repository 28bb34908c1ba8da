#pragma once

// The player's ad state: the two saved removal flags (interstitials, rewarded ads) that every ad feature
// reads, and the interstitial machinery hung under it. A top-level component of the root scene.
//
// Components: AdInterstitialComponent (saved), RemoveAdUIAfterInterstitialComponent (made again on every
// start), and, from the game's entry on, AdViewComponent and AdInterstitialViewComponent (never saved).

#include <cstdint>

#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

class AdInterstitialComponent;

class AdComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 3001;

    bool isRemoveInterstitial = false;
    bool isRemoveReward = false;
};

namespace AdComponentSystem {

/// Whether rewarded ads are still on: offers choose between an ad button and a plain one by it.
[[nodiscard]] inline bool IsRewardAdEnable(const AdComponent& self) {
    return !self.isRemoveReward;
}
[[nodiscard]] inline bool IsInterstitialAdEnable(const AdComponent& self) {
    return !self.isRemoveInterstitial;
}
/// Sets both flags, then publishes RemoveAdEvent and RemoveInterstitialAdEvent.
void RemoveAllAdsPermanently(AdComponent& self);
/// Sets the interstitial flag and publishes RemoveInterstitialAdEvent.
void RemoveInterstitialAd(AdComponent& self);
/// Sets the rewarded flag and publishes RemoveAdEvent.
void RemoveRewardAd(AdComponent& self);
/// The interstitial machinery; null only while the component is being built or torn down.
[[nodiscard]] AdInterstitialComponent* GetAdInterstitial(const AdComponent& self);

} // namespace AdComponentSystem

/// Whether rewarded ads are still on for the scene of `offer` (on while the scene has no ad state).
[[nodiscard]] bool IsRewardAdEnable(const framework::Entity& offer);

class AdComponentAwakeSystem final : public framework::AwakeSystem<AdComponent> {
protected:
    void Awake(AdComponent& self) override;
};

class AdComponentDeserializeSystem final : public framework::DeserializeSystem<AdComponent> {
protected:
    void Deserialize(AdComponent& self) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::AdComponent> {
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, &offers::AdComponent::isRemoveInterstitial, EntityMember::childrenDB,
                   EntityMember::Id, &offers::AdComponent::isRemoveReward};
};
