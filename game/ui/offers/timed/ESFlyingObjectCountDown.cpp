/*
 * Puts the time left of one bound bonus on screen. ShowWindow stores the bonus in data and calls
 * Refresh, which decides visibility; the update system then drives RefreshTimeText while the bonus
 * runs. The per-frame path writes text and leaves visibility alone, so a bonus that stops is
 * hidden only by another Refresh.
 */
#include "game/ui/offers/timed/ESFlyingObjectCountDown.h"

#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/offers/timed/TimedOffer.h"

namespace ui {

void ESFlyingObjectCountDownSystem::ShowWindow(ESFlyingObjectCountDown& self, framework::Entity* contextData) {
    offers::FlyingObject* bonus = ContextAs<offers::FlyingObject>(contextData);
    if (!bonus) return;
    self.data = *bonus;
    Refresh(self);
}

void ESFlyingObjectCountDownSystem::Refresh(ESFlyingObjectCountDown& self) {
    const offers::FlyingObject* bonus = self.data.Get();
    // An empty reference also gives false here, so the widget is hidden rather than left as it
    // was.
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform,
                                                     bonus && offers::FlyingObjectSystem::IsRunning(*bonus));
}

void ESFlyingObjectCountDownSystem::RefreshTimeText(ESFlyingObjectCountDown& self) {
    const offers::FlyingObject* bonus = self.data.Get();
    const economy::WrapRepeatedRestTimer* timer = bonus ? bonus->actionTimer.Get() : nullptr;
    uikit::Text* text = self.View()->E_TimeCountDownText();
    if (timer && text) TimedOffer::WriteCountDown(*text, *timer, self.shownSeconds);
}

void ESFlyingObjectCountDownUpdateSystem::Update(ESFlyingObjectCountDown& self) {
    const offers::FlyingObject* bonus = self.data.Get();
    if (bonus && offers::FlyingObjectSystem::IsRunning(*bonus)) ESFlyingObjectCountDownSystem::RefreshTimeText(self);
}

} // namespace ui
