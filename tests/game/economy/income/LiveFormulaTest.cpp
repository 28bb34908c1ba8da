/*
 * Checks the live-stream and audience formulas against values worked out by hand. A test fills a
 * LiveIncomeTerms, or passes plain numbers, and hands them to the formula together with calc,
 * which supplies the shipped configuration. Where the shipped numbers cannot reach an edge case,
 * the test swaps in a changed copy of the live row first. Much of the checking is about where a
 * fraction is cut or rounded and where a result is held at a limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "game/economy/income/NumericalCalculationComponent.h"
#include "tests/game/economy/income/IncomeHost.h"

// Worked out by hand from the shipped configuration: LivePeopleMul 1.2, LiveTimeMul 60,
// LivePerSecondGetPeople 5, LiveGiftMul 0.05, LiveGiftMinInterval 3000, PerLiveGiftMaxCount 5,
// BaseAudienceCountLimit 1000, auto-like 10 s less 0.5 s a level down to 5 s, AudienceBaseIncome 20,
// AudienceListenBaseTime 8, AudienceListenFloatMul 0.25.

namespace economy {
namespace {
namespace Live = NumericalCalculationComponentLiveSystem;
namespace Audience = NumericalCalculationComponentAudienceSystem;

// GoogleTest makes a new fixture for each test, and with it a new calc, so a changed row does not
// reach the next test.
class LiveFormula : public ::testing::Test, protected testing::IncomeHost {
protected:
    /// The live row with one change, in place of the shipped one for this test.
    config::DocLiveConfig& ChangedLive() {
        // The copy has to come before the pointer is moved, or the shipped values would be lost.
        // calc keeps the pointer, which is why the copy is a member and not a local.
        changedLive = *calc.config.live;
        calc.config.live = &changedLive;
        return changedLive;
    }

    config::DocLiveConfig changedLive;
};

TEST_F(LiveFormula, AudienceLimit) {
    LiveIncomeTerms live;
    EXPECT_EQ(Live::GetAudienceCountLimit(calc, live), 1000);
    live.extraAddLimitCount = 250;
    EXPECT_EQ(Live::GetAudienceCountLimit(calc, live), 1250);
    // 1000 + INT32_MAX does not fit in 32 bits; the limit stays at the maximum instead of wrapping
    // to a negative number.
    live.extraAddLimitCount = INT32_MAX;
    EXPECT_EQ(Live::GetAudienceCountLimit(calc, live), INT32_MAX);
}

TEST_F(LiveFormula, AudienceGrowsWithTheMinutesLive) {
    // floor(t / 60) ^ 1.2 x 60, rounded up, in single precision; per second at most 5.
    struct Case {
        float liveTime;
        TimedBoost superAdvertise;
        int32_t perMinute, perSecond;
    };
    // For 120 s: 2 ^ 1.2 x 60 = 137.8, rounded up to 138, and 138 / 60 = 2.3 is cut to 2 per
    // second. At 600 s the 951 per minute would give 15 per second, which the limit holds at 5.
    const Case cases[] = {
        {60, {}, 60, 1},
        {119, {}, 60, 1},
        {120, {}, 138, 2},
        {600, {}, 951, 5},
        {3600, {}, 8165, 5},
        {120, {true, 2.0f}, 276, 4},
        {120, {false, 2.0f}, 138, 2},
    };
    for (const Case& c : cases) {
        LiveIncomeTerms live;
        live.liveTime = c.liveTime;
        live.superAdvertise = c.superAdvertise;
        EXPECT_EQ(Live::GetPerMinLiveAddAudienceCount(calc, live), c.perMinute) << c.liveTime;
        EXPECT_EQ(Live::GetPerSecondLiveAddAudienceCount(calc, live), c.perSecond) << c.liveTime;
    }
}

TEST_F(LiveFormula, OneHundredNineteenAudiencePerMinuteIsOnePerSecond) {
    ChangedLive().LiveTimeMul = 119;
    LiveIncomeTerms live;
    EXPECT_EQ(Live::GetPerMinLiveAddAudienceCount(calc, live), 119);
    // 119 / 60 is 1.98, so this fails if the per-second value is rounded instead of cut.
    EXPECT_EQ(Live::GetPerSecondLiveAddAudienceCount(calc, live), 1);
}

TEST_F(LiveFormula, LikeTicks) {
    struct Case {
        int32_t likesPerMinute, likesPerTick;
        int64_t intervalMs;
    };
    const Case cases[] = {
        {6, 1, 10000},  {7, 1, 8571},    {59, 1, 1016}, // 60 / 59 x 1000 = 1016.9 in single precision
        {60, 1, 1000},  {119, 1, 1000},                 // one like per tick until two fit in a second
        {120, 2, 1000}, {600, 10, 1000},
    };
    for (const Case& c : cases) {
        // The two results belong together: 600 likes a minute are 10 every 1000 ms. At 119 the cut
        // to one like per second means that 60 a minute come out.
        EXPECT_EQ(Live::GetAddLiveLike(calc, c.likesPerMinute), c.likesPerTick) << c.likesPerMinute;
        EXPECT_EQ(Live::GetLiveLikeInterval(calc, c.likesPerMinute), c.intervalMs) << c.likesPerMinute;
    }
}

TEST_F(LiveFormula, GiftIntervals) {
    // 60 / (0.05 x audience) whole seconds, never below 3000 ms.
    struct Case {
        const char* what;
        int32_t audience;
        TimedBoost hotLive;
        int64_t intervalMs;
    };
    // Seven people with hot live at 2.9 count as 7 x 2 = 14: 60 / (0.05 x 14) = 85.7 s, cut to 85.
    // A thousand give 1.2 s, which is raised to the minimum.
    const Case cases[] = {
        {"no audience: the minimum, never a division by zero", 0, {}, 3000},
        {"no audience with hot live", 0, {true, 3.0f}, 3000},
        {"one", 1, {}, 1200000},
        {"seven: 171.4 s cut to 171", 7, {}, 171000},
        {"a full house stays at the minimum", 1000, {}, 3000},
        {"hot live counts whole times: 2.9 is 2", 7, {true, 2.9f}, 85000},
        {"hot live not running", 7, {false, 2.9f}, 171000},
        {"a negative audience", -5, {}, 3000},
    };
    for (const Case& c : cases) {
        LiveIncomeTerms live;
        live.liveAudienceCount = c.audience;
        live.hotLive = c.hotLive;
        EXPECT_EQ(Live::GetLiveGiftInterval(calc, live), c.intervalMs) << c.what;
    }
}

TEST_F(LiveFormula, AGiftRateOfZeroGivesTheMinimumInterval) {
    // The divisor is rate times audience, so it can be zero with 500 people present; checking the
    // audience alone would not be enough.
    ChangedLive().LiveGiftMul = 0;
    LiveIncomeTerms live;
    live.liveAudienceCount = 500;
    EXPECT_EQ(Live::GetLiveGiftInterval(calc, live), 3000);
}

TEST_F(LiveFormula, GiftPricesAndCounts) {
    EXPECT_EQ(Live::GetGiftItemPrice(calc, 250, 3, 100), 75000);
    // The product is far beyond 32 bits, so the factors must be widened before they are
    // multiplied.
    EXPECT_EQ(Live::GetGiftItemPrice(calc, INT32_MAX, INT32_MAX, 1), 4611686014132420609.0);
    EXPECT_EQ(Live::GetRareGiftPossibility(calc), 0.05f);
    EXPECT_EQ(Live::GetESGiftItemDuration(calc), 8.0f);

    // The count is random, so the test collects 400 draws; with four values about equally likely,
    // missing one of them is practically impossible.
    std::set<int32_t> counts;
    for (int i = 0; i < 400; ++i)
        counts.insert(Live::GetRandomGiftCount(calc));
    EXPECT_EQ(counts, (std::set<int32_t>{1, 2, 3, 4})) << "1 to 4: the configured 5 never comes out";

    // With a maximum of 1 the range from 1 up to but without the maximum is empty, and the count
    // must still be 1.
    ChangedLive().PerLiveGiftMaxCount = 1;
    EXPECT_EQ(Live::GetRandomGiftCount(calc), 1);
}

TEST_F(LiveFormula, AutoLikeIntervalStopsAtTheFloor) {
    struct Case {
        int32_t level;
        int64_t intervalMs;
    };
    // Level 10 gives 10 - 0.5 x 9 = 5.5 s and level 11 reaches 5 s; level 12 would give 4.5 s and
    // is held at 5.
    const Case cases[] = {{1, 10000}, {2, 9500}, {10, 5500}, {11, 5000}, {12, 5000}, {30, 5000}};
    for (const Case& c : cases)
        EXPECT_EQ(Live::GetAutoLikeMachineInterval(calc, c.level), c.intervalMs) << "level " << c.level;
}

TEST_F(LiveFormula, ConversionsToWholeNumbersSaturate) {
    LiveIncomeTerms live;
    live.liveTime = 1e9f; // 16666666 minutes: about 3.5e10 audience a minute
    EXPECT_EQ(Live::GetPerMinLiveAddAudienceCount(calc, live), INT32_MAX);
    EXPECT_EQ(Live::GetPerSecondLiveAddAudienceCount(calc, live), 5);
    // No likes at all make 60 / 0 infinite, which becomes the largest 64-bit interval.
    EXPECT_EQ(Live::GetLiveLikeInterval(calc, 0), INT64_MAX);

    // The hot-live factor saturates to a whole number and the audience product is taken in 64 bits.
    live.hotLive = {true, 1e20f};
    live.liveAudienceCount = INT32_MAX;
    EXPECT_EQ(Live::GetLiveGiftInterval(calc, live), 3000);

    ChangedLive().LiveGiftMul = 1e-30f;
    live.hotLive = {};
    live.liveAudienceCount = 1;
    // 60 / 1e-30 seconds saturates to INT32_MAX whole seconds, and the step to milliseconds is
    // then taken in 64 bits.
    EXPECT_EQ(Live::GetLiveGiftInterval(calc, live), int64_t{INT32_MAX} * 1000);
}

TEST_F(LiveFormula, Audience) {
    EXPECT_EQ(Audience::GetAudienceAverageListenTime(calc, 0), 8.0f);
    EXPECT_EQ(Audience::GetAudienceAverageListenTime(calc, 0.1f), 7.199999809265137f);
    // The third argument fixes the spread: 8 x 0.9 x 1.25 = 9. Without it the spread is random,
    // and the loop below checks the bounds 8 x 0.75 = 6 and 8 x 1.25 = 10.
    EXPECT_EQ(Audience::GetAudienceListenTimeLength(calc, 0.1f, 0.25f), 9.0f);
    for (int i = 0; i < 200; ++i) {
        const float length = Audience::GetAudienceListenTimeLength(calc, 0);
        EXPECT_GE(length, 6.0f);
        EXPECT_LE(length, 10.0f);
    }
    EXPECT_EQ(Audience::GetAudienceMaxRound(calc, 0), 1);
    EXPECT_EQ(Audience::GetAudienceMaxRound(calc, 1.7f), 2);
    EXPECT_EQ(Audience::GetAudienceMaxRound(calc, 3e9f), INT32_MAX);
    // 20 x 100 x (1 + 0.5) = 3000: the boost is added to one and is not the whole factor.
    EXPECT_EQ(Audience::GetAudienceIncome(calc, 100, 0.5f), 3000);
}

} // namespace
} // namespace economy
