#include "engine/backend/null/NullBackend.h"

#include "engine/platform/QuitSignal.h"

#include <algorithm>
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
    if (std::any_of(settings.notices.begin(), settings.notices.end(),
                    [](const ScheduledNotice& n) { return n.afterFrame < 0; }))
        throw std::invalid_argument("a notice comes after a frame, 0 or later");
    std::stable_sort(settings_.notices.begin(), settings_.notices.end(),
                     [](const ScheduledNotice& a, const ScheduledNotice& b) { return a.afterFrame < b.afterFrame; });
}

void NullBackend::Send(engine::Engine& engine, AppNotice notice) {
    switch (notice) {
    case AppNotice::FocusLost:
        engine.Focus(false);
        break;
    case AppNotice::FocusGained:
        engine.Focus(true);
        break;
    case AppNotice::Paused:
        engine.Pause(true);
        break;
    case AppNotice::Resumed:
        engine.Pause(false);
        break;
    }
}

int64_t NullBackend::Run(engine::Engine& engine, engine::GameEntry* game) {
    const ClockInstallation installation(clock_);
    clock_.Set(startUtcMs_);
    // The same start time gives the same draws, so a headless run repeats exactly.
    engine.Random().Seed(static_cast<uint64_t>(startUtcMs_));
    engine.Start(game);
    auto notice = settings_.notices.begin();
    const auto sendDue = [&](int64_t frame) {
        for (; notice != settings_.notices.end() && notice->afterFrame == frame; ++notice)
            Send(engine, notice->notice);
    };
    sendDue(0);
    const double frameSeconds = settings_.frameMs / 1000.0;
    int64_t frame = 0;
    while (!engine.QuitRequested() && !platform::QuitSignalled() && (!settings_.frames || frame < *settings_.frames)) {
        ++frame;
        // From the start time, not by adding up rounded steps, so fractional frame lengths do not drift.
        clock_.Set(startUtcMs_ + static_cast<int64_t>(std::floor(static_cast<double>(frame) * settings_.frameMs)));
        engine.Frame(frameSeconds);
        sendDue(frame);
    }
    engine.Quit();
    return frame;
}

} // namespace headless
