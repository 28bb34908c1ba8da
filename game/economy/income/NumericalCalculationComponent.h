#pragma once

// Every economy number of the game in one place: item prices, speeds, the income per second of a world
// and of the game, unlock and level-up costs, reset and world multipliers, the conductor, the audience and
// the live stream. The formulas recompute from their inputs on every call and change nothing; the
// component keeps only the two rare-note values copied from the configuration when it is made.
//
// Callers pass NumericalCalculationComponent::Instance() and a view of the entity in question
// (IncomeInputs.h). Single-precision steps are computed in float in the order written, money costs are
// rounded half to even, prices are not rounded, and every float-to-int conversion saturates.
//
// Sections: the component and its configuration values; producers; producer operators; the conductor;
// the audience; the live stream; features.

#include <cstdint>

#include "game/economy/income/IncomeInputs.h"
#include "game/framework/Entity.h"
#include "game/framework/SystemTypes.h"

namespace economy {

class NumericalCalculationComponent final : public framework::Entity, public framework::IDestroy {
public:
    /// The live component, set when it is made; null before and once it is gone.
    [[nodiscard]] static NumericalCalculationComponent* Instance() { return instance_; }
    /// The live component; fails with std::logic_error before the game entry has made it.
    [[nodiscard]] static const NumericalCalculationComponent& Required();

    float rareItemRandom = 0;
    /// What a clicked rare note pays: its price times this.
    float RareItemPriceMul = 0;
    /// The loaded tables the formulas read.
    IncomeConfig config;

    // -- Configuration values, read from their row on every call ----------------------------------------

    [[nodiscard]] float LivePeopleMul() const { return config.live->LivePeopleMul; }
    [[nodiscard]] int32_t LiveTimeMul() const { return config.live->LiveTimeMul; }
    [[nodiscard]] int32_t LivePerSecondGetPeople() const { return config.live->LivePerSecondGetPeople; }
    [[nodiscard]] int32_t LiveLikeUnlock() const { return config.live->LiveLikeUnlock; }
    [[nodiscard]] int32_t LiveGiftUnlock() const { return config.live->LiveGiftUnlock; }
    [[nodiscard]] float LiveGiftMul() const { return config.live->LiveGiftMul; }
    [[nodiscard]] int64_t LiveGiftMinInterval() const { return config.live->LiveGiftMinInterval; }
    [[nodiscard]] float RareGiftPossibility() const { return config.live->RareGiftPossibility; }
    [[nodiscard]] float ESGiftItemDuration() const { return config.live->ESGiftItemDuration; }
    [[nodiscard]] float LiveGiftMaxCount() const { return static_cast<float>(config.live->LiveGiftMaxCount); }
    [[nodiscard]] int32_t PerLiveGiftMaxCount() const { return config.live->PerLiveGiftMaxCount; }
    [[nodiscard]] int32_t ExtraGiftRewardLastLevelCount() const { return config.live->ExtraGiftRewardLastLevelCount; }
    [[nodiscard]] int32_t ExtraGiftRewardGemCount() const { return config.live->ExtraGiftRewardGemCount; }
    [[nodiscard]] int32_t HighGiftGemReward() const { return config.live->HighGiftGemReward; }
    [[nodiscard]] int32_t BaseAudienceCountLimit() const { return config.live->BaseAudienceCountLimit; }

    [[nodiscard]] float AutoLikeMachineBaseInterval() const { return config.battlePass->AutoLikeMachineBaseInterval; }
    [[nodiscard]] float AutoLikeMachineMinInterval() const { return config.battlePass->AutoLikeMachineMinInterval; }
    [[nodiscard]] float AutoLikeMachineLevelBaseReduce() const {
        return config.battlePass->AutoLikeMachineLevelBaseReduce;
    }
    [[nodiscard]] int32_t AutoLikeMachinePerLikeCount() const { return config.battlePass->AutoLikeMachinePerLikeCount; }

