/*
 * Drives the special ads of a world through their life on simulated time: waiting in a pool, being
 * shown by a spawn tick or a level-up popup, running a boost, an optional extension, a cool-down
 * and the return to the pool. Tests claim on the ad systems directly, advance the host's clock and
 * then check both the ad's state and the recorded events. Claims work on pooled ads too, so many
 * tests skip activation, which also keeps spawn ticks from interfering. Recorded events accumulate
 * over a test, so the expected counts are running totals unless the records are cleared.
 */
#include "game/offers/sidebar/BoostAd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/producer/ProducerEvents.h"
#include "tests/game/offers/sidebar/SideBarHost.h"
#include "tests/support/RecordedEvents.h"

namespace offers {
namespace {

using config::ESpecialAdType;
using testing::OfferConfig;
using testing::SideBarHost;
using testsupport::Recorded;

// World 1's chain as shipped: 101 SuperAdvertise, 102 EasyLike (3 likes), 103 HotLive, 104 SeniorConductor.
constexpr int32_t kSuper = 101;
constexpr int32_t kEasyLike = 102;
constexpr int64_t kSpawnMs = 120'000;    // SpecialAdSpawnDuration of the test tuning
constexpr int64_t kFirstFreeMs = 30'000; // FeatureFirstFreeTime of the test tuning
// These durations are in milliseconds, while GetActionDuration answers in seconds: the 300 it
// returns for a later use is the 300'000 found in the action timer.
constexpr int64_t kRewardMs = 300'000;
constexpr int64_t kExtendMs = 120'000;
constexpr int64_t kCoolDownMs = 600'000;

// Records hold entity handles: they are emptied when a test starts and again before its entities go.
using Records = testsupport::RecordsOf<SpecialAdSpawnEvent, PopupSpecialAdEvent, SpecialAdActionStartEvent,
                                       SpecialAdActionStopEvent, SpecialAdReappearFinishEvent, SpecialAdEasyLikeEvent>;

/// World 1 with only the first row of its chain, so every draw takes that ad.
OfferConfig SingleAdWorld() {
    OfferConfig config;
    config.specialAds = testsupport::ShippedRows<config::TbSpecialAd>();
    // The later rows stay in the table, but a NextId of 0 ends the chain at 101, so the pool of
    // world 1 holds one ad instead of four.
    config.specialAds.front().NextId = 0;
    return config;
}

// Common ground for the tests: one host with the three worlds and shorthands that look at world 1
// unless told otherwise. The constructor takes a config so that a derived fixture can change the
// tables before the host is built from them.
class SpecialAds : public ::testing::Test {
protected:
    explicit SpecialAds(const OfferConfig& config = {}) : host(config, Records::Classes()) {
        host.Run(1000); // a rewarded ad loads
    }

    [[nodiscard]] SpecialAdComponent& Ads(int32_t world = 1) const {
        return *host.WorldOf(world).GetComponent<SpecialAdComponent>();
    }
    // Finds the ad by config id whether it is shown or still pooled. The result is dereferenced
    // unchecked, so the id must belong to world 1.
    [[nodiscard]] SpecialAd& Ad(int32_t configId) const { return *SpecialAdComponentSystem::GetChild(Ads(), configId); }
    [[nodiscard]] size_t Pool() const { return Ads().tempSpecialAdIdList.size(); }
    [[nodiscard]] int32_t ShownCount() const { return SpecialAdComponentSystem::GetShownCount(Ads()); }
    // The pool holds config rows rather than ad entities, which is why membership is decided by
    // comparing row ids.
    [[nodiscard]] bool InPool(int32_t configId) const {
        const auto& pool = Ads().tempSpecialAdIdList;
        return std::any_of(pool.begin(), pool.end(), [&](const auto* row) { return row->Id == configId; });
    }
    [[nodiscard]] static bool Running(const SpecialAd& ad) { return SpecialAdSystem::IsRunning(ad); }
    // A cool-down is recognised by a pending timer on the ad's reappearTimer, not by a flag on the
    // ad.
    [[nodiscard]] static bool CoolingDown(const SpecialAd& ad) {
        return economy::WrapRepeatedTimerSystem::HasTimer(*ad.reappearTimer.Get());
    }
    void LevelUps(int count) const {
        for (int i = 0; i < count; ++i)
            framework::EntityEventSystem::Instance()->Publish(host.Scene(), production::ProducerLevelUpEvent{});
    }
    // Publishes the midnight event directly, so daily counters reset without moving the clock and
    // running boosts or cool-downs keep their remaining time.
    void NewDay() const {
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::DailyMidnightCycleEvent{});
    }

