#pragma once

// Time warps, sold in the store: for a price in gems the player at once receives the money the whole game
// earns in a configured number of seconds at the current rate. One offer per TbTimeWrap row, with no limit
// and no state beyond its row id. The store creates the component among its parts.

#include <cstdint>

#include "game/config/TimedOfferConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

/// A component of the store; holds one offer per row in its ConfigIdChildDictComponent, in row order.
class TimeWrapComponent final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2021;
};

/// One offer; its ConfigIdComponent holds the row id.
class TimeWrapPurchaseItem final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2022;

    /// The TbTimeWrap row; fails with std::logic_error without a row id, and with the table's missing-key
    /// error for an id that is not a row.
    [[nodiscard]] const config::DocTimeWrap& DocData() const;
};

namespace TimeWrapComponentSystem {

/// The dictionary of offers; fails with std::logic_error when it is missing.
[[nodiscard]] ConfigIdChildDictComponent& GetChildDict(const TimeWrapComponent& self);

} // namespace TimeWrapComponentSystem

namespace TimeWrapPurchaseItemSystem {

/// Whether the wallet holds the offer's gem price.
[[nodiscard]] bool CanPurchase(const TimeWrapPurchaseItem& self);
/// The game's income per second times the seconds of the offer's first reward.
[[nodiscard]] double GetRewardValue(const TimeWrapPurchaseItem& self);
/// Pays the gems, then adds the money the offer is worth; false, and nothing changes, when the gems do not
/// suffice. An offer that cannot be valued (no reward in its list) fails before anything is paid.
bool Purchase(TimeWrapPurchaseItem& self);

} // namespace TimeWrapPurchaseItemSystem

/// A new component: the dictionary and one offer per row.
class TimeWrapComponentAwakeSystem final : public framework::AwakeSystem<TimeWrapComponent> {
protected:
    void Awake(TimeWrapComponent& self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::TimeWrapComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<economy::TimeWrapPurchaseItem> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
