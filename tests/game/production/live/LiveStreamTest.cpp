/*
 * Takes a live stream from the research that unlocks it through the growth of its audience to the
 * unlocking of its likes and gifts. The tests either play the host's clock, so that the views
 * tick, or set the audience and call one step directly, which lets them land exactly on a
 * threshold. Recorded events and window calls pile up in shared lists, so a test that counts what
 * a later action causes clears them first. The last two tests build their own hosts, one with a
 * changed live row and one with a boost that shortens or empties the audience used for the gift
 * interval.
 */
#include "game/production/live/LiveComponentSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/RewardHelper.h"
#include "game/production/live/LiveIncome.h"
#include "game/production/world/WorldLookups.h"
#include "tests/game/production/live/LiveHost.h"

// The shipped live row: the likes unlock at an audience of 50, the gifts at 200, the audience limit is
// 1000; a minute live adds floor(minutes) ^ 1.2 x 60 audience (rounded up), at most 5 a second.

namespace production {
namespace {

using testing::LiveHost;
using testsupport::Recorded;

// These repeat values of the shipped live row, so the cases below have to move with that row.
constexpr int32_t kLikeUnlock = 50;
constexpr int32_t kGiftUnlock = 200;
constexpr int32_t kLimit = 1000;

presentation::LiveComponentView& ViewOf(const LiveComponent& live) {
    return *testing::ViewOf(live);
}

class LiveStream : public ::testing::Test {
protected:
    // The world is entered before any test body runs, so the research can be bought straight away.
    LiveStream() { host.Enter(); }

