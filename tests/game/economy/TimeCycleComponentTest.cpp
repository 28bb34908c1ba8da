/*
 * Drives the daily clock through simulated time and checks when its midnight event fires and which
 * boundary it stores next. A host creates or loads the cycle, runs the startup step that checks
 * the boundary, then advances in frames, while a registered handler appends the frame time of each
 * event to one shared list. The tests cover fixed and changing zone offsets, absences of several
 * days, restarts within a day and the saved bytes. Creating or loading has to come before game
 * entry, and an installed zone has to outlive the game that uses it.
 */
#include "game/economy/TimeCycleComponent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/TimeZone.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/StartupSteps.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using testsupport::FeatureHost;

constexpr int64_t kHourMs = 3'600'000;
// A day of 24 hours holds only while the zone offset stays the same; the test with a changing
// offset counts in hours instead.
constexpr int64_t kDayMs = 24 * kHourMs;
constexpr int64_t k20240115Utc = 1'705'276'800'000; // 2024-01-15 00:00:00 UTC

// It lives at namespace scope because the framework, not the test, runs the handler that fills it.
// The DailyHost constructor empties it.
std::vector<int64_t> midnights; // the frame time of each DailyMidnightCycleEvent

struct RecordMidnight final : framework::AEvent<DailyMidnightCycleEvent> {
    async::Task<> Run(framework::EntityScene&, DailyMidnightCycleEvent) override {
        // The frame time is recorded, not the boundary that was crossed, so a late catch-up shows
        // up as the moment of entry.
        midnights.push_back(framework::TimeHelper::ClientFrameTime());
        co_return;
    }
};

framework::ClassList MidnightClasses() {
    framework::ClassList classes;
    classes.AddEvent<RecordMidnight>();
    return classes;
}

/// A zone whose offset changes at one instant, as on a day daylight saving time starts.
class ChangingZone final : public platform::TimeZoneProvider {
public:
    ChangingZone(int64_t before, int64_t changeUtcMs, int64_t after)
        : before_(before), changeUtcMs_(changeUtcMs), after_(after) {}
    // The change instant itself already has the new offset, since the comparison is strict.
    [[nodiscard]] int64_t UtcOffsetMs(int64_t utcMs) const override { return utcMs < changeUtcMs_ ? before_ : after_; }

private:
    int64_t before_;
    int64_t changeUtcMs_;
    int64_t after_;
};

// Installs a zone for the length of a scope. The zone is passed by pointer, so it must be declared
// before this guard and is then destroyed after it. Copying is deleted because the copy's
// destructor would uninstall the zone while the first guard is still in use.
class ZoneInstalled {
public:
    explicit ZoneInstalled(const platform::TimeZoneProvider& zone) { platform::InstallTimeZone(&zone); }
    ~ZoneInstalled() { platform::InstallTimeZone(nullptr); }
    ZoneInstalled(const ZoneInstalled&) = delete;
    ZoneInstalled& operator=(const ZoneInstalled&) = delete;
};

// A game host on the daily clock: at start the cycle exists (created or loaded) and game entry checks it.
class DailyHost {
public:
    // The list is cleared for each new host, so events of an earlier test or an earlier session in
    // the same test do not count.
    explicit DailyHost(int64_t startUtcMs) : host({}, MidnightClasses(), startUtcMs) { midnights.clear(); }

