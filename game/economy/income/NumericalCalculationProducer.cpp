// The producer, producer-operator and conductor formulas, and the world multiplier.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "game/economy/Numeric.h"
#include "game/economy/income/IncomeMath.h"
#include "game/economy/income/IncomeWorlds.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/EntityScene.h"

namespace economy {

// Ten to a power that grows with the world id and the resets. World 1 without resets has exponent
// 0, so 1. With WorldIdMul 3, WorldResetMul 2 and WorldBaseMul 2, world 2 after one reset has 3 +
// 2 = 5 steps, exponent 10.
double WorldMulValue(const config::DocWorldConfig& worldConfig, int32_t configId, int32_t reset) {
    const int64_t steps = (int64_t{configId} - 1) * worldConfig.WorldIdMul + int64_t{reset} * worldConfig.WorldResetMul;
    // Clamped twice: the inner clamp keeps the product with WorldBaseMul within 64 bits, the outer
    // one makes the result fit the int32_t exponent.
    const int32_t exponent =
        Numeric::SaturateToInt32(Numeric::SaturateToInt32(steps) * int64_t{worldConfig.WorldBaseMul});
    return std::pow(10.0, exponent);
}

namespace {

// No resets give 1, so income and level-up cost start unscaled; both then grow by the same factor
// per reset.
double ResetMul(const config::CommonConfig& common, int32_t reset) {
    return std::pow(static_cast<double>(common.UnitResetBottomNumber), reset);
}

} // namespace

namespace NumericalCalculationComponentProducerSystem {

// Income of a producer before its cats are counted. Floors and levels start at 1: on floor 1 the
// power is 1, and at level 1 the level term is 0. With BaseIncome 2, LevelIncomeMul 0.5,
// BaseIncomeMul 1 and FixIncome 1, level 3 on floor 2 has a bracket of 3 and a core of 2 * 3 + 1 =
// 7.
double GetIncome(Self self, const ProducerView& view) {
    const config::CommonConfig& common = *self.config.common;
    const ProducerIncomeTerms& p = view.producer;
    const WorldIncomeTerms& w = view.world;

    const float bracket = common.BaseIncome + common.LevelIncomeMul * static_cast<float>(p.level - 1);
    const double core = std::pow(static_cast<double>(common.BaseIncome), p.floor - 1) * bracket * common.BaseIncomeMul +
                        common.FixIncome;
    // The two item increases are added to each other and then used as a plain factor, without a 1
    // in front, so a sum of 0 makes the income 0.
    double c = ResetMul(common, p.reset) * core * (p.itemReplacePriceIncrease + p.chosenItemPriceIncrease) *
               (w.conductorMul + 1.0f);
    if (w.seniorConductor.running) c = c * (w.seniorConductor.value + 1.0f);
    // Research and achievement bonuses are fractions that compound: 0.1 and 0.2 give 1.1 * 1.2 =
    // 1.32, not 1.3.
    return w.worldMul *
           (c * (1.0f + w.researchPrice) * (1.0f + view.line.researchPrice) *
            (1.0f + view.scene.currentWorldAchievementPrice) * view.scene.sideBarDoubleIncome.Factor()) *
           p.selectiveDoubleIncome.Factor();
}

double GetProducerIncome(Self self, const ProducerView& view) {
    return GetIncome(self, view) * view.producer.cats;
}

// Sums income per product divided by seconds per product: 200 every 4 seconds adds 50. Locked
// lines, locked producers and those without manualAvailable add nothing. Whether the world itself
// is unlocked is checked by the caller.
double GetTotalIncomeInSecondPerWorld(Self self, const SceneIncomeTerms& scene, const WorldIncome& world) {
    double total = 0;
    for (const LineIncome& line : world.lines) {
        if (!line.terms.unlocked) continue;
        for (const ProducerIncomeTerms& producer : line.producers) {
            if (!producer.unlocked || !producer.manualAvailable) continue;
            const ProducerView view{scene, world.terms, line.terms, producer};
            const float seconds =
                NumericalCalculationComponentProducerOperatorSystem::GetAProductFinishTime(self, view);
            // Infinity is how GetAProductFinishTime reports a producer without speed. Dividing an
            // income that had itself overflowed to infinity by it would give NaN and spoil the
            // whole total.
            if (std::isinf(seconds)) continue;
            total += GetProducerIncome(self, view) / seconds;
        }
    }
    return total;
}

double GetTotalIncomeInSecond(Self self, const GameIncome& game) {
    double total = 0;
    for (const WorldIncome& world : game.worlds) {
        if (world.unlocked) total += GetTotalIncomeInSecondPerWorld(self, game.scene, world);
    }
    return total;
}

// Describes the domain scene of the component and passes the result to the overload above; without
// a scene the income is 0.
double GetTotalIncomeInSecond(Self self) {
    const framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    if (!scene) return 0;
    return GetTotalIncomeInSecond(self, IncomeWorlds::Get().Describe(*scene));
}

// The power is floor + 1, so floor 1 already costs the square of the base, while the balance term
// only starts on floor 2. Base 10, BaseUnlockCostMul 1 and FloorBalanceMul 0.5 give 1000 * 1.5 =
// 1500 for floor 2 in a world with multiplier 1.
double GetProducerUnlockCost(Self self, const WorldIncomeTerms& world, int32_t floor) {
    const config::CommonConfig& common = *self.config.common;
    const float m = common.BaseUnlockCostMul * (common.FloorBalanceMul * static_cast<float>(floor - 1) + 1.0f);
    return Numeric::RoundHalfEven(world.worldMul *
                                  (std::pow(static_cast<double>(common.BaseUnlockCost), floor + 1) * m));
}

// Linear in the level, exponential in the floor: base 10, floor 2, level 3 and multipliers of 1
// cost 100 * 2 * 3 = 600. The chain starts with a double, so floor times level is never an integer
// product that could overflow.
double GetProducerLevelUpCost(Self self, const WorldIncomeTerms& world, const ProducerIncomeTerms& producer) {
    const config::CommonConfig& common = *self.config.common;
    return Numeric::RoundHalfEven(ResetMul(common, producer.reset) *
                                  (std::pow(static_cast<double>(common.BaseUpgradeCost), producer.floor) *
                                   producer.floor * producer.level * common.BaseUpgradeCostMul) *
                                  world.worldMul);
}

double GetProducerResetMulValue(Self self, const ProducerIncomeTerms& producer) {
    return ResetMul(*self.config.common, producer.reset);
}

double GetProducerNextResetMulValue(Self self, const ProducerIncomeTerms& producer) {
    // Added in 64 bits, so a reset count at the int32_t maximum stays there instead of wrapping to
    // a negative power.
    return ResetMul(*self.config.common, Numeric::SaturateToInt32(int64_t{producer.reset} + 1));
}

int32_t GetProducerStarInterval(const config::Tables& tables, int32_t star) {
    return tables.Get<config::TbProducerStar>().Get(star).StarInterval;
}

float GetRareItemProbability(Self self, float currentWorldResearchRareItem) {
    return self.rareItemRandom + currentWorldResearchRareItem;
}

// The two boosts do not stack here: both running still give 2, whatever value they carry.
// GetProductionSpeed, in contrast, multiplies them.
float GetItemSpeedMul(Self, const SceneIncomeTerms& scene) {
    return scene.sideBarDoubleSpeed.running || scene.flyingSpeedUp.running ? 2.0f : 1.0f;
}

float GetCustomerSpeed(Self self) {
    return self.config.sit->AudienceSpeed;
}

} // namespace NumericalCalculationComponentProducerSystem

namespace NumericalCalculationComponentProducerOperatorSystem {

float GetProductionSpeed(Self self, const ProducerView& view) {
    float speed = self.config.producerSpeed->Get(view.producer.level).Speed * view.scene.sideBarDoubleSpeed.Factor();
    // The flying boost's value is a fraction on top, so 1 doubles the speed, whereas the side
    // bar's Factor() is multiplied in directly.
    if (view.scene.flyingSpeedUp.running) speed = speed * (view.scene.flyingSpeedUp.value + 1.0f);
    return speed * (1.0f + view.world.researchSpeed) * (1.0f + view.line.researchSpeed);
}

int32_t GetAProductMaxCount(Self, const ProducerIncomeTerms& producer) {
    // A count of 0 or less is taken as 1, so the count alone cannot make the finish time 0, by
    // which the income per second is divided.
    return std::max(producer.productionActionCount, 1);
}

// Seconds for one product: speed 2 with 3 actions takes 1.5. Callers must expect infinity, which
// also covers a NaN speed because the test is a negated comparison.
float GetAProductFinishTime(Self self, const ProducerView& view) {
    const float speed = GetProductionSpeed(self, view);
    // A station that has no speed never finishes a product (rather than dividing by zero).
    if (!(speed > 0.0f)) return std::numeric_limits<float>::infinity();
    float seconds = 1.0f / speed * static_cast<float>(GetAProductMaxCount(self, view.producer));
    // The value is the share of time that remains, not the share removed: 0.25 leaves a quarter.
    if (view.producer.selectiveReduceTimes.running) seconds = seconds * view.producer.selectiveReduceTimes.value;
    return seconds;
}

bool IsProducerCrazy(Self, const ProducerIncomeTerms& itemProducer) {
    return itemProducer.selectiveDoubleIncome.running;
}

} // namespace NumericalCalculationComponentProducerOperatorSystem

namespace NumericalCalculationComponentConductorSystem {

// The special production line adds a flat amount that does not grow with the level: 0.1 per level
// at level 5, plus 1, gives 1.5.
float GetConductorAdditionalMultiplier(Self self, const ConductorIncomeTerms& conductor) {
    float multiplier = self.config.common->ConductorBaseMul * static_cast<float>(conductor.level);
    if (conductor.specialProductionLineGranted) multiplier = multiplier + self.config.store->SpecialProductionLineMul;
    return multiplier;
}

// A linear part times a compound part, both counted from level 1, which costs just the base. Base
// 100, fixed step 20 and growth 0.1 at level 3 give 140 * 1.21 = 169.4, floored to 169.
double GetConductorUpgrade(Self self, const ConductorIncomeTerms& conductor) {
    const config::CommonConfig& common = *self.config.common;
    const int64_t steps = int64_t{conductor.level} - 1;
    const float base = static_cast<float>(common.ConductorBaseCost + common.ConductorFixedUpCost * steps);
    const float growth = IncomeMath::PowF(common.ConductorLevelUpMul + 1.0f, static_cast<float>(steps));
    return std::floor(base * growth);
}

} // namespace NumericalCalculationComponentConductorSystem

} // namespace economy
