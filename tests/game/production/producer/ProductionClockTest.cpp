// The production clock of the operator views (the production driver until the scene replaces it) on the
// shipped content: a product's time is fixed as it begins, the first products of a game are quick, and a
// long frame makes every product whose time it holds, so the studio earns the same at any frame rate.

#include <gtest/gtest.h>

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

// Rare notes are left out: which products come out rare depends on the order the operators finish in, and
// the runs below compare what the frames make, not what the dice give.
testsupport::FeatureConfig WithoutRareNotes() {
    config::DocProducerConfig row = testsupport::ShippedRows<config::TbProducerConfig>().front();
    row.RareItemRandom = 0;
    return testsupport::FeatureConfig().Row<config::TbProducerConfig>(row);
}

class ProductionClock {
public:
    ProductionClock() {
        host.NewGame();
        WorldSystem::Show(World1());
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] Producer& ProducerOf(int32_t line, int32_t id) const {
        auto& lines = *World1().GetComponent<ProductionLineComponent>();
        return *ProducerComponentSystem::GetChild(
            ProductionLineSystem::GetProducerComponent(*ProductionLineComponentSystem::GetChild(lines, line)), id);
    }

    /// `ms` of game time in frames of `frameMs`.
    void Run(int64_t ms, int64_t frameMs) {
        for (int64_t done = 0; done < ms; done += frameMs) {
            host.feature.Frame(frameMs);
            driver.Frame(static_cast<float>(frameMs) / 1000.0f);
        }
    }

    testsupport::ProductionHost host{WithoutRareNotes(), testsupport::ViewHandlers()};
    testsupport::ProductionDriver driver{host.Scene()};
};

/// Every producer of world 1 at work, levelled apart so that their products take different times, many of
/// them shorter than the longest frame below; what two minutes of production in frames of `frameMs` sell for.
double TwoMinutesOfWorldOne(int64_t frameMs) {
    ProductionClock clock;
    clock.host.AcquireEverything(1);
    int32_t rank = 0;
    testsupport::ForEachProducer(clock.World1(), [&](Producer& producer) {
        const int32_t level = 5 + 9 * rank++;
        while (ProducerSystem::GetLevel(producer) < level && ProducerSystem::LevelUp(producer).levelled) {
        }
    });
    clock.Run(2 * 60 * 1000, frameMs);
    EXPECT_EQ(clock.host.feature.Errors(), std::vector<std::string>{});
    return clock.driver.moneyIntoPot;
}

TEST(ProductionClockRun, LongFramesEarnWhatSixtyFramesASecondEarn) {
    const double smooth = TwoMinutesOfWorldOne(16);
    ASSERT_GT(smooth, 0);
    for (const int64_t frameMs : {100, 250, 1000})
        EXPECT_NEAR(TwoMinutesOfWorldOne(frameMs) / smooth, 1.0, 0.01) << frameMs << " ms frames";
}

// Frames of 125 ms add up without rounding in single precision.
constexpr int64_t kFrameMs = 125;

class ProductionClockTest : public ::testing::Test, public ProductionClock {
protected:
    void Run(int64_t ms) { ProductionClock::Run(ms, kFrameMs); }
};

TEST_F(ProductionClockTest, AProductKeepsTheTimeItBeganWithAndALevelCountsFromTheNextOne) {
    WorldSystem::UnlockFirstChild(World1());
    Producer& first = ProducerOf(1, 1);
    ASSERT_TRUE(ProducerSystem::ManualAvailable(first));
    economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1000, 0});

    // The game's first product takes 0.6 s, the next one 1 s at level 1.
    Run(625);
    ASSERT_EQ(driver.itemsMade, 1);
    Run(500);
    // Half way through it, level 4 makes products take 1 / 1.12 s; this one still takes its second.
    while (ProducerSystem::GetLevel(first) < 4)
        ASSERT_TRUE(ProducerSystem::LevelUp(first).levelled);
    ASSERT_EQ(ProducerSystem::GetPeopleCount(first), 1);
    ASSERT_FLOAT_EQ(ProducerIncome::GetAProductFinishTime(first), 1.0f / 1.12f);
    Run(375);
    EXPECT_EQ(driver.itemsMade, 1);
    Run(125);
    EXPECT_EQ(driver.itemsMade, 2);
    // The next one takes the new time.
    Run(750);
    EXPECT_EQ(driver.itemsMade, 2);
    Run(125);
    EXPECT_EQ(driver.itemsMade, 3);
}

TEST_F(ProductionClockTest, EveryProductBegunBeforeTheGamesFirstOneIsFinishedTakesItsTime) {
    host.AcquireEverything(1);
    // Every cat of the world begins at once, and each first product takes 0.6 s.
    Run(500);
    EXPECT_EQ(driver.itemsMade, 0);
    Run(125);
    const int32_t operators = driver.itemsMade;
    EXPECT_GE(operators, 10);
    // After that each product takes a second or more.
    Run(875);
    EXPECT_EQ(driver.itemsMade, operators);
}

TEST_F(ProductionClockTest, AFrameLongerThanSeveralProductsMakesThemAllAndCarriesTheRest) {
    WorldSystem::UnlockFirstChild(World1());
    ASSERT_TRUE(ProducerSystem::ManualAvailable(ProducerOf(1, 1)));
    // 0.6 s for the first product, then 1 s each: 4.5 s hold four products and nine tenths of the fifth.
    ProductionClock::Run(4500, 4500);
    EXPECT_EQ(driver.itemsMade, 4);
    EXPECT_EQ(driver.itemsSold, 4);
    Run(250);
    EXPECT_EQ(driver.itemsMade, 5);
    EXPECT_EQ(World1().saleTimes, 5);
}

} // namespace
} // namespace production
