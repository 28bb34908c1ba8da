/*
 * Counts player actions as progress on battle-pass tasks and turns a met requirement into a level
 * and its rewards. Progress enters through CompleteTask, which looks up one task by type and adds
 * to that task's WrapLevelComponent; rewards leave through Claim, which levels up first and grants
 * afterwards. Level, progress and requirement live in the level component, while levelDic maps
 * each level to its table row. SetLevelDic therefore has to run, at creation and after a load,
 * before any level's reward or requirement is read.
 */
#include "game/offers/battlepass/BattlePassTaskComponent.h"

#include <stdexcept>
#include <string>

#include "game/economy/RewardHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/battlepass/BattlePassEvents.h"

namespace offers {
namespace {

using economy::WrapLevelComponent;
namespace Level = economy::WrapLevelComponentSystem;
namespace Dict = economy::ConfigIdChildDictComponentSystem;

// Takes a const task but returns a mutable component, so the read-only queries and the changing
// methods share this one lookup.
WrapLevelComponent& LevelOf(const BattlePassTask& task) {
    auto* level = task.GetComponent<WrapLevelComponent>();
    if (!level) throw std::logic_error("a battle-pass task without its level");
    return *level;
}

// Null passes through as null, so a failed dictionary lookup can be handed in directly; the type
// check has to come before the static_cast.
BattlePassTask* AsTask(framework::Entity* entity) {
    return entity && framework::IsA<BattlePassTask>(*entity) ? static_cast<BattlePassTask*>(entity) : nullptr;
}

/// Stops at the first task for which `visit` returns true and returns it; null when none did.
template <class Visit> BattlePassTask* FindTask(const BattlePassTaskComponent& self, Visit&& visit) {
    for (const auto& entry : BattlePassTaskComponentSystem::GetChildDict(self).dict) {
        BattlePassTask* task = AsTask(entry.value.Get());
        if (task && visit(*task)) return task;
    }
    return nullptr;
}

// The map stores row pointers, so Find yields a pointer to a pointer and the result is
// dereferenced twice. The top level needs a row too, because levelling up reads the row of the
// level being entered.
const config::DocBattlePassTaskLevel& LevelRow(const BattlePassTask& self, int32_t level) {
    const config::DocBattlePassTaskLevel* const* row = self.levelDic.Find(level);
    if (!row) {
        throw std::out_of_range("battle-pass task " + std::to_string(self.DocData().Id) + " has no level " +
                                std::to_string(level));
    }
    return **row;
}

// Shared by creation and load. The task must already have its row id and its level component,
// since both calls read them.
void SetFromRow(BattlePassTask& self) {
    Level::SetMaxLevel(LevelOf(self), self.DocData().MaxLevel);
    BattlePassTaskSystem::SetLevelDic(self);
}

} // namespace

const config::DocBattlePassTask& BattlePassTask::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    if (!id) throw std::logic_error("a battle-pass task without its row id");
    return economy::LoadedTables().Get<config::TbBattlePassTask>().Get(id->configId);
}

// -- The hook ----------------------------------------------------------------------------------------------

void BattlePassTaskHelper::CompleteTask(framework::EntityScene& scene, config::BattlePassTaskType type, int32_t exp) {
    if (auto* tasks = scene.GetComponent<BattlePassTaskComponent>())
        BattlePassTaskComponentSystem::ChildAddExp(*tasks, type, static_cast<float>(exp));
}

// -- The tasks ---------------------------------------------------------------------------------------------

void BattlePassTaskComponentSystem::ChildAddExp(BattlePassTaskComponent& self, config::BattlePassTaskType type,
                                                float exp) {
    // Only the first match is tried. If that task is at its maximum, AddExp refuses and the amount
    // is dropped, not passed on to a later task of the same type.
    if (BattlePassTask* task = GetChildByType(self, type)) BattlePassTaskSystem::AddExp(*task, exp);
}

BattlePassTask* BattlePassTaskComponentSystem::GetChildByType(const BattlePassTaskComponent& self,
                                                              config::BattlePassTaskType type) {
    return FindTask(self, [&](const BattlePassTask& task) { return task.DocData().Type == type; });
}

economy::ConfigIdChildDictComponent& BattlePassTaskComponentSystem::GetChildDict(const BattlePassTaskComponent& self) {
    auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) throw std::logic_error("a battle-pass task list without its tasks");
    return *dict;
}

BattlePassTask* BattlePassTaskComponentSystem::GetChild(const BattlePassTaskComponent& self, int32_t configId) {
    return AsTask(Dict::Get(GetChildDict(self), configId));
}

bool BattlePassTaskComponentSystem::HasRedDot(const BattlePassTaskComponent& self) {
    return FindTask(self, [](const BattlePassTask& task) { return BattlePassTaskSystem::CanLevelUpByExp(task); }) !=
           nullptr;
}

bool BattlePassTaskSystem::AddExp(BattlePassTask& self, float exp) {
    if (IsMax(self)) return false;
    Level::AddExp(LevelOf(self), exp);
    PublishOnScene(self, BattlePassTaskAddExpEvent{});
    return true;
}

bool BattlePassTaskSystem::CanLevelUpByExp(const BattlePassTask& self) {
    return Level::CanLevelUpByExp(LevelOf(self));
}

