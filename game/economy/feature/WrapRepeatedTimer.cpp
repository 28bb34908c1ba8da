/*
 * Keeps one repeating tick on the game clock, with timerId as the whole running state: Start
 * refuses while it is above 0, and Stop, which destruction also goes through, removes the tick.
 */
#include "game/economy/feature/WrapRepeatedTimer.h"

#include "game/economy/feature/FeatureClock.h"
#include "game/framework/EntityRef.h"
#include "game/framework/TimeScaleComponent.h"

namespace economy {

namespace WrapRepeatedTimerSystem {

bool Start(WrapRepeatedTimer& self, int32_t timerInvokeType, int64_t dt) {
    if (!CanStart(self)) return false;
    const int64_t period = dt == 0 ? framework::TimeScaleComponent::milliSecondUnit : dt;
    const int64_t id = framework::ScaleTimerComponentSystem::NewRepeatedTimer(
        FeatureClock(), static_cast<double>(period), timerInvokeType,
        framework::EntityRef<framework::Entity>(self.Parent()));
    // The fields are written only after this check, so a refused timer still counts as stopped.
    if (id == 0) return false;
    self.timerInvokeType = timerInvokeType;
    self.timerId = id;
    return true;
}

void Stop(WrapRepeatedTimer& self) {
    RemoveFeatureTick(self.timerId);
}

bool ReStart(WrapRepeatedTimer& self) {
    // Without this Stop, Start would refuse a ticking timer. The period is not stored, so a timer
    // started at 200 ms comes back at 1000 ms.
    Stop(self);
    return Start(self, self.timerInvokeType);
}

} // namespace WrapRepeatedTimerSystem

namespace WrapRepeatedTimerFactory {

WrapRepeatedTimer& NewChild(framework::Entity& parent) {
    return parent.AddChild<WrapRepeatedTimer>();
}

WrapRepeatedTimer& NewComponent(framework::Entity& parent) {
    return parent.AddComponent<WrapRepeatedTimer>();
}

} // namespace WrapRepeatedTimerFactory

void WrapRepeatedTimerDestroySystem::Destroy(WrapRepeatedTimer& self) {
    WrapRepeatedTimerSystem::Stop(self);
}

} // namespace economy
