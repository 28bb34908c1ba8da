#include "engine/backend/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using sdl::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacer, FramesAreDueAPeriodApartAndALateOneStartsTheCountAfresh) {
    const FramePacer::Clock::time_point start{};
    const auto period = std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double>(FramePacer::kFrameSeconds));
    struct Case {
        const char* what;
        FramePacer::Clock::duration endsAfterDue; // when the frame ends, from its due time
        FramePacer::Clock::duration wait;
        FramePacer::Clock::duration nextDue; // from the frame's due time
    };
    const Case cases[] = {
        {"a quick frame waits for the rest of its period", -10ms, 10ms, period},
        {"a frame woken a little late does not push the next one back", -1ms, 1ms, period},
        {"a frame ending on its due time waits for nothing", 0ms, 0ms, period},
        {"a late frame starts the count afresh from its end", 5ms, 0ms, 5ms + period},
    };
    for (const Case& c : cases) {
        const FramePacer::Next next = FramePacer::After(start, start + c.endsAfterDue);
        EXPECT_EQ(next.wait, c.wait) << c.what;
        EXPECT_EQ(next.due, start + c.nextDue) << c.what;
    }
}

TEST(FramePacer, ThirtyFramesTakeThirtyPeriodsAndTheStepsAddUpToThem) {
    FramePacer pacer;
    const auto begin = FramePacer::Clock::now();
    double total = 0.0;
    for (int i = 0; i < 30; ++i)
        total += pacer.Wait();
    const double elapsed = std::chrono::duration<double>(FramePacer::Clock::now() - begin).count();
    EXPECT_GE(elapsed, 30 * FramePacer::kFrameSeconds - 0.002);
    EXPECT_NEAR(total, elapsed, 0.005) << "the steps add up to the time that passed";
}

} // namespace
