/*
 * Enters the achievement classes in the framework's class list and save-tag table, and hooks them
 * into the world and economy code. Two file-local functions are handed over as callbacks: one
 * gives a world its achievement component, the other answers a request for the world's achievement
 * bonus. Registration only records classes and functions; no world or achievement is touched here.
 */
#include "game/production/achievement/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/production/achievement/Achievement.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldLookups.h"

namespace production {
namespace {

// Passes the AchievementId of the world's own row as the creation argument, so worlds whose rows
// differ in it are set up with different ids.
void AddAchievements(World& world) {
    world.AddComponent<AchievementComponent>(world.DocData().AchievementId);
}

// The type arrives as a plain integer and is cast, so the caller must number it as
// AchievementItemType does. A world without the component gives 0, the same as one where nothing
// matching is claimed.
float AchievementBonus(const World& world, int32_t type, int32_t condition) {
    const auto* achievements = world.GetComponent<AchievementComponent>();
    return achievements ? AchievementComponentSystem::GetTotalOneTypeSum(
                              *achievements, static_cast<config::AchievementItemType>(type), condition)
                        : 0.0f;
}

} // namespace

void RegisterAchievementClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<AchievementComponentAwakeSystem>();
    classes.AddSystem<AchievementComponentDeserializeSystem>();
    classes.AddSystem<AchievementAwakeSystem>();
    classes.AddSystem<AchievementDeserializeSystem>();

    classes.AddEvent<AddMoneyCheckAchievementEventAchievementUnlock>();

    // The dictionary and the switch are named as saved, the index of reached achievements is not,
    // which fits its order becoming chain order after a load.
    framework::AddSavedClass<AchievementComponent>(
        classes, tags, framework::SavedComponents<economy::ConfigIdChildDictComponent, economy::WrapFeatureComponent>{},
        framework::SavedChildren<Achievement>{});
    framework::AddSavedClass<Achievement>(
        classes, tags,
        framework::SavedComponents<economy::ConfigIdComponent, economy::WrapLevelComponent,
                                   economy::WrapUnlockComponent>{});

    AddPerWorldComponent<AchievementComponent>(classes, tags, PerWorldSlot::AchievementComponent, &AddAchievements);
    classes.Slots<WorldBonuses>().Fill(WorldBonusSlot::Achievement, &AchievementBonus);
    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::AchievementFeatureActive,
                                                        &FeatureActivate::AchievementFeatureActive);
}

} // namespace production
