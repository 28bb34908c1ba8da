#pragma once

// The operations of the flying gifts, their timer and event handlers, their step of the feature
// activation and their part in the income terms.
//
// A bonus waits in the pool, flies, is claimed in the gift window (the first claim free, later ones for a
// rewarded ad or, while rewarded ads are removed, plain claims counted against a daily limit), runs (the
// timed types) and may be extended once. It is held back, out of the pool, after a plain money claim that
// reached the daily limit, or after a timed bonus that was extended once ended at the daily limit; the
// daily reset and the next load put every switched-on bonus back.
//
// Sections: FlyingObjectComponentSystem; FlyingObjectSystem; handlers; activation and income.

#include <cstdint>

#include "engine/async/Task.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/income/IncomeInputs.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityScene.h"
#include "game/offers/timed/FlyingObject.h"

namespace offers {

// -- FlyingObjectComponentSystem ------------------------------------------------------------------------------

namespace FlyingObjectComponentSystem {

/// Puts the bonus's row in the pool unless it is there.
void AddTemp(FlyingObjectComponent& self, const FlyingObject& bonus);
void RemoveTemp(FlyingObjectComponent& self, const FlyingObject& bonus);
/// Starts the reappear timer (TbFlyingObjectConfig.FlyingObjectSpawnDuration ms) when the pool is not
/// empty; refused while it runs.
void StartReappear(FlyingObjectComponent& self);
/// The reappear tick: stops the timer and sends a bonus drawn from the pool on its flight. A bonus whose
/// gift is still in the air does not fly twice: its row leaves the pool (the flight in the air brings it
/// back) and the timer starts again for the others.
void FinishReappear(FlyingObjectComponent& self);
[[nodiscard]] FlyingObject* GetChild(const FlyingObjectComponent& self, config::EFlyingObjectType type);
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const FlyingObjectComponent& self);
/// The claim's placement; a type outside the four fails with std::out_of_range.
void SetAdRewardEvent(const FlyingObjectComponent& self, FlyingObject& bonus);
void SetAdRewardExtendEvent(const FlyingObjectComponent& self, FlyingObject& bonus);
/// After a load: a running bonus's countdown ticks again and it leaves the pool; publishes
/// FlyingObjectActionStartEvent.
void ContinueActionTimer(FlyingObjectComponent& self, FlyingObject& bonus);

/// Calls `visit(bonus)` for every bonus, in table order.
template <class Visit> void ForEachBonus(const FlyingObjectComponent& self, Visit&& visit) {
    for (const auto& child : GetChildDict(self).dict) {
        framework::Entity* entity = child.value.Get();
        if (entity && framework::IsA<FlyingObject>(*entity)) visit(static_cast<FlyingObject&>(*entity));
    }
}

} // namespace FlyingObjectComponentSystem

// -- FlyingObjectSystem ---------------------------------------------------------------------------------------

namespace FlyingObjectSystem {

/// Offers a producer's row id and level to the bonus's switch; on the call that turns it on, the bonus
/// joins the pool and the reappear timer starts.
void Activate(FlyingObject& self, int32_t id, int32_t value);
[[nodiscard]] bool IsActivate(const FlyingObject& self);
/// A timed bonus runs.
[[nodiscard]] bool IsRunning(const FlyingObject& self);
[[nodiscard]] FlyingObjectComponent* GetComponent(const FlyingObject& self);

/// The plain money claim: the first one is free, later ones count for today; the bonus goes back to the
/// pool while today's limit is not reached; pays GetMoneyReward.
void ClaimMoneyReward(FlyingObject& self);
/// The money claim after a rewarded ad: back to the pool, pays GetADReward; today's count stays.
void ClaimMoneyAdReward(FlyingObject& self);
/// The plain claim of a timed bonus: starts or lengthens it by GetActionDuration; the first one is free,
/// later ones count for today.
void ClaimGetReward(FlyingObject& self);
/// A timed bonus after a rewarded ad; today's count stays.
void ClaimActionAdReward(FlyingObject& self);
/// The extension, plain or after an ad: marks the bonus extended and lengthens it by ExtendDuration.
void ClaimExtendAdReward(FlyingObject& self);

/// The game's income per second times TbFlyingObjectConfig.FreeMoneyFirstTimeMul.
[[nodiscard]] double GetMoneyReward(const FlyingObject& self);
/// The game's income per second times the row's RewardValue.
[[nodiscard]] double GetADReward(const FlyingObject& self);
/// Seconds: TbCommonConfig.FeatureFirstFreeTime until the first free claim is used, then RewardDuration.
[[nodiscard]] float GetActionDuration(const FlyingObject& self);
[[nodiscard]] float GetActionExtendDuration(const FlyingObject& self);
/// The row's RewardValue; it counts only while the bonus runs.
[[nodiscard]] float GetValue(const FlyingObject& self);

/// What a running bonus does each second: every rare note of the current world collected, or the main
/// window's sale pot collection while that window is open.
void AutoCollect(FlyingObject& self);
/// The countdown ended: a bonus extended before goes back to the pool, with the next flight scheduled,
/// while today's limit is not reached; publishes FlyingObjectActionStopEvent.
void FinishAction(FlyingObject& self);
/// A new day: today's count back to 0, and a switched-on bonus back in the pool with the next flight.
void DailyTimesReset(FlyingObject& self);

} // namespace FlyingObjectSystem

// -- Handlers -------------------------------------------------------------------------------------------------

/// TimerInvokeType::FlyingObjectStart: one second of a running bonus.
class FlyingObjectAdStartTimer final : public framework::ATimer<FlyingObject> {
protected:
    void Run(FlyingObject* self) override;
};

/// TimerInvokeType::FlyingObjectReappear: the next gift flies.
class FlyingObjectComponentReappearTimer final : public framework::ATimer<FlyingObjectComponent> {
protected:
    void Run(FlyingObjectComponent* self) override;
};

class DailyMidnightCycleEventFlyingObjectReset final : public framework::AEvent<economy::DailyMidnightCycleEvent> {
protected:
    async::Task<> Run(framework::EntityScene& scene, economy::DailyMidnightCycleEvent a) override;
};

// -- Activation and income ------------------------------------------------------------------------------------

namespace FeatureActivate {

/// Step 11: every bonus's switch.
void FlyingObjectFeatureActive(framework::EntityScene& rootScene, const economy::ProducerProgress& progress);

} // namespace FeatureActivate

/// The speed-up bonus as the income formulas see it: its RewardValue, running while its countdown runs.
void DescribeFlyingObjects(const framework::EntityScene& rootScene, economy::SceneIncomeTerms& terms);

} // namespace offers
