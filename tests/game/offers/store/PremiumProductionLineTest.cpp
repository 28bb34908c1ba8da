/*
 * Follows special production lines from the store to the conductors of the worlds: when a line is
 * shown and sellable, what its grant changes, and what a save keeps. The fixture publishes a grant
 * as an event with a row key; the line is marked as purchased, and the conductor of its world
 * announces the purchase and adds a fixed multiplier. A fourth row points at a world that does not
 * exist, so that case runs beside three ordinary lines.
 */
#include "game/offers/store/PremiumProductionLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/config/CommonConfig.h"
#include "game/offers/store/GrantRoad.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/offers/store/StoreHost.h"
#include "tests/support/ProductionHost.h"

namespace offers {
namespace {

using production::ProductionLineConductor;
using production::ProductionLineConductorSystem::GetAdditionalConductMultiplier;
using ::testing::IsEmpty;

// Adds a recorder for the event the conductor raises, which the announcement tests read back.
framework::ClassList SpecialLineClasses() {
    framework::ClassList classes = testing::StoreClasses();
    classes.AddEvent<testsupport::RecordEvent<production::SpecialProductionLinePurchaseEvent>>();
    return classes;
}

/// The shipped special lines (rows 1 to 3 for worlds 1 to 3) and one for a world that does not exist.
testsupport::FeatureConfig WithLineOfNoWorld() {
    std::vector<config::DocSpecialProductionLine> rows = testsupport::ShippedRows<config::TbSpecialProductionLine>();
    // Copying a working row and changing only its key and world leaves the missing world as the
    // reason for any different outcome.
    config::DocSpecialProductionLine stray = rows.front();
    stray.Id = 4;
    stray.WorldId = 9;
    rows.push_back(stray);
    testsupport::FeatureConfig config;
    config.Rows<config::TbSpecialProductionLine>(rows);
    return config;
}

class SpecialLines : public ::testing::Test {
protected:
    SpecialLines() {
        host.NewGame();
        // The records are cleared after the new game has started, so the tests count only events
        // they cause themselves.
        testing::NotedRecords::Clear();
        testsupport::ClearRecorded<production::SpecialProductionLinePurchaseEvent>();
    }
    // The recorded list is reached through a free function and outlives the fixture, so it is
    // emptied here to keep these events out of later tests.
    ~SpecialLines() override { testsupport::ClearRecorded<production::SpecialProductionLinePurchaseEvent>(); }

    [[nodiscard]] ProductionLineConductor& Conductor(int32_t world) const {
        return *host.WorldOf(world).GetComponent<ProductionLineConductor>();
    }
    [[nodiscard]] SpecialProductionLineComponent& Lines() const {
        return *InGameStoreComponentSystem::GetFamily<SpecialProductionLineComponent>(host.Scene());
    }
    [[nodiscard]] SpecialProductionLineItem& Line(int32_t row) const {
        return *SpecialProductionLineComponentSystem::GetChild(Lines(), row);
    }
    // Publishes the grant directly without asking CanGrant, so a test can also grant a line whose
    // conductor is still locked or whose world does not exist.
    void Grant(int32_t row) const {
        framework::EntityEventSystem::Instance()->Publish(
            host.Scene(), PackageGrantedEvent{"TbSpecialProductionLine:" + std::to_string(row)});
    }

