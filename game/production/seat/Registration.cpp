/*
 * Connects the seats to the framework: their lifecycle systems, saved classes, feature step, spawn
 * tick and the hooks by which a world adds, shows and hides them. The hooks and handlers only find
 * the right seats and forward to SitComponentSystem or SitSystem, doing nothing when the seats are
 * missing.
 */
#include "game/production/seat/Registration.h"

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/ConfigIdComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/seat/Sit.h"
#include "game/production/seat/SitHandlers.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldSystem.h"

namespace production {
namespace {

void AddSeats(World& world) {
    world.AddComponent<SitComponent>(world.DocData().SitId);
}

void ShowSeats(World& world) {
    if (auto* seats = world.GetComponent<SitComponent>()) SitComponentSystem::Start(*seats);
}

void HideSeats(World& world) {
    if (auto* seats = world.GetComponent<SitComponent>()) SitComponentSystem::Stop(*seats);
}

} // namespace

// A tick whose seat is null is dropped. Otherwise Spawn fills the seat if it is free and sets the
// clock for the next round.
void SitTimer::Run(Sit* self) {
    if (self) SitSystem::Spawn(*self);
}

async::Task<> SitFeatureActiveEventLoadAudience::Run(framework::EntityScene& scene, SitFeatureActiveEvent) {
    // The handler starts the seats of the current world, not those named in the event. Seats
    // already in use gain no second member, since GenAudience turns them away.
    World* current = WorldSystem::GetCurrentWorld(scene);
    if (auto* seats = current ? current->GetComponent<SitComponent>() : nullptr) SitComponentSystem::Start(*seats);
    co_return;
}

void RegisterSeatClasses(framework::ClassList& classes, framework::SaveTagTable& tags) {
    classes.AddSystem<SitComponentAwakeSystem>();
    classes.AddSystem<SitComponentDeserializeSystem>();
    classes.AddSystem<SitAwakeSystem>();
    classes.AddSystem<SitDeserializeSystem>();
    classes.AddSystem<PeopleAwakeSystem>();

    classes.AddEvent<SitFeatureActiveEventLoadAudience>();

    classes.AddInvoke<SitTimer>(framework::TimerInvokeType::Audience);

    // The saved children are the seats and the feature switch. Members and spawn clocks are absent
    // from these lists, which is why a restored seat makes a new clock.
    framework::AddSavedClass<SitComponent>(classes, tags,
                                           framework::SavedComponents<economy::ConfigIdChildDictComponent>{},
                                           framework::SavedChildren<Sit, economy::WrapFeatureComponent>{});
    framework::AddSavedClass<Sit>(
        classes, tags, framework::SavedComponents<economy::ConfigIdComponent, economy::WrapUnlockComponent>{});

    // The three hooks go in the order add, show, hide. They share one signature, so a swapped pair
    // would still compile.
    AddPerWorldComponent<SitComponent>(classes, tags, PerWorldSlot::SitComponent, &AddSeats, &ShowSeats, &HideSeats);

    classes.Slots<economy::FeatureActivateSteps>().Fill(economy::FeatureActivateStep::SitComponentFeatureActive,
                                                        &FeatureActivate::SitComponentFeatureActive);
}

} // namespace production
