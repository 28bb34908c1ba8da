#pragma once

// The event records of the in-game store, published on the root scene. Records that name no member carry
// nothing; the store window refreshes itself on most of them.
//
// Sections: the store and its grant road; the gem and musical-coin trades; the coin-priced items; the
// packages; the profit boost.

#include <cstdint>
#include <string>

#include "game/framework/EntityRef.h"

namespace offers {

class GemTradeAdItem;
class AdTicketPackageItem;
class GiftPackageItem;
class NewbiePackageComponent;

// -- The store and its grant road -------------------------------------------------------------------------

/// The store switch turned on.
struct InGameStoreFeatureActiveEvent {};
/// The switch of the main screen's gem-ad button turned on.
struct UIMainAdGemFeatureActiveEvent {};
/// The switch of the main screen's no-ads button turned on.
struct UIMainNoAdFeatureActiveEvent {};

/// An offer of the grant road is to be granted: `id` is its offer identity.
struct PackageGrantedEvent {
    std::string id;
};

// -- Gem and musical-coin trades ---------------------------------------------------------------------------

/// A gem ad claim was granted. Nothing handles it.
struct GemTradeAdItemClaimRewardEvent {};
/// The gem ad item's claims were restored for the day.
struct GemTradeAdItemDailyTimesRefreshEvent {};
/// The gem ad item's wait timer started, or resumed after a load.
struct StoreGemAdActionStartEvent {
    framework::EntityRef<GemTradeAdItem> data;
};
/// One tick of the wait timer; published with `data` left empty.
struct StoreGemAdActionRepeatedEvent {
    framework::EntityRef<GemTradeAdItem> data;
};
/// The wait timer ended.
struct StoreGemAdActionStopEvent {
    framework::EntityRef<GemTradeAdItem> data;
};
/// The gem pack of the TbGemPurchase row `configId` was granted.
struct GemTradePurchaseItemPurchaseSuccessEvent {
    int32_t configId = 0;
};

/// A musical-coin ad claim was granted. Nothing handles it.
struct MusicalCoinTradeAdItemClaimRewardEvent {};
/// The musical-coin ad item's claims were restored for the day.
struct MusicalCoinTradeAdItemDailyTimesRefreshEvent {};
/// The musical-coin pack of the TbMusicalCoinPurchase row `configId` was granted.
struct MusicalCoinTradePurchaseItemPurchaseSuccessEvent {
    int32_t configId = 0;
};

// -- Coin-priced items -------------------------------------------------------------------------------------

/// An alarm-clock item's purchases were restored for the day (one per item).
struct AlarmClockTradePurchaseItemDailyTimesRefreshEvent {};
/// A prop item's purchases were restored for the day (one per item).
struct PropTradePurchaseItemDailyTimesRefreshEvent {};
/// The random gift's purchases were restored for the day.
struct RandomGiftComponentDailyTimesRefreshEvent {};

// -- Packages ----------------------------------------------------------------------------------------------

/// The ad-ticket package `data` was granted.
struct AdTicketPackagePurchaseEvent {
    framework::EntityRef<AdTicketPackageItem> data;
};
/// The daily count of the ad-ticket package `data` was cleared.
struct AdTicketPackageDailyTimesResetEvent {
    framework::EntityRef<AdTicketPackageItem> data;
};

/// The gift package `data` was granted.
struct GiftPackagePurchaseEvent {
    framework::EntityRef<GiftPackageItem> data;
};
/// The daily count of the gift package `data` was cleared.
struct GiftPackageDailyTimesResetEvent {
    framework::EntityRef<GiftPackageItem> data;
};

/// The newbie package was granted.
struct NewbiePackagePurchaseEvent {
    framework::EntityRef<NewbiePackageComponent> data;
};
/// The first-charge package became active: it can be taken.
struct FirstChargePackageActiveEvent {};
/// The first-charge package was taken.
struct GetFreePackageRewardEvent {};

/// A special production line was granted; `data` is its row's WorldId. The random gift's purchase is told to
/// the live-gift model with its MusicCoinRandomGiftEvent.
struct StoreSpecialProductionLineEvent {
    int32_t data = 0;
};

// -- Profit boost ------------------------------------------------------------------------------------------

/// A boost started.
struct ProfitBoostStartActionEvent {};
/// The boost ended.
struct ProfitBoostStopActionEvent {};

} // namespace offers
