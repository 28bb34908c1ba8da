/*
 * Keeps the backpack button in step with two sources, the scene's backpack and the gifts of the
 * current world's live stream. Refresh reads both anew and stores nothing, so a change in either
 * shows only after the next Refresh or ShowWindow.
 */
#include "game/ui/live/backpack/ESBackpackBtn.h"

#include "game/economy/BackpackComponent.h"
#include "game/framework/EntityRef.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

bool GiftHoldsMoney(const framework::EntityScene& scene) {
    // A world without a stream counts as one without collected money, which leaves the red dot to
    // the backpack alone.
    const production::LiveComponent* stream = production::LiveComponentSystem::OfCurrentWorld(scene);
    return stream && production::LiveGiftComponentSystem::HasRedDot(
                         production::LiveComponentSystem::GetLiveGiftComponent(*stream));
}

} // namespace

void ESBackpackBtnSystem::RegisterUIEvent(ESBackpackBtn& self) {
    AddClick(self, self.View()->E_Button(), &OnBtn);
}

void ESBackpackBtnSystem::ShowWindow(ESBackpackBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESBackpackBtnSystem::Refresh(ESBackpackBtn& self) {
    const framework::EntityScene* scene = self.Domain();
    const auto* backpack = scene ? scene->GetComponent<economy::BackpackComponent>() : nullptr;
    // Either source is enough for the dot, and a missing backpack takes away only its own half.
    const bool redDot =
        scene && (GiftHoldsMoney(*scene) || (backpack && economy::BackpackComponentSystem::HasRedDot(*backpack)));
    framework::ScriptBehaviourExtension::SetActive(self.View()->E_RedDot(), redDot);
    // Without a backpack the whole button is hidden, including a dot that a gift may just have
    // switched on.
    SetActive(self, backpack && backpack->active);
}

void ESBackpackBtnSystem::SetActive(ESBackpackBtn& self, bool active) {
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, active);
}

void ESBackpackBtnSystem::OnBtn(ESBackpackBtn& self) {
    OpenWindow(self, UIWindowId::UIBackPack, nullptr);
}

} // namespace ui
