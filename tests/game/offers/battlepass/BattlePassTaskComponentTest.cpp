/*
 * Checks the battle pass's tasks: how the list is built from linked rows, how play is counted
 * towards them and how a full level is claimed. Progress enters through
 * BattlePassTaskHelper::CompleteTask, or through the game's own operations in the long test, and
 * goes to a task chosen by its type. It gathers in the task's WrapLevelComponent until
 * BattlePassTaskSystem::Claim takes the requirement off, raises the level and grants the reward.
 * Most tests replace the task and level rows with small ones, so their numbers can be followed by
 * hand.
 */
#include "game/offers/battlepass/BattlePassTaskComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/seat/Sit.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/offers/battlepass/BattlePassHost.h"

namespace offers {
namespace {

using bptest::BattlePassHost;
using bptest::LevelOf;
using bptest::Noted;
using config::BattlePassTaskType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// `nextId` links to the next task and 0 ends the chain. `levelStart` and `levelEnd` are the first
// and last id of the task's level rows, both included. `maxLevel` is given separately and need not
// agree with that range; the last test uses this to leave a level without a row.
config::DocBattlePassTask TaskRow(int32_t id, int32_t nextId, BattlePassTaskType type, int32_t levelStart,
                                  int32_t levelEnd, int32_t maxLevel) {
    config::DocBattlePassTask row;
    row.Id = id;
    row.NextId = nextId;
    row.Type = type;
    row.LevelStartId = levelStart;
    row.LevelEndId = levelEnd;
    row.MaxLevel = maxLevel;
    return row;
}

/// The level row `id` of level `level`, needing `exp` and granting `gems` gems.
config::DocBattlePassTaskLevel LevelRow(int32_t id, int32_t level, int32_t exp, int32_t gems) {
    config::DocBattlePassTaskLevel row;
    row.Id = id;
    row.Level = level;
    row.Exp = exp;
    row.RewardSet = bptest::Rewards({bptest::Reward(config::ERewardType::Gem, gems)});
    return row;
}

/// Three levels (rows 101 to 103) needing 100, 200 and 300 and granting 1, 2 and 3 gems.
std::vector<config::DocBattlePassTaskLevel> ThreeLevels() {
    return {LevelRow(101, 1, 100, 1), LevelRow(102, 2, 200, 2), LevelRow(103, 3, 300, 3)};
}

// Fills the task table and the level table together, because the tasks refer to level rows by id.
// With the default levels a task should use rows 101 to 103 or a part of them.
testsupport::FeatureConfig Tasks(std::vector<config::DocBattlePassTask> tasks,
                                 std::vector<config::DocBattlePassTaskLevel> levels = ThreeLevels()) {
    testsupport::FeatureConfig config;
    config.Rows<config::TbBattlePassTask>(std::move(tasks)).Rows<config::TbBattlePassTaskLevel>(std::move(levels));
    return config;
}

// Returns the ids in the order of the dictionary, so a comparison also checks the order in which
// the tasks were added.
std::vector<int32_t> TaskIds(const BattlePassTaskComponent& tasks) {
    std::vector<int32_t> ids;
    for (const auto& entry : BattlePassTaskComponentSystem::GetChildDict(tasks).dict)
        ids.push_back(entry.key);
    return ids;
}

// -- The list ----------------------------------------------------------------------------------------------

TEST(BattlePassTasks, ANewGameHasOneTaskPerRowOfTheChainAndNoneWithoutTheFirstRow) {
    struct Case {
        std::vector<config::DocBattlePassTask> rows;
        std::vector<int32_t> ids;
    };
    // The first case lists its rows as 1, 3, 2 but links them 1 to 2 to 3, so the expected order
    // can only come from following the links. The second case has no row 1 to start from, so the
    // list stays empty.
    const Case cases[] = {
        {{TaskRow(1, 2, BattlePassTaskType::CatGrowth, 101, 103, 3),
          TaskRow(3, 0, BattlePassTaskType::LikeCount, 101, 103, 3),
          TaskRow(2, 3, BattlePassTaskType::GainStars, 101, 103, 3)},
         {1, 2, 3}},
        {{TaskRow(2, 0, BattlePassTaskType::CatGrowth, 101, 103, 3)}, {}},
    };
    for (const Case& c : cases) {
        BattlePassHost host(Tasks(c.rows));
        EXPECT_EQ(TaskIds(host.Tasks()), c.ids);
        // A missing first row counts as an empty list and not as an error.
        EXPECT_THAT(host.Errors(), IsEmpty());
    }
    BattlePassHost host(Tasks(cases[0].rows));
    const economy::WrapLevelComponent& level = LevelOf(host.Task(2));
    EXPECT_EQ(level.level, 1);
    EXPECT_EQ(level.exp, 0);
    // The requirement of level 1 comes from row 101, the first of the task's range.
    EXPECT_EQ(level.totalExp, 100);
    EXPECT_EQ(level.maxLevel, 3);
    EXPECT_EQ(host.Task(2).GetComponent<economy::ConfigIdComponent>()->nextConfigId, 3);
}

TEST(BattlePassTasks, LevelRowsMissingOrListedTwiceAreLogged) {
    struct Case {
        std::vector<config::DocBattlePassTaskLevel> levels;
        const char* error;
    };
    // The first case has a gap in the range 101 to 103. In the second, row 102 claims level 1 like
    // row 101, so two rows compete for one level.
    const Case cases[] = {
        {{LevelRow(101, 1, 100, 1), LevelRow(103, 3, 300, 3)}, "key 102 not found in TbBattlePassTaskLevel"},
        {{LevelRow(101, 1, 100, 1), LevelRow(102, 1, 200, 2), LevelRow(103, 3, 300, 3)},
         "An item with the same key has already been added. Key: 1"},
    };
    for (const Case& c : cases) {
        BattlePassHost host(Tasks({TaskRow(1, 0, BattlePassTaskType::LikeCount, 101, 103, 3)}, c.levels));
        // This has to stop the test on failure, because the next line reads the first error and
        // there may be none.
        ASSERT_EQ(host.Errors().size(), 1u) << c.error;
        EXPECT_THAT(host.Errors().front(), ::testing::HasSubstr(c.error));
    }
}

// -- Progress ----------------------------------------------------------------------------------------------

/// Counted progress by task type.
std::map<BattlePassTaskType, float> Progress(const BattlePassHost& host) {
    std::map<BattlePassTaskType, float> progress;
    for (const auto& entry : BattlePassTaskComponentSystem::GetChildDict(host.Tasks()).dict) {
        const auto& task = static_cast<const BattlePassTask&>(*entry.value.Get());
        // Reads the progress within the current level, which equals everything counted as long as
        // nothing is claimed. With two tasks of one type the later one would overwrite the
        // earlier, so this suits the shipped rows with one task per type.
        progress[task.DocData().Type] = LevelOf(task).exp;
    }
    return progress;
}

/// What the model counts, played through its own operations: each step's progress by type.
TEST(BattlePassTasks, EveryTypeCountsWhatThePlayerDoesBeforeTheBattlePassIsOn) {
    BattlePassHost host; // the shipped tasks: one of each type
    framework::EntityScene& scene = host.Scene();
    production::World& world = host.production.WorldOf(1);
    // The world and its first producer have to be opened before the steps can level it up, add
    // cats or produce notes.
    production::WorldSystem::UnlockFirstChild(world);
    auto& lines = *world.GetComponent<production::ProductionLineComponent>();
    production::Producer& first = *production::ProducerComponentSystem::GetChild(
        production::ProductionLineSystem::GetProducerComponent(
            *production::ProductionLineComponentSystem::GetChild(lines, 1)),
        1);
    production::ProducerSystem::ManualAvailable(first);
    production::LiveComponent& live = *production::LiveComponentSystem::Of(world);

    // `play` acts and returns what the tasks should have gained by it. Some amounts, such as the
    // number of level-ups up to a star, are only known once the step has run.
    struct Step {
        const char* name;
        std::function<std::map<BattlePassTaskType, float>()> play; // returns what it should count
    };
    // The steps share one world and build on each other, so their order matters: the likes must be
    // tried before they are acknowledged and again afterwards.
    const Step steps[] = {
        {"level-ups up to the first star, with its cats",
         [&] {
             const int32_t cats = production::ProducerSystem::GetPeopleCount(first);
             int32_t levelUps = 0;
             for (bool star = false; !star;) {
                 // Adds the price of the next level before each level-up, so the loop cannot stall
                 // for lack of money.
                 economy::NumericHelper::AddCurrency(production::ProducerSystem::GetLevelUpCost(first));
                 const production::LevelUpResult result = production::ProducerSystem::LevelUp(first);
                 EXPECT_TRUE(result.levelled);
                 ++levelUps;
                 star = result.star;
             }
             // The cats gained on the way are measured and not assumed. The check that there are
             // some keeps the cat task from passing with an expected gain of 0.
             const int32_t newCats = production::ProducerSystem::GetPeopleCount(first) - cats;
             EXPECT_GT(newCats, 0);
             return std::map<BattlePassTaskType, float>{{BattlePassTaskType::CatGrowth, levelUps},
                                                        {BattlePassTaskType::GainStars, 1},
                                                        {BattlePassTaskType::NumberOfMusicalCats, newCats}};
         }},
        {"a cat after an advertisement",
         [&] {
             EXPECT_TRUE(production::ProducerSystem::CanAdAddPeople(first));
             production::ProducerSystem::AdAddPeople(first);
             return std::map<BattlePassTaskType, float>{{BattlePassTaskType::NumberOfMusicalCats, 1}};
         }},
        {"a rare note tapped",
         [&] {
             framework::Entity& view = scene.AddChild<production::People>(1);
             economy::Item* note = production::ProducerSystem::GenRareItem(first, view);
             EXPECT_NE(note, nullptr);
             // The lambda returns a value, so a fatal assertion cannot be used in it. The null
             // check keeps the step from following a missing note after the failure was recorded.
             if (note) production::WorldSystem::CollectRareNote(world, *note);
             return std::map<BattlePassTaskType, float>{{BattlePassTaskType::ClickBigNote, 1}};
         }},
        {"likes while the likes are not acknowledged yet",
         [&] {
             production::LiveLikeComponent& likes = production::LiveComponentSystem::GetLiveLikeComponent(live);
             production::LiveLikeComponentSystem::Unlock(likes);
             production::LiveLikeSystem::AddLike(*production::LiveLikeComponentSystem::GetTopLiveLike(likes), 7);
             // Nothing is expected here: the likes are unlocked but not yet acknowledged, so the 7
             // added do not count.
             return std::map<BattlePassTaskType, float>{};
         }},
        {"likes once they are",
         [&] {
             production::LiveLikeComponent& likes = production::LiveComponentSystem::GetLiveLikeComponent(live);
             production::LiveLikeComponentSystem::ManualAvailable(likes);
             production::LiveLikeSystem::AddLike(*production::LiveLikeComponentSystem::GetTopLiveLike(likes), 7);
             // Only these 7 likes count. The 7 from the step before are not made up for, or the
             // total would be 14.
             return std::map<BattlePassTaskType, float>{{BattlePassTaskType::LikeCount, 7}};
         }},
        {"gifts received",
         [&] {
             production::LiveGiftComponent& gifts = production::LiveComponentSystem::GetLiveGiftComponent(live);
             production::LiveGiftSystem::SetValue(*production::LiveGiftComponentSystem::GetChild(gifts, 1), 3);
             return std::map<BattlePassTaskType, float>{{BattlePassTaskType::GiftsReceived, 3}};
         }},
    };
    // Starts from the state before the first step and grows with each one. The whole map is
    // compared every time, so progress that lands on a wrong type is noticed too.
    std::map<BattlePassTaskType, float> expected = Progress(host);
    for (const Step& step : steps) {
        // Cleared before the step plays, so the event count below covers this step alone.
        Noted().clear();
        float calls = 0;
        for (const auto& [type, count] : step.play()) {
            expected[type] += count;
            // Level-ups and stars are reported one at a time, so each unit raises an event; the
            // other types report their whole amount in one call. Ten level-ups with one star and
            // two cats would make 10 + 1 + 1 = 12 events, while 7 likes make one.
            calls += type == BattlePassTaskType::CatGrowth || type == BattlePassTaskType::GainStars ? count : 1;
        }
        EXPECT_EQ(Progress(host), expected) << step.name;
        EXPECT_EQ(static_cast<float>(BattlePassHost::Count("BattlePassTaskAddExpEvent")), calls) << step.name;
    }
    // The pass is still off after all steps, so none of the counting above depended on it being
    // active.
    EXPECT_FALSE(BattlePassComponentSystem::IsActivate(host.Pass()));
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST(BattlePassTasks, OnlyTheFirstTaskOfATypeInChainOrderCountsAndATypeNoTaskHasCountsNowhere) {
    BattlePassHost host(Tasks({TaskRow(1, 2, BattlePassTaskType::LikeCount, 101, 103, 3),
                               TaskRow(2, 0, BattlePassTaskType::LikeCount, 101, 103, 3)}));
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, 40);
    EXPECT_EQ(LevelOf(host.Task(1)).exp, 40);
    // The second task of the type gets neither a copy of the progress nor a share of it.
    EXPECT_EQ(LevelOf(host.Task(2)).exp, 0);
    Noted().clear();
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::GiftsReceived, 40);
    // Without a task of that type no event is raised, and the call is not an error.
    EXPECT_THAT(Noted(), IsEmpty());
}

// -- Claims ------------------------------------------------------------------------------------------------

TEST(BattlePassTasks, AClaimKeepsTheSurplusAndGrantsTheListOfTheLevelWhoseRequirementWasMet) {
    BattlePassHost host(Tasks({TaskRow(1, 0, BattlePassTaskType::LikeCount, 101, 103, 3)}));
    BattlePassTask& task = host.Task(1);
    // `claimable` is checked after the progress and before the claim, the remaining fields after
    // the claim. Level, exp and requirement carry over from one step to the next.
    struct Step {
        int32_t progress; // counted before the claim
        bool claimable;
        bool claimed;
        int32_t level; // after
        float exp;
        float totalExp;
        int32_t gems; // granted by the claim
        bool redDot;  // after
    };
    // 250 likes meet the first requirement of 100 and leave 150, short of the 200 for level 2, so
    // the dot goes out. Another 50 make exactly 200, which is enough: the claim pays 2 gems and
    // leaves 0. Level 3 is the maximum, so its requirement of 300 is shown but can no longer be
    // claimed, even with 500 more likes.
    const Step steps[] = {
        {250, true, true, 2, 150, 200, 1, false}, // level 1's list: 1 gem
        {0, false, false, 2, 150, 200, 0, false},
        {50, true, true, 3, 0, 300, 2, false},
        {500, false, false, 3, 0, 300, 0, false}, // complete: progress is ignored
    };
    for (const Step& s : steps) {
        // A step with 0 makes no call at all, so the second step is a repeated claim with nothing
        // new counted.
        if (s.progress > 0) BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, s.progress);
        EXPECT_EQ(BattlePassTaskSystem::CanLevelUpByExp(task), s.claimable) << s.progress;
        // With a single task, the dot of the whole list has to agree with that task's own check.
        EXPECT_EQ(BattlePassTaskComponentSystem::HasRedDot(host.Tasks()), s.claimable) << s.progress;
        // Drops the events of the progress just counted, so that only those of the claim remain
        // for the check at the end of the loop.
        Noted().clear();
        const int32_t gems = economy::NumericHelper::GetGem();
        EXPECT_EQ(BattlePassTaskSystem::Claim(task), s.claimed) << s.progress;
        const economy::WrapLevelComponent& level = LevelOf(task);
        EXPECT_EQ(level.level, s.level) << s.progress;
        EXPECT_EQ(level.exp, s.exp) << s.progress;
        EXPECT_EQ(level.totalExp, s.totalExp) << s.progress;
        EXPECT_EQ(economy::NumericHelper::GetGem() - gems, s.gems) << s.progress;
        EXPECT_EQ(BattlePassTaskComponentSystem::HasRedDot(host.Tasks()), s.redDot) << s.progress;
        EXPECT_EQ(BattlePassHost::Count("BattlePassTaskLevelUpEvent"), s.claimed ? 1u : 0u) << s.progress;
    }
    EXPECT_TRUE(BattlePassTaskSystem::IsMax(task));
    Noted().clear();
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, 5);
    // A finished task neither counts nor announces progress, so listeners are not called for
    // nothing.
    EXPECT_THAT(Noted(), IsEmpty());
}

