/*
 * Shows a conductor's portrait in a pop-up and hides it on the one button. The conductor arrives
 * as the window's context, is kept in `data`, and LoadSkeleton reads it from there, so `data` must
 * be set first. The portrait loads in the background, and showing the window does not wait for it.
 */
#include "game/ui/main/windows/UIUnlockConductor.h"

#include <string>

#include "game/framework/EntityScene.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/windows/Portrait.h"

namespace ui {

void UIUnlockConductorSystem::RegisterUIEvent(UIUnlockConductor& self) {
    if (ESGetBtn* get = self.GetComponent<UIUnlockConductorViewComponent>()->ES_GetBtn())
        ESGetBtnSystem::AddListener(*get, Bound(self, &OnGet));
}

async::Task<> UIUnlockConductorSystem::ShowWindowAsync(UIUnlockConductor& self, framework::Entity* contextData) {
    if (auto* conductor = ContextAs<production::ProductionLineConductor>(contextData)) {
        self.data = *conductor;
        LoadSkeleton(self);
    }
    co_return;
}

void UIUnlockConductorSystem::LoadSkeleton(UIUnlockConductor& self) {
    const production::ProductionLineConductor* conductor = self.data.Get();
    if (!conductor) return;
    const config::DocConductor& row = conductor->DocData();
    // Kept as a reference in the window and resolved again for the load below.
    self.skeletonGraphic = self.GetComponent<UIUnlockConductorViewComponent>()->EG_StageIcon();
    // A row without skins passes an empty name, which avoids reading element 0 of an empty list.
    const std::string skin = row.SkinList.empty() ? std::string() : row.SkinList[0].Str();
    LoadPortrait(self, self.skeletonGraphic.Get(), row.SkeletonDataPath.Str(), skin).Forget();
}

// Leaves `data` as it is; the next conductor shown overwrites it.
void UIUnlockConductorSystem::OnGet(UIUnlockConductor& self) {
    if (framework::EntityScene* scene = self.Domain())
        if (auto* windows = scene->GetComponent<UIComponent>())
            UIComponentSystem::HideWindow(*windows, UIUnlockConductor::kWindowId);
}

void UIUnlockConductorEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIUnlockConductor>()) UIUnlockConductorSystem::RegisterUIEvent(*window);
}

async::Task<> UIUnlockConductorEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIUnlockConductor>())
        co_await UIUnlockConductorSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