    testsupport::ProductionHost host{WithLineOfNoWorld(), SpecialLineClasses()};
    testing::NotedRecords records;
    // Both multipliers are read from the shipped tables, so the expected sums follow the
    // configuration.
    const float base = testing::ShippedTables().Get<config::TbCommonConfig>()->ConductorBaseMul;
    const float special = testing::ShippedTables().Get<config::TbStoreConfig>()->SpecialProductionLineMul;
};

TEST_F(SpecialLines, ALineIsOfferedAndSoldOnlyOnceItsWorldsConductorIsUnlockedAndUntilItIsGranted) {
    EXPECT_FALSE(SpecialProductionLineComponentSystem::CanShow(Lines()));
    production::ProductionLineConductorSystem::Unlock(Conductor(2));
    // Indexed by row - 1. Only the conductor of world 2 is unlocked, so only row 2 may be offered.
    const bool shown[] = {false, true, false, false};
    for (int32_t row = 1; row <= 4; ++row) {
        EXPECT_EQ(SpecialProductionLineItemSystem::CanShow(Line(row)), shown[row - 1]) << row;
        // The store sells for money what it shows, nothing else.
        EXPECT_EQ(PackageGrantSystem::CanGrant(host.Scene(), "TbSpecialProductionLine:" + std::to_string(row)),
                  shown[row - 1])
            << row;
    }
    EXPECT_TRUE(SpecialProductionLineComponentSystem::CanShow(Lines()));

    Grant(2);
    EXPECT_FALSE(SpecialProductionLineItemSystem::CanShow(Line(2)));
    EXPECT_FALSE(SpecialProductionLineComponentSystem::CanShow(Lines()));
    EXPECT_FALSE(PackageGrantSystem::CanGrant(host.Scene(), "TbSpecialProductionLine:2"));
}

TEST_F(SpecialLines, AGrantedLineAddsItsMultiplierToItsWorldsConductorAtEveryLevelAndNowhereElse) {
    for (int32_t world = 1; world <= 3; ++world)
        production::ProductionLineConductorSystem::Unlock(Conductor(world));
    Grant(1);
    for (int32_t level = 1; level <= 4; ++level) {
        // The bonus is added once and does not grow with the level: level 3 gives 3 * base +
        // special, not 3 * (base + special).
        EXPECT_FLOAT_EQ(GetAdditionalConductMultiplier(Conductor(1)), base * static_cast<float>(level) + special)
            << level;
        for (int32_t world = 2; world <= 3; ++world) {
            EXPECT_FLOAT_EQ(GetAdditionalConductMultiplier(Conductor(world)), base * static_cast<float>(level))
                << world << " " << level;
        }
        // All conductors rise together, so those without a purchased line stay comparable at the
        // same level.
        for (int32_t world = 1; world <= 3; ++world)
            production::ProductionLineConductorSystem::AdUpgradeLevel(Conductor(world));
    }
    // The granted line also selects the third skin of the list. Conductor 2 has had the same
    // upgrades but doesn't use that skin, so it comes from the purchase and not from the level.
    EXPECT_EQ(production::ProductionLineConductorSystem::GetSkinName(Conductor(1)),
              Conductor(1).DocData().SkinList.at(2));
    EXPECT_NE(production::ProductionLineConductorSystem::GetSkinName(Conductor(2)),
              Conductor(2).DocData().SkinList.at(2));
}

TEST_F(SpecialLines, AGrantTellsItsWorldOnceAndTheConductorAnnouncesItOnce) {
    Grant(3);
    Grant(3);
    // The second grant must stop before any event is raised. ASSERT ends the test on a wrong size,
    // so the index below never reads an empty list.
    ASSERT_EQ(testsupport::Recorded<StoreSpecialProductionLineEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<StoreSpecialProductionLineEvent>()[0].data, 3);
    const auto& announced = testsupport::Recorded<production::SpecialProductionLinePurchaseEvent>();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].data.Get(), &Conductor(3));
}

TEST_F(SpecialLines, ALineOfAWorldThatDoesNotExistIsNeverShownAndItsGrantTellsNoConductor) {
    EXPECT_FALSE(SpecialProductionLineItemSystem::CanShow(Line(4)));
    Grant(4);
    // Ownership is still stored and the store still raises its event; there is just no conductor
    // to answer it, and no error is logged.
    EXPECT_TRUE(Line(4).hasPurchased);
    EXPECT_EQ(testsupport::Recorded<StoreSpecialProductionLineEvent>().size(), 1u);
    EXPECT_THAT(testsupport::Recorded<production::SpecialProductionLinePurchaseEvent>(), IsEmpty());
    EXPECT_THAT(host.feature.Errors(), IsEmpty());
}

TEST_F(SpecialLines, OwnershipSurvivesASaveAndTheConductorStillCountsIt) {
    production::ProductionLineConductorSystem::Unlock(Conductor(2));
    Grant(2);
    host.feature.RoundTrip<InGameStoreComponent>();
    EXPECT_TRUE(Line(2).hasPurchased);
    EXPECT_FALSE(Line(1).hasPurchased);
    // The conductor is at level 1, so the expected sum is one base plus the bonus, counted from
    // the loaded store.
    EXPECT_FLOAT_EQ(GetAdditionalConductMultiplier(Conductor(2)), base + special);
}

} // namespace
} // namespace offers
