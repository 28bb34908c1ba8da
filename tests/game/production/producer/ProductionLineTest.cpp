#include "game/production/producer/ProductionLineSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"

namespace production {
namespace {

using config::CurrencyType;
using testsupport::Recorded;

constexpr int64_t kSecond = 1000;

using LineRecords = testsupport::RecordsOf<ProductionLineUnlockEvent, ProductionLineManuelAvailableEvent,
                                           ProductionLineAvailableFinishEvent>;

framework::ClassList LineClasses() {
    return LineRecords::Classes();
}

class Lines : public ::testing::Test {
protected:
    // The host member is built before this body runs, so the recorders are registered before the
    // game starts. The final Clear drops whatever entering the worlds has recorded, which lets the
    // tests count events from zero.
    Lines() {
        host.NewGame();
        EXPECT_TRUE(host.Run(host.EnterWorlds()).done);
        Clear();
    }
    ~Lines() override { Clear(); }
    static void Clear() { LineRecords::Clear(); }

    [[nodiscard]] ProductionLineComponent& List(int32_t world = 1) const {
        return *host.WorldOf(world).GetComponent<ProductionLineComponent>();
    }
    [[nodiscard]] ProductionLine& Line(int32_t id, int32_t world = 1) const {
        return *ProductionLineComponentSystem::GetChild(List(world), id);
    }
    [[nodiscard]] ProducerComponent& ProducersOf(int32_t line) const {
        return ProductionLineSystem::GetProducerComponent(Line(line));
    }
    [[nodiscard]] Producer& ProducerOf(int32_t line, int32_t id) const {
        return *ProducerComponentSystem::GetChild(ProducersOf(line), id);
    }
    // Adding money is more than bookkeeping: it can unlock a line that was left unpaid, within the
    // same call. Tests that count unlocks depend on where they call this.
    static void Give(double money, int32_t gems = 0) {
        economy::NumericHelper::AddCurrency({CurrencyType::Money, money, 0});
        economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, gems});
    }
    static void Spend() {
        economy::NumericHelper::CostCurrency({CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
    }
    /// Unlocks and acknowledges a producer, its wait cut short.
    void Acquire(int32_t line, int32_t id) {
        // The wallet must already hold the price. A failed ASSERT leaves only this helper, so the
        // calling test carries on with its next statement.
        ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(line), id)) << id;
        ProducerSystem::OnAdAvailable(ProducerOf(line, id));
        ProducerSystem::ManualAvailable(ProducerOf(line, id));
    }

    testsupport::SceneHost host{MS_TEST_PATH(MS_STUDIO_CONTENT), LineClasses()};
};

