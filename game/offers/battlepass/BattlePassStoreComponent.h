#pragma once

// The battle-pass store: a saved component of the root scene that holds the offers belonging to the battle
// pass. The premium track (BattlePassPurchase) is granted once and for good; the point pack a limited number
// of times in the whole game; the point and musical-coin ad items pay their first reward after a rewarded
// ad a limited number of times a day; each currency pack is granted a limited number of times a day. Every
// item but the premium track counts what is LEFT in `claimedRewardTimes`, from its row's MaxTimes down; the
// daily items get MaxTimes back at every day boundary, the point pack never.
//
// The premium track, the point pack and the currency packs are sold through the grant road
// (PackageGrantedEvent with their offer identity; for real money the store window buys them with
// OfferPurchaseSystem::Buy). A grant beyond an item's count is refused, however it arrives.
//
// Sections: the entities and their saved members; the premium track; the point pack; the ad items; the
// currency packs; lifecycle systems.

#include <cstdint>
#include <string>

#include "game/config/BattlePassConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// A component of the root scene; its components are the store's items, in the order a new store adds
/// them: BattlePassPurchase, BattlePassPointPurchase, BattlePassMusicalCoinTradeAdItem, BattlePassPointAdItem,
/// BattlePassCurrencyPackComponent.
class BattlePassStoreComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 2065;
};

/// The premium track.
class BattlePassPurchase final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2066;

    bool hasPurchased = false;

    /// TbBattlePassPurchase row 1; fails with the table's missing-key error.
    [[nodiscard]] const config::DocBattlePassPurchase& DocData() const;
};

/// The point pack.
class BattlePassPointPurchase final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2067;

    int32_t claimedRewardTimes = 0; // grants left in the whole game

    /// TbBPPointPurchase row 1.
    [[nodiscard]] const config::DocBPPointPurchase& DocData() const;
};

/// The point ad item, with configuration id 1 in its ConfigIdComponent.
class BattlePassPointAdItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2068;

    int32_t claimedRewardTimes = 0; // claims left today

    /// Its TbBattlePassPointAd row.
    [[nodiscard]] const config::DocBattlePassPointAd& DocData() const;
};

/// The musical-coin ad item, shaped as the point ad item.
class BattlePassMusicalCoinTradeAdItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2069;

    int32_t claimedRewardTimes = 0;

    /// Its TbBattlePassMusicalCoinAd row.
    [[nodiscard]] const config::DocBattlePassMusicalCoinAd& DocData() const;
};

/// The currency packs: one child per TbBattlePassCurrency row, in file order, in its
/// ConfigIdChildDictComponent.
class BattlePassCurrencyPackComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2070;
};

/// One currency pack, with its row id in its ConfigIdComponent.
class BattlePassCurrencyPackPurchaseItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2071;

    int32_t claimedRewardTimes = 0; // grants left today

    /// Its TbBattlePassCurrency row.
    [[nodiscard]] const config::DocBattlePassCurrency& DocData() const;
};

namespace BattlePassStoreComponentSystem {

/// The item `T` of the root scene's battle-pass store; null without a store or without that item.
template <class T> [[nodiscard]] T* GetItem(const framework::EntityScene& rootScene) {
    const auto* store = rootScene.GetComponent<BattlePassStoreComponent>();
    return store ? store->GetComponent<T>() : nullptr;
}

} // namespace BattlePassStoreComponentSystem

// -- The premium track -------------------------------------------------------------------------------------

namespace BattlePassPurchaseSystem {

/// The grant of the premium track: owned from now on, row 1's rewards granted (RewardHelper.GetRewards),
/// BattlePassPurchaseEvent. False, and nothing is granted, when it is owned already.
bool Purchase(BattlePassPurchase& self);
/// Not owned yet: the premium offer is shown only then.
[[nodiscard]] bool CanPurchase(const BattlePassPurchase& self);
/// The premium track's identity on the grant road.
[[nodiscard]] std::string GetOfferId(const BattlePassPurchase& self);
/// Whether the premium track of the root scene `rootScene` is owned.
[[nodiscard]] bool HasPurchased(const framework::EntityScene& rootScene);

} // namespace BattlePassPurchaseSystem

// -- The point pack ----------------------------------------------------------------------------------------

namespace BattlePassPointPurchaseSystem {

/// The grant of the point pack: row 1's rewards granted, one grant less, BattlePassPointPurchaseEvent. False,
/// and nothing is granted, when no grants are left.
bool Purchase(BattlePassPointPurchase& self);
/// Grants are left.
[[nodiscard]] bool CanPurchase(const BattlePassPointPurchase& self);
/// What the battle-pass window offers the pack on: grants left, the premium track owned and some tier still
/// incomplete (the points would be dropped otherwise).
[[nodiscard]] bool IsOffered(const BattlePassPointPurchase& self);
[[nodiscard]] std::string GetOfferId(const BattlePassPointPurchase& self);

} // namespace BattlePassPointPurchaseSystem

// -- The ad items ------------------------------------------------------------------------------------------
// Both have these operations:
// - ClaimReward: the payout for one watched ad (or one press of the get button while rewarded ads are
//   removed): one claim less, the row's first reward granted alone (RewardHelper.GetReward), the item's
//   claim event. False, and nothing changes, with no claims left today or an empty reward set.
// - CanClaimReward: claims are left today.
// - GetRewardValue: the first reward's Count; fails with std::out_of_range for an empty reward set.
// - ResetRewardTimes: the day's claims are the row's MaxTimes again, with the item's refresh event.

