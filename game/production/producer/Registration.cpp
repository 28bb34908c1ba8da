#include "game/production/producer/Registration.h"

#include "game/production/producer/Producer.h"
#include "game/production/producer/ProductionLine.h"
#include "game/production/world/PerWorldComponents.h"

namespace production {
namespace {

void AddProductionLines(World& world) {
    world.AddComponent<ProductionLineComponent>(world.DocData().ProductionLineId);
}

} // namespace

void RegisterProducerClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<ProductionLineComponentAwakeSystem>();
    classes.AddSystem<ProductionLineComponentDeserializeSystem>();
    classes.AddSystem<ProductionLineAwakeSystem>();
    classes.AddSystem<ProductionLineDeserializeSystem>();
    classes.AddSystem<ProducerComponentAwakeSystem>();
    classes.AddSystem<ProducerComponentDeserializeSystem>();
    classes.AddSystem<ProducerAwakeSystem>();
    classes.AddSystem<ProducerDeserializeSystem>();
    classes.AddSystem<ProductionListComponentAwakeSystem>();
    classes.AddSystem<ProducerRareItemComponentAwakeSystem>();
    classes.AddSystem<ProducerProductionSpeedUpComponentAwakeSystem>();

    framework::AddSavedClass<ProductionLineComponent>(classes, tags);
    framework::AddSavedClass<ProductionLine>(classes, tags);
    framework::AddSavedClass<ProducerComponent>(classes, tags);
    framework::AddSavedClass<Producer>(classes, tags);
    framework::AddSavedClass<ProductionListComponent>(classes, tags);
    framework::AddSavedClass<ProducerPeopleComponent>(classes, tags);

    AddPerWorldComponent<ProductionLineComponent>(classes, PerWorldSlot::ProductionLineComponent, &AddProductionLines);
}

} // namespace production
