/*
 * Drives the game's scaled, unscaled and real-time timers on a virtual clock and checks when, and
 * in what order, their handlers and waiters run. Test handlers are bound to a few of the game's
 * invoke keys and append to one shared journal, which the tests compare with the expected
 * sequence. The fixture moves the wall clock and the engine's frame duration together, so game
 * time and real time agree unless a test pauses, scales or splits them. Waits are observed through
 * small coroutines that write their outcome into locals of the test. The last test stands apart
 * and pins the numbers and names of the invoke keys.
 */
#include "game/framework/ScaleTimerComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "game/framework/AEvent.h"
#include "game/framework/EngineFrame.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/TimerComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

// Journal shared by the handlers and event recorders. It outlives a single test, so the fixture
// clears it on construction; its order is what most assertions rely on.
std::vector<std::string> fired;

struct Mark final : Entity {
    std::string name;
};

// Writes "null" for a missing entity instead of dereferencing it, which lets a test see that the
// handler ran after its entity was disposed.
struct RecordTimer final : ATimer<Mark> {
    void Run(Mark* self) override { fired.push_back(self ? self->name : "null"); }
};
// Records before it throws, so the journal shows that the handler ran even though it failed.
struct FailingTimer final : ATimer<Mark> {
    void Run(Mark* self) override {
        fired.push_back(self ? self->name : "null");
        throw std::runtime_error("handler failed");
    }
};

// Notes the event's short type name, so published events and timer firings share one sequence in
// the journal.
template <class E> struct RecordEvent final : AEvent<E> {
    async::Task<> Run(EntityScene&, E) override {
        fired.emplace_back(TypeOf<E>().ShortName());
        co_return;
    }
};

// Keys borrowed from the game's list. Here they merely select which of the test handlers above a
// timer runs.
constexpr int32_t kRecord = TimerInvokeType::CoolDown;
constexpr int32_t kFail = TimerInvokeType::UnitAI;
constexpr int32_t kChain = TimerInvokeType::StatusEffectTimer;
constexpr int32_t kRestart = TimerInvokeType::ProductionOnce;

// A repeater that stops and starts itself at each tick, as repeaters do to take a new period.
struct Repeater final : Entity {
    // Id of the timer now running. It changes with each tick, and the test needs the latest one to
    // stop the repeater.
    int64_t id = 0;
    int32_t ticks = 0;
};
// Looks the timers up through the global instance, since a handler is given just its entity. It
// therefore suits timers started on the unscaled component and no others.
struct RestartTimer final : ATimer<Repeater> {
    void Run(Repeater* self) override {
        ScaleTimerComponent& timers = *TimeScaleComponent::Instance->UnscaleTimerComponent;
        ++self->ticks;
        // Has to come before the new timer is made: the id field holds one timer, and overwriting
        // it first would leave the old repeater running with no id to remove it by.
        ScaleTimerComponentSystem::Remove(timers, self->id);
        self->id = ScaleTimerComponentSystem::NewRepeatedTimer(timers, 1000, kRestart, self);
    }
};

// Starts, on its own component, a timer that is already due.
struct ChainTimer final : ATimer<Mark> {
    void Run(Mark* self) override {
        fired.push_back(self->name);
        ScaleTimerComponent& timers = *TimeScaleComponent::Instance->UnscaleTimerComponent;
        // Due exactly now, which is not yet the past, so no "too small" error is logged; one
        // millisecond less would log one.
        ScaleTimerComponentSystem::NewOnceTimer(timers, ScaleTimerComponentSystem::GetDeltaNow(timers), kRecord, self);
    }
};

// The host appends this list after the framework's own classes, then hands the whole to the event
// system.
ClassList TimerClasses() {
    ClassList classes;
    classes.AddInvoke<RecordTimer>(kRecord);
    classes.AddInvoke<FailingTimer>(kFail);
    classes.AddInvoke<ChainTimer>(kChain);
    classes.AddInvoke<RestartTimer>(kRestart);
    classes.AddEvent<RecordEvent<TimeScalePauseEvent>>();
    classes.AddEvent<RecordEvent<TimeScaleRestartEvent>>();
    classes.AddEvent<RecordEvent<TimeScaleRefreshEvent>>();
    return classes;
}

