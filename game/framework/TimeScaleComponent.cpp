/*
 * Holds the frame duration, scale and pause flag behind the delta getters. Waking sets the shared
 * instance and creates two child timer components; each update samples the engine's frame
 * duration, then ticks the scaled timers before the unscaled ones.
 */
#include "game/framework/TimeScaleComponent.h"

#include "game/framework/EngineFrame.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"

namespace framework {

namespace TimeScaleComponentSystem {

namespace {

template <class T> void PublishToScene(TimeScaleComponent& c, const T& event) {
    EntityEventSystem* events = EntityEventSystem::Instance();
    // Without an event system or a scene the event is dropped, while the caller's state change
    // stands.
    if (events && c.Domain()) events->Publish(*c.Domain(), event);
}

} // namespace

void Pause(TimeScaleComponent& c) {
    // Only the flag changes: scale and deltaTime keep their values, so GetDeltaTime does not fall
    // to 0 during a pause.
    c.isTimePause = true;
    PublishToScene(c, TimeScalePauseEvent{});
}

void Restart(TimeScaleComponent& c) {
    // Cleared first, because RefreshTimeScale returns early while the flag is set; the refresh
    // event thus goes out before the restart event.
    c.isTimePause = false;
    RefreshTimeScale(c);
    PublishToScene(c, TimeScaleRestartEvent{});
}

void RefreshTimeScale(TimeScaleComponent& c) {
    if (c.isTimePause) return;
    // The game has no time-scale factor besides 1.
    c.timeScaleMultiValue = 1;
    c.timeScaleValue = 1;
    PublishToScene(c, TimeScaleRefreshEvent{});
}

float GetDeltaTime(const TimeScaleComponent& c) {
    return c.deltaTime * c.timeScaleValue;
}
float GetUnscaleDeltaTime(const TimeScaleComponent& c) {
    return c.deltaTime;
}
float GetFixedDeltaTime(const TimeScaleComponent& c) {
    return c.fixedDeltaTime * c.timeScaleValue;
}
double GetDeltaTimeMS(const TimeScaleComponent& c) {
    return c.deltaTime * c.timeScaleValue * static_cast<float>(TimeScaleComponent::milliSecondUnit);
}

} // namespace TimeScaleComponentSystem

void TimeScaleComponentAwakeSystem::Awake(TimeScaleComponent& self) {
    TimeScaleComponent::Instance = &self;
    self.isTimePause = false;
    self.ScaleTimerComponent = self.AddChild<ScaleTimerComponent>();
    ScaleTimerComponent& unscaled = self.AddChild<ScaleTimerComponent>();
    unscaled.useUnscaleTime = true;
    self.UnscaleTimerComponent = unscaled;
    self.timeScaleMultiValue = 1;
    self.timeScaleValue = 1;
}

void TimeScaleComponentUpdateSystem::Update(TimeScaleComponent& self) {
    self.deltaTime = EngineFrame::DeltaTime();
    for (const EntityRef<ScaleTimerComponent>* timers : {&self.ScaleTimerComponent, &self.UnscaleTimerComponent}) {
        // Resolved just before use, so a component destroyed while the first one ticks reads null
        // and is skipped.
        if (ScaleTimerComponent* live = timers->Get()) ScaleTimerComponentSystem::Update(*live);
    }
}

void TimeScaleComponentDestroySystem::Destroy(TimeScaleComponent& self) {
    // If a later component has since taken over Instance, destroying the older one must leave it
    // set.
    if (TimeScaleComponent::Instance == &self) TimeScaleComponent::Instance = nullptr;
}

} // namespace framework
