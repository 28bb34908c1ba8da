/*
 * Shows or hides the battle-pass button and its red dot from the state of the scene, and turns a
 * tap into an open window. ShowWindow stores a weak reference to the pass, and Refresh reads
 * through it, while the task component is looked up again on each Refresh. RegisterUIEvent adds a
 * listener without clearing earlier ones, so it should run once per button.
 */
#include "game/ui/battlepass/ESBattlePassBtn.h"

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/ui/battlepass/BattlePassSupport.h"

namespace ui {

void ESBattlePassBtnSystem::RegisterUIEvent(ESBattlePassBtn& self) {
    if (uikit::Button* button = self.View()->E_BattlePassButton())
        button->OnClick().Add([widget = framework::EntityRef<ESBattlePassBtn>(self)] {
            if (ESBattlePassBtn* live = widget.Get()) OnBtn(*live);
        });
}

void ESBattlePassBtnSystem::ShowWindow(ESBattlePassBtn& self, framework::Entity*) {
    const framework::EntityScene* scene = self.Domain();
    // When the lookup fails, the earlier reference stays. If none was ever bound, Refresh finds no
    // pass and hides the whole widget.
    if (auto* pass = scene ? scene->GetComponent<offers::BattlePassComponent>() : nullptr) self.data = *pass;
    Refresh(self);
}

void ESBattlePassBtnSystem::Refresh(ESBattlePassBtn& self) {
    const offers::BattlePassComponent* pass = self.data.Get();
    const framework::EntityScene* scene = self.Domain();
    const auto* tasks = scene ? scene->GetComponent<offers::BattlePassTaskComponent>() : nullptr;
    // Tasks alone can light the dot, but it sits under the button, so it stays unseen while the
    // root is hidden.
    const bool dot = (pass && offers::BattlePassComponentSystem::HasRedDot(*pass)) ||
                     (tasks && offers::BattlePassTaskComponentSystem::HasRedDot(*tasks));
    auto* view = self.View();
    framework::ScriptBehaviourExtension::SetActiveEx(view->UITransform(),
                                                     pass && offers::BattlePassComponentSystem::IsActivate(*pass));
    framework::ScriptBehaviourExtension::SetActive(view->E_RedDot(), dot);
}

void ESBattlePassBtnSystem::OnBtn(ESBattlePassBtn& self) {
    BattlePassSupport::OpenWindow(self, UIWindowId::UIBattlePass);
}

} // namespace ui
