/*
 * Drives the button panel that starts a world. ShowWindow keeps the world as an EntityRef, and
 * Refresh derives both the panel's visibility and the guide finger from the world's and the
 * player's current state, so no unlock state is cached here. A press goes through OnUnlock, which
 * records the press, unlocks the line and then refreshes again.
 */
#include "game/ui/main/panels/ESUnlockFirstChild.h"

#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/main/WidgetSupport.h"

namespace ui {
namespace {

using economy::GameStatsType;

// A world with no line component or no first line counts as not available, which keeps the button
// visible.
bool FirstLineManual(const production::World& world) {
    const auto* lines = world.GetComponent<production::ProductionLineComponent>();
    const production::ProductionLine* first =
        lines ? production::ProductionLineComponentSystem::GetFirstChild(*lines) : nullptr;
    return first && economy::FeatureGroup::IsManualAvailable(*first);
}

} // namespace

void ESUnlockFirstChildSystem::RegisterUIEvent(ESUnlockFirstChild& self) {
    AddClick(self, self.View()->E_UnlockBtn(), &OnUnlock);
}

void ESUnlockFirstChildSystem::ShowWindow(ESUnlockFirstChild& self, framework::Entity* contextData) {
    if (auto* world = ContextAs<production::World>(contextData)) {
        self.data = *world;
        Refresh(self);
    }
}

void ESUnlockFirstChildSystem::Refresh(ESUnlockFirstChild& self) {
    ESUnlockFirstChildViewComponent& view = *self.View();
    const production::World* world = self.data.Get();
    // Without a root transform or a living world the panel keeps its last visibility, and the
    // finger is left alone too.
    if (!view.UITransform() || !world) return;
    framework::ScriptBehaviourExtension::SetActiveEx(view.uiTransform, !FirstLineManual(*world));
    RefreshGuide(self);
}

void ESUnlockFirstChildSystem::RefreshGuide(ESUnlockFirstChild& self) {
    uikit::RectTransform* anchor = self.View()->EG_Guide();
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView,
                               !Flag(self, GameStatsType::HasClickUnlockFirstChildBtn),
                               anchor ? &anchor->Owner() : nullptr);
}

void ESUnlockFirstChildSystem::OnUnlock(ESUnlockFirstChild& self) {
    // The flag is set before the unlock, so the Refresh at the end already finds it and withdraws
    // the finger, whatever the unlock did.
    if (economy::GameStatsComponent* stats = Stats(self))
        economy::GameStatsComponentSystem::SetBool(*stats, GameStatsType::HasClickUnlockFirstChildBtn);
    // The unlock announces the first producer, whose popup may be shown before this returns.
    const framework::EntityRef<ESUnlockFirstChild> widget(self);
    if (production::World* world = self.data.Get()) production::WorldSystem::UnlockFirstChild(*world);
    if (ESUnlockFirstChild* live = widget.Get()) Refresh(*live);
}

} // namespace ui
