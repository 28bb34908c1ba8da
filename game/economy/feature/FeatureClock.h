#pragma once

// The game clock every feature countdown and repeating tick runs on.

#include <cstdint>

#include "game/framework/ScaleTimerComponent.h"

namespace economy {

/// The root scene's unscaled game clock: it ignores the time scale and stands still while the game is
/// paused. Throws std::logic_error while there is no time-scale component.
[[nodiscard]] framework::ScaleTimerComponent& FeatureClock();

/// Removes the tick `id` from the game clock and sets `id` to 0. Once the clock is gone (the whole tree is
/// torn down) its ticks went with it, and only `id` is cleared.
void RemoveFeatureTick(int64_t& id);

} // namespace economy
