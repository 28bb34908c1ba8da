/*
 * Ties model events to store refreshes at compile time. Each handler class names an event type and
 * one or more refresh functions, and StoreRefreshHandler::Run carries them out. The functions
 * share one signature, so a refresh of the whole window, a list, a fixed slot or a single text can
 * be used alike or combined. FindStore supplies the window here and also serves the purchase
 * handlers in StorePackHandlers.cpp.
 */
#pragma once

// The store window kept current while the model changes under it: each handler finds the store, shown or
// hidden, and refreshes the whole window or the offers its event concerns. Before the store was first shown
// there is no window and they do nothing. None reads its event record or keeps anything between calls.

#include "engine/async/Task.h"
#include "game/economy/BackpackComponent.h"
#include "game/framework/AEvent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/StoreEvents.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/ui/store/UIInGameStore.h"

namespace ui {

namespace StoreRefresh {
/// The store window, shown or hidden; null before its first show.
[[nodiscard]] UIInGameStore* FindStore(const framework::EntityScene& scene);

// Fixes the list at compile time, so that Items<StoreList::AdTicket> is a plain function of the
// store whose address can be a template argument of StoreRefreshHandler.
template <StoreList List> void Items(UIInGameStore& store) {
    UIInGameStoreSystem::RefreshList(store, List);
}
// The same for a fixed slot.
template <StoreFixed Slot> void Fixed(UIInGameStore& store) {
    UIInGameStoreSystem::RefreshFixed(store, Slot);
}
/// The gem ad item's countdown text alone.
void GemAdItemText(UIInGameStore& store);
} // namespace StoreRefresh

/// Refreshes in order, each on the store looked up afresh (an earlier refresh may have closed it).
template <class E, void (*... Refreshes)(UIInGameStore&)> class StoreRefreshHandler : public framework::AEvent<E> {
protected:
    // The comma fold calls refresh once per template argument, from left to right. PocketUseEvent,
    // with two arguments, refreshes the gem ad slot and then the musical-coin ad slot, calling
    // FindStore twice.
    async::Task<> Run(framework::EntityScene& scene, E) override {
        // Holding the scene by reference is enough, as the lambda is used up inside this body,
        // which awaits nothing.
        const auto refresh = [&scene](void (*run)(UIInGameStore&)) {
            if (UIInGameStore* store = StoreRefresh::FindStore(scene)) run(*store);
        };
        (refresh(Refreshes), ...);
        // Makes the function a coroutine, as its Task return type needs; the refreshes are all
        // done by this point.
        co_return;
    }
};

// After the reset the ad-ticket packs are redrawn from CanPurchase, so the sold-out cover can come
// off while the store is open.
class AdTicketPackageDailyTimesResetEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::AdTicketPackageDailyTimesResetEvent,
                                 &StoreRefresh::Items<StoreList::AdTicket>> {};
class AlarmClockTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::AlarmClockTradePurchaseItemDailyTimesRefreshEvent,
                                 &StoreRefresh::Items<StoreList::AlarmClockTrade>> {};
// Unlocking a conductor can put its world's production line on offer, and such a line shows only
// once it is refreshed.
class ConductorUnlockEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<production::ConductorUnlockEvent, &UIInGameStoreSystem::Refresh> {};
class FirstChargePackageActiveEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::FirstChargePackageActiveEvent, &UIInGameStoreSystem::Refresh> {};
class GemTradeAdItemDailyTimesRefreshEventUIInGameStore final
    : public StoreRefreshHandler<offers::GemTradeAdItemDailyTimesRefreshEvent,
                                 &StoreRefresh::Fixed<StoreFixed::GemTradeAdItem>> {};
class GetFreePackageRewardEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::GetFreePackageRewardEvent, &UIInGameStoreSystem::Refresh> {};
class GiftPackageDailyTimesResetEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::GiftPackageDailyTimesResetEvent,
                                 &StoreRefresh::Items<StoreList::GiftPackage>> {};
// StorePackGrants::OnGiftPackage answers the same event by refreshing the one pack; this handler
// redraws the whole window.
class GiftPackagePurchaseEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::GiftPackagePurchaseEvent, &UIInGameStoreSystem::Refresh> {};
class MusicalCoinTradeAdItemDailyTimesRefreshEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::MusicalCoinTradeAdItemDailyTimesRefreshEvent,
                                 &StoreRefresh::Fixed<StoreFixed::MusicalCoinTradeAdItem>> {};
// Only redraws; the flying coins come from StorePackGrants::OnMusicalCoinPack, which answers the
// same event.
class MusicalCoinTradePurchaseItemPurchaseSuccessEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::MusicalCoinTradePurchaseItemPurchaseSuccessEvent,
                                 &UIInGameStoreSystem::Refresh> {};
class NewbiePackagePurchaseEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::NewbiePackagePurchaseEvent, &UIInGameStoreSystem::Refresh> {};
class PocketGainAdTicketEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<economy::PocketGainAdTicketEvent, &StoreRefresh::Fixed<StoreFixed::GemTradeAdItem>,
                                 &StoreRefresh::Fixed<StoreFixed::MusicalCoinTradeAdItem>> {};
// The event is not read, so both ad items are redrawn whatever was used.
class PocketUseEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<economy::PocketUseEvent, &StoreRefresh::Fixed<StoreFixed::GemTradeAdItem>,
                                 &StoreRefresh::Fixed<StoreFixed::MusicalCoinTradeAdItem>> {};
class PropTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::PropTradePurchaseItemDailyTimesRefreshEvent,
                                 &StoreRefresh::Items<StoreList::PropTrade>> {};
class RandomGiftComponentDailyTimesRefreshEventUIinGameStoreRefresh final
    : public StoreRefreshHandler<offers::RandomGiftComponentDailyTimesRefreshEvent, &UIInGameStoreSystem::Refresh> {};
class RemoveAdEventUIInGameStore final
    : public StoreRefreshHandler<offers::RemoveAdEvent, &UIInGameStoreSystem::Refresh> {};
// This and the two other permanent removals below refresh the whole window, while StorePackGrants
// refreshes just the slot of the removal that was bought.
class RemoveAllAdsPermanentlyPurchaseEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::RemoveAllAdsPermanentlyPurchaseEvent, &UIInGameStoreSystem::Refresh> {};
class RemoveInterstitialAdPurchaseEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::RemoveInterstitialAdPurchaseEvent, &UIInGameStoreSystem::Refresh> {};
class RemoveRewardAdPurchaseEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::RemoveRewardAdPurchaseEvent, &UIInGameStoreSystem::Refresh> {};
// Redraws the text alone, where the start and stop events below redraw the whole gem ad item.
class StoreGemAdActionRepeatedEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::StoreGemAdActionRepeatedEvent, &StoreRefresh::GemAdItemText> {};
class StoreGemAdActionStartEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::StoreGemAdActionStartEvent, &StoreRefresh::Fixed<StoreFixed::GemTradeAdItem>> {
};
// Start and stop run the same refresh, which is not told which of the two events came.
class StoreGemAdActionStopEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::StoreGemAdActionStopEvent, &StoreRefresh::Fixed<StoreFixed::GemTradeAdItem>> {
};
class StoreSpecialProductionLineEventUIInGameStoreRefresh final
    : public StoreRefreshHandler<offers::StoreSpecialProductionLineEvent, &UIInGameStoreSystem::Refresh> {};

} // namespace ui
