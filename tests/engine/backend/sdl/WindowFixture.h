#pragma once

// A hidden window on SDL's offscreen driver (unless SDL_VIDEODRIVER names another) with the engine of the
// reference screen, the test scene's content, and helpers that read pixels of a captured frame and put
// events into SDL's queue as the desktop would.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestPaths.h"

namespace sdl_test {

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

/// Whether a pixel is within a few steps of a colour on each channel.
inline bool Near(Rgba actual, Rgba expected, int slack = 3) {
    return std::abs(actual.r - expected.r) <= slack && std::abs(actual.g - expected.g) <= slack &&
           std::abs(actual.b - expected.b) <= slack;
}

/// `top`, its channels times `tint`, drawn with `alpha` over `below`.
inline Rgba Blend(Rgba top, float tint, float alpha, Rgba below) {
    const auto mix = [&](int a, int b) {
        return static_cast<int>(
            std::lround(static_cast<float>(a) * tint * alpha + static_cast<float>(b) * (1.0f - alpha)));
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// The window's clear colour and the colours of the fixture's sprites.
inline constexpr Rgba kClear{31, 31, 41, 255};
inline constexpr Rgba kRed{230, 30, 30, 255};
inline constexpr Rgba kBlue{30, 60, 230, 255};
inline constexpr Rgba kGreen{30, 200, 60, 255};
inline constexpr Rgba kCoin{250, 200, 20, 255};
inline constexpr Rgba kWhite{255, 255, 255, 255};

/// The game as the tests see it: frames, focus and pause notices, quit.
class RecordingGame : public engine::GameEntry {
public:
    int updates = 0;
    std::vector<std::string> notices;
    bool quit = false;
    /// The update after which the game asks the engine to end the run (0: never).
    int quitAfter = 0;

private:
    void Wake(engine::Engine& engine) override { engine_ = &engine; }
    void Update() override {
        if (++updates == quitAfter) engine_->RequestQuit();
    }
    void Focus(bool hasFocus) override { notices.push_back(hasFocus ? "focus" : "focus lost"); }
    void Pause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void Quit() override { quit = true; }

    engine::Engine* engine_ = nullptr;
};

class WindowFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    // Half the reference screen: one window point is two screen pixels.
    static constexpr int kWindowWidth = 540;
    static constexpr int kWindowHeight = 960;

    engine::Engine engine{sdl::kScreen};
    RecordingGame game;
    std::unique_ptr<sdl::SdlBackend> backend;
    std::vector<uint8_t> frame;

    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 0); }
    void TearDown() override { backend.reset(); }

    void Open(sdl::Settings settings = {}, int width = kWindowWidth, int height = kWindowHeight) {
        settings.hidden = true;
        settings.windowWidth = width;
        settings.windowHeight = height;
        backend = std::make_unique<sdl::SdlBackend>(std::move(settings));
    }
    /// Opens the window on the test scene and wakes the recording game.
    void OpenTestScene(sdl::Settings settings = {}) {
        LoadTestScene();
        Open(std::move(settings));
        backend->Start(engine, &game);
    }
    /// The test scene in the engine, its world-space canvas seen by its main camera as the game would set.
    void LoadTestScene() {
        engine.OpenContent(MS_TEST_PATH(MS_SDL_FIXTURES));
        scene::SceneObject& root = engine.Content().Instantiate("TestScene", engine.GetScene());
        root.Find("World/WorldCanvas")
            ->GetComponent<uikit::Canvas>()
            ->SetWorldCamera(root.Find("Main Camera")->GetComponent<camera::Camera>());
    }

    /// Captures the current frame for At.
    void Capture() { frame = backend->Capture(); }
    /// A pixel of the captured frame, counted from the top left as images are.
    [[nodiscard]] Rgba At(int x, int yFromTop) const {
        const size_t i = (static_cast<size_t>(yFromTop) * sdl::kScreen.width + static_cast<size_t>(x)) * 4;
        return {frame.at(i), frame.at(i + 1), frame.at(i + 2), frame.at(i + 3)};
    }
    /// The same at a screen point (from the bottom left).
    [[nodiscard]] Rgba AtScreen(float x, float y) const {
        return At(static_cast<int>(x), sdl::kScreen.height - 1 - static_cast<int>(y));
    }

    [[nodiscard]] Uint32 WindowId() const { return SDL_GetWindowID(backend->GetWindow().Handle()); }

    void PushMouse(Uint32 type, input::ScreenPoint at, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) const {
        const SDL_FPoint point = backend->GetWindow().WindowPointOf(at);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = WindowId();
            event.motion.which = which;
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = static_cast<Sint32>(std::lround(point.x));
            event.motion.y = static_cast<Sint32>(std::lround(point.y));
        } else {
            event.button.windowID = WindowId();
            event.button.which = which;
            event.button.button = button;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<Sint32>(std::lround(point.x));
            event.button.y = static_cast<Sint32>(std::lround(point.y));
        }
        SDL_PushEvent(&event);
    }
    void PushFinger(Uint32 type, SDL_FingerID finger, input::ScreenPoint at) const {
        const SDL_FPoint point = backend->GetWindow().WindowPointOf(at);
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.windowID = WindowId();
        int width = 0, height = 0;
        SDL_GetWindowSize(backend->GetWindow().Handle(), &width, &height);
        event.tfinger.x = point.x / static_cast<float>(width);
        event.tfinger.y = point.y / static_cast<float>(height);
        SDL_PushEvent(&event);
    }
    void PushWindowEvent(SDL_WindowEventID what) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = WindowId();
        event.window.event = static_cast<Uint8>(what);
        SDL_PushEvent(&event);
    }
    static void PushQuit() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
};

} // namespace sdl_test
