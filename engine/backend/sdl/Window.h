#pragma once

// The game's window: portrait, resizable, high-DPI aware, with a renderer that waits for the display's
// refresh where it can. The reference screen is drawn letterboxed into whatever size the window has.
// A hidden window (screenshots, tests) draws with the software renderer, whose pixels are the same on
// every machine; so does a window to be seen where the only OpenGL draws on the processor (Mesa's llvmpipe),
// unless the player names a render driver.

#include <string>

#include "engine/backend/sdl/Sdl.h"
#include "engine/backend/sdl/Viewport.h"
#include "engine/camera/Screen.h"
#include "engine/input/Finger.h"

namespace sdl {

struct WindowSettings {
    std::string title;
    camera::ScreenSize screen{1080, 1920};
    /// The window's size in points; 0: the largest that fits the display's usable height comfortably.
    int width = 0;
    int height = 0;
    bool hidden = false;
};

class Window {
public:
    /// Needs SDL's video started; throws std::runtime_error with SDL's reason.
    explicit Window(const WindowSettings& settings);

    [[nodiscard]] SDL_Window* Handle() const { return window_.get(); }
    [[nodiscard]] SDL_Renderer* Renderer() const { return renderer_.get(); }
    [[nodiscard]] bool Hidden() const { return hidden_; }
    [[nodiscard]] camera::ScreenSize Screen() const { return screen_; }
    /// The size of the screen the game draws (the engine's); the window fits it in.
    void SetScreen(camera::ScreenSize screen) { screen_ = screen; }

    /// Where the screen is drawn in the window's drawable pixels now.
    [[nodiscard]] Viewport CurrentViewport() const;
    /// A window point (SDL's mouse coordinates) as a screen point.
    [[nodiscard]] input::ScreenPoint ScreenOfWindowPoint(float x, float y) const;
    /// The window point where a screen point is shown.
    [[nodiscard]] SDL_FPoint WindowPointOf(input::ScreenPoint point) const;

private:
    /// Drawable pixels per window point.
    [[nodiscard]] SDL_FPoint PixelsPerPoint() const;

    WindowPtr window_;
    RendererPtr renderer_;
    camera::ScreenSize screen_;
    bool hidden_ = false;
};

} // namespace sdl
