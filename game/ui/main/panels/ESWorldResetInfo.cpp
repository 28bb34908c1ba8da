/*
 * Offers the reset of a fully built world and runs it at most once at a time per panel. ShowWindow
 * stores the world and Refresh picks the pay button or the gray one from the world's state. A tap
 * enters OnUnlock, which raises `isResetting` and hands the running reset to WatchReset; that
 * coroutine lowers the flag again if the reset is refused.
 */
#include "game/ui/main/panels/ESWorldResetInfo.h"

#include <utility>

#include "engine/async/Task.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

// The reset destroys the panel when it goes through; a refused one leaves it, ready for the next tap.
async::Task<> WatchReset(framework::EntityRef<ESWorldResetInfo> panel, async::Task<bool> reset) {
    // Both parameters are taken by value, so they live in the coroutine's frame after OnUnlock has
    // returned.
    const bool done = co_await std::move(reset);
    if (ESWorldResetInfo* live = panel.Get(); live && !done) live->isResetting = false;
}

} // namespace

void ESWorldResetInfoSystem::RegisterUIEvent(ESWorldResetInfo& self) {
    if (ESMoneyUnlockBtn* pay = self.View()->ES_MoneyUnlockBtn())
        ESMoneyUnlockBtnSystem::AddListener(*pay, Bound(self, &OnUnlock));
}

void ESWorldResetInfoSystem::ShowWindow(ESWorldResetInfo& self, framework::Entity* contextData) {
    if (auto* world = ContextAs<production::World>(contextData)) {
        self.data = *world;
        Refresh(self);
    }
}

void ESWorldResetInfoSystem::Refresh(ESWorldResetInfo& self) {
    ESWorldResetInfoViewComponent& view = *self.View();
    const production::World* world = self.data.Get();
    if (!view.UITransform() || !world) return;
    const auto* lines = world->GetComponent<production::ProductionLineComponent>();
    // A world without a line component counts as not fully built, so the panel is hidden.
    framework::ScriptBehaviourExtension::SetActiveEx(
        view.uiTransform, lines && production::ProductionLineComponentSystem::AllUnlock(*lines));
    const bool canReset = production::WorldSystem::CanReset(*world);
    const double cost = production::WorldSystem::GetResetCost(*world).doubleValue;
    if (ESMoneyUnlockBtn* pay = view.ES_MoneyUnlockBtn()) {
        ESMoneyUnlockBtnSystem::SetActive(*pay, canReset);
        ESMoneyUnlockBtnSystem::SetText(*pay, cost);
    }
    if (ESMoneyUnlockGrayBtn* gray = view.ES_MoneyUnlockGrayBtn()) {
        ESMoneyUnlockGrayBtnSystem::SetActive(*gray, !canReset);
        ESMoneyUnlockGrayBtnSystem::SetText(*gray, cost);
    }
}

void ESWorldResetInfoSystem::OnUnlock(ESWorldResetInfo& self) {
    if (self.isResetting) return;
    framework::EntityScene* scene = self.Domain();
    // The upgrade window is hidden before the world is checked, so it closes even if the world is
    // already gone.
    if (UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr)
        UIComponentSystem::HideWindow(*windows, UIWindowId::UIUpgrade);
    production::World* world = self.data.Get();
    if (!world) return;
    // Set before the reset starts: a reset refused at once would clear the flag inside the call,
    // and setting it afterwards would leave the button dead.
    self.isResetting = true;
    const framework::EntityRef<ESWorldResetInfo> panel(self);
    // Nothing of the panel is touched past this start but through `panel`: the reset may destroy it.
    WatchReset(panel, production::WorldSystem::Reset(*world)).Forget();
}

} // namespace ui
