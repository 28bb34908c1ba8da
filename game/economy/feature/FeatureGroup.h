#pragma once

// The two tests the game asks of a thing, combining the stages it carries (unlock, availability,
// acknowledgement): a stage the thing lacks does not hold it back, except the last one asked for.

#include "game/framework/Entity.h"

namespace economy::FeatureGroup {

/// Not locked, and available (false without an AvailableComponent).
[[nodiscard]] bool IsAvailable(const framework::Entity& entity);
/// Not locked, not waiting for availability, and acknowledged (false without a ManualAvailableComponent).
[[nodiscard]] bool IsManualAvailable(const framework::Entity& entity);

} // namespace economy::FeatureGroup
