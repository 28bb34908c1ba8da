/*
 * Runs on the root scene in a fixed sequence: AddAdViews awaits the ad views, adopts the device's
 * removal flag, then delivers unfinished purchases. The adoption carries a device preference into
 * saved ad state and passes over components the scene lacks.
 */
#include "game/offers/OffersEntry.h"

#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/offers/ads/PublisherBundle.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/OfferPurchase.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/Turntable.h"

namespace offers::OffersEntry {

void AdoptDeviceAdRemoval(framework::EntityScene& rootScene) {
    const publisher::PublisherBundle* bundle = publisher::PublisherBundle::Instance();
    if (!bundle || !publisher::AdCoordinator::IsAdRemovedOnDevice(bundle->Preferences())) return;
    // The device owns the removal of all ads as a buyer does, so the store never sells it again.
    auto* removals = InGameStoreComponentSystem::GetFamily<RemoveAdComponent>(rootScene);
    if (auto* allAds = removals ? removals->GetComponent<RemoveAllAdsPermanentlyComponent>() : nullptr)
        allAds->hasPurchased = true;
    auto* ad = rootScene.GetComponent<AdComponent>();
    // Ownership is set above this return, so it is renewed even when both removals are already
    // saved. One kind still on is enough to continue: with isRemoveReward true and
    // isRemoveInterstitial false, the full grant below still runs.
    if (!ad || (!AdComponentSystem::IsRewardAdEnable(*ad) && !AdComponentSystem::IsInterstitialAdEnable(*ad))) return;
    AdComponentSystem::RemoveAllAdsPermanently(*ad);
    if (auto* turntable = rootScene.GetComponent<TurntableComponent>())
        TurntableComponentSystem::RefreshDailyFreeTimes(*turntable);
    if (auto* bank = rootScene.GetComponent<DiamondBankComponent>()) DiamondBankComponentSystem::Unlock(*bank);
}

async::Task<> AddAdViews(framework::EntityScene& rootScene) {
    co_await AdViewComponentSystem::AddStep(rootScene);
    // Comes after the await so that the view components exist when the removal events are
    // published.
    AdoptDeviceAdRemoval(rootScene);
    OfferPurchaseSystem::DeliverUnfinished(rootScene);
}

} // namespace offers::OffersEntry