bool BattlePassTaskSystem::LevelUpByAddExp(BattlePassTask& self) {
    WrapLevelComponent& level = LevelOf(self);
    if (!Level::CanLevelUpByExp(level)) return false;
    // Looked up before the level changes, so that a missing row throws with the task still intact.
    const config::DocBattlePassTaskLevel& next = LevelRow(self, level.level + 1);
    Level::DoLevelUpByAddExp(level);
    // Has to follow the level-up, which is paid for with the old requirement. With requirement 10
    // and progress 13 at level 1, the task reaches level 2 with progress 3, and only then takes
    // over row 2's Exp.
    Level::SetTotalExp(level, static_cast<float>(next.Exp));
    PublishOnScene(self, BattlePassTaskLevelUpEvent{self});
    return true;
}

bool BattlePassTaskSystem::Claim(BattlePassTask& self) {
    // Checked before the reward list is read, so a task that can't be claimed returns false
    // without needing a row for its level.
    if (!CanLevelUpByExp(self)) return false;
    // The list of the level whose requirement was met, as the row showed it, not the next level's.
    const auto& rewards = GetLevelReward(self);
    // Levelling up before granting means that a missing next row throws with nothing paid out. The
    // reference in rewards still points at the old level's table row, because levelling up doesn't
    // rebuild levelDic.
    if (!LevelUpByAddExp(self)) return false;
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self))
        economy::RewardHelper::GetRewards(*scene, rewards);
    return true;
}

bool BattlePassTaskSystem::IsMax(const BattlePassTask& self) {
    return Level::IsMax(LevelOf(self));
}

float BattlePassTaskSystem::GetProgress(const BattlePassTask& self) {
    return Level::GetProgress(LevelOf(self));
}

const config::ConfigList<config::DocReward>& BattlePassTaskSystem::GetLevelReward(const BattlePassTask& self) {
    return LevelRow(self, LevelOf(self).level).RewardSet.RewardList;
}

int32_t BattlePassTaskSystem::GetLevelUpNeedExp(const BattlePassTask& self) {
    return LevelRow(self, LevelOf(self).level).Exp;
}

void BattlePassTaskSystem::SetLevelDic(BattlePassTask& self) {
    const config::DocBattlePassTask& task = self.DocData();
    const auto& levels = economy::LoadedTables().Get<config::TbBattlePassTaskLevel>();
    // Emptied first because a rebuild would otherwise collide with the levels already present and
    // fail as duplicates.
    self.levelDic.Clear();
    // In 64 bits: a range ending at the largest key would never end in 32.
    for (int64_t key = task.LevelStartId; key <= task.LevelEndId; ++key) {
        // The loop runs over table keys, but the map is keyed by each row's Level: if keys 101 to
        // 103 carry levels 1 to 3, level 2 finds row 102. The map keeps pointers into the table,
        // not copies.
        const config::DocBattlePassTaskLevel& row = levels.Get(static_cast<int32_t>(key));
        if (!self.levelDic.Insert(row.Level, &row)) framework::ThrowDuplicateKey(std::to_string(row.Level));
    }
    // Reads through levelDic, so it must come after the loop. An empty key range, or a present
    // level outside the rows, fails here with std::out_of_range.
    Level::SetTotalExp(LevelOf(self), static_cast<float>(GetLevelUpNeedExp(self)));
}

// -- Lifecycle and handlers --------------------------------------------------------------------------------

void BattlePassTaskComponentAwakeSystem::Awake(BattlePassTaskComponent& self) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    // The chain starts at row 1, and this is set before AddChain builds the tasks.
    Dict::SetFirstConfigId(dict, 1);
    Dict::AddChain<BattlePassTask>(dict, self, economy::LoadedTables().Get<config::TbBattlePassTask>());
}

void BattlePassTaskAwakeSystem::Awake(BattlePassTask& self, const int32_t& configId) {
    // Added first because DocData finds the row through this component.
    auto& id = self.AddComponent<economy::ConfigIdComponent>(configId);
    const config::DocBattlePassTask& row = self.DocData();
    economy::ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
    // Must exist before SetFromRow, which throws without it.
    self.AddComponent<WrapLevelComponent>();
    SetFromRow(self);
}

void BattlePassTaskDeserializeSystem::Deserialize(BattlePassTask& self) {
    // levelDic isn't among the saved members, so it is empty until this runs. The requirement is
    // also taken from the table again: a task loaded at level 3 gets row 3's Exp, whatever was
    // saved.
    SetFromRow(self);
}

async::Task<> ProducerLevelUpEventCompleteTask::Run(framework::EntityScene& scene, production::ProducerLevelUpEvent) {
    // The event's contents aren't read: one event adds 1, whichever producer levelled up.
    BattlePassTaskHelper::CompleteTask(scene, config::BattlePassTaskType::CatGrowth, 1);
    co_return;
}

async::Task<> ProducerStarEventCompleteTask::Run(framework::EntityScene& scene, production::ProducerStarEvent) {
    BattlePassTaskHelper::CompleteTask(scene, config::BattlePassTaskType::GainStars, 1);
    co_return;
}

} // namespace offers
