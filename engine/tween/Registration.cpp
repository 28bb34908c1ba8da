/*
 * Registers a factory that keeps a reference to the tween service and hands it to each animation
 * it builds.
 */
#include "engine/tween/Registration.h"

#include <memory>

#include "engine/tween/TweenAnimation.h"

namespace tween {

void RegisterComponents(assets::ComponentRegistry& registry, Tweens& tweens) {
    registry.Add("TweenAnimation", [&tweens](const assets::AuthoredValues& values) {
        return std::make_unique<TweenAnimation>(tweens, values);
    });
}

} // namespace tween
