/*
 * Builds the world list and its worlds for a new game, and binds them again after a load. The
 * Awake systems create the components and children that a list or a world needs and keep
 * references to the offer children. The Deserialize systems run on entities whose saved children
 * are already there, so they look up the same children and create only what is not saved or is
 * missing. Both paths must leave the same references filled, so a child added to one needs its
 * counterpart in the other.
 */
#include "game/production/world/World.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldSystem.h"

namespace production {
// The row id is read from the ConfigIdComponent, so this works only once WorldAwakeSystem has
// added it. Without the component id 0 is looked up.
const config::DocWorld& World::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbWorld>().Get(id ? id->configId : 0);
}

void WorldComponentAwakeSystem::Awake(WorldComponent& self) {
    const config::Tables& tables = economy::LoadedTables();
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict,
                                                                tables.Get<config::TbCommonConfig>()->FirstWorldId);
    // The unlock index is in place before the worlds are added and before the first one is
    // unlocked below.
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddEveryRow<World>(dict, self, tables.Get<config::TbWorld>());

    const config::DocWorldConfig& worldConfig = *tables.Get<config::TbWorldConfig>();
    // Each switch is a child created from its feature id. Deserialize finds it again by that same
    // id.
    self.secondWorldUnlockFeatureComponent =
        economy::WrapFeatureComponentFactory::NewChild(self, worldConfig.SecondWorldUnlockFeatureId);
    self.thirdWorldUnlockFeatureComponent =
        economy::WrapFeatureComponentFactory::NewChild(self, worldConfig.ThirdWorldUnlockFeatureId);

    // The list must be filled by now, since the first world is looked up in it. If there is none,
    // the unlock is skipped.
    if (World* first = WorldComponentSystem::GetFirstChild(self)) WorldSystem::Unlock(*first, self);
    WorldComponentSystem::SetFirstAsCurrent(self);
}

void WorldComponentDeserializeSystem::Deserialize(WorldComponent& self) {
    const config::DocWorldConfig& worldConfig = *economy::LoadedTables().Get<config::TbWorldConfig>();
    // The save layout holds the children but not these references, so they are looked up again by
    // feature id.
    self.secondWorldUnlockFeatureComponent =
        economy::WrapFeatureComponentSystem::FindChild(self, worldConfig.SecondWorldUnlockFeatureId);
    self.thirdWorldUnlockFeatureComponent =
        economy::WrapFeatureComponentSystem::FindChild(self, worldConfig.ThirdWorldUnlockFeatureId);
    // Works for both kinds of save: an index that is already there is reused, a missing one is
    // added.
    WorldComponentSystem::GetChildDict(self).AddOrGetComponent<economy::ConfigIdUnlockChildDictComponent>();
    // Every start begins in the first world, whichever world was current when the game was saved.
    WorldComponentSystem::SetFirstAsCurrent(self);
}

void WorldAwakeSystem::Awake(World& self, const int32_t& configId) {
    // Must come first: DocData on the next line finds its row through this component.
    auto& id = self.AddComponent<economy::ConfigIdComponent>(configId);
    const config::DocWorld& row = self.DocData();
    economy::ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
    self.AddComponent<economy::WrapUnlockComponent>();
    economy::WrapResetComponentFactory::NewComponent(self);
    WorldSystem::AddComponents(self);

    const config::Tables& tables = economy::LoadedTables();
    self.uiUpgradeGetStarsFeatureComponent =
        economy::WrapFeatureComponentFactory::NewChild(self, tables.Get<config::TbWorldConfig>()->GetStarsFeatureId);
    // The daily limit comes from the ad table, while the switch above comes from the world table.
    self.starDailyTimes =
        economy::WrapDailyTimesFactory::NewChild(self, tables.Get<config::TbAdConfig>()->RemoveAdCanWatchCount);
    self.getStarsRepeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

void WorldDeserializeSystem::Deserialize(World& self) {
    const config::Tables& tables = economy::LoadedTables();
    self.uiUpgradeGetStarsFeatureComponent =
        economy::WrapFeatureComponentSystem::FindChild(self, tables.Get<config::TbWorldConfig>()->GetStarsFeatureId);
    self.starDailyTimes = economy::LastChildOf<economy::WrapDailyTimes>(self);
    // The limit is set from the table again, so a saved counter follows the present configuration
    // and not the one it was created with.
    if (economy::WrapDailyTimes* times = self.starDailyTimes.Get())
        economy::WrapDailyTimesSystem::SetMaxTimers(*times, tables.Get<config::TbAdConfig>()->RemoveAdCanWatchCount);
    // The reappear wait is not saved, so a loaded world starts with a fresh timer and no wait
    // running.
    self.getStarsRepeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
    // The per-world components that are not saved (the hidden-seconds counter), and any the save lacks,
    // are built anew.
    WorldSystem::AddMissingComponents(self);
}

} // namespace production