    // Declared ahead of the host because members are built in this order: the records are emptied
    // before the host starts, not after it may have published something.
    Records records;
    SideBarHost host;
};

class SingleSpecialAd : public SpecialAds {
protected:
    SingleSpecialAd() : SpecialAds(SingleAdWorld()) {}
};

// Checks the starting state in all three worlds, then that time and level-ups alone change nothing
// while the ads are inactive.
TEST_F(SpecialAds, EveryWorldHasItsChainInThePoolWithItsPlacementsAndNothingSpawnsBeforeItsLiveGiftsUnlock) {
    for (int32_t world = 1; world <= 3; ++world) {
        const SpecialAdComponent& ads = Ads(world);
        ASSERT_EQ(ads.tempSpecialAdIdList.size(), 4u) << world;
        // Pool order must follow the chain: world 2, for example, has to list 201, 202, 203 and
        // 204.
        for (int32_t i = 0; i < 4; ++i)
            EXPECT_EQ(ads.tempSpecialAdIdList[static_cast<size_t>(i)]->Id, world * 100 + 1 + i) << world;
        EXPECT_EQ(SpecialAdComponentSystem::GetShownCount(ads), 0) << world;
        EXPECT_FALSE(ads.active) << world;
    }
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    struct Case {
        ESpecialAdType type;
        std::string_view use;
        std::string_view extend;
    };
    // Pairs each ad type with its two placements, one for a use and one for an extension, so that
    // swapping them or mixing up types is caught.
    const Case cases[] = {
        {ESpecialAdType::SuperAdvertise, placements.SpecialAdSuperAdvertise, placements.SpecialAdSuperAdvertiseExtend},
        {ESpecialAdType::EasyLike, placements.SpecialAdEasyLike, placements.SpecialAdEasyLikeExtend},
        {ESpecialAdType::HotLive, placements.SpecialAdHotLive, placements.SpecialAdHotLiveExtend},
        {ESpecialAdType::SeniorConductor, placements.SpecialAdSeniorConductor,
         placements.SpecialAdSeniorConductorExtend}};
    for (const Case& c : cases) {
        const SpecialAd& ad = *SpecialAdComponentSystem::GetChildByType(Ads(), c.type);
        EXPECT_EQ(ad.adRewardEvent, c.use);
        EXPECT_EQ(ad.adRewardExtendEvent, c.extend);
    }
    // Five spawn periods and ten level-ups, twice the popup interval of 5, would produce both
    // kinds of event if the ads were active.
    host.Run(5 * kSpawnMs, 1000);
    LevelUps(10);
    EXPECT_TRUE(Recorded<SpecialAdSpawnEvent>().empty());
    EXPECT_TRUE(Recorded<PopupSpecialAdEvent>().empty());
}

// Goes through the live gifts rather than calling Activate, proving the link between the two.
// World 2 is used so that an activation wrongly tied to world 1 would be noticed.
TEST_F(SpecialAds, UnlockingAWorldsLiveGiftsActivatesThatWorldsSpecialAdsOnly) {
    production::LiveComponent* live = production::LiveComponentSystem::Of(host.WorldOf(2));
    ASSERT_NE(live, nullptr);
    production::LiveGiftComponent* gifts = live->GetComponent<production::LiveGiftComponent>();
    ASSERT_NE(gifts, nullptr);
    production::LiveGiftComponentSystem::Unlock(*gifts);
    EXPECT_TRUE(Ads(2).active);
    EXPECT_FALSE(Ads(1).active);
    EXPECT_FALSE(Ads(3).active);
}

// Each row of ticks holds the totals after one more period of 120 s. A shown ad leaves the pool,
// so shown plus pool stays at 4 throughout.
TEST_F(SpecialAds, SpawnTicksShowAdsFromThePoolUpToTheMaximumAndEachTickStartsThePeriodOver) {
    SpecialAdComponentSystem::Activate(Ads());
    struct Case {
        int32_t shown;
        size_t events;
        size_t pool;
    };
    // SpecialAdMaxCount 2: the third and fourth ticks show nothing.
    const Case ticks[] = {{1, 1, 3}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}};
    for (size_t i = 0; i < std::size(ticks); ++i) {
        // Stops one second short of the tick to prove it does not come early: at 239 s one ad is
        // still shown, at 240 s there are two.
        host.Run(kSpawnMs - 1000, 1000);
        EXPECT_EQ(ShownCount(), i == 0 ? 0 : ticks[i - 1].shown) << i;
        host.Run(1000, 1000);
        EXPECT_EQ(ShownCount(), ticks[i].shown) << i;
        EXPECT_EQ(Recorded<SpecialAdSpawnEvent>().size(), ticks[i].events) << i;
        EXPECT_EQ(Pool(), ticks[i].pool) << i;
    }
    // The records keep handles, so isShow is read as it stands after all four ticks, which also
    // proves that the later ticks hid nothing.
    for (const SpecialAdSpawnEvent& spawned : Recorded<SpecialAdSpawnEvent>()) {
        EXPECT_TRUE(spawned.data->isShow);
        EXPECT_FALSE(InPool(spawned.data->DocData().Id));
    }
}

