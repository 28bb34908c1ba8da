#pragma once

// The clock source: where the game reads wall-clock time. Play reads the real UTC clock; headless runs and
// tests install a virtual clock that only moves when told to, so a run is repeatable.

#include <cstdint>

namespace platform {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    /// Unix UTC milliseconds.
    [[nodiscard]] virtual int64_t NowUtcMs() const = 0;
};

class RealClock final : public ClockSource {
public:
    [[nodiscard]] int64_t NowUtcMs() const override;
};

class VirtualClock final : public ClockSource {
public:
    explicit VirtualClock(int64_t startUtcMs) : nowUtcMs_(startUtcMs) {}
    [[nodiscard]] int64_t NowUtcMs() const override { return nowUtcMs_; }
    void Set(int64_t utcMs) { nowUtcMs_ = utcMs; }
    void Advance(int64_t ms) { nowUtcMs_ += ms; }

private:
    int64_t nowUtcMs_;
};

/// The installed clock; the real clock until something else is installed.
[[nodiscard]] const ClockSource& Clock();

/// Installs a clock for the rest of the run (or until the next call); null puts the real clock back.
/// The caller keeps ownership and keeps it alive while installed.
void InstallClock(const ClockSource* clock);

} // namespace platform
