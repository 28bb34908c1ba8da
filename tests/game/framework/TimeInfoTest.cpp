/*
 * Checks the time helpers against a clock that the test moves by hand. Frame time is taken once
 * per frame and then held, while the current time follows the clock at once. The midnight test
 * swaps in fixed time zones, so its results do not depend on the machine.
 */
#include "game/framework/TimeInfo.h"

#include <gtest/gtest.h>

#include "engine/platform/TimeZone.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

constexpr int64_t kHourMs = 3'600'000;

TEST(TimeInfo, FrameTimeHoldsForTheFrameWhileNowMoves) {
    testing::FrameworkHost host;
    const int64_t start = TimeHelper::ClientFrameTime();
    EXPECT_EQ(start, testing::FrameworkHost::kDefaultStartUtcMs);
    // Moves the clock without running a frame, which is what separates the two times.
    host.clock.Advance(5);
    EXPECT_EQ(TimeHelper::ClientFrameTime(), start);
    EXPECT_EQ(TimeHelper::ClientNow(), start + 5);
    host.Frame(10);
    // The frame adds its own 10 ms to the 5 already passed.
    EXPECT_EQ(TimeHelper::ClientFrameTime(), start + 15);
}

TEST(TimeInfo, NowSecondsTruncate) {
    testing::FrameworkHost host(ClassList{}, 1999);
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), 1);
    host.clock.Set(2000);
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), 2);
}

TEST(TimeFunction, TomorrowMidnightIsTheNextLocalMidnightInUtc) {
    struct Case {
        const char* zone;
        int64_t offsetMs;
        int64_t nowUtcMs;
        int64_t expectedUtcMs;
    };
    // Exactly at midnight the answer is a full day ahead, not the same instant: 1705363200000 +
    // 86400000 = 1705449600000.
    const Case cases[] = {
        // 2024-01-15 23:30 at UTC+8 is 15:30 UTC; the next local midnight is 2024-01-15 16:00 UTC.
        {"UTC+8", 8 * kHourMs, 1'705'332'600'000, 1'705'334'400'000},
        // 2024-01-15 20:00 at UTC-5 is 2024-01-16 01:00 UTC; the next local midnight is 05:00 UTC.
        {"UTC-5", -5 * kHourMs, 1'705'366'800'000, 1'705'381'200'000},
        // 2024-01-15 12:00 UTC gives 2024-01-16 00:00 UTC, and so does one millisecond before it.
        {"UTC", 0, 1'705'320'000'000, 1'705'363'200'000},
        {"UTC, last ms", 0, 1'705'363'199'999, 1'705'363'200'000},
        {"UTC, at midnight", 0, 1'705'363'200'000, 1'705'449'600'000},
    };
    for (const Case& c : cases) {
        platform::FixedTimeZone zone(c.offsetMs);
        platform::InstallTimeZone(&zone);
        testing::FrameworkHost host(ClassList{}, c.nowUtcMs);
        EXPECT_EQ(TimeFunction::GetTomorrowMidnightTimestamp(), c.expectedUtcMs) << c.zone;
        // The zone is a local of this pass, so it is uninstalled before it is destroyed and the
        // installed pointer would dangle.
        platform::InstallTimeZone(nullptr);
    }
}

} // namespace
} // namespace framework
