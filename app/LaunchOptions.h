#pragma once

// The command line of music-studio: what to run, where the content and the save live, how the headless
// backend paces its virtual clock, and what picture of the window to keep.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace app {

struct LaunchOptions {
    bool headless = false;
    std::string dataDir;                // empty: the platform's per-user data folder
    std::string contentDir;             // empty: the content folder next to the executable
    std::optional<int64_t> frames;      // quit after this many frames
    double frameMs = 1000.0 / 60.0;     // headless: virtual length of one frame
    std::optional<int64_t> startTime;   // headless: virtual clock start, Unix UTC milliseconds
    std::optional<int64_t> loseFocusAt; // headless: the platform reports lost focus after this frame
    std::optional<int64_t> pauseAt;     // headless: the platform reports a pause after this frame
    std::string screenshot;             // window: write the last frame as a PNG file (empty: none)
};

struct LaunchCommand {
    enum class Kind { Run, Help, Error };
    Kind kind = Kind::Run;
    LaunchOptions options;
    std::string error; // for Error: what was wrong, ready to print
};

/// The longest virtual frame: a day.
inline constexpr int64_t kMaxFrameMs = 86'400'000;
/// The latest time the game's clock may show: the last second entity ids can hold (2054-01-09 UTC).
inline constexpr int64_t kLastClockUtcMs = 1'577'836'800'000 + ((int64_t{1} << 30) - 1) * 1000;

/// Exit status for a command line that cannot be run (sysexits' EX_USAGE).
inline constexpr int kUsageExitStatus = 64;

[[nodiscard]] LaunchCommand ParseLaunchOptions(std::span<const std::string_view> args);

[[nodiscard]] std::string LaunchUsage();

} // namespace app
