/*
 * Sets the three world arrows from the state of the scene's world list and turns a tap into a
 * world change or a window. Each widget takes the same path: RegisterUIEvent binds the click,
 * ShowWindow leads straight to Refresh, and Refresh looks the world list up anew, so no world is
 * kept between calls. Two of the taps pass a move function to WorldSwitch::Run, while the third
 * opens UIWorldUnlock and leaves the current world alone. The tap handlers do not refresh their
 * arrows, so someone has to call Refresh after the world list has changed.
 */
#include "game/ui/main/WorldArrows.h"

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/WidgetSupport.h"
#include "game/ui/main/WorldSwitch.h"

namespace ui {
namespace {

using framework::ScriptBehaviourExtension::SetActive;
using framework::ScriptBehaviourExtension::SetActiveEx;
using production::WorldComponentSystem::GetCurrentNext;

production::WorldComponent* Worlds(const framework::Entity& self) {
    const framework::EntityScene* scene = self.Domain();
    return scene ? production::WorldSystem::GetWorldComponent(*scene) : nullptr;
}

// The answer of Run is dropped, so a tap refused during a running switch simply has no effect. The
// result of `move` is dropped too: if it leaves the current world as it was, Run hides and shows
// that same world.
void Switch(framework::Entity& self, bool (*move)(production::WorldComponent&)) {
    if (framework::EntityScene* scene = self.Domain())
        WorldSwitch::Run(*scene, [move](production::WorldComponent& worlds) { move(worlds); });
}

template <class View> void ShowWidget(View& view, bool shown) {
    SetActiveEx(view.uiTransform, shown);
}

} // namespace

// -- Previous world ----------------------------------------------------------------------------------------

void ESPreWorldBtnSystem::RegisterUIEvent(ESPreWorldBtn& self) {
    AddClick(self, self.View()->E_PreWorldButton(), &OnPreWorld);
}

void ESPreWorldBtnSystem::ShowWindow(ESPreWorldBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESPreWorldBtnSystem::Refresh(ESPreWorldBtn& self) {
    const production::WorldComponent* worlds = Worlds(self);
    const production::World* pre = worlds ? production::WorldComponentSystem::GetCurrentPre(*worlds) : nullptr;
    // `pre` is null both without a world list and without a world before the current one; either
    // way the button is hidden and IsUnlock is not reached.
    SetActive(self.View()->E_PreWorldButton(), pre && production::WorldSystem::IsUnlock(*pre));
}

void ESPreWorldBtnSystem::OnPreWorld(ESPreWorldBtn& self) {
    Switch(self, &production::WorldComponentSystem::SetPreAsCurrent);
}

// -- Next unlocked world -------------------------------------------------------------------------------------

void ESNextWorldBtnSystem::RegisterUIEvent(ESNextWorldBtn& self) {
    AddClick(self, self.View()->E_NextWorldButton(), &OnNextWorld);
}

void ESNextWorldBtnSystem::ShowWindow(ESNextWorldBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESNextWorldBtnSystem::Refresh(ESNextWorldBtn& self) {
    const production::WorldComponent* worlds = Worlds(self);
    ShowWidget(*self.View(), worlds && production::WorldComponentSystem::CanSwitchToNextWorld(*worlds));
}

void ESNextWorldBtnSystem::OnNextWorld(ESNextWorldBtn& self) {
    Switch(self, &production::WorldComponentSystem::SetNextAsCurrent);
}

// -- Next world on offer ---------------------------------------------------------------------------------

void ESNextNewWorldBtnSystem::RegisterUIEvent(ESNextNewWorldBtn& self) {
    AddClick(self, self.View()->E_NextWorldButton(), &OnNexNewtWorld);
}

void ESNextNewWorldBtnSystem::ShowWindow(ESNextNewWorldBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESNextNewWorldBtnSystem::Refresh(ESNextNewWorldBtn& self) {
    // Clears isShow before the new answer is worked out. An offer that still stands is hidden here
    // and shown again below, within the same call.
    Stop(self);
    const production::WorldComponent* worlds = Worlds(self);
    const production::World* next = worlds ? GetCurrentNext(*worlds) : nullptr;
    // A non-null `next` implies a non-null `worlds`, which the last test dereferences. For a
    // locked next world with its unlock on, all three tests hold; once that world is unlocked, the
    // second fails and the offer goes.
    const bool onOffer = next && !production::WorldSystem::IsUnlock(*next) &&
                         production::WorldComponentSystem::IsWorldUnlockFeatureActivate(
                             *worlds, production::WorldSystem::GetConfigId(*next));
    self.isShow = onOffer;
    // Set even when false, because Stop skips the node while isShow is false, as it is before the
    // first refresh.
    ShowWidget(*self.View(), onOffer);
}

void ESNextNewWorldBtnSystem::Stop(ESNextNewWorldBtn& self) {
    if (!self.isShow) return;
    self.isShow = false;
    ShowWidget(*self.View(), false);
}

void ESNextNewWorldBtnSystem::OnNexNewtWorld(ESNextNewWorldBtn& self) {
    const production::WorldComponent* worlds = Worlds(self);
    framework::EntityScene* scene = self.Domain();
    UIComponent* windows = scene ? scene->GetComponent<UIComponent>() : nullptr;
    if (!worlds || !windows) return;
    // The context comes from GetNextUnlockChild, not from the GetCurrentNext that Refresh tested,
    // and is read at the moment of the tap.
    UIComponentSystem::ShowWindow(*windows, UIWindowId::UIWorldUnlock,
                                  production::WorldComponentSystem::GetNextUnlockChild(*worlds))
        .Forget();
}

} // namespace ui
