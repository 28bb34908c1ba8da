/*
 * Plays small production games to check how achievement milestones count money, are reached,
 * claimed, listed and saved. Most tests build a chain of targets with ChainOf, start a Game on it,
 * turn on world 1's switch and publish collections. A collection adds to the unreached milestones
 * of the current world; a milestone whose sum meets its target is reached, and LevelUp then claims
 * it once, which brings its bonus. Order matters throughout: money collected before the switch is
 * on is not counted, and a claim before the target is met is refused.
 */
#include "game/production/achievement/AchievementSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/feature/WrapUnlockComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldLookups.h"
#include "tests/game/production/RecordBytes.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"

namespace production {
namespace {

using config::AchievementItemType;
using testsupport::FeatureConfig;
using testsupport::Recorded;

constexpr int32_t kAchievementFeature = 5; // shipped: producer 3 at level 1

/// A milestone of `point` x 10 ^ `unit` money, the next of the chain being `id` + 1 up to `last`.
config::DocAchievement Milestone(int32_t id, int32_t last, int32_t point, int32_t unit,
                                 AchievementItemType type = AchievementItemType::ThePriceOfAllTheItems,
                                 float rewardValue = 0.1f, int32_t condition = 0) {
    // Milestone(101, 103, 5, 3) gives a target of 5 x 10^3 = 5000 with PreId 100 and NextId 102.
    // For id 103 the NextId is 0, which ends the chain.
    config::DocAchievement row;
    row.Id = id;
    row.PreId = id - 1;
    row.NextId = id < last ? id + 1 : 0;
    row.Type = type;
    row.AchievementPoint = point;
    row.AchievementPointUnit = unit;
    row.Condition = condition;
    row.RewardValue = rewardValue;
    return row;
}

// A target in the tables' two-part form. One value can be written several ways: {1, 3}, {10, 2}
// and {100, 1} are all 1000, which the display list test relies on.
struct Target {
    int32_t point;
    int32_t unit;
};

/// World 1's chain from 101 with these targets, in chain order; the other worlds have none.
FeatureConfig ChainOf(const std::vector<Target>& targets) {
    std::vector<config::DocAchievement> rows;
    // Ids run from 101, so three targets give 103 as the last id, the one whose NextId becomes 0.
    const auto last = static_cast<int32_t>(100 + targets.size());
    for (size_t i = 0; i < targets.size(); ++i)
        rows.push_back(Milestone(static_cast<int32_t>(101 + i), last, targets[i].point, targets[i].unit));
    FeatureConfig config;
    config.Rows<config::TbAchievement>(rows);
    return config;
}

using Records = testsupport::RecordsOf<AchievementActiveEvent, AchievementLevelUpEvent>;

// A new game together with the events it publishes. Without a config it plays on the shipped
// achievement rows; with ChainOf only world 1 has milestones.
struct Game {
    explicit Game(const FeatureConfig& config = {}) : host(config, Records::Classes()) { host.NewGame(); }

