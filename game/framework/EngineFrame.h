#pragma once

// What the model reads of the engine's frame: the duration of the last frame in seconds, 0 while the
// engine's own time scale is 0, and the same duration unscaled, for what runs beside the game (an ad plays
// while the game stands still). The engine side installs its sources at start-up; tests install theirs.
// With nothing installed the duration is 0, so the game clocks stand still; without an unscaled source the
// unscaled duration is the scaled one.

#include <functional>

namespace framework::EngineFrame {

using DeltaTimeSource = std::function<float()>;

/// Replaces the source; an empty one reads as 0.
void InstallDeltaTimeSource(DeltaTimeSource source);

[[nodiscard]] float DeltaTime();

void InstallUnscaledDeltaTimeSource(DeltaTimeSource source);

[[nodiscard]] float UnscaledDeltaTime();

} // namespace framework::EngineFrame
