#include "game/ui/offers/timed/ESFlyingObjectCountDown.h"

#include <string>

#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/ui/framework/TimeFormat.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {

void ESFlyingObjectCountDownSystem::ShowWindow(ESFlyingObjectCountDown& self, framework::Entity* contextData) {
    offers::FlyingObject* bonus = ContextAs<offers::FlyingObject>(contextData);
    if (!bonus) return;
    self.data = *bonus;
    Refresh(self);
}

void ESFlyingObjectCountDownSystem::Refresh(ESFlyingObjectCountDown& self) {
    const offers::FlyingObject* bonus = self.data.Get();
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform,
                                                     bonus && offers::FlyingObjectSystem::IsRunning(*bonus));
}

void ESFlyingObjectCountDownSystem::RefreshTimeText(ESFlyingObjectCountDown& self) {
    const offers::FlyingObject* bonus = self.data.Get();
    const economy::WrapRepeatedRestTimer* timer = bonus ? bonus->actionTimer.Get() : nullptr;
    uikit::Text* text = self.View()->E_TimeCountDownText();
    if (!timer || !text) return;
    std::string shown =
        TimeFormat::Translate(ETimeFormatType::Five, static_cast<double>(timer->restTime) / 1000.0).value_or("");
    if (text->GetText() != shown) text->SetText(std::move(shown));
}

void ESFlyingObjectCountDownUpdateSystem::Update(ESFlyingObjectCountDown& self) {
    const offers::FlyingObject* bonus = self.data.Get();
    if (bonus && offers::FlyingObjectSystem::IsRunning(*bonus)) ESFlyingObjectCountDownSystem::RefreshTimeText(self);
}

} // namespace ui
