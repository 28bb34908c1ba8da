#pragma once

// A saved countdown in milliseconds, counted down in 1000 ms ticks of the unscaled game clock. It stands
// still while the game is paused or closed: after a load it goes on from the saved rest time once its owner
// continues it. Each tick invokes the owner's timer handler, which takes the step with Run.

#include <cstdint>

#include "game/framework/EntityRef.h"
#include "game/framework/EntitySave.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class WrapRepeatedRestTimer final : public framework::Entity,
                                    public framework::ISerializeToEntity,
                                    public framework::IDestroy {
public:
    static constexpr uint16_t kSaveTag = 1011;

    int64_t restTime = 0;   // ms left
    int64_t finishTime = 0; // UTC ms at which the countdown would end in real time
    bool hasTimer = false;  // running
    int64_t duration = 0;   // ms of the last countdown started
    int64_t timerId = 0;    // the tick on the game clock; not saved
    int32_t timerInvokeType = 0;
};

namespace WrapRepeatedRestTimerSystem {

/// Starts a countdown of `duration` ms whose ticks invoke `timerInvokeType` with `timerTarget`. Refused
/// (false, nothing changed) while running, for a duration of 0 or less, or when the clock refuses the tick.
bool Start(WrapRepeatedRestTimer& self, int32_t timerInvokeType, int64_t duration,
           framework::EntityRef<framework::Entity> timerTarget);
/// One tick of `dt` ms (0: the 1000 ms step). True on the tick that ends the countdown, which stops it
/// with nothing left.
bool Run(WrapRepeatedRestTimer& self, int64_t dt = 0);
/// Stops a running countdown; what is left stays.
void Stop(WrapRepeatedRestTimer& self);
/// Stops the countdown with nothing left.
void Finish(WrapRepeatedRestTimer& self);
/// Lengthens a running countdown by `v` ms; a stopped one is left alone.
void AddRestTime(WrapRepeatedRestTimer& self, int64_t v);
/// Lengthens a running countdown (false), or starts a new one of `v` ms.
bool AddRestTimeAndCheckStart(WrapRepeatedRestTimer& self, int32_t timerInvokeType, int64_t v,
                              framework::EntityRef<framework::Entity> timerTarget);
/// Starts again from the full stored duration, with the stored handler key.
bool ReStart(WrapRepeatedRestTimer& self, framework::EntityRef<framework::Entity> timerTarget);
/// After a load: re-arms a running countdown with its parent as target. One whose real-time end has already
/// passed is armed with nothing left, so its first tick finishes it through the owner's handler. False when
/// it was not running.
bool Continue(WrapRepeatedRestTimer& self, int32_t timerInvokeType);
/// After a load: re-arms a running countdown with `timerTarget`, going on from the saved rest time.
bool ContinueWithTarget(WrapRepeatedRestTimer& self, int32_t timerInvokeType,
                        framework::EntityRef<framework::Entity> timerTarget);

/// Running and past its real-time end.
[[nodiscard]] bool IsExpired(const WrapRepeatedRestTimer& self);
[[nodiscard]] inline bool HasTimer(const WrapRepeatedRestTimer& self) {
    return self.hasTimer;
}
[[nodiscard]] inline bool CanStart(const WrapRepeatedRestTimer& self, int64_t duration) {
    return !self.hasTimer && duration > 0;
}
/// The fraction left (above 1 once lengthened); 0 before any countdown.
[[nodiscard]] float GetProgress(const WrapRepeatedRestTimer& self);

} // namespace WrapRepeatedRestTimerSystem

namespace WrapRepeatedRestTimerFactory {

WrapRepeatedRestTimer& NewChild(framework::Entity& parent);
WrapRepeatedRestTimer& NewComponent(framework::Entity& parent);

} // namespace WrapRepeatedRestTimerFactory

class WrapRepeatedRestTimerDestroySystem final : public framework::DestroySystem<WrapRepeatedRestTimer> {
protected:
    void Destroy(WrapRepeatedRestTimer& self) override;
};

} // namespace economy

template <> struct framework::SaveLayout<economy::WrapRepeatedRestTimer> {
    static constexpr auto members = std::tuple{EntityMember::componentsDB,
                                               &economy::WrapRepeatedRestTimer::restTime,
                                               EntityMember::childrenDB,
                                               EntityMember::Id,
                                               &economy::WrapRepeatedRestTimer::finishTime,
                                               &economy::WrapRepeatedRestTimer::hasTimer,
                                               &economy::WrapRepeatedRestTimer::duration};
};
