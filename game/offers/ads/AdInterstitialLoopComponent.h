#pragma once

// The loop that counts down to a rest break. Its countdown runs in 1000 ms ticks of the unscaled game
// clock, so it stands still while an ad is on screen. While the player leaves the screen alone for the
// idle time, each tick takes SpeedUpMulValue times as much off the countdown; any touch returns to one
// second a tick. The loop runs only while the interstitial feature is on; once the countdown is over it
// stays stopped until something restarts it (normally the rest window's close).

#include <cstdint>

#include "engine/async/Task.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/SystemTypes.h"
#include "game/framework/TimeScaleComponent.h"

namespace offers {

/// Speeds the loop up once the player has been idle for TbAdConfig.AdInterstitialLoopIdleSpeedUpDuration;
/// its countdown is its WrapRepeatedRestTimer component.
class AdInterstitialLoopIdleSpeedUpComponent final : public framework::Entity {
public:
    int32_t speedUpMulValue = 0;
};

class AdInterstitialLoopComponent final : public framework::Entity {
public:
    framework::EntityRef<economy::WrapRepeatedRestTimer> spawnTimer; // a child
    int64_t defaultDeltaTime = framework::TimeScaleComponent::milliSecondUnit;
    int64_t dt = 0; // ms taken off the countdown per tick
};

namespace AdInterstitialLoopComponentSystem {

/// The interstitial feature is on.
[[nodiscard]] bool CanStart(const AdInterstitialLoopComponent& self);
/// Starts the countdown of TbAdConfig.AdInterstitialLoopSpawnDuration and the idle speed-up.
void Start(AdInterstitialLoopComponent& self);
/// Starts the countdown again from its full duration (nothing when it never started).
void ReStart(AdInterstitialLoopComponent& self);
/// Stops the countdown; what is left stays and no longer counts.
void Stop(AdInterstitialLoopComponent& self);
/// The countdown is over: a rest break is due.
void FinishSpawn(AdInterstitialLoopComponent& self);

/// The game entry's step that starts the loop.
async::Task<> StartStep(framework::EntityScene& rootScene);

} // namespace AdInterstitialLoopComponentSystem

namespace AdInterstitialLoopIdleSpeedUpComponentSystem {

void Start(AdInterstitialLoopIdleSpeedUpComponent& self);
/// A touch: the loop goes back to one second a tick, and the idle time starts again.
void OnAction(AdInterstitialLoopIdleSpeedUpComponent& self);
/// The player was idle long enough: the loop runs faster.
void Finish(AdInterstitialLoopIdleSpeedUpComponent& self);

} // namespace AdInterstitialLoopIdleSpeedUpComponentSystem

class AdInterstitialLoopComponentAwakeSystem final : public framework::AwakeSystem<AdInterstitialLoopComponent> {
protected:
    void Awake(AdInterstitialLoopComponent& self) override;
};

class AdInterstitialLoopIdleSpeedUpComponentAwakeSystem final
    : public framework::AwakeSystem<AdInterstitialLoopIdleSpeedUpComponent> {
protected:
    void Awake(AdInterstitialLoopIdleSpeedUpComponent& self) override;
};

/// One tick of the loop's countdown (TimerInvokeType AdInterstitialLoopSpawn).
class AdInterstitialSpawnTimer final : public framework::ATimer<AdInterstitialLoopComponent> {
protected:
    void Run(AdInterstitialLoopComponent* self) override;
};

/// One tick of the idle countdown (TimerInvokeType AdInterstitialLoopSpeedUp).
class AdInterstitialLoopIdleSpeedUpComponentTimer final
    : public framework::ATimer<AdInterstitialLoopIdleSpeedUpComponent> {
protected:
    void Run(AdInterstitialLoopIdleSpeedUpComponent* self) override;
};

} // namespace offers
