/*
 * Grants stars to the current world through one of two claim routes and then closes its window.
 * Refresh picks the route by showing one button, depending on whether rewarded ads are on. The get
 * button's claim runs at once and checks the daily counter first; the ad button's claim runs in a
 * callback that ShowRewardedFor receives. Both look up the world at the moment of the grant, then
 * refresh the upgrade window and end in OnClose. The window keeps no state of its own between
 * these steps.
 */
#include "game/ui/main/windows/UIGetStars.h"

#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/framework/EntityScene.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

// A localization key for SetTextL10N, not the caption itself.
constexpr std::string_view kAdCaptionKey = "获取星星界面/广告按钮";

// Dereferenced without a test: the view component has to be on the window before any of the
// functions below runs.
UIGetStarsViewComponent& ViewOf(const UIGetStars& self) {
    return *self.GetComponent<UIGetStarsViewComponent>();
}

UIComponent* WindowsOf(const UIGetStars& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? scene->GetComponent<UIComponent>() : nullptr;
}

production::World* CurrentWorld(const UIGetStars& self) {
    framework::EntityScene* scene = self.Domain();
    return scene ? production::WorldSystem::GetCurrentWorld(*scene) : nullptr;
}

// The upgrade window's star total and its get-stars button follow the claim; a hidden one catches up when
// it is shown again.
void RefreshUpgradeWindow(const UIGetStars& self) {
    if (UIComponent* windows = WindowsOf(self)) UIComponentSystem::RefreshWindow(*windows, UIWindowId::UIUpgrade);
}

// A world without a counter counts as not spent, so the plain claim is then not limited here.
bool DailyUsesSpent(const production::World& world) {
    const economy::WrapDailyTimes* daily = world.starDailyTimes.Get();
    return daily && economy::WrapDailyTimesSystem::IsMax(*daily);
}

} // namespace

void UIGetStarsSystem::RegisterUIEvent(UIGetStars& self) {
    UIGetStarsViewComponent& view = ViewOf(self);
    ESCloseBtn* close = view.ES_CloseBtn();
    AddClick(self, close ? close->View()->E_CloseButton() : nullptr, &OnClose);
    // Bound ties the window to the handler, as the button's listener takes no window argument of
    // its own.
    if (ESAdBtn* ad = view.ES_AdBtn()) ESAdBtnSystem::AddListener(*ad, Bound(self, &OnAdGetStars));
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::AddListener(*get, Bound(self, &OnGetStars));
}

// Nothing here suspends; it is a task because the event handler awaits it.
async::Task<> UIGetStarsSystem::ShowWindowAsync(UIGetStars& self, framework::Entity*) {
    Refresh(self);
    co_return;
}

void UIGetStarsSystem::Refresh(UIGetStars& self) {
    UIGetStarsViewComponent& view = ViewOf(self);
    // Read once for both buttons, so that they cannot disagree: one is switched on exactly when
    // the other is switched off.
    const bool adsOn = offers::IsRewardAdEnable(self);
    if (ESGetBtn* get = view.ES_GetBtn()) ESGetBtnSystem::SetActive(*get, !adsOn);
    // The caption first: showing the ad button puts the ticket's caption over it while a ticket can pay.
    if (ESAdBtn* ad = view.ES_AdBtn()) {
        RichTextHelper::SetTextL10N(ad->View()->E_AdText(), kAdCaptionKey);
        ESAdBtnSystem::SetActive(*ad, adsOn);
    }
}

void UIGetStarsSystem::OnGetStars(UIGetStars& self) {
    // The upgrade window stops offering the stars once the day's uses are spent, but a window opened before
    // that still shows its button.
    if (production::World* world = CurrentWorld(self); world && !DailyUsesSpent(*world)) {
        // The grant comes before the refresh, which would otherwise draw the old star total.
        production::WorldSystem::GetAddStar(*world);
        RefreshUpgradeWindow(self);
    }
    // Outside the condition on purpose of the flow: a refused claim, or one without a current
    // world, closes the window as well.
    OnClose(self);
}

void UIGetStarsSystem::OnAdGetStars(UIGetStars& self) {
    const config::DocAdEventConfig& placements = *economy::LoadedTables().Get<config::TbAdEventConfig>();
    // The callback may run long after this call returns, so it holds an EntityRef instead of
    // `self` and stops when the window no longer exists.
    offers::ShowRewardedFor(self, placements.GetStarAdReward.View(), [window = framework::EntityRef<UIGetStars>(self)] {
        UIGetStars* live = window.Get();
        if (!live) return;
        // The world is looked up at payout, so the stars go to the world that is current then,
        // which need not be the one current at the tap. DailyUsesSpent is not asked on this route.
        if (production::World* world = CurrentWorld(*live)) production::WorldSystem::AdAddStar(*world);
        RefreshUpgradeWindow(*live);
        OnClose(*live);
    });
}

// The common exit of the close button and both claims; it grants nothing itself.
void UIGetStarsSystem::OnClose(UIGetStars& self) {
    if (UIComponent* windows = WindowsOf(self)) UIComponentSystem::HideWindow(*windows, UIGetStars::kWindowId);
}

void UIGetStarsEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    // The handler gets the general UIWindow; the typed component on it carries the window's
    // behaviour, and a window without it is passed over.
    if (auto* window = uiWindow.GetComponent<UIGetStars>()) UIGetStarsSystem::RegisterUIEvent(*window);
}

async::Task<> UIGetStarsEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIGetStars>())
        co_await UIGetStarsSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
