/*
 * Drives countdowns, repeating ticks, a seconds counter and a cool-down through frames of chosen
 * length and checks what their owners get to see. A test starts a timer with an invoke key, the
 * tick reaches the handler registered under that key, and the handler writes to the file-level
 * steps or ticks, which the test then compares. A countdown moves on when its handler calls
 * WrapRepeatedRestTimerSystem::Run on it. Time counted in ticks and real time, kept as finishTime,
 * can drift apart, and the pause, save and load tests pin down which of the two decides.
 */
#include "game/economy/feature/WrapRepeatedRestTimer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/feature/AccumulateSecondComponent.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapCoolDownComponent.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/TimerInvokeType.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using testsupport::FeatureHost;
using testsupport::Holder;

// Start is given one of these keys, and TimerClasses registers one handler under each, so the two
// values must differ.
constexpr int32_t kCountdownKey = framework::TimerInvokeType::ProducerAvailable;
constexpr int32_t kTickKey = framework::TimerInvokeType::SideBarAdStart;
constexpr int64_t kSecond = 1000;

// What the owners' handlers saw, tick by tick: the rest time after the step, or -1 for the tick that ended
// the countdown.
std::vector<int64_t> steps;
int ticks = 0;

// An owner's countdown handler: one step per tick.
struct CountdownTimer final : framework::ATimer<Holder> {
    void Run(Holder* self) override {
        // The countdown is looked up as the holder's last child of its type, so a holder with two
        // of them would have just the last one stepped.
        WrapRepeatedRestTimer* timer = self ? LastChildOf<WrapRepeatedRestTimer>(*self) : nullptr;
        if (!timer) return;
        // Run lowers restTime before it returns, so the value recorded is what is left after the
        // step: a countdown of 2500 records 1500 first.
        steps.push_back(WrapRepeatedRestTimerSystem::Run(*timer) ? -1 : timer->restTime);
    }
};

struct TickTimer final : framework::ATimer<Holder> {
    void Run(Holder* self) override {
        if (self) ++ticks;
    }
};

framework::ClassList TimerClasses() {
    framework::ClassList classes;
    classes.AddInvoke<CountdownTimer>(kCountdownKey);
    classes.AddInvoke<TickTimer>(kTickKey);
    return classes;
}

class FeatureTimers : public ::testing::Test {
protected:
    FeatureTimers() {
        // steps and ticks outlive the fixture, so entries of an earlier test in the same process
        // would otherwise be counted here.
        steps.clear();
        ticks = 0;
    }

    // The order of these three members matters: the owner is made in the host's scene and the
    // countdown under the owner, so each initialiser needs the one before it.
    FeatureHost host{{}, TimerClasses()};
    Holder& owner = host.Scene().AddComponent<Holder>();
    WrapRepeatedRestTimer& countdown = WrapRepeatedRestTimerFactory::NewChild(owner);
};

TEST_F(FeatureTimers, ACountdownOf2500MsEndsOnTheThirdTick) {
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 2500, &owner));
    // No frame has run since Start, so the frame time read here is still the one finishTime was
    // worked out from.
    EXPECT_EQ(countdown.finishTime, framework::TimeHelper::ClientFrameTime() + 2500);
    // Five frames are two more than the countdown needs: 2500 goes to 1500, then 500, and the
    // third step uses up the rest. A tick still armed after that would add entries.
    host.Frames(5, kSecond);
    EXPECT_EQ(steps, (std::vector<int64_t>{1500, 500, -1})) << "the tick is removed once it ends";
    EXPECT_EQ(countdown.restTime, 0);
    EXPECT_FALSE(countdown.hasTimer);
    EXPECT_EQ(countdown.timerId, 0);
}

TEST_F(FeatureTimers, AFrameLongerThanTheStepTakesOneStep) {
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 10 * kSecond, &owner));
    // One frame of 5 s takes 1 s off, giving 9000 and not 5000: missed seconds are not caught up.
    host.Frame(5 * kSecond);
    EXPECT_EQ(steps, (std::vector<int64_t>{9000}));
}

