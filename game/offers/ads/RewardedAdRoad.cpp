/*
 * Forwards rewarded-ad requests through an entity reference resolved again on every call, so a
 * view that is gone reads as null.
 */
#include "game/offers/ads/RewardedAdRoad.h"

#include <string>
#include <utility>

#include "game/framework/LogPrinter.h"
#include "game/offers/ads/AdComponent.h"

namespace offers {

void RewardedAdRoad::ShowRewarded(std::string_view placement, std::function<void()> onRewarded) {
    AdViewComponent* view = view_.Get();
    if (!view) {
        framework::LogPrinter::Info("no ad view: ShowRewarded " + std::string(placement));
        return;
    }
    AdViewComponentSystem::ShowRewarded(*view, placement, std::move(onRewarded));
}

bool RewardedAdRoad::IsRewardAdEnable() const {
    const AdViewComponent* view = view_.Get();
    const AdComponent* ad = view ? view->GetParent<AdComponent>() : nullptr;
    // A view whose parent is no AdComponent also answers true, so true does not promise that
    // ShowRewarded finds a view.
    return !ad || AdComponentSystem::IsRewardAdEnable(*ad);
}

} // namespace offers
