/*
 * The button keeps no visibility state of its own: each Refresh works it out from the current
 * world's gift component and collection book. The tutorial finger follows the
 * HasClickIllustratedBtn flag of the game stats, which the first tap sets. RegisterUIEvent binds
 * that tap to OpenIllustrated, which redraws the button and then opens the window.
 */
#include "game/ui/live/collection/ESIllustratedBtn.h"

#include "game/framework/EntityScene.h"
#include "game/framework/engine/ScriptBehaviourExtension.h"
#include "game/production/illustrated/IllustratedSystem.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/live/backpack/WindowSupport.h"

namespace ui {
namespace {

using economy::GameStatsType;

bool GiftsInPlay(const framework::EntityScene& scene) {
    // Without a stream in the current world the answer is false, so the button stays hidden.
    const production::LiveComponent* stream = production::LiveComponentSystem::OfCurrentWorld(scene);
    return stream && production::LiveGiftComponentSystem::IsManualAvailable(
                         production::LiveComponentSystem::GetLiveGiftComponent(*stream));
}

bool CollectionActive(const framework::EntityScene& scene) {
    const production::World* world = production::WorldSystem::GetCurrentWorld(scene);
    // Both the world and its book may be absent; either case counts as not active.
    const auto* book = world ? world->GetComponent<production::IllustratedComponent>() : nullptr;
    return book && production::IllustratedComponentSystem::IsActivate(*book);
}

scene::SceneObject* NodeOf(uikit::RectTransform* rect) {
    return rect ? &rect->Owner() : nullptr;
}

} // namespace

void ESIllustratedBtnSystem::RegisterUIEvent(ESIllustratedBtn& self) {
    AddClick(self, self.View()->E_IllustratedBtn(), &OpenIllustrated);
}

void ESIllustratedBtnSystem::ShowWindow(ESIllustratedBtn& self, framework::Entity*) {
    Refresh(self);
}

void ESIllustratedBtnSystem::Refresh(ESIllustratedBtn& self) {
    const framework::EntityScene* scene = self.Domain();
    const bool shown = scene && GiftsInPlay(*scene) && CollectionActive(*scene);
    framework::ScriptBehaviourExtension::SetActiveEx(self.View()->uiTransform, shown);
    // A hidden button leaves its finger as it is; the next Refresh that shows the button brings
    // the finger up to date.
    if (shown) RefreshGuide(self);
}

void ESIllustratedBtnSystem::RefreshGuide(ESIllustratedBtn& self) {
    GuideFingerSystem::Refresh(self, self.beginnerGuideFingerView, !Flag(self, GameStatsType::HasClickIllustratedBtn),
                               NodeOf(self.View()->EG_Guide()));
}

void ESIllustratedBtnSystem::OpenIllustrated(ESIllustratedBtn& self) {
    if (!Flag(self, GameStatsType::HasClickIllustratedBtn)) {
        // The flag is set before Refresh, because RefreshGuide reads it to decide on the finger.
        // Without a stats component nothing is noted, yet the window still opens.
        if (economy::GameStatsComponent* stats = Stats(self))
            economy::GameStatsComponentSystem::SetBool(*stats, GameStatsType::HasClickIllustratedBtn);
        Refresh(self);
    }
    OpenWindow(self, UIWindowId::UIIllustrated, nullptr);
}

} // namespace ui
