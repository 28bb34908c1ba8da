#pragma once

// The store's booted game (StoreBoot) drawn by the window's renderer, for tests that probe its windows at
// their nodes. With MS_SCREENSHOT_DIR set, each drawn picture is also written there as a PNG for a person to
// look at.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/SceneObject.h"
#include "tests/game/ui/store/StoreBoot.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowCapture.h"

namespace ui::testing {

class StoreCapture {
public:
    StoreCapture() { window.Start(host.boot.Engine()); }
    // The window's start took the engine's game over with none, so the booted game is quit here, as the
    // engine would have at its quit, for the next test of the process to boot a new one.
    ~StoreCapture() { host.boot.Launcher().Quit(); }
    StoreCapture(const StoreCapture&) = delete;
    StoreCapture& operator=(const StoreCapture&) = delete;

    void Draw(const std::string& name) {
        window.Step();
        window.Capture(name);
    }
    [[nodiscard]] testsupport::Rgba At(const scene::SceneObject& node, float fx = 0.5f, float fy = 0.5f) {
        return window.At(testsupport::ScreenPointIn(host.boot.Engine(), node, fx, fy));
    }

    StoreBoot host;
    testsupport::WindowCapture window;
};

} // namespace ui::testing
