/*
 * Both factories hand the limit to the awake system, which starts the count at 0; they differ only
 * in attaching the counter as a child or as a component.
 */
#include "game/economy/feature/WrapDailyTimes.h"

namespace economy::WrapDailyTimesFactory {

WrapDailyTimes& NewChild(framework::Entity& parent, int32_t maxTimes) {
    return parent.AddChild<WrapDailyTimes>(maxTimes);
}

WrapDailyTimes& NewComponent(framework::Entity& parent, int32_t maxTimes) {
    return parent.AddComponent<WrapDailyTimes>(maxTimes);
}

} // namespace economy::WrapDailyTimesFactory
