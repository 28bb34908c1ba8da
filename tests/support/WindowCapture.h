#pragma once

// An engine's picture as the window draws it, in the test's process: the SDL backend on its offscreen
// driver (a hidden window, unless SDL_VIDEODRIVER names another driver), and pixels of a captured frame read
// at screen points (from the bottom left), which tests take from the layout (ScreenProbes.h), never fixed.
// SDL is process-wide: one capture at a time.

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/input/Finger.h"

namespace testsupport {

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;

    /// Within `slack` steps of `other` on each colour channel.
    [[nodiscard]] bool Near(const Rgba& other, int slack = 6) const {
        return std::abs(r - other.r) <= slack && std::abs(g - other.g) <= slack && std::abs(b - other.b) <= slack;
    }
    /// A colour given as "#RRGGBB".
    static Rgba Of(const char* hex) {
        const auto channel = [hex](int at) {
            return static_cast<int>(std::strtol(std::string(hex + at, 2).c_str(), nullptr, 16));
        };
        return {channel(1), channel(3), channel(5), 255};
    }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

/// RGBA bytes of a frame of the reference screen, top row first, read at a screen point.
inline Rgba PixelAt(const std::vector<uint8_t>& frame, input::ScreenPoint point) {
    const auto x = static_cast<size_t>(point.x);
    const auto y = static_cast<size_t>(sdl::kScreen.height - 1) - static_cast<size_t>(point.y);
    const size_t i = (y * static_cast<size_t>(sdl::kScreen.width) + x) * 4;
    return {frame.at(i), frame.at(i + 1), frame.at(i + 2), frame.at(i + 3)};
}

class WindowCapture {
public:
    /// `keepPresented`: keep the pictures the game asks to show between frames.
    explicit WindowCapture(bool keepPresented = false) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        sdl::Settings settings;
        settings.hidden = true;
        settings.keepPresented = keepPresented;
        backend_.emplace(std::move(settings));
    }

    /// Wakes `game` (null: none) on `engine`, which must outlive the capture.
    void Start(engine::Engine& engine, engine::GameEntry* game = nullptr) { backend_->Start(engine, game); }
    /// One frame of `seconds`.
    void Step(double seconds = 1.0 / 60.0) { backend_->Step(seconds); }
    /// Draws the current frame for At.
    void Capture() { frame_ = backend_->Capture(); }
    /// Draws the current frame for At and, when MS_SCREENSHOT_DIR names a folder, keeps it there as `name`
    /// for a person to look at.
    void Capture(const std::filesystem::path& name) {
        Capture();
        if (const char* folder = std::getenv("MS_SCREENSHOT_DIR"))
            static_cast<void>(backend_->WriteScreenshot(std::filesystem::path(folder) / name));
    }
    [[nodiscard]] Rgba At(input::ScreenPoint point) const { return PixelAt(frame_, point); }
    /// The left mouse button pressed (`down`) or released at a screen point, put into SDL's queue as the
    /// desktop would; the next Step takes it.
    void PushLeftButton(bool down, input::ScreenPoint at) const {
        const SDL_FPoint point = backend_->GetWindow().WindowPointOf(at);
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(backend_->GetWindow().Handle());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(std::lround(point.x));
        event.button.y = static_cast<Sint32>(std::lround(point.y));
        SDL_PushEvent(&event);
    }
    [[nodiscard]] sdl::SdlBackend& Backend() { return *backend_; }

private:
    std::optional<sdl::SdlBackend> backend_;
    std::vector<uint8_t> frame_;
};

} // namespace testsupport