TEST(BattlePassTasks, TheProgressBarIsNotClampedWhileALevelWaits) {
    BattlePassHost host(Tasks({TaskRow(1, 0, BattlePassTaskType::LikeCount, 101, 103, 3)}));
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, 250);
    // 250 of 100 gives 2.5. Code that draws the bar has to expect values above 1 until the level
    // is claimed.
    EXPECT_FLOAT_EQ(BattlePassTaskSystem::GetProgress(host.Task(1)), 2.5f);
    EXPECT_EQ(BattlePassTaskSystem::GetLevelUpNeedExp(host.Task(1)), 100);
    // While the level waits, the requirement and the reward shown are still those of level 1, the
    // level about to be claimed, and not those of the next.
    EXPECT_EQ(BattlePassTaskSystem::GetLevelReward(host.Task(1)).front().Count, 1);
}

TEST(BattlePassTasks, ATaskOfOneLevelIsCompleteFromTheStartAndIgnoresAllProgress) {
    // The task starts at level 1, which is also its maximum, so it is finished before any like is
    // counted. Its one level row still has a requirement of 100, but the 1000 likes below do not
    // reach it.
    BattlePassHost host(Tasks({TaskRow(1, 0, BattlePassTaskType::LikeCount, 101, 101, 1)}));
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, 1000);
    EXPECT_EQ(LevelOf(host.Task(1)).exp, 0);
    EXPECT_TRUE(BattlePassTaskSystem::IsMax(host.Task(1)));
    EXPECT_FALSE(BattlePassTaskSystem::CanLevelUpByExp(host.Task(1)));
    // The claim is refused with false and does not throw, as for any task that has nothing to
    // claim.
    EXPECT_FALSE(BattlePassTaskSystem::Claim(host.Task(1)));
    EXPECT_THAT(Noted(), IsEmpty());
}

TEST(BattlePassTasks, AClaimOfALevelWithoutARowFailsBeforeAnythingChanges) {
    // Three levels, but rows for the first two only.
    BattlePassHost host(Tasks({TaskRow(1, 0, BattlePassTaskType::LikeCount, 101, 102, 3)}));
    BattlePassTask& task = host.Task(1);
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, 300);
    // This claim takes 100 of the 300 likes and leaves 200, exactly the requirement of level 2.
    // The next claim is therefore allowed by progress and can only fail for want of a row.
    ASSERT_TRUE(BattlePassTaskSystem::Claim(task));
    const int32_t gems = economy::NumericHelper::GetGem();
    // Claiming level 2 would lead to level 3, which has no row, so this throws where an ordinary
    // refusal returns false.
    EXPECT_THROW(BattlePassTaskSystem::Claim(task), std::out_of_range);
    // The level, the 200 likes and the gems are as they were before the call. Raising the level or
    // paying the reward ahead of the failing lookup would leave the task half claimed and break
    // these checks.
    EXPECT_EQ(LevelOf(task).level, 2);
    EXPECT_EQ(LevelOf(task).exp, 200);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems);
}

} // namespace
} // namespace offers
