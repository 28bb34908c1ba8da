/*
 * Checks the machine that adds likes by itself on a timer, from its idle start through the reward
 * that activates it, its gem-priced levels and a save. A granted machine publishes one spawn event
 * at the end of each interval, and the interval is worked out from its level when the period
 * begins. Being activated and having a running timer are two different states: a load keeps the
 * first, while the second needs StartSpawn. Time passes only through host.Play, in milliseconds.
 */
#include "game/production/live/AutoLikeComponent.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "game/economy/NumericHelper.h"
#include "game/economy/RewardHelper.h"
#include "game/production/live/LiveIncome.h"
#include "tests/game/production/live/LiveHost.h"

namespace production {
namespace {

using testing::LiveHost;
using testsupport::Recorded;

// A machine that starts at 60 s, 5 s less a level, never below 30 s; as shipped it costs 20 gems for
// level 2 and 5 more for each level after, up to level 10, and adds 5 likes a time.
testsupport::FeatureConfig Machine() {
    return testing::ChangedRows<config::TbBattlePassConfig>([](config::DocBattlePassConfig& row) {
        row.AutoLikeMachineBaseInterval = 60;
        row.AutoLikeMachineLevelBaseReduce = 5;
        row.AutoLikeMachineMinInterval = 30;
    });
}

constexpr int32_t kLikesEachTime = 5;

class AutoLike : public ::testing::Test {
protected:
    AutoLike() { host.Enter(); }

    [[nodiscard]] AutoLikeComponent& MachineOf() const { return *host.Scene().GetComponent<AutoLikeComponent>(); }
    // Returns a reference into the component, so assigning to it sets the level without spending
    // gems or publishing a level-up.
    [[nodiscard]] int32_t& Level() const { return AutoLikeComponentSystem::GetLevel(MachineOf()).level; }
    // Uses the ordinary reward path, so the link from the reward type to the machine is tested as
    // well.
    void Grant() {
        config::DocReward reward;
        reward.Type = config::ERewardType::AutoLikeMachine;
        economy::RewardHelper::GetReward(host.Scene(), reward);
    }
    static void SetGems(int32_t gems) {
        // Spends whatever is there before adding, so the balance is exactly `gems` whatever an
        // earlier step left behind.
        economy::NumericHelper::CostCurrency({config::CurrencyType::Gem, 0, economy::NumericHelper::GetGem()});
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, gems});
    }

    LiveHost host{Machine()};
};