    [[nodiscard]] World& WorldOf(int32_t id) const { return host.WorldOf(id); }
    [[nodiscard]] AchievementComponent& Achievements(int32_t world = 1) const {
        return *WorldOf(world).GetComponent<AchievementComponent>();
    }
    // The id must be in that world's chain: the lookup gives null for an unknown one, and the
    // result is dereferenced unchecked. Loading replaces the entities, so call this again after a
    // round trip instead of keeping the reference.
    [[nodiscard]] Achievement& Of(int32_t id, int32_t world = 1) const {
        framework::Entity* child = economy::ConfigIdChildDictComponentSystem::Get(
            AchievementComponentSystem::GetChildDict(Achievements(world)), id);
        return static_cast<Achievement&>(*child);
    }
    // The ids on display, in display order, whether claimed or not.
    [[nodiscard]] std::vector<int32_t> Listed() const {
        std::vector<int32_t> ids;
        for (const auto& achievement : Achievements().childToUpradeList)
            ids.push_back(achievement->configId);
        return ids;
    }
    // The ids in the order they were reached, with those reached by one collection in chain order.
    // Claimed ones stay in it.
    [[nodiscard]] std::vector<int32_t> Reached() const {
        std::vector<int32_t> ids;
        for (const auto& child : AchievementComponentSystem::GetUnlockChildDict(Achievements()).list)
            ids.push_back(static_cast<const Achievement&>(*child.Get()).configId);
        return ids;
    }
    void SwitchOn() const {
        // A row id and level of 99 lie past what the switch asks for (producer 3 at level 1), so
        // it turns on without any producer being unlocked. Only world 1's switch is touched.
        economy::WrapFeatureComponentSystem::Activate(*Achievements().GetComponent<economy::WrapFeatureComponent>(), 99,
                                                      99);
    }
    /// What the sale button does after collecting `money` from the current world's pot.
    void Collect(double money) const {
        // Goes through the event and not a direct call, so the choice of world and the check of
        // the switch are tested too.
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), AddMoneyCheckAchievementEvent{money});
    }
    void ClaimAll(const std::vector<int32_t>& ids) const {
        for (int32_t id : ids) {
            // Gives the milestone its whole target directly, which works with the switch off and
            // leaves the sums of the others alone. It has to come before LevelUp, which refuses a
            // milestone that is not reached.
            AchievementSystem::AddAchievementPoint(Of(id), AchievementSystem::GetAchievementPoint(Of(id)));
            AchievementSystem::LevelUp(Of(id));
        }
    }

    // Declared before the host, so it exists before the constructor starts the new game and is
    // destroyed after the host.
    Records records;
    testsupport::ProductionHost host;
};

// -- Counting -----------------------------------------------------------------------------------------------

TEST(AchievementCounting, EachMilestoneSumsEveryCollectionSinceTheSwitchTurnedOn) {
    struct Case {
        const char* name;
        bool switchedOn;
        std::vector<double> collections;
        std::vector<double> sums; // of 101 (5000), 102 (3000), 103 (20000)
        std::vector<int32_t> reached;
    };
    // In the fourth case the first 3000 reaches 102, which stays at 3000. The second brings 101 to
    // 6000, past its 5000, and the surplus is kept. The third counts for 103 alone, which ends at
    // 9000 of 20000.
    const Case cases[] = {
        {"3000 and 2000 reach 5000", true, {3000, 2000}, {5000, 3000, 5000}, {102, 101}},
        {"4999 does not", true, {4999}, {4999, 4999, 4999}, {102}},
        {"one collection reaches all", true, {20000}, {20000, 20000, 20000}, {101, 102, 103}},
        {"a reached one stops counting", true, {3000, 3000, 3000}, {6000, 3000, 9000}, {102, 101}},
        {"nothing counts while the switch is off", false, {20000, 3000}, {0, 0, 0}, {}},
    };
    for (const Case& c : cases) {
        // A new game for each case, since sums and reached milestones would carry over into the
        // next.
        const Game game(ChainOf({{5, 3}, {3, 3}, {2, 4}}));
        if (c.switchedOn) game.SwitchOn();
        for (double money : c.collections)
            game.Collect(money);
        const std::vector<double> sums{game.Of(101).totalAchievementPoint, game.Of(102).totalAchievementPoint,
                                       game.Of(103).totalAchievementPoint};
        EXPECT_EQ(sums, c.sums) << c.name;
        EXPECT_EQ(game.Reached(), c.reached) << c.name;
        for (int32_t id : c.reached)
            EXPECT_TRUE(AchievementSystem::IsUnlock(game.Of(id))) << c.name << ": " << id;
        EXPECT_TRUE(Recorded<AchievementLevelUpEvent>().empty()) << c.name << ": reaching claims nothing";
    }
}

TEST(AchievementCounting, CollectionsCountForTheCurrentWorldOnly) {
    const Game game;
    game.SwitchOn();
    // World 2's switch is turned on as well, so its sum of 0 can only come from its not being the
    // current world.
    economy::WrapFeatureComponentSystem::Activate(*game.Achievements(2).GetComponent<economy::WrapFeatureComponent>(),
                                                  99, 99);
    game.Collect(1000);
    EXPECT_EQ(game.Of(101).totalAchievementPoint, 1000);
    EXPECT_EQ(game.Of(201, 2).totalAchievementPoint, 0);
}

