/*
 * Shows one ad as a button, as an effect with a countdown, or not at all. ShowWindow binds the ad
 * and calls Refresh, which picks the look from the ad's flags and timers; a click opens the ad's
 * window. The update system passes the countdown on each frame whatever the look is, while the
 * look itself changes only in Refresh.
 */
#include "game/ui/offers/timed/ESSpecialAD.h"

#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/timed/TimedOffer.h"
#include "game/ui/offers/timed/UISpecialAd.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

// Two switches must both be on: the ad's own isShow and the active flag of its parent component.
// An ad without such a parent counts as off screen.
bool OnScreen(const offers::SpecialAd& ad) {
    const auto* component = ad.GetParent<offers::SpecialAdComponent>();
    return ad.isShow && component && component->active;
}

bool CoolsDown(const offers::SpecialAd& ad) {
    const economy::WrapRepeatedTimer* timer = ad.reappearTimer.Get();
    return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
}

} // namespace

void ESSpecialADSystem::RegisterUIEvent(ESSpecialAD& self) {
    AddClick(self, self.View()->E_SpecialAdsBtn(), &OnBtn);
}

void ESSpecialADSystem::ShowWindow(ESSpecialAD& self, framework::Entity* contextData) {
    offers::SpecialAd* ad = ContextAs<offers::SpecialAd>(contextData);
    if (!ad) return;
    self.data = *ad;
    Refresh(self);
}

void ESSpecialADSystem::Refresh(ESSpecialAD& self) {
    const offers::SpecialAd* ad = self.data.Get();
    if (!ad) return;
    ESSpecialADViewComponent& view = *self.View();
    if (!OnScreen(*ad)) {
        SetActiveEx(view.uiTransform, false);
        return;
    }
    const bool coolsDown = CoolsDown(*ad);
    // The cool-down wins over a running boost. With both active, coolsDown is true and runs
    // becomes false, so widget, button and effect are all switched off; with only the boost,
    // widget and effect are on and the button is off.
    const bool runs = !coolsDown && offers::SpecialAdSystem::IsRunning(*ad);
    SetActiveEx(view.uiTransform, !coolsDown);
    SetActive(view.E_SpecialAdsBtnImage(), !coolsDown && !runs);
    SetActive(view.E_SpecialAdsEffect(), runs);
}

void ESSpecialADSystem::RefreshTimeText(ESSpecialAD& self) {
    const offers::SpecialAd* ad = self.data.Get();
    const economy::WrapRepeatedRestTimer* timer = ad ? ad->actionTimer.Get() : nullptr;
    uikit::Text* text = self.View()->E_CountDown();
    if (timer && text) TimedOffer::WriteCountDown(*text, *timer, self.shownSeconds);
}

void ESSpecialADSystem::OnBtn(ESSpecialAD& self) {
    offers::SpecialAd* ad = self.data.Get();
    if (ad) UISpecialAdSystem::Open(*ad);
}

void ESSpecialADUpdateSystem::Update(ESSpecialAD& self) {
    if (self.data) ESSpecialADSystem::RefreshTimeText(self);
}

} // namespace ui
