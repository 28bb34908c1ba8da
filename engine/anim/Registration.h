#pragma once

// The component types of the animation layer that templates may name: "SkeletonAnimation" (in the world),
// "SkeletonGraphic" (in a canvas; a graphic of the UI) and "Animator".

#include <functional>

#include "engine/anim/AnimationClock.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentLibrary.h"

namespace anim {

/// The components advance by `clock`, which must outlive them; skeleton data is loaded (once per key)
/// from the library `content` gives when a template is read.
void RegisterComponents(assets::ComponentRegistry& registry, const AnimationClock& clock,
                        std::function<assets::ContentLibrary&()> content);

} // namespace anim
