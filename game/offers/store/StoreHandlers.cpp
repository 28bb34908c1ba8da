/*
 * Connects the store's offer families to the daily reset, the store switch and the grant road.
 * Each entry starts from the root scene, looks up its family and does nothing when the scene has
 * none; the purchase and reset rules stay in the families' own systems. A grant handler pairs a
 * grant with a check, both matched by offer identity, except for the first-charge handler, which
 * ignores the id and has no check. FillStorePackageGrants puts each pair into its slot.
 */
#include "game/offers/store/StoreHandlers.h"

#include <string>

#include "game/economy/WindowPort.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/store/CoinTrades.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {
namespace {

using InGameStoreComponentSystem::GetFamily;

template <class Family, class Item, class Visit> void ForEachItem(framework::EntityScene& rootScene, Visit&& visit) {
    // A store without the family is skipped, but a family that lacks its dictionary makes
    // ChildDictOf throw std::logic_error.
    if (const Family* family = GetFamily<Family>(rootScene)) {
        StoreItemHelper::AnyItem<Item>(StoreItemHelper::ChildDictOf(*family), [&](Item& item) {
            visit(item);
            // AnyItem stops at the first true, so this false is what carries the walk on to the
            // remaining items.
            return false;
        });
    }
}

// -- The grant road ------------------------------------------------------------------------------------------

/// The first item of the family, in dictionary order, whose identity is `id`; null when none has it.
template <class Family, class Item, std::string (*OfferId)(const Item&)>
Item* FindOffer(const framework::EntityScene& rootScene, std::string_view id) {
    // Both callbacks of ListGrant search through here, so if two items share an identity, the
    // check and the grant still settle on the same one.
    const Family* family = GetFamily<Family>(rootScene);
    if (!family) return nullptr;
    Item* found = nullptr;
    StoreItemHelper::AnyItem<Item>(StoreItemHelper::ChildDictOf(*family), [&](Item& item) {
        if (OfferId(item) != id) return false;
        found = &item;
        // Ends the walk; going on would let a later duplicate replace the first match.
        return true;
    });
    return found;
}

/// A family with a list of offers: the first match is granted, and can be granted while `CanGrant` holds.
template <class Family, class Item, std::string (*OfferId)(const Item&), bool (*Grant)(Item&),
          bool (*CanGrant)(const Item&)>
constexpr PackageGrant ListGrant() {
    // The family's functions come in as template arguments, so the lambdas capture nothing and the
    // pair can be a constant. False means either that no item has the identity or that Grant
    // refused; the caller can't tell which. The grant doesn't run CanGrant first, so Grant has to
    // refuse by itself whatever must not be granted twice.
    return {[](framework::EntityScene& rootScene, std::string_view id) {
                Item* item = FindOffer<Family, Item, OfferId>(rootScene, id);
                return item && Grant(*item);
            },
            [](const framework::EntityScene& rootScene, std::string_view id) {
                const Item* item = FindOffer<Family, Item, OfferId>(rootScene, id);
                return item && CanGrant(*item);
            }};
}

// The ad removals are components of their family, one per type, and not entries of a dictionary,
// so they are fetched by type. Null covers a missing family, a missing component and another
// identity alike.
template <class Item> Item* RemoveAdItemOf(const framework::EntityScene& rootScene, std::string_view id) {
    const RemoveAdComponent* family = GetFamily<RemoveAdComponent>(rootScene);
    Item* item = family ? family->GetComponent<Item>() : nullptr;
    return item && RemoveAdItemSystem::GetOfferId(*item) == id ? item : nullptr;
}

// Items with another identity are null in the array. If `id` belongs to the interstitial removal
// alone, the array is {null, item, null} and the answer is that item's CanPurchase; an unknown id
// leaves three nulls and gives false.
bool CanGrantRemoveAd(const framework::EntityScene& rootScene, std::string_view id) {
    const RemoveAdItem* items[] = {RemoveAdItemOf<RemoveAllAdsPermanentlyComponent>(rootScene, id),
                                   RemoveAdItemOf<RemoveInterstitialAdComponent>(rootScene, id),
                                   RemoveAdItemOf<RemoveRewardAdComponent>(rootScene, id)};
    for (const RemoveAdItem* item : items) {
        if (item && RemoveAdItemSystem::CanPurchase(*item)) return true;
    }
    return false;
}

// The family gets the id unchanged and picks the item itself, so only the check uses
// RemoveAdItemOf.
constexpr PackageGrant kRemoveAd{[](framework::EntityScene& rootScene, std::string_view id) {
                                     auto* family = GetFamily<RemoveAdComponent>(rootScene);
                                     return family && RemoveAdComponentSystem::GrantOffer(*family, id);
                                 },
                                 &CanGrantRemoveAd};

// The newbie package is a single offer, so the family component is the item. Comparing the
// identity here keeps an id meant for another offer from granting it.
NewbiePackageComponent* NewbieOffer(const framework::EntityScene& rootScene, std::string_view id) {
    auto* newbie = GetFamily<NewbiePackageComponent>(rootScene);
    return newbie && NewbiePackageComponentSystem::GetOfferId(*newbie) == id ? newbie : nullptr;
}

constexpr PackageGrant kNewbiePackage{[](framework::EntityScene& rootScene, std::string_view id) {
                                          auto* newbie = NewbieOffer(rootScene, id);
                                          return newbie && NewbiePackageComponentSystem::Purchase(*newbie);
                                      },
                                      [](const framework::EntityScene& rootScene, std::string_view id) {
                                          const auto* newbie = NewbieOffer(rootScene, id);
                                          return newbie && NewbiePackageComponentSystem::CanPurchase(*newbie);
                                      }};

// Grants no offer of its own: it only activates the first-charge package.
constexpr PackageGrant kActiveFirstCharge{[](framework::EntityScene& rootScene, std::string_view) {
                                              // The id is unused, so this runs the same way
                                              // whichever offer the id names.
                                              auto* firstCharge = GetFamily<FirstChargePackageComponent>(rootScene);
                                              if (!firstCharge ||
                                                  !FirstChargePackageComponentSystem::Active(*firstCharge))
                                                  return false;
                                              economy::WindowPort& windows = economy::Windows::Get();
                                              // Reached only after Active returned true; a closed
                                              // window is left closed, not opened by the refresh.
                                              if (windows.IsWindowOpen(economy::WindowType::UIInGameStore))
                                                  windows.RefreshWindow(economy::WindowType::UIInGameStore);
                                              // Still false after an activation: true would report
                                              // the offer of this id as granted, and no offer was
                                              // looked up here.
                                              return false;
                                          },
                                          nullptr};

} // namespace

