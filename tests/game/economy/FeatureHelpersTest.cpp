/*
 * Checks the helpers that sell game steps for gems: finishing a timed wait, a level-up, a reset
 * and an unlock. The tests put the component under test on a plain holder entity, set the wallet's
 * gems, call the helper, then compare both the wallet and the component's state, so a refused step
 * must leave both as they were. The table-driven tests add the component at the start of a round
 * and remove it at the end, so one round's result cannot leak into the next. The unlock tests add
 * a chain of two things beside the same wallet.
 */
#include "game/economy/FeatureHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/PlayerInfoComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "tests/support/FeatureHost.h"

namespace economy {
namespace {

using config::CurrencyInfo;
using config::CurrencyType;
using testsupport::Holder;

// Id of the configuration row below, not a duration; the length of the wait is the row's 120'000
// ms.
constexpr int32_t kTwoMinutes = 1;

CurrencyInfo Gems(int32_t n) {
    return {CurrencyType::Gem, 0, n};
}

// The single row prices a wait of 120'000 ms at 40 gems, less 2 for each whole minute already run.
testsupport::FeatureConfig HelperConfig() {
    testsupport::FeatureConfig config;
    config.Row<config::TbAvailable>({{}, kTwoMinutes, 120'000, CurrencyType::Gem, 40, 2});
    return config;
}

class PaidSteps : public ::testing::Test {
protected:
    // The host comes first because the wallet and the holder are references into its scene, and
    // members are initialised in the order they are declared.
    testsupport::FeatureHost host{HelperConfig()};
    PlayerInfoComponent& wallet = host.Scene().AddComponent<PlayerInfoComponent>();
    Holder& thing = host.Scene().AddComponent<Holder>();

    void SetGems(int32_t n) { PlayerInfoComponentSystem::SetGem(wallet, n); }
};

TEST_F(PaidSteps, FinishingWithGemsPaysThePriceOfTheMinutesRun) {
    struct Case {
        const char* what;
        int32_t gems;
        bool paid;
        int32_t gemsAfter;
    };
    // The price is 40 - 1 x 2 = 38, so 38 gems are just enough and leave 0, while 37 are refused
    // and stay in the wallet.
    const Case cases[] = {
        {"enough for the lowered price", 38, true, 0},
        {"one short", 37, false, 37},
    };
    for (const Case& c : cases) {
        AvailableComponent& available = thing.AddComponent<AvailableComponent>(kTwoMinutes);
        AvailableComponentSystem::StartAction(available, framework::TimerInvokeType::ProducerAvailable);
        available.actionTimer->restTime = 59'000; // 61 ticks run: one whole minute
        // The cost is worked out from the timer here, so this must follow the change to restTime;
        // the payment below then takes 38 instead of 40.
        AvailableComponentSystem::RefreshCurrencyCostByTime(available);
        SetGems(c.gems);
        EXPECT_EQ(AvailableHelper::AvailableByCurrency(available), c.paid) << c.what;
        EXPECT_EQ(wallet.gem, c.gemsAfter) << c.what;
        EXPECT_EQ(available.isAvailable, c.paid) << c.what;
        // Paying ends the wait and drops its timer; a refusal leaves the timer in place.
        EXPECT_EQ(AvailableComponentSystem::HasTimer(available), !c.paid) << c.what;
        thing.RemoveComponent<AvailableComponent>();
    }
}

TEST_F(PaidSteps, NothingIsPaidOnceTheThingIsAvailable) {
    AvailableComponent& available = thing.AddComponent<AvailableComponent>(kTwoMinutes);
    // Makes the thing available without a payment. The 500 gems set next are far above the price
    // of 40, so the refusals cannot come from a lack of gems.
    AvailableComponentSystem::Available(available);
    SetGems(500);
    EXPECT_FALSE(AvailableHelper::CanAvailableByCurrency(available));
    EXPECT_FALSE(AvailableHelper::AvailableByCurrency(available));
    EXPECT_EQ(wallet.gem, 500);
}

TEST_F(PaidSteps, ALevelUpIsPaidBelowTheMaximumOnly) {
    struct Case {
        const char* what;
        int32_t gems;
        int32_t level;
        bool levelled;
    };
    // The price is 10 and the maximum level 5. The first two rows differ by one gem; the last has
    // plenty of gems, so its refusal comes from the level alone.
    const Case cases[] = {
        {"affordable", 10, 4, true},
        {"not affordable", 9, 4, false},
        {"at the maximum, affordable", 100, 5, false},
    };
    for (const Case& c : cases) {
        WrapLevelComponent& level = thing.AddComponent<WrapLevelComponent>();
        WrapLevelComponentSystem::SetMaxLevel(level, 5);
        level.level = c.level;
        level.exp = 3;
        SetGems(c.gems);
        // The check has to run before the purchase: after the first row's level-up the wallet
        // holds 0 gems, and the same question would get the opposite answer.
        EXPECT_EQ(LevelHelper::CanLevelUp(level, Gems(10)), c.levelled) << c.what;
        EXPECT_EQ(LevelHelper::LevelUp(level, Gems(10)), c.levelled) << c.what;
        EXPECT_EQ(level.level, c.levelled ? c.level + 1 : c.level) << c.what;
        EXPECT_EQ(wallet.gem, c.levelled ? c.gems - 10 : c.gems) << c.what;
        EXPECT_EQ(level.exp, 3.0f) << c.what << ": experience is not touched";
        thing.RemoveComponent<WrapLevelComponent>();
    }
}

TEST_F(PaidSteps, AResetIsPaidWhenItIsDue) {
    struct Case {
        const char* what;
        int32_t gems;
        int32_t level;
        int32_t resets;
        bool reset;
    };
    // A reset is due at level 5 with fewer than 2 resets done. Each row after the first breaks one
    // condition: the gems, the level, then the count.
    const Case cases[] = {
        {"due and affordable", 7, 5, 0, true},
        {"due, not affordable", 6, 5, 0, false},
        {"below the maximum level", 7, 4, 0, false},
        {"limit reached", 7, 5, 2, false},
    };
    for (const Case& c : cases) {
        WrapLevelComponent& level = thing.AddComponent<WrapLevelComponent>();
        WrapLevelComponentSystem::SetMaxLevel(level, 5);
        level.level = c.level;
        WrapResetComponent& reset = WrapResetComponentFactory::NewComponent(thing);
        WrapResetComponentSystem::SetMaxReset(reset, 2);
        reset.reset = c.resets;
        SetGems(c.gems);
        EXPECT_EQ(ResetHelper::CanReset(reset, Gems(7)), c.reset) << c.what;
        EXPECT_EQ(ResetHelper::Reset(reset, Gems(7)), c.reset) << c.what;
        EXPECT_EQ(reset.reset, c.reset ? c.resets + 1 : c.resets) << c.what;
        // A paid reset also reaches the level component on the same holder and puts it back to 1,
        // not 0.
        EXPECT_EQ(level.level, c.reset ? 1 : c.level) << c.what;
        EXPECT_EQ(wallet.gem, c.reset ? 0 : c.gems) << c.what;
        thing.RemoveComponent<WrapResetComponent>();
        thing.RemoveComponent<WrapLevelComponent>();
    }
}

// An owner with a chain of two things, each with its unlock stage.
class Unlocking : public PaidSteps {
protected:
    // This body runs after the member initialisers below, so the owner, the dictionary and its
    // index already exist when the children are added. The config id is attached before AddToDict,
    // which gets no id as an argument.
    Unlocking() {
        for (const int32_t id : {1, 2}) {
            Holder& child = owner.AddChild<Holder>();
            child.AddComponent<ConfigIdComponent>(id);
            child.AddComponent<WrapUnlockComponent>();
            ConfigIdChildDictComponentSystem::AddToDict(dict, child);
        }
    }
    // The lookup is dereferenced without a check, so `id` must be one the constructor added: 1 or
    // 2.
    WrapUnlockComponent& Stage(int32_t id) const {
        return *ConfigIdChildDictComponentSystem::Get(dict, id)->GetComponent<WrapUnlockComponent>();
    }
    // Keeps the order and any duplicates of the index, so ElementsAre would notice a thing entered
    // twice.
    std::vector<int32_t> Unlocked() const {
        std::vector<int32_t> ids;
        for (const auto& child : index.list)
            ids.push_back(child->GetComponent<ConfigIdComponent>()->configId);
        return ids;
    }

    Holder& owner = host.Scene().AddChild<Holder>();
    ConfigIdChildDictComponent& dict = owner.AddComponent<ConfigIdChildDictComponent>();
    ConfigIdUnlockChildDictComponent& index = dict.AddComponent<ConfigIdUnlockChildDictComponent>();
};

TEST_F(Unlocking, AnUnlockEntersTheThingInItsChainsIndexOnce) {
    // Stage 2 opens while stage 1 is still locked, so the chain need not be opened in order.
    EXPECT_TRUE(WrapUnlockComponentSystem::CanUnlock(Stage(2)));
    EXPECT_TRUE(WrapUnlockComponentSystem::Unlock(Stage(2), owner));
    EXPECT_FALSE(WrapUnlockComponentSystem::Unlock(Stage(2), owner));
    EXPECT_TRUE(WrapUnlockComponentSystem::IsUnlock(*Stage(2).Parent()));
    EXPECT_FALSE(WrapUnlockComponentSystem::IsUnlock(*Stage(1).Parent()));
    EXPECT_THAT(Unlocked(), ::testing::ElementsAre(2));
    EXPECT_EQ(index.latestUnlockConfigId, 2);
}

TEST_F(Unlocking, APaidUnlockPaysOnceAndOnlyWhenItCan) {
    SetGems(15);
    EXPECT_FALSE(WrapUnlockComponentSystem::Unlock(Stage(1), owner, Gems(20)));
    EXPECT_FALSE(Stage(1).isUnlock);
    EXPECT_TRUE(WrapUnlockComponentSystem::Unlock(Stage(1), owner, Gems(10)));
    EXPECT_EQ(wallet.gem, 5);
    // 5 gems are left and the price is 1, so this refusal comes from the stage being open already,
    // not from the wallet.
    EXPECT_FALSE(WrapUnlockComponentSystem::CanUnlock(Stage(1), Gems(1)));
    EXPECT_FALSE(WrapUnlockComponentSystem::Unlock(Stage(1), owner, Gems(1)));
    EXPECT_EQ(wallet.gem, 5) << "a second unlock does not pay";
    EXPECT_THAT(Unlocked(), ::testing::ElementsAre(1));
}

} // namespace
} // namespace economy
