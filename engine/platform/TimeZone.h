#pragma once

// The device's local time zone, as the offset from UTC in force at a given instant (so daylight saving
// time is honoured). Play asks the system's zone rules; tests install a fixed offset.

#include <cstdint>

namespace platform {

class TimeZoneProvider {
public:
    virtual ~TimeZoneProvider() = default;
    /// Milliseconds to add to a UTC instant to get the local wall-clock time at that instant.
    [[nodiscard]] virtual int64_t UtcOffsetMs(int64_t utcMs) const = 0;
};

class SystemTimeZone final : public TimeZoneProvider {
public:
    [[nodiscard]] int64_t UtcOffsetMs(int64_t utcMs) const override;
};

class FixedTimeZone final : public TimeZoneProvider {
public:
    explicit FixedTimeZone(int64_t offsetMs) : offsetMs_(offsetMs) {}
    [[nodiscard]] int64_t UtcOffsetMs(int64_t) const override { return offsetMs_; }

private:
    int64_t offsetMs_;
};

/// The installed time zone; the system's until something else is installed.
[[nodiscard]] const TimeZoneProvider& LocalTimeZone();

/// Installs a time zone (null puts the system's back). The caller keeps it alive while installed.
void InstallTimeZone(const TimeZoneProvider* zone);

} // namespace platform
