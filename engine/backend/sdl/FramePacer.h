#pragma once

// Keeps the window's frames to the display's usual rate by the time they take, whatever the renderer says
// of its waiting for the display (a virtual display and some drivers do not wait). Frames are due at fixed
// times a period apart, so that a wake-up a little late does not push every later frame back: the rate
// holds on average, neither above the cap nor below it. A frame that ran past its due time starts the count
// afresh instead of hurrying the next ones.
//
// A still picture slows the loop down: once the frames have shown nothing new for kStillSeconds, they come
// a kIdleFrameSeconds apart, until one shows something new. An event that comes meanwhile (a tap, the
// mouse, the window) brings the next frame forward to as soon as a period has passed since the last one
// began, so the player never waits for the slow rate. Each frame is as long as the time since the last one
// began, whatever the rate: the game's clocks carry the remainder of a long frame.

#include <chrono>
#include <functional>

namespace sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    /// The longest step a frame is given: a stall does not throw the game forward.
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;
    /// How long the frames show nothing new before the loop slows down.
    static constexpr double kStillSeconds = 0.5;
    /// The time between frames while the picture stands still.
    static constexpr double kIdleFrameSeconds = 0.1;

    explicit FramePacer(Clock::time_point now = Clock::now())
        : begun_(now), slot_(now), due_(now + Period()), new_(now) {}

    /// The frame begun last has ended at `now`, showing a new picture or the one on show already (a frame
    /// that is not drawn counts as new: nothing says it is still).
    void Ended(bool newPicture, Clock::time_point now);
    /// Something came in before the next frame was due, at `now`.
    void Woken(Clock::time_point now);
    /// The next frame begins at `now`: the seconds since the last one began (at most kMaxFrameSeconds).
    double Begin(Clock::time_point now);

    [[nodiscard]] Clock::time_point Due() const { return due_; }
    /// The frames have shown nothing new for kStillSeconds.
    [[nodiscard]] bool Idle() const { return idle_; }

    /// Waits up to a time for an event and handles it; true when one came.
    using EventWait = std::function<bool(Clock::duration)>;
    /// Waits through `wait` until the next frame is due, and begins it: the seconds since the last one began.
    double Wait(const EventWait& wait);

private:
    static constexpr Clock::duration Seconds(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    static constexpr Clock::duration Period() { return Seconds(kFrameSeconds); }

    Clock::time_point begun_; // when the last frame began
    Clock::time_point slot_;  // when it was due
    Clock::time_point due_;   // when the next one is
    Clock::time_point new_;   // when a frame last showed a new picture
    bool idle_ = false;
};

} // namespace sdl
