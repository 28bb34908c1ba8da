/*
 * Looks the clock up through the time-scale singleton on every call instead of keeping a pointer,
 * and treats a missing singleton as an error when the clock is needed but not when a tick is
 * removed.
 */
#include "game/economy/feature/FeatureClock.h"

#include <stdexcept>

#include "game/framework/TimeScaleComponent.h"

namespace economy {

framework::ScaleTimerComponent& FeatureClock() {
    const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
    if (!scale || !scale->UnscaleTimerComponent) throw std::logic_error("feature timer without a game clock");
    return *scale->UnscaleTimerComponent;
}

void RemoveFeatureTick(int64_t& id) {
    if (framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance) {
        framework::ScaleTimerComponentSystem::Remove(*scale->UnscaleTimerComponent, id);
    }
    id = 0;
}

} // namespace economy
