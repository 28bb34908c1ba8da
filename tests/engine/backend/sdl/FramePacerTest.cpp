#include "engine/backend/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using sdl::FramePacer;
using namespace std::chrono_literals;
using Duration = FramePacer::Clock::duration;

Duration Seconds(double seconds) {
    return std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds));
}

const Duration kPeriod = Seconds(FramePacer::kFrameSeconds);
const Duration kIdlePeriod = Seconds(FramePacer::kIdleFrameSeconds);

TEST(FramePacer, FramesAreDueAPeriodApartAndALateOneStartsTheCountAfresh) {
    struct Case {
        const char* what;
        Duration endsAfterDue; // when the frame ends, from its due time
        Duration wait;
        Duration nextDue; // from the frame's due time
    };
    const Case cases[] = {
        {"a quick frame waits for the rest of its period", -10ms, 10ms, kPeriod},
        {"a frame woken a little late does not push the next one back", -1ms, 1ms, kPeriod},
        {"a frame ending on its due time waits for nothing", 0ms, 0ms, kPeriod},
        {"a late frame starts the count afresh from its end", 5ms, 0ms, 5ms + kPeriod},
    };
    for (const Case& c : cases) {
        const FramePacer::Clock::time_point start{};
        FramePacer pacer(start);
        // The first frame is due a period after the start; it ends `endsAfterDue` after its due time.
        const FramePacer::Clock::time_point due = start + kPeriod;
        pacer.Ended(true, start);
        pacer.Begin(due);
        const FramePacer::Clock::time_point end = due + kPeriod + c.endsAfterDue;
        pacer.Ended(true, end);
        const FramePacer::Clock::time_point next = due + kPeriod;
        EXPECT_EQ(pacer.Due() - end, c.wait) << c.what;
        // The next frame begins when it is due, a little late for a wake-up.
        pacer.Begin(pacer.Due() + 100us);
        pacer.Ended(true, pacer.Due() + 200us);
        EXPECT_EQ(pacer.Due(), next + c.nextDue) << c.what;
    }
}

TEST(FramePacer, AStillPictureSlowsTheFramesUntilANewPictureOrAnEventComes) {
    // Frames begin when due and end 2 ms later, after one with a new picture and then `stillFrames` without;
    // the last shows a new picture or not, and an event may come `eventAfter` its end.
    struct Case {
        const char* what;
        int stillFrames;
        bool lastNew;
        Duration eventAfter; // 0: none
        bool idle;
        Duration wait; // from the last frame's end to the next one's due time
    };
    const int toIdle = static_cast<int>(FramePacer::kStillSeconds / FramePacer::kFrameSeconds) + 2;
    const Case cases[] = {
        {"a picture still for a moment keeps the rate", 3, false, 0ms, false, kPeriod - 2ms},
        {"one still long enough slows it", toIdle, false, 0ms, true, kIdlePeriod - 2ms},
        {"a new picture restores it at once", toIdle, true, 0ms, false, kPeriod - 2ms},
        {"an event brings the slow frame forward to itself", toIdle, false, 40ms, true, 40ms},
        {"but not to within a period of the last frame", toIdle, false, 5ms, true, kPeriod - 2ms},
        {"an event while the rate holds changes nothing", 3, false, 40ms, false, kPeriod - 2ms},
    };
    for (const Case& c : cases) {
        FramePacer::Clock::time_point now{};
        FramePacer pacer(now);
        const auto frame = [&](bool newPicture) {
            now = pacer.Due();
            pacer.Begin(now);
            now += 2ms;
            pacer.Ended(newPicture, now);
        };
        frame(true);
        for (int i = 0; i < c.stillFrames; ++i)
            frame(false);
        frame(c.lastNew);
        if (c.eventAfter > 0ms) pacer.Woken(now + c.eventAfter);
        EXPECT_EQ(pacer.Idle(), c.idle) << c.what;
        EXPECT_EQ(pacer.Due() - now, c.wait) << c.what;
    }
}

TEST(FramePacer, ThirtyFramesTakeThirtyPeriodsAndTheStepsAddUpToThem) {
    FramePacer pacer;
    const auto sleep = [](FramePacer::Clock::duration wait) {
        std::this_thread::sleep_for(wait);
        return false;
    };
    const auto begin = FramePacer::Clock::now();
    double total = 0.0;
    for (int i = 0; i < 30; ++i) {
        pacer.Ended(true, FramePacer::Clock::now());
        total += pacer.Wait(sleep);
    }
    const double elapsed = std::chrono::duration<double>(FramePacer::Clock::now() - begin).count();
    EXPECT_GE(elapsed, 30 * FramePacer::kFrameSeconds - 0.002);
    EXPECT_NEAR(total, elapsed, 0.005) << "the steps add up to the time that passed";
}

} // namespace
