#pragma once

// A finger on the screen, as touch input reports it: its index (0 for the first finger down, 1 for the
// second, and so on; a lifted finger's index is free for the next) and its position in pixels from the
// bottom left corner, y growing upwards.

namespace input {

struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend constexpr bool operator==(ScreenPoint a, ScreenPoint b) = default;
};

struct Finger {
    int index = 0;
    ScreenPoint screenPosition;
};

} // namespace input
