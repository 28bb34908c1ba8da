#pragma once

// The whole game brought up in this process with a virtual clock of its own, as the start-up tests and the
// full-model tests run it: each boot starts at the time it is given.

#include <cstdint>
#include <filesystem>

#include "engine/platform/Clock.h"
#include "tests/support/GameBoot.h"

namespace entry::test {

class Boot {
public:
    Boot(const std::filesystem::path& content, int64_t startUtcMs) : clock_(startUtcMs), game_(content, clock_.clock) {}
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    void Frames(int count, int64_t ms = 16) { game_.Frames(count, ms); }
    void Quit() { game_.Quit(); }
    engine::Engine& Engine() { return game_.Engine(); }
    entry::Launcher& Launcher() { return game_.Launcher(); }
    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }

private:
    // Installed before the game starts and taken away after it quits.
    struct InstalledClock {
        explicit InstalledClock(int64_t startUtcMs) : clock(startUtcMs) { platform::InstallClock(&clock); }
        ~InstalledClock() { platform::InstallClock(nullptr); }
        InstalledClock(const InstalledClock&) = delete;
        InstalledClock& operator=(const InstalledClock&) = delete;
        platform::VirtualClock clock;
    };
    InstalledClock clock_;
    testsupport::GameBoot game_;
};

} // namespace entry::test
