#pragma once

// What the timed offers of the main screen share: durations from their rows, the failure a row of an unknown
// type raises, the offers of a dictionary, and the timers every offer keeps (the action, today's plain claims
// and the cool-down). The rewarded road as an offer reaches it is ShowRewardedFor (AdViewComponent.h).

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/feature/SavedChildRef.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"

namespace offers {

/// Seconds of a configuration row as timer milliseconds, multiplied in 64 bits so that no duration the row
/// can hold wraps into a negative or short one.
[[nodiscard]] constexpr int64_t SecondsToMs(int32_t seconds) {
    return int64_t{seconds} * 1000;
}

/// What a window does once a claim it asked for was granted: in the ad's success, or at once without an ad.
using ClaimCompletion = std::function<void()>;

/// Throws the argument-out-of-range failure of a row whose type has no meaning here.
[[noreturn]] void ThrowTypeOutOfRange();

// -- The offers of a dictionary ------------------------------------------------------------------------------

/// The `T` registered under `configId` in the dictionary of `owner`, or null.
template <class T> [[nodiscard]] T* DictChildOf(const framework::Entity& owner, int32_t configId) {
    const auto* dict = owner.GetComponent<economy::ConfigIdChildDictComponent>();
    framework::Entity* child = dict ? economy::ConfigIdChildDictComponentSystem::Get(*dict, configId) : nullptr;
    return child && framework::IsA<T>(*child) ? static_cast<T*>(child) : nullptr;
}

/// Calls `visit` with every `T` of the dictionary of `owner`, in dictionary order.
template <class T, class Visit> void ForEachDictChild(const framework::Entity& owner, Visit&& visit) {
    const auto* dict = owner.GetComponent<economy::ConfigIdChildDictComponent>();
    if (!dict) return;
    for (const auto& entry : dict->dict) {
        framework::Entity* child = entry.value.Get();
        if (child && framework::IsA<T>(*child)) visit(static_cast<T&>(*child));
    }
}

// -- The timers of an offer (its actionTimer, dailyTimes and reappearTimer) ------------------------------------

/// Plain claims a day once rewarded ads are removed.
[[nodiscard]] int32_t RemoveAdCanWatchCount();

/// At creation: the action timer, today's plain claims and the cool-down, in that order of children.
template <class Offer> void NewOfferTimers(Offer& self) {
    self.actionTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
    self.dailyTimes = economy::WrapDailyTimesFactory::NewChild(self, RemoveAdCanWatchCount());
    self.reappearTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

/// After a load: the saved action timer and claims found again, the daily limit as configured now, and a new
/// cool-down, which a save does not keep.
template <class Offer> void FindOfferTimers(Offer& self) {
    self.actionTimer = economy::LastChildOf<economy::WrapRepeatedRestTimer>(self);
    self.dailyTimes = economy::LastChildOf<economy::WrapDailyTimes>(self);
    if (economy::WrapDailyTimes* times = self.dailyTimes.Get())
        economy::WrapDailyTimesSystem::SetMaxTimers(*times, RemoveAdCanWatchCount());
    self.reappearTimer = economy::WrapRepeatedTimerFactory::NewChild(self);
}

/// True when there are no plain claims left today (or no count at all).
template <class Offer> [[nodiscard]] bool IsAtDailyLimit(const Offer& self) {
    const economy::WrapDailyTimes* times = self.dailyTimes.Get();
    return !times || economy::WrapDailyTimesSystem::IsMax(*times);
}

template <class Offer> [[nodiscard]] bool IsActionRunning(const Offer& self) {
    const economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
}

/// Lengthens a running action by `seconds`, or starts one of `seconds` on the handler `timerInvokeType`; true
/// when it started.
template <class Offer> bool AddActionTime(Offer& self, int32_t timerInvokeType, int32_t seconds) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::AddRestTimeAndCheckStart(
                        *timer, timerInvokeType, SecondsToMs(seconds), framework::EntityRef<framework::Entity>(self));
}

/// One second of the action: true when that second ended it.
template <class Offer> bool RunActionTimer(Offer& self) {
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::Run(*timer);
}

/// After a load: an action that was running when its offer's feature switch was on goes on from its saved rest;
/// true when it goes on.
template <class Offer> bool ContinueSwitchedOnAction(Offer& self, int32_t timerInvokeType) {
    const economy::WrapFeatureComponent* feature = self.featureComponent.Get();
    economy::WrapRepeatedRestTimer* timer = self.actionTimer.Get();
    return feature && economy::WrapFeatureComponentSystem::IsActivate(*feature) && timer &&
           economy::WrapRepeatedRestTimerSystem::ContinueWithTarget(*timer, timerInvokeType,
                                                                    framework::EntityRef<framework::Entity>(self));
}

} // namespace offers
