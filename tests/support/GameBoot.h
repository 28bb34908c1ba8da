#pragma once

// The whole game in this process, as the executable runs it headless: the engine on a virtual clock with
// the launcher attached, booting from a content folder and keeping its save in the data folder installed
// for it (GameSandbox). Destroying a boot quits the game as the platform would, which saves; a second boot
// on the same sandbox loads that save.
//
//     testsupport::GameSandbox sandbox("play");
//     {
//         testsupport::GameBoot boot(sandbox);
//         boot.Frames(240, 250);
//     }
//     testsupport::GameBoot again(sandbox); // the same save, a minute later

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/app/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "game/entry/Launcher.h"
#include "game/framework/Root.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace testsupport {

/// The data folder and the virtual clock that the boots of one test share, and the content they boot from.
class GameSandbox {
public:
    static constexpr int64_t kStartUtcMs = 1'705'320'000'000; // 2024-01-15 12:00:00 UTC

    explicit GameSandbox(std::string_view prefix, std::filesystem::path content = MS_TEST_PATH(MS_STUDIO_CONTENT),
                         int64_t startUtcMs = kStartUtcMs)
        : folder_(prefix), content_(std::move(content)), clock_(startUtcMs) {
        platform::InstallDataFolder(folder_.Path() / "data");
        platform::InstallClock(&clock_);
    }
    ~GameSandbox() {
        platform::InstallClock(nullptr);
        platform::InstallDataFolder({});
    }
    GameSandbox(const GameSandbox&) = delete;
    GameSandbox& operator=(const GameSandbox&) = delete;

    [[nodiscard]] const std::filesystem::path& Content() const { return content_; }
    [[nodiscard]] std::filesystem::path SavePath() const { return folder_.Path() / "data" / "SaveFile1.data"; }
    [[nodiscard]] platform::VirtualClock& Clock() { return clock_; }

private:
    TempFolder folder_;
    std::filesystem::path content_;
    platform::VirtualClock clock_;
};

class GameBoot {
public:
    GameBoot(const std::filesystem::path& content, platform::VirtualClock& clock)
        : clock_(clock), engine_(engine::ScreenSize{1080, 1920}) {
        engine_.OpenContent(content);
        engine_.Start(&launcher_);
    }
    explicit GameBoot(GameSandbox& sandbox) : GameBoot(sandbox.Content(), sandbox.Clock()) {}
    ~GameBoot() { engine_.Quit(); }
    GameBoot(const GameBoot&) = delete;
    GameBoot& operator=(const GameBoot&) = delete;

    /// `count` frames of `ms` each on the virtual clock.
    void Frames(int count, int64_t ms = 16) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(ms);
            engine_.Frame(static_cast<double>(ms) / 1000.0);
        }
    }
    /// Quits as the platform would, which saves; quitting again at destruction does nothing more.
    void Quit() { engine_.Quit(); }

    [[nodiscard]] engine::Engine& Engine() { return engine_; }
    [[nodiscard]] entry::Launcher& Launcher() { return launcher_; }
    [[nodiscard]] static framework::EntityScene& Scene() { return *framework::Root::Instance()->Scene(); }

private:
    platform::VirtualClock& clock_;
    engine::Engine engine_;
    entry::Launcher launcher_;
};

} // namespace testsupport
