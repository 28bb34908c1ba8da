#pragma once

// The whole game brought up in this process, as the start-up tests and the full-model tests run it.

#include <cstdint>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/platform/Clock.h"
#include "game/entry/Launcher.h"
#include "game/framework/EntityScene.h"
#include "game/framework/Root.h"

namespace entry::test {

/// One run of the game in this process: the engine on a virtual clock with the launcher attached.
class Boot {
public:
    Boot(const std::filesystem::path& content, int64_t startUtcMs)
        : engine_(engine::ScreenSize{1080, 1920}), clock_(startUtcMs) {
        platform::InstallClock(&clock_);
        engine_.OpenContent(content);
        engine_.Start(&launcher_);
    }
    ~Boot() {
        engine_.Quit();
        platform::InstallClock(nullptr);
    }
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    void Frames(int count, int64_t ms = 16) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(ms);
            engine_.Frame(static_cast<double>(ms) / 1000.0);
        }
    }
    void Quit() { engine_.Quit(); }

    engine::Engine& Engine() { return engine_; }
    entry::Launcher& Launcher() { return launcher_; }
    [[nodiscard]] static framework::EntityScene& Scene() { return *framework::Root::Instance()->Scene(); }

private:
    engine::Engine engine_;
    entry::Launcher launcher_;
    platform::VirtualClock clock_;
};

} // namespace entry::test
