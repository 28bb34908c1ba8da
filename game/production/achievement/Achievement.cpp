/*
 * Builds a world's achievements from the config tables, or restores them after a load, and looks
 * up an achievement's table row by its configId. Both paths need the dictionary component first
 * and end in the same listing step, which fills childList from the children and then has the
 * display list populated. A new component also gets its feature switch, whose id comes from the
 * config table.
 */
#include "game/production/achievement/Achievement.h"

#include <vector>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/achievement/AchievementSystem.h"

namespace production {

const config::DocAchievement& Achievement::DocData() const {
    return economy::LoadedTables().Get<config::TbAchievement>().Get(configId);
}

namespace {

// Appends without clearing, so it relies on childList being empty, as it is on a component just
// created or loaded.
void ListChildren(AchievementComponent& self) {
    for (const auto& entry : self.Children()) {
        if (framework::IsA<Achievement>(*entry.value))
            self.childList.emplace_back(static_cast<Achievement*>(entry.value.get()));
    }
    AchievementComponentSystem::PopulateToUnlockList(self);
}

} // namespace

void AchievementComponentAwakeSystem::Awake(AchievementComponent& self, const int32_t& firstConfigId) {
    const config::Tables& tables = economy::LoadedTables();
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    economy::ConfigIdChildDictComponentSystem::AddChain<Achievement>(dict, self, tables.Get<config::TbAchievement>());
    ListChildren(self);
    economy::WrapFeatureComponentFactory::NewComponent(self,
                                                       tables.Get<config::TbAchievementConfig>()->AchievementFeatureId);
}

void AchievementComponentDeserializeSystem::Deserialize(AchievementComponent& self) {
    economy::ConfigIdChildDictComponent& dict = AchievementComponentSystem::GetChildDict(self);
    // A save from before a world's chain was shortened holds achievements the tables no longer have: past
    // the window's rows, they were never listed, so never claimed, and they go.
    const auto& rows = economy::LoadedTables().Get<config::TbAchievement>();
    // Ids are gathered first so that no child is removed while the children are being iterated.
    std::vector<int32_t> gone;
    for (const auto& entry : self.Children()) {
        if (!framework::IsA<Achievement>(*entry.value)) continue;
        const int32_t id = static_cast<const Achievement&>(*entry.value).configId;
        if (!rows.GetOrDefault(id)) gone.push_back(id);
    }
    for (const int32_t id : gone)
        economy::ConfigIdChildDictComponentSystem::Remove(dict, id);
    // Added after the removals, so the index of reached achievements covers only those that still
    // have a row.
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    // Must follow the removals too: sorting by target needs each achievement's row.
    ListChildren(self);
}

void AchievementAwakeSystem::Awake(Achievement& self, const int32_t& configId) {
    self.configId = configId;
    // With kMaxLevel at 2, the claimed level is also the maximum, so a milestone can be claimed
    // only once.
    economy::WrapLevelComponentSystem::SetMaxLevel(self.AddComponent<economy::WrapLevelComponent>(),
                                                   Achievement::kMaxLevel);
    self.AddComponent<economy::WrapUnlockComponent>();
}

void AchievementDeserializeSystem::Deserialize(Achievement& self) {
    if (auto* level = self.GetComponent<economy::WrapLevelComponent>())
        economy::WrapLevelComponentSystem::SetMaxLevel(*level, Achievement::kMaxLevel);
}

} // namespace production
