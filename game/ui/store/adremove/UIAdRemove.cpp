/*
 * Connects the ad-removal window and the main screen's no-ads button to taps, purchase events and
 * the ad state. The close tap and both purchase events end in the same HideAdRemove, so the window
 * has one way of closing here. Click callbacks keep entity references and look their target up
 * again at tap time. Neither system stores state: the button's visibility is worked out from the
 * scene's components on each refresh.
 */
#include "game/ui/store/adremove/UIAdRemove.h"

#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

void HideAdRemove(framework::EntityScene& scene) {
    if (auto* windows = scene.GetComponent<UIComponent>())
        UIComponentSystem::HideWindow(*windows, UIWindowId::UIAdRemove);
}

} // namespace

void UIAdRemoveSystem::RegisterUIEvent(UIAdRemove& self) {
    UIAdRemoveViewComponent* view = self.GetComponent<UIAdRemoveViewComponent>();
    if (!view) return;
    // The callback outlives this call, so it holds an EntityRef rather than `self`; a tap after
    // the window is gone finds null and does nothing.
    if (uikit::Button* close = view->E_CloseButton())
        close->OnClick().Add([window = framework::EntityRef<UIAdRemove>(self)] {
            if (UIAdRemove* live = window.Get()) OnClose(*live);
        });
    if (ESPermanentlyAdRemove* allAds = view->ES_PermanentlyAdRemove())
        ESPermanentlyAdRemoveSystem::RegisterUIEvent(*allAds);
    if (ESRemoveInterstitialAd* interstitials = view->ES_RemoveInterstitialAd())
        ESRemoveInterstitialAdSystem::RegisterUIEvent(*interstitials);
}

async::Task<> UIAdRemoveSystem::ShowWindowAsync(UIAdRemove& self, framework::Entity*) {
    if (UIAdRemoveViewComponent* view = self.GetComponent<UIAdRemoveViewComponent>()) {
        if (ESPermanentlyAdRemove* allAds = view->ES_PermanentlyAdRemove())
            ESPermanentlyAdRemoveSystem::ShowWindow(*allAds, nullptr);
        if (ESRemoveInterstitialAd* interstitials = view->ES_RemoveInterstitialAd())
            ESRemoveInterstitialAdSystem::ShowWindow(*interstitials, nullptr);
    }
    // Nothing above is awaited; this statement is what makes the function a coroutine, so that it
    // can return a Task.
    co_return;
}

void UIAdRemoveSystem::OnClose(UIAdRemove& self) {
    if (framework::EntityScene* scene = self.Domain()) HideAdRemove(*scene);
}

void UIAdRemoveEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIAdRemove* window = uiWindow.GetComponent<UIAdRemove>()) UIAdRemoveSystem::RegisterUIEvent(*window);
}

async::Task<> UIAdRemoveEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    // Awaited, so the handler's own task ends only after both offers have refreshed.
    if (UIAdRemove* window = uiWindow.GetComponent<UIAdRemove>())
        co_await UIAdRemoveSystem::ShowWindowAsync(*window, contextData);
}

// The payload stays unnamed, since the event's arrival alone is enough to hide the window.
async::Task<> RemoveAllAdsPermanentlyPurchaseEventHideUIAdRemove::Run(framework::EntityScene& scene,
                                                                      offers::RemoveAllAdsPermanentlyPurchaseEvent) {
    HideAdRemove(scene);
    co_return;
}

async::Task<> RemoveInterstitialAdPurchaseEventHideUIAdRemove::Run(framework::EntityScene& scene,
                                                                   offers::RemoveInterstitialAdPurchaseEvent) {
    HideAdRemove(scene);
    co_return;
}

void ESNoAdBtnSystem::RegisterUIEvent(ESNoAdBtn& self) {
    if (uikit::Button* button = self.View()->E_NoAdButton())
        button->OnClick().Add([widget = framework::EntityRef<ESNoAdBtn>(self)] {
            if (ESNoAdBtn* live = widget.Get()) OnNoAd(*live);
        });
}

void ESNoAdBtnSystem::ShowWindow(ESNoAdBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESNoAdBtnSystem::Refresh(ESNoAdBtn& self) {
    const framework::EntityScene* scene = self.Domain();
    // Each lookup falls back to null when the one before it found nothing, so a missing scene,
    // store or feature hides the button instead of failing.
    const auto* ads = scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
    const auto* store = scene ? scene->GetComponent<offers::InGameStoreComponent>() : nullptr;
    const auto* feature = store ? store->uiMainNoAdFeatureComponent.Get() : nullptr;
    // One enabled kind is enough: with reward ads off and interstitials on, adsOn is true, and the
    // feature then decides. With both off the button hides even if the feature is active.
    const bool adsOn = ads && (offers::AdComponentSystem::IsRewardAdEnable(*ads) ||
                               offers::AdComponentSystem::IsInterstitialAdEnable(*ads));
    framework::ScriptBehaviourExtension::SetActive(self.View()->E_NoAdButton(), adsOn && feature && feature->active);
}

void ESNoAdBtnSystem::OnNoAd(ESNoAdBtn& self) {
    framework::EntityScene* scene = self.Domain();
    // Without a scene or a UIComponent the tap does nothing. Forget starts the opening without
    // awaiting it, as OnNoAd is no coroutine.
    if (auto* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::ShowWindow(*windows, UIWindowId::UIInGameStore).Forget();
}

} // namespace ui
