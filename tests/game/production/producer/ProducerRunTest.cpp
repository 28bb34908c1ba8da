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
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"

namespace production {
namespace {

constexpr int64_t kFrameMs = 125;

class ProducerRun : public ::testing::Test {
protected:
    ProducerRun() {
        host.NewGame();
        EXPECT_TRUE(host.Run(host.EnterWorlds()).done);
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] Producer& First() const {
        auto& lines = *World1().GetComponent<ProductionLineComponent>();
        return *ProducerComponentSystem::GetFirstChild(
            ProductionLineSystem::GetProducerComponent(*ProductionLineComponentSystem::GetFirstChild(lines)));
    }

    void Frames(int count) { host.Frames(count, kFrameMs); }
    [[nodiscard]] size_t Made() const { return testsupport::NotesMade(World1()); }
    // The frames of the ride of the first note on the belt.
    [[nodiscard]] int Ride() const {
        const std::vector<economy::Item*> notes = testsupport::NotesOnTheBelt(World1());
        EXPECT_FALSE(notes.empty());
        return notes.empty() ? 0 : testsupport::RideFrames(*notes.front(), kFrameMs);
    }

    /// Sells what the pot holds and keeps the expected balance: the pot keeps fractions, the wallet rounds
    /// half to even.
    void Sell() {
        const double pot = World1().saleMoney;
        EXPECT_EQ(WorldSystem::ClearMoney(World1()), pot);
        expected = std::nearbyint(expected + pot);
        sold += pot;
        ASSERT_EQ(economy::NumericHelper::GetMoney(), expected);
    }

    testsupport::SceneHost host{MS_TEST_PATH(MS_STUDIO_CONTENT)};
    double expected = 100; // TbCommonConfig.OriginMoney
    double sold = 0;       // what the pot held when it was sold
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
    EXPECT_EQ(Made(), 0);
    ASSERT_TRUE(ProducerSystem::ManualAvailable(first));

    // The game's first product takes 0.6 s, every later one 1 s at level 1; each sells for 3 at the end
    // of its ride.
    Frames(5);
    EXPECT_EQ(Made(), 1);
    const int ride = Ride();
    ASSERT_LT(ride, 8 * 9);
    Frames(ride);
    EXPECT_EQ(World1().saleTimes, 1);
    Frames(8 * 9 - ride);
    EXPECT_EQ(Made(), 10);
    Frames(ride);
    EXPECT_EQ(World1().saleTimes, 10);
    EXPECT_EQ(World1().saleMoney, 30);
    EXPECT_EQ(World1().saleTimes, 10);
    Sell();

    struct Star {
        int32_t level, cats, gems, worldStars;
    };
    const Star stars[] = {{5, 2, 2, 1}, {15, 3, 4, 2}, {30, 4, 6, 3}};
    size_t next = 0;
    const double made = sold;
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
    EXPECT_GT(sold + World1().saleMoney, made);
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
    const int32_t sales = World1().saleTimes;
    const double pot = World1().saleMoney;
    Frames(8 + ride);
    EXPECT_EQ(World1().saleTimes, sales + 1);
    EXPECT_EQ(World1().saleMoney, pot + 6);
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
