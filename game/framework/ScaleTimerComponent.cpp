/*
 * Turns frame durations into a millisecond clock and runs a timer queue on it. Creating a timer
 * reads the clock through GetDeltaNow, which also restarts it when nothing is pending; Update then
 * adds each frame's seconds and passes the new reading to the queue.
 */
#include "game/framework/ScaleTimerComponent.h"

#include <memory>
#include <utility>

#include "game/framework/EntityScene.h"
#include "game/framework/TimeInfo.h"
#include "game/framework/TimeScaleComponent.h"

namespace framework {

namespace ScaleTimerComponentSystem {

double GetDeltaNow(ScaleTimerComponent& c) {
    if (c.timers.HasPending()) {
        // Milliseconds plus seconds times 1000: awakeTime 5000 and addDeltaTime 0.25 give 5250.
        c.deltaTimeNow = c.awakeTime + c.addDeltaTime * 1000;
    } else {
        c.awakeTime = static_cast<double>(TimeHelper::ClientFrameTime());
        c.addDeltaTime = 0;
        c.deltaTimeNow = c.awakeTime;
    }
    return c.deltaTimeNow;
}

int64_t NewOnceTimer(ScaleTimerComponent& c, double tillTime, int32_t type, EntityRef<Entity> args) {
    return c.timers.NewOnceTimer(GetDeltaNow(c), tillTime, type, std::move(args));
}

int64_t NewRepeatedTimer(ScaleTimerComponent& c, double time, int32_t type, EntityRef<Entity> args) {
    // The lambda holds a reference to the component, so it must not be called once the component
    // is gone.
    return c.timers.NewRepeatedTimer([&c] { return GetDeltaNow(c); }, time, type, std::move(args));
}

async::Task<> WaitAsync(ScaleTimerComponent& c, double time, async::CancellationToken token) {
    return c.timers.WaitAsync([&c] { return GetDeltaNow(c); }, time, std::move(token));
}

double WaitLateness(const ScaleTimerComponent& c) {
    return c.timers.LastWaitLateness();
}

bool Remove(ScaleTimerComponent& c, int64_t& id) {
    return c.timers.Remove(id);
}

void Update(ScaleTimerComponent& c) {
    const EntityScene* scene = c.Domain();
    const TimeScaleComponent* scale = scene ? scene->GetComponent<TimeScaleComponent>() : nullptr;
    if (!scale || scale->isTimePause || !c.timers.HasPending()) return;
    // Added before Pass so that timers are judged by this frame's time. With deltaTime 0.02 and
    // timeScaleValue 2 the clock gains 40 ms, or 20 ms when useUnscaleTime is set.
    c.addDeltaTime += c.useUnscaleTime ? scale->deltaTime : scale->deltaTime * scale->timeScaleValue;
    // A handler may dispose this component; it stays alive until the pass is over.
    const std::shared_ptr<Entity> keepAlive = c.shared_from_this();
    c.timers.Pass(GetDeltaNow(c));
}

} // namespace ScaleTimerComponentSystem

void ScaleTimerComponentAwakeSystem::Awake(ScaleTimerComponent& self) {
    // Only a starting value: GetDeltaNow overwrites it while no timer is pending.
    self.awakeTime = static_cast<double>(TimeHelper::ClientFrameTime());
}

void ScaleTimerComponentDestroySystem::Destroy(ScaleTimerComponent& self) {
    self.timers.AbandonWaits();
}

} // namespace framework
