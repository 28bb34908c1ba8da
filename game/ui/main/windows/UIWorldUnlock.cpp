/*
 * Offers a locked world for money and, once it is bought, switches the game to it. The world comes
 * in as the context and stays in `data`; Refresh derives the picture, the price and the choice of
 * pay button from it. Paying goes through the model first, and only a successful unlock starts the
 * switch and closes the window.
 */
#include "game/ui/main/windows/UIWorldUnlock.h"

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/WorldSwitch.h"

namespace ui {
namespace {

UIWorldUnlockViewComponent& ViewOf(const UIWorldUnlock& self) {
    return *self.GetComponent<UIWorldUnlockViewComponent>();
}

} // namespace

void UIWorldUnlockSystem::RegisterUIEvent(UIWorldUnlock& self) {
    UIWorldUnlockViewComponent& view = ViewOf(self);
    if (ESMoneyBtn* pay = view.ES_MoneyBtn()) ESMoneyBtnSystem::AddListener(*pay, Bound(self, &OnMoneyBtn));
    ESCloseBtn* close = view.ES_CloseBtn();
    // The click goes to this window's own OnClose; a missing close button passes null on to
    // AddClick.
    AddClick(self, close ? close->View()->E_CloseButton() : nullptr, &OnClose);
}

async::Task<> UIWorldUnlockSystem::ShowWindowAsync(UIWorldUnlock& self, framework::Entity* contextData) {
    auto* world = ContextAs<production::World>(contextData);
    // Leaves before the close button is bound to the window and before `data` changes, so a wrong
    // context keeps the former world.
    if (!world) co_return;
    self.data = *world;
    if (ESCloseBtn* close = ViewOf(self).ES_CloseBtn())
        ESCloseBtnSystem::ShowWindow(*close, self.GetParent<UIWindow>());
    Refresh(self);
}

void UIWorldUnlockSystem::Refresh(UIWorldUnlock& self) {
    const production::World* world = self.data.Get();
    if (!world) return;
    UIWorldUnlockViewComponent& view = ViewOf(self);
    const bool canUnlock = production::WorldSystem::CanUnlock(*world);
    const double cost = production::WorldSystem::GetUnlockCost(*world).doubleValue;
    if (uikit::RectTransform* pictures = view.EG_UnlockUI()) {
        scene::SceneObject& group = pictures->Owner();
        // Shows the one child whose position equals UnlockUIIndex: with index 2 the third picture
        // is on and the others are off. An index outside the children, such as -1, hides them all.
        // The cast keeps that comparison signed.
        for (size_t i = 0; i < group.ChildCount(); ++i)
            framework::ScriptBehaviourExtension::SetActiveEx(&group.Child(i),
                                                             static_cast<int64_t>(i) == world->DocData().UnlockUIIndex);
    }
    // The two pay buttons get opposite states from one `canUnlock` and the same cost, so exactly
    // one is switched on and the price does not depend on which.
    if (ESMoneyBtn* pay = view.ES_MoneyBtn()) {
        ESMoneyBtnSystem::SetActive(*pay, canUnlock);
        ESMoneyBtnSystem::SetText(*pay, cost);
    }
    if (ESMoneyGrayBtn* gray = view.ES_MoneyGrayBtn()) {
        ESMoneyGrayBtnSystem::SetActive(*gray, !canUnlock);
        ESMoneyGrayBtnSystem::SetText(*gray, cost);
    }
}

void UIWorldUnlockSystem::OnMoneyBtn(UIWorldUnlock& self) {
    production::World* world = self.data.Get();
    framework::EntityScene* scene = self.Domain();
    // Asked before the unlock, so a tap during a running switch buys nothing.
    if (!world || !scene || WorldSwitch::IsRunning(*scene)) return;
    production::WorldComponent& worlds = production::WorldSystem::GetWorldComponent(*world);
    // A refused unlock returns here and leaves the window open, with no switch started.
    if (!production::WorldComponentSystem::UnlockChild(worlds, production::WorldSystem::GetConfigId(*world))) return;
    // Must follow the unlock, since the switch makes the world unlocked last the current one.
    WorldSwitch::Run(*scene, &production::WorldComponentSystem::SetLastUnlockAsCurrent);
    Close(self);
}

void UIWorldUnlockSystem::OnClose(UIWorldUnlock& self) {
    Close(self);
}

// Shared by the close button and a successful purchase; `data` keeps its world until the next one
// is shown.
void UIWorldUnlockSystem::Close(UIWorldUnlock& self) {
    if (framework::EntityScene* scene = self.Domain())
        if (auto* windows = scene->GetComponent<UIComponent>())
            UIComponentSystem::HideWindow(*windows, UIWorldUnlock::kWindowId);
}

void UIWorldUnlockEventHandler::OnRegisterUIEvent(UIWindow& uiWindow) {
    if (auto* window = uiWindow.GetComponent<UIWorldUnlock>()) UIWorldUnlockSystem::RegisterUIEvent(*window);
}

async::Task<> UIWorldUnlockEventHandler::OnShowWindowAsync(UIWindow& uiWindow, framework::Entity* contextData) {
    if (auto* window = uiWindow.GetComponent<UIWorldUnlock>())
        co_await UIWorldUnlockSystem::ShowWindowAsync(*window, contextData);
}

} // namespace ui
