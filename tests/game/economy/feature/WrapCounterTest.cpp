/*
 * Checks four small counting components: a counter with a threshold, a daily count with a limit,
 * stars earned by interval, and progress towards an end. Each test puts a component on a holder,
 * drives it through its system and compares the return values with the stored fields. Several then
 * save and load the holder: counts and the end of progress come back, while the daily limit and
 * the star interval do not and must be set again by the owner.
 */
#include "game/economy/feature/WrapCounter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapProgressComponent.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using testsupport::FeatureHost;
using testsupport::Holder;

class Counters : public ::testing::Test {
protected:
    FeatureHost host;
    Holder& owner = host.Scene().AddComponent<Holder>();
};

TEST_F(Counters, ACounterReachesItsThresholdAndStartsAgain) {
    struct Case {
        const char* what;
        bool resetAtMax;
        int32_t start;
        std::vector<int32_t> adds;
        std::vector<bool> reached;
        int32_t left;
    };
    // The threshold is 3. Starting at 2 and adding 5 gives 7, which reaches it and resets to 0,
    // not to the 4 left over. Without reset, 2 + 1 = 3 and 3 + 4 = 7 both report the threshold as
    // reached and the count stays at 7.
    const Case cases[] = {
        {"three single steps", true, 0, {1, 1, 1}, {false, false, true}, 0},
        {"past the threshold carries nothing over", true, 2, {5}, {true}, 0},
        {"kept at the threshold without reset", false, 2, {1, 4}, {true, true}, 7},
    };
    for (const Case& c : cases) {
        WrapCounter& counter = owner.AddComponent<WrapCounter>(int32_t{3}, c.resetAtMax);
        counter.currentCount = c.start;
        std::vector<bool> reached;
        for (const int32_t add : c.adds)
            reached.push_back(WrapCounterSystem::AddCount(counter, add));
        EXPECT_EQ(reached, c.reached) << c.what;
        EXPECT_EQ(counter.currentCount, c.left) << c.what;
        // With reset, the count is back at 0 by now, so this is false even though AddCount has
        // just returned true. Whoever needs the moment of reaching has to use AddCount's result.
        EXPECT_EQ(WrapCounterSystem::IsMaxCount(counter), c.left >= 3) << c.what;
        owner.RemoveComponent<WrapCounter>();
    }
}

TEST_F(Counters, DailyTimesCountUpToTheirLimit) {
    // Made as a child, whereas the one below is made as a component, so both can live on the same
    // owner.
    WrapDailyTimes& none = WrapDailyTimesFactory::NewChild(owner, 0);
    EXPECT_TRUE(WrapDailyTimesSystem::IsMax(none)) << "a limit of 0 is reached at once";
    WrapDailyTimesSystem::AddTimes(none);
    EXPECT_EQ(none.times, 0);

    WrapDailyTimes& two = WrapDailyTimesFactory::NewComponent(owner, 2);
    WrapDailyTimesSystem::AddTimes(two);
    EXPECT_FALSE(WrapDailyTimesSystem::IsMax(two));
    WrapDailyTimesSystem::AddTimes(two);
    // The third call finds the limit of 2 reached and leaves the count alone.
    WrapDailyTimesSystem::AddTimes(two);
    EXPECT_EQ(two.times, 2);
    EXPECT_TRUE(WrapDailyTimesSystem::IsMax(two));
    WrapDailyTimesSystem::ResetTimes(two);
    EXPECT_EQ(two.times, 0);
}

TEST_F(Counters, DailyTimesKeepTodaysCountAcrossALoadAndTakeTheLimitAgain) {
    WrapDailyTimes& daily = WrapDailyTimesFactory::NewComponent(owner, 5);
    daily.times = 3;
    // The 03 is today's count; the limit of 5 appears nowhere in the record.
    EXPECT_EQ(testsupport::RecordHex(daily), "04 FF FF FF FF 03 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00");

    WrapDailyTimes& back = *host.RoundTrip<Holder>().GetComponent<WrapDailyTimes>();
    EXPECT_EQ(back.times, 3);
    EXPECT_EQ(back.maxTimes, 0) << "the limit is not saved";
    // Until this call the limit is 0, which reads as already reached, so AddTimes would add
    // nothing. With 4 set, 3 + 1 reaches it.
    WrapDailyTimesSystem::SetMaxTimers(back, 4);
    WrapDailyTimesSystem::AddTimes(back);
    EXPECT_TRUE(WrapDailyTimesSystem::IsMax(back)) << "a changed limit applies at once";
}

