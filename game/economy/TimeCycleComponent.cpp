/*
 * Keeps one real-time timer aimed at the next local midnight and publishes the daily event when
 * that boundary is reached. Creating the parent component adds the clock, whose Awake arms the
 * first timer; each firing runs FinishAction, which publishes and arms the next. CheckExpired does
 * the same job at game entry by comparing the saved boundary with the present time.
 */
#include "game/economy/TimeCycleComponent.h"

#include <stdexcept>

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/framework/TimeInfo.h"
#include "game/framework/TimerComponent.h"
#include "game/framework/TimerInvokeType.h"

namespace economy {
namespace {

framework::TimerComponent& RealTimeTimers() {
    framework::TimerComponent* timers = framework::TimerComponent::Instance();
    if (!timers) throw std::logic_error("daily clock without the real-time timers");
    return *timers;
}

} // namespace

namespace DailyMidnightCycleComponentSystem {

void StartAction(DailyMidnightCycleComponent& self) {
    const int64_t midnight = framework::TimeFunction::GetTomorrowMidnightTimestamp();
    // The raw pointer is handed back to DailyMidnightCycleTimer::Run when the timer fires. The id
    // is kept so that the timer can be removed before another is armed.
    self.timerId = RealTimeTimers().NewOnceTimer(midnight, framework::TimerInvokeType::DailyMidnightCycle, &self);
    self.expiredTimestamp = midnight;
}

void ContinueAction(DailyMidnightCycleComponent& self) {
    RealTimeTimers().Remove(self.timerId);
    StartAction(self);
}

void FinishAction(DailyMidnightCycleComponent& self) {
    RealTimeTimers().Remove(self.timerId);
    // Without a scene the event is skipped, yet the clock is still armed below, so later midnights
    // keep coming.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self)) {
        framework::EntityEventSystem::Instance()->Publish(*scene, DailyMidnightCycleEvent{});
    }
    StartAction(self);
}

void CheckExpired(DailyMidnightCycleComponent& self) {
    if (framework::TimeHelper::ClientFrameTime() < self.expiredTimestamp) {
        // The timer is not saved, so a loaded clock has to be armed again even though its boundary
        // is still ahead.
        ContinueAction(self);
        return;
    }
    // However many midnights passed while the game was closed, the counts reset once.
    if (framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self)) {
        framework::EntityEventSystem::Instance()->Publish(*scene, DailyMidnightCycleEvent{});
    }
    // Replacing, not adding: a timer armed before would fire a second event at the next midnight.
    ContinueAction(self);
}

async::Task<> CheckExpiredStep(framework::EntityScene& rootScene) {
    const TimeCycleComponent* cycle = rootScene.GetComponent<TimeCycleComponent>();
    DailyMidnightCycleComponent* daily = cycle ? cycle->GetComponent<DailyMidnightCycleComponent>() : nullptr;
    if (!daily) throw std::logic_error("the root scene has no daily clock");
    CheckExpired(*daily);
    co_return;
}

} // namespace DailyMidnightCycleComponentSystem

void TimeCycleComponentAwakeSystem::Awake(TimeCycleComponent& self) {
    self.AddComponent<DailyMidnightCycleComponent>();
}

void DailyMidnightCycleTimer::Run(DailyMidnightCycleComponent* self) {
    if (self) DailyMidnightCycleComponentSystem::FinishAction(*self);
}

} // namespace economy
