#pragma once

// Counts closed interstitials; every TbCommonConfig.AdInterstitialShowUICount-th one opens the ad-removal
// offer, unless interstitials are removed already. Not saved: the count starts at 0 with every start.

#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace offers {

/// Its count is its WrapCounter component.
class RemoveAdUIAfterInterstitialComponent final : public framework::Entity {};

namespace RemoveAdUIAfterInterstitialComponentSystem {

/// One more closed interstitial.
void Add(RemoveAdUIAfterInterstitialComponent& self);
/// Interstitials are still on.
[[nodiscard]] bool CanShow(const RemoveAdUIAfterInterstitialComponent& self);
/// Opens the ad-removal offer window.
void ShowPurchaseUI(RemoveAdUIAfterInterstitialComponent& self);

} // namespace RemoveAdUIAfterInterstitialComponentSystem

class RemoveAdUIAfterInterstitialComponentAwakeSystem final
    : public framework::AwakeSystem<RemoveAdUIAfterInterstitialComponent> {
protected:
    void Awake(RemoveAdUIAfterInterstitialComponent& self) override;
};

} // namespace offers