TEST_F(AutoLike, TheGameMakesOneIdleMachineAtLevelOne) {
    AutoLikeComponent& machine = MachineOf();
    EXPECT_FALSE(AutoLikeComponentSystem::IsActivate(machine));
    EXPECT_EQ(Level(), 1);
    EXPECT_EQ(AutoLikeComponentSystem::GetLevel(machine).maxLevel, 10);
    // Two full base intervals, in which a running machine would have spawned twice.
    host.Play(120'000);
    EXPECT_TRUE(Recorded<AutoLikeMachineSpawnEvent>().empty());
}

TEST_F(AutoLike, TheGrantStartsTheMachineOnceAndForGood) {
    Grant();
    // The second grant must not start a second timer. The 120 s below would then give four spawns
    // instead of two.
    Grant();
    EXPECT_TRUE(AutoLikeComponentSystem::IsActivate(MachineOf()));
    EXPECT_FALSE(AutoLikeComponentSystem::CanActivate(MachineOf()));
    EXPECT_EQ(Recorded<AutoLikeActivateEvent>().size(), 1u);
    host.Play(120'000);
    ASSERT_EQ(Recorded<AutoLikeMachineSpawnEvent>().size(), 2u);
    EXPECT_EQ(Recorded<AutoLikeMachineSpawnEvent>()[0].data, kLikesEachTime);
}

TEST_F(AutoLike, EachLevelShortensTheIntervalDownToTheFloor) {
    struct Case {
        int32_t level;
        int64_t interval;
    };
    // Level 4 is 60 - 3 x 5 = 45 s and level 7 is exactly 30 s. Level 8 would be 25 s and is held
    // at the floor of 30 s.
    const Case cases[] = {{1, 60'000}, {4, 45'000}, {7, 30'000}, {8, 30'000}};
    for (const Case& c : cases) {
        Level() = c.level;
        EXPECT_EQ(LiveIncome::GetAutoLikeMachineInterval(MachineOf()), c.interval) << c.level;
    }
}

TEST_F(AutoLike, LevellingUpCostsMoreGemsEachLevelUpToTheMaximum) {
    struct Step {
        int32_t gems;
        bool levelsUp;
        int32_t levelAfter;
        int32_t gemsAfter;
    };
    // The level carries over between steps while the gems are set anew for each. From level 2 the
    // price is 25, so 30 gems leave 5; the next one costs 30, so 29 are refused and stay unspent.
    const Step steps[] = {
        {19, false, 1, 19}, // level 2 costs 20
        {20, true, 2, 0},
        {30, true, 3, 5}, // then 25
        {29, false, 3, 29},
    };
    for (const Step& step : steps) {
        SetGems(step.gems);
        EXPECT_EQ(AutoLikeComponentSystem::CanLevelUp(MachineOf()), step.levelsUp) << step.gems;
        EXPECT_EQ(AutoLikeComponentSystem::LevelUp(MachineOf()), step.levelsUp) << step.gems;
        EXPECT_EQ(Level(), step.levelAfter);
        EXPECT_EQ(economy::NumericHelper::GetGem(), step.gemsAfter);
    }
    EXPECT_EQ(Recorded<AutoLikeLevelUpEvent>().size(), 2u);

    Level() = 10;
    // More than enough gems, so the refusal comes from the maximum level and not from the price.
    SetGems(1000);
    EXPECT_TRUE(AutoLikeComponentSystem::IsMax(MachineOf()));
    EXPECT_FALSE(AutoLikeComponentSystem::LevelUp(MachineOf()));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 1000);
}

TEST_F(AutoLike, ALevelUpShortensTheNextIntervalNotTheOneRunning) {
    Grant();
    host.Play(30'000);
    Level() = 4; // 45 s
    // Brings the clock to 59.9 s of the first period, which keeps its 60 s although level 4 is
    // already set. The last 100 ms complete it, and the period after that is the first to take 45
    // s.
    host.Play(30'000 - 100);
    EXPECT_TRUE(Recorded<AutoLikeMachineSpawnEvent>().empty());
    host.Play(100);
    EXPECT_EQ(Recorded<AutoLikeMachineSpawnEvent>().size(), 1u);
    host.Play(45'000);
    EXPECT_EQ(Recorded<AutoLikeMachineSpawnEvent>().size(), 2u);
}

TEST_F(AutoLike, ItsLikesReachTheCurrentWorldsAcknowledgedLikes) {
    host.BuyUnlockLive();
    Grant();
    host.Play(60'000);
    EXPECT_EQ(LiveLikeComponentSystem::GetTotalLikes(host.Likes(1)), 0); // the likes are not acknowledged

    host.Live(1).liveAudienceCount = 100;
    LiveComponentSystem::AddLiveAudience(host.Live(1));
    LiveLikeComponentSystem::ManualAvailable(host.Likes(1));
    // Taken after the acknowledgement, so that likes added up to this point do not enter the sum:
    // the next 60 s bring 5 from the machine and 6 from the clock.
    const int32_t fromTheClock = LiveLikeComponentSystem::GetTotalLikes(host.Likes(1));
    host.Play(60'000);
    // The like clock adds one like every 10 s besides.
    EXPECT_EQ(LiveLikeComponentSystem::GetTotalLikes(host.Likes(1)), fromTheClock + kLikesEachTime + 6);
}

TEST_F(AutoLike, AfterALoadTheMachineWaitsForTheMainWindowToStartIt) {
    Grant();
    Level() = 4;
    // From here on only the component returned by the load is used, as the one from before the
    // save is no longer the subject.
    AutoLikeComponent& loaded = host.production.feature.RoundTrip<AutoLikeComponent>();
    EXPECT_TRUE(AutoLikeComponentSystem::IsActivate(loaded));
    EXPECT_EQ(AutoLikeComponentSystem::GetLevel(loaded).level, 4);
    EXPECT_EQ(AutoLikeComponentSystem::GetLevel(loaded).maxLevel, 10);
    host.Play(120'000);
    EXPECT_TRUE(Recorded<AutoLikeMachineSpawnEvent>().empty());

    AutoLikeComponentSystem::StartSpawn(loaded);
    // A second start must neither add a timer nor begin the period again, so 45 s still bring
    // exactly one spawn.
    AutoLikeComponentSystem::StartSpawn(loaded); // already running: the same period
    host.Play(45'000);
    EXPECT_EQ(Recorded<AutoLikeMachineSpawnEvent>().size(), 1u);
}

} // namespace
} // namespace production