    LiveHost host;
};

TEST_F(LiveStream, TheResearchUnlocksTheFirstWorldsStreamAloneAndOpensItsInstructions) {
    host.BuyUnlockLive();

    LiveComponent& live = host.Live(1);
    EXPECT_TRUE(LiveComponentSystem::IsUnlock(live));
    EXPECT_TRUE(LiveComponentSystem::IsManualAvailable(live));
    // In the first world the likes and gifts wait for the audience, which has only just started.
    EXPECT_FALSE(LiveLikeComponentSystem::IsUnlock(host.Likes(1)));
    EXPECT_FALSE(LiveGiftComponentSystem::IsUnlock(host.Gifts(1)));
    ASSERT_EQ(Recorded<LiveManualAvailableEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LiveManualAvailableEvent>()[0].data.Get(), &live);
    EXPECT_EQ(Recorded<LiveUnlockEvent>().size(), 1u);
    EXPECT_EQ(host.ports.calls, std::vector<std::string>{"ShowWindow UILiveInstruction with LiveComponent 0"});
    // The audience clock runs at once, without waiting for the instructions to close.
    host.Play(3000);
    EXPECT_EQ(Recorded<LiveAudienceAddEvent>().size(), 3u);
    // The unlock has already acknowledged the stream, so a second acknowledgement changes nothing
    // and returns false.
    EXPECT_FALSE(LiveComponentSystem::ManualAvailable(live)); // what closing the window does
}

TEST_F(LiveStream, InTheSecondWorldTheLikesAndGiftsUnlockWithTheStreamAndNoWindowOpens) {
    host.SwitchTo(2);
    // Drops the calls made so far, so that the check for no window covers the purchase alone.
    host.ports.calls.clear();
    host.BuyUnlockLive();

    EXPECT_TRUE(LiveComponentSystem::IsUnlock(host.Live(2)));
    EXPECT_TRUE(LiveLikeComponentSystem::IsUnlock(host.Likes(2)));
    EXPECT_TRUE(LiveGiftComponentSystem::IsUnlock(host.Gifts(2)));
    EXPECT_EQ(Recorded<LiveLikeComponentUnlockEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LiveGiftComponentUnlockEvent>().size(), 1u);
    // The message is evaluated only when the check fails, that is when there is a first call to
    // show.
    EXPECT_TRUE(host.ports.calls.empty()) << host.ports.calls.front();
    EXPECT_FALSE(LiveComponentSystem::IsUnlock(host.Live(1))); // only the current world's stream
}

TEST_F(LiveStream, OtherResearchAndASecondUnlockChangeNothing) {
    host.BuyResearch(config::ResearchItemType::ThePriceOfAllTheItems);
    EXPECT_FALSE(LiveComponentSystem::IsUnlock(host.Live(1)));

    host.BuyUnlockLive();
    // The first purchase left its events and its window behind; without clearing them the checks
    // below could not tell a second unlock from the first.
    testing::LiveEvents::Clear();
    host.ports.calls.clear();
    host.BuyUnlockLive();
    EXPECT_TRUE(Recorded<LiveUnlockEvent>().empty());
    EXPECT_TRUE(Recorded<LiveManualAvailableEvent>().empty());
    EXPECT_TRUE(host.ports.calls.empty());
}

TEST_F(LiveStream, TheAudienceGrowsByTheStepOfTheMinutesLiveUpToTheLimit) {
    struct Case {
        float liveTime;
        int32_t before;
        int32_t after;
    };
    // At 180 s, 3 ^ 1.2 x 60 is 224.2, rounded up to 225, and 225 / 60 in whole numbers is 3, so 1
    // becomes 4. At 300 s the result would be 6 a second, but the cap makes it 5, which takes 999
    // to 1004. An audience already at or past the limit stays as it is.
    const Case cases[] = {
        {61, 1, 2},                    // the first minute: 60 a minute, 1 a second
        {119, 1, 2},                   // still the first minute
        {120, 1, 3},                   // 2 ^ 1.2 x 60 = 137.8: 138 a minute, 2 a second
        {180, 1, 4},                   // 225 a minute
        {240, 1, 6},                   // 317 a minute: 5 a second
        {3600, 1, 6},                  // never more than 5 a second
        {300, kLimit - 1, kLimit + 4}, // the limit is tested before the step
        {300, kLimit, kLimit},
        {300, kLimit + 4, kLimit + 4},
    };
    LiveComponent& live = host.Live(1);
    host.BuyUnlockLive();
    for (const Case& c : cases) {
        // Both inputs are set for each case, so no case depends on the one before it.
        ViewOf(live).liveTime = c.liveTime;
        live.liveAudienceCount = c.before;
        LiveComponentSystem::AddLiveAudience(live);
        EXPECT_EQ(live.liveAudienceCount, c.after) << c.liveTime << " s live from " << c.before;
    }
}

TEST_F(LiveStream, TheFirstWorldsAudienceUnlocksTheLikesThenTheGiftsBelowTheLimit) {
    struct Case {
        int32_t before;
        bool likes;
        bool gifts;
    };
    // The order matters, because an unlock stays for the cases after it. The single step takes 48
    // to 49, 49 to 50, 198 to 199 and 199 to 200, so each threshold is tried just below and
    // exactly at its value.
    const Case cases[] = {
        {kLikeUnlock - 2, false, false},
        {kLikeUnlock - 1, true, false},
        {kGiftUnlock - 2, true, false},
        {kGiftUnlock - 1, true, true},
    };
    LiveComponent& live = host.Live(1);
    host.BuyUnlockLive();
    for (const Case& c : cases) {
        live.liveAudienceCount = c.before;
        LiveComponentSystem::AddLiveAudience(live); // one a second in the first minute
        EXPECT_EQ(LiveLikeComponentSystem::IsUnlock(host.Likes(1)), c.likes) << c.before;
        EXPECT_EQ(LiveGiftComponentSystem::IsUnlock(host.Gifts(1)), c.gifts) << c.before;
    }
    // Both parts stay unlocked through the later steps without being announced again.
    EXPECT_EQ(Recorded<LiveLikeComponentUnlockEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LiveGiftComponentUnlockEvent>().size(), 1u);
}

TEST_F(LiveStream, AnAudienceAtItsLimitUnlocksNothingMore) {
    LiveComponent& live = host.Live(1);
    host.BuyUnlockLive();
    // 1000 is far above both thresholds, yet nothing unlocks: at the limit the thresholds are not
    // tested either, not just the step left out.
    live.liveAudienceCount = kLimit;
    LiveComponentSystem::AddLiveAudience(live);
    EXPECT_FALSE(LiveLikeComponentSystem::IsUnlock(host.Likes(1)));
    EXPECT_FALSE(LiveGiftComponentSystem::IsUnlock(host.Gifts(1)));
}

TEST_F(LiveStream, AnAudienceLimitRewardRaisesEveryWorldsLimitLockedOrNot) {
    config::DocReward reward;
    reward.Type = config::ERewardType::AudieceLimit;
    reward.Count = 250;
    // Given twice to show that rewards add up: 250 + 250 is 500, which makes each limit 1500. No
    // stream has been unlocked here.
    economy::RewardHelper::GetReward(host.Scene(), reward);
    economy::RewardHelper::GetReward(host.Scene(), reward);
    for (int32_t world = 1; world <= 3; ++world) {
        EXPECT_EQ(host.Live(world).extraAddLimitCount, 500) << world;
        EXPECT_EQ(LiveComponentSystem::GetAudienceCountLimit(host.Live(world)), kLimit + 500) << world;
    }
}

TEST_F(LiveStream, HidingTheWorldStopsItsThreeClocksAndShowingItStartsThem) {
    host.BuyUnlockLive();
    LiveComponent& live = host.Live(1);
    // The step from 200 still passes both threshold tests, so it unlocks the likes and the gifts.
    // Their clocks need the acknowledgements that follow as well.
    live.liveAudienceCount = kGiftUnlock;
    LiveComponentSystem::AddLiveAudience(live);
    LiveLikeComponentSystem::ManualAvailable(host.Likes(1));
    LiveGiftComponentSystem::ManualAvailable(host.Gifts(1));
    // Reads the clocks anew at each call, in the order stream, likes, gifts.
    const auto runs = [&] {
        return std::vector<bool>{testing::ClockRuns(live), testing::ClockRuns(host.Likes(1)),
                                 testing::ClockRuns(host.Gifts(1))};
    };
    EXPECT_EQ(runs(), std::vector<bool>({true, true, true}));

    World& world = host.production.WorldOf(1);
    WorldSystem::Hide(world);
    EXPECT_EQ(runs(), std::vector<bool>({false, false, false}));
    // Five seconds of play would add to the audience if its clock still ran.
    const int32_t audience = live.liveAudienceCount;
    host.Play(5000);
    EXPECT_EQ(live.liveAudienceCount, audience);

    WorldSystem::Show(world);
    EXPECT_EQ(runs(), std::vector<bool>({true, true, true}));
}

TEST_F(LiveStream, ShowingTheWorldAnnouncesWhatWaitsForItsAcknowledgement) {
    LiveComponent& live = host.Live(1);
    host.BuyUnlockLive();
    live.liveAudienceCount = kGiftUnlock;
    LiveComponentSystem::AddLiveAudience(live);
    // The unlocks above raised the same events, so they are cleared to leave those that showing
    // the world raises. The likes and gifts are unlocked but not acknowledged here.
    testing::LiveEvents::Clear();

    World& world = host.production.WorldOf(1);
    WorldSystem::Hide(world);
    WorldSystem::Show(world);
    EXPECT_TRUE(Recorded<LiveUnlockEvent>().empty()); // the stream itself was acknowledged at its unlock
    EXPECT_EQ(Recorded<LiveGiftComponentUnlockEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LiveLikeComponentUnlockEvent>().size(), 1u);
}

// -- A stream that gains less than a second's audience a minute -------------------------------------------------

TEST(SlowLiveStream, BelowSixtyAMinuteTheAudienceStandsStill) {
    // In the first minute 1 ^ 1.2 x 59 is 59, and 59 / 60 in whole numbers is 0. The ticks still
    // come and raise their event, but each adds nobody.
    LiveHost host(testing::ChangedRows<config::TbLiveConfig>([](config::DocLiveConfig& row) { row.LiveTimeMul = 59; }));
    host.Enter();
    host.BuyUnlockLive();
    host.Play(10'000);
    EXPECT_EQ(Recorded<LiveAudienceAddEvent>().size(), 10u);
    EXPECT_EQ(host.Live(1).liveAudienceCount, 1);
}

// -- The hot-live special ad ---------------------------------------------------------------------------------

economy::TimedBoost hotLive;

// The special ads' part in a stream's terms, as the special-ad family fills it.
void FakeSpecialAds(const World&, economy::LiveIncomeTerms& terms) {
    // Reads the shared value at each call, so a test can change the boost without building a new
    // host.
    terms.hotLive = hotLive;
}

framework::ClassList WithSpecialAds() {
    framework::ClassList classes;
    IncomeBoost boost;
    // Only the live part of the boost is set here, and it goes into the special ads' slot before
    // the host is built from these classes.
    boost.live = &FakeSpecialAds;
    classes.Slots<IncomeBoosts>().Fill(IncomeBoostSlot::SpecialAd, boost);
    return classes;
}

TEST(HotLive, AFactorThatTruncatesToNoAudienceGivesTheMinimumGiftInterval) {
    LiveHost host({}, WithSpecialAds());
    host.Enter();
    LiveComponent& live = host.Live(1);
    live.liveAudienceCount = 400;
    struct Case {
        economy::TimedBoost boost;
        int64_t interval;
    };
    const Case cases[] = {
        {{false, 0.5f}, 3000}, // 60 / (0.05 x 400) = 3 s
        {{true, 0.5f}, 3000},  // 400 x 0 audience: no division by zero, the floor
        {{true, 0.0f}, 3000},
    };
    for (const Case& c : cases) {
        hotLive = c.boost;
        EXPECT_EQ(LiveIncome::GetLiveGiftInterval(live), c.interval) << c.boost.running << " " << c.boost.value;
    }
    // At 400 the plain interval equals the minimum, so those cases cannot tell the two apart. At
    // 100 the plain interval is 12 s, and a result of 3 s shows that 0.9 was truncated to 0 and
    // the minimum applied.
    live.liveAudienceCount = 100;
    hotLive = {true, 0.9f};
    EXPECT_EQ(LiveIncome::GetLiveGiftInterval(live), 3000);
    hotLive = {false, 0};
    EXPECT_EQ(LiveIncome::GetLiveGiftInterval(live), 12'000); // 60 / 5 = 12 s
}

} // namespace
} // namespace production
