#pragma once

// A game-time timer component: two of them hang under the root scene's TimeScaleComponent, one on game
// time scaled by the time scale, one unscaled. Their clock (ms, a double) is the real time at which timers
// became pending plus the frame durations summed since; it restarts from real time whenever it runs empty,
// and it stands still while the time scale is paused.

#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TimerQueue.h"

namespace framework {

class ScaleTimerComponent final : public Entity, public IDestroy {
public:
    bool useUnscaleTime = false;
    TimerQueue<double> timers;
    /// Real time (ms) at which the clock was last reset.
    double awakeTime = 0;
    /// Seconds of game time accumulated since that reset.
    double addDeltaTime = 0;
    /// The clock's value at its last reading.
    double deltaTimeNow = 0;
};

namespace ScaleTimerComponentSystem {

/// The component's clock in ms; resets it to the frame time when no timer is pending.
double GetDeltaNow(ScaleTimerComponent& c);
/// A one-shot timer due at `tillTime` on the component's clock; returns its id.
int64_t NewOnceTimer(ScaleTimerComponent& c, double tillTime, int32_t type, EntityRef<Entity> args);
/// A timer every `time` ms; below 100 ms it logs "time too small: {0}" and returns 0.
int64_t NewRepeatedTimer(ScaleTimerComponent& c, double time, int32_t type, EntityRef<Entity> args);
/// Completes after `time` ms of this clock, or normally and early when `token` is cancelled.
async::Task<> WaitAsync(ScaleTimerComponent& c, double time,
                        async::CancellationToken token = async::CancellationToken::None());
/// How late, in ms, the wait that completed last was due; a waiter reads it the moment it resumes.
[[nodiscard]] double WaitLateness(const ScaleTimerComponent& c);
/// Cancels the timer and sets `id` to 0; true when a live timer was removed.
bool Remove(ScaleTimerComponent& c, int64_t& id);
/// Advances the clock by the frame and fires the due timers; run by the time-scale component each frame.
void Update(ScaleTimerComponent& c);

} // namespace ScaleTimerComponentSystem

class ScaleTimerComponentAwakeSystem final : public AwakeSystem<ScaleTimerComponent> {
protected:
    void Awake(ScaleTimerComponent& self) override;
};

/// The pending waits end when the component is disposed, not whenever its memory goes: the game may be
/// quitting, and the clock is gone by then.
class ScaleTimerComponentDestroySystem final : public DestroySystem<ScaleTimerComponent> {
protected:
    void Destroy(ScaleTimerComponent& self) override;
};

} // namespace framework