// -- Daily resets ------------------------------------------------------------------------------------------

void StoreDailyReset::ResetGemAdItem(framework::EntityScene& rootScene) {
    const auto* trade = GetFamily<GemTradeComponent>(rootScene);
    // The ad item is a component of the trade, while the purchase items sit in its dictionary;
    // this reset therefore doesn't walk the dictionary and leaves the gem packs alone.
    if (auto* item = trade ? trade->GetComponent<GemTradeAdItem>() : nullptr)
        GemTradeAdItemSystem::ResetRewardTimes(*item);
}

void StoreDailyReset::ResetMusicalCoinAdItem(framework::EntityScene& rootScene) {
    const auto* trade = GetFamily<MusicalCoinTradeComponent>(rootScene);
    if (auto* item = trade ? trade->GetComponent<MusicalCoinTradeAdItem>() : nullptr)
        MusicalCoinTradeAdItemSystem::ResetRewardTimes(*item);
}

void StoreDailyReset::ResetAlarmClockItems(framework::EntityScene& rootScene) {
    // The reset function is itself the visitor, so each live item is reset on its own and an empty
    // dictionary means no call at all.
    ForEachItem<AlarmClockTradeComponent, AlarmClockTradePurchaseItem>(
        rootScene, &AlarmClockTradePurchaseItemSystem::ResetRewardTimes);
}