// -- Claiming ----------------------------------------------------------------------------------------------------

TEST(AchievementClaim, AReachedMilestoneIsClaimedOnce) {
    const Game game(ChainOf({{5, 3}, {3, 3}}));
    game.SwitchOn();
    Achievement& reached = game.Of(102);
    Achievement& counting = game.Of(101);
    // 4000 lies between the two targets: 102 (3000) is reached and 101 (5000) is not.
    game.Collect(4000);
    ASSERT_TRUE(AchievementSystem::IsUnlock(reached));

    // One claim attempt and the state expected after it. The field published is the running total
    // of level-up events, not the number this step adds.
    struct Step {
        Achievement* achievement;
        bool claimed;
        size_t published;
        int32_t redDots;
    };
    EXPECT_EQ(AchievementComponentSystem::GetTotalRedDotCount(game.Achievements()), 1);
    // The steps build on each other: the refused claim leaves the red dot of 102 in place, the
    // accepted one clears it and publishes one event, and the repeat changes nothing.
    const Step steps[] = {
        {&counting, false, 0, 1}, // not reached: no claim and no bonus
        {&reached, true, 1, 0},
        {&reached, false, 1, 0},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(AchievementSystem::LevelUp(*step.achievement), step.claimed) << step.achievement->configId;
        EXPECT_EQ(Recorded<AchievementLevelUpEvent>().size(), step.published) << step.achievement->configId;
        EXPECT_EQ(AchievementComponentSystem::GetTotalRedDotCount(game.Achievements()), step.redDots);
    }
    EXPECT_TRUE(AchievementSystem::IsMax(reached));
    EXPECT_EQ(reached.GetComponent<economy::WrapLevelComponent>()->level, Achievement::kMaxLevel);
    EXPECT_FALSE(AchievementSystem::IsMax(counting));
}

TEST(AchievementBonus, ClaimedMilestonesOfAKindAndConditionSumTheirValues) {
    FeatureConfig config;
    config.Rows<config::TbAchievement>({
        Milestone(101, 106, 1, 1, AchievementItemType::ThePriceOfAllTheItems, 0.1f),
        Milestone(102, 106, 1, 1, AchievementItemType::ThePriceOfAllTheItems, 0.25f),
        Milestone(103, 106, 1, 1, AchievementItemType::TheProductionSpeedOfAllItems, 0.5f),
        Milestone(104, 106, 1, 1, AchievementItemType::CustomerIncrease, 0.5f),
        Milestone(105, 106, 1, 1, AchievementItemType::ThePriceOfAllTheItems, 0.5f, 2),
        Milestone(106, 106, 1, 1, AchievementItemType::ThePriceOfAllTheItems, 0.5f), // reached, not claimed
    });
    const Game game(config);
    // Claimed before the switch is on, so the collection below finds only 106 still open.
    game.ClaimAll({101, 102, 103, 104, 105});
    game.SwitchOn();
    // Each target is 1 x 10^1 = 10, so this reaches 106. Its 0.5 must stay out of the sums, since
    // only claimed milestones pay.
    game.Collect(10);
    ASSERT_TRUE(AchievementSystem::CanLevelUp(game.Of(106)));
    struct Case {
        AchievementItemType type;
        int32_t condition;
        float sum;
    };
    // 101 and 102 share type and condition 0, giving 0.1 + 0.25 = 0.35. The 0.5 of 105 has
    // condition 2 and is summed apart, though its type is the same.
    const Case cases[] = {
        {AchievementItemType::ThePriceOfAllTheItems, 0, 0.35f},
        {AchievementItemType::ThePriceOfAllTheItems, 2, 0.5f},
        {AchievementItemType::TheProductionSpeedOfAllItems, 0, 0.5f},
        {AchievementItemType::CustomerIncrease, 0, 0.5f},
    };
    for (const Case& c : cases) {
        const auto type = static_cast<int32_t>(c.type);
        EXPECT_FLOAT_EQ(AchievementComponentSystem::GetTotalOneTypeSum(game.Achievements(), c.type, c.condition), c.sum)
            << type << " on " << c.condition;
        // The same sum has to come out through the world's bonus slot as from the component
        // itself.
        EXPECT_FLOAT_EQ(GetWorldBonus(WorldBonusSlot::Achievement, game.WorldOf(1), type, c.condition), c.sum)
            << type << " on " << c.condition;
    }
}

