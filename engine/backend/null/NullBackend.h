#pragma once

// The headless backend: no window, no sound device. It runs the engine loop on a virtual clock as fast
// as the machine allows, each frame advancing the clock by the frame length, so a run is repeatable and
// faster than real time. A portrait phone screen is reported, so screen-dependent code sees real sizes.

#include <cstdint>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/platform/Clock.h"

namespace headless {

inline constexpr engine::ScreenSize kScreen{1080, 1920};

struct Settings {
    std::optional<int64_t> frames;    // quit after this many frames; none: until the engine or a quit signal asks
    double frameMs = 1000.0 / 60.0;   // virtual length of one frame
    std::optional<int64_t> startTime; // virtual clock start, Unix UTC milliseconds; none: now
};

class NullBackend {
public:
    /// Throws std::invalid_argument for a frame length that is not a positive number.
    explicit NullBackend(const Settings& settings);

    /// Installs the virtual clock, wakes the game (null: none attached), runs the frames, then quits as
    /// the platform would and puts the real clock back. Returns the number of frames run.
    int64_t Run(engine::Engine& engine, engine::GameEntry* game);

    [[nodiscard]] const platform::VirtualClock& Clock() const { return clock_; }

private:
    Settings settings_;
    int64_t startUtcMs_;
    platform::VirtualClock clock_;
};

} // namespace headless
