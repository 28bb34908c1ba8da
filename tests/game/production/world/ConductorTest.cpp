/*
 * Checks the conductor that belongs to each world: its unlock by research, its gem price and level
 * cap, the income it adds, its skin and what a save keeps. Two flags at namespace scope play the
 * part of the store and the special ads; the code under test reads them through functions placed
 * in the host's grant and boost slots. Window requests are captured as text by the recording
 * ports, and events by the usual records. Levels are often written straight into the level
 * component to reach a state without paying for it.
 */
#include "game/production/world/ProductionLineConductor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldIncome.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPorts.h"

namespace production {
namespace {

using config::CurrencyType;
using testsupport::Recorded;

constexpr auto kSpecialConductor = static_cast<int32_t>(config::ResearchItemType::SpecialConductor);

// What the store and the special ads tell the conductor, as the test sets it.
bool specialLineGranted = false;
// Both flags outlive a single test, so the fixture sets them back to false before each one.
bool seniorConductorRuns = false;

// Ignores its arguments, so each line asked about gets the same answer.
bool SpecialLineGranted(const framework::EntityScene&, int32_t) {
    return specialLineGranted;
}

// Reads the flag at each call, which lets a test change it without building a new host.
void SeniorConductor(const World&, economy::WorldIncomeTerms& terms) {
    terms.seniorConductor = {seniorConductorRuns, 2};
}

using ConductorRecords = testsupport::RecordsOf<ConductorUnlockEvent, ConductorLevelUpEvent>;

// The slots take plain functions, which can't carry data of their own; that is why the answers
// come from the flags above. The list has to be filled before it is handed to the host.
framework::ClassList ConductorClasses() {
    framework::ClassList classes = ConductorRecords::Classes();
    classes.Slots<StoreGrants>().Fill(StoreGrantSlot::SpecialProductionLine, &SpecialLineGranted);
    classes.Slots<IncomeBoosts>().Fill(IncomeBoostSlot::SpecialAd, {nullptr, &SeniorConductor, nullptr, nullptr});
    return classes;
}

class Conductors : public ::testing::Test {
protected:
    Conductors() {
        host.NewGame();
        specialLineGranted = false;
        seniorConductorRuns = false;
        Clear();
    }
    ~Conductors() override { Clear(); }
    static void Clear() { ConductorRecords::Clear(); }

    // The component is dereferenced without a check, so the world asked for must exist and have a
    // conductor.
    [[nodiscard]] ProductionLineConductor& Of(int32_t world) const {
        return *host.WorldOf(world).GetComponent<ProductionLineConductor>();
    }
    [[nodiscard]] economy::WrapLevelComponent& LevelOf(int32_t world) const {
        return *Of(world).GetComponent<economy::WrapLevelComponent>();
    }

    // Declared before the host, so the ports exist when the host is built and are still there
    // while it is destroyed.
    testsupport::RecordingPorts ports;
    testsupport::ProductionHost host{{}, ConductorClasses()};
};

TEST_F(Conductors, SpecialConductorResearchUnlocksTheCurrentWorldsConductorOnce) {
    // An id one below the expected kind is some other research item and must leave the conductor
    // locked.
    ProductionLineConductorSystem::CheckResearchUnlock(host.Scene(), kSpecialConductor - 1);
    EXPECT_FALSE(Of(1).isUnlock);
    ProductionLineConductorSystem::CheckResearchUnlock(host.Scene(), kSpecialConductor);
    EXPECT_TRUE(Of(1).isUnlock);
    // Research acts on the current world, so the second world's conductor stays as it was.
    EXPECT_FALSE(Of(2).isUnlock);
    EXPECT_EQ(Recorded<ConductorUnlockEvent>().size(), 1u);
    EXPECT_EQ(ports.calls, std::vector<std::string>{"ShowWindow UIUnlockConductor with ProductionLineConductor 0"});

    // A second item of the kind changes nothing and opens nothing.
    ProductionLineConductorSystem::CheckResearchUnlock(host.Scene(), kSpecialConductor);
    EXPECT_EQ(Recorded<ConductorUnlockEvent>().size(), 1u);
    EXPECT_EQ(ports.calls.size(), 1u);
}

TEST_F(Conductors, TheGemPriceIsTheFormulasTruncatedAndHeldAtTheLargestGemCount) {
    struct Case {
        int32_t level, gems;
    };
    // floor((10 + 5 (level - 1)) x 1.1 ^ (level - 1)); past the int32 range it saturates.
    const Case cases[] = {{1, 10}, {2, 16}, {3, 24}, {500, std::numeric_limits<int32_t>::max()}};
    // Level 2 costs 15 x 1.1 = 16.5, cut to 16; level 3 costs 20 x 1.21 = 24.2, cut to 24. Level
    // 500 comes to about 10 ^ 24 and is held at the int32 maximum. It also lies above the top
    // level of 20, which shows that the price itself does not look at the cap.
    for (const Case& c : cases) {
        LevelOf(1).level = c.level;
        EXPECT_EQ(ProductionLineConductorSystem::GetLevelUpCost(Of(1)),
                  (config::CurrencyInfo{CurrencyType::Gem, 0, c.gems}))
            << c.level;
    }
}

TEST_F(Conductors, ALevelUpPaysGemsAndStopsAtTheTopLevel) {
    // With no gems the level-up is refused and raises no event. The 26 gems added next are exactly
    // the prices of levels 1 and 2, 10 + 16, so the wallet ends at 0 and the level at 3.
    EXPECT_FALSE(ProductionLineConductorSystem::LevelUp(Of(1)));
    economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, 26});
    EXPECT_TRUE(ProductionLineConductorSystem::LevelUp(Of(1)));
    EXPECT_TRUE(ProductionLineConductorSystem::LevelUp(Of(1)));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 0);
    EXPECT_EQ(ProductionLineConductorSystem::GetLevel(Of(1)), 3);
    EXPECT_EQ(Recorded<ConductorLevelUpEvent>().size(), 2u);

    LevelOf(1).level = 20;
    // A full wallet rules out the price as the cause, so the refusal below comes from the cap. The
    // upgrade by advertisement respects the same cap.
    economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, 1'000'000});
    EXPECT_TRUE(ProductionLineConductorSystem::IsMax(Of(1)));
    EXPECT_FALSE(ProductionLineConductorSystem::LevelUp(Of(1)));
    ProductionLineConductorSystem::AdUpgradeLevel(Of(1));
    EXPECT_EQ(ProductionLineConductorSystem::GetLevel(Of(1)), 20);
    EXPECT_EQ(Recorded<ConductorLevelUpEvent>().size(), 2u);
}

