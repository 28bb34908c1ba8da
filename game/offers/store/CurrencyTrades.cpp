/*
 * Both trades run through one set of templates, and `TradeKind` supplies the table, currency and
 * events for each item type; the public systems below are thin wrappers that pick the type. A
 * claim or a pack purchase checks the reward set first, then changes the item's saved state, adds
 * the currency and publishes its event on the scene. Rows are looked up by the item's
 * configuration id at each use, so an item needs that id before its row is read. The gem ad item
 * adds a wait timer to this, which claims start or lengthen, ticks run down and a load resumes.
 */
#include "game/offers/store/CurrencyTrades.h"

#include "game/config/AdConfig.h"
#include "game/economy/Numeric.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {
namespace {

using economy::CurrencyType;

/// How the two trades differ.
template <class Item> struct TradeKind;

// An ad item needs a claim event and a refresh event, because its count is restored daily. The
// packs further down carry a success event instead, having no daily count to restore.
template <> struct TradeKind<GemTradeAdItem> {
    using Table = config::TbGemAd;
    static constexpr CurrencyType currency = CurrencyType::Gem;
    using ClaimEvent = GemTradeAdItemClaimRewardEvent;
    using RefreshEvent = GemTradeAdItemDailyTimesRefreshEvent;
};
template <> struct TradeKind<MusicalCoinTradeAdItem> {
    using Table = config::TbMusicalCoinAd;
    static constexpr CurrencyType currency = CurrencyType::MusicalCoin;
    using ClaimEvent = MusicalCoinTradeAdItemClaimRewardEvent;
    using RefreshEvent = MusicalCoinTradeAdItemDailyTimesRefreshEvent;
};
template <> struct TradeKind<GemTradePurchaseItem> {
    using Table = config::TbGemPurchase;
    static constexpr CurrencyType currency = CurrencyType::Gem;
    using SuccessEvent = GemTradePurchaseItemPurchaseSuccessEvent;
};
template <> struct TradeKind<MusicalCoinTradePurchaseItem> {
    using Table = config::TbMusicalCoinPurchase;
    static constexpr CurrencyType currency = CurrencyType::MusicalCoin;
    using SuccessEvent = MusicalCoinTradePurchaseItemPurchaseSuccessEvent;
};

// `TradeKind` picks the table from the static type of the item, so the `DocData` methods can share
// this one body. It must return a reference, as `DocData` passes the row on by reference.
template <class Item> const auto& RowOf(const Item& item) {
    return economy::LoadedTables().Get<typename TradeKind<Item>::Table>().Get(StoreItemHelper::ConfigIdOf(item));
}

// `GetOfferId` returns this same name, and the reward checks of claims and purchases are given it
// too.
template <class Item> std::string OfferName(const Item& item) {
    return OfferIdentity<typename TradeKind<Item>::Table>(StoreItemHelper::ConfigIdOf(item));
}

void AddCurrency(CurrencyType type, int32_t amount) {
    economy::NumericHelper::AddCurrency({type, 0, amount});
}

// -- Ad items ----------------------------------------------------------------------------------------------

template <class Item> void AwakeAdItem(Item& self, int32_t configId) {
    // The id goes in first: `DocData` on the next line finds the row through it.
    self.template AddComponent<economy::ConfigIdComponent>(configId);
    self.claimedRewardTimes = self.DocData().MaxTimes;
}

/// The claim, with `startTimer` run between counting it and paying it.
template <class Item, class StartTimer> bool ClaimAdItem(Item& self, StartTimer&& startTimer) {
    // With one claim left the count goes to 0 and the next call stops here, so claiming never
    // makes it negative.
    if (self.claimedRewardTimes <= 0) return false;
    // The reward is checked before the count is lowered, so an empty set does not use up a claim.
    const config::DocReward* reward = StoreItemHelper::CheckedFirstReward(self.DocData().RewardSet, OfferName(self));
    if (!reward) return false;
    --self.claimedRewardTimes;
    // By the time the currency is added and the claim event goes out, the count is already lowered
    // and the wait already handled, so listeners see the finished state of both.
    startTimer();
    AddCurrency(TradeKind<Item>::currency, reward->Count);
    PublishOnScene(self, typename TradeKind<Item>::ClaimEvent{});
    return true;
}

template <class Item> void ResetAdItem(Item& self) {
    // The count is set, not added to, so unused claims do not carry over: with MaxTimes 5 and 2
    // left, the reset gives 5, not 7.
    self.claimedRewardTimes = self.DocData().MaxTimes;
    PublishOnScene(self, typename TradeKind<Item>::RefreshEvent{});
}

// -- Packs -------------------------------------------------------------------------------------------------

template <class Item> int32_t OriginValue(const Item& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}

template <class Item> int32_t FirstTimeValue(const Item& self) {
    // A Count of 1,500,000,000 would double to 3,000,000,000, beyond int32_t; saturation holds it
    // at 2,147,483,647 instead of wrapping to a negative grant.
    return economy::Numeric::SaturatingMultiply(OriginValue(self), 2);
}

template <class Item> int32_t PackValue(const Item& self) {
    return self.isFirstPurchase ? FirstTimeValue(self) : OriginValue(self);
}

template <class Item> bool PurchasePack(Item& self) {
    // This check must come before `PackValue`, which reads the first reward and throws on an empty
    // set.
    if (!StoreItemHelper::CheckedFirstReward(self.DocData().RewardSet, OfferName(self))) return false;
    // The value is taken while `isFirstPurchase` still holds its old state. For a Count of 100 the
    // first grant gives 200 and later ones 100; clearing the flag earlier would lose the doubling.
    const int32_t value = PackValue(self);
    AddCurrency(TradeKind<Item>::currency, value);
    // Cleared before the event, so a listener that asks for the reward value gets that of the next
    // grant.
    self.isFirstPurchase = false;
    PublishOnScene(self, typename TradeKind<Item>::SuccessEvent{StoreItemHelper::ConfigIdOf(self)});
    return true;
}

// The dictionary component is created first because `AddEveryRow` fills it with a pack for each
// table row, under the family entity.
template <class Family, class Pack> void AwakeTrade(Family& self) {
    auto& dict = self.template AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<Pack>(
        dict, self, economy::LoadedTables().Get<typename TradeKind<Pack>::Table>());
}

} // namespace

