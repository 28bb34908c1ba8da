#include "game/offers/ads/RewardedAdRoad.h"

#include <string>
#include <utility>

#include "game/framework/LogPrinter.h"

namespace offers {

void RewardedAdRoad::ShowRewarded(std::string_view placement, std::function<void()> onRewarded) {
    AdViewComponent* view = view_.Get();
    if (!view) {
        framework::LogPrinter::Info("no ad view: ShowRewarded " + std::string(placement));
        return;
    }
    AdViewComponentSystem::ShowRewarded(*view, placement, std::move(onRewarded));
}

} // namespace offers
