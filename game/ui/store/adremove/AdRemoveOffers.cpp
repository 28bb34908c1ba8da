/*
 * Binds each ad-removal widget to its removal component in the model and sells it. The
 * RegisterUIEvent functions all lead to OnTapBuy, and the ShowWindow functions lead through
 * Refresh to RefreshOffer, so the offers differ only in the visibility test and the bonus text
 * node they pass. The tap reads the data reference that RefreshOffer sets, so a tap before a
 * successful refresh buys nothing. Ownership is read from the model again on each refresh and is
 * not kept in the widget.
 */
#include "game/ui/store/adremove/AdRemoveOffers.h"

#include <memory>
#include <string>

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/store/offer/PackPurchase.h"

namespace ui {
namespace {

/// Which removals the player owns.
struct Owned {
    bool allAds = false;
    bool interstitials = false;
};

// Accepts null, so a scene without the removal family looks the same to callers as a missing
// component.
template <class C> C* RemovalOf(const offers::RemoveAdComponent* removals) {
    return removals ? removals->GetComponent<C>() : nullptr;
}

/// Binds the widget's removal and shows the widget when `shown` holds for what is owned; writes the bonus
/// gems on `bonus` when it has one.
template <class W> void RefreshOffer(W& self, bool (*shown)(Owned), ENode<uikit::Text> W::ViewType::*bonus) {
    const framework::EntityScene* scene = self.Domain();
    const auto* removals =
        scene ? offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(*scene) : nullptr;
    auto* own = RemovalOf<typename W::Removal>(removals);
    // Without its removal the widget keeps its earlier binding, visibility and text.
    if (!own) return;
    self.data = framework::EntityRef<typename W::Removal>(*own);
    // A removal missing from the model counts as not owned.
    const auto owned = [](const offers::RemoveAdItem* item) { return item && item->hasPurchased; };
    const Owned now{owned(RemovalOf<offers::RemoveAllAdsPermanentlyComponent>(removals)),
                    owned(RemovalOf<offers::RemoveInterstitialAdComponent>(removals))};
    // With only the interstitials owned, now is {false, true}: the first two offers hide and the
    // rewarded-ad one shows.
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, shown(now));
    // The member pointer is tested before it is applied; the node it names may still yield null,
    // and then no amount is written.
    if (uikit::Text* text = bonus ? (self.View()->*bonus)() : nullptr)
        text->SetText(std::to_string(offers::RemoveAdItemSystem::GetRewardOneAmount(*own)));
}

/// The grant, unless owned; the popup lists the row's set as it is.
template <class W> void OnTapBuy(W& self) {
    PackPurchase::OnTap<W>(self, [](W& offer) {
        // Looked up at tap time, because the binding may be set or replaced after the listener is
        // registered.
        const auto* own = offer.data.Get();
        if (!own || !offers::RemoveAdItemSystem::CanPurchase(*own)) return;
        PackPurchase::Buy<W>(
            offer, offers::RemoveAdItemSystem::GetOfferId(*own),
            [widget = framework::EntityRef<W>(offer)]() -> std::shared_ptr<framework::Entity> {
                // The callback keeps an EntityRef, not the widget's reference, and checks both
                // widget and removal again because either may be gone when it runs.
                W* live = widget.Get();
                const auto* removal = live ? live->data.Get() : nullptr;
                if (!removal) return nullptr;
                return PackPurchase::RewardPopupData(*live, offers::RemoveAdItemSystem::DocData(*removal).RewardSet,
                                                     false, 0);
            },
            nullptr);
    });
}

} // namespace

void ESPermanentlyAdRemoveSystem::RegisterUIEvent(ESPermanentlyAdRemove& self) {
    OnTapBuy(self);
}

void ESPermanentlyAdRemoveSystem::ShowWindow(ESPermanentlyAdRemove& self, framework::Entity*) {
    Refresh(self);
}

void ESPermanentlyAdRemoveSystem::Refresh(ESPermanentlyAdRemove& self) {
    RefreshOffer(
        self, [](Owned owned) { return !owned.interstitials; }, &ESPermanentlyAdRemoveViewComponent::E_GemText);
}

void ESRemoveInterstitialAdSystem::RegisterUIEvent(ESRemoveInterstitialAd& self) {
    OnTapBuy(self);
}

void ESRemoveInterstitialAdSystem::ShowWindow(ESRemoveInterstitialAd& self, framework::Entity*) {
    Refresh(self);
}

void ESRemoveInterstitialAdSystem::Refresh(ESRemoveInterstitialAd& self) {
    // The null bonus leaves this offer's E_Text untouched by the refresh.
    RefreshOffer<ESRemoveInterstitialAd>(
        self, [](Owned owned) { return !owned.allAds && !owned.interstitials; }, nullptr);
}

void ESRemoveRewardAdSystem::RegisterUIEvent(ESRemoveRewardAd& self) {
    OnTapBuy(self);
}

void ESRemoveRewardAdSystem::ShowWindow(ESRemoveRewardAd& self, framework::Entity*) {
    Refresh(self);
}

void ESRemoveRewardAdSystem::Refresh(ESRemoveRewardAd& self, framework::Entity*) {
    // Owning both removals, {true, true}, hides this offer too.
    RefreshOffer(
        self, [](Owned owned) { return owned.interstitials && !owned.allAds; }, &ESRemoveRewardAdViewComponent::E_Text);
}

} // namespace ui