// Popups ignore the maximum of 2 that limits spawn ticks, but they still need an ad in the pool.
TEST_F(SpecialAds, EveryNthLevelUpOfTheCurrentWorldPopsAnAdUpEvenWithTheMaximumShown) {
    LevelUps(5);
    EXPECT_TRUE(Recorded<PopupSpecialAdEvent>().empty()) << "not before the live gifts unlock";
    // Level-ups before activation are not saved up. Were they counted, the first popup below would
    // come too early.
    EXPECT_EQ(Ads().GetComponent<economy::WrapCounter>()->currentCount, 0);

    SpecialAdComponentSystem::Activate(Ads());
    // Two spawn ticks bring the shown ads to the maximum, so each further one must come from a
    // popup.
    host.Run(2 * kSpawnMs, 1000);
    ASSERT_EQ(ShownCount(), 2);
    struct Case {
        int levelUps;
        size_t popups;
        int32_t shown;
    };
    // PopupSpecialAdMaxInterval 5.
    const Case cases[] = {{4, 0, 2}, {1, 1, 3}, {4, 1, 3}, {1, 2, 4}, {5, 2, 4}};
    for (const Case& c : cases) {
        LevelUps(c.levelUps);
        EXPECT_EQ(Recorded<PopupSpecialAdEvent>().size(), c.popups) << c.levelUps;
        EXPECT_EQ(ShownCount(), c.shown) << c.levelUps;
    }
    // Popups are reported by their own event, so the spawn count stays at the two ticks from
    // before.
    EXPECT_EQ(Recorded<SpecialAdSpawnEvent>().size(), 2u);
}

// ClaimGetReward is the free use and leaves the daily count at 0, whereas ClaimAdReward adds one
// to it. Whether the free use is spent decides the duration that GetActionDuration reports: 30 s
// before, 300 s after.
TEST_F(SpecialAds, TheFirstUseLastsTheFirstFreeTimeAndLaterUsesTheirRewardDuration) {
    SpecialAd& ad = Ad(kSuper);
    EXPECT_EQ(SpecialAdSystem::GetActionDuration(ad), 30);
    EXPECT_TRUE(SpecialAdSystem::ClaimGetReward(ad));
    EXPECT_EQ(ad.actionTimer->restTime, kFirstFreeMs);
    EXPECT_TRUE(ad.firstTimeFreeAction);
    EXPECT_EQ(ad.dailyTimes->times, 0);
    host.Run(kFirstFreeMs, 1000);
    EXPECT_FALSE(Running(ad));

    EXPECT_EQ(SpecialAdSystem::GetActionDuration(ad), 300);
    // The free use is taken once: a second one is refused and starts nothing.
    EXPECT_FALSE(SpecialAdSystem::ClaimGetReward(ad));
    EXPECT_FALSE(Running(ad));
    SpecialAdSystem::ClaimAdReward(ad);
    EXPECT_EQ(ad.actionTimer->restTime, kRewardMs);
    EXPECT_EQ(ad.dailyTimes->times, 1);
    EXPECT_EQ(Recorded<SpecialAdActionStartEvent>().size(), 2u);
}

