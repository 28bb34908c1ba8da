/*
 * Connects the button of a notice window to hiding that window. The event handler finds the window
 * entity and passes it to RegisterUIEvent, whose button callback ends in OnClose, and that hides
 * the window through the UIComponent of the entity's domain scene.
 */
#include "game/ui/framework/windows/UICurrencyNotEnough.h"

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"

namespace ui {

void UICurrencyNotEnoughSystem::RegisterUIEvent(UICurrencyNotEnough& self) {
    ESGetBtn* get = self.GetComponent<UICurrencyNotEnoughViewComponent>()->ES_GetBtn();
    if (!get) return;
    // The callback keeps an EntityRef, not a plain reference, so a tap arriving after the entity
    // is gone does nothing.
    ESGetBtnSystem::AddListener(*get, [window = framework::EntityRef<UICurrencyNotEnough>(self)] {
        if (UICurrencyNotEnough* live = window.Get()) OnClose(*live);
    });
}

void UICurrencyNotEnoughSystem::OnClose(UICurrencyNotEnough& self) {
    framework::EntityScene* scene = self.Domain();
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, UICurrencyNotEnough::kWindowId);
}

void UICurrencyNotEnoughEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (UICurrencyNotEnough* window = uiWindow.GetComponent<UICurrencyNotEnough>())
        UICurrencyNotEnoughSystem::RegisterUIEvent(*window);
}

} // namespace ui
