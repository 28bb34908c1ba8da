/*
 * Sells and pays out the battle pass's store items: the premium track, a point pack, two ad items
 * and the currency packs. An item reads its terms from its table row through DocData, checks that
 * a claim is left, grants the row's rewards on its scene and publishes an event. In all of them
 * but the premium track, claimedRewardTimes holds the claims still left, not those used: it starts
 * at the row's MaxTimes and falls by one per payout. The premium track has a single flag instead,
 * which also opens the high rewards of the tiers.
 */
#include "game/offers/battlepass/BattlePassStoreComponent.h"

#include "game/economy/RewardHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/battlepass/BattlePassComponent.h"
#include "game/offers/battlepass/BattlePassEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {
namespace {

// The single items use row 1 of their table.
constexpr int32_t kSingleRow = 1;

// Hands out a reference to the table's row, so callers read the configured values directly and
// items keep no copy of them except their remaining claims.
template <class Table> const auto& Row(int32_t rowId) {
    return economy::LoadedTables().Get<Table>().Get(rowId);
}

/// Grants every reward of `rewards` on the item's scene.
void GrantAll(const framework::Entity& item, const config::DocRewardSet& rewards) {
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(item))
        economy::RewardHelper::GetRewards(*scene, rewards.RewardList);
}

// -- The ad items ------------------------------------------------------------------------------------------

/// How the two ad items differ.
template <class Item> struct AdItemKind;

// Ties an ad item to its table and its two events, which is all the shared templates below need to
// know. The primary template is only declared, so using them with an item that has no
// specialization fails to compile.
template <> struct AdItemKind<BattlePassPointAdItem> {
    using Table = config::TbBattlePassPointAd;
    using ClaimEvent = BattlePassPointAdItemClaimRewardEvent;
    using RefreshEvent = BattlePassPointAdItemDailyTimesRefreshEvent;
};
template <> struct AdItemKind<BattlePassMusicalCoinTradeAdItem> {
    using Table = config::TbBattlePassMusicalCoinAd;
    using ClaimEvent = BPMusicalCoinTradeAdItemClaimRewardEvent;
    using RefreshEvent = BPMusicalCoinTradeAdItemDailyTimesRefreshEvent;
};

// The table follows from the item's type and the row from its id component, so that component has
// to be in place before DocData is called.
template <class Item> const auto& AdItemRow(const Item& item) {
    return Row<typename AdItemKind<Item>::Table>(StoreItemHelper::ConfigIdOf(item));
}

template <class Item> void AwakeAdItem(Item& self, int32_t configId) {
    // The id goes in first, because DocData on the next line finds the row through it.
    self.template AddComponent<economy::ConfigIdComponent>(configId);
    self.claimedRewardTimes = self.DocData().MaxTimes;
}

template <class Item> bool ClaimAdItem(Item& self) {
    // Keeps the counter from going below 0. With MaxTimes 3, three claims take it from 3 to 0 and
    // a fourth is refused until ResetAdItem refills it.
    if (self.claimedRewardTimes <= 0) return false;
    // Checked before the claim is counted: an empty set refuses it instead of failing halfway.
    const config::DocReward* reward = StoreItemHelper::CheckedFirstReward(
        self.DocData().RewardSet, OfferIdentity<typename AdItemKind<Item>::Table>(StoreItemHelper::ConfigIdOf(self)));
    if (!reward) return false;
    // Counted before the grant and the event, so whoever reacts to either reads the number of
    // claims that remain.
    --self.claimedRewardTimes;
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        economy::RewardHelper::GetReward(*scene, *reward);
    PublishOnScene(self, typename AdItemKind<Item>::ClaimEvent{});
    return true;
}

template <class Item> void ResetAdItem(Item& self) {
    // Set to the maximum, not added to it, so unused claims do not pile up: 1 left of 3 becomes 3,
    // not 4. A repeated reset leaves the same number.
    self.claimedRewardTimes = self.DocData().MaxTimes;
    PublishOnScene(self, typename AdItemKind<Item>::RefreshEvent{});
}

} // namespace