// The root scene with its time-scale component and the real-time timers, on frames of a chosen length
// whose engine duration drives the game clocks.
class Timers : public ::testing::Test {
protected:
    // The host must be up first, as it creates the scene and the singletons. It does not add the
    // real-time TimerComponent, so that is done here.
    Timers() : host(TimerClasses()) {
        fired.clear();
        Game::AddSingleton<TimerComponent>();
        EngineFrame::InstallDeltaTimeSource([this] { return frameSeconds; });
        scale = &host.Scene().AddComponent<TimeScaleComponent>();
    }
    // The installed source captures this fixture. It is taken out here because the host is
    // destroyed after this body, and its closing of the game must not read a frame length that has
    // already gone.
    ~Timers() override { EngineFrame::InstallDeltaTimeSource(nullptr); }

    // Sets the engine duration before the frame runs, since the game clocks take it during the
    // update: 250 ms becomes 0.25 s. Tests that want the two to differ call the host's Frame
    // directly.
    void Frame(int64_t ms) {
        frameSeconds = static_cast<float>(ms) / 1000.0f;
        host.Frame(ms);
    }
    void Frames(int count, int64_t ms) {
        for (int i = 0; i < count; ++i)
            Frame(ms);
    }
    // The mark is a child of the scene, so the reference outlives this call and can be given to a
    // timer.
    Mark& NewMark(std::string name) {
        Mark& mark = host.Scene().AddChild<Mark>();
        mark.name = std::move(name);
        return mark;
    }
    ScaleTimerComponent& Scaled() const { return *scale->ScaleTimerComponent; }
    ScaleTimerComponent& Unscaled() const { return *scale->UnscaleTimerComponent; }
    // The component's game time in milliseconds, on the same scale as the UTC clock; once timers
    // take their due time as an absolute value of it.
    double Now(ScaleTimerComponent& c) const { return ScaleTimerComponentSystem::GetDeltaNow(c); }
    TimerComponent& RealTime() const { return *TimerComponent::Instance(); }

    // Declared first, so it is destroyed last among the members.
    testing::FrameworkHost host;
    TimeScaleComponent* scale = nullptr;
    float frameSeconds = 0;
};

TEST_F(Timers, RepeatedTimerFiresAtMostOncePerPass) {
    Mark& mark = NewMark("repeat");
    EXPECT_NE(ScaleTimerComponentSystem::NewRepeatedTimer(Scaled(), 100, kRecord, &mark), 0);
    // A 250 ms frame spans two full periods of 100 ms, yet one firing per frame is expected: three
    // in all, not seven.
    Frames(3, 250);
    EXPECT_EQ(fired, (std::vector<std::string>{"repeat", "repeat", "repeat"}));
}

