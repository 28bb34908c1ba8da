// The production clock of the operator views on the shipped content: a product's time is fixed as it begins, the first
// products of a game are quick, and a long frame makes every product whose time it holds, so the studio earns the same
// at any frame rate.

#include <gtest/gtest.h>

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
        EXPECT_TRUE(host.Run(host.EnterWorlds()).done);
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] Producer& ProducerOf(int32_t line, int32_t id) const {
        auto& lines = *World1().GetComponent<ProductionLineComponent>();
        return *ProducerComponentSystem::GetChild(
            ProductionLineSystem::GetProducerComponent(*ProductionLineComponentSystem::GetChild(lines, line)), id);
    }

    /// `ms` of game time in frames of `frameMs`.
    void Run(int64_t ms, int64_t frameMs) {
        for (int64_t done = 0; done < ms; done += frameMs)
            host.Frames(1, frameMs);
    }
    [[nodiscard]] size_t Made() const { return testsupport::NotesMade(World1()); }

    testsupport::SceneHost host{MS_TEST_PATH(MS_STUDIO_CONTENT), {}, WithoutRareNotes()};
};

/// Every producer of world 1 at work, levelled apart so that their products take different times, many of
/// them shorter than the longest frame below; what two minutes of production in frames of `frameMs` sell for:
/// the pot, and the notes still on the belt at their price.
double TwoMinutesOfWorldOne(int64_t frameMs) {
    ProductionClock clock;
    clock.host.production.AcquireEverything(1);
    int32_t rank = 0;
    testsupport::ForEachProducer(clock.World1(), [&](Producer& producer) {
        const int32_t level = 5 + 9 * rank++;
        while (ProducerSystem::GetLevel(producer) < level && ProducerSystem::LevelUp(producer).levelled) {
        }
    });
    clock.Run(2 * 60 * 1000, frameMs);
    EXPECT_EQ(clock.host.production.feature.Errors(), std::vector<std::string>{});
    double worth = clock.World1().saleMoney;
    for (const economy::Item* note : testsupport::NotesOnTheBelt(clock.World1()))
        worth += note->price;
    return worth;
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
    ASSERT_EQ(Made(), 1);
    Run(500);
    // Half way through it, level 4 makes products take 1 / 1.12 s; this one still takes its second.
    while (ProducerSystem::GetLevel(first) < 4)
        ASSERT_TRUE(ProducerSystem::LevelUp(first).levelled);
    ASSERT_EQ(ProducerSystem::GetPeopleCount(first), 1);
    ASSERT_FLOAT_EQ(ProducerIncome::GetAProductFinishTime(first), 1.0f / 1.12f);
    Run(375);
    EXPECT_EQ(Made(), 1);
    Run(125);
    EXPECT_EQ(Made(), 2);
    // The next one takes the new time.
    Run(750);
    EXPECT_EQ(Made(), 2);
    Run(125);
    EXPECT_EQ(Made(), 3);
}

TEST_F(ProductionClockTest, EveryProductBegunBeforeTheGamesFirstOneIsFinishedTakesItsTime) {
    host.production.AcquireEverything(1);
    // Every cat of the world begins at once, and each first product takes 0.6 s.
    Run(500);
    EXPECT_EQ(Made(), 0);
    Run(125);
    const size_t operators = Made();
    EXPECT_GE(operators, 10);
    // After that each product takes a second or more.
    Run(875);
    EXPECT_EQ(Made(), operators);
}

TEST_F(ProductionClockTest, AFrameLongerThanSeveralProductsMakesThemAllAndCarriesTheRest) {
    WorldSystem::UnlockFirstChild(World1());
    ASSERT_TRUE(ProducerSystem::ManualAvailable(ProducerOf(1, 1)));
    // 0.6 s for the first product, then 1 s each: 4.5 s hold four products and nine tenths of the fifth.
    ProductionClock::Run(4500, 4500);
    EXPECT_EQ(Made(), 4);
    const std::vector<economy::Item*> riding = testsupport::NotesOnTheBelt(World1());
    ASSERT_EQ(riding.size(), 4u);
    const int ride = testsupport::RideFrames(*riding.front(), kFrameMs);
    ASSERT_GT(ride, 4);
    Run(250);
    EXPECT_EQ(Made(), 5);
    // Each note rides its whole way from the frame it was made in: the four of the long frame are sold
    // together, and the fifth a frame later.
    Run((ride - 4) * kFrameMs);
    EXPECT_EQ(World1().saleTimes, 0);
    Run(2 * kFrameMs);
    EXPECT_EQ(World1().saleTimes, 5);
}

} // namespace
} // namespace production
