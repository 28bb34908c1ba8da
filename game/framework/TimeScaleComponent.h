#pragma once

// The game's time scale: measures each frame's duration, owns the two game-time timer components (scaled
// and unscaled) and pauses both, which the game does while an advertisement plays. Real-time timers and
// the frame clock keep running while paused.

#include <cstdint>

#include "game/framework/Entity.h"
#include "game/framework/EntityRef.h"
#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/SystemTypes.h"

namespace framework {

/// Published to the time-scale component's scene when the game clocks pause, restart or change scale.
struct TimeScalePauseEvent {};
struct TimeScaleRestartEvent {};
struct TimeScaleRefreshEvent {};

class TimeScaleComponent final : public Entity, public IDestroy {
public:
    static constexpr int64_t milliSecondUnit = 1000;
    /// The live component, set when it wakes and cleared when it is destroyed.
    static inline TimeScaleComponent* Instance = nullptr;

    bool isTimePause = false;
    /// The two child timer components; a handle reads null once its component is gone.
    EntityRef<framework::ScaleTimerComponent> ScaleTimerComponent;
    EntityRef<framework::ScaleTimerComponent> UnscaleTimerComponent;
    float timeScaleMultiValue = 1;
    float timeScaleValue = 1;
    /// The engine's duration of the current frame, in seconds.
    float deltaTime = 0;
    float fixedDeltaTime = 0;
};

namespace TimeScaleComponentSystem {

/// Stops both game clocks, then publishes TimeScalePauseEvent (again on every call).
void Pause(TimeScaleComponent& c);
/// Lets the game clocks run, refreshes the time scale, then publishes TimeScaleRestartEvent.
void Restart(TimeScaleComponent& c);
/// While running: recomputes the time scale and publishes TimeScaleRefreshEvent; while paused: nothing.
void RefreshTimeScale(TimeScaleComponent& c);

[[nodiscard]] float GetDeltaTime(const TimeScaleComponent& c);
[[nodiscard]] float GetUnscaleDeltaTime(const TimeScaleComponent& c);
[[nodiscard]] float GetFixedDeltaTime(const TimeScaleComponent& c);
/// The scaled frame duration in ms, multiplied in single precision.
[[nodiscard]] double GetDeltaTimeMS(const TimeScaleComponent& c);

} // namespace TimeScaleComponentSystem

class TimeScaleComponentAwakeSystem final : public AwakeSystem<TimeScaleComponent> {
protected:
    void Awake(TimeScaleComponent& self) override;
};

class TimeScaleComponentUpdateSystem final : public UpdateSystem<TimeScaleComponent> {
protected:
    void Update(TimeScaleComponent& self) override;
};

class TimeScaleComponentDestroySystem final : public DestroySystem<TimeScaleComponent> {
protected:
    void Destroy(TimeScaleComponent& self) override;
};

} // namespace framework
