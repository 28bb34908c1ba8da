#pragma once

// The auto-like machine: one for the whole game (a component of the root scene). Once granted by a
// reward it adds TbBattlePassConfig.AutoLikeMachinePerLikeCount likes to the current world's live stream
// at every interval; gem level-ups shorten the interval down to a floor. The spawn timer is not saved:
// after a load the machine is silent until the main window starts it again.
//
// Sections: the entity; AutoLikeComponentSystem; lifecycle systems; save layout.

#include <cstdint>

#include "game/config/SharedRecords.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace production {

/// Component: WrapLevelComponent (level 1 up to TbBattlePassConfig.AutoMachineMaxLevel).
class AutoLikeComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 8010;

    bool isActive = false;
    framework::EntityRef<economy::WrapRepeatedTimer> repeatedTimer; // a child made again after every load
};

namespace AutoLikeComponentSystem {

/// Grants the machine: starts spawning and publishes AutoLikeActivateEvent; false, and nothing happens,
/// when it was granted already.
bool Activate(AutoLikeComponent& self);
[[nodiscard]] bool IsActivate(const AutoLikeComponent& self);
[[nodiscard]] bool CanActivate(const AutoLikeComponent& self);
/// Once granted, starts the spawn timer with the interval of the level now; nothing while it runs.
void StartSpawn(AutoLikeComponent& self);
void StopSpawn(AutoLikeComponent& self);
/// One interval's end: the timer starts again with the interval of the level now, then
/// AutoLikeMachineSpawnEvent carries the likes.
void Spawn(AutoLikeComponent& self);
/// {Gem, AutoMachineBaseUpgradeCost + (level - 1) x AutoMachineLevelAddCost}.
[[nodiscard]] config::CurrencyInfo GetLevelUpCost(const AutoLikeComponent& self);
[[nodiscard]] bool CanLevelUp(const AutoLikeComponent& self);
/// Pays the gems and raises the level, publishing AutoLikeLevelUpEvent; false, and nothing paid, at the
/// maximum level or when the gems are short. A period already running keeps its length.
bool LevelUp(AutoLikeComponent& self);
[[nodiscard]] bool IsMax(const AutoLikeComponent& self);
/// The machine's level component; fails with std::logic_error when it is missing.
[[nodiscard]] economy::WrapLevelComponent& GetLevel(const AutoLikeComponent& self);

} // namespace AutoLikeComponentSystem

class AutoLikeComponentAwakeSystem final : public framework::AwakeSystem<AutoLikeComponent> {
protected:
    void Awake(AutoLikeComponent& self) override;
};

/// Sets the maximum level again and makes the spawn timer.
class AutoLikeComponentDeserializeSystem final : public framework::DeserializeSystem<AutoLikeComponent> {
protected:
    void Deserialize(AutoLikeComponent& self) override;
};

} // namespace production

template <> struct framework::SaveLayout<production::AutoLikeComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &production::AutoLikeComponent::isActive,
                                               EntityMember::childrenDB, EntityMember::Id};
};
