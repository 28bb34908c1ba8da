/*
 * Counts the ticks of a repeating child timer, which Awake creates and Start and Stop switch on
 * and off; each tick arrives in AccumulateSecondTimer::Run. Start keeps the old count, so a fresh
 * count needs Reset too.
 */
#include "game/economy/feature/AccumulateSecondComponent.h"

#include "game/framework/TimerInvokeType.h"

namespace economy {

namespace AccumulateSecondComponentSystem {

void Start(AccumulateSecondComponent& self) {
    // The reference is empty until Awake has run; Start then does nothing.
    if (WrapRepeatedTimer* timer = self.actionTimer.Get()) {
        WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::AccumulateSecond);
    }
}

void Stop(AccumulateSecondComponent& self) {
    if (WrapRepeatedTimer* timer = self.actionTimer.Get()) WrapRepeatedTimerSystem::Stop(*timer);
}

void Reset(AccumulateSecondComponent& self) {
    self.seconds = 0;
}

} // namespace AccumulateSecondComponentSystem

void AccumulateSecondComponentAwakeSystem::Awake(AccumulateSecondComponent& self) {
    self.actionTimer = WrapRepeatedTimerFactory::NewChild(self);
}

void AccumulateSecondTimer::Run(AccumulateSecondComponent* self) {
    if (self) ++self->seconds;
}

} // namespace economy
