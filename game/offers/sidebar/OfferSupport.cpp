#include "game/offers/sidebar/OfferSupport.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/LogPrinter.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"

namespace offers {
namespace {

AdComponent* AdOf(const framework::Entity& offer) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(offer);
    return scene ? scene->GetComponent<AdComponent>() : nullptr;
}

} // namespace

bool ShowRewardedFor(const framework::Entity& offer, std::string_view eventName, ADSdkWrapper::AdAction successAction) {
    const AdComponent* ad = AdOf(offer);
    AdViewComponent* view = ad ? ad->GetComponent<AdViewComponent>() : nullptr;
    if (!view) {
        framework::LogPrinter::Error("no rewarded road for the offer " + std::string(eventName));
        return false;
    }
    AdViewComponentSystem::ShowRewarded(*view, eventName, std::move(successAction));
    return true;
}

int32_t RemoveAdCanWatchCount() {
    return economy::LoadedTables().Get<config::TbAdConfig>()->RemoveAdCanWatchCount;
}

void ThrowTypeOutOfRange() {
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'type')");
}

} // namespace offers
