/*
 * Answers through one installed provider, the system's by default.
 */
#include "engine/platform/TimeZone.h"

#include <ctime>

namespace platform {
namespace {

const SystemTimeZone kSystemTimeZone;
const TimeZoneProvider* installedZone = &kSystemTimeZone;

// Rounds down where C++ division rounds toward zero: -1 ms belongs to second -1, as 0 - 1, while
// 1999 ms stays in second 1.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

int64_t SystemTimeZone::UtcOffsetMs(int64_t utcMs) const {
    const auto seconds = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * 1000;
}

const TimeZoneProvider& LocalTimeZone() {
    return *installedZone;
}

void InstallTimeZone(const TimeZoneProvider* zone) {
    installedZone = zone ? zone : &kSystemTimeZone;
}

} // namespace platform
