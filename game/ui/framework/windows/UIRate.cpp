/*
 * Opens the rating window on an event and handles its two answers.
 * RateFeatureActivateEventUIRateShow shows the window through the scene's UIComponent, and the
 * registered buttons lead to OnYes or OnNo. Both answers set the same HasRate flag and finish in
 * OnClose, and OnYes also asks for the rating prompt in between.
 */
#include "game/ui/framework/windows/UIRate.h"

#include "game/economy/GameStatsComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {
namespace {

// The flag says that the player has answered, not which answer was given. Without a scene or its
// stats component nothing is recorded, and the caller carries on.
void SetHasRate(const UIRate& self) {
    framework::EntityScene* scene = self.Domain();
    if (auto* stats = scene ? scene->GetComponent<economy::GameStatsComponent>() : nullptr)
        economy::GameStatsComponentSystem::SetBool(*stats, economy::GameStatsType::HasRate);
}

void AddClick(UIRate& self, uikit::Button* button, void (*handler)(UIRate&)) {
    if (!button) return;
    button->OnClick().Add([window = framework::EntityRef<UIRate>(self), handler] {
        if (UIRate* live = window.Get()) handler(*live);
    });
}

} // namespace

void UIRateSystem::RegisterUIEvent(UIRate& self) {
    UIRateViewComponent* view = self.GetComponent<UIRateViewComponent>();
    AddClick(self, view->E_YesButton(), &OnYes);
    AddClick(self, view->E_NoButton(), &OnNo);
}

void UIRateSystem::OnYes(UIRate& self) {
    // The answer is recorded before the prompt is requested, so it does not depend on the ad
    // components being there.
    SetHasRate(self);
    framework::EntityScene* scene = self.Domain();
    const auto* ad = scene ? scene->GetComponent<offers::AdComponent>() : nullptr;
    // The ad view is a component of AdComponent rather than of the scene, hence the two lookups.
    // If either is missing, the prompt is skipped and the window still closes.
    if (auto* view = ad ? ad->GetComponent<offers::AdViewComponent>() : nullptr)
        offers::AdViewComponentSystem::ShowRate(*view);
    OnClose(self);
}

void UIRateSystem::OnNo(UIRate& self) {
    SetHasRate(self);
    OnClose(self);
}

void UIRateSystem::OnClose(UIRate& self) {
    framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, UIRate::kWindowId);
}

void UIRateEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UIRate* window = uiWindow.GetComponent<UIRate>()) UIRateSystem::RegisterUIEvent(*window);
}

async::Task<> RateFeatureActivateEventUIRateShow::Run(framework::EntityScene& scene,
                                                      economy::RateFeatureActivateEvent) {
    // Awaiting the show means that this event handler completes only once the window's show has
    // completed.
    if (UIComponent* windows = scene.GetComponent<UIComponent>())
        co_await UIComponentSystem::ShowWindow(*windows, UIRate::kWindowId);
}

} // namespace ui
