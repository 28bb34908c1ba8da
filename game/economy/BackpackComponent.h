#pragma once

// The backpack: countable items the player receives and uses later, one pocket per TbBackpack row. Ad
// tickets stand in for a rewarded ad or are exchanged for gems; an alarm clock is worth a number of seconds
// of the game's income. Rewards fill the pockets, the rewarded-ad road and the backpack window take from
// them. The backpack turns active, for good, with the first item gained or the first live gift.
//
// Sections: the entities and their saved members; the events; BackpackComponentSystem; PocketSystem; the
// lifecycle systems and handlers.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/config/LineConfig.h"
#include "game/config/ResearchConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

// -- The entities ------------------------------------------------------------------------------------------

/// A component of the root scene; holds the pockets in its ConfigIdChildDictComponent, in row order.
class BackpackComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 8001;

    /// The main screen shows the backpack button only once this is true.
    bool active = false;
};

/// One pocket per TbBackpack row, a child of the backpack.
class Pocket final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 8002;

    int32_t configId = 0; // the TbBackpack row, and the TbItem row of the item shown
    int32_t count = 0;

    /// The TbBackpack row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocBackpack& DocData() const;
    /// The TbItem row with the same id: the item's name, sprite and description.
    [[nodiscard]] const config::DocItem& DocItem() const;
};

// -- The events --------------------------------------------------------------------------------------------

/// A pocket gained items.
struct PocketGainItemEvent {};
/// An ad-ticket pocket gained items.
struct PocketGainAdTicketEvent {};
/// Items of `data` were used.
struct PocketUseEvent {
    framework::EntityRef<Pocket> data;
};
/// The backpack was activated for the first time.
struct BackpackFeatureActiveEvent {};

// -- BackpackComponentSystem ---------------------------------------------------------------------------------

namespace BackpackComponentSystem {

/// Turns the backpack active: true, with BackpackFeatureActiveEvent, only on the first call.
bool FeatureActivate(BackpackComponent& self);
/// The dictionary of pockets; fails with std::logic_error when it is missing.
[[nodiscard]] ConfigIdChildDictComponent& GetChildDict(const BackpackComponent& self);
/// The pocket of the row `configId`, or null.
[[nodiscard]] Pocket* GetChild(const BackpackComponent& self, int32_t configId);
/// The first pocket, in row order, whose row has `type`, or null.
[[nodiscard]] Pocket* GetChildByType(const BackpackComponent& self, config::ERewardType type);
/// Whether any pocket holds an item.
[[nodiscard]] bool HasRedDot(const BackpackComponent& self);

} // namespace BackpackComponentSystem

// -- PocketSystem ----------------------------------------------------------------------------------------------

namespace PocketSystem {

/// Adds `v` items (the count saturates); publishes PocketGainAdTicketEvent for an ad-ticket pocket, then
/// PocketGainItemEvent. A negative `v` is refused: logged, nothing changed, nothing published.
void Add(Pocket& self, int32_t v);
/// Takes `v` items, publishing PocketUseEvent: only for 1 <= v <= count, otherwise false and nothing
/// changes (a use never drives the count below 0, nor makes items).
bool Use(Pocket& self, int32_t v);
[[nodiscard]] bool CanUse(const Pocket& self);
/// The money `count` items are worth: the game's income per second times the row's `RewardValue` (seconds
/// of income per item) times `count`.
[[nodiscard]] double GetValue(const Pocket& self, int32_t count);
/// The gems `count` ad tickets are worth: `count` x TbCommonConfig.AdTicketGemValue, saturated.
[[nodiscard]] int32_t GetGemValue(const Pocket& self, int32_t count);
/// Uses `count` items and pays what they are worth by the row's type: gems for ad tickets, money for alarm
/// clocks, nothing for any other type. False, and nothing used or paid, when Use refuses.
bool UseAndPay(Pocket& self, int32_t count);

} // namespace PocketSystem

// -- Lifecycle and handlers --------------------------------------------------------------------------------

/// A new backpack: the dictionary, one empty pocket per row in row order, then its feature switch.
class BackpackComponentAwakeSystem final : public framework::AwakeSystem<BackpackComponent> {
protected:
    void Awake(BackpackComponent& self) override;
};

/// A pocket is made with its row id.
class PocketAwakeSystem final : public framework::AwakeSystem<Pocket, int32_t> {
protected:
    void Awake(Pocket& self, const int32_t& configId) override { self.configId = configId; }
};

class PocketGainItemEventBackpackActive final : public framework::AEvent<PocketGainItemEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, PocketGainItemEvent a) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::BackpackComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &economy::BackpackComponent::active,
                                               EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<economy::Pocket> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &economy::Pocket::configId,
                                               EntityMember::childrenDB, EntityMember::Id, &economy::Pocket::count};
};
