/*
 * Runs the shared timer queue on the frame time, so timers made and fired within one frame measure
 * from the same instant.
 */
#include "game/framework/TimerComponent.h"

#include <utility>

#include "game/framework/TimeInfo.h"

namespace framework {

int64_t TimerComponent::NewOnceTimer(int64_t tillTime, int32_t type, EntityRef<Entity> args) {
    return timers_.NewOnceTimer(TimeHelper::ClientFrameTime(), tillTime, type, std::move(args));
}

// The clock is passed as a callable, left unread when the period is refused or a repeater restarts
// itself inside its own tick.
int64_t TimerComponent::NewRepeatedTimer(int64_t time, int32_t type, EntityRef<Entity> args) {
    return timers_.NewRepeatedTimer([] { return TimeHelper::ClientFrameTime(); }, time, type, std::move(args));
}

async::Task<> TimerComponent::WaitAsync(int64_t time, async::CancellationToken token) {
    return timers_.WaitAsync([] { return TimeHelper::ClientFrameTime(); }, time, std::move(token));
}

bool TimerComponent::Remove(int64_t& id) {
    return timers_.Remove(id);
}

// A 100 ms repeater due at 5000 but run at 5016 is next due at 5100; run at 5130, at 5230.
void TimerComponent::Update() {
    timers_.Pass(TimeHelper::ClientFrameTime());
}

void TimerComponent::Dispose() {
    timers_.AbandonWaits();
}

} // namespace framework
