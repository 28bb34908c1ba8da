#pragma once

// Where the game's screen sits in a window: the reference screen scaled to fit the window's drawable
// pixels, centred, with bars on the two sides it does not fill. Window points (SDL's event coordinates,
// origin top-left) map to screen pixels (origin bottom-left, y upwards) and back through it.

#include "engine/camera/Screen.h"
#include "engine/input/Finger.h"

namespace sdl {

struct Viewport {
    float x = 0.0f; // drawable pixels of the screen's top-left corner
    float y = 0.0f;
    float scale = 1.0f; // drawable pixels per screen pixel
    camera::ScreenSize screen;

    /// The drawable point of a screen point.
    [[nodiscard]] float OutputX(float screenX) const { return x + screenX * scale; }
    [[nodiscard]] float OutputY(float screenY) const {
        return y + (static_cast<float>(screen.height) - screenY) * scale;
    }
    [[nodiscard]] float Width() const { return static_cast<float>(screen.width) * scale; }
    [[nodiscard]] float Height() const { return static_cast<float>(screen.height) * scale; }
    /// The screen point of a drawable point.
    [[nodiscard]] input::ScreenPoint ScreenOf(float outputX, float outputY) const {
        return {(outputX - x) / scale, static_cast<float>(screen.height) - (outputY - y) / scale};
    }
    [[nodiscard]] bool Contains(input::ScreenPoint point) const {
        return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(screen.width) &&
               point.y <= static_cast<float>(screen.height);
    }
};

/// The largest centred fit of `screen` into `outputWidth` x `outputHeight` drawable pixels.
[[nodiscard]] inline Viewport FitScreen(camera::ScreenSize screen, int outputWidth, int outputHeight) {
    const float width = static_cast<float>(outputWidth);
    const float height = static_cast<float>(outputHeight);
    const float sx = width / static_cast<float>(screen.width);
    const float sy = height / static_cast<float>(screen.height);
    Viewport viewport;
    viewport.screen = screen;
    viewport.scale = sx < sy ? sx : sy;
    viewport.x = (width - viewport.Width()) * 0.5f;
    viewport.y = (height - viewport.Height()) * 0.5f;
    return viewport;
}

} // namespace sdl
