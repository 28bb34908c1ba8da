#pragma once

// What the model reads of the engine's frame: the duration of the last frame in seconds, 0 while the
// engine's own time scale is 0. The engine side installs its source at start-up; tests install theirs.
// With nothing installed the duration is 0, so the game clocks stand still.

#include <functional>

namespace framework::EngineFrame {

using DeltaTimeSource = std::function<float()>;

/// Replaces the source; an empty one reads as 0.
void InstallDeltaTimeSource(DeltaTimeSource source);

[[nodiscard]] float DeltaTime();

} // namespace framework::EngineFrame