    [[nodiscard]] float BaseUnlockCost() const { return config.common->BaseUnlockCost; }
    [[nodiscard]] float BaseUnlockCostMul() const { return config.common->BaseUnlockCostMul; }
    [[nodiscard]] float FloorBalanceMul() const { return config.common->FloorBalanceMul; }
    [[nodiscard]] float BaseUpgradeCost() const { return config.common->BaseUpgradeCost; }
    [[nodiscard]] float BaseUpgradeCostMul() const { return config.common->BaseUpgradeCostMul; }
    [[nodiscard]] float BaseIncome() const { return config.common->BaseIncome; }
    [[nodiscard]] int32_t BaseIncomeMul() const { return config.common->BaseIncomeMul; }
    [[nodiscard]] float LevelIncomeMul() const { return config.common->LevelIncomeMul; }
    [[nodiscard]] int32_t FixIncome() const { return config.common->FixIncome; }
    [[nodiscard]] int32_t ResetBottomNumber() const { return config.common->UnitResetBottomNumber; }
    [[nodiscard]] float ConductorBaseMul() const { return config.common->ConductorBaseMul; }
    [[nodiscard]] int32_t ConductorBaseCost() const { return config.common->ConductorBaseCost; }
    [[nodiscard]] int32_t ConductorFixedUpCost() const { return config.common->ConductorFixedUpCost; }
    [[nodiscard]] float ConductorLevelUpMul() const { return config.common->ConductorLevelUpMul; }
    [[nodiscard]] double AudienceBaseIncome() const { return config.common->AudienceBaseIncome; }
    [[nodiscard]] int32_t AudienceDiamond() const { return config.common->AudienceDiamond; }
    [[nodiscard]] float AudienceGemPossibility() const { return config.common->AudienceGemPossibility; }
    [[nodiscard]] float AudienceListenBaseTime() const { return config.common->AudienceListenBaseTime; }
    [[nodiscard]] float AudienceListenFloatMul() const { return config.common->AudienceListenFloatMul; }