TEST_F(FeatureTimers, StartIsRefusedWhileRunningOrWithoutADuration) {
    struct Case {
        const char* what;
        int64_t duration;
    };
    for (const Case& c : {Case{"zero", 0}, Case{"negative", -5}}) {
        EXPECT_FALSE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, c.duration, &owner)) << c.what;
        EXPECT_FALSE(countdown.hasTimer) << c.what;
    }
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 3 * kSecond, &owner));
    // The refused call must leave the running countdown untouched, hence the check that the
    // duration is still 3000 and not 9000.
    EXPECT_FALSE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 9 * kSecond, &owner));
    EXPECT_EQ(countdown.duration, 3 * kSecond);
}

TEST_F(FeatureTimers, LengtheningAndStartingByAddedTime) {
    WrapRepeatedRestTimerSystem::AddRestTime(countdown, 5000);
    EXPECT_EQ(countdown.restTime, 0) << "a stopped countdown is left alone";

    // On a stopped countdown the added time becomes the duration and the result is true. On a
    // running one it lengthens restTime, 4000 + 2000 = 6000, and the result is false because
    // nothing was started.
    EXPECT_TRUE(WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(countdown, kCountdownKey, 4000, &owner));
    EXPECT_EQ(countdown.duration, 4000);
    EXPECT_FALSE(WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(countdown, kCountdownKey, 2000, &owner));
    EXPECT_EQ(countdown.restTime, 6000);
    WrapRepeatedRestTimerSystem::AddRestTime(countdown, 2000);
    EXPECT_EQ(countdown.restTime, 8000);
    EXPECT_EQ(countdown.duration, 4000);
    // The duration stays at the 4000 of the start, so progress is 8000 / 4000 = 2: lengthening can
    // take it above 1.
    EXPECT_FLOAT_EQ(WrapRepeatedRestTimerSystem::GetProgress(countdown), 2.0f);
}

TEST_F(FeatureTimers, StopKeepsWhatIsLeftFinishDropsIt) {
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 5 * kSecond, &owner));
    host.Frame(kSecond);
    WrapRepeatedRestTimerSystem::Stop(countdown);
    host.Frames(3, kSecond);
    EXPECT_EQ(steps, (std::vector<int64_t>{4000}));
    EXPECT_EQ(countdown.restTime, 4000);

    // ReStart begins again from the full duration of 5000 and not from the 4000 that Stop left; it
    // takes no key, so the one from Start is used again.
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::ReStart(countdown, &owner));
    EXPECT_EQ(countdown.restTime, 5000);
    WrapRepeatedRestTimerSystem::Finish(countdown);
    EXPECT_EQ(countdown.restTime, 0);
    EXPECT_FALSE(countdown.hasTimer);
}

TEST_F(FeatureTimers, APausedGameFreezesTheCountdown) {
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 10 * kSecond, &owner));
    host.Frame(kSecond);
    framework::TimeScaleComponentSystem::Pause(*host.scale);
    host.Frames(30, kSecond);
    EXPECT_EQ(steps, (std::vector<int64_t>{9000}));
    // finishTime was set 10 s after the start and 31 s of frames have passed, so the countdown
    // counts as expired although 9000 is left. Expiry by real time does not end it: the next step
    // after the pause gives 8000.
    EXPECT_TRUE(WrapRepeatedRestTimerSystem::IsExpired(countdown)) << "the real time went on";
    framework::TimeScaleComponentSystem::Restart(*host.scale);
    host.Frame(kSecond);
    EXPECT_EQ(steps, (std::vector<int64_t>{9000, 8000}));
}

