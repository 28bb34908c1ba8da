/*
 * Drives two countdowns that meet in the loop's dt, the amount each tick takes off the time to the
 * next break. The spawn timer's ticks arrive in AdInterstitialSpawnTimer::Run and end in
 * FinishSpawn, which has the parent publish the break. The idle timer's end multiplies dt, and a
 * touch puts it back and starts the idle time again. Start and ReStart both pass through CanStart,
 * so callers need not check the feature.
 */
#include "game/offers/ads/AdInterstitialLoopComponent.h"

#include "game/economy/feature/LoadedTables.h"
#include "game/framework/TimerInvokeType.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"

namespace offers {
namespace {

const config::DocAdConfig& AdConfig() {
    return *economy::LoadedTables().Get<config::TbAdConfig>();
}

} // namespace

namespace AdInterstitialLoopComponentSystem {

bool CanStart(const AdInterstitialLoopComponent& self) {
    const auto* interstitial = self.GetParent<AdInterstitialComponent>();
    // Ad notifications call ReStart whether or not the feature is on; this check keeps the loop
    // still in that case.
    return interstitial && AdInterstitialComponentSystem::IsFeatureActive(*interstitial);
}

void Start(AdInterstitialLoopComponent& self) {
    economy::WrapRepeatedRestTimer* timer = self.spawnTimer.Get();
    if (!timer || !CanStart(self)) return;
    economy::WrapRepeatedRestTimerSystem::Start(*timer, framework::TimerInvokeType::AdInterstitialLoopSpawn,
                                                AdConfig().AdInterstitialLoopSpawnDuration, self);
    if (auto* idle = self.GetComponent<AdInterstitialLoopIdleSpeedUpComponent>())
        AdInterstitialLoopIdleSpeedUpComponentSystem::Start(*idle);
}

void ReStart(AdInterstitialLoopComponent& self) {
    economy::WrapRepeatedRestTimer* timer = self.spawnTimer.Get();
    // Restarts the spawn countdown alone. The idle timer and dt are left as they are, so a
    // speed-up already reached carries over into the new countdown until the next touch.
    if (timer && CanStart(self)) economy::WrapRepeatedRestTimerSystem::ReStart(*timer, self);
}

void Stop(AdInterstitialLoopComponent& self) {
    if (economy::WrapRepeatedRestTimer* timer = self.spawnTimer.Get())
        economy::WrapRepeatedRestTimerSystem::Stop(*timer);
}

void FinishSpawn(AdInterstitialLoopComponent& self) {
    if (auto* interstitial = self.GetParent<AdInterstitialComponent>())
        AdInterstitialComponentSystem::Show(*interstitial);
}

async::Task<> StartStep(framework::EntityScene& rootScene) {
    const AdComponent* ad = rootScene.GetComponent<AdComponent>();
    const AdInterstitialComponent* interstitial = ad ? AdComponentSystem::GetAdInterstitial(*ad) : nullptr;
    // Needed for a save whose switch is already on: Activate starts the loop just when it turns
    // the switch on. With the switch off, Start does nothing and Activate starts the loop later.
    if (AdInterstitialLoopComponent* loop =
            interstitial ? AdInterstitialComponentSystem::GetAdInterstitialLoop(*interstitial) : nullptr)
        Start(*loop);
    co_return;
}

} // namespace AdInterstitialLoopComponentSystem

namespace AdInterstitialLoopIdleSpeedUpComponentSystem {

void Start(AdInterstitialLoopIdleSpeedUpComponent& self) {
    if (auto* timer = self.GetComponent<economy::WrapRepeatedRestTimer>())
        economy::WrapRepeatedRestTimerSystem::Start(*timer, framework::TimerInvokeType::AdInterstitialLoopSpeedUp,
                                                    AdConfig().AdInterstitialLoopIdleSpeedUpDuration, self);
}

void OnAction(AdInterstitialLoopIdleSpeedUpComponent& self) {
    // The reset has to come with the restart, because Finish multiplies whatever dt holds. Without
    // it, a second idle spell would compound the first.
    if (auto* loop = self.GetParent<AdInterstitialLoopComponent>()) loop->dt = loop->defaultDeltaTime;
    if (auto* timer = self.GetComponent<economy::WrapRepeatedRestTimer>())
        economy::WrapRepeatedRestTimerSystem::ReStart(*timer, self);
}

void Finish(AdInterstitialLoopIdleSpeedUpComponent& self) {
    // With speedUpMulValue 3, dt goes from 1000 to 3000, so 60000 ms left take 20 ticks instead of
    // 60.
    if (auto* loop = self.GetParent<AdInterstitialLoopComponent>()) loop->dt *= self.speedUpMulValue;
}

} // namespace AdInterstitialLoopIdleSpeedUpComponentSystem

void AdInterstitialLoopComponentAwakeSystem::Awake(AdInterstitialLoopComponent& self) {
    // dt starts as 0 in the class; left so, ticks would take nothing off the countdown.
    self.dt = self.defaultDeltaTime;
    self.AddComponent<AdInterstitialLoopIdleSpeedUpComponent>();
    self.spawnTimer = economy::WrapRepeatedRestTimerFactory::NewChild(self);
}

void AdInterstitialLoopIdleSpeedUpComponentAwakeSystem::Awake(AdInterstitialLoopIdleSpeedUpComponent& self) {
    self.speedUpMulValue = AdConfig().SpeedUpMulValue;
    economy::WrapRepeatedRestTimerFactory::NewComponent(self);
}

void AdInterstitialSpawnTimer::Run(AdInterstitialLoopComponent* self) {
    economy::WrapRepeatedRestTimer* timer = self ? self->spawnTimer.Get() : nullptr;
    // Run returns true when the countdown is over. Passing dt is what makes the speed-up take
    // effect.
    if (timer && economy::WrapRepeatedRestTimerSystem::Run(*timer, self->dt))
        AdInterstitialLoopComponentSystem::FinishSpawn(*self);
}

void AdInterstitialLoopIdleSpeedUpComponentTimer::Run(AdInterstitialLoopIdleSpeedUpComponent* self) {
    auto* timer = self ? self->GetComponent<economy::WrapRepeatedRestTimer>() : nullptr;
    // No dt is passed, so the speed-up does not shorten the idle time itself.
    if (timer && economy::WrapRepeatedRestTimerSystem::Run(*timer))
        AdInterstitialLoopIdleSpeedUpComponentSystem::Finish(*self);
}

} // namespace offers
