#pragma once

// The three one-time ad removals the store offers: all ads (with a gem bonus), interstitials only, and
// rewarded ads only (with a gem bonus). Each is a saved item under RemoveAdComponent, a component of the
// in-game store; granting one sets the matching flags of the root scene's AdComponent and publishes the
// item's event. Items are granted through the store's grant road, which hands the granted offer's identity
// to GrantOffer.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/config/StoreConfig.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace offers {

/// What the three items have in common: granted once, never taken back.
class RemoveAdItem : public framework::Entity, public framework::ISerializeToEntity {
public:
    bool hasPurchased = false;
};

class RemoveAllAdsPermanentlyComponent final : public RemoveAdItem {
public:
    static constexpr uint16_t kSaveTag = 2018;
};
class RemoveInterstitialAdComponent final : public RemoveAdItem {
public:
    static constexpr uint16_t kSaveTag = 2019;
};
class RemoveRewardAdComponent final : public RemoveAdItem {
public:
    static constexpr uint16_t kSaveTag = 2020;
};

/// Holds the three items as its components, in the order above.
class RemoveAdComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2017;
};

/// The operations of each of the three items; an entity of another class fails with std::logic_error.
namespace RemoveAdItemSystem {

/// The grant: false when the item was granted already. Otherwise, in this order: the item counts as granted,
/// the all-ads and rewarded-ads items add their first reward's Count in gems (whatever the reward's own
/// type), AdComponent's flags are set (with its events), and the item's own event is published. Fails with
/// std::logic_error, changing nothing, when the root scene has no AdComponent.
bool Purchase(RemoveAdItem& self);
[[nodiscard]] inline bool CanPurchase(const RemoveAdItem& self) {
    return !self.hasPurchased;
}
/// The item's TbRemoveAd row, named by TbStoreConfig.
[[nodiscard]] const config::DocRemoveAd& DocData(const RemoveAdItem& self);
/// The Count of the row's first reward; fails with std::out_of_range when the row has none.
[[nodiscard]] int32_t GetRewardOneAmount(const RemoveAdItem& self);
/// The identity the store grants the item under: "TbRemoveAd:" and its row id.
[[nodiscard]] std::string GetOfferId(const RemoveAdItem& self);

} // namespace RemoveAdItemSystem

namespace RemoveAllAdsPermanentlyComponentSystem = RemoveAdItemSystem;
namespace RemoveInterstitialAdComponentSystem = RemoveAdItemSystem;
namespace RemoveRewardAdComponentSystem = RemoveAdItemSystem;

namespace RemoveAdComponentSystem {

/// Grants every item whose identity is `offerId`, checking all ads, interstitials and rewarded ads in this
/// order; an identity of no item changes nothing. True when one was granted.
bool GrantOffer(RemoveAdComponent& self, std::string_view offerId);

} // namespace RemoveAdComponentSystem

class RemoveAdComponentAwakeSystem final : public framework::AwakeSystem<RemoveAdComponent> {
protected:
    void Awake(RemoveAdComponent& self) override;
};

} // namespace offers

namespace offers::detail {
inline constexpr auto kRemoveAdItemMembers =
    std::tuple{framework::EntityMember::componentsDB, &offers::RemoveAdItem::hasPurchased,
               framework::EntityMember::childrenDB, framework::EntityMember::Id};
} // namespace offers::detail

template <> struct framework::SaveLayout<offers::RemoveAllAdsPermanentlyComponent> {
    static constexpr auto members = offers::detail::kRemoveAdItemMembers;
};
template <> struct framework::SaveLayout<offers::RemoveInterstitialAdComponent> {
    static constexpr auto members = offers::detail::kRemoveAdItemMembers;
};
template <> struct framework::SaveLayout<offers::RemoveRewardAdComponent> {
    static constexpr auto members = offers::detail::kRemoveAdItemMembers;
};
template <> struct framework::SaveLayout<offers::RemoveAdComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