TEST_F(FeatureTimers, ACountdownSurvivesSaveAndLoad) {
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 50 * kSecond, &owner));
    host.Frames(10, kSecond);
    ASSERT_EQ(countdown.restTime, 40 * kSecond);

    Holder& loaded = host.RoundTrip<Holder>();
    WrapRepeatedRestTimer* back = LastChildOf<WrapRepeatedRestTimer>(loaded);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->restTime, 40 * kSecond);
    EXPECT_EQ(back->duration, 50 * kSecond);
    // hasTimer comes back from the save while timerId does not, so a loaded countdown says it is
    // running before a tick exists for it. Its owner has to continue it.
    EXPECT_TRUE(back->hasTimer);
    EXPECT_EQ(back->timerId, 0) << "restoring arms no tick";

    // A day with the game closed counts for nothing: the countdown goes on from what was saved.
    host.Clock().Advance(86'400'000);
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::ContinueWithTarget(*back, kCountdownKey, &loaded));
    // Drops the ten steps recorded before the save, so that the comparison sees the loaded
    // countdown alone.
    steps.clear();
    host.Frames(2, kSecond);
    EXPECT_EQ(steps, (std::vector<int64_t>{39'000, 38'000}));
}

TEST_F(FeatureTimers, ContinuingAfterALoad) {
    struct Case {
        const char* what;
        bool running;
        int64_t closedMs; // time between start and load
        bool continued;
        std::vector<int64_t> steps; // on the first two ticks after the load
    };
    const Case cases[] = {
        {"stopped", false, 0, false, {}},
        {"before its real-time end", true, 10 * kSecond, true, {29'000, 28'000}},
        // An expired countdown left without a tick would stay pending for good; its owner ends it.
        {"past its real-time end", true, 60 * kSecond, true, {-1}},
    };
    for (const Case& c : cases) {
        steps.clear();
        // Holder and countdown are looked up again for each case instead of using the fixture's
        // owner and countdown, because the case before went through a save and load.
        Holder& holder = host.Scene().AddOrGetComponent<Holder>();
        WrapRepeatedRestTimer& timer = *LastChildOf<WrapRepeatedRestTimer>(holder);
        // The second case leaves its countdown running, and Start refuses a running one, so it is
        // ended first.
        WrapRepeatedRestTimerSystem::Finish(timer);
        if (c.running) {
            ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(timer, kCountdownKey, 30 * kSecond, &holder));
        }
        Holder& loaded = host.RoundTrip<Holder>();
        host.Clock().Advance(c.closedMs);
        // Advance moves the clock without a frame. The empty frame comes before Continue because
        // its outcome depends on where real time stands against finishTime.
        host.Frame(0);
        WrapRepeatedRestTimer& back = *LastChildOf<WrapRepeatedRestTimer>(loaded);
        EXPECT_EQ(WrapRepeatedRestTimerSystem::Continue(back, kCountdownKey), c.continued) << c.what;
        // Two frames tell the cases apart: 10 s closed gives 29000 and 28000, while 60 s closed is
        // past the 30 s end, so the first tick ends the countdown and the second records nothing.
        host.Frames(2, kSecond);
        EXPECT_EQ(steps, c.steps) << c.what;
    }
}

TEST_F(FeatureTimers, DestroyingARunningCountdownStopsItsTick) {
    ASSERT_TRUE(WrapRepeatedRestTimerSystem::Start(countdown, kCountdownKey, 10 * kSecond, &owner));
    countdown.Dispose();
    host.Frames(3, kSecond);
    EXPECT_TRUE(steps.empty());
    // Empty steps alone would not prove that the tick is gone, since the handler also returns
    // early when it finds no countdown. The live count shows that no timer entry is left.
    EXPECT_EQ(host.scale->UnscaleTimerComponent->timers.LiveCount(), 0u);
}

TEST_F(FeatureTimers, TheCountdownRecordAndItsMemberOrder) {
    // Values of two different bytes make the byte order visible: 0x0102 is written as 02 01.
    // timerId is not part of the record, which is why it is 0 after a load.
    countdown.restTime = 0x0102;
    countdown.finishTime = 0x0304;
    countdown.hasTimer = true;
    countdown.duration = 0x0506;
    countdown.SetId(7);
    // Members: componentsDB, restTime, childrenDB, Id, finishTime, hasTimer, duration.
    EXPECT_EQ(testsupport::RecordHex(countdown),
              "07 FF FF FF FF 02 01 00 00 00 00 00 00 FF FF FF FF 07 00 00 00 00 00 00 00 "
              "04 03 00 00 00 00 00 00 01 06 05 00 00 00 00 00 00");
    EXPECT_EQ(framework::SavedClasses().FindByType(framework::TypeOf<WrapRepeatedRestTimer>())->tag, 1011);
}

