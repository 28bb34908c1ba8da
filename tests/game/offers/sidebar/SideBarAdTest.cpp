/*
 * Drives the side-bar ad boosts on a virtual clock and checks their whole cycle: a claim starts or
 * lengthens a boost, its end publishes a stop and normally begins a cool-down, and the cool-down's
 * end publishes its own event. Tests claim through SideBarAdSystem, advance time with the host's
 * Run, then compare the ad's timers and daily count with the recorded events. Tests that need
 * their own tables, or a fresh host for each case, build the host themselves; the others share a
 * fixture. Events pile up until the records are cleared, so expected counts are totals since then.
 */
#include "game/offers/sidebar/SideBarAd.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityEventSystem.h"
#include "tests/game/offers/sidebar/SideBarHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPorts.h"

namespace offers {
namespace {

using config::ESideBarAdType;
using testing::OfferConfig;
using testing::SideBarHost;
using testsupport::Recorded;

// Written out rather than read from the tables, so a change to the shipped durations has to be
// repeated in these two constants.
constexpr int64_t kBoostMs = 240'000;    // RewardDuration as shipped
constexpr int64_t kCoolDownMs = 300'000; // CoolDownDuration as shipped

// Records hold entity handles: they are emptied when a test starts and again before its entities go.
using Records = testsupport::RecordsOf<SideBarFeatureActivateEvent, SideBarAdActionStartEvent, SideBarAdActionStopEvent,
                                       SideBarAdReappearFinishEvent, SideBarAdDailyTimesResetEvent>;

// Starts from the shipped rows because OfferConfig replaces the table as soon as sideBarAds is not
// empty: a row left out here would be missing from the game.
OfferConfig CoolDownOf(int32_t seconds) {
    OfferConfig config;
    config.sideBarAds = testsupport::ShippedRows<config::TbSideBarAd>();
    for (auto& row : config.sideBarAds)
        row.CoolDownDuration = seconds;
    return config;
}

// Both lookups are dereferenced unchecked, so the host must have made its new game and the table
// must hold a row of this type.
SideBarAd& AdOf(const SideBarHost& host, ESideBarAdType type = ESideBarAdType::DoubleIncome) {
    return *SideBarAdComponentSystem::GetChild(*host.Scene().GetComponent<SideBarAdComponent>(), type);
}
int64_t Rest(const SideBarAd& ad) {
    return ad.actionTimer->restTime;
}
bool Boosting(const SideBarAd& ad) {
    return ad.actionTimer->hasTimer;
}
bool CoolingDown(const SideBarAd& ad) {
    return economy::WrapRepeatedTimerSystem::HasTimer(*ad.reappearTimer.Get());
}

class SideBarAds : public ::testing::Test {
protected:
    SideBarAds() {
        host.Run(1000); // a rewarded ad loads
    }

    [[nodiscard]] SideBarAd& Ad(ESideBarAdType type = ESideBarAdType::DoubleIncome) const { return AdOf(host, type); }

