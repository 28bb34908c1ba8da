#pragma once

// The store's side of the model's grant events: each finds the granted pack's widget in the store window,
// shown or hidden, and gives it its success display or its refresh. Before the store was first shown there
// is no window and they do nothing. They run inside the grant, so a pack's icons fly before its reward popup
// opens.

#include "engine/async/Task.h"
#include "game/framework/AEvent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/StoreEvents.h"

namespace ui {

namespace StorePackGrants {
/// The first gem pack of the row flies its gems.
void OnGemPack(framework::EntityScene& scene, const offers::GemTradePurchaseItemPurchaseSuccessEvent& a);
/// The first musical-coin pack of the row flies its coins.
void OnMusicalCoinPack(framework::EntityScene& scene,
                       const offers::MusicalCoinTradePurchaseItemPurchaseSuccessEvent& a);
/// The first ad-ticket package of the granted package's row refreshes.
void OnAdTicketPackage(framework::EntityScene& scene, const offers::AdTicketPackagePurchaseEvent& a);
/// The first gift package of the granted package's row refreshes.
void OnGiftPackage(framework::EntityScene& scene, const offers::GiftPackagePurchaseEvent& a);
/// The newbie pack refreshes (and so hides).
void OnNewbiePack(framework::EntityScene& scene, const offers::NewbiePackagePurchaseEvent& a);
/// The first production line of the granted world refreshes (and so hides).
void OnProductionLine(framework::EntityScene& scene, const offers::StoreSpecialProductionLineEvent& a);
/// The store's own instance of the granted removal refreshes.
void OnAllAdsRemoval(framework::EntityScene& scene, const offers::RemoveAllAdsPermanentlyPurchaseEvent& a);
void OnInterstitialRemoval(framework::EntityScene& scene, const offers::RemoveInterstitialAdPurchaseEvent& a);
void OnRewardAdRemoval(framework::EntityScene& scene, const offers::RemoveRewardAdPurchaseEvent& a);
} // namespace StorePackGrants

template <class E, void (*Act)(framework::EntityScene&, const E&)>
class StoreGrantHandler : public framework::AEvent<E> {
protected:
    async::Task<> Run(framework::EntityScene& scene, E a) override {
        Act(scene, a);
        co_return;
    }
};

class GemTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::GemTradePurchaseItemPurchaseSuccessEvent, &StorePackGrants::OnGemPack> {};
class MusicalCoinTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::MusicalCoinTradePurchaseItemPurchaseSuccessEvent,
                               &StorePackGrants::OnMusicalCoinPack> {};
class AdTicketPackagePurchaseEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::AdTicketPackagePurchaseEvent, &StorePackGrants::OnAdTicketPackage> {};
class GiftPackagePurchaseEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::GiftPackagePurchaseEvent, &StorePackGrants::OnGiftPackage> {};
class NewbiePackagePurchaseEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::NewbiePackagePurchaseEvent, &StorePackGrants::OnNewbiePack> {};
class StoreSpecialProductionLineEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::StoreSpecialProductionLineEvent, &StorePackGrants::OnProductionLine> {};
class RemoveAllAdsPermanentlyPurchaseEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::RemoveAllAdsPermanentlyPurchaseEvent, &StorePackGrants::OnAllAdsRemoval> {};
class RemoveInterstitialAdPurchaseEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::RemoveInterstitialAdPurchaseEvent, &StorePackGrants::OnInterstitialRemoval> {};
class RemoveRewardAdPurchaseEventHandleUIRewardInfo final
    : public StoreGrantHandler<offers::RemoveRewardAdPurchaseEvent, &StorePackGrants::OnRewardAdRemoval> {};

} // namespace ui
