/*
 * Switches one boost widget between a claim button, a draining bar and nothing, from the state of
 * the ad held in data. ShowWindow binds the ad and refreshes; a click goes through OnAdDouble to
 * the model's claim and back into Refresh; the update system moves the bar's fill each frame.
 * Visibility is decided in Refresh alone, so a change of the timers or the feature shows only
 * after it has been called.
 */
#include "game/ui/offers/timed/ESSideBarAd.h"

#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/ads/AdComponent.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActiveEx;

void ShowGroup(uikit::RectTransform* group, bool shown) {
    if (group) SetActiveEx(scene::ObjectRef(&group->Owner()), shown);
}

// A missing timer counts as not cooling down, so the button is then offered.
bool CoolsDown(const offers::SideBarAd& ad) {
    const economy::WrapRepeatedTimer* timer = ad.reappearTimer.Get();
    return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
}

bool Runs(const offers::SideBarAd& ad) {
    const economy::WrapRepeatedRestTimer* timer = ad.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
}

} // namespace

void ESSideBarAdSystem::RegisterUIEvent(ESSideBarAd& self) {
    if (ESAdCountBtn1* button = self.View()->ES_AdCountBtn1())
        ESAdCountBtn1System::AddListener(*button, Bound(self, &OnAdDouble));
}

void ESSideBarAdSystem::ShowWindow(ESSideBarAd& self, framework::Entity* contextData) {
    offers::SideBarAd* ad = ContextAs<offers::SideBarAd>(contextData);
    if (!ad) return;
    self.data = *ad;
    Refresh(self);
}

void ESSideBarAdSystem::Refresh(ESSideBarAd& self) {
    const offers::SideBarAd* ad = self.data.Get();
    if (!ad) return;
    ESSideBarAdViewComponent& view = *self.View();
    const economy::WrapFeatureComponent* feature = ad->featureComponent.Get();
    if (!feature || !economy::WrapFeatureComponentSystem::IsActivate(*feature)) {
        SetActiveEx(view.uiTransform, false);
        return;
    }
    ESAdCountBtn1* button = view.ES_AdCountBtn1();
    ESProgressBar* bar = view.ES_ProgressBar();
    bool shown = false;
    if (CoolsDown(*ad)) {
        if (button) ESAdCountBtn1System::SetActive(*button, false);
    } else {
        const economy::WrapDailyTimes* times = ad->dailyTimes.Get();
        // Without a daily counter the button is given a count of 0.
        if (button) ESAdCountBtn1System::Refresh(*button, times ? times->times : 0);
        shown = true;
    }
    // Bar and time group are cleared first, so a boost that has ended leaves neither of them
    // behind.
    if (bar) ESProgressBarSystem::SetActive(*bar, false);
    ShowGroup(view.EG_TimeInfo(), false);
    SetActiveEx(view.uiTransform, shown);
    // This comes last so that it overrides the steps above. With both timers active, the cool-down
    // has left shown false and the widget hidden; this block then turns the widget, the time group
    // and the bar on again and keeps the button off.
    if (Runs(*ad)) {
        if (button) ESAdCountBtn1System::SetActive(*button, false);
        if (bar) ESProgressBarSystem::SetActive(*bar, true);
        ShowGroup(view.EG_TimeInfo(), true);
        SetActiveEx(view.uiTransform, true);
    }
    // Reached in each state past the feature check, so the ad image is current even while the
    // button is hidden.
    if (button) ESAdCountBtn1System::SetAdImgActive(*button, offers::IsRewardAdEnable(*ad));
}

void ESSideBarAdSystem::RefreshTimeText(ESSideBarAd& self) {
    const offers::SideBarAd* ad = self.data.Get();
    const economy::WrapRepeatedRestTimer* timer = ad ? ad->actionTimer.Get() : nullptr;
    ESProgressBar* bar = self.View()->ES_ProgressBar();
    if (timer && bar)
        ESProgressBarSystem::SetFillAmount(*bar, economy::WrapRepeatedRestTimerSystem::GetProgress(*timer));
}

void ESSideBarAdSystem::OnAdDouble(ESSideBarAd& self) {
    if (offers::SideBarAd* ad = self.data.Get()) offers::SideBarAdSystem::Claim(*ad);
    Refresh(self);
}

void ESSideBarAdUpdateSystem::Update(ESSideBarAd& self) {
    if (self.data) ESSideBarAdSystem::RefreshTimeText(self);
}

} // namespace ui