    void NewGame() { host.Scene().AddComponent<TimeCycleComponent>(); }
    void LoadGame(const std::vector<uint8_t>& bytes) { host.Load(bytes); }
    // Runs the startup step registered for the daily boundary, in place of the full startup
    // sequence. NewGame or LoadGame must have run first. The assertion leaves only this helper
    // when the step is missing; the calling test goes on.
    void EnterGame() {
        const framework::StartupStep* step =
            framework::EntityEventSystem::Instance()->Slots<framework::EnterGameSteps>().Find(
                framework::EnterGameStep::CheckDailyBoundary);
        ASSERT_NE(step, nullptr);
        ResultOf((*step)(host.Scene()));
    }
    /// Frames of one hour up to `utcMs`, the last one shorter.
    void RunUntil(int64_t utcMs) {
        // The last frame is cut so that time lands exactly on the target. From 12:00 to one
        // millisecond before midnight that is eleven frames of an hour and one of 3'599'999 ms. A
        // target that is not in the future runs no frame.
        while (framework::TimeHelper::ClientFrameTime() < utcMs)
            host.Frame(std::min(kHourMs, utcMs - framework::TimeHelper::ClientFrameTime()));
    }
    // The daily clock is a component of the cycle, not of the scene, so it takes two lookups.
    // Neither is checked: a cycle must exist already.
    [[nodiscard]] DailyMidnightCycleComponent& Daily() const {
        return *host.Scene().GetComponent<TimeCycleComponent>()->GetComponent<DailyMidnightCycleComponent>();
    }
    [[nodiscard]] std::vector<uint8_t> SaveBytes() const {
        return testsupport::SaveFileBytes({host.Scene().GetComponent<TimeCycleComponent>()});
    }

    FeatureHost host;
};

TEST(DailyMidnightCycle, TheEventComesAtEachLocalMidnight) {
    struct Case {
        const char* zone;
        int64_t offsetMs;
        int64_t startUtcMs;
        int64_t midnightUtcMs; // the first local midnight after the start
    };
    const Case cases[] = {
        // 2024-01-15 23:00 at UTC+8 is 15:00 UTC; its midnight is 16:00 UTC.
        {"UTC+8", 8 * kHourMs, k20240115Utc + 15 * kHourMs, k20240115Utc + 16 * kHourMs},
        {"UTC", 0, k20240115Utc + 12 * kHourMs, k20240115Utc + kDayMs},
        // 2024-01-15 20:00 at UTC-5 is 2024-01-16 01:00 UTC; its midnight is 05:00 UTC.
        {"UTC-5", -5 * kHourMs, k20240115Utc + 25 * kHourMs, k20240115Utc + 29 * kHourMs},
        {"UTC, one second before midnight", 0, k20240115Utc + kDayMs - 1000, k20240115Utc + kDayMs},
    };
    for (const Case& c : cases) {
        // Locals are destroyed in reverse order: first the game, then the guard that uninstalls
        // the zone, then the zone itself.
        const platform::FixedTimeZone zone(c.offsetMs);
        const ZoneInstalled installed(zone);
        DailyHost game(c.startUtcMs);
        game.NewGame();
        game.EnterGame();
        EXPECT_EQ(game.Daily().expiredTimestamp, c.midnightUtcMs) << c.zone;
        // Stopping one millisecond early shows that the event does not come too soon; the next
        // call runs a single frame of 1 ms onto midnight.
        game.RunUntil(c.midnightUtcMs - 1);
        EXPECT_TRUE(midnights.empty()) << c.zone;
        game.RunUntil(c.midnightUtcMs);
        // Starting from midnight, frames of an hour land exactly on the next two midnights, so the
        // recorded times can be compared for equality.
        game.RunUntil(c.midnightUtcMs + 2 * kDayMs + kHourMs);
        EXPECT_EQ(midnights,
                  (std::vector<int64_t>{c.midnightUtcMs, c.midnightUtcMs + kDayMs, c.midnightUtcMs + 2 * kDayMs}))
            << c.zone << ": once per local day";
        EXPECT_EQ(game.Daily().expiredTimestamp, c.midnightUtcMs + 3 * kDayMs) << c.zone;
    }
}

