#pragma once

// The real-time timers: a process-wide singleton on the frame time (TimeHelper::ClientFrameTime, ms). It
// never pauses. The daily midnight cycle and a few interface waits (long presses, fades) use it.

#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/framework/Singleton.h"
#include "game/framework/TimerQueue.h"

namespace framework {

class TimerComponent final : public Singleton<TimerComponent>, public ISingletonUpdate {
public:
    /// A one-shot timer due at the frame time `tillTime`; returns its id.
    int64_t NewOnceTimer(int64_t tillTime, int32_t type, EntityRef<Entity> args);
    /// A timer every `time` ms from now; periods of 99 ms and less are refused with id 0.
    int64_t NewRepeatedTimer(int64_t time, int32_t type, EntityRef<Entity> args);
    /// Completes after `time` ms, or normally and early when `token` is cancelled.
    async::Task<> WaitAsync(int64_t time, async::CancellationToken token = async::CancellationToken::None());
    /// Cancels the timer and sets `id` to 0; true when a live timer was removed.
    bool Remove(int64_t& id);

    /// Fires the due timers; run by the frame loop after the event system's update pass.
    void Update() override;
    /// At quit: the pending waits end here, while the clock and the other singletons are still there.
    void Dispose() override;

    [[nodiscard]] std::size_t LiveCount() const { return timers_.LiveCount(); }

private:
    TimerQueue<int64_t> timers_;
};

} // namespace framework