TEST_F(Lines, PricesGrowWithTheWorldsMultiplier) {
    struct Case {
        int32_t world, line;
        double cost;
    };
    // UnlockCost x 10 ^ UnlockCostUnit x 100 ^ (world - 1).
    const Case cases[] = {{1, 1, 0}, {1, 2, 800}, {1, 3, 12'000}, {2, 5, 0}, {2, 6, 67e4 * 100}};
    for (const Case& c : cases)
        EXPECT_EQ(ProductionLineSystem::GetUnlockCost(Line(c.line, c.world)).doubleValue, c.cost) << c.line;
}

TEST_F(Lines, TheFirstLineIsUnlockedAndAcknowledgedAtOnceWithItsFirstProducer) {
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    EXPECT_TRUE(ProductionLineSystem::IsUnlock(Line(1)));
    EXPECT_TRUE(ProductionLineSystem::IsManualAvailable(Line(1)));
    EXPECT_TRUE(ProductionLineSystem::IsAvailable(Line(1)));
    EXPECT_TRUE(ProducerSystem::IsUnlock(ProducerOf(1, 1)));
    EXPECT_EQ(Recorded<ProductionLineUnlockEvent>().size(), 1u);
    EXPECT_EQ(Recorded<ProductionLineManuelAvailableEvent>().size(), 1u);
    // A second acknowledgement is refused and sends no second event.
    EXPECT_FALSE(ProductionLineSystem::ManualAvailable(Line(1)));
    EXPECT_EQ(Recorded<ProductionLineManuelAvailableEvent>().size(), 1u);
}

TEST_F(Lines, TheLastProducerOfALineUnlocksTheNextLineWhenItsPriceCanBePaid) {
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    Give(1'000);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(1), 2));
    // In the same step, although producer 2 still waits: line 2 costs 800.
    EXPECT_TRUE(ProductionLineSystem::IsUnlock(Line(2)));
    EXPECT_TRUE(ProductionLineSystem::IsManualAvailable(Line(2)));
    EXPECT_FALSE(ProductionLineSystem::IsAvailable(Line(2)));
    EXPECT_EQ(economy::NumericHelper::GetMoney(), 100 + 1'000 - 98 - 800);
    EXPECT_EQ(ProductionLineComponentSystem::GetLastUnlockChild(List()), &Line(2));

    // Its producers wait for it: acknowledged is not yet working.
    Give(1e6);
    Acquire(2, 3);
    // The group's check differs from the line's own, which is already true above: it stays false
    // while the line's countdown runs.
    EXPECT_FALSE(economy::FeatureGroup::IsManualAvailable(Line(2)));
    host.Frames(30, kSecond);
    EXPECT_TRUE(ProductionLineSystem::IsAvailable(Line(2)));
    EXPECT_EQ(Recorded<ProductionLineAvailableFinishEvent>().size(), 1u);
}

TEST_F(Lines, AnUnpaidNextLineUnlocksOnceTheMoneyComesInWhileItsPredecessorStillWaits) {
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    Give(1e6);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(1), 2));
    ASSERT_TRUE(ProductionLineSystem::IsUnlock(Line(2)));
    EXPECT_FALSE(ProductionLineSystem::IsUnlock(Line(3))) << "one line for the producer that completed line 1";
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(2), 3));
    // The last producer of line 2 with just its own price: line 3 (12,000) stays locked.
    Spend();
    Give(ProducerSystem::GetUnlockCost(ProducerOf(2, 4)).doubleValue);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(2), 4));
    EXPECT_FALSE(ProductionLineSystem::IsUnlock(Line(3)));
    // Still 1,000 short of the 12,000, so money coming in is not enough by itself.
    Give(11'000);
    EXPECT_FALSE(ProductionLineSystem::IsUnlock(Line(3)));

    // Its price in the wallet: line 3 unlocks although line 2 still waits for its 30 s, and only once.
    Clear();
    Give(1e6);
    EXPECT_TRUE(ProductionLineSystem::IsUnlock(Line(3)));
    EXPECT_FALSE(ProductionLineSystem::IsAvailable(Line(2)));
    EXPECT_FALSE(ProductionLineComponentSystem::UnlockChild(List(), 3));
    EXPECT_FALSE(ProductionLineComponentSystem::CanUnlockChild(List(), 4));
    // Its own countdown runs now.
    EXPECT_FALSE(ProductionLineSystem::CanUnlock(Line(3)));
    host.Frames(30, kSecond);
    Give(1e6);
    EXPECT_EQ(Recorded<ProductionLineUnlockEvent>().size(), 1u);
    EXPECT_FALSE(ProductionLineSystem::IsUnlock(Line(4)));
}

TEST_F(Lines, AllUnlockWantsEveryLineAndEveryProducerAcknowledged) {
    Give(1e12);
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    ProducerSystem::ManualAvailable(ProducerOf(1, 1));
    struct Case {
        int32_t id, firstProducer, lastProducer;
    };
    // The ranges cover producers 1 to 10 without a gap, and each line's last one has to open the
    // following line for the loop to go on.
    const Case lines[] = {{1, 1, 2}, {2, 3, 4}, {3, 5, 7}, {4, 8, 10}};
    EXPECT_FALSE(ProductionLineComponentSystem::AllUnlock(List()));
    for (const Case& line : lines) {
        // The next line unlocks with the last producer of the one before.
        ASSERT_TRUE(ProductionLineSystem::IsUnlock(Line(line.id))) << line.id;
        ProductionLineSystem::OnAdAvailable(Line(line.id));
        for (int32_t id = line.firstProducer; id <= line.lastProducer; ++id) {
            // Skips producer 1, which came with the first line and was acknowledged above.
            if (ProducerSystem::IsUnlock(ProducerOf(line.id, id))) continue;
            ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(line.id), id)) << id;
            // Waiting, then available but not acknowledged: neither counts.
            EXPECT_FALSE(ProductionLineComponentSystem::AllUnlock(List()));
            ProducerSystem::OnAdAvailable(ProducerOf(line.id, id));
            // Until the last pass, producers that are still locked would also explain this answer.
            // At producer 10 all the others are acknowledged, so only its own missing
            // acknowledgement can keep the result false.
            EXPECT_FALSE(ProductionLineComponentSystem::AllUnlock(List()));
            ProducerSystem::ManualAvailable(ProducerOf(line.id, id));
        }
    }
    EXPECT_TRUE(ProductionLineComponentSystem::AllUnlock(List()));
}