// A tick's next period starts where the tick was due, not at the late frame that ran it: a second's repeater
// ticks ten times in ten seconds at any frame length, also one that stops and starts itself at each tick.
TEST_F(Timers, ARepeatedTimerKeepsItsPhaseOnLongFrames) {
    // 300 and 700 do not divide a second. With 300 ms frames the first tick, due at 1000, runs at
    // 1200; the second stays due at 2000 and runs at 2100, where a period counted from the late
    // frame would put it at 2400.
    for (const int64_t frameMs : {int64_t{100}, int64_t{300}, int64_t{700}, int64_t{1000}}) {
        SCOPED_TRACE(std::to_string(frameMs) + " ms frames");
        fired.clear();
        Mark& mark = NewMark("repeat");
        Repeater& restarting = host.Scene().AddChild<Repeater>();
        int64_t plain = ScaleTimerComponentSystem::NewRepeatedTimer(Unscaled(), 1000, kRecord, &mark);
        restarting.id = ScaleTimerComponentSystem::NewRepeatedTimer(Unscaled(), 1000, kRestart, &restarting);
        // Rounds up to reach at least ten seconds: 300 ms gives 34 frames or 10.2 s, 700 ms gives
        // 15 frames or 10.5 s. All stay below 11 s, so an eleventh tick cannot fall due.
        Frames(static_cast<int>((10'000 + frameMs - 1) / frameMs), frameMs);
        EXPECT_EQ(fired.size(), 10u);
        EXPECT_EQ(restarting.ticks, 10);
        // Without these removals the repeaters would go on ticking into the next frame length and
        // spoil its count.
        ScaleTimerComponentSystem::Remove(Unscaled(), plain);
        ScaleTimerComponentSystem::Remove(Unscaled(), restarting.id);
    }
}

// A stall longer than a period fires the repeater once, and its phase starts again from there.
TEST_F(Timers, AStalledRepeatedTimerFiresOnceAndStartsAgainFromThePass) {
    ScaleTimerComponentSystem::NewRepeatedTimer(Unscaled(), 1000, kRecord, &NewMark("repeat"));
    // Ten periods pass in one frame. The single firing restarts the phase at 10 s, so 10.9 s
    // brings nothing and 11 s brings the second tick.
    Frame(10'000);
    EXPECT_EQ(fired.size(), 1u);
    Frame(900);
    EXPECT_EQ(fired.size(), 1u);
    Frame(100);
    EXPECT_EQ(fired.size(), 2u);
}

// The floor of 100 ms is inclusive. A refused timer is reported by id 0 and a logged error, on the
// game-time and the real-time component alike.
TEST_F(Timers, RepeatedPeriodBelowTheFloorIsRefused) {
    Mark& mark = NewMark("m");
    EXPECT_EQ(ScaleTimerComponentSystem::NewRepeatedTimer(Scaled(), 99.9, kRecord, &mark), 0);
    EXPECT_NE(ScaleTimerComponentSystem::NewRepeatedTimer(Unscaled(), 100, kRecord, &mark), 0);
    EXPECT_EQ(RealTime().NewRepeatedTimer(99, kRecord, &mark), 0);
    EXPECT_EQ(host.log->errors, (std::vector<std::string>{"time too small: 99.9", "time too small: 99"}));
}

TEST_F(Timers, DueTimersFireInDueOrderThenCreationOrder) {
    const double start = Now(Scaled());
    struct Case {
        const char* name;
        double at;
    };
    // Created latest first, so creation order alone would give a wrong result, and two share a due
    // time to test the tie.
    const Case cases[] = {{"late", 300}, {"first at 200", 200}, {"second at 200", 200}, {"early", 100}};
    for (const Case& c : cases) {
        ScaleTimerComponentSystem::NewOnceTimer(Scaled(), start + c.at, kRecord, &NewMark(c.name));
    }
    // One frame covers all four due times, so their order must come from the timers' sorting and
    // not from separate frames.
    Frame(500);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "first at 200", "second at 200", "late"}));
    Frame(500);
    EXPECT_EQ(fired.size(), 4u) << "once timers fire once";
}

TEST_F(Timers, FailingHandlerDoesNotHoldBackTheOthersOfItsPass) {
    const double start = Now(Unscaled());
    // Both timers are due at 100 ms and the failing one was created first, so it throws before the
    // other has had its turn.
    ScaleTimerComponentSystem::NewRepeatedTimer(Unscaled(), 100, kFail, &NewMark("failing repeat"));
    ScaleTimerComponentSystem::NewOnceTimer(Unscaled(), start + 100, kRecord, &NewMark("after it"));
    Frame(150);
    Frame(150);
    EXPECT_EQ(fired, (std::vector<std::string>{"failing repeat", "after it", "failing repeat"}))
        << "the failing repeated timer was re-armed before its handler ran";
    // The exception ends up in the log by its message, once for each of the two failed runs.
    EXPECT_EQ(host.log->errors, (std::vector<std::string>{"handler failed", "handler failed"}));
}

TEST_F(Timers, TimerStartedByAHandlerWaitsForTheNextPass) {
    ScaleTimerComponentSystem::NewOnceTimer(Unscaled(), Now(Unscaled()) + 100, kChain, &NewMark("chain"));
    Frame(200);
    EXPECT_EQ(fired, (std::vector<std::string>{"chain"}));
    // The second "chain" comes from RecordTimer, which the new timer invokes with the same mark.
    // Though due at once, it had to wait for this frame.
    Frame(16);
    EXPECT_EQ(fired, (std::vector<std::string>{"chain", "chain"}));
    EXPECT_TRUE(host.log->errors.empty());
}

TEST_F(Timers, HandlerGetsNullWhenItsEntityIsGone) {
    Mark& mark = NewMark("gone");
    ScaleTimerComponentSystem::NewOnceTimer(Scaled(), Now(Scaled()) + 100, kRecord, &mark);
    // Disposing the entity does not remove its timer. The handler still runs, so it must be ready
    // for a null self.
    mark.Dispose();
    Frame(200);
    EXPECT_EQ(fired, (std::vector<std::string>{"null"}));
}

TEST_F(Timers, PastOnceTimeIsLoggedAndFiresOnTheNextPass) {
    const double start = Now(Scaled());
    ScaleTimerComponentSystem::NewOnceTimer(Scaled(), start - 1, kRecord, &NewMark("late"));
    EXPECT_EQ(host.log->errors.size(), 1u);
    // A prefix check: rfind from position 0 can match at the start alone. The rest of the message
    // is left unchecked.
    EXPECT_EQ(host.log->errors[0].rfind("new once time too small: ", 0), 0u);
    Frame(16);
    EXPECT_EQ(fired, (std::vector<std::string>{"late"}));
}

TEST_F(Timers, RemoveForgetsTheTimerAndClearsTheId) {
    Mark& mark = NewMark("removed");
    int64_t id = ScaleTimerComponentSystem::NewOnceTimer(Scaled(), Now(Scaled()) + 100, kRecord, &mark);
    EXPECT_TRUE(ScaleTimerComponentSystem::Remove(Scaled(), id));
    EXPECT_EQ(id, 0);
    Frame(200);
    EXPECT_TRUE(fired.empty());

    // After firing, the id is stale but not zero. Remove must then return false and still clear
    // it.
    int64_t firedId = ScaleTimerComponentSystem::NewOnceTimer(Scaled(), Now(Scaled()) + 100, kRecord, &mark);
    Frame(200);
    int64_t zero = 0;
    struct Case {
        const char* name;
        int64_t* id;
    };
    // The cases hold pointers because Remove writes to the id it is given.
    for (const Case& c : {Case{"already fired", &firedId}, Case{"zero", &zero}}) {
        EXPECT_FALSE(ScaleTimerComponentSystem::Remove(Scaled(), *c.id)) << c.name;
        EXPECT_EQ(*c.id, 0) << c.name;
    }
}

TEST_F(Timers, PauseStopsBothGameClocksButNotRealTime) {
    Mark& mark = NewMark("m");
    bool waited = false;
    // The lambda captures nothing and takes its references as parameters: the closure dies at the
    // end of this statement while the coroutine goes on, so captures would dangle.
    [](ScaleTimerComponent& c, bool& done) -> async::Task<> {
        co_await ScaleTimerComponentSystem::WaitAsync(c, 10'000);
        done = true;
    }(Scaled(), waited)
                                                  .Forget();
    ScaleTimerComponentSystem::NewRepeatedTimer(Unscaled(), 1000, kRecord, &mark);
    // Real-time once timers take an absolute UTC time in milliseconds, not a delay.
    RealTime().NewOnceTimer(host.clock.NowUtcMs() + 3000, kRecord, &NewMark("real time"));

    Frames(4, 1000);
    // In the third second both a game-time tick and the real-time timer are due; the game-time one
    // is expected first.
    EXPECT_EQ(fired, (std::vector<std::string>{"m", "m", "m", "real time", "m"}));
    TimeScaleComponentSystem::Pause(*scale);
    RealTime().NewOnceTimer(host.clock.NowUtcMs() + 5000, kRecord, &NewMark("real time while paused"));
    fired.clear();
    Frames(20, 1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"real time while paused"}));
    EXPECT_FALSE(waited);

    TimeScaleComponentSystem::Restart(*scale);
    Frames(5, 1000);
    EXPECT_FALSE(waited) << "4 s before the pause and 5 s after it make 9 s of game time";
    Frame(1000);
    EXPECT_TRUE(waited);
}