namespace BattlePassPointAdItemSystem {
/// BattlePassPointAdItemClaimRewardEvent.
bool ClaimReward(BattlePassPointAdItem& self);
[[nodiscard]] bool CanClaimReward(const BattlePassPointAdItem& self);
[[nodiscard]] int32_t GetRewardValue(const BattlePassPointAdItem& self);
/// BattlePassPointAdItemDailyTimesRefreshEvent.
void ResetRewardTimes(BattlePassPointAdItem& self);
} // namespace BattlePassPointAdItemSystem

namespace BattlePassMusicalCoinTradeAdItemSystem {
/// BPMusicalCoinTradeAdItemClaimRewardEvent.
bool ClaimReward(BattlePassMusicalCoinTradeAdItem& self);
[[nodiscard]] bool CanClaimReward(const BattlePassMusicalCoinTradeAdItem& self);
[[nodiscard]] int32_t GetRewardValue(const BattlePassMusicalCoinTradeAdItem& self);
/// BPMusicalCoinTradeAdItemDailyTimesRefreshEvent.
void ResetRewardTimes(BattlePassMusicalCoinTradeAdItem& self);
} // namespace BattlePassMusicalCoinTradeAdItemSystem

// -- The currency packs ------------------------------------------------------------------------------------

namespace BattlePassCurrencyPackComponentSystem {

/// The packs by row id, in file order; fails with std::logic_error when the component has none.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const BattlePassCurrencyPackComponent& self);

} // namespace BattlePassCurrencyPackComponentSystem

namespace BattlePassCurrencyPackPurchaseItemSystem {

/// The grant of the pack: its whole reward set granted (RewardHelper.GetRewards), one grant less today,
/// BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent with its row id. False, and nothing is granted,
/// when no grants are left today.
bool Purchase(BattlePassCurrencyPackPurchaseItem& self);
/// Grants are left today.
[[nodiscard]] bool CanClaimReward(const BattlePassCurrencyPackPurchaseItem& self);
/// Today's grants are the row's MaxTimes again, with BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent.
void DailyTimesReset(BattlePassCurrencyPackPurchaseItem& self);
[[nodiscard]] std::string GetOfferId(const BattlePassCurrencyPackPurchaseItem& self);

} // namespace BattlePassCurrencyPackPurchaseItemSystem

// -- Lifecycle ---------------------------------------------------------------------------------------------

/// A new store: its five items in their order.
class BattlePassStoreComponentAwakeSystem final : public framework::AwakeSystem<BattlePassStoreComponent> {
protected:
    void Awake(BattlePassStoreComponent& self) override;
};

/// The grants left are the row's MaxTimes.
class BattlePassPointPurchaseAwakeSystem final : public framework::AwakeSystem<BattlePassPointPurchase> {
protected:
    void Awake(BattlePassPointPurchase& self) override;
};

/// Creation argument: the row id. The claims left today are the row's MaxTimes.
class BattlePassPointAdItemAwakeSystem final : public framework::AwakeSystem<BattlePassPointAdItem, int32_t> {
protected:
    void Awake(BattlePassPointAdItem& self, const int32_t& configId) override;
};

class BattlePassMusicalCoinTradeAdItemAwakeSystem final
    : public framework::AwakeSystem<BattlePassMusicalCoinTradeAdItem, int32_t> {
protected:
    void Awake(BattlePassMusicalCoinTradeAdItem& self, const int32_t& configId) override;
};

/// The dictionary and one pack per row, in file order.
class BattlePassCurrencyPackComponentAwakeSystem final
    : public framework::AwakeSystem<BattlePassCurrencyPackComponent> {
protected:
    void Awake(BattlePassCurrencyPackComponent& self) override;
};

/// Creation argument: the row id. The grants left today are the row's MaxTimes.
class BattlePassCurrencyPackPurchaseItemAwakeSystem final
    : public framework::AwakeSystem<BattlePassCurrencyPackPurchaseItem, int32_t> {
protected:
    void Awake(BattlePassCurrencyPackPurchaseItem& self, const int32_t& configId) override;
};

} // namespace offers

namespace offers::detail {
template <class T>
inline constexpr auto kCountedItemMembers =
    std::tuple{framework::EntityMember::componentsDB, &T::claimedRewardTimes, framework::EntityMember::childrenDB,
               framework::EntityMember::Id};
inline constexpr auto kHolderMembers =
    std::tuple{framework::EntityMember::componentsDB, framework::EntityMember::childrenDB, framework::EntityMember::Id};
} // namespace offers::detail

template <> struct framework::SaveLayout<offers::BattlePassStoreComponent> {
    static constexpr auto members = offers::detail::kHolderMembers;
};
template <> struct framework::SaveLayout<offers::BattlePassPurchase> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &offers::BattlePassPurchase::hasPurchased,
                                               EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::BattlePassPointPurchase> {
    static constexpr auto members = offers::detail::kCountedItemMembers<offers::BattlePassPointPurchase>;
};
template <> struct framework::SaveLayout<offers::BattlePassPointAdItem> {
    static constexpr auto members = offers::detail::kCountedItemMembers<offers::BattlePassPointAdItem>;
};
template <> struct framework::SaveLayout<offers::BattlePassMusicalCoinTradeAdItem> {
    static constexpr auto members = offers::detail::kCountedItemMembers<offers::BattlePassMusicalCoinTradeAdItem>;
};
template <> struct framework::SaveLayout<offers::BattlePassCurrencyPackComponent> {
    static constexpr auto members = offers::detail::kHolderMembers;
};
template <> struct framework::SaveLayout<offers::BattlePassCurrencyPackPurchaseItem> {
    static constexpr auto members = offers::detail::kCountedItemMembers<offers::BattlePassCurrencyPackPurchaseItem>;
};
