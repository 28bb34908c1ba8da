/*
 * Builds producers and their line's container from config rows, and restores what a save leaves
 * out. At creation, a producer gets its id component first, then its row, the components for its
 * stages and growth, the row's limits and last its runtime parts. After a load, the saved
 * components are already there, so the hooks only continue the wait, rebuild runtime parts, set
 * the limits again and bind child references. All of it reads the loaded tables, which must
 * therefore be ready before any of these systems run.
 */
#include "game/production/producer/Producer.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/ManualAvailableComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/producer/ProducerSystem.h"

namespace production {
namespace {

int32_t StarInterval(int32_t star) {
    return economy::NumericalCalculationComponentProducerSystem::GetProducerStarInterval(economy::LoadedTables(), star);
}

// The limits that come from the row, at creation and again after every load.
void SetRowLimits(Producer& self) {
    // Each part below is skipped when the producer lacks that component, but the row itself must
    // exist.
    const config::DocProducer& row = self.DocData();
    if (auto* level = self.GetComponent<economy::WrapLevelComponent>())
        economy::WrapLevelComponentSystem::SetMaxLevel(*level, row.MaxLevel);
    if (auto* reset = self.GetComponent<economy::WrapResetComponent>())
        economy::WrapResetComponentSystem::SetMaxReset(*reset, row.MaxReset);
    // The interval depends on the current star, so the star must be reset or loaded before this
    // runs.
    if (auto* stars = self.GetComponent<economy::WrapStarComponent>())
        economy::WrapStarComponentSystem::SetStarInterval(*stars, StarInterval(stars->star));
    // One cat per listed id: a row with four entries gives a limit of 4, while count starts at 1.
    if (auto* people = self.GetComponent<ProducerPeopleComponent>())
        people->maxPeople = static_cast<int32_t>(row.PeopleIdList.size());
}

} // namespace

const config::DocProducer& Producer::DocData() const {
    // Without an id component the lookup uses key 0, so it fails unless the table has such a row.
    const auto* id = GetComponent<economy::ConfigIdComponent>();
    return economy::LoadedTables().Get<config::TbProducer>().Get(id ? id->configId : 0);
}

} // namespace production

// Both results are discarded; the lookups run for their failure alone, so a producer whose row or
// level has no table entry is caught here rather than at a later read. A producer at level 7 needs
// speed row 7.
void framework::SavedRows<production::Producer>::Resolve(const production::Producer& producer) {
    static_cast<void>(producer.DocData());
    static_cast<void>(
        economy::LoadedTables().Get<config::TbProducerSpeed>().Get(production::ProducerSystem::GetLevel(producer)));
}

namespace production {

void ProducerAwakeSystem::Awake(Producer& self, const int32_t& configId) {
    // Must come before DocData, which finds the row through this component.
    auto& id = self.AddComponent<economy::ConfigIdComponent>(configId);
    const config::DocProducer& row = self.DocData();
    economy::ConfigIdComponentSystem::SetPreConfigId(id, row.PreId);
    economy::ConfigIdComponentSystem::SetNextConfigId(id, row.NextId);
    self.AddComponent<economy::WrapLevelComponent>();
    economy::WrapResetComponentFactory::NewComponent(self);
    auto& stars = self.AddComponent<economy::WrapStarComponent>();
    economy::WrapStarComponentSystem::Reset(stars);
    self.AddComponent<economy::WrapUnlockComponent>();
    self.AddComponent<economy::AvailableComponent>(row.AvailableId);
    self.AddComponent<economy::ManualAvailableComponent>();
    self.AddComponent<ProducerPeopleComponent>();
    // Needs the components added above, since it silently passes over missing ones.
    SetRowLimits(self);
    ProducerSystem::AddRuntimeComponent(self);
}

void ProducerDeserializeSystem::Deserialize(Producer& self) {
    ProducerSystem::ContinueAvailable(self);
    ProducerSystem::AddRuntimeComponent(self);
    SetRowLimits(self);
}

void ProducerComponentAwakeSystem::Awake(ProducerComponent& self, const int32_t& firstConfigId) {
    const config::Tables& tables = economy::LoadedTables();
    auto& dict = self.AddComponent<economy::ConfigIdChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::SetFirstConfigId(dict, firstConfigId);
    // The unlock index hangs on the dictionary, not on the producer container.
    dict.AddComponent<economy::ConfigIdUnlockChildDictComponent>();
    economy::ConfigIdChildDictComponentSystem::AddChain<Producer>(dict, self, tables.Get<config::TbProducer>());
    const config::DocProducerConfig& producerConfig = *tables.Get<config::TbProducerConfig>();
    self.producerRareItemFeatureComponent =
        economy::WrapFeatureComponentFactory::NewChild(self, producerConfig.ProducerRareItemFeatureId);
    self.producerCatAdFeatureComponent =
        economy::WrapFeatureComponentFactory::NewChild(self, producerConfig.CatAdFeatureId);
}

void ProducerComponentDeserializeSystem::Deserialize(ProducerComponent& self) {
    // A loaded dictionary that already has its unlock index keeps it; one without gets a new one.
    if (auto* dict = self.GetComponent<economy::ConfigIdChildDictComponent>())
        dict->AddOrGetComponent<economy::ConfigIdUnlockChildDictComponent>();
    const config::DocProducerConfig& producerConfig = *economy::LoadedTables().Get<config::TbProducerConfig>();
    // The feature children are saved with the container, so they are looked up by id; creating
    // them as Awake does would add duplicates.
    self.producerRareItemFeatureComponent =
        economy::WrapFeatureComponentSystem::FindChild(self, producerConfig.ProducerRareItemFeatureId);
    self.producerCatAdFeatureComponent =
        economy::WrapFeatureComponentSystem::FindChild(self, producerConfig.CatAdFeatureId);
}

void ProductionListComponentAwakeSystem::Awake(ProductionListComponent& self, const int32_t& itemId) {
    self.itemId = itemId;
}

void ProducerRareItemComponentAwakeSystem::Awake(ProducerRareItemComponent& self) {
    self.coolDownComponent = self.AddChild<economy::WrapCoolDownComponent>();
    self.itemRandomChooseList = self.AddChild<economy::WrapRandomChooseList>();
    self.rareItemRandomChooseList = self.AddChild<economy::WrapRandomChooseList>();
    // Copied once at creation; the component is not saved, so each rebuild reads the table again.
    self.coolDownDuration = economy::LoadedTables().Get<config::TbProducerConfig>()->CoolDownDuration;
}

// Sets only the multiplier and duration; the running flag and elapsed time keep their defaults, so
// a new component starts with no speed-up active.
void ProducerProductionSpeedUpComponentAwakeSystem::Awake(ProducerProductionSpeedUpComponent& self) {
    const config::DocProducerConfig& producerConfig = *economy::LoadedTables().Get<config::TbProducerConfig>();
    self.speedUpMulValue = producerConfig.SpeedUpMulValue;
    self.productionSpeedUpDuration = producerConfig.ProductionSpeedUpDuration;
}

} // namespace production
