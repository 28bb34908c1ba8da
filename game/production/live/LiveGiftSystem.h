#pragma once

// The gifts of a live stream. LiveGiftComponentSystem is the container: its unlock and acknowledgement,
// the lookups and weighted picks of kinds, and the number-one action (a timed run in which the best
// unlocked kind arrives in batches). LiveGiftSystem is one kind: its unlock roads, the gifts it receives
// (value, experience, counts) and the claim of its collected value.
//
// Sections: the container; the number-one action; one kind.

#include <cstdint>

#include "game/config/SharedRecords.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/production/live/LiveComponent.h"

namespace production {

namespace LiveGiftComponentSystem {

// -- The container ----------------------------------------------------------------------------------------

/// Unlocks the container and publishes LiveGiftComponentUnlockEvent; the caller tests the lock first.
void Unlock(LiveGiftComponent& self);
[[nodiscard]] bool IsUnlock(const LiveGiftComponent& self);
[[nodiscard]] bool CanUnlock(const LiveGiftComponent& self);
/// The first time, acknowledges the gifts, publishes LiveGiftComponentManualAvailableEvent and checks the
/// kinds (CheckManual); false after.
bool ManualAvailable(LiveGiftComponent& self);
[[nodiscard]] bool IsManualAvailable(const LiveGiftComponent& self);
/// Announces again what waits for its acknowledgement: the container, or else its unlocked Normal kinds;
/// a locked Normal kind whose producer already stands at its level unlocks (and is announced so).
void CheckManual(LiveGiftComponent& self);

/// The dictionary of kinds; fails with std::logic_error when it is missing.
[[nodiscard]] economy::ConfigIdChildDictComponent& GetChildDict(const LiveGiftComponent& self);
[[nodiscard]] economy::ConfigIdUnlockChildDictComponent& GetUnlockChildDict(const LiveGiftComponent& self);
// Lookups over the kinds; null when absent.
[[nodiscard]] LiveGift* GetChild(const LiveGiftComponent& self, int32_t configId);
[[nodiscard]] LiveGift* GetNextUnlockChild(const LiveGiftComponent& self);
[[nodiscard]] LiveGift* GetLastUnlockChild(const LiveGiftComponent& self);
/// LiveGiftSystem::Unlock of the kind of `configId`; false when there is none.
bool UnlockChild(LiveGiftComponent& self, int32_t configId);

/// A weighted pick among the unlocked kinds of `type`, in unlock order; null when none is unlocked or
/// every weight is 0.
[[nodiscard]] LiveGift* GetLiveGiftByWeighted(const LiveGiftComponent& self, config::GiftType type);
/// A weighted pick among every kind, locked or not, in chain order; null when every weight is 0.
[[nodiscard]] LiveGift* RandomGift(const LiveGiftComponent& self);

/// Some kind holds a collected value.
[[nodiscard]] bool HasRedDot(const LiveGiftComponent& self);
/// The gifts received since their kinds' last claims.
[[nodiscard]] double GetTotalGifts(const LiveGiftComponent& self);

/// Start or stop the gift view's clock (nothing without a view).
void Start(LiveGiftComponent& self);
void Stop(LiveGiftComponent& self);

// -- The number-one action ----------------------------------------------------------------------------------

/// The free first run lasts TbCommonConfig.FeatureFirstFreeTime seconds, every later run
/// NumberOneTimerDuration ms.
[[nodiscard]] int64_t GetActionDuration(const LiveGiftComponent& self);
[[nodiscard]] int64_t GetActionExtendDuration(const LiveGiftComponent& self);
/// Starts a run: uses up the free run (even when refused), starts the countdown and the sending
/// interval and publishes NumberOneActionStartEvent. False while a run lasts.
bool StartNumberOneAction(LiveGiftComponent& self);
/// The one extension: marks it taken (even when refused) and starts a run of NumberOneExtendDuration.
bool StartExtendNumberOneAction(LiveGiftComponent& self);
/// Starts the cool-down and publishes NumberOneCoolDownStartEvent; false while it runs.
bool StartCoolDown(LiveGiftComponent& self);
/// Starts the sending interval; false while it runs.
bool StartSendGiftTimer(LiveGiftComponent& self);
/// The end of a run: clears the sent value, stops the countdown, cools down after an extension and
/// publishes NumberOneActionStopEvent. The sending interval runs out on its own.
void FinishNumberOneAction(LiveGiftComponent& self);
/// One batch of the best kind, then the interval again while the run lasts.
void FinishSendGiftTimer(LiveGiftComponent& self);
void FinishCoolDown(LiveGiftComponent& self);
/// After a load: a run that was going on goes on from its saved rest time.
void ContinueActionTimer(LiveGiftComponent& self);
/// The best unlocked kind: the highest type, then the highest star level, the earlier unlocked on a tie.
[[nodiscard]] LiveGift* GetHighestLiveGift(const LiveGiftComponent& self);

} // namespace LiveGiftComponentSystem

namespace LiveGiftSystem {

/// Unlocks the kind for its unlock cost into the container's unlock index and publishes
/// LiveGiftUnlockEvent; false, and nothing paid, when it was unlocked already or the gems are short.
bool Unlock(LiveGift& self, LiveGiftComponent& liveGiftComponent);
/// {Gem, CostGem} for a HighLevel kind, {Gem, 0} for every other type.
[[nodiscard]] config::CurrencyInfo GetUnlockCost(const LiveGift& self);
[[nodiscard]] config::CurrencyInfo GetUnlockGemCost(const LiveGift& self);
/// True for every type but HighLevel; a HighLevel kind while it is locked and its gems are affordable.
[[nodiscard]] bool CanUnlock(const LiveGift& self);
[[nodiscard]] bool IsUnlock(const LiveGift& self);
[[nodiscard]] bool IsManualAvailable(const LiveGift& self);
/// Unlocked and not yet acknowledged.
[[nodiscard]] bool CanManualAvailable(const LiveGift& self);
/// The first time, acknowledges the kind and publishes LiveGiftManualAvailableEvent; false after.
bool ManualAvailable(LiveGift& self);
/// The producer-progress unlock of a Normal kind: the producer `v1` (GetProducerId) at level `v2` or
/// more unlocks it.
void Activate(LiveGift& self, int32_t v1, int32_t v2);
/// FeatureList[0] + 10 x the kind's world id - 10; 0 for a row without a producer.
[[nodiscard]] int32_t GetProducerId(const LiveGift& self);

/// The kind's gift price at its level now: BasePrice x level x its world's multiplier.
[[nodiscard]] double GetPrice(const LiveGift& self);
/// Receives `count` gifts: the gift tasks, the collected value at the level before the batch, the
/// experience (one level at most per call) and the counts, with their events.
void SetValue(LiveGift& self, int32_t count);
/// Claims the collected value: money for a Money kind, else gems truncated to a whole number; the count
/// since the last claim goes back to 0. Returns the value claimed.
double ClearSendMoney(LiveGift& self);
[[nodiscard]] bool CanGetReward(const LiveGift& self);
[[nodiscard]] bool CanUse(const LiveGift& self);
[[nodiscard]] bool CanLevelUpByAddExp(const LiveGift& self, float addExp);
/// The experience needed at the current level, as a whole number.
[[nodiscard]] int32_t GetLevelUpTotalExp(const LiveGift& self);

// The steps of SetValue. LevelUp adds the experience and rises one level at most, publishing
// LiveGiftLevelUpEvent; AddMoney adds `count` gifts of value `v` (SetValue publishes LiveGiftAddMoneyEvent
// once the level is settled); AddCount counts them and publishes LiveGiftAddCountEvent.
bool LevelUp(LiveGift& self, float addExp);
void AddMoney(LiveGift& self, double v, int32_t count);
void AddCount(LiveGift& self, int32_t count);

} // namespace LiveGiftSystem

} // namespace production
