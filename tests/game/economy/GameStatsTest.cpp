/*
 * Checks a saved set of one-way flags that record what a player has done. A flag's enum number is
 * its key in a map to bool, which gives three states: absent, present as false, and true. The
 * tests cover how the calls move a flag between these states, how a published money event sets
 * one, and what happens when the map is missing or goes through a save. An absent flag reads as
 * false.
 */
#include "game/economy/GameStatsComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/economy/WalletEvents.h"
#include "game/framework/EntityEventSystem.h"
#include "tests/support/EconomyHost.h"
#include "tests/support/SaveRoundTrip.h"

namespace economy {
namespace {

using namespace GameStatsComponentSystem;

class GameStats : public ::testing::Test {
protected:
    testsupport::EconomyHost host;
    // Sits in the scene the events are published to; the money event test relies on that, since it
    // never sets the flag itself.
    GameStatsComponent& stats = host.Scene().AddComponent<GameStatsComponent>();
};

// The numbers are the keys inside saved maps, so inserting an entry in the middle of the enum
// would make an older save answer for a different flag. A new flag needs an unused number, a row
// here and a higher size below.
TEST_F(GameStats, EveryFlagKeepsItsSavedNumber) {
    struct Case {
        GameStatsType type;
        int32_t number;
    };
    const Case cases[] = {{GameStatsType::HasGotMoney, 0},
                          {GameStatsType::HasGotGem, 1},
                          {GameStatsType::HasGotMusicalCoin, 2},
                          {GameStatsType::HasEnterGame, 3},
                          {GameStatsType::HasWorldProgress, 4},
                          {GameStatsType::HasClickGreat, 5},
                          {GameStatsType::HasClickResearchBtn, 6},
                          {GameStatsType::HasMoneyUpgradeResearch, 7},
                          {GameStatsType::HasClickSaleBtn, 8},
                          {GameStatsType::HasSecondClickSaleBtn, 9},
                          {GameStatsType::HasRate, 10},
                          {GameStatsType::HasClickUnlockFirstChildBtn, 11},
                          {GameStatsType::HasClickOpenUpgradeBtn, 12},
                          {GameStatsType::HasSecondClickOpenUpgradeBtn, 13},
                          {GameStatsType::HasClickRareItem, 14},
                          {GameStatsType::HasClickTurntableBtn, 15},
                          {GameStatsType::HasClickPiggyBankBtn, 16},
                          {GameStatsType::HasClickIllustratedBtn, 17},
                          {GameStatsType::HasClickAchievementBtn, 18},
                          {GameStatsType::HasClickUpgradeProducerBtn, 19},
                          {GameStatsType::HasSecondClickUpgradeProducerBtn, 20},
                          {GameStatsType::HasClickCloseUpgradeBtn, 21},
                          {GameStatsType::HasSecondClickCloseUpgradeBtn, 22},
                          {GameStatsType::FirstTimeProduction, 23},
                          {GameStatsType::HasClickRewardInEnvironmentBtn, 24},
                          {GameStatsType::HasClickFlyingObjectBtn, 25},
                          {GameStatsType::HasClickUnlockProductionLineBtn, 26}};
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int32_t>(c.type), c.number);
        // Grows the map by one for each distinct key; two flags sharing a number would leave it
        // below 27.
        SetBool(stats, c.type);
    }
    // Each flag has a key of its own.
    EXPECT_EQ(stats.boolDict->Size(), 27u);
}

// A read that added its key would turn absent into false, and a later TryAdd would then wrongly
// report the flag as already there.
TEST_F(GameStats, ReadingNeverAddsAKey) {
    EXPECT_FALSE(GetBool(stats, GameStatsType::HasClickGreat));
    EXPECT_EQ(stats.boolDict->Size(), 0u);
}

TEST_F(GameStats, FlagsGoFromAbsentToFalseToTrueAndNeverBack) {
    // TryAdd returns whether it added the key, and it adds it as false: the second call finds the
    // key, and the flag still reads false.
    EXPECT_TRUE(TryAdd(stats, GameStatsType::HasClickRareItem));
    EXPECT_FALSE(TryAdd(stats, GameStatsType::HasClickRareItem));
    EXPECT_FALSE(GetBool(stats, GameStatsType::HasClickRareItem));

    // A value of 0 adds the key as false and 5 turns it true; the later 0 and -3 must not turn it
    // back.
    CheckValue(stats, GameStatsType::HasGotGem, 0);
    EXPECT_TRUE(stats.boolDict->Contains(static_cast<int32_t>(GameStatsType::HasGotGem)));
    EXPECT_FALSE(GetBool(stats, GameStatsType::HasGotGem));
    CheckValue(stats, GameStatsType::HasGotGem, 5);
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasGotGem));
    CheckValue(stats, GameStatsType::HasGotGem, 0);
    CheckValue(stats, GameStatsType::HasGotGem, -3);
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasGotGem));

    // Turns the key that TryAdd left as false into true; the TryAdd after it must not overwrite
    // that with false.
    SetBool(stats, GameStatsType::HasClickRareItem);
    EXPECT_FALSE(TryAdd(stats, GameStatsType::HasClickRareItem));
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasClickRareItem));
}

TEST_F(GameStats, AnyMoneyRefreshAboveZeroRecordsMoney) {
    auto& events = *framework::EntityEventSystem::Instance();
    // The event with 0 goes first, because a flag that 1 has set does not return to false.
    events.Publish(host.Scene(), MoneyRefreshEvent{0});
    EXPECT_FALSE(GetBool(stats, GameStatsType::HasGotMoney));
    events.Publish(host.Scene(), MoneyRefreshEvent{1});
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasGotMoney));
}

TEST_F(GameStats, ASaveWithoutTheMapStartsOneOnTheFirstFlag) {
    // A null map stands for a save that held none. GetBool must answer false without it, and
    // SetBool must create it before storing the flag.
    stats.boolDict.reset();
    EXPECT_FALSE(GetBool(stats, GameStatsType::HasRate));
    SetBool(stats, GameStatsType::HasRate);
    EXPECT_TRUE(GetBool(stats, GameStatsType::HasRate));
}

TEST(GameStatsLoad, FlagsSurviveASaveAndLoad) {
    std::vector<uint8_t> bytes;
    {
        // The first host has a block of its own, so it is destroyed before the second is built and
        // nothing but the bytes carries over. The flags read below therefore come from the load.
        testsupport::EconomyHost first;
        auto& saved = first.Scene().AddComponent<GameStatsComponent>();
        SetBool(saved, GameStatsType::HasClickSaleBtn);
        SetBool(saved, GameStatsType::HasSecondClickSaleBtn);
        bytes = testsupport::SaveFileBytes({&saved});
    }
    testsupport::EconomyHost second;
    testsupport::LoadSaveFile(second.Scene(), bytes);
    const auto& loaded = *second.Scene().GetComponent<GameStatsComponent>();
    EXPECT_TRUE(GetBool(loaded, GameStatsType::HasClickSaleBtn));
    EXPECT_TRUE(GetBool(loaded, GameStatsType::HasSecondClickSaleBtn));
    // Not set before the save, so the load must not bring it in as true.
    EXPECT_FALSE(GetBool(loaded, GameStatsType::HasGotMoney));
}

} // namespace
} // namespace economy