TEST(AchievementBonus, AClaimedPriceMilestoneOfTheCurrentWorldRaisesEveryWorldsPrices) {
    const Game game(ChainOf({{1, 1}}));
    // Looks the producer up anew on each call, so incomes before and after the claim are read in
    // the same way.
    const auto first = [&game](int32_t world) -> Producer& {
        const ProductionLine& line =
            *ProductionLineComponentSystem::GetFirstChild(*game.WorldOf(world).GetComponent<ProductionLineComponent>());
        return *ProducerComponentSystem::GetFirstChild(ProductionLineSystem::GetProducerComponent(line));
    };
    // Both incomes are taken before anything is reached, as the base for the comparisons below.
    const double world1 = ProducerIncome::GetIncome(first(1));
    const double world2 = ProducerIncome::GetIncome(first(2));
    game.SwitchOn();
    game.Collect(10);
    EXPECT_EQ(ProducerIncome::GetIncome(first(1)), world1) << "reached is not claimed";
    ASSERT_TRUE(AchievementSystem::LevelUp(game.Of(101)));
    // The milestone's value of 0.1 raises prices by a factor of 1.1. It is stored as a float, so
    // the result is compared within a millionth of the income.
    EXPECT_NEAR(ProducerIncome::GetIncome(first(1)), world1 * 1.1, 1e-6 * world1);
    EXPECT_NEAR(ProducerIncome::GetIncome(first(2)), world2 * 1.1, 1e-6 * world2);
}

// -- The display list --------------------------------------------------------------------------------------------

TEST(AchievementDisplayList, ListsTheFourLowestTargetsWithEqualTargetsInChainOrder) {
    struct Case {
        const char* name;
        std::vector<Target> targets; // 101, 102, ...
        std::vector<int32_t> claimed;
        std::vector<int32_t> listed;
    };
    // In the first case the targets are 50000, 1000, 5000, 2000 and 100000, so the list is 102,
    // 104, 103, 101 and 105 is left out. In "equal in value" the first three all come to 1000 and
    // the last to 500, so 104 leads and the others keep their chain order. Comparing points
    // without units would fail there.
    const Case cases[] = {
        {"by target", {{5, 4}, {1, 3}, {5, 3}, {2, 3}, {1, 5}}, {}, {102, 104, 103, 101}},
        {"claimed ones stay", {{5, 4}, {1, 3}, {5, 3}, {2, 3}, {1, 5}}, {102, 104}, {102, 104, 103, 101}},
        {"equal targets", {{1, 3}, {1, 3}, {1, 3}, {1, 3}, {1, 3}}, {}, {101, 102, 103, 104}},
        {"equal in value", {{10, 2}, {1, 3}, {100, 1}, {5, 2}}, {}, {104, 101, 102, 103}},
        {"fewer than four", {{5, 3}, {1, 3}}, {}, {102, 101}},
    };
    for (const Case& c : cases) {
        const Game game(ChainOf(c.targets));
        // The claims come before the list is filled, so the second case shows that filling it does
        // not skip claimed milestones.
        game.ClaimAll(c.claimed);
        AchievementComponentSystem::PopulateToUnlockList(game.Achievements());
        EXPECT_EQ(game.Listed(), c.listed) << c.name;
    }
}

