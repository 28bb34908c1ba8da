/*
 * Makes a thing available once the wait set by its TbAvailable row has passed, and keeps a price
 * that falls as the wait runs down. StartAction begins the countdown and ContinueAction resumes
 * it; Run advances it and calls Available when it ends. The price is refreshed only when
 * RefreshCurrencyCostByTime is called, not by Run.
 */
#include "game/economy/feature/AvailableComponent.h"

#include <algorithm>
#include <limits>

#include "game/economy/feature/LoadedTables.h"

namespace economy {
namespace {

constexpr int64_t kMinuteMs = 60'000;

const config::DocAvailable& RowOf(const AvailableComponent& self) {
    return LoadedTables().Get<config::TbAvailable>().Get(self.configId);
}

} // namespace

namespace AvailableComponentSystem {

bool HasTimer(const AvailableComponent& self) {
    const WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && timer->hasTimer;
}

void StartAction(AvailableComponent& self, int32_t timerInvokeType) {
    const config::DocAvailable& row = RowOf(self);
    // A row with no wait skips the countdown and becomes available within this call.
    if (row.CostTime <= 0) {
        Available(self);
        return;
    }
    if (WrapRepeatedRestTimer* timer = self.actionTimer.Get()) {
        WrapRepeatedRestTimerSystem::Start(*timer, timerInvokeType, row.CostTime, self.Parent());
    }
}

void ContinueAction(AvailableComponent& self, int32_t timerInvokeType) {
    if (RowOf(self).CostTime <= 0) {
        Available(self);
        return;
    }
    if (WrapRepeatedRestTimer* timer = self.actionTimer.Get()) {
        // No duration is passed, unlike in StartAction, so the countdown goes on from what the
        // timer already holds.
        WrapRepeatedRestTimerSystem::ContinueWithTarget(*timer, timerInvokeType, self.Parent());
    }
}

bool Run(AvailableComponent& self) {
    WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    if (!timer || !WrapRepeatedRestTimerSystem::Run(*timer)) return false;
    Available(self);
    return true;
}

void RefreshCurrencyCostByTime(AvailableComponent& self) {
    const config::DocAvailable& row = RowOf(self);
    const WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    const int64_t restTime = timer ? timer->restTime : 0;
    // Only whole elapsed minutes lower the price. With CostTime 600000 and 420000 ms left, 180000
    // / 60000 gives 3 minutes, so a Cost of 100 and a CostReduce of 10 ask 70. Without a timer the
    // rest counts as 0, which gives the full reduction.
    const int64_t minutes = (row.CostTime - restTime) / kMinuteMs;
    // A row that reduces more than it costs would otherwise ask a negative price, which pays the player.
    const int64_t value = int64_t{row.Cost} - int64_t{row.CostReduce} * minutes;
    self.currencyInfo = {row.CostType, 0,
                         static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()))};
}

void Available(AvailableComponent& self) {
    // Repeated calls change nothing, so the countdown is stopped once, on the change to available.
    if (self.isAvailable) return;
    self.isAvailable = true;
    StopAction(self);
}

void StopAction(AvailableComponent& self) {
    if (WrapRepeatedRestTimer* timer = self.actionTimer.Get()) WrapRepeatedRestTimerSystem::Stop(*timer);
}

void InitCurrency(AvailableComponent& self) {
    const config::DocAvailable& row = RowOf(self);
    self.currencyInfo = {row.CostType, 0, row.Cost};
}

} // namespace AvailableComponentSystem

void AvailableComponentAwakeSystem::Awake(AvailableComponent& self, const int32_t& configId) {
    self.configId = configId;
    self.actionTimer = WrapRepeatedRestTimerFactory::NewChild(self);
    AvailableComponentSystem::InitCurrency(self);
}

void AvailableComponentDeserializeSystem::Deserialize(AvailableComponent& self) {
    // The timer reference is linked again to the countdown found among the loaded children.
    WrapRepeatedRestTimer* timer = LastChildOf<WrapRepeatedRestTimer>(self);
    // A save that lost the countdown gets a stopped one, so the thing can still be started and finished.
    self.actionTimer = timer ? timer : &WrapRepeatedRestTimerFactory::NewChild(self);
    // Sets the full price whatever time has already passed; RefreshCurrencyCostByTime has to run
    // before the reduced one shows.
    AvailableComponentSystem::InitCurrency(self);
}

} // namespace economy