const config::DocGemAd& GemTradeAdItem::DocData() const {
    return RowOf(*this);
}
const config::DocGemPurchase& GemTradePurchaseItem::DocData() const {
    return RowOf(*this);
}
const config::DocMusicalCoinAd& MusicalCoinTradeAdItem::DocData() const {
    return RowOf(*this);
}
const config::DocMusicalCoinPurchase& MusicalCoinTradePurchaseItem::DocData() const {
    return RowOf(*this);
}

// -- The gem trade -----------------------------------------------------------------------------------------

economy::ConfigIdChildDictComponent& GemTradeComponentSystem::GetChildDict(const GemTradeComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}

int32_t GemTradeAdItemSystem::GetRewardValue(const GemTradeAdItem& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}

bool GemTradeAdItemSystem::HasTimer(const GemTradeAdItem& self) {
    // An item whose timer reference is empty counts as not waiting.
    const economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && timer->hasTimer;
}

bool GemTradeAdItemSystem::ClaimReward(GemTradeAdItem& self) {
    // The result of `StartTimer` is dropped on purpose of the order above: false means a
    // lengthened wait or no timer, and the claim is paid in either case.
    return ClaimAdItem(self, [&] { StartTimer(self); });
}

bool GemTradeAdItemSystem::StartTimer(GemTradeAdItem& self) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    if (!timer) return false;
    // In 64 bits: a long wait in seconds would overflow 32-bit milliseconds.
    const int64_t duration =
        economy::Numeric::SecondsToMilliseconds(economy::LoadedTables().Get<config::TbAdConfig>()->GemAdSpawnDuration);
    // A claim during a running wait adds to it: with 20,000 ms left and a duration of 60,000 ms,
    // 80,000 ms remain. The call then returns false, so the start event is not published a second
    // time for the same wait.
    if (!economy::WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(
            *timer, framework::TimerInvokeType::GemTradeAdItemTimer, duration, self))
        return false;
    PublishOnScene(self, StoreGemAdActionStartEvent{self});
    return true;
}

void GemTradeAdItemSystem::StopTimer(GemTradeAdItem& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Stop(*timer);
    // Published even when there was no timer to stop.
    PublishOnScene(self, StoreGemAdActionStopEvent{self});
}

void GemTradeAdItemSystem::ContinueActionTimer(GemTradeAdItem& self) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    // The timer is given this item and its handler type again, since its ticks must reach the
    // loaded entity. The start event goes out only if a wait was really resumed.
    if (timer && economy::WrapRepeatedRestTimerSystem::ContinueWithTarget(
                     *timer, framework::TimerInvokeType::GemTradeAdItemTimer, self))
        PublishOnScene(self, StoreGemAdActionStartEvent{self});
}

void GemTradeAdItemSystem::ResetRewardTimes(GemTradeAdItem& self) {
    ResetAdItem(self);
}

