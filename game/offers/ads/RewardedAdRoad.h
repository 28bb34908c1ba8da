#pragma once

// The production model's rewarded-ad port, served by the one rewarded road of the ads (AdViewComponent):
// the cat ad, the five-level offer and the research ads pay out through the same rules as every offer
// (ad removal, ad tickets, the not-ready window). The game entry installs it with the ad views.

#include <functional>
#include <string_view>

#include "game/framework/EntityRef.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/world/RewardedAdPort.h"

namespace offers {

class RewardedAdRoad final : public production::RewardedAdPort {
public:
    explicit RewardedAdRoad(AdViewComponent& view) : view_(view) {}

    /// Refused, as no ad could be shown, once the ad view is gone.
    void ShowRewarded(std::string_view placement, std::function<void()> onRewarded) override;
    /// AdComponentSystem::IsRewardAdEnable of the ad state the view belongs to; on once the view is gone.
    [[nodiscard]] bool IsRewardAdEnable() const override;

private:
    framework::EntityRef<AdViewComponent> view_;
};

} // namespace offers
