#include "game/offers/OffersEntry.h"

#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/store/OfferPurchase.h"

namespace offers::OffersEntry {

async::Task<> AddAdViews(framework::EntityScene& rootScene) {
    co_await AdViewComponentSystem::AddStep(rootScene);
    OfferPurchaseSystem::DeliverUnfinished(rootScene);
}

} // namespace offers::OffersEntry
