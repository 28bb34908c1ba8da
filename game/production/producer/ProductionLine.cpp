#include "game/production/producer/ProductionLine.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/producer/Producer.h"

namespace production {

const config::DocProductionLine& ProductionLine::DocData() const {
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbProductionLine>().Get(id ? id->configId : 0);
}

void ProductionLineAwakeSystem::Awake(ProductionLine& self, const int32_t& configId) {
    auto& id = self.AddComponent<economy::ConfigIdComponent>(configId);
    const config::DocProductionLine& row = self.DocData();
    economy::ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
    self.AddComponent<economy::WrapUnlockComponent>();
    self.AddComponent<economy::AvailableComponent>(row.AvailableId);
    self.AddComponent<economy::ManualAvailableComponent>();
    self.AddComponent<ProducerComponent>(row.FirstChildId);
}

void ProductionLineDeserializeSystem::Deserialize(ProductionLine& self) {
    if (auto* available = self.GetComponent<economy::AvailableComponent>())
        economy::AvailableComponentSystem::ContinueAction(*available,
                                                          framework::TimerInvokeType::ProductionLineAvailable);
}

void ProductionLineComponentAwakeSystem::Awake(ProductionLineComponent& self, const int32_t& firstConfigId) {
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddChain<ProductionLine>(
        dict, self, economy::LoadedTables().Get<config::TbProductionLine>());
}

void ProductionLineComponentDeserializeSystem::Deserialize(ProductionLineComponent& self) {
    if (auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>())
        dict->AddOrGetComponent<economy::ConfigIdUnlockChildDictComponent>();
}

} // namespace production
