/*
 * Runs the rest break from the moment it is shown until it is hidden. Showing it stops the
 * interstitial loop and arms a countdown, and the frame update counts that down to its end. A
 * press on the open-ad button and the countdown running out both go through OnOpenAd, while the
 * get button enters at OnGet, so every route ends in the same payment and close. The isStart flag
 * ties them together: each exit clears it first, so the update cannot pay a second time.
 */
#include "game/ui/offers/ads/UIRest.h"

#include "game/config/AdConfig.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/LogPrinter.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIUtil.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

// The table pointer is dereferenced unchecked, so the ad config has to be loaded before a break is
// shown or paid.
const config::DocAdConfig& AdConfig() {
    return *economy::LoadedTables().Get<config::TbAdConfig>();
}

offers::AdComponent* Ads(const UIRest& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
}

// Walks from the scene to the ad component, the interstitial and its loop. A gap at any step gives
// null, which callers take as having no timer to stop or restart.
offers::AdInterstitialLoopComponent* Loop(const UIRest& self) {
    const offers::AdComponent* ad = Ads(self);
    const offers::AdInterstitialComponent* interstitial =
        ad ? offers::AdComponentSystem::GetAdInterstitial(*ad) : nullptr;
    return interstitial ? offers::AdInterstitialComponentSystem::GetAdInterstitialLoop(*interstitial) : nullptr;
}

void PlayMoneySound(const UIRest& self) {
    const framework::EntityScene* scene = self.Domain();
    if (!presentation::WorldViewSystem::PlayMoneySound(scene ? production::WorldSystem::GetCurrentWorld(*scene)
                                                             : nullptr))
        framework::LogPrinter::Info("UIRest: no world view to play the money sound on");
}

} // namespace

void UIRestSystem::RegisterUIEvent(UIRest& self) {
    auto* view = self.GetComponent<UIRestViewComponent>();
    // The listeners hold an entity reference instead of the UIRest itself, and look it up again at
    // each press. A press that comes after the window is gone then does nothing.
    const framework::EntityRef<UIRest> window(self);
    if (ESGetBtn* get = view->ES_GetBtn())
        ESGetBtnSystem::AddListener(*get, [window] {
            if (UIRest* live = window.Get()) OnGet(*live);
        });
    if (uikit::Button* openAd = view->E_OpenAdBtn())
        openAd->OnClick().Add([window] {
            if (UIRest* live = window.Get()) OnOpenAd(*live);
        });
}

async::Task<> UIRestSystem::ShowWindowAsync(UIRest& self, framework::Entity*) {
    // Pairs with the ReStart in OnClose. Without the stop, the loop could bring up its own
    // interstitial while the player is resting.
    if (offers::AdInterstitialLoopComponent* loop = Loop(self)) offers::AdInterstitialLoopComponentSystem::Stop(*loop);
    Refresh(self);
    co_return;
}

void UIRestSystem::Refresh(UIRest& self) {
    // Decided once per show. An ad that becomes ready later does not bring the button up, though
    // OnOpenAd asks again and can still show it.
    framework::ScriptBehaviourExtension::SetActive(self.GetComponent<UIRestViewComponent>()->E_OpenAdBtn(),
                                                   CanShowInterstitialAD(self));
    // The config value is in milliseconds. The cast comes before the division to keep fractions:
    // 2500 becomes 2.5 s, not 2.
    self.duration = static_cast<float>(AdConfig().HaveARestDuration) / 1000.0f;
    self.countTime = 0;
    self.isStart = true;
}

bool UIRestSystem::CanShowInterstitialAD(const UIRest& self) {
    if (!offers::ADSdkWrapper::IsInterstitialADReady()) return false;
    const offers::AdComponent* ad = Ads(self);
    return ad && offers::AdComponentSystem::IsInterstitialAdEnable(*ad);
}

void UIRestSystem::OnOpenAd(UIRest& self) {
    // Cleared before the ad is asked for, so that the update does not count on and call this
    // method again.
    self.isStart = false;
    // Availability is asked again because it may have changed since Refresh. A true answer also
    // proves that the ad component exists, which is why Ads(self) is used unchecked below. With no
    // ad to show, the player is still paid by OnGet.
    if (CanShowInterstitialAD(self))
        if (auto* interstitials = Ads(self)->GetComponent<offers::AdInterstitialViewComponent>())
            offers::AdInterstitialViewComponentSystem::RealShowInterstitial(*interstitials);
    OnGet(self);
}

void UIRestSystem::OnGet(UIRest& self) {
    // Repeated here because the get button comes straight to this method without passing OnOpenAd.
    self.isStart = false;
    // Gems go in the third field, the integer amount; the second is left at 0. The payment
    // precedes all view work, so a missing button or scene costs only the animation, not the
    // reward.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, AdConfig().HaveARestRewardValue});
    ESGetBtn* get = self.GetComponent<UIRestViewComponent>()->ES_GetBtn();
    const UIView* getView = get ? get->View() : nullptr;
    // The icons start from the get button, even when the open-ad button or the countdown led here.
    if (const scene::SceneObject* from = getView ? getView->UITransform() : nullptr; from && self.Domain())
        UIUtil::FlyCurrency(*self.Domain(), from->GetTransform().Position(), UIRest::kFlyingGems,
                            config::CurrencyType::Gem)
            .Forget();
    PlayMoneySound(self);
    OnClose(self);
}

void UIRestSystem::OnClose(UIRest& self) {
    // The restart does not depend on the window list being found, so ads resume even if there is
    // nothing to hide.
    if (offers::AdInterstitialLoopComponent* loop = Loop(self))
        offers::AdInterstitialLoopComponentSystem::ReStart(*loop);
    framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, UIRest::kWindowId);
}

void UIRestUpdateSystem::Update(UIRest& self) {
    if (!self.isStart) return;
    // Without a time-scale component no time is added and the break waits for a button. A scale of
    // 0 would hold the countdown in the same way.
    if (const framework::TimeScaleComponent* scale = framework::TimeScaleComponent::Instance)
        self.countTime += framework::TimeScaleComponentSystem::GetDeltaTime(*scale);
    // With a duration of 5 s, a count of 4.99 plus a frame of 0.02 gives 5.01 and ends the break
    // in that frame. The excess is dropped by the reset below.
    if (self.countTime < self.duration) return;
    self.countTime = 0;
    framework::ScriptBehaviourExtension::SetActive(self.GetComponent<UIRestViewComponent>()->E_OpenAdBtn(), false);
    UIRestSystem::OnOpenAd(self);
}

void UIRestEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIRest* window = uiWindow.GetComponent<UIRest>()) UIRestSystem::RegisterUIEvent(*window);
}

async::Task<> UIRestEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (UIRest* window = uiWindow.GetComponent<UIRest>()) co_await UIRestSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
