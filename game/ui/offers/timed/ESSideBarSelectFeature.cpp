/*
 * Drives one feature's widget through three looks: hidden, button or countdown. ShowWindow binds
 * the feature; Refresh checks Offered first, then the running boost, then the cool-down, and hands
 * the result to ShowParts. A click opens the feature's window and hides the button, while the
 * update system keeps the countdown text current. Nothing here watches for a timer's end, so a
 * change of phase needs another Refresh.
 */
#include "game/ui/offers/timed/ESSideBarSelectFeature.h"

#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/timed/TimedOffer.h"
#include "game/ui/offers/timed/UISideBarSelectiveFeature.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActiveEx;

// A missing component counts as closed, and CanChooseItems is asked only once the feature is known
// to be activated.
bool Offered(const offers::SideBarSelectiveFeature& feature) {
    const economy::WrapFeatureComponent* component = feature.featureComponent.Get();
    return component && economy::WrapFeatureComponentSystem::IsActivate(*component) &&
           offers::SideBarSelectiveFeatureSystem::CanChooseItems(feature);
}

bool CoolsDown(const offers::SideBarSelectiveFeature& feature) {
    const economy::WrapRepeatedTimer* timer = feature.reappearTimer.Get();
    return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
}

bool Runs(const offers::SideBarSelectiveFeature& feature) {
    const economy::WrapRepeatedRestTimer* timer = feature.actionTimer.Get();
    return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
}

// Sets the three switches together, so that no part keeps its state from an earlier phase. A
// button or time group the layout lacks is skipped.
void ShowParts(ESSideBarSelectFeatureViewComponent& view, bool button, bool countDown, bool widget) {
    if (ESAdCountBtn1* adCount = view.ES_AdCountBtn1()) ESAdCountBtn1System::SetActive(*adCount, button);
    if (uikit::RectTransform* group = view.EG_TimeInfo()) SetActiveEx(scene::ObjectRef(&group->Owner()), countDown);
    SetActiveEx(view.uiTransform, widget);
}

} // namespace

void ESSideBarSelectFeatureSystem::RegisterUIEvent(ESSideBarSelectFeature& self) {
    if (ESAdCountBtn1* button = self.View()->ES_AdCountBtn1())
        ESAdCountBtn1System::AddListener(*button, Bound(self, &OnClick));
}

void ESSideBarSelectFeatureSystem::ShowWindow(ESSideBarSelectFeature& self, framework::Entity* contextData) {
    offers::SideBarSelectiveFeature* feature = ContextAs<offers::SideBarSelectiveFeature>(contextData);
    if (!feature) return;
    self.data = *feature;
    Refresh(self);
}

void ESSideBarSelectFeatureSystem::Refresh(ESSideBarSelectFeature& self) {
    const offers::SideBarSelectiveFeature* feature = self.data.Get();
    if (!feature) return;
    ESSideBarSelectFeatureViewComponent& view = *self.View();
    if (!Offered(*feature)) {
        SetActiveEx(view.uiTransform, false);
        return;
    }
    // The boost is tested before the cool-down: with both timers active the switches are false,
    // true, true, and the countdown shows.
    if (Runs(*feature)) {
        ShowParts(view, false, true, true);
    } else {
        const bool coolsDown = CoolsDown(*feature);
        // While cooling down this gives button false, countdown false, widget false; with neither
        // timer active it gives true, false, true. The second case also brings back a button that
        // OnClick hid.
        ShowParts(view, !coolsDown, false, !coolsDown);
    }
}

void ESSideBarSelectFeatureSystem::RefreshTimeText(ESSideBarSelectFeature& self) {
    const offers::SideBarSelectiveFeature* feature = self.data.Get();
    const economy::WrapRepeatedRestTimer* timer = feature ? feature->actionTimer.Get() : nullptr;
    uikit::Text* text = self.View()->E_TimeText();
    if (timer && text) TimedOffer::WriteCountDown(*text, *timer, self.shownSeconds);
}

void ESSideBarSelectFeatureSystem::RefreshESAdCountBtn1(ESSideBarSelectFeature& self) {
    if (ESAdCountBtn1* button = self.View()->ES_AdCountBtn1()) ESAdCountBtn1System::SetActive(*button, true);
}

void ESSideBarSelectFeatureSystem::OnClick(ESSideBarSelectFeature& self) {
    offers::SideBarSelectiveFeature* feature = self.data.Get();
    if (!feature) return;
    UISideBarSelectiveFeatureSystem::Open(*feature);
    // Only the button goes; data and the widget's own switch stay, so the next Refresh shows the
    // button again if the feature still waits for the player.
    if (ESAdCountBtn1* button = self.View()->ES_AdCountBtn1()) ESAdCountBtn1System::SetActive(*button, false);
}

void ESSideBarSelectFeatureUpdateSystem::Update(ESSideBarSelectFeature& self) {
    if (self.data) ESSideBarSelectFeatureSystem::RefreshTimeText(self);
}

} // namespace ui