    Records records;
    SideBarHost host{{}, Records::Classes()};
};

TEST_F(SideBarAds, EveryRowOfTheTableIsABoostWithItsPlacement) {
    EXPECT_EQ(Ad(ESideBarAdType::DoubleIncome).adRewardEvent,
              economy::LoadedTables().Get<config::TbAdEventConfig>()->DoubleIncomeReward);
    EXPECT_EQ(Ad(ESideBarAdType::DoubleSpeed).adRewardEvent,
              economy::LoadedTables().Get<config::TbAdEventConfig>()->DoubleSpeedReward);
    // With no boost running the multiplier is neutral; a running boost raises it to 2.
    EXPECT_EQ(SideBarAdSystem::GetValue(Ad()), 1.0f);
}

// The added row is a copy of a shipped one with only Id and Type changed, so the type alone causes
// the failure. The host is still constructed, and the failure is read from its collected errors.
TEST(SideBarAdRows, AnUnknownTypeFailsItsPlacement) {
    OfferConfig config;
    config.sideBarAds = testsupport::ShippedRows<config::TbSideBarAd>();
    config.sideBarAds.push_back(config.sideBarAds.back());
    config.sideBarAds.back().Id = 3;
    config.sideBarAds.back().Type = static_cast<ESideBarAdType>(3);
    const SideBarHost odd(config);
    EXPECT_THAT(odd.feature.Errors(),
                ::testing::Contains(::testing::HasSubstr("out of the range of valid values. (Parameter 'type')")));
}

TEST(SideBarAdBoosts, AClaimStartsTheBoostAndAClaimWhileItRunsAddsItsTimeWithoutAnotherStart) {
    struct Case {
        int claims;
        int64_t rest;
    };
    // Claims add up without a cap here: three claims in a row leave 3 * 240 000 = 720 000 ms on a
    // single timer, with one start event.
    const Case cases[] = {{1, kBoostMs}, {2, 2 * kBoostMs}, {3, 3 * kBoostMs}};
    for (const Case& c : cases) {
        const Records records;
        SideBarHost fresh({}, Records::Classes());
        SideBarAd& ad = AdOf(fresh);
        for (int i = 0; i < c.claims; ++i)
            SideBarAdSystem::ClaimAdReward(ad);
        EXPECT_EQ(Rest(ad), c.rest) << c.claims;
        EXPECT_EQ(Recorded<SideBarAdActionStartEvent>().size(), 1u) << c.claims;
        EXPECT_EQ(SideBarAdSystem::GetValue(ad), 2.0f) << c.claims;

        // Stops one frame short of the end. For one claim that is 239 frames of a second, leaving
        // 1000 ms, so the next frame must be the one that ends the boost.
        fresh.Run(c.rest - 1000, 1000);
        EXPECT_TRUE(Boosting(ad)) << c.claims;
        EXPECT_EQ(Rest(ad), 1000) << c.claims;
        fresh.Run(1000, 1000);
        EXPECT_FALSE(Boosting(ad)) << c.claims;
        EXPECT_EQ(Rest(ad), 0) << c.claims;
        EXPECT_EQ(Recorded<SideBarAdActionStopEvent>().size(), 1u) << c.claims;
        EXPECT_EQ(SideBarAdSystem::GetValue(ad), 1.0f) << c.claims;
    }
}

TEST_F(SideBarAds, WithRewardedAdsRemovedThePlainClaimsStopAtTheDailyLimitAndTheLastBoostStartsNoCoolDown) {
    host.RemoveRewardAds();
    struct Case {
        bool claimed;
        bool coolDownAfter;
    };
    // RemoveAdCanWatchCount 3.
    const Case cases[] = {{true, true}, {true, true}, {true, false}, {false, false}};
    SideBarAd& ad = Ad();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(SideBarAdSystem::Claim(ad), cases[i].claimed) << i;
        EXPECT_EQ(Boosting(ad), cases[i].claimed) << i;
        host.Run(kBoostMs, 1000);
        EXPECT_EQ(CoolingDown(ad), cases[i].coolDownAfter) << i;
        // Lets the cool-down run out, so each round begins with neither timer running.
        host.Run(kCoolDownMs, 1000);
    }
    // The refused fourth claim is not counted.
    EXPECT_EQ(ad.dailyTimes->times, 3);
    EXPECT_EQ(Recorded<SideBarAdActionStartEvent>().size(), 3u);
}

TEST_F(SideBarAds, WithRewardedAdsOnEveryClaimIsAnAdThatNeverCountsAndEveryBoostCoolsDown) {
    const testsupport::RecordingPorts ports;
    SideBarAd& ad = Ad(ESideBarAdType::DoubleSpeed);
    // Five rounds go past the limit of 3 that binds plain claims, which shows that ad claims are
    // not held to it.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(SideBarAdSystem::Claim(ad)) << i;
        EXPECT_FALSE(Boosting(ad)) << i << ": the boost waits for the ad";
        host.WatchAd();
        EXPECT_TRUE(Boosting(ad)) << i;
        // The boost began somewhere within the 7 s of WatchAd, so it ends up to 7 s before this
        // run does. The cool-down of 300 s is then still far from over.
        host.Run(kBoostMs, 1000);
        EXPECT_TRUE(CoolingDown(ad)) << i;
        host.Run(kCoolDownMs, 1000);
    }
    EXPECT_EQ(ad.dailyTimes->times, 0);
    EXPECT_EQ(std::count(ports.calls.begin(), ports.calls.end(), "TrackDesignEvent G_side_bar_ad:2"), 5);
}

TEST(SideBarAdBoosts, TheCoolDownEndsAtItsFirstPeriodAndASecondsOverflowNeverShortensIt) {
    struct Case {
        int32_t seconds;
        int64_t periodMs;
    };
    // A period of 0 counts as one second; 2 200 000 s is past what 32-bit milliseconds hold.
    const Case cases[] = {{300, 300'000}, {0, 1000}, {2'200'000, 2'200'000'000}};
    // In 32 bits, 2 200 000 * 1000 would wrap to a negative number of milliseconds, and the
    // cool-down could end at once.
    for (const Case& c : cases) {
        const Records records;
        SideBarHost fresh(CoolDownOf(c.seconds), Records::Classes());
        SideBarAd& ad = AdOf(fresh);
        SideBarAdSystem::ClaimAdReward(ad);
        fresh.Run(kBoostMs, 1000);
        EXPECT_TRUE(CoolingDown(ad)) << c.seconds;
        // Runs to one second before the end, but an hour at most: 299 000 ms for 300 s, no frame
        // at all for 0, and 3 600 000 ms for the longest.
        const int64_t before = std::min<int64_t>(c.periodMs - 1000, 3'600'000);
        fresh.Run(before, 1000);
        EXPECT_TRUE(Recorded<SideBarAdReappearFinishEvent>().empty()) << c.seconds;
        // The longest period is only checked for not ending early; playing it out would take 2.2
        // million frames.
        if (c.periodMs > 3'600'000) continue;
        fresh.Run(1000, 1000);
        EXPECT_EQ(Recorded<SideBarAdReappearFinishEvent>().size(), 1u) << c.seconds;
        EXPECT_FALSE(CoolingDown(ad)) << c.seconds;
    }
}

