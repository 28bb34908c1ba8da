/*
 * Tests how a live stream's likes are counted, unlock levels, drive a clock, pay rewards and reach
 * the right world. The fixture builds a host on a three-level like configuration, starts a new
 * game, buys the live stream and raises the audience until the likes unlock. A test must then call
 * Acknowledge() before likes count. Likes enter through Add(), through played time or through
 * published events, and the results are read from level counts, recorded events and recorded port
 * calls. The task list is shared by the whole file and emptied whenever a host is built.
 */
#include "game/production/live/LiveLikeSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/WindowPort.h"
#include "game/production/live/LiveIncome.h"
#include "game/production/world/WorldLookups.h"
#include "tests/game/production/live/LiveHost.h"

namespace production {
namespace {

using testing::LiveHost;
using testsupport::Recorded;

// Three like levels for the first world, the rest of the chain as shipped: 6 + 30 + 40 = 76 likes a minute
// with the first two unlocked, 76 + 74 = 150 with all three.
config::DocLiveLike Level(int32_t id, int32_t nextId, int32_t addLikeValue, int32_t needLikeUnlock) {
    config::DocLiveLike row;
    row.Id = id;
    // Ids must be consecutive, because the predecessor is derived: 102 gets 101, while 101 starts
    // the chain with 0.
    row.PreId = id == 101 ? 0 : id - 1;
    row.NextId = nextId;
    row.RewardType = config::CurrencyType::Gem;
    row.RewardValue = 5;
    row.AddLikeValue = addLikeValue;
    row.NeedLikeUnlock = needLikeUnlock;
    return row;
}

testsupport::FeatureConfig ThreeLevels() {
    std::vector<config::DocLiveLike> rows = {Level(101, 102, 30, 10), Level(102, 103, 40, 20), Level(103, 0, 74, 30)};
    for (const config::DocLiveLike& row : testing::ShippedRows<config::TbLiveLike>()) {
        // Keeps the shipped levels above id 200, so level 201 of world 2 still exists for the last
        // test; shipped rows up to 200 give way to the three above.
        if (row.Id > 200) rows.push_back(row);
    }
    testsupport::FeatureConfig config;
    config.Rows<config::TbLiveLike>(rows);
    return config;
}

std::vector<std::pair<config::BattlePassTaskType, int32_t>> tasks;

void RecordTask(framework::EntityScene&, config::BattlePassTaskType type, int32_t count) {
    tasks.emplace_back(type, count);
}

framework::ClassList WithTasks() {
    // Runs while the fixture's host is being constructed, so entries left by an earlier test
    // cannot leak into the next.
    tasks.clear();
    framework::ClassList classes;
    classes.Slots<TaskProgressTable>().Fill(TaskProgressSlot::BattlePass, &RecordTask);
    return classes;
}

class LiveLikes : public ::testing::Test {
protected:
    LiveLikes() {
        host.Enter();
        host.BuyUnlockLive();
        // One short of the threshold, so the single AddLiveAudience call crosses it through the
        // normal path. The likes are then unlocked but not yet acknowledged.
        host.Live(1).liveAudienceCount = 49;
        LiveComponentSystem::AddLiveAudience(host.Live(1)); // the likes unlock at 50
    }

    [[nodiscard]] LiveLikeComponent& Likes() const { return host.Likes(1); }
    // Inside the fixture and its tests this hides the free Level() that builds configuration rows.
    [[nodiscard]] LiveLike& Level(int32_t id) const { return host.Like(1, id); }
    [[nodiscard]] int32_t Top() const {
        const auto* id = LiveLikeComponentSystem::GetTopLiveLike(Likes())->GetComponent<economy::ConfigIdComponent>();
        return id->configId;
    }
    void Acknowledge() { LiveLikeComponentSystem::ManualAvailable(Likes()); }
    // The top level is looked up once per call, so the whole amount goes to one level and any
    // excess is not carried to the next.
    void Add(int32_t likes) { LiveLikeSystem::AddLike(*LiveLikeComponentSystem::GetTopLiveLike(Likes()), likes); }