TEST_F(Timers, PauseRestartAndRefreshPublishTheirEvents) {
    struct Step {
        void (*operation)(TimeScaleComponent&);
        std::vector<std::string> published;
        bool paused;
    };
    // The steps share one component, so each starts from the state the last one left. Repeating
    // Pause or Restart publishes again, while a refresh during a pause publishes nothing.
    const Step steps[] = {
        {TimeScaleComponentSystem::Pause, {"TimeScalePauseEvent"}, true},
        {TimeScaleComponentSystem::Pause, {"TimeScalePauseEvent"}, true},
        {TimeScaleComponentSystem::RefreshTimeScale, {}, true},
        {TimeScaleComponentSystem::Restart, {"TimeScaleRefreshEvent", "TimeScaleRestartEvent"}, false},
        {TimeScaleComponentSystem::Restart, {"TimeScaleRefreshEvent", "TimeScaleRestartEvent"}, false},
        {TimeScaleComponentSystem::RefreshTimeScale, {"TimeScaleRefreshEvent"}, false},
    };
    for (const Step& step : steps) {
        fired.clear();
        step.operation(*scale);
        EXPECT_EQ(fired, step.published);
        EXPECT_EQ(scale->isTimePause, step.paused);
    }
}

TEST_F(Timers, DeltaTimeStaysTheEngineFrameWhilePaused) {
    TimeScaleComponentSystem::Pause(*scale);
    Frame(250);
    EXPECT_FLOAT_EQ(TimeScaleComponentSystem::GetDeltaTime(*scale), 0.25f);
    EXPECT_DOUBLE_EQ(TimeScaleComponentSystem::GetDeltaTimeMS(*scale), 250.0);
}