TEST(DailyMidnightCycle, ADayOnWhichTheOffsetChangesEndsAtItsLocalMidnight) {
    // UTC+1 until 2024-01-16 01:00 UTC (02:00 local), UTC+2 from then on: that day has 23 hours.
    const ChangingZone zone(kHourMs, k20240115Utc + 25 * kHourMs, 2 * kHourMs);
    const ZoneInstalled installed(zone);
    DailyHost game(k20240115Utc + 12 * kHourMs);
    game.NewGame();
    game.EnterGame();
    // The two midnights lie 23 hours apart. Adding a fixed 24 hours to the first would give hour
    // 47, which this run also reaches, so the wrong time would be recorded and fail the
    // comparison.
    game.RunUntil(k20240115Utc + 47 * kHourMs);
    // Midnight of 2024-01-16 at UTC+1, then midnight of 2024-01-17 at UTC+2.
    EXPECT_EQ(midnights, (std::vector<int64_t>{k20240115Utc + 23 * kHourMs, k20240115Utc + 46 * kHourMs}));
}

TEST(DailyMidnightCycle, DaysAwayCatchUpOnceAtEntry) {
    std::vector<uint8_t> saved;
    {
        // The scope ends the first session before the second host is built; only the saved bytes
        // pass between them.
        DailyHost game(k20240115Utc + 12 * kHourMs);
        game.NewGame();
        game.EnterGame();
        saved = game.SaveBytes();
    }
    // Three days and a few hours later.
    const int64_t back = k20240115Utc + 3 * kDayMs + 15 * kHourMs;
    DailyHost game(back);
    game.LoadGame(saved);
    // Loading keeps the old boundary, midnight of 2024-01-16, although it is long past. Only game
    // entry moves it.
    EXPECT_EQ(game.Daily().expiredTimestamp, k20240115Utc + kDayMs);
    EXPECT_EQ(game.Daily().timerId, 0) << "restoring arms nothing";
    game.EnterGame();
    // Three midnights passed (the 16th, 17th and 18th), yet one event is published, at the moment
    // of entry. The next boundary is counted from now: midnight of the 19th, day 4 after the 15th.
    EXPECT_EQ(midnights, std::vector<int64_t>{back});
    EXPECT_EQ(game.Daily().expiredTimestamp, k20240115Utc + 4 * kDayMs);
    game.RunUntil(k20240115Utc + 4 * kDayMs + kHourMs);
    EXPECT_EQ(midnights, (std::vector<int64_t>{back, k20240115Utc + 4 * kDayMs}));
}

TEST(DailyMidnightCycle, ARestartBeforeMidnightKeepsTheBoundary) {
    std::vector<uint8_t> saved;
    {
        DailyHost game(k20240115Utc + 12 * kHourMs);
        game.NewGame();
        game.EnterGame();
        saved = game.SaveBytes();
    }
    // Eight hours later it is still the same day, so entry finds the stored boundary ahead,
    // publishes nothing and keeps it.
    DailyHost game(k20240115Utc + 20 * kHourMs);
    game.LoadGame(saved);
    game.EnterGame();
    EXPECT_TRUE(midnights.empty());
    EXPECT_EQ(game.Daily().expiredTimestamp, k20240115Utc + kDayMs);
    game.RunUntil(k20240115Utc + kDayMs + kHourMs);
    EXPECT_EQ(midnights, std::vector<int64_t>{k20240115Utc + kDayMs});
}

TEST(DailyMidnightCycle, TheSavedRecords) {
    DailyHost game(k20240115Utc + 12 * kHourMs);
    // Game entry is left out on purpose of the check: the boundary in the bytes below must already
    // be set when the component is created.
    game.NewGame();
    // Members: componentsDB, expiredTimestamp (2024-01-16 00:00 UTC, 0x18D0F915800 ms), childrenDB, Id.
    const std::string daily = "04 FF FF FF FF 00 58 91 0F 8D 01 00 00 FF FF FF FF 00 00 00 00 00 00 00 00";
    EXPECT_EQ(testsupport::RecordHex(game.Daily()), daily);
    // The cycle: componentsDB holding the daily clock (tag 9005), childrenDB, Id.
    EXPECT_EQ(testsupport::RecordHex(*game.host.Scene().GetComponent<TimeCycleComponent>()),
              "03 01 00 00 00 FA 2D 23 " + daily + " FF FF FF FF 00 00 00 00 00 00 00 00");
}

} // namespace
} // namespace economy
