/*
 * Checks what producers earn and cost, from the price of one item up to the income per second of
 * the whole game, along with speeds, resets, conductors and world multipliers. A test takes
 * shipped producers and worlds from IncomeHost, changes a few terms and passes them to the
 * formulas as a view of scene, world, line and producer. Prices feed the per-second income of a
 * world, and the unlocked worlds add up to that of the game. Most results are compared exactly, so
 * a changed order of operations or a step moved from float to double can fail a test although the
 * formula is the same on paper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/config/ConfigError.h"
#include "game/economy/income/IncomeWorlds.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "tests/game/economy/income/IncomeHost.h"

// The expected values are worked out by hand from the shipped configuration (content/configs), with the
// single-precision steps rounded to float where the formulas take them: BaseIncome 3, LevelIncomeMul 0.6,
// BaseIncomeMul 1, FixIncome 0, UnitResetBottomNumber 2, BaseUnlockCost 3.4, BaseUnlockCostMul 2,
// FloorBalanceMul 0.25, BaseUpgradeCost 3, BaseUpgradeCostMul 1, WorldMul 10^(2 (id - 1) + reset).

namespace economy {
namespace {
namespace ProducerSystem = NumericalCalculationComponentProducerSystem;
namespace Operator = NumericalCalculationComponentProducerOperatorSystem;
namespace Conductor = NumericalCalculationComponentConductorSystem;

// scene and line are the neutral surroundings, with no boost running, an unlocked line and no
// research, so a test names just the terms it is about.
class ProducerFormula : public ::testing::Test, protected testing::IncomeHost {
protected:
    SceneIncomeTerms scene;
    LineIncomeTerms line{true, 0, 0};

    [[nodiscard]] double Price(const WorldIncomeTerms& world, const ProducerIncomeTerms& producer) const {
        return ProducerSystem::GetIncome(calc, {scene, world, line, producer});
    }
};

TEST_F(ProducerFormula, ItemPricesOfTheShippedCurve) {
    struct Case {
        int32_t producer, level, reset, world, worldReset;
        double price;
    };
    // Producer 3 is on floor 3: 3^2 x (3 + 0.6 x 6) = 9 x 6.6 = 59.4. Producer 11 is on floor 6 of
    // world 2, which gives 3^6 x 100 = 72900.
    const Case cases[] = {
        // Floor 1, level 1: BaseIncome^0 x BaseIncome x BaseIncomeMul + FixIncome.
        {1, 1, 0, 1, 0, 3.0},
        // 3 + 0.6 in single precision is 3.5999999; the price keeps the fraction.
        {1, 2, 0, 1, 0, 3.5999999046325684},
        {2, 1, 0, 1, 0, 9.0},
        {3, 7, 0, 1, 0, 59.40000343322754},
        // Two resets with bottom number 2: four times the price.
        {3, 7, 2, 1, 0, 237.60001373291016},
        {10, 40, 0, 1, 0, 519631.2300338745},
        {11, 1, 0, 2, 0, 72900.0},
        {21, 1, 0, 3, 0, 15943230000.0},
        {30, 80, 0, 3, 0, 5272018173924323.0},
    };
    for (const Case& c : cases) {
        // The comparison is exact on purpose: the digits after 59.4 come from the single-precision
        // level term and show that it was not taken in double.
        EXPECT_EQ(Price(World(c.world, c.worldReset), Producer(c.producer, c.level, c.reset)), c.price)
            << "producer " << c.producer << " level " << c.level << " reset " << c.reset;
    }
}

TEST_F(ProducerFormula, EachBoostEntersThePriceInItsPlace) {
    // Producer 3 at level 7 costs 59.40000343322754 without any.
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture anything and have to work
        // through their four parameters.
        void (*apply)(SceneIncomeTerms&, WorldIncomeTerms&, LineIncomeTerms&, ProducerIncomeTerms&);
        double price;
    };
    // Boosts are stored in two ways. Item replacement, the side-bar ad and selective double income
    // hold the whole factor, so 2 doubles the price. Chosen item increase, conductors, research
    // and achievements hold the part on top of one, so a senior conductor of 1 doubles it as well.
    const Case cases[] = {
        {"one item replacement", [](auto&, auto&, auto&, auto& p) { p.itemReplacePriceIncrease = 1.0f + 0.2f; },
         71.28000695228593},
        {"chosen item increase", [](auto&, auto&, auto&, auto& p) { p.chosenItemPriceIncrease = 0.1f; },
         65.34000519275673},
        {"conductor level 5", [](auto&, auto& w, auto&, auto&) { w.conductorMul = 0.25f; }, 74.25000429153442},
        {"senior conductor",
         [](auto&, auto& w, auto&, auto&) {
             w.seniorConductor = {true, 1.0f};
         },
         118.80000686645508},
        {"senior conductor not running",
         [](auto&, auto& w, auto&, auto&) {
             w.seniorConductor = {false, 1.0f};
         },
         59.40000343322754},
        {"research on all items", [](auto&, auto& w, auto&, auto&) { w.researchPrice = 0.1f; }, 65.34000519275673},
        {"research on the line", [](auto&, auto&, auto& l, auto&) { l.researchPrice = 0.2f; }, 71.28000695228593},
        {"achievements", [](auto& s, auto&, auto&, auto&) { s.currentWorldAchievementPrice = 0.5f; },
         89.10000514984131},
        {"double-income side-bar ad",
         [](auto& s, auto&, auto&, auto&) {
             s.sideBarDoubleIncome = {true, 2.0f};
         },
         118.80000686645508},
        {"selective double income",
         [](auto&, auto&, auto&, auto& p) {
             p.selectiveDoubleIncome = {true, 2.0f};
         },
         118.80000686645508},
        {"everything at once, world 2, one reset",
         [](auto& s, auto& w, auto& l, auto& p) {
             // The two research values are added before they multiply, the rest multiply one by
             // one: 59.4 x 2 (reset) x 100 (world) x 1.2 x 1.1 x 1.25 x 2.5 x (1 + 0.1 + 0.2) x
             // 1.5 x 2 x 3 is about 573358.6. Multiplying 1.1 by 1.2 for research would come out
             // higher.
             p.reset = 1;
             w.worldMul = 100;
             p.itemReplacePriceIncrease = 1.0f + 0.2f;
             p.chosenItemPriceIncrease = 0.1f;
             w.conductorMul = 0.25f;
             w.seniorConductor = {true, 1.5f};
             w.researchPrice = 0.1f;
             l.researchPrice = 0.2f;
             s.currentWorldAchievementPrice = 0.5f;
             s.sideBarDoubleIncome = {true, 2.0f};
             p.selectiveDoubleIncome = {true, 3.0f};
         },
         573358.5998956624},
    };
    for (const Case& c : cases) {
        // Fresh terms for each case, so that a boost from the case before does not stay in the
        // price.
        SceneIncomeTerms s;
        WorldIncomeTerms w = World(1);
        LineIncomeTerms l{true, 0, 0};
        ProducerIncomeTerms p = Producer(3, 7);
        c.apply(s, w, l, p);
        EXPECT_EQ(ProducerSystem::GetIncome(calc, {s, w, l, p}), c.price) << c.what;
    }
}

TEST_F(ProducerFormula, ProducerIncomeCountsTheCats) {
    ProducerIncomeTerms producer = Producer(3, 7);
    // GetIncome prices a single item; the producer's income takes that price once for each cat.
    producer.cats = 3;
    EXPECT_EQ(ProducerSystem::GetProducerIncome(calc, {scene, World(1), line, producer}), 59.40000343322754 * 3);
}

TEST_F(ProducerFormula, UnlockAndLevelUpCostsAreWholeNumbers) {
    struct Case {
        int32_t producer, level, reset, world;
        double unlock, levelUp;
    };
    // Producer 3 at level 7: unlocking works out as 3.4^3 x 3.4 x 2 x (1 + 0.25 x 2) = 400.90,
    // rounded to the nearest whole number, 401. The level-up is 3^3 x 3 x 7 = 567, and two resets
    // make it 567 x 4 = 2268.
    const Case cases[] = {
        {1, 1, 0, 1, 23, 3},               // 23.12
        {2, 1, 0, 1, 98, 18},              // 98.26: the starting money buys it
        {3, 7, 0, 1, 401, 567},            // 400.90
        {3, 7, 2, 1, 401, 2268},           // resets raise level-ups, not unlocks
        {10, 40, 0, 1, 4562276, 23619600}, // 4562276.24
        {20, 60, 1, 2, 287015517178, 2582803260000},
        {30, 80, 0, 3, 209375270352649216.0, 552306649118400000.0},
    };
    for (const Case& c : cases) {
        const ProducerIncomeTerms producer = Producer(c.producer, c.level, c.reset);
        const WorldIncomeTerms world = World(c.world);
        // The unlock cost is given the floor and not the producer, so level and reset cannot
        // influence it.
        const double unlock = ProducerSystem::GetProducerUnlockCost(calc, world, producer.floor);
        const double levelUp = ProducerSystem::GetProducerLevelUpCost(calc, world, producer);
        EXPECT_EQ(unlock, c.unlock) << "producer " << c.producer;
        EXPECT_EQ(levelUp, c.levelUp) << "producer " << c.producer;
        // Checked apart from the expected values, as costs of this size are doubles and could
        // carry a fraction.
        EXPECT_EQ(unlock, std::trunc(unlock)) << "producer " << c.producer;
        EXPECT_EQ(levelUp, std::trunc(levelUp)) << "producer " << c.producer;
    }
}

TEST_F(ProducerFormula, ResetMultipliers) {
    const ProducerIncomeTerms fresh = Producer(3, 7, 0);
    const ProducerIncomeTerms twice = Producer(3, 7, 2);
    EXPECT_EQ(ProducerSystem::GetProducerResetMulValue(calc, fresh), 1);
    // The next multiplier is the one after one more reset: 2^(0 + 1) = 2 here, and 2^(2 + 1) = 8
    // after two resets.
    EXPECT_EQ(ProducerSystem::GetProducerNextResetMulValue(calc, fresh), 2);
    EXPECT_EQ(ProducerSystem::GetProducerResetMulValue(calc, twice), 4);
    EXPECT_EQ(ProducerSystem::GetProducerNextResetMulValue(calc, twice), 8);
}

// Uses a row filled by hand and no fixture, so these powers do not depend on the shipped
// configuration.
TEST(WorldMul, PowersOfTenFromTheWorldAndItsResets) {
    config::DocWorldConfig shipped;
    shipped.WorldBaseMul = 1;
    shipped.WorldIdMul = 2;
    shipped.WorldResetMul = 1;
    struct Case {
        int32_t world, reset;
        double mul;
    };
    // World 3 after two resets: the exponent is 2 x (3 - 1) + 2 = 6, so the multiplier is 1e6. The
    // row with 300 resets comes close to the largest double and must still be finite.
    const Case cases[] = {
        {1, 0, 1},
        {2, 0, 100},
        {3, 0, 1e4},
        {3, 2, 1e6},
        {1, 8, 1e8},
        {3, 6, 1e10},
        {3, 300, 1e304},
        // An exponent past the 32-bit range saturates instead of overflowing: the power is infinite.
        {3, std::numeric_limits<int32_t>::max(), std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorldMulValue(shipped, c.world, c.reset), c.mul) << "world " << c.world << " reset " << c.reset;
}

TEST_F(ProducerFormula, SpeedsAndSecondsPerProduct) {
    struct Case {
        const char* what;
        int32_t producer, level, actions;
        void (*apply)(SceneIncomeTerms&, WorldIncomeTerms&, LineIncomeTerms&, ProducerIncomeTerms&);
        float speed, seconds;
    };
    const auto none = [](auto&, auto&, auto&, auto&) {};
    // Speed research multiplies where price research adds: 1.04 x 2 x (1 + 1) x 1.1 x 1.2 =
    // 5.4912. The time for a product is actions / speed, so three actions at 1.04 take 2.88 s.
    // Selective reduce times shortens that time and leaves the speed as it is.
    const Case cases[] = {
        {"level 1, one action", 1, 1, 1, none, 1.0f, 1.0f},
        {"level 2", 1, 2, 1, none, 1.04f, 0.9615384936332703f},
        {"three actions", 21, 2, 3, none, 1.04f, 2.884615421295166f},
        {"no actions counts as one", 1, 2, 0, none, 1.04f, 0.9615384936332703f},
        {"every speed boost", 1, 2, 1,
         [](auto& s, auto& w, auto& l, auto&) {
             s.sideBarDoubleSpeed = {true, 2.0f};
             s.flyingSpeedUp = {true, 1.0f};
             w.researchSpeed = 0.1f;
             l.researchSpeed = 0.2f;
         },
         5.491199970245361f, 1.0f / 5.491199970245361f},
        {"selective reduce times", 1, 1, 1,
         [](auto&, auto&, auto&, auto& p) {
             p.selectiveReduceTimes = {true, 0.5f};
         },
         1.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SceneIncomeTerms s;
        WorldIncomeTerms w = World(1);
        LineIncomeTerms l{true, 0, 0};
        ProducerIncomeTerms p = Producer(c.producer, c.level);
        // Replaces the action count of the shipped row, so a case can ask for zero actions
        // whatever the configuration says.
        p.productionActionCount = c.actions;
        c.apply(s, w, l, p);
        const ProducerView view{s, w, l, p};
        EXPECT_EQ(Operator::GetProductionSpeed(calc, view), c.speed) << c.what;
        EXPECT_EQ(Operator::GetAProductFinishTime(calc, view), c.seconds) << c.what;
        // Zero actions count as one here too; otherwise such a product would take no time at all.
        EXPECT_EQ(Operator::GetAProductMaxCount(calc, p), c.actions < 1 ? 1 : c.actions) << c.what;
    }
}

TEST_F(ProducerFormula, AStationWithoutSpeedNeverFinishesAndEarnsNothing) {
    ProducerIncomeTerms producer = Producer(1, 1);
    WorldIncomeTerms world = World(1);
    world.researchSpeed = -1; // 1 + R = 0
    EXPECT_EQ(Operator::GetAProductFinishTime(calc, {scene, world, line, producer}),
              std::numeric_limits<float>::infinity());

    const std::vector<ProducerIncomeTerms> producers{producer};
    const std::vector<LineIncome> lines{{line, producers}};
    // The infinite time per product turns into an income of 0 per second and must not reach the
    // sum as infinity or as not-a-number.
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecondPerWorld(calc, scene, {true, world, lines}), 0);
}

TEST_F(ProducerFormula, WorldIncomeCountsOnlyAcknowledgedProducersOfUnlockedLines) {
    // World 1 at level 1: each floor F sells at 3^F once a second.
    std::vector<ProducerIncomeTerms> first, second, locked;
    // Splits the ten producers of world 1 over two lines, five each, so that a whole line can be
    // locked further down.
    for (int32_t id = 1; id <= 10; ++id)
        (id <= 5 ? first : second).push_back(Producer(id, 1));
    const std::vector<LineIncome> lines{{line, first}, {line, second}};
    const WorldIncome world{true, World(1), lines};
    // The sum 3^1 + 3^2 + ... + 3^10 is (3^11 - 3) / 2 = 88572; at level 1 the speed is 1 and a
    // product takes one second.
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecondPerWorld(calc, scene, world), 88572);

    std::vector<ProducerIncomeTerms> waiting = first;
    // Indices start at 0 and ids at 1, so waiting[4] is producer 5 and waiting[3] is producer 4.
    waiting[4].manualAvailable = false; // floor 5 waits for the player: 3^5 less
    waiting[3].unlocked = false;        // floor 4 is still locked
    waiting[3].manualAvailable = false;
    // The second line keeps its acknowledged producers and is locked itself, so the lock of the
    // line alone must keep them out of the sum.
    const std::vector<LineIncome> someLines{{line, waiting}, {{false, 0, 0}, second}};
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecondPerWorld(calc, scene, {true, World(1), someLines}), 3 + 9 + 27);

    for (ProducerIncomeTerms& p : waiting)
        p.manualAvailable = false;
    const std::vector<LineIncome> allWaiting{{line, waiting}};
    // Four of these producers are still unlocked, so being unlocked does not count without the
    // player's acknowledgement.
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecondPerWorld(calc, scene, {true, World(1), allWaiting}), 0);
}

TEST_F(ProducerFormula, GameIncomeSumsTheUnlockedWorlds) {
    std::vector<ProducerIncomeTerms> worldOne, worldTwo;
    for (int32_t id = 1; id <= 10; ++id)
        worldOne.push_back(Producer(id, 1));
    for (int32_t id = 11; id <= 20; ++id)
        worldTwo.push_back(Producer(id, 1));
    const std::vector<LineIncome> linesOne{{line, worldOne}};
    const std::vector<LineIncome> linesTwo{{line, worldTwo}};
    // World 2's floors 6 to 15 at 100 times the price, two actions per product.
    std::vector<WorldIncome> worlds{{true, World(1), linesOne}, {true, World(2), linesTwo}};
    // World 2 adds (3^6 + ... + 3^15) x 100 / 2 = 21522996 x 50 = 1076149800; the half comes from
    // the two actions each product takes.
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecond(calc, {scene, worlds}), 88572 + 1076149800.0);
    worlds[1].unlocked = false;
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecond(calc, {scene, worlds}), 88572);
}

TEST_F(ProducerFormula, GameIncomeOfTheSceneComesFromTheInstalledWorlds) {
    // Without installed worlds the income is 0 and one line is logged. This has to run before the
    // Install below.
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecond(calc), 0);
    EXPECT_EQ(host.log->infos, std::vector<std::string>{"no world model: the game earns nothing"});

    // Hands out fixed worlds and remembers the scene it was asked about, which shows that the
    // formula passes on the scene that calc belongs to.
    struct OneWorld final : IIncomeWorlds {
        std::vector<ProducerIncomeTerms> producers;
        std::vector<LineIncome> lines;
        std::vector<WorldIncome> worlds;
        const framework::EntityScene* asked = nullptr;
        GameIncome Describe(const framework::EntityScene& rootScene) override {
            asked = &rootScene;
            return {{}, worlds};
        }
    };
    auto owned = std::make_unique<OneWorld>();
    // The reference is taken before ownership moves to Install. Moving the unique_ptr does not
    // move the object, so asked can still be read through it afterwards.
    OneWorld& source = *owned;
    // Filled from the inside out: the line is built from the finished producers and the world from
    // the finished line.
    source.producers = {Producer(2, 1)};
    source.lines = {{line, source.producers}};
    source.worlds = {{true, World(1), source.lines}};
    IncomeWorlds::Install(std::move(owned));
    EXPECT_EQ(ProducerSystem::GetTotalIncomeInSecond(calc), 9);
    EXPECT_EQ(source.asked, &host.Scene());
    // The installed worlds do not belong to the fixture, so they are taken out again; the start of
    // this test itself relies on none being there.
    IncomeWorlds::Install(nullptr);
}

TEST_F(ProducerFormula, RareNotesAndTheConveyor) {
    EXPECT_EQ(ProducerSystem::GetRareItemProbability(calc, 0), 0.05f);
    // The extra chance is added to the base and does not scale it: 0.05 + 0.02 = 0.07 in single
    // precision.
    EXPECT_EQ(ProducerSystem::GetRareItemProbability(calc, 0.02f), 0.07000000029802322f);

    EXPECT_EQ(ProducerSystem::GetItemSpeedMul(calc, scene), 1);
    SceneIncomeTerms sideBar;
    sideBar.sideBarDoubleSpeed = {true, 3.0f};
    // The conveyor doubles while the boost runs and ignores its value: 3 gives 2 here, unlike in
    // the production speed, where the value is the factor.
    EXPECT_EQ(ProducerSystem::GetItemSpeedMul(calc, sideBar), 2);
    SceneIncomeTerms flying;
    flying.flyingSpeedUp = {true, 1.0f};
    EXPECT_EQ(ProducerSystem::GetItemSpeedMul(calc, flying), 2);

    ProducerIncomeTerms producer = Producer(1, 1);
    EXPECT_FALSE(Operator::IsProducerCrazy(calc, producer));
    // A running selective double income is enough for the producer to count as crazy.
    producer.selectiveDoubleIncome = {true, 2.0f};
    EXPECT_TRUE(Operator::IsProducerCrazy(calc, producer));

    EXPECT_EQ(ProducerSystem::GetCustomerSpeed(calc), 3.0f);
}

TEST_F(ProducerFormula, StarIntervalsReadTheTableWithoutTheComponent) {
    // The calc reference must not be used after this; the calls below get the tables alone.
    host.Scene().RemoveComponent<NumericalCalculationComponent>();
    EXPECT_EQ(ProducerSystem::GetProducerStarInterval(Tables(), 0), 5);
    EXPECT_EQ(ProducerSystem::GetProducerStarInterval(Tables(), 3), 20);
    // A missing star row is an error and does not fall back to a default interval.
    EXPECT_THROW((void)ProducerSystem::GetProducerStarInterval(Tables(), 99), config::ConfigKeyNotFoundError);
}

TEST_F(ProducerFormula, ConductorMultiplierAndGemCost) {
    // This 0.25 is the conductorMul that the level 5 case of the boost test puts in by hand.
    EXPECT_EQ(Conductor::GetConductorAdditionalMultiplier(calc, {5, false}), 0.25f);
    EXPECT_EQ(Conductor::GetConductorAdditionalMultiplier(calc, {5, true}), 0.75f);

    // (10 + 5 (level - 1)) x 1.1^(level - 1) in single precision, the fraction cut off.
    struct Case {
        int32_t level;
        double gems;
    };
    // Level 2 costs 15 x 1.1 = 16.5, cut to 16, and level 10 costs 55 x 1.1^9 = 129.7, cut to 129;
    // rounding would give 17 and 130.
    const Case cases[] = {{1, 10}, {2, 16}, {3, 24}, {10, 129}, {20, 642}};
    for (const Case& c : cases)
        EXPECT_EQ(Conductor::GetConductorUpgrade(calc, {c.level, false}), c.gems) << "level " << c.level;
}

TEST_F(ProducerFormula, TheComponentCopiesTheRareNoteValuesAndReadsTheRest) {
    EXPECT_EQ(NumericalCalculationComponent::Instance(), &calc);
    EXPECT_EQ(calc.rareItemRandom, 0.05f);
    EXPECT_EQ(calc.RareItemPriceMul, 10);
    EXPECT_EQ(calc.ResetBottomNumber(), 2);
    // One less than the configured maximum of 5, in line with random gift counts that run from 1
    // to 4.
    EXPECT_EQ(calc.LiveGiftMaxCount(), 4.0f);
    EXPECT_EQ(calc.MaxRareItem(), 5);
    EXPECT_EQ(NumericalCalculationComponentSystem::GetFeatureFirstFreeTime(calc), 30);
    host.Scene().RemoveComponent<NumericalCalculationComponent>();
    // Removing the component must also clear the instance, or callers would go on with a pointer
    // to a component that is gone.
    EXPECT_EQ(NumericalCalculationComponent::Instance(), nullptr);
}

} // namespace
} // namespace economy
