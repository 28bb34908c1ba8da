/*
 * Checks that a clock, a time zone and a log sink can be put in place for the whole process and
 * taken away again. The installed objects are locals of the tests and are handed over by pointer,
 * so each test must remove them before it ends.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/TimeZone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Clock, InstalledVirtualClockIsReadUntilRemoved) {
    platform::VirtualClock clock(1'700'000'000'000);
    platform::InstallClock(&clock);
    EXPECT_EQ(platform::Clock().NowUtcMs(), 1'700'000'000'000);
    // Virtual time moves only by what is added: 250 ms on top of the start.
    clock.Advance(250);
    EXPECT_EQ(platform::Clock().NowUtcMs(), 1'700'000'000'250);
    platform::InstallClock(nullptr);
    EXPECT_GT(platform::Clock().NowUtcMs(), 1'700'000'000'000); // the real clock is past 2023
}

TEST(TimeZone, FixedZoneIsInstalledAndRemoved) {
    platform::FixedTimeZone utcPlus8(8 * 3'600'000);
    platform::InstallTimeZone(&utcPlus8);
    EXPECT_EQ(platform::LocalTimeZone().UtcOffsetMs(0), 8 * 3'600'000);
    platform::InstallTimeZone(nullptr);
    // Compares addresses, not offsets, because the machine's own zone may also be eight hours
    // ahead.
    EXPECT_NE(&platform::LocalTimeZone(), &utcPlus8);
}

TEST(Log, SinksReceiveMessagesWithTheirLevel) {
    std::vector<std::string> seen;
    platform::SetLogToStandardError(false);
    const int id = platform::AddLogSink([&](platform::LogLevel level, std::string_view message) {
        seen.push_back(std::string(platform::LogLevelName(level)) + ":" + std::string(message));
    });
    platform::Log(platform::LogLevel::Warning, "w");
    platform::Log(platform::LogLevel::Error, "e");
    platform::RemoveLogSink(id);
    // Must not reach the sink, so the list below ends with the error.
    platform::Log(platform::LogLevel::Info, "after removal");
    platform::SetLogToStandardError(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"warning:w", "error:e"}));
}

} // namespace