TEST_F(Timers, GameClockFollowsRealTimeWhileNothingIsPending) {
    Frames(3, 1000);
    // With no timer pending the two clocks must match exactly. Whole milliseconds of this size fit
    // a double without rounding.
    EXPECT_EQ(Now(Scaled()), static_cast<double>(host.clock.NowUtcMs()));

    const double start = Now(Scaled());
    // The timer has to exist before the pause, because it is the pending timer that keeps the
    // clock from following real time.
    ScaleTimerComponentSystem::NewOnceTimer(Scaled(), start + 5000, kRecord, &NewMark("m"));
    TimeScaleComponentSystem::Pause(*scale);
    Frames(3, 1000);
    EXPECT_EQ(Now(Scaled()), start) << "a pending timer holds the clock while paused";
}

TEST_F(Timers, ClockSpeedFollowsTheTimeScaleOnlyOnTheScaledComponent) {
    scale->timeScaleValue = 2;
    const double scaledStart = Now(Scaled());
    const double unscaledStart = Now(Unscaled());
    ScaleTimerComponentSystem::NewOnceTimer(Scaled(), scaledStart + 2000, kRecord, &NewMark("scaled"));
    ScaleTimerComponentSystem::NewOnceTimer(Unscaled(), unscaledStart + 2000, kRecord, &NewMark("unscaled"));
    // At scale 2 this 1000 ms frame moves the scaled clock by 2000 ms, up to its due time, and the
    // unscaled one by half of that.
    Frame(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"scaled"}));
    Frame(1000);
    EXPECT_EQ(fired, (std::vector<std::string>{"scaled", "unscaled"}));
}

TEST_F(Timers, EngineFrameDurationOfZeroStopsTheGameClocks) {
    ScaleTimerComponentSystem::NewOnceTimer(Scaled(), Now(Scaled()) + 100, kRecord, &NewMark("m"));
    frameSeconds = 0;
    // Bypasses the fixture's Frame, which would set the duration to 1 s. Real time moves on while
    // the engine reports no elapsed time.
    host.Frame(1000);
    EXPECT_TRUE(fired.empty());
}

// The outcome of a wait: "waiting", "completed" or "cancelled (task)".
async::Task<> Watch(async::Task<> wait, std::string& outcome) {
    // Written before the await, so a wait that ends at once, such as one of 0 ms, can replace it
    // with its result.
    outcome = "waiting";
    try {
        co_await std::move(wait);
        outcome = "completed";
    } catch (const async::TaskCancelled&) {
        outcome = "cancelled (task)";
    }
}

