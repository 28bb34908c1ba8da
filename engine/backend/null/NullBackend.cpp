#include "engine/backend/null/NullBackend.h"

#include "engine/platform/QuitSignal.h"

#include <cmath>
#include <stdexcept>

namespace headless {
namespace {

struct ClockInstallation {
    explicit ClockInstallation(const platform::ClockSource& clock) { platform::InstallClock(&clock); }
    ~ClockInstallation() { platform::InstallClock(nullptr); }
    ClockInstallation(const ClockInstallation&) = delete;
    ClockInstallation& operator=(const ClockInstallation&) = delete;
};

} // namespace

NullBackend::NullBackend(const Settings& settings)
    : settings_(settings), startUtcMs_(settings.startTime.value_or(platform::RealClock().NowUtcMs())),
      clock_(startUtcMs_) {
    if (!std::isfinite(settings.frameMs) || settings.frameMs <= 0.0)
        throw std::invalid_argument("the frame length must be a positive number of milliseconds");
}

int64_t NullBackend::Run(engine::Engine& engine, engine::GameEntry* game) {
    const ClockInstallation installation(clock_);
    clock_.Set(startUtcMs_);
    // The same start time gives the same draws, so a headless run repeats exactly.
    engine.Random().Seed(static_cast<uint64_t>(startUtcMs_));
    engine.Start(game);
    const double frameSeconds = settings_.frameMs / 1000.0;
    int64_t frame = 0;
    while (!engine.QuitRequested() && !platform::QuitSignalled() && (!settings_.frames || frame < *settings_.frames)) {
        ++frame;
        // From the start time, not by adding up rounded steps, so fractional frame lengths do not drift.
        clock_.Set(startUtcMs_ + static_cast<int64_t>(std::floor(static_cast<double>(frame) * settings_.frameMs)));
        engine.Frame(frameSeconds);
    }
    engine.Quit();
    return frame;
}

} // namespace headless
