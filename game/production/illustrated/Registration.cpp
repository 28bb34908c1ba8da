#include "game/production/illustrated/Registration.h"

#include "game/economy/FeatureActivateSteps.h"
#include "game/production/illustrated/Illustrated.h"
#include "game/production/illustrated/IllustratedSystem.h"
#include "game/production/world/PerWorldComponents.h"

namespace production {
namespace {

void AddBook(World& world) {
    world.AddComponent<IllustratedComponent>();
}

} // namespace

void RegisterIllustratedClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<IllustratedComponentAwakeSystem>();
    classes.AddSystem<IllustratedComponentDeserializeSystem>();
    classes.AddSystem<IllustratedAwakeSystem>();

    classes.AddEvent<ProducerReplaceItemEventUnlockIllustrated>();

    framework::AddSavedClass<IllustratedComponent>(classes, tags);
    framework::AddSavedClass<Illustrated>(classes, tags);

    AddPerWorldComponent<IllustratedComponent>(classes, PerWorldSlot::IllustratedComponent, &AddBook);
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::IllustratedComponentFeatureActive,
                                                        &FeatureActivate::IllustratedComponentFeatureActive);
}

} // namespace production
