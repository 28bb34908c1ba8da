#pragma once

// The whole game in this process as the window runs it: the launcher on the SDL backend's offscreen driver
// (WindowCapture), on a sandbox's data folder and virtual clock (GameSandbox), keeping the pictures the game
// asks to show between frames, such as the loading window at start-up.
//
//     testsupport::GameSandbox sandbox("picture");
//     testsupport::WindowBoot boot(sandbox);
//     boot.Frames(60);
//     boot.Window().Capture();
//     boot.Window().At(testsupport::ScreenCentreOf(boot.Engine(), path));

#include <cstdint>

#include "engine/app/Engine.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "game/entry/Launcher.h"
#include "tests/support/GameBoot.h"
#include "tests/support/WindowCapture.h"

namespace testsupport {

class WindowBoot {
public:
    explicit WindowBoot(GameSandbox& sandbox) : clock_(sandbox.Clock()), window_(true) {
        engine_.OpenContent(sandbox.Content());
        window_.Start(engine_, &launcher_);
    }
    WindowBoot(const WindowBoot&) = delete;
    WindowBoot& operator=(const WindowBoot&) = delete;

    /// `count` frames of a sixtieth of a second of engine time; the virtual clock moves on in whole
    /// milliseconds.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(kFrameMs);
            window_.Step(1.0 / 60.0);
        }
    }
    /// `count` frames of `ms` each, engine time and virtual clock alike.
    void Frames(int count, int64_t ms) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(ms);
            window_.Step(static_cast<double>(ms) / 1000.0);
        }
    }

    [[nodiscard]] engine::Engine& Engine() { return engine_; }
    [[nodiscard]] entry::Launcher& Launcher() { return launcher_; }
    [[nodiscard]] WindowCapture& Window() { return window_; }

private:
    static constexpr int64_t kFrameMs = 1000 / 60;

    platform::VirtualClock& clock_;
    engine::Engine engine_{sdl::kScreen};
    entry::Launcher launcher_;
    WindowCapture window_;
};

} // namespace testsupport
