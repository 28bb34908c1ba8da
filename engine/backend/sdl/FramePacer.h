#pragma once

// Keeps the window's frames to the display's usual rate by the time they take, whatever the renderer says
// of its waiting for the display (a virtual display and some drivers do not wait). Frames are due at fixed
// times a period apart, so that a wake-up a little late does not push every later frame back: the rate
// holds on average, neither above the cap nor below it. A frame that ran past its due time starts the count
// afresh instead of hurrying the next ones.

#include <chrono>

namespace sdl {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr double kFrameSeconds = 1.0 / 60.0;
    /// The longest step a frame is given: a stall does not throw the game forward.
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

    FramePacer() : last_(Clock::now()), due_(last_ + Period()) {}

    /// Waits until the next frame is due; the seconds since the last one began (at most kMaxFrameSeconds).
    double Wait();

    /// The wait a frame that ends at `now` has until the next is due (none when it is late), and the due time
    /// after that; the arithmetic of Wait, apart from the clock.
    struct Next {
        Clock::duration wait;
        Clock::time_point due;
    };
    [[nodiscard]] static Next After(Clock::time_point due, Clock::time_point now);

private:
    static constexpr Clock::duration Period() {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));
    }

    Clock::time_point last_;
    Clock::time_point due_;
};

} // namespace sdl
