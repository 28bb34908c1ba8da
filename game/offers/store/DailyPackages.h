#pragma once

// The ad-ticket packages and the gift packages: two families of the store, granted through the grant road,
// each package at most a configured number of times a day (TbStoreConfig.AdTicketMaxTime and
// GiftPackageMaxTime, the same limit for every package of a family). Each package counts the grants MADE
// today in its WrapDailyTimes, cleared at the daily boundary. A grant gives gems equal to the first reward's
// Count, whatever that reward's type, and then the whole reward set, the first reward included: the first
// reward is paid twice on purpose.
//
// Sections: the entities and their saved members; the systems; lifecycle systems.

#include <cstdint>
#include <string>

#include "game/config/StoreConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// One package per TbAdTicketPackage row, a child of AdTicketPackageComponent; its components are its
/// ConfigIdComponent and its WrapDailyTimes.
class AdTicketPackageItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2028;

    [[nodiscard]] const config::DocAdTicketPackage& DocData() const;
};

class AdTicketPackageComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2027;
};

/// One package per TbGiftPackage row, a child of GiftPackageComponent; shaped as the ad-ticket packages.
class GiftPackageItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2026;

    [[nodiscard]] const config::DocGiftPackage& DocData() const;
};

class GiftPackageComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2025;
};

// -- The systems -------------------------------------------------------------------------------------------
// Both families have these operations:
// - CanPurchase: today's grants are below the limit.
// - GetRewardOneAmount: the first reward's Count; fails with std::out_of_range for an empty set.
// - Purchase: the grant. False, and nothing changes, at today's limit or with an empty reward set; otherwise
//   one grant more today, the first reward's Count in gems, every reward of the set (RewardHelper.GetRewards),
//   and the family's purchase event with the package.
// - DailyTimesReset: today's count back to 0, with the family's reset event.
// - GetOfferId: the package's identity on the grant road.

namespace AdTicketPackageComponentSystem {
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const AdTicketPackageComponent& self);
} // namespace AdTicketPackageComponentSystem

namespace AdTicketPackageItemSystem {
[[nodiscard]] bool CanPurchase(const AdTicketPackageItem& self);
[[nodiscard]] int32_t GetRewardOneAmount(const AdTicketPackageItem& self);
/// AdTicketPackagePurchaseEvent.
bool Purchase(AdTicketPackageItem& self);
/// AdTicketPackageDailyTimesResetEvent.
void DailyTimesReset(AdTicketPackageItem& self);
[[nodiscard]] std::string GetOfferId(const AdTicketPackageItem& self);
} // namespace AdTicketPackageItemSystem

namespace GiftPackageComponentSystem {
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const GiftPackageComponent& self);
} // namespace GiftPackageComponentSystem

namespace GiftPackageItemSystem {
[[nodiscard]] bool CanPurchase(const GiftPackageItem& self);
[[nodiscard]] int32_t GetRewardOneAmount(const GiftPackageItem& self);
/// Adds GetRewardOneAmount in gems.
void ClaimRewardOne(GiftPackageItem& self);
/// GiftPackagePurchaseEvent.
bool Purchase(GiftPackageItem& self);
/// GiftPackageDailyTimesResetEvent.
void DailyTimesReset(GiftPackageItem& self);
[[nodiscard]] std::string GetOfferId(const GiftPackageItem& self);
} // namespace GiftPackageItemSystem

// -- Lifecycle ---------------------------------------------------------------------------------------------

/// A new family: the dictionary and one package per row, in row order.
class AdTicketPackageComponentAwakeSystem final : public framework::AwakeSystem<AdTicketPackageComponent> {
protected:
    void Awake(AdTicketPackageComponent& self) override;
};

class GiftPackageComponentAwakeSystem final : public framework::AwakeSystem<GiftPackageComponent> {
protected:
    void Awake(GiftPackageComponent& self) override;
};

/// Creation argument: the row id. The package's row id, then its daily count with the configured limit.
class AdTicketPackageItemAwakeSystem final : public framework::AwakeSystem<AdTicketPackageItem, int32_t> {
protected:
    void Awake(AdTicketPackageItem& self, const int32_t& configId) override;
};

class GiftPackageItemAwakeSystem final : public framework::AwakeSystem<GiftPackageItem, int32_t> {
protected:
    void Awake(GiftPackageItem& self, const int32_t& configId) override;
};

/// After a load the limit is the configured one again; today's count stays.
class AdTicketPackageItemDeserializeSystem final : public framework::DeserializeSystem<AdTicketPackageItem> {
protected:
    void Deserialize(AdTicketPackageItem& self) override;
};

class GiftPackageItemDeserializeSystem final : public framework::DeserializeSystem<GiftPackageItem> {
protected:
    void Deserialize(GiftPackageItem& self) override;
};

} // namespace offers

namespace offers::detail {
inline constexpr auto kPackageMembers =
    std::tuple{framework::EntityMember::componentsDB, framework::EntityMember::childrenDB, framework::EntityMember::Id};
} // namespace offers::detail

template <> struct framework::SaveLayout<offers::AdTicketPackageItem> {
    static constexpr auto members = offers::detail::kPackageMembers;
};
template <> struct framework::SaveLayout<offers::AdTicketPackageComponent> {
    static constexpr auto members = offers::detail::kPackageMembers;
};
template <> struct framework::SaveLayout<offers::GiftPackageItem> {
    static constexpr auto members = offers::detail::kPackageMembers;
};
template <> struct framework::SaveLayout<offers::GiftPackageComponent> {
    static constexpr auto members = offers::detail::kPackageMembers;
};
