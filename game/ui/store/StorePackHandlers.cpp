/*
 * Turns the model's purchase events into one action on one store widget. A list pack is found by
 * the item it holds, matched by config id or, for a production line, by world. The newbie pack and
 * the ad removals sit in fixed slots and are refreshed through the store. The store is looked up
 * anew on each call and nothing is kept between calls, so a missing window or pack just ends the
 * call.
 */
#include "game/ui/store/StorePackHandlers.h"

#include "game/economy/ConfigIdComponent.h"
#include "game/framework/EntityScene.h"
#include "game/ui/store/StorePacks.h"
#include "game/ui/store/StoreRefreshHandlers.h"
#include "game/ui/store/UIInGameStore.h"

namespace ui {
namespace {

using StoreRefresh::FindStore;

// An item without the component yields 0, so callers need no null check of their own.
int32_t ConfigIdOf(const framework::Entity& item) {
    const auto* id = item.GetComponent<economy::ConfigIdComponent>();
    return id ? id->configId : 0;
}

/// The first pack of `list` in the store whose item `matches`; null without a store or such a pack.
template <class W, class Matches> W* FirstPack(const framework::EntityScene& scene, StoreList list, Matches&& matches) {
    UIInGameStore* store = FindStore(scene);
    if (!store) return nullptr;
    for (const framework::EntityRef<framework::Entity>& entry : store->lists[static_cast<size_t>(list)]) {
        // Both the cast and the widget's item reference can come back null; such an entry is
        // skipped and the search goes on.
        auto* widget = dynamic_cast<W*>(entry.Get());
        const auto* item = widget ? widget->data.Get() : nullptr;
        if (item && matches(*item)) return widget;
    }
    return nullptr;
}

// With items of ids 101, 102, 102 in the list, configId 102 returns the second widget and the
// third is left alone.
template <class W> W* FirstPackOfRow(const framework::EntityScene& scene, StoreList list, int32_t configId) {
    return FirstPack<W>(scene, list,
                        [configId](const framework::Entity& item) { return ConfigIdOf(item) == configId; });
}

// A fixed slot needs no search, as the slot itself names the widget.
void RefreshFixed(const framework::EntityScene& scene, StoreFixed slot) {
    if (UIInGameStore* store = FindStore(scene)) UIInGameStoreSystem::RefreshFixed(*store, slot);
}

} // namespace

void StorePackGrants::OnGemPack(framework::EntityScene& scene,
                                const offers::GemTradePurchaseItemPurchaseSuccessEvent& a) {
    // ShowReward ends with the pack's own Refresh, so none is called here.
    if (auto* pack = FirstPackOfRow<ESGemTradePurchaseItem>(scene, StoreList::GemTrade, a.configId))
        ESGemTradePurchaseItemSystem::ShowReward(*pack);
}

void StorePackGrants::OnMusicalCoinPack(framework::EntityScene& scene,
                                        const offers::MusicalCoinTradePurchaseItemPurchaseSuccessEvent& a) {
    if (auto* pack = FirstPackOfRow<ESMusicalCoinTradePurchaseItem>(scene, StoreList::MusicalCoinTrade, a.configId))
        ESMusicalCoinTradePurchaseItemSystem::ShowReward(*pack);
}

void StorePackGrants::OnAdTicketPackage(framework::EntityScene& scene, const offers::AdTicketPackagePurchaseEvent& a) {
    // Without the granted package there is no row to look for, so a null reference ends the call.
    const offers::AdTicketPackageItem* granted = a.data.Get();
    if (!granted) return;
    // Packs are compared by row id, not by entity, so the widget need not hold the very package
    // the event names.
    if (auto* pack = FirstPackOfRow<ESAdTicketPurchaseItem>(scene, StoreList::AdTicket, ConfigIdOf(*granted)))
        ESAdTicketPurchaseItemSystem::Refresh(*pack);
}

void StorePackGrants::OnGiftPackage(framework::EntityScene& scene, const offers::GiftPackagePurchaseEvent& a) {
    const offers::GiftPackageItem* granted = a.data.Get();
    if (!granted) return;
    if (auto* pack = FirstPackOfRow<ESGiftPackageItem>(scene, StoreList::GiftPackage, ConfigIdOf(*granted)))
        ESGiftPackageItemSystem::Refresh(*pack);
}

void StorePackGrants::OnNewbiePack(framework::EntityScene& scene, const offers::NewbiePackagePurchaseEvent&) {
    RefreshFixed(scene, StoreFixed::NewbiePack);
}

// The event names the line's world, so the line is found by its row's world.
void StorePackGrants::OnProductionLine(framework::EntityScene& scene,
                                       const offers::StoreSpecialProductionLineEvent& a) {
    if (auto* pack = FirstPack<ESProductionLinePurchaseItem>(
            scene, StoreList::ProductionLine, [world = a.data](const offers::SpecialProductionLineItem& item) {
                // The world is compared in the item's document row; the config id plays no part
                // here.
                return item.DocData().WorldId == world;
            }))
        ESProductionLinePurchaseItemSystem::Refresh(*pack);
}

void StorePackGrants::OnAllAdsRemoval(framework::EntityScene& scene,
                                      const offers::RemoveAllAdsPermanentlyPurchaseEvent&) {
    RefreshFixed(scene, StoreFixed::PermanentlyAdRemove);
}

void StorePackGrants::OnInterstitialRemoval(framework::EntityScene& scene,
                                            const offers::RemoveInterstitialAdPurchaseEvent&) {
    RefreshFixed(scene, StoreFixed::RemoveInterstitialAd);
}

void StorePackGrants::OnRewardAdRemoval(framework::EntityScene& scene, const offers::RemoveRewardAdPurchaseEvent&) {
    RefreshFixed(scene, StoreFixed::RemoveRewardAd);
}

} // namespace ui
