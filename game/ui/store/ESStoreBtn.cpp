/*
 * Switches the main screen's store button on or off and opens the store window when it is clicked.
 * Showing the widget runs Refresh, which looks up the scene's store component anew each time, so
 * no state is kept here.
 */
#include "game/ui/store/ESStoreBtn.h"

#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/ui/framework/core/UIComponent.h"

namespace ui {

void ESStoreBtnSystem::RegisterUIEvent(ESStoreBtn& self) {
    // The listener holds an EntityRef, so a click that comes after the widget is gone does
    // nothing.
    if (uikit::Button* button = self.View()->E_StoreButton())
        button->OnClick().Add([widget = framework::EntityRef<ESStoreBtn>(self)] {
            if (ESStoreBtn* live = widget.Get()) OnStore(*live);
        });
}

void ESStoreBtnSystem::ShowWindow(ESStoreBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESStoreBtnSystem::Refresh(ESStoreBtn& self) {
    const framework::EntityScene* scene = self.Domain();
    const auto* store = scene ? scene->GetComponent<offers::InGameStoreComponent>() : nullptr;
    // A missing scene or store component counts as inactive and hides the button.
    framework::ScriptBehaviourExtension::SetActive(
        self.View()->E_StoreButton(), store && offers::InGameStoreComponentSystem::IsFeatureActivate(*store));
}

void ESStoreBtnSystem::OnStore(ESStoreBtn& self) {
    framework::EntityScene* scene = self.Domain();
    if (auto* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::ShowWindow(*windows, UIWindowId::UIInGameStore).Forget();
}

} // namespace ui
