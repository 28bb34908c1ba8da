/*
 * Enters the world family in the framework's tables: its systems, event and timer handlers, saved
 * classes, per-world components, feature steps and star reward. The small functions before
 * RegisterWorldClasses are handed over as pointers and run later, when a world is built, reset,
 * shown or hidden. Hiding a world starts its seconds counter; showing it stops the counter, pays
 * for the counted time and clears it.
 */
#include "game/production/world/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/RewardGrants.h"
#include "game/economy/feature/AccumulateSecondComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapProgressComponent.h"
#include "game/economy/feature/WrapResetComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/World.h"
#include "game/production/world/WorldHandlers.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

// -- The world family's per-world components ----------------------------------------------------------------

void AddAccumulateSecond(World& world) {
    world.AddComponent<economy::AccumulateSecondComponent>();
}

// A world shown again is paid what it earned while hidden, at its income per second now.
void ShowAccumulateSecond(World& world) {
    auto* counter = world.GetComponent<economy::AccumulateSecondComponent>();
    if (!counter) return;
    // Stopped before the count is read, so that it does not run on while the world is shown.
    economy::AccumulateSecondComponentSystem::Stop(*counter);
    // Nothing was counted, as for a world that has not been hidden yet: no payment is made.
    if (counter->seconds <= 0) return;
    const WorldLines* lines = FindWorldLines();
    // Without the lines' lookups the rate is 0: the seconds are then cleared with nothing earned
    // for them.
    const double perSecond = lines ? lines->incomeInSecond(world) : 0;
    // At 2.5 per second, 120 hidden seconds pay 300. The rate is today's, even if it was lower
    // when the world was hidden.
    WorldSystem::AddMoney(world, perSecond * counter->seconds);
    // Cleared once paid, or the next showing would pay the same seconds again.
    economy::AccumulateSecondComponentSystem::Reset(*counter);
}

void HideAccumulateSecond(World& world) {
    if (auto* counter = world.GetComponent<economy::AccumulateSecondComponent>())
        economy::AccumulateSecondComponentSystem::Start(*counter);
}

void AddConductor(World& world) {
    // The row id goes to the conductor's Awake, which looks up its maximum level with it.
    world.AddComponent<ProductionLineConductor>(world.DocData().ConductorId);
}

void AddProgress(World& world) {
    auto& progress = world.AddComponent<economy::WrapProgressComponent>();
    // The goal comes from this world's own row, while the feature id below is one setting shared
    // by all worlds.
    economy::WrapProgressComponentSystem::SetEndProgress(progress, world.DocData().NextProgress);
    economy::WrapFeatureComponentFactory::NewComponent(
        progress, economy::LoadedTables().Get<config::TbWorldConfig>()->WorldProgressFeatureId);
}

void AddStars(World& world) {
    world.AddComponent<economy::WrapStarComponent>();
}

} // namespace

// -- Handlers -------------------------------------------------------------------------------------------------

async::Task<> DailyMidnightCycleEventStarAdReset::Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent) {
    // Resets the daily counts of every world in the list, not just the one on show. A scene
    // without worlds has nothing to reset.
    if (const WorldComponent* worlds = WorldSystem::GetWorldComponent(scene))
        WorldComponentSystem::ForEachWorld(*worlds, [](World& world) { WorldSystem::DailyTimesReset(world); });
    co_return;
}

void WorldReappearTimer::Run(World* self) {
    // The timer may hand over no world; there is then nothing to finish.
    if (self) WorldSystem::FinishGetStarsTimeReappear(*self);
}

void RegisterWorldClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<WorldComponentAwakeSystem>();
    classes.AddSystem<WorldComponentDeserializeSystem>();
    classes.AddSystem<WorldAwakeSystem>();
    classes.AddSystem<WorldDeserializeSystem>();
    classes.AddSystem<ProductionLineConductorAwakeSystem>();
    classes.AddSystem<ProductionLineConductorDeserializeSystem>();

    classes.AddEvent<DailyMidnightCycleEventStarAdReset>();

    // Ties the handler to its timer type: a GetStarsTimer that fires ends in
    // WorldReappearTimer::Run.
    classes.AddInvoke<WorldReappearTimer>(framework::TimerInvokeType::GetStarsTimer);

    // The lists name the component and child classes that a saved object of this class may hold.
    framework::AddSavedClass<WorldComponent>(classes, tags,
                                             framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                             framework::SavedChildren<World, economy::WrapFeatureComponent>{});
    // Per-world components are absent from this list on purpose: AddPerWorldComponent enters each
    // one that has a save tag as something a World holds.
    framework::AddSavedClass<World>(classes, tags,
                                    framework::SavedComponents<economy::ConfigIdComponent, economy::WrapResetComponent,
                                                               economy::WrapUnlockComponent>{},
                                    framework::SavedChildren<economy::WrapDailyTimes, economy::WrapFeatureComponent>{});
    // The same two components that Awake adds: a loaded conductor needs the id to find its row and
    // the level for its price.
    framework::AddSavedClass<ProductionLineConductor>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapLevelComponent>{});

    framework::AddTopLevelComponent<WorldComponent>(classes, tags, framework::TopLevelSlot::WorldComponent);

    // The order of these calls does not matter: worlds build, show and hide their components in
    // the order of PerWorldSlot. This is the only one of the four with show and hide steps; the
    // others leave them null.
    AddPerWorldComponent<economy::AccumulateSecondComponent>(classes, tags, PerWorldSlot::AccumulateSecondComponent,
                                                             &AddAccumulateSecond, &ShowAccumulateSecond,
                                                             &HideAccumulateSecond);
    AddPerWorldComponent<ProductionLineConductor>(classes, tags, PerWorldSlot::ProductionLineConductor, &AddConductor);
    AddPerWorldComponent<economy::WrapProgressComponent>(classes, tags, PerWorldSlot::WrapProgressComponent,
                                                         &AddProgress);
    AddPerWorldComponent<economy::WrapStarComponent>(classes, tags, PerWorldSlot::WrapStarComponent, &AddStars);

    using economy::FeatureActivateStep;
    // Each function is filed under its named step, so its place in the run is set by the step and
    // not by the order here.
    auto& steps = classes.Slots<economy::FeatureActivateSteps>();
    steps.Fill(FeatureActivateStep::UIUpgradeGetStarsFeatureActivate,
               &FeatureActivate::UIUpgradeGetStarsFeatureActivate);
    steps.Fill(FeatureActivateStep::WorldUnlockFeatureActivate, &FeatureActivate::WorldUnlockFeatureActivate);
    steps.Fill(FeatureActivateStep::WorldProgressFeatureActivate, &FeatureActivate::WorldProgressFeatureActivate);

    // Rewards of the Star type are paid out through GrantStars.
    classes.Slots<economy::RewardGrants>().Fill(config::ERewardType::Star, &GrantStars);
}

} // namespace production
