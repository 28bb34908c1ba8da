/*
 * Registers the collection book's classes, save layout and handler, and hooks the book into the
 * per-world components and the feature activation steps.
 */
#include "game/production/illustrated/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/illustrated/Illustrated.h"
#include "game/production/illustrated/IllustratedSystem.h"
#include "game/production/world/PerWorldComponents.h"

namespace production {
namespace {

// Takes nothing from the world's row: a book covers the whole item table, so each new one starts
// with an entry for every item.
void AddBook(World& world) {
    world.AddComponent<IllustratedComponent>();
}

} // namespace

void RegisterIllustratedClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<IllustratedComponentAwakeSystem>();
    classes.AddSystem<IllustratedComponentDeserializeSystem>();
    classes.AddSystem<IllustratedAwakeSystem>();

    classes.AddEvent<ProducerReplaceItemEventUnlockIllustrated>();

    // The index of unlocked entries is left out of the saved components because the deserialize
    // system adds it again. The entries are saved as children, which keeps their locks and
    // HasGetReward across a load.
    framework::AddSavedClass<IllustratedComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent, economy::WrapFeatureComponent>{},
        framework::SavedChildren<Illustrated>{});
    framework::AddSavedClass<Illustrated>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapUnlockComponent>{});

    AddPerWorldComponent<IllustratedComponent>(classes, tags, PerWorldSlot::IllustratedComponent, &AddBook);
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::IllustratedComponentFeatureActive,
                                                        &FeatureActivate::IllustratedComponentFeatureActive);
}

} // namespace production
