#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace sdl {

FramePacer::Next FramePacer::After(Clock::time_point due, Clock::time_point now) {
    if (now >= due) return {Clock::duration::zero(), now + Period()};
    return {due - now, due + Period()};
}

double FramePacer::Wait() {
    const Next next = After(due_, Clock::now());
    if (next.wait > Clock::duration::zero()) std::this_thread::sleep_for(next.wait);
    due_ = next.due;
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::min(seconds, kMaxFrameSeconds);
}

} // namespace sdl
