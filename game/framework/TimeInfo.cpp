#include "game/framework/TimeInfo.h"

#include "engine/platform/Clock.h"
#include "engine/platform/TimeZone.h"

namespace framework {
namespace {

constexpr int64_t kDayMs = 86'400'000;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

} // namespace

TimeInfo::TimeInfo() : FrameTime(ClientNow()) {}

int64_t TimeInfo::ClientNow() const {
    return platform::Clock().NowUtcMs();
}

void TimeInfo::Update() {
    FrameTime = ClientNow();
}

namespace TimeHelper {

int64_t ClientNow() {
    return TimeInfo::Instance()->ClientNow();
}
int64_t ClientNowSeconds() {
    return ClientNow() / 1000;
}
int64_t ClientFrameTime() {
    return TimeInfo::Instance()->FrameTime;
}

} // namespace TimeHelper

namespace TimeFunction {

int64_t GetMidnight() {
    const int64_t nowUtc = platform::Clock().NowUtcMs();
    const int64_t local = nowUtc + platform::LocalTimeZone().UtcOffsetMs(nowUtc);
    return FloorDiv(local, kDayMs) * kDayMs;
}

int64_t GetTomorrowMidnightTimestamp() {
    const int64_t localMidnight = GetMidnight() + kDayMs;
    const platform::TimeZoneProvider& zone = platform::LocalTimeZone();
    // The offset that applies is the one in force at the midnight itself, which differs from today's when
    // daylight saving time changes overnight; a second pass settles it.
    int64_t utc = localMidnight - zone.UtcOffsetMs(platform::Clock().NowUtcMs());
    utc = localMidnight - zone.UtcOffsetMs(utc);
    return localMidnight - zone.UtcOffsetMs(utc);
}

} // namespace TimeFunction
} // namespace framework
