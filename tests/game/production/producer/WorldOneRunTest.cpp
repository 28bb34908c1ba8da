// A headless run of a new game through world 1 with the shipped content and the scene's views: a greedy
// player sells the pot, acknowledges what becomes available, buys the next producer or line as soon as it
// is offered and affordable, and otherwise levels up the cheapest producer. Every line must open, in
// order, well within the time the content expects, so nothing in the content soft-locks the first world.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/seat/SitSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"

namespace production {
namespace {

constexpr int64_t kFrameMs = 250;
constexpr int kFramesPerSecond = 4;
constexpr int kSecondsAllowed = 30 * 60;

std::vector<std::string>& Unlocks() {
    static std::vector<std::string> unlocks;
    return unlocks;
}

class ProducerUnlocks final : public framework::AEvent<ProducerUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, ProducerUnlockEvent a) override {
        if (const Producer* producer = a.data.Get())
            Unlocks().push_back("producer " + std::to_string(ProducerSystem::GetConfigId(*producer)));
        co_return;
    }
};

class LineUnlocks final : public framework::AEvent<ProductionLineUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, ProductionLineUnlockEvent a) override {
        if (const ProductionLine* line = a.data.Get())
            Unlocks().push_back("line " + std::to_string(line->DocData().Id));
        co_return;
    }
};

framework::ClassList RunClasses() {
    framework::ClassList classes;
    classes.AddEvent<ProducerUnlocks>();
    classes.AddEvent<LineUnlocks>();
    return classes;
}

class WorldOneRun : public ::testing::Test {
protected:
    WorldOneRun() {
        framework::RandomGenerator::Seed(19);
        Unlocks().clear();
        host.NewGame();
        EXPECT_TRUE(host.Run(host.EnterWorlds()).done);
    }

    [[nodiscard]] World& World1() const { return host.WorldOf(1); }
    [[nodiscard]] ProductionLineComponent& Lines() const { return *World1().GetComponent<ProductionLineComponent>(); }
    [[nodiscard]] static double Money() { return economy::NumericHelper::GetMoney(); }

    /// One decision of the player; true when it bought something.
    bool Play() {
        collected += WorldSystem::ClearMoney(World1());
        bool bought = false;
        Producer* cheapest = nullptr;
        double cheapestCost = std::numeric_limits<double>::infinity();
        ProductionLineComponentSystem::ForEachLine(Lines(), [&](ProductionLine& line) {
            ProducerComponent& producers = ProductionLineSystem::GetProducerComponent(line);
            ProducerComponentSystem::ForEachProducer(producers, [&](Producer& producer) {
                const int32_t id = ProducerSystem::GetConfigId(producer);
                // Closing the new-producer window.
                if (ProducerSystem::IsAvailable(producer) && ProducerSystem::IsUnlock(producer))
                    ProducerSystem::ManualAvailable(producer);
                if (!bought && ProductionLineSystem::IsUnlock(line) &&
                    ProducerComponentSystem::CanUnlockChild(producers, id))
                    bought = ProducerComponentSystem::UnlockChild(producers, id);
                if (ProducerSystem::IsManualAvailable(producer) && ProducerSystem::CanLevelUp(producer)) {
                    const double cost = ProducerSystem::GetLevelUpCost(producer).doubleValue;
                    if (cost < cheapestCost) {
                        cheapestCost = cost;
                        cheapest = &producer;
                    }
                }
            });
            if (!bought && !ProductionLineSystem::IsUnlock(line) &&
                ProductionLineComponentSystem::CanUnlockChild(Lines(), line.DocData().Id))
                bought = ProductionLineComponentSystem::UnlockChild(Lines(), line.DocData().Id);
        });
        // Seats cost nothing to sit in: the free first seat is taken once the seats feature is on.
        auto& seats = *World1().GetComponent<SitComponent>();
        if (SitComponentSystem::IsActivate(seats) && SitComponentSystem::CanUnlockChild(seats, 1))
            SitSystem::Unlock(*SitComponentSystem::GetChild(seats, 1), seats);
        if (!bought && cheapest) bought = ProducerSystem::LevelUp(*cheapest).levelled;
        return bought;
    }

    [[nodiscard]] bool EveryLineUnlocked() const {
        bool all = true;
        ProductionLineComponentSystem::ForEachLine(
            Lines(), [&](const ProductionLine& line) { all = all && ProductionLineSystem::IsUnlock(line); });
        return all;
    }

    /// A second of frames. Only the audience pays into the wallet meanwhile: the notes pay into the pot.
    void Second() {
        const double wallet = Money();
        host.Frames(kFramesPerSecond, kFrameMs);
        audiencePaid += Money() - wallet;
    }

    testsupport::SceneHost host{MS_TEST_PATH(MS_STUDIO_CONTENT), RunClasses()};
    double collected = 0;    // what the player sold the pot for
    double audiencePaid = 0; // what the audience paid into the wallet
};

TEST_F(WorldOneRun, EveryLineOpensInOrderFromANewGame) {
    WorldSystem::UnlockFirstChild(World1());
    int seconds = 0;
    for (; seconds < kSecondsAllowed && !EveryLineUnlocked(); ++seconds) {
        Second();
        while (Play()) {
        }
    }
    ASSERT_TRUE(EveryLineUnlocked()) << "after " << seconds << " s: " << ::testing::PrintToString(Unlocks());
    // The content's estimate for all of world 1 is about seven minutes.
    EXPECT_LT(seconds, 10 * 60);
    // The first line and its first producer come free; every next line opens with the last producer of the
    // line before (or, if unaffordable then, right after).
    const std::vector<std::string> expected{"line 1",     "producer 1", "producer 2", "line 2",
                                            "producer 3", "producer 4", "line 3",     "producer 5",
                                            "producer 6", "producer 7", "line 4"};
    EXPECT_EQ(Unlocks(), expected);
    EXPECT_GT(collected, 0);
    EXPECT_GT(audiencePaid, 0);
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});

    // And every producer of the world opens after it.
    for (; seconds < kSecondsAllowed && Unlocks().size() < expected.size() + 3; ++seconds) {
        Second();
        while (Play()) {
        }
    }
    EXPECT_EQ(Unlocks().back(), "producer 10");
}

} // namespace
} // namespace production
