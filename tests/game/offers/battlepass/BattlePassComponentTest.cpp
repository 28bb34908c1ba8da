/*
 * Builds battle-pass tiers from small config tables and checks how points fill them, how rewards
 * are claimed and how the feature is switched on. Points enter as a PassPoints reward through
 * host.GivePoints and flow along the chain of tiers, raising events on the way. Those events are
 * noted by name in one list shared by the whole test binary. Making a host empties that list, and
 * a test empties it again when its own set-up must not be counted.
 */
#include "game/offers/battlepass/BattlePassComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/NumericHelper.h"
#include "tests/game/offers/battlepass/BattlePassHost.h"

namespace offers {
namespace {

using bptest::BattlePassHost;
using bptest::LevelOf;
using bptest::Noted;
using bptest::TierRow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The order is kept, since the tests compare it with the order of the chain.
std::vector<int32_t> TierIds(const BattlePassComponent& pass) {
    return bptest::DictIds(BattlePassComponentSystem::GetChildDict(pass));
}

// -- The chain ---------------------------------------------------------------------------------------------

TEST(BattlePassTiers, ANewGameHasOneTierPerRowOfTheChainInChainOrder) {
    testsupport::FeatureConfig config;
    // The links run 1, 3, 2 and a next id of 0 ends the chain, so the tiers follow the links and
    // not the order of the rows.
    config.Rows<config::TbBattlePass>({TierRow(1, 3, 100), TierRow(2, 0, 300, 4), TierRow(3, 2, 200)});
    BattlePassHost host(config);
    EXPECT_THAT(TierIds(host.Pass()), ElementsAre(1, 3, 2));
    // Third in the chain, though its config id is 2. A fresh tier starts at level 1 with no
    // points, and takes its requirement of 300 and its top level of 4 from the row.
    const economy::WrapLevelComponent& third = LevelOf(host.Tier(2));
    EXPECT_EQ(third.level, 1);
    EXPECT_EQ(third.exp, 0);
    EXPECT_EQ(third.totalExp, 300);
    EXPECT_EQ(third.maxLevel, 4);
    const auto& id = *host.Tier(3).GetComponent<economy::ConfigIdComponent>();
    EXPECT_EQ(id.nextConfigId, 2);
    EXPECT_EQ(BattlePassComponentSystem::GetCurrentChild(host.Pass()), &host.Tier(1));
    EXPECT_FALSE(BattlePassComponentSystem::IsActivate(host.Pass()));
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST(BattlePassTiers, AChainWithoutItsFirstRowHasNoTiersAndIsCompleteAtOnce) {
    testsupport::FeatureConfig config;
    // The chain is entered at id 1, so row 2 alone is never reached.
    config.Rows<config::TbBattlePass>({TierRow(2, 0, 100)});
    BattlePassHost host(config);
    EXPECT_THAT(TierIds(host.Pass()), IsEmpty());
    // With no tiers there is none left incomplete, so this is true. The bar below has to give 0
    // here and not divide by a total of nothing.
    EXPECT_TRUE(BattlePassComponentSystem::IsAllChildMax(host.Pass()));
    EXPECT_EQ(BattlePassComponentSystem::GetProgress(host.Pass()), 0);
    // The points find no tier to go to and raise no event.
    host.GivePoints(50);
    EXPECT_THAT(Noted(), IsEmpty());
}

// -- Pouring points ----------------------------------------------------------------------------------------

TEST(BattlePassTiers, PointsArePouredInChainOrderAndWhatIsLeftFlowsIntoTheNextTiers) {
    struct Case {
        const char* name;
        int32_t before; // points poured first, their events not counted
        int32_t points;
        std::vector<int32_t> levels; // of tiers 1, 2, 3 after
        float thirdExp;
        size_t addExpEvents;
        size_t levelUpEvents;
    };
    // In the first row tier 1 holds 30 and takes 70 of the 250, tier 2 takes 100, and tier 3 keeps
    // the last 80: three add events and two level-ups. Pouring 0 still raises one add event while
    // a tier is open. Of 1000 points the tiers take 300 and the rest is dropped, and once all are
    // complete no event comes.
    const Case cases[] = {
        {"250 onto a first tier holding 30", 30, 250, {2, 2, 1}, 80, 3, 2},
        {"exactly what the first tier needs", 30, 70, {2, 1, 1}, 0, 1, 1},
        {"nothing", 30, 0, {1, 1, 1}, 0, 1, 0},
        {"more than every tier needs", 0, 1000, {2, 2, 2}, 0, 3, 3},
        {"points once every tier is complete", 300, 50, {2, 2, 2}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        BattlePassHost host(bptest::ThreeTiers());
        host.GivePoints(c.before);
        // Drops the events of the first pour, which raises one even when it pours 0.
        Noted().clear();
        host.GivePoints(c.points);
        std::vector<int32_t> levels;
        for (int32_t id : {1, 2, 3})
            levels.push_back(LevelOf(host.Tier(id)).level);
        EXPECT_EQ(levels, c.levels) << c.name;
        EXPECT_EQ(LevelOf(host.Tier(3)).exp, c.thirdExp) << c.name;
        EXPECT_EQ(BattlePassHost::Count("BattlePassAddExpEvent"), c.addExpEvents) << c.name;
        EXPECT_EQ(BattlePassHost::Count("BattlePassLevelUpEvent"), c.levelUpEvents) << c.name;
        // Compared as a std::string because the names are char pointers, and comparing two
        // pointers would not compare their text. With exactly 70 points nothing is left for tier
        // 2.
        if (c.name == std::string("exactly what the first tier needs")) {
            EXPECT_EQ(LevelOf(host.Tier(2)).exp, 0) << c.name;
        }
    }
}

TEST(BattlePassTiers, ATierOfSeveralLevelsCountsEveryPointOnceAndATierCompleteFromTheStartIsSkipped) {
    // Tier 1 takes two level-ups of 100, tier 2 is complete at level 1, tier 3 takes one of 100.
    testsupport::FeatureConfig config;
    config.Rows<config::TbBattlePass>({TierRow(1, 2, 100, 3), TierRow(2, 3, 100, 1), TierRow(3, 0, 100)});
    BattlePassHost host(config);
    // Its top level is 1, where each tier starts, so it is complete and its normal reward can be
    // taken before any point is poured.
    EXPECT_TRUE(BattlePassSystem::IsMax(host.Tier(2)));
    EXPECT_TRUE(BattlePassSystem::CanGetNormalReward(host.Tier(2)));

    host.GivePoints(250);
    EXPECT_EQ(LevelOf(host.Tier(1)).level, 3);
    // The pour passes over the complete tier and leaves nothing in it.
    EXPECT_EQ(LevelOf(host.Tier(2)).exp, 0);
    // 200 went into tier 1's two levels; the other 50 are tier 3's.
    EXPECT_EQ(LevelOf(host.Tier(3)).level, 1);
    EXPECT_EQ(LevelOf(host.Tier(3)).exp, 50);
    // Both belong to tier 1, going from level 1 to 2 and from 2 to 3. The tier that began complete
    // raises none.
    EXPECT_EQ(BattlePassHost::Count("BattlePassLevelUpEvent"), 2u);
    // The bar counts a complete tier by one level's requirement.
    EXPECT_FLOAT_EQ(BattlePassComponentSystem::GetProgress(host.Pass()), (100.0f + 100.0f + 50.0f) / 300.0f);
}

TEST(BattlePassTiers, TheOverallBarCountsCompleteTiersWholeAndTheOthersByTheirPoints) {
    BattlePassHost host(bptest::ThreeTiers());
    economy::WrapLevelComponent& first = LevelOf(host.Tier(1));
    // Set by hand to give a complete tier 40 points of its own. They must not count on top of its
    // whole 100, so the bar reads 100 + 40 + 0 of 300.
    first.level = 2;
    first.exp = 40;
    LevelOf(host.Tier(2)).exp = 40;
    EXPECT_FLOAT_EQ(BattlePassComponentSystem::GetProgress(host.Pass()), 140.0f / 300.0f);
    // The current tier is the first one in the chain that is not complete.
    EXPECT_EQ(BattlePassComponentSystem::GetCurrentChild(host.Pass()), &host.Tier(2));
    EXPECT_FALSE(BattlePassComponentSystem::IsAllChildMax(host.Pass()));
}

TEST(BattlePassTiers, PassPointsWithoutABattlePassAreNotGrantedAndTheLossIsLogged) {
    BattlePassHost host;
    // Taken away after the new game was made, so the reward arrives with no pass to receive it.
    // The log then has to name the reward and the count that was lost.
    host.Scene().RemoveComponent<BattlePassComponent>();
    host.GivePoints(20);
    EXPECT_THAT(host.Errors(), ElementsAre("no battle pass for reward PassPoints, count 20 not granted"));
}

// -- Rewards and red dots ----------------------------------------------------------------------------------

TEST(BattlePassTiers, EachRewardOfACompleteTierIsTakenOnceAndTheHighOneOnlyWithThePremiumTrack) {
    struct Case {
        bool premium;
        bool normal;
        bool high;
        int32_t gems;  // tier 1's normal reward is 1 gem
        int32_t coins; // its high reward 1 musical coin
    };
    const Case cases[] = {{false, true, false, 1, 0}, {true, true, true, 1, 1}};
    for (const Case& c : cases) {
        // A new host for each case, so that claims and wallet changes do not carry over.
        BattlePassHost host(bptest::ThreeTiers());
        host.Premium().hasPurchased = c.premium;
        BattlePass& tier = host.Tier(1);
        // An incomplete tier gives neither.
        EXPECT_FALSE(BattlePassSystem::GetNormalReward(tier)) << c.premium;
        EXPECT_FALSE(BattlePassSystem::GetHighReward(tier)) << c.premium;
        EXPECT_THAT(Noted(), IsEmpty()) << c.premium;

        // Exactly what tier 1 needs, so it alone becomes complete.
        host.GivePoints(100);
        Noted().clear();
        // Wallets are compared by their change, so the amounts a new game starts with do not
        // matter.
        const int32_t gems = economy::NumericHelper::GetGem();
        const int32_t coins = economy::NumericHelper::GetMusicalCoin();
        EXPECT_EQ(BattlePassSystem::GetNormalReward(tier), c.normal) << c.premium;
        EXPECT_EQ(BattlePassSystem::GetHighReward(tier), c.high) << c.premium;
        // The second claim of each reward returns false, and the event counts and wallet changes
        // below show that it pays nothing.
        EXPECT_FALSE(BattlePassSystem::GetNormalReward(tier)) << c.premium;
        EXPECT_FALSE(BattlePassSystem::GetHighReward(tier)) << c.premium;
        // A claim refused for lack of the premium track must not mark the reward as taken, or a
        // later purchase could no longer unlock it.
        EXPECT_EQ(tier.hasGainHighReward, c.high) << c.premium;
        EXPECT_EQ(economy::NumericHelper::GetGem() - gems, c.gems) << c.premium;
        EXPECT_EQ(economy::NumericHelper::GetMusicalCoin() - coins, c.coins) << c.premium;
        EXPECT_EQ(BattlePassHost::Count("BattlePassGetNormalRewardEvent"), 1u) << c.premium;
        EXPECT_EQ(BattlePassHost::Count("BattlePassGetHighRewardEvent"), c.high ? 1u : 0u) << c.premium;
    }
}

TEST(BattlePassTiers, ATierRowWithoutItsHighRewardFailsTheClaimAndTheRewardStaysToTake) {
    testsupport::FeatureConfig config;
    config::DocBattlePass row = TierRow(1, 0, 100);
    // TierRow lists the normal reward first and the high one second, so this removes only the high
    // one.
    row.RewardSet.RewardList.pop_back();
    config.Rows<config::TbBattlePass>({row});
    BattlePassHost host(config);
    host.Premium().hasPurchased = true;
    host.GivePoints(100);
    BattlePass& tier = host.Tier(1);
    EXPECT_THROW(BattlePassSystem::GetHighReward(tier), std::out_of_range);
    // The exception has to come before the reward is marked as taken; otherwise the player would
    // lose it without being paid.
    EXPECT_FALSE(tier.hasGainHighReward);
    // The normal reward is still in the row, and the failed claim does not block it.
    EXPECT_TRUE(BattlePassSystem::GetNormalReward(tier));
}

TEST(BattlePassTiers, RedDotsShowRewardsToTakeAndTheHighOnesOnlyWithThePremiumTrack) {
    struct Case {
        bool premium;
        bool complete;
        bool normalTaken;
        bool highTaken;
        bool redDot;
    };
    // Without the premium track an untaken high reward gives no dot (third case); with it, the
    // same state does (fourth case). In the last case the high reward is taken and the normal one
    // alone keeps the dot.
    const Case cases[] = {
        {false, false, false, false, false}, {false, true, false, false, true}, {false, true, true, false, false},
        {true, true, true, false, true},     {true, true, true, true, false},   {true, true, false, true, true},
    };
    for (const Case& c : cases) {
        BattlePassHost host(bptest::ThreeTiers());
        host.Premium().hasPurchased = c.premium;
        // Completes tier 1 only, so the other tiers have nothing to take and cannot light the dot
        // themselves.
        if (c.complete) host.GivePoints(100);
        BattlePass& tier = host.Tier(1);
        // The flags are set directly, so combinations can be tried without making the claims, such
        // as a taken high reward beside an untaken normal one.
        tier.hasGainNormalReward = c.normalTaken;
        tier.hasGainHighReward = c.highTaken;
        EXPECT_EQ(BattlePassComponentSystem::HasRedDot(host.Pass()), c.redDot)
            << c.premium << c.complete << c.normalTaken << c.highTaken;
    }
}

// -- The switch --------------------------------------------------------------------------------------------

TEST(BattlePassTiers, TheSwitchTurnsOnOnceFromTheActivationStepWithItsEvent) {
    BattlePassHost host;
    const economy::FeatureActivator* step =
        framework::EntityEventSystem::Instance()->Slots<economy::FeatureActivateSteps>().Find(
            economy::FeatureActivateStep::BattlePassFeatureActivate);
    // Stops the test here if no step is registered, since the pointer is called below.
    ASSERT_NE(step, nullptr);
    // Stands in for a producer; the id and level that matter are passed beside it in each call.
    framework::Entity& producer = host.Scene().AddChild<testsupport::Holder>();
    // TbFeature row 30: producer 12 at level 5.
    struct Step {
        int32_t id;
        int32_t level;
        bool active;
        size_t events;
    };
    // The steps run in order on one host, so each starts from the state the last one left, and the
    // event counts are running totals. Level 4 is too low and producer 11 is the wrong one;
    // producer 12 at level 5 turns the pass on. The last step leaves it on and adds no second
    // event.
    const Step steps[] = {{12, 4, false, 0}, {11, 9, false, 0}, {12, 5, true, 1}, {13, 9, true, 1}};
    for (const Step& s : steps) {
        (*step)(host.Scene(), {producer, s.id, s.level});
        EXPECT_EQ(BattlePassComponentSystem::IsActivate(host.Pass()), s.active) << s.id << " " << s.level;
        EXPECT_EQ(BattlePassHost::Count("BattlePassActivateEvent"), s.events) << s.id << " " << s.level;
    }
}

} // namespace
} // namespace offers
