/*
 * Gives feature code the configuration tables and the game clock, both resolved through singletons
 * on each call. The two getters throw while their source is absent, so a caller gets a reference
 * and needs no null test, whereas removing a tick accepts a missing time-scale component.
 */
#include "game/economy/feature/FeatureServices.h"

#include <stdexcept>

#include "game/config/TableConfigComponent.h"
#include "game/framework/TimeScaleComponent.h"

namespace economy {

const config::Tables& LoadedTables() {
    const config::TableConfigComponent* component = config::TableConfigComponent::Instance();
    if (!component || !component->tables) throw std::logic_error("feature lookup before the configuration is loaded");
    return *component->tables;
}

framework::ScaleTimerComponent& FeatureClock() {
    const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
    if (!scale || !scale->UnscaleTimerComponent) throw std::logic_error("feature timer without a game clock");
    return *scale->UnscaleTimerComponent;
}

void RemoveFeatureTick(int64_t& id) {
    if (framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance) {
        framework::ScaleTimerComponentSystem::Remove(*scale->UnscaleTimerComponent, id);
    }
    // Cleared on both paths, so the caller never keeps the id of a removed tick.
    id = 0;
}

} // namespace economy
