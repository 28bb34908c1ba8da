/*
 * Starts a tween on the engine's service and separately waits for the same length on the scaled
 * game timer. The token reaches the wait alone, and no handle to the tween is kept to stop it.
 * Neither wrapper touches its target after starting the tween, so the wait itself does not need
 * the target alive.
 */
#include "game/scene/effects/TweenWrap.h"

#include <stdexcept>
#include <utility>

#include "engine/tween/UiTweens.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/scene/assets/ScaledGameTimer.h"
#include "game/scene/assets/SceneGlobal.h"

namespace presentation::TweenWrap {

tween::Tweens& Tweens() {
    const SceneGlobal* global = SceneGlobal::Instance();
    if (!global) throw std::logic_error("tweens need the global object's engine");
    return global->Engine().Tweens();
}

namespace {

// The duration comes in seconds while the timer counts in milliseconds, hence the conversion by
// the game's own unit.
async::Task<> WaitFor(float duration, async::CancellationToken token) {
    co_await framework::ScaleTimerComponentSystem::WaitAsync(
        ScaledGameTimer(),
        static_cast<double>(duration * static_cast<float>(framework::TimeScaleComponent::milliSecondUnit)),
        std::move(token));
}

} // namespace

async::Task<> DoMoveWrap(scene::Transform& self, scene::Vec3 endValue, float duration, tween::Ease ease,
                         async::CancellationToken cancellationToken) {
    Tweens().Move(self, endValue, duration).SetEase(ease);
    co_await WaitFor(duration, std::move(cancellationToken));
}

async::Task<> DoFadeWrap(uikit::Graphic& self, float endValue, float duration,
                         async::CancellationToken cancellationToken) {
    tween::Fade(Tweens(), self, endValue, duration);
    co_await WaitFor(duration, std::move(cancellationToken));
}

} // namespace presentation::TweenWrap
