#pragma once

// The one road by which the game pays for something with a rewarded ad, and the game's reaction to the ad
// notifications: while any ad is on screen the game's clocks are paused and the interstitial loop is
// stopped; when it ends, fails or cannot load, both start again and the no-thanks count is cleared. Not
// saved: a component of AdComponent from the game's entry on, subscribed for the rest of the process.

#include <string_view>

#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"
#include "game/offers/ads/ADSdkWrapper.h"

namespace offers {

class AdViewComponent final : public framework::Entity {};

namespace AdViewComponentSystem {

/// Pays for `successAction` with a rewarded ad of the placement `eventName` (a TbAdEventConfig field).
/// In this order: while rewarded ads are removed the action runs at once (unless `notAffectedByRemovingAds`
/// or not `doActionIfAdRemoved`); an ad ticket of the backpack pays for it at once (when
/// `doActionIfAdRemoved`); a loaded ad is shown, and the action runs 0.1 s after its reward (never when the
/// player leaves the ad early); otherwise the not-ready window opens. True when the action has already run.
/// The action may therefore run inside this call or later: callers must accept both.
bool ShowRewarded(AdViewComponent& self, std::string_view eventName, ADSdkWrapper::AdAction successAction,
                  ADSdkWrapper::AdAction failAction = {}, bool doActionIfAdRemoved = true,
                  bool notAffectedByRemovingAds = false);
/// Asks for an interstitial when one is loaded (the bundle may still decline it); false when none is.
bool ShowInterstitial(AdViewComponent& self);
/// Opens the platform's rating prompt.
void ShowRate(AdViewComponent& self);

/// The game entry's step that adds AdViewComponent and then AdInterstitialViewComponent to AdComponent, and
/// installs the ad view as the production model's rewarded road (RewardedAdRoad).
async::Task<> AddStep(framework::EntityScene& rootScene);

} // namespace AdViewComponentSystem

/// Pays for `successAction` through the rewarded road of the scene of `offer` with the placement
/// `eventName`. False, and nothing shown, when the scene has no road (before the game entry made it). The
/// action may run inside this call or later, once the ad has paid out.
bool ShowRewardedFor(const framework::Entity& offer, std::string_view eventName, ADSdkWrapper::AdAction successAction);

class AdViewComponentAwakeSystem final : public framework::AwakeSystem<AdViewComponent> {
protected:
    void Awake(AdViewComponent& self) override;
};

} // namespace offers
