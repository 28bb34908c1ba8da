/*
 * Runs a saved countdown on top of a repeating tick of the game clock. Start arms the tick and
 * fills in the state, the owner's handler then calls Run on each tick until it returns true, and
 * Stop or Finish ends it early. The tick itself is not saved, so after a load hasTimer can be true
 * with no tick behind it, and the countdown stands still until Continue or ContinueWithTarget arms
 * a new one.
 */
#include "game/economy/feature/WrapRepeatedRestTimer.h"

#include <utility>

#include "game/economy/feature/FeatureClock.h"
#include "game/framework/TimeInfo.h"
#include "game/framework/TimeScaleComponent.h"

namespace economy {
namespace {

constexpr auto kStep = framework::TimeScaleComponent::milliSecondUnit;

int64_t ArmTick(int32_t timerInvokeType, framework::EntityRef<framework::Entity> target) {
    return framework::ScaleTimerComponentSystem::NewRepeatedTimer(FeatureClock(), static_cast<double>(kStep),
                                                                  timerInvokeType, std::move(target));
}

// The new tick is armed before the old one is removed, so when the clock refuses, the timer keeps
// its old tick and handler key.
bool Rearm(WrapRepeatedRestTimer& self, int32_t timerInvokeType, framework::EntityRef<framework::Entity> target) {
    const int64_t id = ArmTick(timerInvokeType, std::move(target));
    if (id == 0) return false;
    RemoveFeatureTick(self.timerId);
    self.timerInvokeType = timerInvokeType;
    self.timerId = id;
    return true;
}

} // namespace

namespace WrapRepeatedRestTimerSystem {

bool Start(WrapRepeatedRestTimer& self, int32_t timerInvokeType, int64_t duration,
           framework::EntityRef<framework::Entity> timerTarget) {
    if (!CanStart(self, duration)) return false;
    const int64_t id = ArmTick(timerInvokeType, std::move(timerTarget));
    if (id == 0) return false;
    self.timerInvokeType = timerInvokeType;
    self.duration = duration;
    self.restTime = duration;
    self.finishTime = framework::TimeHelper::ClientFrameTime() + duration;
    self.timerId = id;
    self.hasTimer = true;
    return true;
}

bool Run(WrapRepeatedRestTimer& self, int64_t dt) {
    // In default steps a countdown of 2500 ms goes to 1500, 500 and -500, so it ends on the third
    // tick and the overshoot is cleared to 0.
    self.restTime -= dt == 0 ? kStep : dt;
    if (self.restTime > 0) return false;
    Stop(self);
    self.restTime = 0;
    return true;
}

void Stop(WrapRepeatedRestTimer& self) {
    if (!self.hasTimer) return;
    RemoveFeatureTick(self.timerId);
    self.hasTimer = false;
}

void Finish(WrapRepeatedRestTimer& self) {
    Stop(self);
    self.restTime = 0;
}

void AddRestTime(WrapRepeatedRestTimer& self, int64_t v) {
    if (self.hasTimer) self.restTime += v;
}

bool AddRestTimeAndCheckStart(WrapRepeatedRestTimer& self, int32_t timerInvokeType, int64_t v,
                              framework::EntityRef<framework::Entity> timerTarget) {
    if (self.hasTimer) {
        self.restTime += v;
        // A refused Start below also gives false, so true means that a new countdown began.
        return false;
    }
    return Start(self, timerInvokeType, v, std::move(timerTarget));
}

bool ReStart(WrapRepeatedRestTimer& self, framework::EntityRef<framework::Entity> timerTarget) {
    // Start refuses a running timer, hence the Stop first; if Start then fails, the timer stays
    // stopped. The handler key is not saved: after a load it is 0 until Start or one of the
    // Continue calls stores it.
    Stop(self);
    return Start(self, self.timerInvokeType, self.duration, std::move(timerTarget));
}

bool Continue(WrapRepeatedRestTimer& self, int32_t timerInvokeType) {
    if (!self.hasTimer) return false;
    // Left pending without a tick, an expired countdown would never end; its owner's handler ends it instead.
    if (IsExpired(self)) self.restTime = 0;
    return Rearm(self, timerInvokeType, self.Parent());
}

bool ContinueWithTarget(WrapRepeatedRestTimer& self, int32_t timerInvokeType,
                        framework::EntityRef<framework::Entity> timerTarget) {
    if (!self.hasTimer) return false;
    return Rearm(self, timerInvokeType, std::move(timerTarget));
}

bool IsExpired(const WrapRepeatedRestTimer& self) {
    return self.hasTimer && framework::TimeHelper::ClientFrameTime() >= self.finishTime;
}

float GetProgress(const WrapRepeatedRestTimer& self) {
    if (self.duration == 0) return 0;
    // Added time does not change duration, so 3000 ms lengthened by 1500 at once gives 4500 / 3000
    // = 1.5.
    return static_cast<float>(self.restTime) / static_cast<float>(self.duration);
}

} // namespace WrapRepeatedRestTimerSystem

namespace WrapRepeatedRestTimerFactory {

WrapRepeatedRestTimer& NewChild(framework::Entity& parent) {
    return parent.AddChild<WrapRepeatedRestTimer>();
}

WrapRepeatedRestTimer& NewComponent(framework::Entity& parent) {
    return parent.AddComponent<WrapRepeatedRestTimer>();
}

} // namespace WrapRepeatedRestTimerFactory

// The tick lives on the game clock, not in this entity, so it has to be removed here.
void WrapRepeatedRestTimerDestroySystem::Destroy(WrapRepeatedRestTimer& self) {
    RemoveFeatureTick(self.timerId);
}

} // namespace economy
