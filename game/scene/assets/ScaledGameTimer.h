#pragma once

// The clock the scene's waits run on: the scaled game timer of the root scene's time scale, which stands
// still while the game is paused.

#include <stdexcept>

#include "game/framework/ScaleTimerComponent.h"
#include "game/framework/TimeScaleComponent.h"

namespace presentation {

/// Throws std::logic_error while there is no time scale (before start-up adds it, after quit).
[[nodiscard]] inline framework::ScaleTimerComponent& ScaledGameTimer() {
    const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
    framework::ScaleTimerComponent* timer = scale ? scale->ScaleTimerComponent.Get() : nullptr;
    if (!timer) throw std::logic_error("the scene has no scaled game timer to wait on");
    return *timer;
}

} // namespace presentation