    // Initialised before the constructor body, which already needs the running host.
    LiveHost host{ThreeLevels(), WithTasks()};
};

TEST_F(LiveLikes, LikesCountOnlyOnceTheLikesAreAcknowledged) {
    ASSERT_TRUE(LiveLikeComponentSystem::IsUnlock(Likes()));
    // These likes are dropped, not held back: after the acknowledgement the count is 5, not 10.
    Add(5);
    EXPECT_EQ(LiveLikeComponentSystem::GetTotalLikes(Likes()), 0);
    EXPECT_TRUE(tasks.empty());

    Acknowledge();
    EXPECT_EQ(Recorded<LiveLikeComponentManualAvailableEvent>().size(), 1u);
    EXPECT_FALSE(LiveLikeComponentSystem::ManualAvailable(Likes()));
    Add(5);
    EXPECT_EQ(Level(101).likeCount, 5);
    EXPECT_EQ(tasks, (std::vector<std::pair<config::BattlePassTaskType, int32_t>>{
                         {config::BattlePassTaskType::LikeCount, 5}}));
}

TEST_F(LiveLikes, LikesGoToTheLevelBeingWorkedOnAndPileOntoTheLastOne) {
    Acknowledge();
    struct Step {
        int32_t likes;
        int32_t topAfter;
        std::vector<int32_t> counts; // of levels 101, 102, 103
        size_t unlockEvents;
    };
    // The steps build on each other. Level 102 needs 20, so 5 leaves it on top and 15 more
    // completes it; the final counts 25, 20 and 37 give the total of 82.
    const Step steps[] = {
        {25, 102, {25, 0, 0}, 1},                              // 25 likes unlock the first level, which keeps all 25
        {5, 102, {25, 5, 0}, 1},                               // the second level starts from its own count
        {15, 103, {25, 20, 0}, 2}, {30, 103, {25, 20, 30}, 3}, // the last level: every level unlocked
        {7, 103, {25, 20, 37}, 3},                             // further likes, no event
    };
    for (const Step& step : steps) {
        Add(step.likes);
        EXPECT_EQ(Top(), step.topAfter) << step.likes;
        EXPECT_EQ((std::vector<int32_t>{Level(101).likeCount, Level(102).likeCount, Level(103).likeCount}),
                  step.counts);
        EXPECT_EQ(Recorded<LiveLikeUnlockEvent>().size(), step.unlockEvents) << step.likes;
    }
    EXPECT_EQ(LiveLikeComponentSystem::GetTotalLikes(Likes()), 82);
}

TEST_F(LiveLikes, TheLikeClockFollowsTheLikesAMinute) {
    struct Case {
        int32_t unlockedLevels;
        int32_t perMinute;
        int64_t interval;
        int32_t perTick;
    };
    // At 6 a minute one like is due every 60,000 / 6 = 10,000 ms. At 76 the interval is 1000 ms,
    // not 789, with one like a tick; 150 a minute is 2.5 a second, and a tick adds 2.
    const Case cases[] = {{0, 6, 10'000, 1}, {2, 76, 1000, 1}, {3, 150, 1000, 2}};
    Acknowledge();
    for (const Case& c : cases) {
        // Unlocks carry over between cases, so the third case unlocks 101 and 102 again; that must
        // not count their rates twice.
        for (int32_t id = 101; id < 101 + c.unlockedLevels; ++id)
            LiveLikeSystem::Unlock(Level(id), Likes());
        EXPECT_EQ(LiveLikeComponentSystem::GetTotalPerMinLike(Likes()), c.perMinute);
        EXPECT_EQ(LiveIncome::GetLiveLikeInterval(Likes()), c.interval);
        EXPECT_EQ(LiveIncome::GetAddLiveLike(Likes()), c.perTick);
    }

    // The clock runs at the rate of its last arming: it was armed at 6 a minute when the likes were
    // acknowledged, and at 150 a minute after its first tick.
    Recorded<LiveLikeAddEvent>().clear();
    host.Play(10'000);
    ASSERT_EQ(Recorded<LiveLikeAddEvent>().size(), 1u);
    host.Play(3000);
    ASSERT_EQ(Recorded<LiveLikeAddEvent>().size(), 4u);
    // Even the first tick, armed at the slow rate, adds 2: the amount is worked out when the tick
    // fires, not when it is armed.
    for (const LiveLikeAddEvent& tick : Recorded<LiveLikeAddEvent>())
        EXPECT_EQ(tick.addCount, 2);
    // Direct unlocking left the counts at 0, so four ticks of 2 likes make 8, all on the last
    // level.
    EXPECT_EQ(Level(103).likeCount, 8);
}

TEST_F(LiveLikes, ALevelsRewardIsTakenOnceAndOnlyOnceUnlocked) {
    Acknowledge();
    EXPECT_FALSE(LiveLikeSystem::GetReward(Level(101)));
    EXPECT_FALSE(LiveLikeComponentSystem::HasRedDot(Likes()));

    // Exactly the 10 likes needed: reaching the threshold is enough to unlock.
    Add(10);
    EXPECT_TRUE(LiveLikeComponentSystem::HasRedDot(Likes()));
    EXPECT_TRUE(LiveLikeSystem::GetReward(Level(101)));
    EXPECT_FALSE(LiveLikeSystem::GetReward(Level(101)));
    EXPECT_EQ(Recorded<LiveLikeGetRewardEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LiveLikeGetRewardEvent>()[0].data.Get(), nullptr); // published empty
    // Locked levels remain, but no unlocked one has a reward waiting.
    EXPECT_FALSE(LiveLikeComponentSystem::HasRedDot(Likes()));
}

TEST_F(LiveLikes, ProgressIsTheShareOfTheLikesNeeded) {
    Acknowledge();
    Add(5);
    EXPECT_FLOAT_EQ(LiveLikeSystem::GetProgress(Level(101)), 0.5f);
    Add(20);
    // 25 of 10 likes is capped at 1, and the surplus gives level 102 no progress.
    EXPECT_FLOAT_EQ(LiveLikeSystem::GetProgress(Level(101)), 1.0f);
    EXPECT_FLOAT_EQ(LiveLikeSystem::GetProgress(Level(102)), 0.0f);
}

TEST_F(LiveLikes, TheAutoLikeMachinesLikesGoToTheCurrentWorldAndShowOnTheMainWindow) {
    Acknowledge();
    PublishOn(host.Live(1), AutoLikeMachineSpawnEvent{4});
    EXPECT_EQ(Level(101).likeCount, 4);
    EXPECT_EQ(host.liveWindows->calls, std::vector<std::string>{}); // the main window is closed

    host.ports.openWindows.insert(economy::WindowType::UIMain);
    // Drops port calls made so far, so the exact comparison below covers the second event alone.
    host.ports.calls.clear();
    PublishOn(host.Live(1), AutoLikeMachineSpawnEvent{3});
    EXPECT_EQ(Level(101).likeCount, 7);
    EXPECT_EQ(host.ports.calls, (std::vector<std::string>{"IsWindowOpen UIMain", "RefreshWindow UIMain"}));
    EXPECT_EQ(host.liveWindows->calls, std::vector<std::string>{"CreateLiveLikeEffect 3"});
}

TEST_F(LiveLikes, TheEasyLikeAdsLikesGoToItsOwnWorld) {
    Acknowledge();
    host.SwitchTo(2);
    // Unacknowledged likes are dropped in whichever world they land, so without this step the zero
    // checked for world 2 would prove nothing about routing.
    LiveLikeComponentSystem::ManualAvailable(host.Likes(2));
    // The special ad of world 1, while world 2 is shown.
    framework::Entity& ad = host.production.WorldOf(1).AddChild<testsupport::Holder>();
    // The ad is a child of world 1, and that ownership, not the world on show, decides where the 6
    // likes go.
    PublishOn(ad, SpecialAdEasyLikeEvent{ad, 6});
    EXPECT_EQ(Level(101).likeCount, 6);
    EXPECT_EQ(host.Like(2, 201).likeCount, 0);
}

} // namespace
} // namespace production
