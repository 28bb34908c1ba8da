/*
 * Plugs a world's research into the framework and lets the income side read its bonus through a
 * slot, without naming the research classes. The world gets its ResearchComponent through
 * AddResearch, and ResearchBonus later looks that component up again on each call.
 */
#include "game/production/research/Registration.h"

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/production/research/Research.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldLookups.h"

namespace production {
namespace {

// The id picks the research row; the component's awake system builds the page and the feature
// components from it.
void AddResearch(World& world) {
    world.AddComponent<ResearchComponent>(world.DocData().ResearchId);
}

// A world without research gives 0, meaning no bonus. The type arrives as a plain number and is
// cast unchecked, so the caller must pass a value of ResearchItemType.
float ResearchBonus(const World& world, int32_t type, int32_t condition) {
    const auto* research = world.GetComponent<ResearchComponent>();
    return research ? ResearchComponentSystem::GetTotalOneTypeSum(
                          *research, static_cast<config::ResearchItemType>(type), condition)
                    : 0.0f;
}

} // namespace

void RegisterResearchClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<ResearchComponentAwakeSystem>();
    classes.AddSystem<ResearchComponentDeserializeSystem>();
    classes.AddSystem<ResearchPageAwakeSystem>();
    classes.AddSystem<ResearchPageDeserializeSystem>();
    classes.AddSystem<ResearchItemAwakeSystem>();
    classes.AddSystem<ResearchItemDeserializeSystem>();

    classes.AddEvent<ResearchUpgradeEventCheckConductorUnlock>();

    // The feature components are saved as children next to the page, which is why the deserialize
    // system sorts children by type.
    framework::AddSavedClass<ResearchComponent>(
        classes, tags, framework::SavedComponents<>{},
        framework::SavedChildren<ResearchPage, economy::WrapFeatureComponent>{});
    framework::AddSavedClass<ResearchItem>(classes, tags, framework::SavedComponents<economy::WrapLevelComponent>{});
    framework::AddSavedClass<ResearchPage>(classes, tags, framework::SavedComponents<>{},
                                           framework::SavedChildren<ResearchItem>{});

    // Only the adding function is given; production lines also pass one for showing.
    AddPerWorldComponent<ResearchComponent>(classes, tags, PerWorldSlot::ResearchComponent, &AddResearch);
    classes.Slots<WorldBonuses>().Fill(WorldBonusSlot::Research, &ResearchBonus);
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::ResearchFeatureActivate,
                                                        &FeatureActivate::ResearchFeatureActivate);
}

} // namespace production