// At the daily limit the ad buttons are refused before the ad: the player never watches for nothing.
TEST_F(SpecialAds, WithRewardedAdsOnTheDailyLimitRefusesTheAdBeforeItIsShownUntilTheNextDay) {
    SpecialAd& ad = Ad(kSuper);
    // Marks the free use as spent, so the claims below run for the full reward duration.
    ad.firstTimeFreeAction = true;
    struct Case {
        bool newDayFirst;
        bool claimed;
        int32_t timesAfter;
    };
    // RemoveAdCanWatchCount 3.
    const Case cases[] = {{false, true, 1}, {false, true, 2}, {false, true, 3}, {false, false, 3}, {true, true, 1}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (cases[i].newDayFirst) NewDay();
        EXPECT_EQ(SpecialAdSystem::CanClaimAdReward(ad), cases[i].claimed) << i;
        EXPECT_EQ(SpecialAdSystem::ClaimWithAd(ad), cases[i].claimed) << i;
        // Gives the ad time to open. A refused claim must still show nothing after that second.
        host.Run(1000);
        EXPECT_EQ(host.bundle.ads->Playback().showing, cases[i].claimed) << i;
        // Called for refused claims too: with no ad on screen it must neither raise the count nor
        // start a boost.
        host.WatchAd();
        EXPECT_EQ(ad.dailyTimes->times, cases[i].timesAfter) << i;
        EXPECT_EQ(Running(ad), cases[i].claimed) << i;
        // Lets the boost run out, so that a boost found running in the next row was started by
        // that row.
        host.Run(kRewardMs, 1000);
    }
    // The limit covers extensions as well, and the count belongs to each ad, so this one is set to
    // 3 by hand.
    Ad(kEasyLike).dailyTimes->times = 3;
    EXPECT_FALSE(SpecialAdSystem::ClaimExtendWithAd(Ad(kEasyLike)));
    host.Run(1000);
    EXPECT_FALSE(host.bundle.ads->Playback().showing);
}