TEST(AchievementDisplayList, FortyEqualTargetsKeepTheirChainOrder) {
    // Forty, because common sort routines treat short ranges with an insertion sort that happens
    // to keep equal elements in order. A longer range shows whether the order is really kept.
    const Game game(ChainOf(std::vector<Target>(40, {1, 3})));
    std::vector<int32_t> order;
    // Reads the whole sorted list of children, as the display list holds only four.
    for (const auto& achievement : game.Achievements().childList)
        order.push_back(achievement->configId);
    std::vector<int32_t> chain;
    for (int32_t id = 101; id <= 140; ++id)
        chain.push_back(id);
    EXPECT_EQ(order, chain);
}

TEST(AchievementDisplayList, AchievementsBeyondTheFourLowestCountAndCanBeReached) {
    const Game game(ChainOf({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}));
    game.SwitchOn();
    // 5000 meets all five targets, 1000 to 5000, at once. The fifth is reached without being
    // listed, so the red dots stop at 4.
    game.Collect(5000);
    EXPECT_EQ(game.Listed(), (std::vector<int32_t>{101, 102, 103, 104}));
    EXPECT_TRUE(AchievementSystem::IsUnlock(game.Of(105)));
    EXPECT_EQ(AchievementComponentSystem::GetTotalRedDotCount(game.Achievements()), 4) << "only listed ones count";
}

// -- The switch ----------------------------------------------------------------------------------------------------

TEST(AchievementSwitch, TheCurrentWorldsSwitchTurnsOnOnceWithItsEvent) {
    const Game game;
    // The producer of the event sits in world 2, yet world 1's switch is the one expected to turn
    // on: the current world decides, not the producer's.
    framework::Entity& producer = game.WorldOf(2).AddChild<testsupport::Holder>();
    struct Step {
        int32_t id;
        int32_t level;
        size_t published;
    };
    // The switch needs producer 3 at level 1. Producer 2 does not do, even at level 9; producer 3
    // turns it on with one event; producer 9 meets the condition again but publishes no second
    // event.
    const Step steps[] = {{2, 9, 0}, {3, 1, 1}, {9, 9, 1}};
    for (const Step& step : steps) {
        economy::FeatureContext::AllFeatureActivate(game.host.Scene(), {producer, step.id, step.level});
        EXPECT_EQ(Recorded<AchievementActiveEvent>().size(), step.published) << step.id;
    }
    EXPECT_TRUE(AchievementComponentSystem::IsActivate(game.Achievements(1)));
    EXPECT_FALSE(AchievementComponentSystem::IsActivate(game.Achievements(2))) << "only the current world's";
    EXPECT_EQ(game.Achievements().GetComponent<economy::WrapFeatureComponent>()->configId, kAchievementFeature);
}

// -- Saving --------------------------------------------------------------------------------------------------------

TEST(AchievementSave, RecordsHoldTheirMembersInOrder) {
    // A single milestone keeps the list's saved children to one record.
    const Game game(ChainOf({{5, 3}}));
    game.SwitchOn();
    game.Collect(1.5);
    Achievement& achievement = game.Of(101);
    // The leading "03 00 00 00" is the number of components, and they follow in the order the set
    // saves them, each with its union header.
    const std::string components = "03 00 00 00 " +
                                   testing::SavedHex(*achievement.GetComponent<economy::WrapLevelComponent>()) + " " +
                                   testing::SavedHex(*achievement.GetComponent<economy::WrapUnlockComponent>()) + " " +
                                   testing::SavedHex(*achievement.GetComponent<economy::ConfigIdComponent>());
    // componentsDB (level, unlock stage, row id), configId, childrenDB (none), Id, totalAchievementPoint.
    EXPECT_EQ(testsupport::RecordHex(achievement), "05 " + components + " 65 00 00 00 FF FF FF FF " +
                                                       testing::IdHex(achievement) + " 00 00 00 00 00 00 F8 3F");

    // The list's record nests the achievement's: three members, being two components, one child
    // with its header, and the Id.
    AchievementComponent& list = game.Achievements();
    const std::string listComponents = "02 00 00 00 " +
                                       testing::SavedHex(*list.GetComponent<economy::ConfigIdChildDictComponent>()) +
                                       " " + testing::SavedHex(*list.GetComponent<economy::WrapFeatureComponent>());
    EXPECT_EQ(testsupport::RecordHex(list),
              "03 " + listComponents + " 01 00 00 00 " + testing::SavedHex(achievement) + " " + testing::IdHex(list));
}

