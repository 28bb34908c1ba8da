/*
 * Creates the seats of a new world and, after a load, puts back what the save leaves out: the
 * neighbour ids, the spawn clocks, the unlock index and the link to the feature switch. No member
 * is seated here; that waits for SitSystem::Start.
 */
#include "game/production/seat/Sit.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapUnlockComponent.h"

namespace production {
namespace {

// The neighbours come from the table on creation and on load alike, so a changed seat order in the
// table also reaches old saves. The id component has to exist first, or nothing is set.
void SetChainIds(Sit& self) {
    auto* id = self.GetComponent<economy::ConfigIdComponent>();
    if (!id) return;
    const config::DocSit& row = self.DocData();
    economy::ConfigIdComponentSystem::SetPreConfigId(*id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(*id, row.NextId);
}

} // namespace

const config::DocSit& Sit::DocData() const {
    // A seat without its id component looks up row 0.
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbSit>().Get(id ? id->configId : 0);
}

const config::DocPeople& People::DocData() const {
    return economy::LoadedTables().Get<config::TbPeople>().Get(configId);
}

void SitComponentAwakeSystem::Awake(SitComponent& self, const int32_t& firstConfigId) {
    const config::Tables& tables = economy::LoadedTables();
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    // AddChain is given no starting id, so the first id must be in the dictionary before it runs.
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddChain<Sit>(dict, self, tables.Get<config::TbSit>());
    self.wrapFeatureComponent =
        economy::WrapFeatureComponentFactory::NewChild(self, tables.Get<config::TbSitConfig>()->FeatureId);
}

void SitComponentDeserializeSystem::Deserialize(SitComponent& self) {
    if (auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>())
        dict->AddOrGetComponent<economy::ConfigIdUnlockChildDictComponent>();
    const int32_t featureId = economy::LoadedTables().Get<config::TbSitConfig>()->FeatureId;
    // The children also include the seats, so the type is tested before the cast. The id then
    // picks out the seats feature; if no child matches, the reference is left unchanged.
    for (const auto& child : self.Children()) {
        if (!framework::IsA<economy::WrapFeatureComponent>(*child.value)) continue;
        auto& feature = static_cast<economy::WrapFeatureComponent&>(*child.value);
        if (feature.configId == featureId) self.wrapFeatureComponent = &feature;
    }
}

void SitAwakeSystem::Awake(Sit& self, const int32_t& configId) {
    self.AddComponent<economy::ConfigIdComponent>(configId);
    SetChainIds(self);
    self.AddComponent<economy::WrapUnlockComponent>();
    self.repeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

void SitDeserializeSystem::Deserialize(Sit& self) {
    SetChainIds(self);
    // The clock is made but not started, so a loaded seat gets no members until its world is
    // shown.
    self.repeatedTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

} // namespace production
