/*
 * Holds a button unpressable and transparent through a real-time wait, then fades its graphic in
 * and makes it pressable, rechecking the button and the token after each wait.
 */
#include "game/ui/framework/core/UITweenHelper.h"

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "game/framework/TimerComponent.h"
#include "game/scene/effects/TweenWrap.h"

namespace ui::UITweenHelper {
namespace {

constexpr int64_t kHiddenMs = 2000;
constexpr float kFadeSeconds = 0.5f;
// The warm tan the decline buttons fade in with.
constexpr uikit::Color kTint{211.0f / 255.0f, 143.0f / 255.0f, 105.0f / 255.0f, 0.0f};

} // namespace

async::Task<> FadeNoInteractiveButton(uikit::Button& target, async::CancellationToken token) {
    const scene::Ref<uikit::Button> button(&target);
    target.SetInteractable(false);
    target.Owner().SetActive(true);
    if (uikit::Graphic* graphic = target.TargetGraphic()) {
        // Tweens still running on the graphic stop before the tint is set; an older fade would
        // otherwise go on writing the colour during the wait.
        presentation::TweenWrap::Tweens().KillAll(graphic->Owner());
        graphic->SetColor(kTint);
    }
    co_await framework::TimerComponent::Instance()->WaitAsync(kHiddenMs, token);
    if (!button || token.IsCancelled()) co_return;
    // The graphic is looked up again because the earlier pointer may not outlive the wait.
    if (uikit::Graphic* graphic = button->TargetGraphic())
        co_await presentation::TweenWrap::DoFadeWrap(*graphic, 1.0f, kFadeSeconds, token);
    if (button && !token.IsCancelled()) button->SetInteractable(true);
}

} // namespace ui::UITweenHelper