TEST_F(Lines, TheCameraFramesTheLastLineWhoseProducersAreAllAcknowledged) {
    EXPECT_EQ(ProductionLineComponentSystem::GetCameraDataProductionLine(List()), &Line(1));
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    EXPECT_EQ(ProductionLineComponentSystem::GetCameraDataProductionLine(List()), &Line(1));
    Give(1e6);
    ProducerSystem::ManualAvailable(ProducerOf(1, 1));
    Acquire(1, 2);
    ASSERT_TRUE(ProductionLineSystem::IsUnlock(Line(2)));
    Acquire(2, 3);
    EXPECT_EQ(ProductionLineComponentSystem::GetCameraDataProductionLine(List()), &Line(1));
    ProductionLineSystem::OnAdAvailable(Line(2));
    Acquire(2, 4);
    EXPECT_EQ(ProductionLineComponentSystem::GetCameraDataProductionLine(List()), &Line(2));
}

TEST_F(Lines, TheRedDotShowsWhileAWorkingProducerCanGrow) {
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    Spend();
    EXPECT_FALSE(ProductionLineComponentSystem::HasRedDot(List()));
    ProducerSystem::ManualAvailable(ProducerOf(1, 1));
    // The producer is acknowledged now, but the wallet is empty. The 3 given next is all that was
    // missing.
    EXPECT_FALSE(ProductionLineComponentSystem::HasRedDot(List()));
    Give(3);
    EXPECT_TRUE(ProductionLineComponentSystem::HasRedDot(List()));
}

TEST_F(Lines, AGemPaymentThatFailsTellsNobodyTheWaitEnded) {
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    Give(1'000);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(1), 2));
    ASSERT_TRUE(ProductionLineSystem::IsUnlock(Line(2)));
    // There are no gems to pay with: the line goes on waiting and no finish event is sent.
    ProductionLineSystem::OnGemAvailable(Line(2));
    EXPECT_FALSE(ProductionLineSystem::IsAvailable(Line(2)));
    EXPECT_TRUE(Recorded<ProductionLineAvailableFinishEvent>().empty());
    // 2 gems; after a whole minute of the 30 s wait nothing is reduced yet.
    Give(0, 2);
    ProductionLineSystem::OnGemAvailable(Line(2));
    EXPECT_TRUE(ProductionLineSystem::IsAvailable(Line(2)));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 0);
    EXPECT_EQ(Recorded<ProductionLineAvailableFinishEvent>().size(), 1u);
    // The ad path does not check whether the wait is already over: it sends the event once more,
    // making 1 + 1 = 2. Handlers of this event have to cope with a repeat for the same line.
    ProductionLineSystem::OnAdAvailable(Line(2));
    EXPECT_EQ(Recorded<ProductionLineAvailableFinishEvent>().size(), 2u);
}

TEST_F(Lines, ASavedLineKeepsItsStagesAndItsWaitGoesOn) {
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    Give(1'000);
    ASSERT_TRUE(ProducerComponentSystem::UnlockChild(ProducersOf(1), 2));
    host.Frames(20, kSecond);
    // Nothing looked up before this point is used after it: Line and List fetch their objects from
    // the host again on each call.
    host.production.feature.RoundTrip<WorldComponent>();
    EXPECT_TRUE(ProductionLineSystem::IsUnlock(Line(2)));
    EXPECT_TRUE(ProductionLineSystem::IsManualAvailable(Line(2)));
    EXPECT_EQ(ProductionLineComponentSystem::GetLastUnlockChild(List()), &Line(2));
    // 20 s before the save and 9 s after it make 29 of the 30 s. The line must still wait here and
    // open with the next frame, which shows that the countdown neither restarted nor jumped ahead.
    host.Frames(9, kSecond);
    EXPECT_FALSE(ProductionLineSystem::IsAvailable(Line(2)));
    host.Frames(1, kSecond);
    EXPECT_TRUE(ProductionLineSystem::IsAvailable(Line(2)));
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace production
