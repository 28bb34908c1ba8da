/*
 * Carries out the store's one-time ad removals and builds the identity each is sold under. KindOf
 * turns an item's class into a record of how it differs from the others, so one set of functions
 * serves all three. GrantOffer compares each item's identity with the offer and hands a match to
 * Purchase, which pays, changes the root scene's AdComponent and announces the result. The saved
 * hasPurchased flag is what stops a second grant.
 */
#include "game/offers/ads/RemoveAdComponent.h"

#include <stdexcept>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdEvents.h"

namespace offers {
namespace {

/// How the three items differ.
struct RemoveAdKind {
    // A pointer to the config field and not the id itself, so the id is read from the loaded
    // tables at each use.
    int32_t config::DocStoreConfig::*rowId;
    bool grantsGems;
    void (*remove)(AdComponent&);
    void (*announce)(const framework::Entity&);
};

// Each instance fixes its event type, so publishers of different events fit the one function
// pointer type in RemoveAdKind.
template <class Event> void Announce(const framework::Entity& item) {
    PublishOnScene(item, Event{});
}

const RemoveAdKind& KindOf(const RemoveAdItem& item) {
    // The records are static because the function returns references to them.
    static constexpr RemoveAdKind allAds{&config::DocStoreConfig::RemoveAllAdsPermanentlyId, true,
                                         &AdComponentSystem::RemoveAllAdsPermanently,
                                         &Announce<RemoveAllAdsPermanentlyPurchaseEvent>};
    static constexpr RemoveAdKind interstitials{&config::DocStoreConfig::RemoveInterstitialAdId, false,
                                                &AdComponentSystem::RemoveInterstitialAd,
                                                &Announce<RemoveInterstitialAdPurchaseEvent>};
    static constexpr RemoveAdKind rewarded{&config::DocStoreConfig::RemoveRewardAdId, true,
                                           &AdComponentSystem::RemoveRewardAd, &Announce<RemoveRewardAdPurchaseEvent>};
    if (framework::IsA<RemoveAllAdsPermanentlyComponent>(item)) return allAds;
    if (framework::IsA<RemoveInterstitialAdComponent>(item)) return interstitials;
    if (framework::IsA<RemoveRewardAdComponent>(item)) return rewarded;
    throw std::logic_error("not an ad removal: " + std::string(item.Type().ShortName()));
}

template <class Item> bool GrantIfMatching(RemoveAdComponent& self, std::string_view offerId) {
    Item* item = self.GetComponent<Item>();
    // Evaluated left to right: a missing item, another identity or an item already granted gives
    // false, and Purchase is reached only on a match.
    return item && RemoveAdItemSystem::GetOfferId(*item) == offerId && RemoveAdItemSystem::Purchase(*item);
}

} // namespace

namespace RemoveAdItemSystem {

bool Purchase(RemoveAdItem& self) {
    if (self.hasPurchased) return false;
    const RemoveAdKind& kind = KindOf(self);
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    AdComponent* ad = scene ? scene->GetComponent<AdComponent>() : nullptr;
    if (!ad) throw std::logic_error("the root scene has no AdComponent");
    // Read before anything changes, since it throws when the row has no reward; the item then
    // stays ungranted and can be tried again.
    const int32_t gems = kind.grantsGems ? GetRewardOneAmount(self) : 0;
    // Set before the payment and the events, so a handler that calls Purchase again for this item
    // gets false and no second payment.
    self.hasPurchased = true;
    if (kind.grantsGems) economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, gems});
    kind.remove(*ad);
    kind.announce(self);
    return true;
}

const config::DocRemoveAd& DocData(const RemoveAdItem& self) {
    const config::Tables& tables = economy::LoadedTables();
    // Two lookups: the store config's field gives the id, and that id finds the row. If
    // RemoveRewardAdId is 3, the rewarded item uses row 3 and, with that row's Id, the identity
    // "TbRemoveAd:3".
    return tables.Get<config::TbRemoveAd>().Get((*tables.Get<config::TbStoreConfig>()).*KindOf(self).rowId);
}

int32_t GetRewardOneAmount(const RemoveAdItem& self) {
    return DocData(self).RewardSet.GetFirstReward().Count;
}

std::string GetOfferId(const RemoveAdItem& self) {
    return "TbRemoveAd:" + std::to_string(DocData(self).Id);
}

} // namespace RemoveAdItemSystem

namespace RemoveAdComponentSystem {

bool GrantOffer(RemoveAdComponent& self, std::string_view offerId) {
    // Three separate results, because joining the calls with || would stop at the first grant and
    // leave out a later item with the same identity.
    const bool all = GrantIfMatching<RemoveAllAdsPermanentlyComponent>(self, offerId);
    const bool interstitials = GrantIfMatching<RemoveInterstitialAdComponent>(self, offerId);
    const bool rewarded = GrantIfMatching<RemoveRewardAdComponent>(self, offerId);
    return all || interstitials || rewarded;
}

} // namespace RemoveAdComponentSystem

void RemoveAdComponentAwakeSystem::Awake(RemoveAdComponent& self) {
    // GrantIfMatching looks the items up by class, so one not added here or restored from a save
    // could not be granted.
    self.AddComponent<RemoveAllAdsPermanentlyComponent>();
    self.AddComponent<RemoveInterstitialAdComponent>();
    self.AddComponent<RemoveRewardAdComponent>();
}

} // namespace offers
