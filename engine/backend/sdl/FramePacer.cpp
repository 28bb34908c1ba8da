#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>

namespace sdl {

void FramePacer::Ended(bool newPicture, Clock::time_point now) {
    if (newPicture) new_ = now;
    idle_ = now - new_ >= Seconds(kStillSeconds);
    due_ = std::max(slot_ + (idle_ ? Seconds(kIdleFrameSeconds) : Period()), now);
}

void FramePacer::Woken(Clock::time_point now) {
    due_ = std::min(due_, std::max(slot_ + Period(), now));
}

double FramePacer::Begin(Clock::time_point now) {
    const double seconds = std::chrono::duration<double>(now - begun_).count();
    begun_ = now;
    // A frame woken a little late keeps its slot, so that the ones after it stay on time.
    slot_ = std::min(due_, now);
    return std::min(seconds, kMaxFrameSeconds);
}

double FramePacer::Wait(const EventWait& wait) {
    for (Clock::time_point now = Clock::now(); now < due_; now = Clock::now())
        if (wait(due_ - now)) Woken(Clock::now());
    return Begin(Clock::now());
}

} // namespace sdl
