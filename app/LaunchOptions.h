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
    std::string dataDir;              // empty: the platform's per-user data folder
    std::string contentDir;           // empty: the content folder next to the executable
    std::optional<int64_t> frames;    // quit after this many frames
    double frameMs = 1000.0 / 60.0;   // headless: virtual length of one frame
    std::optional<int64_t> startTime; // headless: virtual clock start, Unix UTC milliseconds
    std::string screenshot;           // window: write the last frame as a PNG file (empty: none)
};

struct LaunchCommand {
    enum class Kind { Run, Help, Error };
    Kind kind = Kind::Run;
    LaunchOptions options;
    std::string error; // for Error: what was wrong, ready to print
};

/// Exit status for a command line that cannot be run (sysexits' EX_USAGE).
inline constexpr int kUsageExitStatus = 64;

[[nodiscard]] LaunchCommand ParseLaunchOptions(std::span<const std::string_view> args);

[[nodiscard]] std::string LaunchUsage();

} // namespace app
