#pragma once

// The world list and one world. The list (WorldComponent, a component of the root scene) holds one World
// per TbWorld row, knows which worlds are unlocked and which one is current, and carries the switches of
// the second- and third-world offers. A World owns its whole per-world model as components (lines,
// conductor, seats, research, ... in the order of WorldComponents) plus its sale pot, its rare notes on the
// conveyor and its get-stars offer. The operations are WorldSystem's and WorldComponentSystem's.
//
// Sections: WorldComponent; World; lifecycle systems; save layouts.

#include <cstdint>
#include <vector>

#include "game/config/WorldConfig.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/economy/income/Item.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"
#include "game/production/world/IncomeCache.h"

namespace production {

// -- WorldComponent ---------------------------------------------------------------------------------------

/// The world list: a component of the root scene, one per game.
class WorldComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 6001;

    // Children, bound again after a load.
    framework::EntityRef<economy::WrapFeatureComponent> secondWorldUnlockFeatureComponent;
    framework::EntityRef<economy::WrapFeatureComponent> thirdWorldUnlockFeatureComponent;
};

// -- World ------------------------------------------------------------------------------------------------

class World final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 6002;

    // Children of the get-stars offer; the switch and the day's uses are saved, the reappear wait is not.
    framework::EntityRef<economy::WrapFeatureComponent> uiUpgradeGetStarsFeatureComponent;
    framework::EntityRef<economy::WrapDailyTimes> starDailyTimes;
    framework::EntityRef<economy::WrapRepeatedTimer> getStarsRepeatedTimer;

    // Not saved: the pot and the notes on the conveyor are gone after a load.
    double saleMoney = 0;
    int32_t saleTimes = 0; // payments into the pot since it was last collected
    std::vector<framework::EntityRef<economy::Item>> itemQueue;
    bool isAutoCollectNote = false;
    // Not saved: counts the changes to what the world's kept income terms read (WorldIncome::InputsChanged);
    // the world's terms and its lines' are made again after each.
    uint32_t incomeInputs = 1;
    KeptIncomeTerms<economy::WorldIncomeTerms> keptIncomeTerms;
    KeptIncomeTerms<float> keptAchievementPrice; // while current, on the price of the items of every world

    /// The world's TbWorld row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocWorld& DocData() const;
};

// -- Lifecycle ----------------------------------------------------------------------------------------------

/// Builds the list from every TbWorld row, unlocks the first world and makes it current.
class WorldComponentAwakeSystem final : public framework::AwakeSystem<WorldComponent> {
protected:
    void Awake(WorldComponent& self) override;
};

/// Binds the switches, indexes the unlocked worlds again and makes the first world current.
class WorldComponentDeserializeSystem final : public framework::DeserializeSystem<WorldComponent> {
protected:
    void Deserialize(WorldComponent& self) override;
};

/// Created with its TbWorld row id.
class WorldAwakeSystem final : public framework::AwakeSystem<World, int32_t> {
protected:
    void Awake(World& self, const int32_t& configId) override;
};

class WorldDeserializeSystem final : public framework::DeserializeSystem<World> {
protected:
    void Deserialize(World& self) override;
};

} // namespace production

// -- Save layouts ---------------------------------------------------------------------------------------------

template <> struct framework::SaveLayout<production::WorldComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};

template <> struct framework::SaveLayout<production::World> {
    using W = production::World;
    static constexpr auto members =
        std::tuple{EntityMember::componentsDB, economy::SavedChildRef<&W::uiUpgradeGetStarsFeatureComponent>{},
                   EntityMember::childrenDB, EntityMember::Id, economy::SavedChildRef<&W::starDailyTimes>{}};
};
