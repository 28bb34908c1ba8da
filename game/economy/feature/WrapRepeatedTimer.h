#pragma once

// A repeating tick on the unscaled game clock that is never saved: spawn and reappear timers, seconds
// counters, offer clocks. Each tick invokes its handler with the entity the timer belongs to; owners make
// the timer again after a load.

#include <cstdint>

#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class WrapRepeatedTimer final : public framework::Entity, public framework::IDestroy {
public:
    int64_t timerId = 0; // 0 while stopped
    int32_t timerInvokeType = 0;
};

namespace WrapRepeatedTimerSystem {

/// Starts ticking every `dt` ms (0: 1000 ms), invoking `timerInvokeType` with the timer's parent. False
/// while it ticks already, and when the clock refuses the period (below 100 ms, which the clock logs).
bool Start(WrapRepeatedTimer& self, int32_t timerInvokeType, int64_t dt = 0);
void Stop(WrapRepeatedTimer& self);
/// Stops, then ticks every 1000 ms with the stored handler key.
bool ReStart(WrapRepeatedTimer& self);
[[nodiscard]] inline bool HasTimer(const WrapRepeatedTimer& self) {
    return self.timerId > 0;
}
[[nodiscard]] inline bool CanStart(const WrapRepeatedTimer& self) {
    return self.timerId <= 0;
}

} // namespace WrapRepeatedTimerSystem

namespace WrapRepeatedTimerFactory {

WrapRepeatedTimer& NewChild(framework::Entity& parent);
WrapRepeatedTimer& NewComponent(framework::Entity& parent);

} // namespace WrapRepeatedTimerFactory

class WrapRepeatedTimerDestroySystem final : public framework::DestroySystem<WrapRepeatedTimer> {
protected:
    void Destroy(WrapRepeatedTimer& self) override;
};

} // namespace economy
