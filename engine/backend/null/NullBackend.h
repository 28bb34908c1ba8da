#pragma once

// The headless backend: no window, no sound device. It runs the engine loop on a virtual clock as fast
// as the machine allows, each frame advancing the clock by the frame length, so a run is repeatable and
// faster than real time. A portrait phone screen is reported, so screen-dependent code sees real sizes.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/platform/Clock.h"

namespace headless {

inline constexpr engine::ScreenSize kScreen{1080, 1920};

/// What the platform tells a running app besides frames: it lost or regained focus (another window or app
/// came to the front), it was paused or resumed (sent to the background and back).
enum class AppNotice { FocusLost, FocusGained, Paused, Resumed };

/// A notice the platform sends once the frame `afterFrame` is over (0: before the first frame).
struct ScheduledNotice {
    int64_t afterFrame = 0;
    AppNotice notice = AppNotice::FocusLost;
};

struct Settings {
    std::optional<int64_t> frames;    // quit after this many frames; none: until the engine or a quit signal asks
    double frameMs = 1000.0 / 60.0;   // virtual length of one frame
    std::optional<int64_t> startTime; // virtual clock start, Unix UTC milliseconds; none: now
    int64_t lastUtcMs = std::numeric_limits<int64_t>::max(); // the latest time the clock may show
    std::vector<ScheduledNotice> notices{}; // sent in frame order; those of one frame in the order given
};

class NullBackend {
public:
    /// Throws std::invalid_argument for a frame length that is not a positive number, for a start after
    /// the clock's last time, and for a notice scheduled before frame 0.
    explicit NullBackend(const Settings& settings);

    /// Hands `notice` to the engine as the platform does.
    static void Send(engine::Engine& engine, AppNotice notice);

    /// Installs the virtual clock, wakes the game (null: none attached), runs the frames with the scheduled
    /// notices between them, then quits as the platform would and puts the real clock back. A run whose
    /// next frame would pass the clock's last time quits there, saying so. Returns the number of frames run.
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