TEST(AchievementSave, ALoadedListKeepsSumsReachedAndClaimed) {
    Game game(ChainOf({{5, 4}, {1, 3}, {5, 3}, {2, 3}, {1, 5}}));
    game.SwitchOn();
    // 6000 reaches 102 (1000), 103 (5000) and 104 (2000), but neither 101 (50000) nor 105
    // (100000). With 102 then claimed, the save holds milestones in all three states: counting,
    // reached and claimed.
    game.Collect(6000);
    ASSERT_TRUE(AchievementSystem::LevelUp(game.Of(102)));
    ASSERT_EQ(game.Reached(), (std::vector<int32_t>{102, 103, 104}));

    // Saves the worlds and loads them back, so everything below is looked up again through game.
    game.host.feature.RoundTrip<WorldComponent>();
    EXPECT_TRUE(AchievementComponentSystem::IsActivate(game.Achievements()));
    EXPECT_EQ(game.Reached(), (std::vector<int32_t>{102, 103, 104})) << "indexed again in chain order";
    EXPECT_EQ(game.Listed(), (std::vector<int32_t>{102, 104, 103, 101}));
    EXPECT_EQ(game.Of(101).totalAchievementPoint, 6000);
    EXPECT_TRUE(AchievementSystem::IsMax(game.Of(102)));
    EXPECT_EQ(game.Of(103).GetComponent<economy::WrapLevelComponent>()->maxLevel, Achievement::kMaxLevel);
    EXPECT_FALSE(AchievementSystem::LevelUp(game.Of(102))) << "claimed once, after a load too";
    // 103 was reached but not claimed before the save, so its claim must still be open.
    EXPECT_TRUE(AchievementSystem::LevelUp(game.Of(103)));

    // The saved 6000 plus 44000 is exactly the 50000 of 101, so it is reached only if its sum
    // survived the load and still counts. It joins at the end, after the three indexed by the
    // load.
    game.Collect(44000);
    EXPECT_EQ(game.Reached(), (std::vector<int32_t>{102, 103, 104, 101}));
    EXPECT_EQ(game.host.feature.Errors(), std::vector<std::string>{});
}

// A save made while a world chained more achievements than its tables now hold: those were never listed, so
// never claimed, and go at the load; the others load as saved.
TEST(AchievementSave, AnAchievementTheTablesNoLongerHoldGoesAtTheLoad) {
    Game game(ChainOf({{5, 3}, {1, 5}, {2, 6}, {2, 7}}));
    game.SwitchOn();
    game.Collect(6000);
    ASSERT_TRUE(AchievementSystem::LevelUp(game.Of(101)));
    // The chain has rows for 101 to 104 only. Adding 105 straight to the dictionary puts an
    // achievement without a row into the save.
    economy::ConfigIdChildDictComponentSystem::AddToDict<Achievement>(
        AchievementComponentSystem::GetChildDict(game.Achievements()), game.Achievements(), 105);

    game.host.feature.RoundTrip<WorldComponent>();
    // Dropping the achievement is an expected part of the load and must not be reported as an
    // error.
    EXPECT_EQ(game.host.feature.Errors(), std::vector<std::string>{});
    EXPECT_EQ(economy::ConfigIdChildDictComponentSystem::Get(
                  AchievementComponentSystem::GetChildDict(game.Achievements()), 105),
              nullptr);
    EXPECT_EQ(game.Listed(), (std::vector<int32_t>{101, 102, 103, 104}));
    EXPECT_TRUE(AchievementSystem::IsMax(game.Of(101)));
    // 102 has a target of 100000, so its sum of 6000 is unfinished progress, and it has to outlast
    // the removal of 105.
    EXPECT_EQ(game.Of(102).totalAchievementPoint, 6000);
}

} // namespace
} // namespace production
