#pragma once

// The drag of one finger as the cameras read it: how far it has moved from where it went down, as a share
// of the screen on each axis times a gain. A move on a screen without size, or one whose share is not a
// finite number (a finger reported at an infinite or undefined point), is no drag at all.

#include <cmath>
#include <optional>

#include "engine/input/Finger.h"

namespace presentation {

struct Drag {
    float dx = 0;
    float dy = 0;
};

[[nodiscard]] inline std::optional<Drag> DragOffset(int screenWidth, int screenHeight, input::ScreenPoint from,
                                                    input::ScreenPoint to, float gain) {
    if (screenWidth <= 0 || screenHeight <= 0) return std::nullopt;
    const Drag drag{(to.x - from.x) / static_cast<float>(screenWidth) * gain,
                    (to.y - from.y) / static_cast<float>(screenHeight) * gain};
    if (!std::isfinite(drag.dx) || !std::isfinite(drag.dy)) return std::nullopt;
    return drag;
}

/// `value` held to [min, max] as the game's ranges are: below `min` it is `min`, else above `max` it is `max`
/// (so a range whose ends are the wrong way round never fails).
[[nodiscard]] constexpr float ClampOffset(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

} // namespace presentation
