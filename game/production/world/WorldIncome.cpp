/*
 * Gathers the numbers that the income formulas need from a world or from the scene, and feeds some
 * of them to the shared calculation component. Terms that change rarely are kept on the world and
 * made again after its incomeInputs counter moves, while the boosts are read at each call. Code
 * that changes a kept input must therefore call InputsChanged, or the old terms stay in use. Some
 * formulas take the research of a given world, others that of the current one.
 */
#include "game/production/world/WorldIncome.h"

#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/production/world/ProductionLineConductor.h"
#include "game/production/world/WorldLookups.h"
#include "game/production/world/WorldSystem.h"

namespace production::WorldIncome {
namespace {

const economy::NumericalCalculationComponent& Calculation() {
    return economy::NumericalCalculationComponent::Required();
}

} // namespace

// The type is passed as a plain number because the research and achievement slots share one
// function signature. An empty slot gives 0.
float Research(const World& world, config::ResearchItemType type, int32_t condition) {
    return GetWorldBonus(WorldBonusSlot::Research, world, static_cast<int32_t>(type), condition);
}

float CurrentResearch(const framework::EntityScene& rootScene, config::ResearchItemType type) {
    const World* current = WorldSystem::GetCurrentWorld(rootScene);
    return current ? Research(*current, type) : 0.0f;
}

// Works on a copy of the kept terms: the boosts below change only that copy, so an ended boost
// leaves nothing behind in the kept ones.
economy::WorldIncomeTerms DescribeWorld(const World& world) {
    economy::WorldIncomeTerms terms = world.keptIncomeTerms.Get(world.incomeInputs, [&] {
        economy::WorldIncomeTerms kept;
        kept.worldMul = WorldSystem::GetMulValue(world);
        // A world without a conductor leaves conductorMul at its default.
        if (const auto* conductor = world.GetComponent<ProductionLineConductor>())
            kept.conductorMul = ProductionLineConductorSystem::GetAdditionalConductMultiplier(*conductor);
        kept.researchPrice = Research(world, config::ResearchItemType::ThePriceOfAllTheItems);
        kept.researchSpeed = Research(world, config::ResearchItemType::TheProductionSpeedOfAllItems);
        return kept;
    });
    // The boosts start and end with their timers: they are read as they stand.
    ForEachIncomeBoost([&](const IncomeBoost& boost) {
        // A boost may fill only some of its functions, so each is tested before the call.
        if (boost.world) boost.world(world, terms);
    });
    return terms;
}

// Only moves the counter and calculates nothing, so it is cheap to call often. Three changes in a
// row take it from 1 to 4, and the terms are made again once, at the next read.
void InputsChanged(World& world) {
    ++world.incomeInputs;
}

economy::SceneIncomeTerms DescribeScene(const framework::EntityScene& rootScene) {
    economy::SceneIncomeTerms terms;
    // The achievement bonus of the current world counts for the items of every world.
    if (const World* current = WorldSystem::GetCurrentWorld(rootScene)) {
        // The value is kept on the current world and checked against that world's own counter, so
        // switching worlds needs no call to InputsChanged.
        terms.currentWorldAchievementPrice = current->keptAchievementPrice.Get(current->incomeInputs, [&] {
            return GetWorldBonus(WorldBonusSlot::Achievement, *current,
                                 static_cast<int32_t>(config::AchievementItemType::ThePriceOfAllTheItems), 0);
        });
    }
    ForEachIncomeBoost([&](const IncomeBoost& boost) {
        if (boost.scene) boost.scene(rootScene, terms);
    });
    return terms;
}

// Without a current world the research part is 0 and the calculation runs on its other inputs.
float GetRareItemProbability(const framework::EntityScene& rootScene) {
    return economy::NumericalCalculationComponentProducerSystem::GetRareItemProbability(
        Calculation(), CurrentResearch(rootScene, config::ResearchItemType::TheProbabilityOfAnItemFlashing));
}

// Uses the research of the world passed in, unlike the listening time and the rounds below, which
// follow the current world. The multiplier and the research are read directly, not from the kept
// terms.
double GetAudienceIncome(const World& world) {
    return economy::NumericalCalculationComponentAudienceSystem::GetAudienceIncome(
        Calculation(), WorldSystem::GetMulValue(world), Research(world, config::ResearchItemType::AddTicketValue));
}

float GetAudienceListenTimeLength(const framework::EntityScene& rootScene) {
    return economy::NumericalCalculationComponentAudienceSystem::GetAudienceListenTimeLength(
        Calculation(), CurrentResearch(rootScene, config::ResearchItemType::AddAudiencesSpeed));
}

int32_t GetAudienceMaxRound(const framework::EntityScene& rootScene) {
    return economy::NumericalCalculationComponentAudienceSystem::GetAudienceMaxRound(
        Calculation(), CurrentResearch(rootScene, config::ResearchItemType::AudiencesListensMoreTimes));
}

} // namespace production::WorldIncome