const config::DocBattlePassPurchase& BattlePassPurchase::DocData() const {
    // This item carries no row id of its own, so the row is fixed here and in GetOfferId; the two
    // must name the same row.
    return Row<config::TbBattlePassPurchase>(kSingleRow);
}
const config::DocBPPointPurchase& BattlePassPointPurchase::DocData() const {
    return Row<config::TbBPPointPurchase>(kSingleRow);
}
const config::DocBattlePassPointAd& BattlePassPointAdItem::DocData() const {
    return AdItemRow(*this);
}
const config::DocBattlePassMusicalCoinAd& BattlePassMusicalCoinTradeAdItem::DocData() const {
    return AdItemRow(*this);
}
const config::DocBattlePassCurrency& BattlePassCurrencyPackPurchaseItem::DocData() const {
    return Row<config::TbBattlePassCurrency>(StoreItemHelper::ConfigIdOf(*this));
}

// -- The premium track -------------------------------------------------------------------------------------

bool BattlePassPurchaseSystem::Purchase(BattlePassPurchase& self) {
    // A second grant of the same purchase ends here with false and pays nothing.
    if (self.hasPurchased) return false;
    // Set before the rewards and the event, so listeners that ask HasPurchased or CanGetHighReward
    // already see the premium track as owned.
    self.hasPurchased = true;
    GrantAll(self, self.DocData().RewardSet);
    PublishOnScene(self, BattlePassPurchaseEvent{self});
    return true;
}

bool BattlePassPurchaseSystem::CanPurchase(const BattlePassPurchase& self) {
    return !self.hasPurchased;
}

std::string BattlePassPurchaseSystem::GetOfferId(const BattlePassPurchase&) {
    // The grant handlers compare this text with the identity of a purchase, so it must come from
    // the table and row that DocData reads.
    return OfferIdentity<config::TbBattlePassPurchase>(kSingleRow);
}

bool BattlePassPurchaseSystem::HasPurchased(const framework::EntityScene& rootScene) {
    const auto* premium = BattlePassStoreComponentSystem::GetItem<BattlePassPurchase>(rootScene);
    // A scene without the store item counts as not owned, which keeps the high rewards closed.
    return premium && premium->hasPurchased;
}

// -- The point pack ----------------------------------------------------------------------------------------

bool BattlePassPointPurchaseSystem::Purchase(BattlePassPointPurchase& self) {
    if (!CanPurchase(self)) return false;
    GrantAll(self, self.DocData().RewardSet);
    // Lowered after the grant, so an exception thrown while granting leaves the claim count as it
    // was; the event follows and shows the new count.
    --self.claimedRewardTimes;
    PublishOnScene(self, BattlePassPointPurchaseEvent{self});
    return true;
}

bool BattlePassPointPurchaseSystem::CanPurchase(const BattlePassPointPurchase& self) {
    return self.claimedRewardTimes > 0;
}

bool BattlePassPointPurchaseSystem::IsOffered(const BattlePassPointPurchase& self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    // Having claims left is not enough for sale: the premium track must be owned too. Purchase
    // does not repeat that condition.
    if (!scene || !CanPurchase(self) || !BattlePassPurchaseSystem::HasPurchased(*scene)) return false;
    const auto* tiers = scene->GetComponent<BattlePassComponent>();
    // ChildAddExp drops points once every tier is complete, so the pack leaves sale then.
    // IsAllChildMax is also true for a battle pass without tiers, which therefore offers no pack.
    return tiers && !BattlePassComponentSystem::IsAllChildMax(*tiers);
}

std::string BattlePassPointPurchaseSystem::GetOfferId(const BattlePassPointPurchase&) {
    return OfferIdentity<config::TbBPPointPurchase>(kSingleRow);
}

// -- The ad items ------------------------------------------------------------------------------------------

bool BattlePassPointAdItemSystem::ClaimReward(BattlePassPointAdItem& self) {
    return ClaimAdItem(self);
}
bool BattlePassPointAdItemSystem::CanClaimReward(const BattlePassPointAdItem& self) {
    return self.claimedRewardTimes > 0;
}
int32_t BattlePassPointAdItemSystem::GetRewardValue(const BattlePassPointAdItem& self) {
    // The count of the first reward, the one ClaimAdItem pays; further rewards in the set are
    // neither shown nor granted for an ad item.
    return self.DocData().RewardSet.GetFirstReward().Count;
}
void BattlePassPointAdItemSystem::ResetRewardTimes(BattlePassPointAdItem& self) {
    ResetAdItem(self);
}

