/*
 * Ties a flag to a child countdown: creation adds the timer, StartAction starts it and raises the
 * flag, and the CoolDown handler steps it on each tick and drops the flag once the timer's Run
 * returns true.
 */
#include "game/economy/feature/WrapCoolDownComponent.h"

#include "game/framework/TimerInvokeType.h"

namespace economy {

namespace WrapCoolDownComponentSystem {

void StartAction(WrapCoolDownComponent& self, int64_t duration) {
    WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    // The component itself is passed along because the handler works on the component and reaches
    // the timer through it.
    if (timer && WrapRepeatedRestTimerSystem::Start(*timer, framework::TimerInvokeType::CoolDown, duration, &self)) {
        self.isCoolDown = true;
    }
}

void FinishAction(WrapCoolDownComponent& self) {
    self.isCoolDown = false;
}

} // namespace WrapCoolDownComponentSystem

void WrapCoolDownComponentAwakeSystem::Awake(WrapCoolDownComponent& self) {
    self.actionTimer = WrapRepeatedRestTimerFactory::NewChild(self);
}

void WrapCoolDownComponentTimer::Run(WrapCoolDownComponent* self) {
    if (!self) return;
    WrapRepeatedRestTimer* timer = self->actionTimer.Get();
    if (timer && WrapRepeatedRestTimerSystem::Run(*timer)) self->isCoolDown = false;
}

} // namespace economy
