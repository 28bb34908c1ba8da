#pragma once

// Awaitable tweens for the views' walks and the windows' fades: each starts its tween and then waits its
// duration on the scaled game timer. The task follows the game clock, not the tween: it completes after the
// duration of scaled game time, or at once when the token is cancelled, while the tween goes on to its end.

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace presentation::TweenWrap {

/// The engine's tweening service; throws std::logic_error before the global object has an engine.
[[nodiscard]] tween::Tweens& Tweens();

/// Moves the transform's world position to `endValue` over `duration` seconds with `ease`.
async::Task<> DoMoveWrap(scene::Transform& self, scene::Vec3 endValue, float duration, tween::Ease ease,
                         async::CancellationToken cancellationToken);
/// Fades the graphic's alpha to `endValue` over `duration` seconds.
async::Task<> DoFadeWrap(uikit::Graphic& self, float endValue, float duration,
                         async::CancellationToken cancellationToken);

} // namespace presentation::TweenWrap