TEST_F(Counters, StarsComeByInterval) {
    struct Case {
        const char* what;
        int32_t interval;
        int32_t starProgress;
        int32_t steps;
        std::vector<bool> earned; // on each step
    };
    // In the last case progress starts at 1 with an interval of 4: three steps bring it to 4 and
    // earn a star, and the next star takes four full steps, which makes it step 7.
    const Case cases[] = {
        {"no interval: every step", 0, 0, 3, {true, true, true}},
        {"interval 1: every step", 1, 0, 2, {true, true}},
        {"a producer's start: the first star one step early", 4, 1, 7, {false, false, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        WrapStarComponent& stars = owner.AddComponent<WrapStarComponent>();
        WrapStarComponentSystem::SetStarInterval(stars, c.interval);
        stars.starProgress = c.starProgress;
        std::vector<bool> earned;
        for (int i = 0; i < c.steps; ++i)
            earned.push_back(WrapStarComponentSystem::AddStar(stars));
        EXPECT_EQ(earned, c.earned) << c.what;
        owner.RemoveComponent<WrapStarComponent>();
    }
}

TEST_F(Counters, TheStarBarAndItsReset) {
    WrapStarComponent& stars = owner.AddComponent<WrapStarComponent>();
    WrapStarComponentSystem::SetStarInterval(stars, 4);
    stars.star = 6;
    stars.starProgress = 1;
    // One step done out of an interval of four.
    EXPECT_FLOAT_EQ(WrapStarComponentSystem::GetProgressInInterval(stars), 0.25f);
    EXPECT_EQ(WrapStarComponentSystem::GetStarInterval(stars), 4);
    EXPECT_EQ(testsupport::RecordHex(stars),
              "05 FF FF FF FF 06 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 01 00 00 00");

    WrapStarComponent& back = *host.RoundTrip<Holder>().GetComponent<WrapStarComponent>();
    EXPECT_EQ(back.star, 6);
    EXPECT_EQ(back.starProgress, 1);
    EXPECT_EQ(back.interval, 0) << "the interval is not saved";
    // Clears the stars but leaves starProgress at 1, not 0, so with an interval of 4 the next star
    // is due after three steps.
    WrapStarComponentSystem::Reset(back);
    EXPECT_EQ(back.star, 0);
    EXPECT_EQ(back.starProgress, 1);
}

TEST_F(Counters, ProgressStopsAtItsEnd) {
    WrapProgressComponent& progress = owner.AddComponent<WrapProgressComponent>();
    // Without an end there is nothing to progress towards, so the step is refused.
    EXPECT_FALSE(WrapProgressComponentSystem::AddProgress(progress)) << "no end yet";
    WrapProgressComponentSystem::SetEndProgress(progress, 2);
    EXPECT_TRUE(WrapProgressComponentSystem::AddProgress(progress));
    EXPECT_FLOAT_EQ(WrapProgressComponentSystem::GetProgressPercentage(progress), 0.5f);
    // True means that the step was counted, including the one that reaches the end; only the step
    // after it is refused. AddCount's true, in contrast, means that the threshold is reached.
    EXPECT_TRUE(WrapProgressComponentSystem::AddProgress(progress));
    EXPECT_FALSE(WrapProgressComponentSystem::AddProgress(progress));
    EXPECT_TRUE(WrapProgressComponentSystem::IsMax(progress));
    EXPECT_FALSE(WrapProgressComponentSystem::CanAddProgress(progress));
    // Both the progress and the end are in the record, so the owner need not set the end again
    // after a load.
    EXPECT_EQ(testsupport::RecordHex(progress),
              "05 FF FF FF FF 02 00 00 00 FF FF FF FF 00 00 00 00 00 00 00 00 02 00 00 00");

    WrapProgressComponent& back = *host.RoundTrip<Holder>().GetComponent<WrapProgressComponent>();
    EXPECT_EQ(back.progress, 2);
    EXPECT_EQ(back.endProgress, 2);
}

} // namespace
} // namespace economy