// A waiter learns, as it resumes, how far past its due time the frame that ended its wait ran.
TEST_F(Timers, AResumingWaiterReadsHowLateItsWaitWas) {
    struct Case {
        const char* what;
        int64_t frameMs;
        bool cancel;
        double lateness;
    };
    // The wait is 250 ms. Frames of 125 ms hit it exactly on the second; frames of 100 ms reach it
    // at 300, so 50 late. The cancelled case follows on the same clock, so a lateness left over
    // from the case before would show.
    const Case cases[] = {{"on a frame at its due time", 125, false, 0},
                          {"on a frame 50 ms past it", 100, false, 50},
                          {"cancelled", 100, true, 0}};
    for (const Case& c : cases) {
        async::CancellationToken token;
        // A value no case expects, so a waiter that never resumed fails the check.
        double late = -1;
        [](ScaleTimerComponent& clock, async::CancellationToken cancel, double& out) -> async::Task<> {
            co_await ScaleTimerComponentSystem::WaitAsync(clock, 250, std::move(cancel));
            out = ScaleTimerComponentSystem::WaitLateness(clock);
        }(Scaled(), token, late)
                                                                                            .Forget();
        if (c.cancel) token.Cancel();
        Frames(3, c.frameMs);
        EXPECT_EQ(late, c.lateness) << c.what;
    }
}

TEST_F(Timers, WaitsCompleteOnTimeOrNormallyWhenCancelled) {
    async::CancellationToken token;
    std::string onTime;
    std::string cancelled;
    std::string zero;
    Watch(ScaleTimerComponentSystem::WaitAsync(Scaled(), 1000), onTime).Forget();
    Watch(ScaleTimerComponentSystem::WaitAsync(Scaled(), 1000, token), cancelled).Forget();
    Watch(ScaleTimerComponentSystem::WaitAsync(Scaled(), 0), zero).Forget();
    EXPECT_EQ(zero, "completed");
    // Counts the two waits of 1000 ms.
    EXPECT_EQ(Scaled().timers.LiveCount(), 2u) << "a wait of 0 makes no timer";

    Frame(500);
    token.Cancel();
    // Cancelling resumes the waiter at once, with no frame in between, and the wait ends normally
    // instead of throwing.
    EXPECT_EQ(cancelled, "completed");
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_EQ(onTime, "waiting");
    Frame(600);
    EXPECT_EQ(onTime, "completed");
    // Zero also shows that the cancelled wait left no timer behind.
    EXPECT_EQ(Scaled().timers.LiveCount(), 0u);
}

TEST_F(Timers, TokenCancelledAfterTheWaitFiredDoesNothing) {
    async::CancellationToken token;
    std::string outcome;
    Watch(RealTime().WaitAsync(100, token), outcome).Forget();
    Frame(200);
    EXPECT_EQ(outcome, "completed");
    // The wait is already over, so the token must not resume its waiter a second time.
    token.Cancel();
    EXPECT_EQ(outcome, "completed");
}

TEST_F(Timers, WaitStillPendingWhenItsComponentGoesIsCancelled) {
    std::string outcome;
    Watch(ScaleTimerComponentSystem::WaitAsync(Scaled(), 1000), outcome).Forget();
    // Takes the timers down with a wait still open. Unlike a cancelled token, this ends the wait
    // with an exception.
    scale->Dispose();
    host.Frame(16);
    EXPECT_EQ(outcome, "cancelled (task)");
    EXPECT_EQ(TimeScaleComponent::Instance, nullptr);
}

// Reads the clock once the wait has ended, however it ended.
async::Task<> ReadClockAfter(async::Task<> wait, int64_t& seen) {
    try {
        co_await std::move(wait);
    } catch (const async::TaskCancelled&) {
    }
    seen = TimeHelper::ClientFrameTime();
}

