#pragma once

// The battle pass's tasks: a saved component of the root scene with one task per row of the
// TbBattlePassTask chain. A task counts what the player does anywhere in the game (producer level-ups,
// musical cats, rare notes tapped, likes, gifts received, producer stars) through one hook,
// BattlePassTaskHelper::CompleteTask, from the start of a new game and whether or not the battle pass is
// switched on yet. When its progress reaches the requirement of its level the player claims the level:
// the task levels up, keeps the surplus, and grants the reward list of the level whose requirement was met,
// the list its row showed. Tasks never reset.
//
// Sections: the entities and their saved members; the hook; the tasks' systems; lifecycle systems and the
// producer events' handlers.

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "game/config/BattlePassConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntitySave.h"
#include "game/framework/EntityScene.h"
#include "game/framework/OrderedMap.h"
#include "game/framework/SystemTypes.h"
#include "game/production/producer/ProducerEvents.h"

namespace offers {

// -- The entities ------------------------------------------------------------------------------------------

/// A component of the root scene: the tasks as its children, found through its ConfigIdChildDictComponent.
class BattlePassTaskComponent final : public framework::Entity {
public:
    static constexpr uint16_t kSaveTag = 2063;

    int32_t configId = 0; // saved; nothing sets or reads it
};

/// One task, a child of BattlePassTaskComponent; its components are its ConfigIdComponent and its
/// WrapLevelComponent (level from 1, the progress counted at that level in `exp`, the level's requirement in
/// `totalExp`, the row's MaxLevel).
class BattlePassTask final : public framework::Entity, public framework::ISerializeToEntity {
public:
    static constexpr uint16_t kSaveTag = 2064;

    // Not saved: the task's level rows by their Level, rebuilt at creation and after every load.
    framework::OrderedMap<int32_t, const config::DocBattlePassTaskLevel*> levelDic;

    /// The task's TbBattlePassTask row; fails with the table's missing-key error.
    [[nodiscard]] const config::DocBattlePassTask& DocData() const;
};

// -- The hook ----------------------------------------------------------------------------------------------

namespace BattlePassTaskHelper {

/// Counts `exp` towards the first task of `type` on the root scene `scene`.
void CompleteTask(framework::EntityScene& scene, config::BattlePassTaskType type, int32_t exp);

} // namespace BattlePassTaskHelper

// -- The tasks ---------------------------------------------------------------------------------------------

namespace BattlePassTaskComponentSystem {

/// Adds `exp` to the first task of `type` in chain order; nothing when no task has that type.
void ChildAddExp(BattlePassTaskComponent& self, config::BattlePassTaskType type, float exp);
/// The first task in chain order whose row has `type`; null when none has.
[[nodiscard]] BattlePassTask* GetChildByType(const BattlePassTaskComponent& self, config::BattlePassTaskType type);
/// The tasks by row id, in chain order; fails with std::logic_error when the component has none.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const BattlePassTaskComponent& self);
/// The task of the TbBattlePassTask row `configId`; null when there is none.
[[nodiscard]] BattlePassTask* GetChild(const BattlePassTaskComponent& self, int32_t configId);
/// Some task can be claimed.
[[nodiscard]] bool HasRedDot(const BattlePassTaskComponent& self);

} // namespace BattlePassTaskComponentSystem

namespace BattlePassTaskSystem {

/// Adds `exp` to the task's progress, without a cap, and publishes BattlePassTaskAddExpEvent; false, and
/// nothing changes, for a task at its maximum level.
bool AddExp(BattlePassTask& self, float exp);
/// The progress meets the level's requirement below the maximum level: the level can be claimed.
[[nodiscard]] bool CanLevelUpByExp(const BattlePassTask& self);
/// One level for the level's requirement, without its rewards (the task row claims through Claim): the
/// surplus stays as progress, the requirement becomes the new level's, and BattlePassTaskLevelUpEvent is
/// published. False, and nothing changes, while the level cannot be claimed. A level row missing for the new
/// level fails with std::out_of_range before anything changes.
bool LevelUpByAddExp(BattlePassTask& self);
/// The claim of the task row: the reward list of the present level (the one its requirement measures) is
/// granted through RewardHelper.GetRewards after LevelUpByAddExp. False, and nothing granted, while the
/// level cannot be claimed.
bool Claim(BattlePassTask& self);
/// The task is at its maximum level: complete.
[[nodiscard]] bool IsMax(const BattlePassTask& self);
/// Progress over the requirement, not clamped (above 1 while a level waits); 0 for a requirement of 0.
[[nodiscard]] float GetProgress(const BattlePassTask& self);
/// The reward list of the present level's row; fails with std::out_of_range when the level has no row.
[[nodiscard]] const config::ConfigList<config::DocReward>& GetLevelReward(const BattlePassTask& self);
/// The requirement of the present level's row; fails with std::out_of_range when the level has no row.
[[nodiscard]] int32_t GetLevelUpNeedExp(const BattlePassTask& self);
/// Rebuilds `levelDic` from the row's LevelStartId..LevelEndId and sets the requirement of the present
/// level. A key missing from TbBattlePassTaskLevel fails with the table's error, a level listed twice with
/// the duplicate-key error.
void SetLevelDic(BattlePassTask& self);

} // namespace BattlePassTaskSystem

// -- Lifecycle and handlers --------------------------------------------------------------------------------

/// A new task list: the dictionary from row 1 and one task per row of the chain.
class BattlePassTaskComponentAwakeSystem final : public framework::AwakeSystem<BattlePassTaskComponent> {
protected:
    void Awake(BattlePassTaskComponent& self) override;
};

/// Creation argument: the row id. Its neighbours in the chain, level 1 with the row's maximum, its levels.
class BattlePassTaskAwakeSystem final : public framework::AwakeSystem<BattlePassTask, int32_t> {
protected:
    void Awake(BattlePassTask& self, const int32_t& configId) override;
};

/// After a load the maximum and the levels are the configured ones again; level and progress stay.
class BattlePassTaskDeserializeSystem final : public framework::DeserializeSystem<BattlePassTask> {
protected:
    void Deserialize(BattlePassTask& self) override;
};

/// Every producer level-up counts 1 towards CatGrowth.
class ProducerLevelUpEventCompleteTask final : public framework::AEvent<production::ProducerLevelUpEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerLevelUpEvent a) override;
};

/// Every producer star counts 1 towards GainStars.
class ProducerStarEventCompleteTask final : public framework::AEvent<production::ProducerStarEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, production::ProducerStarEvent a) override;
};

} // namespace offers

template <> struct framework::SaveLayout<offers::BattlePassTaskComponent> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, &offers::BattlePassTaskComponent::configId,
                                               EntityMember::childrenDB, EntityMember::Id};
};
template <> struct framework::SaveLayout<offers::BattlePassTask> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB, EntityMember::childrenDB, EntityMember::Id};
};
