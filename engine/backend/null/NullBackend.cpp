/*
 * Drives the engine without a device, on a virtual clock that moves by a fixed step per frame. The
 * constructor checks the settings and sorts the notices; Run then starts the engine and alternates
 * frames with the notices due after them. FrameTime computes the time of each frame and ends the
 * run when that would pass the last allowed time.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/platform/Log.h"
#include "engine/platform/QuitSignal.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace headless {
namespace {

// Ties the installed clock to a scope, so the real one comes back even when the engine throws
// during a run.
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
    // NaN would pass the comparison with 0, so finiteness is tested as well.
    if (!std::isfinite(settings.frameMs) || settings.frameMs <= 0.0)
        throw std::invalid_argument("the frame length must be a positive number of milliseconds");
    if (startUtcMs_ > settings.lastUtcMs)
        throw std::invalid_argument("the clock starts after its last time " + std::to_string(settings.lastUtcMs));
    if (std::any_of(settings.notices.begin(), settings.notices.end(),
                    [](const ScheduledNotice& n) { return n.afterFrame < 0; }))
        throw std::invalid_argument("a notice comes after a frame, 0 or later");
    // Run walks the notices once from front to back and needs them in frame order; the stable sort
    // keeps the given order within one frame.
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

std::optional<int64_t> NullBackend::FrameTime(int64_t frame) const {
    // From the start time, not by adding up rounded steps, so fractional frame lengths do not drift. In
    // doubles, which cannot overflow here, and converted only once known to fit.
    const double sinceStart = std::floor(static_cast<double>(frame) * settings_.frameMs);
    const double room = static_cast<double>(settings_.lastUtcMs) - static_cast<double>(startUtcMs_);
    constexpr double kBeyondInt64 = 9'223'372'036'854'775'808.0; // 2^63
    // The second test matters when room itself rounds up to 2^63, as with a start of 0 and the
    // largest last time. With frames of 2.5 ms, frames 1, 2 and 3 end 2, 5 and 7 ms after the
    // start.
    if (sinceStart > room || sinceStart >= kBeyondInt64) return std::nullopt;
    const auto step = static_cast<int64_t>(sinceStart);
    // Large doubles are rounded, so whole numbers decide the exact boundary.
    if (step > settings_.lastUtcMs - startUtcMs_) return std::nullopt;
    return startUtcMs_ + step;
}

int64_t NullBackend::Run(engine::Engine& engine, engine::GameEntry* game) {
    const ClockInstallation installation(clock_);
    // Set again for each run, since an earlier one leaves the clock at its last frame.
    clock_.Set(startUtcMs_);
    // The same start time gives the same draws, so a headless run repeats exactly.
    engine.Random().Seed(static_cast<uint64_t>(startUtcMs_));
    engine.Start(game);
    auto notice = settings_.notices.begin();
    // The iterator only moves forward and stops at a notice for another frame, so this must be
    // called for every frame number in turn, from 0.
    const auto sendDue = [&](int64_t frame) {
        for (; notice != settings_.notices.end() && notice->afterFrame == frame; ++notice)
            Send(engine, notice->notice);
    };
    sendDue(0);
    const double frameSeconds = settings_.frameMs / 1000.0;
    int64_t frame = 0;
    while (!engine.QuitRequested() && !platform::QuitSignalled() && (!settings_.frames || frame < *settings_.frames)) {
        // Asked before the frame is counted, so a frame that does not fit is neither run nor
        // included in the result.
        const std::optional<int64_t> now = FrameTime(frame + 1);
        if (!now) {
            platform::Log(platform::LogLevel::Warning, "the virtual clock reached its last time " +
                                                           std::to_string(settings_.lastUtcMs) + "; quitting");
            break;
        }
        ++frame;
        // The clock moves first, so the engine sees the time at the end of the frame it runs.
        clock_.Set(*now);
        engine.Frame(frameSeconds);
        sendDue(frame);
    }
    engine.Quit();
    return frame;
}

} // namespace headless