bool BattlePassMusicalCoinTradeAdItemSystem::ClaimReward(BattlePassMusicalCoinTradeAdItem& self) {
    return ClaimAdItem(self);
}
bool BattlePassMusicalCoinTradeAdItemSystem::CanClaimReward(const BattlePassMusicalCoinTradeAdItem& self) {
    return self.claimedRewardTimes > 0;
}
int32_t BattlePassMusicalCoinTradeAdItemSystem::GetRewardValue(const BattlePassMusicalCoinTradeAdItem& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}
void BattlePassMusicalCoinTradeAdItemSystem::ResetRewardTimes(BattlePassMusicalCoinTradeAdItem& self) {
    ResetAdItem(self);
}

// -- The currency packs ------------------------------------------------------------------------------------

economy::ConfigIdChildDictComponent&
BattlePassCurrencyPackComponentSystem::GetChildDict(const BattlePassCurrencyPackComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}

bool BattlePassCurrencyPackPurchaseItemSystem::Purchase(BattlePassCurrencyPackPurchaseItem& self) {
    // Refuses a pack with no claims left, so the counter cannot turn negative and a surplus
    // purchase grants nothing.
    if (!CanClaimReward(self)) return false;
    GrantAll(self, self.DocData().RewardSet);
    --self.claimedRewardTimes;
    // There are several packs, so the event names the row; the events of the single items need no
    // such id.
    PublishOnScene(self, BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent{StoreItemHelper::ConfigIdOf(self)});
    return true;
}

bool BattlePassCurrencyPackPurchaseItemSystem::CanClaimReward(const BattlePassCurrencyPackPurchaseItem& self) {
    return self.claimedRewardTimes > 0;
}

void BattlePassCurrencyPackPurchaseItemSystem::DailyTimesReset(BattlePassCurrencyPackPurchaseItem& self) {
    // Refills to the row's current maximum, so a changed table value takes effect at the next
    // reset.
    self.claimedRewardTimes = self.DocData().MaxTimes;
    // Published once per pack and without its id, so a listener has to refresh all packs or look
    // up the counts itself.
    PublishOnScene(self, BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent{});
}

std::string BattlePassCurrencyPackPurchaseItemSystem::GetOfferId(const BattlePassCurrencyPackPurchaseItem& self) {
    return OfferIdentity<config::TbBattlePassCurrency>(StoreItemHelper::ConfigIdOf(self));
}

// -- Lifecycle ---------------------------------------------------------------------------------------------

void BattlePassStoreComponentAwakeSystem::Awake(BattlePassStoreComponent& self) {
    self.AddComponent<BattlePassPurchase>();
    self.AddComponent<BattlePassPointPurchase>();
    // The two ad items receive their row as a creation argument and keep it in an id component,
    // whereas the premium track and the point pack above have the same row fixed in their DocData.
    self.AddComponent<BattlePassMusicalCoinTradeAdItem>(kSingleRow);
    self.AddComponent<BattlePassPointAdItem>(kSingleRow);
    self.AddComponent<BattlePassCurrencyPackComponent>();
}

void BattlePassPointPurchaseAwakeSystem::Awake(BattlePassPointPurchase& self) {
    // Works without an id component, because this item's DocData reads a fixed row.
    self.claimedRewardTimes = self.DocData().MaxTimes;
}

void BattlePassPointAdItemAwakeSystem::Awake(BattlePassPointAdItem& self, const int32_t& configId) {
    AwakeAdItem(self, configId);
}

void BattlePassMusicalCoinTradeAdItemAwakeSystem::Awake(BattlePassMusicalCoinTradeAdItem& self,
                                                        const int32_t& configId) {
    AwakeAdItem(self, configId);
}

void BattlePassCurrencyPackComponentAwakeSystem::Awake(BattlePassCurrencyPackComponent& self) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    // The packs form no chain as the tiers do: every row of the table becomes a child, created
    // with its row id.
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<BattlePassCurrencyPackPurchaseItem>(
        dict, self, economy::LoadedTables().Get<config::TbBattlePassCurrency>());
}

void BattlePassCurrencyPackPurchaseItemAwakeSystem::Awake(BattlePassCurrencyPackPurchaseItem& self,
                                                          const int32_t& configId) {
    // Must come before DocData, which needs the id to find this pack's MaxTimes.
    self.AddComponent<economy::ConfigIdComponent>(configId);
    self.claimedRewardTimes = self.DocData().MaxTimes;
}

} // namespace offers
