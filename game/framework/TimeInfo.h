#pragma once

// The clock. TimeInfo samples the installed clock source once per frame into FrameTime, so everything in
// one frame sees one instant; TimeHelper and TimeFunction are what the rest of the game calls. All
// timestamps are Unix UTC milliseconds.

#include <cstdint>

#include "game/framework/Singleton.h"

namespace framework {

class TimeInfo final : public Singleton<TimeInfo>, public ISingletonUpdate {
public:
    TimeInfo();

    /// The clock source's current UTC milliseconds.
    [[nodiscard]] int64_t ClientNow() const;
    /// FrameTime: the instant sampled at construction and at the start of every frame.
    [[nodiscard]] int64_t ClientFrameTime() const { return FrameTime; }

    void Update() override;

    int64_t FrameTime;
};

namespace TimeHelper {

[[nodiscard]] int64_t ClientNow();
/// Whole UTC seconds, truncated.
[[nodiscard]] int64_t ClientNowSeconds();
[[nodiscard]] int64_t ClientFrameTime();

} // namespace TimeHelper

namespace TimeFunction {

/// The current local wall-clock date at 00:00, as milliseconds of local time since 1970-01-01 00:00.
[[nodiscard]] int64_t GetMidnight();
/// The UTC instant of the next midnight of the device's local time zone.
[[nodiscard]] int64_t GetTomorrowMidnightTimestamp();

} // namespace TimeFunction
} // namespace framework