    [[nodiscard]] int32_t MaxRareItem() const { return config.world->MaxRareItem; }

private:
    friend class NumericalCalculationComponentAwakeSystem;
    friend class NumericalCalculationComponentDestroySystem;
    static NumericalCalculationComponent* instance_;
};

/// Sets the instance, binds the loaded tables and copies the rare-note values.
class NumericalCalculationComponentAwakeSystem final : public framework::AwakeSystem<NumericalCalculationComponent> {
protected:
    void Awake(NumericalCalculationComponent& self) override;
};

class NumericalCalculationComponentDestroySystem final
    : public framework::DestroySystem<NumericalCalculationComponent> {
protected:
    void Destroy(NumericalCalculationComponent& self) override;
};

/// 10 ^ (WorldBaseMul x ((configId - 1) x WorldIdMul + reset x WorldResetMul)), the money multiplier of a
/// world: the exponent as a 32-bit integer (saturated, never overflowing), the power in double.
[[nodiscard]] double WorldMulValue(const config::DocWorldConfig& worldConfig, int32_t configId, int32_t reset);

// -- Producers -------------------------------------------------------------------------------------------------

namespace NumericalCalculationComponentProducerSystem {

using Self = const NumericalCalculationComponent&;

/// The price of one item the producer makes; fractions stay.
[[nodiscard]] double GetIncome(Self self, const ProducerView& producer);
/// GetIncome times the producer's musical cats.
[[nodiscard]] double GetProducerIncome(Self self, const ProducerView& producer);
/// Money per second of one world: its unlocked lines' unlocked, manually available producers that
/// produce. A producer whose speed is 0 or less does not produce and adds nothing.
[[nodiscard]] double GetTotalIncomeInSecondPerWorld(Self self, const SceneIncomeTerms& scene, const WorldIncome& world);
/// Money per second of every unlocked world of `game`.
[[nodiscard]] double GetTotalIncomeInSecond(Self self, const GameIncome& game);
/// Money per second of every unlocked world of the scene, as the installed world source describes them.
[[nodiscard]] double GetTotalIncomeInSecond(Self self);
/// Money prices, rounded half to even.
[[nodiscard]] double GetProducerUnlockCost(Self self, const WorldIncomeTerms& world, int32_t floor);
[[nodiscard]] double GetProducerLevelUpCost(Self self, const WorldIncomeTerms& world,
                                            const ProducerIncomeTerms& producer);
[[nodiscard]] double GetProducerResetMulValue(Self self, const ProducerIncomeTerms& producer);
[[nodiscard]] double GetProducerNextResetMulValue(Self self, const ProducerIncomeTerms& producer);
/// Level-ups per star at `star` stars. Producers ask for it before the component exists, so it reads the
/// tables directly; a star count without a row fails with the table's missing-key error.
[[nodiscard]] int32_t GetProducerStarInterval(const config::Tables& tables, int32_t star);
/// The chance that a finished item is a rare note, with the current world's research on it.
[[nodiscard]] float GetRareItemProbability(Self self, float currentWorldResearchRareItem);
/// The conveyor speed factor of items: 2 while the DoubleSpeed side-bar ad or the SpeedUp flying object
/// runs.
[[nodiscard]] float GetItemSpeedMul(Self self, const SceneIncomeTerms& scene);
/// The walking speed of the audience and cat views.
[[nodiscard]] float GetCustomerSpeed(Self self);

} // namespace NumericalCalculationComponentProducerSystem

// -- Producer operators -------------------------------------------------------------------------------------

namespace NumericalCalculationComponentProducerOperatorSystem {

using Self = const NumericalCalculationComponent&;

/// Products per second; fails with the speed table's missing-key error for a level without a row.
[[nodiscard]] float GetProductionSpeed(Self self, const ProducerView& producer);
/// Work actions per product, at least 1.
[[nodiscard]] int32_t GetAProductMaxCount(Self self, const ProducerIncomeTerms& producer);
/// Seconds per product; infinite (never finishes) while the speed is 0 or less.
[[nodiscard]] float GetAProductFinishTime(Self self, const ProducerView& producer);
/// Whether the world's DoubleIncome selective feature takes effect for the producer that made an item.
[[nodiscard]] bool IsProducerCrazy(Self self, const ProducerIncomeTerms& itemProducer);

} // namespace NumericalCalculationComponentProducerOperatorSystem

// -- The conductor ------------------------------------------------------------------------------------------------

namespace NumericalCalculationComponentConductorSystem {

using Self = const NumericalCalculationComponent&;

[[nodiscard]] float GetConductorAdditionalMultiplier(Self self, const ConductorIncomeTerms& conductor);
/// The gem price of the next level, a whole number (the single-precision value floored).
[[nodiscard]] double GetConductorUpgrade(Self self, const ConductorIncomeTerms& conductor);

} // namespace NumericalCalculationComponentConductorSystem

// -- The audience -------------------------------------------------------------------------------------------------

namespace NumericalCalculationComponentAudienceSystem {

using Self = const NumericalCalculationComponent&;

/// Seconds, with the current world's research on audience speed.
[[nodiscard]] float GetAudienceAverageListenTime(Self self, float currentWorldResearchAudienceSpeed);
/// Seconds: the average spread by a uniform draw in [-AudienceListenFloatMul, +AudienceListenFloatMul].
[[nodiscard]] float GetAudienceListenTimeLength(Self self, float currentWorldResearchAudienceSpeed);
/// The same for a given draw `spread` in that range.
[[nodiscard]] float GetAudienceListenTimeLength(Self self, float currentWorldResearchAudienceSpeed, float spread);
/// Rounds per member, with the current world's research on extra rounds.
[[nodiscard]] int32_t GetAudienceMaxRound(Self self, float currentWorldResearchExtraRounds);
/// Money per round in a world, with that world's research on ticket value.
[[nodiscard]] double GetAudienceIncome(Self self, double worldMul, float researchTicketValue);

} // namespace NumericalCalculationComponentAudienceSystem

// -- The live stream ------------------------------------------------------------------------------------------

namespace NumericalCalculationComponentLiveSystem {

using Self = const NumericalCalculationComponent&;

[[nodiscard]] int32_t GetAudienceCountLimit(Self self, const LiveIncomeTerms& live);
[[nodiscard]] int32_t GetPerMinLiveAddAudienceCount(Self self, const LiveIncomeTerms& live);
[[nodiscard]] int32_t GetPerSecondLiveAddAudienceCount(Self self, const LiveIncomeTerms& live);
/// A gift's `BasePrice` x its level x its world's multiplier.
[[nodiscard]] double GetGiftItemPrice(Self self, int32_t basePrice, int32_t level, double worldMul);
/// Likes per tick for `likesPerMinute`.
[[nodiscard]] int32_t GetAddLiveLike(Self self, int32_t likesPerMinute);
/// Milliseconds between like ticks for `likesPerMinute`.
[[nodiscard]] int64_t GetLiveLikeInterval(Self self, int32_t likesPerMinute);
/// Milliseconds between gifts; `LiveGiftMinInterval` when nothing would send one (no audience).
[[nodiscard]] int64_t GetLiveGiftInterval(Self self, const LiveIncomeTerms& live);
[[nodiscard]] float GetRareGiftPossibility(Self self);
/// Gifts in a normal batch: 1 to PerLiveGiftMaxCount - 1, or 1 when that is below 2.
[[nodiscard]] int32_t GetRandomGiftCount(Self self);
[[nodiscard]] float GetESGiftItemDuration(Self self);
/// Milliseconds between the auto-like machine's likes at `machineLevel`.
[[nodiscard]] int64_t GetAutoLikeMachineInterval(Self self, int32_t machineLevel);

} // namespace NumericalCalculationComponentLiveSystem

// -- Features -----------------------------------------------------------------------------------------------------

namespace NumericalCalculationComponentSystem {

/// Seconds that a feature's first free use runs.
[[nodiscard]] int32_t GetFeatureFirstFreeTime(const NumericalCalculationComponent& self);

} // namespace NumericalCalculationComponentSystem

} // namespace economy
