/*
 * Measures what buying one research item does to the income formulas. A configuration with a
 * single item starts a new game, a formula is read, the item is bought with money, and the same
 * formula is read again. The table test expects after = before x factor + offset, so a factor of 1
 * with an offset of 0 states that the item leaves that formula alone. The conductor test covers an
 * item whose purchase also changes an unlock flag of the current world. The first reading has to
 * come before Buy, because a game holds one item and it sells once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/economy/PlayerInfoComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldIncome.h"
#include "tests/support/ProductionHost.h"
#include "tests/support/RecordingPorts.h"

namespace production {
namespace {

using config::ResearchItemType;
using testsupport::FeatureConfig;

constexpr int32_t kLine = 1;      // producer 1 of the shipped world 1 stands on line 1
constexpr int32_t kOtherLine = 2; // producer 3 on line 2
constexpr int32_t kItem = 1;

/// Every world's research is one page with one item of `type`, `condition` and `addValue`.
FeatureConfig OneItem(ResearchItemType type, int32_t condition, float addValue) {
    config::DocResearchItem item;
    item.Id = kItem;
    item.Type = type;
    item.CostType = config::CurrencyType::Money;
    item.Cost = 10;
    item.Condition = condition;
    item.AddValue = addValue;
    FeatureConfig config;
    config.Rows<config::TbResearch>({{{}, 1, 1, 0}, {{}, 2, 1, 0}, {{}, 3, 1, 0}});
    // The last two values are the first and last item id of the page, the same id here because the
    // page holds one item.
    config.Row<config::TbResearchPage>({{}, 1, config::ResearchPageType::One, kItem, kItem});
    config.Row<config::TbResearchItem>(item);
    return config;
}

/// The formulas of a new game, before and after world 1's one item is bought with money.
struct Game {
    explicit Game(const FeatureConfig& config) : host(config) { host.NewGame(); }

    [[nodiscard]] World& First() const { return host.WorldOf(1); }
    [[nodiscard]] Producer& ProducerOn(int32_t line, int32_t producer) const {
        ProductionLine& found =
            *ProductionLineComponentSystem::GetChild(*First().GetComponent<ProductionLineComponent>(), line);
        return *ProducerComponentSystem::GetChild(ProductionLineSystem::GetProducerComponent(found), producer);
    }
    void Buy() const {
        // 1000 covers the item's cost of 10 in world 1, so a refused purchase would not be for
        // lack of money.
        host.Scene().GetComponent<economy::PlayerInfoComponent>()->money = 1000;
        ResearchItem& item =
            *ResearchComponentSystem::GetPage(*First().GetComponent<ResearchComponent>(), 0)->childList.front();
        // A failed ASSERT returns from Buy only. The calling test carries on, and its comparison
        // then runs on an unbought item.
        ASSERT_TRUE(ResearchItemSystem::LevelUp(item, config::CurrencyType::Money));
    }

    testsupport::ProductionHost host;
};

double Price(const Game& game) {
    return ProducerIncome::GetIncome(game.ProducerOn(kLine, 1));
}
double OtherLinePrice(const Game& game) {
    return ProducerIncome::GetIncome(game.ProducerOn(kOtherLine, 3));
}
double FinishTime(const Game& game) {
    return ProducerIncome::GetAProductFinishTime(game.ProducerOn(kLine, 1));
}
double OtherLineFinishTime(const Game& game) {
    return ProducerIncome::GetAProductFinishTime(game.ProducerOn(kOtherLine, 3));
}
// Takes the scene and not a world, so the formula itself has to find world 1, where Buy spends the
// money.
double RareChance(const Game& game) {
    return WorldIncome::GetRareItemProbability(game.host.Scene());
}
double TicketMoney(const Game& game) {
    return WorldIncome::GetAudienceIncome(game.First());
}
double Rounds(const Game& game) {
    return WorldIncome::GetAudienceMaxRound(game.host.Scene());
}
// The formula takes the research bonus as an argument, so this helper first reads the current
// world's sum for AddAudiencesSpeed and passes it in.
double ListenTime(const Game& game) {
    return economy::NumericalCalculationComponentAudienceSystem::GetAudienceAverageListenTime(
        economy::NumericalCalculationComponent::Required(),
        WorldIncome::CurrentResearch(game.host.Scene(), ResearchItemType::AddAudiencesSpeed));
}

TEST(ResearchIncome, EachTypeChangesTheFormulaItNamesAndNoOther) {
    using Measure = double (*)(const Game&);
    struct Case {
        const char* name;
        ResearchItemType type;
        int32_t condition;
        float addValue;
        Measure measure;
        double factor; // after = before x factor + offset
        double offset;
    };
    // Speed bonuses divide a time: 0.25 gives 1 / 1.25 = 0.8 of the finish time. The audience
    // bonus is subtracted instead: 0.2 leaves 0.8 of the listening time, not 1 / 1.2. The rare
    // chance and the rounds grow by a fixed amount, hence an offset and a factor of 1.
    const Case cases[] = {
        {"rare-note chance", ResearchItemType::TheProbabilityOfAnItemFlashing, 0, 0.02f, RareChance, 1, 0.02},
        {"rare-note chance, not the price", ResearchItemType::TheProbabilityOfAnItemFlashing, 0, 0.02f, Price, 1, 0},
        {"price of all items", ResearchItemType::ThePriceOfAllTheItems, 0, 0.1f, Price, 1.1, 0},
        {"price of all items, another line", ResearchItemType::ThePriceOfAllTheItems, 0, 0.1f, OtherLinePrice, 1.1, 0},
        {"price of all items, not the speed", ResearchItemType::ThePriceOfAllTheItems, 0, 0.1f, FinishTime, 1, 0},
        {"speed of all items", ResearchItemType::TheProductionSpeedOfAllItems, 0, 0.25f, FinishTime, 1 / 1.25, 0},
        {"speed of all items, not the price", ResearchItemType::TheProductionSpeedOfAllItems, 0, 0.25f, Price, 1, 0},
        {"price of the line", ResearchItemType::ProductionLinePrice, kLine, 0.2f, Price, 1.2, 0},
        {"price of the line, another line", ResearchItemType::ProductionLinePrice, kLine, 0.2f, OtherLinePrice, 1, 0},
        {"speed of the line", ResearchItemType::ProductionLineSpeed, kLine, 0.25f, FinishTime, 1 / 1.25, 0},
        {"speed of the line, another line", ResearchItemType::ProductionLineSpeed, kLine, 0.25f, OtherLineFinishTime, 1,
         0},
        {"ticket value", ResearchItemType::AddTicketValue, 0, 0.5f, TicketMoney, 1.5, 0},
        {"ticket value, not the price", ResearchItemType::AddTicketValue, 0, 0.5f, Price, 1, 0},
        {"listening rounds", ResearchItemType::AudiencesListensMoreTimes, 0, 1, Rounds, 1, 1},
        {"audience speed", ResearchItemType::AddAudiencesSpeed, 0, 0.2f, ListenTime, 0.8, 0},
        {"rare product value: nothing", ResearchItemType::IncreasedValueForRareProduct, 0, 0.4f, Price, 1, 0},
        {"rare product value, not the rare chance", ResearchItemType::IncreasedValueForRareProduct, 0, 0.4f, RareChance,
         1, 0},
        {"the live stream, not the price", ResearchItemType::UnlockLive, 0, 0, Price, 1, 0},
        {"the live stream, not the speed", ResearchItemType::UnlockLive, 0, 0, FinishTime, 1, 0},
    };
    for (const Case& c : cases) {
        // A new game for each row keeps the purchase of one row out of the next row's first
        // reading.
        const Game game(OneItem(c.type, c.condition, c.addValue));
        const double before = c.measure(game);
        game.Buy();
        // The + 1 keeps the tolerance above zero when the first reading is 0. It also absorbs the
        // float bonuses, since 0.1f differs from 0.1 by about 1.5e-9.
        EXPECT_NEAR(c.measure(game), before * c.factor + c.offset, 1e-6 * (before + 1)) << c.name;
    }
}

TEST(ResearchIncome, ASpecialConductorItemUnlocksTheCurrentWorldsConductorAndRaisesItsPrices) {
    testsupport::RecordingPorts ports;
    // The item's own AddValue is 0, so the price rise checked below has to come from the conductor
    // and not from a research bonus.
    const Game game(OneItem(ResearchItemType::SpecialConductor, 0, 0));
    const auto& conductor = *game.First().GetComponent<ProductionLineConductor>();
    // The conductor has to start locked, otherwise the price read next would already contain its
    // multiplier.
    ASSERT_FALSE(conductor.isUnlock);
    const double before = Price(game);
    game.Buy();
    EXPECT_TRUE(conductor.isUnlock);
    // Read from the loaded tables, so the expectation follows the configured value: a multiplier
    // of 1, for instance, would mean a doubled price.
    const double conductorMul = economy::LoadedTables().Get<config::TbCommonConfig>()->ConductorBaseMul;
    EXPECT_NEAR(Price(game), before * (1 + conductorMul), 1e-6 * before);
    EXPECT_FALSE(game.host.WorldOf(2).GetComponent<ProductionLineConductor>()->isUnlock);
    EXPECT_EQ(ports.openWindows.count(economy::WindowType::UIUnlockConductor), 1u);
}

} // namespace
} // namespace production