// The windows close on the completion: it runs once the grant happened, after the ad or at once without one,
// and never for a claim that was refused.
TEST(SpecialAdClaims, TheAdClaimsCompleteOnceGrantedAndReportTheAdsTypeOnlyAfterAnAd) {
    struct Case {
        const char* name;
        bool adsOn;
        bool extend;
        int32_t timesBefore;
        bool claimed;
        std::vector<std::string> events; // what the analytics hear once the ad played
    };
    // With ads on, the grant waits for the ad; with ads removed, it happens inside the claim and
    // no ad is reported. The last two rows show that the daily limit refuses both ways.
    const Case cases[] = {
        {"use by ad", true, false, 0, true, {"TrackDesignEvent G_special_ad:1"}},
        {"extension by ad", true, true, 0, true, {"TrackDesignEvent G_special_extend_ad:1"}},
        {"use without ads", false, false, 0, true, {}},
        {"extension without ads", false, true, 0, true, {}},
        {"use at the daily limit", true, false, 3, false, {}},
        {"plain use at the daily limit", false, false, 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Records records;
        SideBarHost fresh({}, Records::Classes());
        fresh.Run(1000);
        if (!c.adsOn) fresh.RemoveRewardAds();
        SpecialAd& ad =
            *SpecialAdComponentSystem::GetChild(*fresh.WorldOf(1).GetComponent<SpecialAdComponent>(), kSuper);
        ad.firstTimeFreeAction = true;
        // The count is set before the claim because the claim itself checks it: 0 leaves room, 3
        // is already the limit.
        ad.dailyTimes->times = c.timesBefore;
        testsupport::RecordingPorts ports;
        int completed = 0;
        const auto done = [&completed] { ++completed; };
        EXPECT_EQ(c.extend ? SpecialAdSystem::ClaimExtendWithAd(ad, done) : SpecialAdSystem::ClaimWithAd(ad, done),
                  c.claimed);
        // Right after the call only an accepted claim without ads may have completed. An accepted
        // claim with ads is still at 0 here and reaches 1 after WatchAd.
        EXPECT_EQ(completed, c.claimed && !c.adsOn ? 1 : 0) << "before the ad";
        fresh.WatchAd();
        // An exact count also catches a completion that runs twice, for instance once at the claim
        // and again after the ad.
        EXPECT_EQ(completed, c.claimed ? 1 : 0);
        EXPECT_EQ(SpecialAdSystem::IsRunning(ad), c.claimed);
        EXPECT_EQ(testing::DesignEventsNamed(ports, "G_special"), c.events);
    }
}

// Follows one ad through free use, extension, cool-down and a later use. alreadyExtendTime decides
// where a finished boost goes: false leaves the extension open, true starts the cool-down.
TEST_F(SpecialAds, TheFirstBoostEndsIntoTheExtensionOfferAndOnceExtendedEveryBoostEndsIntoTheCoolDown) {
    SpecialAd& ad = Ad(kSuper);
    // The ad is added by hand and the component is never activated, so no spawn tick can show or
    // hide ads during the long runs below.
    SpecialAdComponentSystem::Add(Ads(), ad);
    SpecialAdSystem::ClaimGetReward(ad);
    host.Run(kFirstFreeMs, 1000);
    ASSERT_EQ(Recorded<SpecialAdActionStopEvent>().size(), 1u);
    EXPECT_FALSE(ad.alreadyExtendTime) << "the extension window opens";
    EXPECT_FALSE(CoolingDown(ad));

    EXPECT_TRUE(SpecialAdSystem::ClaimExtendWithAd(ad));
    host.WatchAd();
    EXPECT_TRUE(ad.alreadyExtendTime);
    // An extension uses up one of the daily times, just like a normal use, while the free use
    // before it did not.
    EXPECT_EQ(ad.dailyTimes->times, 1);
    EXPECT_EQ(Recorded<SpecialAdActionStartEvent>().size(), 2u);
    // Watching the ad may let a little time pass, so up to two seconds of the 120 s may already be
    // gone.
    EXPECT_GT(ad.actionTimer->restTime, kExtendMs - 2000) << "the extension runs from the ad's reward";
    // The remaining time is read once, before the run, to stop exactly one second before the
    // extension ends.
    host.Run(ad.actionTimer->restTime - 1000, 1000);
    EXPECT_TRUE(Running(ad));
    host.Run(1000, 1000);
    EXPECT_EQ(Recorded<SpecialAdActionStopEvent>().size(), 2u);
    EXPECT_TRUE(CoolingDown(ad));

    host.Run(kCoolDownMs, 1000);
    EXPECT_EQ(Recorded<SpecialAdReappearFinishEvent>().size(), 1u);
    EXPECT_FALSE(ad.isShow);
    EXPECT_TRUE(InPool(kSuper));

    // The flag survives the cool-down, so this full boost of 300 s goes straight into another
    // cool-down.
    SpecialAdSystem::ClaimAdReward(ad);
    host.Run(kRewardMs, 1000);
    EXPECT_TRUE(CoolingDown(ad)) << "no second extension offer";
}

// Uses the world with a single ad, so the spawn tick has to draw the ad at its limit and cannot
// pick another. A drawn ad that may not be shown takes a place in the shown set without isShow or
// a spawn event.
TEST_F(SingleSpecialAd, AnAdHeldBackAtTheDailyLimitStaysOutOfThePoolUntilTheDailyResetsCoolDownEnds) {
    host.RemoveRewardAds();
    SpecialAd& ad = Ad(kSuper);
    ad.dailyTimes->times = 3;
    SpecialAdComponentSystem::Activate(Ads());
    host.Run(kSpawnMs, 1000);
    EXPECT_TRUE(Recorded<SpecialAdSpawnEvent>().empty());
    EXPECT_FALSE(ad.isShow);
    EXPECT_EQ(ShownCount(), 1) << "held in the shown set";
    EXPECT_EQ(Pool(), 0u);

    // A cool-down that ends while the limit still holds keeps trying. It starts half a spawn period
    // later, so that its ends and the spawn ticks fall in different frames.
    host.Run(kSpawnMs / 2, 1000);
    // Started 180 s after activation, the cool-down of 600 s first ends at 780 s, halfway between
    // the spawn ticks at 720 s and 840 s.
    SpecialAdSystem::StartReappear(ad);
    host.Run(2 * kCoolDownMs, 1000);
    EXPECT_TRUE(CoolingDown(ad));
    EXPECT_EQ(Pool(), 0u);

    // The reset only clears the count. The ad stays out until its current cool-down ends, which is
    // why the test has to wait afterwards.
    NewDay();
    EXPECT_EQ(ad.dailyTimes->times, 0);
    const auto returned = [&] {
        const auto& finished = Recorded<SpecialAdReappearFinishEvent>();
        return std::any_of(finished.begin(), finished.end(), [&](const auto& e) { return e.data.Get() == &ad; });
    };
    // Advances a second at a time and stops in the frame of the return. A longer run could pass a
    // spawn tick, which would draw the ad again and leave the pool empty for the checks below.
    for (int64_t waited = 0; !returned() && waited <= kCoolDownMs; waited += 1000)
        host.Run(1000, 1000);
    ASSERT_TRUE(returned());
    EXPECT_FALSE(CoolingDown(ad));
    EXPECT_EQ(Pool(), 1u);
    EXPECT_EQ(ShownCount(), 0);
    // One full period contains one spawn tick wherever it starts, so the ad, now under its limit,
    // is shown once.
    host.Run(kSpawnMs, 1000);
    EXPECT_EQ(Recorded<SpecialAdSpawnEvent>().size(), 1u);
    EXPECT_TRUE(ad.isShow);
}

TEST_F(SpecialAds, AnEasyLikeBoostAddsItsLikesOnEverySecondAndTheOthersAddNone) {
    SpecialAdSystem::ClaimGetReward(Ad(kSuper));
    SpecialAdSystem::ClaimGetReward(Ad(kEasyLike));
    // Both boosts are free uses of 30 s. Running five seconds longer shows that the likes stop
    // with the boost: 30 events of 3 likes, 90 in total.
    host.Run(kFirstFreeMs + 5000, 1000);
    ASSERT_EQ(Recorded<SpecialAdEasyLikeEvent>().size(), 30u);
    for (const SpecialAdEasyLikeEvent& likes : Recorded<SpecialAdEasyLikeEvent>()) {
        EXPECT_EQ(likes.entity.Get(), &Ad(kEasyLike));
        EXPECT_EQ(likes.data, 3);
    }
}

// Prepares three situations before saving: one ad running, one shown but idle, one cooling down.
// Only the running one keeps its place after loading; the others return to the pool.
TEST_F(SpecialAds, ABoostRunningAtSaveTimeResumesShownWithItsRestAndTheIdleAdsAreBackInThePool) {
    SpecialAdComponentSystem::Activate(Ads());
    SpecialAd& running = Ad(kSuper);
    running.firstTimeFreeAction = true;
    SpecialAdComponentSystem::Add(Ads(), running);
    SpecialAdSystem::ClaimAdReward(running);
    // With two ads added the maximum is reached, so the spawn ticks at 120 s and 240 s do not
    // bring in a further one.
    SpecialAdComponentSystem::Add(Ads(), Ad(kEasyLike));
    SpecialAdSystem::StartReappear(Ad(103));
    // Leaves 25 s of the boost, while the cool-down of 600 s is still far from its end when the
    // game is saved.
    host.Run(kRewardMs - 25'000, 1000);
    // Drops what was recorded so far, so the single start event expected below can only come from
    // resuming the boost on load.
    Records::Clear();

    host.feature.RoundTrip<production::WorldComponent>();
    // Looked up again after the load; the reference taken before the round trip is not used any
    // more.
    const SpecialAd& loaded = Ad(kSuper);
    EXPECT_TRUE(Ads().active);
    EXPECT_TRUE(Running(loaded));
    EXPECT_EQ(loaded.actionTimer->restTime, 25'000);
    EXPECT_TRUE(loaded.isShow);
    EXPECT_TRUE(loaded.firstTimeFreeAction);
    EXPECT_EQ(loaded.dailyTimes->times, 1);
    EXPECT_EQ(loaded.dailyTimes->maxTimes, 3);
    EXPECT_EQ(loaded.adRewardEvent, economy::LoadedTables().Get<config::TbAdEventConfig>()->SpecialAdSuperAdvertise);
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_FALSE(InPool(kSuper));
    // Of the four ads 102, 103 and 104 are pooled, and 103 has lost its cool-down timer.
    EXPECT_EQ(Pool(), 3u) << "the idle and the cooling ad are back in the pool";
    EXPECT_FALSE(CoolingDown(Ad(103)));
    EXPECT_EQ(Recorded<SpecialAdActionStartEvent>().size(), 1u);

    host.Run(24'000, 1000);
    EXPECT_TRUE(Running(loaded));
    host.Run(1000, 1000);
    EXPECT_FALSE(Running(loaded));
    EXPECT_EQ(Recorded<SpecialAdActionStopEvent>().size(), 1u);
}

} // namespace
} // namespace offers