TEST_F(SideBarAds, ABoostRunningAtSaveTimeResumesWithItsRestAfterLoadAndStopsAtItsEnd) {
    SideBarAdSystem::ClaimAdReward(Ad(ESideBarAdType::DoubleIncome));
    SideBarAdSystem::ClaimAdReward(Ad(ESideBarAdType::DoubleSpeed));
    host.Run(kBoostMs, 1000);
    // Only DoubleIncome is claimed again, so 200 s later it has 40 s of boost left while
    // DoubleSpeed is 200 s into its 300 s cool-down. The save thus catches one ad in each state.
    SideBarAdSystem::ClaimAdReward(Ad(ESideBarAdType::DoubleIncome));
    host.Run(kBoostMs - 40'000, 1000);
    ASSERT_TRUE(CoolingDown(Ad(ESideBarAdType::DoubleSpeed)));
    Ad().featureComponent->active = true;
    // Drops the starts of the earlier claims, so the one start expected below can only come from
    // the load.
    Records::Clear();

    host.feature.RoundTrip<SideBarAdComponent>();
    // Looked up again after the round trip, because the load makes new ads and a reference taken
    // earlier would dangle.
    const SideBarAd& income = Ad(ESideBarAdType::DoubleIncome);
    EXPECT_TRUE(Boosting(income));
    EXPECT_EQ(Rest(income), 40'000);
    EXPECT_EQ(SideBarAdSystem::GetValue(income), 2.0f);
    EXPECT_EQ(Recorded<SideBarAdActionStartEvent>().size(), 1u);
    EXPECT_FALSE(CoolingDown(Ad(ESideBarAdType::DoubleSpeed))) << "a cool-down does not survive a load";
    EXPECT_EQ(Ad(ESideBarAdType::DoubleSpeed).adRewardEvent,
              economy::LoadedTables().Get<config::TbAdEventConfig>()->DoubleSpeedReward);

    host.Run(39'000, 1000);
    EXPECT_TRUE(Boosting(income));
    host.Run(1000, 1000);
    EXPECT_FALSE(Boosting(income));
    EXPECT_EQ(Recorded<SideBarAdActionStopEvent>().size(), 1u);
    // The resumed boost ends like any other, cool-down included.
    EXPECT_TRUE(CoolingDown(income));
}

TEST_F(SideBarAds, ProducerProgressSwitchesEachBoostOnOnceByItsOwnRow) {
    production::Producer& producer = SideBarHost::Acknowledge(host.WorldOf(1), 2, 4);
    struct Case {
        int32_t id;
        int32_t level;
        bool income;
        bool speed;
        size_t events;
    };
    // The DoubleIncome switch wants producer 6 at level 1, the DoubleSpeed one producer 8 at level 1.
    const Case cases[] = {{4, 9, false, false, 0},
                          {6, 1, true, false, 1},
                          {6, 1, true, false, 1},
                          {8, 1, true, true, 2},
                          {8, 9, true, true, 2}};
    for (const Case& c : cases) {
        // The id and level are passed beside the producer, so one acknowledged producer serves
        // every case.
        FeatureContext::SideBarFeatureActivate(host.Scene(), {producer, c.id, c.level});
        EXPECT_EQ(Ad(ESideBarAdType::DoubleIncome).featureComponent->active, c.income) << c.id << " " << c.level;
        EXPECT_EQ(Ad(ESideBarAdType::DoubleSpeed).featureComponent->active, c.speed) << c.id << " " << c.level;
        EXPECT_EQ(Recorded<SideBarFeatureActivateEvent>().size(), c.events) << c.id << " " << c.level;
    }
}

TEST_F(SideBarAds, TheDailyResetGivesBackThePlainClaims) {
    host.RemoveRewardAds();
    // No time passes between these claims: each one counts towards the limit even while the boost
    // of the one before is running.
    for (int i = 0; i < 3; ++i)
        SideBarAdSystem::ClaimReward(Ad());
    EXPECT_FALSE(SideBarAdSystem::ClaimReward(Ad()));
    framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    EXPECT_EQ(Ad().dailyTimes->times, 0);
    // Two events although only DoubleIncome was claimed: the reset is not limited to ads with used
    // claims.
    EXPECT_EQ(Recorded<SideBarAdDailyTimesResetEvent>().size(), 2u);
    EXPECT_TRUE(SideBarAdSystem::ClaimReward(Ad()));
}

} // namespace
} // namespace offers