int32_t GemTradePurchaseItemSystem::GetOriginRewardValue(const GemTradePurchaseItem& self) {
    return OriginValue(self);
}
int32_t GemTradePurchaseItemSystem::GetFirstTimeRewardValue(const GemTradePurchaseItem& self) {
    return FirstTimeValue(self);
}
int32_t GemTradePurchaseItemSystem::GetRewardValue(const GemTradePurchaseItem& self) {
    return PackValue(self);
}
bool GemTradePurchaseItemSystem::Purchase(GemTradePurchaseItem& self) {
    return PurchasePack(self);
}
bool GemTradePurchaseItemSystem::CanPurchase(const GemTradePurchaseItem& self) {
    // Packs have no purchase limit, so the reward list alone decides; `isFirstPurchase` changes
    // the amount, not the permission.
    return !self.DocData().RewardSet.RewardList.empty();
}
std::string GemTradePurchaseItemSystem::GetOfferId(const GemTradePurchaseItem& self) {
    return OfferName(self);
}

// -- The musical-coin trade --------------------------------------------------------------------------------

economy::ConfigIdChildDictComponent&
MusicalCoinTradeComponentSystem::GetChildDict(const MusicalCoinTradeComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}

int32_t MusicalCoinTradeAdItemSystem::GetRewardValue(const MusicalCoinTradeAdItem& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}

bool MusicalCoinTradeAdItemSystem::ClaimReward(MusicalCoinTradeAdItem& self) {
    // This trade has no wait, so the step between counting and paying is empty.
    return ClaimAdItem(self, [] {});
}

void MusicalCoinTradeAdItemSystem::ResetRewardTimes(MusicalCoinTradeAdItem& self) {
    ResetAdItem(self);
}

int32_t MusicalCoinTradePurchaseItemSystem::GetOriginRewardValue(const MusicalCoinTradePurchaseItem& self) {
    return OriginValue(self);
}
int32_t MusicalCoinTradePurchaseItemSystem::GetFirstTimeRewardValue(const MusicalCoinTradePurchaseItem& self) {
    return FirstTimeValue(self);
}
int32_t MusicalCoinTradePurchaseItemSystem::GetRewardValue(const MusicalCoinTradePurchaseItem& self) {
    return PackValue(self);
}
bool MusicalCoinTradePurchaseItemSystem::Purchase(MusicalCoinTradePurchaseItem& self) {
    return PurchasePack(self);
}
bool MusicalCoinTradePurchaseItemSystem::CanPurchase(const MusicalCoinTradePurchaseItem& self) {
    return !self.DocData().RewardSet.RewardList.empty();
}
std::string MusicalCoinTradePurchaseItemSystem::GetOfferId(const MusicalCoinTradePurchaseItem& self) {
    return OfferName(self);
}

// -- Lifecycle and the wait timer ----------------------------------------------------------------------------

void GemTradeComponentAwakeSystem::Awake(GemTradeComponent& self) {
    // The ad item reads its row as soon as it is created, so the ad table must have a row with id
    // 1. The argument is typed int32_t to match the item's awake system.
    self.AddComponent<GemTradeAdItem>(int32_t{1});
    AwakeTrade<GemTradeComponent, GemTradePurchaseItem>(self);
}

void MusicalCoinTradeComponentAwakeSystem::Awake(MusicalCoinTradeComponent& self) {
    self.AddComponent<MusicalCoinTradeAdItem>(int32_t{1});
    AwakeTrade<MusicalCoinTradeComponent, MusicalCoinTradePurchaseItem>(self);
}

void GemTradeAdItemAwakeSystem::Awake(GemTradeAdItem& self, const int32_t& configId) {
    AwakeAdItem(self, configId);
    // The timer is made as a child of the item, which is where the deserialize system looks for it
    // after a load.
    self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
}

void GemTradeAdItemDeserializeSystem::Deserialize(GemTradeAdItem& self) {
    // The reference must be restored before the wait is continued; with an empty one
    // `ContinueActionTimer` does nothing.
    self.actionTimer = economy::LastChildOf<economy::WrapRepeatedRestTimer>(self);
    GemTradeAdItemSystem::ContinueActionTimer(self);
}

void MusicalCoinTradeAdItemAwakeSystem::Awake(MusicalCoinTradeAdItem& self, const int32_t& configId) {
    AwakeAdItem(self, configId);
}

void GemTradeAdItemStartTimer::Run(GemTradeAdItem* self) {
    if (!self) return;
    economy::WrapRepeatedRestTimer* timer = self->actionTimer.Get();
    if (!timer) return;
    // The repeated event also goes out on the last tick, ahead of the stop event. A wait of 3,000
    // ms gives three repeated events, leaving 2,000, 1,000 and 0 ms, and the third is followed by
    // the stop.
    const bool ended = economy::WrapRepeatedRestTimerSystem::Run(*timer);
    PublishOnScene(*self, StoreGemAdActionRepeatedEvent{});
    if (ended) GemTradeAdItemSystem::StopTimer(*self);
}

} // namespace offers
