// A headless run of a new game's first producer with the shipped content: unlock it, let the operator views
// make and sell its items, level it through its three stars and reset it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/ProductionDriver.h"
#include "tests/support/ProductionHost.h"

namespace production {
namespace {

constexpr int64_t kFrameMs = 125;
constexpr float kFrameSeconds = 0.125f;

class ProducerRun : public ::testing::Test {
protected:
    ProducerRun() {
        host.NewGame();
        WorldSystem::Show(World1());
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] Producer& First() const {
        auto& lines = *World1().GetComponent<ProductionLineComponent>();
        return *ProducerComponentSystem::GetFirstChild(
            ProductionLineSystem::GetProducerComponent(*ProductionLineComponentSystem::GetFirstChild(lines)));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            host.feature.Frame(kFrameMs);
            driver.Frame(kFrameSeconds);
        }
    }

    /// Sells what the pot holds and keeps the expected balance: the pot keeps fractions, the wallet rounds
    /// half to even.
    void Sell() {
        const double pot = World1().saleMoney;
        EXPECT_EQ(WorldSystem::ClearMoney(World1()), pot);
        expected = std::nearbyint(expected + pot);
        ASSERT_EQ(economy::NumericHelper::GetMoney(), expected);
    }

    testsupport::ProductionHost host{{}, testsupport::ViewHandlers()};
    testsupport::ProductionDriver driver{host.Scene()};
    double expected = 100; // TbCommonConfig.OriginMoney
};

TEST_F(ProducerRun, TheFirstProducerIsUnlockedMakesItemsLevelsThroughThreeStarsAndIsReset) {
    ASSERT_EQ(economy::NumericHelper::GetMoney(), expected);
    WorldSystem::UnlockFirstChild(World1());
    Producer& first = First();
    ASSERT_TRUE(ProducerSystem::IsUnlock(first));
    ASSERT_TRUE(ProducerSystem::IsAvailable(first));
    ASSERT_EQ(economy::NumericHelper::GetMoney(), expected); // the first line and producer are free

    // Nothing is made before the new-producer window is closed.
    Frames(8);
    EXPECT_EQ(driver.itemsMade, 0);
    ASSERT_TRUE(ProducerSystem::ManualAvailable(first));

    // The game's first product takes 0.6 s, every later one 1 s at level 1; each sells for 3.
    Frames(5);
    EXPECT_EQ(driver.itemsSold, 1);
    Frames(8 * 9);
    EXPECT_EQ(driver.itemsSold, 10);
    EXPECT_EQ(World1().saleMoney, 30);
    EXPECT_EQ(World1().saleTimes, 10);
    Sell();

    struct Star {
        int32_t level, cats, gems, worldStars;
    };
    const Star stars[] = {{5, 2, 2, 1}, {15, 3, 4, 2}, {30, 4, 6, 3}};
    size_t next = 0;
    double made = driver.moneyIntoPot;
    while (ProducerSystem::GetLevel(first) < 40) {
        const double cost = ProducerSystem::GetLevelUpCost(first).doubleValue;
        ASSERT_EQ(cost, 3.0 * ProducerSystem::GetLevel(first));
        while (economy::NumericHelper::GetMoney() < cost) {
            Frames(8);
            Sell();
        }
        ASSERT_TRUE(ProducerSystem::LevelUp(first).levelled);
        expected -= cost;
        ASSERT_EQ(economy::NumericHelper::GetMoney(), expected);
        if (next < std::size(stars) && ProducerSystem::GetLevel(first) == stars[next].level) {
            EXPECT_EQ(ProducerSystem::GetPeopleCount(first), stars[next].cats);
            EXPECT_EQ(economy::NumericHelper::GetGem(), stars[next].gems);
            EXPECT_EQ(WorldSystem::GetStar(World1()), stars[next].worldStars);
            ++next;
        }
    }
    EXPECT_EQ(next, std::size(stars));
    // Every cat works: the pot got what the items were worth when they were made.
    EXPECT_GT(driver.moneyIntoPot, made);
    EXPECT_EQ(ProducerSystem::GetLevelUpCost(first).doubleValue, 120);
    EXPECT_FLOAT_EQ(static_cast<float>(ProducerIncome::GetIncome(first)), 3.0f + 0.6f * 39);

    // Three world stars are not the five the first reset needs; the get-stars offer adds three.
    EXPECT_TRUE(ProducerSystem::IsRequiredReset(first));
    EXPECT_FALSE(ProducerSystem::CanResetStar(first));
    WorldSystem::GetAddStar(World1());
    EXPECT_EQ(WorldSystem::GetStar(World1()), 6);
    ASSERT_TRUE(ProducerSystem::CanResetStar(first));

    // Producer 1's first reset is free; its view starts the stars and cats again.
    ASSERT_TRUE(ProducerSystem::Reset(first));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 6);
    EXPECT_EQ(economy::NumericHelper::GetMoney(), expected);
    EXPECT_EQ(ProducerSystem::GetLevel(first), 1);
    EXPECT_EQ(ProducerSystem::GetReset(first), 1);
    EXPECT_EQ(ProducerSystem::GetStar(first), 0);
    EXPECT_EQ(ProducerSystem::GetPeopleCount(first), 1);
    EXPECT_EQ(WorldSystem::GetStar(World1()), 6);
    EXPECT_EQ(ProducerSystem::GetLevelUpCost(first).doubleValue, 6);

    // One cat again, selling at twice the old price.
    const int32_t sold = driver.itemsSold;
    const double pot = World1().saleMoney;
    Frames(8);
    EXPECT_EQ(driver.itemsSold, sold + 1);
    EXPECT_EQ(World1().saleMoney, pot + 6);
    EXPECT_EQ(host.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