TEST_F(Timers, WaitsPendingAtQuitEndWhileTheClockIsStillThere) {
    // Zero stands for a waiter that never read the clock.
    int64_t realTime = 0;
    int64_t gameTime = 0;
    ReadClockAfter(RealTime().WaitAsync(60'000), realTime).Forget();
    ReadClockAfter(ScaleTimerComponentSystem::WaitAsync(Scaled(), 60'000), gameTime).Forget();
    // Something still holds the game-time component when the game quits.
    const std::shared_ptr<ScaleTimerComponent> held = EntityRef<ScaleTimerComponent>(Scaled()).Lock();
    const int64_t now = host.clock.NowUtcMs();
    // Closes early so the results can be checked; the host's destructor calls Close again
    // afterwards.
    Game::Close();
    EXPECT_EQ(realTime, now);
    EXPECT_EQ(gameTime, now);
}

TEST_F(Timers, ADisposedTimerComponentIsSkippedAndTheOtherStillRuns) {
    ScaleTimerComponentSystem::NewOnceTimer(Unscaled(), Now(Unscaled()) + 100, kRecord, &NewMark("unscaled"));
    Scaled().Dispose();
    // Passes the unscaled timer's due time with the scaled component already gone.
    Frame(200);
    EXPECT_EQ(fired, std::vector<std::string>{"unscaled"});
}

TEST_F(Timers, RealTimeTimersRunOnTheFrameTime) {
    const int64_t start = host.clock.NowUtcMs();
    RealTime().NewOnceTimer(start + 250, kRecord, &NewMark("once"));
    RealTime().NewRepeatedTimer(100, kRecord, &NewMark("repeat"));
    Frame(100);
    Frame(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"repeat", "repeat"}));
    // At 300 ms both are due in the same pass: the once timer, due at 250, goes before the
    // repeater's third tick, due at 300.
    Frame(100);
    EXPECT_EQ(fired, (std::vector<std::string>{"repeat", "repeat", "once", "repeat"}));
}

// Compares position by position, so reordering the list fails as surely as changing a number or a
// name.
TEST(TimerInvokeType, TheFortyThreeKeysHaveTheirNumbers) {
    struct Key {
        int32_t key;
        std::string_view name;
    };
    const Key expected[] = {
        {100, "SaveFile"},
        {200, "DailyMidnightCycle"},
        {1001, "AdInterstitialLoopSpawn"},
        {1002, "AdInterstitialLoopSpeedUp"},
        {1229, "CoolDown"},
        {1230, "UnitAI"},
        {1231, "StatusEffectTimer"},
        {1232, "SideBarAdStart"},
        {1233, "SideBarAdReappear"},
        {1234, "SideBarInformationSpawn"},
        {1235, "FlyingObjectStart"},
        {1236, "FlyingObjectReappear"},
        {1237, "SideBarSelectiveFeatureStart"},
        {1238, "SideBarSelectiveFeatureReappear"},
        {1239, "ProducerAvailable"},
        {1240, "ProductionLineAvailable"},
        {1241, "ProductionOnce"},
        {1242, "AccumulateSecond"},
        {1243, "FirstChargePackageForDaysAction"},
        {1244, "ESTimeImg"},
        {1245, "StoreProfitBoostAction"},
        {1246, "ESUpgradeBarFiveUpgrade"},
        {1247, "ESUpgradeBarCatAd"},
        {1248, "Audience"},
        {1249, "Live"},
        {1250, "LiveLike"},
        {1251, "LiveGift"},
        {1252, "SpecialAdStart"},
        {1253, "SpecialAdReappear"},
        {1254, "SpecialAdSpawn"},
        {1255, "NumberOneAction"},
        {1256, "NumberOneSendGiftTimer"},
        {1257, "NumberOneCoolDown"},
        {1258, "ESTurntableTipTimer"},
        {1259, "ESResearchTipTimer"},
        {1260, "PiggyBankComponentSpawn"},
        {1261, "GemTradeAdItemTimer"},
        {1262, "RewardInEnvironmentSpawn"},
        {1263, "CommonSideBarInformationSpawn"},
        {1264, "AddScoreTimer"},
        {1265, "DiamondBankComponentSpawn"},
        {1266, "AutoLikeMachineSpawn"},
        {1267, "GetStarsTimer"},
    };
    // An assert and not an expect, because the loop below indexes All by the expected count.
    ASSERT_EQ(TimerInvokeType::All.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(TimerInvokeType::All[i].key, expected[i].key) << expected[i].name;
        EXPECT_EQ(TimerInvokeType::All[i].name, expected[i].name) << expected[i].key;
        EXPECT_EQ(TimerInvokeType::NameOf(expected[i].key), expected[i].name);
    }
    // The loop reads the list; these two lines check the named constants themselves at both ends
    // of it.
    EXPECT_EQ(TimerInvokeType::SaveFile, 100);
    EXPECT_EQ(TimerInvokeType::GetStarsTimer, 1267);
    // A number that is no key yields an empty name.
    EXPECT_EQ(TimerInvokeType::NameOf(99), "");
}

} // namespace
} // namespace framework