TEST_F(Conductors, OnlyAnUnlockedConductorRaisesItsWorldsPrices) {
    WorldSystem::UnlockFirstChild(host.WorldOf(1));
    auto& lines = *host.WorldOf(1).GetComponent<ProductionLineComponent>();
    Producer& first = *ProducerComponentSystem::GetFirstChild(
        ProductionLineSystem::GetProducerComponent(*ProductionLineComponentSystem::GetFirstChild(lines)));
    // The level is raised while the conductor is still locked, so the zero multiplier comes from
    // the lock and not from a low level.
    LevelOf(1).level = 4;
    EXPECT_EQ(ProductionLineConductorSystem::GetAdditionalConductMultiplier(Of(1)), 0);
    EXPECT_EQ(ProducerIncome::GetIncome(first), 3);
    ProductionLineConductorSystem::Unlock(Of(1));
    // ConductorBaseMul 0.05 x level 4.
    EXPECT_FLOAT_EQ(ProductionLineConductorSystem::GetAdditionalConductMultiplier(Of(1)), 0.2f);
    // The share is added to one: 3 x (1 + 0.2) = 3.6. The comparison is made in float because 0.2
    // has no exact binary form.
    EXPECT_FLOAT_EQ(static_cast<float>(ProducerIncome::GetIncome(first)), 3 * 1.2f);
    EXPECT_FLOAT_EQ(WorldIncome::DescribeWorld(host.WorldOf(1)).conductorMul, 0.2f);
}

TEST_F(Conductors, TheSkinFollowsTheSpecialLineThenTheSeniorConductorAd) {
    struct Case {
        bool granted, senior;
        const char* skin;
    };
    // The special line outranks the ad, so the last row gives the same skin as the one before it.
    const Case cases[] = {{false, false, "01"}, {false, true, "02"}, {true, false, "03"}, {true, true, "03"}};
    for (const Case& c : cases) {
        specialLineGranted = c.granted;
        seniorConductorRuns = c.senior;
        EXPECT_EQ(ProductionLineConductorSystem::GetSkinName(Of(1)), c.skin) << c.granted << c.senior;
    }
}

TEST_F(Conductors, ASavedConductorKeepsItsUnlockAndLevel) {
    ProductionLineConductorSystem::Unlock(Of(1));
    LevelOf(1).level = 7;
    // The conductor is looked up again after this, so the checks read the loaded one; the second
    // world shows that the unlock does not spread.
    host.feature.RoundTrip<WorldComponent>();
    EXPECT_TRUE(Of(1).isUnlock);
    EXPECT_EQ(LevelOf(1).level, 7);
    EXPECT_EQ(LevelOf(1).maxLevel, 20);
    EXPECT_FALSE(Of(2).isUnlock);
}

} // namespace
} // namespace production
