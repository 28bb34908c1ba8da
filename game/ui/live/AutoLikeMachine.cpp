/*
 * Shows or hides the machine's picture and button according to the model's isActive. The picture
 * looks the machine up in the scene at each refresh, while the button uses the reference that
 * ShowWindow bound, so the button stays hidden until ShowWindow has found a machine.
 */
#include "game/ui/live/AutoLikeMachine.h"

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;

production::AutoLikeComponent* Machine(const framework::Entity& widget) {
    const framework::EntityScene* scene = widget.Domain();
    return scene ? scene->GetComponent<production::AutoLikeComponent>() : nullptr;
}

} // namespace

void ESAutoLikeMachineSystem::Refresh(ESAutoLikeMachine& self) {
    const production::AutoLikeComponent* machine = Machine(self);
    SetActiveEx(self.View()->uiTransform, machine && machine->isActive);
}

void ESAutoLikeMachineBtnSystem::RegisterUIEvent(ESAutoLikeMachineBtn& self) {
    AddClick(self, self.View()->E_Button(), &OnBtn);
}

void ESAutoLikeMachineBtnSystem::ShowWindow(ESAutoLikeMachineBtn& self, framework::Entity*) {
    // When the scene has no machine, the earlier binding is left as it is.
    if (production::AutoLikeComponent* machine = Machine(self)) self.data = *machine;
    Refresh(self);
}

void ESAutoLikeMachineBtnSystem::Refresh(ESAutoLikeMachineBtn& self) {
    const production::AutoLikeComponent* machine = self.data.Get();
    const bool active = machine && machine->isActive;
    SetActiveEx(self.View()->uiTransform, active);
    // The red dot is set only while the button is shown; a hidden button keeps its dot's last
    // state.
    if (active) SetActive(self.View()->E_RedDot(), production::AutoLikeComponentSystem::CanLevelUp(*machine));
}

void ESAutoLikeMachineBtnSystem::OnBtn(ESAutoLikeMachineBtn& self) {
    OpenWindow(self, UIWindowId::UIAutoMachine, self.data.Get());
}

} // namespace ui
