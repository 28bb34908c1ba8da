#pragma once

// The headless backend: no window, no sound device. It runs the engine loop on a virtual clock as fast
// as the machine allows, each frame advancing the clock by the frame length, so a run is repeatable and
// faster than real time. A portrait phone screen is reported, so screen-dependent code sees real sizes.

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/platform/Clock.h"

namespace headless {

inline constexpr engine::ScreenSize kScreen{1080, 1920};

struct Settings {
    std::optional<int64_t> frames;    // quit after this many frames; none: until the engine or a quit signal asks
    double frameMs = 1000.0 / 60.0;   // virtual length of one frame
    std::optional<int64_t> startTime; // virtual clock start, Unix UTC milliseconds; none: now
    int64_t lastUtcMs = std::numeric_limits<int64_t>::max(); // the latest time the clock may show
};

class NullBackend {
public:
    /// Throws std::invalid_argument for a frame length that is not a positive number, and for a start
    /// after the clock's last time.
    explicit NullBackend(const Settings& settings);

    /// Installs the virtual clock, wakes the game (null: none attached), runs the frames, then quits as
    /// the platform would and puts the real clock back. A run whose next frame would pass the clock's last
    /// time quits there, saying so. Returns the number of frames run.
    int64_t Run(engine::Engine& engine, engine::GameEntry* game);

    [[nodiscard]] const platform::VirtualClock& Clock() const { return clock_; }

private:
    /// The clock at the end of `frame`, or none when that lies past the clock's last time.
    [[nodiscard]] std::optional<int64_t> FrameTime(int64_t frame) const;

    Settings settings_;
    int64_t startUtcMs_;
    platform::VirtualClock clock_;
};

} // namespace headless
