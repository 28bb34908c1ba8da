/*
 * Creates, limits and grants the daily packages of both families with one set of templates, in
 * which PackageKind supplies what differs between them. Waking a family makes a child per table
 * row, and each child wakes with its row id and a daily count. A purchase checks that count,
 * raises it, pays out and publishes the family's event; a reset clears the count and publishes
 * too. Purchases, resets and lifecycle calls forward to these templates, so a change there reaches
 * both families.
 */
#include "game/offers/store/DailyPackages.h"

#include <stdexcept>
#include <string>

#include "game/economy/NumericHelper.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/StoreEvents.h"
#include "game/offers/store/StoreItemHelper.h"

namespace offers {
namespace {

using economy::WrapDailyTimes;

// Declared without a body, so a package type that has no specialization fails to compile instead
// of getting a wrong table, limit or event.
template <class Item> struct PackageKind;

template <> struct PackageKind<AdTicketPackageItem> {
    using Table = config::TbAdTicketPackage;
    // A pointer to the config field, not its value: the limit is read from the loaded config each
    // time ConfiguredMaxTimes runs.
    static constexpr int32_t config::DocStoreConfig::*maxTimes = &config::DocStoreConfig::AdTicketMaxTime;
    using PurchaseEvent = AdTicketPackagePurchaseEvent;
    using ResetEvent = AdTicketPackageDailyTimesResetEvent;
};
template <> struct PackageKind<GiftPackageItem> {
    using Table = config::TbGiftPackage;
    static constexpr int32_t config::DocStoreConfig::*maxTimes = &config::DocStoreConfig::GiftPackageMaxTime;
    using PurchaseEvent = GiftPackagePurchaseEvent;
    using ResetEvent = GiftPackageDailyTimesResetEvent;
};

template <class Item> int32_t ConfiguredMaxTimes() {
    return (*economy::LoadedTables().Get<config::TbStoreConfig>()).*PackageKind<Item>::maxTimes;
}

// Hands out a mutable count from a const package, so the read-only check and the changing calls
// share one lookup. A package without the component throws std::logic_error rather than passing as
// unlimited.
template <class Item> WrapDailyTimes& DailyTimesOf(const Item& self) {
    auto* times = self.template GetComponent<WrapDailyTimes>();
    if (!times) throw std::logic_error("a package without its daily count: " + std::string(self.Type().ShortName()));
    return *times;
}

template <class Item> const auto& RowOf(const Item& self) {
    return economy::LoadedTables().Get<typename PackageKind<Item>::Table>().Get(StoreItemHelper::ConfigIdOf(self));
}

template <class Item> std::string OfferName(const Item& self) {
    return OfferIdentity<typename PackageKind<Item>::Table>(StoreItemHelper::ConfigIdOf(self));
}

template <class Item> bool CanGrant(const Item& self) {
    return !economy::WrapDailyTimesSystem::IsMax(DailyTimesOf(self));
}

void AddGems(int32_t amount) {
    economy::NumericHelper::AddCurrency({economy::CurrencyType::Gem, 0, amount});
}

// Both refusals come before the first change, so a false result leaves the count and the player's
// rewards untouched. With a limit of 3 and 2 grants made today, this call raises the count to 3
// and the next one stops at CanGrant.
template <class Item> bool Grant(Item& self) {
    if (!CanGrant(self)) return false;
    const auto& row = self.DocData();
    const config::DocReward* first = StoreItemHelper::CheckedFirstReward(row.RewardSet, OfferName(self));
    if (!first) return false;
    // The count goes up before anything is paid, so a payout that throws leaves the grant counted
    // and not free to repeat.
    economy::WrapDailyTimesSystem::AddTimes(DailyTimesOf(self));
    AddGems(first->Count);
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        economy::RewardHelper::GetRewards(*scene, row.RewardSet.RewardList);
    // Published last, so a listener that reads the package sees today's count already raised.
    PublishOnScene(self, typename PackageKind<Item>::PurchaseEvent{self});
    return true;
}

template <class Item> void Reset(Item& self) {
    economy::WrapDailyTimesSystem::ResetTimes(DailyTimesOf(self));
    PublishOnScene(self, typename PackageKind<Item>::ResetEvent{self});
}

template <class Item> void AwakeItem(Item& self, int32_t configId) {
    self.template AddComponent<economy::ConfigIdComponent>(configId);
    economy::WrapDailyTimesFactory::NewComponent(self, ConfiguredMaxTimes<Item>());
}

// A loaded limit may predate a change of the config. With 2 grants used of a saved 3 and 5 now
// configured, the package has 3 left today.
template <class Item> void RestoreLimit(Item& self) {
    economy::WrapDailyTimesSystem::SetMaxTimers(DailyTimesOf(self), ConfiguredMaxTimes<Item>());
}

// The dictionary component is added first because AddEveryRow takes it, together with the family
// entity, to make the packages.
template <class Item, class Family> void AwakeFamily(Family& self) {
    auto& dict = self.template AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<Item>(
        dict, self, economy::LoadedTables().Get<typename PackageKind<Item>::Table>());
}

} // namespace

const config::DocAdTicketPackage& AdTicketPackageItem::DocData() const {
    return RowOf(*this);
}
const config::DocGiftPackage& GiftPackageItem::DocData() const {
    return RowOf(*this);
}

economy::ConfigIdChildDictComponent&
AdTicketPackageComponentSystem::GetChildDict(const AdTicketPackageComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}

bool AdTicketPackageItemSystem::CanPurchase(const AdTicketPackageItem& self) {
    return CanGrant(self);
}
int32_t AdTicketPackageItemSystem::GetRewardOneAmount(const AdTicketPackageItem& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}
bool AdTicketPackageItemSystem::Purchase(AdTicketPackageItem& self) {
    return Grant(self);
}
void AdTicketPackageItemSystem::DailyTimesReset(AdTicketPackageItem& self) {
    Reset(self);
}
std::string AdTicketPackageItemSystem::GetOfferId(const AdTicketPackageItem& self) {
    return OfferName(self);
}

economy::ConfigIdChildDictComponent& GiftPackageComponentSystem::GetChildDict(const GiftPackageComponent& self) {
    return StoreItemHelper::ChildDictOf(self);
}

bool GiftPackageItemSystem::CanPurchase(const GiftPackageItem& self) {
    return CanGrant(self);
}
int32_t GiftPackageItemSystem::GetRewardOneAmount(const GiftPackageItem& self) {
    return self.DocData().RewardSet.GetFirstReward().Count;
}
// Pays only the gems: unlike Purchase, it neither checks nor raises today's count and publishes no
// event. An empty reward set throws in GetRewardOneAmount before any gem is added.
void GiftPackageItemSystem::ClaimRewardOne(GiftPackageItem& self) {
    AddGems(GetRewardOneAmount(self));
}
bool GiftPackageItemSystem::Purchase(GiftPackageItem& self) {
    return Grant(self);
}
void GiftPackageItemSystem::DailyTimesReset(GiftPackageItem& self) {
    Reset(self);
}
std::string GiftPackageItemSystem::GetOfferId(const GiftPackageItem& self) {
    return OfferName(self);
}

void AdTicketPackageComponentAwakeSystem::Awake(AdTicketPackageComponent& self) {
    AwakeFamily<AdTicketPackageItem>(self);
}
void GiftPackageComponentAwakeSystem::Awake(GiftPackageComponent& self) {
    AwakeFamily<GiftPackageItem>(self);
}
void AdTicketPackageItemAwakeSystem::Awake(AdTicketPackageItem& self, const int32_t& configId) {
    AwakeItem(self, configId);
}
void GiftPackageItemAwakeSystem::Awake(GiftPackageItem& self, const int32_t& configId) {
    AwakeItem(self, configId);
}
void AdTicketPackageItemDeserializeSystem::Deserialize(AdTicketPackageItem& self) {
    RestoreLimit(self);
}
void GiftPackageItemDeserializeSystem::Deserialize(GiftPackageItem& self) {
    RestoreLimit(self);
}

} // namespace offers
