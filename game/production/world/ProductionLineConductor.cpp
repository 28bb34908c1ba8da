#include "game/production/world/ProductionLineConductor.h"

#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapLevelComponent.h"

namespace production {

const config::DocConductor& ProductionLineConductor::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbConductor>().Get(id ? id->configId : 0);
}

void ProductionLineConductorAwakeSystem::Awake(ProductionLineConductor& self, const int32_t& configId) {
    self.isUnlock = false;
    self.AddComponent<economy::ConfigIdComponent>(configId);
    auto& level = self.AddComponent<economy::WrapLevelComponent>();
    economy::WrapLevelComponentSystem::SetMaxLevel(level, self.DocData().MaxLevel);
}

void ProductionLineConductorDeserializeSystem::Deserialize(ProductionLineConductor& self) {
    if (auto* level = self.GetComponent<economy::WrapLevelComponent>())
        economy::WrapLevelComponentSystem::SetMaxLevel(*level, self.DocData().MaxLevel);
}

} // namespace production
