#pragma once

// The component types of the tweening service that templates may name: "TweenAnimation".

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace tween {

/// The tween animations made from templates play on `tweens`, which must outlive them.
void RegisterComponents(assets::ComponentRegistry& registry, Tweens& tweens);

} // namespace tween
