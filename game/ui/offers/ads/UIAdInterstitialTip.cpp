/*
 * Plays the interstitial countdown on two clocks: tweens move the bar and the counter, while a
 * separate wait on the game clock hides the tip. Showing the tip replaces the previous tweens,
 * starts new ones and then begins the wait. The pause and restart events set the tweens' time
 * scale to 0 and 1 so that they stay in step with that wait. The tween handles live in the view
 * component, where both the next showing and the events find them.
 */
#include "game/ui/offers/ads/UIAdInterstitialTip.h"

#include "engine/tween/UiTweens.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/scene/assets/SceneGlobal.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/offers/ads/SelfHide.h"

namespace ui {
namespace {

// Any missing component gives 0, which makes both the tweens and the wait zero-length instead of
// leaving the tip open.
int32_t TipDurationMs(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    const offers::AdComponent* ad = scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
    const offers::AdInterstitialViewComponent* view =
        ad ? ad->GetComponent<offers::AdInterstitialViewComponent>() : nullptr;
    return view ? view->uiTipDuration : 0;
}

UIAdInterstitialTip* CreatedTip(const framework::EntityScene& scene) {
    const UIComponent* windows = scene.GetComponent<UIComponent>();
    return windows ? UIComponentSystem::GetWindow<UIAdInterstitialTip>(*windows) : nullptr;
}

} // namespace

async::Task<> UIAdInterstitialTipSystem::ShowWindowAsync(UIAdInterstitialTip& self, framework::Entity*) {
    // Awaiting the countdown here would keep the show call unfinished until the tip had already
    // hidden itself.
    ShowTip(self).Forget();
    co_return;
}

// This is a plain function, not a coroutine: the tweens are set up during the call, and the
// returned task is the one from HideAfterShowing.
async::Task<> UIAdInterstitialTipSystem::ShowTip(UIAdInterstitialTip& self) {
    const int32_t d = TipDurationMs(self);
    // The bar uses fractional seconds but the counter starts from whole ones. For d = 3500 the bar
    // empties over 3.5 s, while the counter goes from 3 to 0 in the same 3.5 s.
    const float seconds = static_cast<float>(d) / 1000.0f;
    auto* view = self.GetComponent<UIAdInterstitialTipViewComponent>();
    const presentation::SceneGlobal* global = presentation::SceneGlobal::Instance();
    if (view && global) {
        tween::Tweens& tweens = global->Engine().Tweens();
        // Tweens from an earlier showing may still be running, and would drive the same bar and
        // text against the new ones.
        view->fillTween.Kill();
        view->countTween.Kill();
        if (uikit::Image* bar = view->E_Progress()) {
            bar->SetFillAmount(1);
            view->fillTween = tween::FillAmount(tweens, *bar, 0, seconds).SetEase(tween::Ease::Linear);
        }
        if (uikit::Text* counter = view->E_Countdown())
            view->countTween = tween::Counter(tweens, *counter, d / 1000, 0, seconds).SetEase(tween::Ease::Linear);
        // A pause that began before this showing sent its event too early for these tweens, so the
        // current state is applied by hand. This has to come after both tweens are created.
        if (const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance;
            scale && scale->isTimePause)
            SetTweensTimeScale(self, 0);
    }
    // Reached even without a view or a SceneGlobal, so the tip still hides on time when there is
    // nothing to animate.
    return HideAfterShowing(self, d);
}

void UIAdInterstitialTipSystem::SetTweensTimeScale(UIAdInterstitialTip& self, float scale) {
    if (auto* view = self.GetComponent<UIAdInterstitialTipViewComponent>()) {
        view->fillTween.SetTimeScale(scale);
        view->countTween.SetTimeScale(scale);
    }
}

async::Task<> TimeScalePauseEventUIAdInterstitialTipRefresh::Run(framework::EntityScene& scene,
                                                                 framework::TimeScalePauseEvent) {
    // The scale is set whenever the tip window is found, without checking that it is visible. With
    // no tip there is nothing to hold.
    if (UIAdInterstitialTip* tip = CreatedTip(scene)) UIAdInterstitialTipSystem::SetTweensTimeScale(*tip, 0);
    co_return;
}

async::Task<> TimeScaleRestartEventUIAdInterstitialTipRefresh::Run(framework::EntityScene& scene,
                                                                   framework::TimeScaleRestartEvent) {
    if (UIAdInterstitialTip* tip = CreatedTip(scene)) UIAdInterstitialTipSystem::SetTweensTimeScale(*tip, 1);
    co_return;
}

async::Task<> UIAdInterstitialTipEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIAdInterstitialTip* window = uiWindow.GetComponent<UIAdInterstitialTip>())
        co_await UIAdInterstitialTipSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
