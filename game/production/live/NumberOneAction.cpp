// The number-one action of a world's gifts: a timed run in which a batch of the best unlocked kind arrives
// at every sending interval, one extension per world, and a cool-down.

#include <cstdint>

#include "game/economy/Numeric.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/TimerInvokeType.h"
#include "game/production/live/LiveEvents.h"
#include "game/production/live/LiveGiftSystem.h"

namespace production::LiveGiftComponentSystem {
namespace {

// Read from the tables, not through the income calculation: a run saved while it lasted goes on at the load,
// before the calculation is made.
const config::DocLiveConfig& LiveConfig() {
    return *economy::LoadedTables().Get<config::TbLiveConfig>();
}

LiveGift* AsGift(framework::Entity* entity) {
    return entity && framework::IsA<LiveGift>(*entity) ? static_cast<LiveGift*>(entity) : nullptr;
}

// A missing timer counts as no run, so callers need no null test.
bool ActionRuns(const LiveGiftComponent& self) {
    const economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
}

/// Starts a run of `duration` ms with its sending interval; false, and nothing started, while one lasts.
bool StartRun(LiveGiftComponent& self, int64_t duration) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    // The timer decides first: when it refuses, the money counted so far and the sending interval
    // of the lasting run stay untouched.
    if (!timer || !economy::WrapRepeatedRestTimerSystem::Start(*timer, framework::TimerInvokeType::NumberOneAction,
                                                               duration, framework::EntityRef<framework::Entity>(self)))
        return false;
    // An extension passes through here too, so its money is counted from zero and not added to
    // that of the run before.
    self.no1SendMoney = 0;
    StartSendGiftTimer(self);
    PublishOn(self, NumberOneActionStartEvent{});
    return true;
}

} // namespace

int64_t GetActionDuration(const LiveGiftComponent& self) {
    // A false firstTimeFreeAction means that no run has been asked for yet, which selects the
    // first run's own duration. That value is in seconds and is converted, so 90 becomes 90000,
    // while the value from the row is passed on as it is.
    if (!self.firstTimeFreeAction)
        return economy::Numeric::SecondsToMilliseconds(
            economy::NumericalCalculationComponentSystem::GetFeatureFirstFreeTime(
                economy::NumericalCalculationComponent::Required()));
    return LiveConfig().NumberOneTimerDuration;
}

int64_t GetActionExtendDuration(const LiveGiftComponent&) {
    return LiveConfig().NumberOneExtendDuration;
}

bool StartNumberOneAction(LiveGiftComponent& self) {
    // Read before the flag is set on the next line; the other way round, GetActionDuration would
    // give even the first run the ordinary duration.
    const int64_t duration = GetActionDuration(self);
    self.firstTimeFreeAction = true;
    return StartRun(self, duration);
}

bool StartExtendNumberOneAction(LiveGiftComponent& self) {
    // FinishNumberOneAction reads this mark: with it set, the end of a run starts the cool-down,
    // and without it the action ends with no cool-down.
    self.alreadyExtendTime = true;
    return StartRun(self, GetActionExtendDuration(self));
}

bool StartCoolDown(LiveGiftComponent& self) {
    economy::WrapRepeatedTimer* timer = self.numberOneCoolDown.Get();
    if (!timer || !economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::NumberOneCoolDown,
                                                           LiveConfig().NumberOneCoolDownDuration))
        return false;
    // Reached only when the timer has really started, so a refused start announces nothing.
    PublishOn(self, NumberOneCoolDownStartEvent{});
    return true;
}

bool StartSendGiftTimer(LiveGiftComponent& self) {
    economy::WrapRepeatedTimer* timer = self.numberOneSendGiftTimer.Get();
    return timer && economy::WrapRepeatedTimerSystem::Start(*timer, framework::TimerInvokeType::NumberOneSendGiftTimer,
                                                            LiveConfig().NumberOneSendGiftInterval);
}

void FinishNumberOneAction(LiveGiftComponent& self) {
    // Cleared before the stop event below is published, so its handlers find zero here and not the
    // total of the run.
    self.no1SendMoney = 0;
    // Stopping this timer is what ends the sending: FinishSendGiftTimer asks ActionRuns before it
    // starts another interval. The sending timer itself is not stopped here.
    if (economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Stop(*timer);
    // The cool-down starts before the stop event goes out, so in an extended run
    // NumberOneCoolDownStartEvent comes ahead of NumberOneActionStopEvent.
    if (self.alreadyExtendTime) StartCoolDown(self);
    PublishOn(self, NumberOneActionStopEvent{self});
}

void FinishSendGiftTimer(LiveGiftComponent& self) {
    // With no kind unlocked nothing is sent or counted, but the interval below still goes on, so a
    // kind unlocked during the run is picked up by a later batch. The best kind is looked up anew
    // for each batch.
    if (LiveGift* best = GetHighestLiveGift(self)) {
        const int32_t count = LiveConfig().NumberOneSendGiftCount;
        // The count is converted first so that the product is formed in floating point. A batch of
        // 5 at a price of 200 adds 1000.
        self.no1SendMoney += static_cast<double>(count) * LiveGiftSystem::GetPrice(*best);
        LiveGiftSystem::SetValue(*best, count);
        PublishOn(self, NumberOneSendLiveGiftEvent{best});
    }
    // The elapsed timer is stopped before the restart so that the next batch waits a whole new
    // interval. The restart depends on the run, while the batch above went out without asking for
    // it.
    if (economy::WrapRepeatedTimer* timer = self.numberOneSendGiftTimer.Get())
        economy::WrapRepeatedTimerSystem::Stop(*timer);
    if (ActionRuns(self)) StartSendGiftTimer(self);
}

void FinishCoolDown(LiveGiftComponent& self) {
    if (economy::WrapRepeatedTimer* timer = self.numberOneCoolDown.Get())
        economy::WrapRepeatedTimerSystem::Stop(*timer);
    PublishOn(self, NumberOneCoolDownStopEvent{});
}

void ContinueActionTimer(LiveGiftComponent& self) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    // The time the game was closed does not count: the run goes on from its saved rest time.
    if (!timer ||
        !economy::WrapRepeatedRestTimerSystem::ContinueWithTarget(*timer, framework::TimerInvokeType::NumberOneAction,
                                                                  framework::EntityRef<framework::Entity>(self)))
        return;
    // The sending interval begins anew even if part of it had passed before the save. Unlike
    // StartRun, this path leaves no1SendMoney as it stands, because the same run goes on.
    StartSendGiftTimer(self);
    PublishOn(self, NumberOneActionStartEvent{});
}

// Null when no kind is unlocked, which FinishSendGiftTimer tests for.
LiveGift* GetHighestLiveGift(const LiveGiftComponent& self) {
    LiveGift* best = nullptr;
    for (const auto& entry : GetUnlockChildDict(self).list) {
        LiveGift* kind = AsGift(entry.Get());
        if (!kind) continue;
        if (!best) {
            best = kind;
            continue;
        }
        const config::DocLiveGift& row = kind->DocData();
        const config::DocLiveGift& bestRow = best->DocData();
        // Type outranks StarLevel: Type 3 with 1 star beats Type 2 with 5 stars, and stars decide
        // only within one Type. On a full tie the kind that stands earlier in the list stays.
        if (row.Type > bestRow.Type || (row.Type == bestRow.Type && row.StarLevel > bestRow.StarLevel)) best = kind;
    }
    return best;
}

} // namespace production::LiveGiftComponentSystem
