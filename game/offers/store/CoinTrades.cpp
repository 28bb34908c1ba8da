/*
 * Sells alarm-clock items, props and a random gift for MusicalCoin, each with a limited number of
 * claims that a reset refills. The three share templates: CoinTradeKind ties an item type to its
 * table and refresh event, and the public system functions forward to the shared helpers. A
 * purchase goes through Pay, which checks everything, takes one claim and charges the price; then
 * the first two kinds grant their reward set, while the random gift publishes an event instead.
 * Prices, limits and rewards are read from the loaded tables through DocData on each use, so an
 * item's config id must be in place before its first DocData call.
 */
#include "game/offers/store/CoinTrades.h"

#include <string>

#include "game/economy/NumericHelper.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/store/StoreItemHelper.h"
#include "game/production/live/LiveEvents.h"

namespace offers {
namespace {

// Declared without a body on purpose: using a shared template that needs the table or event with
// an item type that has no specialization fails to compile.
template <class Item> struct CoinTradeKind;

template <> struct CoinTradeKind<AlarmClockTradePurchaseItem> {
    using Table = config::TbAlarmClockPurchase;
    using RefreshEvent = AlarmClockTradePurchaseItemDailyTimesRefreshEvent;
};
template <> struct CoinTradeKind<PropTradePurchaseItem> {
    using Table = config::TbMusicalCoinShop;
    using RefreshEvent = PropTradePurchaseItemDailyTimesRefreshEvent;
};
template <> struct CoinTradeKind<RandomGiftComponent> {
    using Table = config::TbRandomGift;
    using RefreshEvent = RandomGiftComponentDailyTimesRefreshEvent;
};

economy::CurrencyInfo Coins(int32_t amount) {
    return {economy::CurrencyType::MusicalCoin, 0, amount};
}

// Looks at the coins only. An item with no claims left can still pass, so CanPurchase and
// CanClaimReward answer separate questions and only Pay combines them.
template <class Item> bool CanPay(const Item& self) {
    return economy::NumericHelper::CanCurrencyCost(Coins(self.DocData().Price));
}

/// The purchase up to the payment: the claim, the coins and the reward set are all checked first.
template <class Item> bool Pay(Item& self, int32_t rowId) {
    // claimedRewardTimes counts the claims still left, not those made: with 1 left a purchase
    // lowers it to 0, and the next call is refused here before the price is looked up.
    if (self.claimedRewardTimes <= 0 || !CanPay(self)) return false;
    const auto& row = self.DocData();
    using Table = typename CoinTradeKind<Item>::Table;
    // Must stay above the decrement, so that a refused reward set costs neither a claim nor coins.
    if (!StoreItemHelper::CheckedFirstReward(row.RewardSet, OfferIdentity<Table>(rowId))) return false;
    --self.claimedRewardTimes;
    return economy::NumericHelper::CostCurrency(Coins(row.Price));
}

/// The alarm-clock and prop items: paid, then their whole reward set.
template <class Item> bool PurchaseRewardSet(Item& self) {
    if (!Pay(self, StoreItemHelper::ConfigIdOf(self))) return false;
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        economy::RewardHelper::GetRewards(*scene, self.DocData().RewardSet.RewardList);
    return true;
}

template <class Item> void Reset(Item& self) {
    // Sets the count rather than adding to it, so unused claims do not carry over: with MaxTimes 3
    // and 1 left, the result is 3, not 4. The event goes out afterwards, so its listeners can read
    // the refilled count.
    self.claimedRewardTimes = self.DocData().MaxTimes;
    PublishOnScene(self, typename CoinTradeKind<Item>::RefreshEvent{});
}

template <class Item> void AwakeItem(Item& self, int32_t configId) {
    // Has to come before DocData, which finds the item's row through this id.
    self.template AddComponent<economy::ConfigIdComponent>(configId);
    self.claimedRewardTimes = self.DocData().MaxTimes;
}

// Item cannot be deduced from the argument, so callers name it; it selects the table whose rows
// fill the dictionary.
template <class Item, class Family> void AwakeFamily(Family& self) {
    auto& dict = self.template AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<Item>(
        dict, self, economy::LoadedTables().Get<typename CoinTradeKind<Item>::Table>());
}

// The gift's row is picked by the store config instead of an id on the component, so every
// RandomGiftComponent resolves to the same row.
int32_t RandomGiftRowId() {
    return economy::LoadedTables().Get<config::TbStoreConfig>()->RandomGiftId;
}

} // namespace

const config::DocAlarmClockPurchase& AlarmClockTradePurchaseItem::DocData() const {
    return economy::LoadedTables().Get<config::TbAlarmClockPurchase>().Get(StoreItemHelper::ConfigIdOf(*this));
}
const config::DocMusicalCoinShop& PropTradePurchaseItem::DocData() const {
    return economy::LoadedTables().Get<config::TbMusicalCoinShop>().Get(StoreItemHelper::ConfigIdOf(*this));
}
const config::DocRandomGift& RandomGiftComponent::DocData() const {
    return economy::LoadedTables().Get<config::TbRandomGift>().Get(RandomGiftRowId());
}

economy::ConfigIdChildDictComponent&
AlarmClockTradeComponentSystem::GetChildDict(const AlarmClockTradeComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}
economy::ConfigIdChildDictComponent& PropTradeComponentSystem::GetChildDict(const PropTradeComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}

bool AlarmClockTradePurchaseItemSystem::CanPurchase(const AlarmClockTradePurchaseItem& self) {
    return CanPay(self);
}
bool AlarmClockTradePurchaseItemSystem::CanClaimReward(const AlarmClockTradePurchaseItem& self) {
    return self.claimedRewardTimes > 0;
}
bool AlarmClockTradePurchaseItemSystem::Purchase(AlarmClockTradePurchaseItem& self) {
    return PurchaseRewardSet(self);
}
void AlarmClockTradePurchaseItemSystem::ResetRewardTimes(AlarmClockTradePurchaseItem& self) {
    Reset(self);
}

bool PropTradePurchaseItemSystem::CanPurchase(const PropTradePurchaseItem& self) {
    return CanPay(self);
}
bool PropTradePurchaseItemSystem::CanClaimReward(const PropTradePurchaseItem& self) {
    return self.claimedRewardTimes > 0;
}
bool PropTradePurchaseItemSystem::Purchase(PropTradePurchaseItem& self) {
    return PurchaseRewardSet(self);
}
void PropTradePurchaseItemSystem::ResetRewardTimes(PropTradePurchaseItem& self) {
    Reset(self);
}

bool RandomGiftComponentSystem::CanPurchase(const RandomGiftComponent& self) {
    return CanPay(self);
}
bool RandomGiftComponentSystem::CanClaimReward(const RandomGiftComponent& self) {
    return self.claimedRewardTimes > 0;
}
// The live-gift model credits the gift with the first reward's Count; the set is checked before the coins go.
bool RandomGiftComponentSystem::Purchase(RandomGiftComponent& self) {
    if (!Pay(self, RandomGiftRowId())) return false;
    // Published only after payment, so listeners see the lowered claim count. No reward is granted
    // in this function itself.
    PublishOnScene(self, production::MusicCoinRandomGiftEvent{self});
    return true;
}
void RandomGiftComponentSystem::ResetRewardTimes(RandomGiftComponent& self) {
    Reset(self);
}

void AlarmClockTradeComponentAwakeSystem::Awake(AlarmClockTradeComponent& self) {
    AwakeFamily<AlarmClockTradePurchaseItem>(self);
}
void PropTradeComponentAwakeSystem::Awake(PropTradeComponent& self) {
    AwakeFamily<PropTradePurchaseItem>(self);
}
void AlarmClockTradePurchaseItemAwakeSystem::Awake(AlarmClockTradePurchaseItem& self, const int32_t& configId) {
    AwakeItem(self, configId);
}
void PropTradePurchaseItemAwakeSystem::Awake(PropTradePurchaseItem& self, const int32_t& configId) {
    AwakeItem(self, configId);
}
void RandomGiftComponentAwakeSystem::Awake(RandomGiftComponent& self) {
    // Needs no config id component first, unlike AwakeItem, because the gift's DocData takes its
    // row from the store config.
    self.claimedRewardTimes = self.DocData().MaxTimes;
}

} // namespace offers