TEST_F(FeatureTimers, ARepeatingTickInvokesItsOwner) {
    WrapRepeatedTimer& timer = WrapRepeatedTimerFactory::NewComponent(owner);
    ASSERT_TRUE(WrapRepeatedTimerSystem::Start(timer, kTickKey));
    EXPECT_FALSE(WrapRepeatedTimerSystem::Start(timer, kTickKey)) << "already ticking";
    host.Frames(3, kSecond);
    EXPECT_EQ(ticks, 3);
    WrapRepeatedTimerSystem::Stop(timer);
    host.Frames(2, kSecond);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(WrapRepeatedTimerSystem::ReStart(timer));
    host.Frame(kSecond);
    EXPECT_EQ(ticks, 4);
    timer.Dispose();
    host.Frame(kSecond);
    EXPECT_EQ(ticks, 4) << "destroying the timer stops its tick";
}

TEST_F(FeatureTimers, ARepeatingTickTheClockRefusesIsNotStarted) {
    WrapRepeatedTimer& timer = WrapRepeatedTimerFactory::NewChild(owner);
    EXPECT_FALSE(WrapRepeatedTimerSystem::Start(timer, kTickKey, 50));
    // A refused start must leave the timer as if it had not been called, or the valid start with
    // 100 below would fail as already ticking.
    EXPECT_EQ(timer.timerId, 0);
    EXPECT_TRUE(WrapRepeatedTimerSystem::CanStart(timer));
    EXPECT_EQ(host.Errors(), std::vector<std::string>{"time too small: 50"});
    EXPECT_TRUE(WrapRepeatedTimerSystem::Start(timer, kTickKey, 100));
}

TEST_F(FeatureTimers, SecondsAccumulateOnGameTime) {
    AccumulateSecondComponent& seconds = owner.AddComponent<AccumulateSecondComponent>();
    AccumulateSecondComponentSystem::Start(seconds);
    host.Frames(3, kSecond);
    AccumulateSecondComponentSystem::Stop(seconds);
    host.Frames(2, kSecond);
    EXPECT_EQ(seconds.seconds, 3);
    // The counter is started while the game is paused: the two paused frames add nothing, and the
    // two after Restart take it from 3 to 5.
    framework::TimeScaleComponentSystem::Pause(*host.scale);
    AccumulateSecondComponentSystem::Start(seconds);
    host.Frames(2, kSecond);
    framework::TimeScaleComponentSystem::Restart(*host.scale);
    host.Frames(2, kSecond);
    EXPECT_EQ(seconds.seconds, 5) << "the count goes on after a stop, and not while paused";
    AccumulateSecondComponentSystem::Reset(seconds);
    EXPECT_EQ(seconds.seconds, 0);
}

TEST_F(FeatureTimers, ACoolDownHoldsItsFlagUntilItsCountdownEnds) {
    WrapCoolDownComponent& coolDown = owner.AddComponent<WrapCoolDownComponent>();
    WrapCoolDownComponentSystem::StartAction(coolDown, 0);
    EXPECT_FALSE(coolDown.isCoolDown) << "a refused countdown sets nothing";
    WrapCoolDownComponentSystem::StartAction(coolDown, 2 * kSecond);
    EXPECT_TRUE(coolDown.isCoolDown);
    host.Frame(kSecond);
    EXPECT_TRUE(coolDown.isCoolDown);
    // 2000 reaches exactly 0 on the second tick and ends there, without a further tick at zero.
    host.Frame(kSecond);
    EXPECT_FALSE(coolDown.isCoolDown);

    WrapCoolDownComponentSystem::StartAction(coolDown, 5 * kSecond);
    WrapCoolDownComponentSystem::FinishAction(coolDown);
    EXPECT_FALSE(coolDown.isCoolDown);
    EXPECT_TRUE(coolDown.actionTimer->hasTimer) << "finishing clears the flag only";
}

} // namespace
} // namespace economy
