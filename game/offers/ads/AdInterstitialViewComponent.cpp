/*
 * Carries a due break to the rest window, either through the tip countdown or directly when the
 * last blocking window closes. prepareToShow marks the break as pending: the caller sets it before
 * Show, and RealShow clears it once the rest window has been asked for. Opened windows are
 * collected by name, and a new one cancels the running countdown but leaves the break pending.
 * Removing a name tries RealShow again, without a new tip.
 */
#include "game/offers/ads/AdInterstitialViewComponent.h"

#include <algorithm>

#include "engine/async/Task.h"
#include "game/economy/WindowPort.h"
#include "game/economy/feature/FeatureClock.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"

namespace offers {
namespace {

using economy::WindowType;

bool InterstitialsOn(const AdInterstitialViewComponent& self) {
    const auto* ad = self.GetParent<AdComponent>();
    return ad && AdComponentSystem::IsInterstitialAdEnable(*ad);
}

// Takes a reference that can go empty, since the component may be gone after either wait; it is
// looked up again each time before use.
async::Task<> CountDown(framework::EntityRef<AdInterstitialViewComponent> view) {
    co_await economy::Windows::Get().ShowWindow(WindowType::UIAdInterstitialTip, nullptr);
    if (!view) co_return;
    const async::CancellationToken token;
    // AddOpenedUI cancels this stored token, while the check after the wait reads the local one,
    // so both must share one state.
    view->counteringCancellationToken = token;
    co_await framework::ScaleTimerComponentSystem::WaitAsync(economy::FeatureClock(), view->uiTipDuration, token);
    AdInterstitialViewComponent* self = view.Get();
    if (!self) co_return;
    // The wait ends after uiTipDuration or early on a cancel, and the token tells which. On a
    // cancel prepareToShow stays true, so RemoveOpenedUI can still open the rest window.
    if (token.IsCancelled()) {
        economy::Windows::Get().HideWindow(WindowType::UIAdInterstitialTip);
    } else {
        AdInterstitialViewComponentSystem::RealShow(*self);
    }
    self->isCountering = false;
}

} // namespace

namespace AdInterstitialViewComponentSystem {

void Show(AdInterstitialViewComponent& self) {
    if (!InterstitialsOn(self) || !self.prepareToShow || CheckHasOpenUI(self) || self.isCountering) return;
    // Set before the coroutine starts, so a second Show during the opening of the tip cannot begin
    // another countdown.
    self.isCountering = true;
    CountDown(self).Forget();
}

void RealShow(AdInterstitialViewComponent& self) {
    // Checked again because windows and ad removal can change during the countdown, and because
    // RemoveOpenedUI calls this with no checks of its own.
    if (CheckHasOpenUI(self) || !self.prepareToShow || !InterstitialsOn(self)) return;
    static_cast<void>(economy::Windows::Get().ShowWindow(WindowType::UIRest, nullptr));
    // The rest window is not in filterUIList, so its own close can lead back here; a flag left
    // true would open it again.
    self.prepareToShow = false;
}

void RealShowInterstitial(AdInterstitialViewComponent& self) {
    if (ADSdkWrapper::IsInterstitialADReady()) {
        ADSdkWrapper::ShowInterstitialAD();
        // The ad's own notifications pause and restart the game in AdViewComponent. With no ad
        // none of them follows, so the steps below do that work.
        return;
    }
    framework::EntityScene* scene = framework::EntitySceneHelper::DomainScene(self);
    if (auto* scale = scene ? scene->GetComponent<framework::TimeScaleComponent>() : nullptr)
        framework::TimeScaleComponentSystem::Restart(*scale);
    const auto* ad = self.GetParent<AdComponent>();
    AdInterstitialComponent* interstitial = ad ? AdComponentSystem::GetAdInterstitial(*ad) : nullptr;
    if (!interstitial) return;
    if (auto* loop = AdInterstitialComponentSystem::GetAdInterstitialLoop(*interstitial))
        AdInterstitialLoopComponentSystem::ReStart(*loop);
    if (auto* counter = interstitial->noThanksAdInterCounterComponent.Get())
        AdInterstitialCounterComponentSystem::Reset(*counter);
}

void AddOpenedUI(AdInterstitialViewComponent& self, std::string_view windowName) {
    // Filtered names return before the cancel; otherwise the tip would interrupt its own
    // countdown.
    if (std::ranges::find(self.filterUIList, windowName) != self.filterUIList.end()) return;
    if (std::ranges::find(self.openedOtherUIList, windowName) == self.openedOtherUIList.end())
        self.openedOtherUIList.emplace_back(windowName);
    // The token of a countdown that has ended stays here; cancelling it again does nothing.
    if (self.counteringCancellationToken) self.counteringCancellationToken->Cancel();
}

void RemoveOpenedUI(AdInterstitialViewComponent& self, std::string_view windowName) {
    const auto found = std::ranges::find(self.openedOtherUIList, windowName);
    if (found == self.openedOtherUIList.end()) return;
    self.openedOtherUIList.erase(found);
    // Tried after each removal, but passes just when the list is empty: with two windows open,
    // closing the first does nothing and closing the second opens the rest window.
    RealShow(self);
}

} // namespace AdInterstitialViewComponentSystem

void AdInterstitialViewComponentAwakeSystem::Awake(AdInterstitialViewComponent& self) {
    self.filterUIList = {std::string(economy::WindowName(WindowType::UIMain)),
                         std::string(economy::WindowName(WindowType::UIAdInterstitialTip)),
                         std::string(economy::WindowName(WindowType::UICurrencyBar))};
    self.uiTipDuration = economy::LoadedTables().Get<config::TbAdConfig>()->AdInterstitialUITipDuration;
}

} // namespace offers
