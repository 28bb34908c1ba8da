/*
 * Gives out the current clock through a pointer that is never null, because installing null
 * selects the real clock, so Clock can dereference it unchecked.
 */
#include "engine/platform/Clock.h"

#include <chrono>

namespace platform {
namespace {

const RealClock kRealClock;
const ClockSource* installedClock = &kRealClock;

} // namespace

int64_t RealClock::NowUtcMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

const ClockSource& Clock() {
    return *installedClock;
}

void InstallClock(const ClockSource* clock) {
    installedClock = clock ? clock : &kRealClock;
}

} // namespace platform
