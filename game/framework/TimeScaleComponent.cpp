#include "game/framework/TimeScaleComponent.h"

#include "game/framework/EngineFrame.h"

namespace framework {

namespace TimeScaleComponentSystem {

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
    self.ScaleTimerComponent = &self.AddChild<ScaleTimerComponent>();
    self.UnscaleTimerComponent = &self.AddChild<ScaleTimerComponent>();
    self.UnscaleTimerComponent->useUnscaleTime = true;
    self.timeScaleMultiValue = 1;
    self.timeScaleValue = 1;
}

void TimeScaleComponentUpdateSystem::Update(TimeScaleComponent& self) {
    self.deltaTime = EngineFrame::DeltaTime();
    ScaleTimerComponentSystem::Update(*self.ScaleTimerComponent);
    ScaleTimerComponentSystem::Update(*self.UnscaleTimerComponent);
}

void TimeScaleComponentDestroySystem::Destroy(TimeScaleComponent& self) {
    if (TimeScaleComponent::Instance == &self) TimeScaleComponent::Instance = nullptr;
}

} // namespace framework