void StoreDailyReset::ResetPropItems(framework::EntityScene& rootScene) {
    ForEachItem<PropTradeComponent, PropTradePurchaseItem>(rootScene, &PropTradePurchaseItemSystem::ResetRewardTimes);
}

void StoreDailyReset::ResetRandomGift(framework::EntityScene& rootScene) {
    // The gift has no list of items; the family component holds the count to restore.
    if (auto* gift = GetFamily<RandomGiftComponent>(rootScene)) RandomGiftComponentSystem::ResetRewardTimes(*gift);
}

void StoreDailyReset::ResetAdTicketPackages(framework::EntityScene& rootScene) {
    ForEachItem<AdTicketPackageComponent, AdTicketPackageItem>(rootScene, &AdTicketPackageItemSystem::DailyTimesReset);
}

void StoreDailyReset::ResetGiftPackages(framework::EntityScene& rootScene) {
    ForEachItem<GiftPackageComponent, GiftPackageItem>(rootScene, &GiftPackageItemSystem::DailyTimesReset);
}

async::Task<> InGameStoreFeatureActiveEventStartAction::Run(framework::EntityScene& scene,
                                                            InGameStoreFeatureActiveEvent) {
    // The countdown belongs to the first-charge family; without it the event has no effect here.
    if (auto* firstCharge = GetFamily<FirstChargePackageComponent>(scene))
        FirstChargePackageComponentSystem::StartAction(*firstCharge);
    co_return;
}

// The three functions given to ListGrant must take the same Item type, or the call doesn't
// compile. The slot has no such guard: every pair has the type PackageGrant, so a family put in
// the wrong slot would still build.
void FillStorePackageGrants(PackageGrantHandlers& handlers) {
    handlers.Fill(PackageGrantHandler::AdTicketPackage,
                  ListGrant<AdTicketPackageComponent, AdTicketPackageItem, &AdTicketPackageItemSystem::GetOfferId,
                            &AdTicketPackageItemSystem::Purchase, &AdTicketPackageItemSystem::CanPurchase>());
    handlers.Fill(PackageGrantHandler::GemTrade,
                  ListGrant<GemTradeComponent, GemTradePurchaseItem, &GemTradePurchaseItemSystem::GetOfferId,
                            &GemTradePurchaseItemSystem::Purchase, &GemTradePurchaseItemSystem::CanPurchase>());
    handlers.Fill(
        PackageGrantHandler::MusicalCoin,
        ListGrant<MusicalCoinTradeComponent, MusicalCoinTradePurchaseItem,
                  &MusicalCoinTradePurchaseItemSystem::GetOfferId, &MusicalCoinTradePurchaseItemSystem::Purchase,
                  &MusicalCoinTradePurchaseItemSystem::CanPurchase>());
    handlers.Fill(PackageGrantHandler::RemoveAd, kRemoveAd);
    handlers.Fill(PackageGrantHandler::GiftPackage,
                  ListGrant<GiftPackageComponent, GiftPackageItem, &GiftPackageItemSystem::GetOfferId,
                            &GiftPackageItemSystem::Purchase, &GiftPackageItemSystem::CanPurchase>());
    handlers.Fill(PackageGrantHandler::NewbiePackage, kNewbiePackage);
    // The check here is CanShow, where the other lists use CanPurchase. Purchase tests
    // hasPurchased alone, so a condition added to CanShow does not make Purchase refuse.
    handlers.Fill(PackageGrantHandler::SpecialProductionLine,
                  ListGrant<SpecialProductionLineComponent, SpecialProductionLineItem,
                            &SpecialProductionLineItemSystem::GetOfferId, &SpecialProductionLineItemSystem::Purchase,
                            &SpecialProductionLineItemSystem::CanShow>());
    handlers.Fill(PackageGrantHandler::ActiveFirstCharge, kActiveFirstCharge);
}

} // namespace offers
